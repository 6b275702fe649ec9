#pragma once
// The mouse input state machine.
#include <cstdint>

enum InputStateValue : uint8_t {
    InputStateReset = 0,
    InputStateNormal = 1,
};

inline constexpr uint16_t InputFlagViewMoved = 0x80; // the view was moved by keys or the screen edge

extern uint8_t InputState;
extern uint16_t InputFlags;
extern uint16_t InputEventFlags;
inline constexpr uint16_t InputEventCloseRequested = 0x02; // the window was asked to close

// Runs the mouse input of one frame.
void InputProcess();
