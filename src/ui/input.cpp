#include "ui/input.h"

#include "core/intro.h"
#include "platform/input_events.h"

uint8_t InputState;
uint16_t InputFlags;
uint16_t InputEventFlags;

void InputProcess() {
    // Until the game's quit command exists, a close request quits at once.
    if (InputEventFlags & 2) {
        InputEventFlags &= uint16_t(~2);
        RequestQuit();
    }
    while (MouseEvent* event = PopMouseEvent()) {
        // A left press while the intro runs ends it and goes no further.
        if (event->type == MouseLeftDown && IntroRunning()) IntroSkip();
    }
}
