#pragma once
// The ride construction window: the buttons that set the construction state's selections, the
// preview of the piece they choose, and building, removing and moving along the track.
#include <cstdint>

#include "ui/window.h"

// The build area: the preview, a press builds; the first-piece tool is bound to it.
inline constexpr WidgetIndex RideConstructionBuildArea = 23;

// Opens the window for the ride: an open one for another ride closes first, for the same ride its
// ghost goes. Null when no window could be made.
WindowRecord* RideConstructionWindowOpen(uint8_t ride);
// Brings the window's buttons up to date with the construction state; nothing when it is closed.
void RideConstructionPieceWidgets();
void RideConstructionBuildAreaInvalidate();
// Closes the construction, maze and entrance windows, so no ghost or highlight reaches a file.
void ConstructionWindowsClose();
