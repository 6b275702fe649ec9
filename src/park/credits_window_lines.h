#pragma once
// The lines of text that the credits and music acknowledgements windows scroll through, and what
// those two windows share: their widgets and their handlers.
#include <array>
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

// A window of lines: a frame, its caption, a close box and the lines in a scroll view below.
enum CreditWindowWidget : uint8_t {
    CreditWindowFrame,
    CreditWindowCaption,
    CreditWindowCloseBox,
    CreditWindowLines,
    CreditWindowWidgetCount
};
constexpr std::array<WidgetRecord, CreditWindowWidgetCount + 1> CreditWindowWidgets(uint8_t colour, int16_t width,
                                                                                   int16_t height,
                                                                                   uint16_t caption) {
    return {FrameWidget(colour, width, height), CaptionWidget(colour, width, caption),
            CloseBoxWidget(colour, width),
            MakeWidget(WidgetType::ScrollView, colour, 4, int16_t(width - 5), 18, int16_t(height - 5), 2),
            WidgetEnd()};
}
void CreditWindowMouseUp(WindowRecord& w, WidgetIndex widget);
template <const auto& Lines> ScrollSize CreditWindowScrollSize(WindowRecord&, int) {
    return CreditLinesSize(Lines);
}
template <const auto& Lines> void CreditWindowScrollDraw(WindowRecord& w, int, const DrawTarget& target) {
    CreditLinesDraw(Lines, w.widgets[CreditWindowLines], target);
}
template <const auto& Lines>
inline constexpr WindowEvents CreditWindowEvents{.mouseUp = CreditWindowMouseUp,
                                                 .scrollGetSize = CreditWindowScrollSize<Lines>};
// The declaration of such a window, its size that of its frame.
template <const auto& Lines, const auto& Widgets>
constexpr WindowDefinition CreditWindowDefinition(WindowClass windowClass) {
    return {.windowClass = windowClass,
            .width = int16_t(Widgets[CreditWindowFrame].right + 1),
            .height = int16_t(Widgets[CreditWindowFrame].bottom + 1),
            .widgets = Widgets.data(),
            .enabledWidgets = 1u << CreditWindowCloseBox,
            .events = &CreditWindowEvents<Lines>,
            .scrollDraw = CreditWindowScrollDraw<Lines>};
}
// Brings the window to the front, or opens it with its lines scrolled to the top.
void CreditWindowOpen(const WindowDefinition& definition);
