#include "rides/breakdowns.h"

#include "gfx/text_format.h"
#include "park/news.h"
#include "rides/ride.h"

uint8_t RideBreakdownReasonNow(const RideRecord& ride) {
    constexpr uint16_t PendingOrBroken = RideLifecycleBreakdownPending | RideLifecycleBrokenDown;
    return (ride.lifecycleFlags & PendingOrBroken) ? ride.breakdownReason : BreakdownNone;
}

void RideReachabilityCheck() {}

// Until breakdowns are built no ride breaks down.
uint8_t RideBreakdownChoose(uint8_t) {
    return BreakdownNone;
}
void RideBreakdownStart(uint8_t, uint8_t) {}
void RideMechanicCallUpdate(uint8_t) {}

void RideBreakdownTakeEffect(uint8_t rideIndex, uint8_t station) {
    RideRecord* ride = RideGet(rideIndex);
    if (ride == nullptr || (ride->lifecycleFlags & RideLifecycleBrokenDown)) return;
    ride->lifecycleFlags |= RideLifecycleBrokenDown;
    ride->windowInvalidateFlags |= RideWindowMain | RideWindowStatus | RideWindowMaintenance;
    ride->mechanicStatus = MechanicStatusCalled;
    ride->mechanicStation = station;
    ride->lastBreakdownReason = ride->breakdownReason;
    constexpr uint16_t TextRideHasBrokenDown = 1991; // "\x82 has broken down"
    FormatArgsSet16(0, ride->name);
    FormatArgsSet32(2, uint32_t{ride->nameArgument1} | uint32_t{ride->nameArgument2} << 16);
    NewsAdd(NewsTypeRide, TextRideHasBrokenDown, rideIndex);
}

void RideCrashedNews(uint8_t rideIndex, uint8_t) {
    const RideRecord* ride = RideGet(rideIndex);
    if (ride == nullptr) return;
    constexpr uint16_t TextRideHasCrashed = 1992; // "\x82 has crashed!"
    FormatArgsSet16(0, ride->name);
    FormatArgsSet32(2, uint32_t{ride->nameArgument1} | uint32_t{ride->nameArgument2} << 16);
    NewsAdd(NewsTypeRide, TextRideHasCrashed, rideIndex);
}
