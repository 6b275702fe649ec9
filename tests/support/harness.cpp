/*
 * Runs the game inside the test process on the headless host. The constructor resets the host and
 * starts the platform; after that nothing moves until a frame runs, which pumps the queued window
 * messages and then ticks the game once. The input methods mostly only queue messages, so a click
 * shows its effect only after a later frame, while Key, Drag, Hover and the screen readers run
 * frames themselves. Once the pump reports a quit, running_ stays false and further frames do
 * nothing.
 */
#include "support/harness.h"

#include "core/game_tick.h"
#include "core/intro.h"
#include "gfx/graphics.h"
#include "platform/dialog.h"
#include "platform/display.h"
#include "platform/error_report.h"
#include "platform/host/headless/headless_host.h"
#include "platform/input_events.h"
#include "platform/main_loop.h"
#include "ui/window_manager.h"

GameHarness::GameHarness() : GameHarness(HeadlessDefaultDesktop) {}

// Host is a global, so a new harness resets the host under any older one. The desktop is set after
// the reset and before PlatformStartup, so that start-up runs against the one given.
GameHarness::GameHarness(const HostDesktop& desktop) {
    Host = HeadlessHost();
    HeadlessReset();
    HeadlessDesktopSet(desktop);
    PlatformStartup("");
    // The build's settings file keeps the display mode the last game chose, and every test's game
    // reads it: each starts in the first full-screen mode unless it asks for another.
    DisplaySettingRequested = 1;
}

void GameHarness::Frame() {
    if (!running_) return;
    running_ = PumpMessages() != 0;
    if (!running_) return;
    GameTick();
    if (ScreenAccessed && Host->watched()) PresentDirtyBlocks();
}

void GameHarness::RunFrames(int frames) {
    for (int i = 0; i < frames && running_; i++) {
        Frame();
        Host->frameEnd();
    }
}

// Sets the clock from LastFrameTime and calls Frame directly, without the frameEnd that RunFrames
// gives the host after each frame.
void GameHarness::RunFrameAfter(uint32_t deltaMs) {
    HeadlessClockSet(LastFrameTime + deltaMs);
    Frame();
}

// Runs at least one frame. The count goes on after a quit too, so the loop ends at frameLimit; a
// result equal to the limit does not tell success from giving up, and IntroState does.
int GameHarness::RunUntilTitle(int frameLimit) {
    int frames = 0;
    do {
        RunFrames(1);
        frames++;
    } while (IntroState != IntroGameRuns && frames < frameLimit);
    return frames;
}

void GameHarness::Push(uint32_t message, uintptr_t wParam, intptr_t lParam) {
    HeadlessPushMessage({message, wParam, lParam});
}

void GameHarness::Click(int32_t x, int32_t y) {
    Push(WM_MOUSEMOVE, 0, PointParam(x, y));
    Push(WM_LBUTTONDOWN, 0, PointParam(x, y));
    Push(WM_LBUTTONUP, 0, PointParam(x, y));
}

void GameHarness::KeyPress(uint32_t virtualKey) {
    Push(WM_KEYDOWN, virtualKey);
    Push(WM_KEYUP, virtualKey);
}

void GameHarness::Key(uint32_t virtualKey, uint8_t modifiers) {
    constexpr uint32_t ShiftKey = 0x10, ControlKey = 0x11;
    if (modifiers & KeyShift) Push(WM_KEYDOWN, ShiftKey);
    if (modifiers & KeyControl) Push(WM_KEYDOWN, ControlKey);
    KeyPress(virtualKey);
    // The frame must take the key while the modifiers are still down. Their releases are queued
    // afterwards and wait for the next frame the test runs.
    RunFrames(1);
    if (modifiers & KeyShift) Push(WM_KEYUP, ShiftKey);
    if (modifiers & KeyControl) Push(WM_KEYUP, ControlKey);
}

void GameHarness::KeyHold(uint32_t virtualKey) {
    Push(WM_KEYDOWN, virtualKey);
}

void GameHarness::KeyRelease(uint32_t virtualKey) {
    Push(WM_KEYUP, virtualKey);
}

void GameHarness::RightClick(int32_t x, int32_t y) {
    Push(WM_MOUSEMOVE, 0, PointParam(x, y));
    Push(WM_RBUTTONDOWN, 0, PointParam(x, y));
    Push(WM_RBUTTONUP, 0, PointParam(x, y));
}

void GameHarness::Drag(uint32_t press, int32_t fromX, int32_t fromY, int32_t toX, int32_t toY, int frames) {
    const uint32_t release = press == WM_RBUTTONDOWN ? WM_RBUTTONUP : WM_LBUTTONUP;
    Push(WM_MOUSEMOVE, 0, PointParam(fromX, fromY));
    Push(press, 0, PointParam(fromX, fromY));
    RunFrames(1);
    // Multiplying before dividing makes the last step land exactly on the target: from 100 to 130
    // in 3 frames gives 110, 120, 130. The press and the release take one further frame each.
    for (int frame = 1; frame <= frames; frame++) {
        Push(WM_MOUSEMOVE, 0,
             PointParam(fromX + (toX - fromX) * frame / frames, fromY + (toY - fromY) * frame / frames));
        RunFrames(1);
    }
    Push(release, 0, PointParam(toX, toY));
    RunFrames(1);
}

void GameHarness::Hover(int32_t x, int32_t y, int frames) {
    Push(WM_MOUSEMOVE, 0, PointParam(x, y));
    RunFrames(frames);
}

bool GameHarness::ClickWidget(uint8_t windowClass, uint16_t number, int16_t widget) {
    const WindowRecord* w = WindowFind(windowClass, number);
    if (w == nullptr || widget < 0 || widget >= WindowWidgetCount(*w)) return false;
    const WidgetRecord& r = w->widgets[widget];
    // Widget edges are relative to the window: left 160 and right 179 give 169, to which the
    // window's x is added.
    Click(w->x + (r.left + r.right) / 2, w->y + (r.top + r.bottom) / 2);
    return true;
}

bool GameHarness::Answer(const char* text) {
    return DialogAnswer(text);
}

std::vector<uint8_t> GameHarness::Screen() {
    HeadlessWatchedSet(true);
    RunFrames(1);
    std::vector<uint8_t> pixels;
    if (ScreenDrawTarget.bits == nullptr) return pixels;
    // Rows in memory may be longer than the visible ones, so rowSkip belongs to the step but not
    // to the copied pixels.
    const int32_t stride = ScreenDrawTarget.width + ScreenDrawTarget.rowSkip;
    for (int32_t y = 0; y < ScreenHeight; y++) {
        const uint8_t* row = ScreenDrawTarget.bits + y * stride;
        pixels.insert(pixels.end(), row, row + ScreenWidth);
    }
    return pixels;
}

bool GameHarness::Cancel() {
    return DialogCancel();
}

uint8_t GameHarness::PixelAt(int32_t x, int32_t y) {
    // Nobody watching, the frames leave the screen unpainted.
    HeadlessWatchedSet(true);
    RunFrames(1);
    if (x < 0 || y < 0 || x >= ScreenWidth || y >= ScreenHeight || ScreenDrawTarget.bits == nullptr) return 0;
    return ScreenDrawTarget.bits[y * (ScreenDrawTarget.width + ScreenDrawTarget.rowSkip) + x];
}
