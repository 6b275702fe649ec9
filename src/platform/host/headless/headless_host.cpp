#include "platform/host/headless/headless_host.h"

#include <array>

#include "platform/registry.h"

namespace {

constexpr int EventQueueCapacity = 1024;

struct HeadlessState {
    uint32_t clock;
    uint32_t lastFrameEnd;
    std::array<HostEvent, EventQueueCapacity> events;
    int eventRead;
    int eventCount;
    std::array<uint8_t, HeadlessScreenWidth * HeadlessScreenHeight> screen;
    bool guardOn;
    bool (*modalFeed)();
};

HeadlessState State;

uint32_t TimeMs() {
    return State.clock;
}

void SleepMs(uint32_t milliseconds) {
    State.clock += milliseconds;
}

bool PollEvent(HostEvent* event) {
    if (State.eventCount == 0) return false;
    *event = State.events[State.eventRead];
    State.eventRead = (State.eventRead + 1) % EventQueueCapacity;
    State.eventCount--;
    return true;
}

HostScreen Screen() {
    return {State.screen.data(), HeadlessScreenWidth, HeadlessScreenHeight, HeadlessScreenWidth};
}

HostSystemDate SystemDate() {
    // A fixed date, so that runs do not depend on when they happen.
    return {2026, 6, 15, 1};
}

void FrameEnd() {
    if (State.clock < State.lastFrameEnd + HeadlessFrameMs)
        State.clock = State.lastFrameEnd + HeadlessFrameMs;
    State.lastFrameEnd = State.clock;
}

// Runs alone, unless a test wants to see the guard.
int32_t InstanceGuard(const char* name) {
    return State.guardOn ? InstanceGuardLock(name) : 0;
}

bool ModalDialogPump() {
    State.clock += HeadlessFrameMs;
    return State.modalFeed != nullptr && State.modalFeed();
}

constexpr HostOps HeadlessOps = {"headless", TimeMs,   SleepMs,       PollEvent,      Screen,
                                 SystemDate, FrameEnd, InstanceGuard, ModalDialogPump};

} // namespace

const HostOps* HeadlessHost() {
    return &HeadlessOps;
}

void HeadlessReset() {
    State.clock = 0;
    State.lastFrameEnd = 0;
    State.eventRead = 0;
    State.eventCount = 0;
    State.screen.fill(0);
    State.guardOn = false;
    State.modalFeed = nullptr;
}

void HeadlessGuardEnable(bool on) {
    State.guardOn = on;
}

void HeadlessModalFeedSet(bool (*feed)()) {
    State.modalFeed = feed;
}

void HeadlessClockSet(uint32_t milliseconds) {
    State.clock = milliseconds;
}

uint32_t HeadlessClockNow() {
    return State.clock;
}

bool HeadlessPushEvent(const HostEvent& event) {
    if (State.eventCount == EventQueueCapacity) return false;
    State.events[(State.eventRead + State.eventCount) % EventQueueCapacity] = event;
    State.eventCount++;
    return true;
}

const uint8_t* HeadlessScreenPixels() {
    return State.screen.data();
}
