// Guests walking, choosing their way and riding, in a Release build.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <initializer_list>

#include "busy_park.h"
#include "coaster_build.h"
#include "core/entrance.h"
#include "core/footpath.h"
#include "core/game_tick.h"
#include "core/game_state_image.h"
#include "flat_ride_trains.h"
#include "people/guest.h"
#include "people/path_walking.h"
#include "people/shop_items.h"
#include "people/staff.h"
#include "rides/vehicle.h"
#include "rides/vehicle_types.h"

namespace {

using namespace busy_park;
using namespace coaster_build;

constexpr int RidesWithTrains = 20;
constexpr int TrainsPerRide = 4;

// Merry-go-rounds turning their shows without end, each with its trains.
void RidesRunning() {
    const flat_ride_trains::RideKind merryGoRound = {RideTypeMerryGoRound, RideModeRotation, 49,
                                                     VehicleStatusRotating};
    for (int number = 0; number < RidesWithTrains; number++)
        flat_ride_trains::RideWithTrains(number, merryGoRound, TrainsPerRide);
}

// Staff of every kind hired through the command, spread over the side walks; every other one keeps
// to the block of the walk it was hired on.
int StaffOnTheWalks(int count) {
    StaffReset();
    for (int i = 0; i < count; i++) {
        const int tileX = AvenueFirst + SideWalkSpacing * (1 + (i / StaffKindCount) % SideWalks);
        const int tileY = AvenueY - SideWalkLength + (i * 11) % (2 * SideWalkLength + 1);
        uint16_t member = EntityNone;
        if (StaffHireSend(tileX * TileSize + 16, tileY * TileSize + 16, Land * HeightUnitWorldZ,
                          uint8_t(i % StaffKindCount), &member, Free) == GameCommandFailure)
            return i;
        if (i % 2) StaffPatrolAreaSend(tileX * TileSize, tileY * TileSize, member, Free);
    }
    return count;
}

constexpr int CoastersOpen = 20;
constexpr int CoasterWalkX = AvenueLast + 4; // past the cross walks of the last side walk
constexpr int CoasterStartTileX = CoasterWalkX + 5;
constexpr int QueueTiles = 2; // the exit's walk takes the tile before them

// Twenty coasters in rows east of the avenue's end, each open with its trains, its entrance and
// exit joined by a short walk to a long walk down the park's east side that meets the avenue; the
// number that opened.
int CoastersOpenOnTheWalks() {
    for (int y = 1; y < MapSize - 1; y++)
        FootpathPlaceSend(CoasterWalkX, y, Land, 1, 0, FootpathAdditionNone, Free);
    for (int x = AvenueLast + 1; x < CoasterWalkX; x++)
        FootpathPlaceSend(x, AvenueY, Land, 1, 0, FootpathAdditionNone, Free);
    int opened = 0;
    for (int coaster = 0; coaster < CoastersOpen; coaster++) {
        const int tileY = 4 + coaster * RowsApart;
        const uint8_t ride = CoasterWithTrainsBuild(tileY, CoasterStartTileX);
        if (ride == NoRide || !CoasterEntranceExitBuild(ride, tileY, CoasterStartTileX)) continue;
        // The circuit lies on the rows before the station; the entrance and exit on the row after,
        // and behind them a walk that serves the exit and ends in a queue line up to the entrance,
        // laid from the entrance out as a player lays one.
        for (int x = CoasterStartTileX; x >= CoasterStartTileX - QueueTiles + 1; x--)
            FootpathPlaceSend(x, tileY + 2, Land, FootpathTypeQueue, 0, FootpathAdditionNone, Free);
        for (int x = CoasterWalkX + 1; x <= CoasterStartTileX - QueueTiles; x++)
            FootpathPlaceSend(x, tileY + 2, Land, 1, 0, FootpathAdditionNone, Free);
        // Rated as if tested, so that guests weigh it as they would a coaster that has run its test.
        RideRecord& record = GameState.rideArray[ride];
        record.lifecycleFlags |= RideLifecycleTestResults;
        record.excitement = 650;
        record.intensity = int16_t(480 + coaster * 5);
        record.nausea = 320;
        opened += RideSetStatusSend(ride, RideStatusOpen, Free) != GameCommandFailure;
    }
    return opened;
}

// The guests on the people list in one of the states.
int GuestsIn(std::initializer_list<uint8_t> states) {
    int count = 0;
    EntityListForEach(EntityListPeople, [&](Entity& entity) {
        const PersonRecord& person = PersonOf(entity);
        if (person.personKind == PersonKindGuest)
            for (const uint8_t state : states)
                count += person.state == state;
    });
    return count;
}

void Step() {
    GameState.stepCounter++;
    GameState.worldTicks++;
    GuestsStep();
    VehiclesUpdate();
    RidesStep();
}

} // namespace

// The step of the world's people and rides: 2,000 guests walking a park of walks and junctions and
// 20 rides running their trains.
static void BM_GameStepGuestsAndRides(benchmark::State& state) {
    FlatOwnedLand();
    EntityStoreReset();
    ParkWalks();
    RidesRunning();
    GuestsOnTheWalks(2000);
    for (int warm = 0; warm < 256; warm++)
        Step();
    for (auto _ : state)
        Step();
    state.counters["people"] = EntityListLength(EntityListPeople);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_GameStepGuestsAndRides);

// As many guests as the store gives before creation refuses.
static void BM_GuestsStepAtTheStoreLimit(benchmark::State& state) {
    FlatOwnedLand();
    EntityStoreReset();
    ParkWalks();
    int created = 0;
    while (created < EntityCount && GuestWalking(AvenueFirst + 1 + created % 80, AvenueY) != nullptr)
        created++;
    for (int warm = 0; warm < 256; warm++)
        Step();
    for (auto _ : state)
        Step();
    state.counters["guests"] = created;
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_GuestsStepAtTheStoreLimit);

// One decision at the edge of a 20 x 20 plaza for a goal beyond it.
static void BM_PlazaPathDecision(benchmark::State& state) {
    FlatOwnedLand();
    EntityStoreReset();
    for (int y = 30; y < 50; y++)
        for (int x = 30; x < 50; x++)
            FootpathPlaceSend(x, y, Land, 1, 0, FootpathAdditionNone, Free);
    for (int y = 20; y < 30; y++)
        FootpathPlaceSend(49, y, Land, 1, 0, FootpathAdditionNone, Free);
    Entity& guest = *GuestWalking(30, 40);
    const PathGoal goal = {49 * TileSize, 20 * TileSize, Land, false};
    for (auto _ : state) {
        PathFindReset(guest);
        benchmark::DoNotOptimize(PathFindDirection(guest, goal));
    }
    state.counters["nodes"] = PathSearchNodesVisited;
}
BENCHMARK(BM_PlazaPathDecision);

// The whole game step (date, weather, people, rides, park, ratings, news and the rest) of the park
// above with 50 staff of every kind at work among its 2,000 guests.
static void BM_WholeGameStepGuestsRidesAndStaff(benchmark::State& state) {
    FlatOwnedLand();
    EntityStoreReset();
    ParkWalks();
    RidesRunning();
    const int staff = StaffOnTheWalks(50);
    GuestsOnTheWalks(2000);
    for (int warm = 0; warm < 256; warm++)
        GameStep();
    for (auto _ : state)
        GameStep();
    state.counters["people"] = EntityListLength(EntityListPeople);
    state.counters["staff"] = staff;
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_WholeGameStepGuestsRidesAndStaff);

// The busy park a player builds: the walks above with 20 coasters open beside them on circuits with
// chain lifts, their trains running, 50 staff of every kind and 2,000 guests walking, queueing and
// riding; the whole game step. Every guest carries the park's map, half start on the coasters' walk,
// and the queue lines are short, so that at the measure most guests walk, a few hundred ride and some
// queue.
static void BM_WholeGameStepGuestsCoastersAndStaff(benchmark::State& state) {
    // Each call starts from the same date, weather and random state, so repetitions measure one park.
    static const GameStateImage* const start = new GameStateImage(GameState);
    GameState = *start;
    FlatOwnedLand();
    EntityStoreReset();
    ParkWalks();
    const int coasters = CoastersOpenOnTheWalks();
    const int staff = StaffOnTheWalks(50);
    // Half the guests on the avenue's side walks, half on the coasters' walk.
    GuestsOnTheWalks(1000);
    for (int i = 0; i < 1000; i++)
        GuestWalking(CoasterWalkX, 1 + (i * 7) % (MapSize - 2));
    // Each guest has bought the park's map, so knows every coaster.
    EntityListForEach(EntityListPeople, [](Entity& entity) {
        PersonRecord& person = PersonOf(entity);
        if (person.personKind == PersonKindGuest) person.items |= ShopItemBit(ShopItemParkMap);
    });
    for (int warm = 0; warm < 4000; warm++)
        GameStep();
    for (auto _ : state)
        GameStep();
    state.counters["people"] = EntityListLength(EntityListPeople);
    state.counters["staff"] = staff;
    state.counters["coasters"] = coasters;
    state.counters["queueing"] = GuestsIn({PersonStateQueuing, PersonStateQueuingFront});
    state.counters["riding"] = GuestsIn({PersonStateEnteringRide, PersonStateOnRide, PersonStateLeavingRide});
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_WholeGameStepGuestsCoastersAndStaff);
