#include "people/person.h"

#include "rides/ride.h"

namespace {

// States whose guests the ride counts as on it.
bool StateCountsOnRide(uint8_t state) {
    return state == PersonStateOnRide || state == PersonStateEnteringRide;
}

void PersonLeaveState(Entity& person) {
    const PersonRecord& fields = PersonOf(person);
    if (!StateCountsOnRide(fields.state)) return;
    RideRecord* ride = RideGet(fields.currentRide);
    if (ride == nullptr) return;
    if (ride->guestsOnRide > 0) ride->guestsOnRide--;
    ride->windowInvalidateFlags |= RideWindowMain;
}

void PersonEnterState(Entity& person) {
    const PersonRecord& fields = PersonOf(person);
    if (!StateCountsOnRide(fields.state)) return;
    RideRecord* ride = RideGet(fields.currentRide);
    if (ride != nullptr && ride->guestsOnRide < 0xff) ride->guestsOnRide++;
}

} // namespace

void PersonStateSet(Entity& person, uint8_t state, uint8_t subState) {
    PersonLeaveState(person);
    PersonOf(person).state = state;
    PersonOf(person).subState = subState;
    PersonEnterState(person);
}
