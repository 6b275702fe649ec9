#include "rides/breakdowns.h"

void RideReachabilityCheck() {}

// Until breakdowns are built no ride breaks down.
uint8_t RideBreakdownChoose(uint8_t) {
    return BreakdownNone;
}
void RideBreakdownStart(uint8_t, uint8_t) {}
void RideMechanicCallUpdate(uint8_t) {}
