#pragma once
// The vehicle state machine: what the status handlers of a train share.
#include <cstdint>

#include "core/entity.h"
#include "rides/ride.h"
#include "rides/vehicle.h"
#include "rides/vehicle_motion.h"

// One step of one train, as its status handler sees it. Built only for a train whose ride and
// vehicle type are known.
struct VehicleStep {
    Entity* firstCar;
    VehicleFields* car;
    RideRecord* ride;
    uint8_t rideIndex;
    uint8_t breakdown;  // the reason of the ride's pending or current breakdown, or BreakdownNone
    uint16_t typeFlags; // VehicleTypeFlag of the first car
};

// The step of the train of `firstCar`; false when its ride or its vehicle type is unknown.
bool VehicleStepBegin(Entity& firstCar, VehicleStep& step);

using VehicleStateHandler = void (*)(VehicleStep& step);
extern const VehicleStateHandler VehicleStateTable[VehicleStatusCount];

void VehicleStatusSet(VehicleStep& step, uint8_t status, uint8_t subState);
// The station the train stands at; a number past the ride's stations reads as station 0.
uint8_t VehicleStation(VehicleStep& step);

// A train has left `station`: its departure countdown starts again (not in a race).
void RideDepartureCountdownReload(RideRecord& ride, uint8_t station);

// Modes whose trains stand in the station and run a show of their own (statuses 10-18).
bool RideModeIsFlatRide(uint8_t mode);

// What the track statuses make of one step of the train's motion.
void VehicleMovingToEndOfStationMotion(VehicleStep& step, VehicleMotionResult result);
void VehicleDepartingMotion(VehicleStep& step, VehicleMotionResult result);
void VehicleTravellingMotion(VehicleStep& step, VehicleMotionResult result);
void VehicleArrivingMotion(VehicleStep& step, VehicleMotionResult result);

// Whether a train waiting for synchronised departure may go now (it then no longer waits).
bool VehicleSyncCheck(VehicleStep& step);

// Restraints and doors: every car opens (or closes) by a step; true once all are open (closed).
// A swinging car settles before its doors open. A car marked faulty sets off its ride's pending
// restraints or doors breakdown instead, and stays as it is.
bool VehicleRestraintsOpen(VehicleStep& step);
bool VehicleRestraintsClose(VehicleStep& step);

// The flat rides' statuses 10-18.
void VehicleStateTravellingBumperCar(VehicleStep& step);
void VehicleStateSwinging(VehicleStep& step);
void VehicleStateRotating(VehicleStep& step);
void VehicleStateRotatingWheel(VehicleStep& step);
void VehicleStateSimulatorOperating(VehicleStep& step);
void VehicleStateShowingFilm(VehicleStep& step);
void VehicleStateSpaceRingsRotating(VehicleStep& step);
void VehicleStateTopSpinOperating(VehicleStep& step);
void VehicleStateHauntedHouseOperating(VehicleStep& step);

// The train's running sound, screams and lift sound for this step, and its frequency shift.
void VehicleSoundsUpdate(Entity& firstCar);
