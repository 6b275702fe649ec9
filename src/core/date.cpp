/*
 * Keeps the calendar as a month count and a 16-bit position within the month, and runs the work
 * tied to the days, quarters, halves and end of a month. DateStep compares the position before and
 * after the step to see which points it passes. Daily, weekly and half-month work still finds the
 * old position and month in GameState; the monthly work runs after both have moved on.
 */
#include "core/date.h"

#include "core/effects.h"
#include "core/game_state_image.h"
#include "core/map_animation.h"
#include "park/awards.h"
#include "park/finance.h"
#include "park/park.h"
#include "park/research.h"
#include "people/staff.h"
#include "rides/breakdowns.h"
#include "rides/ride.h"
#include "ui/window_invalidate.h"

namespace {

// Scales the 65536 positions of a month to its days: with 31 days, position 2112 gives day 0 and
// 2116 gives day 1.
int DayOf(uint16_t progress, int month) {
    return (static_cast<uint32_t>(progress) * DaysPerMonth[month]) >> 16;
}

// The first two months bring the water creatures; one success is enough.
void WaterCreaturesTry() {
    for (int attempt = 0; attempt < 100; attempt++) {
        if (WaterCreaturesSpawn()) return;
    }
}

void WeeklyWork() {
    StaffPayWages();
    ResearchFundingCharge();
    LoanInterestCharge();
    MarketingStep();
    ParkComplaintsCheck();
    RideReachabilityCheck();
    if ((GameState.dateMonth & 7) < 2) WaterCreaturesTry();
    ParkMonthlyHistory();
    ParkSizeCount();
}

void MonthlyWork() {
    WindowWidgetInvalidateByClass(WindowClassBottomToolbar, BottomToolbarRightPanel);
    FinanceMonthShift();
    ObjectiveCheck();
    EntranceFeeAdvice();
    AwardsCheck();
}

} // namespace

void DateReset() {
    GameState.dateMonth = 0;
    GameState.dateMonthProgress = 0;
    GameState.stepCounter = 0;
}

int DateDayOfMonth() {
    return DayOf(GameState.dateMonthProgress, GameState.dateMonth & 7);
}

uint8_t DateStep() {
    const uint16_t progress = GameState.dateMonthProgress;
    const int month = GameState.dateMonth & 7;
    const uint16_t nextProgress = static_cast<uint16_t>(progress + MonthProgressPerStep);

    uint8_t events = 0;
    if (DayOf(progress, month) != DayOf(nextProgress, month)) {
        DailyProfitEstimate();
        GuestsDailyCounter();
        events |= CalendarNewDay;
    }
    // A carry out of the low 16 bits marks the quarter and half points of the month.
    if (((progress * 4u) & 0xffff) + 17 > 0xffff) {
        // Reached from positions 16380, 32764, 49148 and 65532, so the fourth run falls on the
        // month's last step, before dateMonth changes.
        WeeklyWork();
        events |= CalendarWeek;
    }
    if (((progress * 2u) & 0xffff) + 8 > 0xffff) {
        RidesRunningCostsCharge();
        events |= CalendarHalfMonth;
    }
    GameState.dateMonthProgress = nextProgress;
    // 65532 + 4 wraps to exactly 0; this test relies on the position staying a multiple of 4.
    if (nextProgress == 0) {
        GameState.dateMonth++;
        MonthlyWork();
        events |= CalendarNewMonth;
    }
    return events;
}
