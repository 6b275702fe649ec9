/*
 * Checks the park's money rules against the global GameState: the cash check, spending, loans,
 * campaigns, interest, the daily estimate and the month shift. The tests share that one state, so
 * those that set figures by hand call NewPark first and then act through the finance functions
 * directly or through GameCommandExecute. A cost is positive and income negative when passed in,
 * while the expenditure table holds the opposite sign. ActingPlayer, ExpenditureCategory and
 * GameCommandErrorText are globals too, and NewPark does not set them, so tests set or restore
 * them by hand. The last test runs a game through the harness instead.
 */
#include <gtest/gtest.h>

#include <climits>

#include "core/date.h"
#include "core/game_command.h"
#include "core/game_state_image.h"
#include "gfx/text_format.h"
#include "park/finance.h"
#include "support/harness.h"
#include "support/window_readers.h"

namespace {

ParkRecord& Park() {
    return GameState.parkRecord;
}

// A park with no rides, no campaigns and no research spending.
void NewPark(int32_t cash, int32_t loan = 0, int32_t maximumLoan = 2000000) {
    // The reset has to clear the expenditure table, today's profit and the weekly estimate sum and
    // count, since the case loops expect these to start at zero and nothing below sets them. Cash
    // and loan come after it so that the caller's figures stand.
    FinanceReset();
    // A ride left over from another test could add running cost to the daily estimate, or make a
    // campaign for a missing ride succeed.
    for (RideRecord& ride : GameState.rideArray)
        ride.type = RideTypeNone;
    for (uint8_t& weeks : Park().marketingCampaignWeeks)
        weeks = 0;
    Park().researchFundingLevel = 0;
    Park().cash = cash;
    Park().loan = loan;
    Park().maximumLoan = maximumLoan;
}

// Row 0 is the current month. Spending 700 shows here as -700 and income of 250 as 250.
int32_t Booked(ExpenditureType type) {
    return Park().expenditureTable[0][type];
}

// CashSpend takes no type: it books under ExpenditureCategory, which holds the type times four and
// so must be set before the call.
int32_t Spend(ExpenditureType type, int32_t amount) {
    ExpenditureCategory = static_cast<uint8_t>(type * 4);
    CashSpend(amount);
    return Park().cash;
}

// The argument is the whole loan wanted, not the change. A negative request keeps its bits through
// the unsigned cast, so -5000 reaches the command as -5000.
int32_t LoanCommand(int32_t newLoan, uint16_t flags = GameCommandFlagApply) {
    GameCommandArgs args;
    args.values[0] = static_cast<uint32_t>(newLoan);
    return GameCommandExecute(GameCommand::LoanSet, flags, args);
}

// Returns the price of the whole campaign, or GameCommandFailure. The subject is a ride number for
// the ride campaigns and an item number for free food or drink.
int32_t CampaignCommand(uint32_t type, uint32_t weeks, uint32_t subject = 0,
                        uint16_t flags = GameCommandFlagApply) {
    GameCommandArgs args;
    args.values[0] = type;
    args.values[1] = weeks;
    args.values[2] = subject;
    return GameCommandExecute(GameCommand::MarketingCampaignStart, flags, args);
}

// Stops just after the step that crosses into a new week, so each call made on a boundary covers
// one full week.
void RunUntilWeek() {
    while (!(DateStep() & CalendarWeek)) {
    }
}

} // namespace

TEST(Finance, CashCheckPassesUpToTheCashAndNeverRefusesIncome) {
    struct Case {
        int32_t cash;
        int32_t cost;
        int32_t result;
    };
    // A pass returns the cost itself. Zero and negative costs pass even when the cash is already
    // below zero, so a park in debt can still take income.
    const Case cases[] = {
        {5000, 5000, 5000},
        {5000, 5001, GameCommandFailure},
        {0, 1, GameCommandFailure},
        {-100, -50, -50},
        {-100, 0, 0},
        {INT32_MIN, -1, -1},
    };
    for (const Case& c : cases) {
        NewPark(c.cash);
        // Cleared for each case, as the text of an earlier refusal would otherwise still be there
        // when a passing case is checked.
        GameCommandErrorText = GameCommandNoText;
        EXPECT_EQ(CashCheck(c.cost), c.result) << c.cash << " " << c.cost;
        EXPECT_EQ(GameCommandErrorText,
                  c.result == GameCommandFailure ? TextNotEnoughCashRequires : GameCommandNoText);
    }
    // The refusal names what the command would have cost.
    NewPark(400);
    ASSERT_EQ(CashCheck(500), GameCommandFailure);
    char message[128];
    // Reads the amount that the refused check left as a format argument. Money is counted in
    // tenths of a dollar, so 500 prints as $50.00.
    FormatArguments arguments = FormatArgsCursor();
    FormatText(GameCommandErrorText, arguments, message);
    EXPECT_STREQ(message, "Not enough cash - requires $50.00");

    // Commands made for another player are not checked against this park's cash.
    NewPark(0);
    ActingPlayer = 0x10;
    EXPECT_EQ(CashCheck(500), 500);
    // Put back because the global outlives this test, and a later one would find its payments
    // skipped.
    ActingPlayer = 0;
}

TEST(Finance, SpendingBooksUnderItsTypeAndTodaysProfitOnlyWhereItCounts) {
    struct Case {
        ExpenditureType type;
        int32_t amount;
        int32_t cashAfter;
        int32_t todaysProfit;
    };
    // Running costs, research and loan interest leave today's profit alone because
    // DailyProfitEstimate takes them off itself; counting them here too would charge them twice.
    const Case cases[] = {
        {ExpenditureRideConstruction, 700, 9300, -700}, {ExpenditureRideTickets, -250, 10250, 250},
        {ExpenditureShopStock, 40, 9960, -40},          {ExpenditureRideRunningCosts, 300, 9700, 0},
        {ExpenditureStaffWages, 300, 9700, 0},          {ExpenditureResearch, 300, 9700, 0},
        {ExpenditureLoanInterest, 300, 9700, 0},        {ExpenditureMarketing, 300, 9700, -300},
    };
    for (const Case& c : cases) {
        NewPark(10000);
        EXPECT_EQ(Spend(c.type, c.amount), c.cashAfter) << int{c.type};
        EXPECT_EQ(Booked(c.type), -c.amount) << int{c.type};
        EXPECT_EQ(int32_t{Park().todaysProfit}, c.todaysProfit) << int{c.type};
    }
}

TEST(Finance, APaymentThatWouldOverflowTheCashIsNotMade) {
    struct Case {
        int32_t cash;
        int32_t amount;
        int32_t cashAfter;
    };
    // Each limit is tried from both sides: from INT32_MIN + 10 a payment of 10 lands exactly on
    // INT32_MIN and is made, while 11 would wrap and changes nothing.
    const Case cases[] = {
        {INT32_MIN + 10, 10, INT32_MIN},
        {INT32_MIN + 10, 11, INT32_MIN + 10},
        {INT32_MAX - 5, -6, INT32_MAX - 5},
        {INT32_MAX - 5, -5, INT32_MAX},
    };
    for (const Case& c : cases) {
        NewPark(c.cash);
        EXPECT_EQ(Spend(ExpenditureLandscaping, c.amount), c.cashAfter) << c.cash << " " << c.amount;
        // No case has an amount of zero, so unchanged cash means the payment was refused, and then
        // nothing may be booked either.
        EXPECT_EQ(Booked(ExpenditureLandscaping), c.cashAfter == c.cash ? 0 : -c.amount);
    }
    // Nothing moves for another player.
    NewPark(1000);
    ActingPlayer = 1;
    EXPECT_EQ(Spend(ExpenditureLandscaping, 100), 1000);
    EXPECT_EQ(Booked(ExpenditureLandscaping), 0);
    ActingPlayer = 0;
}

TEST(Finance, LoanChangesAreLimitedByTheBankAndTheCash) {
    struct Case {
        const char* what;
        int32_t cash;
        int32_t loan;
        int32_t request;
        uint16_t text; // GameCommandNoText: succeeds
        int32_t cashAfter;
        int32_t loanAfter;
    };
    const Case cases[] = {
        {"borrow up to the maximum", 1000, 1990000, 2000000, GameCommandNoText, 11000, 2000000},
        {"one step beyond the maximum", 1000, 2000000, 2010000, TextBankRefusesLoan, 1000, 2000000},
        {"pay back with enough cash", 50000, 100000, 90000, GameCommandNoText, 40000, 90000},
        {"pay back all the cash", 10000, 100000, 90000, GameCommandNoText, 0, 90000},
        {"pay back more than the cash", 9999, 100000, 90000, TextNotEnoughCashAvailable, 9999, 100000},
        {"pay back past zero clears the loan", 50000, 5000, -5000, GameCommandNoText, 45000, 0},
        {"no loan to pay back", 50000, 0, -10000, GameCommandNoText, 50000, 0},
        {"unchanged", 50000, 30000, 30000, GameCommandNoText, 50000, 30000},
        {"cash would overflow", INT32_MAX - 5000, 0, 10000, TextBankRefusesLoan, INT32_MAX - 5000, 0},
    };
    for (const Case& c : cases) {
        NewPark(c.cash, c.loan);
        // Closes the window of the case before, so an open one below must come from this command.
        ErrorWindowDismiss();
        const int32_t result = LoanCommand(c.request);
        EXPECT_EQ(result, c.text == GameCommandNoText ? 0 : GameCommandFailure) << c.what;
        if (c.text != GameCommandNoText) {
            EXPECT_EQ(GameCommandErrorText, c.text) << c.what;
            EXPECT_TRUE(ErrorWindowShown().open) << c.what;
        }
        EXPECT_EQ(int32_t{Park().cash}, c.cashAfter) << c.what;
        EXPECT_EQ(int32_t{Park().loan}, c.loanAfter) << c.what;
        // Borrowing and repaying move cash and loan together; only the interest charge belongs in
        // this column.
        EXPECT_EQ(Booked(ExpenditureLoanInterest), 0) << c.what;
    }
}

TEST(Finance, CampaignsAreCheckedPricedAndStarted) {
    struct Case {
        uint32_t type;
        uint32_t weeks;
        uint32_t subject;
        int32_t cost; // GameCommandFailure: refused
    };
    // Costs are per week: 3500 for park advertising, so six weeks make 21000, 2000 for a ride and
    // 500 for the free offers. One to six weeks are accepted.
    const Case cases[] = {
        {CampaignFreeEntry, 1, 0, 500},
        {CampaignFreeRides, 6, 7, 3000},
        {CampaignFreeFoodOrDrink, 2, 5, 1000},
        {CampaignParkAdvertising, 6, 0, 21000},
        {CampaignRideAdvertising, 3, 7, 6000},
        {CampaignFreeEntry, 0, 0, GameCommandFailure},
        {CampaignFreeEntry, 7, 0, GameCommandFailure},
        {6, 1, 0, GameCommandFailure},
        {0xffffffff, 1, 0, GameCommandFailure},
        {CampaignFreeRides, 2, 8, GameCommandFailure},         // no such ride
        {CampaignRideAdvertising, 2, 255, GameCommandFailure}, // past the ride store
        {CampaignFreeFoodOrDrink, 2, 256, GameCommandFailure},
    };
    for (const Case& c : cases) {
        NewPark(100000);
        // Gives the cases with subject 7 a ride to name; slot 8 stays empty for the refusal.
        GameState.rideArray[7].type = 4;
        EXPECT_EQ(CampaignCommand(c.type, c.weeks, c.subject), c.cost) << c.type << " " << c.weeks;
        if (c.cost == GameCommandFailure) {
            for (uint8_t weeks : Park().marketingCampaignWeeks)
                EXPECT_EQ(weeks, 0);
            EXPECT_EQ(int32_t{Park().cash}, 100000);
            continue;
        }
        // The top bit marks a campaign that has not yet reached a week boundary, so six weeks are
        // stored as 0x86.
        EXPECT_EQ(Park().marketingCampaignWeeks[c.type], c.weeks | 0x80);
        EXPECT_EQ(Park().marketingCampaignSubject[c.type], c.subject);
        EXPECT_EQ(Booked(ExpenditureMarketing), -c.cost);
        EXPECT_EQ(int32_t{Park().cash}, 100000 - c.cost);
    }
    // The campaign's whole cost goes through the cash check.
    NewPark(20999);
    EXPECT_EQ(CampaignCommand(CampaignParkAdvertising, 6), GameCommandFailure);
    EXPECT_EQ(GameCommandErrorText, TextNotEnoughCashRequires);
}

TEST(Finance, AOneWeekCampaignRunsThroughTheNextWeekAndEndsAtTheOneAfter) {
    NewPark(100000);
    ASSERT_EQ(CampaignCommand(CampaignFreeEntry, 1), 500);
    ASSERT_EQ(CampaignCommand(CampaignParkAdvertising, 2), 7000);
    // The first boundary only clears the top bit, 0x81 becoming 1, so the part week in which the
    // campaign was bought is not counted. Later boundaries take one week off.
    RunUntilWeek();
    EXPECT_EQ(Park().marketingCampaignWeeks[CampaignFreeEntry], 1);
    EXPECT_EQ(Park().marketingCampaignWeeks[CampaignParkAdvertising], 2);
    RunUntilWeek();
    EXPECT_EQ(Park().marketingCampaignWeeks[CampaignFreeEntry], 0);
    EXPECT_EQ(Park().marketingCampaignWeeks[CampaignParkAdvertising], 1);
    RunUntilWeek();
    EXPECT_EQ(Park().marketingCampaignWeeks[CampaignParkAdvertising], 0);
}

TEST(Finance, WeeklyLoanInterestIsBookedOutsideTodaysProfit) {
    struct Case {
        int32_t loan;
        int32_t interest;
    };
    // The figures fit loan / 2400 rounded down: 1000000 gives 416, and 2399 is too small to cost
    // anything.
    for (const Case c : {Case{0, 0}, Case{2399, 0}, Case{1000000, 416}, Case{2000000, 833}}) {
        NewPark(50000, c.loan);
        LoanInterestCharge();
        EXPECT_EQ(int32_t{Park().cash}, 50000 - c.interest) << c.loan;
        EXPECT_EQ(Booked(ExpenditureLoanInterest), -c.interest) << c.loan;
        EXPECT_EQ(int32_t{Park().todaysProfit}, 0);
    }
}

TEST(Finance, DailyEstimateIsTodaysProfitTimesSevenLessAQuarterOfTheCosts) {
    struct Case {
        const char* what;
        int32_t todaysProfit;
        int32_t loan;
        uint8_t funding;
        uint16_t openRideCost;
        int32_t estimate;
    };
    // In the last row 100 * 7 = 700, less a quarter of 1000 for research, 1000 for the loan and
    // twice the ride's 100, leaves 150. A running cost of 0xffff adds nothing, and neither does a
    // funding level out of range.
    const Case cases[] = {
        {"nothing to pay", 1000, 0, 0, 0xffff, 7000},
        {"loss", -30, 0, 0, 0xffff, -210},
        {"research", 1000, 0, 3, 0xffff, 7000 - 1000},
        {"loan", 0, 600000, 0, 0xffff, -250},
        {"open ride", 0, 0, 0, 101, -51}, // 202 / 4 rounds towards the larger cost
        {"funding level from a bad file", 0, 0, 9, 0xffff, 0},
        {"everything", 100, 600000, 1, 100, 700 - (1000 + 1000 + 200) / 4},
    };
    for (const Case& c : cases) {
        NewPark(0, c.loan);
        Park().todaysProfit = c.todaysProfit;
        Park().researchFundingLevel = c.funding;
        GameState.rideArray[0] = {};
        GameState.rideArray[0].type = 2;
        GameState.rideArray[0].status = RideStatusOpen;
        GameState.rideArray[0].runningCost = c.openRideCost;
        // The second ride differs in being closed. If its 5000 were counted, the estimates would
        // drop by 2500.
        GameState.rideArray[1] = GameState.rideArray[0];
        GameState.rideArray[1].status = RideStatusClosed;
        GameState.rideArray[1].runningCost = 5000;
        DailyProfitEstimate();
        EXPECT_EQ(int32_t{Park().lastDailyEstimate}, c.estimate) << c.what;
        EXPECT_EQ(int32_t{Park().todaysProfit}, 0) << c.what;
        EXPECT_EQ(int32_t{Park().weeklyEstimateSum}, c.estimate) << c.what;
        EXPECT_EQ(uint16_t{Park().weeklyEstimateCount}, 1) << c.what;
    }
    // Estimates add up over the week.
    NewPark(0);
    for (int32_t profit : {10, 20, 30}) {
        // Set again on each pass because the estimate clears it. The sum is (10 + 20 + 30) * 7 =
        // 420.
        Park().todaysProfit = profit;
        DailyProfitEstimate();
    }
    EXPECT_EQ(int32_t{Park().weeklyEstimateSum}, 420);
    EXPECT_EQ(uint16_t{Park().weeklyEstimateCount}, 3);
}

TEST(Finance, MonthShiftMovesEveryMonthBackAndDropsTheOldest) {
    NewPark(0);
    for (int month = 0; month < ExpenditureMonths; month++)
        for (int type = 0; type < ExpenditureTypeCount; type++)
            Park().expenditureTable[month][type] = month * 100 + type;
    FinanceMonthShift();
    for (int type = 0; type < ExpenditureTypeCount; type++) {
        EXPECT_EQ(int32_t{Park().expenditureTable[0][type]}, 0);
        for (int month = 1; month < ExpenditureMonths; month++)
            EXPECT_EQ(int32_t{Park().expenditureTable[month][type]}, (month - 1) * 100 + type);
    }
}

TEST(Finance, ANewGameStartsWithItsCashBorrowedAndTakesCommandsAsPlayed) {
    GameHarness game;
    game.RunUntilTitle();
    EXPECT_EQ(int32_t{Park().cash}, StartingCash);
    EXPECT_EQ(int32_t{Park().loan}, StartingCash);
    EXPECT_EQ(int32_t{Park().objectiveOutcome}, HistoryNoValue);

    // The finances window pays back in steps of 10,000 and refuses past the cash.
    Park().maximumLoan = 2000000;
    EXPECT_EQ(LoanCommand(Park().loan - LoanStep), 0);
    EXPECT_EQ(int32_t{Park().cash}, StartingCash - LoanStep);
    EXPECT_EQ(CampaignCommand(CampaignParkAdvertising, 4), 14000);
    // The frames that follow must not charge the campaign again: its 14000, four weeks at 3500,
    // was paid when the command ran.
    game.RunFrames(5);
    EXPECT_EQ(int32_t{Park().cash}, StartingCash - LoanStep - 14000);
    EXPECT_EQ(GameCommandNesting, 0);
}
