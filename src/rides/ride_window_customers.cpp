// The ride window's customers page: how popular the ride is, and buttons to the guests it concerns.
#include "gfx/text_draw.h"
#include "people/guest_list_window.h"
#include "rides/ride_window_pages.h"
#include "ui/widget_draw.h"
#include "ui/window_manager.h"

namespace {

enum Widget : uint8_t { Thoughts = RideWidgetPageFirst, OnRide, InQueue, WidgetCount };

constexpr WidgetRecord Button(int16_t top, uint32_t image, uint16_t tooltip) {
    return MakeWidget(WidgetType::ImageButton, RideWindowPanelColour, 231, 254, top, int16_t(top + 23), image, tooltip);
}
constexpr auto Widgets = RideWindowWidgets<int(WidgetCount) - RideWidgetPageFirst>({
    Button(50, ImageRideShowThoughts, 1891),
    Button(74, ImageRideShowRiders, 1892),
    Button(98, ImageRideShowQueue, 1893),
});
static_assert(Widgets.size() == WidgetCount + 1);
constexpr uint32_t Enabled = RideWindowCommonEnabled | (7u << Thoughts);

void OnMouseUp(WindowRecord& w, WidgetIndex widget) {
    if (RideWindowCommonMouseUp(w, widget)) return;
    if (RideWindowRide(w) == nullptr) return;
    if (widget >= Thoughts && widget <= InQueue)
        GuestListWindowOpenFiltered(GuestListFilter(widget - Thoughts), uint8_t(w.number));
}

void Prepare(WindowRecord& w) {
    if (const RideRecord* ride = RideGet(uint8_t(w.number))) {
        w.pressedWidgets = 0;
        RideWindowCommonPrepare(w, *ride);
    }
}

void Draw(WindowRecord& w, const DrawTarget& target) {
    WindowDraw(w, target);
    const RideRecord* ride = RideGet(uint8_t(w.number));
    if (ride == nullptr) return;
    int32_t y = RideWindowPageTop + 4;
    RideTextArguments popularity;
    popularity.Word(uint16_t(ride->popularity * 4));
    y = RideWindowText(w, target, 5, y, ride->popularity == 0xFF ? 1902 : 1903, popularity.bytes);
    RideTextArguments satisfaction;
    satisfaction.Word(uint16_t(ride->satisfaction * 5));
    y = RideWindowText(w, target, 5, y, ride->satisfaction == 0xFF ? 1904 : 1905, satisfaction.bytes);
    RideTextArguments queue;
    queue.Word(ride->queueTime[0]);
    y = RideWindowText(w, target, 5, y, ride->queueTime[0] == 1 ? 1270 : 1271, queue.bytes);
    RideTextArguments total;
    total.Word(uint16_t(ride->totalCustomers));
    RideWindowText(w, target, 5, y, 1730, total.bytes);
}

constexpr WindowEvents Events{.mouseUp = OnMouseUp, .periodicUpdate = RideWindowCommonPeriodicUpdate};

} // namespace

const WindowDefinition RideWindowCustomersPage = RideWindowPageDefinition(RideWindowPageCustomers, Widgets.data(), Enabled, 0, &Events, Prepare, Draw);
