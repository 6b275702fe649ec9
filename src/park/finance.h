#pragma once
// Finances, loans and marketing: every amount of money the park takes or pays moves through here.
#include <cstdint>

#include "core/game_command.h"
#include "park/park_record.h"

// Expenditure types; ExpenditureCategory holds the type x 4. Their names are texts 1963 + type.
enum ExpenditureType : uint8_t {
    ExpenditureRideConstruction = 0,
    ExpenditureRideRunningCosts = 1,
    ExpenditureLandPurchase = 2,
    ExpenditureLandscaping = 3,
    ExpenditureParkEntranceTickets = 4,
    ExpenditureRideTickets = 5,
    ExpenditureShopSales = 6,
    ExpenditureShopStock = 7,
    ExpenditureFoodDrinkSales = 8,
    ExpenditureFoodDrinkStock = 9,
    ExpenditureStaffWages = 10,
    ExpenditureMarketing = 11,
    ExpenditureResearch = 12,
    ExpenditureLoanInterest = 13,
};
inline constexpr uint16_t ExpenditureFirstText = 1963;

// Whether an amount of each type counts in today's profit.
inline constexpr bool ExpenditureProfitFlags[ExpenditureTypeCount] = {
    true, false, true, true, true, true, true, true, true, true, false, true, false, false,
};

enum MarketingCampaignType : uint8_t {
    CampaignFreeEntry = 0,
    CampaignFreeRides = 1,
    CampaignHalfPriceEntry = 2,
    CampaignFreeFoodOrDrink = 3,
    CampaignParkAdvertising = 4,
    CampaignRideAdvertising = 5,
};
// The campaigns whose subject is a ride rather than an item.
constexpr bool CampaignHasRide(uint8_t type) {
    return type == CampaignFreeRides || type == CampaignRideAdvertising;
}
inline constexpr int32_t MarketingWeeklyCost[MarketingCampaignTypeCount] = {500, 500, 500, 500, 3500, 2000};
inline constexpr int MarketingLongestWeeks = 6;
inline constexpr uint8_t MarketingFirstWeekFlag = 0x80;
// Texts 2456 + type: "Your marketing campaign for ... has finished".
inline constexpr uint16_t MarketingFinishedFirstText = 2456;
// Items are named by text 1801 + item in marketing texts.
inline constexpr uint16_t MarketingItemNameFirst = 1801;
// The name of a campaign's subject as one text argument: the park for the park's campaigns, the
// ride or the item otherwise; a subject that is gone writes nothing. Writes at most 8 bytes.
void MarketingSubjectNameArguments(uint8_t type, uint8_t subject, uint8_t* bytes);
// A finished campaign's news item opens the finances window on this page.
inline constexpr uint32_t FinanceWindowMarketingPage = 4;

inline constexpr int32_t StartingCash = 1000000;
inline constexpr int32_t LoanStep = 10000; // what the finances window borrows or pays back at a time

inline constexpr uint16_t TextNotEnoughCashRequires = 826;
inline constexpr uint16_t TextNotEnoughCashAvailable = 1983;
inline constexpr uint16_t TextBankRefusesLoan = 2392;

// The dispatcher's cash check of a test pass: returns the cost, or GameCommandFailure with text 826.
int32_t CashCheck(int32_t cost);
// Pays `amount` (negative: takes income) under the running ExpenditureCategory.
void CashSpend(int32_t amount);
// Pays `amount` under `type`, outside any command (wages, running costs, interest, sales).
void CashSpendAs(ExpenditureType type, int32_t amount);
// Shows the floating cost of a command at GameCommandPosition.
void MoneyEffectShow(int32_t cost);

void FinanceReset();
void FinanceMonthShift();
void LoanInterestCharge();
void MarketingStep();
void DailyProfitEstimate();

// The LoanSet and MarketingCampaignStart commands.
int32_t LoanSet(uint16_t flags, GameCommandArgs& args);                // values[0]: the new loan
int32_t MarketingCampaignStart(uint16_t flags, GameCommandArgs& args); // values: type, weeks, subject
inline constexpr uint16_t TextCantBorrowMore = 1982;                   // "Can't borrow any more money!"
inline constexpr uint16_t TextCantPayBackLoan = 1984;                  // "Can't pay back loan!"
// The finances window's senders; the loan's title follows whether it grows or shrinks.
int32_t LoanSetSend(int32_t loan, uint16_t flags = GameCommandFlagApply);
int32_t MarketingCampaignStartSend(uint8_t type, uint8_t weeks, uint8_t subject, uint16_t errorTitle,
                                   uint16_t flags = GameCommandFlagApply);
