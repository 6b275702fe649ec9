#pragma once
// The one-line state of a ride as the status line, the ride list and the ride window show it.
#include <cstdint>

#include "rides/ride.h"

struct RideStatusTextRecord {
    uint16_t text;
    uint16_t arguments[3]; // in the layout of FormatArgs
    uint8_t argumentWords;
};

RideStatusTextRecord RideStatusText(const RideRecord& ride);
