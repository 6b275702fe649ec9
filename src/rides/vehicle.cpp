#include "rides/vehicle.h"

const VehicleTypeInfoRecord VehicleTypeInfo[VehicleTypeCount] = {};

void VehiclesUpdate() {}
