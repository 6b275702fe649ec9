#include "people/guest.h"

#include "rides/ride.h"

void GuestsStep() {}
void GuestNumberReset() {}
void PeopleReset() {}
void PathElementsChangedAt(int32_t, int32_t, uint8_t) {}

// Until the person record exists there is no guest to create, celebrate or count.
Entity* GuestCreate(int32_t, int32_t, int32_t) {
    return nullptr;
}
void GuestEnteringParkStart(Entity&, uint8_t, int32_t, int32_t) {}
void GuestVoucherGive(Entity&, uint8_t, uint8_t) {}
void GuestRideTargetSet(Entity&, uint8_t) {}
void GuestsCelebrate() {}
void PersonRemove(Entity&) {}
GuestMoodCounts GuestsMoodCount() {
    return {0, 0};
}
bool GuestHasSpecialName(uint16_t, uint8_t) {
    return false;
}
