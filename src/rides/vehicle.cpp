#include "rides/vehicle.h"

void VehiclesUpdate() {}
