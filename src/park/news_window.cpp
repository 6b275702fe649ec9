#include "park/news_window.h"

#include "park/news.h"
#include "rides/ride.h"
#include "rides/ride_window.h"

// The windows come with the park management windows.
void NewsWindowOpen() {}

// The other subjects' windows come with their features.
void NewsItemSubjectOpen(uint8_t type, uint32_t subject) {
    if (type == NewsTypeRide && subject < uint32_t(RideCount)) RideWindowOpen(uint8_t(subject));
}
