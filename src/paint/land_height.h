#pragma once
// The height of the land at any world point, following the slope of its tile.
#include <cstdint>

// Bits of a surface's slope: the four raised corners, and the steep (doubly raised) corner.
inline constexpr uint8_t SlopeCornerBits = 0x0f;
inline constexpr uint8_t SlopeSteepBit = 0x10;
// World z of one raised corner step, and of one water level.
inline constexpr int32_t SlopeRiseWorld = 16;
inline constexpr int32_t WaterLevelWorldZ = 16;

struct LandHeight {
    int32_t z;     // world z of the land at the point
    int32_t water; // world z of the water surface, 0 for none
};

struct MapElement;

// The first surface record of the tile at world x, y, looking no further than the tile's last
// record; null off the map or when the tile has none.
const MapElement* LandSurfaceElementAt(int32_t x, int32_t y);

// Land height at world point x, y. Off the map: z 16 and no water.
LandHeight LandHeightAt(int32_t x, int32_t y);
