#pragma once
// Our stand-in for the operating system services the platform layer is written against: one table
// of operations with two implementations, a real window (sdl/) and a headless one (virtual clock,
// picture in memory, scripted input). The window speaks in window messages numbered as the
// platform layer expects them (window_messages.h), so the window procedure is one table for both.
#include <cstdint>

#include "platform/host/window_messages.h"

struct HostMessage {
    uint32_t message;
    uintptr_t wParam;
    intptr_t lParam; // mouse messages: x in the low 16 bits, y in the next 16, both signed
};

struct HostSystemDate {
    uint16_t year;
    uint16_t month;
    uint16_t day;
    uint16_t weekday; // 0 = Sunday
};

struct HostDesktop {
    int32_t width;
    int32_t height;
    uint32_t bitsPerPixel;
};

struct HostWindowLayout {
    bool fullScreen; // a desktop-sized window showing the picture scaled, aspect kept
    int32_t x, y;    // windowed: the client area's corner on the desktop
    int32_t clientWidth, clientHeight;
    int32_t minWidth, minHeight; // windowed: the limits of resizing
    int32_t maxWidth, maxHeight;
    // The size of the window's picture: the largest client area (windowed) or the mode (full screen).
    int32_t pictureWidth, pictureHeight;
    const char* title;
};

// A rectangle of an 8-bit picture converted through a palette into the window's picture.
struct HostBlit {
    const uint8_t* bits;
    int32_t pitch;
    const uint32_t* palette; // 256 entries of 0x00RRGGBB
    int32_t left, top, right, bottom;
    int32_t x, y; // where its corner lands in the window's picture
};

// A two-colour cursor image: rows of characters, 'X' black, '.' white, anything else clear.
struct CursorImage {
    int32_t width, height;
    int32_t hotX, hotY;
    const char* const* rows;
};
using HostCursor = uintptr_t; // 0: none

// A place in the desktop's stacking order: above or below the other windows, or kept above them.
enum class HostWindowOrder : uint8_t { Bottom, NotTopmost, Top, Topmost };
// The format of an audio output device: interleaved PCM, 8-bit unsigned or 16-bit signed.
struct HostAudioFormat {
    int32_t rate;
    uint8_t channels; // 1 or 2
    uint8_t bits;     // 8 or 16
};
// Fills `bytes` bytes of output in the device's format.
using HostAudioMix = void (*)(uint8_t* out, uint32_t bytes);

// Movement since the last read while the mouse is captured, and the buttons.
struct HostMouseState {
    int32_t dx, dy;
    uint8_t buttons[4];
};

struct HostOps {
    const char* name;

    // Clock.
    uint32_t (*timeMs)();
    void (*sleepMs)(uint32_t milliseconds);
    HostSystemDate (*systemDate)();
    // Called once at the end of every frame of the main loop.
    void (*frameEnd)();

    // Messages. pollEvent takes the oldest pending message, false when there is none. waitEvent is
    // for modal loops: it waits for the next message, false when none will come (headless: the
    // script ran dry), which cancels the modal form. The dialog messages HostDialogAnswer and
    // HostDialogCancel carry scripted answers; lParam of an answer is its text, valid until the next
    // call of either.
    bool (*pollEvent)(HostMessage* message);
    bool (*waitEvent)(HostMessage* message);

    // The desktop the window lives on; the window made by windowCreate (one at a time).
    HostDesktop (*desktop)();
    bool (*windowCreate)(const HostWindowLayout& layout);
    void (*windowDestroy)();
    void (*windowTitleSet)(const char* title);
    // Someone looks at the window: pictures drawn only for the eye are worth their time.
    bool (*watched)();

    // Presentation: blits change the window's picture, present shows it. Dialogs of the host are
    // drawn over what present shows (dialog_overlay.h), never into the picture.
    bool (*blit)(const HostBlit& blit);
    void (*present)();

    // Cursor and mouse. Positions are on the desktop.
    HostCursor (*cursorCreate)(const CursorImage& image);
    void (*cursorDestroy)(HostCursor cursor);
    void (*cursorSet)(HostCursor cursor);
    bool (*cursorPositionGet)(int32_t* x, int32_t* y);
    void (*cursorPositionSet)(int32_t x, int32_t y);
    // Captured: the pointer is hidden and held, and moves arrive only through mouseRead.
    void (*relativeMouseSet)(bool on);
    bool (*mouseRead)(HostMouseState* state);

    // Keyboard: 256 key codes of the keyboard device (scan codes), high bit set while down.
    bool (*keyboardRead)(uint8_t state[256]);

    // A window timer: WM_TIMER with the id every period until it is killed.
    void (*timerSet)(uint32_t id, uint32_t periodMs);
    void (*timerKill)(uint32_t id);
    void (*titleFlash)(bool on);
    // Moves the window in the stacking order, never its place or size; false when the host cannot
    // (the window stays as it was).
    bool (*windowOrderSet)(HostWindowOrder order);

    // A box with an OK button; returns when it is dismissed.
    void (*messageBox)(const char* caption, const char* text);

    // The single-instance guard and the modal dialogs.
    // IsAlreadyRunning's guard: 1 when another process holds `name`, else 0 (and it is now held).
    // InstanceGuardLock (platform/registry.h) is the real one.
    int32_t (*instanceGuard)(const char* name);
    // Pumps messages once while a modal dialog waits: input reaches the dialog (platform/dialog.h)
    // and the frame is shown with it. False when no answer can come any more; the dialog is then
    // cancelled.
    bool (*modalDialogPump)();

    // Audio output: the system's devices by index, and one open device at a time whose `mix` runs on
    // the device's own thread (headless: on the virtual clock). audioLock keeps `mix` from running
    // until audioUnlock, so the sounds it reads can be changed.
    int32_t (*audioDeviceCount)();
    // The device's name into `name` (terminated, cut to `size`); false for no such device.
    bool (*audioDeviceName)(int32_t device, char* name, uint32_t size);
    // device -1: the system's default. False when it cannot be opened in that format.
    bool (*audioOpen)(int32_t device, const HostAudioFormat& format, HostAudioMix mix);
    void (*audioClose)();
    void (*audioLock)();
    void (*audioUnlock)();

    // A periodic timer calling `tick` on a thread of its own (headless: on the virtual clock, between
    // mixes). One at a time; stop returns once no tick runs any more.
    bool (*periodicTimerStart)(uint32_t periodMs, void (*tick)());
    void (*periodicTimerStop)();
};

// The host in use; set once at start-up before the first frame.
extern const HostOps* Host;
