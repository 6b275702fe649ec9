#include "rides/ride.h"

void RideStoreReset() {}
void RidesStep() {}
void RideRunningReset(uint8_t) {}
void RideStationsReassign(uint8_t) {}
void RideVehiclesUpdateSettings(uint8_t) {}
void RideSelectionReset() {}
void RidesRunningCostsCharge() {}

uint8_t RideTypeSupportHeightLimit(uint8_t) {
    return RideSupportHeightUnlimited;
}
