// DateTime::ToString: the .NET custom and standard date-time formats over one instant's fields.
#include "Platform/Core/DateTime.h"

#include "Platform/Core/CalendarInternal.h"
#include "Platform/Core/Culture.h"
#include "Platform/Core/Decimal.h"
#include "Platform/Core/Utf16.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <stdexcept>

namespace Platform {

namespace {

using namespace Calendar;

// Turns an instant into text by running a format pattern over its calendar and clock fields.
// DateTime::ToString resolves a one-character standard format to a pattern and picks the culture
// data, then shifts the ticks by the offset, splits them into Fields and hands everything to a
// CustomFormatter. The formatter walks the pattern once, left to right, and each step appends to
// the same output string. An invalid format throws, so no partial text is returned.
constexpr int kTwelveHours = 12;
constexpr int kMaxFieldDigits = 2;
constexpr int kYearShortModulus = 100;
constexpr std::string_view kEraName = "A.D.";
// The separators are quoted so that Token does not swap in a culture's own; the closing K prints
// the zone.
constexpr std::string_view kRoundTripPattern = "yyyy'-'MM'-'dd'T'HH':'mm':'ss'.'fffffffK";
constexpr std::string_view kSortablePattern = "yyyy'-'MM'-'dd'T'HH':'mm':'ss";
constexpr std::string_view kUniversalSortablePattern = "yyyy'-'MM'-'dd HH':'mm':'ss'Z'";
// GMT has to stay quoted, because a bare M would be read as the month.
constexpr std::string_view kRfc1123Pattern = "ddd, dd MMM yyyy HH':'mm':'ss 'GMT'";

// Indexed by the number of fraction digits to drop: index 4 holds 10'000, which cuts seven digits
// down to three.
constexpr std::array<int64_t, kFractionDigits + 1> kPowersOfTen = {1,      10,      100,       1'000,
                                                                   10'000, 100'000, 1'000'000, 10'000'000};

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

// Expects ticks already shifted and within 0..MaxTicks, since negative ticks would give negative
// clock fields. A clock field is the count of whole units since tick 0, modulo the next larger
// unit: 10:30 on the first day is 630 minutes, and 630 % 60 = 30.
Fields FieldsOf(int64_t ticks)
{
    const CivilDate civil = Civil(ticks);
    return {civil.Year,
            civil.Month,
            civil.Day,
            static_cast<int>(ticks / TimeSpan::TicksPerHour % kHoursPerDay),
            static_cast<int>(ticks / TimeSpan::TicksPerMinute % kMinutesPerHour),
            static_cast<int>(ticks / TimeSpan::TicksPerSecond % kSecondsPerMinute),
            ticks % TimeSpan::TicksPerSecond,
            DayOfWeekOf(ticks)};
}

// Collects digits from the lowest up, then writes them reversed after the zero padding. The value
// must not be negative. minDigits pads but does not cut: 5 with 2 gives "05", 2024 with 2 gives
// "2024". The do-while makes zero yield one digit.
void AppendDigits(std::string& out, int64_t value, int minDigits)
{
    std::array<char, 24> buffer{};
    int length = 0;
    do {
        buffer[length++] = static_cast<char>('0' + value % 10);
        value /= 10;
    } while (value > 0);
    for (int i = length; i < minDigits; ++i)
        out.push_back('0');
    while (length > 0)
        out.push_back(buffer[--length]);
}

// The .NET custom date-time format language over one instant's fields.
class CustomFormatter
{
public:
    CustomFormatter(const Fields& fields, const DateTimeFormatInfo& dates, int offsetMinutes,
                    std::string& out)
        : _fields(fields), _dates(dates), _offsetMinutes(offsetMinutes), _out(out)
    {
    }

    // Each branch must move pos past what it consumed, or the loop would not end.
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
                // A specifier takes its whole run as one token, so "dddd" is one day name. Other
                // characters go one at a time, so "//" gives two separators and the bytes of a
                // multi-byte character are copied in order.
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
        while (end < format.size() && format[end] == format[pos])
            ++end;
        return static_cast<int>(end - pos);
    }

    // Starts at the opening quote and returns the position after the matching one. The other kind
    // of quote is plain text inside.
    size_t Quoted(std::string_view format, size_t pos)
    {
        const char quote = format[pos++];
        while (pos < format.size()) {
            const char c = format[pos];
            if (c == quote) return pos + 1;
            // An escaped quote is copied here and so does not close the section.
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
        // A backslash that ends the format has nothing to escape.
        if (pos >= format.size()) throw FormatException("Input string was not in a correct format.");
        const size_t length = Utf16::DecodeAt(format, pos).ByteLength;
        _out.append(format.substr(pos, length));
        return pos + length;
    }

    void Token(char c, int count)
    {
        // Clock fields never pad past two digits, so "HHHH" prints the same as "HH".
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
            // Takes count rather than digits, so long runs keep padding: 2005 gives "5" for "y",
            // "05" for "yy", "2005" for "yyy" and "02005" for "yyyyy".
            AppendDigits(_out, count <= kMaxFieldDigits ? _fields.Year % kYearShortModulus : _fields.Year,
                         count);
            break;
        case 'h':
            // Hours 0 and 12 both show as 12, and 13 shows as 1.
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
            const std::string& designator =
                _fields.Hour < kTwelveHours ? _dates.AMDesignator : _dates.PMDesignator;
            _out.append(count == 1 ? designator.substr(0, Utf16::DecodeAt(designator, 0).ByteLength)
                                   : designator);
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

    // Cuts the fraction to count digits without rounding: 1'239'999 ticks with "fff" gives "123".
    void Fraction(bool trimZeros, int count)
    {
        // Must come before the table lookup, whose index would otherwise be negative.
        if (count > kFractionDigits) throw FormatException("Input string was not in a correct format.");
        int64_t value = _fields.Fraction / kPowersOfTen[kFractionDigits - count];
        if (!trimZeros) {
            AppendDigits(_out, value, count);
            return;
        }
        // Lowering count along with value keeps leading zeros: .0500000 with "FFF" goes from 50
        // and 3 to 5 and 2, giving "05".
        while (count > 0 && value % 10 == 0) {
            value /= 10;
            --count;
        }
        if (count > 0)
            AppendDigits(_out, value, count);
        else if (!_out.empty() && _out.back() == '.')
            _out.pop_back(); // "ss.FFF" on a whole second shows no dangling point
    }

    // One or two letters print hours only, three or more add minutes: 330 gives "+5", "+05" and
    // "+05:30". Zero takes the plus sign.
    void Offset(int count)
    {
        // The sign is written separately because AppendDigits cannot take a negative value.
        const int magnitude = std::abs(_offsetMinutes);
        _out.push_back(_offsetMinutes < 0 ? '-' : '+');
        AppendDigits(_out, magnitude / kMinutesPerHour, std::min(count, kMaxFieldDigits));
        if (count >= 3) {
            _out.push_back(':');
            AppendDigits(_out, magnitude % kMinutesPerHour, kMaxFieldDigits);
        }
    }

    // References only, so the fields, culture data and output must outlive Run.
    const Fields& _fields;
    const DateTimeFormatInfo& _dates;
    int _offsetMinutes;
    std::string& _out;
};

} // namespace

std::string DateTime::ToString(std::string_view format, const Culture* culture, int offsetMinutes) const
{
    const DateTimeFormatInfo& dates = (culture ? *culture : Culture::Invariant()).Dates();
    const DateTimeFormatInfo& invariant = Culture::Invariant().Dates();
    if (format.empty()) format = "G";

    std::string composed; // storage for the standard formats built of two patterns
    // The returned view points into composed, which therefore has to live until the pattern has
    // been run.
    const auto both = [&composed](const std::string& date, const std::string& time) -> std::string_view {
        composed = date + " " + time;
        return composed;
    };
    std::string_view pattern = format;
    const DateTimeFormatInfo* names = &dates;
    // Only a lone character is a standard format; anything longer is already a custom pattern.
    if (format.size() == 1) {
        switch (format[0]) {
        case 'd':
            pattern = dates.ShortDatePattern;
            break;
        case 'D':
            pattern = dates.LongDatePattern;
            break;
        case 't':
            pattern = dates.ShortTimePattern;
            break;
        case 'T':
            pattern = dates.LongTimePattern;
            break;
        case 'g':
            pattern = both(dates.ShortDatePattern, dates.ShortTimePattern);
            break;
        case 'G':
            pattern = both(dates.ShortDatePattern, dates.LongTimePattern);
            break;
        case 'f':
            pattern = both(dates.LongDatePattern, dates.ShortTimePattern);
            break;
        case 'F':
            pattern = both(dates.LongDatePattern, dates.LongTimePattern);
            break;
        case 'O':
        case 'o':
            pattern = kRoundTripPattern;
            names = &invariant;
            break;
        case 's':
            pattern = kSortablePattern;
            names = &invariant;
            break;
        // These two name UTC in their text, so they show it whatever the offset.
        case 'u':
            pattern = kUniversalSortablePattern;
            names = &invariant;
            offsetMinutes = 0;
            break;
        case 'R':
        case 'r':
            pattern = kRfc1123Pattern;
            names = &invariant;
            offsetMinutes = 0;
            break;
        default:
            throw FormatException("Input string was not in a correct format.");
        }
    }

    const int64_t shift = static_cast<int64_t>(offsetMinutes) * TimeSpan::TicksPerMinute;
    // Checks the room left on either side before adding: at tick 0, an offset of -60 is below -0
    // and throws.
    if (shift > MaxTicks - _ticks || shift < -_ticks)
        throw std::out_of_range("DateTime: the offset moves the instant out of range");
    std::string out;
    out.reserve(pattern.size() * 2);
    // The temporary Fields lives until the end of this full expression, which covers the Run call.
    CustomFormatter(FieldsOf(_ticks + shift), *names, offsetMinutes, out).Run(pattern);
    return out;
}

std::string DateTime::ToIsoString() const
{
    // The default offset of 0 is what makes K print "Z".
    return ToString("O");
}

} // namespace Platform
