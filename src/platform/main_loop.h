#pragma once
// Program entry, the main loop and shut-down.
#include <cstdint>

struct SystemDateRecord {
    uint16_t year;
    uint16_t month;
    uint16_t day;
    uint16_t weekday;
};

// The frame clock of the platform; the game keeps its own.
struct FrameTimingRecord {
    uint32_t startTime;
    uint32_t thisFrame;
    uint32_t delta;
    uint32_t sinceStart;
    uint32_t framesPerSecond;
    uint32_t measuredRate;
    int32_t frameCount;
    uint32_t accumulator;
    uint8_t reset;
};

inline constexpr char ApplicationTitle[] = "Gyrovale";

extern SystemDateRecord SystemDate;
extern FrameTimingRecord FrameTiming;
// The one file path given on the command line, or empty.
extern const char* CommandLine;
inline constexpr int DefaultUserNameSize = 64;
// The machine's user name, which saved games carry; empty while the system gives none.
extern char DefaultUserName[DefaultUserNameSize];

uint32_t GetTimeMs();
void ReadSystemDate();
// Sleeps for the rest of a frame; the game never busy-waits.
void SleepMs(uint32_t milliseconds);
void StartFrameTimer();
void UpdateFrameTiming();
// Runs frames until the game quits or, when frameLimit is not negative, after that many frames.
// Returns the number of frames run.
int64_t RunMainLoop(int64_t frameLimit);
// One frame of that loop, with nothing drawn anew for its start; false, with no frame run, once the
// game quits.
bool MainLoopFrame();
// Counted around presentation only; the process never takes a real-time priority. Return the count.
int RaiseProcessPriority();
int RestoreProcessPriority();
void* AllocMemory(uint32_t size, uint32_t flags);
void FreeMemory(void* block);
int DetectMmx();

// Brings the platform up on a host: window state, desktop, input. False when the window class
// cannot be had; nothing else started then.
bool PlatformStartup(const char* commandLine);
// Takes it down again: the display goes and a pending report is shown.
void PlatformShutdown();
