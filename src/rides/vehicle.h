#pragma once
// Trains and the vehicle state machine.
#include <cstddef>
#include <cstdint>

#include "core/entity.h"

inline constexpr int VehicleTypeCount = 61;
inline constexpr int VehicleSeatCount = 32;

// Vehicle statuses that other rides' logic waits on.
enum VehicleStatus : uint8_t {
    VehicleStatusWaitingToDepart = 2,
    VehicleStatusDeparting = 3,
};

// Train flags (vehicle +0x48).
inline constexpr uint16_t VehicleFlagBumped = 0x0040;

#pragma pack(push, 1)

// The bytes of a car from offset 0x24 of its entity record; the image direction, pitch and bank
// are the entity head's bytes 0x1e-0x20.
struct VehicleFields {
    int32_t remainder; // distance along the current track position
    int32_t velocity;  // 16.16, positive forward
    int32_t acceleration;
    uint8_t ride;
    uint8_t vehicleType; // index of the vehicle type tables
    uint8_t colours[2];  // body, trim
    uint16_t trackProgress;
    uint16_t trackTypeAndDirection; // piece << 2 | direction
    int16_t trackX;
    int16_t trackY;
    int16_t trackZ;
    uint16_t nextCar; // EntityNone for the last car
    uint16_t carAhead;
    uint16_t carBehind;
    uint16_t spacing;
    uint16_t mass;
    uint16_t trainFlags;
    uint8_t swingFrame;
    uint8_t station;
    uint16_t swingAngle; // or spin, or rotation
    uint16_t swingSpeed;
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
VEHICLE_FIELD_AT(velocity, 0x28);
VEHICLE_FIELD_AT(ride, 0x30);
VEHICLE_FIELD_AT(vehicleType, 0x31);
VEHICLE_FIELD_AT(trackProgress, 0x34);
VEHICLE_FIELD_AT(nextCar, 0x3e);
VEHICLE_FIELD_AT(trainFlags, 0x48);
VEHICLE_FIELD_AT(status, 0x50);
VEHICLE_FIELD_AT(subState, 0x51);
VEHICLE_FIELD_AT(riders, 0x52);
VEHICLE_FIELD_AT(riderColours, 0x92);
VEHICLE_FIELD_AT(seats, 0xb2);
VEHICLE_FIELD_AT(ridersSeated, 0xb3);
VEHICLE_FIELD_AT(timeAtStation, 0xc0);
VEHICLE_FIELD_AT(runValue, 0xc2);
VEHICLE_FIELD_AT(frameAccumulator, 0xc8);
VEHICLE_FIELD_AT(laps, 0xce);
VEHICLE_FIELD_AT(stepsSinceStation, 0xd0);
VEHICLE_FIELD_AT(holdingBrakeCountdown, 0xd2);
#undef VEHICLE_FIELD_AT
static_assert(sizeof(VehicleFields) <= sizeof(Entity::kindBytes));

inline VehicleFields& VehicleOf(Entity& entity) {
    return *reinterpret_cast<VehicleFields*>(entity.kindBytes);
}

// The vehicle entity at an index, or null when the index names no vehicle.
inline Entity* VehicleGet(uint16_t index) {
    Entity* entity = EntityGet(index);
    return entity != nullptr && entity->type == EntityTypeVehicle ? entity : nullptr;
}

struct VehicleTypeInfoRecord {
    uint16_t flags;
    uint8_t halfWidth;
    uint8_t heightAbove;
    uint8_t heightBelow;
    uint8_t runValueBase; // powered speed; a new run adds -8..7
    uint8_t power;
    uint8_t spare;
};
static_assert(sizeof(VehicleTypeInfoRecord) == 8);

// By vehicle type; filled as the trains are built.
extern const VehicleTypeInfoRecord VehicleTypeInfo[VehicleTypeCount];

void VehiclesUpdate();
