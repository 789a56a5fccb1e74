#include "Platform/Core/DateTime.h"

#include "Platform/Core/Culture.h"
#include "Platform/Core/Decimal.h"
#include "Platform/Core/Text.h"
#include "Platform/Core/Utf16.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <stdexcept>

namespace Platform {

namespace {

// --- the Gregorian calendar over day numbers since 0001-01-01

constexpr int MonthsPerYear = 12;
constexpr int DaysPerWeek = 7;
constexpr int HoursPerDay = 24;
constexpr int64_t kDaysPerYear = 365;
constexpr int64_t kDaysPer4Years = kDaysPerYear * 4 + 1;
constexpr int64_t kDaysPer100Years = kDaysPer4Years * 25 - 1;
constexpr int64_t kDaysPer400Years = kDaysPer100Years * 4 + 1;
// 0001-01-01 was a Monday.
constexpr int kDayOfWeekOfDayZero = 1;

constexpr std::array<int, MonthsPerYear + 1> kDaysToMonth365 = {0,   31,  59,  90,  120, 151, 181,
                                                                 212, 243, 273, 304, 334, 365};
constexpr std::array<int, MonthsPerYear + 1> kDaysToMonth366 = {0,   31,  60,  91,  121, 152, 182,
                                                                 213, 244, 274, 305, 335, 366};

bool IsLeap(int year)
{
    return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

const std::array<int, MonthsPerYear + 1>& DaysToMonth(int year)
{
    return IsLeap(year) ? kDaysToMonth366 : kDaysToMonth365;
}

int DaysIn(int year, int month)
{
    const auto& table = DaysToMonth(year);
    return table[month] - table[month - 1];
}

bool IsValidDate(int year, int month, int day)
{
    return year >= DateTime::MinYear && year <= DateTime::MaxYear && month >= 1 && month <= MonthsPerYear &&
           day >= 1 && day <= DaysIn(year, month);
}

int64_t DateToTicks(int year, int month, int day)
{
    const int64_t y = year - 1;
    const int64_t days = y * kDaysPerYear + y / 4 - y / 100 + y / 400 + DaysToMonth(year)[month - 1] + day - 1;
    return days * TimeSpan::TicksPerDay;
}

struct CivilDate
{
    int Year;
    int Month;
    int Day;
    int DayOfYear;
};

CivilDate Civil(int64_t ticks)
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
    while (n >= table[month]) ++month;
    return {year, month, static_cast<int>(n - table[month - 1] + 1), static_cast<int>(n + 1)};
}

int DayOfWeekOf(int64_t ticks)
{
    return static_cast<int>((ticks / TimeSpan::TicksPerDay + kDayOfWeekOfDayZero) % DaysPerWeek);
}

// --- parsing

constexpr int kFractionDigits = 7;
constexpr int kRoundingMidDigit = 5;
constexpr int kMaxHour = 23;
constexpr int kMaxMinute = 59;
constexpr int kMaxSecond = 59;
constexpr int kMaxMillisecond = 999;
constexpr int kEndOfDayHour = 24;
constexpr int kMaxOffsetHour = 23;
constexpr int kMinutesPerHour = 60;
constexpr int kSecondsPerMinute = 60;
constexpr int64_t kMillisecondsPerSecond = 1000;
constexpr int64_t kMinUnixSeconds = -DateTime::UnixEpochTicks / TimeSpan::TicksPerSecond;
constexpr int64_t kMaxUnixSeconds = (DateTime::MaxTicks - DateTime::UnixEpochTicks) / TimeSpan::TicksPerSecond;
constexpr int64_t kMinUnixMilliseconds = -DateTime::UnixEpochTicks / TimeSpan::TicksPerMillisecond;
constexpr int64_t kMaxUnixMilliseconds =
    (DateTime::MaxTicks - DateTime::UnixEpochTicks) / TimeSpan::TicksPerMillisecond;

// A forward reader over the ISO text; every step fails softly so the parse never allocates.
class IsoCursor
{
public:
    explicit IsoCursor(std::string_view text) : _text(text) {}

    bool AtEnd() const { return _pos == _text.size(); }
    bool PeekIsDigit() const { return !AtEnd() && IsDigit(_text[_pos]); }
    // Exactly count digits.
    bool Digits(int count, int& value)
    {
        value = 0;
        for (int i = 0; i < count; ++i) {
            if (!PeekIsDigit()) return false;
            value = value * 10 + (_text[_pos++] - '0');
        }
        return true;
    }
    bool Accept(char c)
    {
        if (AtEnd() || _text[_pos] != c) return false;
        ++_pos;
        return true;
    }
    bool AcceptEither(char a, char b) { return Accept(a) || Accept(b); }
    // One or more fraction digits as ticks: seven kept, the rest rounded half to even. The
    // result may reach a whole second (.99999995), which the caller's range check handles.
    bool Fraction(int64_t& ticks)
    {
        if (!PeekIsDigit()) return false;
        int64_t kept = 0;
        int keptDigits = 0;
        int firstDropped = -1;
        bool droppedNonZeroAfterFirst = false;
        while (PeekIsDigit()) {
            const int digit = _text[_pos++] - '0';
            if (keptDigits < kFractionDigits) {
                kept = kept * 10 + digit;
                ++keptDigits;
            } else if (firstDropped < 0) {
                firstDropped = digit;
            } else if (digit != 0) {
                droppedNonZeroAfterFirst = true;
            }
        }
        for (; keptDigits < kFractionDigits; ++keptDigits) kept *= 10;
        const bool roundUp = firstDropped > kRoundingMidDigit ||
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

int64_t CheckedTicks(double units, int64_t ticksPerUnit)
{
    // Whole units and the fraction separately, so large values keep their tick precision.
    if (std::isnan(units)) throw std::out_of_range("DateTime: NaN is not a time span");
    const double whole = std::trunc(units);
    const double limit = static_cast<double>(DateTime::MaxTicks) / static_cast<double>(ticksPerUnit);
    if (std::fabs(whole) > limit) throw std::out_of_range("DateTime: the time span is out of range");
    return static_cast<int64_t>(whole) * ticksPerUnit +
           static_cast<int64_t>((units - whole) * static_cast<double>(ticksPerUnit));
}

int64_t FloorDiv(int64_t value, int64_t divisor)
{
    const int64_t q = value / divisor;
    return (value % divisor != 0 && value < 0) ? q - 1 : q;
}

// --- formatting

constexpr int kTwelveHours = 12;
constexpr int kMaxFieldDigits = 2;
constexpr int kYearShortModulus = 100;
constexpr std::string_view kEraName = "A.D.";
constexpr std::string_view kRoundTripPattern = "yyyy'-'MM'-'dd'T'HH':'mm':'ss'.'fffffffK";
constexpr std::string_view kSortablePattern = "yyyy'-'MM'-'dd'T'HH':'mm':'ss";
constexpr std::string_view kUniversalSortablePattern = "yyyy'-'MM'-'dd HH':'mm':'ss'Z'";
constexpr std::string_view kRfc1123Pattern = "ddd, dd MMM yyyy HH':'mm':'ss 'GMT'";

constexpr std::array<int64_t, kFractionDigits + 1> kPowersOfTen = {1, 10, 100, 1'000, 10'000, 100'000,
                                                                  1'000'000, 10'000'000};

struct Fields
{
    int Year;
    int Month;
    int Day;
    int Hour;
    int Minute;
    int Second;
    int64_t Fraction; // ticks within the second
    int DayOfWeek;
};

Fields FieldsOf(int64_t ticks)
{
    const CivilDate civil = Civil(ticks);
    return {civil.Year,
            civil.Month,
            civil.Day,
            static_cast<int>(ticks / TimeSpan::TicksPerHour % HoursPerDay),
            static_cast<int>(ticks / TimeSpan::TicksPerMinute % kMinutesPerHour),
            static_cast<int>(ticks / TimeSpan::TicksPerSecond % kSecondsPerMinute),
            ticks % TimeSpan::TicksPerSecond,
            DayOfWeekOf(ticks)};
}

void AppendDigits(std::string& out, int64_t value, int minDigits)
{
    std::array<char, 24> buffer{};
    int length = 0;
    do {
        buffer[length++] = static_cast<char>('0' + value % 10);
        value /= 10;
    } while (value > 0);
    for (int i = length; i < minDigits; ++i) out.push_back('0');
    while (length > 0) out.push_back(buffer[--length]);
}

// The .NET custom date-time format language over one instant's fields.
class CustomFormatter
{
public:
    CustomFormatter(const Fields& fields, const DateTimeFormatInfo& dates, int offsetMinutes, std::string& out)
        : _fields(fields), _dates(dates), _offsetMinutes(offsetMinutes), _out(out)
    {
    }

    void Run(std::string_view format)
    {
        for (size_t pos = 0; pos < format.size();) {
            const char c = format[pos];
            switch (c) {
            case '\'':
            case '"':
                pos = Quoted(format, pos);
                break;
            case '\\':
                pos = Escaped(format, pos + 1);
                break;
            case '%':
                // "%d" formats one specifier alone, where a bare "d" would be the standard format.
                if (pos + 1 >= format.size() || format[pos + 1] == '%')
                    throw FormatException("Input string was not in a correct format.");
                Token(format[pos + 1], 1);
                pos += 2;
                break;
            default: {
                const int count = IsSpecifier(c) ? RepeatCount(format, pos) : 1;
                Token(c, count);
                pos += static_cast<size_t>(count);
            }
            }
        }
    }

private:
    static bool IsSpecifier(char c)
    {
        return std::string_view("dMyhHmsfFtzKg").find(c) != std::string_view::npos;
    }

    static int RepeatCount(std::string_view format, size_t pos)
    {
        size_t end = pos + 1;
        while (end < format.size() && format[end] == format[pos]) ++end;
        return static_cast<int>(end - pos);
    }

    size_t Quoted(std::string_view format, size_t pos)
    {
        const char quote = format[pos++];
        while (pos < format.size()) {
            const char c = format[pos];
            if (c == quote) return pos + 1;
            if (c == '\\' && pos + 1 < format.size()) {
                pos = Escaped(format, pos + 1);
                continue;
            }
            _out.push_back(c);
            ++pos;
        }
        throw FormatException("Cannot find a matching quote character for the character '" +
                              std::string(1, quote) + "'.");
    }

    // Copies the whole code point at pos.
    size_t Escaped(std::string_view format, size_t pos)
    {
        if (pos >= format.size()) throw FormatException("Input string was not in a correct format.");
        const size_t length = Utf16::DecodeAt(format, pos).ByteLength;
        _out.append(format.substr(pos, length));
        return pos + length;
    }

    void Token(char c, int count)
    {
        const int digits = std::min(count, kMaxFieldDigits);
        switch (c) {
        case 'd':
            if (count <= kMaxFieldDigits)
                AppendDigits(_out, _fields.Day, count);
            else
                _out.append(count == 3 ? _dates.AbbreviatedDayNames[_fields.DayOfWeek]
                                       : _dates.DayNames[_fields.DayOfWeek]);
            break;
        case 'M':
            if (count <= kMaxFieldDigits)
                AppendDigits(_out, _fields.Month, count);
            else
                _out.append(count == 3 ? _dates.AbbreviatedMonthNames[_fields.Month - 1]
                                       : _dates.MonthNames[_fields.Month - 1]);
            break;
        case 'y':
            AppendDigits(_out, count <= kMaxFieldDigits ? _fields.Year % kYearShortModulus : _fields.Year, count);
            break;
        case 'h':
            AppendDigits(_out, _fields.Hour % kTwelveHours == 0 ? kTwelveHours : _fields.Hour % kTwelveHours,
                         digits);
            break;
        case 'H':
            AppendDigits(_out, _fields.Hour, digits);
            break;
        case 'm':
            AppendDigits(_out, _fields.Minute, digits);
            break;
        case 's':
            AppendDigits(_out, _fields.Second, digits);
            break;
        case 'f':
        case 'F':
            Fraction(c == 'F', count);
            break;
        case 't': {
            const std::string& designator = _fields.Hour < kTwelveHours ? _dates.AMDesignator : _dates.PMDesignator;
            _out.append(count == 1 ? designator.substr(0, Utf16::DecodeAt(designator, 0).ByteLength) : designator);
            break;
        }
        case 'z':
            Offset(count);
            break;
        case 'K':
            if (_offsetMinutes == 0)
                _out.push_back('Z');
            else
                Offset(3);
            break;
        case 'g':
            _out.append(kEraName);
            break;
        case ':':
            _out.append(_dates.TimeSeparator);
            break;
        case '/':
            _out.append(_dates.DateSeparator);
            break;
        default:
            _out.push_back(c);
        }
    }

    void Fraction(bool trimZeros, int count)
    {
        if (count > kFractionDigits) throw FormatException("Input string was not in a correct format.");
        int64_t value = _fields.Fraction / kPowersOfTen[kFractionDigits - count];
        if (!trimZeros) {
            AppendDigits(_out, value, count);
            return;
        }
        while (count > 0 && value % 10 == 0) {
            value /= 10;
            --count;
        }
        if (count > 0)
            AppendDigits(_out, value, count);
        else if (!_out.empty() && _out.back() == '.')
            _out.pop_back(); // "ss.FFF" on a whole second shows no dangling point
    }

    void Offset(int count)
    {
        const int magnitude = std::abs(_offsetMinutes);
        _out.push_back(_offsetMinutes < 0 ? '-' : '+');
        AppendDigits(_out, magnitude / kMinutesPerHour, std::min(count, kMaxFieldDigits));
        if (count >= 3) {
            _out.push_back(':');
            AppendDigits(_out, magnitude % kMinutesPerHour, kMaxFieldDigits);
        }
    }

    const Fields& _fields;
    const DateTimeFormatInfo& _dates;
    int _offsetMinutes;
    std::string& _out;
};

} // namespace

const DateTime DateTime::MinValue{};
const DateTime DateTime::MaxValue = DateTime::FromTicksUnchecked(DateTime::MaxTicks);
const DateTime DateTime::UnixEpoch = DateTime::FromTicksUnchecked(DateTime::UnixEpochTicks);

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
    if (!IsValidDate(year, month, day)) throw std::out_of_range("DateTime: invalid date");
    if (hour < 0 || hour > kMaxHour || minute < 0 || minute > kMaxMinute || second < 0 || second > kMaxSecond ||
        millisecond < 0 || millisecond > kMaxMillisecond)
        throw std::out_of_range("DateTime: invalid time of day");
    _ticks = DateToTicks(year, month, day) + hour * TimeSpan::TicksPerHour + minute * TimeSpan::TicksPerMinute +
             second * TimeSpan::TicksPerSecond + millisecond * TimeSpan::TicksPerMillisecond;
}

bool DateTime::IsLeapYear(int year)
{
    if (year < MinYear || year > MaxYear) throw std::out_of_range("DateTime: year out of range");
    return IsLeap(year);
}

int DateTime::DaysInMonth(int year, int month)
{
    if (year < MinYear || year > MaxYear || month < 1 || month > MonthsPerYear)
        throw std::out_of_range("DateTime: year or month out of range");
    return DaysIn(year, month);
}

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
    return static_cast<int>(_ticks / TimeSpan::TicksPerHour % HoursPerDay);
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
    return FromTicksUnchecked(_ticks - _ticks % TimeSpan::TicksPerDay);
}

TimeSpan DateTime::TimeOfDay() const
{
    return TimeSpan(_ticks % TimeSpan::TicksPerDay);
}

DateTime DateTime::Add(TimeSpan span) const
{
    const int64_t delta = span.Ticks();
    if (delta > MaxTicks - _ticks || delta < -_ticks) throw std::out_of_range("DateTime: result out of range");
    return FromTicksUnchecked(_ticks + delta);
}

DateTime DateTime::AddMilliseconds(double ms) const
{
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
    if (!IsValidDate(year, month, day)) return std::nullopt;
    const int64_t dateTicks = DateToTicks(year, month, day);
    if (cursor.AtEnd()) return FromTicksUnchecked(dateTicks);

    if (!cursor.AcceptEither('T', 't') && !cursor.Accept(' ')) return std::nullopt;
    int hour = 0;
    int minute = 0;
    int second = 0;
    int64_t fractionTicks = 0;
    if (!cursor.Digits(2, hour) || !cursor.Accept(':') || !cursor.Digits(2, minute)) return std::nullopt;
    if (cursor.Accept(':')) {
        if (!cursor.Digits(2, second)) return std::nullopt;
        if (cursor.Accept('.') && !cursor.Fraction(fractionTicks)) return std::nullopt;
    }
    const bool endOfDay = hour == kEndOfDayHour && minute == 0 && second == 0 && fractionTicks == 0;
    if ((hour > kMaxHour && !endOfDay) || minute > kMaxMinute || second > kMaxSecond) return std::nullopt;

    int offsetMinutes = 0;
    if (!cursor.AtEnd()) {
        const auto zone = ReadZone(cursor);
        if (!zone || !cursor.AtEnd()) return std::nullopt;
        offsetMinutes = *zone;
    }

    const int64_t ticks = dateTicks + hour * TimeSpan::TicksPerHour + minute * TimeSpan::TicksPerMinute +
                          second * TimeSpan::TicksPerSecond + fractionTicks -
                          offsetMinutes * TimeSpan::TicksPerMinute;
    if (ticks < 0 || ticks > MaxTicks) return std::nullopt;
    return FromTicksUnchecked(ticks);
}

std::string DateTime::ToString(std::string_view format, const Culture* culture, int offsetMinutes) const
{
    const DateTimeFormatInfo& dates = (culture ? *culture : Culture::Invariant()).Dates();
    const DateTimeFormatInfo& invariant = Culture::Invariant().Dates();
    if (format.empty()) format = "G";

    std::string composed; // storage for the standard formats built of two patterns
    const auto both = [&composed](const std::string& date, const std::string& time) -> std::string_view {
        composed = date + " " + time;
        return composed;
    };
    std::string_view pattern = format;
    const DateTimeFormatInfo* names = &dates;
    if (format.size() == 1) {
        switch (format[0]) {
        case 'd': pattern = dates.ShortDatePattern; break;
        case 'D': pattern = dates.LongDatePattern; break;
        case 't': pattern = dates.ShortTimePattern; break;
        case 'T': pattern = dates.LongTimePattern; break;
        case 'g': pattern = both(dates.ShortDatePattern, dates.ShortTimePattern); break;
        case 'G': pattern = both(dates.ShortDatePattern, dates.LongTimePattern); break;
        case 'f': pattern = both(dates.LongDatePattern, dates.ShortTimePattern); break;
        case 'F': pattern = both(dates.LongDatePattern, dates.LongTimePattern); break;
        case 'O':
        case 'o': pattern = kRoundTripPattern; names = &invariant; break;
        case 's': pattern = kSortablePattern; names = &invariant; break;
        // These two name UTC in their text, so they show it whatever the offset.
        case 'u': pattern = kUniversalSortablePattern; names = &invariant; offsetMinutes = 0; break;
        case 'R':
        case 'r': pattern = kRfc1123Pattern; names = &invariant; offsetMinutes = 0; break;
        default: throw FormatException("Input string was not in a correct format.");
        }
    }

    const int64_t shift = static_cast<int64_t>(offsetMinutes) * TimeSpan::TicksPerMinute;
    if (shift > MaxTicks - _ticks || shift < -_ticks)
        throw std::out_of_range("DateTime: the offset moves the instant out of range");
    std::string out;
    out.reserve(pattern.size() * 2);
    CustomFormatter(FieldsOf(_ticks + shift), *names, offsetMinutes, out).Run(pattern);
    return out;
}

std::string DateTime::ToIsoString() const
{
    return ToString("O");
}

} // namespace Platform
