#pragma once
// Breakdowns, mechanics and reachability.
#include <cstdint>

#include "rides/ride.h"

inline constexpr uint8_t BreakdownNone = 0xff;

// Breakdown reasons; names are texts 1759 + reason.
enum BreakdownReason : uint8_t {
    BreakdownSafetyCutOut = 0,
    BreakdownRestraintsStuckClosed = 1,
    BreakdownRestraintsStuckOpen = 2,
    BreakdownDoorsStuckClosed = 3,
    BreakdownDoorsStuckOpen = 4,
    BreakdownVehicleMalfunction = 5,
    BreakdownBrakesFailure = 6,
    BreakdownControlFailure = 7,
};

// Mechanic status of a ride (+0x13d).
enum MechanicStatus : uint8_t {
    MechanicStatusPending = 0,
    MechanicStatusCalled = 1,
    MechanicStatusHeading = 2,
    MechanicStatusFixing = 3,
    MechanicStatusHasFixedStationBrakes = 4,
};

// The reason of the ride's pending or current breakdown, or BreakdownNone. Inline: every train's
// step asks it.
inline uint8_t RideBreakdownReasonNow(const RideRecord& ride) {
    return (ride.lifecycleFlags & (RideLifecycleBreakdownPending | RideLifecycleBrokenDown))
               ? ride.breakdownReason
               : BreakdownNone;
}

// Four times a month: the first open ride that guests cannot reach or leave is reported, and then
// left alone for three checks.
void RideReachabilityCheck();
// The reason 0..7 of a breakdown that is about to happen, or BreakdownNone.
uint8_t RideBreakdownChoose(uint8_t ride);
void RideBreakdownStart(uint8_t ride, uint8_t reason);
// A pending breakdown shows: the ride is broken down at `station` and a mechanic is to be called.
// Nothing happens when it is broken down already.
void RideBreakdownTakeEffect(uint8_t ride, uint8_t station);
// The news of a ride's first crash, about the train (its slot on the ride) that crashed.
void RideCrashedNews(uint8_t ride, uint8_t train);
// Calls, and calls again, a mechanic to a ride that needs one.
void RideMechanicCallUpdate(uint8_t ride);
// The station a mechanic is sent to: the first with an exit, else 0.
uint8_t RideMechanicStationChoose(const RideRecord& ride);
// A mechanic has finished a repair: the ride runs again and regains some reliability.
void RideMechanicFixed(uint8_t ride);
// A mechanic has finished an inspection.
void RideMechanicInspected(uint8_t ride);
