/*
 * Tests two jobs done on the map in steps: dropping animation entries that no longer apply, and
 * the tile step that cuts or grows grass and ages small scenery. MapAnimationAdd only lists a
 * type, height and position; AnimatedObjectsStep later looks for the matching map element and
 * drops entries that have none. MapTileStep takes ten tiles at a time from a cursor in GameState,
 * so tests set the cursor to reach a chosen tile.
 */
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <utility>
#include <vector>

#include "core/effects.h"
#include "core/map_animation.h"
#include "effects_fixture.h"
#include "support/state_snapshot.h"

using namespace effects_fixture;

namespace {

int AnimationCount() {
    return GameState.mapAnimationCount;
}

// The counter is raised before each step, so two calls in a row run it with one even and one odd
// value.
void StepAnimations() {
    GameState.stepCounter++;
    AnimatedObjectsStep();
}

// Returns the whole stored byte; callers that want just the length mask it with GrassLengthMask.
uint8_t Grass(int tileX, int tileY) {
    return SurfaceOfTile(tileX, tileY).SurfaceGrassLength();
}

// Visits one tile with the tile step: (64, 64) is the step's fourth visit from cursor 0.
void VisitTile6464() {
    GameState.mapTileStepCursor = 3;
    MapTileStep();
}

} // namespace

TEST(MapAnimations, AreListedOnceUpToTheCapacity) {
    FlatOwnedPark();
    MapAnimationAdd(2048, 2080, 14, MapAnimationQueueLine);
    MapAnimationAdd(2048, 2080, 14, MapAnimationQueueLine);
    EXPECT_EQ(AnimationCount(), 1);
    const MapAnimation first = GameState.mapAnimationList[0];
    EXPECT_EQ(first.baseHeight, 14);
    EXPECT_EQ(first.type, MapAnimationQueueLine);
    EXPECT_EQ(uint16_t{first.x}, 2048);
    EXPECT_EQ(uint16_t{first.y}, 2080);

    // Another type, height or tile is another record.
    MapAnimationAdd(2048, 2080, 14, MapAnimationSmallScenery);
    MapAnimationAdd(2048, 2080, 15, MapAnimationQueueLine);
    MapAnimationAdd(2080, 2080, 14, MapAnimationQueueLine);
    EXPECT_EQ(AnimationCount(), 4);

    // Out of range types and positions add nothing.
    GameStateSnapshot before;
    MapAnimationAdd(2048, 2080, 14, MapAnimationTypeCount);
    MapAnimationAdd(-32, 2080, 14, MapAnimationRideEntrance);
    MapAnimationAdd(2048, MapWorldLimit + 1, 14, MapAnimationRideEntrance);
    EXPECT_TRUE(before.Unchanged());

    // Each i gives its own tile, such as i = 130 giving (64, 32), and height 200 differs from the
    // four records above. No call is refused as a duplicate, so the list fills exactly.
    for (int i = AnimationCount(); i < MapAnimationCapacity; i++)
        MapAnimationAdd((i % 128) * 32, (i / 128) * 32, 200, MapAnimationWhirlpool);
    EXPECT_EQ(AnimationCount(), MapAnimationCapacity);
    GameStateSnapshot full;
    // A tile and height not listed yet, so only the lack of room can turn it away.
    MapAnimationAdd(4000, 4000, 1, MapAnimationRapids);
    EXPECT_TRUE(full.Unchanged());
}

TEST(MapAnimations, ARecordStaysWhileItsMapRecordStands) {
    struct Case {
        const char* name;
        uint8_t type;
        std::function<void()> build; // the animated record on tile (64, 64) at height 20
        bool kept;
    };
    // These helpers return closures that hold their arguments by value, because the builders run
    // later, after FlatOwnedPark has set up the row's map.
    auto track = [](uint8_t piece) {
        return [piece] { RecordAdd(64, 64, MapElementTypeTrack, 20, 24).SetTrackType(piece); };
    };
    auto entrance = [](uint8_t kind, uint8_t part) {
        return [kind, part] {
            MapElement& record = RecordAdd(64, 64, MapElementTypeEntrance, 20, 26);
            record.SetEntranceKind(kind);
            record.SetEntranceStationOrPart(part);
        };
    };
    auto scenery = [](uint8_t object) {
        return
            [object] { RecordAdd(64, 64, MapElementTypeSmallScenery, 20, 24).SetSmallSceneryType(object); };
    };
    auto queue = [](uint8_t pathType, bool banner) {
        return [pathType, banner] {
            MapElement& path = PathAdd(64, 64, 20);
            path.SetPathType(pathType);
            path.SetPathHasQueueBanner(banner);
        };
    };
    // An entry stays if an element at its exact height has the kind and state that animate. The
    // footpath is dropped in spite of its banner because its path type is 1, not 0, and a track
    // piece at 21 does not serve an entry at 20. Park entrance part 0x30 passes as the middle, its
    // low four bits being 0, while part 1 does not.
    const Case cases[] = {
        {"ride entrance", MapAnimationRideEntrance, entrance(EntranceKindRideEntrance, 0), true},
        {"ride exit", MapAnimationRideEntrance, entrance(EntranceKindRideExit, 0), false},
        {"queue with its screen", MapAnimationQueueLine, queue(0, true), true},
        {"queue without a screen", MapAnimationQueueLine, queue(0, false), false},
        {"footpath", MapAnimationQueueLine, queue(1, true), false},
        {"animated scenery", MapAnimationSmallScenery, scenery(0x56), true},
        {"still scenery", MapAnimationSmallScenery, scenery(0x57), false},
        {"park entrance middle", MapAnimationParkEntrance, entrance(EntranceKindParkEntrance, 0x30), true},
        {"park entrance side", MapAnimationParkEntrance, entrance(EntranceKindParkEntrance, 1), false},
        {"waterfalls", MapAnimationWaterfalls, track(0x70), true},
        {"rapids", MapAnimationRapids, track(0x71), true},
        {"whirlpool", MapAnimationWhirlpool, track(0x78), true},
        {"whirlpool on rapids", MapAnimationWhirlpool, track(0x71), false},
        {"nothing there", MapAnimationRideEntrance, [] {}, false},
        {"record one higher", MapAnimationRapids,
         [] { RecordAdd(64, 64, MapElementTypeTrack, 21, 24).SetTrackType(0x71); }, false},
    };
    for (const Case& c : cases) {
        FlatOwnedPark();
        c.build();
        // Adding does not look for the map element, as the first test lists entries over bare
        // land, so a missing one is noticed only in the steps below.
        MapAnimationAdd(2048, 2048, 20, c.type);
        StepAnimations();
        StepAnimations();
        EXPECT_EQ(AnimationCount(), c.kept ? 1 : 0) << c.name;
    }
}

TEST(MapAnimations, RemovalKeepsTheOrderOfTheOthers) {
    FlatOwnedPark();
    RecordAdd(10, 10, MapElementTypeTrack, 20, 24).SetTrackType(0x71);
    PathAdd(11, 10, 20).SetPathType(0);
    MapElement* queue = MapTileFirst(11, 10) + 1;
    queue->SetPathHasQueueBanner(true);
    RecordAdd(12, 10, MapElementTypeTrack, 20, 24).SetTrackType(0x70);
    MapAnimationAdd(320, 320, 20, MapAnimationRapids);
    MapAnimationAdd(352, 320, 20, MapAnimationQueueLine);
    MapAnimationAdd(384, 320, 20, MapAnimationWaterfalls);
    // One step with everything in place shows that all three entries are valid, so the later loss
    // comes from removing the path.
    StepAnimations();
    ASSERT_EQ(AnimationCount(), 3);

    // The queue path goes: its record is dropped at the next step, the others keep their order.
    MapElementRemove(MapTileFirst(11, 10) + 1);
    StepAnimations();
    ASSERT_EQ(AnimationCount(), 2);
    EXPECT_EQ(GameState.mapAnimationList[0].type, MapAnimationRapids);
    EXPECT_EQ(GameState.mapAnimationList[1].type, MapAnimationWaterfalls);
}

TEST(MapAnimations, AnOnRidePhotoLivesAsLongAsItsTimer) {
    FlatOwnedPark();
    MapElement& photo = RecordAdd(64, 64, MapElementTypeTrack, 20, 24);
    photo.SetTrackType(0x72);
    photo.SetTrackPieceData(3);
    MapAnimationAdd(2048, 2048, 20, MapAnimationOnRidePhoto);
    const MapElement* track = MapTileFirst(64, 64) + 1;
    // The timer starts at 3 and falls by one a step. The entry outlives the step that reaches 0
    // and goes on the fourth, which finds the timer already at 0.
    for (uint8_t timer : {2, 1, 0}) {
        StepAnimations();
        EXPECT_EQ(AnimationCount(), 1);
        EXPECT_EQ(track->TrackPieceData(), timer);
    }
    StepAnimations();
    EXPECT_EQ(AnimationCount(), 0);
}

TEST(MapAnimations, RecordsFromAFileThatNameNothingAreDropped) {
    FlatOwnedPark();
    RecordAdd(64, 64, MapElementTypeTrack, 20, 24).SetTrackType(0x71);
    // Written straight into the list, as height, type, x and y, because MapAnimationAdd would
    // refuse the first two. The valid third entry has to move from index 2 to 0 when they go.
    GameState.mapAnimationList[0] = {20, 9, 2048, 2048};                  // unknown type
    GameState.mapAnimationList[1] = {20, MapAnimationRapids, 5000, 2048}; // off the map
    GameState.mapAnimationList[2] = {20, MapAnimationRapids, 2048, 2048};
    GameState.mapAnimationCount = 3;
    StepAnimations();
    ASSERT_EQ(AnimationCount(), 1);
    EXPECT_EQ(uint16_t{GameState.mapAnimationList[0].x}, 2048);

    // A count past the list's end is cut to it.
    GameState.mapAnimationCount = 60000;
    StepAnimations();
    EXPECT_LE(AnimationCount(), MapAnimationCapacity);
}

TEST(MapTileStep, VisitsTenScatteredTilesAStepAndEveryTileOnce) {
    // Unowned land with long grass: each visit cuts it, which shows the tiles visited.
    FlatOwnedPark(5);
    for (int y = 0; y < MapSize; y++)
        for (int x = 0; x < MapSize; x++)
            SurfaceOfTile(x, y).SetSurfaceOwnership(0);
    auto visited = [] {
        std::vector<std::pair<int, int>> tiles;
        for (int y = 0; y < MapSize; y++)
            for (int x = 0; x < MapSize; x++)
                if (Grass(x, y) == GrassCut) tiles.push_back({x, y});
        return tiles;
    };
    MapTileStep();
    const std::vector<std::pair<int, int>> first = visited();
    // The tiles fit a cursor whose bits go to x and y in turn, the first pair worth 64 and the
    // next 32: cursor 9, binary 1001, gives x 64 and y 32.
    const std::set<std::pair<int, int>> expected = {{0, 0},  {64, 0},  {0, 64},  {64, 64}, {32, 0},
                                                    {96, 0}, {32, 64}, {96, 64}, {0, 32},  {64, 32}};
    const std::set<std::pair<int, int>> firstSet(first.begin(), first.end());
    EXPECT_EQ(firstSet, expected);
    EXPECT_EQ(GameState.mapTileStepCursor, 10);

    // With the step above this makes 1638 steps and 16380 visits, with as many tiles cut, so none
    // was visited twice. One more step covers the last 4 of the 16384 tiles and starts over with
    // 6, which leaves the cursor at 6.
    for (int step = 1; step < 1638; step++)
        MapTileStep();
    EXPECT_EQ(visited().size(), 16380u);
    MapTileStep();
    EXPECT_EQ(visited().size(), size_t{MapTileCount});
    EXPECT_EQ(GameState.mapTileStepCursor, (16390 & 0x3fff));
}

TEST(MapTileStep, GrassGrowsOnlyOnOwnedOpenDryLand) {
    struct Case {
        const char* name;
        std::function<void()> arrange;
        uint8_t longest;
    };
    // Something low over the grass keeps it cut: scenery at LandBase + 2 does, a path at LandBase
    // + 4 does not, and a wall has no effect. Construction rights alone do not count as owned. On
    // the other surface style the length stays at its starting 0.
    const Case cases[] = {
        {"owned and open", [] {}, GrassLengthLongest},
        {"unowned", [] { SurfaceOfTile(64, 64).SetSurfaceOwnership(OwnershipConstructionRightsOwned); },
         GrassCut},
        {"under water", [] { SurfaceOfTile(64, 64).SetSurfaceWaterLevel(4); }, GrassCut},
        {"under a path", [] { PathAdd(64, 64, LandBase); }, GrassCut},
        {"under scenery", [] { RecordAdd(64, 64, MapElementTypeSmallScenery, LandBase + 2, LandBase + 10); },
         GrassCut},
        {"beside a wall", [] { RecordAdd(64, 64, MapElementTypeWall, LandBase, LandBase + 8); },
         GrassLengthLongest},
        {"under a path just above", [] { PathAdd(64, 64, LandBase + 4); }, GrassLengthLongest},
        {"another style", [] { SurfaceOfTile(64, 64).SetSurfaceStyle(2); }, 0},
    };
    for (const Case& c : cases) {
        FlatOwnedPark(0);
        c.arrange();
        uint8_t longest = 0;
        uint8_t previous = 0;
        for (int visit = 0; visit < 400; visit++) {
            VisitTile6464();
            const uint8_t length = Grass(64, 64) & GrassLengthMask;
            EXPECT_GE(length, previous) << c.name;
            EXPECT_LE(length, GrassLengthLongest) << c.name;
            longest = std::max(longest, length);
            previous = length;
        }
        EXPECT_EQ(longest, c.longest) << c.name;
    }
}

TEST(MapTileStep, APathOverLongGrassCutsItAtTheNextVisit) {
    FlatOwnedPark(GrassLengthLongest);
    // This visit shows that long grass on open owned land is left alone, so the cut after the next
    // one is due to the path.
    VisitTile6464();
    EXPECT_EQ(Grass(64, 64) & GrassLengthMask, GrassLengthLongest);
    PathAdd(64, 64, LandBase);
    VisitTile6464();
    EXPECT_EQ(Grass(64, 64), GrassCut);
}

TEST(MapTileStep, SmallSceneryAgesAndStopsAtTheTop) {
    FlatOwnedPark();
    RecordAdd(64, 64, MapElementTypeSmallScenery, LandBase, LandBase + 8).SetSmallSceneryAge(253);
    const MapElement* scenery = MapTileFirst(64, 64) + 1;
    // From 253 the age goes to 254 and 255 and then holds, where one more would wrap a byte to 0.
    for (uint8_t age : {254, 255, 255}) {
        VisitTile6464();
        EXPECT_EQ(scenery->SmallSceneryAge(), age);
    }
}
