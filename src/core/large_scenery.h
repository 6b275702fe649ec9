#pragma once
// Large scenery: objects that cover several tiles, one record per tile.
#include <cstdint>

#include "core/map_element.h"

// Whether a wall may stand on edge 0..3 (relative to the record's direction) of a large scenery
// tile, from the edges its object's tile allows.
bool LargeSceneryAllowsWall(const MapElement& element, uint8_t relativeEdge);
// Whether a large scenery tile needs level land under it, so that the land may not be changed.
bool LargeSceneryTileNeedsLevelLand(const MapElement& element);
