#include "rides/ride.h"

void RideStoreReset() {}
void RidesStep() {}
void RideSelectionReset() {}
void RidesRunningCostsCharge() {}
