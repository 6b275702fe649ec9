#pragma once
// Ride ratings, calculated a state per step: a walk of one ride's track gathers what lies around
// it, then the ride type's rating routine turns that and the ride's test results into excitement,
// intensity and nausea, and the ride's value follows.
#include <cstddef>
#include <cstdint>

#pragma pack(push, 1)

// The incremental ratings calculation.
struct RideRatingCalcState {
    uint16_t currentX; // world units
    uint16_t currentY;
    uint16_t currentZ;
    uint16_t startX;
    uint16_t startY;
    uint16_t startZ;
    uint8_t currentRide;
    uint8_t state;        // RideRatingsState
    uint8_t currentPiece; // 0xff not yet known
    uint8_t landHeight;
    uint16_t statistics[29]; // by RideRatingStatistic
    uint8_t spare4a[62];
};

#pragma pack(pop)

static_assert(sizeof(RideRatingCalcState) == 136);
static_assert(offsetof(RideRatingCalcState, currentRide) == 12);
static_assert(offsetof(RideRatingCalcState, statistics) == 16);

enum RideRatingsState : uint8_t {
    RideRatingsStateNextRide = 0,
    RideRatingsStateInit = 1,
    RideRatingsStateWalkForward = 2,
    RideRatingsStateCalculate = 3,
    RideRatingsStateRestartBackward = 4,
    RideRatingsStateWalkBackward = 5,
};
inline constexpr int RideRatingsStateCount = 6;
inline constexpr uint8_t RideRatingsPieceUnknown = 0xff;
// A walk that has counted this many pieces is rated on what it gathered, so that no track, however
// it is joined, keeps the other rides from being rated.
inline constexpr uint16_t RideRatingsPieceCap = 4000;

// What the walk counts, per piece visited.
enum RideRatingStatistic : uint8_t {
    StatPieces = 0,
    StatOverWater = 1,          // water surface at or below the piece
    StatWaterAtPiece = 2,       // water surface exactly at the piece
    StatWaterJustBelow = 3,     // water surface 16 below
    StatWaterFarBelow = 4,      // water surface at least 128 below
    StatAtGroundLevel = 5,      //
    StatQueueBelow = 6,         // a queue whose top is at or below the piece's base
    StatQueueTouchingBelow = 7, // a queue's top at the piece's base
    StatQueueTouchingAbove = 8, // the piece's top at a queue's base
    StatPathTouchingBelow = 9,
    StatPathTouchingAbove = 10,
    StatOwnTrackTouching = 11,
    StatOwnTrackNear = 12, // 4 to 20 above or below
    StatOtherRideOnTile = 13,
    StatOtherRideTouching = 14,
    StatOtherRideNear = 15,
    StatSceneryBeside = 16,
    StatSceneryBelowBeside = 17,
    StatOwnStationTouching = 18,
    StatOwnStationNear = 19,
    StatLoopCrossingTrack = 20,
    StatLoopCrossingPath = 21,
    StatLoopThroughLoop = 22,
    StatUnderLoop = 23,
    StatPathBeside = 24,
    StatOtherRideBeside = 25,
    StatLandRisingBeside = 26,
    StatBrakes = 27,
    StatBoosters = 28,
};
inline constexpr int RideRatingStatisticCount = 29;

struct MapElement;
struct RideRecord;

// One state of the calculation per call; the frame tick calls it once per game step.
void RideRatingsStep();
// Adds the counts of the track element at world x, y (height currentZ) to the statistics.
void RideRatingsPieceStats(int32_t x, int32_t y, const MapElement& element);
// The ride's value from its stored ratings, its age and whether it has a twin of its type.
void RideValueUpdate(uint8_t ride);
// The ride type's rating routine: ratings, reliability decline factor, running cost and the share
// of its length under cover; nothing for a ride that needs a test run and has none.
void RideRatingsCalculate(uint8_t ride);
// The ride's running cost from its type's terms and its track.
void RideRunningCostUpdate(RideRecord& ride);
