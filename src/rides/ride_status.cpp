/*
 * Chooses the text id and format arguments that describe a ride's state, trying crash, breakdown,
 * closure, testing, race result, shop and guest count in that order and returning at the first
 * that fits.
 */
#include "rides/ride_status.h"

#include "core/entity.h"
#include "people/person.h"
#include "rides/ride_type.h"

namespace {

constexpr uint16_t TextClosed = 1260;
constexpr uint16_t TextTestRun = 1261;
constexpr uint16_t TextOpen = 1262;
constexpr uint16_t TextBrokenDown = 1263;
constexpr uint16_t TextCrashed = 1264;
constexpr uint16_t TextPersonOnRide = 1265;
constexpr uint16_t TextPeopleOnRide = 1266;
constexpr uint16_t TextRaceWonByGuest = 1715; // "Race won by Guest |"
constexpr uint16_t TextRaceWonByName = 1716;
constexpr uint16_t TextGuestNumbered = 767;   // "Guest |": a guest still known by its number

} // namespace

RideStatusTextRecord RideStatusText(const RideRecord& ride) {
    const bool closed = ride.status == RideStatusClosed;
    const bool broken = ride.lifecycleFlags & RideLifecycleBrokenDown;
    // A ride both closed and broken down skips the crash text and gets the breakdown text.
    if ((ride.lifecycleFlags & RideLifecycleCrashed) && !(closed && broken)) return {TextCrashed, {}, 0};
    if (broken) return {TextBrokenDown, {}, 0};
    if (closed) return {TextClosed, {}, 0};
    if (ride.status == RideStatusTesting) return {TextTestRun, {}, 0};
    if (ride.mode == RideModeRace && !(ride.lifecycleFlags & RideLifecycleRaceInProgress)) {
        // A winner that is missing, is not a person or has name id 0 falls through to the texts
        // below.
        const Entity* winner = EntityGet(ride.raceWinner);
        if (winner != nullptr && winner->type == EntityTypePerson && winner->nameTextId == TextGuestNumbered) {
            // The 32-bit number travels as two words, low word first: 70,000 becomes 4,464 and 1.
            const uint32_t number = PersonOf(*winner).number;
            return {TextRaceWonByGuest, {uint16_t(number), uint16_t(number >> 16), 0}, 2};
        }
        if (winner != nullptr && winner->type == EntityTypePerson && winner->nameTextId != 0)
            return {TextRaceWonByName, {winner->nameTextId, 0, 0}, 1};
    }
    if (ride.type < RideTypeCount && (RideTypeInfo[ride.type].flags & RideTypeFlagShop))
        return {TextOpen, {}, 0};
    return {ride.guestsOnRide == 1 ? TextPersonOnRide : TextPeopleOnRide, {ride.guestsOnRide, 0, 0}, 1};
}
