#pragma once
// The frame tick: the one entry from the main loop into the game.
#include <cstdint>

inline constexpr uint32_t GameStepMs = 31;
inline constexpr uint32_t FrameFloorMs = 25;
inline constexpr uint32_t FrameDeltaCapMs = 500;
inline constexpr int MaxStepsPerFrame = 4;

enum StartupStateValue : uint8_t {
    StartupNeverProbed = 0,
    StartupNormal = 1,
    StartupCursorInScreen = 2, // the platform cursor shows in the screen surface
};

extern uint8_t InitDone;
extern uint32_t LastFrameTime;
extern uint16_t FrameDeltaMs;
extern uint32_t PlayTimeMs;
extern uint16_t StepsSinceReset; // saturates at 0xffff
extern uint8_t& StartupState;    // a field of the settings block
extern uint16_t BlinkFlags;
extern uint16_t TitleModeFlags;
inline constexpr uint16_t TitleModeOn = 0x01; // the title screen's world, not a player's park
inline bool TitleModeActive() {
    return (TitleModeFlags & TitleModeOn) != 0;
}

struct SystemDateCopyRecord {
    uint16_t day;
    uint16_t month;
};
// The machine's day and month when the game started.
extern SystemDateCopyRecord SystemDateCopy;

// Runs one frame.
void GameTick();
// One game step of the whole world, as a frame runs from one to four of them.
void GameStep();
// Puts the game back to an empty title-screen world.
void WorldReset();
// How many game steps a frame of this length runs.
int GameStepsForFrame(uint32_t frameDeltaMs, bool paused);
// Leaves whatever is running and continues at the end of the current frame. Loading a game,
// starting a scenario, returning to the title and fatal errors all leave this way.
[[noreturn]] void FrameAbandon();
