#include "rides/trains.h"

// Train creation is not part of the game yet: rides open without trains.
const TrainTypeInfoRecord TrainTypeInfo[TrainTypeCount] = {};

void RideVehiclesRemove(uint8_t) {}
bool RideVehiclesCreate(uint8_t, bool) {
    return true;
}
void RideTrainTypeFixCounts(uint8_t) {}
void RideVehicleColoursApply(uint8_t) {}
