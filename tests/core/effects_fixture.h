#pragma once
// A small world for the effect, litter and tile step tests: an empty entity store and a flat map
// of land at one height, owned by the park, with records placed on it as a test asks.
#include <cstdint>

#include "core/entity.h"
#include "core/game_state_image.h"
#include "core/land_rights.h"
#include "core/map.h"
#include "support/park_builder.h"

namespace effects_fixture {

inline constexpr uint8_t LandBase = 14; // world z 56
inline constexpr int32_t LandZ = LandBase * HeightUnitWorldZ;

// Every tile flat at LandBase, grass of the given length, no water, owned by the park.
inline void FlatOwnedPark(uint8_t grass = 1) {
    park_builder::FlatParkLay(
        {.height = LandBase, .ownedFirst = 0, .ownedLast = MapSize - 1, .grassLength = grass});
}

inline MapElement& SurfaceOfTile(int tileX, int tileY) {
    return *MapTileFirst(tileX, tileY);
}

// Water at `level` (world z level * 16) over a square of tiles.
inline void Lake(int firstX, int firstY, int lastX, int lastY, uint8_t level) {
    for (int y = firstY; y <= lastY; y++)
        for (int x = firstX; x <= lastX; x++)
            SurfaceOfTile(x, y).SetSurfaceWaterLevel(level);
}

inline MapElement& RecordAdd(int tileX, int tileY, uint8_t type, uint8_t base, uint8_t clearance) {
    MapElement& record = *MapElementInsert(tileX * TileSize, tileY * TileSize, base, 0x0f);
    record.SetType(type);
    record.clearanceHeight = clearance;
    return record;
}

// A footpath (type 1, not a queue) with an addition.
inline MapElement& PathAdd(int tileX, int tileY, uint8_t base, uint8_t addition = 0) {
    MapElement& path = RecordAdd(tileX, tileY, MapElementTypePath, base, uint8_t(base + 4));
    path.SetPathType(1);
    path.SetPathAddition(addition);
    return path;
}

} // namespace effects_fixture
