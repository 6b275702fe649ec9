#include <cstdint>

#include "core/game_state_image.h"
#include "park/finance.h"
#include "rides/ride.h"
#include "ui/status_bar.h"

namespace {

// Money commands have no place on the map; their cost floats at the centre of the view.
void PositionAtViewCentre() {
    GameCommandPosition = {GameCommandPositionViewCentre, 0, 0};
}

int32_t Fail(uint16_t text) {
    GameCommandErrorText = text;
    return GameCommandFailure;
}

bool CampaignHasRide(uint8_t type) {
    return type == CampaignFreeRides || type == CampaignRideAdvertising;
}

} // namespace

int32_t LoanSet(uint16_t flags, GameCommandArgs& args) {
    ExpenditureCategory = ExpenditureLoanInterest * 4;
    PositionAtViewCentre();
    ParkRecord& park = GameState.parkRecord;
    // Paying back more than is owed only clears the loan.
    const int64_t requested = static_cast<int32_t>(args.values[0]);
    const int64_t newLoan = requested < 0 ? 0 : requested;
    const int64_t oldLoan = park.loan;
    const int64_t cash = park.cash;
    if (newLoan > oldLoan) {
        if (newLoan > park.maximumLoan || cash + (newLoan - oldLoan) > INT32_MAX)
            return Fail(TextBankRefusesLoan);
    } else if (newLoan < oldLoan) {
        if (oldLoan - newLoan > cash) return Fail(TextNotEnoughCashAvailable);
    }
    if (flags & GameCommandFlagApply) {
        park.loan = static_cast<int32_t>(newLoan);
        park.cash = static_cast<int32_t>(cash + (newLoan - oldLoan));
        FinanceWindowInvalidate();
        StatusBarCashInvalidate();
    }
    return 0;
}

int32_t MarketingCampaignStart(uint16_t flags, GameCommandArgs& args) {
    ExpenditureCategory = ExpenditureMarketing * 4;
    PositionAtViewCentre();
    const uint32_t type = args.values[0];
    const uint32_t weeks = args.values[1];
    const uint32_t subject = args.values[2];
    if (type >= MarketingCampaignTypeCount || weeks < 1 || weeks > MarketingLongestWeeks)
        return Fail(GameCommandNoText);
    if (CampaignHasRide(static_cast<uint8_t>(type)) &&
        (subject >= RideCount || GameState.rideArray[subject].type == RideTypeNone))
        return Fail(GameCommandNoText);
    if (subject > 0xff) return Fail(GameCommandNoText);
    if (flags & GameCommandFlagApply) {
        ParkRecord& park = GameState.parkRecord;
        park.marketingCampaignWeeks[type] = static_cast<uint8_t>(weeks | MarketingFirstWeekFlag);
        park.marketingCampaignSubject[type] = static_cast<uint8_t>(subject);
        FinanceWindowInvalidate();
    }
    return MarketingWeeklyCost[type] * static_cast<int32_t>(weeks);
}
