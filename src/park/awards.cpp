/*
 * Turns what guests think at the moment into monthly awards and into warnings about common
 * complaints. Both paths take a new tally from FreshThoughtsCount, one pass over the people, and
 * hold it against fixed limits or shares of the guest count. What lasts between calls sits in
 * GameState.parkRecord: the award slots with their months left, and one cooldown for each
 * complaint row. The daily queue counter stands apart and touches only the people.
 */
#include "park/awards.h"

#include <iterator>

#include "core/entity.h"
#include "core/game_state_image.h"
#include "core/random.h"
#include "park/news.h"
#include "park/park.h"
#include "people/person.h"
#include "people/thoughts.h"
#include "rides/ride.h"
#include "rides/ride_type.h"
#include "ui/window_invalidate.h"

namespace {

// How many guests inside the park think each thought type right now.
struct FreshThoughtCounts {
    uint16_t byType[ThoughtTypeCount];
    // Hunger, thirst and bathroom thoughts of guests not already heading for an answer.
    uint16_t unanswered[ThoughtTypeCount];
};

// A zero flag means no ride type answers the thought, so such a guest is never taken to be on the
// way to one.
bool HeadingForAnswer(const PersonRecord& fields, uint32_t answeringFlag) {
    if (answeringFlag == 0) return false;
    const RideRecord* ride = RideGet(fields.targetRide);
    return ride != nullptr && (RideTypeInfo[ride->type].flags & answeringFlag);
}

FreshThoughtCounts FreshThoughtsCount() {
    FreshThoughtCounts counts{};
    EntityListForEach(EntityListPeople, [&](Entity& person) {
        if (person.type != EntityTypePerson || !PersonIsGuest(person) || !PersonIsInsidePark(person)) return;
        const PersonRecord& fields = PersonOf(person);
        // Only the first thought is looked at, so a guest adds at most one to the tally however
        // many thoughts are fresh.
        const ThoughtRecord& newest = fields.thoughts[0];
        // The type check also keeps the index inside the arrays below.
        if (newest.type >= ThoughtTypeCount || newest.freshness > ThoughtFreshAge) return;
        counts.byType[newest.type]++;
        if (!HeadingForAnswer(fields, ThoughtAnsweringRideTypeFlag(newest.type)))
            counts.unanswered[newest.type]++;
    });
    return counts;
}

int Untidiness(const FreshThoughtCounts& counts) {
    return counts.byType[ThoughtBadLitter] + counts.byType[ThoughtPathDisgusting] +
           counts.byType[ThoughtVandalism];
}

// A slot with no months left is free, whatever type it still holds.
bool AwardHeld(uint16_t type) {
    for (const AwardSlot& slot : GameState.parkRecord.awardSlots)
        if (slot.monthsLeft != 0 && slot.awardType == type) return true;
    return false;
}

int RollerCoastersRunning() {
    int count = 0;
    for (const RideRecord& ride : GameState.rideArray) {
        // The type must be checked before it indexes RideTypeLimits.
        if (!RideTypeValid(ride.type) || ride.status != RideStatusOpen) continue;
        if (ride.lifecycleFlags & RideLifecycleCrashed) continue;
        if (RideTypeLimits[ride.type].newRideCategory == NewRideCategoryRollerCoaster) count++;
    }
    return count;
}

bool AnyRideCrashing() {
    for (const RideRecord& ride : GameState.rideArray)
        if (RideTypeValid(ride.type) && ride.crashCountdown > 0) return true;
    return false;
}

bool AwardDeserved(uint8_t type) {
    const ParkRecord& park = GameState.parkRecord;
    const int guests = park.guestsInPark;
    const int surplus = park.totalRideValueSurplus;
    const int fee = park.entranceFee;
    const FreshThoughtCounts counts = FreshThoughtsCount();
    switch (type) {
    case AwardMostUntidy:
        // Tidiest and most untidy exclude each other while held, as do best and worst value. The
        // limit is a sixteenth of the guests: with 800 of them it takes 51 untidy thoughts.
        return !AwardHeld(AwardTidiest) && Untidiness(counts) > (guests >> 4);
    case AwardTidiest:
        // With 640 guests this takes at least 11 clean thoughts; with fewer than 64, a single one
        // is enough.
        return !AwardHeld(AwardMostUntidy) && counts.byType[ThoughtClean] > (guests >> 6) &&
               Untidiness(counts) <= 5;
    case AwardBestRollerCoasters:
        return RollerCoastersRunning() >= 6;
    case AwardBestValue:
        // A surplus of 100 allows a fee of 48 at most, since 49 is below 50 and 50 is not.
        return !AwardHeld(AwardWorstValue) && surplus >= 100 && fee + 1 < surplus / 2;
    case AwardMostBeautiful:
        return counts.byType[ThoughtScenery] > (guests >> 7) && Untidiness(counts) <= 15;
    case AwardWorstValue:
        // A park with free entry cannot get this one.
        return !AwardHeld(AwardBestValue) && fee != 0 && surplus < fee;
    case AwardSafest:
        return counts.byType[ThoughtVandalism] <= 2 && !AnyRideCrashing();
    default:
        return false;
    }
}

void AwardGiveIfDeserved() {
    uint8_t type;
    do {
        // Scales a random byte to 0 to 6: 36 gives 252 >> 8 = 0, 37 gives 259 >> 8 = 1 and 255
        // gives 6.
        type = uint8_t(((RandomNext() & 0xff) * AwardTypeCount) >> 8);
    } while (AwardHeld(type));
    // There is one draw a call: an undeserved type gives nothing, even if another type would have
    // been deserved.
    if (!AwardDeserved(type)) return;
    // The first free slot takes the award; with none free, nothing is given or announced.
    for (AwardSlot& slot : GameState.parkRecord.awardSlots) {
        if (slot.monthsLeft != 0) continue;
        slot.monthsLeft = AwardMonthsHeld;
        slot.awardType = type;
        NewsAdd(NewsTypeAwards, uint16_t(AwardTextFirst + type), 0);
        WindowInvalidateByClass(WindowClassPark);
        return;
    }
}

struct ComplaintRow {
    uint8_t thought;
    uint16_t textId;
};
// In the order they are checked; the cooldowns are kept in the same order.
constexpr ComplaintRow ComplaintRows[] = {
    {ThoughtHungry, 2845},    {ThoughtThirsty, 2846},        {ThoughtBathroom, 2847},
    {ThoughtBadLitter, 2843}, {ThoughtPathDisgusting, 2842}, {ThoughtVandalism, 2844},
    {ThoughtLost, 2848},
};
// ParkComplaintsCheck uses the row number to index the cooldowns, so the two must have the same
// length.
static_assert(std::size(ComplaintRows) == sizeof(ParkRecord{}.complaintCooldowns));

// The thought the row's warning is about when it is due, or ThoughtTypeNone.
uint8_t ComplaintDue(const ComplaintRow& row, const FreshThoughtCounts& counts, int guests) {
    const int count = counts.unanswered[row.thought];
    switch (row.thought) {
    case ThoughtHungry:
    case ThoughtThirsty:
        // The fixed floor of 25 decides up to 831 guests; beyond that the share of a thirty-second
        // does, so 1600 guests need 50.
        return count >= 25 && count >= (guests >> 5) ? row.thought : ThoughtTypeNone;
    case ThoughtBathroom:
        return count >= 28 && count >= (guests >> 5) ? row.thought : ThoughtTypeNone;
    case ThoughtBadLitter:
    case ThoughtPathDisgusting:
        return count >= 20 ? row.thought : ThoughtTypeNone;
    case ThoughtVandalism:
        return count >= 15 ? row.thought : ThoughtTypeNone;
    case ThoughtLost:
        // Guests stuck without a way out say more about the paths than guests who wander.
        if (counts.byType[ThoughtCantFindExit] >= 8) return ThoughtCantFindExit;
        return count >= 8 ? row.thought : ThoughtTypeNone;
    default:
        return ThoughtTypeNone;
    }
}

uint16_t RidesCount() {
    uint16_t count = 0;
    for (const RideRecord& ride : GameState.rideArray)
        if (RideTypeValid(ride.type)) count++;
    return count;
}

} // namespace

void GuestsDailyCounter() {
    EntityListForEach(EntityListPeople, [](Entity& person) {
        if (person.type != EntityTypePerson) return;
        PersonRecord& fields = PersonOf(person);
        if (fields.state == PersonStateQueuing && fields.daysQueuing < 255) fields.daysQueuing++;
    });
}

void ParkComplaintsCheck() {
    ParkRecord& park = GameState.parkRecord;
    park.ridesInUse = RidesCount();
    // One tally serves all the rows, so every complaint is judged on the same moment.
    const FreshThoughtCounts counts = FreshThoughtsCount();
    for (size_t row = 0; row < std::size(ComplaintRows); row++) {
        uint8_t& cooldown = park.complaintCooldowns[row];
        // After a warning the next four checks only count down, and the fifth may post again.
        if (cooldown != 0) {
            cooldown--;
            continue;
        }
        const uint8_t subject = ComplaintDue(ComplaintRows[row], counts, park.guestsInPark);
        if (subject == ThoughtTypeNone) continue;
        // The subject can be ThoughtCantFindExit, yet the text and the cooldown stay those of the
        // ThoughtLost row.
        NewsAdd(NewsTypeGuestThought, ComplaintRows[row].textId, subject);
        cooldown = ComplaintCooldownChecks;
    }
}

void AwardsCheck() {
    // A closed park wins nothing, but the awards it holds still run down below.
    if (GameState.parkRecord.flags & ParkFlagOpen) AwardGiveIfDeserved();
    for (AwardSlot& slot : GameState.parkRecord.awardSlots) {
        if (slot.monthsLeft == 0) continue;
        // An award given just above is counted down in this same call, from 5 to 4.
        if (--slot.monthsLeft == 0) WindowInvalidateByClass(WindowClassPark);
    }
}
