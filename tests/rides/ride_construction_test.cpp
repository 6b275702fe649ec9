// Building a ride as a player does: a new ride's first piece placed with the tool, the construction
// window's buttons, the blinking ghost, removing pieces, and closing the window.
#include <gtest/gtest.h>

#include "core/game_state_image.h"
#include "core/game_tick.h"
#include "rides/ride.h"
#include "rides/ride_construction.h"
#include "rides/ride_construction_window.h"
#include "rides/ride_status.h"
#include "rides/ride_type.h"
#include "rides/ride_window.h"
#include "rides/track.h"
#include "rides/track_pieces.h"
#include "support/park_builder.h"
#include "ui/input.h"
#include "ui/park_game_fixture.h"
#include "ui/viewport_manager.h"
#include "ui/window_manager.h"

using namespace park_builder;

namespace {

enum : int16_t {
    CloseBox = 2,
    SmallLeft = 7,
    Straight = 9,
    Down = 15,
    Level = 16,
    Up = 17,
    ChainLift = 19,
    BankNone = 21,
    BuildArea = 23,
    Remove = 24,
    PreviousPiece = 26,
    NextPiece = 27,
};

constexpr Tile Start = {22, 25};
constexpr int32_t LandZ = 64; // the flat park's land, world z

class RideConstructionTest : public ParkGame {
  protected:
    void SetUp() override {
        ParkGame::SetUp();
        FlatParkLay({});
        RidesAndNamesClear();
        CashSet(1000000);
        game.RunFrames(1);
    }
    WindowRecord* Window() { return WindowFind(WindowClassRideConstruction); }
    void Press(int16_t widget) {
        ASSERT_TRUE(game.ClickWidget(WindowClassRideConstruction, ride, widget)) << "widget " << widget;
        game.RunFrames(1);
    }
    void ClickOnTile(Tile tile) {
        WindowScrollToLocation(Main(), World(tile.x) + 16, World(tile.y) + 16, LandZ);
        const ViewportRecord& v = *Main().viewport;
        for (int frame = 0; frame < 200 && v.viewX != Main().viewTargetX; frame++)
            game.RunFrames(1);
        game.Hover(v.screenX + v.width / 2, v.screenY + v.height / 2, 1);
        game.Click(v.screenX + v.width / 2, v.screenY + v.height / 2);
        game.RunFrames(1);
    }
    // A new ride of the type, its construction window open with the first-piece tool.
    void NewRide(uint8_t type = TrackRideType()) {
        ASSERT_TRUE(RideCreateAndOpenWindow(type));
        game.RunFrames(1);
        ASSERT_NE(Window(), nullptr);
        ride = uint8_t(Window()->number);
        ASSERT_EQ(RideConstruction.mode, ConstructionModeFirstPiece);
        ASSERT_TRUE(ToolOnBuildArea());
    }
    bool ToolOnBuildArea() const {
        return (InputFlags & InputFlagToolActive) && ToolState.windowClass == WindowClassRideConstruction &&
               ToolState.widget == BuildArea;
    }
    int Pieces() const {
        int blocks = 0, pieces = 0;
        for (const MapElement& e : GameState.mapElementStore)
            if (!e.IsFree() && e.Type() == MapElementTypeTrack && e.TrackRide() == ride && !e.IsGhost()) {
                blocks++;
                pieces += e.TrackSequence() == 0;
            }
        return blocks > 0 ? pieces : 0;
    }
    int Ghosts() const {
        int ghosts = 0;
        for (const MapElement& e : GameState.mapElementStore)
            ghosts += !e.IsFree() && e.Type() == MapElementTypeTrack && e.IsGhost();
        return ghosts;
    }
    MapElement* TrackAt(Tile tile, uint8_t piece) {
        return TileFind(tile.x, tile.y, [&](const MapElement& e) {
            return e.Type() == MapElementTypeTrack && e.TrackRide() == ride && e.TrackType() == piece;
        });
    }
    uint8_t ride = 0;
};

TEST_F(RideConstructionTest, ThePlayerBuildsACircuitWithTheButtonsThatOpensAndRunsLaps) {
    NewRide();
    ClickOnTile(Start);
    ASSERT_EQ(Pieces(), 1) << GameCommandErrorText;
    ASSERT_NE(TrackAt(Start, TrackPieceStationEnd), nullptr);
    EXPECT_EQ(RideConstruction.mode, ConstructionModeForwards);
    EXPECT_FALSE(ToolOnBuildArea());

    // The platform grows while the station piece is offered; then a U-turn, a lift hill with its
    // crest, a drop, a U-turn, and a straight into the platform.
    Press(BuildArea);
    Press(BuildArea);
    Press(SmallLeft);
    Press(BuildArea);
    Press(BuildArea);
    Press(Straight);
    Press(Up);
    Press(ChainLift);
    Press(BuildArea);
    Press(Level);
    Press(BuildArea);
    Press(Down);
    EXPECT_EQ(RideConstruction.chainLift, 0) << "no chain on the way down";
    Press(BuildArea);
    Press(Level);
    Press(BuildArea);
    Press(SmallLeft);
    Press(BuildArea);
    Press(BuildArea);
    Press(Straight);
    Press(BuildArea);
    ASSERT_EQ(Pieces(), 12) << GameCommandErrorText;
    // The circuit closed: the arrow has nowhere to go, the station piece is selected.
    EXPECT_EQ(RideConstruction.mode, ConstructionModeSelected);
    const MapElement* lift = TileFind(Start.x - 1, Start.y - 3, [&](const MapElement& e) {
        return e.Type() == MapElementTypeTrack && e.TrackRide() == ride;
    });
    ASSERT_NE(lift, nullptr);
    EXPECT_TRUE(lift->TrackHasChainLift());

    // Closing the window on a ride with track opens the ride's window.
    Press(CloseBox);
    EXPECT_EQ(Window(), nullptr);
    EXPECT_NE(WindowFind(WindowClassRide, ride), nullptr);
    EXPECT_EQ(Ghosts(), 0);

    ASSERT_TRUE(RideEntranceExitBuild(ride, {Start.x, Start.y + 1}, EntranceKindRideEntrance, 3));
    ASSERT_TRUE(RideEntranceExitBuild(ride, {Start.x - 2, Start.y + 1}, EntranceKindRideExit, 3));
    ASSERT_TRUE(RideStatusSet(ride, RideStatusOpen));
    const RideRecord& record = GameState.rideArray[ride];
    for (int step = 0; step < 20000 && !(record.lifecycleFlags & RideLifecycleTestResults); step++)
        GameStep();
    EXPECT_TRUE(record.lifecycleFlags & RideLifecycleTestResults) << "a lap was run and measured";
    EXPECT_FALSE(record.lifecycleFlags & RideLifecycleCrashed);
}

TEST_F(RideConstructionTest, RemovingTheLastPieceReturnsToTheToolAndClosingThenDemolishesTheRide) {
    NewRide();
    ClickOnTile(Start);
    ASSERT_EQ(Pieces(), 1);
    Press(BuildArea);
    ASSERT_EQ(Pieces(), 2);
    // Previous selects the piece before the arrow, next moves the arrow past it again.
    Press(PreviousPiece);
    EXPECT_EQ(RideConstruction.mode, ConstructionModeSelected);
    Press(NextPiece);
    EXPECT_EQ(RideConstruction.mode, ConstructionModeForwards);
    // Remove takes the piece before the arrow, and the arrow goes back onto its place.
    Press(Remove);
    EXPECT_EQ(Pieces(), 1);
    EXPECT_EQ(RideConstruction.mode, ConstructionModeForwards);
    Press(Remove);
    EXPECT_EQ(Pieces(), 0);
    EXPECT_EQ(RideConstruction.mode, ConstructionModeFirstPiece);
    EXPECT_TRUE(ToolOnBuildArea());
    Press(CloseBox);
    EXPECT_EQ(Window(), nullptr);
    EXPECT_EQ(RideGet(ride), nullptr) << "a ride with nothing built goes";
}

TEST_F(RideConstructionTest, TheGhostStandsSixFramesInTwelveAndShowsWhatTheBuildCosts) {
    NewRide();
    ClickOnTile(Start);
    ASSERT_EQ(Pieces(), 1);
    std::vector<int> ghostFrames;
    for (int frame = 0; frame < 36; frame++) {
        game.RunFrames(1);
        if (Ghosts() > 0) ghostFrames.push_back(frame);
    }
    ASSERT_EQ(ghostFrames.size(), 18u);
    for (size_t i = 1; i < ghostFrames.size(); i++)
        EXPECT_TRUE(ghostFrames[i] == ghostFrames[i - 1] + 1 || ghostFrames[i] == ghostFrames[i - 1] + 7)
            << ghostFrames[i - 1] << " then " << ghostFrames[i];
    const int32_t shown = RideConstruction.shownCost;
    ASSERT_NE(shown, RideConstructionCostNone);
    const int32_t cash = GameState.parkRecord.cash;
    Press(BuildArea);
    ASSERT_EQ(Pieces(), 2);
    EXPECT_EQ(RideConstruction.builtCost, shown);
    EXPECT_EQ(cash - GameState.parkRecord.cash, shown);
    // The ghost went before the real piece was built, and never took a real one with it.
    for (int frame = 0; frame < 24; frame++)
        game.RunFrames(1);
    EXPECT_EQ(Pieces(), 2);
}

} // namespace
