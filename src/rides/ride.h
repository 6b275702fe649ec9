#pragma once
// The ride store and the ride step.
#include <cstddef>
#include <cstdint>

inline constexpr int RideCount = 255;
inline constexpr int RideTypeCount = 49;
inline constexpr int RideStationCount = 4;

inline constexpr uint8_t RideTypeNone = 0xff;
enum RideStatus : uint8_t { RideStatusClosed = 0, RideStatusOpen = 1, RideStatusTesting = 2 };

#pragma pack(push, 1)

// A ride; type 0xFF marks a free record. Its fields are named as the work that owns it is built.
struct RideRecord {
    uint8_t type;
    uint8_t spare001[0x20];
    uint8_t status;
    uint8_t spare022[0x20];
    uint16_t stationEntrance[RideStationCount]; // tile x | tile y << 8; TilePositionNone: none
    uint8_t spare04a[0xe8];
    uint16_t runningCost; // per period; 0xffff unknown
    uint8_t spare134[0x12c];
};

#pragma pack(pop)

static_assert(sizeof(RideRecord) == 608);
static_assert(offsetof(RideRecord, status) == 0x21);
static_assert(offsetof(RideRecord, stationEntrance) == 0x42);
static_assert(offsetof(RideRecord, runningCost) == 0x132);

// The highest a ride type's track may stand above its supports' footing, in 4-unit land steps;
// 255 = no limit.
inline constexpr uint8_t RideSupportHeightUnlimited = 255;
uint8_t RideTypeSupportHeightLimit(uint8_t rideType);

void RideStoreReset();
void RidesStep();
void RideSelectionReset();
void RidesRunningCostsCharge();
