#pragma once
// The constant tables of the 49 ride types, indexed by ride type. Names are texts 2 + type,
// descriptions 512 + type, short names 257 + type.
#include <cstdint>

#include "rides/ride.h"

enum RideTypeFlag : uint32_t {
    RideTypeFlagStationPerPiece = 0x08, // each station piece is a station of its own
    RideTypeFlagOnWater = 0x40,
    RideTypeFlagShowsSpeedAndG = 0x80,
    RideTypeFlagDataLogging = 0x200,
    RideTypeFlagShowsDrops = 0x400,
    RideTypeFlagNoStationChoice = 0x2000,
    RideTypeFlagNoTrackNeeded = 0x8000,
    RideTypeFlagShop = 0x20000,
    RideTypeFlagNoWallsAround = 0x40000,
    RideTypeFlagMusic = 0x80000,
    RideTypeFlagTrackDesign = 0x10000000,
};

struct RideTypeInfoRecord {
    uint32_t flags;
    uint8_t optionLowest;
    uint8_t optionHighest; // the default option is (3 x lowest + highest) / 4
    uint8_t boosterSpeedHighest;
    uint8_t poweredAcceleration;
};

struct RideTypeLimitsRecord {
    uint8_t highestSupportHeight; // 4-unit steps above ground; 255 no limit
    uint8_t clearanceAdded;
    int8_t vehicleHeightOffset;
    uint8_t trainCreationValue;
    int8_t guestHeightOffset;
    uint8_t newRideCategory; // 0..5
    uint8_t costFactor;
    uint8_t valueBonus;
};

struct RideTypeShopItemsRecord {
    uint8_t firstItem;  // 0xff none
    uint8_t secondItem; // 0xff none
    uint8_t firstPrice; // admission, or the first item's default price
    uint8_t secondPrice;
};

struct RideTypePriceRecord {
    uint16_t trackPriceFactor;
    uint16_t supportPriceFactor;
};

struct RideTypeValueWeightsRecord {
    int16_t excitement;
    int16_t intensity;
    int16_t nausea;
};

extern const RideTypeInfoRecord RideTypeInfo[RideTypeCount];
extern const RideTypeLimitsRecord RideTypeLimits[RideTypeCount];
extern const RideTypeShopItemsRecord RideTypeShopItems[RideTypeCount];
extern const RideTypePriceRecord RideTypePriceTable[RideTypeCount];
extern const RideTypeValueWeightsRecord RideTypeValueWeights[RideTypeCount];
extern const uint32_t RideTypeBreakdownReasons[RideTypeCount];
// Bit 0x10: a chain lift may stand on steep pieces.
extern const uint8_t RideTypeTrackFlags[RideTypeCount];
// Bit n: the track pieces of availability group n are offered.
extern const uint32_t RideTypeTrackFeatureAvailability[RideTypeCount];

// A ride type read from a file or a record is used as an index only when this is true.
constexpr bool RideTypeValid(uint8_t rideType) {
    return rideType < RideTypeCount;
}
