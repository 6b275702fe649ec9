#pragma once
// The ride store and the ride step.
#include <cstdint>

inline constexpr int RideCount = 255;
inline constexpr int RideTypeCount = 49;

// A ride; type 0xFF marks a free record. Its fields are named as the work that owns it is built.
struct RideRecord {
    uint8_t bytes[608];
};
static_assert(sizeof(RideRecord) == 608);

void RideStoreReset();
void RidesStep();
void RideSelectionReset();
void RidesRunningCostsCharge();
