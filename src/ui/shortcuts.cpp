#include "ui/shortcuts.h"

#include "core/intro.h"
#include "platform/input_events.h"

void ShortcutKeysInit() {}

void ShortcutKeysProcess() {
    while (PopKeyEvent() != nullptr) {
        if (IntroRunning()) IntroSkip();
    }
}
