// The ride window's customers page: how popular the ride is, and buttons to the guests it concerns.
#include <algorithm>

#include "core/date.h"
#include "core/game_state_image.h"
#include "gfx/text_draw.h"
#include "people/shop_items.h"
#include "rides/ride_type.h"
#include "people/guest_list_window.h"
#include "rides/ride_window_pages.h"
#include "ui/widget_draw.h"
#include "ui/window_manager.h"

namespace {

// Draws a ride's figures as text lines from the top down and opens guest lists from three buttons.
// Each line is placed at the y that the one before it returned, so a line left out closes the gap.
// Nothing is kept between draws: the figures come from the ride's record each time. A button's
// place in the widget order picks the filter for the guest list.
constexpr uint16_t TextCustomersPerHour = 1866;
constexpr uint16_t TextItemsSold = 1867;
constexpr uint16_t TextTotalCustomers = 1868;
constexpr uint16_t TextBuiltThisYear = 1869;
constexpr uint16_t TextBuiltLastYear = 1870;
constexpr uint16_t TextBuiltYearsAgo = 1871;

// The three buttons must stay in the order of GuestListFilter, as OnMouseUp casts the distance
// from Thoughts to a filter: InQueue gives 2.
enum Widget : uint8_t { Thoughts = RideWidgetPageFirst, OnRide, InQueue, WidgetCount };

constexpr WidgetRecord Button(int16_t top, uint32_t image, uint16_t tooltip) {
    // Each button is 24 pixels high, top and bottom included: 50 to 73, then the next from 74.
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

// The longest wait of the ride's stations, in minutes.
uint8_t QueueTimeLongest(const RideRecord& ride) {
    uint8_t longest = 0;
    // Slots without a station are skipped, so a queue time left in them does not count. A ride
    // with no station gives 0.
    for (int station = 0; station < RideStationCount; station++)
        if (ride.stationStart[station] != RideStationNone) longest = std::max(longest, ride.queueTime[station]);
    return longest;
}

// Customers per hour as the income per hour counts them: twelve times the last ten periods.
int32_t CustomersPerHour(const RideRecord& ride) {
    int32_t customers = 0;
    for (uint16_t period : ride.customerHistory)
        customers += period;
    // Periods that add up to 25 give 300 an hour.
    return customers * 12;
}

void Draw(WindowRecord& w, const DrawTarget& target) {
    WindowDraw(w, target);
    const RideRecord* ride = RideGet(uint8_t(w.number));
    if (ride == nullptr) return;
    int32_t y = RideWindowPageTop + 4;
    RideTextArguments perHour;
    perHour.Long(CustomersPerHour(*ride));
    y = RideWindowText(w, target, 5, y, TextCustomersPerHour, perHour.bytes);
    RideTextArguments popularity;
    // A stored 20 is handed on as 80. 0xFF is not shown as a value but picks a text of its own, as
    // it does for the satisfaction, which goes up in steps of five.
    popularity.Word(uint16_t(ride->popularity * 4));
    y = RideWindowText(w, target, 5, y, ride->popularity == 0xFF ? 1902 : 1903, popularity.bytes);
    RideTextArguments satisfaction;
    satisfaction.Word(uint16_t(ride->satisfaction * 5));
    y = RideWindowText(w, target, 5, y, ride->satisfaction == 0xFF ? 1904 : 1905, satisfaction.bytes);
    if (!(RideTypeInfo[ride->type].flags & RideTypeFlagShop)) {
        RideTextArguments queue;
        queue.Word(QueueTimeLongest(*ride));
        // Exactly one minute has its own text; 0 shares the other with longer waits.
        y = RideWindowText(w, target, 5, y, QueueTimeLongest(*ride) == 1 ? 1270 : 1271, queue.bytes);
    }
    y += 4;
    const RideTypeShopItemsRecord& items = RideTypeShopItems[ride->type];
    const uint8_t sold[2] = {items.firstItem, items.secondItem};
    const uint32_t sales[2] = {ride->firstItemSales, ride->secondItemSales};
    for (int item = 0; item < 2; item++) {
        // An item the type does not sell takes no line, so a ride without items goes straight on
        // to the total.
        if (!ShopItemValid(sold[item])) continue;
        RideTextArguments words;
        words.Word(uint16_t(ShopItemNameFirst + sold[item])).Long(int32_t(sales[item]));
        y = RideWindowText(w, target, 5, y, TextItemsSold, words.bytes);
    }
    RideTextArguments total;
    total.Long(int32_t(ride->totalCustomers));
    y = RideWindowText(w, target, 5, y, TextTotalCustomers, total.bytes);
    // A build date after today, from an edited file, reads as this year.
    const int years = std::max(0, int(GameState.dateMonth) - int(ride->buildDate)) / MonthsPerYear;
    RideTextArguments age;
    age.Word(uint16_t(years));
    // The division drops the remainder, so the age turns to 1 after MonthsPerYear full months and
    // not at a change of calendar year.
    RideWindowText(w, target, 5, y + 4, years == 0 ? TextBuiltThisYear : years == 1 ? TextBuiltLastYear : TextBuiltYearsAgo,
                   age.bytes);
}

constexpr WindowEvents Events{.mouseUp = OnMouseUp, .periodicUpdate = RideWindowCommonPeriodicUpdate};

} // namespace

const WindowDefinition RideWindowCustomersPage = RideWindowPageDefinition(RideWindowPageCustomers, Widgets.data(), Enabled, 0, &Events, Prepare, Draw);
