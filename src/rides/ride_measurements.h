#pragma once
// Ride measurements (data logging): eight slots, shared by all rides, that record one train's
// speed, height and G forces along its circuit for the ride window's graphs.
#include <cstddef>
#include <cstdint>

inline constexpr int RideMeasurementSlotCount = 8;
inline constexpr int RideMeasurementSampleCount = 4800;
inline constexpr uint8_t RideMeasurementNone = 0xff;

enum RideMeasurementFlag : uint8_t {
    RideMeasurementRecording = 0x01, // a train has been chosen
    RideMeasurementWaiting = 0x02,   // for the train to depart again
    RideMeasurementGForces = 0x04,
};

#pragma pack(push, 1)
struct RideMeasurementSlot {
    uint8_t ride; // RideMeasurementNone: unused
    uint8_t flags;
    uint32_t lastAsked;                           // WorldTicks
    uint16_t sampleCount;                         // samples holding data
    uint16_t sampleIndex;                         // the sample being taken
    uint8_t train;                                // being measured
    uint8_t station;                              // that train departed from
    int8_t verticalG[RideMeasurementSampleCount]; // G / 8
    int8_t lateralG[RideMeasurementSampleCount];
    uint8_t speed[RideMeasurementSampleCount];  // absolute velocity x 5 >> 16
    uint8_t height[RideMeasurementSampleCount]; // z / 4
};
#pragma pack(pop)
static_assert(sizeof(RideMeasurementSlot) == 19212);
static_assert(offsetof(RideMeasurementSlot, verticalG) == 0x0c);
static_assert(offsetof(RideMeasurementSlot, lateralG) == 0x12cc);
static_assert(offsetof(RideMeasurementSlot, speed) == 0x258c);
static_assert(offsetof(RideMeasurementSlot, height) == 0x384c);

inline constexpr uint16_t TextDataLoggingNotAvailable = 1445;
inline constexpr uint16_t TextDataLoggingWillStart = 1446; // "... when next \x82 leaves \x82"

// The ride's slot when it is recording, else -1 with the text to show in `text` (and its nouns in
// FormatArgs). Taking a slot for the ride may take it from the ride asked for least recently.
int RideMeasurementSlotGet(uint8_t ride, uint16_t& text);
// Gives back the ride's slot, if it has one.
void RideMeasurementFree(uint8_t ride);
void RideMeasurementsStep();
