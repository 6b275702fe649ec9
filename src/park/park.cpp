/*
 * Keeps the park's running figures in the one park record: rating, values, arrival chance,
 * histories and the scenario objective. ParkStep is the regular entry; it refreshes the figures at
 * intervals and lets guests arrive by random draws on each step. The figures build on each other,
 * since the arrival chance reads the stored rating and the company value reads the stored park
 * value, so their order counts. The objective check and the fee advice then judge the stored
 * results, while the history update copies them into lists with the newest entry first.
 */
#include "park/park.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "core/date.h"
#include "core/effects.h"
#include "core/game_state_image.h"
#include "core/land_rights.h"
#include "core/map.h"
#include "core/random.h"
#include "park/finance.h"
#include "park/news.h"
#include "park/park_window.h"
#include "park/research.h"
#include "park/saved_game.h"
#include "park/scenario_index.h"
#include "rides/ride_type.h"
#include "ui/window_invalidate.h"
#include "ui/window_system.h"

namespace {

// The park is re-evaluated once every this many steps.
constexpr uint32_t ParkEvaluationInterval = 512;
// Extra guests a running campaign brings, by campaign type, out of 65,536 per step.
constexpr uint16_t MarketingGuestProbability[MarketingCampaignTypeCount] = {400, 300, 200, 200, 250, 200};
// One colour for each staff type, in the order handymen, mechanics, security guards.
constexpr uint8_t UniformColoursDefault[StaffUniformTypeCount] = {24, 6, 14};
// A ride that is broken down or has crashed adds nothing to what the park can hold.
constexpr uint16_t RideOutOfService = RideLifecycleBrokenDown | RideLifecycleCrashed;
constexpr uint16_t RideValueUnknown = 0xffff;
constexpr uint16_t RideNotRated = 0xffff;
// Used twice: above it the arrival chance is quartered, and guests beyond it add nothing to the
// rating.
constexpr uint16_t GuestCrowdLimit = 2000;
// Counts are stored divided by 10, so the highest entry is 250 and stays clear of
// ByteHistoryNoValue, 255.
constexpr uint16_t GuestHistoryLimit = 2500;
constexpr int GuestTrendStep = 20;
constexpr uint32_t LitterOldAge = 7680;
// Caps the litter penalty in the rating at 4 * 150 = 600 points.
constexpr uint32_t LitterCountedLimit = 150;
constexpr uint32_t LostGuestsTolerated = 25;
constexpr uint8_t ByteHistoryNoValue = 0xff;
constexpr uint32_t SecondArrivalPointBit = 1u << 19;

ParkRecord& Park() {
    return GameState.parkRecord;
}

// Money that fits the record without reading as "no value" or "failed".
int32_t MoneySaturate(int64_t value) {
    // The sum arrives in 64 bits and is clamped before narrowing, so it cannot wrap. The lowest
    // result is INT32_MIN + 2, one above ObjectiveFailed.
    return static_cast<int32_t>(std::clamp<int64_t>(value, int64_t{ObjectiveFailed} + 1, INT32_MAX));
}

// These two award types cut the arrival chance by a quarter; any other type raises it by a
// quarter.
bool AwardLowersArrivals(uint16_t awardType) {
    return awardType == 0 || awardType == 5;
}

bool RideExists(const RideRecord& ride) {
    return ride.type != RideTypeNone;
}

bool RideRated(const RideRecord& ride) {
    // The cast makes the comparison with 0xffff hold even if the field is signed, where the marker
    // would read as -1.
    return RideExists(ride) && static_cast<uint16_t>(ride.excitement) != RideNotRated;
}

uint8_t RideValueBonus(uint8_t rideType) {
    // An unknown type counts as 0 instead of reading outside RideTypeLimits.
    return RideTypeValid(rideType) ? RideTypeLimits[rideType].valueBonus : 0;
}

// The campaign's ride, or null when the subject names no ride.
const RideRecord* CampaignRide(uint8_t subject) {
    // The subject is checked against RideCount before it indexes the ride array.
    if (subject >= RideCount || !RideExists(GameState.rideArray[subject])) return nullptr;
    return &GameState.rideArray[subject];
}

void ByteHistoryPush(uint8_t* history, uint8_t value) {
    // Entry 0 is the newest. The ranges overlap, so memmove is needed, and the oldest entry drops
    // off the end.
    std::memmove(history + 1, history, ByteHistoryLength - 1);
    history[0] = value;
}

// The weekly histories sit unaligned in the packed record, so they move as bytes.
void WordHistoryPush(void* history, int32_t value) {
    auto* bytes = static_cast<uint8_t*>(history);
    std::memmove(bytes + sizeof value, bytes, sizeof value * (WeeklyHistoryLength - 1));
    std::memcpy(bytes, &value, sizeof value);
}

// A guest comes in at one of the arrival points, facing into the park.
Entity* GuestArrive() {
    const ParkRecord& park = Park();
    // The draw is taken whether or not a second point exists, so the random sequence moves on by
    // the same amount in both cases.
    const uint32_t draw = RandomNext();
    GuestArrivalPoint point = park.arrivalPoints[0];
    if (park.arrivalPoints[1].x != ArrivalPointNone && (draw & SecondArrivalPointBit))
        point = park.arrivalPoints[1];
    // Returns null when there is no point to arrive at or no guest could be made; callers must
    // allow for that.
    if (point.x == ArrivalPointNone) return nullptr;
    Entity* guest = GuestCreate(point.x, point.y, point.height * 16);
    if (guest == nullptr) return nullptr;
    // Flipping bit 1 turns the direction round: 0 and 2 swap, as do 1 and 3. Times 8 it becomes
    // the entity's direction, so a point facing 1 gives 3 and then 24.
    const uint8_t inward = (point.direction ^ 2) & 3;
    guest->direction = static_cast<uint8_t>(inward * 8);
    // The guest heads for the middle of the tile: clearing the low five bits takes an x of 100 to
    // the tile's edge at 96, and half a tile is added.
    GuestEnteringParkStart(*guest, inward, (point.x & ~31) + TileSize / 2, (point.y & ~31) + TileSize / 2);
    return guest;
}

// A cheap offer draws fewer extra guests: free entry to a park that costs almost nothing.
uint16_t CampaignProbability(uint8_t type, const RideRecord* ride) {
    const uint16_t fee = Park().entranceFee;
    uint16_t probability = MarketingGuestProbability[type];
    const bool cheap = (type == CampaignFreeEntry && fee < 4) ||
                       (type == CampaignHalfPriceEntry && fee < 6) ||
                       (type == CampaignFreeRides && ride != nullptr && ride->price < 3);
    // The shift divides by eight, so a chance of 400 drops to 50 out of 65,536.
    return cheap ? probability >> 3 : probability;
}

// Each running campaign makes its own draw, on top of the ordinary arrival in ParkStep, so one
// step can bring several guests.
void MarketingArrivals() {
    const ParkRecord& park = Park();
    for (uint8_t type = 0; type < MarketingCampaignTypeCount; type++) {
        if (park.marketingCampaignWeeks[type] == 0) continue;
        const uint16_t draw = static_cast<uint16_t>(RandomNext());
        const uint8_t subject = park.marketingCampaignSubject[type];
        // For campaigns that are not about a ride this may be null or some unrelated ride. That
        // does no harm: only free rides look at its price, and CampaignHasRide decides below
        // whether a ride is required.
        const RideRecord* ride = CampaignRide(subject);
        if (draw >= CampaignProbability(type, ride)) continue;
        // A campaign whose ride has gone brings nobody, as its voucher or target would point at
        // nothing.
        if (CampaignHasRide(type) && ride == nullptr) continue;
        Entity* guest = GuestArrive();
        if (guest == nullptr) continue;
        switch (type) {
        case CampaignFreeEntry:
        case CampaignHalfPriceEntry:
            GuestVoucherGive(*guest, type, 0);
            break;
        case CampaignFreeRides:
            GuestVoucherGive(*guest, type, subject);
            // A free ride guest gets both the voucher and the ride as a target; plain advertising
            // sets only the target.
            GuestRideTargetSet(*guest, subject);
            break;
        case CampaignFreeFoodOrDrink:
            GuestVoucherGive(*guest, type, subject);
            break;
        case CampaignRideAdvertising:
            GuestRideTargetSet(*guest, subject);
            break;
        default:
            break;
        }
    }
}

bool AllRegularScenariosCompleted() {
    for (int slot = 0; slot < ScenarioRegularCount; slot++) {
        if (ScenarioIndex.bestCompanyValues[slot] == ScenarioNotCompleted) return false;
    }
    return true;
}

// The new value must be in the index before it is saved, and before the check for all regular
// scenarios, which would otherwise miss the one just completed.
void ScenarioRecordWrite(uint16_t scenario, int32_t companyValue) {
    Park().flags |= ParkFlagObjectiveAchieved;
    ScenarioIndex.bestCompanyValues[scenario] = companyValue;
    Park().scenarioCompletedCompanyValue = companyValue;
    ScenarioIndexSave();
    if (AllRegularScenariosCompleted()) BonusScenarioInstall();
}

void ObjectiveAchieve() {
    ParkRecord& park = Park();
    const int32_t companyValue = park.companyValue;
    // A company value at a marker would read back as undecided or failed.
    const int32_t outcome = companyValue <= ObjectiveFailed ? ObjectiveFailed + 1 : companyValue;
    // Setting the outcome also stops ObjectiveCheck from deciding again, since it acts only while
    // the outcome is undecided.
    park.objectiveOutcome = outcome;
    GuestsCelebrate();

    const uint16_t scenario = GameState.scenarioNumber;
    // The outcome and the celebration already stand at this point; only the records are skipped.
    if (scenario >= ScenarioSlotCount) return; // a scenario without a place in the index
    const int32_t best = ScenarioIndex.bestCompanyValues[scenario];
    if (best == ScenarioNotCompleted) {
        // A first completion unlocks one more scenario. Taking 1 from the mask and combining
        // clears its lowest set bit, so binary 11000 becomes 10000. The zero test comes first
        // because counting trailing zeros of 0 is undefined, and the bit is cleared only when it
        // belongs to a regular scenario.
        const uint32_t locked = ScenarioIndex.lockMask;
        if (locked != 0 && __builtin_ctz(locked) < ScenarioRegularCount)
            ScenarioIndex.lockMask = locked & (locked - 1);
        ScenarioRecordWrite(scenario, outcome);
    } else if (outcome > best) {
        ScenarioRecordWrite(scenario, outcome);
    }
}

uint32_t OldLitterCount() {
    uint32_t count = 0;
    EntityListForEach(EntityListLitter, [&](Entity& entity) {
        if (entity.type != EntityTypeLitter) return;
        // Litter counts once it is 7680 ticks old, so freshly dropped litter does not touch the
        // rating yet.
        if (GameState.worldTicks - LitterOf(entity).creationTick >= LitterOldAge) count++;
    });
    return count;
}

} // namespace

void ParkHistoriesReset() {
    ParkRecord& park = Park();
    std::memset(park.parkRatingHistory, ByteHistoryNoValue, sizeof park.parkRatingHistory);
    std::memset(park.guestCountHistory, ByteHistoryNoValue, sizeof park.guestCountHistory);
    for (int week = 0; week < WeeklyHistoryLength; week++) {
        park.cashHistory[week] = HistoryNoValue;
        park.weeklyProfitHistory[week] = HistoryNoValue;
        park.parkValueHistory[week] = HistoryNoValue;
    }
    // Zero months marks a slot as empty, and GuestGenerationRateFor passes over it.
    for (AwardSlot& slot : park.awardSlots)
        slot.monthsLeft = 0;
}

// Puts the record into the state of a new, unnamed park. It has no entrance or arrival points yet,
// so GuestArrive returns null until the first point is set.
void ParkReset() {
    ParkRecord& park = Park();
    GameState.localPlayer = 0;
    park.nameTextId = TextUnnamedPark;
    park.nameArgument = 0;
    park.entranceX = EntranceNone;
    std::memcpy(park.staffUniformColours, UniformColoursDefault, sizeof park.staffUniformColours);
    park.flags = 0;
    park.guestsInPark = 0;
    park.guestsHeadingForPark = 0;
    park.guestsAtLastWeeklyUpdate = 0;
    park.guestTrend = GuestTrendSteady;
    park.parkRating = 0;
    park.guestGenerationProbability = 0;
    park.totalRideValueSurplus = 0;
    park.researchFundingLevel = 1;
    park.researchPriorities = 0xff;
    park.lastItemInvented = ResearchItemNone;
    std::memset(park.marketingCampaignWeeks, 0, sizeof park.marketingCampaignWeeks);
    std::memset(park.spareD34, 0, sizeof park.spareD34);
    // The list is cleared and then given its three end markers in a row, which leaves the invented
    // and the to-research sections both empty.
    std::memset(park.researchItemList, 0, sizeof park.researchItemList);
    ResearchEntrySet(park, 0, {ResearchEndOfInvented, 0});
    ResearchEntrySet(park, 1, {ResearchEndOfToResearch, 0});
    ResearchEntrySet(park, 2, {ResearchEndOfList, 0});
    FinanceReset();
    ScenarioIdentityReset();
    std::memset(park.sceneryItemsInvented, 0xff, sizeof park.sceneryItemsInvented);
    park.entranceFee = EntranceFeeDefault;
    park.arrivalPoints[0].x = ArrivalPointNone;
    park.arrivalPoints[1].x = ArrivalPointNone;
    ParkHistoriesReset();
    // Sets 32 bits here and 17 in the next word, marking 49 ride types as invented.
    park.rideTypesInvented[0] = 0xffffffff;
    park.rideTypesInvented[1] = 0x0001ffff;
    std::memset(park.vehicleTypesInvented, 0xff, sizeof park.vehicleTypesInvented);
}

void ParkNameClear() {
    Park().nameTextId = 0;
}

void ParkStep() {
    ParkRecord& park = Park();
    if (GameState.stepCounter % ParkEvaluationInterval == 0) {
        // The order matters: CompanyValueCalc reads the park value stored just before it, and
        // GuestGenerationRate reads the new rating.
        park.parkRating = ParkRatingCalc();
        park.parkValue = ParkValueCalc();
        park.companyValue = CompanyValueCalc();
        WindowInvalidateByClass(WindowClassFinances);
        park.guestGenerationProbability = GuestGenerationRate();
        WindowWidgetInvalidateByClass(WindowClassBottomToolbar, BottomToolbarLeftPanel);
        WindowInvalidateByClass(WindowClassPark);
    }
    // The low 16 bits of the draw give 0 to 65,535, so a probability of 0 brings nobody and 655 is
    // about one guest in a hundred steps.
    if (static_cast<uint16_t>(RandomNext()) < park.guestGenerationProbability) GuestArrive();
    MarketingArrivals();
}

// Walks the open rides in service once for two sums: how many guests they can hold, and how far
// their values exceed their prices. The surplus is stored for the fee test here and for the fee
// advice.
uint16_t GuestGenerationRate() {
    ParkRecord& park = Park();
    uint32_t capacity = 0;
    uint32_t surplus = 0;
    for (const RideRecord& ride : GameState.rideArray) {
        if (!RideExists(ride) || ride.status != RideStatusOpen || (ride.lifecycleFlags & RideOutOfService))
            continue;
        capacity += RideValueBonus(ride.type);
        const uint16_t value = ride.value;
        const uint16_t price = ride.price;
        // A ride priced above its value is left out, as the unsigned difference would wrap. A
        // value of 60 at a price of 40 adds 2 * 20 = 40.
        if (value != RideValueUnknown && value >= price) surplus += 2u * (value - price);
    }
    // Many good rides must not wrap round to a surplus that calls every fee too high.
    park.totalRideValueSurplus = static_cast<uint16_t>(std::min<uint32_t>(surplus, 0xffff));
    return GuestGenerationRateFor(static_cast<uint16_t>(std::min<uint32_t>(capacity, 0xffff)));
}

uint16_t GuestGenerationRateFor(uint16_t capacity) {
    const ParkRecord& park = Park();
    const uint32_t surplus = park.totalRideValueSurplus;
    // The base runs from 50, at a rating of 200 or less, to 700, at 850 or more. A rating of 700
    // gives 550.
    uint32_t probability = static_cast<uint32_t>(std::clamp(int{park.parkRating} - 200, 0, 650)) + 50;
    const uint32_t guests = uint32_t{park.guestsInPark} + park.guestsHeadingForPark;
    // The cuts multiply: a park over both its capacity and the crowd limit keeps a sixteenth of
    // its chance, so 550 becomes 137 and then 34.
    if (guests > capacity) probability >>= 2;
    if (guests > GuestCrowdLimit) probability >>= 2;
    const uint16_t fee = park.entranceFee;
    // With a surplus of 40, a fee of 60 quarters the chance, and a fee of 100 quarters it twice
    // because 50 is still above 40.
    if (fee > surplus) {
        probability >>= 2;
        if (fee / 2u > surplus) probability >>= 2;
    }
    // Awards compound in slot order, each working on the result of the last: two raising awards
    // take 400 to 500 and then 625.
    for (const AwardSlot& slot : park.awardSlots) {
        if (slot.monthsLeft == 0) continue;
        if (AwardLowersArrivals(slot.awardType))
            probability -= probability >> 2;
        else
            probability += probability >> 2;
    }
    return static_cast<uint16_t>(probability);
}

uint16_t ParkRatingCalc() {
    return ParkRatingCalc(GuestsMoodCount());
}

uint16_t ParkRatingCalc(GuestMoodCounts guestMoods) {
    const ParkRecord& park = Park();
    // The start equals the fixed deductions below, 150 + 500 + 200 + 200 + 100, so an empty park
    // comes to 0 and each part earns its share back.
    int64_t rating = 1150;

    const uint32_t guests = park.guestsInPark;
    rating -= 150 - int64_t{std::min<uint32_t>(guests, GuestCrowdLimit) / 13};
    rating -= 500;
    // The full 500 points are reached when five guests in six are happy. With half of them happy
    // it is 2 * 150 = 300. The zero test guards the division.
    if (guests != 0) rating += 2 * std::min<int64_t>(250, int64_t{300} * guestMoods.happy / guests);
    // Lost guests cost 7 points each beyond the first 25, so 30 of them cost 35.
    if (guestMoods.lost >= LostGuestsTolerated) rating -= 7 * int64_t{guestMoods.lost - LostGuestsTolerated};

    int64_t uptimeSum = 0;
    int64_t rideCount = 0;
    int64_t excitementSum = 0;
    int64_t intensitySum = 0;
    int64_t ratedCount = 0;
    for (const RideRecord& ride : GameState.rideArray) {
        if (!RideExists(ride)) continue;
        uptimeSum += 100 - ride.downtime;
        rideCount++;
        // A ride without ratings still counts towards the average uptime above, but not towards
        // the excitement and intensity figures.
        if (!RideRated(ride)) continue;
        excitementSum += static_cast<uint16_t>(ride.excitement) / 8;
        intensitySum += static_cast<uint16_t>(ride.intensity) / 8;
        ratedCount++;
    }
    rating -= 200;
    if (rideCount != 0) rating += 2 * (uptimeSum / rideCount);
    // This part rewards the amount of rides: each sum is capped at 1000, so together they win back
    // at most the 200 taken off.
    rating -= 200 - (std::min<int64_t>(excitementSum, 1000) + std::min<int64_t>(intensitySum, 1000)) / 10;

    rating -= 4 * int64_t{std::min(OldLitterCount(), LitterCountedLimit)};

    rating -= 100;
    if (ratedCount != 0) {
        // This part rewards balance, with averages of 46 and 65 as the ideal on the divided scale.
        // Averages of 60 and 75 lose 7 and 5, leaving 88 of the 100 points.
        const int64_t excitement = excitementSum / ratedCount;
        const int64_t intensity = intensitySum / ratedCount;
        rating += 100 - (std::min<int64_t>(50, std::abs(excitement - 46) / 2) +
                         std::min<int64_t>(50, std::abs(intensity - 65) / 2));
    }
    return static_cast<uint16_t>(std::clamp<int64_t>(rating, 0, ParkRatingHighest));
}

int32_t ParkValueCalc() {
    int64_t value = 0;
    for (const RideRecord& ride : GameState.rideArray) {
        const uint16_t rideValue = ride.value;
        if (!RideExists(ride) || rideValue == RideValueUnknown) continue;
        int64_t customers = 0;
        for (int period = 0; period < 10; period++)
            customers += ride.customerHistory[period];
        // A ride worth 20 with 100 recent customers and a bonus of 50 adds (100 + 200) * 20 =
        // 6000. The sum is kept in 64 bits until MoneySaturate narrows it.
        value += (customers + 4 * RideValueBonus(ride.type)) * rideValue;
    }
    value += 30 * int64_t{Park().guestsInPark};
    return MoneySaturate(value);
}

int32_t CompanyValueCalc() {
    const ParkRecord& park = Park();
    // Widening the first term makes the whole sum 64-bit, so a large value and cash cannot
    // overflow before the clamp.
    return MoneySaturate(int64_t{park.parkValue} + park.cash - park.loan);
}

void ParkMonthlyHistory() {
    ParkRecord& park = Park();
    const int difference = int{park.guestsInPark} - int{park.guestsAtLastWeeklyUpdate};
    // Must follow the difference above, which still needs the previous count. A change of 20 or
    // more either way sets the trend; 19 is steady.
    park.guestsAtLastWeeklyUpdate = park.guestsInPark;
    WindowWidgetInvalidateByClass(WindowClassBottomToolbar, BottomToolbarLeftPanel);
    park.guestTrend = difference <= -GuestTrendStep  ? GuestTrendFalling
                      : difference >= GuestTrendStep ? GuestTrendRising
                                                     : GuestTrendSteady;

    // The rating is worked out afresh instead of taken from the record. Divided by 4 it reaches
    // 249 at most, below the no-value marker.
    ByteHistoryPush(park.parkRatingHistory, static_cast<uint8_t>(ParkRatingCalc() / 4));
    WindowInvalidateByClass(WindowClassPark);
    const uint16_t guests = std::min<uint16_t>(park.guestsInPark, GuestHistoryLimit);
    ByteHistoryPush(park.guestCountHistory, static_cast<uint8_t>(guests / 10));
    WindowInvalidateByClass(WindowClassPark);

    WordHistoryPush(park.cashHistory, MoneySaturate(int64_t{park.cash} - park.loan));
    WindowInvalidateByClass(WindowClassFinances);
    const int32_t sum = park.weeklyEstimateSum;
    const uint16_t count = park.weeklyEstimateCount;
    // The average of the estimates gathered since the last call. With a count of 0 or 1 the sum is
    // used as it is, which also avoids dividing by zero.
    WordHistoryPush(park.weeklyProfitHistory, MoneySaturate(count > 1 ? sum / count : sum));
    // Sum and count are cleared together, so the next average starts afresh.
    park.weeklyEstimateSum = 0;
    park.weeklyEstimateCount = 0;
    WindowInvalidateByClass(WindowClassFinances);

    WordHistoryPush(park.parkValueHistory, MoneySaturate(park.parkValue));
}

void ParkSizeCount() {
    uint32_t owned = 0;
    for (int tileY = 0; tileY < MapSize; tileY++) {
        for (int tileX = 0; tileX < MapSize; tileX++) {
            const MapElement* surface = MapTileFirst(tileX, tileY);
            // Only tiles whose first element is a surface count, and a tile with both kinds of
            // ownership still counts once.
            if (surface == nullptr || surface->Type() != MapElementTypeSurface) continue;
            if (surface->SurfaceOwnership() & (OwnershipLandOwned | OwnershipConstructionRightsOwned))
                owned++;
        }
    }
    if (owned == Park().parkSize) return;
    Park().parkSize = static_cast<uint16_t>(owned);
    WindowInvalidateByClass(WindowClassPark);
}

void ObjectiveCheck() {
    const ParkRecord& park = Park();
    // The outcome is decided once; after that this returns early on each call.
    if (park.objectiveOutcome != ObjectiveUndecided) return;
    const uint8_t type = park.objectiveType;
    if (type != ObjectiveGuestsAndRating && type != ObjectiveParkValue) return;
    // A game loaded after its deadline is decided at once rather than never.
    if (GameState.dateMonth < MonthsPerYear * park.objectiveYear) return;

    bool achieved;
    // Compares the stored rating, which ParkStep refreshes, with the fixed minimum, and both
    // conditions must hold.
    if (type == ObjectiveGuestsAndRating)
        achieved = park.parkRating >= ObjectiveRatingNeeded && park.guestsInPark >= park.objectiveGuests;
    else
        achieved = park.parkValue >= park.objectiveParkValue;
    if (achieved)
        ObjectiveAchieve();
    else
        Park().objectiveOutcome = ObjectiveFailed;

    // The other windows are closed before the objective page opens, so the page is not caught by
    // the closing.
    WindowsCloseFloating();
    ParkWindowOpenObjectivePage();
}

uint16_t EntranceFeeAdviceText() {
    const ParkRecord& park = Park();
    const uint16_t fee = park.entranceFee;
    if (!(park.flags & ParkFlagOpen) || fee == 0) return 0;
    const uint32_t surplus = park.totalRideValueSurplus;
    // With a surplus of 200, a fee under 100 counts as cheap and one over 300 as too high;
    // anything between gives no advice. A closed or free park has already returned 0.
    if (fee < surplus / 2) return TextEntranceFeeCheap;
    if (fee > surplus + surplus / 2) return TextEntranceFeeTooHigh;
    return 0;
}

void EntranceFeeAdvice() {
    const uint16_t text = EntranceFeeAdviceText();
    if (text == 0) return;
    const ParkRecord& park = Park();
    // The subject carries the entrance position, x in the low 16 bits and y in the high 16.
    NewsAdd(NewsTypeLocation, text, uint32_t{park.entranceX} | uint32_t{park.entranceY} << 16);
}
