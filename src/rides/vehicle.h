#pragma once
// Trains and the vehicle state machine.
#include <cstddef>
#include <cstdint>

#include "core/entity.h"
#include "rides/vehicle_types.h"

inline constexpr int VehicleSeatCount = 32;

// The status of a train (its first car); names are texts 1164 + status.
enum VehicleStatus : uint8_t {
    VehicleStatusMovingToEndOfStation = 0,
    VehicleStatusWaitingToLoad = 1,
    VehicleStatusWaitingToDepart = 2,
    VehicleStatusDeparting = 3,
    VehicleStatusTravelling = 4,
    VehicleStatusArriving = 5,
    VehicleStatusUnloading = 6,
    VehicleStatusTravellingBoat = 7,
    VehicleStatusCrashing = 8,
    VehicleStatusCrashed = 9,
    VehicleStatusTravellingBumperCar = 10,
    VehicleStatusSwinging = 11,
    VehicleStatusRotating = 12,
    VehicleStatusRotatingWheel = 13,
    VehicleStatusSimulatorOperating = 14,
    VehicleStatusShowingFilm = 15,
    VehicleStatusSpaceRingsRotating = 16,
    VehicleStatusTopSpinOperating = 17,
    VehicleStatusHauntedHouseOperating = 18,
};
inline constexpr int VehicleStatusCount = 19;

// Train flags (vehicle +0x48).
enum VehicleFlag : uint16_t {
    VehicleFlagOnLiftHill = 0x0001,
    VehicleFlagWaitingForSync = 0x0004,
    VehicleFlagReversing = 0x0008,
    VehicleFlagReadyToDepart = 0x0010,
    VehicleFlagMeasuring = 0x0020,
    VehicleFlagBumped = 0x0040,
    VehicleFlagSafetyHold = 0x0080,
    VehicleFlagFaultyCar = 0x0100,
    VehicleFlagFaultyTrain = 0x0200,
    VehicleFlagHoldingBrake = 0x0400,
};

// Sound flags (vehicle +0xb8): bit 1, the train is on a lift or climbing.
inline constexpr uint16_t VehicleSoundFlagLift = 0x0002;

// Entity kind of a car: the first car of a train heads the vehicle list, the others follow it.
enum VehicleKind : uint8_t {
    VehicleKindHead = 0,
    VehicleKindTail = 1,
};

// Entity flags bit 7: the car is a wreck, drawn as a small frame image.
inline constexpr uint16_t VehicleEntityFlagWreck = 0x0080;

// Sounds: none in a sound slot.
inline constexpr uint8_t VehicleSoundNone = 0xff;

#pragma pack(push, 1)

// A car that has left the track flies free: its velocity (1/256 world units per step) and the
// fractions of its position take the place of its track position.
struct VehicleCrashFraction {
    uint16_t x;
    uint16_t y;
};
struct VehicleCrashVelocity {
    int16_t x;
    int16_t y;
    int16_t z;
};

// The bytes of a car from offset 0x24 of its entity record; the image direction, pitch and bank
// are the entity head's bytes 0x1e-0x20.
struct VehicleFields {
    union {
        int32_t remainder; // distance along the current track position
        VehicleCrashFraction crashFraction;
    };
    int32_t velocity; // 16.16, positive forward
    int32_t acceleration;
    uint8_t ride;
    uint8_t vehicleType; // index of the vehicle type tables
    uint8_t colours[2];  // body, trim
    union {
        uint16_t trackProgress;
        uint16_t crashFractionZ;
    };
    uint16_t trackTypeAndDirection; // piece << 2 | direction
    union {
        struct {
            int16_t trackX;
            int16_t trackY;
            int16_t trackZ;
        };
        VehicleCrashVelocity crashVelocity;
    };
    uint16_t nextCar; // EntityNone for the last car
    uint16_t carAhead;
    uint16_t carBehind;
    uint16_t spacing;
    uint16_t mass;
    uint16_t trainFlags;
    uint8_t swingFrame;
    uint8_t station;
    uint16_t swingAngle; // or spin, or rotation
    union {
        uint16_t swingSpeed;
        uint16_t wreckSteps; // a crashed car's smoke time
    };
    uint8_t status;
    uint8_t subState;
    uint16_t riders[VehicleSeatCount]; // person entity per seat, EntityNone empty
    uint8_t riderColours[VehicleSeatCount];
    uint8_t seats; // bit 7: in pairs
    uint8_t ridersSeated;
    uint8_t seatsGiven;
    uint8_t restraintPosition;
    int16_t suspendedSwingSpeed;
    uint16_t soundFlags;
    uint8_t swingPosition;
    uint8_t soundId;
    uint8_t soundVolume;
    uint8_t secondSoundId;
    uint8_t secondSoundVolume;
    int8_t soundFrequencyShift;
    uint16_t timeAtStation;
    uint8_t runValue; // per run, of the first car
    uint8_t power;
    uint8_t blockedSteps;
    uint8_t animationFrame;
    uint8_t spareC6[2];
    uint32_t frameAccumulator;
    uint8_t scream;
    uint8_t trackPathKind;
    uint8_t laps; // or the high byte of a running time
    uint8_t pieceSpeed;
    uint16_t stepsSinceStation;
    uint8_t holdingBrakeCountdown;
};

#pragma pack(pop)

#define VEHICLE_FIELD_AT(field, offset)                                                                      \
    static_assert(offsetof(Entity, kindBytes) + offsetof(VehicleFields, field) == (offset), #field)
VEHICLE_FIELD_AT(remainder, 0x24);
VEHICLE_FIELD_AT(velocity, 0x28);
VEHICLE_FIELD_AT(acceleration, 0x2c);
VEHICLE_FIELD_AT(ride, 0x30);
VEHICLE_FIELD_AT(vehicleType, 0x31);
VEHICLE_FIELD_AT(colours, 0x32);
VEHICLE_FIELD_AT(trackProgress, 0x34);
VEHICLE_FIELD_AT(trackTypeAndDirection, 0x36);
VEHICLE_FIELD_AT(crashFraction, 0x24);
VEHICLE_FIELD_AT(crashFractionZ, 0x34);
VEHICLE_FIELD_AT(crashVelocity, 0x38);
VEHICLE_FIELD_AT(wreckSteps, 0x4e);
VEHICLE_FIELD_AT(trackX, 0x38);
VEHICLE_FIELD_AT(trackY, 0x3a);
VEHICLE_FIELD_AT(trackZ, 0x3c);
VEHICLE_FIELD_AT(nextCar, 0x3e);
VEHICLE_FIELD_AT(carAhead, 0x40);
VEHICLE_FIELD_AT(carBehind, 0x42);
VEHICLE_FIELD_AT(spacing, 0x44);
VEHICLE_FIELD_AT(mass, 0x46);
VEHICLE_FIELD_AT(trainFlags, 0x48);
VEHICLE_FIELD_AT(swingFrame, 0x4a);
VEHICLE_FIELD_AT(station, 0x4b);
VEHICLE_FIELD_AT(swingAngle, 0x4c);
VEHICLE_FIELD_AT(swingSpeed, 0x4e);
VEHICLE_FIELD_AT(status, 0x50);
VEHICLE_FIELD_AT(subState, 0x51);
VEHICLE_FIELD_AT(riders, 0x52);
VEHICLE_FIELD_AT(riderColours, 0x92);
VEHICLE_FIELD_AT(seats, 0xb2);
VEHICLE_FIELD_AT(ridersSeated, 0xb3);
VEHICLE_FIELD_AT(seatsGiven, 0xb4);
VEHICLE_FIELD_AT(restraintPosition, 0xb5);
VEHICLE_FIELD_AT(suspendedSwingSpeed, 0xb6);
VEHICLE_FIELD_AT(soundFlags, 0xb8);
VEHICLE_FIELD_AT(swingPosition, 0xba);
VEHICLE_FIELD_AT(soundId, 0xbb);
VEHICLE_FIELD_AT(secondSoundId, 0xbd);
VEHICLE_FIELD_AT(soundFrequencyShift, 0xbf);
VEHICLE_FIELD_AT(timeAtStation, 0xc0);
VEHICLE_FIELD_AT(runValue, 0xc2);
VEHICLE_FIELD_AT(power, 0xc3);
VEHICLE_FIELD_AT(blockedSteps, 0xc4);
VEHICLE_FIELD_AT(animationFrame, 0xc5);
VEHICLE_FIELD_AT(frameAccumulator, 0xc8);
VEHICLE_FIELD_AT(scream, 0xcc);
VEHICLE_FIELD_AT(trackPathKind, 0xcd);
VEHICLE_FIELD_AT(laps, 0xce);
VEHICLE_FIELD_AT(pieceSpeed, 0xcf);
VEHICLE_FIELD_AT(stepsSinceStation, 0xd0);
VEHICLE_FIELD_AT(holdingBrakeCountdown, 0xd2);
#undef VEHICLE_FIELD_AT
static_assert(sizeof(VehicleFields) <= sizeof(Entity::kindBytes));

inline VehicleFields& VehicleOf(Entity& entity) {
    return *reinterpret_cast<VehicleFields*>(entity.kindBytes);
}
inline const VehicleFields& VehicleOf(const Entity& entity) {
    return *reinterpret_cast<const VehicleFields*>(entity.kindBytes);
}
// The car's pitch and bank images (entity bytes 0x1f and 0x20; its image direction is the head's).
inline uint8_t& VehiclePitch(Entity& entity) {
    return entity.kindHeadBytes[0];
}
inline uint8_t& VehicleBank(Entity& entity) {
    return entity.kindHeadBytes[1];
}
// Ferris wheel cars seat their riders in pairs: the pair standing at the platform, by the pitch.
inline int VehiclePlatformSeatPair(Entity& car) {
    return (uint8_t(-VehiclePitch(car)) >> 3) & 15;
}

// The vehicle entity at an index, or null when the index names no vehicle.
inline Entity* VehicleGet(uint16_t index) {
    Entity* entity = EntityGet(index);
    return entity != nullptr && entity->type == EntityTypeVehicle ? entity : nullptr;
}

// Calls visit(Entity&) for each car of a train from its first car. The next link is read before
// each call; a chain from a file ends at anything that is no vehicle and is never walked further
// than the longest train.
template <typename Visit> void TrainForEachCar(Entity& firstCar, Visit visit) {
    Entity* car = &firstCar;
    for (int cars = 0; car != nullptr && cars < TrainCarsMost; cars++) {
        const uint16_t next = VehicleOf(*car).nextCar;
        visit(*car);
        car = VehicleGet(next);
    }
}

struct RideRecord;
// Car `car` (0 = the first) of the ride's train in slot `train`; null when the slot is out of range
// or empty or the train is shorter. Never walked further than the longest train.
Entity* RideTrainCar(const RideRecord& ride, uint8_t train, uint8_t car);

// Every train's first car, once per game step, in the order of the vehicle list.
void VehiclesUpdate();
// One step of a train (its first car): its test measurements, its status, its sounds.
void VehicleUpdate(Entity& firstCar);
// The train's status changed: the ride window showing it is to be refreshed.
void VehicleInvalidateRideWindow(Entity& firstCar);
