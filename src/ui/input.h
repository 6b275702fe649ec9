#pragma once
// The mouse input state machine, the one global tool and the cursor.
#include <cstdint>

#include "gfx/interface_images.h"
#include "ui/window.h"

enum InputStateValue : uint8_t {
    InputStateReset = 0,
    InputStateNormal = 1,
    InputStateWidgetPressed = 2,
    InputStateWindowMove = 3,
    InputStateViewportRight = 4,
    InputStateDropdown = 5,
    InputStateViewportLeft = 6,
    InputStateScrollBar = 7,
    InputStateWindowResize = 8,
};

enum InputFlag : uint16_t {
    InputFlagWidgetShownPressed = 0x01,
    InputFlagDropdownIgnoreFirstRelease = 0x02,
    InputFlagDropdownFirstReleaseSeen = 0x04,
    InputFlagToolActive = 0x08,
    InputFlagToolDownSent = 0x10,
    InputFlagRelativeCapture = 0x20,
    InputFlagBuildingTool = 0x40,
};
inline constexpr uint16_t InputFlagViewMoved = 0x80; // the view was moved by keys or the screen edge

// The machine's events: the platform's button records are mapped onto these.
enum class PointerEvent : uint8_t {
    Move = 0,
    LeftPress = 1,
    LeftRelease = 2,
    RightPress = 3,
    RightRelease = 4
};

struct PressedWidgetRecord {
    WindowClass windowClass; // 0xFF none
    uint16_t number;
    WidgetIndex widget;
    uint16_t holdCount;
};

struct DragWindowRecord {
    int32_t lastX;
    int32_t lastY;
    uint16_t number;
    WindowClass windowClass;
    WidgetIndex widget;
    uint16_t rightDragTimer; // ms
};

struct ToolStateRecord {
    uint16_t number;
    WindowClass windowClass;
    uint8_t cursor;
    WidgetIndex widget;
};

struct ScrollPressRecord {
    ScrollPart part;
    int scrollIndex;
};

extern uint8_t InputState;
extern uint16_t InputFlags;
extern uint16_t InputEventFlags;
inline constexpr uint16_t InputEventCloseRequested = 0x02; // the window was asked to close
extern PressedWidgetRecord PressedWidget;
extern DragWindowRecord DragWindow;
extern ToolStateRecord ToolState;
extern ScrollPressRecord ScrollPress;
extern uint8_t CurrentCursor;
// Cursor changes since start-up: what the host was asked to show.
extern uint32_t CursorChangeCount;

void InputReset();
// Runs the mouse input of one frame.
void InputProcess();
void InputStateMachine(int32_t x, int32_t y, PointerEvent event);
// True when the same tool was active and is now cancelled.
bool ToolSet(const WindowRecord& w, WidgetIndex widget, uint8_t cursor);
void ToolCancel();
void ToolUpdateSend(int32_t x, int32_t y);
void CursorUpdate(int32_t x, int32_t y);
struct ScrollHit {
    ScrollPart part;
    ScreenPoint content; // for the contents part
};
ScrollHit ScrollPartAtPoint(const WindowRecord& w, WidgetIndex scrollWidget, int32_t x, int32_t y);
// The widget of this window held down now, or WidgetNone.
WidgetIndex WindowHeldWidget(const WindowRecord& w);
// The window's widget that is the active tool, or WidgetNone.
WidgetIndex WindowToolWidget(const WindowRecord& w);
