#pragma once
// Reading the windows as a player would see them: what is open, in z-order, and what it shows.
#include <cstdint>
#include <vector>

#include "ui/window.h"

struct ErrorWindowSeen {
    bool open;
    uint16_t title;
    uint16_t message;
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
// The open windows from the back to the front.
std::vector<WindowSeen> WindowsInZOrder();
