#pragma once
#include <cstdint>

struct SystemDateRecord {
    uint16_t year;
    uint16_t month;
    uint16_t day;
    uint16_t weekday;
};

extern SystemDateRecord SystemDate;
// The one file path given on the command line, or empty.
extern const char* CommandLine;
inline constexpr int DefaultUserNameSize = 64;
// The machine's user name, which saved games carry; empty while the system gives none.
extern char DefaultUserName[DefaultUserNameSize];

uint32_t GetTimeMs();
void ReadSystemDate();
// Sleeps for the rest of a frame; the game never busy-waits.
void SleepMs(uint32_t milliseconds);
// Runs frames until the game quits or, when frameLimit is not negative, after that many frames.
// Returns the number of frames run.
int64_t RunMainLoop(int64_t frameLimit);
