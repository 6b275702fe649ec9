#pragma once
// A new park with no rides, no guests, no litter and no campaigns, for the park step tests.
#include <cstring>

#include "core/effects.h"
#include "core/entity.h"
#include "core/game_state_image.h"
#include "park/park.h"
#include "rides/ride.h"

inline ParkRecord& Park() {
    return GameState.parkRecord;
}

inline void EmptyPark() {
    EntityStoreReset();
    ParkReset();
    for (RideRecord& ride : GameState.rideArray)
        ride.type = RideTypeNone;
    GameState.worldTicks = 100000;
}

// An open ride of type 0 that has run without trouble; excitement 0xffff: not rated yet.
inline RideRecord& AddRide(int index, uint8_t downtime = 0, uint16_t excitement = 0xffff,
                           uint16_t intensity = 0) {
    RideRecord& ride = GameState.rideArray[index];
    std::memset(&ride, 0, sizeof ride);
    ride.type = 0;
    ride.status = RideStatusOpen;
    ride.downtime = downtime;
    ride.excitement = static_cast<int16_t>(excitement);
    ride.intensity = static_cast<int16_t>(intensity);
    ride.value = 0xffff;
    return ride;
}

// A piece of litter dropped `age` world ticks ago.
inline void AddLitter(uint32_t age) {
    Entity* entity = EntityAllocate(0);
    entity->type = EntityTypeLitter;
    LitterOf(*entity).creationTick = GameState.worldTicks - age;
    EntityListMove(*entity, EntityListLitter);
}
