#include "core/large_scenery.h"

// Until the object tables exist no tile names an edge free for walls.
bool LargeSceneryAllowsWall(const MapElement&, uint8_t) {
    return false;
}

bool LargeSceneryTileNeedsLevelLand(const MapElement&) {
    return false;
}
