#pragma once
// Which tiles belong to the park, and where that lets the player build.
#include <cstdint>

#include "core/game_command.h"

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

inline constexpr uint16_t TextLandNotOwned = 1705;                // "Land not owned by park!"
inline constexpr uint16_t TextLandNotForSale = 1702;              // "Land not for sale!"
inline constexpr uint16_t TextRightsNotForSale = 1703;            // "Construction rights not for sale!"
inline constexpr uint16_t TextCannotBuyLand = 1701;               // "Can't buy land..."
inline constexpr uint16_t TextCannotBuyConstructionRights = 1704; // "Can't buy construction rights here..."

inline constexpr uint8_t OwnershipFenceMask = 0x0f;

// Operations of LandRightsBuy.
enum LandRightsOperation : uint8_t {
    LandRightsBuyLand = 0,
    LandRightsGiveUpLand = 1,
    LandRightsBuyConstructionRights = 2,
    LandRightsGiveUpConstructionRights = 3,
    LandRightsOfferLandForSale = 4,
    LandRightsOfferConstructionRightsForSale = 5,
};
inline constexpr uint8_t LandRightsOperationCount = 6;

// True (failure) with text 1705 unless the park owns the land at world x, y.
bool LandOwnedCheck(int32_t x, int32_t y);
// True (failure) with text 1705 unless the park may build at world x, y, z: on owned land, or on
// land with construction rights only below the surface or more than 4 height units above it.
bool LandBuildRightsCheck(int32_t x, int32_t y, int32_t z);
// Recomputes the fence bits of the tile at world x, y from its neighbours' ownership.
void ParkFenceUpdate(int32_t x, int32_t y);

// The LandRightsBuy command: x, y the tile (world); values[0] the operation. Buying costs the park record's
// price; every other operation is free.
int32_t LandRightsBuy(uint16_t flags, GameCommandArgs& args);
inline constexpr uint16_t TextCantBuyLand = 1701;               // "Can't buy land..."
inline constexpr uint16_t TextCantBuyConstructionRights = 1704; // "Can't buy construction rights here..."
// The park window's tools send operations LandRightsBuyLand and LandRightsBuyConstructionRights,
// each with its own title; the other operations are the scenario editor's.
int32_t LandRightsBuySend(int32_t x, int32_t y, uint8_t operation, uint16_t errorTitle,
                          uint16_t flags = GameCommandFlagApply);

// Users of the main view's markers on owned land and on construction rights. Run-time counters:
// the first user switches the markers on, the last one off.
extern uint8_t LandOwnershipShowCount;
extern uint8_t ConstructionRightsShowCount;
void LandOwnershipShowAcquire();
void LandOwnershipShowRelease();
void ConstructionRightsShowAcquire();
void ConstructionRightsShowRelease();
