#pragma once
// The lines of text that the credits and music acknowledgements windows scroll through.
#include <cstdint>
#include <span>

#include "gfx/draw_target.h"
#include "ui/window.h"

enum class CreditLineStyle : uint8_t {
    Heading, // a group's title, in a colour of its own
    Line,    // a name or a line under a heading
    Gap,     // an empty line between groups
};
struct CreditLine {
    CreditLineStyle style;
    const char* text;
};

inline constexpr int32_t CreditLineHeight = 11;

// The scroll view's content: the lines, one under the other.
ScrollSize CreditLinesSize(std::span<const CreditLine> lines);
// Draws the lines centred across the scroll view (with its vertical bar), over a background in its
// colour.
void CreditLinesDraw(std::span<const CreditLine> lines, const WidgetRecord& view, const DrawTarget& target);
