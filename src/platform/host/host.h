#pragma once
// Our stand-in for the operating system services the platform layer is written against:
// one table of operations, with a headless implementation (virtual clock, screen in memory,
// scripted input) and, later, a real window.
#include <cstdint>

enum class HostEventType : uint8_t {
    KeyDown, // key = Windows virtual-key code
    KeyUp,
    Character, // key = character code
    MouseMove, // x, y = client position
    LeftDown,
    LeftUp,
    RightDown,
    RightUp,
    Close, // the user asked to close the window
    Quit,  // the process is to end
};

struct HostEvent {
    HostEventType type;
    int32_t x;
    int32_t y;
    uint32_t key;
};

struct HostSystemDate {
    uint16_t year;
    uint16_t month;
    uint16_t day;
    uint16_t weekday; // 0 = Sunday
};

struct HostScreen {
    uint8_t* pixels; // 8-bit palette indices
    int32_t width;
    int32_t height;
    int32_t pitch; // bytes from one row to the next
};

struct HostOps {
    const char* name;
    uint32_t (*timeMs)();
    void (*sleepMs)(uint32_t milliseconds);
    // Takes the oldest pending event; false when there is none.
    bool (*pollEvent)(HostEvent* event);
    HostScreen (*screen)();
    HostSystemDate (*systemDate)();
    // Called once at the end of every frame of the main loop.
    void (*frameEnd)();

    // --- Files, registry, single-instance guard and dialogs ---
    // IsAlreadyRunning's guard: 1 when another process holds `name`, else 0 (and it is now held).
    // InstanceGuardLock (platform/registry.h) is the real one.
    int32_t (*instanceGuard)(const char* name);
    // Pumps messages once while a modal dialog waits: input reaches the dialog (platform/dialog.h)
    // and the frame is shown with it. False when no answer can come any more; the dialog is then
    // cancelled.
    bool (*modalDialogPump)();
};

// The host in use; set once at start-up before the first frame.
extern const HostOps* Host;
