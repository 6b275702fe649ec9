#pragma once
// The new ride window: the ride types that research has made available, by category, and the
// start of building the one the player picks.
#include <cstdint>

#include "rides/ride.h"

// Opens the new ride window, or brings the open one to the front.
void NewRideWindowOpen();
// When the window is open: remembers the type in its category and shows that category.
void NewRideWindowSelectCategory(uint8_t rideType);

// The ride types of a category the park may build now, in the window's order; returns the count.
int NewRideTypesAvailable(uint8_t category, uint8_t (&types)[RideTypeCount]);

// What the window tells of a type beyond its name: text ids, NewRideInfoNone for a line not shown.
inline constexpr uint16_t NewRideInfoNone = 0xffff;
struct NewRideInfoTexts {
    uint16_t bankedCurves;
    uint16_t maximumSlope;
    uint16_t liftHillSlope;
    uint16_t other;
};
// Read from the type's availability word, so that each line holds for the pieces it is offered.
NewRideInfoTexts NewRideInfoTextsOf(uint8_t rideType, uint32_t availability);
