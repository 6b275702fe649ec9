#include "ui/main_view.h"

#include "gfx/graphics.h"
#include "paint/park_view.h"
#include "platform/display.h"
#include "platform/host/host.h"

void MainWindowsCreate() {}

void MainViewStandInFrame() {
    // Drawing the whole park each frame is for the eye only.
    if (Host->watched()) MainViewStandInDraw();
}

void MainViewStandInDraw() {
    if (!ScreenValid) return;
    DrawTarget shown = ScreenDrawTarget;
    shown.width = int16_t(ScreenWidth);
    shown.height = int16_t(ScreenHeight);
    shown.rowSkip = uint16_t(ScreenDrawTarget.width + ScreenDrawTarget.rowSkip - ScreenWidth);
    ParkViewRender(shown);
    InvalidateScreenRect(0, 0, ScreenWidth, ScreenHeight);
}
