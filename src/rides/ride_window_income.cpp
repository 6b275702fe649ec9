// The ride window's income page: the prices of its admission or items, and what it earns.
#include <cstring>

#include "gfx/text_draw.h"
#include "rides/ride_commands.h"
#include "rides/ride_type.h"
#include "rides/ride_window_pages.h"
#include "ui/widget_draw.h"
#include "ui/window_manager.h"

namespace {

constexpr uint16_t TextPrice = 1425; // "+ $"
constexpr uint16_t TextCantChangePrice = 1722; // "Can't change this..."
constexpr uint16_t PriceMost = 200;
constexpr uint16_t TextProfitPerHour = 1908;
constexpr uint16_t TextTotalLine = 1730; // "Total: ~"

enum Widget : uint8_t {
    FirstPrice = RideWidgetPageFirst,
    FirstIncrease,
    FirstDecrease,
    SecondPrice,
    SecondIncrease,
    SecondDecrease,
    WidgetCount
};

constexpr auto Widgets = RideWindowWidgets<int(WidgetCount) - RideWidgetPageFirst>({
    RideSpinnerValue(130, 50),
    RideSpinnerButton(50, true),
    RideSpinnerButton(50, false),
    RideSpinnerValue(130, 100),
    RideSpinnerButton(100, true),
    RideSpinnerButton(100, false),
});
static_assert(Widgets.size() == WidgetCount + 1);
constexpr uint32_t Steps = (1u << FirstIncrease) | (1u << FirstDecrease) | (1u << SecondIncrease) | (1u << SecondDecrease);

bool HasSecondItem(const RideRecord& ride) {
    return RideTypeShopItems[ride.type].secondItem != 0xFF;
}

void PriceRideSpinnerButton(WindowRecord& w, const RideRecord& ride, uint8_t which, bool increase) {
    const uint16_t price = which == 0 ? ride.price : ride.secondPrice;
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
        PriceRideSpinnerButton(w, *ride, 0, widget == FirstIncrease);
        break;
    case SecondIncrease:
    case SecondDecrease:
        PriceRideSpinnerButton(w, *ride, 1, widget == SecondIncrease);
        break;
    default:
        break;
    }
}

void Prepare(WindowRecord& w) {
    const RideRecord* ride = RideGet(uint8_t(w.number));
    if (ride == nullptr) return;
    w.pressedWidgets = 0;
    w.disabledWidgets = HasSecondItem(*ride) ? 0 : (7u << SecondPrice);
    RideWindowCommonPrepare(w, *ride);
}

void PriceText(const WindowRecord& w, const DrawTarget& target, WidgetIndex box, uint16_t price) {
    RideWindowBoxText(w, target, box, TextPrice, RideTextArguments().Long(price), 28);
}

void Draw(WindowRecord& w, const DrawTarget& target) {
    WindowDraw(w, target);
    const RideRecord* ride = RideGet(uint8_t(w.number));
    if (ride == nullptr) return;
    PriceText(w, target, FirstPrice, ride->price);
    if (HasSecondItem(*ride)) PriceText(w, target, SecondPrice, ride->secondPrice);
    RideTextArguments profit;
    profit.Long(ride->profitPerHour == RideMoneyPerHourUnknown ? 0 : ride->profitPerHour);
    int32_t y = RideWindowText(w, target, 5, 130, TextProfitPerHour, profit.bytes);
    RideTextArguments sales;
    sales.Word(uint16_t(ride->firstItemSales + ride->secondItemSales));
    RideWindowText(w, target, 5, y, TextTotalLine, sales.bytes);
}

constexpr WindowEvents Events{.mouseUp = OnMouseUp,
                              .mouseDown = OnMouseDown,
                              .periodicUpdate = RideWindowCommonPeriodicUpdate};

} // namespace

const WindowDefinition RideWindowIncomePage = RideWindowPageDefinition(RideWindowPageIncome, Widgets.data(), RideWindowCommonEnabled | Steps, Steps, &Events, Prepare, Draw);
