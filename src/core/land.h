#pragma once
// Landscaping: the land height and slope of single tiles and of areas, and the surface and edge
// styles of the land. Water lives in the same surface records (core/water.h).
#include <cstdint>

#include "park/park.h"

#include "core/game_command.h"
#include "core/map.h"
#include "core/map_element.h"

inline constexpr uint16_t TextSupportsCannotExtend = 1411; // "Supports for track above can't be..."

inline constexpr uint8_t LandHeightLowest = 4;
inline constexpr uint8_t LandHeightHighest = 124;
// One step of a land corner, in height units.
inline constexpr uint8_t LandStep = 4;

// Surface slope: bits 0-3 the raised corners, bit 4 the steep (doubly raised) corner.
inline constexpr uint8_t SlopeCornersMask = 0x0f;
inline constexpr uint8_t SlopeSteep = 0x10;
inline constexpr uint8_t SlopeMask = 0x1f;
// In a slope table entry: the base height moves one step.
inline constexpr uint8_t SlopeTableBaseMoves = 0x20;

inline constexpr int SurfaceStyleCount = 6;
inline constexpr int EdgeStyleCount = 4;
// A style argument that keeps the tile's style.
inline constexpr uint8_t StyleKeep = 0xff;
inline constexpr int32_t SurfaceStyleCost[8] = {300, 100, 80, 120, 100, 100, 0, 0};
inline constexpr int32_t EdgeStyleCost = 100;
inline constexpr uint8_t SurfaceStyleGrass = 0;

inline constexpr int32_t LandHeightSetCost = 200;
// LandSmoothRaiseLower's total is four times the sum of its nested costs.
inline constexpr int32_t LandSmoothCostFactor = 4;

// Raise and lower modes: 0..3 move one corner, 4 the whole tile.
inline constexpr uint8_t LandModeWholeTile = 4;
inline constexpr int LandModeCount = 5;

// Sound of land being moved.
inline constexpr uint8_t SoundLandMoved = 6;

// The new slope of a tile raised or lowered by a mode, indexed [mode][current slope]; an entry
// with SlopeTableBaseMoves set also moves the base height one step.
extern const uint8_t LandRaiseSlopeTable[LandModeCount][32];
extern const uint8_t LandLowerSlopeTable[LandModeCount][32];

// A rectangle of tiles in world units: x1 <= x2 and y1 <= y2, tile-aligned, inclusive.
struct MapArea {
    int32_t x1;
    int32_t y1;
    int32_t x2;
    int32_t y2;
};

// The area commands take their area in values[0] (x1 in the low half, x2 in the high half) and
// values[1] (y1, y2), each half a signed 16-bit world coordinate.
void MapAreaPack(GameCommandArgs& args, int32_t x1, int32_t y1, int32_t x2, int32_t y2);
// The area of the arguments, ordered, aligned to tiles and clamped to the map. False (with
// "Off edge of map!") when no tile of it lies on the map.
bool MapAreaFromArgs(const GameCommandArgs& args, MapArea& area);

// Calls visit(x, y, surface) for every tile of the area, row by row.
template <typename Visit> void MapAreaForEachTile(const MapArea& area, Visit visit) {
    for (int32_t y = area.y1; y <= area.y2; y += TileSize) {
        for (int32_t x = area.x1; x <= area.x2; x += TileSize)
            visit(x, y, *MapSurfaceAt(x, y));
    }
}

// World z of the land at world x, y: the tile's surface base x 4, or 0 off the map.
int32_t SurfaceBaseZ(int32_t x, int32_t y);
// The height of the top of a surface: base, + 4 when any corner is raised, + 4 more when steep.
uint8_t SurfaceTopHeight(uint8_t baseHeight, uint8_t slope);
// False (with text 2870) when the scenario forbids landscaping.
bool LandscapingAllowed();

// Game commands. Arguments in the order the command reads them:
// SetLandHeightCommand: x, y (world); values[0] new base height, values[1] new slope.
int32_t SetLandHeightCommand(uint16_t flags, GameCommandArgs& args);
// SetSurfaceStyleCommand: values[0..1] area; values[2] surface style, values[3] edge style (StyleKeep:
// unchanged).
int32_t SetSurfaceStyleCommand(uint16_t flags, GameCommandArgs& args);
// LandRaise and LandLower: x, y the position of the cost and sound; values[0..1] area; values[2] mode 0..4.
int32_t LandRaise(uint16_t flags, GameCommandArgs& args);
int32_t LandLower(uint16_t flags, GameCommandArgs& args);
// LandSmoothRaiseLower: x, y the position; values[0..1] area; values[2] direction, 1 raise or -1 (0xffffffff)
// lower.
int32_t LandSmoothRaiseLower(uint16_t flags, GameCommandArgs& args);

// The land tool's senders. Areas are in world units, corners inclusive; (x, y) is where the cost
// shows and the sound plays.
int32_t SetSurfaceStyleSend(const MapArea& area, uint8_t surfaceStyle, uint8_t edgeStyle, uint16_t errorTitle,
                            uint16_t flags = GameCommandFlagApply);
int32_t LandRaiseSend(int32_t x, int32_t y, const MapArea& area, uint8_t mode, uint16_t errorTitle,
                      uint16_t flags = GameCommandFlagApply);
int32_t LandLowerSend(int32_t x, int32_t y, const MapArea& area, uint8_t mode, uint16_t errorTitle,
                      uint16_t flags = GameCommandFlagApply);
// direction: 1 raise, -1 lower.
int32_t LandSmoothRaiseLowerSend(int32_t x, int32_t y, const MapArea& area, int32_t direction,
                                 uint16_t errorTitle, uint16_t flags = GameCommandFlagApply);
