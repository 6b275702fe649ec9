#include "paint/supports.h"

#include "core/map.h"

// Flat land only for now: the slope's rise inside the tile comes with the support painting.
LandHeight LandHeightAt(int32_t x, int32_t y) {
    const MapElement* surface = MapSurfaceAt(x, y);
    if (surface == nullptr || !WorldInMap(x, y)) return {16, 0};
    return {surface->baseHeight * HeightUnitWorldZ, surface->SurfaceWaterLevel() * 16};
}
