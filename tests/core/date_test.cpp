/*
 * Drives the calendar from a known month and progress and checks both the event bits DateStep
 * returns and the date it leaves in GameState. The long runs reset the date and add up the bits
 * over a whole month or year, while the table test starts just short of a boundary and takes one
 * step. The date is global state, so each test sets the fields it depends on first.
 */
#include <gtest/gtest.h>

#include "core/date.h"
#include "core/game_state_image.h"

namespace {

struct CalendarCounts {
    int days = 0;
    int weeks = 0;
    int halfMonths = 0;
    int months = 0;
};

CalendarCounts RunSteps(int steps) {
    CalendarCounts counts;
    for (int i = 0; i < steps; i++) {
        uint8_t events = DateStep();
        // One step can raise several bits together, so they are tested apart; the comparison gives
        // 0 or 1 whatever the bit's place in the byte.
        counts.days += (events & CalendarNewDay) != 0;
        counts.weeks += (events & CalendarWeek) != 0;
        counts.halfMonths += (events & CalendarHalfMonth) != 0;
        counts.months += (events & CalendarNewMonth) != 0;
    }
    return counts;
}

// Steps that carry the 16-bit progress from 0 round to 0 again, which is one month of any length.
constexpr int StepsPerMonth = 0x10000 / MonthProgressPerStep;

} // namespace

TEST(Date, AMonthOfMarchRunsEachRhythmTheRightNumberOfTimes) {
    DateReset();
    CalendarCounts counts = RunSteps(StepsPerMonth);
    EXPECT_EQ(counts.days, 31);
    EXPECT_EQ(counts.weeks, 4);
    EXPECT_EQ(counts.halfMonths, 2);
    EXPECT_EQ(counts.months, 1);
    EXPECT_EQ(GameState.dateMonth, 1);
    EXPECT_EQ(GameState.dateMonthProgress, 0);
}

TEST(Date, AYearRunsEveryDayOfItsEightMonths) {
    DateReset();
    CalendarCounts counts = RunSteps(StepsPerMonth * MonthsPerYear);
    EXPECT_EQ(counts.days, 31 + 30 + 31 + 30 + 31 + 31 + 30 + 31);
    // Four weeks in each of eight months, whether a month has 30 or 31 days.
    EXPECT_EQ(counts.weeks, 32);
    EXPECT_EQ(counts.halfMonths, 16);
    EXPECT_EQ(counts.months, 8);
    EXPECT_EQ(GameState.dateMonth, 8); // year 1, March
}

TEST(Date, RhythmsFallAtTheirProgressPoints) {
    struct Case {
        uint16_t progress;
        uint8_t events;
    };
    // The last day of a 31-day month ends with the month itself.
    const Case cases[] = {
        {0x3ff8, 0},
        {0x3ffc, CalendarWeek},
        {0x7ffc, CalendarWeek | CalendarHalfMonth},
        {0xbffc, CalendarWeek},
        {0xfffc, CalendarNewDay | CalendarWeek | CalendarHalfMonth | CalendarNewMonth},
    };
    for (const Case& c : cases) {
        GameState.dateMonth = 0;
        GameState.dateMonthProgress = c.progress;
        // A step from 0x3ffc reaches the quarter mark 0x4000; one from 0x3ff8 still falls short,
        // so no bit is raised.
        EXPECT_EQ(DateStep(), c.events) << std::hex << c.progress;
    }
}

TEST(Date, DayOfMonthFollowsProgress) {
    GameState.dateMonth = 1; // April, 30 days
    GameState.dateMonthProgress = 0;
    EXPECT_EQ(DateDayOfMonth(), 0);
    GameState.dateMonthProgress = 0xfffc;
    // Days count from 0: 0xfffc * 30 / 0x10000 rounds down to 29.
    EXPECT_EQ(DateDayOfMonth(), 29);
}

TEST(Date, ResetZeroesDateAndStepCounter) {
    GameState.dateMonth = 17;
    GameState.dateMonthProgress = 1234;
    GameState.stepCounter = 99;
    DateReset();
    EXPECT_EQ(GameState.dateMonth, 0);
    EXPECT_EQ(GameState.dateMonthProgress, 0);
    EXPECT_EQ(GameState.stepCounter, 0u);
}
