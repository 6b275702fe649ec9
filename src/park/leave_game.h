#pragma once
// Leaving the game: loading another, returning to the title, or quitting.
#include <cstdint>

#include "core/game_command.h"

enum LeaveGameKind : uint8_t {
    LeaveGameLoad = 0,
    LeaveGameTitle = 1,
    LeaveGameQuit = 2,
};

// The LeaveGameCommand: until the unsaved-game prompt exists, a quit quits at once on the apply pass
// and the other kinds do nothing.
int32_t LeaveGame(uint16_t flags, GameCommandArgs& args);
int32_t LeaveGameSend(LeaveGameKind kind);
