#pragma once
// Drawing images of the graphics data.
#include <cstdint>

#include "gfx/draw_target.h"

void DrawSprite(uint32_t imageId, int32_t x, int32_t y, const DrawTarget& target);
