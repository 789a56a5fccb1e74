#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Platform {

class Culture;

// A span of time in 100 ns ticks.
class TimeSpan
{
public:
    static constexpr int64_t TicksPerMillisecond = 10'000;
    static constexpr int64_t TicksPerSecond = 10'000'000;
    static constexpr int64_t TicksPerMinute = 60 * TicksPerSecond;
    static constexpr int64_t TicksPerHour = 60 * TicksPerMinute;
    static constexpr int64_t TicksPerDay = 24 * TicksPerHour;

    constexpr TimeSpan() = default;
    constexpr explicit TimeSpan(int64_t ticks) : _ticks(ticks) {}
    static constexpr TimeSpan FromMilliseconds(int64_t ms) { return TimeSpan(ms * TicksPerMillisecond); }
    static constexpr TimeSpan FromSeconds(int64_t s) { return TimeSpan(s * TicksPerSecond); }
    static constexpr TimeSpan FromMinutes(int64_t m) { return TimeSpan(m * TicksPerMinute); }
    static constexpr TimeSpan FromHours(int64_t h) { return TimeSpan(h * TicksPerHour); }
    static constexpr TimeSpan FromDays(int64_t d) { return TimeSpan(d * TicksPerDay); }

    constexpr int64_t Ticks() const { return _ticks; }
    constexpr double TotalMilliseconds() const { return static_cast<double>(_ticks) / TicksPerMillisecond; }
    constexpr double TotalSeconds() const { return static_cast<double>(_ticks) / TicksPerSecond; }
    constexpr double TotalMinutes() const { return static_cast<double>(_ticks) / TicksPerMinute; }

    constexpr TimeSpan operator-() const { return TimeSpan(-_ticks); }
    friend constexpr TimeSpan operator+(TimeSpan a, TimeSpan b) { return TimeSpan(a._ticks + b._ticks); }
    friend constexpr TimeSpan operator-(TimeSpan a, TimeSpan b) { return TimeSpan(a._ticks - b._ticks); }
    friend constexpr auto operator<=>(TimeSpan, TimeSpan) = default;

private:
    int64_t _ticks = 0;
};

// A UTC instant in 100 ns ticks since 0001-01-01T00:00:00Z. The zero value stands for
// "not given" on the wire. Valid ticks run to 9999-12-31T23:59:59.9999999Z.
class DateTime
{
public:
    static constexpr int64_t MaxTicks = 3'155'378'975'999'999'999LL;
    // Ticks of 1970-01-01T00:00:00Z.
    static constexpr int64_t UnixEpochTicks = 621'355'968'000'000'000LL;

    constexpr DateTime() = default;
    // Throws std::out_of_range outside 0..MaxTicks.
    explicit DateTime(int64_t ticks);
    // Throws std::out_of_range for an invalid date or time.
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0, int millisecond = 0);

    static constexpr int MinYear = 1;
    static constexpr int MaxYear = 9999;
    // Gregorian rules; both throw std::out_of_range outside 1..9999 (and 1..12 for the month).
    static bool IsLeapYear(int year);
    static int DaysInMonth(int year, int month);

    static const DateTime MinValue;
    static const DateTime MaxValue;
    static const DateTime UnixEpoch;

    constexpr int64_t Ticks() const { return _ticks; }
    constexpr bool IsZero() const { return _ticks == 0; }

    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const;
    int Minute() const;
    int Second() const;
    int Millisecond() const;
    // 0 = Sunday.
    int DayOfWeek() const;
    int DayOfYear() const;
    // The instant at 00:00 of its day.
    DateTime Date() const;
    // The time since 00:00 of its day.
    TimeSpan TimeOfDay() const;

    // Throw std::out_of_range when the result leaves the valid range.
    DateTime Add(TimeSpan span) const;
    DateTime AddMilliseconds(double ms) const;
    DateTime AddSeconds(double s) const;
    DateTime AddMinutes(double m) const;
    DateTime AddHours(double h) const;
    DateTime AddDays(double d) const;
    friend DateTime operator+(DateTime t, TimeSpan s) { return t.Add(s); }
    friend DateTime operator-(DateTime t, TimeSpan s) { return t.Add(-s); }
    friend TimeSpan operator-(DateTime a, DateTime b) { return TimeSpan(a._ticks - b._ticks); }
    friend constexpr auto operator<=>(DateTime, DateTime) = default;

    // Unix conversions; the From ones return none when the result is outside the valid range.
    static std::optional<DateTime> FromUnixSeconds(int64_t seconds);
    static std::optional<DateTime> FromUnixMilliseconds(int64_t ms);
    int64_t ToUnixSeconds() const;
    int64_t ToUnixMilliseconds() const;

    // ISO 8601 in the invariant culture: a date ("2024-05-01"), optionally "T" or a space and
    // a time with optional fraction (up to 7 digits kept, more rounded), optionally "Z" or an
    // offset (+05:30, +0530, +05). No zone counts as UTC; offsets convert to UTC.
    // White space around the text is allowed. None when unreadable or out of range.
    // Also: lower-case 't' and 'z' (RFC 3339), and "24:00[:00[.0...]]" as the next midnight.
    // Fraction digits past the seventh round half to even. Never allocates.
    static std::optional<DateTime> TryParseIso(std::string_view text);

    // The round-trip "O" form: 2024-05-01T10:00:00.1230000Z (always 7 fraction digits, "Z").
    std::string ToIsoString() const;
    // A .NET custom date-time format ("yyyy-MM-dd", "dd MMM yyyy HH:mm", "h:mm tt") in the culture
    // (invariant when null), shifted by offsetMinutes first (0 = UTC). Standard single-letter
    // formats "O", "s", "u", "d", "t", "g" are understood too, and "D", "T", "G", "f", "F", "R".
    // "O" ends in "Z" at offset 0 and in "+hh:mm" otherwise; "u" and "R" always show UTC.
    // An empty format is "G". Throws FormatException (Decimal.h) for an invalid format and
    // std::out_of_range when the shifted instant leaves the valid range.
    std::string ToString(std::string_view format, const Culture* culture = nullptr,
                         int offsetMinutes = 0) const;

private:
    static DateTime FromTicksUnchecked(int64_t ticks);

    int64_t _ticks = 0;
};

} // namespace Platform
