#pragma once
#include <cstdint>

inline constexpr int MapElementCount = 49152;

// One thing on one tile. Its fields are named as the work that owns it is built.
struct MapElement {
    uint8_t bytes[8];
};
static_assert(sizeof(MapElement) == 8);

