#pragma once
// The hedge maze's construction window: build, move and fill-in modes, four direction buttons that
// carve, move over or fill in the maze a quarter of a tile at a time, and the blinking cursor.
#include <cstdint>

struct WindowRecord;

// Creates the window at the construction windows' place; nullptr when no window could be made.
WindowRecord* MazeConstructionWindowCreate();
// Shows the current mode's button pressed; nothing when the window is closed.
void MazeConstructionWidgetsUpdate();
// Takes the blinking cursor off the land; it comes back at the next blink.
void MazeCursorMarkerRemove();
