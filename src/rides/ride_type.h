#pragma once
// The constant tables of the 49 ride types, indexed by ride type. Names are texts 2 + type,
// descriptions 512 + type, short names 257 + type.
#include <cstdint>

#include "rides/ride.h"

enum RideTypeId : uint8_t {
    RideTypeWoodenRollerCoaster = 0,
    RideTypeStandUpRollerCoaster = 1,
    RideTypeSuspendedRollerCoaster = 2,
    RideTypeInvertedRollerCoaster = 3,
    RideTypeSteelMiniRollerCoaster = 4,
    RideTypeMiniatureRailroad = 5,
    RideTypeMonorail = 6,
    RideTypeSuspendedSingleRailRollerCoaster = 7,
    RideTypeBoatHire = 8,
    RideTypeWoodenCrazyRodentRollerCoaster = 9,
    RideTypeSingleRailRollerCoaster = 10,
    RideTypeCarRide = 11,
    RideTypeWhoaBelly = 12,
    RideTypeBobsledRollerCoaster = 13,
    RideTypeObservationTower = 14,
    RideTypeSteelRollerCoaster = 15,
    RideTypeWaterSlide = 16,
    RideTypeMineTrainRollerCoaster = 17,
    RideTypeChairlift = 18,
    RideTypeSteelCorkscrewRollerCoaster = 19,
    RideTypeHedgeMaze = 20,
    RideTypeSpiralSlide = 21,
    RideTypeGoKarts = 22,
    RideTypeLogFlume = 23,
    RideTypeRiverRapids = 24,
    RideTypeBumperCars = 25,
    RideTypeSwingingShip = 26,
    RideTypeSwingingInverterShip = 27,
    RideTypeIceCreamStall = 28,
    RideTypeFriesStall = 29,
    RideTypeDrinkStall = 30,
    RideTypeCottonCandyStall = 31,
    RideTypeBurgerBar = 32,
    RideTypeMerryGoRound = 33,
    RideTypeBalloonStall = 34,
    RideTypeInformationKiosk = 35,
    RideTypeBathroom = 36,
    RideTypeFerrisWheel = 37,
    RideTypeMotionSimulator = 38,
    RideType3DCinema = 39,
    RideTypeGravitron = 40,
    RideTypeSpaceRings = 41,
    RideTypeReverseWhoaBellyRollerCoaster = 42,
    RideTypeSouvenirStall = 43,
    RideTypeVerticalRollerCoaster = 44,
    RideTypePizzaStall = 45,
    RideTypeScrambledEggs = 46,
    RideTypeHauntedHouse = 47,
    RideTypePopcornStall = 48,
};

enum RideTypeFlag : uint32_t {
    RideTypeFlagMainColour = 0x01,       // the track's main colour can be chosen
    RideTypeFlagAdditionalColour = 0x02, // ... its additional colour
    RideTypeFlagSupportColour = 0x04,    // ... its support colour
    RideTypeFlagStationPerPiece = 0x08,  // each station piece is a station by itself
    RideTypeFlagRollerCoaster = 0x10,    // counts as a roller coaster
    RideTypeFlagSynchronisedStations = 0x20,
    RideTypeFlagOnWater = 0x40,
    RideTypeFlagShowsSpeedAndG = 0x80,
    RideTypeFlagSinglePiece = 0x100, // built as one piece: construction selects it whole
    RideTypeFlagDataLogging = 0x200,
    RideTypeFlagShowsDrops = 0x400,
    RideTypeFlagDepartsWithRider = 0x800, // a train needs a rider to leave; a lost one is reported
    RideTypeFlagTrackStyles = 0x1000,     // open and enclosed track
    RideTypeFlagNoStationChoice = 0x2000, // and no trains
    RideTypeFlagWaitingTimes = 0x4000,
    RideTypeFlagNoTrackNeeded = 0x8000,
    RideTypeFlagShop = 0x20000,
    RideTypeFlagNoWallsBeside = 0x40000,
    RideTypeFlagMusic = 0x80000,
    RideTypeFlagRideAgain = 0x100000,       // happy guests may ride it again at once
    RideTypeFlagEnteredLikeRide = 0x200000, // a facility that guests walk into
    RideTypeFlagGuestIsIn = 0x400000,       // "is in" rather than "is on"
    RideTypeFlagSellsFood = 0x800000,
    RideTypeFlagSellsDrink = 0x1000000,
    RideTypeFlagBathroom = 0x2000000,
    RideTypeFlagHasVehicles = 0x4000000, // a ride with vehicles rather than a facility
    RideTypeFlagLongCircuit = 0x8000000, // coasters and hired boats: lengthy circuits
    RideTypeFlagTrackDesign = 0x10000000,
    RideTypeFlagShowsHeightLimit = 0x20000000,
    RideTypeFlagLargeCurves = 0x40000000,
};

// Categories of the new ride window, RideTypeLimits +5.
enum NewRideCategory : uint8_t {
    NewRideCategoryTransport = 0,
    NewRideCategoryGentle = 1,
    NewRideCategoryRollerCoaster = 2,
    NewRideCategoryThrill = 3,
    NewRideCategoryWater = 4,
    NewRideCategoryShop = 5,
};
inline constexpr int NewRideCategoryCount = 6;

// Operating modes; names are texts 1134 + mode.
enum RideMode : uint8_t {
    RideModeNormal = 0,
    RideModeContinuousCircuit = 1,
    RideModeReverseInclineLaunchedShuttle = 2,
    RideModePoweredLaunch = 3,
    RideModeShuttle = 4,
    RideModeBoatHire = 5,
    RideModeVerticalLaunch = 6,
    RideModeRotatingLift = 7,
    RideModeStationToStation = 8,
    RideModeSingleRidePerAdmission = 9,
    RideModeUnlimitedRidesPerAdmission = 10,
    RideModeRace = 12,
    RideModeBumperCar = 13,
    RideModeSwing = 14,
    RideModeRotation = 16,
    RideModeForwardRotation = 17,
    RideModeBackwardRotation = 18,
    RideModeFilm1 = 19,
    RideMode3DFilm1 = 20,
    RideModeSpaceRings = 21,
    RideModeBeginners = 22,
    RideModeLimPoweredLaunch = 23,
    RideModeFilm2 = 24,
    RideMode3DFilm2 = 25,
    RideMode3DFilm3 = 26,
    RideModeIntense = 27,
    RideModeBerserk = 28,
    RideModeHauntedHouse = 29,
};
inline constexpr int RideModeCount = 30;

inline constexpr int TrainTypeCount = 53;
inline constexpr int BreakdownReasonCount = 8;
// Ride music styles; style s streams music record s.
inline constexpr int RideMusicStyleCount = 14;
// The end of every list of modes and of train types.
inline constexpr uint8_t RideTypeListEnd = 0xff;

// Availability groups of special track pieces: bit n of a type's TrackFeatureAvailability offers
// the pieces of group n.
enum TrackFeatureGroup : uint8_t {
    TrackFeatureStraight = 1,
    TrackFeatureStationPlatform = 2,
    TrackFeatureChainLift = 3,
    TrackFeatureChainLiftSteep = 4,
    TrackFeatureChainLiftCurved = 5,
    TrackFeatureBanking = 6,
    TrackFeatureVerticalLoop = 7,
    TrackFeatureGentleSlopes = 8,
    TrackFeatureSteepSlopes = 9,
    TrackFeatureLevelToSteep = 10,
    TrackFeatureSlopedCurves = 11,
    TrackFeatureSteepSmallCurves = 12,
    TrackFeatureSBend = 13,
    TrackFeatureVerySmallCurves = 14,
    TrackFeatureSmallCurves = 15,
    TrackFeatureCurves = 16,
    TrackFeatureInLineTwist = 17,
    TrackFeatureHalfLoop = 18,
    TrackFeatureCorkscrew = 19,
    TrackFeatureTowerBase = 20,
    TrackFeatureBankedHelixSmall = 21,
    TrackFeatureBankedHelixLarge = 22,
    TrackFeatureHelix = 23,
    TrackFeatureBrakes = 24,
    TrackFeatureBooster = 25,
    TrackFeatureOnRidePhoto = 26,
    TrackFeatureWaterSplash = 27,
    TrackFeatureVerticalTrack = 28,
};

inline constexpr uint8_t RideTypeTrackFlagSteepChainLift = 0x10;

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
    uint8_t trainCreationValue; // << 8: the most a train may weigh
    int8_t guestHeightOffset;
    uint8_t newRideCategory; // NewRideCategory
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

struct RideTypeRunningCostRecord {
    uint16_t base;
    uint16_t perChainLift;
    uint16_t perLengthUnit; // per 1,024 units of track
    uint16_t onRidePhoto;
    uint16_t perBooster;
    uint16_t perBrake;
    uint16_t perTrain;
    uint16_t perCar;
    uint16_t perStation;
};

// What a ride of the type calls its vehicles and its stations (text ids).
struct RideTypeNounsRecord {
    uint16_t vehicle;
    uint16_t station;
};

struct RideColourPreset {
    uint8_t main;
    uint8_t additional;
    uint8_t supports;
};

struct RideTypeColourPresetList {
    uint8_t count;
    const RideColourPreset* presets;
};

struct RideTypeMusicList {
    uint8_t count;
    const uint8_t* styles;
};

struct RidePersonOffset {
    int8_t x;
    int8_t y;
};

struct RideTypePersonOffsetList {
    uint8_t count;
    const RidePersonOffset* offsets;
};

extern const RideTypeInfoRecord RideTypeInfo[RideTypeCount];
extern const RideTypeLimitsRecord RideTypeLimits[RideTypeCount];
extern const RideTypeShopItemsRecord RideTypeShopItems[RideTypeCount];
extern const RideTypePriceRecord RideTypePriceTable[RideTypeCount];
extern const RideTypeValueWeightsRecord RideTypeValueWeights[RideTypeCount];
// Bit n: breakdown reason n can happen; 0 = never breaks down and is never inspected.
extern const uint32_t RideTypeBreakdownReasons[RideTypeCount];
// Bit 0x10: a chain lift may stand on steep pieces.
extern const uint8_t RideTypeTrackFlags[RideTypeCount];
// Bit n: the track pieces of availability group n are offered.
extern const uint32_t RideTypeTrackFeatureAvailability[RideTypeCount];
extern const RideTypeRunningCostRecord RideTypeRunningCostTable[RideTypeCount];
extern const RideTypeNounsRecord RideTypeNouns[RideTypeCount];
extern const RideTypeColourPresetList RideTypeTrackColourPresets[RideTypeCount];
extern const RideTypeMusicList RideTypeMusicLists[RideTypeCount];
// Where guests stand, by phase; only rides without vehicles that guests walk up have them.
extern const RideTypePersonOffsetList RideTypePersonOffsets[RideTypeCount];

// A ride type read from a file or a record is used as an index only when this is true.
constexpr bool RideTypeValid(uint8_t rideType) {
    return rideType < RideTypeCount;
}

// The type's allowed operating modes, default first, ended by RideTypeListEnd; null for an unknown
// type.
const uint8_t* RideTypeAllowedModes(uint8_t rideType);
// The type's allowed train types, default first, ended by RideTypeListEnd (an empty list for
// types without trains); null for an unknown type.
const uint8_t* RideTypeAllowedTrainTypes(uint8_t rideType);
// Whether `value` is on a list ended by RideTypeListEnd.
bool RideTypeListHas(const uint8_t* list, uint8_t value);
