#pragma once
// The list of the park's rides, stalls and facilities: one piece of information about each, the
// list sorted by one of them, and every ride opened or closed at once.
#include <cstdint>
#include <span>

#include "rides/ride.h"

// What the list shows about each ride (RideListInfoType, 0..7).
enum RideListInfo : uint8_t {
    RideListInfoStatus,
    RideListInfoQueueLength,
    RideListInfoQueueTime,
    RideListInfoPopularity,
    RideListInfoSatisfaction,
    RideListInfoReliability,
    RideListInfoDownTime,
    RideListInfoProfit,
    RideListInfoCount,
};

// Opens the ride list, or brings the open one to the front.
void RideListWindowOpen();
// Clears the rides' status refresh flags into a redraw, and sorts the list afresh when it no longer
// holds exactly the park's rides.
void RideListBuildSorted();
// The next refresh sorts the list afresh (a ride was renamed).
void RideListEmpty();
// The ride numbers in the order the list shows them.
std::span<const uint8_t> RideListRows();

// A row's information: its text and arguments, or no text (RideListInfoNone); the warning colour
// for a ride that broke down or crashed.
inline constexpr uint16_t RideListInfoNone = 0xffff;
struct RideListInfoText {
    uint16_t text;
    uint8_t arguments[8];
    bool warning;
};
RideListInfoText RideListInfoOf(const RideRecord& ride, uint8_t infoType);
