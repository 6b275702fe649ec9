/*
 * Turns host messages into state that the game can poll. The pumps take messages from the host and
 * offer each to the open dialog first, then to MainWindowProc, which calls back into the message
 * handlers here to fill the key and mouse rings and the last-key variables. The keyboard and mouse
 * devices are sampled apart from that by PollInput, at the end of a pump. Once the quit flag is
 * set it stays set until InputEventsReset, and the pumps then take no more messages.
 */
#include "platform/input_events.h"

#include <cstring>

#include "platform/dialog.h"
#include "platform/dialog_overlay.h"
#include "platform/fault_trapper.h"
#include "platform/host/host.h"
#include "platform/main_window.h"

CursorPositionRecord CursorPosition;
uint8_t CursorPositionKnown;
CursorPositionRecord MouseDelta;
uint8_t MouseButtonFlag;
uint8_t CloseRequestFlag;
uint32_t LastKeyDown;
uint32_t LastKeyUp;
uint32_t LastCharacter;
uint8_t KeyboardState[256];
uint8_t KeyboardStateValid;
MouseStateRecord MouseState;
uint8_t MouseStateValid;

namespace {

// In both rings equal read and write indexes mean empty, so one slot stays unused and a ring of 64
// holds at most 63 events. The struct must stay plain data, since InputEventsReset clears it with
// memset.
struct InputRings {
    KeyEvent keys[InputRingSize];
    int keyWrite;
    int keyRead;
    int keyWrittenLast;
    bool keyPushedLast; // the last key message got a record, so its character belongs there
    MouseEvent mice[InputRingSize];
    int mouseWrite;
    int mouseRead;
    // One bit for each of 256 virtual keys, kept from key messages; KeyboardState is separate and
    // comes from the device.
    uint8_t keyDown[32];
    CursorPositionRecord lastButtonPosition;
    uint8_t leftButtonState;
    uint8_t rightButtonState;
    bool relativeMouse;
    bool mouseDeviceRead; // while captured: the host's mouse device answered the last poll
    int32_t savedCursorX, savedCursorY;
    bool quitSeen;
};

InputRings Rings;

// When the ring is full the new event is lost, not the oldest. keyPushedLast then turns false, so
// that the character which follows is not written into the record of an earlier key.
void PushKeyEvent(uint32_t virtualKey) {
    const int next = (Rings.keyWrite + 1) % InputRingSize;
    Rings.keyPushedLast = next != Rings.keyRead;
    if (!Rings.keyPushedLast) return; // full: the event is dropped
    Rings.keys[Rings.keyWrite] = {virtualKey, 0};
    Rings.keyWrittenLast = Rings.keyWrite;
    Rings.keyWrite = next;
}

// The position comes from lastButtonPosition, so the caller must have set that first.
void PushMouseEvent(uint32_t type) {
    const int next = (Rings.mouseWrite + 1) % InputRingSize;
    if (next == Rings.mouseRead) return;
    Rings.mice[Rings.mouseWrite] = {Rings.lastButtonPosition.x, Rings.lastButtonPosition.y, type};
    Rings.mouseWrite = next;
}

// The low three bits pick the bit and the next five the byte: key 0x41 is bit 1 of byte 8. The
// mask of 31 keeps larger codes inside the array.
void SetKeyBit(uint32_t key, bool down) {
    const uint8_t bit = uint8_t(1u << (key & 7));
    if (down)
        Rings.keyDown[(key >> 3) & 31] |= bit;
    else
        Rings.keyDown[(key >> 3) & 31] &= uint8_t(~bit);
}

// The open dialog of the platform takes the keys, characters and clicks, and a script's answers;
// true when it took the message. Every click is its own while it is open: the game is behind it.
bool DialogTakes(const HostMessage& message) {
    // Answers and cancels go to the dialog before the check for an active overlay, and lParam
    // carries a pointer to the answer's text.
    if (message.message == HostDialogAnswer)
        return DialogAnswer(reinterpret_cast<const char*>(message.lParam));
    if (message.message == HostDialogCancel) return DialogCancel();
    if (!DialogOverlayActive()) return false;
    const int32_t x = ParamX(message.lParam), y = ParamY(message.lParam);
    switch (message.message) {
    case WM_KEYDOWN:
        return DialogKeyDown(uint32_t(message.wParam));
    case WM_CHAR:
        return DialogCharacter(uint32_t(message.wParam));
    case WM_LBUTTONDOWN:
        return DialogMouseDown(x, y);
    case WM_LBUTTONUP:
        return DialogMouseUp(x, y);
    case WM_RBUTTONDOWN:
    case WM_RBUTTONUP:
        return true;
    default:
        // Key releases, moves, paints and the like still reach the window, so a key let go while
        // the dialog is open does not stay marked as down.
        return false;
    }
}

void Dispatch(const HostMessage& message) {
    if (message.message == WM_QUIT) {
        Rings.quitSeen = true;
        return;
    }
    if (DialogTakes(message)) return;
    MainWindowProc(message.message, message.wParam, message.lParam);
}

// A request from outside to end (an interrupt or a termination) ends the session as the system's
// shut-down would, then the loop.
void EndSessionOnSignal() {
    // Taking the request comes first, and the message goes straight to the window procedure, past
    // any open dialog.
    if (!ShutdownSignalTake()) return;
    MainWindowProc(WM_ENDSESSION, 1, 0);
    Rings.quitSeen = true;
}

} // namespace

void InputEventsReset() {
    std::memset(&Rings, 0, sizeof Rings);
    CursorPosition = {0, 0};
    CursorPositionKnown = 0;
    MouseDelta = {0, 0};
    MouseButtonFlag = 0;
    CloseRequestFlag = 0;
    LastKeyDown = LastKeyUp = LastCharacter = 0;
    std::memset(KeyboardState, 0, sizeof KeyboardState);
    KeyboardStateValid = 0;
    MouseState = {};
    MouseStateValid = 0;
}

// A quit ends the draining at once and leaves later messages with the host. The devices are read
// even then.
int PumpMessages() {
    EndSessionOnSignal();
    HostMessage message;
    while (!Rings.quitSeen && Host->pollEvent(&message))
        Dispatch(message);
    PollInput();
    return Rings.quitSeen ? 0 : 1;
}

int PumpOneMessage() {
    EndSessionOnSignal();
    HostMessage message;
    if (!Rings.quitSeen && Host->pollEvent(&message)) Dispatch(message);
    PollInput();
    return Rings.quitSeen ? 0 : 1;
}

bool PumpModalDialogMessage() {
    EndSessionOnSignal();
    HostMessage message;
    const bool taken = !Rings.quitSeen && Host->waitEvent(&message);
    // If a signal ended the session during the wait, the message just taken is dropped and not
    // dispatched.
    EndSessionOnSignal(); // an interrupt that came while we waited
    if (!taken || Rings.quitSeen) return false;
    Dispatch(message);
    Host->present();
    return !Rings.quitSeen;
}

void RequestQuit() {
    Rings.quitSeen = true;
}

// The slot is free for reuse as soon as this returns, so the caller should read the event before
// pumping many more messages.
KeyEvent* PopKeyEvent() {
    if (Rings.keyRead == Rings.keyWrite) return nullptr;
    KeyEvent* event = &Rings.keys[Rings.keyRead];
    Rings.keyRead = (Rings.keyRead + 1) % InputRingSize;
    return event;
}

MouseEvent* PopMouseEvent() {
    if (Rings.mouseRead == Rings.mouseWrite) return nullptr;
    MouseEvent* event = &Rings.mice[Rings.mouseRead];
    Rings.mouseRead = (Rings.mouseRead + 1) % InputRingSize;
    return event;
}

// Records without a character are used up on the way, so a later PopKeyEvent will not see those
// keys.
uint32_t PopCharacter() {
    while (KeyEvent* event = PopKeyEvent())
        if (event->character != 0) return event->character;
    return 0;
}

// Drops the waiting records only; the bits behind IsKeyDown stay, so a held key still counts as
// down.
void FlushKeyEvents() {
    Rings.keyRead = Rings.keyWrite;
}

bool IsKeyDown(uint32_t virtualKey) {
    return (Rings.keyDown[(virtualKey >> 3) & 31] >> (virtualKey & 7)) & 1;
}

// The key bit and LastKeyDown are updated even when the ring is full. A key that repeats while
// held adds a record for each message.
void KeyDownMessage(uint32_t virtualKey) {
    SetKeyBit(virtualKey, true);
    LastKeyDown = virtualKey;
    PushKeyEvent(virtualKey & 0xff);
}

void KeyUpMessage(uint32_t virtualKey) {
    SetKeyBit(virtualKey, false);
    LastKeyUp = virtualKey;
}

// A character joins the record made by the latest key message; a second one before the next key
// replaces the first.
void CharacterMessage(uint32_t character) {
    LastCharacter = character;
    if (Rings.keyPushedLast) Rings.keys[Rings.keyWrittenLast].character = character;
}

// The delta is the step from the previous position and replaces the last one: moving from 10,10 to
// 13,9 leaves 3,-1.
void MouseMoveMessage(int32_t x, int32_t y) {
    MouseDelta = {x - CursorPosition.x, y - CursorPosition.y};
    CursorPosition = {x, y};
    CursorPositionKnown = 1;
}

void ButtonMessage(int32_t x, int32_t y, uint32_t type) {
    MouseButtonFlag = 1;
    uint8_t& state =
        type == MouseLeftDown || type == MouseLeftUp ? Rings.leftButtonState : Rings.rightButtonState;
    state = type == MouseLeftDown || type == MouseRightDown ? 1 : 0;
    // Must come before the push, which copies this position into the event.
    Rings.lastButtonPosition = {x, y};
    PushMouseEvent(type);
}

// The pointer's place is saved before relative mode starts, for EndMouseCapture to restore. A
// second call does nothing, or it would overwrite that place with one from inside the capture.
void BeginMouseCapture() {
    if (Rings.relativeMouse) return;
    if (!Host->cursorPositionGet(&Rings.savedCursorX, &Rings.savedCursorY))
        Rings.savedCursorX = Rings.savedCursorY = 0;
    // Set before PollInput, which reads the mouse device only while this is true.
    Rings.relativeMouse = true;
    Host->relativeMouseSet(true);
    std::memset(MouseState.buttons, 0, sizeof MouseState.buttons);
    MouseState.anyButton = 0;
    PollInput();
    // Movement reported by that first read is dropped, so the capture does not begin with a jump.
    // The buttons it read are kept.
    MouseState.dx = MouseState.dy = 0;
}

void EndMouseCapture() {
    if (!Rings.relativeMouse) return;
    Host->relativeMouseSet(false);
    Rings.relativeMouse = false;
    Host->cursorPositionSet(Rings.savedCursorX, Rings.savedCursorY);
}

int GetCursorPosition(int32_t* x, int32_t* y) {
    return Host->cursorPositionGet(x, y) ? 1 : 0;
}

void SetCursorPosition(int32_t x, int32_t y) {
    Host->cursorPositionSet(x, y);
}

// The moves are zeroed up front, so a poll without the mouse device reports no motion. The buttons
// then keep their last values, and MouseStateValid at 0 tells the reader not to use them.
void PollInput() {
    KeyboardStateValid = Host->keyboardRead(KeyboardState) ? 1 : 0;
    MouseStateValid = 0;
    MouseState.dx = MouseState.dy = 0;
    // The mouse device is held only while the mouse is captured.
    HostMouseState state;
    Rings.mouseDeviceRead = Rings.relativeMouse && Host->mouseRead(&state);
    // state is filled only when mouseRead succeeded, so it must not be touched past a failed read.
    if (!Rings.mouseDeviceRead) return;
    MouseState.dx = state.dx;
    MouseState.dy = state.dy;
    std::memcpy(MouseState.buttons, state.buttons, sizeof MouseState.buttons);
    MouseState.anyButton = uint8_t(state.buttons[0] | state.buttons[1] | state.buttons[2] | state.buttons[3]);
    MouseStateValid = 1;
}

void RecentreCursor() {
    // With the device the moves arrive through it and the pointer is held already.
    if (!Rings.relativeMouse || Rings.mouseDeviceRead) return;
    // The centre is in desktop coordinates: a 640 by 480 client area at 100,50 gives 420,290.
    Host->cursorPositionSet(WindowPositionX + ClientWidth / 2, WindowPositionY + ClientHeight / 2);
    MouseDelta = {0, 0};
}

void PlatformCursorRefresh() {}
