// Placing a ride's entrance and exit as a player does: the construction window's "Entrance" and
// "Exit" buttons, the pointer over the land beside a station, and the click that builds there.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <utility>

#include "core/entrance.h"
#include "core/game_state_image.h"
#include "core/map.h"
#include "core/scenery_command.h"
#include "gfx/graphics.h"
#include "rides/ride.h"
#include "rides/ride_commands.h"
#include "rides/ride_construction.h"
#include "rides/ride_entrance_exit_tool.h"
#include "rides/ride_status.h"
#include "rides/ride_type.h"
#include "rides/ride_window.h"
#include "rides/track.h"
#include "rides/track_pieces.h"
#include "support/map_tool_game.h"
#include "support/park_builder.h"
#include "ui/input.h"
#include "ui/map_selection.h"
#include "ui/window_manager.h"

using namespace park_builder;

namespace {

constexpr int32_t LandZ = 16 * HeightUnitWorldZ;

class RideEntranceExitToolTest : public MapToolGame {
  protected:
    RideEntranceExitToolState& Tool() { return RideConstruction.entranceTool; }
    WindowRecord* Window() { return WindowFind(WindowClassRideConstruction); }
    bool ToolOn(WidgetIndex button) const {
        return (InputFlags & InputFlagToolActive) && ToolState.windowClass == WindowClassRideConstruction &&
               ToolState.widget == button;
    }
    // The pointer rests on the land at (fx, fy) within the tile.
    ScreenPoint PointAt(Tile tile, int fx = 16, int fy = 16) {
        const ScreenPoint at = ScreenOf(World(tile.x) + fx, World(tile.y) + fy, LandZ);
        const WindowRecord* under = WindowFindAt(at.x, at.y);
        EXPECT_TRUE(under != nullptr && under->windowClass == WindowClassMainView)
            << "tile " << tile.x << ", " << tile.y << " is hidden at " << at.x << ", " << at.y;
        game.Hover(at.x, at.y, 1);
        return at;
    }
    void ClickAt(Tile tile, int fx = 16, int fy = 16) {
        const ScreenPoint at = PointAt(tile, fx, fy);
        game.Click(at.x, at.y);
        game.RunFrames(1);
    }
    void Press(WidgetIndex widget) {
        ASSERT_TRUE(game.ClickWidget(WindowClassRideConstruction, ride, widget)) << "widget " << widget;
        game.RunFrames(1);
    }
    bool Offered() { return Tool().chosenSide != RideEntranceSideNone; }

    // A ride of the track type whose three-tile platform runs from (64, 64) towards -x, its
    // construction window open on it.
    void PlatformRide() {
        ASSERT_TRUE(RideOfTypeBuild(TrackRideType(), ride));
        ASSERT_NE(TrackRunBuild(ride, std::vector<uint8_t>{1, 1, 1}, {World(64), World(64), LandZ, 0}),
                  GameCommandFailure)
            << GameCommandErrorText;
        ASSERT_EQ(GameState.rideArray[ride].stationStart[0], PackedTileOf({62, 64}));
        ConstructionStartOn({62, 64});
    }
    void ConstructionStartOn(Tile tile) {
        MapElement* piece = TileFind(tile.x, tile.y, [&](const MapElement& e) {
            return e.Type() == MapElementTypeTrack && e.TrackRide() == ride;
        });
        ASSERT_NE(piece, nullptr);
        RideConstructionStart(World(tile.x), World(tile.y), *piece);
        game.RunFrames(1);
        ASSERT_NE(Window(), nullptr);
    }
    static uint16_t PackedTileOf(Tile tile) { return uint16_t(tile.x | (tile.y << 8)); }
    const RideRecord& Ride() const { return GameState.rideArray[ride]; }
    MapElement* EntranceAt(Tile tile) {
        return TileFind(tile.x, tile.y, [&](const MapElement& e) {
            return e.Type() == MapElementTypeEntrance && e.EntranceRide() == ride;
        });
    }

    uint8_t ride = 0;
};

// Beside a three-tile platform only its long sides take an entrance: the ends, where the track runs
// in and out, and the corners of the ring around it never do; the arrow points at the platform.
TEST_F(RideEntranceExitToolTest, AThreeTilePlatformOffersExactlyItsSixLongSideTiles) {
    PlatformRide();
    Press(RideEntranceButton);
    ASSERT_TRUE(ToolOn(RideEntranceButton));
    EXPECT_EQ(RideConstruction.mode, ConstructionModeEntranceExit);
    std::set<std::pair<int, int>> offered;
    for (int y = 62; y <= 66; y++)
        for (int x = 60; x <= 66; x++) {
            PointAt({x, y});
            if (!Offered()) {
                EXPECT_FALSE(MapSelectionFlags & (MapSelectionFlagRectangle | MapSelectionFlagArrow));
                continue;
            }
            offered.insert({x, y});
            EXPECT_EQ(MapSelectionFlags & (MapSelectionFlagRectangle | MapSelectionFlagArrow),
                      MapSelectionFlagRectangle | MapSelectionFlagArrow);
            EXPECT_EQ(MapSelectionRect.x1, World(x));
            EXPECT_EQ(MapSelectionRect.y2, World(y));
            EXPECT_EQ(MapArrow.direction, y < 64 ? 1 : 3) << "towards the platform";
            EXPECT_EQ(MapArrow.z, LandZ);
        }
    const std::set<std::pair<int, int>> sides = {{62, 63}, {63, 63}, {64, 63}, {62, 65}, {63, 65}, {64, 65}};
    EXPECT_EQ(offered, sides);

    // A click at an end builds nothing; beside the platform it builds facing it.
    ClickAt({65, 64});
    EXPECT_EQ(Ride().stationEntrance[0], RideStationNone);
    EXPECT_TRUE(ToolOn(RideEntranceButton));
    ClickAt({63, 65});
    ASSERT_EQ(Ride().stationEntrance[0], PackedTileOf({63, 65})) << GameCommandErrorText;
    EXPECT_EQ(EntranceAt({63, 65})->Direction(), 3);
}

// The entrance turns the tool into the exit tool; the last one placed ends it, and the mode the
// window was in comes back.
TEST_F(RideEntranceExitToolTest, TheEntranceHandsOverToTheExitAndTheLastEndsTheTool) {
    PlatformRide();
    const uint8_t modeBefore = RideConstruction.mode;
    ASSERT_EQ(modeBefore, ConstructionModeForwards);
    Press(RideEntranceButton);
    ClickAt({63, 63});
    ASSERT_NE(Ride().stationEntrance[0], RideStationNone) << GameCommandErrorText;
    EXPECT_TRUE(ToolOn(RideExitButton));
    EXPECT_EQ(Tool().exit, 1);
    EXPECT_EQ(RideConstruction.mode, ConstructionModeEntranceExit);
    ClickAt({62, 65});
    ASSERT_EQ(Ride().stationExit[0], PackedTileOf({62, 65})) << GameCommandErrorText;
    EXPECT_FALSE(InputFlags & InputFlagToolActive);
    game.RunFrames(1);
    EXPECT_EQ(RideConstruction.mode, modeBefore);
    EXPECT_NE(Window(), nullptr) << "a tracked ride's window stays";

    // Pressing "Exit" again moves the exit; pressing it once more only switches the tool off.
    Press(RideExitButton);
    EXPECT_TRUE(ToolOn(RideExitButton));
    Press(RideExitButton);
    EXPECT_FALSE(InputFlags & InputFlagToolActive);
    game.RunFrames(1);
    EXPECT_EQ(RideConstruction.mode, modeBefore);
}

// Two one-tile pieces of one station on either side of the pointer's tile (a fixture: a built piece
// is a station of its own). The side of the tile nearest the pointer is tried first, and a side on
// which the piece lets no entrance stand is passed over for the next.
TEST_F(RideEntranceExitToolTest, AOneTileStationTriesTheNearestSideFirstAndSkipsAForbiddenOne) {
    uint8_t stall = RideTypeCount;
    for (uint8_t type = 0; type < RideTypeCount && stall == RideTypeCount; type++)
        if ((RideTypeInfo[type].flags & RideTypeFlagStationPerPiece) && RideTypeFirstPiece(type) == 118)
            stall = type;
    ASSERT_LT(stall, RideTypeCount);
    ASSERT_EQ(TrackPieceProperties[118][0] & TrackPropertySidesMask, 0x01)
        << "one side: towards its direction 0";
    struct Case {
        uint8_t westDirection; // of the piece west of the pointer's tile
        int fx;                // the pointer within its tile
        uint8_t side;          // from the station towards the pointer's tile
    };
    const Case cases[] = {
        {2, 8, 2},  // nearest west, and the west piece's side faces east: taken
        {2, 24, 0}, // nearest east: the east piece
        {0, 8, 0},  // nearest west, but the west piece turns its side away: the east piece
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "west piece direction " << int(c.westDirection) << ", x " << c.fx);
        RidesAndNamesClear();
        FlatParkLay({.height = LandHeight, .ownedFirst = 1, .ownedLast = MapSize - 2});
        ASSERT_TRUE(RideOfTypeBuild(stall, ride));
        ASSERT_NE(TrackPiecePlaceSend(World(63), World(64), LandZ, ride, 118, c.westDirection, false, 0),
                  GameCommandFailure)
            << GameCommandErrorText;
        ASSERT_NE(TrackPiecePlaceSend(World(65), World(64), LandZ, ride, 118, 0, false, 0),
                  GameCommandFailure)
            << GameCommandErrorText;
        MapElement* east =
            TileFind(65, 64, [&](const MapElement& e) { return e.Type() == MapElementTypeTrack; });
        ASSERT_NE(east, nullptr);
        east->SetTrackStationIndex(0);
        ConstructionStartOn({63, 64});
        // A stall's window shows no entrance button; the tool itself serves any station.
        RideEntranceExitToolStart(*Window(), RideEntranceButton, false);
        ASSERT_TRUE(ToolOn(RideEntranceButton));
        PointAt({64, 64}, c.fx, 16);
        ASSERT_TRUE(Offered());
        EXPECT_EQ(Tool().chosenSide, c.side);
        ToolCancel();
        WindowCloseByClass(WindowClassRideConstruction);
        game.RunFrames(1);
    }
}

// A flat ride is placed with one click; its entrance button is pressed for the player, and once its
// exit stands too the construction window makes way for the ride's window.
TEST_F(RideEntranceExitToolTest, AFlatRidesWindowClosesAfterItsLastEntranceOrExit) {
    ASSERT_TRUE(RideCreateAndOpenWindow(RideTypeMerryGoRound));
    game.RunFrames(1);
    ASSERT_NE(Window(), nullptr);
    ride = uint8_t(Window()->number);
    ClickAt({64, 64});
    int left = MapSize, right = -1, top = MapSize, bottom = -1;
    for (int y = 60; y <= 68; y++)
        for (int x = 60; x <= 68; x++)
            if (TileFind(x, y, [&](const MapElement& e) {
                    return e.Type() == MapElementTypeTrack && e.TrackRide() == ride;
                }) != nullptr) {
                left = std::min(left, x), right = std::max(right, x);
                top = std::min(top, y), bottom = std::max(bottom, y);
            }
    ASSERT_EQ(right - left, 2) << "the ride stands: " << GameCommandErrorText;
    ASSERT_TRUE(ToolOn(RideEntranceButton)) << "the entrance button, pressed for the player";
    EXPECT_EQ(RideConstruction.mode, ConstructionModeEntranceExit);

    // Beside a corner block; the tile off its corner is no place.
    PointAt({left - 1, top - 1});
    EXPECT_FALSE(Offered());
    ClickAt({left - 1, top + 1});
    ASSERT_EQ(Ride().stationEntrance[0], PackedTileOf({left - 1, top + 1})) << GameCommandErrorText;
    EXPECT_EQ(EntranceAt({left - 1, top + 1})->Direction(), 2) << "facing the ride";
    EXPECT_TRUE(ToolOn(RideExitButton));
    ClickAt({right + 1, top + 1});
    ASSERT_EQ(Ride().stationExit[0], PackedTileOf({right + 1, top + 1})) << GameCommandErrorText;
    game.RunFrames(1);
    EXPECT_EQ(Window(), nullptr);
    EXPECT_NE(WindowFind(WindowClassRide, ride), nullptr);
    EXPECT_FALSE(InputFlags & InputFlagToolActive);
}

// Opening a ride that lacks its exit takes the player to its station with the exit tool on.
TEST_F(RideEntranceExitToolTest, AFailedOpeningForAMissingExitLeavesTheExitToolOnStationZero) {
    PlatformRide();
    WindowCloseByClass(WindowClassRideConstruction);
    ASSERT_TRUE(RideEntranceExitBuild(ride, {63, 63}, EntranceKindRideEntrance, 1));
    MainViewCentreOnTile(40, 40);
    Tool().station = 2;
    EXPECT_EQ(RideSetStatusSend(ride, RideStatusOpen), GameCommandFailure);
    EXPECT_EQ(GameCommandErrorText, TextExitNotBuilt);
    ASSERT_NE(Window(), nullptr);
    EXPECT_EQ(Window()->number, ride);
    EXPECT_TRUE(ToolOn(RideExitButton));
    EXPECT_EQ(Tool().exit, 1);
    EXPECT_EQ(Tool().station, 0);
    EXPECT_EQ(RideConstruction.mode, ConstructionModeEntranceExit);
    // The view glides to the station's start, where no window hides it.
    const WindowRecord& main = *MainWindowGet();
    const ViewportRecord& v = *main.viewport;
    for (int frame = 0; frame < 200 && (v.viewX != main.viewTargetX || v.viewY != main.viewTargetY); frame++)
        game.RunFrames(1);
    const ScreenPoint station = ScreenOf(World(62) + 16, World(64) + 16, LandZ);
    ASSERT_TRUE(station.x >= v.screenX && station.x < v.screenX + v.width && station.y >= v.screenY &&
                station.y < v.screenY + v.height);
    const WindowRecord* over = WindowFindAt(station.x, station.y);
    EXPECT_TRUE(over != nullptr && over->windowClass == WindowClassMainView);
    // The player places the exit where the pointer is.
    ClickAt({64, 65});
    EXPECT_EQ(Ride().stationExit[0], PackedTileOf({64, 65})) << GameCommandErrorText;
    EXPECT_FALSE(InputFlags & InputFlagToolActive);
}

// Opening a ride whose track is no circuit starts construction where the track ends; the view goes
// there and no tool is pressed.
TEST_F(RideEntranceExitToolTest, AFailedOpeningOnTheCircuitStartsConstructionAtTheOpenEnd) {
    PlatformRide();
    WindowCloseByClass(WindowClassRideConstruction);
    ASSERT_TRUE(RideEntranceExitBuild(ride, {63, 63}, EntranceKindRideEntrance, 1));
    ASSERT_TRUE(RideEntranceExitBuild(ride, {63, 65}, EntranceKindRideExit, 3));
    EXPECT_EQ(RideSetStatusSend(ride, RideStatusOpen), GameCommandFailure);
    EXPECT_EQ(GameCommandErrorText, TextNotCompleteCircuit);
    ASSERT_NE(Window(), nullptr);
    EXPECT_EQ(RideConstruction.mode, ConstructionModeForwards);
    EXPECT_EQ(RideConstruction.position.x, World(61)) << "the arrow past the platform's end";
    EXPECT_FALSE(InputFlags & InputFlagToolActive);
}

// The longest platform is offered along its whole length, up to its corners.
TEST_F(RideEntranceExitToolTest, TheLongestPlatformIsOfferedFromEndToEnd) {
    ASSERT_TRUE(RideOfTypeBuild(TrackRideType(), ride));
    ASSERT_NE(TrackRunBuild(ride, std::vector<uint8_t>(TrackPlatformLongest, TrackPieceStationEnd),
                            {World(64), World(64), LandZ, 0}),
              GameCommandFailure)
        << GameCommandErrorText;
    ConstructionStartOn({64 - TrackPlatformLongest + 1, 64});
    Press(RideEntranceButton);
    // The window goes right, the platform shows left of it.
    Window()->x = int16_t(ScreenWidth - Window()->width);
    MainViewCentre(57 * TileSize, 57 * TileSize + 216, LandZ);
    game.RunFrames(1);
    const struct {
        Tile tile;
        bool offered;
    } cases[] = {{{64, 63}, true}, {{53, 63}, true}, {{65, 63}, false}, {{52, 63}, false}};
    for (const auto& c : cases) {
        PointAt(c.tile);
        EXPECT_EQ(Offered(), c.offered) << c.tile.x;
    }
}

// What a record or a demolition may throw at the tool: a station number past the four stations is
// never taken, and a tool whose ride has gone ends at the next move.
TEST_F(RideEntranceExitToolTest, AStrayStationNumberIsIgnoredAndAGoneRideEndsTheTool) {
    PlatformRide();
    Press(RideEntranceButton);
    MapElement* middle =
        TileFind(63, 64, [&](const MapElement& e) { return e.Type() == MapElementTypeTrack; });
    ASSERT_NE(middle, nullptr);
    middle->SetTrackPieceData(uint8_t((middle->TrackPieceData() & 0x08) | 5));
    ASSERT_EQ(middle->TrackStationIndex(), 5);
    PointAt({63, 64});
    EXPECT_EQ(Tool().station, 0);
    // The platform of station 0 now ends at the stray record.
    PointAt({62, 65});
    EXPECT_TRUE(Offered());
    PointAt({63, 65});
    EXPECT_FALSE(Offered());

    ASSERT_NE(RideDemolishSend(ride, GameCommandFlagApply | GameCommandFlagNoErrorWindow),
              GameCommandFailure);
    ASSERT_EQ(RideGet(ride), nullptr);
    ASSERT_TRUE(ToolOn(RideEntranceButton)) << "the window was left alone";
    PointAt({63, 63});
    EXPECT_FALSE(InputFlags & InputFlagToolActive);
    EXPECT_FALSE(MapSelectionFlags & MapSelectionFlagArrow);
}

} // namespace
