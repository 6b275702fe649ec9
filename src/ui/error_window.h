#pragma once
// The error message box that failed commands open.
#include <cstdint>

inline constexpr uint16_t ErrorWindowNoMessage = 0xFFFF;
inline constexpr int ErrorWindowArgumentsSize = 20;

// What an open error window shows.
struct ErrorWindowState {
    uint16_t title;
    uint16_t message; // ErrorWindowNoMessage: none
    uint8_t arguments[ErrorWindowArgumentsSize];
    uint8_t seconds;
};

// Opens the error window with a title text and a message text, their arguments in FormatArgs; an
// error window already shown is replaced.
void ErrorWindowOpen(uint16_t title, uint16_t message);
