#pragma once
// Graphics start-up, the screen target and the palette.
#include <cstdint>

#include "gfx/draw_target.h"
#include "gfx/interface_images.h"
#include "platform/host/host.h"

inline constexpr uint32_t PaletteImage = 998;
inline constexpr uint32_t PaletteRingImage = 0x3E7; // nine rings: 0x3E7 + v, 0x3EA + v, 0x3ED + v

extern DrawTarget ScreenDrawTarget;
extern uint8_t ScreenValid;
extern int32_t ScreenWidth;
extern int32_t ScreenHeight;
extern uint8_t PaletteFlashState; // 0 idle, 1 flash asked for, 2 restore next frame

// A display setting chosen before start-up (the --display option) that takes the place of the saved
// one, Settings.displayMode (not chosen yet counts as 1).
extern uint8_t DisplaySettingRequested;
extern HostCursor GameCursorTable[GameCursorCount];
// The dirty-block geometry of the screen: 64 x 8 blocks, 32 x 8 with display setting 2.
extern uint8_t DirtyBlockWidthShift;
extern uint8_t DirtyBlockHeightShift;
extern int32_t DirtyBlockColumns;
extern int32_t DirtyBlockRows;

void InitGraphics();
// Shows the display mode of a setting (0..3), falling back to smaller ones, and saves the setting
// that worked. False when no mode could be shown.
bool SelectDisplayMode(uint8_t setting);
// Changes the display while the game runs: the prompt closed and sound reopened around the change.
void DisplayModeChange(uint8_t setting);
void LoadGameCursors();
// Points the screen target at the platform's screen buffer; first thing every frame.
void ResetScreenTarget();
void InvalidateScreenArea(int16_t left, int16_t top, int16_t right, int16_t bottom);
// Moves the pixels of a rectangle of the screen by the shifts; the strip it uncovers is the
// caller's to redraw.
void ScrollScreenArea(int32_t left, int32_t top, int32_t width, int32_t height, int32_t rowsDown,
                      int32_t columnsRight);
void LoadPalette();
// Loads a palette image with every component scaled by factor / 256 (255 = full, 0 = black).
void LoadPaletteScaled(uint32_t paletteImage, uint8_t factor);
void CyclePalette();
