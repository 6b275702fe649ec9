#pragma once
// The window system's life: emptied at start-up and world reset, the main windows made again, the
// floating windows closed, and what a saved game keeps of the main view.
#include "core/game_state_image.h"
#include "platform/display.h" // ScreenRect

inline constexpr int WindowSlotCount = 11;

// No windows, no viewports, input reset, no tooltip, no prompt.
void WindowSystemInit();
// Closes the text prompt; its owner is told, as of a cancel.
void TextPromptClose();
// Closes the dropdown list, then every window without a stick flag, one at a time from the top.
void WindowsCloseFloating();
// The main view with the toolbars, or with the title windows in title mode; a saved view centre in
// the game state is restored when one is held.
void MainWindowsCreate();
// Fits the main view and the windows beside it to the screen size.
void MainWindowResize();
// The main view put back where the game state's saved view centre says, in its rotation.
void MainViewSavedCentreRestore();
// Centres the main view on the middle of a tile at its land height, at once.
void MainViewCentreOnTile(int32_t tileX, int32_t tileY);
// Turns the main view a quarter turn on.
void MainWindowRotate();
// The main view's centre for a saved game; all 0 without a main view.
SavedViewCentreRecord MainViewSavedCentre();

// Where an open window lies on the screen, and its viewport (empty when it has none).
struct WindowScreenArea {
    ScreenRect window;
    ScreenRect viewport;
};
// The open windows from the bottom of the stack to the top.
struct WindowStackAreas {
    int count;
    WindowScreenArea windows[WindowSlotCount];
};
WindowStackAreas WindowStackAreasRead();
