/*
 * Formats the open windows as text by walking the window array in stacking order. Each window's
 * prepare handler runs before its fields are read, so calling this can change window state. Widget
 * edges are stored relative to the window and gain its position here.
 */
#include "ui/window_list.h"

#include <cstdio>

#include "ui/input.h"
#include "ui/window_manager.h"

namespace {

template <typename... Values> void Line(std::string& out, const char* format, Values... values) {
    char line[128];
    std::snprintf(line, sizeof line, format, values...);
    out += line;
}

} // namespace

std::string WindowListText() {
    std::string out;
    for (WindowRecord* w = WindowArray; w < WindowEnd; w++) {
        WindowPrepare(*w);
        const int page = w->definition != nullptr ? w->definition->page : -1;
        Line(out, "window %d %d %d %d %d %d %d\n", int(w->windowClass), int(w->number), int(w->x), int(w->y),
             int(w->width), int(w->height), page);
        const int count = WindowWidgetCount(*w);
        for (int index = 0; index < count; index++) {
            const WidgetRecord& widget = w->widgets[index];
            // The masks hold 32 bits and a shift by 32 or more is undefined, so later widgets get
            // no bit and print 0 twice.
            const uint32_t bit = index < 32 ? 1u << index : 0;
            Line(out, "widget %d %d %d %d %d %d %d %d\n", index, int(widget.type), w->x + widget.left,
                 w->y + widget.top, w->x + widget.right, w->y + widget.bottom, (w->disabledWidgets & bit) ? 1 : 0,
                 (w->pressedWidgets & bit) ? 1 : 0);
        }
    }
    if (InputFlags & InputFlagToolActive)
        Line(out, "tool %d %d %d\n", int(ToolState.windowClass), int(ToolState.number), int(ToolState.widget));
    return out;
}
