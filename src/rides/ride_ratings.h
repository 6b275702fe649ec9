#pragma once
// Ride ratings, calculated a state per step.
#include <cstdint>

// The incremental ratings calculation. Its fields are named as the work that owns it is built.
struct RideRatingCalcState {
    uint8_t bytes[136];
};
static_assert(sizeof(RideRatingCalcState) == 136);

void RideRatingsStep();
