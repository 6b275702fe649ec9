#pragma once
// The display back ends and dirty-block presentation.
#include <cstdint>

extern uint8_t FullRedrawFlag; // the whole screen must be presented
// 256 entries of blue, green, red, 0; the game owns entries 10..245.
extern uint8_t PaletteBuffer[256 * 4];

// Hands entries first..first + count - 1 of PaletteBuffer to the display.
void SetPaletteEntries(int first, int count);
