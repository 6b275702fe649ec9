#pragma once
// Train motion along the track: one step of a train's speed and of every car's position along the
// position lists of its pieces, the pieces that act on it, bumps between trains, the forces riders
// feel, and the measurements of a test run.
#include <cstdint>

#include "core/entity.h"

// What one step of motion met, for the train's status to act on.
enum VehicleMotionFlag : uint16_t {
    VehicleMotionStationStop = 0x0001,    // the front car reached a platform's stopping point
    VehicleMotionBumpedForward = 0x0002,  // a car moving forward bumped into another train
    VehicleMotionBumpedBackward = 0x0004, // a car moving backward bumped into another train
    VehicleMotionOnStation = 0x0008,      // a car is on a station platform piece
    VehicleMotionOnLift = 0x0010,         // a car is on a chain lift
    VehicleMotionTrackEnd = 0x0020,       // no track beyond the current piece: the car stopped at its end
    VehicleMotionDerail = 0x0040,         // a force that throws the train off the track
    VehicleMotionCrash = 0x0080,          // a bump too hard, or running off the track's end
    VehicleMotionLiftLeftBackward = 0x0100,
    VehicleMotionNoLiftPermission = 0x0200,
};

struct VehicleMotionResult {
    uint16_t flags;  // VehicleMotionFlag
    uint8_t station; // with VehicleMotionStationStop: the station reached
};

// Moves the train of `firstCar` along its track for one step and sets its acceleration for the next.
VehicleMotionResult VehicleTrackMotion(Entity& firstCar);

// The car of another train that `car`, standing at world x, y, z (the car's own point, height
// offset included), would touch: the car ahead of it moving forward, the car behind moving
// backward. Null when it touches none.
Entity* VehicleCollisionCheck(Entity& car, bool forward, int32_t x, int32_t y, int32_t z);

// The vertical and lateral force on a car in hundredths of g (100 = 1 g).
struct VehicleForces {
    int32_t vertical;
    int32_t lateral;
};
VehicleForces VehicleGForces(Entity& car);

// A swinging car's swing and a spinning car's spin, for one step on its current piece.
void VehicleSwingUpdate(Entity& car);
void VehicleSpinUpdate(Entity& car);

// Test runs: started as a train leaves the station of a ride not yet tested, measured every step
// of that train, ended after the ride's last station section.
void RideTestStart(uint8_t ride, Entity& firstCar);
void RideTestStatisticsUpdate(Entity& firstCar);
void RideTestFinished(uint8_t ride, Entity& firstCar);
