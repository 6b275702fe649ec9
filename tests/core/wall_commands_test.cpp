/*
 * Sends wall placement and removal through the same command entry point the game uses and checks
 * price, cash, tile records and error text. Walls on the four edges of a tile share one map
 * record, so most checks read that record back after a command. Every scenario starts from a
 * freshly built flat park, changes the surface or adds obstacles if needed, then issues commands.
 * Refusals are compared with a snapshot, because a failed command must leave the game state
 * untouched.
 */
#include <gtest/gtest.h>

#include "core/map_clearance.h"
#include "core/scenery_command.h"
#include "core/small_scenery.h"
#include "core/walls.h"
#include "scenery_fixture.h"
#include "support/state_snapshot.h"

using namespace scenery_fixture;

namespace {

constexpr int Tile = 6;

// Returns the price charged, or GameCommandFailure when the placement is refused; a result of 0 is
// therefore a success.
int32_t Place(uint8_t edge, uint8_t type, uint32_t colour = WallNoColour, int tileX = Tile) {
    GameCommandArgs args;
    args.x = World(tileX);
    args.y = World(Tile);
    args.values[0] = edge;
    args.values[1] = type;
    args.values[2] = colour;
    return GameCommandExecute(GameCommand::WallPlace, 1, args);
}

int32_t Remove(uint8_t edge, int tileX = Tile) {
    GameCommandArgs args;
    args.x = World(tileX);
    args.y = World(Tile);
    args.values[0] = edge;
    return GameCommandExecute(GameCommand::WallRemove, 1, args);
}

// Looks the record up again on each call, since a command may add or remove it. The result is null
// once the tile has no wall on any edge.
const MapElement* Wall() {
    return WallRecordAt(World(Tile), World(Tile));
}

} // namespace

TEST(WallCommands, EdgesArePlacedReplacedAndRemovedAtTheirPrice) {
    FlatOwnedPark();
    ASSERT_EQ(Place(0, 2), 50);
    ASSERT_NE(Wall(), nullptr);
    EXPECT_EQ(Wall()->baseHeight, LandBase);
    EXPECT_EQ(Wall()->clearanceHeight, LandBase + 4);
    // The wall record claims no quarter of the tile, in line with the later test that puts a
    // full-tile tree among four walls.
    EXPECT_EQ(Wall()->Quarters(), 0);
    EXPECT_EQ(Wall()->WallTypeOnEdge(0), 2);
    for (uint8_t edge = 1; edge < 4; edge++)
        EXPECT_EQ(Wall()->WallTypeOnEdge(edge), WallNoType);

    struct Step {
        const char* name;
        bool place;
        uint8_t edge;
        uint8_t type;
        int32_t cost;
        uint8_t edges[4]; // each edge's type afterwards
    };
    // The rows run in order on one tile and each builds on the last, starting with type 2 on edge
    // 0. Reordering them changes the expected edges. Types 33 and 36 do not fit in four bits, so
    // they show that an edge keeps its whole type number.
    const Step steps[] = {
        {"the same type again", true, 0, 2, 0, {2, WallNoType, WallNoType, WallNoType}},
        {"another type replaces it", true, 0, 10, 60, {10, WallNoType, WallNoType, WallNoType}},
        {"a second edge", true, 3, 36, 60, {10, WallNoType, WallNoType, 36}},
        {"a type of the upper nibble values", true, 1, 33, 60, {10, 33, WallNoType, 36}},
        {"an empty edge", false, 2, 0, 0, {10, 33, WallNoType, 36}},
        {"the first edge", false, 0, 0, 0, {WallNoType, 33, WallNoType, 36}},
        {"the last but one", false, 1, 0, 0, {WallNoType, WallNoType, WallNoType, 36}},
    };
    for (const Step& s : steps) {
        const int32_t cash = Cash();
        const int32_t result = s.place ? Place(s.edge, s.type) : Remove(s.edge);
        EXPECT_EQ(result, s.cost) << s.name;
        EXPECT_EQ(Cash(), cash - s.cost) << s.name;
        // Each step leaves at least one edge occupied, so the record must still exist before the
        // loop reads through it.
        ASSERT_NE(Wall(), nullptr) << s.name;
        for (uint8_t edge = 0; edge < 4; edge++)
            EXPECT_EQ(Wall()->WallTypeOnEdge(edge), s.edges[edge]) << s.name << " edge " << int(edge);
    }

    // A price of 0 alone would not show that nothing was rewritten; the snapshot does.
    GameStateSnapshot before;
    EXPECT_EQ(Place(3, 36), 0);
    EXPECT_TRUE(before.Unchanged());

    // The last wall takes its record with it; removing again finds nothing and costs nothing.
    EXPECT_EQ(Remove(3), 0);
    EXPECT_EQ(Wall(), nullptr);
    EXPECT_TRUE(TileRecords(Tile, Tile).empty());
    EXPECT_EQ(Remove(3), 0);
}

TEST(WallCommands, OnlyColourableTypesKeepAColour) {
    struct Case {
        uint8_t type;
        uint32_t colour;
        uint8_t stored;
    };
    // Types 5, 13 and 29 give their colour back unchanged. Type 0 drops the 17 it is given, and a
    // colourable type placed with WallNoColour stores 0.
    const Case cases[] = {{5, 17, 17}, {13, 31, 31}, {29, 8, 8}, {0, 17, 0}, {5, WallNoColour, 0}};
    for (const Case& c : cases) {
        FlatOwnedPark();
        ASSERT_NE(Place(1, c.type, c.colour), GameCommandFailure) << int(c.type);
        EXPECT_EQ(Wall()->WallColour(), c.stored) << int(c.type);
        EXPECT_EQ(Wall()->WallSlope(), 0);
    }
}

TEST(WallCommands, PlacementRefusals) {
    struct Case {
        const char* name;
        uint8_t edge;
        void (*setUp)();
        uint16_t text;
    };
    const Case cases[] = {
        {"paused", 0, [] { GamePaused = 1; }, TextNotAllowedWhilePaused},
        {"not owned", 0, [] { Surface(Tile, Tile).SetSurfaceOwnership(OwnershipConstructionRightsOwned); },
         TextLandNotOwned},
        // Water at 48 covers the low corners 1 and 2 (edge 0's corners are 2 and 3).
        {"under water", 0,
         [] {
             // Bits 0 and 3 of 0x09 raise corners 0 and 3. Water level 3 stands at 3 * 16 = 48, so
             // edge 0 has one raised corner and one low one, and the low one is enough for a
             // refusal.
             Surface(Tile, Tile).SetSurfaceSlope(0x09);
             Surface(Tile, Tile).SetSurfaceWaterLevel(3);
         },
         TextCannotBuildUnderwater},
        {"path connected across the edge", 1,
         [] {
             // The path fills all four quarters, yet it is bit 1 of 0x02, its connection across
             // edge 1, that stops the wall.
             RecordAdd(Tile, Tile, MapElementTypePath, LandBase, LandBase + 4, 0x0f)
                 .SetPathEdgesAndCorners(0x02);
         },
         TextFootpathInTheWay},
        {"ride entrance", 3,
         [] { RecordAdd(Tile, Tile, MapElementTypeEntrance, LandBase, LandBase + 12, 0x0f); },
         TextRideEntranceInTheWay},
    };
    for (const Case& c : cases) {
        FlatOwnedPark();
        c.setUp();
        // Taken after setUp, so that the obstacle itself does not count as a change.
        GameStateSnapshot before;
        EXPECT_EQ(Place(c.edge, 0), GameCommandFailure) << c.name;
        EXPECT_EQ(GameCommandErrorText, c.text) << c.name;
        EXPECT_TRUE(before.Unchanged()) << c.name;
    }

    // The same path lets walls stand on the edges it does not cross, and on a high edge over water.
    FlatOwnedPark();
    RecordAdd(Tile, Tile, MapElementTypePath, LandBase, LandBase + 4, 0x0f).SetPathEdgesAndCorners(0x02);
    EXPECT_EQ(Place(0, 0), 40);
    EXPECT_EQ(Place(2, 0), 40);
    FlatOwnedPark();
    Surface(Tile, Tile).SetSurfaceSlope(0x09);
    Surface(Tile, Tile).SetSurfaceWaterLevel(3);
    EXPECT_EQ(Place(3, 0), GameCommandFailure); // corners 1 and 2, both low
    EXPECT_EQ(Place(1, 0), 40);                 // corners 3 and 0, both raised to the water's 48
    FlatOwnedPark();
    // Level 4 is 64, above the raised corners at 48, so edge 1 is now refused too. At level 3
    // water and corners were equal and the wall was allowed: only water higher than a corner
    // blocks.
    Surface(Tile, Tile).SetSurfaceSlope(0x09);
    Surface(Tile, Tile).SetSurfaceWaterLevel(4);
    EXPECT_EQ(Place(1, 0), GameCommandFailure);
    EXPECT_EQ(GameCommandErrorText, TextCannotBuildUnderwater);
}

TEST(WallCommands, WallsNeverBlockOtherConstruction) {
    FlatOwnedPark();
    for (uint8_t edge = 0; edge < 4; edge++)
        ASSERT_EQ(Place(edge, 0), 40);
    GameCommandArgs tree;
    tree.x = World(Tile);
    tree.y = World(Tile);
    tree.values[0] = 0x00; // a full-tile tree
    EXPECT_EQ(GameCommandExecute(GameCommand::SmallSceneryPlace, 1, tree), 70);
    // Four walls in one record plus the tree make two; the surface is not in this list.
    EXPECT_EQ(TileRecords(Tile, Tile).size(), 2u);
}

TEST(WallCommands, BuildingInTheWallsHeightRangeClearsThem) {
    struct Case {
        const char* name;
        uint8_t slope;
        int32_t z;
        bool removed;
    };
    constexpr int32_t Bottom = LandBase * 4;
    // The cases sit on both sides of each limit. A level wall is hit from Bottom to Bottom + 31, a
    // span of 32. One raised corner (0x01) lengthens the span to 48, and the steep slope 0x1b to
    // 64.
    const Case cases[] = {
        {"below", 0, Bottom - 1, false},
        {"at the base", 0, Bottom, true},
        {"top of a level wall", 0, Bottom + 31, true},
        {"above a level wall", 0, Bottom + 32, false},
        {"top of a sloped wall", 0x01, Bottom + 47, true},
        {"above a sloped wall", 0x01, Bottom + 48, false},
        {"top of a steep wall", 0x1b, Bottom + 63, true},
        {"above a steep wall", 0x1b, Bottom + 64, false},
    };
    for (const Case& c : cases) {
        FlatOwnedPark();
        Surface(Tile, Tile).SetSurfaceSlope(c.slope);
        ASSERT_NE(Place(0, 0), GameCommandFailure) << c.name;
        EXPECT_EQ(Wall()->WallSlope(), c.slope) << c.name;
        // The offsets 5 and 9 lie inside the tile, so the call has to find the tile from any point
        // on it and not just from its corner.
        WallsRemoveInHeightRange(World(Tile) + 5, World(Tile) + 9, c.z);
        EXPECT_EQ(Wall() == nullptr, c.removed) << c.name;
    }
    // A tile without walls, and one off the map, are left alone.
    FlatOwnedPark();
    GameStateSnapshot before;
    WallsRemoveInHeightRange(World(Tile), World(Tile), LandBase * 4);
    WallsRemoveInHeightRange(-32, 5000, 0);
    EXPECT_TRUE(before.Unchanged());
}
