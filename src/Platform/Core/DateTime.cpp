/*
 * Implements a point in time as one tick count since 0001-01-01, with the calendar arithmetic left
 * to the Calendar helpers. Each way in checks its range before the count is stored: constructors
 * and Add throw std::out_of_range, while the Unix conversions and TryParseIso return none. Parts
 * such as Year or Hour are worked out from the count on every call. Parsing runs an IsoCursor once
 * from left to right and adds up date, clock, fraction and offset, with one range check at the
 * end.
 */
#include "Platform/Core/DateTime.h"

#include "Platform/Core/CalendarInternal.h"
#include "Platform/Core/Text.h"

#include <cmath>
#include <optional>
#include <stdexcept>

namespace Platform {

namespace {

using namespace Calendar;

constexpr int kRoundingMidDigit = 5;
constexpr int kMaxHour = 23;
constexpr int kMaxMinute = 59;
constexpr int kMaxSecond = 59;
constexpr int kMaxMillisecond = 999;
// Accepted only by TryParseIso and only as 24:00 exactly; the constructor stops at hour 23.
constexpr int kEndOfDayHour = 24;
constexpr int kMaxOffsetHour = 23;
constexpr int64_t kMillisecondsPerSecond = 1000;
// These bounds are tested before the multiplication to ticks, so any int64_t input is refused
// without overflowing.
constexpr int64_t kMinUnixSeconds = -DateTime::UnixEpochTicks / TimeSpan::TicksPerSecond;
constexpr int64_t kMaxUnixSeconds =
    (DateTime::MaxTicks - DateTime::UnixEpochTicks) / TimeSpan::TicksPerSecond;
constexpr int64_t kMinUnixMilliseconds = -DateTime::UnixEpochTicks / TimeSpan::TicksPerMillisecond;
constexpr int64_t kMaxUnixMilliseconds =
    (DateTime::MaxTicks - DateTime::UnixEpochTicks) / TimeSpan::TicksPerMillisecond;

// A forward reader over the ISO text; every step fails softly so the parse never allocates.
class IsoCursor
{
public:
    // Keeps a view, so the text must outlive the cursor.
    explicit IsoCursor(std::string_view text) : _text(text) {}

    bool AtEnd() const { return _pos == _text.size(); }
    // False at the end of the text, which lets digit loops stop without a length check of their
    // own.
    bool PeekIsDigit() const { return !AtEnd() && IsDigit(_text[_pos]); }
    // Exactly count digits.
    bool Digits(int count, int& value)
    {
        // On failure value holds a partial number and the digits read stay consumed; there is no
        // way back, so callers give up on the whole parse.
        value = 0;
        for (int i = 0; i < count; ++i) {
            if (!PeekIsDigit()) return false;
            value = value * 10 + (_text[_pos++] - '0');
        }
        return true;
    }
    bool Accept(char c)
    {
        // Consumes the character only on a match, so a failed Accept can be followed by another
        // try.
        if (AtEnd() || _text[_pos] != c) return false;
        ++_pos;
        return true;
    }
    bool AcceptEither(char a, char b) { return Accept(a) || Accept(b); }
    // One or more fraction digits as ticks: seven kept, the rest rounded half to even. The
    // result may reach a whole second (.99999995), which the caller's range check handles.
    bool Fraction(int64_t& ticks)
    {
        // A decimal point with no digit after it is an error.
        if (!PeekIsDigit()) return false;
        int64_t kept = 0;
        int keptDigits = 0;
        int firstDropped = -1;
        bool droppedNonZeroAfterFirst = false;
        while (PeekIsDigit()) {
            const int digit = _text[_pos++] - '0';
            // Storing at most seven digits keeps kept from overflowing however long the fraction
            // is. Of the rest, only the first digit and whether any later one is non-zero matter
            // for rounding.
            if (keptDigits < kFractionDigits) {
                kept = kept * 10 + digit;
                ++keptDigits;
            } else if (firstDropped < 0) {
                firstDropped = digit;
            } else if (digit != 0) {
                droppedNonZeroAfterFirst = true;
            }
        }
        // Scales short fractions up to ticks: ".5" becomes 5,000,000.
        for (; keptDigits < kFractionDigits; ++keptDigits)
            kept *= 10;
        // A lone 5 goes to the even neighbour: .12345665 stays at 1234566, .12345675 becomes
        // 1234568. Any non-zero digit after the 5 makes it more than half and rounds up.
        const bool roundUp =
            firstDropped > kRoundingMidDigit ||
            (firstDropped == kRoundingMidDigit && (droppedNonZeroAfterFirst || kept % 2 != 0));
        ticks = kept + (roundUp ? 1 : 0);
        return true;
    }

private:
    static bool IsDigit(char c) { return c >= '0' && c <= '9'; }

    std::string_view _text;
    size_t _pos = 0;
};

// Offset in minutes after "Z", "+hh:mm", "+hhmm" or "+hh"; none for anything else.
std::optional<int> ReadZone(IsoCursor& cursor)
{
    if (cursor.AcceptEither('Z', 'z')) return 0;
    int sign = 0;
    if (cursor.Accept('+'))
        sign = 1;
    else if (cursor.Accept('-'))
        sign = -1;
    else
        return std::nullopt;
    // "+05:30" gives 330 and "-0330" gives -210. Hours need two digits, and a colon must be
    // followed by minutes, so "+5" and "+05:" fail.
    int hours = 0;
    int minutes = 0;
    if (!cursor.Digits(2, hours)) return std::nullopt;
    if (cursor.Accept(':')) {
        if (!cursor.Digits(2, minutes)) return std::nullopt;
    } else if (cursor.PeekIsDigit()) {
        if (!cursor.Digits(2, minutes)) return std::nullopt;
    }
    if (hours > kMaxOffsetHour || minutes > kMaxMinute) return std::nullopt;
    return sign * (hours * kMinutesPerHour + minutes);
}

// 1.5 seconds is 10,000,000 + 5,000,000 ticks. For negative units both parts are negative, and
// what is smaller than a tick is cut toward zero.
int64_t CheckedTicks(double units, int64_t ticksPerUnit)
{
    // Whole units and the fraction separately, so large values keep their tick precision.
    if (std::isnan(units)) throw std::out_of_range("DateTime: NaN is not a time span");
    const double whole = std::trunc(units);
    // Limits the whole units before the cast and the product, either of which could overflow;
    // infinity fails here too. The sum may still lie slightly past the range, which Add rejects.
    const double limit = static_cast<double>(DateTime::MaxTicks) / static_cast<double>(ticksPerUnit);
    if (std::fabs(whole) > limit) throw std::out_of_range("DateTime: the time span is out of range");
    return static_cast<int64_t>(whole) * ticksPerUnit +
           static_cast<int64_t>((units - whole) * static_cast<double>(ticksPerUnit));
}

// Rounds down where / rounds toward zero; divisor must be positive. One tick before the epoch, -1
// / 10,000,000 is 0 with a remainder, so the result is -1, while -10,000,000 divides evenly and
// stays -1.
int64_t FloorDiv(int64_t value, int64_t divisor)
{
    const int64_t q = value / divisor;
    return (value % divisor != 0 && value < 0) ? q - 1 : q;
}

} // namespace

const DateTime DateTime::MinValue{};
const DateTime DateTime::MaxValue = DateTime::FromTicksUnchecked(DateTime::MaxTicks);
const DateTime DateTime::UnixEpoch = DateTime::FromTicksUnchecked(DateTime::UnixEpochTicks);

// The caller must already have established 0 <= ticks <= MaxTicks; the accessors rely on it.
DateTime DateTime::FromTicksUnchecked(int64_t ticks)
{
    DateTime result;
    result._ticks = ticks;
    return result;
}

DateTime::DateTime(int64_t ticks) : _ticks(ticks)
{
    if (ticks < 0 || ticks > MaxTicks) throw std::out_of_range("DateTime: ticks out of range");
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond)
{
    // Comes before DateToTicks, which would index the month table with an unchecked month.
    if (!IsValidDate(year, month, day)) throw std::out_of_range("DateTime: invalid date");
    if (hour < 0 || hour > kMaxHour || minute < 0 || minute > kMaxMinute || second < 0 ||
        second > kMaxSecond || millisecond < 0 || millisecond > kMaxMillisecond)
        throw std::out_of_range("DateTime: invalid time of day");
    _ticks = DateToTicks(year, month, day) + hour * TimeSpan::TicksPerHour +
             minute * TimeSpan::TicksPerMinute + second * TimeSpan::TicksPerSecond +
             millisecond * TimeSpan::TicksPerMillisecond;
}

bool DateTime::IsLeapYear(int year)
{
    if (year < MinYear || year > MaxYear) throw std::out_of_range("DateTime: year out of range");
    return IsLeap(year);
}

int DateTime::DaysInMonth(int year, int month)
{
    // DaysIn reads table[month] and table[month - 1], so a month outside 1 to 12 must not reach
    // it.
    if (year < MinYear || year > MaxYear || month < 1 || month > kMonthsPerYear)
        throw std::out_of_range("DateTime: year or month out of range");
    return DaysIn(year, month);
}

// Runs the full conversion and keeps one field, as Month, Day and DayOfYear do; reading several
// parts repeats the work.
int DateTime::Year() const
{
    return Civil(_ticks).Year;
}

int DateTime::Month() const
{
    return Civil(_ticks).Month;
}

int DateTime::Day() const
{
    return Civil(_ticks).Day;
}

int DateTime::Hour() const
{
    // Whole hours since day zero, modulo 24. This works because tick 0 is a midnight, and the
    // smaller units follow the same scheme.
    return static_cast<int>(_ticks / TimeSpan::TicksPerHour % kHoursPerDay);
}

int DateTime::Minute() const
{
    return static_cast<int>(_ticks / TimeSpan::TicksPerMinute % kMinutesPerHour);
}

int DateTime::Second() const
{
    return static_cast<int>(_ticks / TimeSpan::TicksPerSecond % kSecondsPerMinute);
}

int DateTime::Millisecond() const
{
    // Cuts off the ticks below a millisecond; it does not round.
    return static_cast<int>(_ticks / TimeSpan::TicksPerMillisecond % kMillisecondsPerSecond);
}

int DateTime::DayOfWeek() const
{
    return DayOfWeekOf(_ticks);
}

int DateTime::DayOfYear() const
{
    return Civil(_ticks).DayOfYear;
}

DateTime DateTime::Date() const
{
    // The count is never negative, so the remainder is exactly the time since midnight.
    return FromTicksUnchecked(_ticks - _ticks % TimeSpan::TicksPerDay);
}

TimeSpan DateTime::TimeOfDay() const
{
    return TimeSpan(_ticks % TimeSpan::TicksPerDay);
}

DateTime DateTime::Add(TimeSpan span) const
{
    const int64_t delta = span.Ticks();
    // Compares against the room left on either side instead of adding first, so even an extreme
    // delta cannot overflow.
    if (delta > MaxTicks - _ticks || delta < -_ticks)
        throw std::out_of_range("DateTime: result out of range");
    return FromTicksUnchecked(_ticks + delta);
}

DateTime DateTime::AddMilliseconds(double ms) const
{
    // Fractions are kept down to the tick: 0.5 ms adds 5,000 ticks.
    return Add(TimeSpan(CheckedTicks(ms, TimeSpan::TicksPerMillisecond)));
}

DateTime DateTime::AddSeconds(double s) const
{
    return Add(TimeSpan(CheckedTicks(s, TimeSpan::TicksPerSecond)));
}

DateTime DateTime::AddMinutes(double m) const
{
    return Add(TimeSpan(CheckedTicks(m, TimeSpan::TicksPerMinute)));
}

DateTime DateTime::AddHours(double h) const
{
    return Add(TimeSpan(CheckedTicks(h, TimeSpan::TicksPerHour)));
}

DateTime DateTime::AddDays(double d) const
{
    // A day is a fixed 24 hours here; no time zone or clock change enters into it.
    return Add(TimeSpan(CheckedTicks(d, TimeSpan::TicksPerDay)));
}

std::optional<DateTime> DateTime::FromUnixSeconds(int64_t seconds)
{
    if (seconds < kMinUnixSeconds || seconds > kMaxUnixSeconds) return std::nullopt;
    return FromTicksUnchecked(UnixEpochTicks + seconds * TimeSpan::TicksPerSecond);
}

std::optional<DateTime> DateTime::FromUnixMilliseconds(int64_t ms)
{
    if (ms < kMinUnixMilliseconds || ms > kMaxUnixMilliseconds) return std::nullopt;
    return FromTicksUnchecked(UnixEpochTicks + ms * TimeSpan::TicksPerMillisecond);
}

int64_t DateTime::ToUnixSeconds() const
{
    // Floors, so an instant just before the epoch is second -1 (as .NET does).
    return FloorDiv(_ticks - UnixEpochTicks, TimeSpan::TicksPerSecond);
}

int64_t DateTime::ToUnixMilliseconds() const
{
    // Floors as ToUnixSeconds does, so times before the epoch fall in the millisecond that
    // contains them.
    return FloorDiv(_ticks - UnixEpochTicks, TimeSpan::TicksPerMillisecond);
}

std::optional<DateTime> DateTime::TryParseIso(std::string_view text)
{
    IsoCursor cursor(Text::Trim(text));

    int year = 0;
    int month = 0;
    int day = 0;
    if (!cursor.Digits(4, year) || !cursor.Accept('-') || !cursor.Digits(2, month) || !cursor.Accept('-') ||
        !cursor.Digits(2, day))
        return std::nullopt;
    // Has to precede DateToTicks, which does not check its arguments.
    if (!IsValidDate(year, month, day)) return std::nullopt;
    const int64_t dateTicks = DateToTicks(year, month, day);
    // A date alone means midnight.
    if (cursor.AtEnd()) return FromTicksUnchecked(dateTicks);

    if (!cursor.AcceptEither('T', 't') && !cursor.Accept(' ')) return std::nullopt;
    int hour = 0;
    int minute = 0;
    int second = 0;
    int64_t fractionTicks = 0;
    if (!cursor.Digits(2, hour) || !cursor.Accept(':') || !cursor.Digits(2, minute)) return std::nullopt;
    // Seconds are optional, and a fraction is accepted only after them: "10:30.5" fails in the
    // zone step.
    if (cursor.Accept(':')) {
        if (!cursor.Digits(2, second)) return std::nullopt;
        if (cursor.Accept('.') && !cursor.Fraction(fractionTicks)) return std::nullopt;
    }
    // 24:00 adds a full day, so 2023-12-31T24:00 becomes 2024-01-01 00:00.
    const bool endOfDay = hour == kEndOfDayHour && minute == 0 && second == 0 && fractionTicks == 0;
    // Second 60 is rejected, so leap seconds do not parse.
    if ((hour > kMaxHour && !endOfDay) || minute > kMaxMinute || second > kMaxSecond) return std::nullopt;

    // Without a zone the clock is taken as written, the same as with "Z"; the result does not
    // record which it was.
    int offsetMinutes = 0;
    if (!cursor.AtEnd()) {
        const auto zone = ReadZone(cursor);
        // Whatever follows the zone makes the whole text invalid.
        if (!zone || !cursor.AtEnd()) return std::nullopt;
        offsetMinutes = *zone;
    }

    // Subtracting the offset gives UTC: 05:30+05:30 becomes 00:00. A fraction rounded up to a
    // whole second carries over here by plain addition.
    const int64_t ticks = dateTicks + hour * TimeSpan::TicksPerHour + minute * TimeSpan::TicksPerMinute +
                          second * TimeSpan::TicksPerSecond + fractionTicks -
                          offsetMinutes * TimeSpan::TicksPerMinute;
    // Valid parts can still leave the range: 0001-01-01T00:00+01:00 lands an hour before tick 0.
    if (ticks < 0 || ticks > MaxTicks) return std::nullopt;
    return FromTicksUnchecked(ticks);
}

} // namespace Platform
