#pragma once
// Large scenery: objects that cover several tiles, one record per tile.
#include <cstdint>

#include "core/game_command.h"
#include "core/map_element.h"

// Tile record flags.
enum LargeSceneryTileFlag : uint16_t {
    LargeSceneryTileNeedsLevelLand = 0x0010,
    LargeSceneryTileKeepsSupports = 0x0020, // painting leaves the support heights alone
    LargeSceneryTileFlatSupportTop = 0x0040,
    LargeSceneryTileWallEdges = 0x0f00, // bit 8 + edge: a wall may stand on that edge
    LargeSceneryTileQuarters = 0xf000,  // occupied quarters at direction 0
};

// One tile of an object, relative to its origin at direction 0. A list ends with x = -1.
struct LargeSceneryTile {
    int16_t x; // world units, a multiple of 32
    int16_t y;
    int16_t z;
    uint8_t clearance; // world units above the tile's base
    uint16_t flags;
};

// Prices in tens of money units.
struct LargeSceneryObject {
    int16_t price;
    int16_t removalPrice; // negative: a refund
    uint16_t baseImage;
    uint16_t furtherData;
};

struct LargeSceneryOffset {
    int32_t x;
    int32_t y;
};

inline constexpr int LargeSceneryObjectCount = 11;
inline constexpr int16_t LargeSceneryTileListEnd = -1;
// Each object's images: four for the whole object, then four per tile, in table order.
inline constexpr uint16_t LargeSceneryImageFirst = 0x1400;
inline constexpr uint16_t TextCanOnlyBuildAboveGround = 1117; // "Can only build this above ground!"

extern const LargeSceneryObject LargeSceneryObjectTable[LargeSceneryObjectCount];
extern const LargeSceneryTile* const LargeSceneryTileTable[LargeSceneryObjectCount];

// Number of tiles in an object's list; 0 for an unknown object.
int LargeSceneryTileCount(uint16_t object);
// The tile record a large scenery record stands for, or nullptr when its object or tile is unknown.
const LargeSceneryTile* LargeSceneryTileOf(const MapElement& element);
// A tile offset turned to direction 0..3.
LargeSceneryOffset LargeSceneryOffsetRotate(int32_t x, int32_t y, uint8_t direction);
// The occupied quarters of a tile turned to direction 0..3.
uint8_t LargeSceneryQuartersRotate(uint16_t tileFlags, uint8_t direction);

// Whether a wall may stand on edge 0..3 (relative to the record's direction) of a large scenery
// tile, from the edges its object's tile allows.
bool LargeSceneryAllowsWall(const MapElement& element, uint8_t relativeEdge);
// Whether a large scenery tile needs level land under it, so that the land may not be changed.
bool LargeSceneryNeedsLevelLand(const MapElement& element);

// The LargeSceneryPlace and LargeSceneryRemove commands.
// x, y: the origin tile; values: direction 0..3, object, primary colour, secondary colour (0..31).
int32_t LargeSceneryPlace(uint16_t flags, GameCommandArgs& args);
// x, y: any tile of the object; z: the base height of that tile's record.
int32_t LargeSceneryRemove(uint16_t flags, GameCommandArgs& args);
int32_t LargeSceneryPlaceSend(int32_t x, int32_t y, uint8_t direction, uint8_t object, uint8_t primaryColour,
                              uint8_t secondaryColour, uint16_t errorTitle,
                              uint16_t flags = GameCommandFlagApply);
// Removes the object one of whose tiles is at world x, y with its record at `baseHeight`.
int32_t LargeSceneryRemoveSend(int32_t x, int32_t y, uint8_t baseHeight,
                               uint16_t flags = GameCommandFlagApply);
// The view's remove click on a large scenery record of the tile at world x, y.
void LargeSceneryRemoveClicked(int32_t x, int32_t y, const MapElement& record);
