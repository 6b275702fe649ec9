#include "rides/vehicle_motion.h"

VehicleMotionResult VehicleTrackMotion(Entity&) {
    return {0, 0};
}
VehicleForces VehicleGForces(Entity&) {
    return {100, 0};
}
void VehicleSwingUpdate(Entity&) {}
void VehicleSpinUpdate(Entity&) {}
void RideTestStart(uint8_t, Entity&) {}
void RideTestStatisticsUpdate(Entity&) {}
void RideTestFinished(uint8_t, Entity&) {}
