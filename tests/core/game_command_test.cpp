#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

#include "core/game_command.h"
#include "core/game_state_image.h"
#include "park/finance.h"
#include "park/pause.h"
#include "support/state_snapshot.h"
#include "ui/error_window.h"

namespace {

constexpr uint16_t AnyTitle = 1240; // "Can't build footpath here..."

// A command of our own, priced and checked as a test asks; its apply pass leaves a mark in the park.
struct FixtureCommand {
    int32_t testCost = 0;
    int32_t applyCost = 0;
    bool applyFails = false;
    int testPasses = 0;
    int applyPasses = 0;
};
FixtureCommand Fixture;

int32_t FixtureHandler(uint16_t flags, GameCommandArgs&) {
    ExpenditureCategory = ExpenditureLandscaping * 4;
    GameCommandPosition = {64, 64, 8};
    if (!(flags & GameCommandFlagApply)) {
        Fixture.testPasses++;
        return Fixture.testCost;
    }
    Fixture.applyPasses++;
    if (Fixture.applyFails) {
        GameCommandErrorText = TextNotEnoughCashAvailable;
        return GameCommandFailure;
    }
    GameState.parkRecord.entranceFee = 1234;
    return Fixture.applyCost;
}

void ParkWithCash(int32_t cash) {
    FinanceReset();
    GameState.parkRecord.cash = cash;
    GameState.parkRecord.maximumLoan = 2000000;
}

int32_t BookedLandscaping() {
    return GameState.parkRecord.expenditureTable[0][ExpenditureLandscaping];
}

} // namespace

TEST(GameCommand, CashCheckAndBookingFollowTheFlags) {
    struct Case {
        uint16_t flags;
        int32_t result;
        int32_t cashAfter;
        uint32_t windows;
        uint16_t text;
    };
    // A command costing 500 with 400 in cash.
    const Case cases[] = {
        {0x00, GameCommandFailure, 400, 0, TextNotEnoughCashRequires},
        {0x01, GameCommandFailure, 400, 1, TextNotEnoughCashRequires},
        {0x09, GameCommandFailure, 400, 0, TextNotEnoughCashRequires},
        {0x04, 500, 400, 0, GameCommandNoText},
        {0x05, 500, -100, 0, GameCommandNoText},
        {0x20, 500, 400, 0, GameCommandNoText},
        {0x21, 500, 400, 0, GameCommandNoText},
    };
    for (const Case& c : cases) {
        ParkWithCash(400);
        Fixture = {.testCost = 500, .applyCost = 500};
        ErrorWindowLast = {};
        GameCommandErrorTitle = AnyTitle;
        GameCommandArgs args;
        EXPECT_EQ(GameCommandRun(FixtureHandler, c.flags, args), c.result) << c.flags;
        EXPECT_EQ(int32_t{GameState.parkRecord.cash}, c.cashAfter) << c.flags;
        EXPECT_EQ(GameCommandErrorText, c.text) << c.flags;
        EXPECT_EQ(ErrorWindowLast.count, c.windows) << c.flags;
        if (c.windows) {
            EXPECT_EQ(ErrorWindowLast.title, AnyTitle);
            EXPECT_EQ(ErrorWindowLast.text, TextNotEnoughCashRequires);
        }
        const bool applied = c.result != GameCommandFailure && (c.flags & GameCommandFlagApply);
        EXPECT_EQ(Fixture.applyPasses, applied ? 1 : 0) << c.flags;
        const bool booked = applied && !(c.flags & GameCommandFlagFree);
        EXPECT_EQ(BookedLandscaping(), booked ? -500 : 0) << c.flags;
        EXPECT_EQ(GameCommandNesting, 0);
    }
}

TEST(GameCommand, ApplyPassCostIsBoundedByTheTestAndAFailedApplyBooksNothing) {
    struct Case {
        int32_t testCost;
        int32_t applyCost;
        bool applyFails;
        int32_t result;
        int32_t booked;
    };
    const Case cases[] = {
        {300, 300, false, 300, -300},
        {300, 900, false, 300, -300}, // a dearer apply pass is charged what the test said
        {300, 100, false, 100, -100},
        {-250, -250, false, -250, 250}, // income
        {0, 0, false, 0, 0},
        {300, 300, true, GameCommandFailure, 0},
    };
    for (const Case& c : cases) {
        ParkWithCash(1000);
        Fixture = {.testCost = c.testCost, .applyCost = c.applyCost, .applyFails = c.applyFails};
        ErrorWindowLast = {};
        GameCommandArgs args;
        EXPECT_EQ(GameCommandRun(FixtureHandler, GameCommandFlagApply, args), c.result) << c.applyCost;
        EXPECT_EQ(BookedLandscaping(), c.booked) << c.applyCost;
        EXPECT_EQ(int32_t{GameState.parkRecord.cash}, 1000 + c.booked) << c.applyCost;
        EXPECT_EQ(ErrorWindowLast.count, c.applyFails ? 1u : 0u);
        EXPECT_EQ(GameCommandNesting, 0);
    }
}

TEST(GameCommand, ZeroCostSkipsTheCashCheckEvenWhenInDebt) {
    ParkWithCash(-5000);
    Fixture = {.testCost = 0, .applyCost = 0};
    GameCommandArgs args;
    EXPECT_EQ(GameCommandRun(FixtureHandler, GameCommandFlagApply, args), 0);
    EXPECT_EQ(int32_t{GameState.parkRecord.cash}, -5000);
    EXPECT_EQ(uint16_t{GameState.parkRecord.entranceFee}, 1234);
}

namespace {

// Landscaping for 100 that starts a one-week park advertising campaign on the way.
int32_t OuterHandler(uint16_t flags, GameCommandArgs&) {
    ExpenditureCategory = ExpenditureLandscaping * 4;
    GameCommandArgs campaign;
    campaign.values[0] = CampaignParkAdvertising;
    campaign.values[1] = 1;
    if (GameCommandExecute(47, flags, campaign) == GameCommandFailure) return GameCommandFailure;
    ExpenditureCategory = ExpenditureLandscaping * 4;
    return 100;
}

// Asks for an impossible loan from inside, with every flag that would open a window.
int32_t FailingOuterHandler(uint16_t flags, GameCommandArgs&) {
    GameCommandArgs loan;
    loan.values[0] = 0x7fffffff;
    return GameCommandExecute(44, flags | GameCommandFlagApply, loan);
}

} // namespace

TEST(GameCommand, OnlyTheOutermostCommandBooksAndReports) {
    ParkWithCash(1000);
    GameCommandArgs args;
    // The inner campaign costs 3,500, more than the cash: nested calls make no cash check.
    EXPECT_EQ(GameCommandRun(OuterHandler, GameCommandFlagApply, args), 100);
    EXPECT_EQ(int32_t{GameState.parkRecord.cash}, 900);
    EXPECT_EQ(int32_t{GameState.parkRecord.expenditureTable[0][ExpenditureMarketing]}, 0);
    EXPECT_EQ(BookedLandscaping(), -100);
    EXPECT_EQ(GameState.parkRecord.marketingCampaignWeeks[CampaignParkAdvertising], 0x81);
    EXPECT_EQ(GameCommandNesting, 0);

    ErrorWindowLast = {};
    GameCommandErrorTitle = AnyTitle;
    EXPECT_EQ(GameCommandRun(FailingOuterHandler, GameCommandFlagApply, args), GameCommandFailure);
    // One window, from the outer call, carrying the inner check's message.
    EXPECT_EQ(ErrorWindowLast.count, 1u);
    EXPECT_EQ(ErrorWindowLast.text, TextBankRefusesLoan);
    EXPECT_EQ(GameCommandNesting, 0);
}

TEST(GameCommand, CommandNumbersWithoutAHandlerFailCleanly) {
    ParkWithCash(1000);
    for (int command : {-1, 1, 5, 17, 48, 49, 255, 100000}) {
        ErrorWindowLast = {};
        GameCommandErrorTitle = AnyTitle;
        GameCommandArgs args;
        EXPECT_EQ(GameCommandExecute(command, GameCommandFlagApply, args), GameCommandFailure) << command;
        EXPECT_NE(GameCommandErrorText, GameCommandNoText) << command;
        EXPECT_EQ(ErrorWindowLast.count, 1u) << command;
        EXPECT_EQ(GameCommandNesting, 0) << command;
    }
    EXPECT_EQ(int32_t{GameState.parkRecord.cash}, 1000);
}

// Every command of the table, run on a small park: the test pass changes nothing in the saved game,
// and the apply pass costs what the test pass said.
TEST(GameCommand, TestPassChangesNothingAndApplyCostsWhatTheTestSaid) {
    struct Case {
        int command;
        GameCommandArgs args;
    };
    auto values = [](uint32_t a, uint32_t b = 0, uint32_t c = 0) {
        GameCommandArgs args;
        args.values[0] = a;
        args.values[1] = b;
        args.values[2] = c;
        return args;
    };
    std::vector<Case> cases;
    for (int command = 0; command < GameCommandCount; command++)
        cases.push_back({command, values(0)});
    cases.push_back({44, values(1500000)}); // borrow
    cases.push_back({44, values(400000)});  // pay back
    cases.push_back({47, values(CampaignFreeEntry, 3)});
    cases.push_back({47, values(CampaignRideAdvertising, 6, 7)});
    cases.push_back({47, values(CampaignFreeFoodOrDrink, 1, 5)});

    for (const Case& c : cases) {
        ParkWithCash(900000);
        GameState.rideArray[7].type = 3;
        GameCommandArgs args = c.args;
        GameStateSnapshot before;
        const int32_t tested = GameCommandExecute(c.command, 0, args);
        EXPECT_TRUE(before.Unchanged()) << "command " << c.command;
        if (tested == GameCommandFailure) continue;
        args = c.args;
        const int32_t applied = GameCommandExecute(c.command, GameCommandFlagApply, args);
        EXPECT_EQ(applied, tested) << "command " << c.command;
        const int32_t cashChange = GameState.parkRecord.cash - before.image->parkRecord.cash;
        const int32_t loanChange = GameState.parkRecord.loan - before.image->parkRecord.loan;
        EXPECT_EQ(cashChange - loanChange, -applied) << "command " << c.command;
    }
    if (GamePaused & 1) PauseToggle();
}

TEST(GameCommand, PauseCommandTogglesOnlyOnApply) {
    GameCommandArgs args;
    EXPECT_EQ(GameCommandExecute(2, 0, args), 0);
    EXPECT_EQ(GamePaused & 1, 0);
    EXPECT_EQ(GameCommandExecute(2, GameCommandFlagApply, args), 0);
    EXPECT_EQ(GamePaused & 1, 1);
    EXPECT_EQ(GameCommandExecute(2, GameCommandFlagApply, args), 0);
    EXPECT_EQ(GamePaused & 1, 0);
}

TEST(GameCommand, NamesArriveInThreePartsAndAreCutToThirtyOneCharacters) {
    struct Case {
        const char* sent;
        const char* received;
    };
    const Case cases[] = {
        {"Twister", "Twister"},
        {"Exactly 12ch", "Exactly 12ch"},
        {"Twenty-four characters!!", "Twenty-four characters!!"},
        {"A name of thirty-six characters long", "A name of thirty-six characters"},
        {"", ""},
    };
    for (const Case& c : cases) {
        GameCommandArgs parts[3];
        GameCommandNameSplit(c.sent, parts);
        char name[GameCommandNameLength + 1];
        EXPECT_EQ(GameCommandNamePart(GameCommandFlagApply, parts[0], name), NamePartResult::Stored);
        EXPECT_EQ(GameCommandNamePart(GameCommandFlagApply, parts[1], name), NamePartResult::Stored);
        // Both passes of the last part see the whole name.
        for (uint16_t flags : {uint16_t{0}, uint16_t{GameCommandFlagApply}}) {
            std::memset(name, 'x', sizeof name);
            ASSERT_EQ(GameCommandNamePart(flags, parts[2], name), NamePartResult::Complete);
            EXPECT_STREQ(name, c.received);
        }
    }

    // Parts sent only as tests are not kept: the first parts of the name applied before remain.
    GameCommandArgs kept[3], tested[3];
    GameCommandNameSplit("Thirty-one characters long name", kept);
    GameCommandNameSplit("Completely different name", tested);
    char name[GameCommandNameLength + 1];
    GameCommandNamePart(GameCommandFlagApply, kept[0], name);
    GameCommandNamePart(GameCommandFlagApply, kept[1], name);
    GameCommandNamePart(0, tested[0], name);
    GameCommandNamePart(0, tested[1], name);
    GameCommandNamePart(GameCommandFlagApply, kept[2], name);
    EXPECT_STREQ(name, "Thirty-one characters long name");

    GameCommandArgs badPart;
    badPart.values[0] = 3;
    EXPECT_EQ(GameCommandNamePart(GameCommandFlagApply, badPart, name), NamePartResult::Invalid);
}
