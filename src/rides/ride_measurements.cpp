#include "rides/ride_measurements.h"

void RideMeasurementsStep() {}
