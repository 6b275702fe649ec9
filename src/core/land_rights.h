#pragma once
// Which tiles belong to the park, and where that lets the player build.
#include <cstdint>

// Surface ownership byte.
enum LandOwnershipBits : uint8_t {
    OwnershipFencePlusY = 0x01,
    OwnershipFencePlusX = 0x02,
    OwnershipFenceMinusY = 0x04,
    OwnershipFenceMinusX = 0x08,
    OwnershipConstructionRightsOwned = 0x10,
    OwnershipLandOwned = 0x20,
    OwnershipConstructionRightsForSale = 0x40,
    OwnershipLandForSale = 0x80,
};

inline constexpr uint16_t TextLandNotOwned = 1705; // "Land not owned by park!"

// True (failure) with text 1705 unless the park owns the land at world x, y.
bool LandOwnedCheck(int32_t x, int32_t y);
// True (failure) with text 1705 unless the park may build at world x, y, z: on owned land, or on
// land with construction rights only below the surface or more than 4 height units above it.
bool LandBuildRightsCheck(int32_t x, int32_t y, int32_t z);
// Recomputes the fence bits of the tile at world x, y from its neighbours' ownership.
void ParkFenceUpdate(int32_t x, int32_t y);
