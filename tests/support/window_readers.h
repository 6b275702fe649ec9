#pragma once
// Reading the windows as a player would see them: what is open, in z-order, and what it shows.
#include <cstdint>
#include <string>
#include <vector>

#include "ui/dirty_blocks.h"
#include "ui/window.h"

using PresentedRectSeen = PresentedRect;

struct ErrorWindowSeen {
    bool open;
    uint16_t title;
    uint16_t message;
    std::string titleShown; // the title with its arguments, as the window draws it
};
// The error window on screen, if any.
ErrorWindowSeen ErrorWindowShown();
// Closes an error window, as a left press anywhere would.
void ErrorWindowDismiss();

struct WindowSeen {
    WindowClass windowClass;
    uint16_t number;
    int32_t x;
    int32_t y;
    int32_t width;
    int32_t height;
};
// The open windows, their widgets and the tool, as the executable's --windows writes them.
std::string WindowListSeen();
// The open windows from the back to the front.
std::vector<WindowSeen> WindowsInZOrder();

struct InputSeen {
    uint8_t state;
    uint16_t flags;
    bool toolActive;
    WindowClass toolClass;
    uint16_t toolNumber;
    int16_t toolWidget;
    uint8_t cursor;
    uint32_t cursorChanges;
};
InputSeen InputRead();

// The views on screen: position, size, view origin and zoom.
std::vector<ViewportRecord> ViewportsRead();
// The dirty blocks now, row by row.
std::vector<uint8_t> DirtyGridRead();
// The rectangles the last redraw handed over for presenting.
std::vector<PresentedRectSeen> PresentedRead();

struct DropdownRowSeen {
    uint16_t text; // 0: a separator
    bool disabled;
    bool checked;
    bool highlighted;
};
std::vector<DropdownRowSeen> DropdownRowsRead();
