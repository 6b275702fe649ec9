#pragma once
// Track pieces on the map.
#include <cstdint>

#include "core/map_element.h"

// Whether a wall may stand on edge 0..3 (relative to the record's direction) of a track record:
// the piece's tile must leave that edge free and the ride's type must allow walls beside it.
bool TrackPieceAllowsWall(const MapElement& element, uint8_t relativeEdge);
// Whether a path may join a track record on its side 0..3 (relative to the record's direction):
// pieces that guests walk onto, like a maze, open some sides to paths.
bool TrackPieceConnectsToPath(const MapElement& element, uint8_t relativeSide);
