// Bumper cars crowding their floor, a step of every car, in a Release build.
#include <benchmark/benchmark.h>

#include "core/entity.h"
#include "core/game_state_image.h"
#include "core/map.h"
#include "rides/ride.h"
#include "rides/ride_type.h"
#include "rides/vehicle.h"
#include "rides/vehicle_free_motion.h"
#include "rides/vehicle_types.h"

namespace {

constexpr uint8_t FloorPiece = 111; // the 4 x 4 base
constexpr uint8_t BumperCarType = 32;
constexpr int FloorTile = 20;

// One bumper-car ride with every train slot filled, each car on its own spot of the floor.
void CrowdedFloor() {
    MapReset();
    EntityStoreReset();
    RideStoreReset();
    RideRecord& ride = GameState.rideArray[0];
    ride.type = RideTypeBumperCars;
    ride.mode = RideModeBumperCar;
    for (int train = 0; train < RideTrainCount; train++) {
        Entity& entity = *EntityAllocate(0);
        entity.type = EntityTypeVehicle;
        EntityListMove(entity, EntityListVehicles);
        VehicleFields& car = VehicleOf(entity);
        car.ride = 0;
        car.vehicleType = BumperCarType;
        car.mass = VehicleTypeDynamics[BumperCarType].mass;
        car.runValue = VehicleTypeInfo[BumperCarType].runValueBase;
        car.power = VehicleTypeInfo[BumperCarType].power;
        car.trackTypeAndDirection = FloorPiece << 2;
        car.trackX = FloorTile * TileSize;
        car.trackY = FloorTile * TileSize;
        car.nextCar = EntityNone;
        car.status = VehicleStatusTravellingBumperCar;
        ride.vehicles[train] = entity.index;
    }
    BumperCarsSpread(0);
}

} // namespace

static void BM_BumperCarsStep(benchmark::State& state) {
    CrowdedFloor();
    for (auto _ : state) {
        GameState.stepCounter++;
        for (uint16_t car : GameState.rideArray[0].vehicles)
            VehicleBumperCarMotion(*VehicleGet(car));
    }
    state.SetItemsProcessed(state.iterations() * RideTrainCount);
}
BENCHMARK(BM_BumperCarsStep);
