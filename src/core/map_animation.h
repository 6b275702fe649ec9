#pragma once
// Map animations and the map tile step.
#include <cstdint>

inline constexpr int MapAnimationCapacity = 1000;

// An animated map element. Its fields are named as the work that owns it is built.
struct MapAnimation {
    uint8_t bytes[6];
};
static_assert(sizeof(MapAnimation) == 6);

void MapTileStep();
void AnimatedObjectsStep();
// Lists an animated element at world x, y, base height; a full list or a repeat adds nothing.
void MapAnimationAdd(int32_t x, int32_t y, uint8_t baseHeight, uint8_t type);
