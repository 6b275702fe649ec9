#include "core/map_animation.h"

void MapTileStep() {}
void AnimatedObjectsStep() {}
