/*
 * Clicks through the title screen and the toolbars and checks the windows, view flags, saved
 * settings and pixels that result. The ParkGame tests start inside a park, while the title and
 * bottom toolbar layout tests make their own GameHarness, because one needs title mode and the
 * other a chosen screen size. A click is acted on in the frames run after it, so results are read
 * only then. Menu tests find the open dropdown and click a row by its pixel offset; the list
 * closes with the click, so it has to be opened again for the next one.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "core/game_state_image.h"
#include "gfx/graphics.h"
#include "paint/screen_pick.h"
#include "park/news.h"
#include "platform/host/headless/headless_host.h"
#include "rides/ride.h"
#include "park/pause.h"
#include "support/window_readers.h"
#include "ui/input.h"
#include "ui/park_game_fixture.h"
#include "ui/toolbars.h"

namespace {

// Judges only the first window of the class in z order and gives false when there is none, so a
// missing window and a misplaced one fail alike.
bool Shown(WindowClass windowClass, int32_t x, int32_t y, int32_t width, int32_t height) {
    for (const WindowSeen& w : WindowsInZOrder())
        if (w.windowClass == windowClass)
            return w.x == x && w.y == y && w.width == width && w.height == height;
    return false;
}

// disabledWidgets has one bit for each widget index. Without a toolbar the answer is false as
// well.
bool Disabled(int widget) {
    const WindowRecord* toolbar = WindowFind(WindowClassTopToolbar);
    return toolbar != nullptr && (toolbar->disabledWidgets & (1u << widget));
}

} // namespace

TEST(TitleScreen, TheMenuAndLogoStandWhereTheyBelongAndExitQuits) {
    GameHarness game;
    game.RunUntilTitle();
    game.RunFrames(1);
    // Centred, with 102 - 82 = 20 pixels left under the menu. On a screen 640 pixels wide its left
    // edge would be (640 - 328) / 2 = 156.
    EXPECT_TRUE(Shown(WindowClassTitleMenu, (ScreenWidth - 328) / 2, ScreenHeight - 102, 328, 82));
    EXPECT_TRUE(Shown(WindowClassTitleLogo, ScreenWidth - 200, 0, 200, 133));
    EXPECT_EQ(WindowFind(WindowClassTopToolbar), nullptr);
    EXPECT_EQ(WindowFind(WindowClassBottomToolbar), nullptr);
    ASSERT_TRUE(game.ClickWidget(WindowClassTitleMenu, 0, TitleMenuExit));
    game.RunFrames(2);
    EXPECT_FALSE(game.running());
}

TEST_F(ParkGame, TheToolbarsStandAboveAndBelowTheView) {
    EXPECT_TRUE(Shown(WindowClassTopToolbar, 0, 0, ScreenWidth, 30));
    EXPECT_TRUE(Shown(WindowClassBottomToolbar, 0, ScreenHeight - 34, ScreenWidth, 34));
    // The view gets what the bars leave: it starts under the 30 pixel top bar and loses 30 + 34 =
    // 64 pixels of height.
    EXPECT_TRUE(Shown(WindowClassMainView, 0, 30, ScreenWidth, ScreenHeight - 64));
    EXPECT_EQ(WindowFind(WindowClassTitleMenu), nullptr);
}

TEST_F(ParkGame, TheZoomButtonsAreGreyedAtTheirLimitsAndIgnoreClicks) {
    WindowRecord& main = Main();
    // Goes to the closest zoom first, whatever the park opened with, so that the steps below cover
    // the whole range from 0 to 2.
    while (main.viewport->zoom > 0)
        Button(TopToolbarZoomIn);
    EXPECT_TRUE(Disabled(TopToolbarZoomIn));
    EXPECT_FALSE(Disabled(TopToolbarZoomOut));
    // Kept at zoom 0 for two checks: after the refused click just below, and at the end, after two
    // steps out and two back in.
    const int16_t viewX = main.viewport->viewX;
    Button(TopToolbarZoomIn);
    EXPECT_EQ(main.viewport->zoom, 0);
    EXPECT_EQ(main.viewport->viewX, viewX);

    Button(TopToolbarZoomOut);
    EXPECT_EQ(main.viewport->zoom, 1);
    EXPECT_FALSE(Disabled(TopToolbarZoomIn));
    EXPECT_FALSE(Disabled(TopToolbarZoomOut));
    Button(TopToolbarZoomOut);
    EXPECT_EQ(main.viewport->zoom, 2);
    EXPECT_TRUE(Disabled(TopToolbarZoomOut));
    Button(TopToolbarZoomOut);
    EXPECT_EQ(main.viewport->zoom, 2);
    // The view stays centred on the same place through the zooms.
    Button(TopToolbarZoomIn);
    Button(TopToolbarZoomIn);
    EXPECT_EQ(main.viewport->viewX, viewX);
}

TEST_F(ParkGame, RotatingKeepsTheMapPointAtTheCentreOfTheView) {
    const ViewportRecord& v = *Main().viewport;
    const int32_t cx = v.screenX + v.width / 2, cy = v.screenY + v.height / 2;
    const MapPoint first = ScreenToMapTerrain(cx, cy);
    ASSERT_NE(first.x, PickNone);
    for (int turn = 1; turn <= 4; turn++) {
        Button(TopToolbarRotate);
        game.RunFrames(1);
        // Four turns go 1, 2, 3 and back to 0, counted from a park that starts at rotation 0.
        EXPECT_EQ(CurrentRotation, turn & 3);
        const MapPoint now = ScreenToMapTerrain(cx, cy);
        // Compared with the first point and not with the previous turn's, so that small shifts
        // adding up over the turns would show. The 16 allowed is half a tile.
        EXPECT_LE(std::abs(now.x - first.x), 16) << "turn " << turn;
        EXPECT_LE(std::abs(now.y - first.y), 16) << "turn " << turn;
    }
}

TEST_F(ParkGame, EachViewOptionSetsItsFlagAndShowsItChecked) {
    for (int item = 0; item < ViewOptionCount; item++) {
        if (ViewOptionFlags[item] == 0) continue;
        const uint16_t before = Main().viewport->viewFlags;
        // The first pass flips the flag and the second flips it back, so the next item starts from
        // the flags the park had.
        for (int pass = 0; pass < 2; pass++) {
            Button(TopToolbarViewOptions);
            const WindowRecord* list = WindowFind(WindowClassDropdown);
            ASSERT_NE(list, nullptr);
            const std::vector<DropdownRowSeen> rows = DropdownRowsRead();
            ASSERT_EQ(rows.size(), size_t(ViewOptionCount));
            const uint16_t shown = Main().viewport->viewFlags;
            // The mark shows the state before the click, so the rows are read while the list is
            // still open.
            EXPECT_EQ(rows[item].checked, (shown & ViewOptionFlags[item]) != 0) << "item " << item;
            // Rows are 10 pixels high and start 6 pixels down; 4 more lands inside the row. Item 3
            // is clicked 6 + 30 + 4 = 40 pixels below the list's top.
            game.Click(list->x + 20, list->y + 6 + 10 * item + 4);
            game.RunFrames(1);
            EXPECT_EQ(WindowFind(WindowClassDropdown), nullptr);
            const uint16_t expected = pass == 0 ? before ^ ViewOptionFlags[item] : before;
            const uint16_t flags = Main().viewport->viewFlags;
            EXPECT_EQ(flags, expected) << "item " << item << " pass " << pass;
        }
    }
}

TEST_F(ParkGame, GridlinesOnLandIsSavedAtOnce) {
    // The value the first click should produce, the opposite of what is shown now; the second
    // click brings the old one back.
    const uint8_t first = (Main().viewport->viewFlags & ViewOptionFlags[ViewOptionGridlines]) ? 0 : 1;
    for (const uint8_t expected : {first, uint8_t(!first)}) {
        Button(TopToolbarViewOptions);
        const WindowRecord* list = WindowFind(WindowClassDropdown);
        ASSERT_NE(list, nullptr);
        game.Click(list->x + 20, list->y + 6 + 10 * ViewOptionGridlines + 4);
        game.RunFrames(1);
        EXPECT_EQ(ConfigRead().landGridLines, expected);
        EXPECT_EQ(Settings.landGridLines, expected);
    }
}

// The ride list opens from its button and from its key, in a paused park too, and looking at it
// changes nothing in the game.
TEST_F(ParkGame, TheRideListOpensFromItsButtonAndKeyAndChangesNothingInAPausedPark) {
    Button(TopToolbarPause);
    ASSERT_TRUE(GamePausedNow());
    // A full copy of the state, compared with the live one byte by byte below, so that a change in
    // any field is found.
    auto before = std::make_unique<GameStateImage>(GameState);
    Button(TopToolbarRideList);
    game.RunFrames(2);
    EXPECT_NE(WindowFind(WindowClassRideList), nullptr);
    // The frame counter may run on in a paused park, so its live value is taken over before
    // comparing.
    before->frameCounter = GameState.frameCounter;
    // The list takes the rides' status refresh flags, which only tell windows to redraw.
    for (RideRecord& ride : before->rideArray)
        ride.windowInvalidateFlags &= uint8_t(~RideWindowStatus);
    EXPECT_EQ(std::memcmp(before.get(), &GameState, sizeof GameState), 0);
    EXPECT_TRUE(GamePausedNow());
    // Closed first, so that the window found after the key press must be one the key opened.
    WindowCloseByClass(WindowClassRideList);
    game.Key('R');
    game.RunFrames(1);
    EXPECT_NE(WindowFind(WindowClassRideList), nullptr);
}

TEST_F(ParkGame, TheFileMenuOffersAllEightRowsAndQuitEndsAFreshGame) {
    Button(TopToolbarFileMenu);
    const std::vector<DropdownRowSeen> rows = DropdownRowsRead();
    ASSERT_EQ(rows.size(), 8u);
    for (int row = 0; row < 8; row++)
        EXPECT_FALSE(rows[row].disabled) << "row " << row;
    const WindowRecord* list = WindowFind(WindowClassDropdown);
    ASSERT_NE(list, nullptr);
    // A game just started has nothing unsaved to ask about.
    game.Click(list->x + 20, list->y + 6 + 10 * 7 + 4);
    game.RunFrames(2);
    EXPECT_FALSE(game.running());
}

TEST_F(ParkGame, TheFileMenuScreenshotIsTakenTenFramesLaterAndNamed) {
    Button(TopToolbarFileMenu);
    const WindowRecord* list = WindowFind(WindowClassDropdown);
    ASSERT_NE(list, nullptr);
    game.Click(list->x + 20, list->y + 6 + 10 * 4 + 4);
    // Nothing may show after nine frames; two more pass the tenth. The message then comes in the
    // error window, although nothing failed.
    game.RunFrames(9);
    EXPECT_FALSE(ErrorWindowShown().open);
    game.RunFrames(2);
    const ErrorWindowSeen error = ErrorWindowShown();
    ASSERT_TRUE(error.open);
    EXPECT_EQ(error.title, 913);
    EXPECT_EQ(error.titleShown, "Screenshot saved to disk as 'SCR1.PCX'");
    std::ifstream shot(folder.File("SCR1.PCX"), std::ios::binary);
    EXPECT_TRUE(shot.good());
}

TEST_F(ParkGame, TheNewsTickerTypesTheItemOutLocatesItsPlaceAndAClickArchivesIt) {
    constexpr int NewsArea = 6, NewsSubject = 7, NewsLocate = 8;
    const WindowRecord* bottom = WindowFind(WindowClassBottomToolbar);
    ASSERT_NE(bottom, nullptr);
    // A news item about a map point far from where the view looks.
    const int32_t x = 40 * 32, y = 90 * 32;
    // The place is packed with x in the low 16 bits and y in the high ones: 1280 and 2880 become
    // 0x0B400500.
    NewsAdd(NewsTypeLocation, 832, uint32_t(x) | uint32_t(y) << 16);
    // A reference and not a copy: the widget's type changes as news comes and goes, and the checks
    // below have to read it live.
    const WidgetRecord& area = bottom->widgets[NewsArea];
    HeadlessWatchedSet(true); // the frames paint the screen
    // Counts the pixels of the news area that differ from its top left inner one, which is taken
    // as the background. A screen row takes up width plus rowSkip bytes, so both go into the
    // index.
    auto letters = [&] {
        const auto pixel = [](int px, int py) {
            return ScreenDrawTarget.bits[py * (ScreenDrawTarget.width + ScreenDrawTarget.rowSkip) + px];
        };
        const uint8_t background = pixel(bottom->x + area.left + 1, bottom->y + area.top + 1);
        int lit = 0;
        for (int py = bottom->y + area.top + 1; py < bottom->y + area.bottom; py++)
            for (int px = bottom->x + area.left + 1; px < bottom->x + area.right; px++)
                lit += pixel(px, py) != background;
        return lit;
    };
    game.RunFrames(3);
    ASSERT_EQ(area.type, WidgetType::BlackBox);
    const int early = letters();
    game.RunFrames(40);
    EXPECT_GT(letters(), early) << "the text is typed out letter by letter";
    EXPECT_FALSE(bottom->disabledWidgets & (1u << NewsLocate)) << "a map point has a place";
    EXPECT_TRUE(bottom->disabledWidgets & (1u << NewsSubject)) << "a map point has no window";

    // Saved before the click; one frame later it is enough that the target has moved, even if the
    // view is still on its way.
    const int16_t viewX = Main().viewTargetX, viewY = Main().viewTargetY;
    ASSERT_TRUE(game.ClickWidget(WindowClassBottomToolbar, 0, NewsLocate));
    game.RunFrames(1);
    EXPECT_TRUE(Main().viewTargetX != viewX || Main().viewTargetY != viewY) << "the view heads for the place";

    ASSERT_TRUE(game.ClickWidget(WindowClassBottomToolbar, 0, NewsArea));
    game.RunFrames(1);
    EXPECT_EQ(GameState.newsItemQueue[0].type, NewsTypeNone) << "the item went to the archive";
    EXPECT_EQ(area.type, WidgetType::Empty);
}

TEST_F(ParkGame, EachTopToolbarTooltipFitsItsBox) {
    constexpr uint8_t Fill = 0x5C;
    for (int widget = 0; widget < TopToolbarWidgetCount; widget++) {
        const WindowRecord* toolbar = WindowFind(WindowClassTopToolbar);
        ASSERT_NE(toolbar, nullptr);
        const WidgetRecord& button = toolbar->widgets[widget];
        const int32_t x = toolbar->x + (button.left + button.right) / 2, y = toolbar->y + 15;
        for (int frame = 0; frame < 80 && WindowFind(WindowClassTooltip) == nullptr; frame++)
            game.Hover(x, y, 1);
        const WindowRecord* tip = WindowFind(WindowClassTooltip);
        ASSERT_NE(tip, nullptr) << "widget " << widget;
        const WindowSeen box{tip->windowClass, tip->number, tip->x, tip->y, tip->width, tip->height};
        const std::vector<uint8_t> screen = game.Screen();
        ASSERT_EQ(screen.size(), size_t(ScreenWidth * ScreenHeight));
        auto at = [&](int32_t px, int32_t py) { return screen[size_t(py * ScreenWidth + px)]; };
        // The text's drawn width is at most the box's inner width: the inner edge columns and rows
        // keep the fill, and the text is there between them.
        int textPixels = 0, edgeInk = 0;
        for (int32_t py = box.y + 1; py <= box.y + box.height - 2; py++)
            for (int32_t px = box.x + 1; px <= box.x + box.width - 2; px++) {
                // The ring just inside the border: a box 100 wide at x 0 is read from column 1 to
                // 98, and those two columns count as edge. Ink there would mean that the text
                // reaches the border.
                const bool edge = px == box.x + 1 || px == box.x + box.width - 2 || py == box.y + 1 ||
                                  py == box.y + box.height - 2;
                (edge ? edgeInk : textPixels) += at(px, py) != Fill;
            }
        EXPECT_EQ(edgeInk, 0) << "widget " << widget;
        // Asks for some ink between the edges, since an empty box would pass the edge check too.
        EXPECT_GT(textPixels, 10) << "widget " << widget;
    }
}

namespace {

// The cash, guest count, rating bar, date, temperature and pictures of the bottom toolbar stand apart
// and inside it, on a screen of the display setting's width.
void ExpectBottomToolbarItemsApart(uint8_t displaySetting, int32_t width) {
    // Long figures, a temperature below zero in Fahrenheit and a weather change, so every picture shows.
    const struct {
        int32_t cash;
        uint16_t guests;
        int8_t temperature;
        uint8_t fahrenheit;
    } parks[] = {{1000000, 0, 13, 0}, {-99999999, 65535, -30, 1}, {2000000000, 9999, 40, 0}};
    GameHarness game;
    // Set before any frame runs; the ASSERT on ScreenWidth below confirms that the screen took the
    // size.
    DisplaySettingRequested = displaySetting;
    game.RunUntilTitle();
    ScenarioStartRequest(ScenarioFolderPath("SC2.SC4").c_str());
    game.RunFrames(2);
    ASSERT_EQ(ScreenWidth, width);
    const WindowRecord* bar = WindowFind(WindowClassBottomToolbar);
    ASSERT_NE(bar, nullptr);
    for (const auto& p : parks) {
        GameState.parkRecord.cash = p.cash;
        GameState.parkRecord.guestsInPark = p.guests;
        WeatherState& weather = GameState.weatherState;
        // The field is unsigned, so -30 is stored as 226.
        weather.currentTemperature = uint8_t(p.temperature);
        weather.currentType = 6;
        weather.nextType = 1;
        weather.timer = 100;
        Settings.temperature = p.fahrenheit;
        // No frame runs between setting the values and asking for the boxes, so the game cannot
        // change them in the meantime.
        const std::vector<BottomToolbarBox> boxes = BottomToolbarItemBoxes();
        ASSERT_EQ(boxes.size(), 5u + BottomToolbarPictureCount);
        for (size_t i = 0; i < boxes.size(); i++) {
            const BottomToolbarBox& a = boxes[i];
            EXPECT_GE(a.left, bar->x) << "item " << i << " cash " << p.cash;
            // Right and bottom edges are inclusive, so in a bar 640 wide at x 0 the last column
            // allowed is 639.
            EXPECT_LE(a.right, bar->x + bar->width - 1) << "item " << i;
            EXPECT_GE(a.top, bar->y) << "item " << i;
            EXPECT_LE(a.bottom, bar->y + bar->height - 1) << "item " << i;
            for (size_t j = i + 1; j < boxes.size(); j++) {
                const BottomToolbarBox& b = boxes[j];
                // With inclusive edges the comparisons have to be strict: a box ending at 99 and
                // one starting at 100 are apart, while two that share column 100 overlap.
                const bool apart = a.right < b.left || b.right < a.left || a.bottom < b.top || b.bottom < a.top;
                EXPECT_TRUE(apart) << "items " << i << " and " << j << " cash " << p.cash;
            }
        }
    }
    // Settings outlives this game, so the Fahrenheit choice is undone for the tests that follow.
    Settings.temperature = 0;
}

} // namespace

TEST(BottomToolbar, ItsTextsAndPicturesDoNotOverlapAt640PixelsWide) {
    ExpectBottomToolbarItemsApart(1, 640);
}

TEST(BottomToolbar, ItsTextsAndPicturesDoNotOverlapAt1024PixelsWide) {
    ExpectBottomToolbarItemsApart(3, 1024);
}
