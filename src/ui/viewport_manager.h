#pragma once
// Viewports owned by windows: creation, the per-frame view update with following, clamping and
// smooth scrolling, and moving a viewport's picture on screen when its view moves.
#include <cstdint>

#include "ui/window.h"

extern ViewportRecord* ActiveViewports[ViewportSlotCount + 1];

void ViewportsReset();
void ActiveViewportListBuild();
// A viewport for the window over a screen rectangle looking at map point (x, y, z). With no slot free
// the window has no view and the game goes on.
ViewportRecord* ViewportCreate(WindowRecord& w, int32_t x, int32_t y, int32_t width, int32_t height,
                               uint8_t zoom, int32_t mapX, int32_t mapY, int32_t mapZ);
// The same, following an entity.
ViewportRecord* ViewportCreateFollowing(WindowRecord& w, int32_t x, int32_t y, int32_t width, int32_t height,
                                        uint8_t zoom, uint16_t entity);
void ViewportUpdate(WindowRecord& w);
void ViewportMove(WindowRecord& w, ViewportRecord& v, int32_t viewX, int32_t viewY);
void WindowScrollToLocation(WindowRecord& w, int32_t x, int32_t y, int32_t z);
