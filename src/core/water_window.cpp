/*
 * Shows the water tool's area size and lets the player change it. The size lives in the shared
 * ToolSize, which the tool reads when it next updates its selection. Window and tool end together:
 * closing the window cancels the tool, and the window closes itself once the tool is no longer
 * active.
 */
#include "core/water_window.h"

#include <iterator>

#include "core/land_tool.h"
#include "core/land_window.h"
#include "core/water_tool.h"
#include "gfx/interface_images.h"
#include "ui/input.h"
#include "ui/widget_draw.h"
#include "ui/window_manager.h"

namespace {

constexpr uint8_t Colour = 24;
constexpr int16_t Width = 52;
constexpr int16_t Height = 68;
constexpr uint16_t TextTitle = 2412;
constexpr uint16_t TextSmaller = 2409;
constexpr uint16_t TextLarger = 2410;

// The order must match Widgets below, because these values index that table and form the
// enabled-widget bits.
enum Widget : uint8_t { Frame, Caption, CloseBox, SizeImage, Smaller, Larger, WidgetCount };
constexpr WidgetRecord Widgets[] = {
    MakeWidget(WidgetType::Frame, Colour, 0, Width - 1, 0, Height - 1),
    MakeWidget(WidgetType::Caption, Colour, 1, Width - 2, 1, 14, TextTitle),
    MakeWidget(WidgetType::CloseBox, Colour, Width - 13, Width - 3, 2, 13),
    MakeWidget(WidgetType::Image, Colour, 10, 41, 17, 48),
    MakeWidget(WidgetType::ImageButton, Colour, 4, 23, 50, 63, ImageSmallerArea, TextSmaller),
    MakeWidget(WidgetType::ImageButton, Colour, 28, 47, 50, 63, ImageLargerArea, TextLarger),
    WidgetEnd(),
};
// The extra entry is the WidgetEnd terminator. This checks the count, not the order.
static_assert(std::size(Widgets) == WidgetCount + 1);

void OnMouseUp(WindowRecord& w, WidgetIndex widget) {
    if (widget == CloseBox) {
        WindowClose(&w);
        return;
    }
    // The size stops at either limit; a click there only redraws the window.
    if (widget == Smaller && ToolSize > WaterToolSizeSmallest) ToolSize--;
    if (widget == Larger && ToolSize < ToolSizeLargest) ToolSize++;
    WindowInvalidate(&w);
}

void OnClose(WindowRecord&) {
    // The test matters when OnUpdate closes the window: the tool has already ended, and another
    // tool that may be active must not be cancelled.
    if (WaterToolIsActive()) ToolCancel();
}

void OnUpdate(WindowRecord& w) {
    if (!WaterToolIsActive()) WindowClose(&w);
}

void Draw(WindowRecord& w, const DrawTarget& target) {
    WindowDraw(w, target);
    ToolSizeImageDraw(w, SizeImage, target);
}

constexpr WindowEvents Events{.close = OnClose, .mouseUp = OnMouseUp, .update = OnUpdate};
constexpr WindowDefinition Definition{.windowClass = WindowClassWater,
                                      .width = Width,
                                      .height = Height,
                                      .widgets = Widgets,
                                      .enabledWidgets = (1u << CloseBox) | (1u << Smaller) | (1u << Larger),
                                      .events = &Events,
                                      .draw = Draw};

} // namespace

void WaterToolWindowOpen() {
    WindowOpenOrFront(Definition);
}
