#pragma once
// The game command dispatcher: every change to the world goes through GameCommandExecute.
#include <cstdint>

// The message of the first failing check of a command or construction check (a game text id).
extern uint16_t GameCommandErrorText;
