#pragma once
// The window's input: the key and mouse rings and the state the game reads directly.
#include <cstdint>

inline constexpr int InputRingSize = 64;

struct KeyEvent {
    uint32_t virtualKey;
    uint32_t character; // 0 until the character of the key arrives
};

enum MouseEventType : uint32_t {
    MouseLeftDown = 1,
    MouseRightDown = 2,
    MouseLeftUp = 3,
    MouseRightUp = 4,
};

struct MouseEvent {
    int32_t x;
    int32_t y;
    uint32_t type;
};

struct CursorPositionRecord {
    int32_t x;
    int32_t y;
};

extern CursorPositionRecord CursorPosition;
extern uint8_t MouseButtonFlag;  // any button went down or up; the game clears it
extern uint8_t CloseRequestFlag; // the window was asked to close; the game clears it

// Resets the rings and window state to their state at program start.
void InputEventsReset();
// Pumps the host's pending events into the rings and state; 0 once the quit was seen.
int PumpMessages();
// Asks the main loop to end after this frame.
void RequestQuit();
// The oldest event, or null when the ring is empty; valid until the ring wraps onto it.
KeyEvent* PopKeyEvent();
MouseEvent* PopMouseEvent();
bool IsKeyDown(uint32_t virtualKey);
// Moves the cursor to where it is, so that a cursor drawn into the screen is drawn again.
void PlatformCursorRefresh();
