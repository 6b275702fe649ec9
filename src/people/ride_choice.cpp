/*
 * Decides which rides and shops a guest heads for, whether it goes in, how a ride changes its mood
 * and what it buys. The pickers gather nearby rides, test each through the same consideration a
 * guest gets at an entrance, and store the winner as the guest's target. Boarding turns a score
 * into happiness and nausea targets, and a later call for the end of the ride makes those targets
 * the current values. Rides and shops receive votes, takings and customer counts in return. Each
 * station's queue is a chain running from its last guest towards the front, so adding and removing
 * must keep that chain and the stored length in step.
 */
#include "people/ride_choice.h"

#include <algorithm>
#include <bitset>
#include <cstdlib>

#include "core/game_state_image.h"
#include "core/map.h"
#include "core/random.h"
#include "park/finance.h"
#include "people/guest.h"
#include "people/path_walking.h"
#include "people/shop_items.h"
#include "people/thoughts.h"
#include "rides/ride.h"
#include "rides/ride_type.h"
#include "ui/sound.h"
#include "ui/window_invalidate.h"

namespace {

constexpr uint16_t RatingUnknown = 0xffff;
constexpr uint16_t ValueUnknown = 0xffff;
// The top of the stored queue length: counting stops here, and a queue this long takes nobody
// else.
constexpr uint8_t QueueFull = 255;
constexpr uint8_t SoundCash = 0x0d;
constexpr uint8_t SoundCheerFirst = 0x29;
constexpr uint16_t TextHasBought = 2001;
// In tiles to each side of the guest's own, so a full search covers 21 by 21 tiles, 441 in all.
constexpr int PickRideReach = 10;
constexpr uint8_t VoucherFreeRide = 1;
constexpr uint8_t VoucherFreeItem = 3;

struct NauseaRange {
    int16_t low;
    int16_t high;
};
// Indexed by the guest's nausea tolerance, 0 to 3. Considering a ride uses just the upper end; the
// boarding score uses both, so a guest of tolerance 3 scores a ride rated 100 as too tame.
constexpr NauseaRange NauseaToleranceRanges[4] = {{0, 300}, {0, 600}, {200, 800}, {400, 1000}};

// The excitement rating stands for all the ratings here. The cast compares the raw sixteen bits,
// so a signed field reading -1 still counts as unknown.
bool RatingsKnown(const RideRecord& ride) {
    return uint16_t(ride.excitement) != RatingUnknown;
}

// A type outside the table yields no flags, which keeps the table from being read out of range and
// makes such a ride fail every flag test.
uint32_t TypeFlags(const RideRecord& ride) {
    return RideTypeValid(ride.type) ? RideTypeInfo[ride.type].flags : 0;
}

// Does nothing when the guest is heading somewhere else, so being turned away from one ride does
// not lose the way to another.
void TargetForget(Entity& person, uint8_t ride) {
    PersonRecord& fields = PersonOf(person);
    if (fields.targetRide != ride) return;
    fields.targetRide = PersonRideNone;
    WindowInvalidateByClass(WindowClassPerson, person.index);
}

// The lost countdown and path search start afresh with the new target, so nothing counted or
// remembered on the way to an earlier one carries over.
void TargetTake(Entity& person, uint8_t ride) {
    PersonRecord& fields = PersonOf(person);
    fields.targetRide = ride;
    fields.lostCountdown = 200;
    PathFindReset(person);
    WindowInvalidateByClass(WindowClassPerson, person.index);
    fields.deadEndCounter = 0;
}

// A refusal with a thought: the guest is put out, remembers the ride and votes against it.
bool RefuseWithThought(Entity& person, uint8_t ride, uint8_t thought, bool silent) {
    PersonRecord& fields = PersonOf(person);
    if (!silent) {
        PersonInsertThought(person, thought, ride);
        // The lower limit keeps the byte from wrapping and stops refusals alone from draining the
        // guest: 64 falls to 56, while 63 stays.
        if (fields.happinessTarget >= 64) fields.happinessTarget -= 8;
        RidePopularityRecord(ride, 0);
    }
    fields.refusedRide = ride;
    fields.refusedSteps = 0;
    return false;
}

// Refusals for money only make the ride the recently refused one.
bool RefuseForMoney(Entity& person, uint8_t ride, uint8_t thought, bool silent) {
    PersonRecord& fields = PersonOf(person);
    if (!silent) PersonInsertThought(person, thought, ride);
    fields.refusedRide = ride;
    fields.refusedSteps = 0;
    return false;
}

// An accepted ride is no longer a destination, so the target is dropped. Clearing the busy mark
// makes the ride eligible again for GuestPickRide, which passes over rides whose queue was found
// busy.
bool Accept(Entity& person, uint8_t ride, bool silent) {
    if (!silent) RidePopularityRecord(ride, 1);
    TargetForget(person, ride);
    if (RideRecord* record = RideGet(ride)) record->lifecycleFlags &= uint16_t(~RideLifecycleQueueBusy);
    return true;
}

// Without joinBehind a single waiting guest is enough to refuse; with it only a full queue is. A
// station number out of range has no queue and so is not busy.
bool QueueTooBusy(const RideRecord& ride, uint8_t station, bool joinBehind) {
    if (station >= RideStationCount) return false;
    if (ride.queueLength[station] >= QueueFull) return true;
    return !joinBehind && PersonGet(ride.queueLast[station]) != nullptr;
}

// Distance is the larger of the x and y differences. Above 13 there is room, and below 8 there is
// none. From 8 to 13 it depends on the last guest's queue time: at distance 10, a time of 5 leaves
// room but 11 does not. A large height difference means the last guest is on another level and not
// in the way.
bool QueueLastTooNear(const Entity& person, const RideRecord& ride, uint8_t station) {
    const Entity* last = PersonGet(ride.queueLast[station]);
    if (last == nullptr) return false;
    if (std::abs(last->z - person.z) > 6 * HeightUnitWorldZ) return false;
    const int dx = std::abs(last->x - person.x);
    const int dy = std::abs(last->y - person.y);
    const int larger = std::max(dx, dy);
    if (larger > 13) return false;
    return !(larger >= 8 && PersonOf(*last).queueTime <= 10);
}

// Rides with a track piece within reach of the guest's tile, or every ride for a guest with a map.
std::bitset<RideCount>& CandidateRides(const Entity& person) {
    // One shared set, returned by reference to avoid a copy. The next call overwrites it, so a
    // caller must finish with its result before anything gathers candidates again.
    static std::bitset<RideCount> candidates;
    candidates.reset();
    const PersonRecord& fields = PersonOf(person);
    if (fields.items & ShopItemBit(ShopItemParkMap)) {
        for (int ride = 0; ride < RideCount; ride++)
            if (GameState.rideArray[ride].type != RideTypeNone) candidates.set(size_t(ride));
        return candidates;
    }
    // A tile is 32 world units wide. The callers have already turned away guests that are off the
    // map, whose position would give a meaningless centre.
    const int32_t centreX = person.x >> 5;
    const int32_t centreY = person.y >> 5;
    for (int32_t tileY = centreY - PickRideReach; tileY <= centreY + PickRideReach; tileY++) {
        for (int32_t tileX = centreX - PickRideReach; tileX <= centreX + PickRideReach; tileX++) {
            if (!TileInMap(tileX, tileY)) continue;
            TileFind(tileX, tileY, [&](const MapElement& element) {
                if (element.Type() == MapElementTypeTrack) candidates.set(element.TrackRide());
                return false;
            });
        }
    }
    return candidates;
}

// Whether some open ride passes `fits(index, ride)`. Gathering the rides around a guest looks at
// every tile within reach; a park with no ride the guest could take need not pay for that.
template <typename Fits> bool AnyOpenRide(Fits fits) {
    for (int index = 0; index < RideCount; index++) {
        const RideRecord& ride = GameState.rideArray[index];
        if (RideTypeValid(ride.type) && ride.status == RideStatusOpen && fits(index, ride)) return true;
    }
    return false;
}

// True means refused. Free entry and a matching voucher are settled before the cash is looked at,
// so a guest with no money can still take a free ride.
bool PriceRefusal(Entity& person, uint8_t ride, int32_t price, bool silent) {
    const PersonRecord& fields = PersonOf(person);
    if (price == 0 || GuestHasFreeRideVoucher(person, ride)) return false;
    if (fields.cash <= 0) {
        RefuseForMoney(person, ride, ThoughtSpentMoney, silent);
        return true;
    }
    if (price > fields.cash) {
        RefuseForMoney(person, ride, ThoughtCantAffordRide, silent);
        return true;
    }
    return false;
}

} // namespace

// The voucher must be held, be of the free-ride kind and name this very ride; one for another ride
// changes nothing.
bool GuestHasFreeRideVoucher(const Entity& person, uint8_t ride) {
    const PersonRecord& fields = PersonOf(person);
    return (fields.items & ShopItemBit(ShopItemVoucher)) && fields.voucherKind == VoucherFreeRide &&
           fields.voucherSubject == ride;
}

// True lets the guest in. The order of tests matters: each refusal returns at once, so the first
// reason found is the one the guest thinks of and the ride is remembered for. The pickers pass
// station 0xff with the queue tests skipped, as they judge a ride from afar, and ask for silence
// so that a scan casts no popularity votes.
bool GuestConsiderRide(Entity& person, uint8_t rideIndex, uint8_t station, uint8_t flags) {
    PersonRecord& fields = PersonOf(person);
    RideRecord* ride = RideGet(rideIndex);
    const bool silent = (flags & ConsiderSilent) != 0;
    // A ride that can't be used now is also dropped as the target, or the guest would go on
    // walking towards it.
    if (ride == nullptr || ride->status != RideStatusOpen ||
        (ride->lifecycleFlags & RideLifecycleBrokenDown) || (fields.guestFlags & GuestFlagLeavingPark)) {
        TargetForget(person, rideIndex);
        return false;
    }
    const uint32_t typeFlags = TypeFlags(*ride);
    if (typeFlags & RideTypeFlagShop) {
        if (rideIndex == fields.refusedRide) return false;
        // A shop with no item to sell is treated as a bathroom, wanted only from a need of 70. The
        // acceptable price grows with the need: a price of 2 takes a need of 80, 6 takes 240, and
        // 7 gives 280, past what the need can reach, so it is refused outright. Shops that do sell
        // are accepted without a price test, because GuestBuyItemRefuses weighs the price of each
        // item.
        if (RideTypeShopItems[ride->type].firstItem == ShopItemNone) {
            if (fields.bathroom < 70) return false;
            if (ride->price * 40 >= 256 || ride->price * 40 > fields.bathroom) {
                PersonInsertThought(person, ThoughtNotPayingToUse, rideIndex);
                if (fields.happinessTarget >= 60) fields.happinessTarget -= 16;
                fields.refusedRide = rideIndex;
                fields.refusedSteps = 0;
                return false;
            }
            if (PriceRefusal(person, rideIndex, ride->price, silent)) return false;
        }
        return Accept(person, rideIndex, silent);
    }
    // These come before the check for a recently refused ride, so a busy queue is marked on the
    // ride even by a guest who would have turned it down anyway.
    if (!(flags & ConsiderSkipQueueTests) && station < RideStationCount) {
        const bool joinBehind = (flags & ConsiderJoinBehind) != 0;
        if (QueueTooBusy(*ride, station, joinBehind) ||
            (joinBehind && QueueLastTooNear(person, *ride, station))) {
            ride->lifecycleFlags |= RideLifecycleQueueBusy;
            fields.refusedRide = rideIndex;
            fields.refusedSteps = 0;
            return false;
        }
    }
    if (rideIndex == fields.refusedRide) return false;
    if (PriceRefusal(person, rideIndex, ride->price, silent)) return false;
    // After a crash only a very happy guest, 225 or more, overlooks the danger.
    if (ride->crashCountdown != 0 && fields.happiness < 225)
        return RefuseWithThought(person, rideIndex, ThoughtNotSafe, silent);
    if (RatingsKnown(*ride)) {
        const int h = fields.happiness;
        // A guest that already chose this ride as its target passed the taste tests then, or has
        // just enjoyed the ride, so only an extreme intensity can still put it off.
        if (fields.targetRide == rideIndex) {
            if (ride->intensity > 1000)
                return RefuseWithThought(person, rideIndex, ThoughtTooIntense, silent);
        } else {
            if (GameState.weatherState.currentRainLevel != 0 && (ride->undercoverAndInversions >> 5) < 4)
                return RefuseWithThought(person, rideIndex, ThoughtRaining, silent);
            // The low four bits hold the least intensity wanted and the high four the greatest, in
            // hundreds, and happiness widens both ends. A preference of 0x73 means 300 to 700, and
            // with happiness 100 the guest accepts 200 to 800. The greatest is capped at 1000
            // before happiness is added.
            const int minimum = (fields.intensityPreference & 0x0f) * 100;
            const int maximum = std::min(1000, (fields.intensityPreference >> 4) * 100);
            if (ride->intensity < minimum - h)
                return RefuseWithThought(person, rideIndex, ThoughtMoreThrilling, silent);
            if (ride->intensity > maximum + h)
                return RefuseWithThought(person, rideIndex, ThoughtTooIntense, silent);
            if (ride->nausea > NauseaToleranceRanges[fields.nauseaTolerance & 3].high + h)
                return RefuseWithThought(person, rideIndex, ThoughtSickJustLooking, silent);
            // A guest already feeling sick turns away without a thought, and the ride is not
            // remembered as refused, so it can be tried again once the nausea passes.
            if (ride->nausea >= 140 && fields.nausea > 160) return false;
        }
    }
    if (ride->value != ValueUnknown && !GuestHasFreeRideVoucher(person, rideIndex)) {
        // Having paid to enter the park cuts what a ride is worth to a quarter. A value of 40
        // becomes 10: a price of 21 or more is refused as over twice that, and 5 or less earns the
        // good-value thought.
        int value = ride->value;
        if (fields.guestFlags & GuestFlagPaidEntrance) value /= 4;
        if (value * 2 < ride->price) {
            if (!silent) PersonInsertThought(person, ThoughtBadValueRide, rideIndex);
            if (fields.happinessTarget >= 60) fields.happinessTarget -= 16;
            fields.refusedRide = rideIndex;
            fields.refusedSteps = 0;
            return false;
        }
        if (value / 2 >= ride->price && !silent) PersonInsertThought(person, ThoughtGoodValueRide, rideIndex);
    }
    return Accept(person, rideIndex, silent);
}

void GuestPickRide(Entity& person) {
    PersonRecord& fields = PersonOf(person);
    if (fields.state != PersonStateWalking || fields.targetRide != PersonRideNone ||
        (fields.guestFlags & GuestFlagLeavingPark) || (fields.items & ShopItemsFoodOrDrink) ||
        person.x == EntityOffMap)
        return;
    // The same filters as in the loop below, applied first to all open rides because they are much
    // cheaper than searching the map.
    const bool worthGathering = AnyOpenRide([&](int index, const RideRecord& ride) {
        return !(fields.ridesRidden[index / 8] & (1u << (index % 8))) &&
               !(ride.lifecycleFlags & RideLifecycleQueueBusy) && !(TypeFlags(ride) & RideTypeFlagShop);
    });
    if (!worthGathering) return;
    const std::bitset<RideCount>& candidates = CandidateRides(person);
    int best = -1;
    int bestIntensity = 0;
    for (int index = 0; index < RideCount; index++) {
        if (!candidates.test(size_t(index))) continue;
        const RideRecord& ride = GameState.rideArray[index];
        if (fields.ridesRidden[index / 8] & (1u << (index % 8))) continue;
        if ((ride.lifecycleFlags & RideLifecycleQueueBusy) || (TypeFlags(ride) & RideTypeFlagShop)) continue;
        if (!GuestConsiderRide(person, uint8_t(index), 0xff, ConsiderSkipQueueTests | ConsiderSilent))
            continue;
        if (!RatingsKnown(ride) || ride.intensity <= 0) continue;
        // The most intense acceptable ride wins, and a tie goes to the higher index because equal
        // values replace the best. Rides without known ratings can't be compared and are left out.
        if (ride.intensity >= bestIntensity) {
            bestIntensity = ride.intensity;
            best = index;
        }
    }
    if (best >= 0) TargetTake(person, uint8_t(best));
}

void GuestSeekFacility(Entity& person, uint32_t rideTypeFlag) {
    PersonRecord& fields = PersonOf(person);
    if ((fields.state != PersonStateWalking && fields.state != PersonStateSitting) ||
        (fields.guestFlags & GuestFlagLeavingPark) || person.x == EntityOffMap)
        return;
    // A guest already on the way to food, drink or a bathroom keeps that target, so a second need
    // does not make it turn back halfway.
    if (const RideRecord* target = RideGet(fields.targetRide);
        target != nullptr &&
        (TypeFlags(*target) & (RideTypeFlagSellsFood | RideTypeFlagSellsDrink | RideTypeFlagBathroom)))
        return;
    // Food or drink in hand stops a search for more, but not one for a bathroom.
    if (rideTypeFlag != RideTypeFlagBathroom && (fields.items & ShopItemsFoodOrDrink)) return;
    const bool worthGathering = AnyOpenRide([&](int, const RideRecord& ride) {
        return (TypeFlags(ride) & rideTypeFlag) && ride.stationStart[0] != RideStationNone;
    });
    if (!worthGathering) return;
    const std::bitset<RideCount>& candidates = CandidateRides(person);
    int best = -1;
    int bestDistance = INT32_MAX;
    for (int index = 0; index < RideCount; index++) {
        if (!candidates.test(size_t(index))) continue;
        const RideRecord& ride = GameState.rideArray[index];
        if (!(TypeFlags(ride) & rideTypeFlag) || ride.stationStart[0] == RideStationNone) continue;
        if (!GuestConsiderRide(person, uint8_t(index), 0xff, ConsiderSkipQueueTests | ConsiderSilent))
            continue;
        // The station start packs the tile x in the low byte and y in the high one, and distance
        // is counted in tiles along both axes. A station at 20, 30 and a guest at tile 21, 28 are
        // 3 apart. On a tie the lower index stays.
        const int distance = std::abs((ride.stationStart[0] & 0xff) - (person.x >> 5)) +
                             std::abs((ride.stationStart[0] >> 8) - (person.y >> 5));
        if (distance < bestDistance) {
            bestDistance = distance;
            best = index;
        }
    }
    if (best >= 0) TargetTake(person, uint8_t(best));
}

// Sums price, taste, waiting time and novelty into a score from -140 to 140. It changes nothing,
// but must be called before the ride is marked as ridden, or the novelty points are lost.
int GuestBoardingScore(const Entity& person, uint8_t rideIndex) {
    const PersonRecord& fields = PersonOf(person);
    const RideRecord* ride = RideGet(rideIndex);
    if (ride == nullptr) return 0;
    const int h = fields.happiness;
    // Entries 1, 4 and 7 test intensity and 2, 5 and 8 nausea, each set wider than the one before.
    // The margins grow with happiness and reach further below than above: with preference 0x73 and
    // happiness 100 the intensity ranges are 300 to 700, 100 to 800 and -100 to 900. Unknown
    // ratings match everything.
    bool match[9] = {};
    if (!RatingsKnown(*ride)) {
        std::fill(std::begin(match), std::end(match), true);
    } else {
        const int minimum = (fields.intensityPreference & 0x0f) * 100;
        const int maximum = (fields.intensityPreference >> 4) * 100;
        const int intensity = ride->intensity;
        match[1] = intensity >= minimum && intensity <= maximum;
        match[4] = intensity >= minimum - 2 * h && intensity <= maximum + h;
        match[7] = intensity >= minimum - 4 * h && intensity <= maximum + 2 * h;
        const NauseaRange range = NauseaToleranceRanges[fields.nauseaTolerance & 3];
        const int nausea = ride->nausea;
        match[2] = nausea >= range.low && nausea <= range.high;
        match[5] = nausea >= range.low - 2 * h && nausea <= range.high + h;
        match[8] = nausea >= range.low - 4 * h && nausea <= range.high + 2 * h;
    }
    int score = 0;
    const int price = ride->price;
    if (ride->value == ValueUnknown) {
        score += 15;
    } else if (ride->value >= price) {
        // A happy guest forgives some overcharging. With a value of 20 and happiness 128, a price
        // up to 30 still scores 15, and 31 costs 45.
        score += 40;
    } else if (price <= ride->value + ride->value * h / 256) {
        score += 15;
    } else {
        score -= 45;
    }
    if (match[1] && match[2]) {
        score += 70;
    } else if (match[1] || match[2]) {
        score += 15;
        if (match[4] && match[5]) {
            score += 35;
        } else if (match[4] || match[5]) {
            score += 10;
            score += (match[7] && match[8]) ? 10 : -60;
        } else {
            score += (match[7] && match[8]) ? 10 : -60;
        }
    } else {
        score += (match[7] && match[8]) ? 10 : -60;
    }
    // The two penalties add up, so a wait of 4500 or more costs 35 in all.
    if (fields.queueTime >= 2250) score -= 10;
    if (fields.queueTime >= 4500) score -= 25;
    if (fields.queueTime <= 750) score += 10;
    if (!(fields.ridesRidden[rideIndex / 8] & (1u << (rideIndex % 8)))) score += 10;
    if (RideTypeValid(ride->type) && !(fields.rideTypesRidden[ride->type / 8] & (1u << (ride->type % 8))))
        score += 10;
    return score;
}

// Phase 0 is boarding and sets only the mood targets; any other phase is the end of the ride, when
// they take effect. The boarding call must come first, as the end reads the targets and the ride
// count it left.
void GuestRideExperience(Entity& person, uint8_t rideIndex, uint8_t phase) {
    PersonRecord& fields = PersonOf(person);
    RideRecord* ride = RideGet(rideIndex);
    if (ride == nullptr) return;
    if (phase == 0) {
        const int score = GuestBoardingScore(person, rideIndex);
        fields.ridesRidden[rideIndex / 8] |= uint8_t(1u << (rideIndex % 8));
        if (fields.ridesRiddenCount < 255) fields.ridesRiddenCount++;
        if (RideTypeValid(ride->type))
            fields.rideTypesRidden[ride->type / 8] |= uint8_t(1u << (ride->type % 8));
        RideSatisfactionRecord(rideIndex, score < 0 ? 0 : score < 20 ? 1 : score < 40 ? 2 : 3);
        fields.happinessTarget = uint8_t(std::clamp(fields.happinessTarget + score, 0, 255));
        // An unknown nausea rating adds nothing.
        if (ride->nausea > 0 && uint16_t(ride->nausea) != RatingUnknown) {
            // Happiness, already updated by the score, dampens the sickness, as do an empty
            // stomach (low hunger) and each step of tolerance. A rating of 400 with happiness
            // target 156 gives a factor of 100 and so 78; hunger 64 halves that to 39; the last
            // step makes it 78 at tolerance 0 but 9 at tolerance 3.
            const int factor = std::clamp(256 - int(fields.happinessTarget), 64, 200);
            int nausea = (ride->nausea * factor) >> 9;
            nausea = (nausea * std::min(int(fields.hunger), 128)) >> 7;
            nausea = (nausea * 2) >> (fields.nauseaTolerance & 3);
            fields.nauseaTarget = AddCapped(fields.nauseaTarget, nausea);
        }
        return;
    }
    fields.happiness = fields.happinessTarget;
    fields.nausea = fields.nauseaTarget;
    fields.windowRefresh |= PersonRefreshMood;
    const bool known = RatingsKnown(*ride);
    if ((TypeFlags(*ride) & RideTypeFlagRideAgain) && known && ride->intensity <= 1000 &&
        fields.happiness >= 180 && fields.energy >= 100 && fields.nausea <= 160 && fields.hunger >= 30 &&
        fields.thirst >= 20 && fields.bathroom <= 170) {
        // Drawn only when all the conditions hold. Of the 256 byte values 127 send the guest round
        // again, and 192 while it has had no more than seven rides.
        const uint8_t draw = uint8_t(RandomNext());
        if (draw > 128 || (fields.ridesRiddenCount <= 7 && draw <= 64)) {
            fields.targetRide = rideIndex;
            fields.lostCountdown = 200;
            PathFindReset(person);
        }
    }
    // A happy guest grows bolder by one hundred of intensity at a time. The higher the preference,
    // the rarer the step: 0x73 rises to 0x83 for 141 of 256 draws. The limit of 15 keeps the
    // addition from overflowing the byte.
    if (fields.happiness >= 200 && uint8_t(RandomNext()) >= fields.intensityPreference &&
        (fields.intensityPreference >> 4) < 15)
        fields.intensityPreference = uint8_t(fields.intensityPreference + 0x10);
    if (fields.happiness >= 215 && fields.nausea <= 120 && known && ride->intensity <= 1000) {
        PersonInsertThought(person, ThoughtWasGreat, rideIndex);
        const uint8_t cheer = uint8_t(RandomNext() & 7);
        if (cheer < 3)
            SoundPlay(uint8_t(SoundCheerFirst + cheer), SoundWhereMapPosition, person.x, person.y, person.z);
    }
    if (ride->totalCustomers < UINT32_MAX) ride->totalCustomers++;
    ride->windowInvalidateFlags |= RideWindowMain;
}

// True means nothing was bought. Until the item is added to the guest's belongings only thoughts
// and mood change; after that point there is no refusal, and stock, payment and counts all follow.
bool GuestBuyItemRefuses(Entity& person, uint8_t item, uint8_t shop, uint16_t price) {
    PersonRecord& fields = PersonOf(person);
    if (!ShopItemValid(item)) return true;
    const uint16_t bit = ShopItemBit(item);
    const bool freeItem = (fields.items & ShopItemBit(ShopItemVoucher)) &&
                          fields.voucherKind == VoucherFreeItem && fields.voucherSubject == item;
    const bool foodOrDrink = (bit & ShopItemsFoodOrDrink) != 0;
    const bool raining = GameState.weatherState.currentRainLevel != 0;
    const uint8_t temperature = GameState.weatherState.currentTemperature;
    if (fields.items & bit) {
        PersonInsertThought(person, ThoughtAlreadyGot, item);
        return true;
    }
    if (foodOrDrink && (fields.items & ShopItemsFoodOrDrink)) {
        // Counting the trailing zero bits turns the held items' mask into the number of the lowest
        // one, so mask 8 gives item 3. The mask can't be zero here, for which the builtin has no
        // defined result.
        PersonInsertThought(person, ThoughtHaventFinished,
                            uint8_t(__builtin_ctz(fields.items & ShopItemsFoodOrDrink)));
        return true;
    }
    if ((bit & ShopItemsFood) && fields.hunger > 75) {
        PersonInsertThought(person, ThoughtNotHungry, ThoughtArgumentNone);
        return true;
    }
    if (item == ShopItemDrink && fields.thirst > 75) {
        PersonInsertThought(person, ThoughtNotThirsty, ThoughtArgumentNone);
        return true;
    }
    if (foodOrDrink && fields.nausea >= 145) return true;
    if (raining && (item == ShopItemBalloon || item == ShopItemIceCream || item == ShopItemCottonCandy))
        return true;
    if (item == ShopItemIceCream && temperature < 12) return true;
    const bool umbrellaInRain = item == ShopItemUmbrella && raining;
    // Things bought on a whim. An umbrella counts only in dry weather, and a map only while the
    // guest already has somewhere to go.
    const bool souvenir = item == ShopItemBalloon || item == ShopItemCuddlyToy ||
                          item == ShopItemOnRidePhoto || (item == ShopItemUmbrella && !raining) ||
                          (item == ShopItemParkMap && fields.targetRide != PersonRideNone);
    if (souvenir && !freeItem) {
        // The bar is drawn between 115 and 242, so happiness below 115 never passes and 242 always
        // does, given at least three rides. The draw comes first and is made even for a guest with
        // too few rides.
        if (int(115 + (RandomNext() % 128)) > fields.happiness || fields.ridesRiddenCount < 3) return true;
    }
    if (!freeItem && price != 0) {
        if (fields.cash <= 0) {
            PersonInsertThought(person, ThoughtSpentMoney, ThoughtArgumentNone);
            return true;
        }
        if (price > fields.cash) {
            PersonInsertThought(person, ThoughtCantAffordItem, item);
            return true;
        }
    }
    const ShopItemRecord& record = ShopItemTable[item];
    const int value = temperature >= 21   ? record.valueHot
                      : temperature <= 11 ? record.valueCold
                                          : record.value;
    // How good a bargain the item is. A voucher makes the price nothing, so the whole value
    // counts.
    const int d = value - (freeItem ? 0 : price);
    if (d >= 0) {
        const int capped = std::min(d, 8);
        // The better the bargain, the likelier the thought: one chance in eight at break-even,
        // certain from 7. The gain in happiness stops at 32.
        if (int(RandomNext() & 7) <= capped)
            PersonInsertThought(person, uint8_t(ThoughtGoodValueItemFirst + item), shop);
        fields.happiness = AddCapped(fields.happiness, 4 * capped);
        fields.happinessTarget = AddCapped(fields.happinessTarget, 4 * capped);
    } else if (!umbrellaInRain) {
        // The overcharge is halved for a contented guest and again for a very happy one, then
        // weighed against a draw of 0 to 7. Overcharged by 6, a guest at happiness 130 refuses
        // three times in eight, at 180 once in eight. In rain an umbrella skips this test
        // altogether.
        int m = -d;
        if (fields.happiness >= 128) m /= 2;
        if (fields.happiness >= 180) m /= 2;
        if (int(RandomNext() & 7) < m) {
            PersonInsertThought(person, uint8_t(ThoughtBadValueItemFirst + item), shop);
            return true;
        }
    }
    if (!freeItem) RideSatisfactionRecord(shop, d <= -8 ? 0 : d <= -3 ? 1 : d <= 3 ? 2 : 3);
    fields.items |= bit;
    if (item == ShopItemParkMap) PathFindReset(person);
    fields.eatingTime = AddCapped(fields.eatingTime, ShopItemEatingTime[item]);
    if (item == ShopItemOnRidePhoto) fields.photoRide = shop;
    fields.windowRefresh |= PersonRefreshItems;
    GuestUpdateAppearance(person);
    if (fields.guestFlags & GuestFlagTracked) GuestNewsAdd(TextHasBought, person);
    if (bit & ShopItemsFood) {
        fields.foodBought = AddCapped(fields.foodBought, 1);
    } else if (item == ShopItemDrink) {
        fields.drinksBought = AddCapped(fields.drinksBought, 1);
    } else {
        fields.souvenirsBought = AddCapped(fields.souvenirsBought, 1);
    }
    RideRecord* ride = RideGet(shop);
    if (freeItem) {
        fields.items &= uint16_t(~ShopItemBit(ShopItemVoucher));
        // Matches neither kind of voucher, so the used one can't be claimed again.
        fields.voucherKind = 0xff;
    } else {
        CashSpendAs(foodOrDrink ? ExpenditureFoodDrinkStock : ExpenditureShopStock, record.cost);
        GuestPay(person, price, foodOrDrink ? PersonSpendingFoodDrink : PersonSpendingShopItems,
                 foodOrDrink ? ExpenditureFoodDrinkSales : ExpenditureShopSales);
        if (ride != nullptr) ride->totalProfit += price - record.cost;
    }
    if (ride != nullptr) {
        if (ride->customersThisPeriod < 0xffff) ride->customersThisPeriod++;
        if (ride->totalCustomers < UINT32_MAX) ride->totalCustomers++;
        ride->windowInvalidateFlags |= RideWindowMain;
    }
    return false;
}

void GuestPay(Entity& person, int32_t amount, uint8_t spending, uint8_t income) {
    PersonRecord& fields = PersonOf(person);
    // The park gets what the guest gives, no more.
    const int32_t paid = std::clamp(amount, 0, std::max(0, fields.cash));
    fields.cash -= paid;
    fields.cashSpent += paid;
    fields.spending[spending & 3] = uint16_t(std::min<int32_t>(0xffff, fields.spending[spending & 3] + paid));
    WindowInvalidateByClass(WindowClassPerson, person.index);
    // Income is booked as negative spending.
    CashSpendAs(ExpenditureType(income), -paid);
    SoundPlay(SoundCash, SoundWhereMapPosition, person.x, person.y, person.z);
}

// The newcomer points at the former last guest and becomes the last itself. The guest's current
// ride and station are not set here, yet QueueRemovePerson finds the queue by them, so they must
// name this same queue.
void QueueAddPerson(Entity& person, uint8_t rideIndex, uint8_t station) {
    RideRecord* ride = RideGet(rideIndex);
    PersonRecord& fields = PersonOf(person);
    if (ride == nullptr || station >= RideStationCount) return;
    fields.personAhead = ride->queueLast[station];
    ride->queueLast[station] = person.index;
    if (ride->queueLength[station] < QueueFull) ride->queueLength[station]++;
}

void QueueRemovePerson(Entity& person) {
    PersonRecord& fields = PersonOf(person);
    RideRecord* ride = RideGet(fields.currentRide);
    const uint8_t station = fields.currentStation;
    if (ride == nullptr || station >= RideStationCount) return;
    if (ride->queueLength[station] > 0) ride->queueLength[station]--;
    if (ride->queueLast[station] == person.index) {
        ride->queueLast[station] = fields.personAhead;
    } else {
        // Only the guest behind knows of this one, so the chain is walked from the back to find it
        // and link it past the gap. With A in front, then B and C, removing B makes C point at A.
        // The step limit ends the walk even if the links form a circle.
        Entity* behind = PersonGet(ride->queueLast[station]);
        for (int steps = 0; behind != nullptr && steps < EntityCount; steps++) {
            PersonRecord& other = PersonOf(*behind);
            if (other.personAhead == person.index) {
                other.personAhead = fields.personAhead;
                break;
            }
            behind = PersonGet(other.personAhead);
        }
    }
    fields.personAhead = EntityNone;
}

void RideEjectQueuedGuests(uint8_t rideIndex) {
    EntityListForEach(EntityListPeople, [&](Entity& person) {
        if (person.type != EntityTypePerson) return;
        PersonRecord& fields = PersonOf(person);
        const bool queuing = fields.state == PersonStateQueuing || fields.state == PersonStateQueuingFront;
        if (!queuing || fields.currentRide != rideIndex) return;
        // Removal comes before the change of state, while the guest's ride and station still name
        // the queue it stands in.
        QueueRemovePerson(person);
        PersonStateSet(person, PersonStateFalling, 0);
    });
}

// Buckets run from 0 to 3. The published satisfaction changes only on every twentieth vote, as a
// quarter of the sum: twenty votes of 2 give 10, and the highest result is 15. Then a new round
// starts from zero.
void RideSatisfactionRecord(uint8_t rideIndex, uint8_t bucket) {
    RideRecord* ride = RideGet(rideIndex);
    if (ride == nullptr) return;
    ride->satisfactionVoteSum = uint8_t(ride->satisfactionVoteSum + bucket);
    if (++ride->satisfactionVotes < 20) return;
    ride->satisfaction = uint8_t(ride->satisfactionVoteSum / 4);
    ride->satisfactionVoteSum = 0;
    ride->satisfactionVotes = 0;
    ride->windowInvalidateFlags |= RideWindowMain;
}

// Works in rounds of 25 votes: the popularity is the number in favour, 0 to 25, and keeps its old
// value until the round is complete.
void RidePopularityRecord(uint8_t rideIndex, uint8_t accepted) {
    RideRecord* ride = RideGet(rideIndex);
    if (ride == nullptr) return;
    ride->popularityVotesInFavour = uint8_t(ride->popularityVotesInFavour + (accepted ? 1 : 0));
    if (++ride->popularityVotes < 25) return;
    ride->popularity = ride->popularityVotesInFavour;
    ride->popularityVotesInFavour = 0;
    ride->popularityVotes = 0;
    ride->windowInvalidateFlags |= RideWindowMain;
}
