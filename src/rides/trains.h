#pragma once
// Trains: creating and removing a ride's trains, fitting their numbers to the ride, and spreading
// the ride's colours to their cars.
#include <cstdint>

#include "rides/ride_type.h"

inline constexpr uint16_t TextNotEnoughVehicles = 988; // "Unable to create enough vehicles"

struct TrainTypeInfoRecord {
    uint8_t lowestCars;
    uint8_t highestCars;
    uint8_t fixedTrains; // 0xff: worked out from the track
};
// By train type (ride +0x01).
extern const TrainTypeInfoRecord TrainTypeInfo[TrainTypeCount];

// Removes every car of the ride's trains and empties its train slots.
void RideVehiclesRemove(uint8_t ride);
// Creates the ride's trains on the apply pass; the test pass only checks. False (with the
// message) when there are not enough entities for them.
bool RideVehiclesCreate(uint8_t ride, bool apply);
// Moves the requested cars per train to a value the train type allows.
void RideTrainTypeFixCounts(uint8_t ride);
// Gives every car the colours of its train.
void RideVehicleColoursApply(uint8_t ride);
