#pragma once
// The ride construction window: the buttons that set the construction state's selections, the
// preview of the piece they choose, and building, removing and moving along the track.
#include <cstdint>

// The build area: the preview, a press builds; the first-piece tool is bound to it.
inline constexpr int16_t RideConstructionBuildArea = 23;
// The "Entrance" button, which a placed design presses: what is left to build is its entrance.
inline constexpr int16_t RideConstructionEntranceButton = 29;

// Opens the window for the ride: an open one for another ride closes first, for the same ride its
// ghost goes. False when no window could be made.
bool RideConstructionWindowOpen(uint8_t ride);
void RideConstructionWindowClose(uint8_t ride);
// Cancels any tool; binds the first-piece tool to the open window's build area.
void RideConstructionToolCancel();
bool RideConstructionFirstPieceToolSet();
// Brings the window's buttons up to date with the construction state; nothing when it is closed.
void RideConstructionPieceWidgets();
void RideConstructionBuildAreaInvalidate();
// Closes the construction, maze and entrance windows, so no ghost or highlight reaches a file.
void ConstructionWindowsClose();
