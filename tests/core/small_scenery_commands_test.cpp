/*
 * Sends the small scenery place and remove commands straight to the game, with no window or
 * pointer, and checks price, records and refusals. Each test lays the flat park first, since the
 * commands work on global state. Place builds and sends a placement; the tests read the resulting
 * records back from the tile, and RemoveArgsFor turns such a record into the arguments that remove
 * it. A command gives its cost, or GameCommandFailure with the reason in GameCommandErrorText.
 * Where a refusal must change nothing, a snapshot is taken just before the command and compared
 * after it.
 */
#include <gtest/gtest.h>

#include "core/map_clearance.h"
#include "core/scenery_command.h"
#include "core/scenery_tool.h"
#include "core/small_scenery.h"
#include "scenery_fixture.h"
#include "support/state_snapshot.h"

using namespace scenery_fixture;

namespace {

constexpr uint8_t BoxShrub = 0x28; // a quarter object, 16 high, 20 to place, free to remove
constexpr uint8_t Oak = 0x00;      // a full-tile tree, 128 high, 70 to place, 10 to fell
constexpr uint8_t StoneUrn = 0x31; // a quarter object that faces the chosen rotation
constexpr uint8_t TulipBed = 0x3d; // full tile, 8 high, needs level land
// The text number a refusal passes as its first format argument, to name the thing in the way.
constexpr uint16_t ShrubsName = 2067;
// Well inside the owned land from 2 to 20, so that the tiles beside it, up to Tile + 2, are owned
// as well.
constexpr int Tile = 5;

// Gives the price paid or GameCommandFailure. With the default flags of 1 the placement is carried
// out: the record appears and the cash drops. No height is passed, as it follows from the land.
int32_t Place(uint8_t type, uint8_t quarter, int tileX = Tile, int tileY = Tile, uint16_t flags = 1) {
    GameCommandArgs args;
    args.x = World(tileX);
    args.y = World(tileY);
    args.values[0] = type;
    args.values[1] = quarter;
    return GameCommandExecute(GameCommand::SmallSceneryPlace, flags, args);
}

// A removal names its record by tile, base height, type and direction byte, and property word. The
// base stays in height units, while x and y become world coordinates.
GameCommandArgs RemoveArgsFor(const MapElement& record, int tileX, int tileY) {
    GameCommandArgs args;
    args.x = World(tileX);
    args.y = World(tileY);
    args.z = record.baseHeight;
    args.values[0] = record.SmallSceneryTypeAndDirection();
    args.values[1] = record.SmallSceneryPropertyWord();
    return args;
}

} // namespace

TEST(SmallSceneryCommands, QuarterObjectsTakeTheirQuarterAndShareATile) {
    struct Case {
        uint8_t quarter;
        uint8_t quarterBit;
    };
    // Quarter q occupies quarter bit q xor 2: quarter 2 lies at x >= 16, y >= 16, which is bit 0.
    const Case cases[] = {{0, 0x4}, {1, 0x8}, {2, 0x1}, {3, 0x2}};
    for (const Case& c : cases) {
        // A new park for each quarter, so that one record and one price are all there is to find.
        FlatOwnedPark();
        ASSERT_EQ(Place(BoxShrub, c.quarter), 20) << int(c.quarter);
        const std::vector<MapElement> records = TileRecords(Tile, Tile);
        ASSERT_EQ(records.size(), 1u);
        EXPECT_EQ(records[0].Type(), MapElementTypeSmallScenery);
        // For quarter 0, 0 xor 2 is 2, and 1 << 2 gives 0x4; quarter 3 gives bit 1, which is 0x2.
        EXPECT_EQ(records[0].Quarters(), c.quarterBit) << int(c.quarter);
        EXPECT_EQ(records[0].SmallSceneryQuarterIndex(), c.quarter);
        EXPECT_EQ(records[0].baseHeight, LandBase);
        // The shrub is 16 world units high, which is 4 height units.
        EXPECT_EQ(records[0].clearanceHeight, LandBase + 4);
        EXPECT_EQ(records[0].SmallSceneryType(), BoxShrub);
        EXPECT_EQ(records[0].SmallSceneryAge(), 0);
        EXPECT_EQ(Cash(), FixtureCash - 20);
    }

    // Four shrubs fill the tile; a fifth in a taken quarter and a tree over all of it are refused
    // with the shrub's name.
    FlatOwnedPark();
    for (uint8_t quarter = 0; quarter < 4; quarter++)
        ASSERT_EQ(Place(BoxShrub, quarter), 20);
    EXPECT_EQ(TileRecords(Tile, Tile).size(), 4u);
    // Taken once the tile is full, so it covers both refusals below.
    GameStateSnapshot full;
    EXPECT_EQ(Place(BoxShrub, 1), GameCommandFailure);
    EXPECT_EQ(GameCommandErrorText, TextNamedThingInTheWay);
    EXPECT_EQ(FormatArgument16(), ShrubsName);
    EXPECT_EQ(Place(Oak, 0), GameCommandFailure);
    EXPECT_EQ(GameCommandErrorText, TextNamedThingInTheWay);
    EXPECT_TRUE(full.Unchanged());

    // A tree refuses any taken quarter; shrubs refuse a tile the tree fills.
    FlatOwnedPark();
    ASSERT_EQ(Place(BoxShrub, 3), 20);
    EXPECT_EQ(Place(Oak, 0), GameCommandFailure);
    // Uses the next tile, which is still empty; the shrub on the first one would refuse the tree.
    ASSERT_EQ(Place(Oak, 0, Tile + 1), 70);
    EXPECT_EQ(Place(BoxShrub, 0, Tile + 1), GameCommandFailure);
}

TEST(SmallSceneryCommands, PlacementRefusals) {
    struct Case {
        const char* name;
        uint8_t type;
        uint8_t quarter;
        int tileX;
        // Makes the one change that causes the refusal. It runs after the park is laid and can
        // reach global state only, as a plain function pointer allows no captures.
        void (*setUp)();
        uint16_t text;
    };
    // Each case breaks one rule and leaves the others kept, so that the text shows which rule
    // refused. Tile 0 is outside the owned range, for example, and is given to the park first, or
    // the ownership refusal could hide the one for the map's edge.
    const Case cases[] = {
        {"paused", Oak, 0, Tile, [] { GamePaused = 1; }, TextNotAllowedWhilePaused},
        {"not owned", Oak, 0, 30, [] {}, TextLandNotOwned},
        {"rights only, at the surface", Oak, 0, Tile,
         [] { Surface(Tile, Tile).SetSurfaceOwnership(OwnershipConstructionRightsOwned); }, TextLandNotOwned},
        {"under water", Oak, 0, Tile, [] { Surface(Tile, Tile).SetSurfaceWaterLevel(4); },
         TextCannotBuildUnderwater},
        {"level land on a slope", TulipBed, 0, Tile, [] { Surface(Tile, Tile).SetSurfaceSlope(1); },
         TextLevelLandRequired},
        {"off the map's buildable area", Oak, 0, 0,
         [] { Surface(0, Tile).SetSurfaceOwnership(OwnershipLandOwned); }, TextOffEdgeOfMap},
    };
    for (const Case& c : cases) {
        FlatOwnedPark();
        c.setUp();
        // Taken after the case's own change, which must not count as a change made by the command.
        GameStateSnapshot before;
        EXPECT_EQ(Place(c.type, c.quarter, c.tileX), GameCommandFailure) << c.name;
        EXPECT_EQ(GameCommandErrorText, c.text) << c.name;
        EXPECT_TRUE(before.Unchanged()) << c.name;
    }

    // Water exactly at the land's height is not above the object.
    FlatOwnedPark();
    // A water level step is four height units: 2 means height 8, level with the land, while the 4
    // in the table means 16 and covers it.
    Surface(Tile, Tile).SetSurfaceWaterLevel(2);
    EXPECT_EQ(Place(Oak, 0), 70);
}

TEST(SmallSceneryCommands, QuarterObjectsStandOnTheLandUnderTheirQuarter) {
    // Corner 0 (x = 31, y = 31) raised: the quarter at x, y >= 16 stands higher than the others.
    FlatOwnedPark();
    Surface(Tile, Tile).SetSurfaceSlope(1);
    // The higher shrub goes in first, yet the lower one is expected as the first record below: a
    // tile's records are ordered by base height, not by time of placing.
    ASSERT_EQ(Place(BoxShrub, 2), 20);
    ASSERT_EQ(Place(BoxShrub, 0), 20);
    const std::vector<MapElement> records = TileRecords(Tile, Tile);
    ASSERT_EQ(records.size(), 2u);
    // The land 6 world units up at (22, 22) puts the shrub one height unit up.
    EXPECT_EQ(records[0].baseHeight, LandBase);
    EXPECT_EQ(records[0].Quarters(), 0x4);
    EXPECT_EQ(records[1].baseHeight, LandBase + 1);
    EXPECT_EQ(records[1].Quarters(), 0x1);
}

TEST(SmallSceneryCommands, DirectionFollowsTheRotationOrChance) {
    FlatOwnedPark();
    SceneryRotation = 3;
    CurrentRotation = 1;
    ASSERT_EQ(Place(StoneUrn, 0), 40);
    // The direction is stored relative to the map, so the turn of the view is taken off the chosen
    // rotation: 3 - 1 = 2.
    EXPECT_EQ(TileRecords(Tile, Tile)[0].Direction(), 2);

    // Trees face a way of their own: over twenty trees more than one direction turns up.
    uint8_t seen = 0;
    // One tree per tile along a row, 19 in all; at 70 each they cost 1330, well within the park's
    // cash.
    for (int tile = OwnedFirst; tile <= OwnedLast; tile++) {
        ASSERT_EQ(Place(Oak, 0, tile, OwnedFirst), 70);
        seen |= uint8_t(1 << TileRecords(tile, OwnedFirst)[0].Direction());
    }
    // Taking away the lowest set bit leaves zero if just one direction was seen: 4 & 3 is 0, but
    // directions 0 and 2 together make 5, and 5 & 4 is 4.
    EXPECT_NE(seen & (seen - 1), 0) << "every tree faced the same way";
}

TEST(SmallSceneryCommands, RemovalPaysItsPriceAndHonoursTheLocalAuthority) {
    FlatOwnedPark();
    ASSERT_EQ(Place(Oak, 0), 70);
    ASSERT_EQ(Place(TulipBed, 0, Tile + 1), 30);
    ASSERT_EQ(Place(0x2b, 0, Tile + 2), 250); // a fountain, refunded on removal
    // Copies, not pointers into the map, so they still describe the objects after other records
    // have been removed.
    const MapElement oak = TileRecords(Tile, Tile)[0];
    const MapElement tulips = TileRecords(Tile + 1, Tile)[0];
    const MapElement fountain = TileRecords(Tile + 2, Tile)[0];

    // With landscaping forbidden the tall tree stays, the flower bed goes.
    GameState.parkRecord.flags |= 0x04;
    GameCommandArgs args = RemoveArgsFor(oak, Tile, Tile);
    GameStateSnapshot before;
    EXPECT_EQ(GameCommandExecute(GameCommand::SmallSceneryRemove, 1, args), GameCommandFailure);
    EXPECT_EQ(GameCommandErrorText, TextForbiddenByLocalAuthority);
    EXPECT_TRUE(before.Unchanged());
    args = RemoveArgsFor(tulips, Tile + 1, Tile);
    // Zero is a success at no cost, not a failure.
    EXPECT_EQ(GameCommandExecute(GameCommand::SmallSceneryRemove, 1, args), 0);
    EXPECT_TRUE(TileRecords(Tile + 1, Tile).empty());

    GameState.parkRecord.flags &= ~0x04u;
    // Read after the three purchases and the free removal, so the last check covers the oak and
    // the fountain alone.
    const int32_t cash = Cash();
    args = RemoveArgsFor(oak, Tile, Tile);
    EXPECT_EQ(GameCommandExecute(GameCommand::SmallSceneryRemove, 1, args), 10);
    EXPECT_TRUE(TileRecords(Tile, Tile).empty());
    args = RemoveArgsFor(fountain, Tile + 2, Tile);
    // A negative cost is money paid back: the park loses 10 for the oak and gains 50 here, 40 up
    // in all.
    EXPECT_EQ(GameCommandExecute(GameCommand::SmallSceneryRemove, 1, args), -50);
    EXPECT_EQ(Cash(), cash - 10 + 50);
}

TEST(SmallSceneryCommands, RemovalFindsOnlyTheExactRecord) {
    FlatOwnedPark();
    ASSERT_EQ(Place(BoxShrub, 0), 20);
    ASSERT_EQ(Place(BoxShrub, 2), 20);
    // Both shrubs have the same base, so they keep the order they were placed in and the second
    // record is quarter 2.
    const MapElement second = TileRecords(Tile, Tile)[1];

    struct Case {
        const char* name;
        // Spoils one part of otherwise correct arguments, or the state of the park, before the
        // command is sent.
        void (*change)(GameCommandArgs&);
        uint16_t text;
    };
    const Case cases[] = {
        {"another base", [](GameCommandArgs& a) { a.z += 1; }, TextCannotRemoveThis},
        {"another byte 0", [](GameCommandArgs& a) { a.values[0] ^= 0x40; }, TextCannotRemoveThis},
        {"an older age", [](GameCommandArgs& a) { a.values[1] += 1u << 8; }, TextCannotRemoveThis},
        {"land not owned", [](GameCommandArgs&) { Surface(Tile, Tile).SetSurfaceOwnership(0); },
         TextLandNotOwned},
        {"paused", [](GameCommandArgs&) { GamePaused = 1; }, TextNotAllowedWhilePaused},
    };
    for (const Case& c : cases) {
        GameCommandArgs args = RemoveArgsFor(second, Tile, Tile);
        // Kept because one case takes the ownership away.
        const uint8_t ownership = Surface(Tile, Tile).SurfaceOwnership();
        c.change(args);
        GameStateSnapshot before;
        EXPECT_EQ(GameCommandExecute(GameCommand::SmallSceneryRemove, 1, args), GameCommandFailure) << c.name;
        EXPECT_EQ(GameCommandErrorText, c.text) << c.name;
        EXPECT_TRUE(before.Unchanged()) << c.name;
        // The park is not laid again between cases, as both shrubs must stay for the next one, so
        // what a case changed is put back by hand.
        Surface(Tile, Tile).SetSurfaceOwnership(ownership);
        GamePaused = 0;
    }

    // The unspoiled arguments work on the same park, which shows that the refusals came from the
    // changes alone.
    GameCommandArgs args = RemoveArgsFor(second, Tile, Tile);
    EXPECT_EQ(GameCommandExecute(GameCommand::SmallSceneryRemove, 1, args), 0);
    const std::vector<MapElement> left = TileRecords(Tile, Tile);
    ASSERT_EQ(left.size(), 1u);
    // The shrub in quarter 0 is the one left: the removal did not take the first shrub it met.
    EXPECT_EQ(left[0].SmallSceneryQuarterIndex(), 0);
}
