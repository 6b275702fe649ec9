// The vehicle step over many trains running flat rides' shows and loading, in a Release build.
#include <benchmark/benchmark.h>

#include "core/entity.h"
#include "core/game_state_image.h"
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
    const struct {
        uint8_t type;
        uint8_t mode;
        uint8_t vehicleType;
        uint8_t status;
    } kinds[] = {
        {RideTypeMerryGoRound, RideModeRotation, 49, VehicleStatusRotating},
        {RideTypeSwingingShip, RideModeSwing, 47, VehicleStatusSwinging},
        {RideTypeFerrisWheel, RideModeForwardRotation, 50, VehicleStatusRotatingWheel},
        {RideTypeSteelRollerCoaster, RideModeContinuousCircuit, 22, VehicleStatusWaitingToLoad},
    };
    for (int number = 0; number < Rides; number++) {
        const auto& kind = kinds[number % 4];
        RideRecord& ride = GameState.rideArray[number];
        ride.type = kind.type;
        ride.mode = kind.mode;
        ride.status = RideStatusOpen;
        ride.operationOption = 255;
        ride.lifecycleFlags = RideLifecycleTrainsExist;
        for (int train = 0; train < TrainsPerRide; train++) {
            Entity& entity = *EntityAllocate(0);
            entity.type = EntityTypeVehicle;
            EntityListMove(entity, EntityListVehicles);
            VehicleFields& car = VehicleOf(entity);
            car.ride = uint8_t(number);
            car.vehicleType = kind.vehicleType;
            car.status = kind.status;
            car.subState = 1;
            car.swingAngle = kind.status == VehicleStatusRotatingWheel ? 0x0808 : 0xffff;
            car.nextCar = EntityNone;
            car.seats = VehicleTypeDynamics[kind.vehicleType].seats;
            car.soundId = car.secondSoundId = car.scream = VehicleSoundNone;
            for (uint16_t& rider : car.riders)
                rider = EntityNone;
            ride.vehicles[train] = entity.index;
        }
        ride.trainCount = TrainsPerRide;
    }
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
