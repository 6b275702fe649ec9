#pragma once
// The window's input: the key and mouse rings, the state the game reads directly, and the keyboard
// and mouse devices.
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

// The mouse device's state, as the game reads it.
struct MouseStateRecord {
    int32_t dy;
    uint8_t buttons[4];
    uint8_t anyButton;
    int32_t dx;
};
static_assert(sizeof(MouseStateRecord) == 16);

extern CursorPositionRecord CursorPosition;
// 0 until the pointer has been seen over the window: before that the position means nothing.
extern uint8_t CursorPositionKnown;
extern CursorPositionRecord MouseDelta;
extern uint8_t MouseButtonFlag;  // any button went down or up; the game clears it
extern uint8_t CloseRequestFlag; // the window was asked to close; the game clears it
extern uint32_t LastKeyDown;
extern uint32_t LastKeyUp;
extern uint32_t LastCharacter;
extern uint8_t KeyboardState[256]; // by the keyboard device's key code, high bit = down
extern uint8_t KeyboardStateValid;
extern MouseStateRecord MouseState;
extern uint8_t MouseStateValid;

// Resets the rings and window state to their state at program start.
void InputEventsReset();
// Pumps the host's pending messages through the window procedure and reads the devices; 0 once
// the quit was seen.
int PumpMessages();
// As PumpMessages, handling at most one message.
int PumpOneMessage();
// One turn of a modal dialog: waits for the next message, lets the dialog have it first and shows
// the frame with the dialog over it. False when no message will come or the quit was seen.
bool PumpModalDialogMessage();
// Asks the main loop to end after this frame.
void RequestQuit();
// The oldest event, or null when the ring is empty; valid until the ring wraps onto it.
KeyEvent* PopKeyEvent();
MouseEvent* PopMouseEvent();
// Pops key records until one carries a character and returns it; 0 when the ring runs empty.
uint32_t PopCharacter();
void FlushKeyEvents();
bool IsKeyDown(uint32_t virtualKey);

// The key and mouse message handlers of the window procedure.
void KeyDownMessage(uint32_t virtualKey);
void KeyUpMessage(uint32_t virtualKey);
void CharacterMessage(uint32_t character);
void MouseMoveMessage(int32_t x, int32_t y);
void ButtonMessage(int32_t x, int32_t y, uint32_t type);

// Relative mouse: the pointer is held and hidden and its moves arrive in MouseState.
void BeginMouseCapture();
void EndMouseCapture();
// While captured without a mouse device, so that moves still arrive as window messages: puts the
// pointer at the centre of the window and zeroes MouseDelta. Does nothing otherwise.
void RecentreCursor();
// Desktop coordinates; non-zero on success.
int GetCursorPosition(int32_t* x, int32_t* y);
void SetCursorPosition(int32_t x, int32_t y);
// Reads the keyboard and mouse devices into KeyboardState and MouseState.
void PollInput();
// Moves the cursor to where it is, so that a cursor drawn into the screen is drawn again.
void PlatformCursorRefresh();
