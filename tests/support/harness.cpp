#include "support/harness.h"

#include "core/game_tick.h"
#include "core/intro.h"
#include "gfx/graphics.h"
#include "platform/dialog.h"
#include "platform/error_report.h"
#include "platform/host/headless/headless_host.h"
#include "platform/input_events.h"
#include "platform/main_loop.h"
#include "ui/window_manager.h"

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

void GameHarness::RightClick(int32_t x, int32_t y) {
    Push(HostEventType::MouseMove, x, y);
    Push(HostEventType::RightDown, x, y);
    Push(HostEventType::RightUp, x, y);
}

void GameHarness::Drag(HostEventType press, int32_t fromX, int32_t fromY, int32_t toX, int32_t toY,
                       int frames) {
    const HostEventType release =
        press == HostEventType::RightDown ? HostEventType::RightUp : HostEventType::LeftUp;
    Push(HostEventType::MouseMove, fromX, fromY);
    Push(press, fromX, fromY);
    RunFrames(1);
    for (int frame = 1; frame <= frames; frame++) {
        Push(HostEventType::MouseMove, fromX + (toX - fromX) * frame / frames,
             fromY + (toY - fromY) * frame / frames);
        RunFrames(1);
    }
    Push(release, toX, toY);
    RunFrames(1);
}

void GameHarness::Hover(int32_t x, int32_t y, int frames) {
    Push(HostEventType::MouseMove, x, y);
    RunFrames(frames);
}

bool GameHarness::ClickWidget(uint8_t windowClass, uint16_t number, int16_t widget) {
    const WindowRecord* w = WindowFind(windowClass, number);
    if (w == nullptr || widget < 0 || widget >= WindowWidgetCount(*w)) return false;
    const WidgetRecord& r = w->widgets[widget];
    Click(w->x + (r.left + r.right) / 2, w->y + (r.top + r.bottom) / 2);
    return true;
}

bool GameHarness::Answer(const char* text) {
    return DialogAnswer(text);
}

bool GameHarness::Cancel() {
    return DialogCancel();
}

uint8_t GameHarness::PixelAt(int32_t x, int32_t y) {
    RunFrames(1);
    if (x < 0 || y < 0 || x >= ScreenWidth || y >= ScreenHeight || ScreenDrawTarget.bits == nullptr) return 0;
    return ScreenDrawTarget.bits[y * (ScreenDrawTarget.width + ScreenDrawTarget.rowSkip) + x];
}
