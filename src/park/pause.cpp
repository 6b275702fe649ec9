#include "park/pause.h"

#include "ui/sound.h"

uint8_t GamePaused;

void PauseToggle() {
    GamePaused ^= GamePausedFlag;
    if (GamePausedNow())
        SoundPause();
    else
        SoundResume();
}

int32_t PauseToggle(uint16_t flags, GameCommandArgs&) {
    if (flags & GameCommandFlagApply) PauseToggle();
    return 0;
}

int32_t PauseToggleSend() {
    GameCommandArgs args;
    return GameCommandSend(GameCommand::PauseToggle, GameCommandNoText, GameCommandFlagApply, args);
}
