// The credits: who made the game and what it is made with.
#include "park/credits_window.h"

#include <iterator>

#include "park/credit_lines.h"
#include "ui/widget_draw.h"
#include "ui/window_manager.h"

namespace {

constexpr uint8_t Colour = 7;
constexpr int16_t Width = 420;
constexpr int16_t Height = 384;
constexpr uint16_t TextCaption = 834; // "Credits"

using enum CreditLineStyle;
constexpr CreditLine Lines[] = {
    {Heading, "Gyrovale"},
    {Line, "A theme park to build and run"},
    {Gap, ""},
    {Heading, "Design and programming"},
    {Line, "The Gyrovale team"},
    {Gap, ""},
    {Heading, "Parks and scenarios"},
    {Line, "Willow Meadow, Heron Lake Hills and the other parks"},
    {Line, "built through the game's own commands"},
    {Gap, ""},
    {Heading, "Pictures"},
    {Line, "Every image drawn by the game's data generator:"},
    {Line, "land, water, paths, rides, people and pictograms"},
    {Gap, ""},
    {Heading, "Sounds"},
    {Line, "Effects, crowds, rain and thunder synthesised"},
    {Line, "from tones and noise by the data generator"},
    {Gap, ""},
    {Heading, "Fonts"},
    {Line, "DejaVu fonts, drawn into the game's glyphs with FreeType"},
    {Gap, ""},
    {Heading, "Window, input and sound"},
    {Line, "SDL2"},
    {Gap, ""},
    {Heading, "Testing"},
    {Line, "GoogleTest, Google Benchmark, libFuzzer, Xvfb and xdotool"},
    {Gap, ""},
    {Heading, "Testing in the park"},
    {Line, "Thousands of patient stand-in guests"},
    {Gap, ""},
    {Heading, "Thanks"},
    {Line, "To everyone who builds a park"},
    {Line, "and keeps its guests happy"},
    {Gap, ""},
    {Line, "Thank you for playing"},
};

enum Widget : uint8_t { Frame, Caption, CloseBox, LinesView, WidgetCount };
constexpr WidgetRecord Widgets[] = {
    FrameWidget(Colour, Width, Height),
    CaptionWidget(Colour, Width, TextCaption),
    CloseBoxWidget(Colour, Width),
    MakeWidget(WidgetType::ScrollView, Colour, 4, Width - 5, 18, Height - 5, 2),
    WidgetEnd(),
};
static_assert(std::size(Widgets) == WidgetCount + 1);

void OnMouseUp(WindowRecord& w, WidgetIndex widget) {
    if (widget == CloseBox) WindowClose(&w);
}

ScrollSize OnScrollGetSize(WindowRecord&, int) {
    return CreditLinesSize(Lines);
}

void ScrollDraw(WindowRecord& w, int, const DrawTarget& target) {
    CreditLinesDraw(Lines, w.widgets[LinesView], target);
}

constexpr WindowEvents Events{.mouseUp = OnMouseUp, .scrollGetSize = OnScrollGetSize};
constexpr WindowDefinition Definition{.windowClass = WindowClassCredits,
                                      .width = Width,
                                      .height = Height,
                                      .widgets = Widgets,
                                      .enabledWidgets = 1u << CloseBox,
                                      .events = &Events,
                                      .scrollDraw = ScrollDraw};

} // namespace

void CreditsWindowOpen() {
    WindowRecord* w = WindowOpenOrFront(Definition);
    if (w != nullptr) WindowScrollsInit(*w);
}
