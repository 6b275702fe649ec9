#include "park/leave_game.h"

#include <string>
#include <utility>

#include "core/fatal_error.h"
#include "core/game_tick.h"
#include "park/file_menu.h"
#include "park/input_playback.h"
#include "park/install_files.h"
#include "park/unsaved_game_prompt_window.h"
#include "platform/input_events.h"

uint8_t LeaveKind;

namespace {

// The dropped saved game that a load leaves for; empty: the player chooses one in the dialog.
std::string LeaveLoadFile;

void LeaveCarryOut() {
    switch (LeaveKind) {
    case LeaveGameLoad: {
        UnsavedGamePromptClose();
        const std::string file = std::move(LeaveLoadFile);
        LeaveLoadFile.clear();
        if (file.empty())
            LoadGameAsk();
        else
            DroppedSavedGameLoad(file.c_str());
        break;
    }
    case LeaveGameTitle:
        UnsavedGamePromptClose();
        ReturnToTitle();
    case LeaveGameQuit:
        ProgramQuit();
        break;
    default:
        break;
    }
}

// Nothing is asked while the title screen shows, soon after a load or save, or while a recording
// plays or is made.
bool LeaveAtOnce() {
    return TitleModeActive() || StepsSinceReset < LeaveGameAskFromSteps || InputRecordMode != 0;
}

int32_t LeaveGameSendOperation(uint8_t kind, LeaveGameOperation operation) {
    GameCommandArgs args;
    args.values[0] = kind;
    args.values[1] = operation;
    return GameCommandSend(GameCommand::LeaveGameCommand, GameCommandNoText, GameCommandFlagApply, args);
}

} // namespace

int32_t LeaveGame(uint16_t flags, GameCommandArgs& args) {
    if (!(flags & GameCommandFlagApply)) return 0;
    switch (args.values[1]) {
    case LeaveGameAsk:
        if (args.values[0] >= LeaveGameKindCount) return 0;
        LeaveKind = uint8_t(args.values[0]);
        if (!LeaveAtOnce()) {
            UnsavedGamePromptOpen();
            return 0;
        }
        // A recording or its playback ends before the game it belongs to.
        InputPlaybackStop();
        InputRecordStop();
        LeaveCarryOut();
        break;
    case LeaveGamePromptClose:
        LeaveLoadFile.clear();
        UnsavedGamePromptClose();
        break;
    case LeaveGameCarryOut:
        LeaveCarryOut();
        break;
    default:
        break;
    }
    return 0;
}

int32_t LeaveGameSend(LeaveGameKind kind) {
    LeaveLoadFile.clear();
    return LeaveGameSendOperation(kind, LeaveGameAsk);
}

int32_t LeaveGameLoadFileSend(const char* path) {
    LeaveLoadFile = path;
    return LeaveGameSendOperation(LeaveGameLoad, LeaveGameAsk);
}

int32_t LeaveGamePromptCloseSend() {
    return LeaveGameSendOperation(LeaveKind, LeaveGamePromptClose);
}

int32_t LeaveGameCarryOutSend() {
    return LeaveGameSendOperation(LeaveKind, LeaveGameCarryOut);
}

void ReturnToTitle() {
    EndMouseCapture();
    WorldReset();
    FrameAbandon();
}
