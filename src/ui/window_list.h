#pragma once
// The open windows as text, for checks from outside the game: one line per window from the bottom,
// each followed by its widgets in screen pixels, then the active tool.
#include <string>

// "window CLASS NUMBER X Y WIDTH HEIGHT PAGE" (PAGE -1 for a window without pages), then per widget
// "widget INDEX TYPE LEFT TOP RIGHT BOTTOM DISABLED PRESSED" (inclusive; flags 0 or 1), and last
// "tool CLASS NUMBER WIDGET" while a tool is active. Each window is prepared first.
std::string WindowListText();
