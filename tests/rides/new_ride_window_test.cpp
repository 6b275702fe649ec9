// The new ride window as a player uses it in the coaster park: opened from the toolbar or F5, its
// tabs, its pictures, "Build this...", and the research news that points into it.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "core/game_state_image.h"
#include "gfx/game_text.h"
#include "gfx/interface_images.h"
#include "gfx/text_format.h"
#include "park/news.h"
#include "park/news_window.h"
#include "park/research.h"
#include "park/scenario_index.h"
#include "park/scenario_start.h"
#include "rides/new_ride_window.h"
#include "rides/ride.h"
#include "rides/ride_type.h"
#include "support/harness.h"
#include "ui/shortcuts.h"
#include "ui/toolbars.h"
#include "ui/window_manager.h"

namespace {

constexpr int16_t TabFirst = 4, BuildThis = 11;
constexpr uint8_t NoType = 0xff;

int RidesInUse() {
    int count = 0;
    for (int ride = 0; ride < RideCount; ride++)
        count += RideGet(uint8_t(ride)) != nullptr;
    return count;
}

class NewRideWindowTest : public ::testing::Test {
  protected:
    void SetUp() override {
        game.RunUntilTitle();
        ScenarioStartRequest(ScenarioFolderPath("SC2.SC4").c_str());
        game.RunFrames(2);
        ShortcutKeysReset();
        game.Hover(320, 240, 1);
    }
    WindowRecord* Window() { return WindowFind(WindowClassNewRide); }
    void Open() {
        ASSERT_TRUE(game.ClickWidget(WindowClassTopToolbar, 0, TopToolbarNewRide));
        game.RunFrames(1);
        ASSERT_NE(Window(), nullptr);
    }
    void Click(int16_t widget) {
        ASSERT_TRUE(game.ClickWidget(WindowClassNewRide, 0, widget));
        game.RunFrames(1);
    }
    // The middle of picture k of the list's first row.
    void PictureClick(int k) {
        const WindowRecord* w = Window();
        ASSERT_NE(w, nullptr);
        const int32_t x = w->x + 4 + 122 * k + 60, y = w->y + 47 + 60;
        game.Hover(x, y, 1);
        game.Click(x, y);
        game.RunFrames(1);
    }
    uint8_t Remembered(uint8_t category) const { return NewRideSelection.rememberedType[category]; }

    GameHarness game;
};

TEST_F(NewRideWindowTest, TheToolbarButtonAndF5OpenItWithListedPictures) {
    Open();
    WindowClose(Window());
    game.Key(0x74);
    game.RunFrames(1);
    ASSERT_NE(Window(), nullptr);
    for (int tab = 0; tab < NewRideCategoryCount; tab++) {
        Click(int16_t(TabFirst + tab));
        const WindowRecord* w = Window();
        for (int i = 0; w->widgets[i].type != WidgetType::End; i++) {
            if (w->widgets[i].type != WidgetType::ImageButton || w->widgets[i].content == WidgetContentNone)
                continue;
            EXPECT_NE(InterfaceImageOf(w->widgets[i].content & ImageNumberMask), nullptr) << "widget " << i;
        }
        EXPECT_EQ(w->pressedWidgets & (0x3fu << TabFirst), 1u << (TabFirst + tab));
    }
}

// Each tab lists the types the park may build, in the window's order, and no others: the steel coaster
// and the mini coaster invented here fall in among the wooden one, the crazy rodent and the mine train
// are not there.
TEST_F(NewRideWindowTest, EachTabShowsOnlyInventedTypesInDisplayOrder) {
    ResearchItemInvent(ResearchItemRideType(RideTypeSteelRollerCoaster));
    ResearchItemInvent(ResearchItemRideType(RideTypeSteelMiniRollerCoaster));
    Open();
    struct Case {
        uint8_t category;
        std::vector<uint8_t> types;
    };
    const Case cases[] = {
        {NewRideCategoryTransport, {}},
        {NewRideCategoryGentle, {RideTypeHedgeMaze, RideTypeMerryGoRound}},
        {NewRideCategoryRollerCoaster,
         {RideTypeWoodenRollerCoaster, RideTypeSteelMiniRollerCoaster, RideTypeSteelRollerCoaster}},
        {NewRideCategoryShop, {RideTypeFriesStall, RideTypeDrinkStall, RideTypeBathroom}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.category));
        Click(int16_t(TabFirst + c.category));
        for (size_t k = 0; k < c.types.size(); k++) {
            PictureClick(int(k));
            EXPECT_EQ(Remembered(c.category), c.types[k]) << "picture " << k;
        }
        // The place after the last picture holds none.
        const uint8_t before = Remembered(c.category);
        if (c.types.size() < 3) PictureClick(int(c.types.size()));
        EXPECT_EQ(Remembered(c.category), before);
        uint8_t listed[RideTypeCount];
        EXPECT_EQ(NewRideTypesAvailable(c.category, listed), int(c.types.size()));
    }
}

TEST_F(NewRideWindowTest, AnEmptyTabBuildsNothing) {
    Open();
    Click(TabFirst + NewRideCategoryTransport);
    PictureClick(0);
    EXPECT_EQ(Remembered(NewRideCategoryTransport), NoType);
    const int rides = RidesInUse();
    Click(BuildThis);
    EXPECT_EQ(RidesInUse(), rides);
    EXPECT_NE(Window(), nullptr);
}

// An invention while the window is open shows at once, and its news leads back to it.
TEST_F(NewRideWindowTest, ATypeInventedWhileOpenAppearsAndItsNewsSelectsIt) {
    Open();
    Click(TabFirst + NewRideCategoryGentle);
    ResearchItemInvent(ResearchItemRideType(RideTypeFerrisWheel));
    game.RunFrames(1);
    PictureClick(0);
    EXPECT_EQ(Remembered(NewRideCategoryGentle), RideTypeFerrisWheel);
    PictureClick(2);
    EXPECT_EQ(Remembered(NewRideCategoryGentle), RideTypeMerryGoRound);

    Click(TabFirst + NewRideCategoryShop);
    const NewsItem& news = GameState.newsItemQueue[0];
    ASSERT_EQ(news.type, NewsTypeResearch);
    NewsItemSubjectOpen(news.type, news.subject);
    game.RunFrames(1);
    EXPECT_EQ(NewRideSelection.category, NewRideCategoryGentle);
    EXPECT_EQ(Remembered(NewRideCategoryGentle), RideTypeFerrisWheel);
    EXPECT_EQ(Window()->pressedWidgets & (0x3fu << TabFirst), 1u << (TabFirst + NewRideCategoryGentle));
}

// A type that is remembered but not invented (a news item can name one) is not built; an invented one
// is, and its ride window opens.
TEST_F(NewRideWindowTest, BuildThisBuildsOnlyATypeAvailableNow) {
    Open();
    NewRideWindowSelectCategory(RideTypeSteelRollerCoaster);
    game.RunFrames(1);
    ASSERT_EQ(Remembered(NewRideCategoryRollerCoaster), RideTypeSteelRollerCoaster);
    const int rides = RidesInUse();
    Click(BuildThis);
    EXPECT_EQ(RidesInUse(), rides);

    PictureClick(0);
    ASSERT_EQ(Remembered(NewRideCategoryRollerCoaster), RideTypeWoodenRollerCoaster);
    Click(BuildThis);
    EXPECT_EQ(RidesInUse(), rides + 1);
    EXPECT_EQ(Window(), nullptr);
    const WindowRecord* rideWindow = WindowFind(WindowClassRide);
    ASSERT_NE(rideWindow, nullptr);
    const RideRecord* ride = RideGet(uint8_t(rideWindow->number));
    ASSERT_NE(ride, nullptr);
    EXPECT_EQ(ride->type, RideTypeWoodenRollerCoaster);
}

std::set<uint16_t> TextsExpanded;
void TextExpanded(uint16_t textId) {
    TextsExpanded.insert(textId);
}

// Resting on a picture names its type; on the empty place after the last picture, nothing.
TEST_F(NewRideWindowTest, RestingOnAPictureNamesItsType) {
    Open();
    Click(TabFirst + NewRideCategoryRollerCoaster);
    const WindowRecord* w = Window();
    const int32_t y = w->y + 47 + 60;
    game.Hover(w->x + 4 + 122 + 60, y, 60);
    EXPECT_EQ(WindowFind(WindowClassTooltip), nullptr);
    game.Hover(w->x + 4 + 60, y, 60);
    ASSERT_NE(WindowFind(WindowClassTooltip), nullptr);
    TextsExpanded.clear();
    TextExpandedHook = TextExpanded;
    WindowInvalidate(WindowFind(WindowClassTooltip));
    game.Screen();
    TextExpandedHook = nullptr;
    EXPECT_TRUE(TextsExpanded.count(2 + RideTypeWoodenRollerCoaster));
}

// Only the shown category's tab moves, through its four pictures.
TEST_F(NewRideWindowTest, OnlyTheShownTabAnimates) {
    Open();
    Click(TabFirst + NewRideCategoryThrill);
    std::set<uint32_t> seen;
    for (int frame = 0; frame < 80; frame++) {
        game.RunFrames(1);
        WindowPrepare(*Window());
        seen.insert(Window()->widgets[TabFirst + NewRideCategoryThrill].content);
        EXPECT_EQ(Window()->widgets[TabFirst + NewRideCategoryGentle].content,
                  ImageNewRideTabFirst + NewRideCategoryGentle * NewRideTabPhases);
    }
    EXPECT_EQ(seen.size(), size_t(NewRideTabPhases));
}

// What the window says of a type follows the pieces its availability word offers.
TEST(NewRideInfo, EachLineHoldsForTheTypesPieces) {
    struct Case {
        uint8_t rideType;
        const char* bankedCurves;
        const char* maximumSlope;
        const char* liftHillSlope;
        const char* other;
    };
    const Case cases[] = {
        {RideTypeWoodenRollerCoaster, "Yes", "Steep", "Gentle", nullptr},
        {RideTypeMonorail, "No", "Gentle", nullptr, nullptr},
        {RideTypeVerticalRollerCoaster, "Yes", "Vertical", "Steep", "Boosters speed the trains up"},
        {RideTypeSuspendedRollerCoaster, "No", "Gentle", "Gentle", "The lift hill may turn"},
        {RideTypeObservationTower, nullptr, nullptr, nullptr, "Built up from a tower base"},
        {RideTypeDrinkStall, nullptr, nullptr, nullptr, nullptr},
    };
    const auto text = [](uint16_t id) {
        return id == NewRideInfoNone ? std::string("-") : std::string(GameTextGet(id));
    };
    const auto expected = [](const char* s) { return s == nullptr ? std::string("-") : std::string(s); };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.rideType));
        const NewRideInfoTexts info =
            NewRideInfoTextsOf(c.rideType, RideTypeTrackFeatureAvailability[c.rideType]);
        EXPECT_EQ(text(info.bankedCurves), expected(c.bankedCurves));
        EXPECT_EQ(text(info.maximumSlope), expected(c.maximumSlope));
        EXPECT_EQ(text(info.liftHillSlope), expected(c.liftHillSlope));
        EXPECT_EQ(text(info.other), expected(c.other));
    }
}

} // namespace
