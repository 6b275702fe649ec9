#include "core/map_animation.h"

void MapTileStep() {}
void AnimatedObjectsStep() {}
void MapAnimationAdd(int32_t, int32_t, uint8_t, uint8_t) {}
