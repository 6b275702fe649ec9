// Every picture the toolbars, the title menu, the tool windows, the scenario list, the options,
// shortcut and map windows and the cursors show: it is in the data, it has pixels, and no two of
// them look the same, so that each button says something of its own.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/scenery_tool.h"
#include "gfx/graphics.h"
#include "gfx/image_table.h"
#include "gfx/interface_images.h"
#include "gfx/sprite.h"
#include "platform/cursors.h"
#include "support/game_data.h"
#include "ui/map_window.h"
#include "ui/options_window.h"
#include "ui/park_game_fixture.h"
#include "ui/toolbars.h"

namespace {

constexpr uint32_t TextCustomizeKeys = 675; // "Customize Keys..."

// The image as the game draws it, with its size: empty when the data holds nothing for it.
std::vector<uint8_t> Drawn(uint32_t image) {
    const SpriteElement& element = SpriteTable[image];
    if (element.width == 0 || element.height == 0) return {};
    std::vector<uint8_t> pixels(size_t(element.width) * element.height, 0);
    const DrawTarget target{pixels.data(), 0, 0, int16_t(element.width), int16_t(element.height), 0, 0};
    DrawSprite(image, -element.xOffset, -element.yOffset, target);
    pixels.push_back(uint8_t(element.width));
    pixels.push_back(uint8_t(element.width >> 8));
    return pixels;
}

bool HasOpaquePixel(const std::vector<uint8_t>& drawn) {
    for (size_t i = 0; i + 2 < drawn.size(); i++)
        if (drawn[i] != 0) return true;
    return false;
}

bool ShowsAnImage(const WidgetRecord& widget) {
    switch (widget.type) {
    case WidgetType::ImageButton:
    case WidgetType::ImageButtonPressedImage:
    case WidgetType::Image:
    case WidgetType::ImagePressedImage:
    case WidgetType::ToolbarImage:
        return widget.content != WidgetContentNone && widget.content != WidgetContentBorder;
    default:
        return false;
    }
}

// The images the open window of a class shows in its widgets, by widget.
std::map<int, uint32_t> WidgetImages(WindowClass windowClass) {
    std::map<int, uint32_t> images;
    const WindowRecord* w = WindowFind(windowClass);
    if (w == nullptr) return images;
    for (int i = 0; w->widgets[i].type != WidgetType::End; i++)
        if (ShowsAnImage(w->widgets[i])) images[i] = w->widgets[i].content & ImageNumberMask;
    return images;
}

} // namespace

TEST(InterfaceImages, EachIsDrawnWithPixelsAndNoTwoAlike) {
    LoadGameDataForTest();
    std::map<std::vector<uint8_t>, uint32_t> seen;
    for (const InterfaceImage& row : InterfaceImages)
        for (int frame = 0; frame < InterfaceImageFrames(row.face); frame++) {
            const uint32_t image = row.image + uint32_t(frame);
            SCOPED_TRACE(std::string(row.meaning) + ", image " + std::to_string(image));
            EXPECT_EQ(InterfaceImageOf(image), &row) << "two rows claim the image";
            const std::vector<uint8_t> drawn = Drawn(image);
            ASSERT_FALSE(drawn.empty()) << "missing from the data";
            EXPECT_TRUE(HasOpaquePixel(drawn)) << "no pixel drawn";
            const auto [at, added] = seen.emplace(drawn, image);
            EXPECT_TRUE(added) << "looks the same as image " << at->second;
            // A picture fits the box it is shown in.
            EXPECT_LE(SpriteTable[image].width, row.width);
            EXPECT_LE(SpriteTable[image].height, row.height);
        }
}

// An interface image takes a number no other picture of the game uses.
TEST(InterfaceImages, NoneTakesTheNumberOfAnotherImage) {
    for (const InterfaceImage& row : InterfaceImages)
        for (int frame = 0; frame < InterfaceImageFrames(row.face); frame++) {
            const uint32_t image = row.image + uint32_t(frame);
            const ImageRange* range = ImageRangeOf(image);
            EXPECT_EQ(range, nullptr) << row.meaning << ", image " << image << " is also " << range->what;
        }
}

TEST(InterfaceImages, TheCursorsAreAllDrawnAndNoTwoAlike) {
    std::set<std::vector<std::string>> seen;
    for (const CursorResource& cursor : CursorResources) {
        SCOPED_TRACE("cursor resource " + std::to_string(cursor.id));
        std::vector<std::string> rows;
        bool drawn = false;
        for (int y = 0; y < cursor.image->height; y++) {
            rows.emplace_back(cursor.image->rows[y]);
            drawn = drawn || rows.back().find_first_of("X.") != std::string::npos;
            EXPECT_EQ(int(rows.back().size()), cursor.image->width);
        }
        EXPECT_TRUE(drawn);
        EXPECT_TRUE(seen.insert(rows).second) << "looks the same as another cursor";
    }
    EXPECT_EQ(std::size(GameCursorMeanings), size_t(CursorResourceCount));
}

TEST(InterfaceImages, TheTitleMenuShowsOnlyListedPictures) {
    GameHarness game;
    game.RunUntilTitle();
    game.RunFrames(1);
    const std::map<int, uint32_t> menu = WidgetImages(WindowClassTitleMenu);
    EXPECT_EQ(menu.size(), 4u);
    for (const auto& [widget, image] : menu)
        EXPECT_NE(InterfaceImageOf(image), nullptr) << "widget " << widget;
    game.ClickWidget(WindowClassTitleMenu, 0, 0);
    game.RunFrames(1);
    ASSERT_NE(WindowFind(WindowClassScenarioSelection), nullptr);
    for (const auto& [widget, image] : WidgetImages(WindowClassScenarioSelection))
        EXPECT_NE(InterfaceImageOf(image), nullptr) << "scenario list widget " << widget;
}

// Every window a player opens from the toolbar, in turn, with each of the scenery window's tabs and
// the sound button in both states.
TEST_F(ParkGame, EveryToolbarAndToolWindowShowsOnlyListedPictures) {
    std::set<uint32_t> shown;
    const auto collect = [&](WindowClass windowClass, const char* name) {
        ASSERT_NE(WindowFind(windowClass), nullptr) << name << " is not open";
        for (const auto& [widget, image] : WidgetImages(windowClass)) {
            EXPECT_NE(InterfaceImageOf(image), nullptr) << name << " widget " << widget << " image " << image;
            shown.insert(image);
        }
    };
    collect(WindowClassTopToolbar, "top toolbar");
    collect(WindowClassBottomToolbar, "bottom toolbar");
    Button(TopToolbarSound);
    collect(WindowClassTopToolbar, "top toolbar, sound off");
    Button(TopToolbarSound);
    struct Opened {
        int button;
        WindowClass windowClass;
        const char* name;
    };
    for (const Opened& tool : {Opened{TopToolbarFootpath, WindowClassFootpath, "footpath window"},
                               Opened{TopToolbarLand, WindowClassLand, "land window"},
                               Opened{TopToolbarWater, WindowClassWater, "water window"},
                               Opened{TopToolbarMap, WindowClassMap, "map window"}}) {
        Button(tool.button);
        collect(tool.windowClass, tool.name);
    }
    Button(TopToolbarScenery);
    for (int tab = 0; tab < SceneryTabCount; tab++) {
        game.ClickWidget(WindowClassScenery, 0, int16_t(4 + tab));
        game.RunFrames(1);
        collect(WindowClassScenery, "scenery window");
    }
    OptionsWindowOpen();
    game.RunFrames(1);
    collect(WindowClassOptions, "options window");
    const WindowRecord* options = WindowFind(WindowClassOptions);
    for (int i = 0; options->widgets[i].type != WidgetType::End; i++)
        if (options->widgets[i].type == WidgetType::TextButton &&
            options->widgets[i].content == TextCustomizeKeys)
            game.ClickWidget(WindowClassOptions, 0, int16_t(i));
    game.RunFrames(1);
    collect(WindowClassKeyboardShortcuts, "shortcut window");
    EXPECT_TRUE(shown.count(ImageSoundOn) && shown.count(ImageSoundOff));
    EXPECT_TRUE(shown.count(ImageSmallerArea) && shown.count(ImageSceneryTabFirst));
}

// The title logo is a picture over the title park: letters and a coaster in many colours, with the
// park showing through around them.
TEST(InterfaceImages, TheTitleLogoIsAPictureThatLetsTheParkShow) {
    LoadGameDataForTest();
    constexpr uint32_t TitleLogo = 0x95C6;
    const SpriteElement& element = SpriteTable[TitleLogo];
    ASSERT_EQ(element.width, 200);
    ASSERT_EQ(element.height, 133);
    std::vector<uint8_t> pixels(200 * 133, 0xEE);
    const DrawTarget target{pixels.data(), 0, 0, 200, 133, 0, 0};
    DrawSprite(TitleLogo, 0, 0, target);
    std::set<uint8_t> colours(pixels.begin(), pixels.end());
    const auto showing = std::count(pixels.begin(), pixels.end(), 0xEE);
    EXPECT_GT(colours.size(), 12u);
    EXPECT_GT(showing, 200 * 133 / 3);
    EXPECT_LT(showing, 200 * 133 * 9 / 10);
}
