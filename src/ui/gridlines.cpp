#include "ui/gridlines.h"

#include "park/settings.h"
#include "ui/window_manager.h"

uint8_t GridlinesShowCount;

namespace {

void MainViewGridlinesSet(bool on) {
    WindowRecord* main = MainWindowGet();
    if (main == nullptr || main->viewport == nullptr) return;
    const uint16_t flags = main->viewport->viewFlags;
    main->viewport->viewFlags =
        on ? uint16_t(flags | ViewFlagGridlines) : uint16_t(flags & ~ViewFlagGridlines);
    if (main->viewport->viewFlags != flags) WindowInvalidate(main);
}

} // namespace

void GridlinesShowAcquire() {
    if (GridlinesShowCount == UINT8_MAX) return;
    if (GridlinesShowCount++ == 0) MainViewGridlinesSet(true);
}

void GridlinesShowRelease() {
    if (GridlinesShowCount == 0) return;
    if (--GridlinesShowCount == 0 && Settings.landGridLines != 1) MainViewGridlinesSet(false);
}
