#pragma once
// A ride's trains: creating and removing them, fitting their number and length to the track,
// spreading the ride's colours over the cars, and stalls, derailments and crashes.
#include <cstdint>

#include "core/entity.h"

struct RideRecord;

inline constexpr uint16_t TextUnableToCreateVehicles = 988; // "Unable to create enough vehicles"
inline constexpr uint16_t TextTrainHasStalled = 2033;       // "... hasn't returned to the ... yet!"
inline constexpr uint16_t TextPeopleDiedInAccident = 2034;  // "~ people have died in an accident on"

// Steps a travelling train may spend away from its station before it is reported as stuck.
inline constexpr uint16_t VehicleStallSteps = 9600;
inline constexpr uint16_t VehicleStallStepsBoatHire = 15360;

// The slot of a train (its first car) on its ride, or RideTrainCount when the ride does not list it.
int TrainIndexOf(const RideRecord& ride, const Entity& firstCar);

// Creates the ride's trains on its first station. Without `apply` it only checks. False, with the
// message in GameCommandErrorText, when the ride cannot have them (no station, too few entities);
// then nothing has changed.
bool RideVehiclesCreate(uint8_t ride, bool apply);
// Frees every car of the ride's trains and resets its running state.
void RideVehiclesRemove(uint8_t ride);
// Moves the requested cars per train to the nearest count the train type allows.
void RideTrainTypeFixCounts(uint8_t ride);
// Gives every car the colour pair of its train, as the ride's colour scheme says.
void RideVehicleColoursApply(uint8_t ride);
// RideVehiclesUpdateSettings (ride.h) fits the numbers of trains and cars to the track.

// Every step of a travelling train (its first car): reports it once when it stays out too long.
void VehicleStallNews(Entity& firstCar);
// Counts the riders of a crashed train, reports the dead and removes them from the park.
void RideCrashNews(Entity& firstCar);

// The train (its first car) leaves the track and flies.
void VehicleTrainDerail(Entity& firstCar);
// The train (its first car) has crashed into something.
void VehicleTrainCrash(Entity& firstCar);
// Statuses 8 and 9: the flight and the wreck of every car of the train (its first car).
void VehicleStateCrash(Entity& firstCar);
