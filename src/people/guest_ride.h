#pragma once
// The ride sub-states: from the front of a queue into a vehicle and out through the exit.
#include "people/guest.h"
#include "people/person.h"

inline constexpr int GuestRideSubStateCount = 22;
// The sub-states with a handler; 10 and 11 have none.
enum GuestRideSubState : uint8_t {
    GuestRideQueueFront = 0,
    GuestRideApproach = 1,
    GuestRidePay = 2,
    GuestRideBoardingPoint = 3,
    GuestRideToCar = 4,
    GuestRideBoard = 5,
    GuestRideOnRide = 6,
    GuestRideLeaveCar = GuestSubStateLeaveVehicle,
    GuestRideToExit = 8,
    GuestRideAtExit = 9,
    GuestRideUpToCar = 12,
    GuestRideExitPath = 13,
    GuestRideSlideWalk = 14,
    GuestRideSlideTop = 15,
    GuestRideSlideDown = 16,
    GuestRideMaze = 17,
    GuestRideOutOfExit = 18,
    GuestRideFacilityIn = 19,
    GuestRideFacilityUse = 20,
    GuestRideFacilityOut = 21,
};

void GuestRideSubStateRun(Entity& guest);
