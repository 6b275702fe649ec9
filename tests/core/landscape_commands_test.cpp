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
    GameCommand command;
    GameCommandArgs args;
};

// Takes the arguments by value and replaces only the position, which is in world units. It lets a
// case use positions no tile has: with 32 units to a tile, 4096 is the first x past 128 tiles, and
// -32 is one tile before the map.
GameCommandArgs WithPosition(GameCommandArgs args, int32_t x, int32_t y) {
    args.x = x;
    args.y = y;
    return args;
}

// A park with some of everything: hills, water and land for sale.
void VariedPark() {
    // Everything starts from flat land, so calling this again wipes out whatever the previous case
    // did.
    FlatPark();
    SetLand(20, 20, 20);
    SetLand(21, 20, 24, 0x01);
    // The last argument is the water level, in units of four height units: level 6 stands at 24
    // over land at 16, and level 7 at 28 over land at 20.
    SetLand(22, 22, 16, 0, 6);
    SetLand(23, 22, 20, 0, 7);
    // Both offers are set on one tile, so that buying the land and buying only the construction
    // rights can each succeed there.
    Surface(60, 60).SetSurfaceOwnership(OwnershipLandForSale | OwnershipConstructionRightsForSale);
}

} // namespace

TEST(LandscapeCommands, TheTestPassChangesNothingAndTheApplyPassCostsWhatItSaid) {
    // The last numbers choose what a command does. Raising takes 1 for a single corner or 4 for
    // the whole area; smoothing takes 1 for up and -1 for down; the rights command takes 0 to 5,
    // in the order listed here. StyleKeep leaves one of the two styles as it is, so each paint
    // case changes only the other.
    const CommandCase cases[] = {
        {"set land height", GameCommand::SetLandHeightCommand, TileArgs(20, 20, 24, 0x03)},
        {"lower a tile below its water", GameCommand::SetLandHeightCommand, TileArgs(22, 22, 12, 0)},
        {"paint sand", GameCommand::SetSurfaceStyleCommand, AreaArgs(19, 19, 24, 24, 1, StyleKeep)},
        {"paint edges", GameCommand::SetSurfaceStyleCommand, AreaArgs(19, 19, 24, 24, StyleKeep, 2)},
        {"raise a corner", GameCommand::LandRaise, AreaArgs(20, 20, 21, 21, 1)},
        {"raise an area", GameCommand::LandRaise, AreaArgs(19, 19, 24, 24, 4)},
        {"lower an area", GameCommand::LandLower, AreaArgs(19, 19, 24, 24, 4)},
        {"smooth raise", GameCommand::LandSmoothRaiseLower, AreaArgs(20, 20, 21, 21, 1)},
        {"smooth lower", GameCommand::LandSmoothRaiseLower, AreaArgs(20, 20, 21, 21, uint32_t(-1))},
        {"set water", GameCommand::WaterHeightSet, TileArgs(20, 20, 28)},
        {"raise water", GameCommand::WaterRaise, AreaArgs(19, 19, 24, 24)},
        {"lower water", GameCommand::WaterLower, AreaArgs(19, 19, 24, 24)},
        {"buy land", GameCommand::LandRightsBuy, TileArgs(60, 60, 0)},
        {"give up land", GameCommand::LandRightsBuy, TileArgs(OwnedFirst, 20, 1)},
        {"buy rights", GameCommand::LandRightsBuy, TileArgs(60, 60, 2)},
        {"give up rights", GameCommand::LandRightsBuy, TileArgs(60, 60, 3)},
        {"offer land", GameCommand::LandRightsBuy, TileArgs(70, 70, 4)},
        {"offer rights", GameCommand::LandRightsBuy, TileArgs(70, 70, 5)},
    };
    for (const CommandCase& c : cases) {
        // The apply pass of the previous case changed the map and the cash, so each case needs a
        // new park before its snapshot is taken.
        VariedPark();
        GameStateSnapshot before;
        // Flags of 0 make this the test pass; leaving them out, as the second call does, applies
        // the command. The test pass must come first, while the snapshot still describes the park.
        const int32_t tested = Command(c.command, c.args, 0);
        EXPECT_NE(tested, GameCommandFailure) << c.name;
        EXPECT_TRUE(before.Unchanged()) << c.name;
        const int32_t applied = Command(c.command, c.args);
        // Smoothing's test pass prices the rings against land the area has not yet moved, so it
        // is an estimate the player never pays more than.
        if (c.command == GameCommand::LandSmoothRaiseLower) {
            EXPECT_LE(applied, tested) << c.name;
        } else {
            EXPECT_EQ(applied, tested) << c.name;
        }
        // Cost is signed: a command that pays money back returns a negative sum, and subtracting
        // it raises the cash. A result of -100 would leave StartingCash + 100.
        EXPECT_EQ(int32_t{GameState.parkRecord.cash}, StartingCash - applied) << c.name;
    }
}

TEST(LandscapeCommands, ArgumentsOutOfRangeFailWithAMessageAndChangeNothing) {
    const uint32_t Keep = StyleKeep;
    // Command values are unsigned, so the direction -1 travels as 0xffffffff and the command has
    // to read it back as signed.
    const uint32_t Lowering = uint32_t(-1);
    struct Case {
        const char* name;
        GameCommand command;
        GameCommandArgs args;
        uint16_t text;
    };
    // Many rows sit just past a limit. Land may not reach 128, and slopes count towards that: 124
    // with one corner up tops out at 124 + 4, and a steep 120 at 120 + 8. The steep slope 0x17 is
    // bit 0x10 with three corners; 0x0f and 0x10 are no slopes at all. Negative heights must give
    // TextTooLow, so they may not be compared as huge unsigned numbers. Water checks its height
    // before ownership, so a height of 120 off the map is TextTooHigh.
    const Case cases[] = {
        {"height: x past the map", GameCommand::SetLandHeightCommand,
         WithPosition(TileArgs(0, 20, 20), 4096, 640), TextOffEdgeOfMap},
        {"height: y before the map", GameCommand::SetLandHeightCommand,
         WithPosition(TileArgs(0, 20, 20), 640, -32), TextOffEdgeOfMap},
        {"height: below the lowest", GameCommand::SetLandHeightCommand, TileArgs(20, 20, 3), TextTooLow},
        {"height: negative", GameCommand::SetLandHeightCommand, TileArgs(20, 20, uint32_t(-8)), TextTooLow},
        {"height: above the highest", GameCommand::SetLandHeightCommand, TileArgs(20, 20, 128), TextTooHigh},
        {"height: far above", GameCommand::SetLandHeightCommand, TileArgs(20, 20, 0x10000), TextTooHigh},
        {"height: largest", GameCommand::SetLandHeightCommand, TileArgs(20, 20, 0x7fffffff), TextTooHigh},
        {"height: x largest", GameCommand::SetLandHeightCommand,
         WithPosition(TileArgs(0, 0, 20), INT32_MAX, 640), TextOffEdgeOfMap},
        {"height: sloped at the top", GameCommand::SetLandHeightCommand, TileArgs(20, 20, 124, 0x01),
         TextTooHigh},
        {"height: steep near the top", GameCommand::SetLandHeightCommand, TileArgs(20, 20, 120, 0x17),
         TextTooHigh},
        {"height: slope past five bits", GameCommand::SetLandHeightCommand, TileArgs(20, 20, 20, 0x20),
         TextCannotChangeThis},
        {"height: all four corners", GameCommand::SetLandHeightCommand, TileArgs(20, 20, 20, 0x0f),
         TextCannotChangeThis},
        {"height: steep without corners", GameCommand::SetLandHeightCommand, TileArgs(20, 20, 20, 0x10),
         TextCannotChangeThis},
        {"styles: no such surface", GameCommand::SetSurfaceStyleCommand, AreaArgs(20, 20, 21, 21, 6, Keep),
         TextCannotChangeThis},
        {"styles: no such edge", GameCommand::SetSurfaceStyleCommand, AreaArgs(20, 20, 21, 21, Keep, 4),
         TextCannotChangeThis},
        {"styles: area past the map", GameCommand::SetSurfaceStyleCommand,
         AreaArgs(130, 20, 140, 21, 1, Keep), TextOffEdgeOfMap},
        {"styles: area before the map", GameCommand::SetSurfaceStyleCommand,
         AreaArgs(-5, -5, -1, -1, 1, Keep), TextOffEdgeOfMap},
        {"raise: no such mode", GameCommand::LandRaise, AreaArgs(20, 20, 21, 21, 5), TextCannotChangeThis},
        {"raise: area past the map", GameCommand::LandRaise, AreaArgs(20, 128, 21, 200, 4), TextOffEdgeOfMap},
        {"lower: no such mode", GameCommand::LandLower, AreaArgs(20, 20, 21, 21, 0xffffffff),
         TextCannotChangeThis},
        {"lower: area before the map", GameCommand::LandLower, AreaArgs(-9, 20, -2, 21, 4), TextOffEdgeOfMap},
        {"smooth: no direction", GameCommand::LandSmoothRaiseLower, AreaArgs(20, 20, 21, 21, 0),
         TextCannotChangeThis},
        {"smooth: two steps", GameCommand::LandSmoothRaiseLower, AreaArgs(20, 20, 21, 21, 2),
         TextCannotChangeThis},
        {"smooth: area past the map", GameCommand::LandSmoothRaiseLower,
         AreaArgs(150, 150, 151, 151, Lowering), TextOffEdgeOfMap},
        {"water: height below land steps", GameCommand::WaterHeightSet, TileArgs(20, 20, 3), TextTooLow},
        {"water: at the limit", GameCommand::WaterHeightSet, TileArgs(20, 20, 116), TextTooHigh},
        {"water: negative", GameCommand::WaterHeightSet, TileArgs(20, 20, uint32_t(-4)), TextTooLow},
        {"water: largest", GameCommand::WaterHeightSet, TileArgs(20, 20, 0x7fffffff), TextTooHigh},
        // Water asks only whether the park owns the land, which it never does off the map.
        {"water: x largest", GameCommand::WaterHeightSet,
         WithPosition(TileArgs(0, 0, 24), INT32_MAX, INT32_MIN), TextLandNotOwned},
        {"water: x past the map", GameCommand::WaterHeightSet, WithPosition(TileArgs(0, 0, 24), 4096, 640),
         TextLandNotOwned},
        {"water: y before the map", GameCommand::WaterHeightSet, WithPosition(TileArgs(0, 0, 24), 640, -1),
         TextLandNotOwned},
        {"water: too high before the map", GameCommand::WaterHeightSet,
         WithPosition(TileArgs(0, 0, 120), -32, 640), TextTooHigh},
        {"raise water: area past the map", GameCommand::WaterRaise, AreaArgs(128, 128, 130, 130),
         TextLandNotOwned},
        {"lower water: area before the map", GameCommand::WaterLower, AreaArgs(-3, 20, -1, 20),
         TextLandNotOwned},
        {"rights: no such operation", GameCommand::LandRightsBuy, TileArgs(60, 60, 6), TextCannotChangeThis},
        {"rights: far operation", GameCommand::LandRightsBuy, TileArgs(60, 60, 0x80000000),
         TextCannotChangeThis},
        {"rights: x past the map", GameCommand::LandRightsBuy, WithPosition(TileArgs(0, 0, 0), 4096, 640),
         TextOffEdgeOfMap},
        {"rights: x largest", GameCommand::LandRightsBuy,
         WithPosition(TileArgs(0, 0, 0), INT32_MAX, INT32_MAX), TextOffEdgeOfMap},
        {"rights: y before the map", GameCommand::LandRightsBuy, WithPosition(TileArgs(0, 0, 4), 640, -32),
         TextOffEdgeOfMap},
    };
    // A refused command must leave no trace, so each case compares the whole state with a snapshot
    // taken right after the park is built.
    for (const Case& c : cases) {
        VariedPark();
        GameStateSnapshot before;
        EXPECT_EQ(Command(c.command, c.args), GameCommandFailure) << c.name;
        // The reason is not returned but left in a global, so it has to be read before another
        // command runs.
        EXPECT_EQ(GameCommandErrorText, c.text) << c.name;
        EXPECT_TRUE(before.Unchanged()) << c.name;
        // A refusal leaves the command early, and the nesting count must still come back to 0, or
        // the next command would start as if inside another.
        EXPECT_EQ(GameCommandNesting, 0) << c.name;
    }
}

TEST(LandscapeCommands, AnAreaGivenBackwardsOrPartlyOffTheMapCoversItsTilesOnTheMap) {
    VariedPark();
    // Corners swapped: the same four tiles.
    GameCommandArgs args = AreaArgs(21, 21, 20, 20, 1, StyleKeep);
    // The area runs from 20 to 21 both ways, two by two tiles. If the corners were not put in
    // order, a loop from 21 up to 20 would visit no tile and cost nothing.
    EXPECT_EQ(Command(GameCommand::SetSurfaceStyleCommand, args), 4 * SurfaceStyleCost[1]);

    // Reaching past the map's edge: only the tiles on the map, here the owned column at the start.
    FlatPark();
    // Only these three tiles at the edge are made the park's, which is what fixes the expected
    // price at three tiles.
    for (int y = 0; y < 3; y++)
        Surface(MapSize - 1, y).SetSurfaceOwnership(OwnershipLandOwned);
    args = AreaArgs(MapSize - 1, 0, MapSize + 40, 2, 2, StyleKeep);
    // This replaces the far corner that AreaArgs packed: x in the low 16 bits, y in the high 16.
    // The cast to uint16_t keeps the sign bits of -64 out of y's half: x becomes 0xffc0, y is 64,
    // and together they make 0x0040ffc0.
    args.values[1] = uint32_t(uint16_t(-64)) | uint32_t(2 * TileSize) << 16;
    EXPECT_EQ(Command(GameCommand::SetSurfaceStyleCommand, args), 3 * SurfaceStyleCost[2]);
    // The last of the three rows is looked at, so an area cut one tile short in y would show here
    // as well as in the price.
    EXPECT_EQ(Surface(MapSize - 1, 2).SurfaceStyle(), 2);
}
