#pragma once
// The dialogs that the platform draws itself (the prompt and the file dialog): the host draws an
// open one over each frame it presents, never into the game's own buffer.
#include <cstdint>

bool DialogOverlayActive();
// Draws the open dialog, centred, over a frame of 32-bit pixels (0xAARRGGBB).
void DialogOverlayDraw(uint32_t* argb, int width, int height, int pitchBytes);
