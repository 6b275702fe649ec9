#pragma once
#include <cstdint>

inline constexpr int MonthsPerYear = 8;
inline constexpr uint16_t MonthProgressPerStep = 4;

// Days of March .. October.
inline constexpr uint8_t DaysPerMonth[MonthsPerYear] = {31, 30, 31, 30, 31, 31, 30, 31};

// The calendar rhythms that a date step started, as bits.
enum CalendarEvent : uint8_t {
    CalendarNewDay = 1,
    CalendarWeek = 2, // four times a month
    CalendarHalfMonth = 4,
    CalendarNewMonth = 8,
};

void DateReset();
// Advances the date by one game step and runs the work that falls due; returns the rhythms that ran.
uint8_t DateStep();
// 0-based day of the current month.
int DateDayOfMonth();
