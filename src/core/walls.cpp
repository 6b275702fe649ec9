/*
 * Looks up a tile's wall record, and removes it with all its walls when a given height lies within
 * its span.
 */
#include "core/walls.h"

#include "core/map.h"
#include "core/scenery_command.h"
#include "paint/land_height.h"

namespace {

constexpr int32_t WallHeightWorld = 32;

} // namespace

MapElement* WallRecordAt(int32_t x, int32_t y) {
    return TileRecordFind(x, y, [](const MapElement& element) {
        // Marked records are passed over.
        return element.Type() == MapElementTypeWall && !element.IsMarked();
    });
}

void WallsRemoveInHeightRange(int32_t x, int32_t y, int32_t z) {
    MapElement* wall = WallRecordAt(x, y);
    if (wall == nullptr) return;
    const int32_t bottom = wall->baseHeight * HeightUnitWorldZ;
    int32_t top = bottom + WallHeightWorld;
    if (wall->WallSlope() & SlopeCornerBits) top += SlopeRiseWorld;
    if (wall->WallSlope() & SlopeSteepBit) top += SlopeRiseWorld;
    // The top is exclusive: on flat land at height 0, z 31 removes the record and z 32 does not.
    if (z >= bottom && z < top) MapElementRemove(wall);
}
