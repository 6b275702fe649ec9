// The title screen's sequence of parks: park 3 first, seen at its tile, each view held for its wait,
// and parks that do not load, or are another park, passed over.
#include <gtest/gtest.h>

#include <string>
#include <sys/stat.h>

#include "core/game_state_image.h"
#include "core/game_tick.h"
#include "paint/screen_pick.h"
#include "paint/viewport_record.h"
#include "park/saved_game_fixture.h"
#include "park/startup_paths.h"
#include "park/title_sequence.h"
#include "platform/error_report.h"
#include "support/harness.h"
#include "ui/window_manager.h"

namespace {

using saved_game_fixture::FileBytes;
using saved_game_fixture::FileBytesWrite;
using saved_game_fixture::ScratchFolder;

constexpr int32_t TileSize = 32;
constexpr uint16_t WaitOf15 = 15 * TitleWaitSteps;
constexpr uint8_t AfterFirstWait = 5; // the first scene's commands up to its first wait

struct ViewAt {
    int16_t x, y;
    uint8_t rotation;
    bool operator==(const ViewAt&) const = default;
};

ViewAt MainView() {
    const ViewportRecord& v = *MainWindowGet()->viewport;
    return {v.viewX, v.viewY, CurrentRotation};
}

// The tile under the middle of the main view, on the land.
std::pair<int, int> TileInViewCentre() {
    const ViewportRecord& v = *MainWindowGet()->viewport;
    const MapPoint at = ViewToMap(CurrentRotation, v.viewX + v.viewWidth / 2, v.viewY + v.viewHeight / 2);
    return {at.x / TileSize, at.y / TileSize};
}

class TitleSequence : public testing::Test {
  protected:
    void SetUp() override { game_.RunUntilTitle(); }
    GameHarness game_;
};

TEST_F(TitleSequence, TheFirstParkIsParkThreeSeenAtItsTileFromTheOtherSide) {
    EXPECT_TRUE(TitleModeActive());
    EXPECT_EQ(GameState.scenarioNumber, 3);
    EXPECT_EQ(CurrentRotation, 2); // loaded facing as saved, then turned twice
    EXPECT_EQ(TileInViewCentre(), std::make_pair(47, 99));
}

TEST_F(TitleSequence, AWaitOf15HoldsTheViewFor480GameSteps) {
    // Run to the moment a wait has just been set, with the view it holds.
    for (int frame = 0; frame < 3000 && TitleSequenceAt().wait != WaitOf15; frame++)
        game_.RunFrames(1);
    ASSERT_EQ(TitleSequenceAt().wait, WaitOf15);
    const ViewAt held = MainView();
    const uint32_t steps = GameState.stepCounter;
    game_.RunFrames(WaitOf15);
    ASSERT_EQ(GameState.stepCounter - steps, WaitOf15); // a headless frame is one game step
    EXPECT_EQ(MainView(), held);
    EXPECT_EQ(TitleSequenceAt().wait, 0);
    game_.RunFrames(1);
    EXPECT_NE(MainView(), held);
    EXPECT_EQ(TitleSequenceAt().wait, WaitOf15);
}

// An install whose scenarios folder holds park 3, park 0 in slot 7's file and a damaged file in slot
// 8's, the next two parks the script loads.
class TitleSequenceParks : public TitleSequence {
  protected:
    void SetUp() override {
        TitleSequence::SetUp();
        const std::string built = InstallDirectory() + "Scenarios/";
        mkdir(folder_.File("Scenarios").c_str(), 0755);
        FileBytesWrite(folder_.File("Scenarios/SC3.SC4"), FileBytes(built + "SC3.SC4"));
        FileBytesWrite(folder_.File("Scenarios/SC7.SC4"), FileBytes(built + "SC0.SC4"));
        saved_game_fixture::Bytes damaged = FileBytes(built + "SC1.SC4");
        damaged.resize(damaged.size() / 2);
        FileBytesWrite(folder_.File("Scenarios/SC8.SC4"), damaged);
        InstallDirectorySet(folder_.File(""));
    }
    ScratchFolder folder_;
};

TEST_F(TitleSequenceParks, ParksThatDoNotLoadOrAreAnotherParkArePassedOver) {
    TitleSequenceReset();
    ASSERT_EQ(GameState.scenarioNumber, 3);
    ASSERT_EQ(TitleSequenceAt().next, AfterFirstWait);
    // The first scene's five views, then every other park fails: round to park 3 again.
    for (int view = 0; view < 5; view++)
        for (int step = 0; step <= WaitOf15; step++)
            TitleSequenceStep();
    EXPECT_FALSE(ErrorReportPending);
    EXPECT_TRUE(TitleModeActive());
    EXPECT_EQ(GameState.scenarioNumber, 3);
    EXPECT_EQ(TitleSequenceAt().next, AfterFirstWait);
    EXPECT_EQ(TitleSequenceAt().wait, WaitOf15);
    EXPECT_EQ(TileInViewCentre(), std::make_pair(47, 99));
}

TEST_F(TitleSequenceParks, AScriptWithNoParkToLoadWaitsInsteadOfRunningOn) {
    std::remove(folder_.File("Scenarios/SC3.SC4").c_str());
    const uint64_t before = GameStateHash(GameState);
    TitleSequenceReset();
    EXPECT_EQ(GameStateHash(GameState), before);
    EXPECT_EQ(TitleSequenceAt().wait, WaitOf15);
    game_.RunFrames(2);
    EXPECT_FALSE(ErrorReportPending);
}

} // namespace
