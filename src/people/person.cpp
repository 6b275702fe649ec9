/*
 * Moves a person between states while keeping the ride's count of guests on it in step, and turns
 * the stored state and mood into what the windows show. A state change runs a hook on the old
 * state, writes the new one and runs a second hook, and both hooks look up the ride through
 * currentRide. The status and face functions only read the person, and the text with arguments is
 * built on the plain status.
 */
#include "people/person.h"

#include <iterator>

#include "people/person_sprites.h"
#include "people/staff_work.h"
#include "rides/ride.h"
#include "rides/ride_type.h"

namespace {

// States whose guests the ride counts as on it.
bool StateCountsOnRide(uint8_t state) {
    return state == PersonStateOnRide || state == PersonStateEnteringRide;
}

// Must run while the record still holds the old state and ride. The count stops at 0 here and at
// 255 in PersonEnterState, so it never wraps.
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
    // Staff have their own hook and are not added to a ride's count.
    if (fields.personKind == PersonKindStaff) {
        StaffStateChanged(person);
        return;
    }
    if (!StateCountsOnRide(fields.state)) return;
    RideRecord* ride = RideGet(fields.currentRide);
    if (ride != nullptr && ride->guestsOnRide < 0xff) ride->guestsOnRide++;
}

} // namespace

// currentRide must name the right ride before the call, since both hooks use it. Going from
// entering a ride to being on it takes one guest off and adds one again, so a count of 5 ends at
// 5.
void PersonStateSet(Entity& person, uint8_t state, uint8_t subState) {
    PersonLeaveState(person);
    PersonOf(person).state = state;
    PersonOf(person).subState = subState;
    PersonEnterState(person);
}

void PersonSpriteTypeSet(Entity& person, uint8_t spriteType) {
    PersonRecord& fields = PersonOf(person);
    fields.spriteType = spriteType;
    fields.animationFrame = 0;
    fields.walkFrameCounter = 0;
    // Only a numbered action is cut short; the idle and none values lie at or above the limit and
    // stay.
    if (fields.action < PersonActionIdle) fields.action = PersonActionNone;
    fields.guestFlags = PersonSpriteTypeSlow(spriteType) ? fields.guestFlags | GuestFlagSlow
                                                         : fields.guestFlags & uint16_t(~GuestFlagSlow);
    // Comes last because it derives the sprite and extents from the type and action set above.
    PersonUpdateActionSprite(person);
}

namespace {

constexpr uint16_t TextWalking = 1468;
constexpr uint16_t TextHeadingFor = 1469;
constexpr uint16_t TextInLineFor = 1470;
constexpr uint16_t TextOn = 1471;
constexpr uint16_t TextIn = 1472;
constexpr uint16_t TextAt = 1473;
constexpr uint16_t TextAnsweringRadioCall = 1755;
constexpr uint16_t TextMechanicHeadingFor = 1753;

// The status text by state; 0 for the states whose text depends on more than the state.
constexpr uint16_t PersonStatusTextTable[PersonStateCount] = {
    TextWalking, TextWalking, TextInLineFor, 0,           0,           0, TextInLineFor, 0,      1474, 1475,
    TextWalking, 1476,        1477,          TextWalking, TextWalking, 0, 1754,          TextAt, 0,    1478,
    0,           1479,        TextWalking,   1947,
};
// The states whose text names the person's ride.
constexpr bool StatusNamesRide(uint8_t state) {
    return state == PersonStateQueuingFront || state == PersonStateQueuing || state == PersonStateFixing ||
           state == PersonStateBuying || state == PersonStateInspecting;
}

} // namespace

PersonStatus PersonStatusText(const Entity& person) {
    const PersonRecord& fields = PersonOf(person);
    // A state beyond the table reads as walking, which keeps the lookup in the default case within
    // bounds.
    const uint8_t state = fields.state < PersonStateCount ? fields.state : uint8_t(PersonStateWalking);
    switch (state) {
    case PersonStateOnRide:
    case PersonStateLeavingRide:
    case PersonStateEnteringRide: {
        const RideRecord* ride = RideGet(fields.currentRide);
        const bool in = ride != nullptr && (RideTypeInfo[ride->type].flags & RideTypeFlagGuestIsIn);
        return {in ? TextIn : TextOn, fields.currentRide};
    }
    case PersonStateWalking:
    case PersonStateUsingBin:
        if (RideGet(fields.targetRide) != nullptr) return {TextHeadingFor, fields.targetRide};
        return {TextWalking, PersonRideNone};
    case PersonStateAnswering:
        if (fields.subState == 0) return {TextWalking, PersonRideNone};
        if (fields.subState == 1) return {TextAnsweringRadioCall, PersonRideNone};
        return {TextMechanicHeadingFor, fields.currentRide};
    case PersonStateUnused18:
        return {TextWalking, PersonRideNone};
    default:
        // The table's zero entries are never returned, because those states all have a case above.
        return {PersonStatusTextTable[state], StatusNamesRide(state) ? fields.currentRide : PersonRideNone};
    }
}

PersonFaces PersonFaceImages(const Entity& person) {
    const PersonRecord& fields = PersonOf(person);
    // The first match wins: anger hides nausea, nausea hides tiredness, and happiness counts only
    // when none of them applies.
    if (fields.angryCounter != 0) return {0x5f34, 0x5faf};
    if (fields.nausea > 200) return {0x5f24, 0x5fae};
    if (fields.nausea > 170) return {0x5f20, 0x5fae - 1};
    if (fields.nausea > 140) return {0x5f1f, 0x5fae - 2};
    if (fields.energy < 46) return {0x5f1e, 0x5fab};
    if (fields.energy < 70) return {0x5f1e - 1, 0x5fab - 1};
    constexpr uint8_t HappinessSteps[] = {37, 74, 111, 148, 185, 222};
    uint32_t step = 0;
    // Counts the thresholds reached: happiness 100 passes 37 and 74 but not 111, so step is 2 and
    // the large face is 0x5f18.
    while (step < std::size(HappinessSteps) && fields.happiness >= HappinessSteps[step])
        step++;
    return {0x5f16 + step, 0x5fa3 + step};
}

PersonText PersonStatusTextArgs(const Entity& person) {
    const PersonStatus status = PersonStatusText(person);
    PersonText text{status.textId, {0, 0, 0}};
    if (const RideRecord* ride = RideGet(status.ride))
        text = {status.textId, {ride->name, ride->nameArgument1, ride->nameArgument2}};
    return text;
}
