#include "platform/input_events.h"

#include <cstring>

#include "platform/host/host.h"

CursorPositionRecord CursorPosition;
uint8_t MouseButtonFlag;
uint8_t CloseRequestFlag;

namespace {

struct InputRings {
    KeyEvent keys[InputRingSize];
    int keyWrite;
    int keyRead;
    int keyWrittenLast;
    MouseEvent mice[InputRingSize];
    int mouseWrite;
    int mouseRead;
    uint8_t keyDown[32];
    CursorPositionRecord lastButtonPosition;
    uint8_t leftButtonState;
    uint8_t rightButtonState;
    bool quitSeen;
};

InputRings Rings;

void PushKeyEvent(uint32_t virtualKey) {
    int next = (Rings.keyWrite + 1) % InputRingSize;
    if (next == Rings.keyRead) return; // full: the event is dropped
    Rings.keys[Rings.keyWrite] = {virtualKey, 0};
    Rings.keyWrittenLast = Rings.keyWrite;
    Rings.keyWrite = next;
}

void PushMouseEvent(uint32_t type) {
    int next = (Rings.mouseWrite + 1) % InputRingSize;
    if (next == Rings.mouseRead) return;
    Rings.mice[Rings.mouseWrite] = {Rings.lastButtonPosition.x, Rings.lastButtonPosition.y, type};
    Rings.mouseWrite = next;
}

void ButtonMessage(const HostEvent& event, uint8_t& buttonState, uint8_t state, uint32_t type) {
    MouseButtonFlag = 1;
    buttonState = state;
    Rings.lastButtonPosition = {event.x, event.y};
    PushMouseEvent(type);
}

void SetKeyBit(uint32_t key, bool down) {
    uint8_t bit = 1u << (key & 7);
    if (down)
        Rings.keyDown[(key >> 3) & 31] |= bit;
    else
        Rings.keyDown[(key >> 3) & 31] &= ~bit;
}

void HandleEvent(const HostEvent& event) {
    switch (event.type) {
    case HostEventType::KeyDown:
        SetKeyBit(event.key, true);
        PushKeyEvent(event.key & 0xff);
        break;
    case HostEventType::KeyUp:
        SetKeyBit(event.key, false);
        break;
    case HostEventType::Character:
        Rings.keys[Rings.keyWrittenLast].character = event.key;
        break;
    case HostEventType::MouseMove:
        CursorPosition = {event.x, event.y};
        break;
    case HostEventType::LeftDown:
        ButtonMessage(event, Rings.leftButtonState, 1, MouseLeftDown);
        break;
    case HostEventType::LeftUp:
        ButtonMessage(event, Rings.leftButtonState, 0, MouseLeftUp);
        break;
    case HostEventType::RightDown:
        ButtonMessage(event, Rings.rightButtonState, 1, MouseRightDown);
        break;
    case HostEventType::RightUp:
        ButtonMessage(event, Rings.rightButtonState, 0, MouseRightUp);
        break;
    case HostEventType::Close:
        CloseRequestFlag = 1;
        break;
    case HostEventType::Quit:
        Rings.quitSeen = true;
        break;
    }
}

} // namespace

void InputEventsReset() {
    std::memset(&Rings, 0, sizeof Rings);
    CursorPosition = {0, 0};
    MouseButtonFlag = 0;
    CloseRequestFlag = 0;
}

int PumpMessages() {
    HostEvent event;
    while (!Rings.quitSeen && Host->pollEvent(&event)) HandleEvent(event);
    return Rings.quitSeen ? 0 : 1;
}

void RequestQuit() {
    Rings.quitSeen = true;
}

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

bool IsKeyDown(uint32_t virtualKey) {
    return (Rings.keyDown[(virtualKey >> 3) & 31] >> (virtualKey & 7)) & 1;
}

void PlatformCursorRefresh() {}
