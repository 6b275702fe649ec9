// Building a ride as a player does: a new ride's first piece placed with the tool, the construction
// window's buttons, the blinking ghost, removing pieces, and closing the window.
#include <gtest/gtest.h>

#include "core/game_state_image.h"
#include "core/game_tick.h"
#include "gfx/interface_images.h"
#include "paint/paint_run.h"
#include "paint/viewport_render.h"
#include "park/saved_game.h"
#include "rides/ride.h"
#include "rides/ride_construction.h"
#include "rides/ride_construction_window.h"
#include "rides/ride_status.h"
#include "rides/ride_type.h"
#include "rides/ride_window.h"
#include "rides/track.h"
#include "rides/track_pieces.h"
#include "construction_game_fixture.h"
#include "support/park_builder.h"
#include "ui/input.h"
#include "ui/map_selection.h"
#include "ui/viewport_manager.h"
#include "ui/window_manager.h"

using namespace park_builder;

namespace {

enum : int16_t {
    CloseBox = 2,
    Special = 13,
    SteepDown = 14,
    BankLeft = 20,
    BankRight = 22,
    EntranceButton = 29,
    SmallLeft = 7,
    LargeLeft = 25,
    Straight = 9,
    Down = 15,
    Level = 16,
    Up = 17,
    SteepUp = 18,
    ChainLift = 19,
    BankNone = 21,
    BankGroup = 5,
    BuildArea = 23,
    Remove = 24,
    PreviousPiece = 26,
    NextPiece = 27,
};

constexpr Tile Start = {22, 25};
constexpr uint8_t ArrowColour = 55; // the middle of the stand-in arrow

class RideConstructionTest : public ConstructionGame {
  protected:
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
    bool shownEntranceButtons() {
        return Window()->widgets[EntranceButton].type != WidgetType::Empty;
    }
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

// The build area is no empty button while the tool waits for the first piece's place: it shows the
// piece the tool will lay.
TEST_F(RideConstructionTest, TheFirstPieceToolShowsThePieceItWillLay) {
    NewRide();
    RideConstruction.previewPiece = 0xff;
    WindowInvalidate(Window());
    game.PixelAt(0, 0); // a painted frame
    EXPECT_EQ(RideConstruction.previewPiece, TrackPieceStationEnd);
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

// The arrow takes the ghost's turns on the map: shown while no ghost stands, on the tile where the
// next piece goes, pointing the way the track runs; diagonal track takes the diagonal arrows, and
// building backwards turns the arrow round.
TEST_F(RideConstructionTest, TheArrowOnTheMapShowsWhereTheNextPieceGoesInTurnWithTheGhost) {
    NewRide();
    ClickOnTile(Start);
    ASSERT_EQ(RideConstruction.mode, ConstructionModeForwards);
    const auto arrowShown = [] { return (MapSelectionFlags & MapSelectionFlagArrow) != 0; };
    // The arrow's colour in the middle of its tile, as the main view shows it.
    const auto arrowPixel = [&] {
        const ViewportRecord& v = *Main().viewport;
        const ViewPoint at =
            MapPointToView(MapArrow.x / 32 * 32 + 16, MapArrow.y / 32 * 32 + 16, MapArrow.z, CurrentRotation);
        return game.PixelAt(((at.x - v.viewX) >> v.zoom) + v.screenX,
                            ((at.y - v.viewY) >> v.zoom) + v.screenY);
    };
    int shownFrames = 0;
    for (int frame = 0; frame < 24; frame++) {
        game.RunFrames(1);
        EXPECT_NE(arrowShown(), Ghosts() > 0) << "frame " << frame;
        if (!arrowShown()) continue;
        shownFrames++;
        EXPECT_EQ(MapArrow.x, RideConstruction.position.x);
        EXPECT_EQ(MapArrow.y, RideConstruction.position.y);
        EXPECT_EQ(MapArrow.z, RideConstruction.position.z);
        EXPECT_EQ(MapArrow.direction, RideConstruction.position.direction);
    }
    EXPECT_EQ(shownFrames, 12);
    const auto nextArrow = [&] {
        while (!arrowShown() || RideConstruction.blinkCountdown < 2)
            game.RunFrames(1);
    };
    nextArrow();
    EXPECT_EQ(arrowPixel(), ArrowColour);

    Press(LargeLeft);
    Press(BuildArea);
    ASSERT_EQ(Pieces(), 2) << GameCommandErrorText;
    ASSERT_GE(RideConstruction.position.direction, 4) << "the large curve ends on a diagonal";
    nextArrow();
    EXPECT_EQ(MapArrow.direction, RideConstruction.position.direction + 4) << "the diagonal arrows";
    EXPECT_EQ(arrowPixel(), ArrowColour);

    // Back to the track's first piece, then before it: the arrow points away from the platform.
    Press(PreviousPiece);
    Press(PreviousPiece);
    Press(PreviousPiece);
    ASSERT_EQ(RideConstruction.mode, ConstructionModeBackwards);
    nextArrow();
    EXPECT_EQ(MapArrow.direction, RideConstruction.position.direction ^ 2);

    Press(CloseBox);
    EXPECT_FALSE(arrowShown()) << "closing takes the arrow away";
}

// Which buttons show, which are greyed and which pressed, by the ride type's groups and the state.
TEST_F(RideConstructionTest, TheButtonsFollowTheGroupsAndTheState) {
    NewRide();
    ClickOnTile(Start);
    ASSERT_EQ(RideConstruction.mode, ConstructionModeForwards);
    uint32_t& groups = GameState.parkRecord.trackFeatureAvailability[GameState.rideArray[ride].type];
    const uint32_t original = groups;
    const auto state = [&](uint8_t curve, uint8_t slope, uint8_t bank, uint8_t previousSlope, uint8_t previousBank) {
        RideConstruction.curve = curve;
        RideConstruction.slope = slope;
        RideConstruction.bank = bank;
        RideConstruction.previousSlope = previousSlope;
        RideConstruction.previousBank = previousBank;
        RideConstructionPieceWidgets();
        WindowSendRefresh(*Window());
    };
    const auto greyed = [&](int16_t widget) { return (Window()->disabledWidgets >> widget) & 1; };
    const auto pressed = [&](int16_t widget) { return (Window()->pressedWidgets >> widget) & 1; };
    const auto shown = [&](int16_t widget) { return Window()->widgets[widget].type != WidgetType::Empty; };

    groups = original | (1u << TrackFeatureBanking) | (1u << TrackFeatureChainLift) | (1u << TrackFeatureCurves);
    state(CurveStraight, 0, 0, 0, 0);
    EXPECT_TRUE(pressed(Straight) && pressed(Level) && pressed(BankNone));
    EXPECT_FALSE(shown(NextPiece)) << "nothing lies ahead of the arrow";
    EXPECT_TRUE(shown(EntranceButton));

    // A left curve on level track may not roll right, nor roll left out of level track.
    state(CurveLeft, 0, 0, 0, 0);
    EXPECT_TRUE(greyed(BankRight) && greyed(BankLeft) && !greyed(BankNone));
    EXPECT_TRUE(pressed(8)) << "the left curve button";

    // The chain lift is greyed on banked track, and on curves without the curved-chain group.
    state(CurveStraight, 0, TrackBankLeft, 0, TrackBankLeft);
    EXPECT_TRUE(greyed(ChainLift));
    groups &= ~(1u << TrackFeatureChainLiftCurved);
    state(CurveLeft, 2, 0, 2, 0);
    EXPECT_TRUE(greyed(ChainLift));
    state(CurveStraight, 2, 0, 2, 0);
    EXPECT_FALSE(greyed(ChainLift));

    // Without plain curves the small curves take their places and pictures.
    groups = (original & ~(1u << TrackFeatureCurves)) | (1u << TrackFeatureSmallCurves);
    state(CurveStraight, 0, 0, 0, 0);
    EXPECT_FALSE(shown(8));
    EXPECT_TRUE(shown(SmallLeft));
    EXPECT_EQ(Window()->widgets[SmallLeft].left, 28);
    EXPECT_EQ(Window()->widgets[SmallLeft].content, ImageTrackLeft);

    // After a steep climb on a type with vertical track, "Vertical Rise" stands last and is usable.
    groups = original | (1u << TrackFeatureSteepSlopes) | (1u << TrackFeatureGentleSlopes) |
             (1u << TrackFeatureVerticalTrack);
    state(CurveStraight, 4, 0, 4, 0);
    EXPECT_EQ(Window()->widgets[SteepDown].content, ImageTrackSlopeFirst + 5);
    EXPECT_GT(Window()->widgets[SteepDown].left, Window()->widgets[SteepUp].left);
    EXPECT_FALSE(greyed(SteepDown));
    EXPECT_TRUE(greyed(Down));

    // A selected piece greys every selection.
    groups = original;
    Press(PreviousPiece);
    ASSERT_EQ(RideConstruction.mode, ConstructionModeSelected);
    WindowSendRefresh(*Window());
    for (int16_t widget : {Straight, Level, BankNone, ChainLift, SmallLeft})
        EXPECT_TRUE(greyed(widget)) << widget;
    EXPECT_FALSE(greyed(Remove));
}

// A selected brake shows its speed; the up button raises that piece's speed by 2, never past 30.
TEST_F(RideConstructionTest, TheSpeedButtonsSetTheSelectedBrakesSpeed) {
    NewRide();
    ClickOnTile(Start);
    ASSERT_EQ(Pieces(), 1);
    RideConstruction.curve = TrackCurvePieceFirst + TrackPieceBrakes;
    RideConstruction.brakeSpeed = 26;
    RideConstructionPieceWidgets();
    Press(BuildArea);
    ASSERT_EQ(Pieces(), 2) << GameCommandErrorText;
    Press(PreviousPiece);
    ASSERT_EQ(RideConstruction.mode, ConstructionModeSelected);
    ASSERT_EQ(RideConstruction.selectedPiece, TrackPieceBrakes);
    EXPECT_EQ(RideConstruction.speedButtons, SpeedButtonsBrakes);
    EXPECT_EQ(Window()->widgets[BankGroup].content, 1422u) << "Brake Speed";
    const MapElement* brakes = TrackAt({Start.x - 1, Start.y}, TrackPieceBrakes);
    ASSERT_NE(brakes, nullptr);
    EXPECT_EQ(brakes->TrackPieceData(), 13);
    Press(BankNone);
    EXPECT_EQ(brakes->TrackPieceData(), 14);
    EXPECT_EQ(RideConstruction.brakeSpeed, 28);
    Press(BankNone);
    Press(BankNone);
    EXPECT_EQ(brakes->TrackPieceData(), 15) << "30 at most";
    Press(BankRight);
    EXPECT_EQ(brakes->TrackPieceData(), 14);
}

// A stall is one piece: placing it ends construction, and with no entrance to build the window goes.
TEST_F(RideConstructionTest, AStallGoesDownByOneClick) {
    uint8_t stall = RideTypeCount;
    for (uint8_t type = 0; type < RideTypeCount && stall == RideTypeCount; type++)
        if ((RideTypeInfo[type].flags & RideTypeFlagShop) && (RideTypeInfo[type].flags & RideTypeFlagNoTrackNeeded))
            stall = type;
    ASSERT_LT(stall, RideTypeCount);
    NewRide(stall);
    ASSERT_FALSE(shownEntranceButtons());
    ClickOnTile(Start);
    EXPECT_EQ(Pieces(), 1) << GameCommandErrorText;
    EXPECT_EQ(Window(), nullptr);
    EXPECT_NE(RideGet(ride), nullptr);
}

// A flat ride is one piece: a right click on any of its tiles selects the whole piece, with no next
// or previous to move to, and remove takes it all.
TEST_F(RideConstructionTest, ARightClickOnAFlatRidesCornerSelectsItsWholePiece) {
    NewRide(RideTypeMerryGoRound);
    const uint8_t piece = RideTypeFirstPiece(RideTypeMerryGoRound);
    ClickOnTile(Start);
    ASSERT_EQ(Pieces(), 1) << GameCommandErrorText;
    if (Window() != nullptr) Press(CloseBox);
    ASSERT_EQ(Window(), nullptr);
    WindowCloseByClass(WindowClassRide);
    // The piece's origin, and a tile of it that is not its first block.
    TrackPieceOrigin origin{};
    Tile corner{0, 0};
    for (int dy = -2; dy <= 2; dy++)
        for (int dx = -2; dx <= 2; dx++) {
            const Tile tile{Start.x + dx, Start.y + dy};
            const MapElement* block = TrackAt(tile, piece);
            if (block == nullptr) continue;
            if (block->TrackSequence() == 0)
                ASSERT_TRUE(TrackPieceOriginOf(World(tile.x), World(tile.y), *block, origin));
            else if (corner.x == 0 || std::abs(dx) + std::abs(dy) == 2)
                corner = tile;
        }
    ASSERT_NE(corner.x, 0);
    const MapElement* block = TrackAt(corner, piece);
    RideConstructionStart(World(corner.x), World(corner.y), *block);
    game.RunFrames(1);
    ASSERT_NE(Window(), nullptr);
    EXPECT_EQ(RideConstruction.mode, ConstructionModeSelected);
    EXPECT_EQ(RideConstruction.position.x, origin.x);
    EXPECT_EQ(RideConstruction.position.y, origin.y);
    EXPECT_EQ(RideConstruction.selectedPiece, piece);
    EXPECT_EQ(Window()->widgets[NextPiece].type, WidgetType::Empty);
    EXPECT_EQ(Window()->widgets[PreviousPiece].type, WidgetType::Empty);
    Press(Remove);
    EXPECT_EQ(Pieces(), 0);
}

// Looking at a rated ride with the window open changes nothing of its ratings, stations or
// entrances; a save while the ghost stands holds neither ghost nor highlight.
TEST_F(RideConstructionTest, TheGhostIsAPictureOnlyAndNeverReachesAFile) {
    RidePark built;
    ASSERT_TRUE(ParkWithRideBuild(built));
    ride = built.ride;
    ASSERT_TRUE(RideStatusSet(ride, RideStatusClosed));
    RideRecord& record = GameState.rideArray[ride];
    record.excitement = 612;
    record.lifecycleFlags |= RideLifecycleTestResults;
    const RideRecord before = record;
    const PlacedPiece& last = built.track.back();
    // The circuit is closed: open it by taking its last piece away, so the arrow has a place.
    ASSERT_NE(TrackPieceRemoveSend(last.x, last.y, last.z, last.piece, last.direction, 0), GameCommandFailure);
    record.excitement = 612;
    record.lifecycleFlags |= RideLifecycleTestResults;
    const PlacedPiece& previous = built.track[built.track.size() - 2];
    MapElement* start = TrackAt({previous.x / TileSize, previous.y / TileSize}, previous.piece);
    ASSERT_NE(start, nullptr);
    RideConstructionStart(previous.x & ~31, previous.y & ~31, *start);
    ASSERT_NE(Window(), nullptr);
    // Starting took the trains off and with them the running state; rated again now.
    record.excitement = 612;
    record.lifecycleFlags |= RideLifecycleTestResults;
    ASSERT_TRUE(RideConstruction.mode == ConstructionModeForwards || RideConstruction.mode == ConstructionModeBackwards);
    int ghostsSeen = 0;
    for (int frame = 0; frame < 40 * 60; frame++) {
        game.RunFrames(1);
        ghostsSeen += Ghosts() > 0;
    }
    EXPECT_GT(ghostsSeen, 0);
    EXPECT_EQ(record.excitement, 612);
    EXPECT_TRUE(record.lifecycleFlags & RideLifecycleTestResults);
    EXPECT_EQ(record.stationCount, before.stationCount);
    for (int station = 0; station < RideStationCount; station++) {
        EXPECT_EQ(record.stationStart[station], before.stationStart[station]);
        EXPECT_EQ(record.stationEntrance[station], before.stationEntrance[station]);
        EXPECT_EQ(record.stationExit[station], before.stationExit[station]);
    }

    // Wait for a ghost, then save.
    for (int frame = 0; frame < 12 && Ghosts() == 0; frame++)
        game.RunFrames(1);
    ASSERT_GT(Ghosts(), 0);
    ASSERT_TRUE(FileNameBufferSet(folder.File("ghost.SV4").c_str()));
    ASSERT_EQ(SaveGame(), FileResult::Done);
    EXPECT_EQ(Ghosts(), 0);
    EXPECT_EQ(Window(), nullptr);
    for (const MapElement& e : GameState.mapElementStore)
        if (!e.IsFree() && e.Type() == MapElementTypeTrack) {
            EXPECT_FALSE(e.TrackIsHighlighted());
        }
}

// A vertical loop chosen from the special pieces' list after a gentle climb.
TEST_F(RideConstructionTest, ALoopFromTheDropdownAfterAClimb) {
    NewRide();
    GameState.parkRecord.trackFeatureAvailability[GameState.rideArray[ride].type] |=
        (1u << TrackFeatureVerticalLoop) | (1u << TrackFeatureGentleSlopes);
    ClickOnTile(Start);
    ASSERT_EQ(Pieces(), 1);
    Press(Straight);
    Press(Up);
    Press(BuildArea);
    ASSERT_EQ(Pieces(), 2) << GameCommandErrorText;
    ASSERT_EQ(RideConstruction.previousSlope, 2);
    int row = -1;
    for (int k = 0; k < RideConstruction.specialCount; k++)
        if (RideConstruction.specialList[k] == TrackPieceLeftVerticalLoop) row = k;
    ASSERT_GE(row, 0);
    EXPECT_FALSE((RideConstruction.specialDisabledMask >> row) & 1);
    Press(Special);
    const WindowRecord* list = WindowFind(WindowClassDropdown);
    ASSERT_NE(list, nullptr);
    game.Click(list->x + 10, list->y + 6 + row * 10 + 4);
    game.RunFrames(1);
    ASSERT_EQ(RideConstruction.curve, TrackCurvePieceFirst + TrackPieceLeftVerticalLoop);
    Press(BuildArea);
    EXPECT_EQ(Pieces(), 3) << GameCommandErrorText;
    EXPECT_NE(TrackAt({Start.x - 2, Start.y}, TrackPieceLeftVerticalLoop), nullptr);
}

} // namespace
