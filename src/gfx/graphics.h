#pragma once
// Graphics start-up, the screen target and the palette.
#include <cstdint>

#include "gfx/draw_target.h"

inline constexpr uint32_t PaletteImage = 998;
inline constexpr uint32_t PaletteRingImage = 0x3E7; // nine rings: 0x3E7 + v, 0x3EA + v, 0x3ED + v

extern DrawTarget ScreenDrawTarget;
extern uint8_t ScreenValid;
extern int32_t ScreenWidth;
extern int32_t ScreenHeight;
extern uint8_t PaletteFlashState; // 0 idle, 1 flash asked for, 2 restore next frame

void InitGraphics();
// Points the screen target at the platform's screen buffer; first thing every frame.
void ResetScreenTarget();
void LoadPalette();
// Loads a palette image with every component scaled by factor / 256 (255 = full, 0 = black).
void LoadPaletteScaled(uint32_t paletteImage, uint8_t factor);
void CyclePalette();
