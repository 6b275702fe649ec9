#pragma once
// The constant tables of the train types (a ride's choice of vehicles, names 994 + train type) and
// of the 61 vehicle types that make up their cars.
#include <cstdint>

#include "rides/ride_type.h"

inline constexpr int VehicleTypeCount = 61;
inline constexpr uint8_t VehicleTypeNone = 0xff;
// The most cars a train may have: the limits share one byte of the ride record, a nibble each.
inline constexpr uint8_t TrainCarsMost = 15;
// TrainTypeInfo::fixedTrains when the number of trains is worked out from the track.
inline constexpr uint8_t TrainsFromTrack = 0xff;
// Station room per platform tile, in the distance units of a car's remainder and spacing.
inline constexpr int32_t TrackTileDistance = 0x44180;

// Vehicle types named by the rules that single them out.
enum VehicleTypeId : uint8_t {
    VehicleTypeRailroadLocomotive = 0x10, // whistles as it departs
    VehicleTypeWhoaBellyCar = 0x1f,       // launched twice per ride
    VehicleTypeSwingingInverterShip = 0x30,
    VehicleTypeFerrisWheelCar = 0x32, // seats in pairs, by the wheel's pitch
    VehicleTypeScrambledEggsCar = 0x3a,
};

enum VehicleTypeFlag : uint16_t {
    VehicleTypeFlagSpinning = 0x0002,
    VehicleTypeFlagSwinging = 0x0004,
    VehicleTypeFlagPowered = 0x0008,
    VehicleTypeFlagScreams = 0x0010,
    VehicleTypeFlagNoBumpCrash = 0x0040,
    VehicleTypeFlagFrameImage = 0x0080,
    VehicleTypeFlagFrameRiders = 0x0100,
    VehicleTypeFlagPersonPositions = 0x0400,
    VehicleTypeFlagNegativeForceCheck = 0x0800,
    VehicleTypeFlagSetSpeed = 0x1000,
    VehicleTypeFlagGentleMotor = 0x2000,
    VehicleTypeFlagBumper = 0x4000,
    VehicleTypeFlagWalkToCar = 0x8000,
};

// Seats byte: bit 7 = the seats are in pairs.
inline constexpr uint8_t VehicleSeatsPaired = 0x80;
inline constexpr uint8_t VehicleSeatsMask = 0x7f;

#pragma pack(push, 1)

struct TrainTypeInfoRecord {
    uint8_t carsLowest;
    uint8_t carsHighest;
    uint8_t fixedTrains; // TrainsFromTrack: as many as the track has room for
};

// The car types of a train, by place; VehicleTypeNone takes the default.
struct TrainTypeCarsRecord {
    uint8_t defaultCar;
    uint8_t frontCar;
    uint8_t secondCar;
    uint8_t rearCar;
};

struct VehicleTypeDynamicsRecord {
    uint32_t spacing; // distance to the next car, in remainder units
    uint16_t mass;    // empty
    int8_t zOffset;
    uint8_t seats; // VehicleSeatsPaired | count
};

struct VehicleTypeInfoRecord {
    uint16_t flags; // VehicleTypeFlag
    uint8_t halfWidth;
    uint8_t heightAbove;
    uint8_t heightBelow;
    uint8_t runValueBase; // powered speed; each run adds -8..7
    uint8_t power;
    uint8_t spare;
};

// How a vehicle type's riders and second sound behave (VehicleTypeSounds +2): riders scream one of
// three sets of screams, or the vehicle whistles now and then.
enum VehicleSoundKind : uint8_t {
    VehicleSoundKindScreamSet0 = 0,
    VehicleSoundKindScreamSet1 = 1,
    VehicleSoundKindScreamSet2 = 2,
    VehicleSoundKindWhistle = 3,
};
inline constexpr int VehicleScreamSetCount = 3;
// VehicleTypeSounds +3 bit 0: the sound plays at twice the pitch its speed gives.
inline constexpr uint8_t VehicleSoundFlagHighPitch = 0x01;

struct VehicleTypeSoundsRecord {
    uint8_t running; // while moving faster than a crawl; 0xff none
    uint8_t second;  // on a lift; 0xff none
    uint8_t kind;    // VehicleSoundKind
    uint8_t flags;   // VehicleSoundFlagHighPitch
};

#pragma pack(pop)

static_assert(sizeof(TrainTypeInfoRecord) == 3);
static_assert(sizeof(TrainTypeCarsRecord) == 4);
static_assert(sizeof(VehicleTypeDynamicsRecord) == 8);
static_assert(sizeof(VehicleTypeInfoRecord) == 8);

extern const TrainTypeInfoRecord TrainTypeInfo[TrainTypeCount];
extern const TrainTypeCarsRecord TrainTypeCars[TrainTypeCount];
extern const VehicleTypeDynamicsRecord VehicleTypeDynamics[VehicleTypeCount];
extern const VehicleTypeInfoRecord VehicleTypeInfo[VehicleTypeCount];
extern const VehicleTypeSoundsRecord VehicleTypeSounds[VehicleTypeCount];

// The counts of cars per train a train type allows, rising, ended by RideTypeListEnd; null for an
// unknown train type.
const uint8_t* TrainTypeCarCounts(uint8_t trainType);

constexpr bool TrainTypeValid(uint8_t trainType) {
    return trainType < TrainTypeCount;
}
constexpr bool VehicleTypeValid(uint8_t vehicleType) {
    return vehicleType < VehicleTypeCount;
}

// The vehicle type of car `car` (from 0) of a train of `cars` cars of a valid train type.
uint8_t TrainTypeCarVehicleType(uint8_t trainType, int car, int cars);
