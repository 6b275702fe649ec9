#include "park/leave_game.h"

#include "core/fatal_error.h"

int32_t LeaveGame(uint16_t flags, GameCommandArgs& args) {
    if ((flags & GameCommandFlagApply) && args.values[0] == LeaveGameQuit) ProgramQuit();
    return 0;
}

int32_t LeaveGameSend(LeaveGameKind kind) {
    GameCommandArgs args;
    args.values[0] = kind;
    return GameCommandSend(GameCommand::LeaveGameCommand, GameCommandNoText, GameCommandFlagApply, args);
}
