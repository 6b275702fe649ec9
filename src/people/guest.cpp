#include "people/guest.h"

#include "rides/ride.h"

namespace {

uint8_t& PersonByte(Entity& person, size_t offset) {
    return person.kindBytes[offset - offsetof(Entity, kindBytes)];
}

// States whose guests the ride counts as on it.
bool StateCountsOnRide(uint8_t state) {
    return state == PersonStateOnRide || state == PersonStateEnteringRide;
}

void PersonLeaveState(Entity& person) {
    if (!StateCountsOnRide(PersonByte(person, PersonStateOffset))) return;
    RideRecord* ride = RideGet(PersonByte(person, PersonCurrentRideOffset));
    if (ride == nullptr) return;
    if (ride->guestsOnRide > 0) ride->guestsOnRide--;
    ride->windowInvalidateFlags |= RideWindowMain;
}

void PersonEnterState(Entity& person) {
    if (!StateCountsOnRide(PersonByte(person, PersonStateOffset))) return;
    RideRecord* ride = RideGet(PersonByte(person, PersonCurrentRideOffset));
    if (ride != nullptr && ride->guestsOnRide < 0xff) ride->guestsOnRide++;
}

} // namespace

void PersonStateSet(Entity& person, uint8_t state, uint8_t subState) {
    PersonLeaveState(person);
    PersonByte(person, PersonStateOffset) = state;
    PersonByte(person, PersonSubStateOffset) = subState;
    PersonEnterState(person);
}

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
