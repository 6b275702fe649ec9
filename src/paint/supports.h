#pragma once
// Supports, tunnels and support heights.
#include <cstdint>

struct LandHeight {
    int32_t landZ;  // world z of the land at the point
    int32_t waterZ; // world z of the water surface, 0 = none
};

// The land and water heights at world point x, y; outside the map: z 16 and no water.
LandHeight LandHeightAt(int32_t x, int32_t y);
