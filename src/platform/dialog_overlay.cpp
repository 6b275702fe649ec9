#include "platform/dialog_overlay.h"

// No dialog of the platform's own is built yet: nothing is ever drawn over a frame.
bool DialogOverlayActive() {
    return false;
}

void DialogOverlayDraw(uint32_t*, int, int, int) {}
