#include "park/news_window.h"

#include "core/entity.h"
#include "park/news.h"
#include "park/research.h"
#include "people/person_window.h"
#include "rides/new_ride_window.h"
#include "rides/ride.h"
#include "rides/ride_window.h"

// The windows come with the park management windows.
void NewsWindowOpen() {}

// The other subjects' windows come with their features.
void NewsItemSubjectOpen(uint8_t type, uint32_t subject) {
    if (type == NewsTypeRide && subject < uint32_t(RideCount)) RideWindowOpen(uint8_t(subject));
    if (type == NewsTypeResearch && subject >= ResearchItemRideTypeFirst && ResearchItemValid(subject)) {
        // A ride type's own item names it in the low word; vehicles and track features in the second byte.
        const uint8_t rideType = uint8_t(subject < ResearchItemVehicleFirst ? subject : subject >> 8);
        NewRideWindowOpen();
        NewRideWindowSelectCategory(rideType);
    }
    if ((type == NewsTypeGuest || type == NewsTypeStaff) && subject < uint32_t(EntityCount))
        PersonWindowOpenOfKind(uint16_t(subject), type == NewsTypeStaff);
}
