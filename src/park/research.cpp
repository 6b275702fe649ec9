/*
 * Runs research over one ordered list in the park record, split by markers into an invented part,
 * a part still to research and swap pairs. ResearchInit prepares the list and the invented bits at
 * scenario start. After that ResearchStep adds progress, and each full stage moves on: pick an
 * item, design it, complete it. ResearchPickNext moves the picked item into the invented part, and
 * ResearchItemInvent later sets its bit and announces it. The rest of the game asks the bits, not
 * the list, what may be built.
 */
#include "park/research.h"

#include <bit>
#include <cstring>
#include <utility>

#include "core/date.h"
#include "core/game_state_image.h"
#include "core/random.h"
#include "core/scenery_tool.h"
#include "gfx/text_format.h"
#include "park/finance.h"
#include "park/news.h"
#include "platform/files.h"
#include "rides/ride.h"
#include "rides/ride_type.h"
#include "rides/vehicle_types.h"
#include "ui/window_invalidate.h"

namespace {

constexpr int EntryBytes = 5;
static_assert(sizeof ParkRecord::researchItemList[0] == EntryBytes);
// One more than the 16-bit progress field can hold, so a full stage shows only in a 32-bit sum.
constexpr uint32_t StageLength = 0x10000;
constexpr int FeatureBitCount = 32;
constexpr uint16_t TextNewRide = 2062;
constexpr uint16_t TextNewVehicle = 2063;
constexpr uint16_t TextNewTrackFeature = 2064;
constexpr uint16_t TextNewScenery = 2065;
constexpr uint16_t VehicleNameFirstText = 994;

// The name of each special track feature in the news; 0: the feature is announced by no news.
constexpr uint16_t TrackFeatureTextTable[FeatureBitCount] = {
    0, 0,    2880, 0,    0,    0,    0,    2883, 0,    0,    0,    0,    0,    2881, 0, 0,
    0, 2885, 2887, 2888, 2890, 2892, 2894, 2898, 2896, 2897, 2906, 2909, 2913, 0,    0, 0,
};
// These two pin positions 7 and 28 of the table, so an entry added or dropped before them stops
// the build.
static_assert(TrackFeatureTextTable[TrackFeatureVerticalLoop] == 2883);
static_assert(TrackFeatureTextTable[TrackFeatureVerticalTrack] == 2913);

ParkRecord& Park() {
    return GameState.parkRecord;
}

// The index of the first entry holding `marker`, or ResearchItemCapacity when the list has none.
int MarkerFind(const ParkRecord& park, uint32_t marker, int from = 0) {
    for (int index = from; index < ResearchItemCapacity; index++)
        if (ResearchEntryGet(park, index).item == marker) return index;
    // The capacity is one past the last index, so loops starting after a missing marker do not
    // run.
    return ResearchItemCapacity;
}

bool BitTest(const uint32_t* words, uint32_t bit) {
    return (words[bit / 32] >> (bit % 32)) & 1;
}

void BitSet(uint32_t* words, uint32_t bit) {
    words[bit / 32] |= uint32_t{1} << (bit % 32);
}

uint8_t RideTypeOf(uint32_t item) {
    // Bits 8 to 15 hold the ride type of vehicles and track features: 0x20503 is vehicle 3 of ride
    // type 5. For a plain ride type item the type is in the low byte instead.
    return uint8_t(item >> 8);
}

// Vehicles and track features wait for their ride type.
bool Eligible(const ParkRecord& park, uint32_t item) {
    // Scenery sets and ride types lie below the first vehicle number and wait for nothing.
    return item < ResearchItemVehicleFirst || BitTest(park.rideTypesInvented, RideTypeOf(item));
}

void ResearchWindowRedraw() {
    WindowInvalidateByClass(WindowClassResearch);
}

void ScenerySetInvent(ParkRecord& park, uint8_t set) {
    if (set >= SceneryTabCount) return;
    // The master list ends with SceneryItemNone. The bits must be set before SceneryListsRebuild
    // below, so that the rebuilt lists can include the new items.
    for (const uint16_t* item = SceneryTabMasterLists[set]; *item != SceneryItemNone; item++)
        BitSet(park.sceneryItemsInvented, *item);
    FormatArgsSet16(0, uint16_t(ScenerySetNameTextFirst + set));
    NewsAdd(NewsTypeResearch, TextNewScenery, ResearchItemScenerySet(set));
    SceneryListsRebuild();
    WindowInvalidateByClass(WindowClassScenery);
}

// Swaps the places of two items in the part before the end of the research list.
void ItemsExchange(ParkRecord& park, uint32_t a, uint32_t b, int toResearchEnd) {
    int first = -1, second = -1;
    for (int index = 0; index < toResearchEnd; index++) {
        const uint32_t item = ResearchEntryGet(park, index).item;
        if (item == a && first < 0)
            first = index;
        else if (item == b && second < 0)
            second = index;
    }
    // Unless both items are found before the end marker, the list stays as it is.
    if (first < 0 || second < 0) return;
    // The whole entry moves, so each item keeps its category.
    const ResearchEntry entryFirst = ResearchEntryGet(park, first);
    ResearchEntrySet(park, first, ResearchEntryGet(park, second));
    ResearchEntrySet(park, second, entryFirst);
}

void SwapPairsDraw(ParkRecord& park) {
    const int toResearchEnd = MarkerFind(park, ResearchEndOfToResearch);
    const int listEnd = MarkerFind(park, ResearchEndOfList, toResearchEnd);
    const uint32_t draw = RandomNext();
    // The pairs stand two by two between the last two markers. A clear bit swaps the pair's items:
    // a draw ending in binary 01 leaves pair 0 alone and swaps pair 1.
    for (int pair = 0, at = toResearchEnd + 1; at + 1 < listEnd; pair++, at += 2) {
        // More pairs than bits reuse the bits from the lowest.
        if ((draw >> (pair % 32)) & 1) continue;
        ItemsExchange(park, ResearchEntryGet(park, at).item, ResearchEntryGet(park, at + 1).item,
                      toResearchEnd);
    }
}

} // namespace

ResearchEntry ResearchEntryGet(const ParkRecord& park, int index) {
    // An entry is five packed bytes, the item in little-endian order and then the category, so it
    // is read bytewise rather than as a struct.
    const uint8_t* bytes = park.researchItemList[index];
    return {LoadLittle32(bytes), bytes[4]};
}

void ResearchEntrySet(ParkRecord& park, int index, ResearchEntry entry) {
    uint8_t* bytes = park.researchItemList[index];
    for (int i = 0; i < 4; i++)
        bytes[i] = uint8_t(entry.item >> (8 * i));
    bytes[4] = entry.category;
}

bool ResearchItemValid(uint32_t item) {
    // The upper half is the kind. Markers have 0xffff there and are rejected by the default case,
    // also when they turn up out of order in a list.
    switch (item >> 16) {
    case 0:
        return item < SceneryTabCount;
    case 1:
        return (item & 0xffff) < RideTypeCount;
    case 2:
        return RideTypeOf(item) < RideTypeCount && (item & 0xff) < VehicleTypeCount;
    case 3:
        return RideTypeOf(item) < RideTypeCount && (item & 0xff) < FeatureBitCount;
    default:
        return false;
    }
}

bool ResearchListValid(const ParkRecord& park) {
    constexpr uint32_t Markers[] = {ResearchEndOfInvented, ResearchEndOfToResearch, ResearchEndOfList};
    int markersSeen = 0;
    for (int index = 0; index < ResearchItemCapacity; index++) {
        const ResearchEntry entry = ResearchEntryGet(park, index);
        if (entry.item == Markers[markersSeen]) {
            // Entries after the third marker are not checked. Returning here also keeps
            // markersSeen within the array.
            if (++markersSeen == int(std::size(Markers))) return true;
            continue;
        }
        if (!ResearchItemValid(entry.item) || entry.category >= ResearchCategoryCount) return false;
    }
    return false;
}

void ResearchInit() {
    ParkRecord& park = Park();
    // Must come before the invented part is walked: a swap can carry an item across the first
    // marker and so change what the park starts with.
    SwapPairsDraw(park);
    std::memset(park.rideTypesInvented, 0, sizeof park.rideTypesInvented);
    std::memset(park.vehicleTypesInvented, 0, sizeof park.vehicleTypesInvented);
    std::memset(park.trackFeatureAvailability, 0, sizeof park.trackFeatureAvailability);
    // The table supplies the features each ride type has from the start; inventing a feature adds
    // its bit to these words.
    std::memcpy(park.trackFeatureAvailability, RideTypeTrackFeatureAvailability,
                sizeof RideTypeTrackFeatureAvailability);
    std::memset(park.sceneryItemsInvented, 0, sizeof park.sceneryItemsInvented);
    const int inventedEnd = MarkerFind(park, ResearchEndOfInvented);
    for (int index = 0; index < inventedEnd; index++)
        ResearchItemInvent(ResearchEntryGet(park, index).item);
    SceneryListsRebuild();
    // Each ResearchItemInvent call above set this field, so it is cleared only after the loop.
    park.lastItemInvented = ResearchItemNone;
    park.researchStage = ResearchStageInitial;
    park.researchProgress = 0;
    ResearchExpectedDate();
}

void ResearchStep() {
    if (GameState.worldTicks % ResearchStepInterval != 0) return;
    ParkRecord& park = Park();
    const uint8_t funding = park.researchFundingLevel;
    if (funding >= ResearchFundingLevelCount) return;
    // At level 0 the rate is 0, so no stage ever fills. At 160 a stage takes 410 steps, or 13120
    // ticks.
    const uint32_t progress = uint32_t(park.researchProgress) + ResearchRateTable[funding];
    // The stored value wraps when a stage fills: 65500 + 160 = 65660 is kept as 124. Each case
    // below then resets it to 0, so the excess is dropped.
    park.researchProgress = uint16_t(progress);
    if (progress < StageLength) return;
    switch (park.researchStage) {
    case ResearchStageInitial:
        // Picking resets the progress and sets the stage itself, as it may find nothing to
        // research.
        ResearchPickNext();
        break;
    case ResearchStageDesigning:
        park.researchProgress = 0;
        park.researchStage = ResearchStageCompleting;
        ResearchWindowRedraw();
        break;
    default:
        ResearchItemInvent(park.researchItemInProgress);
        park.researchProgress = 0;
        park.researchStage = ResearchStageInitial;
        ResearchWindowRedraw();
        break;
    }
    ResearchExpectedDate();
}

void ResearchPickNext() {
    ParkRecord& park = Park();
    const int inventedEnd = MarkerFind(park, ResearchEndOfInvented);
    const int toResearchEnd = MarkerFind(park, ResearchEndOfToResearch, inventedEnd);
    int chosen = -1;
    // The first pass takes the earliest eligible item in a prioritised category. The second
    // ignores priorities, so research goes on when those categories have run out.
    for (int pass = 0; pass < 2 && chosen < 0; pass++) {
        for (int index = inventedEnd + 1; index < toResearchEnd; index++) {
            const ResearchEntry entry = ResearchEntryGet(park, index);
            if (!Eligible(park, entry.item)) continue;
            if (pass == 0 && !((park.researchPriorities >> entry.category) & 1)) continue;
            chosen = index;
            break;
        }
    }
    ResearchWindowRedraw();
    if (chosen < 0) {
        // With nothing eligible the stage stays initial, and the next try comes after another full
        // stage of progress.
        park.researchProgress = 0;
        park.researchStage = ResearchStageInitial;
        return;
    }
    const ResearchEntry entry = ResearchEntryGet(park, chosen);
    // The item moves in front of the end of the invented part.
    for (int index = chosen; index > inventedEnd; index--)
        ResearchEntrySet(park, index, ResearchEntryGet(park, index - 1));
    ResearchEntrySet(park, inventedEnd, entry);
    park.researchItemInProgress = entry.item;
    park.researchCategoryInProgress = entry.category;
    park.researchProgress = 0;
    park.researchStage = ResearchStageDesigning;
}

bool ResearchItemNameArguments(uint32_t item, uint8_t* bytes) {
    if (!ResearchItemValid(item)) return false;
    const uint8_t low = uint8_t(item);
    uint16_t text = 0;
    switch (item >> 16) {
    case 0:
        text = uint16_t(ScenerySetNameTextFirst + low);
        break;
    case 1:
        text = uint16_t(RideTypeNameFirstText + (item & 0xffff));
        break;
    case 2:
        text = uint16_t(VehicleNameFirstText + low);
        break;
    default:
        text = TrackFeatureTextTable[low % FeatureBitCount];
        break;
    }
    // A track feature without a name ends here, and the caller's bytes stay untouched.
    if (text == 0) return false;
    std::memcpy(bytes, &text, sizeof text);
    return true;
}

void ResearchItemInvent(uint32_t item) {
    ParkRecord& park = Park();
    // Recorded even for an item that fails the check below, which then sets no bit and adds no
    // news.
    park.lastItemInvented = item;
    ResearchWindowRedraw();
    if (!ResearchItemValid(item)) return;
    const uint8_t rideType = RideTypeOf(item);
    const uint8_t low = uint8_t(item);
    switch (item >> 16) {
    case 0:
        ScenerySetInvent(park, low);
        // Returns early because ScenerySetInvent invalidates the scenery window; the other kinds
        // go on to invalidate the new ride window.
        return;
    case 1:
        BitSet(park.rideTypesInvented, item & 0xffff);
        FormatArgsSet16(0, uint16_t(RideTypeNameFirstText + (item & 0xffff)));
        NewsAdd(NewsTypeResearch, TextNewRide, item);
        break;
    case 2:
        BitSet(park.vehicleTypesInvented, low);
        FormatArgsSet16(0, uint16_t(RideTypeNameFirstText + rideType));
        FormatArgsSet16(2, uint16_t(VehicleNameFirstText + low));
        NewsAdd(NewsTypeResearch, TextNewVehicle, item);
        break;
    default:
        // Each ride type has one 32-bit word of features, and the validity check has already kept
        // low under 32.
        BitSet(&park.trackFeatureAvailability[rideType], low);
        if (TrackFeatureTextTable[low] != 0) {
            FormatArgsSet16(0, uint16_t(RideTypeNameFirstText + rideType));
            FormatArgsSet16(2, TrackFeatureTextTable[low]);
            NewsAdd(NewsTypeResearch, TextNewTrackFeature, item);
        }
        break;
    }
    WindowInvalidateByClass(WindowClassNewRide);
}

bool ResearchRideTypeInvented(uint8_t rideType) {
    return BitTest(Park().rideTypesInvented, rideType);
}

bool ResearchTrainTypeInvented(uint8_t trainType) {
    return BitTest(Park().vehicleTypesInvented, trainType);
}

uint32_t ResearchTrackFeatureAvailability(uint8_t rideType) {
    return Park().trackFeatureAvailability[rideType];
}

void ResearchExpectedDate() {
    ParkRecord& park = Park();
    const uint8_t funding = park.researchFundingLevel;
    const uint8_t stage = park.researchStage;
    // No date can be given before an item is picked, or when the rate is 0, which would also
    // divide by zero below.
    if (stage == ResearchStageInitial || stage > ResearchStageCompleting ||
        funding >= ResearchFundingLevelCount || ResearchRateTable[funding] == 0) {
        park.researchExpectedDay = ResearchExpectedDayUnknown;
        return;
    }
    // Designing still has the completing stage after it, hence two lengths. At progress 0 and rate
    // 160, 131072 / 160 gives 819 whole steps, or 26208 ticks.
    const uint32_t left =
        (stage == ResearchStageDesigning ? 2 * StageLength : StageLength) - park.researchProgress;
    const uint32_t steps = left / ResearchRateTable[funding] * ResearchStepInterval;
    // Month progress is a 16-bit fraction, so the upper half of the sum counts whole months
    // passed. The lower half scales to a day counted from 0: 0x8000 in a 30-day month gives 15.
    const uint32_t reached = GameState.dateMonthProgress + steps * MonthProgressPerStep;
    const uint8_t month = uint8_t((GameState.dateMonth + (reached >> 16)) % MonthsPerYear);
    park.researchExpectedDay = uint8_t(((reached & 0xffff) * DaysPerMonth[month]) >> 16);
    park.researchExpectedMonth = month;
}

void ResearchFundingCharge() {
    const uint8_t funding = Park().researchFundingLevel;
    if (funding >= ResearchFundingLevelCount) return;
    // The table holds monthly costs and a quarter is taken per charge: level 3 pays 4000 / 4 =
    // 1000.
    CashSpendAs(ExpenditureResearch, ResearchCostTable[funding] / 4);
}

uint8_t ResearchCategoriesLeft() {
    const ParkRecord& park = Park();
    const int inventedEnd = MarkerFind(park, ResearchEndOfInvented);
    const int toResearchEnd = MarkerFind(park, ResearchEndOfToResearch, inventedEnd);
    uint8_t categories = 0;
    // An item being researched already sits before the first marker, so it no longer counts here.
    // If only categories 0 and 4 remain, the result is 0x11.
    for (int index = inventedEnd + 1; index < toResearchEnd; index++) {
        const uint8_t category = ResearchEntryGet(park, index).category;
        if (category < ResearchCategoryCount) categories |= uint8_t(1u << category);
    }
    return categories;
}

int ResearchInventedCount() {
    int count = 0;
    // Counts ride types alone; vehicles, track features and scenery do not add to it.
    for (uint32_t word : Park().rideTypesInvented)
        count += std::popcount(word);
    return count;
}
