#pragma once
// Walls: one record per tile edge set, built along tile edges.
#include <cstdint>

// Removes the tile's wall record when world height z lies within it; every command that builds on
// a tile calls this first.
void WallsRemoveInHeightRange(int32_t tileX, int32_t tileY, int32_t z);
