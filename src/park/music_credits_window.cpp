// The music acknowledgements: where the tunes of the title screen and the rides come from.
#include <iterator>

#include "park/credit_lines.h"
#include "park/credits_window.h"
#include "ui/widget_draw.h"
#include "ui/window_manager.h"

namespace {

constexpr uint8_t Colour = 7;
constexpr int16_t Width = 500;
constexpr int16_t Height = 164;
constexpr uint16_t TextCaption = 835; // "Music Acknowledgements"

using enum CreditLineStyle;
constexpr CreditLine Lines[] = {
    {Heading, "Title music"},
    {Line, "A looping tune for the title screen, composed for Gyrovale"},
    {Gap, ""},
    {Heading, "Ride music"},
    {Line, "A tune for each style a ride can play, each in a key and tempo of its own,"},
    {Line, "written as phrases on a five-note scale"},
    {Gap, ""},
    {Heading, "Sound"},
    {Line, "Every tune synthesised note by note by the game's data generator"},
    {Line, "and mixed by the game as it plays"},
    {Gap, ""},
    {Heading, "Thanks"},
    {Line, "To every guest who hums along in the queue"},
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
constexpr WindowDefinition Definition{.windowClass = WindowClassMusicCredits,
                                      .width = Width,
                                      .height = Height,
                                      .widgets = Widgets,
                                      .enabledWidgets = 1u << CloseBox,
                                      .events = &Events,
                                      .scrollDraw = ScrollDraw};

} // namespace

void MusicCreditsWindowOpen() {
    WindowRecord* w = WindowOpenOrFront(Definition);
    if (w != nullptr) WindowScrollsInit(*w);
}
