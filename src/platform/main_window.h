#pragma once
// The main window: its procedure, the state its messages keep, and the message trace.
#include <cstdint>

#include "platform/display.h"
#include "platform/host/host.h"
#include "platform/system_info.h" // DesktopBitsPerPixel

inline constexpr int DroppedFileNameSize = 260;
inline constexpr uint32_t TitleFlashTimer = 1000;

extern uint8_t SessionEndingFlag;
extern uint8_t AppActiveFlag;
extern uint8_t WindowMinimized;
extern int32_t ClientWidth;
extern int32_t ClientHeight;
extern int32_t WindowPositionX;
extern int32_t WindowPositionY;
extern uint8_t WindowMovedFlag;
extern uint8_t WindowSizeChangedFlag;
extern int32_t DesktopWidth;
extern int32_t DesktopHeight;
extern uint8_t PaletteDeviceFlag;
extern uint8_t DisplayReselectPending;
extern char DroppedFileName[DroppedFileNameSize];
extern uint8_t DroppedFileFlag;
extern uint8_t TrayClickFlag;
extern uint8_t TrayClickKind;
extern uint8_t MessageTraceSwitch; // each message is written to stderr

// Resets the window state to its state at program start.
void MainWindowReset();
intptr_t MainWindowProc(uint32_t message, uintptr_t wParam, intptr_t lParam);
// What the window does with a message its procedure leaves alone: Alt+F4 asks to close.
intptr_t DefaultWindowProc(uint32_t message, uintptr_t wParam, intptr_t lParam);
// The name of a message ("Unknown" for one not in the table of WindowMessageNameCount names).
inline constexpr int WindowMessageNameCount = 191;
const char* WindowMessageName(uint32_t message);
void LogWindowMessage(uint32_t message, uintptr_t wParam, intptr_t lParam);

// The main window's place among the desktop's windows; 1 when it was changed, 0 when it cannot be
// (no window, or the host cannot do it), the window staying as it was.
int WindowToBottom();
int WindowNotTopmost();
int WindowToTop();
int WindowTopmost();

void StartTitleFlash();
void StopTitleFlash();
// Clears the dropped flag and takes dropped files or not.
void AcceptDroppedFiles(bool on);
// The part of the client area that lies on the desktop, in client coordinates.
ScreenRect ComputeVisibleView();
// Sets the window's title (at most 259 characters are kept).
void SetWindowTitle(const char* text);
extern char WindowTitle[260];
