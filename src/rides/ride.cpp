#include "rides/ride.h"

void RideStoreReset() {}
void RidesStep() {}
void RideSelectionReset() {}
void RidesRunningCostsCharge() {}

uint8_t RideTypeSupportHeightLimit(uint8_t) {
    return RideSupportHeightUnlimited;
}
