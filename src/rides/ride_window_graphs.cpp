// The ride window's graphs page: what the ride's measurement slot logged, one series at a time.
#include <algorithm>

#include "core/game_state_image.h"
#include "gfx/draw_target.h"
#include "gfx/text_draw.h"
#include "gfx/text_format.h"
#include "rides/ride_measurements.h"
#include "rides/ride_window_pages.h"
#include "ui/widget_draw.h"
#include "ui/window_manager.h"

namespace {

// Bright red, clear against the panel.
constexpr uint8_t GraphLineColour = 26;

enum Widget : uint8_t { Graph = RideWidgetPageFirst, Velocity, Altitude, VerticalG, LateralG, WidgetCount };

constexpr WidgetRecord KindButton(int kind) {
    return MakeWidget(WidgetType::TextButton, RideWindowPanelColour, int16_t(3 + 63 * kind), int16_t(64 + 63 * kind),
                      180, 193, uint32_t(2488 + kind));
}
constexpr auto Widgets = RideWindowWidgets<int(WidgetCount) - RideWidgetPageFirst>({
    MakeWidget(WidgetType::LabelBox, RideWindowPanelColour, 3, 252, 47, 177, WidgetContentBorder, 1455),
    KindButton(0),
    KindButton(1),
    KindButton(2),
    KindButton(3),
});
static_assert(Widgets.size() == WidgetCount + 1);
constexpr uint32_t Enabled = RideWindowCommonEnabled | (0xFu << Velocity);

// The slot when it is logging, else -1 and the text to show instead.
int SlotAsk(const WindowRecord& w, uint16_t& text) {
    if (RideGet(uint8_t(w.number)) == nullptr) return -1;
    const int slot = RideMeasurementSlotGet(uint8_t(w.number), text);
    return slot >= 0 && slot < RideMeasurementSlotCount ? slot : -1;
}

void OnMouseUp(WindowRecord& w, WidgetIndex widget) {
    if (RideWindowCommonMouseUp(w, widget)) return;
    if (widget < Velocity || widget > LateralG) return;
    RideWindowStateOf(w).graphKind = uint8_t(widget - Velocity);
    WindowInvalidate(&w);
}

void Prepare(WindowRecord& w) {
    const RideRecord* ride = RideGet(uint8_t(w.number));
    if (ride == nullptr) return;
    w.pressedWidgets = 1u << (Velocity + RideWindowStateOf(w).graphKind % 4);
    RideWindowCommonPrepare(w, *ride);
}

// A sample of the series, in pixels above the graph's middle line.
int SampleValue(const RideMeasurementSlot& slot, int kind, int index) {
    switch (kind) {
    case RideGraphVelocity:
        return slot.speed[index] / 2;
    case RideGraphAltitude:
        return slot.height[index] / 2;
    case RideGraphVerticalG:
        return slot.verticalG[index];
    default:
        return slot.lateralG[index];
    }
}

void Draw(WindowRecord& w, const DrawTarget& target) {
    WindowDraw(w, target);
    const WidgetRecord& area = w.widgets[Graph];
    uint16_t text = 0;
    const int slotIndex = SlotAsk(w, text);
    if (slotIndex < 0) {
        DrawWrappedTextIdCentred(text, FormatArgs, WindowTextColour, w.x + (area.left + area.right) / 2,
                                 w.y + (area.top + area.bottom) / 2, area.right - area.left - 8, target);
        return;
    }
    const RideMeasurementSlot& slot = GameState.rideMeasurementSlots[slotIndex];
    const int32_t left = w.x + area.left + 2, width = area.right - area.left - 3;
    const int32_t middle = w.y + (area.top + area.bottom) / 2;
    const int32_t top = w.y + area.top + 2, bottom = w.y + area.bottom - 2;
    const int kind = RideWindowStateOf(w).graphKind % 4;
    const int32_t base = kind <= RideGraphAltitude ? bottom : middle;
    const int count = std::min<int>(slot.sampleCount, RideMeasurementSampleCount);
    FillRect(int16_t(left), int16_t(left + width - 1), int16_t(base), int16_t(base), ColourShade(RideWindowPanelColour, 3), target);
    // Each column joins its sample to the one before, so that steep changes stay one line.
    int32_t before = -1;
    for (int x = 0; x < width && count > 0; x++) {
        const int index = int(int64_t(x) * count / width);
        const int32_t y = std::clamp<int32_t>(base - SampleValue(slot, kind, index), top, bottom);
        const int32_t from = before < 0 ? y : before;
        FillRect(int16_t(left + x), int16_t(left + x), int16_t(std::min(from, y)), int16_t(std::max(from, y)),
                 ColourShade(GraphLineColour, 5), target);
        before = y;
    }
}

// The graph grows while the ride runs: the page keeps its slot asked for, so that logging starts
// whether or not the screen is drawn, and its area is drawn again at each update.
void PeriodicUpdate(WindowRecord& w) {
    if (RideGet(uint8_t(w.number)) == nullptr) return RideWindowCommonPeriodicUpdate(w);
    RideWindowCommonPeriodicUpdate(w);
    uint16_t text = 0;
    SlotAsk(w, text);
    WidgetInvalidate(w, Graph);
}

constexpr WindowEvents Events{.mouseUp = OnMouseUp, .periodicUpdate = PeriodicUpdate};

} // namespace

const WindowDefinition RideWindowGraphsPage = RideWindowPageDefinition(RideWindowPageGraphs, Widgets.data(), Enabled, 0, &Events, Prepare, Draw);
