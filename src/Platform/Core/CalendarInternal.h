/*
 * Converts between calendar dates and ticks by way of whole days since 0001-01-01. DateToTicks and
 * Civil undo each other for valid dates, and both take their month table from DaysToMonth.
 * IsValidDate is the gate: the other date functions index tables without a check, so callers test
 * first.
 */
#pragma once

// The proleptic Gregorian calendar over day numbers since 0001-01-01, which DateTime's parser,
// members and formatter share. Private to Platform/Core.
#include "Platform/Core/DateTime.h"

#include <array>
#include <cstdint>

namespace Platform::Calendar {

inline constexpr int kMonthsPerYear = 12;
inline constexpr int kDaysPerWeek = 7;
inline constexpr int kHoursPerDay = 24;
inline constexpr int64_t kDaysPerYear = 365;
// 1,461 days; a century then has 36,524 and a 400-year cycle 146,097.
inline constexpr int64_t kDaysPer4Years = kDaysPerYear * 4 + 1;
inline constexpr int64_t kDaysPer100Years = kDaysPer4Years * 25 - 1;
inline constexpr int64_t kDaysPer400Years = kDaysPer100Years * 4 + 1;
// 0001-01-01 was a Monday.
inline constexpr int kDayOfWeekOfDayZero = 1;

// Days before each month, at index month - 1. The extra last entry is the year's length, so
// table[month] also closes December.
inline constexpr std::array<int, kMonthsPerYear + 1> kDaysToMonth365 = {0,   31,  59,  90,  120, 151, 181,
                                                                        212, 243, 273, 304, 334, 365};
inline constexpr std::array<int, kMonthsPerYear + 1> kDaysToMonth366 = {0,   31,  60,  91,  121, 152, 182,
                                                                        213, 244, 274, 305, 335, 366};

inline bool IsLeap(int year)
{
    return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

inline const std::array<int, kMonthsPerYear + 1>& DaysToMonth(int year)
{
    return IsLeap(year) ? kDaysToMonth366 : kDaysToMonth365;
}

inline int DaysIn(int year, int month)
{
    const auto& table = DaysToMonth(year);
    return table[month] - table[month - 1];
}

inline bool IsValidDate(int year, int month, int day)
{
    // The month is tested before DaysIn, which would otherwise index outside the table.
    return year >= DateTime::MinYear && year <= DateTime::MaxYear && month >= 1 && month <= kMonthsPerYear &&
           day >= 1 && day <= DaysIn(year, month);
}

inline int64_t DateToTicks(int year, int month, int day)
{
    // For 2000-03-01: 1999 * 365 + 499 - 19 + 4 + 60 + 1 - 1 = 730,179 days.
    const int64_t y = year - 1;
    const int64_t days =
        y * kDaysPerYear + y / 4 - y / 100 + y / 400 + DaysToMonth(year)[month - 1] + day - 1;
    return days * TimeSpan::TicksPerDay;
}

struct CivilDate
{
    int Year;
    int Month;
    int Day;
    int DayOfYear;
};

// Takes off 400-, 100-, 4- and 1-year spans in turn. 2000-12-31 is day 730,484: y400 is 4, y100 is
// capped from 4 to 3, y4 is 24 and y1 is capped from 4 to 3, leaving n = 365, which is December
// 31, day 366.
inline CivilDate Civil(int64_t ticks)
{
    int64_t n = ticks / TimeSpan::TicksPerDay;
    const int64_t y400 = n / kDaysPer400Years;
    n -= y400 * kDaysPer400Years;
    int64_t y100 = n / kDaysPer100Years;
    if (y100 == 4) y100 = 3; // the last day of a 400-year cycle
    n -= y100 * kDaysPer100Years;
    const int64_t y4 = n / kDaysPer4Years;
    n -= y4 * kDaysPer4Years;
    int64_t y1 = n / kDaysPerYear;
    if (y1 == 4) y1 = 3; // the last day of a leap year
    n -= y1 * kDaysPerYear;
    const int year = static_cast<int>(y400 * 400 + y100 * 100 + y4 * 4 + y1 + 1);
    const auto& table = DaysToMonth(year);
    int month = 1;
    // n is zero-based and below the year's length, so this stops by December.
    while (n >= table[month])
        ++month;
    return {year, month, static_cast<int>(n - table[month - 1] + 1), static_cast<int>(n + 1)};
}

// 0 is Sunday. Day 730,179 gives (730,179 + 1) % 7 = 3, a Wednesday.
inline int DayOfWeekOf(int64_t ticks)
{
    return static_cast<int>((ticks / TimeSpan::TicksPerDay + kDayOfWeekOfDayZero) % kDaysPerWeek);
}

// --- the clock within a day

// Fraction digits of a second that a tick resolves.
inline constexpr int kFractionDigits = 7;
inline constexpr int kMinutesPerHour = 60;
inline constexpr int kSecondsPerMinute = 60;

} // namespace Platform::Calendar
