/*
 * Places and removes scenery that covers several tiles, through the game's own commands, and
 * checks the records left on the map, the money and the error texts. Place, Remove and WallAt fill
 * in the arguments and hand back the command's result: a price, a negative sum for a refund, or
 * GameCommandFailure. Tests that touch the map start from FlatOwnedPark, and their loops call it
 * again for each case, so prices and records never carry over. Where a refusal must change
 * nothing, the snapshot is taken after the setup and before the command.
 */
#include <gtest/gtest.h>

#include "core/large_scenery.h"
#include "core/map_clearance.h"
#include "core/scenery_command.h"
#include "core/walls.h"
#include "scenery_fixture.h"
#include "support/state_snapshot.h"

using namespace scenery_fixture;

namespace {

// Three tiles in a row along +y, 80 high, walls allowed on its -x and +x edges; 750, refunds 180.
constexpr uint16_t Colonnade = 3;
// The text number of the object's name, 2014 + 3 = 2017, which a refused wall reports as the thing
// in its way.
constexpr uint16_t ColonnadeName = 2014 + Colonnade;
constexpr uint16_t JungleTemple = 5; // 2 x 2, any land
constexpr uint16_t Crypt = 6;        // 2 x 2, level land only
constexpr uint16_t LaunchPad = 9;    // 2 x 2 with a gantry standing on its first tile
// The tables below write 10, 11 and 12 out as numbers, so a change here has to be made there too.
constexpr int Origin = 10;

// The colours 7 and 21 are fixed and differ from each other, so a record with the two swapped
// would be noticed. The default flags apply the command.
int32_t Place(uint16_t object, uint8_t direction, int tileX = Origin, int tileY = Origin,
              uint16_t flags = 1) {
    GameCommandArgs args;
    args.x = World(tileX);
    args.y = World(tileY);
    args.values[0] = direction;
    args.values[1] = object;
    args.values[2] = 7;
    args.values[3] = 21;
    return GameCommandExecute(GameCommand::LargeSceneryPlace, flags, args);
}

// The base height picks the record on the tile, since one tile can hold several records of the
// same object.
int32_t Remove(int tileX, int tileY, uint8_t base) {
    GameCommandArgs args;
    args.x = World(tileX);
    args.y = World(tileY);
    args.z = base;
    return GameCommandExecute(GameCommand::LargeSceneryRemove, 1, args);
}

int32_t WallAt(int tileX, int tileY, uint8_t edge, uint8_t type = 0) {
    GameCommandArgs args;
    args.x = World(tileX);
    args.y = World(tileY);
    args.values[0] = edge;
    args.values[1] = type;
    args.values[2] = WallNoColour;
    return GameCommandExecute(GameCommand::WallPlace, 1, args);
}

// Counted in tiles, not world units; the helpers above convert with World.
struct TileAt {
    int x;
    int y;
};

} // namespace

TEST(LargeSceneryCommands, TilesTurnWithTheDirection) {
    struct Case {
        uint8_t direction;
        TileAt tiles[3];
    };
    // Each turn swings the row around its first tile, which stays at (10, 10): +y, +x, -y, then
    // -x.
    const Case cases[] = {
        {0, {{10, 10}, {10, 11}, {10, 12}}},
        {1, {{10, 10}, {11, 10}, {12, 10}}},
        {2, {{10, 10}, {10, 9}, {10, 8}}},
        {3, {{10, 10}, {9, 10}, {8, 10}}},
    };
    for (const Case& c : cases) {
        FlatOwnedPark();
        ASSERT_EQ(Place(Colonnade, c.direction), 750) << int(c.direction);
        for (int index = 0; index < 3; index++) {
            const std::vector<MapElement> records = TileRecords(c.tiles[index].x, c.tiles[index].y);
            // One record means the object alone, as TileRecords does not count the tile's surface.
            ASSERT_EQ(records.size(), 1u) << int(c.direction) << " tile " << index;
            const MapElement& record = records[0];
            EXPECT_EQ(record.Type(), MapElementTypeLargeScenery);
            EXPECT_EQ(record.Direction(), c.direction);
            EXPECT_EQ(record.LargeSceneryObject(), Colonnade);
            EXPECT_EQ(record.LargeSceneryTile(), index);
            EXPECT_EQ(record.Quarters(), 0x0f);
            EXPECT_EQ(record.baseHeight, LandBase);
            // Heights in records count in fours, so the colonnade's 80 become 20 above its base.
            EXPECT_EQ(record.clearanceHeight, LandBase + 20);
            EXPECT_EQ(record.LargeSceneryPrimaryColour(), 7);
            EXPECT_EQ(record.LargeScenerySecondaryColour(), 21);
        }
        EXPECT_EQ(Cash(), FixtureCash - 750);
    }
}

TEST(LargeSceneryCommands, QuartersTurnWithTheDirection) {
    // The dish aerial's second tile covers quarters 2 and 3 when it faces direction 0.
    const uint8_t expected[4] = {0x0c, 0x09, 0x03, 0x06};
    for (uint8_t direction = 0; direction < 4; direction++)
        EXPECT_EQ(LargeSceneryQuartersRotate(0xc000, direction), expected[direction]) << int(direction);
}

TEST(LargeSceneryCommands, StandsOnTheHighestLandOfItsTiles) {
    struct Case {
        const char* name;
        // A slope counts by its highest point: one raised corner on land at 8 gives 8 + 4 = 12,
        // and a steep tile 8 + 8 = 16. All four tiles then share that base, even those over lower
        // ground. Level-land objects refuse both uneven and sloped ground instead.
        uint16_t object;
        uint8_t raisedBase;
        uint8_t slope;
        int32_t result;
        uint16_t text;
        uint8_t base;
    };
    // Tile (11, 10) is changed; the other three tiles of the 2 x 2 object stay flat at 8.
    const Case cases[] = {
        {"higher neighbour", JungleTemple, 14, 0, 1100, 0, 14},
        {"sloped neighbour", JungleTemple, 8, 1, 1100, 0, 12},
        {"steep neighbour", JungleTemple, 8, 0x1b, 1100, 0, 16},
        {"level land, uneven", Crypt, 14, 0, GameCommandFailure, TextLevelLandRequired, 0},
        {"level land, sloped", Crypt, 8, 1, GameCommandFailure, TextLevelLandRequired, 0},
        {"level land, flat", Crypt, 8, 0, 900, 0, 8},
    };
    for (const Case& c : cases) {
        FlatOwnedPark();
        MapElement& surface = Surface(Origin + 1, Origin);
        surface.baseHeight = c.raisedBase;
        surface.SetSurfaceSlope(c.slope);
        GameStateSnapshot before;
        EXPECT_EQ(Place(c.object, 0), c.result) << c.name;
        if (c.result == GameCommandFailure) {
            EXPECT_EQ(GameCommandErrorText, c.text) << c.name;
            EXPECT_TRUE(before.Unchanged()) << c.name;
            // A refused case has no records, and its base of 0 in the table is only a filler.
            continue;
        }
        for (TileAt tile : {TileAt{10, 10}, TileAt{11, 10}, TileAt{10, 11}, TileAt{11, 11}})
            EXPECT_EQ(TileRecords(tile.x, tile.y).at(0).baseHeight, c.base) << c.name;
    }
}

TEST(LargeSceneryCommands, PlacementRefusals) {
    struct Case {
        const char* name;
        uint8_t direction;
        int tileX;
        int tileY;
        void (*setUp)();
        uint16_t text;
    };
    // Each position fails on a later tile while the first is fine: from 126 the row reaches 128,
    // one past the last tile, and facing direction 2 from 1 it reaches -1. Water level 3 is height
    // 12, above land at 8 but below the object's top at 28.
    const Case cases[] = {
        {"past the far edge", 0, 10, 126, [] {}, TextOffEdgeOfMap},
        {"before the near edge", 2, 10, 1, [] {}, TextOffEdgeOfMap},
        {"last tile not owned", 0, 10, OwnedLast - 1, [] {}, TextLandNotOwned},
        {"paused", 0, 10, 10, [] { GamePaused = 1; }, TextNotAllowedWhilePaused},
        {"a tree on the last tile", 0, 10, 10,
         [] {
             RecordAdd(10, 12, MapElementTypeSmallScenery, LandBase, LandBase + 20, 0x01)
                 .SetSmallSceneryType(0);
         },
         TextNamedThingInTheWay},
        {"in water", 0, 10, 10, [] { Surface(10, 11).SetSurfaceWaterLevel(3); }, TextPartlyAboveBelowWater},
    };
    for (const Case& c : cases) {
        FlatOwnedPark();
        // The park owns the land at the map's edges, so only the edge itself refuses.
        for (int y : {0, 1, 126, 127})
            Surface(10, y).SetSurfaceOwnership(OwnershipLandOwned);
        // The setup runs before the snapshot, so its own changes, such as the pause, are not
        // blamed on the command.
        c.setUp();
        GameStateSnapshot before;
        EXPECT_EQ(Place(Colonnade, c.direction, c.tileX, c.tileY), GameCommandFailure) << c.name;
        EXPECT_EQ(GameCommandErrorText, c.text) << c.name;
        EXPECT_TRUE(before.Unchanged()) << c.name;
    }
}

TEST(LargeSceneryCommands, RemovingAnyTileRemovesTheWholeObject) {
    for (int through = 0; through < 3; through++) {
        FlatOwnedPark();
        ASSERT_EQ(Place(Colonnade, 1), 750);
        // Cash is read after the purchase, so the difference below is the refund alone: a result
        // of -180 adds 180.
        const int32_t cash = Cash();
        EXPECT_EQ(Remove(Origin + through, Origin, LandBase), -180) << through;
        for (int x = Origin; x < Origin + 3; x++)
            EXPECT_TRUE(TileRecords(x, Origin).empty()) << through;
        EXPECT_EQ(Cash(), cash + 180);
    }

    // The gantry stands on the pad's first tile; removing it through the gantry takes all five.
    FlatOwnedPark();
    ASSERT_EQ(Place(LaunchPad, 0), 1500);
    ASSERT_EQ(TileRecords(Origin, Origin).size(), 2u);
    // The pad and its gantry share this tile, and the base 16 higher selects the gantry's record.
    EXPECT_EQ(Remove(Origin, Origin, LandBase + 16), -370);
    for (TileAt tile : {TileAt{10, 10}, TileAt{11, 10}, TileAt{10, 11}, TileAt{11, 11}})
        EXPECT_TRUE(TileRecords(tile.x, tile.y).empty());
}

TEST(LargeSceneryCommands, RemovalRefusals) {
    FlatOwnedPark();
    ASSERT_EQ(Place(Colonnade, 0), 750);
    // Another object's record at the same height on a neighbour stays when the colonnade goes.
    ASSERT_EQ(Place(JungleTemple, 0, Origin + 1, Origin), 1100);

    GameStateSnapshot before;
    // The height must match exactly; one unit off finds nothing to remove.
    EXPECT_EQ(Remove(Origin, Origin, LandBase + 1), GameCommandFailure);
    EXPECT_EQ(GameCommandErrorText, TextCannotRemoveThis);
    // Removal goes through the first tile while the third is the one not owned, so ownership has
    // to be checked on every tile before any record goes.
    Surface(Origin, Origin + 2).SetSurfaceOwnership(0);
    GameStateSnapshot unowned;
    EXPECT_EQ(Remove(Origin, Origin, LandBase), GameCommandFailure);
    EXPECT_EQ(GameCommandErrorText, TextLandNotOwned);
    EXPECT_TRUE(unowned.Unchanged());
    // Given back so that the removal below can succeed.
    Surface(Origin, Origin + 2).SetSurfaceOwnership(OwnershipLandOwned);

    EXPECT_EQ(Remove(Origin, Origin + 1, LandBase), -180);
    EXPECT_EQ(TileRecords(Origin + 1, Origin).size(), 1u);
    EXPECT_EQ(TileRecords(Origin + 1, Origin + 1).size(), 1u);
}

TEST(LargeSceneryCommands, WallsStandOnlyOnTheEdgesATileAllows) {
    struct Case {
        uint8_t direction;
        TileAt tile; // the object's first tile after turning
        uint8_t edge;
        bool allowed;
    };
    // The colonnade allows walls on its own edges 0 and 2; turned by d they are edges d and d + 2.
    const Case cases[] = {
        {0, {10, 10}, 0, true}, {0, {10, 10}, 2, true}, {0, {10, 10}, 1, false}, {0, {10, 10}, 3, false},
        {1, {10, 10}, 1, true}, {1, {10, 10}, 3, true}, {1, {10, 10}, 0, false}, {3, {10, 10}, 2, false},
    };
    for (const Case& c : cases) {
        FlatOwnedPark();
        ASSERT_EQ(Place(Colonnade, c.direction), 750);
        const int32_t result = WallAt(c.tile.x, c.tile.y, c.edge);
        if (c.allowed) {
            EXPECT_EQ(result, 40) << int(c.direction) << " edge " << int(c.edge);
        } else {
            EXPECT_EQ(result, GameCommandFailure) << int(c.direction) << " edge " << int(c.edge);
            EXPECT_EQ(GameCommandErrorText, TextNamedThingInTheWay);
            EXPECT_EQ(FormatArgument16(), ColonnadeName);
        }
    }
}

TEST(LargeSceneryCommands, PlacingClearsTheWallsInItsWay) {
    FlatOwnedPark();
    // Edge 1 is one the unturned colonnade does not allow, so this wall has to go. The second
    // wall, five tiles away, must survive.
    ASSERT_EQ(WallAt(Origin, Origin + 1, 1), 40);
    ASSERT_EQ(WallAt(Origin + 5, Origin, 1), 40);
    // The price is still 750, so clearing the wall adds nothing to it.
    ASSERT_EQ(Place(Colonnade, 0), 750);
    const std::vector<MapElement> records = TileRecords(Origin, Origin + 1);
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].Type(), MapElementTypeLargeScenery);
    EXPECT_EQ(TileRecords(Origin + 5, Origin).size(), 1u);
}
