#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <random>
#include <vector>

#include "core/game_command.h"
#include "core/game_state_image.h"
#include "core/map.h"
#include "core/map_clearance.h"
#include "core/random.h"
#include "paint/land_height.h"
#include "support/harness.h"

namespace {

MapElement* Store() {
    return GameState.mapElementStore;
}

// World position of a tile's corner.
int32_t World(int tile) {
    return tile * TileSize;
}

std::vector<MapElement> RunOf(int tileX, int tileY) {
    std::vector<MapElement> run;
    const MapElement* element = MapTileFirst(tileX, tileY);
    for (;;) {
        run.push_back(*element);
        if (element->IsLastForTile()) break;
        element++;
    }
    return run;
}

// A scenery record tagged with a number in bytes 4-7, so that tests can follow it through moves.
MapElement* InsertTagged(int tileX, int tileY, uint8_t base, uint32_t tag) {
    MapElement* element = MapElementInsert(World(tileX), World(tileY), base, 0x0f);
    if (element == nullptr) return nullptr;
    element->SetType(MapElementTypeSmallScenery);
    std::memcpy(element->properties, &tag, sizeof(tag));
    return element;
}

uint32_t TagOf(const MapElement& element) {
    uint32_t tag;
    std::memcpy(&tag, element.properties, sizeof(tag));
    return tag;
}

// A store in tile order where tile i holds runLength(i) records: the surface, then scenery at
// rising heights. Every slot after the runs is free.
template <typename RunLength> void BuildStore(RunLength runLength) {
    std::memset(GameState.mapElementStore, MapElementFreeSlot, sizeof(GameState.mapElementStore));
    uint32_t slot = 0;
    for (int tile = 0; tile < MapTileCount; tile++) {
        int length = runLength(tile);
        for (int i = 0; i < length; i++) {
            MapElement element{0, 0, uint8_t(4 + 2 * i), uint8_t(4 + 2 * i), {0, 0, 0, 0}};
            if (i == 0) element.SetSurfaceGrassLength(1);
            if (i > 0) element.SetType(MapElementTypeSmallScenery);
            element.SetLastForTile(i == length - 1);
            Store()[slot++] = element;
        }
    }
    TilePointersRebuild();
    ASSERT_EQ(MapElementsEnd, slot);
}

// Every invariant of the live store: runs from the tile pointers are disjoint, lie below the end,
// start with a surface, are sorted by base height and flag only their last record.
void ExpectStoreConsistent() {
    std::vector<bool> used(MapElementCount, false);
    for (int tile = 0; tile < MapTileCount; tile++) {
        uint32_t slot = TilePointerTable[tile];
        ASSERT_LT(slot, MapElementsEnd) << "tile " << tile;
        ASSERT_EQ(Store()[slot].Type(), MapElementTypeSurface) << "tile " << tile;
        uint8_t previousBase = 0;
        for (;; slot++) {
            ASSERT_LT(slot, MapElementsEnd) << "tile " << tile;
            ASSERT_FALSE(used[slot]) << "runs overlap at " << slot;
            used[slot] = true;
            const MapElement& element = Store()[slot];
            ASSERT_FALSE(element.IsFree());
            ASSERT_GE(element.baseHeight, previousBase) << "tile " << tile;
            previousBase = element.baseHeight;
            if (element.IsLastForTile()) break;
        }
    }
}

TEST(MapStore, ResetLaysTheTilesOutInOrderWithFlatEdges) {
    GameState.randomState = {1, 2};
    MapReset();
    EXPECT_EQ(MapElementsEnd, uint32_t(MapTileCount));
    for (int tile = 0; tile < MapTileCount; tile++)
        ASSERT_EQ(TilePointerTable[tile], uint32_t(tile));
    EXPECT_TRUE(MapElementStoreValid(GameState.mapElementStore));
    for (int i = 0; i < MapSize; i++) {
        for (const MapElement* edge :
             {MapTileFirst(i, 0), MapTileFirst(0, i), MapTileFirst(i, 127), MapTileFirst(127, i)}) {
            EXPECT_EQ(edge->baseHeight, 4);
            EXPECT_EQ(edge->SurfaceSlope(), 0);
        }
    }
    for (int y = 1; y < MapSize - 1; y++) {
        for (int x = 1; x < MapSize - 1; x++) {
            const MapElement& surface = *MapTileFirst(x, y);
            ASSERT_EQ(surface.SurfaceGrassLength(), 1);
            ASSERT_TRUE(surface.IsLastForTile());
            // Land below the initial water line is flooded, land above it dry.
            ASSERT_EQ(surface.SurfaceWaterLevel(), surface.baseHeight < 24 ? 6 : 0) << x << "," << y;
            uint8_t expectedTop =
                uint8_t(surface.baseHeight + (surface.SurfaceSlope() & SlopeCornerBits ? 4 : 0) +
                        (surface.SurfaceSlope() & SlopeSteepBit ? 4 : 0));
            ASSERT_EQ(surface.clearanceHeight, expectedTop);
        }
    }
}

// Neighbouring tiles meet without steps: the corners they share have the same height.
TEST(MapStore, RandomTerrainIsContinuous) {
    for (uint32_t seed : {1u, 77u, 4242u}) {
        GameState.randomState = {seed, seed * 3};
        MapReset();
        for (int y = 1; y < MapSize - 2; y++) {
            for (int x = 1; x < MapSize - 2; x++) {
                const MapElement& tile = *MapTileFirst(x, y);
                const MapElement& east = *MapTileFirst(x + 1, y);
                const MapElement& south = *MapTileFirst(x, y + 1);
                ASSERT_EQ(SurfaceCornerHeight(tile, 0), SurfaceCornerHeight(east, 3)) << x << "," << y;
                ASSERT_EQ(SurfaceCornerHeight(tile, 1), SurfaceCornerHeight(east, 2)) << x << "," << y;
                ASSERT_EQ(SurfaceCornerHeight(tile, 0), SurfaceCornerHeight(south, 1)) << x << "," << y;
                ASSERT_EQ(SurfaceCornerHeight(tile, 3), SurfaceCornerHeight(south, 2)) << x << "," << y;
            }
        }
    }
}

TEST(MapStore, TerrainDependsOnlyOnTheSeedAndTakesOneDraw) {
    GameState.randomState = {0x1234, 0x5678};
    MapReset();
    uint64_t first = GameStateHash(GameState);

    GameState.randomState = {0x1234, 0x5678};
    RandomTerrain();
    RandomStateRecord afterTerrain = GameState.randomState;
    GameState.randomState = {0x1234, 0x5678};
    RandomNext();
    EXPECT_EQ(afterTerrain.s0, GameState.randomState.s0);
    EXPECT_EQ(afterTerrain.s1, GameState.randomState.s1);

    GameState.randomState = {0x1234, 0x5678};
    MapReset();
    EXPECT_EQ(GameStateHash(GameState), first);

    // The hills land somewhere: not every inner tile is at the floor.
    int raised = 0;
    for (int y = 1; y < MapSize - 1; y++)
        for (int x = 1; x < MapSize - 1; x++)
            raised += MapTileFirst(x, y)->baseHeight > 20;
    EXPECT_GT(raised, 100);

    GameState.randomState = {0x9999, 0x1111};
    MapReset();
    EXPECT_NE(GameStateHash(GameState), first);
}

TEST(MapStore, InsertKeepsTheRunSortedAndMovesTheLastFlag) {
    BuildStore([](int) { return 1; });
    // The surface of every tile lies at height 4.
    InsertTagged(5, 5, 20, 1);
    InsertTagged(5, 5, 10, 2);
    InsertTagged(5, 5, 20, 3); // same height as tag 1: goes after it
    InsertTagged(5, 5, 30, 4); // highest: takes the last flag
    InsertTagged(5, 5, 2, 5);  // below the surface (an underground path): after the surface, first of the rest
    std::vector<MapElement> run = RunOf(5, 5);
    ASSERT_EQ(run.size(), 6u);
    const uint32_t expectedTags[] = {0, 5, 2, 1, 3, 4};
    for (size_t i = 0; i < run.size(); i++) {
        if (i != 0) {
            EXPECT_EQ(TagOf(run[i]), expectedTags[i]) << i;
        }
        EXPECT_EQ(run[i].IsLastForTile(), i == run.size() - 1) << i;
    }
    EXPECT_EQ(run[0].Type(), MapElementTypeSurface) << "the surface always heads its run";
    EXPECT_EQ(MapSurfaceAt(World(5), World(5)), &Store()[TilePointerTable[TileIndex(5, 5)]]);
    // Each insertion moved the run to the end of the store, leaving the old slots free.
    EXPECT_EQ(MapElementsEnd, uint32_t(MapTileCount) + 2 + 3 + 4 + 5 + 6);
    EXPECT_TRUE(Store()[TileIndex(5, 5)].IsFree());
}

TEST(MapStore, InsertedRecordHasTheGivenFlagsAndBlankFields) {
    BuildStore([](int) { return 1; });
    MapElement* element =
        MapElementInsert(World(3), World(4), 12, MapElementGhost | 0x05 | MapElementLastForTile);
    ASSERT_NE(element, nullptr);
    EXPECT_EQ(element->baseHeight, 12);
    EXPECT_EQ(element->clearanceHeight, 12);
    EXPECT_EQ(element->Quarters(), 0x05);
    EXPECT_TRUE(element->IsGhost());
    EXPECT_TRUE(element->IsLastForTile());
    for (uint8_t byte : element->properties)
        EXPECT_EQ(byte, 0);
    EXPECT_FALSE(MapTileFirst(3, 4)->IsLastForTile());
}

TEST(MapStore, RemoveMovesTheLaterRecordsDownAndTrimsTheEnd) {
    BuildStore([](int) { return 1; });
    InsertTagged(7, 7, 10, 1);
    InsertTagged(7, 7, 20, 2);
    InsertTagged(7, 7, 30, 3);
    uint32_t end = MapElementsEnd;

    // The middle record: the later ones move down, the run's old last slot is freed.
    MapElementRemove(MapTileFirst(7, 7) + 2);
    std::vector<MapElement> run = RunOf(7, 7);
    ASSERT_EQ(run.size(), 3u);
    EXPECT_EQ(TagOf(run[1]), 1u);
    EXPECT_EQ(TagOf(run[2]), 3u);
    EXPECT_TRUE(run[2].IsLastForTile());
    EXPECT_EQ(MapElementsEnd, end - 1);

    // The last record: the one before it becomes the last.
    MapElementRemove(MapTileFirst(7, 7) + 2);
    run = RunOf(7, 7);
    ASSERT_EQ(run.size(), 2u);
    EXPECT_TRUE(run[1].IsLastForTile());
    EXPECT_EQ(MapElementsEnd, end - 2);

    // A run that is not at the store's end leaves the end where it was.
    InsertTagged(8, 8, 10, 4);
    end = MapElementsEnd;
    MapElementRemove(MapTileFirst(7, 7) + 1);
    EXPECT_EQ(RunOf(7, 7).size(), 1u);
    EXPECT_TRUE(MapTileFirst(7, 7)->IsLastForTile());
    EXPECT_EQ(MapElementsEnd, end);

    // The surface stays.
    MapElementRemove(MapTileFirst(7, 7));
    EXPECT_EQ(RunOf(7, 7).size(), 1u);
    ExpectStoreConsistent();
}

TEST(MapStore, CompactionMovesARunDownOverFreeSlotsOnly) {
    BuildStore([](int) { return 1; });
    // No free slot below tile 1: a step there changes nothing.
    std::vector<MapElement> before(Store(), Store() + MapElementCount);
    GameState.mapCompactCursor = 0;
    MapCompactStep();
    EXPECT_EQ(GameState.mapCompactCursor, 1u);
    EXPECT_EQ(std::memcmp(before.data(), Store(), sizeof(GameState.mapElementStore)), 0);

    // Tile 1 moves to the end, leaving a hole; tile 2 then slides into it.
    InsertTagged(1, 0, 10, 7);
    uint32_t end = MapElementsEnd;
    ASSERT_TRUE(Store()[1].IsFree());
    MapCompactStep(); // tile 2
    EXPECT_EQ(TilePointerTable[2], 1u);
    EXPECT_TRUE(Store()[2].IsFree());
    EXPECT_EQ(MapElementsEnd, end);

    // The cursor wraps from the last tile to the first.
    GameState.mapCompactCursor = MapTileCount - 1;
    MapCompactStep();
    EXPECT_EQ(GameState.mapCompactCursor, 0u);

    ExpectStoreConsistent();
}

TEST(MapStore, CompactionOfTheLastRunTrimsTheEnd) {
    BuildStore([](int) { return 1; });
    // The last tile moves to the end, then back down into its old slot.
    InsertTagged(127, 127, 10, 8);
    ASSERT_EQ(MapElementsEnd, uint32_t(MapTileCount + 2));
    GameState.mapCompactCursor = MapTileCount - 2;
    MapCompactStep();
    EXPECT_EQ(TilePointerTable[MapTileCount - 1], uint32_t(MapTileCount - 1));
    EXPECT_EQ(MapElementsEnd, uint32_t(MapTileCount + 1));
    EXPECT_EQ(TagOf(RunOf(127, 127)[1]), 8u);
    ExpectStoreConsistent();
}

TEST(MapStore, DefragmentRestoresTileOrder) {
    BuildStore([](int) { return 1; });
    for (int i = 0; i < 50; i++)
        InsertTagged(i % 9 + 1, i % 7 + 1, uint8_t(4 + i), uint32_t(i));
    MapElementsDefragment();
    EXPECT_TRUE(MapElementStoreValid(GameState.mapElementStore));
    EXPECT_EQ(MapElementsEnd, uint32_t(MapTileCount + 50));
    for (int tile = 1; tile < MapTileCount; tile++)
        ASSERT_GT(TilePointerTable[tile], TilePointerTable[tile - 1]);
    EXPECT_EQ(RunOf(1, 1).size(), 2u); // only insertion 0 went to tile (1, 1)
    ExpectStoreConsistent();
}

TEST(MapStore, NearlyFullStoreCompactsBeforeInserting) {
    // 49,137 records in use up to the end, with two holes near the start.
    BuildStore([](int tile) { return tile < 16376 ? 3 : tile == 16376 ? 2 : 1; });
    ASSERT_EQ(MapElementsEnd, uint32_t(MapElementCount - MapElementSpaceReserve + 1));
    MapElementRemove(MapTileFirst(0, 0) + 1);
    MapElementRemove(MapTileFirst(1, 0) + 1);
    GameState.mapCompactCursor = 0;
    ASSERT_NE(InsertTagged(50, 50, 30, 1), nullptr);
    EXPECT_EQ(GameState.mapCompactCursor, 1000u); // the burst of compaction steps ran
    // Then the rewrite closed the two holes, and the tile's run of three moved to the end with
    // the new record.
    EXPECT_EQ(MapElementsEnd, uint32_t(MapElementCount - MapElementSpaceReserve + 1 - 2 + 4));
    EXPECT_EQ(TagOf(RunOf(50, 50).back()), 1u);
    ExpectStoreConsistent();
}

TEST(MapStore, FullStoreRefusesWithLandscapeFull) {
    // Dense and gapless: neither compaction nor defragmentation can free anything.
    BuildStore([](int tile) { return tile < 16380 ? 3 : 1; });
    ASSERT_GT(MapElementsEnd, uint32_t(MapElementCount - MapElementSpaceReserve));
    std::vector<MapElement> before(Store(), Store() + MapElementCount);
    GameCommandErrorText = 0xffff;
    EXPECT_FALSE(MapElementSpaceEnsure());
    EXPECT_EQ(GameCommandErrorText, TextLandscapeDataAreaFull);
    GameCommandErrorText = 0xffff;
    EXPECT_EQ(InsertTagged(60, 60, 30, 1), nullptr);
    EXPECT_EQ(GameCommandErrorText, TextLandscapeDataAreaFull);
    ExpectStoreConsistent();
    EXPECT_TRUE(MapElementStoreValid(GameState.mapElementStore));
}

TEST(MapStore, InsertNeedsRoomForTheWholeRunNotJustSixteen) {
    // 20 free slots at the end, and a tile whose run of 40 would not fit there.
    constexpr int LongRun = 40;
    const int longTile = int(TileIndex(20, 20));
    BuildStore([&](int tile) {
        if (tile == longTile) return LongRun;
        int other = tile - (tile > longTile);
        return other < 16354 ? 3 : other == 16354 ? 2 : 1;
    });
    ASSERT_EQ(MapElementsEnd, uint32_t(MapElementCount - 20));
    EXPECT_TRUE(MapElementSpaceEnsure());
    GameCommandErrorText = 0xffff;
    EXPECT_EQ(InsertTagged(20, 20, 200, 1), nullptr);
    EXPECT_EQ(GameCommandErrorText, TextLandscapeDataAreaFull);
    EXPECT_EQ(RunOf(20, 20).size(), size_t(LongRun));
    ExpectStoreConsistent();
    // A short run still fits.
    EXPECT_NE(InsertTagged(21, 20, 200, 2), nullptr);
    ExpectStoreConsistent();
}

TEST(MapStore, PositionsOutsideTheMapFindNothing) {
    BuildStore([](int) { return 1; });
    EXPECT_EQ(MapTileFirst(-1, 0), nullptr);
    EXPECT_EQ(MapTileFirst(0, 128), nullptr);
    EXPECT_EQ(MapTileFirstAt(4096, 0), nullptr);
    EXPECT_EQ(MapTileFirstAt(0, -1), nullptr);
    EXPECT_EQ(MapTileFirstAt(MapOffMapX, 100), nullptr);
    EXPECT_EQ(MapPointOccupied(-32, 0, 40), nullptr);
    EXPECT_EQ(MapElementInsert(4096, 0, 10, 0), nullptr);
    EXPECT_EQ(MapElementsEnd, uint32_t(MapTileCount));
    EXPECT_EQ(MapTileFirstAt(4095, 4095), MapTileFirst(127, 127));
}

TEST(MapStore, PointOccupiedMatchesHeightAndQuarter) {
    BuildStore([](int) { return 1; });
    MapElement* element = MapElementInsert(World(10), World(10), 10, 0x02); // quarter x >= 16, y < 16
    element->SetType(MapElementTypeTrack);
    element->clearanceHeight = 14;
    struct Case {
        int32_t dx, dy, z;
        bool found;
    } cases[] = {
        {20, 5, 40, true}, {20, 5, 55, true},   {20, 5, 56, false}, {20, 5, 39, false},
        {5, 5, 44, false}, {20, 20, 44, false}, {16, 15, 44, true}, {15, 15, 44, false},
    };
    for (const Case& c : cases) {
        MapElement* found = MapPointOccupied(World(10) + c.dx, World(10) + c.dy, c.z);
        EXPECT_EQ(found != nullptr, c.found) << c.dx << "," << c.dy << "," << c.z;
        if (found != nullptr) {
            EXPECT_EQ(found->Type(), MapElementTypeTrack);
        }
    }
}

// Thousands of inserts, removals, compaction steps and rewrites against a plain model of each
// tile's records: the store must hold exactly the model, in order, with every invariant intact.
TEST(MapStore, RandomOperationsKeepEveryInvariant) {
    // A store two-thirds full, so that it runs short again and again.
    BuildStore([](int) { return 2; });
    std::vector<std::vector<uint32_t>> model(MapTileCount); // tags above the surface, in store order
    std::vector<std::vector<uint8_t>> heights(MapTileCount);
    for (int tile = 0; tile < MapTileCount; tile++) {
        model[tile].push_back(0);
        heights[tile].push_back(6);
    }
    std::mt19937 random(12345);
    uint32_t nextTag = 1;
    int inserts = 0, removes = 0, roomMade = 0;
    // A small area of tiles keeps runs long and makes them move often.
    auto pickTile = [&] { return int(TileIndex(int(random() % 24), int(random() % 24))); };

    auto checkTile = [&](int tile) {
        const MapElement* element = &Store()[TilePointerTable[tile]];
        ASSERT_EQ(element->Type(), MapElementTypeSurface);
        for (size_t i = 0; i < model[tile].size(); i++) {
            ASSERT_FALSE(element->IsLastForTile()) << "tile " << tile;
            element++;
            ASSERT_EQ(TagOf(*element), model[tile][i]) << "tile " << tile;
            ASSERT_EQ(element->baseHeight, heights[tile][i]);
        }
        ASSERT_TRUE(element->IsLastForTile());
    };

    for (int op = 0; op < 20000; op++) {
        int tile = pickTile();
        int choice = int(random() % 10);
        if (choice < 6) {
            uint8_t base = uint8_t(4 + random() % 40);
            uint32_t endBefore = MapElementsEnd;
            ASSERT_NE(InsertTagged(tile % MapSize, tile / MapSize, base, nextTag), nullptr);
            if (MapElementsEnd < endBefore) roomMade++;
            size_t at = 0;
            while (at < heights[tile].size() && heights[tile][at] <= base)
                at++;
            model[tile].insert(model[tile].begin() + long(at), nextTag);
            heights[tile].insert(heights[tile].begin() + long(at), base);
            nextTag++;
            inserts++;
        } else if (choice < 9) {
            if (model[tile].empty()) continue;
            size_t at = random() % model[tile].size();
            MapElementRemove(&Store()[TilePointerTable[tile] + 1 + at]);
            model[tile].erase(model[tile].begin() + long(at));
            heights[tile].erase(heights[tile].begin() + long(at));
            removes++;
        } else {
            for (int steps = int(random() % 16); steps > 0; steps--)
                MapCompactStep();
        }
        if (op % 7000 == 6999) {
            MapElementsDefragment();
            ASSERT_TRUE(MapElementStoreValid(GameState.mapElementStore));
        }
        checkTile(tile);
        if (op % 2500 == 0) {
            ExpectStoreConsistent();
            for (int t = 0; t < MapTileCount; t++)
                checkTile(t);
        }
    }
    ExpectStoreConsistent();
    for (int t = 0; t < MapTileCount; t++)
        checkTile(t);
    EXPECT_GT(inserts, 10000);
    EXPECT_GT(removes, 5000);
    EXPECT_GT(roomMade, 0); // the store ran short and insertion made room
}

// The tile pointers are rebuilt when the game starts, and the map it makes is a valid store.
TEST(MapStore, GameStartsOnAValidMap) {
    GameHarness game;
    game.RunFrames(3);
    EXPECT_TRUE(MapElementStoreValid(GameState.mapElementStore));
    EXPECT_EQ(MapTileFirst(64, 64), &Store()[TileIndex(64, 64)]);
}

} // namespace

namespace {

// Fields packed into shared bytes keep their neighbours when written.
TEST(MapElementFields, PackedFieldsKeepTheirNeighbours) {
    MapElement wall{0x14, 0, 16, 20, {0, 0, 0xff, 0xff}};
    const uint8_t types[4] = {36, 0, 13, 0xff};
    for (uint8_t edge = 0; edge < 4; edge++)
        wall.SetWallTypeOnEdge(edge, types[edge]);
    for (uint8_t edge = 0; edge < 4; edge++)
        EXPECT_EQ(wall.WallTypeOnEdge(edge), types[edge]) << int(edge);
    wall.SetWallTypeOnEdge(0, 0xff);
    EXPECT_EQ(wall.WallTypeOnEdge(0), 0xff);
    EXPECT_EQ(wall.WallTypeOnEdge(2), 13);

    MapElement large{0x18, 0x0f, 16, 40, {}};
    large.SetLargeScenery(0x3ff, 63);
    EXPECT_EQ(large.LargeSceneryObject(), 0x3ff);
    EXPECT_EQ(large.LargeSceneryTile(), 63);

    MapElement surface{0x40, MapElementLastForTile, 16, 20, {}};
    surface.SetSurfaceSlope(0x1b);
    surface.SetSurfaceEdgeStyle(5);
    surface.SetSurfaceWaterLevel(6);
    surface.SetSurfaceStyle(7);
    surface.SetType(MapElementTypeSurface);
    surface.SetDirection(2);
    EXPECT_EQ(surface.SurfaceSlope(), 0x1b);
    EXPECT_EQ(surface.SurfaceEdgeStyle(), 5);
    EXPECT_EQ(surface.SurfaceWaterLevel(), 6);
    EXPECT_EQ(surface.SurfaceStyle(), 7);
    EXPECT_TRUE(surface.SurfaceHasWaterRideTrack());
    EXPECT_EQ(surface.Direction(), 2);
    EXPECT_TRUE(surface.IsLastForTile());

    MapElement track{0x08, 0, 16, 20, {}};
    track.SetTrackSequence(9);
    track.SetTrackPieceData(0xd);
    EXPECT_EQ(track.TrackSequence(), 9);
    EXPECT_EQ(track.TrackStationIndex(), 5);
    EXPECT_TRUE(track.TrackDepartureSignal());
    track.SetMazeHedgeMask(0xbeef);
    EXPECT_EQ(track.MazeHedgeMask(), 0xbeef);
}

// A station piece's number and light, an entrance's station and part, and the flags in byte 0 are
// written without touching what shares their byte.
TEST(MapElementFields, SharedBytesKeepTheOtherField) {
    MapElement station{0x08, 0, 16, 20, {}};
    station.SetTrackSequence(3);
    station.SetTrackDepartureSignal(true);
    station.SetTrackStationIndex(5);
    EXPECT_TRUE(station.TrackDepartureSignal());
    EXPECT_EQ(station.TrackSequence(), 3);
    station.SetTrackDepartureSignal(false);
    EXPECT_EQ(station.TrackStationIndex(), 5);
    station.SetDirection(2);
    station.SetTrackHasChainLift(true);
    EXPECT_TRUE(station.TrackHasChainLift());
    EXPECT_FALSE(station.TrackIsHighlighted());
    EXPECT_EQ(station.Direction(), 2);
    station.SetTrackHasChainLift(false);
    EXPECT_FALSE(station.TrackHasChainLift());
    EXPECT_EQ(station.Type(), MapElementTypeTrack);

    MapElement entrance{0x10, 0, 16, 28, {}};
    entrance.SetParkEntrancePart(2);
    entrance.SetEntranceStation(3);
    EXPECT_EQ(entrance.ParkEntrancePart(), 2);
    EXPECT_EQ(entrance.EntranceStation(), 3);
    EXPECT_EQ(entrance.EntranceStationOrPart(), 0x32);

    MapElement surface{0x02, MapElementLastForTile, 16, 16, {}};
    surface.SetSurfaceHasWaterRideTrack(true);
    EXPECT_TRUE(surface.SurfaceHasWaterRideTrack());
    surface.SetMarked(true);
    EXPECT_TRUE(surface.IsMarked());
    surface.SetMarked(false);
    EXPECT_EQ(surface.Type(), MapElementTypeSurface);
    EXPECT_TRUE(surface.SurfaceHasWaterRideTrack());
    EXPECT_EQ(surface.Direction(), 2);
    surface.SetSurfaceHasWaterRideTrack(false);
    EXPECT_FALSE(surface.SurfaceHasWaterRideTrack());

    MapElement path{0x05, 0, 16, 24, {}};
    path.SetPathQueueBannerDirection(3);
    EXPECT_EQ(path.PathQueueBannerDirection(), 3);
    EXPECT_EQ(path.Type(), MapElementTypePath);
    EXPECT_EQ(path.Direction(), 1);
}

std::array<uint8_t, 8> BytesOf(const MapElement& element) {
    std::array<uint8_t, 8> bytes;
    std::memcpy(bytes.data(), &element, bytes.size());
    return bytes;
}

// Each type's initialiser writes the whole record as saved games hold it, over whatever the slot
// held before, and keeps the quarters, ghost and last flags and the base that the store set.
TEST(MapElementFields, InitialisersWriteTheStoredLayout) {
    const MapElement stale{0xff, 0x9f, 16, 0xff, {0xff, 0xff, 0xff, 0xff}};
    struct Case {
        const char* name;
        void (*init)(MapElement&);
        std::array<uint8_t, 8> bytes;
    };
    const Case cases[] = {
        {"surface",
         [](MapElement& e) {
             e.SurfaceInit({.baseHeight = 12,
                            .clearanceHeight = 20,
                            .slope = 0x1b,
                            .edgeStyle = 2,
                            .waterLevel = 6,
                            .style = 3,
                            .grassLength = 1,
                            .ownership = 0x20});
         },
         {0x00, 0x9f, 12, 20, 0x5b, 0x66, 1, 0x20}},
        {"path",
         [](MapElement& e) {
             e.PathInit({.clearanceHeight = 24, .slope = 0x06, .type = 2, .addition = 3, .queueRide = 0xff});
         },
         {0x04, 0x9f, 16, 24, 0x26, 0x03, 0x00, 0xff}},
        {"track",
         [](MapElement& e) {
             e.TrackInit({.direction = 3,
                          .chainLift = true,
                          .clearanceHeight = 20,
                          .piece = 16,
                          .sequence = 2,
                          .ride = 7});
         },
         {0x8b, 0x9f, 16, 20, 16, 2, 0, 7}},
        {"small scenery",
         [](MapElement& e) {
             e.SmallSceneryInit(
                 {.direction = 2, .quarterIndex = 3, .clearanceHeight = 30, .type = 0x28, .age = 5});
         },
         {0xce, 0x9f, 16, 30, 0x28, 5, 0, 0}},
        {"ride exit",
         [](MapElement& e) {
             e.EntranceInit({.direction = 1,
                             .clearanceHeight = 28,
                             .kind = EntranceKindRideExit,
                             .station = 2,
                             .ride = 9});
         },
         {0x11, 0x9f, 16, 28, 1, 0x20, 0, 9}},
        {"park entrance side",
         [](MapElement& e) {
             e.EntranceInit(
                 {.direction = 2, .clearanceHeight = 28, .kind = EntranceKindParkEntrance, .part = 1});
         },
         {0x12, 0x9f, 16, 28, 2, 1, 0, 0}},
        {"wall",
         [](MapElement& e) { e.WallInit({.clearanceHeight = 20, .slope = 0x13}); },
         {0x14, 0x9f, 16, 20, 0x13, 0, 0xff, 0xff}},
        {"large scenery",
         [](MapElement& e) {
             e.LargeSceneryInit({.direction = 1,
                                 .clearanceHeight = 40,
                                 .object = 0x123,
                                 .tile = 5,
                                 .primaryColour = 7,
                                 .secondaryColour = 30});
         },
         {0x19, 0x9f, 16, 40, 0x23, 0x15, 7, 30}},
    };
    for (const Case& c : cases) {
        MapElement element = stale;
        c.init(element);
        EXPECT_EQ(BytesOf(element), c.bytes) << c.name;
    }
}

// Debug builds stop where code reads a field of one type from a record of another.
TEST(MapElementFields, ATypedFieldOfAnotherTypeStopsADebugBuild) {
    const MapElement path{0x04, 0, 16, 24, {}};
    EXPECT_DEBUG_DEATH(path.TrackRide(), "Assertion");
    MapElement wall{0x14, 0, 16, 20, {0, 0, 0xff, 0xff}};
    EXPECT_DEBUG_DEATH(wall.SetSurfaceSlope(1), "Assertion");
    EXPECT_DEBUG_DEATH(wall.SetMarked(true), "Assertion");
}

} // namespace
