// The prompt that asks before a ride is demolished.
#include <cstring>

#include "gfx/graphics.h"
#include "gfx/text_draw.h"
#include "rides/ride_commands.h"
#include "rides/ride_window.h"
#include "rides/ride_window_pages.h"
#include "ui/widget_draw.h"
#include "ui/window_manager.h"

namespace {

constexpr int16_t Width = 200;
constexpr int16_t Height = 100;
constexpr uint8_t Colour = 26;
constexpr uint16_t TextCaption = 863; // the ride's name
constexpr uint16_t TextQuestion = 977; // "Are you sure you want to completely demolish \x82?"
constexpr uint16_t TextYes = 1685;
constexpr uint16_t TextCancel = 962;

// The order has to match the rows of Widgets, since the mouse handler and the enabled mask address
// the rows by these values.
enum Widget : uint8_t { Frame, Caption, CloseBox, Demolish, Cancel, WidgetCount };
constexpr WidgetRecord Widgets[] = {
    FrameWidget(Colour, Width, Height),
    CaptionWidget(Colour, Width, TextCaption),
    CloseBoxWidget(Colour, Width),
    MakeWidget(WidgetType::TextButton, Colour, 10, 94, 75, 88, TextYes),
    MakeWidget(WidgetType::TextButton, Colour, 105, 189, 75, 88, TextCancel),
    WidgetEnd(),
};
static_assert(std::size(Widgets) == WidgetCount + 1);

void OnMouseUp(WindowRecord& w, WidgetIndex widget) {
    switch (widget) {
    case CloseBox:
    case Cancel:
        WindowClose(&w);
        break;
    case Demolish:
        RideDemolishSend(uint8_t(w.number));
        break;
    default:
        break;
    }
}

// Puts the ride's name arguments at the start of FormatArgs for the caption. When the ride is
// gone, FormatArgs stays as it was.
void Prepare(WindowRecord& w) {
    if (const RideRecord* ride = RideGet(uint8_t(w.number))) {
        const RideTextArguments name = RideTextArguments().Name(*ride);
        std::memcpy(FormatArgs, name.bytes, sizeof name.bytes);
    }
}

// The question gets its own zeroed argument block, so FormatArgs is left alone. The text is
// centred on x + 100, half the window's width of 200, and wraps at 196, which leaves 2 on each
// side.
void Draw(WindowRecord& w, const DrawTarget& target) {
    WindowDraw(w, target);
    const RideRecord* ride = RideGet(uint8_t(w.number));
    if (ride == nullptr) return;
    const RideTextArguments name = RideTextArguments().Name(*ride);
    uint8_t block[FormatArgsSize]{};
    std::memcpy(block, name.bytes, sizeof name.bytes);
    DrawWrappedTextIdCentred(TextQuestion, block, WindowTextColour, w.x + 100, w.y + 47, 196, target);
}

constexpr WindowEvents Events{.mouseUp = OnMouseUp};
constexpr WindowDefinition Definition{.windowClass = WindowClassDemolishRidePrompt,
                                      .width = Width,
                                      .height = Height,
                                      .widgets = Widgets,
                                      .enabledWidgets = (1u << CloseBox) | (1u << Demolish) | (1u << Cancel),
                                      .events = &Events,
                                      .prepare = Prepare,
                                      .draw = Draw};

} // namespace

void DemolishRideWindowOpen(uint8_t ride) {
    if (RideGet(ride) == nullptr) return;
    if (WindowBringToFrontByClass(WindowClassDemolishRidePrompt, ride)) return;
    const int32_t x = ScreenWidth / 2 - Width / 2;
    // The prompt is centred but kept at least 30 from the top: a screen 480 high gives 240 - 50 =
    // 190, one less than 160 high gives 30.
    const int32_t y = ScreenHeight / 2 - Height / 2 < 30 ? 30 : ScreenHeight / 2 - Height / 2;
    WindowRecord* w = WindowCreateAt(Definition, x, y, Width, Height, 0);
    // The handlers find their ride through this number, so it is set as soon as the window exists.
    // Creation can fail with nullptr.
    if (w != nullptr) w->number = ride;
}
