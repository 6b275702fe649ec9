#pragma once
// The title sequence: while the title screen shows, a short script loads parks and moves the main
// view around them.
#include <cstdint>

enum TitleOpcode : uint8_t {
    TitleOpcodeWait = 0,    // a: wait a x 32 game steps
    TitleOpcodeLoad = 1,    // a: load the scenario with description number a
    TitleOpcodeView = 2,    // a, b: centre the main view on tile (a, b)
    TitleOpcodeRotate = 3,  // turn the main view a quarter turn
    TitleOpcodeRestart = 4, // start again from the first command
};

struct TitleCommand {
    TitleOpcode opcode;
    uint8_t a;
    uint8_t b;
};

inline constexpr uint16_t TitleWaitSteps = 32;

// Starts the script from its first command and runs its first step.
void TitleSequenceReset();
// Whether the title screen shows the title world or a park the script loaded: no player's park,
// so nothing to save, and the script's to change.
bool TitleSequenceShowing();
// One game step of the script, only while it is showing its own world.
void TitleSequenceStep();
// Where the script is: the index of its next command and the steps left to wait.
struct TitleSequencePosition {
    uint8_t next;
    uint16_t wait;
};
TitleSequencePosition TitleSequenceAt();
