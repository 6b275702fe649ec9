#pragma once
#include <cstdint>

extern uint8_t GamePaused; // bit 0: the game is paused

// The pause command's work: toggles the pause and pauses or resumes the sounds.
void PauseToggle();
