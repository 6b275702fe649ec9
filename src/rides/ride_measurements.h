#pragma once
// Ride measurements (data logging).
#include <cstdint>

inline constexpr int RideMeasurementSlotCount = 8;

// The test data logged for one ride. Its fields are named as the work that owns it is built.
struct RideMeasurementSlot {
    uint8_t bytes[19212];
};
static_assert(sizeof(RideMeasurementSlot) == 19212);

void RideMeasurementsStep();
