/*
 * Runs the game frame by frame on top of the host and holds the frame clock. PlatformStartup
 * resets the window, input and timing state and starts sound; RunMainLoop then starts the clock
 * and repeats MainLoopFrame until the quit or the frame limit; PlatformShutdown releases display
 * and sound. Time, sleep and date all come through Host.
 */
#include "platform/main_loop.h"

#include <cstdlib>

#include "core/game_tick.h"
#include "platform/cursors.h"
#include "platform/display.h"
#include "platform/error_report.h"
#include "platform/host/host.h"
#include "platform/input_events.h"
#include "platform/main_window.h"
#include "platform/music.h"
#include "platform/sound_output.h"
#include "platform/sound_streams.h"
#include "platform/system_info.h"

// Not set or checked here, so it must point to the host's operations before the clock or the loop
// is used.
const HostOps* Host;
SystemDateRecord SystemDate;
FrameTimingRecord FrameTiming;
const char* CommandLine = "";
char DefaultUserName[DefaultUserNameSize];

namespace {

int PriorityNesting;

} // namespace

uint32_t GetTimeMs() {
    return Host->timeMs();
}

void ReadSystemDate() {
    HostSystemDate date = Host->systemDate();
    SystemDate = {date.year, date.month, date.day, date.weekday};
}

void SleepMs(uint32_t milliseconds) {
    Host->sleepMs(milliseconds);
}

void StartFrameTimer() {
    FrameTiming.startTime = GetTimeMs();
    UpdateFrameTiming();
}

// Call it once a frame. The differences are unsigned, so they stay right when the millisecond
// counter wraps.
void UpdateFrameTiming() {
    FrameTimingRecord& t = FrameTiming;
    // Needs startTime set already. The count begins at -1 because the update made by
    // StartFrameTimer is not a frame and brings it to 0.
    if (t.reset) {
        t.thisFrame = t.startTime;
        t.accumulator = 0;
        t.frameCount = -1;
        t.measuredRate = 0;
        t.reset = 0;
    }
    const uint32_t now = GetTimeMs();
    t.delta = now - t.thisFrame;
    t.sinceStart = now - t.startTime;
    // Whole division: 16 ms gives 62, and a frame longer than a second gives 0.
    t.framesPerSecond = t.delta == 0 ? 1000 : 1000 / t.delta;
    t.thisFrame = now;
    t.accumulator += t.delta;
    t.frameCount++;
    if (t.accumulator > 999) {
        // The remainder carries over: 990 + 16 = 1006 closes the second and leaves 6 for the next.
        t.accumulator -= 1000;
        t.measuredRate = uint32_t(t.frameCount);
        t.frameCount = 0;
    }
}

// A negative limit means no limit. The frame in which the quit is seen is not counted.
int64_t RunMainLoop(int64_t frameLimit) {
    StartFrameTimer();
    InvalidateWindowArea(nullptr);
    int64_t frames = 0;
    while ((frameLimit < 0 || frames < frameLimit) && MainLoopFrame())
        frames++;
    // The display stays for what the executable does after the loop; PlatformShutdown releases it.
    return frames;
}

// Input comes first and the clock second, so GameTick works with this frame's messages and times.
bool MainLoopFrame() {
    if (!PumpMessages()) return false;
    UpdateFrameTiming();
    GameTick();
    if (ScreenAccessed && Host->watched()) PresentDirtyBlocks();
    Host->frameEnd();
    return true;
}

int RaiseProcessPriority() {
    return ++PriorityNesting;
}

int RestoreProcessPriority() {
    if (PriorityNesting > 0) PriorityNesting--;
    return PriorityNesting;
}

// Any non-zero flags are refused with null; a block that is returned must go back through
// FreeMemory.
void* AllocMemory(uint32_t size, uint32_t flags) {
    return flags != 0 ? nullptr : std::malloc(size);
}

void FreeMemory(void* block) {
    std::free(block);
}

int DetectMmx() {
    return 1; // every processor we run on has it
}

bool PlatformStartup(const char* commandLine) {
    // Only the pointer is kept, so the caller's string must live as long as CommandLine is read.
    CommandLine = commandLine != nullptr ? commandLine : "";
    InputEventsReset();
    MainWindowReset();
    CursorsReset();
    ErrorReportReset();
    FrameTiming = {};
    // Makes the first UpdateFrameTiming start its counts afresh.
    FrameTiming.reset = 1;
    PriorityNesting = 0;
    ReadSystemInfo();
    ReadScreenMetrics();
    // A start after an earlier run in the same process finds the old device gone.
    StopStreaming();
    InitSound();
    InitMusic();
    return true;
}

void PlatformShutdown() {
    ReleaseDisplay();
    ShutdownMusic();
    StopStreaming();
    ShutdownSound();
    UnloadDirectDraw();
    // Shown last, after the display and sound have been taken down.
    if (ErrorReportPending) ShowErrorReport();
}
