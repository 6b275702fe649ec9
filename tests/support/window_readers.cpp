/*
 * Copies the window system's global state into plain values that a test can keep and compare after
 * the game has moved on. The functions are independent of each other and read the state as it is
 * at the call, so a test calls them again after each step. ErrorWindowDismiss is the exception, as
 * it closes windows instead of reading them.
 */
#include "support/window_readers.h"

#include "gfx/text_format.h"
#include "ui/error_window.h"
#include "ui/input.h"
#include "ui/tooltip.h"
#include "ui/viewport_manager.h"
#include "ui/window_list.h"
#include "ui/window_manager.h"

// With no error window, open is false and the rest is zero or empty. Only the title is formatted,
// with the arguments kept in the window's state; the message stays an id.
ErrorWindowSeen ErrorWindowShown() {
    WindowRecord* w = WindowFind(WindowClassError);
    if (w == nullptr) return {false, 0, 0, {}};
    const ErrorWindowState& state = WindowStateOf<ErrorWindowState>(*w);
    FormatArguments arguments = FormatArgumentsOver(state.arguments, sizeof state.arguments);
    char shown[TextBufferSize];
    FormatText(state.title, arguments, shown);
    return {true, state.title, state.message, shown};
}

void ErrorWindowDismiss() {
    WindowCloseByClass(WindowClassError);
}

std::string WindowListSeen() {
    return WindowListText();
}

// The array's order is the z-order, and WindowEnd points one past the last open window.
std::vector<WindowSeen> WindowsInZOrder() {
    std::vector<WindowSeen> seen;
    for (WindowRecord* w = WindowArray; w < WindowEnd; w++)
        seen.push_back({w->windowClass, w->number, w->x, w->y, w->width, w->height});
    return seen;
}

// The tool fields are copied even when the tool flag is clear, so check toolActive before relying
// on them.
InputSeen InputRead() {
    return {InputState,
            InputFlags,
            (InputFlags & InputFlagToolActive) != 0,
            ToolState.windowClass,
            ToolState.number,
            ToolState.widget,
            CurrentCursor,
            CursorChangeCount};
}

// The list ends at a null pointer; the records themselves are copied.
std::vector<ViewportRecord> ViewportsRead() {
    std::vector<ViewportRecord> seen;
    for (ViewportRecord** v = ActiveViewports; *v != nullptr; v++)
        seen.push_back(**v);
    return seen;
}

// Takes just the columns times rows in use, not the whole array.
std::vector<uint8_t> DirtyGridRead() {
    return {DirtyGrid.blocks, DirtyGrid.blocks + DirtyGrid.columns * DirtyGrid.rows};
}

std::vector<PresentedRectSeen> PresentedRead() {
    return {PresentedRects.rects, PresentedRects.rects + PresentedRects.count};
}

// Returns no rows unless a dropdown is open, whatever DropdownItems still holds. Bit k of each
// mask belongs to row k: a disabled mask of 5 marks rows 0 and 2.
std::vector<DropdownRowSeen> DropdownRowsRead() {
    std::vector<DropdownRowSeen> rows;
    if (WindowFind(WindowClassDropdown) == nullptr) return rows;
    for (int k = 0; k < DropdownItems.count; k++)
        rows.push_back({DropdownItems.texts[k], ((DropdownItems.disabled >> k) & 1) != 0,
                        ((DropdownItems.checked >> k) & 1) != 0, DropdownItems.highlighted == k});
    return rows;
}
