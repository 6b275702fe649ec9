#pragma once
// Rides set up by hand for the benchmarks, their trains running shows without end.
#include <cstdint>

#include "core/entity.h"
#include "core/game_state_image.h"
#include "rides/ride.h"
#include "rides/vehicle.h"
#include "rides/vehicle_types.h"

namespace flat_ride_trains {

struct RideKind {
    uint8_t type;
    uint8_t mode;
    uint8_t vehicleType;
    uint8_t status;
};

// Ride `number` of the kind, open, with `trains` one-car trains in the kind's status.
inline void RideWithTrains(int number, const RideKind& kind, int trains) {
    RideRecord& ride = GameState.rideArray[number];
    ride.type = kind.type;
    ride.mode = kind.mode;
    ride.status = RideStatusOpen;
    ride.operationOption = 255;
    ride.lifecycleFlags = RideLifecycleTrainsExist;
    for (int train = 0; train < trains; train++) {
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
    ride.trainCount = uint8_t(trains);
}

} // namespace flat_ride_trains
