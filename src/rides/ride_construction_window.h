#pragma once
// The ride construction window: the buttons that set the construction state's selections, the
// preview of the piece they choose, and building, removing and moving along the track.
#include <cstdint>

// The build area: the preview, a press builds; the first-piece tool is bound to it.
inline constexpr int16_t RideConstructionBuildArea = 23;

// Opens the window for the ride: an open one for another ride closes first, for the same ride its
// ghost goes. False when no window could be made.
bool RideConstructionWindowOpen(uint8_t ride);
void RideConstructionWindowClose(uint8_t ride);
// What closing either construction window does once its marker is gone: the view flags, the
// selection and the view reference counts given back, then a ride on which nothing was built
// demolished, or else its ride window opened.
void RideConstructionWindowClosed(uint8_t ride, bool nothingBuilt);
// Cancels any tool; binds the first-piece tool to the open window's build area.
void RideConstructionToolCancel();
bool RideConstructionFirstPieceToolSet();
// Brings the window's buttons up to date with the construction state; nothing when it is closed.
void RideConstructionPieceWidgets();
void RideConstructionBuildAreaInvalidate();
// After the player's opening of the ride was refused with `text`: the main view moves to the place
// at fault, construction starts on the piece there and, for a missing entrance or exit, that
// button is pressed. Nothing without a main view.
void RideOpenFailureShow(uint8_t ride, uint16_t text);
// Closes the construction, maze and entrance windows, so no ghost or highlight reaches a file.
void ConstructionWindowsClose();
