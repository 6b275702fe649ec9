#pragma once
// Drawing game texts.
#include <cstdint>

#include "gfx/draw_target.h"

// Draws a text centred on x.
void DrawTextIdCentred(const DrawTarget& target, uint16_t textId, int32_t x, int32_t y, uint8_t colour);
// The width in pixels of a formatted text in the current font, following its font changes.
int32_t MeasureTextWidth(const char* string);
