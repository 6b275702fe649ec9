/*
 * Runs the ride step over hand-made ride records and checks what each of its rhythms changes:
 * reliability every 256 steps, station countdowns every 32, inspections every 2,048 and down time
 * over 8,192. A test empties the park, adds rides, sets the fields that matter, runs a number of
 * steps or runs to the next multiple of a rhythm, and reads the record and the station's track
 * piece back. Rides, map, date and step counter all live in the global GameState, so each case
 * starts from EmptyPark. Running costs follow the calendar instead and are driven through
 * DateStep. The last tests fill the records with random bytes and run the step inside the whole
 * game.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <random>
#include <vector>

#include "core/date.h"
#include "core/game_command.h"
#include "park/finance.h"
#include "people/person.h"
#include "people/shop_items.h"
#include "ride_fixture.h"
#include "support/harness.h"
#include "ui/sound_tables.h"

using namespace ride_fixture;

namespace {

// Reliability is held in 256ths of a percent: 0x64 is 100, and the low byte is the fraction. A
// loss of 16 is therefore a sixteenth of a percent.
constexpr uint16_t Reliability100 = 0x6400;

// Gives EXPECT_EQ, which takes its arguments by reference, a copy in place of the record's own
// field. The braces in uint16_t{...} and int32_t{...} further down do the same.
uint16_t Reliability(const RideRecord& ride) {
    return ride.reliability;
}

} // namespace

TEST(RideStep, ReliabilityDeclinesFasterAsTheRideAges) {
    struct Case {
        int years;
        uint16_t loss; // per 256 steps, with decline factor 16
    };
    // With factor 16 the loss grows by an eighth in the first year (18), a quarter in the second
    // (20), a half in the third and fourth (24), to double from the fifth (32) and triple from the
    // eighth (48), where it stays.
    const Case cases[] = {
        {0, 16},  {1, 18},  {2, 20}, {3, 24},
        {4, 24},  {5, 32},  {7, 32}, {8, 48}, // three times as fast as a new ride
        {30, 48}, {-1, 16},                   // built "after today" in an edited file: counts as new
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.years);
        EmptyPark();
        GameState.dateMonth = 400;
        RideRecord& ride = RideAdd(0, RideTypeSteelRollerCoaster);
        ride.buildDate = static_cast<uint16_t>(400 - c.years * MonthsPerYear);
        ride.reliabilityDeclineFactor = 16;
        ride.reliability = Reliability100;
        // The decline comes in one piece on the 256th step and is not spread out, so after 255
        // steps nothing may have changed yet.
        RunRideSteps(255);
        EXPECT_EQ(Reliability(ride), Reliability100);
        RunRideSteps(1);
        EXPECT_EQ(Reliability100 - Reliability(ride), c.loss);
        EXPECT_TRUE(ride.windowInvalidateFlags & RideWindowMaintenance);
    }
}

TEST(RideStep, ReliabilityDeclinesOnlyWhileRunningAndStopsAtZero) {
    struct Case {
        const char* name;
        uint8_t status;
        uint16_t flags;
        bool declines;
    };
    // A breakdown that is only pending already halts the decline, while an inspection that is due
    // does not.
    const Case cases[] = {
        {"open", RideStatusOpen, 0, true},
        {"testing", RideStatusTesting, 0, true},
        {"closed", RideStatusClosed, 0, false},
        {"breakdown pending", RideStatusOpen, RideLifecycleBreakdownPending, false},
        {"broken down", RideStatusOpen, RideLifecycleBrokenDown, false},
        {"crashed", RideStatusOpen, RideLifecycleCrashed, false},
        {"inspection due", RideStatusOpen, RideLifecycleInspectionDue, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EmptyPark();
        RideRecord& ride = RideAdd(0, RideTypeWoodenRollerCoaster);
        ride.status = c.status;
        ride.lifecycleFlags = c.flags;
        ride.reliabilityDeclineFactor = 10;
        ride.reliability = Reliability100;
        RunToMultipleOf(256);
        EXPECT_EQ(Reliability(ride), c.declines ? Reliability100 - 10 : Reliability100);
    }

    EmptyPark();
    RideRecord& ride = RideAdd(0, RideTypeWoodenRollerCoaster);
    // A loss of 200 from 150 would wrap to 65,486 in sixteen bits, far above full reliability, so
    // it has to stop at 0. The second round checks that a ride already at 0 stays there.
    ride.reliabilityDeclineFactor = 200;
    ride.reliability = 150;
    RunToMultipleOf(256);
    EXPECT_EQ(Reliability(ride), 0);
    RunToMultipleOf(256);
    EXPECT_EQ(Reliability(ride), 0);
}

TEST(RideStep, RunningCostsAreChargedTwiceAMonthOnlyWhenKnownAndRunning) {
    EmptyPark();
    FinanceReset();
    GameState.parkRecord.loan = 0;
    GameState.parkRecord.researchFundingLevel = 0;
    for (uint8_t& weeks : GameState.parkRecord.marketingCampaignWeeks)
        weeks = 0;
    // The references stay valid while more rides are added, because the records sit in a fixed
    // array.
    RideRecord& known = RideAdd(0, RideTypeSteelRollerCoaster, false);
    known.runningCost = 30;
    known.crashCountdown = 2;
    RideRecord& unknown = RideAdd(1, RideTypeSteelRollerCoaster, false);
    RideRecord& closed = RideAdd(2, RideTypeBumperCars, false);
    closed.status = RideStatusClosed;
    closed.runningCost = 30;
    closed.crashCountdown = 1;
    RideRecord& testing = RideAdd(3, RideTypeIceCreamStall, false);
    testing.status = RideStatusTesting;
    testing.runningCost = 7;

    // DateStep returns the calendar events of the step it took, and the charge is made inside it,
    // so the loop ends on the very step that charged. No ride step runs in this test.
    while (!(DateStep() & CalendarHalfMonth)) {
    }
    // The open ride's 30 and the testing ride's 7 make 37. The closed ride has a cost of 30 too
    // but pays nothing.
    EXPECT_EQ(GameState.parkRecord.expenditureTable[0][ExpenditureRideRunningCosts], -37);
    EXPECT_EQ(int32_t{known.totalProfit}, -30);
    EXPECT_EQ(int32_t{unknown.totalProfit}, 0);
    EXPECT_EQ(int32_t{closed.totalProfit}, 0);
    EXPECT_EQ(int32_t{testing.totalProfit}, -7);
    EXPECT_TRUE(known.windowInvalidateFlags & RideWindowIncome);
    EXPECT_FALSE(unknown.windowInvalidateFlags & RideWindowIncome);
    // The crash countdown runs down with the charge, for closed rides too, and stops at 0.
    EXPECT_EQ(known.crashCountdown, 1);
    EXPECT_EQ(closed.crashCountdown, 0);
    // The second half month charges another 30, bringing the total to -60. The closed ride's
    // countdown is already at 0 and must not wrap to 255.
    while (!(DateStep() & CalendarHalfMonth)) {
    }
    EXPECT_EQ(known.crashCountdown, 0);
    EXPECT_EQ(closed.crashCountdown, 0);
    EXPECT_EQ(int32_t{known.totalProfit}, -60);
    EXPECT_EQ(int32_t{unknown.totalProfit}, 0);
}

TEST(RideStep, CustomerHistoryShiftsEachPeriodAndGivesIncomePerHour) {
    struct Case {
        const char* name;
        uint8_t type;
        uint16_t price;
        uint16_t secondPrice;
        uint16_t runningCost;
        int32_t unitProfit;
    };
    // The goods cost 4 for the ice cream and 1 and 20 for the kiosk's two items. Two items are
    // averaged with a shift, which rounds down: -21 >> 1 is -11, where a division by 2 would give
    // -10.
    const Case cases[] = {
        {"ride admission", RideTypeSteelRollerCoaster, 20, 0, 10, 20},
        {"ride with unknown running cost", RideTypeSteelRollerCoaster, 20, 0, RideRunningCostUnknown, 20},
        {"one item less its cost", RideTypeIceCreamStall, 9, 0, 0, 9 - 4},
        {"two items averaged", RideTypeInformationKiosk, 6, 25, 5, ((6 - 1) + (25 - 20)) >> 1},
        {"sold below cost", RideTypeIceCreamStall, 2, 0, 0, -2},
        {"two items below cost", RideTypeInformationKiosk, 0, 0, 0, -11}, // -21 >> 1
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EmptyPark();
        RideRecord& ride = RideAdd(0, c.type, false);
        ride.price = c.price;
        ride.secondPrice = c.secondPrice;
        ride.runningCost = c.runningCost;
        ride.customersThisPeriod = 7;
        for (int period = 0; period < RideCustomerHistoryLength; period++)
            ride.customerHistory[period] = static_cast<uint16_t>(period + 1);
        // A period is 960 steps. From 958 the first step must leave it open at 959, with the
        // income still unknown, and the second closes it and returns the counter to 0.
        ride.periodStepCounter = 958;

        RunRideSteps(1);
        EXPECT_EQ(uint16_t{ride.periodStepCounter}, 959);
        EXPECT_EQ(int32_t{ride.incomePerHour}, RideMoneyPerHourUnknown);
        RunRideSteps(1);
        EXPECT_EQ(uint16_t{ride.periodStepCounter}, 0);
        EXPECT_EQ(uint16_t{ride.customersThisPeriod}, 0);
        // The 7 customers of the closing period move in at the front and the oldest entry, 10,
        // drops out.
        const uint16_t expected[RideCustomerHistoryLength] = {7, 1, 2, 3, 4, 5, 6, 7, 8, 9};
        for (int period = 0; period < RideCustomerHistoryLength; period++)
            EXPECT_EQ(uint16_t{ride.customerHistory[period]}, expected[period]) << period;
        // The ten periods now hold 7 + (1 + ... + 9) = 52 customers. For the first case that gives
        // an income of 12 x 52 x 20 = 12,480 and a profit of 12,480 - 16 x 10 = 12,320.
        const int32_t customers = 7 + 45;
        EXPECT_EQ(int32_t{ride.incomePerHour}, 12 * customers * c.unitProfit);
        // An unknown running cost leaves the income known but the profit unknown. Its marker value
        // must not be used as a price.
        if (c.runningCost == RideRunningCostUnknown)
            EXPECT_EQ(int32_t{ride.profitPerHour}, RideMoneyPerHourUnknown);
        else
            EXPECT_EQ(int32_t{ride.profitPerHour}, 12 * customers * c.unitProfit - 16 * c.runningCost);
        EXPECT_EQ(ride.windowInvalidateFlags & (RideWindowCustomers | RideWindowIncome),
                  RideWindowCustomers | RideWindowIncome);
    }
}

TEST(RideStep, IncomePerHourStopsAtTheLargestAmountAndALatePeriodCounterClosesThePeriod) {
    EmptyPark();
    RideRecord& ride = RideAdd(0, RideTypeSteelRollerCoaster, false);
    // Ten periods of 65,535 customers at 65,535 each, times 12, come to about 515 thousand
    // million. That is far past 32 bits, so the product has to be formed in a wider type before it
    // is limited.
    ride.price = 0xffff;
    ride.runningCost = 0;
    ride.customersThisPeriod = 0xffff;
    for (int period = 0; period < RideCustomerHistoryLength; period++)
        ride.customerHistory[period] = 0xffff;
    // The period must close on any count at or past its end. A test for the exact last step would
    // let this counter run on.
    ride.periodStepCounter = 5000; // past the period's end, as an edited file may hold
    RunRideSteps(1);
    EXPECT_EQ(uint16_t{ride.periodStepCounter}, 0);
    EXPECT_EQ(int32_t{ride.incomePerHour}, INT32_MAX);
    EXPECT_EQ(int32_t{ride.profitPerHour}, INT32_MAX);
}

// The departure byte holds the countdown in its low bits and the signal in a bit of its own. The
// signal is also kept on the station's track piece, and both copies must agree after each case.
TEST(RideStep, StationCountdownAndSignalFollowTheRideState) {
    struct Case {
        const char* name;
        uint8_t status;
        uint16_t flags;
        uint8_t departure;  // countdown and signal before
        int countdownTicks; // steps that are multiples of 32 to run through
        uint8_t countdownAfter;
        bool signal;
    };
    // Closed, broken down and crashed rides still count down but never get a signal, so a ride
    // that reopens can find its countdown already finished.
    const Case cases[] = {
        {"open, countdown done", RideStatusOpen, 0, 0, 0, 0, true},
        {"testing, countdown done", RideStatusTesting, 0, 0, 0, 0, true},
        {"breakdown pending still departs", RideStatusOpen, RideLifecycleBreakdownPending, 0, 0, 0, true},
        {"open, counting down", RideStatusOpen, 0, 3, 1, 2, false},
        {"open, counting to zero", RideStatusOpen, 0, 1, 1, 0, false},
        {"held never counts or signals", RideStatusOpen, 0, RideStationCountdownHeld, 4,
         RideStationCountdownHeld, false},
        {"held with the signal on turns it off", RideStatusOpen, 0,
         RideStationCountdownHeld | RideStationSignal, 1, RideStationCountdownHeld, false},
        {"closed counts down without a signal", RideStatusClosed, 0, 3 | RideStationSignal, 1, 2, false},
        {"closed at zero stays dark", RideStatusClosed, 0, 0, 2, 0, false},
        {"broken down", RideStatusOpen, RideLifecycleBrokenDown, 2, 1, 1, false},
        {"crashed and held", RideStatusOpen, RideLifecycleCrashed, RideStationCountdownHeld, 2,
         RideStationCountdownHeld, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EmptyPark();
        RideRecord& ride = RideAdd(0, RideTypeSteelRollerCoaster);
        ride.status = c.status;
        ride.lifecycleFlags = c.flags;
        ride.stationDeparture[0] = c.departure;
        MapElement* piece = StationPiece();
        // Cases that begin with the signal on set it on the map piece too, since the step has to
        // clear it in both places.
        if (c.departure & RideStationSignal) piece->SetTrackDepartureSignal(true);
        // The cases whose countdown is already at 0 need only this one step to turn the signal on.
        // The others then run through their countdown ticks.
        RunRideSteps(1);
        for (int tick = 0; tick < c.countdownTicks; tick++)
            RunToMultipleOf(32);
        // The held value has every countdown bit set, so it serves here as the mask that separates
        // the countdown from the signal bit.
        EXPECT_EQ(ride.stationDeparture[0] & RideStationCountdownHeld, c.countdownAfter);
        EXPECT_EQ((ride.stationDeparture[0] & RideStationSignal) != 0, c.signal);
        EXPECT_EQ(piece->TrackDepartureSignal(), c.signal);
    }

    // A countdown that reaches 0 gives the signal on the next step.
    EmptyPark();
    RideRecord& ride = RideAdd(0, RideTypeSteelRollerCoaster);
    ride.stationDeparture[0] = 1;
    RunToMultipleOf(32);
    // The signal is decided from the countdown as it stood before this step lowered it, so the
    // step that reaches 0 is still dark.
    EXPECT_FALSE(StationPiece()->TrackDepartureSignal());
    RunRideSteps(1);
    EXPECT_TRUE(StationPiece()->TrackDepartureSignal());
}

TEST(RideStep, RaceStartsWhenEveryKartWaitsAndEndsWithTheWinner) {
    EmptyPark();
    RideRecord& ride = RideAdd(0, RideTypeGoKarts);
    ASSERT_EQ(ride.mode, RideModeRace);
    // For a race the operation option is the number of laps to win, here 3.
    ride.operationOption = 3;
    VehicleFields& first = TrainAdd(ride, VehicleStatusWaitingToDepart);
    VehicleFields& second = TrainAdd(ride, 1);
    first.trainFlags = 0x41;

    // The second kart has not reached the start yet, and one missing kart is enough to hold back
    // the whole race.
    RunRideSteps(1);
    EXPECT_FALSE(ride.lifecycleFlags & RideLifecycleRaceInProgress);
    EXPECT_FALSE(StationPiece()->TrackDepartureSignal());

    // A kart about to depart counts as ready just like one that waits, so the race starts although
    // the two states differ.
    second.status = VehicleStatusDeparting;
    RunRideSteps(1);
    EXPECT_TRUE(ride.lifecycleFlags & RideLifecycleRaceInProgress);
    EXPECT_TRUE(StationPiece()->TrackDepartureSignal());
    EXPECT_EQ(ride.windowInvalidateFlags & 0x0c, 0x0c);
    // New run: the bump flag is cleared and the speed is the base (0 here) plus -8..7.
    EXPECT_EQ(uint16_t{first.trainFlags}, 0x01);
    // The value is an unsigned byte, so -8 to -1 appear as 248 to 255, which is why two ranges are
    // accepted.
    EXPECT_TRUE(first.runValue <= 7 || first.runValue >= 248);

    // Laps done by a kart still waiting at the start do not end the race; laps short of the
    // setting do not either.
    first.status = VehicleStatusWaitingToDepart;
    // Five laps would be enough to win, but this kart is waiting at the start, so they count as
    // laps of an earlier run.
    first.laps = 5;
    second.status = 4;
    second.laps = 2;
    RunRideSteps(1);
    EXPECT_TRUE(ride.lifecycleFlags & RideLifecycleRaceInProgress);
    EXPECT_TRUE(StationPiece()->TrackDepartureSignal());

    // The third lap reaches the setting and ends the race. The winner recorded is the first rider
    // of the kart, by the number in its first seat, not the kart.
    second.laps = 3;
    second.ridersSeated = 1;
    second.riders[0] = 1234;
    // Cleared so that the bits checked after the next step can only come from the end of the race
    // and not from its start.
    ride.windowInvalidateFlags = 0;
    RunRideSteps(1);
    EXPECT_FALSE(ride.lifecycleFlags & RideLifecycleRaceInProgress);
    EXPECT_EQ(uint16_t{ride.raceWinner}, 1234);
    EXPECT_EQ(ride.windowInvalidateFlags & 0x0c, 0x0c);
    EXPECT_FALSE(StationPiece()->TrackDepartureSignal());
}

TEST(RideStep, BumperCarRunLastsTheTimeSetting) {
    EmptyPark();
    RideRecord& ride = RideAdd(0, RideTypeBumperCars);
    ASSERT_EQ(ride.mode, RideModeBumperCar);
    // The time setting counts units of 32 steps, so 20 gives 20 x 32 = 640.
    ride.operationOption = 20; // 640 steps
    VehicleFields& car = TrainAdd(ride, VehicleStatusWaitingToDepart);
    TrainAdd(ride, VehicleStatusWaitingToDepart);
    RunRideSteps(1);
    EXPECT_TRUE(ride.lifecycleFlags & RideLifecycleRaceInProgress);
    EXPECT_TRUE(StationPiece()->TrackDepartureSignal());

    car.status = 4;
    // In this mode laps and subState together form one step count, with laps as the high byte: 2 x
    // 256 + 127 = 639. With subState at 128 it is 640 and the run ends.
    car.laps = 2;
    car.subState = 127; // 639 steps run
    RunRideSteps(1);
    EXPECT_TRUE(StationPiece()->TrackDepartureSignal());
    car.subState = 128;
    RunRideSteps(1);
    EXPECT_FALSE(ride.lifecycleFlags & RideLifecycleRaceInProgress);
    EXPECT_FALSE(StationPiece()->TrackDepartureSignal());

    // A broken ride gives no signal even with every car waiting.
    car.status = VehicleStatusWaitingToDepart;
    ride.lifecycleFlags |= RideLifecycleBrokenDown;
    RunRideSteps(1);
    EXPECT_FALSE(ride.lifecycleFlags & RideLifecycleRaceInProgress);
}

TEST(RideStep, InspectionFallsDueAtTheIntervalSetting) {
    struct Case {
        const char* name;
        uint8_t type;
        uint8_t interval;
        uint8_t timeBefore;
        uint16_t flags;
        uint8_t timeAfter;
        bool due;
    };
    // Interval 0 is ten units of 2,048 steps, so a time of 9 falls due as it becomes 10. Interval
    // 6 and numbers past the known ones never fall due. The time goes on counting for stalls and
    // for broken or crashed rides, which only do not become due, and it stops at 255 because a
    // wrap to 0 would look like a fresh inspection.
    const Case cases[] = {
        {"10 minutes reached", RideTypeSteelRollerCoaster, 0, 9, 0, 10, true},
        {"10 minutes not yet", RideTypeSteelRollerCoaster, 0, 8, 0, 9, false},
        {"2 hours, time stops at 255", RideTypeSteelRollerCoaster, 5, 255, 0, 255, true},
        {"never", RideTypeSteelRollerCoaster, 6, 254, 0, 255, false},
        {"setting unknown to the game", RideTypeSteelRollerCoaster, 200, 254, 0, 255, false},
        {"type that never breaks down", RideTypeIceCreamStall, 0, 20, 0, 21, false},
        {"broken down", RideTypeSteelRollerCoaster, 0, 20, RideLifecycleBrokenDown, 21, false},
        {"crashed", RideTypeSteelRollerCoaster, 0, 20, RideLifecycleCrashed, 21, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EmptyPark();
        RideRecord& ride = RideAdd(0, c.type);
        ride.inspectionInterval = c.interval;
        ride.timeSinceInspection = c.timeBefore;
        ride.lifecycleFlags = c.flags;
        // Station 0 has no exit, so the station for the mechanic has to be searched for and cannot
        // simply be the first.
        ride.stationExit[0] = RideStationNone;
        ride.stationExit[2] = 0x0a0c;
        ride.status = RideStatusClosed; // keeps reliability and breakdowns out of it
        RunToMultipleOf(2048);
        EXPECT_EQ(ride.timeSinceInspection, c.timeAfter);
        EXPECT_EQ((ride.lifecycleFlags & RideLifecycleInspectionDue) != 0, c.due);
        if (c.due) {
            EXPECT_EQ(ride.mechanicStatus, 1);
            EXPECT_EQ(ride.mechanicStation, 2); // the first station with an exit
        }
    }
}

TEST(RideStep, DownTimeCountsBrokenStepsAndAveragesEightPeriods) {
    EmptyPark();
    RideRecord& broken = RideAdd(0, RideTypeSteelRollerCoaster, false);
    broken.lifecycleFlags = RideLifecycleBrokenDown;
    RideRecord& running = RideAdd(1, RideTypeSteelRollerCoaster, false);
    // Drawn from a seeded generator, a new ride's breakdown chance is a few in a million per check
    // (a generator left at zero draws 0 first, which breaks any ride down).
    GameState.randomState = {0x1234, 0x5678};
    // Down time grows by one for each 256 steps spent broken down, so three rounds give 3, and the
    // ride that runs stays at 0.
    RunRideSteps(256 * 3);
    EXPECT_EQ(broken.downtimeHistory[0], 3);
    EXPECT_EQ(running.downtimeHistory[0], 0);

    const uint8_t history[8] = {10, 20, 30, 40, 50, 60, 70, 80};
    std::memcpy(broken.downtimeHistory, history, sizeof history);
    const uint8_t few[8] = {2, 2, 2, 2, 2, 2, 2, 2};
    std::memcpy(running.downtimeHistory, few, sizeof few);
    // Step 8,192 is a multiple of 256 and also the end of a period. The newest entry first grows
    // from 10 to 11, then the average is taken, and only then does the history shift.
    GameState.stepCounter = 8191;
    RunRideSteps(1);
    // The sum is 361 and half of it is 180, so the limit of 100 applies. The other ride has 8 x 2
    // = 16, which gives 8.
    EXPECT_EQ(broken.downtime, 100); // (11 + 20 + ... + 80) / 2, at most 100
    // The new period starts at 0 in front, and the oldest entry, 80, is lost.
    const uint8_t shifted[8] = {0, 11, 20, 30, 40, 50, 60, 70};
    EXPECT_EQ(std::memcmp(broken.downtimeHistory, shifted, sizeof shifted), 0);
    EXPECT_EQ(running.downtime, 8);
    EXPECT_TRUE(running.windowInvalidateFlags & RideWindowMaintenance);
}

TEST(RideStep, MusicPlaysWhileOpenAndStopsAfterASafetyCutOut) {
    EmptyPark();
    RideRecord& ride = RideAdd(0, RideTypeBumperCars);
    const RideTypeMusicList& list = RideTypeMusicLists[RideTypeBumperCars];
    // A position left over from earlier music, which must not carry over into the style chosen
    // next.
    ride.musicPosition = 1234;
    RunRideSteps(1);
    bool listed = false;
    // The style is drawn from the type's own list, so the test can only ask that it is one of
    // them.
    for (int i = 0; i < list.count; i++)
        listed |= list.styles[i] == ride.musicStyle;
    EXPECT_TRUE(listed);
    // A new style starts from its beginning and has played one step of it.
    EXPECT_EQ(uint32_t{ride.musicPosition}, MusicRecords[ride.musicStyle].stepAdvance);

    // Music switched off, or the ride closed: nothing plays.
    ride.departFlags &= uint8_t(~RideDepartSynchroniseOrMusic);
    RunRideSteps(1);
    EXPECT_EQ(ride.musicStyle, RideMusicNone);
    ride.departFlags |= RideDepartSynchroniseOrMusic;
    ride.status = RideStatusClosed;
    RunRideSteps(1);
    EXPECT_EQ(ride.musicStyle, RideMusicNone);

    // A style this game does not know is replaced by one of the ride's.
    ride.status = RideStatusOpen;
    // The style indexes MusicRecords, so a number past the table has to be replaced before it is
    // used for a lookup.
    ride.musicStyle = 200;
    RunRideSteps(1);
    EXPECT_LT(ride.musicStyle, RideMusicStyleCount);

    // A safety cut-out winds the music down and stops it once the counter is full.
    ride.lifecycleFlags |= RideLifecycleBrokenDown;
    ride.breakdownReason = 0;
    // From 253 the first step reaches 254 with the music still playing, and the second reaches 255
    // and stops it. The third checks that the counter does not wrap and that no new style is
    // picked while the ride stays cut out.
    ride.breakdownSoundCounter = 253;
    RunRideSteps(1);
    EXPECT_NE(ride.musicStyle, RideMusicNone);
    RunRideSteps(1);
    EXPECT_EQ(ride.breakdownSoundCounter, 255);
    EXPECT_EQ(ride.musicStyle, RideMusicNone);
    RunRideSteps(1);
    EXPECT_EQ(ride.musicStyle, RideMusicNone);

    // A control failure counts only every 8th step, and the music goes on.
    ride.breakdownReason = 7;
    ride.breakdownSoundCounter = 0;
    // From 0, sixteen steps hold two multiples of 8, so the counter rises by exactly 2. The music
    // had stopped before, so a style set afterwards shows that this kind of breakdown lets it
    // start again.
    GameState.stepCounter = 0;
    RunRideSteps(16);
    EXPECT_EQ(ride.breakdownSoundCounter, 2);
    EXPECT_NE(ride.musicStyle, RideMusicNone);
}

TEST(RideStep, ChairliftWheelsTurnUnlessHeldBySafetyCutOut) {
    struct Case {
        const char* name;
        uint16_t flags;
        uint8_t reason;
        uint16_t turned;
    };
    // The breakdown reason counts only together with a broken down or pending flag: the first case
    // also has reason 0, the safety cut-out, and still turns. Without chairs on the ride the
    // wheels stand still.
    const Case cases[] = {
        {"running", RideLifecycleTrainsExist, 0, 3 * 2048},
        {"no chairs yet", 0, 0, 0},
        {"safety cut-out", RideLifecycleTrainsExist | RideLifecycleBrokenDown, 0, 0},
        {"cut-out pending", RideLifecycleTrainsExist | RideLifecycleBreakdownPending, 0, 0},
        {"brake failure keeps turning", RideLifecycleTrainsExist | RideLifecycleBrokenDown, 6, 3 * 2048},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EmptyPark();
        RideRecord& ride = RideAdd(0, RideTypeChairlift);
        // The wheels turn by 2,048 a step at speed setting 1, so the figures expected above hold
        // only while the fixture's ride starts with that setting.
        ASSERT_EQ(ride.operationOption, 1);
        ride.lifecycleFlags = c.flags;
        ride.breakdownReason = c.reason;
        RunRideSteps(3);
        EXPECT_EQ(uint16_t{ride.chairliftBullwheelRotation}, c.turned);
    }
}

TEST(RideStep, SpiralSlideLetsTheGuestDownAfter48Frames) {
    EmptyPark();
    RideRecord& ride = RideAdd(0, RideTypeSpiralSlide);
    Entity* guest = EntityAllocate(0);
    guest->type = EntityTypePerson;
    ride.slidePersonCount = 1;
    // The field holds the index of the guest on the slide. On a hedge maze the same field is the
    // number of tiles, so its meaning depends on the ride type.
    ride.slidePersonOrMazeTiles = guest->index;
    PersonOf(*guest).slideStage = 2;

    // The slide moves one frame every four steps, so 188 steps bring it to frame 47 with the guest
    // still on it. Four more reach frame 48, where the slide is emptied and the guest's stage goes
    // from 2 to 3.
    RunRideSteps(47 * 4);
    EXPECT_EQ(ride.slideStepCounter, 47);
    EXPECT_EQ(ride.slidePersonCount, 1);
    RunRideSteps(4);
    EXPECT_EQ(ride.slidePersonCount, 0);
    EXPECT_EQ(PersonOf(*guest).slideStage, 3);
    // Forty steps would be ten more frames if the slide still ran with nobody on it.
    RunRideSteps(40);
    EXPECT_EQ(ride.slideStepCounter, 48); // nobody on the slide: the frame stands still
}

TEST(RideStep, StoreResetEmptiesEveryRecordAndSlot) {
    // Filling the records with noise first makes a field that the reset passes over show up. In a
    // store that was already empty it would go unnoticed. The fixed seed gives the same bytes on
    // each run.
    std::mt19937 random(7);
    auto* bytes = reinterpret_cast<uint8_t*>(GameState.rideArray);
    for (size_t i = 0; i < sizeof GameState.rideArray; i++)
        bytes[i] = static_cast<uint8_t>(random());
    GameState.rideRatingCalcState.currentRide = 9;
    GameState.rideRatingCalcState.state = 3;
    RideStoreReset();
    for (const RideRecord& ride : GameState.rideArray) {
        EXPECT_EQ(ride.type, RideTypeNone);
        // A byte from the unused part of the record stands for the rest: the reset has to clear
        // that as well, not just the named fields.
        EXPECT_EQ(ride.spare16c[0x20], 0);
    }
    EXPECT_EQ(GameState.rideRatingCalcState.currentRide, 0);
    EXPECT_EQ(GameState.rideRatingCalcState.state, 0);
    for (const RideMeasurementSlot& slot : GameState.rideMeasurementSlots)
        EXPECT_EQ(slot.ride, RideMeasurementNone);

    // The choice in the new ride window and the ride list are not part of the store and have a
    // reset of their own.
    RideSelectionReset();
    EXPECT_EQ(NewRideSelection.category, 0);
    for (uint8_t type : NewRideSelection.rememberedType)
        EXPECT_EQ(type, RideTypeNone);
    EXPECT_EQ(RideListInfoType, 0);
}

// Records full of random bytes, as a damaged or hostile saved game may hold, run through every
// rhythm of the ride step without reading outside a table; records of unknown types stand still.
TEST(RideStep, RandomRecordsRunWithoutFault) {
    // Fixed seeds make a failure repeatable, and the trace names the seed that caused it.
    for (uint32_t seed : {1u, 2u, 3u}) {
        SCOPED_TRACE(seed);
        EmptyPark();
        std::mt19937 random(seed);
        auto* bytes = reinterpret_cast<uint8_t*>(GameState.rideArray);
        for (size_t i = 0; i < sizeof GameState.rideArray; i++)
            bytes[i] = static_cast<uint8_t>(random());
        // Random type bytes alone could leave few rides that the step works on. Every second
        // record gets a valid type, and the others keep whatever byte they drew.
        for (int number = 0; number < RideCount; number += 2)
            GameState.rideArray[number].type = static_cast<uint8_t>(random() % RideTypeCount);
        // Some entities of every kind, with random fields, for the trains and the slide to find.
        for (int i = 0; i < 300; i++) {
            Entity* entity = EntityAllocate(0);
            for (uint8_t& byte : entity->kindBytes)
                byte = static_cast<uint8_t>(random());
            entity->type = static_cast<uint8_t>(random() % 2);
        }
        // Copies of the records whose type is unknown, in array order, to be compared byte for
        // byte after the run.
        std::vector<std::unique_ptr<RideRecord>> unknown;
        for (const RideRecord& ride : GameState.rideArray)
            if (!RideTypeValid(ride.type)) unknown.push_back(std::make_unique<RideRecord>(ride));
        GameState.stepCounter = random();
        GameState.dateMonth = static_cast<uint16_t>(random());
        // 8,200 steps are more than the longest rhythm of 8,192, so each rhythm comes round at
        // least once from any starting value of the counter.
        for (int step = 0; step < 8200; step++) {
            // RidesStep reads the counter but does not advance it, so the loop does that. Unsigned
            // overflow from a large random start simply wraps to 0.
            GameState.stepCounter++;
            RidesStep();
            if (step % 1000 == 0) RidesRunningCostsCharge();
        }
        // The index moves along with the unknown records in the order they were copied. This
        // pairing holds because the step leaves their type alone.
        size_t index = 0;
        for (const RideRecord& ride : GameState.rideArray) {
            if (RideTypeValid(ride.type)) continue;
            EXPECT_EQ(std::memcmp(&ride, unknown[index].get(), sizeof ride), 0);
            index++;
        }
    }
}

// The game itself runs the ride step once per game step.
TEST(RideStep, RunsInEveryGameStepOfARunningGame) {
    GameHarness game;
    game.RunUntilTitle();
    // A closed ride without stations has little for the step to do, but its period counter still
    // advances by one each time, which makes it a count of ride steps.
    RideRecord& ride = GameState.rideArray[RideCount - 1];
    ride.type = RideTypeMerryGoRound;
    ride.status = RideStatusClosed;
    ride.periodStepCounter = 0;
    ride.stationStart[0] = RideStationNone;
    const uint32_t before = GameState.stepCounter;
    game.RunFrames(20);
    // The frames may run a different number of game steps, so the number is measured. The unsigned
    // difference is right even if the counter wraps.
    const uint32_t steps = GameState.stepCounter - before;
    // Without this check a game that took no steps at all would pass the next comparison as 0
    // equal to 0.
    EXPECT_GT(steps, 0u);
    EXPECT_EQ(uint16_t{ride.periodStepCounter}, steps % RideCustomerPeriodSteps);
}
