/*
 * Handles the window's messages and keeps what they say in global flags and sizes. Most cases only
 * record something for the game to act on later, such as a close request, a new size, a dropped
 * file or a tray click, while key and mouse messages go on to the handlers in input_events.
 * Messages arrive from the pumps there, and a few are sent directly by code that needs the same
 * effect. The rest passes requests for window order, title and title flashing to the host.
 */
#include "platform/main_window.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "platform/cursors.h"
#include "platform/display.h"
#include "platform/input_events.h"
#include "platform/main_loop.h"
#include "platform/system_info.h"

uint8_t SessionEndingFlag;
uint8_t AppActiveFlag;
uint8_t WindowMinimized;
int32_t ClientWidth;
int32_t ClientHeight;
int32_t WindowPositionX;
int32_t WindowPositionY;
uint8_t WindowMovedFlag;
uint8_t WindowSizeChangedFlag;
int32_t DesktopWidth;
int32_t DesktopHeight;
uint8_t PaletteDeviceFlag;
uint8_t DisplayReselectPending;
char DroppedFileName[DroppedFileNameSize];
uint8_t DroppedFileFlag;
uint8_t TrayClickFlag;
uint8_t TrayClickKind;
uint8_t MessageTraceSwitch;
char WindowTitle[260];

namespace {

bool AcceptDrops;
bool TitleFlashOn;

// On return to the foreground the devices are read at once, so the game does not go on with input
// from before the switch, and the whole screen is marked to be drawn again. There may be no
// display yet, hence the null check.
void ActivateApp(bool active) {
    AppActiveFlag = active ? 1 : 0;
    if (!active) return;
    PollInput();
    if (DisplayObject != nullptr) InvalidateScreenRect(0, 0, DisplayObject->width, DisplayObject->height);
}

// The whole window is marked as well, since pixels already shown may have been drawn with other
// colours.
void RealisePalette() {
    if (DisplayBackend != nullptr) DisplayBackend->paletteHandler();
    InvalidateWindowArea(nullptr);
}

// The mouse message is in lParam. Left is 1 and right is 2, and a double click adds 4, giving 5
// and 6. Other messages leave the last click as it was, and a new click replaces one not yet read.
void TrayNotification(intptr_t lParam) {
    const uint32_t mouse = uint32_t(lParam);
    const uint8_t kind = mouse == WM_LBUTTONDOWN     ? 1
                         : mouse == WM_LBUTTONDBLCLK ? 5
                         : mouse == WM_RBUTTONDOWN   ? 2
                         : mouse == WM_RBUTTONDBLCLK ? 6
                                                     : 0;
    if (kind == 0) return;
    TrayClickKind = kind;
    TrayClickFlag = 1;
}

} // namespace

// The desktop size, PaletteDeviceFlag and MessageTraceSwitch keep their values. The title is set
// in the buffer only; the host is not told here.
void MainWindowReset() {
    SessionEndingFlag = 0;
    AppActiveFlag = 0;
    WindowMinimized = 0;
    ClientWidth = ClientHeight = 0;
    WindowPositionX = WindowPositionY = 0;
    WindowMovedFlag = WindowSizeChangedFlag = 0;
    DisplayReselectPending = 0;
    DroppedFileName[0] = 0;
    DroppedFileFlag = 0;
    TrayClickFlag = TrayClickKind = 0;
    AcceptDrops = false;
    TitleFlashOn = false;
    std::snprintf(WindowTitle, sizeof WindowTitle, "%s", ApplicationTitle);
}

// Returns the message's result to whoever sent it. It can be entered again from within itself, as
// when Alt+F4 goes through DefaultWindowProc and comes back as WM_CLOSE.
intptr_t MainWindowProc(uint32_t message, uintptr_t wParam, intptr_t lParam) {
    if (MessageTraceSwitch) LogWindowMessage(message, wParam, lParam);
    // Unpacked for every message but meaningful only where lParam holds a pair, such as a position
    // or a size.
    const int32_t x = ParamX(lParam), y = ParamY(lParam);
    switch (message) {
    case WM_CREATE:
    case WM_ACTIVATE:
    case WM_GETMINMAXINFO: // the host keeps the window within the sizes it was made with
        return 0;
    case WM_MOVE:
        WindowPositionX = x, WindowPositionY = y;
        WindowMovedFlag = 1;
        return 0;
    case WM_SIZE:
        ClientWidth = x, ClientHeight = y;
        WindowSizeChangedFlag = 1;
        WindowMinimized = wParam == SizeMinimized ? 1 : 0;
        return 0;
    case WM_PAINT: {
        const ScreenRect whole{0, 0, ClientWidth, ClientHeight};
        // Nothing is drawn here; the area is only marked, and the drawing is left to the display
        // code.
        InvalidateWindowArea(&whole);
        return 1;
    }
    case WM_CLOSE:
        CloseRequestFlag = 1; // the game decides; the window stays
        return 0x10;
    case WM_ERASEBKGND:
        return 1;
    case WM_ENDSESSION:
        SessionEndingFlag = 1;
        std::fputs("Shut Down: Shut Down occurring...\n", stderr);
        return 0;
    case WM_ACTIVATEAPP:
        ActivateApp(wParam != 0);
        return 0;
    case WM_SETCURSOR:
        CursorShowCurrent();
        return 1;
    case WM_DISPLAYCHANGE:
        // The masks keep each size within 0 to 65535, whatever sign its half of lParam was read
        // with.
        DesktopWidth = x & 0xffff, DesktopHeight = y & 0xffff;
        SystemDesktopSet(DesktopWidth, DesktopHeight, uint32_t(wParam));
        // Must follow SystemDesktopSet, which is given the new colour depth from wParam. The
        // palette flag is set for 8 bits per pixel.
        PaletteDeviceFlag = DesktopBitsPerPixel == 8 ? 1 : 0;
        DisplayReselectPending = 1;
        return 0;
    case WM_KEYDOWN:
        KeyDownMessage(uint32_t(wParam));
        return 0;
    case WM_KEYUP:
        KeyUpMessage(uint32_t(wParam));
        return 0;
    case WM_CHAR:
        CharacterMessage(uint32_t(wParam));
        return 0;
    case WM_SYSKEYDOWN:
        // Windows sends F10 as a system key, so it is passed on here for the game to see it like
        // any other key. F4 goes to the default handling, which closes only when Alt is held.
        if (wParam == VK_F10) KeyDownMessage(VK_F10);
        if (wParam == VK_F4) return DefaultWindowProc(message, wParam, lParam);
        return 0;
    case WM_SYSKEYUP:
        if (wParam == VK_F10) KeyUpMessage(VK_F10);
        if (wParam == VK_F10 || wParam == 0) return 0;
        return DefaultWindowProc(message, wParam, lParam);
    case WM_TIMER:
        if (wParam == TitleFlashTimer) {
            // Each tick of this timer turns the flash to its other state; ticks of other timers
            // are ignored.
            TitleFlashOn = !TitleFlashOn;
            Host->titleFlash(TitleFlashOn);
        }
        return 0;
    case WM_MOUSEMOVE:
        MouseMoveMessage(x, y);
        return 0;
    case WM_LBUTTONDOWN:
        ButtonMessage(x, y, MouseLeftDown);
        return 0;
    case WM_LBUTTONUP:
        ButtonMessage(x, y, MouseLeftUp);
        return 0;
    case WM_RBUTTONDOWN:
        ButtonMessage(x, y, MouseRightDown);
        return 0;
    case WM_RBUTTONUP:
        ButtonMessage(x, y, MouseRightUp);
        return 0;
    case WM_QUERYNEWPALETTE:
        RealisePalette();
        return 1;
    case WM_PALETTECHANGED: // wParam: the window that changed it, 0 for ours
        // A change of our own is skipped, so that setting the palette is not answered by setting
        // it again.
        if (wParam != 0) RealisePalette();
        return 1;
    case WM_DROPFILES:
        if (!AcceptDrops || lParam == 0) return 0;
        DroppedFileFlag = 1;
        // The path is copied, and cut to fit the buffer if it is too long. A second drop replaces
        // the first if the game has not read it yet.
        std::snprintf(DroppedFileName, sizeof DroppedFileName, "%s", reinterpret_cast<const char*>(lParam));
        return 0;
    case WM_USER:
        TrayNotification(lParam);
        return 0;
    default:
        return DefaultWindowProc(message, wParam, lParam);
    }
}

// Only Alt+F4 has an effect: it becomes a close request, which sets CloseRequestFlag and leaves
// the window open. Everything else returns 0.
intptr_t DefaultWindowProc(uint32_t message, uintptr_t wParam, intptr_t lParam) {
    if (message == WM_SYSKEYDOWN && wParam == VK_F4 && (lParam & KeyAltHeld))
        return MainWindowProc(WM_CLOSE, 0, 0);
    return 0;
}

// The casts print the low 32 bits of both parameters, so a pointer in lParam may show shortened.
void LogWindowMessage(uint32_t message, uintptr_t wParam, intptr_t lParam) {
    std::fprintf(stderr, "Message id = %s (%i), wParam = 0x%x, lParam = 0x%x\n", WindowMessageName(message),
                 int(message), unsigned(wParam), unsigned(lParam));
}

int WindowToBottom() {
    return Host->windowOrderSet(HostWindowOrder::Bottom) ? 1 : 0;
}

int WindowNotTopmost() {
    return Host->windowOrderSet(HostWindowOrder::NotTopmost) ? 1 : 0;
}

int WindowToTop() {
    return Host->windowOrderSet(HostWindowOrder::Top) ? 1 : 0;
}

int WindowTopmost() {
    return Host->windowOrderSet(HostWindowOrder::Topmost) ? 1 : 0;
}

void StartTitleFlash() {
    Host->timerSet(TitleFlashTimer, 500);
}

// Stopping the timer is not enough, as the title may be in its flashed state at that moment; it is
// therefore put back to normal too.
void StopTitleFlash() {
    Host->timerKill(TitleFlashTimer);
    TitleFlashOn = false;
    Host->titleFlash(false);
}

// Turning it on or off also forgets a drop still waiting to be read.
void AcceptDroppedFiles(bool on) {
    DroppedFileFlag = 0;
    AcceptDrops = on;
}

// The result is in client coordinates. A 640 by 480 window at -50,20 on an 800 by 600 desktop has
// its left 50 columns outside, which gives left 50, top 0, right 640, bottom 480. A window wholly
// off the desktop gives four zeros.
ScreenRect ComputeVisibleView() {
    const int32_t left = std::max(0, -WindowPositionX), top = std::max(0, -WindowPositionY);
    const int32_t right = std::min(ClientWidth, DesktopWidth - WindowPositionX);
    const int32_t bottom = std::min(ClientHeight, DesktopHeight - WindowPositionY);
    if (right <= left || bottom <= top) return {0, 0, 0, 0};
    return {left, top, right, bottom};
}

// Null counts as an empty title, and longer text is cut to 259 characters. The host gets the
// stored copy, so both hold the same title.
void SetWindowTitle(const char* text) {
    std::snprintf(WindowTitle, sizeof WindowTitle, "%s", text != nullptr ? text : "");
    Host->windowTitleSet(WindowTitle);
}
