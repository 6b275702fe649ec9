// The ratings calculation over twenty coasters of 100 pieces each, in a Release build: steps per
// second, each walking one piece (or rating a ride), and the steps one round of all of them took.
#include <benchmark/benchmark.h>

#include <vector>

#include "coaster_build.h"
#include "rides/ride_ratings.h"
#include "rides/ride_type.h"

namespace {

using namespace coaster_build;

constexpr int Coasters = 20;
constexpr int PiecesEach = 100;
constexpr uint8_t Platform = 1;
constexpr uint8_t Flat = 0;
constexpr uint8_t QuarterTurn = 42;

// The platform, a U-turn, a long back straight, a U-turn and the front straight into the platform.
Pieces LongCircuit() {
    constexpr int BackTiles = (PiecesEach - 4) / 2;
    Pieces pieces{
        {Platform, false}, {Platform, false}, {Platform, false}, {QuarterTurn, false}, {QuarterTurn, false}};
    pieces.insert(pieces.end(), BackTiles, {Flat, false});
    pieces.insert(pieces.end(), 2, {QuarterTurn, false});
    pieces.insert(pieces.end(), BackTiles - 3, {Flat, false});
    return pieces;
}

// A coaster with test results in, so that every walk of it ends in a rating.
void RatedCoasterBuild(int tileY) {
    const uint8_t rideIndex = CoasterBuild(RideTypeWoodenRollerCoaster, tileY, LongCircuit());
    if (rideIndex == NoRide) return;
    RideRecord& ride = GameState.rideArray[rideIndex];
    ride.status = RideStatusOpen;
    ride.lifecycleFlags |= RideLifecycleTestResults;
    ride.highestSpeed = 24 << 16;
    ride.averageSpeed = 14 << 16;
    ride.stationSectionLength[0] = 3000 << 16;
    ride.stationSectionTime[0] = 140;
    ride.highestVerticalG = 300;
    ride.lowestVerticalG = -50;
    ride.dropsAndChainLifts = 6;
    ride.highestDropHeight = 60;
}

void RatingsStepTwentyCoasters(benchmark::State& state) {
    FlatOwnedLand();
    for (int coaster = 0; coaster < Coasters; coaster++)
        RatedCoasterBuild(4 + coaster * RowsApart);
    GameState.rideRatingCalcState = RideRatingCalcState{};
    // One round over the whole ride store, counted before measuring.
    int roundSteps = 0;
    do {
        RideRatingsStep();
        roundSteps++;
    } while (GameState.rideRatingCalcState.currentRide != 0 || GameState.rideRatingCalcState.state != 0);
    for (auto _ : state)
        RideRatingsStep();
    state.counters["round_steps"] = double(roundSteps);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(RatingsStepTwentyCoasters);

} // namespace
