/*
 * Checks how a park is rated, how many guests it draws, what it is worth, and how the step and the
 * calendar keep those figures up to date. The calculations are tested first on hand-made parks
 * with worked results. The ParkStep tests then show them being stored, and the weekly and
 * objective tests run DateStep so that the calendar itself triggers the work. Nearly all of it
 * goes through the global GameState, so cases begin with EmptyPark and then set just the fields
 * they need.
 */
#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "core/date.h"
#include "core/land_rights.h"
#include "core/map.h"
#include "core/random.h"
#include "gfx/text_format.h"
#include "park/finance.h"
#include "park/park.h"
#include "park/scenario_index.h"
#include "park_fixture.h"
#include "rides/ride_type.h"
#include "support/harness.h"

namespace {

// The arguments for AddRide, apart from the index, which is the ride's place in the case's list.
struct RideSetup {
    uint8_t downtime;
    uint16_t excitement; // 0xffff: not rated
    uint16_t intensity;
};

// Runs the calendar to the start of the next month; the month's last week comes with it.
void RunToNextMonth() {
    // DateStep returns the calendar events of that step as bits. The loop stops right after the
    // step that began the month, so the work tied to it is done when this returns.
    while (!(DateStep() & CalendarNewMonth)) {
    }
}

void RunToNextWeek() {
    // At least one step is always taken, so calling this again runs on to the following week and
    // does not stop at the same one.
    while (!(DateStep() & CalendarWeek)) {
    }
}

// How many random draws ParkStep made, by replaying the generator from the state before it.
int DrawsOfParkStep() {
    const RandomStateRecord before = GameState.randomState;
    ParkStep();
    const RandomStateRecord after = GameState.randomState;
    // The generator is put back and advanced by hand until its state equals the one ParkStep left;
    // the number of advances is the number of draws. A match leaves the generator where ParkStep
    // left it, so later steps go on from there. More than 15 draws give -1.
    GameState.randomState = before;
    for (int draws = 0; draws < 16; draws++) {
        if (std::memcmp(&GameState.randomState, &after, sizeof after) == 0) return draws;
        RandomNext();
    }
    return -1;
}

} // namespace

TEST(ParkRating, WeighsGuestsRidesAndLitter) {
    struct Case {
        const char* name;
        uint16_t guests;
        GuestMoodCounts moods;
        std::vector<RideSetup> rides;
        int oldLitter;
        int youngLitter;
        uint16_t rating;
    };
    // 368 / 8 = 46 and 520 / 8 = 65. In a happy park of 2,000 guests the rating starts at 1,153;
    // 90% uptime takes 200 - 2 x 90 = 20, the thrills take 200 - 111 / 10 = 189 and the mix takes
    // nothing, which leaves 944.
    const RideSetup ideal{10, 368, 520}; // averages of 46 and 65: no penalty for the mix
    const Case cases[] = {
        {"nothing at all", 0, {0, 0}, {}, 0, 0, 0},
        // 2,000 / 13 = 153 gives back 3 more than the 150 taken; no rides: -200, -200, -100.
        {"2,000 happy guests, no rides", 2000, {2000, 0}, {}, 0, 0, 653},
        {"more than 2,000 count as 2,000", 2500, {2500, 0}, {}, 0, 0, 653},
        {"1,300 happy guests", 1300, {1300, 0}, {}, 0, 0, 600},
        {"half of them happy", 1300, {650, 0}, {}, 0, 0, 400},
        {"24 lost guests cost nothing", 1300, {1300, 24}, {}, 0, 0, 600},
        {"30 lost guests cost 35", 1300, {1300, 30}, {}, 0, 0, 565},
        {"an unrated ride that never broke", 2000, {2000, 0}, {{0, 0xffff, 0}}, 0, 0, 853},
        {"a rated ride of the ideal mix", 2000, {2000, 0}, {ideal}, 0, 0, 944},
        {"ten old pieces of litter", 2000, {2000, 0}, {ideal}, 10, 0, 904},
        {"young litter is not counted", 2000, {2000, 0}, {ideal}, 0, 10, 944},
        {"litter counts up to 150 pieces", 2000, {2000, 0}, {ideal}, 160, 0, 344},
        {"a thrilling park stops at 999", 2000, {2000, 0}, {{0, 8000, 8000}}, 0, 0, 999},
    };
    for (const Case& c : cases) {
        EmptyPark();
        Park().guestsInPark = c.guests;
        for (size_t i = 0; i < c.rides.size(); i++)
            AddRide(static_cast<int>(i), c.rides[i].downtime, c.rides[i].excitement, c.rides[i].intensity);
        // An age of 7,680 ticks is the youngest that counts. Ten such pieces cost 40 points, 4
        // each, so the limit of 150 pieces caps the loss at 600, as 944 - 344 shows.
        for (int i = 0; i < c.oldLitter; i++)
            AddLitter(7680);
        // One tick younger than the limit, so these must leave the rating alone.
        for (int i = 0; i < c.youngLitter; i++)
            AddLitter(7679);
        EXPECT_EQ(ParkRatingCalc(c.moods), c.rating) << c.name;
    }
}

TEST(ParkRating, RideAveragesOfUptimeAndThrillsMatter) {
    EmptyPark();
    Park().guestsInPark = 2000;
    // Uptimes 100, 70 and 50 average 73; excitement terms 50 + 30 average 40 and intensity terms
    // 80 + 60 average 70, 6 and 5 away from the ideal mix: halved, 3 and 2.
    AddRide(0, 0, 400, 640);
    AddRide(1, 30, 240, 480);
    // AddRide's default excitement of 0xffff marks it as not rated, so the thrill averages divide
    // by two rides while the uptime average divides by three.
    AddRide(2, 50); // counts for uptime only
    // 1,150 + 3 - 500 + 500, then -200 + 2 x 73, -(200 - 220 / 10), -100 + 100 - 5.
    EXPECT_EQ(ParkRatingCalc(GuestMoodCounts{2000, 0}), 1153 - 200 + 146 - 178 - 5);
}

TEST(GuestGeneration, RateFollowsRatingCrowdingFeeAndAwards) {
    struct Case {
        const char* name;
        uint16_t rating;
        uint16_t inPark;
        uint16_t heading;
        uint16_t capacity;
        uint16_t fee;
        uint16_t surplus;
        std::vector<AwardSlot> awards;
        uint16_t rate;
    };
    // The rate is the rating less 200, held between 0 and 650, plus 50: 500 gives 350. Crowding
    // past 2,000 guests, passing the capacity, a fee above the surplus and a fee above twice the
    // surplus each quarter it, rounding down: 700, 175, 43. An award adds or takes a quarter of
    // the rate so far, so two good ones give 875 and then 875 + 218 = 1,093.
    const Case cases[] = {
        {"rating 0", 0, 0, 0, 0, 0, 0, {}, 50},
        {"rating 200", 200, 0, 0, 0, 0, 0, {}, 50},
        {"rating 500", 500, 0, 0, 0, 0, 0, {}, 350},
        {"rating 850", 850, 0, 0, 0, 0, 0, {}, 700},
        {"rating 999", 999, 0, 0, 0, 0, 0, {}, 700},
        {"2,000 guests fit", 850, 1500, 500, 3000, 0, 0, {}, 700},
        {"2,001 guests within capacity", 850, 1500, 501, 3000, 0, 0, {}, 175},
        {"over capacity", 850, 100, 1, 100, 0, 0, {}, 175},
        {"over capacity and crowded", 850, 2000, 1, 100, 0, 0, {}, 43},
        {"free entry", 850, 0, 0, 0, 0, 0, {}, 700},
        {"fee at the surplus", 850, 0, 0, 0, 10, 10, {}, 700},
        {"fee above the surplus", 850, 0, 0, 0, 11, 10, {}, 175},
        {"fee at twice the surplus and one", 850, 0, 0, 0, 21, 10, {}, 175},
        {"fee above twice the surplus", 850, 0, 0, 0, 22, 10, {}, 43},
        {"a good award", 850, 0, 0, 0, 0, 0, {{3, 1}}, 875},
        {"a bad award", 850, 0, 0, 0, 0, 0, {{3, 0}}, 525},
        {"the other bad award", 850, 0, 0, 0, 0, 0, {{3, 5}}, 525},
        {"an award that ran out", 850, 0, 0, 0, 0, 0, {{0, 1}}, 700},
        {"two good awards, one after the other", 850, 0, 0, 0, 0, 0, {{3, 1}, {2, 2}}, 1093},
    };
    for (const Case& c : cases) {
        EmptyPark();
        Park().parkRating = c.rating;
        Park().guestsInPark = c.inPark;
        Park().guestsHeadingForPark = c.heading;
        Park().entranceFee = c.fee;
        Park().totalRideValueSurplus = c.surplus;
        // The first number of a slot is the time the award has left, the second its type. At 0
        // left, the type no longer matters.
        for (size_t i = 0; i < c.awards.size(); i++)
            Park().awardSlots[i] = c.awards[i];
        EXPECT_EQ(GuestGenerationRateFor(c.capacity), c.rate) << c.name;
    }
}

TEST(GuestGeneration, OnlyOpenRidesInServiceAddCapacityAndValueSurplus) {
    EmptyPark();
    Park().parkRating = 600;
    Park().guestsInPark = 40;
    // Returns the ride by reference, so that a row below can set its status or lifecycle flags in
    // the same statement. AddRide clears the whole record first, so nothing of an earlier ride at
    // that index remains.
    auto priced = [](int index, uint16_t value, uint16_t price) -> RideRecord& {
        RideRecord& ride = AddRide(index);
        ride.value = value;
        ride.price = price;
        return ride;
    };
    // The surplus is twice the value less the price: (50 - 20) x 2 = 60 here and (100 - 0) x 2 =
    // 200 for ride 8, 260 together. Ride 2, priced above its value, adds 0 and does not pull the
    // sum down.
    priced(0, 50, 20);                                           // counts: surplus 60
    priced(1, 30, 30);                                           // counts, no surplus
    priced(2, 10, 20);                                           // counts, worth less than it costs
    priced(3, 0xffff, 0);                                        // counts, value unknown
    priced(4, 100, 0).status = RideStatusClosed;                 // not open
    priced(5, 100, 0).status = RideStatusTesting;                // not open
    priced(6, 100, 0).lifecycleFlags = RideLifecycleBrokenDown;  // out of service
    priced(7, 100, 0).lifecycleFlags = RideLifecycleCrashed;     // out of service
    priced(8, 100, 0).lifecycleFlags = RideLifecycleTestResults; // other flags do not matter: 200
    // Rides 0, 1, 2, 3 and 8 are open and in service. Capacity does not depend on a ride's value
    // or price, so all five count in full.
    const uint16_t capacity = 5 * RideTypeLimits[0].valueBonus;
    // Has to run before the checks: it stores totalRideValueSurplus, which GuestGenerationRateFor
    // then reads to judge the fee.
    const uint16_t rate = GuestGenerationRate();
    EXPECT_EQ(uint16_t{Park().totalRideValueSurplus}, 260);
    EXPECT_EQ(rate, GuestGenerationRateFor(capacity));

    // Enough good rides saturate the surplus instead of wrapping it round to a small number.
    EmptyPark();
    // Each ride adds 2,000, so the 33rd would bring the sum to 66,000, past what 16 bits hold.
    for (int index = 0; index < RideCount; index++)
        priced(index, 1000, 0);
    GuestGenerationRate();
    EXPECT_EQ(uint16_t{Park().totalRideValueSurplus}, 0xffff);
}

TEST(ParkValue, RidesCustomersAndGuestsWithSaturation) {
    EmptyPark();
    Park().guestsInPark = 7;
    RideRecord& ride = AddRide(0);
    ride.value = 12;
    for (int period = 0; period < 10; period++)
        ride.customerHistory[period] = static_cast<uint16_t>(period + 1); // 55 customers
    AddRide(1).customerHistory[0] = 500;                                  // value unknown: worth nothing
    const int32_t bonus = RideTypeLimits[0].valueBonus;
    // The 55 customers plus four times the ride type's bonus are multiplied by the ride's value of
    // 12, and each of the 7 guests adds 30. The second ride adds nothing despite its 500
    // customers, since its value of 0xffff means unknown and is not used as a number.
    EXPECT_EQ(ParkValueCalc(), (55 + 4 * bonus) * 12 + 30 * 7);

    // One such ride alone is worth over 600,000 x 60,000 = 36,000,000,000, far beyond 32 bits, so
    // the result has to stop at INT32_MAX rather than wrap to a negative value.
    for (int index = 0; index < RideCount; index++) {
        RideRecord& busy = AddRide(index);
        busy.value = 60000;
        for (int period = 0; period < 10; period++)
            busy.customerHistory[period] = 60000;
    }
    EXPECT_EQ(ParkValueCalc(), INT32_MAX);

    struct Case {
        int32_t parkValue;
        int32_t cash;
        int32_t loan;
        int32_t company;
    };
    // Company value is park value plus cash less loan: 1,000 + 500 - 300 = 1,200. The two extreme
    // rows would overflow in 32 bits and must stop at a limit.
    const Case cases[] = {
        {1000, 500, 300, 1200},
        {INT32_MAX, INT32_MAX, 0, INT32_MAX},
        // Deep in debt the value stops short of the markers for "no value" and "failed".
        {0, INT32_MIN, INT32_MAX, INT32_MIN + 2},
    };
    for (const Case& c : cases) {
        Park().parkValue = c.parkValue;
        Park().cash = c.cash;
        Park().loan = c.loan;
        EXPECT_EQ(CompanyValueCalc(), c.company);
    }
}

TEST(ParkStep, EveryFiveHundredTwelfthStepReevaluatesThePark) {
    EmptyPark();
    Park().guestsInPark = 1300;
    Park().cash = 5000;
    Park().loan = 2000;
    RideRecord& ride = AddRide(0, 0, 368, 520);
    ride.value = 10;
    ride.customerHistory[0] = 100;

    // 1,023 is not a multiple of 512, so rating and value keep the 0 that the reset gave them.
    // 1,024 is the second multiple and brings the full evaluation.
    GameState.stepCounter = 1023;
    ParkStep();
    EXPECT_EQ(uint16_t{Park().parkRating}, 0);
    EXPECT_EQ(int32_t{Park().parkValue}, 0);

    GameState.stepCounter = 1024;
    ParkStep();
    // Worked out anew after the step, from the same rides and guests, and compared with what the
    // step stored.
    const uint16_t rating = ParkRatingCalc();
    EXPECT_EQ(uint16_t{Park().parkRating}, rating);
    EXPECT_GT(rating, 0);
    const int32_t value = ParkValueCalc();
    EXPECT_EQ(int32_t{Park().parkValue}, value);
    // The 3,000 is the cash of 5,000 less the loan of 2,000.
    EXPECT_EQ(int32_t{Park().companyValue}, value + 3000);
    // This call reads the rating and the surplus that the step has just stored, so the stored rate
    // has to agree with those new figures and not with the ones from before.
    EXPECT_EQ(uint16_t{Park().guestGenerationProbability},
              GuestGenerationRateFor(RideTypeLimits[0].valueBonus));
}

TEST(ParkStep, DrawsOncePerStepOnceMoreForAnArrivalAndOncePerCampaign) {
    EmptyPark();
    // Not a multiple of 512, which keeps the full evaluation out of the counted steps. With a
    // probability of 0 the single draw can never bring a guest.
    GameState.stepCounter = 1;
    Park().guestGenerationProbability = 0;
    EXPECT_EQ(DrawsOfParkStep(), 1);

    // An arrival picks its point with a second draw, whether or not a point exists.
    Park().guestGenerationProbability = 0xffff;
    EXPECT_EQ(DrawsOfParkStep(), 2);
    // With a point the guest comes, drawing its traits, its colours and its energy.
    Park().arrivalPoints[0] = {320, 320, 2, 0};
    // One draw decides on an arrival and one picks the point, which leaves four for the guest
    // itself.
    EXPECT_EQ(DrawsOfParkStep(), 6);

    // Back to 0, so the step's own draw brings nobody and the other two draws belong to the two
    // campaigns.
    Park().guestGenerationProbability = 0;
    Park().marketingCampaignWeeks[CampaignParkAdvertising] = 3;
    Park().marketingCampaignWeeks[CampaignFreeRides] = 2;
    Park().marketingCampaignSubject[CampaignFreeRides] = 200; // no such ride: no guest for it
    // Each running campaign draws once; with these draws neither brought a guest.
    EXPECT_EQ(DrawsOfParkStep(), 3);
}

TEST(ParkWeekly, GuestTrendAndHistories) {
    struct Case {
        uint16_t lastWeek;
        uint16_t now;
        uint8_t trend;
    };
    // A change of 20 guests either way sets the trend: 119 and 81 are still steady against 100,
    // while 120 is rising and 80 falling.
    const Case cases[] = {
        {100, 119, GuestTrendSteady}, {100, 120, GuestTrendRising}, {100, 81, GuestTrendSteady},
        {100, 80, GuestTrendFalling}, {0, 0, GuestTrendSteady},
    };
    for (const Case& c : cases) {
        EmptyPark();
        Park().guestsAtLastWeeklyUpdate = c.lastWeek;
        Park().guestsInPark = c.now;
        ParkMonthlyHistory();
        EXPECT_EQ(Park().guestTrend, c.trend) << c.lastWeek << " -> " << c.now;
        // This week's count becomes the base for the next comparison.
        EXPECT_EQ(uint16_t{Park().guestsAtLastWeeklyUpdate}, c.now);
    }

    struct Profit {
        int32_t sum;
        uint16_t count;
        int32_t pushed;
    };
    // The pushed profit is the sum divided by the number of estimates, 700 / 7 = 100. With no
    // estimates the sum is pushed as it is, which avoids a division by zero. The lowest value is
    // raised by 2 to stay clear of the reserved markers.
    const Profit profits[] = {
        {700, 7, 100}, {-700, 7, -100}, {350, 1, 350}, {350, 0, 350}, {INT32_MIN, 1, INT32_MIN + 2}};
    for (const Profit& p : profits) {
        EmptyPark();
        Park().weeklyEstimateSum = p.sum;
        Park().weeklyEstimateCount = p.count;
        ParkMonthlyHistory();
        EXPECT_EQ(int32_t{Park().weeklyProfitHistory[0]}, p.pushed) << p.sum << " / " << p.count;
        // Sum and count start again from 0, or the next average would include this week's
        // estimates.
        EXPECT_EQ(int32_t{Park().weeklyEstimateSum}, 0);
        EXPECT_EQ(uint16_t{Park().weeklyEstimateCount}, 0);
    }
}

TEST(ParkWeekly, TheCalendarPushesEveryHistoryNewestFirst) {
    EmptyPark();
    DateReset();
    Park().guestsInPark = 3000;
    Park().cash = 9000;
    Park().loan = 4000;
    // Set by hand: the weekly history takes the stored park value and does not work it out again.
    Park().parkValue = 77;
    RunToNextWeek();
    const uint8_t firstRating = Park().parkRatingHistory[0];
    // A quarter of the rating fits a byte, as 999 / 4 = 249, and so never equals the 0xff of an
    // unused entry.
    EXPECT_EQ(firstRating, ParkRatingCalc() / 4);
    EXPECT_EQ(Park().guestCountHistory[0], 250); // 3,000 guests count as 2,500
    EXPECT_EQ(int32_t{Park().parkValueHistory[0]}, 77);
    EXPECT_EQ(Park().parkRatingHistory[1], 0xff);
    EXPECT_EQ(int32_t{Park().parkValueHistory[1]}, HistoryNoValue);

    Park().guestsInPark = 95;
    Park().parkValue = 88;
    // Read before the week runs, to compare with what is left after the interest.
    const int32_t cashNow = Park().cash;
    const int32_t loanNow = Park().loan;
    RunToNextWeek();
    // Guest counts are stored in tens, rounded down: 95 gives 9. The older 250 has moved on to
    // entry 1.
    EXPECT_EQ(Park().guestCountHistory[0], 9);
    EXPECT_EQ(Park().guestCountHistory[1], 250);
    EXPECT_EQ(Park().parkRatingHistory[1], firstRating);
    // The cash history holds cash less the loan, so borrowing does not look like a gain.
    EXPECT_EQ(int32_t{Park().cashHistory[0]}, int32_t{Park().cash} - int32_t{Park().loan});
    EXPECT_LE(int32_t{Park().cashHistory[0]}, cashNow - loanNow); // the week's interest was paid
    EXPECT_EQ(int32_t{Park().parkValueHistory[0]}, 88);
    EXPECT_EQ(int32_t{Park().parkValueHistory[1]}, 77);
    // From 3,000 guests at the last update to 95 now.
    EXPECT_EQ(Park().guestTrend, GuestTrendFalling);
}

TEST(ParkWeekly, ParkSizeCountsTilesWithLandOrConstructionRights) {
    EmptyPark();
    MapReset();
    // Ownership is cleared on every tile, so that the total comes from the four tiles set below
    // and not from what MapReset leaves.
    for (int y = 0; y < MapSize; y++) {
        for (int x = 0; x < MapSize; x++)
            MapTileFirst(x, y)->SetSurfaceOwnership(0);
    }
    MapTileFirst(3, 3)->SetSurfaceOwnership(OwnershipLandOwned);
    MapTileFirst(4, 3)->SetSurfaceOwnership(OwnershipConstructionRightsOwned);
    // Land and rights that are merely for sale do not count. Tiles 3, 4 and 6 do, and the fence
    // flag on tile 6 neither hides it nor counts it twice.
    MapTileFirst(5, 3)->SetSurfaceOwnership(OwnershipLandForSale | OwnershipConstructionRightsForSale);
    MapTileFirst(6, 3)->SetSurfaceOwnership(OwnershipLandOwned | OwnershipFenceMinusX);
    DateReset();
    RunToNextWeek();
    EXPECT_EQ(uint16_t{Park().parkSize}, 3);
}

TEST(Objective, OutcomeIsDecidedAtOrAfterTheDeadline) {
    enum Expect { Undecided, Failed, Achieved };
    struct Case {
        const char* name;
        uint8_t type;
        uint16_t monthAfterStep;
        uint16_t rating;
        uint16_t guests;
        int32_t parkValue;
        int32_t outcomeBefore;
        Expect expect;
    };
    // Objective: year 2 (month 16), 1,000 guests or a park value of 50,000.
    const Case cases[] = {
        {"guests and rating met", 1, 16, 600, 1000, 0, ObjectiveUndecided, Achieved},
        {"rating 599 fails whatever the guests", 1, 16, 599, 60000, 0, ObjectiveUndecided, Failed},
        {"one guest short", 1, 16, 999, 999, 0, ObjectiveUndecided, Failed},
        {"a month early", 1, 15, 999, 5000, 0, ObjectiveUndecided, Undecided},
        {"a game loaded past the deadline", 1, 19, 999, 5000, 0, ObjectiveUndecided, Achieved},
        {"park value met", 2, 16, 0, 0, 50000, ObjectiveUndecided, Achieved},
        {"park value short", 2, 16, 999, 5000, 49999, ObjectiveUndecided, Failed},
        {"park value a month early", 2, 15, 0, 0, 50000, ObjectiveUndecided, Undecided},
        {"no objective", 0, 16, 999, 5000, 99999, ObjectiveUndecided, Undecided},
        {"have fun is never checked", 3, 16, 999, 5000, 99999, ObjectiveUndecided, Undecided},
        {"best ride is never checked", 4, 16, 999, 5000, 99999, ObjectiveUndecided, Undecided},
        {"failed stays failed", 1, 17, 999, 5000, 0, ObjectiveFailed, Failed},
    };
    // On success the outcome stores the company value itself and not a fixed marker, so a
    // recognisable number shows that the right one was taken.
    constexpr int32_t CompanyValue = 123456;
    for (const Case& c : cases) {
        EmptyPark();
        GameState.scenarioNumber = 0xffff; // no place in the index: only the outcome changes
        Park().objectiveType = c.type;
        Park().objectiveYear = 2;
        Park().objectiveGuests = 1000;
        Park().objectiveParkValue = 50000;
        Park().parkRating = c.rating;
        Park().guestsInPark = c.guests;
        Park().parkValue = c.parkValue;
        Park().companyValue = CompanyValue;
        Park().objectiveOutcome = c.outcomeBefore;
        // Starts a month early and lets the calendar cross into the wanted month, so the check
        // runs from DateStep as it does in play. A year has 8 months, so year 2 ends as month 16
        // begins.
        GameState.dateMonth = static_cast<uint16_t>(c.monthAfterStep - 1);
        GameState.dateMonthProgress = 0;
        RunToNextMonth();
        ASSERT_EQ(GameState.dateMonth, c.monthAfterStep) << c.name;
        const int32_t expected = c.expect == Undecided ? ObjectiveUndecided
                                 : c.expect == Failed  ? ObjectiveFailed
                                                       : CompanyValue;
        EXPECT_EQ(int32_t{Park().objectiveOutcome}, expected) << c.name;
        // Holds for the achieved rows as well: with no place in the index there is no record to
        // beat, and the flag stays clear.
        EXPECT_EQ(Park().flags & ParkFlagObjectiveAchieved, 0u) << c.name;
    }
}

TEST(Objective, AchievementRecordsTheBestCompanyValueAndUnlocksTheNextScenario) {
    // A required park value of 0 is met by any park, and month 8 is the deadline of year 1, so
    // each call achieves the objective at once. The park is new each time, but ScenarioIndex is
    // kept between calls, so each step below builds on the one before.
    auto achieve = [](uint16_t scenario, int32_t companyValue) {
        EmptyPark();
        GameState.scenarioNumber = scenario;
        Park().objectiveType = ObjectiveParkValue;
        Park().objectiveYear = 1;
        Park().objectiveParkValue = 0;
        Park().companyValue = companyValue;
        GameState.dateMonth = 8;
        ObjectiveCheck();
    };
    // A set bit is a locked scenario: 3, 4 and 6 here.
    ScenarioIndex.lockMask = 0b1011000;

    achieve(2, 5000);
    EXPECT_EQ(int32_t{Park().objectiveOutcome}, 5000);
    EXPECT_EQ(ScenarioIndex.bestCompanyValues[2], 5000);
    EXPECT_EQ(int32_t{Park().scenarioCompletedCompanyValue}, 5000);
    EXPECT_NE(Park().flags & ParkFlagObjectiveAchieved, 0u);
    EXPECT_EQ(ScenarioIndex.lockMask, 0b1010000u); // the lowest locked scenario opens

    achieve(2, 4000); // not better: nothing is recorded, nothing more unlocked
    EXPECT_EQ(int32_t{Park().objectiveOutcome}, 4000);
    EXPECT_EQ(ScenarioIndex.bestCompanyValues[2], 5000);
    EXPECT_EQ(Park().flags & ParkFlagObjectiveAchieved, 0u);
    EXPECT_EQ(ScenarioIndex.lockMask, 0b1010000u);

    // A better value replaces the record, but a scenario achieved before opens no further one.
    achieve(2, 6000);
    EXPECT_EQ(ScenarioIndex.bestCompanyValues[2], 6000);
    EXPECT_EQ(ScenarioIndex.lockMask, 0b1010000u);

    // Only the regular scenarios are unlocked this way.
    ScenarioIndex.lockMask = 1u << 21;
    achieve(5, 100);
    EXPECT_EQ(ScenarioIndex.bestCompanyValues[5], 100);
    EXPECT_EQ(ScenarioIndex.lockMask, 1u << 21);

    // A company value at the "failed" marker still reads back as achieved.
    achieve(6, ObjectiveFailed);
    // Moved up by one, since otherwise a success could not be told from the failure marker.
    EXPECT_EQ(int32_t{Park().objectiveOutcome}, ObjectiveFailed + 1);
    EXPECT_EQ(ScenarioIndex.bestCompanyValues[6], ObjectiveFailed + 1);

    // A scenario number past the index only decides the outcome.
    const ScenarioIndexRecord before = ScenarioIndex;
    achieve(ScenarioSlotCount, 700);
    EXPECT_EQ(int32_t{Park().objectiveOutcome}, 700);
    EXPECT_EQ(std::memcmp(&before, &ScenarioIndex, sizeof before), 0);
}

TEST(EntranceFeeAdvice, ComparesTheFeeWithTheRideValueSurplus) {
    struct Case {
        bool open;
        uint16_t fee;
        uint16_t surplus;
        uint16_t text;
    };
    // Below half the surplus the fee is cheap and above one and a half times it is too high; both
    // limits themselves, 50 and 150 against 100, get no comment. With no surplus even a fee of 1
    // is too high. A closed park gets no advice at all.
    const Case cases[] = {
        {true, 49, 100, TextEntranceFeeCheap},
        {true, 50, 100, 0},
        {true, 150, 100, 0},
        {true, 151, 100, TextEntranceFeeTooHigh},
        {true, 1, 0, TextEntranceFeeTooHigh},
        {true, 0, 100, 0}, // free entry is never commented on
        {false, 10, 100, 0},
        {false, 500, 100, 0},
    };
    for (const Case& c : cases) {
        EmptyPark();
        Park().flags = c.open ? ParkFlagOpen : 0;
        Park().entranceFee = c.fee;
        Park().totalRideValueSurplus = c.surplus;
        EXPECT_EQ(EntranceFeeAdviceText(), c.text) << c.fee << " against " << c.surplus;
    }
}

TEST(ParkReset, ANewGameHasAnUnnamedParkWithEmptyHistories) {
    GameHarness game;
    game.RunUntilTitle();
    // The title screen shows a park of its own by now: the reset is what a world starts from.
    ParkReset();
    const ParkRecord& park = Park();
    FormatTextToBuffer(park.nameTextId);
    EXPECT_STREQ(TextBuffer, "Unnamed Park");
    EXPECT_EQ(uint16_t{park.entranceX}, EntranceNone);
    EXPECT_EQ(uint16_t{park.entranceFee}, 100);
    EXPECT_EQ(uint16_t{park.arrivalPoints[0].x}, ArrivalPointNone);
    EXPECT_EQ(uint16_t{park.arrivalPoints[1].x}, ArrivalPointNone);
    EXPECT_EQ(park.staffUniformColours[0], 24);
    EXPECT_EQ(park.staffUniformColours[1], 6);
    EXPECT_EQ(park.staffUniformColours[2], 14);
    EXPECT_EQ(park.researchFundingLevel, 1);
    EXPECT_EQ(uint32_t{park.rideTypesInvented[1]}, 0x0001ffffu);
    EXPECT_EQ(int32_t{park.objectiveOutcome}, ObjectiveUndecided);
    uint32_t marker;
    // The entry is copied into a 32-bit word byte by byte, which works whatever the type and
    // alignment of the list.
    std::memcpy(&marker, park.researchItemList[2], sizeof marker);
    EXPECT_EQ(marker, 0xfffffffdu);
    // Every entry has to carry its "no value" marker, because the weekly update only moves entries
    // along, and a 0 left here would later pass for a real figure.
    for (int i = 0; i < ByteHistoryLength; i++)
        EXPECT_EQ(park.parkRatingHistory[i], 0xff);
    for (int i = 0; i < WeeklyHistoryLength; i++)
        EXPECT_EQ(int32_t{park.cashHistory[i]}, HistoryNoValue);
}
