#pragma once
#include <cstdint>

#include "core/game_command.h"

extern uint8_t GamePaused; // bit 0: the game is paused

// The pause command's work: toggles the pause and pauses or resumes the sounds.
void PauseToggle();
// Game command 2: the same toggle on the apply pass. Costs nothing.
int32_t PauseToggle(uint16_t flags, GameCommandArgs& args);
