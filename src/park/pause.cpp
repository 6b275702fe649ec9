/*
 * Holds the pause flag and flips it through a game command, keeping the sounds and the toolbar
 * button in step.
 */
#include "park/pause.h"

#include "ui/sound.h"
#include "ui/window_invalidate.h"

uint8_t GamePaused;

void PauseToggle() {
    GamePaused ^= GamePausedFlag;
    // The pause button shows the pause, whoever asked for it.
    WindowInvalidateByClass(WindowClassTopToolbar);
    if (GamePausedNow())
        SoundPause();
    else
        SoundResume();
}

int32_t PauseToggle(uint16_t flags, GameCommandArgs&) {
    // Without the apply flag nothing changes; the cost is 0 either way.
    if (flags & GameCommandFlagApply) PauseToggle();
    return 0;
}

int32_t PauseToggleSend() {
    GameCommandArgs args;
    return GameCommandSend(GameCommand::PauseToggle, GameCommandNoText, GameCommandFlagApply, args);
}
