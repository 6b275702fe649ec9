#pragma once
// Graphics start-up, the screen target and the palette.
#include <cstdint>

#include "gfx/draw_target.h"

inline constexpr uint32_t PaletteImage = 998;

extern DrawTarget ScreenDrawTarget;
extern uint8_t ScreenValid;
extern int32_t ScreenWidth;
extern int32_t ScreenHeight;

void InitGraphics();
// Points the screen target at the platform's screen buffer; first thing every frame.
void ResetScreenTarget();
void LoadPalette();
// Loads a palette image with every component scaled by factor / 256 (255 = full, 0 = black).
void LoadPaletteScaled(uint32_t paletteImage, uint8_t factor);
void CyclePalette();
