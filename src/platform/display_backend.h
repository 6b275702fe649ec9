#pragma once
// What the presentation shares with the back ends behind DisplayBackendOps.
#include "platform/display.h"

// The window's size and picture for a back end; 1 when the window was made.
int DisplayWindowCreate(bool fullScreen, int32_t width, int32_t height);
// A rectangle of the visible screen's record was written by the processor: show it.
void DisplayScreenTouched(const ScreenRect& rect);
// The palette changed since it was last put on the window, or the window grew past the part that
// shows it.
bool DisplayPaletteChanged();
// While held, what is copied to the visible screen changes only its record: the host is neither
// given the pixels nor asked to show them, because the palette handler gives it the whole screen
// right after.
void DisplayScreenHold(bool on);
