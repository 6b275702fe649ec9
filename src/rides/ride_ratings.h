#pragma once
// Ride ratings, calculated a state per step.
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
    uint8_t state;        // 0..5
    uint8_t currentPiece; // 0xff not yet known
    uint8_t landHeight;
    uint16_t statistics[29];
    uint8_t spare4a[62];
};

#pragma pack(pop)

static_assert(sizeof(RideRatingCalcState) == 136);
static_assert(offsetof(RideRatingCalcState, currentRide) == 12);
static_assert(offsetof(RideRatingCalcState, statistics) == 16);

void RideRatingsStep();
