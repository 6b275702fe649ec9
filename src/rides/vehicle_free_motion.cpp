#include "rides/vehicle_free_motion.h"

void VehicleBumperCarMotion(Entity&) {}
void BoatHireStart(Entity&) {}
void VehicleStateTravellingBoat(Entity&) {}
