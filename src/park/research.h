#pragma once
// Research: an ordered list of items, some invented at the start, the rest found one by one in
// three stages at a pace the funding sets.
#include <cstdint>

#include "core/game_command.h"
#include "park/park_record.h"

inline constexpr int ResearchFundingLevelCount = 4;
// Monthly cost of each research funding level.
inline constexpr int32_t ResearchCostTable[ResearchFundingLevelCount] = {0, 1000, 2000, 4000};
// Progress made every 32 ticks at each funding level; a stage is 0x10000.
inline constexpr uint16_t ResearchRateTable[ResearchFundingLevelCount] = {0, 160, 250, 400};
inline constexpr uint32_t ResearchStepInterval = 32;

enum ResearchCategory : uint8_t {
    ResearchCategoryRollerCoaster = 0,
    ResearchCategoryThrillRide = 1,
    ResearchCategoryGentleRide = 2,
    ResearchCategoryShop = 3,
    ResearchCategoryScenery = 4,
    ResearchCategoryRideImprovements = 5,
};
inline constexpr int ResearchCategoryCount = 6;
inline constexpr uint8_t ResearchCategoriesAll = (1u << ResearchCategoryCount) - 1;
inline constexpr uint16_t ResearchCategoryFirstText = 2278;
// Ride type t is named by text t + 2.
inline constexpr uint16_t RideTypeNameFirstText = 2;

enum ResearchStage : uint8_t {
    ResearchStageInitial = 0,
    ResearchStageDesigning = 1,
    ResearchStageCompleting = 2,
};

// Markers in the list: the end of the invented part, of the part still to research (pairs that may
// swap at scenario start follow it), of the list.
inline constexpr uint32_t ResearchEndOfInvented = 0xffffffff;
inline constexpr uint32_t ResearchEndOfToResearch = 0xfffffffe;
inline constexpr uint32_t ResearchEndOfList = 0xfffffffd;
inline constexpr uint32_t ResearchItemNone = 0xffffffff;
inline constexpr uint8_t ResearchExpectedDayUnknown = 0xff;

// Research items by kind: scenery set n, ride type t, vehicle v of ride type t, track feature f of t.
inline constexpr uint32_t ResearchItemRideTypeFirst = 0x10000;
inline constexpr uint32_t ResearchItemVehicleFirst = 0x20000;
inline constexpr uint32_t ResearchItemTrackFeatureFirst = 0x30000;
constexpr uint32_t ResearchItemScenerySet(uint8_t set) {
    return set;
}
constexpr uint32_t ResearchItemRideType(uint8_t rideType) {
    return ResearchItemRideTypeFirst | rideType;
}
constexpr uint32_t ResearchItemVehicle(uint8_t rideType, uint8_t vehicle) {
    return ResearchItemVehicleFirst | uint32_t(rideType) << 8 | vehicle;
}
constexpr uint32_t ResearchItemTrackFeature(uint8_t rideType, uint8_t feature) {
    return ResearchItemTrackFeatureFirst | uint32_t(rideType) << 8 | feature;
}

struct ResearchEntry {
    uint32_t item;
    uint8_t category;
};
ResearchEntry ResearchEntryGet(const ParkRecord& park, int index);
void ResearchEntrySet(ParkRecord& park, int index, ResearchEntry entry);
// Whether a list read from a file can be used: the three markers in order within its 200 entries
// and every item one the game has.
bool ResearchListValid(const ParkRecord& park);
// Whether the item names something the game has (a ride type, vehicle, scenery set or feature).
bool ResearchItemValid(uint32_t item);

// At scenario start: swap pairs drawn, everything before the first marker invented.
void ResearchInit();
// Every game step; acts every 32 ticks.
void ResearchStep();
void ResearchPickNext();
void ResearchItemInvent(uint32_t item);
void ResearchExpectedDate();
// The weekly cost of the funding level.
void ResearchFundingCharge();
// Bit n: category n still has items to research.
uint8_t ResearchCategoriesLeft();
int ResearchInventedCount();
// What the park may build now: a ride type, a train type (research's vehicle type v is train type v).
bool ResearchRideTypeInvented(uint8_t rideType);
bool ResearchTrainTypeInvented(uint8_t trainType);
// The park's availability word of a ride type: its groups of special track pieces.
uint32_t ResearchTrackFeatureAvailability(uint8_t rideType);
// The item's name as one text argument (its text id, then that text's own arguments; at most 8
// bytes); false for an item without a name.
bool ResearchItemNameArguments(uint32_t item, uint8_t* bytes);

// Command 45: values[0] 0 sets the funding level to values[1]; otherwise values[1] are the priorities.
int32_t ResearchFundingSet(uint16_t flags, GameCommandArgs& args);
inline constexpr uint16_t TextCantChangeResearch = GameCommandNoText;
int32_t ResearchFundingLevelSend(uint8_t level, uint16_t flags = GameCommandFlagApply);
int32_t ResearchPrioritiesSend(uint8_t priorities, uint16_t flags = GameCommandFlagApply);
