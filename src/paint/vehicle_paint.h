#pragma once
// The cars of ride trains with their riders: the image and box of each pose by vehicle type, and the
// painters chosen by vehicle type.
#include <array>
#include <cstdint>

#include "gfx/image_table.h"
#include "rides/vehicle_types.h"

struct Entity;

#pragma pack(push, 1)
struct VehicleImageBoxRecord {
    uint16_t image;
    int8_t boxX;
    int8_t boxY;
    int8_t boxZ;
    int8_t lengthX;
    int8_t lengthY;
    uint8_t height;
};
#pragma pack(pop)
static_assert(sizeof(VehicleImageBoxRecord) == 8);

// The words that stand before a vehicle type's records, then the records by sprite index.
struct VehicleImageBoxEntry {
    uint16_t framedRiderBase;
    uint16_t framedRiderStep;
    uint16_t unused;
    uint16_t riderStep; // 0: riders are not drawn
    uint16_t restraint[4][3];
    const VehicleImageBoxRecord* records; // null: the type has no records of its own
    uint16_t recordCount;
    uint8_t frameCount; // animation frame plus swing frame stay below it
};

// The highest sprite index VehiclePaintDefault gives, plus one; the spinning cars use fewer.
inline constexpr int VehicleSpriteIndexCount = 0x184;
inline constexpr int VehicleSpinSpriteIndexCount = 0xB4;
// Pitches from 50 draw only up to here; banks up to 14.
inline constexpr uint8_t VehiclePitchHighest = 55;
inline constexpr uint8_t VehicleBankHighest = 14;
inline constexpr uint8_t VehicleRestraintsOpening = 0x40;

extern const std::array<VehicleImageBoxEntry, VehicleTypeCount> VehicleImageBoxTable;

// The car's shape set of a vehicle type; VehicleShapeCount for the types drawn otherwise.
uint8_t VehicleShapeOf(uint8_t vehicleType);

// The sprite index VehiclePaintDefault takes for pitch, bank and direction d (0..15), or -1 when the
// pose has no record (the restraint pose returns the record whose box is used).
int VehicleSpriteIndex(uint8_t pitch, uint8_t bank, uint8_t d);
// The same for the spinning cars of type 7 or 44 with spin frame c (0..15).
int VehicleSpinSpriteIndex(uint8_t vehicleType, uint8_t pitch, uint8_t d, uint8_t c);

// A rider's colour: its person's tshirt, or the seat's colour byte when the seat holds no person.
uint8_t VehicleSeatColour(const Entity& car, int seat);
