/*
 * Keeps the park's money: it checks and applies payments, books them by type in a monthly table,
 * and works out loan interest, campaign endings and a daily profit estimate. CashCheck only tests
 * a cost; CashSpend does the charging and books it under the ExpenditureCategory set beforehand.
 * It also feeds todaysProfit, which DailyProfitEstimate uses and clears, while FinanceMonthShift
 * moves the table's rows back to open a new month.
 */
#include "park/finance.h"

#include <algorithm>
#include <cstring>

#include "core/effects.h"
#include "core/game_state_image.h"
#include "gfx/text_format.h"
#include "park/news.h"
#include "park/research.h"
#include "people/shop_items.h"
#include "people/staff.h"
#include "rides/ride.h"
#include "ui/window_invalidate.h"

namespace {

ParkRecord& Park() {
    return GameState.parkRecord;
}

// Monthly sums stop at the ends of the range instead of wrapping into nonsense.
int32_t SaturatingSubtract(int32_t total, int32_t amount) {
    // Taking away a positive amount can only pass the bottom of the range, and a negative one only
    // the top, so the sign picks the limit: INT32_MIN + 5 less 10 gives INT32_MIN.
    int32_t result;
    if (!__builtin_sub_overflow(total, amount, &result)) return result;
    return amount > 0 ? INT32_MIN : INT32_MAX;
}

int32_t ClampToInt32(int64_t value) {
    return static_cast<int32_t>(std::clamp<int64_t>(value, INT32_MIN, INT32_MAX));
}

} // namespace

int32_t CashCheck(int32_t cost) {
    // Costs of zero or below pass unchecked, and so does any cost while one of the upper four bits
    // of ActingPlayer is set.
    if (cost <= 0 || (ActingPlayer & 0xf0)) return cost;
    if (cost <= Park().cash) return cost;
    FormatArgsSet32(0, static_cast<uint32_t>(cost));
    GameCommandErrorText = TextNotEnoughCashRequires;
    return GameCommandFailure;
}

void CashSpend(int32_t amount) {
    if (ActingPlayer != 0) return;
    int32_t cash;
    // A result outside the range drops the whole payment: cash, table and todaysProfit stay as
    // they were.
    if (__builtin_sub_overflow(int32_t{Park().cash}, amount, &cash)) return;
    Park().cash = cash;
    // Four category values share a type, so 8 to 11 all give 2. A type outside the table still
    // changes the cash; only the bookkeeping is skipped.
    const int type = ExpenditureCategory / 4;
    if (type < ExpenditureTypeCount) {
        Park().expenditureTable[0][type] = SaturatingSubtract(Park().expenditureTable[0][type], amount);
        if (ExpenditureProfitFlags[type])
            Park().todaysProfit = SaturatingSubtract(Park().todaysProfit, amount);
    }
    WindowWidgetInvalidateByClass(WindowClassBottomToolbar, BottomToolbarLeftPanel);
    WindowInvalidateByClass(WindowClassFinances);
}

void CashSpendAs(ExpenditureType type, int32_t amount) {
    ExpenditureCategory = uint8_t(type * 4);
    CashSpend(amount);
}

void MoneyEffectShow(int32_t cost) {
    const GameCommandPositionRecord position = GameCommandPosition;
    // The land point under the main view's centre needs the main view; without one nothing shows.
    if (position.x == GameCommandPositionViewCentre) return;
    MoneyEffectCreate(-cost, position.x, position.y, position.z + 10);
}

void FinanceReset() {
    ParkRecord& park = Park();
    std::memset(park.expenditureTable[0], 0, sizeof park.expenditureTable[0]);
    park.todaysProfit = 0;
    park.lastDailyEstimate = 0;
    park.weeklyEstimateSum = 0;
    park.weeklyEstimateCount = 0;
    park.cash = StartingCash;
    park.loan = StartingCash;
    park.parkValue = 0;
    park.companyValue = 0;
    park.objectiveOutcome = HistoryNoValue;
    park.totalAdmissions = 0;
    park.admissionsIncome = 0;
}

void FinanceMonthShift() {
    ParkRecord& park = Park();
    // Row 0 is the current month. The two ranges overlap, so this must be memmove, and the oldest
    // row is lost.
    std::memmove(park.expenditureTable[1], park.expenditureTable[0],
                 sizeof park.expenditureTable[0] * (ExpenditureMonths - 1));
    std::memset(park.expenditureTable[0], 0, sizeof park.expenditureTable[0]);
    WindowInvalidateByClass(WindowClassFinances);
}

void LoanInterestCharge() {
    CashSpendAs(ExpenditureLoanInterest, static_cast<int32_t>(static_cast<uint32_t>(Park().loan) / 2400));
}

// Writes nothing when the ride is missing or the shop item is out of range, so the caller must
// clear the bytes first, as MarketingStep does.
void MarketingSubjectNameArguments(uint8_t type, uint8_t subject, uint8_t* bytes) {
    const auto put16 = [&](int offset, uint16_t value) { std::memcpy(bytes + offset, &value, sizeof value); };
    if (CampaignHasRide(type)) {
        const RideRecord* ride = RideGet(subject);
        if (ride == nullptr) return;
        put16(0, ride->name);
        put16(2, ride->nameArgument1);
        put16(4, ride->nameArgument2);
    } else if (type == CampaignFreeFoodOrDrink) {
        if (subject < ShopItemCount) put16(0, uint16_t(MarketingItemNameFirst + subject));
    } else {
        const ParkRecord& park = Park();
        put16(0, park.nameTextId);
        std::memcpy(bytes + 2, &park.nameArgument, sizeof park.nameArgument);
    }
}

void MarketingStep() {
    ParkRecord& park = Park();
    for (int type = 0; type < MarketingCampaignTypeCount; type++) {
        uint8_t& weeks = park.marketingCampaignWeeks[type];
        if (weeks == 0) continue;
        WindowInvalidateByClass(WindowClassFinances);
        // The first step only clears the flag, so a flagged campaign of 2 weeks ends on the third
        // step.
        if (weeks & MarketingFirstWeekFlag) {
            weeks &= ~MarketingFirstWeekFlag;
            continue;
        }
        if (--weeks == 0) {
            std::memset(FormatArgs, 0, 8);
            MarketingSubjectNameArguments(uint8_t(type), park.marketingCampaignSubject[type], FormatArgs);
            NewsAdd(NewsTypeFinances, static_cast<uint16_t>(MarketingFinishedFirstText + type),
                    FinanceWindowMarketingPage);
        }
    }
}

void DailyProfitEstimate() {
    ParkRecord& park = Park();
    // Scales one day to a week, in 64 bits so that nothing overflows before the clamp. A profit of
    // 100 with costs of 10 gives 700 - 3 = 697.
    int64_t estimate = int64_t{park.todaysProfit} * 7;
    park.todaysProfit = 0;

    int64_t costs = StaffWagesTotal();
    const uint8_t funding = park.researchFundingLevel;
    if (funding < ResearchFundingLevelCount) costs += ResearchCostTable[funding];
    // The costs are quartered below, so the loan weighs in at the 1/2400 that LoanInterestCharge
    // takes: a loan of 24000 adds 40 here, which becomes 10.
    costs += static_cast<uint32_t>(park.loan) / 600;
    for (const RideRecord& ride : GameState.rideArray) {
        const uint16_t runningCost = ride.runningCost;
        if (ride.type == RideTypeNone || ride.status == RideStatusClosed || runningCost == 0xffff) continue;
        costs += 2 * runningCost;
    }
    estimate += -costs >> 2; // rounds down, towards the larger cost

    park.lastDailyEstimate = ClampToInt32(estimate);
    park.weeklyEstimateSum = ClampToInt32(int64_t{park.weeklyEstimateSum} + park.lastDailyEstimate);
    park.weeklyEstimateCount = static_cast<uint16_t>(park.weeklyEstimateCount + 1);
    WindowInvalidateByClass(WindowClassFinances);
}
