#include "support/harness.h"

#include "core/game_tick.h"
#include "core/intro.h"
#include "platform/error_report.h"
#include "platform/host/headless/headless_host.h"
#include "platform/input_events.h"
#include "platform/main_loop.h"

GameHarness::GameHarness() {
    Host = HeadlessHost();
    HeadlessReset();
    ErrorReportReset();
    InputEventsReset();
}

void GameHarness::Frame() {
    if (!running_) return;
    running_ = PumpMessages() != 0;
    if (!running_) return;
    GameTick();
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

void GameHarness::Push(HostEventType type, int32_t x, int32_t y, uint32_t key) {
    HeadlessPushEvent({type, x, y, key});
}

void GameHarness::Click(int32_t x, int32_t y) {
    Push(HostEventType::MouseMove, x, y);
    Push(HostEventType::LeftDown, x, y);
    Push(HostEventType::LeftUp, x, y);
}

void GameHarness::KeyPress(uint32_t virtualKey) {
    Push(HostEventType::KeyDown, 0, 0, virtualKey);
    Push(HostEventType::KeyUp, 0, 0, virtualKey);
}
