// The stand-in parks as guests find them: a road from the map's edge to each park's entrance,
// every ride's queue joined to the walks, ground kept clear for a new coaster, and the parks that
// open to guests played for a month in which guests arrive, ride, eat, leave and are gone.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/entity.h"
#include "core/footpath.h"
#include "core/game_state_image.h"
#include "core/game_tick.h"
#include "core/land_rights.h"
#include "core/map.h"
#include "park/install_files.h"
#include "park/park.h"
#include "park/saved_game.h"
#include "park/scenario_index.h"
#include "park/scenario_start.h"
#include "park/startup_paths.h"
#include "people/guest.h"
#include "people/guest_fixture.h"
#include "people/person.h"
#include "people/ride_choice.h"
#include "rides/ride.h"
#include "rides/ride_type.h"
#include "scenario_load_fixture.h"
#include "support/harness.h"

namespace {

const char* const StandInScenarioFiles[] = {"SC0.SC4", "SC1.SC4", "SC2.SC4", "SC3.SC4", "SC6.SC4", "SC10.SC4", "SC14.SC4", "SC12.SC4", "SC19.SC4"};
// The parks that open to guests from the start.
const char* const OpenParkFiles[] = {"SC2.SC4", "SC6.SC4", "SC14.SC4"};
constexpr int LongestWalk = 300;

const MapElement* PathAt(int tileX, int tileY, uint8_t height) {
    if (!TileInMap(tileX, tileY)) return nullptr;
    return TileFind(tileX, tileY, [&](const MapElement& element) {
        return element.Type() == MapElementTypePath && element.baseHeight == height;
    });
}

struct Walked {
    const MapElement* path = nullptr; // where the walk stopped; none when it broke off
    int tileX = 0, tileY = 0;
    uint8_t ways = 0; // its edges other than the way back
};

// Walks a line of paths that never forks, entering (tileX, tileY) heading `direction`, until
// `done` (the path, its tile and its edges other than the way back) says so. A tile without a
// path, a fork or a dead end before that, or an endless walk, breaks it off.
template <typename Done>
Walked PathLineWalk(int tileX, int tileY, uint8_t height, uint8_t direction, Done done) {
    for (int step = 0; step < LongestWalk; step++) {
        const MapElement* path = PathAt(tileX, tileY, height);
        if (path == nullptr) return {};
        const uint8_t ways = uint8_t(path->PathEdges() & ~(1u << (direction ^ 2)));
        if (done(*path, tileX, tileY, ways)) return {path, tileX, tileY, ways};
        if (ways == 0 || (ways & (ways - 1)) != 0) return {};
        direction = uint8_t(__builtin_ctz(ways));
        tileX += DirectionDeltaTable[direction].x / TileSize;
        tileY += DirectionDeltaTable[direction].y / TileSize;
    }
    return {};
}

// Whether the queue tiles joined to the one at (tileX, tileY) reach a path that is no queue: a queue
// may meet a walk at its end or beside it, as where a ride's exit path runs next to it.
bool QueueReachesAWalk(int tileX, int tileY, uint8_t height) {
    std::vector<std::pair<int, int>> open = {{tileX, tileY}};
    std::set<std::pair<int, int>> seen;
    while (!open.empty() && seen.size() < size_t(LongestWalk)) {
        const auto [x, y] = open.back();
        open.pop_back();
        if (!seen.insert({x, y}).second) continue;
        const MapElement* path = PathAt(x, y, height);
        if (path == nullptr) continue;
        if (path->PathType() != FootpathTypeQueue) return true;
        for (uint8_t direction = 0; direction < 4; direction++)
            if (path->PathEdges() & (1u << direction))
                open.push_back({x + DirectionDeltaTable[direction].x / TileSize,
                                y + DirectionDeltaTable[direction].y / TileSize});
    }
    return false;
}

bool TileOffTheMapArea(int tileX, int tileY) {
    return tileX < 1 || tileY < 1 || tileX >= MapSize - 1 || tileY >= MapSize - 1;
}

class StandInParkPaths : public testing::TestWithParam<const char*> {};

TEST_P(StandInParkPaths, TheRoadFromTheEntranceLeadsOffTheMapWithItsEdgeSet) {
    ScenarioLoadFor(GetParam());
    const ParkRecord& park = GameState.parkRecord;
    ASSERT_NE(park.entranceX, 0x8000);
    const uint8_t out = park.entranceDirection & 3;
    const uint8_t height = uint8_t(park.entranceZ / HeightUnitWorldZ);
    const int tileX = park.entranceX / TileSize + DirectionDeltaTable[out].x / TileSize;
    const int tileY = park.entranceY / TileSize + DirectionDeltaTable[out].y / TileSize;
    // The road ends where its one way on leads off the map area.
    const Walked end =
        PathLineWalk(tileX, tileY, height, out, [](const MapElement&, int x, int y, uint8_t ways) {
            if (ways == 0 || (ways & (ways - 1)) != 0) return false;
            const uint8_t on = uint8_t(__builtin_ctz(ways));
            return TileOffTheMapArea(x + DirectionDeltaTable[on].x / TileSize,
                                     y + DirectionDeltaTable[on].y / TileSize);
        });
    ASSERT_NE(end.path, nullptr) << "the road breaks off before the map's edge";
    // Guests arrive where the road leaves the map.
    EXPECT_EQ(park.arrivalPoints[0].x / TileSize, end.tileX);
    EXPECT_EQ(park.arrivalPoints[0].y / TileSize, end.tileY);
}

TEST_P(StandInParkPaths, EveryRideQueueJoinsAWalk) {
    ScenarioLoadFor(GetParam());
    int queues = 0;
    for (int index = 0; index < RideCount; index++) {
        const RideRecord& ride = GameState.rideArray[index];
        if (ride.type == RideTypeNone) continue;
        for (int station = 0; station < RideStationCount; station++) {
            const uint16_t tile = ride.stationEntrance[station];
            if (tile == RideStationNone) continue;
            const int entranceX = tile & 0xff, entranceY = tile >> 8;
            const MapElement* entrance = TileFind(entranceX, entranceY, [](const MapElement& element) {
                return element.Type() == MapElementTypeEntrance &&
                       element.EntranceKindOf() == EntranceKindRideEntrance;
            });
            ASSERT_NE(entrance, nullptr) << "ride " << index;
            const uint8_t back = EntranceQueueSide(entrance->Direction());
            const bool joined = QueueReachesAWalk(entranceX + DirectionDeltaTable[back].x / TileSize,
                                                  entranceY + DirectionDeltaTable[back].y / TileSize,
                                                  entrance->baseHeight);
            EXPECT_TRUE(joined) << "the queue of ride " << index << " at " << entranceX << "," << entranceY;
            queues++;
        }
    }
    EXPECT_GT(queues, 0);
}

TEST_P(StandInParkPaths, EveryRideHasAnOverviewTileOnItsTrack) {
    ScenarioLoadFor(GetParam());
    for (int index = 0; index < RideCount; index++) {
        const RideRecord& ride = GameState.rideArray[index];
        if (ride.type == RideTypeNone) continue;
        ASSERT_NE(ride.overviewTile, TilePositionNone) << "ride " << index << " has no overall view";
        const MapElement* track =
            TileFind(ride.overviewTile & 0xff, ride.overviewTile >> 8, [index](const MapElement& element) {
                return element.Type() == MapElementTypeTrack && element.TrackRide() == index;
            });
        EXPECT_NE(track, nullptr) << "ride " << index;
    }
}

INSTANTIATE_TEST_SUITE_P(EveryScenario, StandInParkPaths, testing::ValuesIn(StandInScenarioFiles),
                         [](const testing::TestParamInfo<const char*>& info) {
                             const std::string name = info.param;
                             return name.substr(0, name.find('.'));
                         });

// What became of the guests of one month, guest by guest (by guest number).
struct GuestTrace {
    bool entered = false, rode = false;
    uint32_t leftAt = 0; // the step it walked out through the entrance; 0 while it has not
};

// A park and a draw of the random generator at its start: the same park plays out otherwise with
// every draw, and what it must show holds for each.
struct SoakCase {
    const char* fileName;
    uint32_t draw;
};

class StandInParkSoak : public testing::TestWithParam<SoakCase> {};

// A game month is 16,384 steps, one a frame in a headless run.
constexpr uint32_t MonthSteps = 16384;
constexpr uint32_t GoneWithinSteps = 3000;
// Halfway through the month a few guests are sent home, so that there are always leavers to watch.
constexpr int GuestsSentHome = 3;

void GuestsSendHome(int count) {
    EntityListForEach(EntityListPeople, [&](Entity& person) {
        if (count == 0 || !PersonIsGuest(person) || !PersonIsInsidePark(person)) return;
        if (PersonOf(person).state != PersonStateWalking) return;
        GuestDecideToGoHome(person);
        count--;
    });
}

TEST_P(StandInParkSoak, AMonthOfGuestsWhoRideEatLeaveAndAreGone) {
    GameHarness game;
    game.RunUntilTitle();
    ScenarioStartRequest(ScenarioFolderPath(GetParam().fileName).c_str());
    game.RunFrames(1);
    ASSERT_FALSE(TitleModeActive()) << "the park did not start";
    ASSERT_TRUE(GameState.parkRecord.flags & 1) << "the park opens to guests";
    GameState.randomState.s0 ^= GetParam().draw * 2654435761u;
    const uint16_t ratingAtStart = GameState.parkRecord.parkRating;

    std::map<uint32_t, GuestTrace> guests;
    const uint32_t start = GameState.stepCounter;
    while (GameState.stepCounter - start < MonthSteps + GoneWithinSteps) {
        game.RunFrames(1);
        const uint32_t now = GameState.stepCounter;
        if (now - start == MonthSteps / 2) GuestsSendHome(GuestsSentHome);
        EntityListForEach(EntityListPeople, [&](Entity& person) {
            if (!PersonIsGuest(person)) return;
            const PersonRecord& fields = PersonOf(person);
            GuestTrace& trace = guests[fields.number];
            if (trace.leftAt != 0) {
                EXPECT_LT(now - trace.leftAt, GoneWithinSteps)
                    << "guest " << fields.number << " left the park and is still on the map";
                return;
            }
            // The month's guests are those who came in within it; the steps after it give the last
            // of them time to reach a ride, and the last leavers time to be gone.
            if (fields.outsidePark == 0 && now - start < MonthSteps) trace.entered = true;
            trace.rode |= trace.entered && fields.ridesRiddenCount > 0;
            if (trace.entered && fields.outsidePark != 0) trace.leftAt = now;
        });
        if (HasFailure()) return;
    }
    const uint32_t end = GameState.stepCounter;
    int entered = 0, rode = 0, goneLeavers = 0;
    for (const auto& [number, trace] : guests) {
        entered += trace.entered;
        rode += trace.rode;
        goneLeavers += trace.leftAt != 0 && end - trace.leftAt >= GoneWithinSteps;
    }
    RecordProperty("entered", entered);
    RecordProperty("rode", rode);
    RecordProperty("rating", GameState.parkRecord.parkRating);
    EXPECT_GT(entered, 50);
    EXPECT_GE(rode * 2, entered) << rode << " of " << entered << " guests who came in rode something";
    EXPECT_GT(goneLeavers, 0) << "no guest left early enough to be watched walking off the map";
    for (int index = 0; index < RideCount; index++) {
        const RideRecord& ride = GameState.rideArray[index];
        if (ride.type == RideTypeNone) continue;
        const bool stall = RideTypeInfo[ride.type].flags & RideTypeFlagShop;
        EXPECT_GT(ride.totalCustomers, 0u)
            << (stall ? "stall " : "ride ") << index << " of type " << int(ride.type)
            << (stall ? " sold nothing" : " had no customers");
    }
    EXPECT_GE(GameState.parkRecord.parkRating, ratingAtStart);
}

// Three draws for each park that opens to guests.
std::vector<SoakCase> SoakCases() {
    std::vector<SoakCase> cases;
    for (const char* fileName : OpenParkFiles)
        for (uint32_t draw = 0; draw < 3; draw++)
            cases.push_back({fileName, draw});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(EveryOpenPark, StandInParkSoak, testing::ValuesIn(SoakCases()),
                         [](const testing::TestParamInfo<SoakCase>& info) {
                             const std::string name = info.param.fileName;
                             return name.substr(0, name.find('.')) + "Draw" + std::to_string(info.param.draw);
                         });

} // namespace

// A park where the player may build the wooden roller coaster keeps room for one: a block of at
// least 12 tiles along x by 8 along y, owned, flat at one height, dry, with nothing on it.
TEST(StandInParks, TheCoasterParkKeepsClearGroundForANewCoaster) {
    ScenarioLoadFor("SC2.SC4");
    ASSERT_TRUE(GameState.parkRecord.rideTypesInvented[0] & (1u << RideTypeWoodenRollerCoaster));
    constexpr int Along = 12, Across = 8;
    // The height of a tile that is clear ground, -1 for any other.
    const auto clearHeight = [](int tileX, int tileY) {
        const MapElement* surface = MapTileFirst(tileX, tileY);
        if (surface == nullptr || surface->Type() != MapElementTypeSurface || !surface->IsLastForTile())
            return -1;
        if (surface->SurfaceSlope() != 0 || surface->SurfaceWaterLevel() != 0) return -1;
        if (!(surface->SurfaceOwnership() & OwnershipLandOwned)) return -1;
        return int(surface->baseHeight);
    };
    bool found = false;
    for (int y = 1; y + Across < MapSize && !found; y++)
        for (int x = 1; x + Along < MapSize && !found; x++) {
            const int height = clearHeight(x, y);
            bool clear = height >= 0;
            for (int dy = 0; dy < Across && clear; dy++)
                for (int dx = 0; dx < Along && clear; dx++)
                    clear = clearHeight(x + dx, y + dy) == height;
            found = clear;
        }
    EXPECT_TRUE(found);
}
