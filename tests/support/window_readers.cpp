#include "support/window_readers.h"

#include "ui/error_window.h"
#include "ui/window_manager.h"

ErrorWindowSeen ErrorWindowShown() {
    WindowRecord* w = WindowFind(WindowClassError);
    if (w == nullptr) return {false, 0, 0};
    const ErrorWindowState& state = WindowStateOf<ErrorWindowState>(*w);
    return {true, state.title, state.message};
}

void ErrorWindowDismiss() {
    WindowCloseByClass(WindowClassError);
}

std::vector<WindowSeen> WindowsInZOrder() {
    std::vector<WindowSeen> seen;
    for (WindowRecord* w = WindowArray; w < WindowEnd; w++)
        seen.push_back({w->windowClass, w->number, w->x, w->y, w->width, w->height});
    return seen;
}
