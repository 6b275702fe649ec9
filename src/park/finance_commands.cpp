/*
 * Carries out the loan and marketing commands, and packs their arguments for sending. Each command
 * checks its arguments first and changes the park only under GameCommandFlagApply, so a run
 * without that flag tells whether the change would be accepted. A loan moves cash directly and
 * returns a cost of 0, while a campaign returns its price as the cost.
 */
#include <cstdint>

#include "core/game_state_image.h"
#include "park/finance.h"
#include "rides/ride.h"
#include "ui/window_invalidate.h"

int32_t LoanSet(uint16_t flags, GameCommandArgs& args) {
    GameCommandPositionAtViewCentre();
    ParkRecord& park = GameState.parkRecord;
    // Paying back more than is owed only clears the loan.
    const int64_t requested = static_cast<int32_t>(args.values[0]);
    const int64_t newLoan = requested < 0 ? 0 : requested;
    // Held in 64 bits so that cash plus the new borrowing can be compared with INT32_MAX without
    // overflowing first.
    const int64_t oldLoan = park.loan;
    const int64_t cash = park.cash;
    if (newLoan > oldLoan) {
        if (newLoan > park.maximumLoan || cash + (newLoan - oldLoan) > INT32_MAX)
            return GameCommandFail(TextBankRefusesLoan);
    } else if (newLoan < oldLoan) {
        // Cash must cover the whole repayment: with 5000 in cash, going from 20000 to 10000 is
        // refused.
        if (oldLoan - newLoan > cash) return GameCommandFail(TextNotEnoughCashAvailable);
    }
    if (flags & GameCommandFlagApply) {
        park.loan = static_cast<int32_t>(newLoan);
        park.cash = static_cast<int32_t>(cash + (newLoan - oldLoan));
        WindowInvalidateByClass(WindowClassFinances);
        WindowWidgetInvalidateByClass(WindowClassBottomToolbar, BottomToolbarLeftPanel);
    }
    return 0;
}

int32_t MarketingCampaignStart(uint16_t flags, GameCommandArgs& args) {
    GameCommandPositionAtViewCentre();
    const uint32_t type = args.values[0];
    const uint32_t weeks = args.values[1];
    const uint32_t subject = args.values[2];
    if (type >= MarketingCampaignTypeCount || weeks < 1 || weeks > MarketingLongestWeeks)
        return GameCommandFail(GameCommandNoText);
    // The range test comes first, so rideArray is never indexed past its end.
    if (CampaignHasRide(static_cast<uint8_t>(type)) &&
        (subject >= RideCount || GameState.rideArray[subject].type == RideTypeNone))
        return GameCommandFail(GameCommandNoText);
    if (subject > 0xff) return GameCommandFail(GameCommandNoText);
    if (flags & GameCommandFlagApply) {
        ParkRecord& park = GameState.parkRecord;
        // Weeks are at most 6, so the top bit is free for the flag: 3 weeks are stored as 0x83. A
        // campaign of the same type already running is replaced.
        park.marketingCampaignWeeks[type] = static_cast<uint8_t>(weeks | MarketingFirstWeekFlag);
        park.marketingCampaignSubject[type] = static_cast<uint8_t>(subject);
        WindowInvalidateByClass(WindowClassFinances);
    }
    // Three weeks of type 4 cost 3 x 3500 = 10500.
    return MarketingWeeklyCost[type] * static_cast<int32_t>(weeks);
}

int32_t LoanSetSend(int32_t loan, uint16_t flags) {
    GameCommandArgs args = GameCommandArgsAt(0, 0, 0, uint32_t(loan));
    const uint16_t title = loan > GameState.parkRecord.loan ? TextCantBorrowMore : TextCantPayBackLoan;
    return GameCommandSend(GameCommand::LoanSet, title, flags, args);
}

int32_t MarketingCampaignStartSend(uint8_t type, uint8_t weeks, uint8_t subject, uint16_t errorTitle,
                                   uint16_t flags) {
    GameCommandArgs args = GameCommandArgsAt(0, 0, 0, type, weeks, subject);
    return GameCommandSend(GameCommand::MarketingCampaignStart, errorTitle, flags, args);
}
