#pragma once
// Dirty blocks and redraw.
#include <cstdint>

void ScreenInvalidateAll();
// Marks the blocks of a screen rectangle dirty; right and bottom excluded.
void ScreenRectInvalidate(int32_t left, int32_t top, int32_t right, int32_t bottom);
