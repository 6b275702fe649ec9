#include "people/staff_work.h"

#include "core/entity.h"
#include "people/guest.h"
#include "people/mechanic.h"
#include "people/person.h"

namespace {

using StaffStateHandler = void (*)(Entity&);
// Indexed by person state; the guests' states have no handler here.
constexpr StaffStateHandler StaffStateTable[PersonStateCount] = {
    GuestFalling,
    PersonReset,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    MechanicAnswering,
    MechanicFixing,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    MechanicHeadingToInspect,
    MechanicInspecting,
};

} // namespace

void StaffStateRun(Entity& member) {
    const uint8_t state = PersonOf(member).state;
    if (state >= PersonStateCount) return;
    if (StaffStateHandler handler = StaffStateTable[state]) handler(member);
}

void StaffUpdate(Entity&) {}

bool StaffChooseDirection(Entity& member) {
    return MechanicChooseDirection(member);
}

void EntertainerPerform(const Entity&) {}
