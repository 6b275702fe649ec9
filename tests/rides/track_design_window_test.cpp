// The design window as a player meets it in the coaster park: "Build this..." on the wooden coaster
// offers the stand-in coaster's design; choosing it shows its statistics, and holding it over the
// park changes nothing of the game. And the statistics a design shows, by what its type measures.
#include <gtest/gtest.h>

#include <vector>

#include "park/pause.h"
#include "park/scenario_index.h"
#include "park/scenario_start.h"
#include "rides/new_ride_window.h"
#include "rides/ride_construction.h"
#include "rides/ride_type.h"
#include "rides/track_design.h"
#include "support/harness.h"
#include "support/state_snapshot.h"
#include "ui/shortcuts.h"
#include "ui/map_selection.h"
#include "ui/toolbars.h"
#include "ui/window_manager.h"

namespace {

constexpr int16_t DesignList = 3, DesignRotate = 4, DesignPicture = 5;
constexpr int16_t NewRideBuildThis = 11;

class TrackDesignWindowTest : public ::testing::Test {
  protected:
    void SetUp() override {
        game.RunUntilTitle();
        ScenarioStartRequest(ScenarioFolderPath("SC2.SC4").c_str());
        game.RunFrames(2);
        ShortcutKeysReset();
        game.Hover(320, 240, 1);
        ASSERT_TRUE(game.ClickWidget(WindowClassTopToolbar, 0, TopToolbarNewRide));
        game.RunFrames(1);
        NewRideWindowSelectCategory(RideTypeWoodenRollerCoaster);
        game.RunFrames(1);
        ASSERT_TRUE(game.ClickWidget(WindowClassNewRide, 0, NewRideBuildThis));
        game.RunFrames(1);
        ASSERT_NE(Window(), nullptr) << "the stand-in coaster's design is offered";
    }
    WindowRecord* Window() { return WindowFind(WindowClassTrackDesignChoice); }
    void RowClick(int row) {
        const WindowRecord* w = Window();
        const WidgetRecord& list = w->widgets[DesignList];
        game.Hover(w->x + list.left + 20, w->y + list.top + 8 + 16 * row, 1);
        game.Click(w->x + list.left + 20, w->y + list.top + 8 + 16 * row);
        game.RunFrames(1);
    }

    GameHarness game;
};

} // namespace

TEST_F(TrackDesignWindowTest, AChosenDesignShowsItsPictureAndHoveringChangesNothing) {
    EXPECT_STREQ(TrackDesignList[0], "Gyro Twister.TD4");
    EXPECT_NE(Window()->disabledWidgets & (1u << DesignRotate), 0u) << "nothing chosen, nothing to turn";
    RowClick(1);
    ASSERT_NE(Window(), nullptr);
    EXPECT_EQ(TrackDesignBuffer.rideType, RideTypeWoodenRollerCoaster);
    EXPECT_TRUE(TrackDesignPreview.present);
    EXPECT_EQ(Window()->disabledWidgets & ((1u << DesignRotate) | (1u << DesignPicture)), 0u);

    // Paused, the park stands still while the design is held over it in every direction.
    GamePaused |= GamePausedFlag;
    game.RunFrames(1);
    const GameStateSnapshot before;
    for (int turn = 0; turn < 4; turn++) {
        ASSERT_TRUE(game.ClickWidget(WindowClassTrackDesignChoice, 0, DesignRotate));
        for (int step = 0; step < 6; step++)
            game.Hover(300 + 30 * step, 200 + 20 * step, 2);
    }
    // Only the frame counter runs on while paused.
    before.image->frameCounter = GameState.frameCounter;
    EXPECT_TRUE(before.Unchanged());
    EXPECT_NE(MapSelectionFlags & MapSelectionFlagTiles, 0);

    ASSERT_TRUE(game.ClickWidget(WindowClassTrackDesignChoice, 0, DesignPicture));
    game.RunFrames(1);
    EXPECT_NE(WindowFind(WindowClassTrackDesignPlacement), nullptr);
    WindowClose(Window());
    game.RunFrames(1);
    EXPECT_EQ(MapSelectionFlags & MapSelectionFlagTiles, 0) << "closing the window clears the footprint";
}

// What a design shows depends on what its type measures: a maze shows no speeds, a type with
// speeds and G's shows them, one with drops shows them; inversions only when there are some, the
// cost once a test pass gave one.
TEST(TrackDesignStatistics, TheLinesFollowTheTypesFlags) {
    uint8_t plainType = RideTypeNone;
    for (uint8_t type = 0; type < RideTypeCount && plainType == RideTypeNone; type++)
        if ((RideTypeInfo[type].flags & RideTypeFlagTrackDesign) && type != RideTypeHedgeMaze &&
            !(RideTypeInfo[type].flags & (RideTypeFlagShowsSpeedAndG | RideTypeFlagShowsDrops)))
            plainType = type;
    ASSERT_NE(plainType, RideTypeNone);
    struct Case {
        uint8_t type;
        uint8_t inversions;
        int32_t cost;
        std::vector<uint16_t> texts;
    };
    const Case cases[] = {
        {RideTypeHedgeMaze, 0, RideConstructionCostNone, {2321, 2322, 2323}},
        {RideTypeHedgeMaze, 0, 4500, {2321, 2322, 2323, 2333}},
        {plainType, 0, RideConstructionCostNone, {2321, 2322, 2323, 2324, 2326, 2325}},
        {RideTypeWoodenRollerCoaster, 0, RideConstructionCostNone,
         {2321, 2322, 2323, 2324, 2326, 2325, 2327, 2328, 2329, 2331, 2330}},
        {RideTypeSteelRollerCoaster, 0x22, 12000,
         {2321, 2322, 2323, 2324, 2326, 2325, 2327, 2328, 2329, 2331, 2330, 2332, 2333}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << int(c.type));
        TrackDesign design{};
        design.rideType = c.type;
        design.inversions = c.inversions;
        design.excitement = 65;
        TrackDesignStatistic lines[TrackDesignStatisticsMost];
        const int count = TrackDesignStatisticsOf(design, c.cost, lines);
        std::vector<uint16_t> texts;
        for (int line = 0; line < count; line++)
            texts.push_back(lines[line].text);
        EXPECT_EQ(texts, c.texts);
        EXPECT_EQ(lines[0].arguments[0] | lines[0].arguments[1] << 8, 650) << "excitement x 10, to two places";
    }
}
