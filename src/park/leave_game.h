#pragma once
// Leaving the game: loading another, returning to the title, or quitting; asked about first when the
// game has run a while unsaved.
#include <cstdint>

#include "core/game_command.h"

// LeaveKind: what leaving does. The unsaved-game prompt's title is text 966 + kind.
enum LeaveGameKind : uint8_t {
    LeaveGameLoad = 0,
    LeaveGameTitle = 1,
    LeaveGameQuit = 2,
};
inline constexpr uint8_t LeaveGameKindCount = 3;
enum LeaveGameOperation : uint8_t {
    LeaveGameAsk = 0,         // store the kind; leave at once or ask about saving first
    LeaveGamePromptClose = 1, // the player stays
    LeaveGameCarryOut = 2,    // leave as the stored kind says
};
// From this many steps since the last load, save or reset, leaving asks about saving first.
inline constexpr uint16_t LeaveGameAskFromSteps = 0xF00;

extern uint8_t LeaveKind;

// The LeaveGameCommand (values: kind, operation); acts on the apply pass only and costs nothing.
int32_t LeaveGame(uint16_t flags, GameCommandArgs& args);
int32_t LeaveGameSend(LeaveGameKind kind);
// Leaves to load the saved game at `path` (a dropped file) rather than one chosen in the dialog: at
// once, or once the unsaved-game prompt is answered.
int32_t LeaveGameLoadFileSend(const char* path);
int32_t LeaveGamePromptCloseSend();
int32_t LeaveGameCarryOutSend();

// Ends a mouse capture, resets the world to the title screen and ends the frame (no return).
[[noreturn]] void ReturnToTitle();
