/*
 * Finds the land and water height at a world point from the tile's surface record: its base height
 * plus the rise of its slope at the point's place within the tile.
 */
#include "paint/land_height.h"

#include "core/map.h"

namespace {

constexpr int32_t OffMapLandZ = 16;

int32_t Positive(int32_t value) {
    return value > 0 ? value : 0;
}

// Height above the tile's base at offset (fx, fy) within it, for slope bits 0-3 and the steep bit.
// Halving is an arithmetic shift.
int32_t SlopeHeight(uint8_t corners, bool steep, int32_t fx, int32_t fy) {
    switch (corners) {
    case 1:
        return Positive((fx + fy - 31) >> 1);
    case 2:
        return Positive((fx - fy) >> 1);
    case 3:
        return (fx >> 1) + 1;
    case 4:
        return Positive((31 - fx - fy) >> 1);
    case 5:
        return fx + fy > 32 ? SlopeHeight(1, false, fx, fy) : SlopeHeight(4, false, fx, fy);
    case 6:
        return (31 - fy) >> 1;
    case 7:
        // The steep form rises across the whole diagonal: fx 31, fy 0 gives 62 / 2 + 1 = 32.
        if (steep) return ((31 - fy + fx) >> 1) + 1;
        // At fx 0, fy 31 the shift rounds -31 / 2 down to -16, so the low corner comes out at
        // exactly 0.
        return fx < fy ? 16 + ((fx - fy) >> 1) : 16;
    case 8:
        return Positive((fy - fx) >> 1);
    case 9:
        return (fy >> 1) + 1;
    case 10:
        return fx > fy ? SlopeHeight(2, false, fx, fy) : SlopeHeight(8, false, fx, fy);
    case 11:
        if (steep) return ((fx + fy) >> 1) + 1;
        return fx + fy < 31 ? 16 + ((fx + fy - 31) >> 1) : 16;
    case 12:
        return (31 - fx) >> 1;
    case 13:
        if (steep) return ((31 - fx + fy) >> 1) + 1;
        return fy < fx ? 16 + ((fy - fx) >> 1) : 16;
    case 14:
        if (steep) return ((62 - fx - fy) >> 1) + 1;
        return fx + fy > 31 ? 16 + ((31 - fx - fy) >> 1) : 16;
    default:
        return 0; // level, and all four corners raised
    }
}

} // namespace

const MapElement* LandSurfaceElementAt(int32_t x, int32_t y) {
    const MapElement* element = MapTileFirstAt(x, y);
    if (element == nullptr) return nullptr;
    // The index bounds the walk by MapElementCount should no record carry the last-for-tile mark.
    for (uint32_t index = MapElementIndex(element); index < uint32_t(MapElementCount); element++, index++) {
        if (element->Type() == MapElementTypeSurface && !element->IsFree()) return element;
        if (element->IsLastForTile()) break;
    }
    return nullptr;
}

LandHeight LandHeightAt(int32_t x, int32_t y) {
    const MapElement* surface = LandSurfaceElementAt(x, y);
    if (surface == nullptr) return {OffMapLandZ, 0};
    const uint8_t slope = surface->SurfaceSlope();
    // The low five bits are the point's offset in its 32-unit tile: x 70 gives 6.
    const int32_t z = surface->baseHeight * HeightUnitWorldZ +
                      SlopeHeight(slope & SlopeCornerBits, (slope & SlopeSteepBit) != 0, x & 31, y & 31);
    return {z, surface->SurfaceWaterLevel() * WaterLevelWorldZ};
}
