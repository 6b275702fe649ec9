#pragma once
// The ride sub-states: from the front of a queue into a vehicle and out through the exit.
#include "people/person.h"

inline constexpr int GuestRideSubStateCount = 22;

void GuestRideSubStateRun(Entity& guest);
