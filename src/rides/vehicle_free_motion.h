#pragma once
// Cars that leave the track's position lists: bumper cars driving about their floor and hired boats
// sailing about the lake until they come back to the return tile.
#include <cstdint>

#include "core/entity.h"

// One step of a bumper car (status 10).
void VehicleBumperCarMotion(Entity& car);

// A boat that has just left the station (status 3 in boat hire mode) goes out on the water.
void BoatHireStart(Entity& boat);
// One step of a hired boat (status 7): its stall check and its motion; back on the track it is in
// status 4 again.
void VehicleStateTravellingBoat(Entity& boat);
