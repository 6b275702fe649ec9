/*
 * Does the work that windows of credit lines share: opening, closing, measuring and drawing. The
 * templates in the header bind a list of lines to these plain functions.
 */
#include "park/credits_window_lines.h"

#include "gfx/text_draw.h"
#include "ui/widget_draw.h"
#include "ui/window_manager.h"

namespace {

constexpr uint8_t HeadingColour = TextColourWindow | 2; // white
constexpr uint8_t LineColour = 0x22;
constexpr int32_t VerticalBarRoom = 11;

} // namespace

ScrollSize CreditLinesSize(std::span<const CreditLine> lines) {
    return {0, int32_t(lines.size()) * CreditLineHeight};
}

void CreditLinesDraw(std::span<const CreditLine> lines, const WidgetRecord& view, const DrawTarget& target) {
    FillRect(target.x, int16_t(target.x + target.width - 1), target.y, int16_t(target.y + target.height - 1),
             ColourShade(view.colour, 4), target);
    // Leaves out the vertical bar, so text is centred in what remains: a view from 4 to 415 gives
    // 399.
    const int32_t width = view.right - view.left - 1 - VerticalBarRoom;
    for (size_t row = 0; row < lines.size(); row++) {
        const CreditLine& line = lines[row];
        const int32_t y = int32_t(row) * CreditLineHeight;
        if (line.style == CreditLineStyle::Gap || y > target.y + target.height || y + CreditLineHeight < target.y)
            continue;
        // Measured from the content's left edge, not the target's, so a partial redraw puts text
        // in the same place.
        const int32_t x = (width - MeasureTextWidth(line.text)) / 2;
        DrawString(line.style == CreditLineStyle::Heading ? HeadingColour : LineColour, x, y, line.text, target);
    }
}

void CreditWindowMouseUp(WindowRecord& w, WidgetIndex widget) {
    if (widget == CreditWindowCloseBox) WindowClose(&w);
}

void CreditWindowOpen(const WindowDefinition& definition) {
    if (WindowBringToFrontByClass(definition.windowClass)) return;
    WindowRecord* w = WindowCreate(definition);
    // The scroll setup needs a created window, and WindowCreate may return null.
    if (w != nullptr) WindowScrollsInit(*w);
}
