#include "rides/ride_type.h"

// Filled per ride type as the ride work is built.
const RideTypeInfoRecord RideTypeInfo[RideTypeCount] = {};
const RideTypeLimitsRecord RideTypeLimits[RideTypeCount] = {};
const RideTypeShopItemsRecord RideTypeShopItems[RideTypeCount] = {};
const RideTypePriceRecord RideTypePriceTable[RideTypeCount] = {};
const RideTypeValueWeightsRecord RideTypeValueWeights[RideTypeCount] = {};
const uint32_t RideTypeBreakdownReasons[RideTypeCount] = {};
const uint8_t RideTypeTrackFlags[RideTypeCount] = {};
const uint32_t RideTypeTrackFeatureAvailability[RideTypeCount] = {};
