#pragma once
// The ride store and the ride step.
#include <climits>
#include <cstddef>
#include <cstdint>

inline constexpr int RideCount = 255;
inline constexpr int RideTypeCount = 49;
inline constexpr int RideStationCount = 4;

inline constexpr uint8_t RideTypeNone = 0xff;
// A ride index that names no ride (a queue path of no ride, a channel playing none).
inline constexpr uint8_t RideNone = 0xff;
enum RideStatus : uint8_t { RideStatusClosed = 0, RideStatusOpen = 1, RideStatusTesting = 2 };

inline constexpr int RideTrainCount = 12;

// Departure flags (ride +0x76). Bit 5 is one bit with two meanings: on types with synchronised
// stations it holds a train until one stands at the station beside it, on types with music it
// plays the ride's music.
enum RideDepartFlag : uint8_t {
    RideDepartLoadMask = 0x07,
    RideDepartWaitForLoad = 0x08,
    RideDepartLeaveIfAnother = 0x10,
    RideDepartSynchroniseOrMusic = 0x20,
    RideDepartMinimumWait = 0x40,
    RideDepartMaximumWait = 0x80,
};

// Lifecycle flags of a ride.
enum RideLifecycleFlag : uint16_t {
    RideLifecycleTrainsExist = 0x0001,
    RideLifecycleTestResults = 0x0002,
    RideLifecycleTestInProgress = 0x0004,
    RideLifecycleRatedWithoutMeasurements = 0x0008,
    RideLifecycleRaceInProgress = 0x0010,
    RideLifecycleOnRidePhoto = 0x0020,
    RideLifecycleBreakdownPending = 0x0040,
    RideLifecycleBrokenDown = 0x0080,
    RideLifecycleInspectionDue = 0x0100,
    RideLifecycleQueueBusy = 0x0200,
    RideLifecycleCrashed = 0x0400,
    RideLifecycleStallReported = 0x0800,
    RideLifecycleOpenedOnce = 0x1000,
};

#pragma pack(push, 1)

struct RideVehicleColour {
    uint8_t body;
    uint8_t trim;
};

// A ride, byte for byte as saved; type 0xFF marks a free record. Tiles are tile x | tile y << 8
// (0xffff none); heights are element height units; four-entry arrays are per station.
struct RideRecord {
    uint8_t type;
    uint8_t trainType;
    uint16_t lifecycleFlags;
    uint8_t mode;
    uint8_t vehicleColourScheme; // bits 0-1
    RideVehicleColour vehicleColours[RideTrainCount];
    uint8_t trackMainColour;
    uint8_t trackAdditionalColour;
    uint8_t supportColour;
    uint8_t status;
    uint16_t name;          // text 1 for a default name, or a user string id
    uint16_t nameArgument1; // default: the short type name
    uint16_t nameArgument2; // default: the ride's number among rides of that name
    uint16_t overviewTile;
    uint16_t stationStart[RideStationCount];
    uint8_t stationHeight[RideStationCount];
    uint8_t stationLength[RideStationCount];
    uint8_t stationDeparture[RideStationCount]; // bits 0-6 countdown (0x7f held), bit 7 signal
    uint8_t trainAtStation[RideStationCount];   // 0xff none
    uint16_t stationEntrance[RideStationCount];
    uint16_t stationExit[RideStationCount];
    uint16_t queueLast[RideStationCount]; // entity index of the last person in the queue
    uint8_t queueLength[RideStationCount];
    uint16_t vehicles[RideTrainCount]; // first vehicle entity of each train, 0xffff none
    uint8_t departFlags;
    uint8_t stationCount;
    uint8_t trainCount;
    uint8_t carsPerTrain;
    uint8_t requestedTrainCount;
    uint8_t requestedCarsPerTrain;
    uint8_t maximumTrains;
    uint8_t carsPerTrainLimits; // low limit << 4 | high limit
    uint8_t minimumWaitingTime; // seconds
    uint8_t maximumWaitingTime;
    uint8_t operationOption;
    uint8_t boatHireReturnDirection;
    uint16_t boatHireReturnTile;
    uint8_t measurementSlot; // 0xff none
    uint8_t specialTrackElements;
    uint8_t spare086[2];
    int32_t highestSpeed; // 16.16
    int32_t averageSpeed; // 16.16
    uint8_t testRunCounters[2];
    uint8_t spare092[2];
    int32_t stationSectionLength[RideStationCount];
    uint16_t stationSectionTime[RideStationCount];
    int16_t highestVerticalG; // x 100
    int16_t lowestVerticalG;
    int16_t highestLateralG;
    int16_t smoothedVerticalG;
    int16_t smoothedLateralG;
    uint8_t testRunWordB6[2];
    uint16_t measurementFlags; // bit 0 below ground, bit 6 on a chain lift
    uint8_t testRunWordsBA[4];
    uint16_t ratingCounts[3];
    uint8_t undercoverAndInversions; // bits 5-7 share under cover in eighths, bits 0-4 inversions
    uint8_t dropsAndChainLifts;      // bits 0-5 drops, bits 6-7 chain lifts
    uint8_t dropStartHeight;
    uint8_t highestDropHeight;
    int32_t undergroundLength;
    uint8_t testRunWordCC[2];
    uint8_t undergroundCrossings; // bits 0-4 count, bit 5 on a slope, bit 6 on a bank
    uint8_t testRunByteCF;
    uint16_t customersThisPeriod;
    uint16_t periodStepCounter;   // 0..959
    uint16_t customerHistory[10]; // newest first
    uint16_t price;
    uint16_t chairliftBullwheelTile[2];
    uint8_t chairliftBullwheelHeight[2];
    int16_t excitement; // x 100; 0xffff not yet rated
    int16_t intensity;
    int16_t nausea;
    uint16_t value; // 0xffff unknown
    uint16_t chairliftBullwheelRotation;
    uint8_t satisfaction; // 0xff unknown
    uint8_t satisfactionVotes;
    uint8_t satisfactionVoteSum;
    uint8_t windowInvalidateFlags;
    uint8_t spare0fe[2];
    uint32_t totalCustomers;
    int32_t totalProfit;
    uint8_t popularity; // 0xff unknown
    uint8_t popularityVotes;
    uint8_t popularityVotesInFavour;
    uint8_t guestsOnRide;
    uint8_t musicStyle; // 0xff none
    uint8_t slidePersonCount;
    uint16_t slidePersonOrMazeTiles; // spiral slide: the person on it; hedge maze: its tile count
    uint8_t spare110[0x0e];
    uint8_t slidePersonShirtColour;
    uint8_t spare11f[7];
    uint8_t slideStepCounter;
    uint8_t spare127[9];
    uint16_t buildDate;   // the month counter when built
    uint16_t runningCost; // per period; 0xffff unknown
    uint16_t raceWinner;  // person entity, 0xffff none
    uint8_t spare136[2];
    uint32_t musicPosition;
    uint8_t breakdownReason;
    uint8_t mechanicStatus;
    uint16_t mechanic;
    uint8_t mechanicStation;
    uint8_t brokenTrain;
    uint8_t brokenCar;
    uint8_t lastBreakdownReason; // 0xff none
    uint16_t secondPrice;
    uint16_t reliability; // high byte percent, low byte fraction
    uint8_t reliabilityDeclineFactor;
    uint8_t downtime; // percent
    uint8_t inspectionInterval;
    uint8_t timeSinceInspection; // units of 2,048 steps, stops at 255
    uint8_t downtimeHistory[8];
    uint32_t firstItemSales;
    uint32_t secondItemSales;
    uint8_t breakdownSoundCounter;
    uint8_t mechanicCallCounter;
    uint8_t crashCountdown;
    uint8_t reachabilityNewsPause;
    int32_t incomePerHour; // 0x80000000 unknown
    int32_t profitPerHour;
    uint8_t queueTime[RideStationCount];
    uint8_t spare16c[0xf4]; // kept zero
};

#pragma pack(pop)

static_assert(sizeof(RideRecord) == 0x260);
#define RIDE_FIELD_AT(field, offset) static_assert(offsetof(RideRecord, field) == (offset), #field)
RIDE_FIELD_AT(type, 0x00);
RIDE_FIELD_AT(trainType, 0x01);
RIDE_FIELD_AT(lifecycleFlags, 0x02);
RIDE_FIELD_AT(mode, 0x04);
RIDE_FIELD_AT(vehicleColourScheme, 0x05);
RIDE_FIELD_AT(vehicleColours, 0x06);
RIDE_FIELD_AT(trackMainColour, 0x1e);
RIDE_FIELD_AT(trackAdditionalColour, 0x1f);
RIDE_FIELD_AT(supportColour, 0x20);
RIDE_FIELD_AT(status, 0x21);
RIDE_FIELD_AT(name, 0x22);
RIDE_FIELD_AT(nameArgument1, 0x24);
RIDE_FIELD_AT(nameArgument2, 0x26);
RIDE_FIELD_AT(overviewTile, 0x28);
RIDE_FIELD_AT(stationStart, 0x2a);
RIDE_FIELD_AT(stationHeight, 0x32);
RIDE_FIELD_AT(stationLength, 0x36);
RIDE_FIELD_AT(stationDeparture, 0x3a);
RIDE_FIELD_AT(trainAtStation, 0x3e);
RIDE_FIELD_AT(stationEntrance, 0x42);
RIDE_FIELD_AT(stationExit, 0x4a);
RIDE_FIELD_AT(queueLast, 0x52);
RIDE_FIELD_AT(queueLength, 0x5a);
RIDE_FIELD_AT(vehicles, 0x5e);
RIDE_FIELD_AT(departFlags, 0x76);
RIDE_FIELD_AT(stationCount, 0x77);
RIDE_FIELD_AT(trainCount, 0x78);
RIDE_FIELD_AT(carsPerTrain, 0x79);
RIDE_FIELD_AT(requestedTrainCount, 0x7a);
RIDE_FIELD_AT(requestedCarsPerTrain, 0x7b);
RIDE_FIELD_AT(maximumTrains, 0x7c);
RIDE_FIELD_AT(carsPerTrainLimits, 0x7d);
RIDE_FIELD_AT(minimumWaitingTime, 0x7e);
RIDE_FIELD_AT(maximumWaitingTime, 0x7f);
RIDE_FIELD_AT(operationOption, 0x80);
RIDE_FIELD_AT(boatHireReturnDirection, 0x81);
RIDE_FIELD_AT(boatHireReturnTile, 0x82);
RIDE_FIELD_AT(measurementSlot, 0x84);
RIDE_FIELD_AT(specialTrackElements, 0x85);
RIDE_FIELD_AT(highestSpeed, 0x88);
RIDE_FIELD_AT(averageSpeed, 0x8c);
RIDE_FIELD_AT(testRunCounters, 0x90);
RIDE_FIELD_AT(stationSectionLength, 0x94);
RIDE_FIELD_AT(stationSectionTime, 0xa4);
RIDE_FIELD_AT(highestVerticalG, 0xac);
RIDE_FIELD_AT(lowestVerticalG, 0xae);
RIDE_FIELD_AT(highestLateralG, 0xb0);
RIDE_FIELD_AT(smoothedVerticalG, 0xb2);
RIDE_FIELD_AT(smoothedLateralG, 0xb4);
RIDE_FIELD_AT(testRunWordB6, 0xb6);
RIDE_FIELD_AT(measurementFlags, 0xb8);
RIDE_FIELD_AT(testRunWordsBA, 0xba);
RIDE_FIELD_AT(ratingCounts, 0xbe);
RIDE_FIELD_AT(undercoverAndInversions, 0xc4);
RIDE_FIELD_AT(dropsAndChainLifts, 0xc5);
RIDE_FIELD_AT(dropStartHeight, 0xc6);
RIDE_FIELD_AT(highestDropHeight, 0xc7);
RIDE_FIELD_AT(undergroundLength, 0xc8);
RIDE_FIELD_AT(testRunWordCC, 0xcc);
RIDE_FIELD_AT(undergroundCrossings, 0xce);
RIDE_FIELD_AT(testRunByteCF, 0xcf);
RIDE_FIELD_AT(customersThisPeriod, 0xd0);
RIDE_FIELD_AT(periodStepCounter, 0xd2);
RIDE_FIELD_AT(customerHistory, 0xd4);
RIDE_FIELD_AT(price, 0xe8);
RIDE_FIELD_AT(chairliftBullwheelTile, 0xea);
RIDE_FIELD_AT(chairliftBullwheelHeight, 0xee);
RIDE_FIELD_AT(excitement, 0xf0);
RIDE_FIELD_AT(intensity, 0xf2);
RIDE_FIELD_AT(nausea, 0xf4);
RIDE_FIELD_AT(value, 0xf6);
RIDE_FIELD_AT(chairliftBullwheelRotation, 0xf8);
RIDE_FIELD_AT(satisfaction, 0xfa);
RIDE_FIELD_AT(satisfactionVotes, 0xfb);
RIDE_FIELD_AT(satisfactionVoteSum, 0xfc);
RIDE_FIELD_AT(windowInvalidateFlags, 0xfd);
RIDE_FIELD_AT(totalCustomers, 0x100);
RIDE_FIELD_AT(totalProfit, 0x104);
RIDE_FIELD_AT(popularity, 0x108);
RIDE_FIELD_AT(popularityVotes, 0x109);
RIDE_FIELD_AT(popularityVotesInFavour, 0x10a);
RIDE_FIELD_AT(guestsOnRide, 0x10b);
RIDE_FIELD_AT(musicStyle, 0x10c);
RIDE_FIELD_AT(slidePersonCount, 0x10d);
RIDE_FIELD_AT(slidePersonOrMazeTiles, 0x10e);
RIDE_FIELD_AT(slidePersonShirtColour, 0x11e);
RIDE_FIELD_AT(slideStepCounter, 0x126);
RIDE_FIELD_AT(buildDate, 0x130);
RIDE_FIELD_AT(runningCost, 0x132);
RIDE_FIELD_AT(raceWinner, 0x134);
RIDE_FIELD_AT(musicPosition, 0x138);
RIDE_FIELD_AT(breakdownReason, 0x13c);
RIDE_FIELD_AT(mechanicStatus, 0x13d);
RIDE_FIELD_AT(mechanic, 0x13e);
RIDE_FIELD_AT(mechanicStation, 0x140);
RIDE_FIELD_AT(brokenTrain, 0x141);
RIDE_FIELD_AT(brokenCar, 0x142);
RIDE_FIELD_AT(lastBreakdownReason, 0x143);
RIDE_FIELD_AT(secondPrice, 0x144);
RIDE_FIELD_AT(reliability, 0x146);
RIDE_FIELD_AT(reliabilityDeclineFactor, 0x148);
RIDE_FIELD_AT(downtime, 0x149);
RIDE_FIELD_AT(inspectionInterval, 0x14a);
RIDE_FIELD_AT(timeSinceInspection, 0x14b);
RIDE_FIELD_AT(downtimeHistory, 0x14c);
RIDE_FIELD_AT(firstItemSales, 0x154);
RIDE_FIELD_AT(secondItemSales, 0x158);
RIDE_FIELD_AT(breakdownSoundCounter, 0x15c);
RIDE_FIELD_AT(mechanicCallCounter, 0x15d);
RIDE_FIELD_AT(crashCountdown, 0x15e);
RIDE_FIELD_AT(reachabilityNewsPause, 0x15f);
RIDE_FIELD_AT(incomePerHour, 0x160);
RIDE_FIELD_AT(profitPerHour, 0x164);
RIDE_FIELD_AT(queueTime, 0x168);
RIDE_FIELD_AT(spare16c, 0x16c);
#undef RIDE_FIELD_AT

// Window refresh flags of a ride (+0xfd).
enum RideWindowFlag : uint8_t {
    RideWindowCustomers = 0x01,
    RideWindowIncome = 0x02,
    RideWindowMain = 0x04,
    RideWindowStatus = 0x08,
    RideWindowMaintenance = 0x10,
};

inline constexpr uint16_t RideStationNone = 0xffff;
inline constexpr uint8_t RideStationCountdownHeld = 0x7f;
inline constexpr uint8_t RideStationSignal = 0x80;
inline constexpr uint16_t RideRunningCostUnknown = 0xffff;
inline constexpr int32_t RideMoneyPerHourUnknown = INT32_MIN;
inline constexpr uint8_t RideMusicNone = 0xff;
// Periods of the customer history, in steps.
inline constexpr uint16_t RideCustomerPeriodSteps = 960;
inline constexpr int RideCustomerHistoryLength = 10;

// Inspection interval settings (texts 1940 + setting); thresholds in units of 2,048 steps, 0 never.
inline constexpr int InspectionIntervalCount = 7;
inline constexpr uint8_t InspectionIntervalSteps[InspectionIntervalCount] = {10, 20, 30, 45, 60, 120, 0};

// The first record of the ride array in the game state; fixed for the program's life.
extern RideRecord* const RideStore;
// The record of a used ride of a known type, or null. Inline: every train and guest asks for its
// ride each step.
inline RideRecord* RideGet(uint8_t ride) {
    if (ride >= RideCount) return nullptr;
    RideRecord& record = RideStore[ride];
    return record.type < RideTypeCount ? &record : nullptr;
}
struct MapElement;
// The station's piece: the track record on the station's start tile at the station's height, with
// the tile's world x, y; null when the station has none.
// World x, y of a packed tile position (x + y << 8); false for none or a tile off the map.
bool TileWorld(uint16_t tile, int32_t& x, int32_t& y);
MapElement* RideStationElement(const RideRecord& ride, int station, int32_t& x, int32_t& y);

// The new ride window's remembered choice: the category shown and the type picked in each.
struct NewRideSelectionState {
    uint8_t category;
    uint8_t rememberedType[6]; // 0xff none
};
extern NewRideSelectionState NewRideSelection;
// What the ride list shows about each ride (0..7).
extern uint8_t RideListInfoType;

// The highest a ride type's track may stand above its supports' footing, in 4-unit land steps;
// 255 = no limit.
inline constexpr uint8_t RideSupportHeightUnlimited = 255;
uint8_t RideTypeSupportHeightLimit(uint8_t rideType);

void RideStoreReset();
// What a change to a ride's track sets in motion; the track commands call them after each change.
// Stops the ride's trains and measurements.
void RideRunningReset(uint8_t ride);
// Numbers the stations' platforms and finds each entrance and exit its station again.
void RideStationsReassign(uint8_t ride);
// Fits the ride's train settings to its stations.
void RideVehiclesUpdateSettings(uint8_t ride);
void RidesStep();
void RideSelectionReset();
void RidesRunningCostsCharge();
// New per-run values for every train of the ride, before a race starts.
void RideVehiclesRandomise(RideRecord& ride);
