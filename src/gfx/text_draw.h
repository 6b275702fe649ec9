#pragma once
// Drawing game texts.
#include <cstdint>

#include "gfx/draw_target.h"

// Draws a text centred on x.
void DrawTextIdCentred(const DrawTarget& target, uint16_t textId, int32_t x, int32_t y, uint8_t colour);
