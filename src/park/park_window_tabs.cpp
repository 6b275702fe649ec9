/*
 * Switches a tabbed window between pages and handles the clicks, pressed tabs and text lines its
 * pages share. A tab click reaches the window's own pageSet callback.
 */
#include "park/park_window_tabs.h"

#include "gfx/text_draw.h"
#include "ui/input.h"
#include "ui/widget_draw.h"
#include "ui/window_manager.h"

void TabbedWindowPageSet(WindowRecord& w, const WindowDefinition& page) {
    if ((InputFlags & InputFlagToolActive) && ToolState.windowClass == w.windowClass && ToolState.number == w.number)
        ToolCancel();
    if (w.viewport != nullptr) {
        w.viewport->width = 0;
        w.viewport = nullptr;
    }
    // Invalidated both before and after the change, because the old and new pages may differ in
    // size and each area needs redrawing.
    WindowInvalidate(&w);
    w.definition = &page;
    w.widgets = page.widgets;
    w.enabledWidgets = page.enabledWidgets;
    w.holdRepeatWidgets = page.holdRepeatWidgets;
    w.pressedWidgets = 0;
    w.disabledWidgets = 0;
    w.width = page.width;
    w.height = page.height;
    WindowScrollsInit(w);
    WindowInvalidate(&w);
}

bool TabbedWindowCommonMouseUp(WindowRecord& w, WidgetIndex widget, int tabCount, uint8_t shownPage,
                               void (*pageSet)(WindowRecord&, uint8_t)) {
    if (widget == TabbedCloseBox) {
        WindowClose(&w);
        return true;
    }
    if (widget < TabbedTabFirst || widget >= TabbedTabFirst + tabCount) return false;
    const auto page = uint8_t(widget - TabbedTabFirst);
    // A click on the shown page's tab counts as handled but does not reset the page.
    if (page != shownPage) pageSet(w, page);
    return true;
}

void TabbedWindowTabsPress(WindowRecord& w, int tabCount, int page) {
    // All tab bits are cleared first, so one tab stays pressed; other widgets' bits are kept.
    w.pressedWidgets &= ~TabbedTabsMask(tabCount);
    w.pressedWidgets |= 1u << (TabbedTabFirst + page);
}

int32_t WindowTextLine(const WindowRecord& w, const DrawTarget& target, int32_t x, int32_t y, uint16_t text,
                       const TextWords& words) {
    DrawTextIdClipped(text, words.bytes, WindowTextColour, w.x + x, w.y + y, w.width - x - 4, target);
    return y + 10;
}
