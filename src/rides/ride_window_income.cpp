// The ride window's income page: the prices of its admission or items, and what it earns.
#include <cstring>

#include "gfx/text_draw.h"
#include "people/shop_items.h"
#include "rides/ride_commands.h"
#include "rides/ride_type.h"
#include "rides/ride_window_pages.h"
#include "ui/widget_draw.h"
#include "ui/window_manager.h"

namespace {

// Shows a ride's one or two prices with buttons to step them, and below them its income, running
// cost and profit. A press reaches PriceStep, which sends the new price as a command; the record
// is not written here, so the page shows a new price once the ride holds it. HasSecondItem decides
// in Prepare, OnMouseDown and Draw alike whether the second row exists. Draw takes the rows'
// positions from the widget list that Prepare chose.
constexpr uint16_t TextPrice = 1879;
constexpr uint16_t TextCantChangePrice = 1722; // "Can't change this..."
// The increase button sends nothing once the price is here or above.
constexpr uint16_t PriceMost = 200;
constexpr uint16_t TextAdmissionPrice = 1872;
constexpr uint16_t TextItemPrice = 1873;
constexpr uint16_t TextProfitPerItem = 1874;
constexpr uint16_t TextIncome = 1875;
constexpr uint16_t TextRunningCost = 1876;
constexpr uint16_t TextRunningCostUnknown = 1877;
constexpr uint16_t TextProfitPerHour = 1908;
constexpr uint16_t TextTotalProfit = 1878;
// The running cost is kept per sixteenth of an hour.
constexpr int32_t RunningCostPeriodsPerHour = 16;

enum Widget : uint8_t {
    FirstPrice = RideWidgetPageFirst,
    FirstIncrease,
    FirstDecrease,
    SecondPrice,
    SecondIncrease,
    SecondDecrease,
    WidgetCount
};

constexpr int16_t FirstTop = 50, SecondTop = 80;

constexpr auto Widgets = RideWindowWidgets<int(WidgetCount) - RideWidgetPageFirst>({
    RideSpinnerValue(130, FirstTop),
    RideSpinnerButton(FirstTop, true),
    RideSpinnerButton(FirstTop, false),
    RideSpinnerValue(130, SecondTop),
    RideSpinnerButton(SecondTop, true),
    RideSpinnerButton(SecondTop, false),
});
static_assert(Widgets.size() == WidgetCount + 1);

// A ride or shop with one price shows no second row.
constexpr auto WidgetsOnePrice = [] {
    auto widgets = Widgets;
    // The entries are emptied and not removed, so both lists have the same length and the same
    // widget numbers.
    for (int widget : {SecondPrice, SecondIncrease, SecondDecrease})
        widgets[size_t(widget)].type = WidgetType::Empty;
    return widgets;
}();

constexpr uint32_t Steps = (1u << FirstIncrease) | (1u << FirstDecrease) | (1u << SecondIncrease) | (1u << SecondDecrease);

bool HasSecondItem(const RideRecord& ride) {
    return ShopItemValid(RideTypeShopItems[ride.type].secondItem);
}

void PriceStep(WindowRecord& w, const RideRecord& ride, uint8_t which, bool increase) {
    const uint16_t price = which == 0 ? ride.price : ride.secondPrice;
    // Stops at both ends before the step is worked out. Without the test for 0 a decrease would
    // wrap to 65535 in the unsigned price.
    if (increase ? price >= PriceMost : price == 0) return;
    RideSetPriceSend(uint8_t(w.number), which, uint16_t(increase ? price + 1 : price - 1), TextCantChangePrice);
}

void OnMouseUp(WindowRecord& w, WidgetIndex widget) {
    RideWindowCommonMouseUp(w, widget);
}

void OnMouseDown(WindowRecord& w, WidgetIndex widget) {
    const RideRecord* ride = RideWindowRide(w);
    if (ride == nullptr) return;
    switch (widget) {
    case FirstIncrease:
    case FirstDecrease:
        PriceStep(w, *ride, 0, widget == FirstIncrease);
        break;
    case SecondIncrease:
    case SecondDecrease:
        // Checked here again, so that no price is sent for an item the type does not have.
        if (HasSecondItem(*ride)) PriceStep(w, *ride, 1, widget == SecondIncrease);
        break;
    default:
        break;
    }
}

void Prepare(WindowRecord& w) {
    const RideRecord* ride = RideGet(uint8_t(w.number));
    if (ride == nullptr) return;
    w.pressedWidgets = 0;
    w.disabledWidgets = 0;
    // Chosen at each call from the ride's present type. PriceRow reads the row's top from this
    // list.
    w.widgets = HasSecondItem(*ride) ? Widgets.data() : WidgetsOnePrice.data();
    RideWindowCommonPrepare(w, *ride);
}

// One price's row: what it is for at the left, the price in its spinner, and for an item what
// each one earns once its cost is paid. Returns the line below it.
int32_t PriceRow(const WindowRecord& w, const DrawTarget& target, WidgetIndex box, uint8_t item, uint16_t price) {
    RideTextArguments label;
    // An item that is not valid marks a price for admission: the label then needs no item name and
    // no profit line follows.
    if (ShopItemValid(item)) label.Word(uint16_t(ShopItemNameFirst + item));
    const int32_t top = w.widgets[box].top;
    RideWindowText(w, target, 5, top + 1, ShopItemValid(item) ? TextItemPrice : TextAdmissionPrice, label.bytes);
    RideWindowBoxText(w, target, box, TextPrice, RideTextArguments().Long(price), 28);
    if (!ShopItemValid(item)) return top + 16;
    RideTextArguments profit;
    // Signed, so an item sold below its cost shows a loss: price 5 and cost 8 give -3.
    profit.Long(int32_t(price) - ShopItemTable[item].cost);
    return RideWindowText(w, target, 5, top + 15, TextProfitPerItem, profit.bytes);
}

void Draw(WindowRecord& w, const DrawTarget& target) {
    WindowDraw(w, target);
    const RideRecord* ride = RideGet(uint8_t(w.number));
    if (ride == nullptr) return;
    const RideTypeShopItemsRecord& items = RideTypeShopItems[ride->type];
    int32_t y = PriceRow(w, target, FirstPrice, items.firstItem, ride->price);
    // The last row drawn sets y, so with one price the figures move up into the empty place.
    if (HasSecondItem(*ride)) y = PriceRow(w, target, SecondPrice, items.secondItem, ride->secondPrice);
    y += 6;
    // An unknown hourly income or profit drops its line, while an unknown running cost has a text
    // of its own.
    if (ride->incomePerHour != RideMoneyPerHourUnknown) {
        RideTextArguments income;
        income.Long(ride->incomePerHour);
        y = RideWindowText(w, target, 5, y, TextIncome, income.bytes);
    }
    if (ride->runningCost == RideRunningCostUnknown) {
        y = RideWindowText(w, target, 5, y, TextRunningCostUnknown);
    } else {
        RideTextArguments cost;
        // A stored 30 becomes 480 an hour.
        cost.Long(int32_t(ride->runningCost) * RunningCostPeriodsPerHour);
        y = RideWindowText(w, target, 5, y, TextRunningCost, cost.bytes);
    }
    if (ride->profitPerHour != RideMoneyPerHourUnknown) {
        RideTextArguments profit;
        profit.Long(ride->profitPerHour);
        y = RideWindowText(w, target, 5, y, TextProfitPerHour, profit.bytes);
    }
    RideTextArguments total;
    total.Long(ride->totalProfit);
    RideWindowText(w, target, 5, y + 4, TextTotalProfit, total.bytes);
}

constexpr WindowEvents Events{.mouseUp = OnMouseUp,
                              .mouseDown = OnMouseDown,
                              .periodicUpdate = RideWindowCommonPeriodicUpdate};

} // namespace

const WindowDefinition RideWindowIncomePage = RideWindowPageDefinition(RideWindowPageIncome, Widgets.data(), RideWindowCommonEnabled | Steps, Steps, &Events, Prepare, Draw);
