/*
 * Checks the commands that raise, lower, smooth and paint land by running them on a small test
 * park and reading the map and the money back. A test lays the park with FlatPark, prepares tiles
 * by writing to them directly, sends a command through Command or one of the Send functions, and
 * compares the result, a cost or GameCommandFailure, with what it expects. GameState and
 * GameCommandErrorText are shared by all the commands, so they are read straight after the call
 * they belong to. Where a refusal must leave no trace, a GameStateSnapshot taken after the setup
 * is compared once the command has run.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/effects.h"
#include "core/entity.h"
#include "core/footpath.h"
#include "core/land.h"
#include "core/map_clearance.h"
#include "core/walls.h"
#include "gfx/text_format.h"
#include "land_fixture.h"
#include "support/game_command_print.h"
#include "support/state_snapshot.h"
#include "support/window_readers.h"
#include "ui/error_window.h"

namespace {

// The element type sits above the two low bits of a record's first byte, hence the shift. Type()
// gives back the unshifted value.
constexpr uint8_t PathRecord = MapElementTypePath << 2;
constexpr uint8_t TrackRecord = MapElementTypeTrack << 2;
constexpr uint8_t SmallSceneryRecord = MapElementTypeSmallScenery << 2;
constexpr uint8_t WallRecord = MapElementTypeWall << 2;
// The four low bits of a record's second byte. The ghost path row below ORs MapElementGhost into
// the same byte.
constexpr uint8_t AllQuarters = 0x0f;

// A raised corner stands 4 height units above the base. The low four slope bits mark corners 0 to
// 3 as raised, and 0x10 marks a steep tile, whose top corner is 8 above the base: {16, 0x1b} has
// corner 2 at 16, corners 1 and 3 at 20 and corner 0 at 24.
struct LandState {
    uint8_t height;
    uint8_t slope;
};

// Copies the two values out of the map, so a state kept by the caller still shows the old land
// after a later command.
LandState LandAt(int x, int y) {
    const MapElement& surface = Surface(x, y);
    return {surface.baseHeight, surface.SurfaceSlope()};
}

} // namespace

// The upper limit of 124 holds for the highest corner, not for the base. Steep land at 116 may
// raise corner 0 because its top becomes 116 + 8 = 124, while the same change at 120 would need
// 128 and is refused.
TEST(LandCommands, RaisingAndLoweringOneTileFollowsTheSlopeTablesAndTheHeightLimits) {
    struct Case {
        const char* name;
        LandState before;
        GameCommand command;
        // Mode 4 moves the whole tile, and a lower number picks a corner by its slope bit: mode 2
        // on flat land sets 0x04.
        uint8_t mode;
        LandState after;
        int32_t result;
        // Compared on failure alone, so the 0 in the rows that succeed is just a filler.
        uint16_t text;
    };
    // Lowering a corner of flat land drops the base and marks the other three as raised: {16, 0}
    // becomes {12, 0x0e}. Moving a whole tile that is not flat levels it first: lowering {16,
    // 0x01} brings down its one raised corner and leaves the base at 16.
    const Case cases[] = {
        {"flat at 120 raised", {120, 0}, GameCommand::LandRaise, 4, {124, 0}, 200, 0},
        {"flat at 124 raised",
         {124, 0},
         GameCommand::LandRaise,
         4,
         {124, 0},
         GameCommandFailure,
         TextTooHigh},
        {"a corner raised at 124",
         {124, 0},
         GameCommand::LandRaise,
         0,
         {124, 0},
         GameCommandFailure,
         TextTooHigh},
        {"steep at 120",
         {120, 0x0b},
         GameCommand::LandRaise,
         0,
         {120, 0x0b},
         GameCommandFailure,
         TextTooHigh},
        {"steep at 116", {116, 0x0b}, GameCommand::LandRaise, 0, {116, 0x1b}, 200, 0},
        {"flat at 4 lowered", {4, 0}, GameCommand::LandLower, 4, {4, 0}, GameCommandFailure, TextTooLow},
        {"a corner lowered", {16, 0}, GameCommand::LandLower, 0, {12, 0x0e}, 200, 0},
        {"one raised corner lowered whole", {16, 0x01}, GameCommand::LandLower, 4, {16, 0}, 200, 0},
        {"steep raised whole", {16, 0x1b}, GameCommand::LandRaise, 4, {20, 0x01}, 200, 0},
        {"two corners raised whole", {16, 0x03}, GameCommand::LandRaise, 4, {20, 0}, 200, 0},
        {"corner 2 raised", {16, 0}, GameCommand::LandRaise, 2, {16, 0x04}, 200, 0},
    };
    for (const Case& c : cases) {
        FlatPark();
        SetLand(20, 20, c.before.height, c.before.slope);
        EXPECT_EQ(Command(c.command, AreaArgs(20, 20, 20, 20, c.mode)), c.result) << c.name;
        if (c.result == GameCommandFailure) {
            EXPECT_EQ(GameCommandErrorText, c.text) << c.name;
        }
        EXPECT_EQ(LandAt(20, 20).height, c.after.height) << c.name;
        EXPECT_EQ(LandAt(20, 20).slope, c.after.slope) << c.name;
        // The condition keeps the failure value out of the sum: a refused command must leave the
        // cash as it was.
        EXPECT_EQ(int32_t{GameState.parkRecord.cash}, StartingCash - (c.result > 0 ? c.result : 0)) << c.name;
    }
}

// Raising moves the tiles whose base is the lowest in the area, and lowering moves those whose top
// is the highest. The price is 200 for each tile moved, so the cost also tells how many tiles took
// part.
TEST(LandCommands, AnAreaMovesOnlyItsLowestOrHighestLand) {
    FlatPark();
    // A 2 x 2 area: two tiles at 20, one at 24, one at 24 with a raised corner (top 28).
    SetLand(20, 20, 20);
    SetLand(21, 20, 24);
    SetLand(20, 21, 20);
    SetLand(21, 21, 24, 0x01);
    struct Step {
        GameCommand command;
        int32_t cost;
        LandState after[4]; // (20,20), (21,20), (20,21), (21,21)
    };
    // Each step starts from the land the step before it left, so the order matters. The first
    // raise lifts the two tiles at 20 for 2 * 200 = 400. The first lowering then finds a single
    // top at 28, the raised corner, and takes it down for 200. After that the four tiles are level
    // and move together for 800.
    const Step steps[] = {
        {GameCommand::LandRaise, 400, {{24, 0}, {24, 0}, {24, 0}, {24, 0x01}}},
        {GameCommand::LandLower, 200, {{24, 0}, {24, 0}, {24, 0}, {24, 0}}},
        {GameCommand::LandRaise, 800, {{28, 0}, {28, 0}, {28, 0}, {28, 0}}},
        {GameCommand::LandLower, 800, {{24, 0}, {24, 0}, {24, 0}, {24, 0}}},
    };
    int32_t spent = 0;
    for (const Step& step : steps) {
        EXPECT_EQ(Command(step.command, AreaArgs(20, 20, 21, 21, 4)), step.cost) << step.command;
        spent += step.cost;
        const LandState tiles[4] = {LandAt(20, 20), LandAt(21, 20), LandAt(20, 21), LandAt(21, 21)};
        for (int i = 0; i < 4; i++) {
            EXPECT_EQ(tiles[i].height, step.after[i].height) << step.command << " tile " << i;
            EXPECT_EQ(tiles[i].slope, step.after[i].slope) << step.command << " tile " << i;
        }
    }
    EXPECT_EQ(int32_t{GameState.parkRecord.cash}, StartingCash - spent);
    // Spending is booked as a negative amount, in contrast to the positive cost the command
    // returns.
    EXPECT_EQ(int32_t{GameState.parkRecord.expenditureTable[0][ExpenditureLandscaping]}, -spent);
}

// Land that is not owned is skipped without a charge as long as some tile in the area is owned.
// The first area has 2 x 2 tiles, of which the two in column 40 are raised, for 2 * 200 = 400.
TEST(LandCommands, AnAreaChangesOnlyOwnedLandAndFailsWhenNoneIsOwned) {
    FlatPark();
    // Columns 40 and 41: only 40 is owned.
    EXPECT_EQ(Command(GameCommand::LandRaise, AreaArgs(OwnedLast, 20, OwnedLast + 1, 21, 4)), 400);
    EXPECT_EQ(LandAt(OwnedLast, 21).height, FlatLand + 4);
    EXPECT_EQ(LandAt(OwnedLast + 1, 21).height, FlatLand);

    // Taken after the first raise, so that change is part of the state the refused command must
    // preserve.
    GameStateSnapshot before;
    EXPECT_EQ(Command(GameCommand::LandRaise, AreaArgs(OwnedLast + 1, 20, OwnedLast + 3, 22, 4)),
              GameCommandFailure);
    EXPECT_EQ(GameCommandErrorText, TextLandNotOwned);
    EXPECT_TRUE(before.Unchanged());
}

TEST(LandCommands, WhatStandsOnATileDecidesWhetherItsLandMayMove) {
    struct Case {
        const char* name;
        std::function<void()> setup;
        uint8_t height;
        uint8_t slope;
        int32_t result;
        uint16_t text;
    };
    // Returns a setup that adds the record when it is called, not now, because FlatPark lays the
    // tile afresh first. The record is captured by value, since the parameter is gone by the time
    // the setup runs.
    auto record = [](MapElement r) { return [r] { AddRecord(20, 20, r); }; };
    // A path from 20 to 24 blocks land that would cut into it. Land at {16, 0x01} tops out at 20
    // and just touches its base, but {20, 0x01} reaches 24 and is refused. A path from 8 to 12
    // lies under the land, so the new base must not go below 12, and raising the land is no
    // problem. Small scenery refuses the change even with its base at 60, far above the new land.
    const Case cases[] = {
        {"path above the new land", record({PathRecord, AllQuarters, 20, 24, {}}), 16, 0x01, 200, 0},
        {"path level with the new land", record({PathRecord, AllQuarters, 20, 24, {}}), 20, 0, 200, 0},
        {"path where the land would rise", record({PathRecord, AllQuarters, 20, 24, {}}), 20, 0x01,
         GameCommandFailure, TextFootpathInTheWay},
        {"ghost path", record({PathRecord, AllQuarters | MapElementGhost, 20, 24, {}}), 20, 0x01, 200, 0},
        {"path in a tunnel, land lowered to its top", record({PathRecord, AllQuarters, 8, 12, {}}), 12, 0,
         200, 0},
        {"path in a tunnel, land raised", record({PathRecord, AllQuarters, 8, 12, {}}), 20, 0x01, 200, 0},
        {"path in a tunnel, land lowered into it", record({PathRecord, AllQuarters, 8, 12, {}}), 8, 0x01,
         GameCommandFailure, TextFootpathInTheWay},
        {"scenery high above", record({SmallSceneryRecord, AllQuarters, 60, 64, {}}), 20, 0,
         GameCommandFailure, TextNamedThingInTheWay},
        {"wall on the land", record({WallRecord, 0, 16, 20, {0, 0, 0xff, 0xff}}), 20, 0, 200, 0},
        {"on the map's edge", [] { Surface(127, 20).SetSurfaceOwnership(OwnershipLandOwned); }, 20, 0,
         GameCommandFailure, TextOffEdgeOfMap},
        {"not owned", [] { Surface(20, 20).SetSurfaceOwnership(0); }, 20, 0, GameCommandFailure,
         TextLandNotOwned},
    };
    for (const Case& c : cases) {
        FlatPark();
        c.setup();
        // The edge row is found by its name, so the text here must match the one in the table.
        // Comparing through std::string compares the characters and not the pointers. Tile 127
        // lies outside the owned range, which is why that row's setup grants ownership: otherwise
        // the refusal could come from the missing ownership.
        const int tileX = c.name == std::string("on the map's edge") ? 127 : 20;
        EXPECT_EQ(Command(GameCommand::SetLandHeightCommand, TileArgs(tileX, 20, c.height, c.slope)),
                  c.result)
            << c.name;
        if (c.result == GameCommandFailure) {
            EXPECT_EQ(GameCommandErrorText, c.text) << c.name;
            EXPECT_EQ(LandAt(tileX, 20).height, FlatLand) << c.name;
        } else {
            EXPECT_EQ(LandAt(tileX, 20).height, c.height) << c.name;
            EXPECT_EQ(LandAt(tileX, 20).slope, c.slope) << c.name;
        }
    }
}

// A path in a tunnel lies under the land: the land above it may rise and fall down to its top.
TEST(LandCommands, LandOverATunnelPathMovesDownToThePathsTop) {
    // The path starts well under the land, which leaves several steps to lower before the two
    // meet.
    constexpr uint8_t Land = 32, PathBase = 16, PathTop = PathBase + FootpathClearance;
    FlatPark(Land);
    ASSERT_NE(FootpathPlaceSend(20, 20, PathBase, 0, 0, 0), GameCommandFailure);
    // Both corners of an area are inclusive, so naming the same tile twice selects one tile.
    const MapArea tile{20 * TileSize, 20 * TileSize, 20 * TileSize, 20 * TileSize};
    const int32_t x = 20 * TileSize + 16, y = 20 * TileSize + 16;
    EXPECT_EQ(LandRaiseSend(x, y, tile, LandModeWholeTile, TextCannotChangeThis), LandHeightSetCost);
    EXPECT_EQ(LandAt(20, 20).height, Land + LandStep);
    // The land stands at Land + LandStep when the loop starts, and height is the value expected
    // after the lowering in the body. The last round ends with the land resting exactly on
    // PathTop.
    for (int height = Land; height >= PathTop; height -= LandStep) {
        EXPECT_EQ(LandLowerSend(x, y, tile, LandModeWholeTile, TextCannotChangeThis), LandHeightSetCost);
        EXPECT_EQ(LandAt(20, 20).height, height);
    }
    EXPECT_EQ(LandLowerSend(x, y, tile, LandModeWholeTile, TextCannotChangeThis), GameCommandFailure);
    EXPECT_EQ(GameCommandErrorText, TextFootpathInTheWay);
    EXPECT_EQ(LandAt(20, 20).height, PathTop);
    // The surface must stay the first record of the tile even though the path's base is lower,
    // because Surface() takes the first record without looking at its type.
    EXPECT_EQ(Surface(20, 20).Type(), MapElementTypeSurface);
}

// Litter and walls go with the old land only when the land may move: a refusal leaves them there.
// The tile holds a path with litter on it and a wall on one edge.
TEST(LandCommands, ARefusedChangeKeepsTheTilesLitterAndWalls) {
    struct Case {
        const char* name;
        std::function<void()> setup;
        uint8_t height;
        uint8_t slope;
        uint16_t text; // GameCommandNoText: the land moves
    };
    // In the scenery row both the path and the scenery stand in the way of a raised corner, so the
    // error text shows which of the two is found first.
    const Case cases[] = {
        {"the path would be buried", [] {}, 20, 0, TextFootpathInTheWay},
        {"scenery above is checked first",
         [] {
             AddRecord(20, 20, {SmallSceneryRecord, AllQuarters, 60, 64, {}});
         },
         FlatLand, 0x01, TextNamedThingInTheWay},
        {"land lowered under the path", [] {}, FlatLand - LandStep, 0, GameCommandNoText},
    };
    // Steps from the surface to the last record of the tile. The end is tested before each step,
    // so the last record is still counted and the walk stays on the tile.
    auto wallsOnTile = [] {
        int walls = 0;
        for (const MapElement* element = &Surface(20, 20); !element->IsLastForTile();)
            walls += (++element)->Type() == MapElementTypeWall;
        return walls;
    };
    for (const Case& c : cases) {
        FlatPark();
        // A refused row leaves its litter behind, so the store is emptied for the count below to
        // start from none.
        EntityStoreReset();
        GameCommandArgs wall = TileArgs(20, 20, 0, 0);
        // TileArgs fills the first two values, so the colour has to be set by hand.
        wall.values[2] = WallNoColour;
        ASSERT_NE(Command(GameCommand::WallPlace, wall), GameCommandFailure) << c.name;
        ASSERT_NE(Command(GameCommand::FootpathPlace, FootpathPlaceArgs(20, 20, FlatLand, 0, 0, 0)),
                  GameCommandFailure)
            << c.name;
        LitterCreate(20 * TileSize + 16, 20 * TileSize + 16, FlatLand * HeightUnitWorldZ, 0, 0);
        // EntityListLitter is twice the index of its counter, hence the division.
        ASSERT_EQ(GameState.entityListCounts[EntityListLitter / 2], 1) << c.name;
        c.setup();
        // Taken after the setup, so that the added scenery belongs to the state that must not
        // change.
        const GameStateSnapshot before;

        const int32_t result =
            Command(GameCommand::SetLandHeightCommand, TileArgs(20, 20, c.height, c.slope));
        if (c.text != GameCommandNoText) {
            EXPECT_EQ(result, GameCommandFailure) << c.name;
            EXPECT_EQ(GameCommandErrorText, c.text) << c.name;
            EXPECT_TRUE(before.Unchanged()) << c.name;
            EXPECT_EQ(wallsOnTile(), 1) << c.name;
            EXPECT_EQ(GameState.entityListCounts[EntityListLitter / 2], 1) << c.name;
            // The apply pass alone makes its checks before it clears anything away.
            GameCommandArgs args = TileArgs(20, 20, c.height, c.slope);
            // Calls the handler directly, because through GameCommandExecute the test pass would
            // refuse first and the apply pass would not be reached.
            EXPECT_EQ(SetLandHeightCommand(GameCommandFlagApply, args), GameCommandFailure) << c.name;
            EXPECT_TRUE(before.Unchanged()) << c.name;
        } else {
            EXPECT_EQ(result, LandHeightSetCost) << c.name;
            EXPECT_EQ(wallsOnTile(), 0) << c.name;
            EXPECT_EQ(GameState.entityListCounts[EntityListLitter / 2], 0) << c.name;
        }
    }
}

// A water level counts steps of 4 height units, so level 6 is a surface at 24. Land raised to 20
// keeps that water, while land at 24 reaches the surface and the level drops to 0.
TEST(LandCommands, WaterStaysAboveTheLandAndAFloatingRideKeepsItsWater) {
    FlatPark();
    SetLand(20, 20, 16, 0, 6); // water surface at 24
    EXPECT_EQ(Command(GameCommand::SetLandHeightCommand, TileArgs(20, 20, 20)), 200);
    EXPECT_EQ(Surface(20, 20).SurfaceWaterLevel(), 6);
    EXPECT_EQ(Command(GameCommand::SetLandHeightCommand, TileArgs(20, 20, 24)), 200);
    EXPECT_EQ(Surface(20, 20).SurfaceWaterLevel(), 0);

    // A boat ride's track on the water: the land must stay a step below the water surface.
    FlatPark();
    SetLand(20, 20, 16, 0, 6);
    Surface(20, 20).SetSurfaceHasWaterRideTrack(true);
    GameState.rideArray[3].type = 8;
    // The last byte of the record is the ride's index, which ties the track to the entry of type 8
    // set above.
    AddRecord(20, 20, {TrackRecord, AllQuarters, 24, 28, {0, 0, 0, 3}});
    EXPECT_EQ(Command(GameCommand::SetLandHeightCommand, TileArgs(20, 20, 20)), 200);
    // The base stays at 20, but the raised corner would reach 24, the height of the water surface.
    EXPECT_EQ(Command(GameCommand::SetLandHeightCommand, TileArgs(20, 20, 20, 0x01)), GameCommandFailure);
    EXPECT_EQ(GameCommandErrorText, TextNamedThingInTheWay);
    // The text argument is stored low byte first. It names the ride by its type, 8, and not by its
    // index, 3.
    EXPECT_EQ(FormatArgs[0] | FormatArgs[1] << 8, TextRideTypeNameFirst + 8);
    EXPECT_EQ(LandAt(20, 20).slope, 0);
}

// The price is per tile and per style that really changes. By the rows below, surface 1 costs 100
// a tile, surface 0 costs 300, surface 2 costs 80 and an edge 100, so surface 3 with edge 1 at 660
// for three tiles is 120 + 100 each.
TEST(LandCommands, PaintingSurfacesCostsOnlyWhatChanges) {
    struct Case {
        const char* name;
        uint8_t surfaceBefore[3];
        uint8_t edgeBefore;
        uint32_t surface;
        uint32_t edge;
        int32_t cost;
    };
    // Stands for a style the command must leave as it is, whatever each tile has.
    constexpr uint32_t Keep = StyleKeep;
    const Case cases[] = {
        {"grass to sand", {0, 0, 0}, 0, 1, Keep, 300},
        {"grass to grass", {0, 0, 0}, 0, 0, Keep, 0},
        {"one already sand", {1, 0, 0}, 0, 1, Keep, 200},
        {"sand to grass", {1, 1, 1}, 0, 0, Keep, 900},
        {"rock edges to wooden", {0, 0, 0}, 0, Keep, 3, 300},
        {"grey rocks and brick edges", {0, 0, 0}, 0, 3, 1, 660},
        {"brown dirt, edges kept", {2, 0, 4}, 2, 2, 2, 160},
        {"keep both", {1, 2, 3}, 1, Keep, Keep, 0},
    };
    for (const Case& c : cases) {
        FlatPark();
        for (int i = 0; i < 3; i++) {
            Surface(20 + i, 20).SetSurfaceStyle(c.surfaceBefore[i]);
            Surface(20 + i, 20).SetSurfaceEdgeStyle(c.edgeBefore);
        }
        EXPECT_EQ(Command(GameCommand::SetSurfaceStyleCommand, AreaArgs(20, 20, 22, 20, c.surface, c.edge)),
                  c.cost)
            << c.name;
        for (int i = 0; i < 3; i++) {
            EXPECT_EQ(Surface(20 + i, 20).SurfaceStyle(), c.surface == Keep ? c.surfaceBefore[i] : c.surface)
                << c.name;
            EXPECT_EQ(Surface(20 + i, 20).SurfaceEdgeStyle(), c.edge == Keep ? c.edgeBefore : c.edge)
                << c.name;
        }
    }

    // Land the park does not own is left alone; grass that is painted over is cut.
    FlatPark();
    // The owned tile already has surface 0, so the 100 pays for its edge alone. The grass is still
    // cut from 6 to 1, because the command was given a surface to paint.
    Surface(OwnedLast, 20).SetSurfaceGrassLength(6);
    Surface(OwnedLast + 1, 20).SetSurfaceStyle(1);
    EXPECT_EQ(Command(GameCommand::SetSurfaceStyleCommand, AreaArgs(OwnedLast, 20, OwnedLast + 1, 20, 0, 1)),
              100);
    EXPECT_EQ(Surface(OwnedLast, 20).SurfaceGrassLength(), 1);
    EXPECT_EQ(Surface(OwnedLast + 1, 20).SurfaceStyle(), 1);
    EXPECT_EQ(Surface(OwnedLast + 1, 20).SurfaceEdgeStyle(), 0);
}

TEST(LandCommands, SmoothingRaisesTheNeighboursCornersToMeetTheArea) {
    FlatPark();
    // The test pass cannot see the ring's changes, so the player pays four times the area's cost.
    EXPECT_EQ(Command(GameCommand::LandSmoothRaiseLower, AreaArgs(25, 25, 25, 25, 1)), 4 * 200);
    // Each tile of the ring lifts the corners that touch the area. Corner 0 points to +x +y, 1 to
    // +x -y, 2 to -x -y and 3 to -x +y, so the tile at (24, 25) raises corners 0 and 1, giving
    // 0x03, and the diagonal one at (24, 24) raises corner 0 alone. The last two entries lie in
    // the second ring, which stays flat.
    const struct {
        int x, y;
        LandState land;
    } expected[] = {
        {25, 25, {20, 0}},    {24, 24, {16, 0x01}}, {24, 25, {16, 0x03}}, {24, 26, {16, 0x02}},
        {25, 26, {16, 0x06}}, {26, 26, {16, 0x04}}, {26, 25, {16, 0x0c}}, {26, 24, {16, 0x08}},
        {25, 24, {16, 0x09}}, {23, 25, {16, 0}},    {27, 27, {16, 0}},
    };
    for (const auto& e : expected) {
        EXPECT_EQ(LandAt(e.x, e.y).height, e.land.height) << e.x << "," << e.y;
        EXPECT_EQ(LandAt(e.x, e.y).slope, e.land.slope) << e.x << "," << e.y;
    }
}

TEST(LandCommands, SmoothingAOneTileAreaWalksEightRings) {
    FlatPark();
    SetLand(25, 25, 80);
    EXPECT_NE(Command(GameCommand::LandSmoothRaiseLower, AreaArgs(25, 25, 25, 25, 1)), GameCommandFailure);
    EXPECT_EQ(LandAt(25, 25).height, 84);
    for (int distance = 1; distance <= 8; distance++)
        EXPECT_NE(LandAt(25 - distance, 25).slope, 0) << distance;
    // The walk stops after the eighth ring even though the middle, at 84, is still 68 above this
    // tile.
    EXPECT_EQ(LandAt(25 - 9, 25).slope, 0);
    EXPECT_EQ(LandAt(25 - 9, 25).height, FlatLand);

    // Lowering works the same way down.
    FlatPark();
    SetLand(25, 25, 80);
    // The direction travels in an unsigned value, so -1 is passed as its wrapped bit pattern.
    EXPECT_NE(Command(GameCommand::LandSmoothRaiseLower, AreaArgs(25, 25, 25, 25, uint32_t(-1))),
              GameCommandFailure);
    EXPECT_EQ(LandAt(25, 25).height, 76);
}

// Smoothing prices only what it moved: where nothing moves it succeeds at no cost and says nothing.
TEST(LandCommands, SmoothingWhereNothingMovesCostsNothing) {
    struct Case {
        const char* name;
        std::function<void()> setup;
        int tile;
        int32_t direction;
    };
    // Tile 60 lies outside the owned range. The two height rows lay the park a second time,
    // replacing the one the loop has just made.
    const Case cases[] = {
        {"land not owned", [] {}, 60, 1},
        {"land at the highest", [] { FlatPark(LandHeightHighest); }, 25, 1},
        {"land at the lowest", [] { FlatPark(LandHeightLowest); }, 25, -1},
        {"paused", [] { PauseToggle(); }, 25, 1},
        {"landscaping forbidden", [] { GameState.parkRecord.flags |= ParkFlagLandscapeChangesForbidden; }, 25,
         -1},
    };
    for (const Case& c : cases) {
        FlatPark();
        c.setup();
        const MapArea area{c.tile * TileSize, c.tile * TileSize, (c.tile + 1) * TileSize,
                           (c.tile + 1) * TileSize};
        const GameStateSnapshot before;
        // An error window left open by an earlier call would make the last check fail.
        ErrorWindowDismiss();
        EXPECT_EQ(LandSmoothRaiseLowerSend(area.x1, area.y1, area, c.direction, TextCannotChangeThis), 0)
            << c.name;
        EXPECT_TRUE(before.Unchanged()) << c.name;
        EXPECT_FALSE(ErrorWindowShown().open) << c.name;
    }
}

TEST(LandCommands, PausedOrForbiddenLandscapingIsRefused) {
    struct Case {
        GameCommand command;
        GameCommandArgs args;
    };
    const Case cases[] = {
        {GameCommand::SetLandHeightCommand, TileArgs(20, 20, 20)},
        {GameCommand::LandRaise, AreaArgs(20, 20, 21, 21, 4)},
        {GameCommand::LandLower, AreaArgs(20, 20, 21, 21, 4)},
    };
    for (const Case& c : cases) {
        FlatPark();
        PauseToggle();
        // Taken after pausing, or the pause itself would count as a change.
        GameStateSnapshot paused;
        EXPECT_EQ(Command(c.command, c.args), GameCommandFailure) << c.command;
        EXPECT_EQ(GameCommandErrorText, TextNotAllowedWhilePaused) << c.command;
        EXPECT_TRUE(paused.Unchanged()) << c.command;
        // Resumes the game so that the next refusal can come from the park flag and not from the
        // pause.
        PauseToggle();

        GameState.parkRecord.flags |= ParkFlagLandscapeChangesForbidden;
        GameStateSnapshot forbidden;
        EXPECT_EQ(Command(c.command, c.args), GameCommandFailure) << c.command;
        EXPECT_EQ(GameCommandErrorText, TextForbiddenByLocalAuthority) << c.command;
        EXPECT_TRUE(forbidden.Unchanged()) << c.command;
    }
}

// The land tool paints as the mouse drags: while it may not, the drag goes on quietly.
TEST(LandCommands, PaintingWhilePausedOrForbiddenChangesNothingAtNoCost) {
    const MapArea area{20 * TileSize, 20 * TileSize, 21 * TileSize, 21 * TileSize};
    const std::function<void()> refusals[] = {
        [] { PauseToggle(); },
        [] { GameState.parkRecord.flags |= ParkFlagLandscapeChangesForbidden; },
    };
    for (size_t i = 0; i < std::size(refusals); i++) {
        FlatPark();
        refusals[i]();
        const GameStateSnapshot before;
        ErrorWindowDismiss();
        // The park is laid with surface 0 and edge 0, so both styles would cost money if the
        // painting were allowed. The 0 therefore comes from the refusal.
        EXPECT_EQ(SetSurfaceStyleSend(area, 1, 2, TextCannotChangeThis), 0) << i;
        EXPECT_TRUE(before.Unchanged()) << i;
        EXPECT_FALSE(ErrorWindowShown().open) << i;
    }
}
