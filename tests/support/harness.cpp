#include "support/harness.h"

#include "core/game_tick.h"
#include "core/intro.h"
#include "gfx/graphics.h"
#include "platform/display.h"
#include "platform/error_report.h"
#include "platform/host/headless/headless_host.h"
#include "platform/input_events.h"
#include "platform/main_loop.h"

GameHarness::GameHarness() : GameHarness(HeadlessDefaultDesktop) {}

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
    if (ScreenAccessed) PresentDirtyBlocks();
}

void GameHarness::RunFrames(int frames) {
    for (int i = 0; i < frames && running_; i++) {
        Frame();
        Host->frameEnd();
    }
}

void GameHarness::RunFrameAfter(uint32_t deltaMs) {
    HeadlessClockSet(LastFrameTime + deltaMs);
    Frame();
}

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
