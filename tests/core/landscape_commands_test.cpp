// The land, land rights and water commands together: what every one of them does with its test
// pass, and with arguments it has no meaning for.
#include <gtest/gtest.h>

#include "core/map_clearance.h"
#include "core/water.h"
#include "land_fixture.h"
#include "support/state_snapshot.h"

namespace {

struct CommandCase {
    const char* name;
    int command;
    GameCommandArgs args;
};

GameCommandArgs WithPosition(GameCommandArgs args, int32_t x, int32_t y) {
    args.x = x;
    args.y = y;
    return args;
}

// A park with some of everything: hills, water and land for sale.
void VariedPark() {
    FlatPark();
    SetLand(20, 20, 20);
    SetLand(21, 20, 24, 0x01);
    SetLand(22, 22, 16, 0, 6);
    SetLand(23, 22, 20, 0, 7);
    Surface(60, 60).SetSurfaceOwnership(OwnershipLandForSale | OwnershipConstructionRightsForSale);
}

} // namespace

TEST(LandscapeCommands, TheTestPassChangesNothingAndTheApplyPassCostsWhatItSaid) {
    const CommandCase cases[] = {
        {"set land height", 1, TileArgs(20, 20, 24, 0x03)},
        {"lower a tile below its water", 1, TileArgs(22, 22, 12, 0)},
        {"paint sand", 19, AreaArgs(19, 19, 24, 24, 1, StyleKeep)},
        {"paint edges", 19, AreaArgs(19, 19, 24, 24, StyleKeep, 2)},
        {"raise a corner", 22, AreaArgs(20, 20, 21, 21, 1)},
        {"raise an area", 22, AreaArgs(19, 19, 24, 24, 4)},
        {"lower an area", 23, AreaArgs(19, 19, 24, 24, 4)},
        {"smooth raise", 24, AreaArgs(20, 20, 21, 21, 1)},
        {"smooth lower", 24, AreaArgs(20, 20, 21, 21, uint32_t(-1))},
        {"set water", 16, TileArgs(20, 20, 28)},
        {"raise water", 25, AreaArgs(19, 19, 24, 24)},
        {"lower water", 26, AreaArgs(19, 19, 24, 24)},
        {"buy land", 34, TileArgs(60, 60, 0)},
        {"give up land", 34, TileArgs(OwnedFirst, 20, 1)},
        {"buy rights", 34, TileArgs(60, 60, 2)},
        {"give up rights", 34, TileArgs(60, 60, 3)},
        {"offer land", 34, TileArgs(70, 70, 4)},
        {"offer rights", 34, TileArgs(70, 70, 5)},
    };
    for (const CommandCase& c : cases) {
        VariedPark();
        GameStateSnapshot before;
        const int32_t tested = Command(c.command, c.args, 0);
        EXPECT_NE(tested, GameCommandFailure) << c.name;
        EXPECT_TRUE(before.Unchanged()) << c.name;
        const int32_t applied = Command(c.command, c.args);
        // Smoothing's test pass prices the rings against land the area has not yet moved, so it
        // is an estimate the player never pays more than.
        if (c.command == 24) {
            EXPECT_LE(applied, tested) << c.name;
        } else {
            EXPECT_EQ(applied, tested) << c.name;
        }
        EXPECT_EQ(int32_t{GameState.parkRecord.cash}, StartingCash - applied) << c.name;
    }
}

TEST(LandscapeCommands, ArgumentsOutOfRangeFailWithAMessageAndChangeNothing) {
    const uint32_t Keep = StyleKeep;
    const uint32_t Lowering = uint32_t(-1);
    struct Case {
        const char* name;
        int command;
        GameCommandArgs args;
        uint16_t text;
    };
    const Case cases[] = {
        {"height: x past the map", 1, WithPosition(TileArgs(0, 20, 20), 4096, 640), TextOffEdgeOfMap},
        {"height: y before the map", 1, WithPosition(TileArgs(0, 20, 20), 640, -32), TextOffEdgeOfMap},
        {"height: below the lowest", 1, TileArgs(20, 20, 3), TextTooLow},
        {"height: negative", 1, TileArgs(20, 20, uint32_t(-8)), TextTooLow},
        {"height: above the highest", 1, TileArgs(20, 20, 128), TextTooHigh},
        {"height: far above", 1, TileArgs(20, 20, 0x10000), TextTooHigh},
        {"height: largest", 1, TileArgs(20, 20, 0x7fffffff), TextTooHigh},
        {"height: x largest", 1, WithPosition(TileArgs(0, 0, 20), INT32_MAX, 640), TextOffEdgeOfMap},
        {"height: sloped at the top", 1, TileArgs(20, 20, 124, 0x01), TextTooHigh},
        {"height: steep near the top", 1, TileArgs(20, 20, 120, 0x17), TextTooHigh},
        {"height: slope past five bits", 1, TileArgs(20, 20, 20, 0x20), TextCannotChangeThis},
        {"height: all four corners", 1, TileArgs(20, 20, 20, 0x0f), TextCannotChangeThis},
        {"height: steep without corners", 1, TileArgs(20, 20, 20, 0x10), TextCannotChangeThis},
        {"styles: no such surface", 19, AreaArgs(20, 20, 21, 21, 6, Keep), TextCannotChangeThis},
        {"styles: no such edge", 19, AreaArgs(20, 20, 21, 21, Keep, 4), TextCannotChangeThis},
        {"styles: area past the map", 19, AreaArgs(130, 20, 140, 21, 1, Keep), TextOffEdgeOfMap},
        {"styles: area before the map", 19, AreaArgs(-5, -5, -1, -1, 1, Keep), TextOffEdgeOfMap},
        {"raise: no such mode", 22, AreaArgs(20, 20, 21, 21, 5), TextCannotChangeThis},
        {"raise: area past the map", 22, AreaArgs(20, 128, 21, 200, 4), TextOffEdgeOfMap},
        {"lower: no such mode", 23, AreaArgs(20, 20, 21, 21, 0xffffffff), TextCannotChangeThis},
        {"lower: area before the map", 23, AreaArgs(-9, 20, -2, 21, 4), TextOffEdgeOfMap},
        {"smooth: no direction", 24, AreaArgs(20, 20, 21, 21, 0), TextCannotChangeThis},
        {"smooth: two steps", 24, AreaArgs(20, 20, 21, 21, 2), TextCannotChangeThis},
        {"smooth: area past the map", 24, AreaArgs(150, 150, 151, 151, Lowering), TextOffEdgeOfMap},
        {"water: height below land steps", 16, TileArgs(20, 20, 3), TextTooLow},
        {"water: at the limit", 16, TileArgs(20, 20, 116), TextTooHigh},
        {"water: negative", 16, TileArgs(20, 20, uint32_t(-4)), TextTooLow},
        {"water: largest", 16, TileArgs(20, 20, 0x7fffffff), TextTooHigh},
        {"water: x largest", 16, WithPosition(TileArgs(0, 0, 24), INT32_MAX, INT32_MIN), TextOffEdgeOfMap},
        {"water: x past the map", 16, WithPosition(TileArgs(0, 0, 24), 4096, 640), TextOffEdgeOfMap},
        {"water: y before the map", 16, WithPosition(TileArgs(0, 0, 24), 640, -1), TextOffEdgeOfMap},
        {"raise water: area past the map", 25, AreaArgs(128, 128, 130, 130), TextOffEdgeOfMap},
        {"lower water: area before the map", 26, AreaArgs(-3, 20, -1, 20), TextOffEdgeOfMap},
        {"rights: no such operation", 34, TileArgs(60, 60, 6), TextCannotChangeThis},
        {"rights: far operation", 34, TileArgs(60, 60, 0x80000000), TextCannotChangeThis},
        {"rights: x past the map", 34, WithPosition(TileArgs(0, 0, 0), 4096, 640), TextOffEdgeOfMap},
        {"rights: x largest", 34, WithPosition(TileArgs(0, 0, 0), INT32_MAX, INT32_MAX), TextOffEdgeOfMap},
        {"rights: y before the map", 34, WithPosition(TileArgs(0, 0, 4), 640, -32), TextOffEdgeOfMap},
    };
    for (const Case& c : cases) {
        VariedPark();
        GameStateSnapshot before;
        EXPECT_EQ(Command(c.command, c.args), GameCommandFailure) << c.name;
        EXPECT_EQ(GameCommandErrorText, c.text) << c.name;
        EXPECT_TRUE(before.Unchanged()) << c.name;
        EXPECT_EQ(GameCommandNesting, 0) << c.name;
    }
}

TEST(LandscapeCommands, AnAreaGivenBackwardsOrPartlyOffTheMapCoversItsTilesOnTheMap) {
    VariedPark();
    // Corners swapped: the same four tiles.
    GameCommandArgs args = AreaArgs(21, 21, 20, 20, 1, StyleKeep);
    EXPECT_EQ(Command(19, args), 4 * SurfaceStyleCost[1]);

    // Reaching past the map's edge: only the tiles on the map, here the owned column at the start.
    FlatPark();
    for (int y = 0; y < 3; y++)
        Surface(MapSize - 1, y).SetSurfaceOwnership(OwnershipLandOwned);
    args = AreaArgs(MapSize - 1, 0, MapSize + 40, 2, 2, StyleKeep);
    args.values[1] = uint32_t(uint16_t(-64)) | uint32_t(2 * TileSize) << 16;
    EXPECT_EQ(Command(19, args), 3 * SurfaceStyleCost[2]);
    EXPECT_EQ(Surface(MapSize - 1, 2).SurfaceStyle(), 2);
}
