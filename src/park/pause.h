#pragma once
#include <cstdint>

#include "core/game_command.h"

extern uint8_t GamePaused;
inline constexpr uint8_t GamePausedFlag = 0x01;
inline bool GamePausedNow() {
    return (GamePaused & GamePausedFlag) != 0;
}

// The pause command's work: toggles the pause and pauses or resumes the sounds.
void PauseToggle();
// The PauseToggle command: the same toggle on the apply pass. Costs nothing.
int32_t PauseToggle(uint16_t flags, GameCommandArgs& args);
// The toolbar's pause button.
int32_t PauseToggleSend();
