// The vehicle step over many trains running flat rides' shows and loading, in a Release build.
#include <benchmark/benchmark.h>

#include "core/entity.h"
#include "core/game_state_image.h"
#include "flat_ride_trains.h"
#include "rides/ride.h"
#include "rides/ride_type.h"
#include "rides/vehicle.h"
#include "rides/vehicle_types.h"

namespace {

constexpr int Rides = 200;
constexpr int TrainsPerRide = 4;

// Rides of the rotating, swinging and wheel kinds, their trains running shows without end.
void FlatRidesRunning() {
    EntityStoreReset();
    RideStoreReset();
    const flat_ride_trains::RideKind kinds[] = {
        {RideTypeMerryGoRound, RideModeRotation, 49, VehicleStatusRotating},
        {RideTypeSwingingShip, RideModeSwing, 47, VehicleStatusSwinging},
        {RideTypeFerrisWheel, RideModeForwardRotation, 50, VehicleStatusRotatingWheel},
        {RideTypeSteelRollerCoaster, RideModeContinuousCircuit, 22, VehicleStatusWaitingToLoad},
    };
    for (int number = 0; number < Rides; number++)
        flat_ride_trains::RideWithTrains(number, kinds[number % 4], TrainsPerRide);
}

} // namespace

static void BM_VehiclesUpdateFlatRides(benchmark::State& state) {
    FlatRidesRunning();
    for (auto _ : state) {
        GameState.stepCounter++;
        VehiclesUpdate();
    }
    state.SetItemsProcessed(state.iterations() * Rides * TrainsPerRide);
}
BENCHMARK(BM_VehiclesUpdateFlatRides);
