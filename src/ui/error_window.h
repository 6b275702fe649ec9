#pragma once
// The error message box that failed commands open.
#include <cstdint>

// What the last error window showed; the message box itself comes with the window manager.
struct ErrorWindowShown {
    uint32_t count; // windows opened since start-up
    uint16_t title;
    uint16_t text;
};
extern ErrorWindowShown ErrorWindowLast;

// Opens the error window with a title text and a message text (0xffff: none).
void ErrorWindowOpen(uint16_t title, uint16_t text);
