/*
 * Stacks credit lines in rows of one fixed height and draws the rows that meet the target area.
 * CreditLinesSize and CreditLinesDraw must use the same row height, or the scroll range would not
 * fit what is drawn.
 */
#include "park/credit_lines.h"

#include "gfx/text_draw.h"
#include "ui/widget_draw.h"

namespace {

constexpr uint8_t HeadingColour = 0x24; // the light text of news and headings
constexpr uint8_t LineColour = 0x21;

} // namespace

ScrollSize CreditLinesSize(std::span<const CreditLine> lines) {
    return {0, int32_t(lines.size()) * CreditLineHeight};
}

void CreditLinesDraw(std::span<const CreditLine> lines, uint8_t windowColour, const DrawTarget& target) {
    FillRect(target.x, int16_t(target.x + target.width - 1), target.y, int16_t(target.y + target.height - 1),
             ColourShade(windowColour, 4), target);
    for (size_t row = 0; row < lines.size(); row++) {
        const CreditLine& line = lines[row];
        const int32_t y = int32_t(row) * CreditLineHeight;
        // With a target from 100 to 150, rows 9 to 13 are drawn, at 99 to 143.
        if (line.style == CreditLineStyle::Gap || y > target.y + target.height || y + CreditLineHeight < target.y)
            continue;
        const int32_t x = target.x + (target.width - MeasureTextWidth(line.text)) / 2;
        DrawString(line.style == CreditLineStyle::Heading ? HeadingColour : LineColour, x, y, line.text, target);
    }
}
