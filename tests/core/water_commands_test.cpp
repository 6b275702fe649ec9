#include <gtest/gtest.h>

#include "core/map_clearance.h"
#include "core/water.h"
#include "land_fixture.h"
#include "support/state_snapshot.h"

namespace {
constexpr uint8_t PathRecord = MapElementTypePath << 2;
constexpr uint8_t TrackRecord = MapElementTypeTrack << 2;

int WaterHeight(int x, int y) {
    return Surface(x, y).SurfaceWaterLevel() * 4;
}

} // namespace

TEST(WaterCommands, RaisingFillsTheLowestLevelFirstOverMixedHeights) {
    FlatPark();
    // Tile A: land 16 under water at 24; B: dry land at 20; C: dry land at 28.
    SetLand(20, 20, 16, 0, 6);
    SetLand(21, 20, 20);
    SetLand(22, 20, 28);
    struct Step {
        GameCommand command;
        int32_t cost;
        int water[3];
    };
    const Step steps[] = {
        {GameCommand::WaterRaise, 250, {24, 24, 0}},  // only B, the lowest level, fills
        {GameCommand::WaterRaise, 500, {28, 28, 0}},  // A and B rise together; C's land is higher
        {GameCommand::WaterRaise, 750, {32, 32, 32}}, // C's land is now the level: all three
        {GameCommand::WaterLower, 750, {28, 28, 0}},  // water at C's land height is no water
        {GameCommand::WaterLower, 500, {24, 24, 0}},
        {GameCommand::WaterLower, 500, {20, 0, 0}}, // B's water sinks to its land and goes
        {GameCommand::WaterLower, 250, {0, 0, 0}},
        {GameCommand::WaterLower, 0, {0, 0, 0}}, // nothing to lower
    };
    int32_t spent = 0;
    for (size_t i = 0; i < std::size(steps); i++) {
        EXPECT_EQ(Command(steps[i].command, AreaArgs(20, 20, 22, 20)), steps[i].cost) << "step " << i;
        spent += steps[i].cost;
        for (int t = 0; t < 3; t++)
            EXPECT_EQ(WaterHeight(20 + t, 20), steps[i].water[t]) << "step " << i << " tile " << t;
    }
    EXPECT_EQ(int32_t{GameState.parkRecord.cash}, StartingCash - spent);
    EXPECT_EQ(int32_t{GameState.parkRecord.expenditureTable[0][ExpenditureLandscaping]}, -spent);
}

TEST(WaterCommands, DryLandGetsOneStepOfWater) {
    FlatPark();
    SetLand(20, 20, 20);
    EXPECT_EQ(Command(GameCommand::WaterRaise, AreaArgs(20, 20, 20, 20)), WaterHeightSetCost);
    EXPECT_EQ(WaterHeight(20, 20), 24);
    // Tiles at 20 and 28: only those at 20 get water.
    FlatPark();
    SetLand(20, 20, 20);
    SetLand(21, 20, 28);
    SetLand(20, 21, 20);
    SetLand(21, 21, 20);
    EXPECT_EQ(Command(GameCommand::WaterRaise, AreaArgs(20, 20, 21, 21)), 3 * WaterHeightSetCost);
    EXPECT_EQ(WaterHeight(21, 20), 0);
    EXPECT_EQ(WaterHeight(20, 21), 24);
    EXPECT_EQ(WaterHeight(21, 21), 24);
}

TEST(WaterCommands, OneTileThatRefusesStopsTheWholeArea) {
    struct Case {
        const char* name;
        GameCommand command;
        uint8_t water;
        uint16_t text;
    };
    const Case cases[] = {
        {"unowned tile, raising", GameCommand::WaterRaise, 0, TextLandNotOwned},
        {"unowned tile, lowering", GameCommand::WaterLower, 6, TextLandNotOwned},
        {"water too high", GameCommand::WaterRaise, 28, TextTooHigh},
    };
    for (const Case& c : cases) {
        FlatPark();
        for (int x = OwnedLast - 1; x <= OwnedLast + 1; x++)
            SetLand(x, 20, 16, 0, c.water);
        GameStateSnapshot before;
        EXPECT_EQ(Command(c.command, AreaArgs(OwnedLast - 1, 20, OwnedLast + 1, 20)), GameCommandFailure)
            << c.name;
        EXPECT_EQ(GameCommandErrorText, c.text) << c.name;
        EXPECT_TRUE(before.Unchanged()) << c.name;
    }
}

TEST(WaterCommands, WhatStandsBetweenTheOldAndTheNewWaterSurfaceBlocks) {
    FlatPark();
    SetLand(20, 20, 16, 0, 5); // water at 20
    AddRecord(20, 20, {PathRecord, 0x0f, 20, 24, {}});
    GameStateSnapshot before;
    EXPECT_EQ(Command(GameCommand::WaterHeightSet, TileArgs(20, 20, 24)), GameCommandFailure);
    EXPECT_EQ(GameCommandErrorText, TextFootpathInTheWay);
    EXPECT_TRUE(before.Unchanged());
    // Lowering under the path leaves it alone.
    EXPECT_EQ(Command(GameCommand::WaterHeightSet, TileArgs(20, 20, 16)), WaterHeightSetCost);
    EXPECT_EQ(WaterHeight(20, 20), 0);

    // A boat ride's track on the tile holds its water and says so.
    FlatPark();
    SetLand(20, 20, 16, 0, 6);
    Surface(20, 20).SetSurfaceHasWaterRideTrack(true);
    GameState.rideArray[3].type = 8;
    AddRecord(20, 20, {TrackRecord, 0x0f, 24, 28, {0, 0, 0, 3}});
    EXPECT_EQ(Command(GameCommand::WaterHeightSet, TileArgs(20, 20, 20)), GameCommandFailure);
    EXPECT_EQ(GameCommandErrorText, TextNamedThingInTheWay);
    EXPECT_EQ(WaterHeight(20, 20), 24);
}
