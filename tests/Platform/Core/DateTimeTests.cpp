/*
 * Tests DateTime as a count of 100-nanosecond ticks from 0001-01-01 to the end of 9999, always in
 * UTC. Text is parsed to ticks, ticks are split into calendar fields, shifted, converted to Unix
 * time and formatted back, and the edges of the range are tried at each step. Failure has two
 * forms that the tests keep apart: parsing and the Unix conversions return an empty optional,
 * while constructors, arithmetic and formatting throw. Tables hold the parse and format cases, and
 * expected instants come from At.
 */
#include "Platform/Core/Culture.h"
#include "Platform/Core/DateTime.h"
#include "Platform/Core/Decimal.h"
#include "Platform/Core/Random.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

using Platform::Culture;
using Platform::DateTime;
using Platform::TimeSpan;

namespace {

// Builds an expected instant. The constructor is used down to whole seconds, and extraTicks adds
// the fraction at 10,000,000 ticks per second: 1'230'000 is 0.123 s. The addition goes through the
// range check, so an impossible expectation throws.
DateTime At(int y, int mo, int d, int h = 0, int mi = 0, int s = 0, int64_t extraTicks = 0)
{
    return DateTime(y, mo, d, h, mi, s) + TimeSpan(extraTicks);
}

// One row for either parse test. The accepting test dereferences Expected, so its rows must all
// have a value; the rejecting test does not read it and fills in nullopt.
struct ParseCase
{
    const char* Text;
    std::optional<DateTime> Expected;
    const char* Why;
};

} // namespace

TEST(DateTimeParse, ReadsIsoFormsAndConvertsToUtc)
{
    // Offsets are subtracted to reach UTC: 22:00 at -03:00 is 25:00, which is 01:00 the next day.
    // Range is judged after that shift, so 01:00 at +01:00 on the first day is still valid. The
    // row with 1234566500001 needs the digits beyond the eighth, since they alone tell it from an
    // exact half. The literal with Unicode spaces is split so that the hex escape does not take in
    // the digits of the year.
    const std::vector<ParseCase> cases = {
        {"2024-05-01T10:00:00.123Z", At(2024, 5, 1, 10, 0, 0, 1'230'000), "the wire form"},
        {"2024-05-01T10:00:00Z", At(2024, 5, 1, 10), ""},
        {"2024-05-01T10:00:00", At(2024, 5, 1, 10), "no zone counts as UTC"},
        {"2024-05-01T10:00:00+05:30", At(2024, 5, 1, 4, 30), "offset converts to UTC"},
        {"2024-05-01T10:00:00+0530", At(2024, 5, 1, 4, 30), "offset without colon"},
        {"2024-05-01T10:00:00+05", At(2024, 5, 1, 5), "offset hours only"},
        {"2024-05-01T10:00:00-00:00", At(2024, 5, 1, 10), ""},
        {"2024-05-01T22:00:00-03:00", At(2024, 5, 2, 1), "a negative offset crosses into the next day"},
        {"2024-05-01T02:00:00+05:30", At(2024, 4, 30, 20, 30), "a positive offset crosses back a day"},
        {"2024-05-01T10:00:00.5+01:00", At(2024, 5, 1, 9, 0, 0, 5'000'000), "fraction then offset"},
        {"2024-05-01 10:00", At(2024, 5, 1, 10), "space separator, no seconds"},
        {"2024-05-01t10:00:00z", At(2024, 5, 1, 10), "lower-case separator and zone (RFC 3339)"},
        {"2024-05-01", At(2024, 5, 1), "a date alone is midnight UTC"},
        {"  2024-05-01T10:00:00Z \n", At(2024, 5, 1, 10), "ASCII white space around"},
        {"\xC2\xA0"
         "2024-05-01T10:00:00Z\xE3\x80\x80",
         At(2024, 5, 1, 10), "Unicode white space around"},
        {"2024-02-29", At(2024, 2, 29), "leap year"},
        {"2000-02-29", At(2000, 2, 29), "400-year leap"},
        {"2024-05-01T24:00:00Z", At(2024, 5, 2), "24:00 is the next midnight"},
        {"2024-12-31T24:00", At(2025, 1, 1), "24:00 rolls the year"},
        {"0001-01-01T00:00:00Z", DateTime(), "the zero timestamp"},
        {"0001-01-01T01:00:00+01:00", DateTime(), "offset lands exactly on the minimum"},
        {"9999-12-31T23:59:59.9999999Z", DateTime::MaxValue, "the last instant"},
        // Fractions: seven digits kept, the rest rounded half to even.
        {"2024-05-01T10:00:00.1Z", At(2024, 5, 1, 10, 0, 0, 1'000'000), ""},
        {"2024-05-01T10:00:00.1234567Z", At(2024, 5, 1, 10, 0, 0, 1'234'567), "exactly seven"},
        {"2024-05-01T10:00:00.12345678Z", At(2024, 5, 1, 10, 0, 0, 1'234'568), "eighth digit above half"},
        {"2024-05-01T10:00:00.12345674Z", At(2024, 5, 1, 10, 0, 0, 1'234'567), "eighth digit below half"},
        {"2024-05-01T10:00:00.12345665Z", At(2024, 5, 1, 10, 0, 0, 1'234'566),
         "half, kept digit even: stays"},
        {"2024-05-01T10:00:00.12345675Z", At(2024, 5, 1, 10, 0, 0, 1'234'568), "half, kept digit odd: up"},
        {"2024-05-01T10:00:00.1234566500001Z", At(2024, 5, 1, 10, 0, 0, 1'234'567), "just above half"},
        {"2024-05-01T10:00:00.000000000000000000000001Z", At(2024, 5, 1, 10), "a very long fraction"},
        {"2024-12-31T23:59:59.99999999Z", At(2025, 1, 1), "rounding carries into the next year"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.Text) + " (" + c.Why + ")");
        const auto parsed = DateTime::TryParseIso(c.Text);
        ASSERT_TRUE(parsed.has_value());
        // Ticks are compared, so a mismatch prints two plain numbers whose difference shows the
        // size of the error.
        EXPECT_EQ(parsed->Ticks(), c.Expected->Ticks());
    }
}

TEST(DateTimeParse, RejectsInvalidDatesTimesJunkAndOutOfRange)
{
    // The last rows are well-formed text whose result leaves the range. In 59.99999995 the seven
    // kept digits are 9999999 with an exact half behind them; the last kept digit is odd, so it
    // rounds up, one tick past the maximum. 24:00 passes only as exact midnight, and on 9999-12-31
    // that midnight falls in year 10000.
    const std::vector<ParseCase> cases = {
        {"2023-02-29", std::nullopt, "not a leap year"},
        {"1900-02-29", std::nullopt, "century not divisible by 400"},
        {"2024-04-31", std::nullopt, "April has 30 days"},
        {"2024-13-01", std::nullopt, "month 13"},
        {"2024-00-10", std::nullopt, "month 0"},
        {"2024-05-00", std::nullopt, "day 0"},
        {"0000-01-01", std::nullopt, "year 0"},
        {"2024-05-01T25:00:00", std::nullopt, "hour 25"},
        {"2024-05-01T24:00:01", std::nullopt, "24 only as exact midnight"},
        {"2024-05-01T24:00:00.1", std::nullopt, "24 with a fraction"},
        {"2024-05-01T24:30", std::nullopt, "24 with minutes"},
        {"2024-05-01T10:60:00", std::nullopt, "minute 60"},
        {"2024-05-01T10:00:60", std::nullopt, "second 60"},
        {"2024-05-01T10:00:00+24:00", std::nullopt, "offset hour 24"},
        {"2024-05-01T10:00:00+05:60", std::nullopt, "offset minute 60"},
        {"2024-05-01T10:00:00+5:30", std::nullopt, "one-digit offset hour"},
        {"2024-05-01T10:00:00+05:3", std::nullopt, "one-digit offset minute"},
        {"2024-05-01T10:00:00.Z", std::nullopt, "a point without digits"},
        {"2024-05-01T10:00.5", std::nullopt, "fraction without seconds"},
        {"2024-05-01T10", std::nullopt, "hour without minutes"},
        {"2024-05-01T", std::nullopt, "separator without time"},
        {"2024-5-1", std::nullopt, "one-digit month and day"},
        {"24-05-01", std::nullopt, "two-digit year"},
        {"2024/05/01", std::nullopt, "slashes"},
        {"2024-05-01x", std::nullopt, "junk after the date"},
        {"2024-05-01T10:00:00Zjunk", std::nullopt, "junk after the zone"},
        {"2024-05-01T10:00:00 Z", std::nullopt, "space before the zone"},
        {"", std::nullopt, "empty"},
        {"   ", std::nullopt, "only white space"},
        {"junk", std::nullopt, ""},
        {"1714557600", std::nullopt, "numbers are never read as times"},
        {"9999-12-31T24:00:00Z", std::nullopt, "next midnight after the last day"},
        {"9999-12-31T23:59:59.99999995Z", std::nullopt, "rounding passes the maximum"},
        {"9999-12-31T23:00:00-01:00", std::nullopt, "offset passes the maximum"},
        {"0001-01-01T00:00:00+00:01", std::nullopt, "offset falls before the minimum"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.Text) + " (" + c.Why + ")");
        // The refusal must come as an empty optional. An exception, such as the one the
        // constructor throws for month 13, would fail the test.
        EXPECT_FALSE(DateTime::TryParseIso(c.Text).has_value());
    }
}

TEST(DateTimeIso, WritesSevenFractionDigitsAndZ)
{
    // Seven digits are exactly one tick of resolution, and trailing zeros are kept, so every
    // result has the same width and loses nothing.
    EXPECT_EQ(At(2024, 5, 1, 10, 0, 0, 1'230'000).ToIsoString(), "2024-05-01T10:00:00.1230000Z");
    EXPECT_EQ(DateTime::MinValue.ToIsoString(), "0001-01-01T00:00:00.0000000Z");
    EXPECT_EQ(DateTime::MaxValue.ToIsoString(), "9999-12-31T23:59:59.9999999Z");
    EXPECT_EQ(DateTime::UnixEpoch.ToString("O"), "1970-01-01T00:00:00.0000000Z");
    // With an offset, "O" shows local clock time and the offset, which reads back to the same instant.
    const DateTime instant = At(2024, 5, 1, 10, 0, 0, 1'230'000);
    // The offset is in minutes: 330 is 5 h 30 min, moving 10:00 to 15:30.
    const std::string shifted = instant.ToString("O", nullptr, 330);
    EXPECT_EQ(shifted, "2024-05-01T15:30:00.1230000+05:30");
    EXPECT_EQ(DateTime::TryParseIso(shifted), instant);
    // The sign belongs to the offset as a whole. -90 splits into -1 hour and -30 minutes in C++,
    // so the minutes have to lose their sign to print as -01:30.
    EXPECT_EQ(instant.ToString("o", nullptr, -90), "2024-05-01T08:30:00.1230000-01:30");
}

TEST(DateTimeIso, RoundTripsAnyInstant)
{
    // The fixed seed keeps the instants the same from run to run, so a failure can be repeated.
    Platform::Random random(20240501);
    // Both ends of the range and the epoch are always included, as random picks would hardly ever
    // hit them.
    std::vector<int64_t> ticks = {0, 1, DateTime::UnixEpochTicks, DateTime::MaxTicks, DateTime::MaxTicks - 1};
    for (int i = 0; i < 2000; ++i)
        ticks.push_back(random.NextInt64(DateTime::MaxTicks + 1));
    for (const int64_t t : ticks) {
        const DateTime instant(t);
        const auto back = DateTime::TryParseIso(instant.ToIsoString());
        ASSERT_TRUE(back.has_value()) << instant.ToIsoString();
        EXPECT_EQ(back->Ticks(), t) << instant.ToIsoString();
    }
}

TEST(DateTimeCalendar, EveryDayAgreesWithTheConstructor)
{
    // Walks all 3.65 million days: the tick-to-date split must invert the date-to-tick sum.
    int year = 1;
    int month = 1;
    int day = 1;
    // Stepping by whole days keeps ticks at midnight. The step past the last day still fits in 64
    // bits, so the loop ends normally.
    for (int64_t ticks = 0; ticks <= DateTime::MaxTicks; ticks += TimeSpan::TicksPerDay) {
        const DateTime d(ticks);
        // Assertions that stop the test, because one wrong day would otherwise make the following
        // days fail as well.
        ASSERT_EQ(d.Year(), year);
        ASSERT_EQ(d.Month(), month);
        ASSERT_EQ(d.Day(), day);
        ASSERT_EQ(DateTime(year, month, day).Ticks(), ticks);
        // The expected date is counted forward by hand, with DaysInMonth as the only calendar
        // rule, so it does not depend on the split from ticks being tested.
        if (++day > DateTime::DaysInMonth(year, month)) {
            day = 1;
            if (++month > 12) {
                month = 1;
                ++year;
            }
        }
    }
    // After 9999-12-31 the counters roll over to year 10000. Any other value means that the tick
    // range and the calendar disagree on the number of days.
    EXPECT_EQ(year, 10000);
}

TEST(DateTimeCalendar, FieldsDayOfWeekAndDayOfYear)
{
    // The fraction is 9'876'543 ticks, or 987.6543 ms, so Millisecond must cut to 987 and not
    // round to 988.
    const DateTime leapDay = At(2024, 2, 29, 23, 59, 58, 9'876'543);
    EXPECT_EQ(leapDay.Hour(), 23);
    EXPECT_EQ(leapDay.Minute(), 59);
    EXPECT_EQ(leapDay.Second(), 58);
    EXPECT_EQ(leapDay.Millisecond(), 987);
    // Sunday is 0, which makes Thursday 4. The day of the year counts from 1: 31 days of January
    // plus 29 is 60.
    EXPECT_EQ(leapDay.DayOfWeek(), 4); // Thursday
    EXPECT_EQ(leapDay.DayOfYear(), 60);
    EXPECT_EQ(leapDay.Date(), At(2024, 2, 29));
    EXPECT_EQ(leapDay.TimeOfDay().Ticks(), leapDay.Ticks() - At(2024, 2, 29).Ticks());
    // 2000 is divisible by 400 and has 366 days; 1900 is divisible by 100 alone and has 365.
    EXPECT_EQ(At(2000, 12, 31).DayOfYear(), 366);
    EXPECT_EQ(At(1900, 12, 31).DayOfYear(), 365);
    EXPECT_EQ(DateTime::MinValue.DayOfWeek(), 1); // 0001-01-01 was a Monday
    EXPECT_EQ(DateTime::MaxValue.DayOfWeek(), 5); // 9999-12-31 a Friday
    EXPECT_EQ(At(2024, 5, 1).DayOfWeek(), 3);     // Wednesday
}

TEST(DateTimeCalendar, ConstructorRejectsInvalidParts)
{
    struct Case
    {
        int Y, Mo, D, H, Mi, S, Ms;
    };
    // Each row has a single bad field, so no other check can hide a missing one. Hour 24 is
    // refused here although the ISO parser accepts it as the next midnight, and second 60 is
    // refused as there are no leap seconds.
    const Case cases[] = {
        {2023, 2, 29, 0, 0, 0, 0}, {0, 1, 1, 0, 0, 0, 0},     {10000, 1, 1, 0, 0, 0, 0},
        {2024, 0, 1, 0, 0, 0, 0},  {2024, 1, 32, 0, 0, 0, 0}, {2024, 1, 1, 24, 0, 0, 0},
        {2024, 1, 1, 0, 60, 0, 0}, {2024, 1, 1, 0, 0, 60, 0}, {2024, 1, 1, 0, 0, 0, 1000},
        {2024, 1, 1, -1, 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Y << "-" << c.Mo << "-" << c.D << " " << c.H << ":" << c.Mi
                                        << ":" << c.S << "." << c.Ms);
        EXPECT_THROW(DateTime(c.Y, c.Mo, c.D, c.H, c.Mi, c.S, c.Ms), std::out_of_range);
    }
    // The constructor from ticks has limits of its own, tested one tick outside each end.
    EXPECT_THROW(DateTime(-1), std::out_of_range);
    EXPECT_THROW(DateTime(DateTime::MaxTicks + 1), std::out_of_range);
    EXPECT_THROW((void)DateTime::DaysInMonth(2024, 13), std::out_of_range);
}

TEST(DateTimeArithmetic, AddsWithinRangeAndThrowsOutside)
{
    const DateTime start = At(2024, 5, 1, 10);
    EXPECT_EQ(start.AddMinutes(15), At(2024, 5, 1, 10, 15));
    // 1.5 s is 15,000,000 ticks: one whole second and the 5'000'000 left over.
    EXPECT_EQ(start.AddSeconds(1.5), At(2024, 5, 1, 10, 0, 1, 5'000'000));
    EXPECT_EQ(start.AddMilliseconds(-0.5), start - TimeSpan(5'000));
    // 0.00005 ms is half a tick, which is cut to zero.
    EXPECT_EQ(start.AddMilliseconds(0.00005), start) << "below a tick truncates away";
    EXPECT_EQ(start.AddDays(-1), At(2024, 4, 30, 10));
    EXPECT_EQ(start.AddHours(14), At(2024, 5, 2));
    EXPECT_EQ((At(2024, 5, 2) - start).Ticks(), 14 * TimeSpan::TicksPerHour);
    // Subtracting the full range from the maximum lands on tick 0, which is still inside.
    EXPECT_EQ(DateTime::MaxValue - TimeSpan(DateTime::MaxTicks), DateTime::MinValue);

    EXPECT_THROW((void)DateTime::MaxValue.Add(TimeSpan(1)), std::out_of_range);
    EXPECT_THROW((void)DateTime::MinValue.AddMilliseconds(-1), std::out_of_range);
    // 1e12 days is about 8.6e23 ticks, far beyond 64 bits. Converting such a double to an integer
    // is undefined in C++, so the range has to be tested while the value is still a double.
    EXPECT_THROW((void)start.AddDays(1e12), std::out_of_range);
    // NaN makes every ordering comparison false, so a check of the form "below the minimum or
    // above the maximum" would let it through.
    EXPECT_THROW((void)start.AddSeconds(std::numeric_limits<double>::quiet_NaN()), std::out_of_range);
    // The sum itself would overflow a signed 64-bit integer, so the limit must be checked without
    // first adding.
    EXPECT_THROW((void)start.Add(TimeSpan(std::numeric_limits<int64_t>::max())), std::out_of_range);
}

TEST(DateTimeUnix, ConvertsBothWaysAtTheRangeEnds)
{
    // 719,162 days lie between 0001-01-01 and 1970-01-01, and 719,162 * 86,400 gives this number
    // of seconds.
    constexpr int64_t kFirstSecond = -62'135'596'800;
    // The last whole second of 9999; one more would be the start of year 10000.
    constexpr int64_t kLastSecond = 253'402'300'799;
    EXPECT_EQ(DateTime::FromUnixSeconds(0), DateTime::UnixEpoch);
    EXPECT_EQ(DateTime::FromUnixSeconds(kFirstSecond), DateTime::MinValue);
    EXPECT_EQ(DateTime::FromUnixSeconds(kLastSecond), At(9999, 12, 31, 23, 59, 59));
    EXPECT_FALSE(DateTime::FromUnixSeconds(kFirstSecond - 1));
    EXPECT_FALSE(DateTime::FromUnixSeconds(kLastSecond + 1));
    // A second is 10,000,000 ticks, so the limits have to be tested before multiplying, or extreme
    // inputs would overflow and could wrap to a date that looks valid.
    EXPECT_FALSE(DateTime::FromUnixSeconds(std::numeric_limits<int64_t>::max())) << "no overflow";
    EXPECT_FALSE(DateTime::FromUnixSeconds(std::numeric_limits<int64_t>::min()));

    EXPECT_EQ(DateTime::FromUnixMilliseconds(kFirstSecond * 1000), DateTime::MinValue);
    // The last whole millisecond ends in .999, or 9'990'000 ticks; the 9,999 ticks between it and
    // MaxValue cannot be reached from milliseconds.
    EXPECT_EQ(DateTime::FromUnixMilliseconds(kLastSecond * 1000 + 999),
              At(9999, 12, 31, 23, 59, 59, 9'990'000));
    EXPECT_FALSE(DateTime::FromUnixMilliseconds(kFirstSecond * 1000 - 1));
    EXPECT_FALSE(DateTime::FromUnixMilliseconds(kLastSecond * 1000 + 1000));
    EXPECT_FALSE(DateTime::FromUnixMilliseconds(std::numeric_limits<int64_t>::max()));
    EXPECT_EQ(DateTime::FromUnixMilliseconds(-1), DateTime::UnixEpoch - TimeSpan::FromMilliseconds(1));

    EXPECT_EQ(DateTime::MinValue.ToUnixSeconds(), kFirstSecond);
    EXPECT_EQ(DateTime::MaxValue.ToUnixSeconds(), kLastSecond);
    // MaxValue lies almost a millisecond later than .999, and that remainder is dropped. The
    // result is therefore still accepted by FromUnixMilliseconds.
    EXPECT_EQ(DateTime::MaxValue.ToUnixMilliseconds(), kLastSecond * 1000 + 999);
    EXPECT_EQ(At(2024, 5, 1, 10).ToUnixSeconds(), 1'714'557'600);
    // Before the epoch the conversions floor: 1 tick early is second -1 and millisecond -1.
    EXPECT_EQ((DateTime::UnixEpoch - TimeSpan(1)).ToUnixSeconds(), -1);
    EXPECT_EQ((DateTime::UnixEpoch - TimeSpan(1)).ToUnixMilliseconds(), -1);
    // -1.5 s floors to -2, where plain integer division would give -1.
    EXPECT_EQ((DateTime::UnixEpoch - TimeSpan::FromMilliseconds(1500)).ToUnixSeconds(), -2);
    // Whole milliseconds survive the round trip on both sides of the epoch, so the negative value
    // checks that flooring does not move an exact one.
    for (const int64_t ms : {int64_t{-1'234'567'890'123}, int64_t{0}, int64_t{1'714'557'600'123}})
        EXPECT_EQ(DateTime::FromUnixMilliseconds(ms)->ToUnixMilliseconds(), ms);
}

namespace {

// A culture unlike the built-in ones, so names and separators visibly come from it.
Culture MakeTestCulture()
{
    Platform::DateTimeFormatInfo dates;
    for (int i = 0; i < 12; ++i) {
        // Names carry the numbers a reader expects: months from 1, so September at index 8 is
        // "Month9", and days from 0 for Sunday, so Wednesday is "Day3".
        dates.MonthNames[i] = "Month" + std::to_string(i + 1);
        dates.AbbreviatedMonthNames[i] = "M" + std::to_string(i + 1);
    }
    for (int i = 0; i < 7; ++i) {
        dates.DayNames[i] = "Day" + std::to_string(i);
        dates.AbbreviatedDayNames[i] = "D" + std::to_string(i);
    }
    dates.AMDesignator = "\xC3\xA0m"; // "àm": the one-letter form must keep the whole first character
    dates.PMDesignator = "\xC3\xA9m";
    dates.ShortDatePattern = "dd.MM.yyyy";
    dates.LongDatePattern = "dddd d MMMM yyyy";
    dates.ShortTimePattern = "HH:mm";
    dates.LongTimePattern = "HH:mm:ss";
    // Differs from the points in ShortDatePattern on purpose. '/' in a format becomes this
    // separator, while a '.' in a pattern is a literal and stays. The time separator works the
    // same way for ':', so "HH:mm" prints as 15.04.
    dates.DateSeparator = "-";
    dates.TimeSeparator = ".";
    // The number conventions keep their defaults, because the tests with this culture format dates
    // and times only.
    return Culture("xx-TEST", Platform::NumberFormatInfo{}, dates);
}

// One format string and the text it must give for the shared instant. The offset is in minutes and
// moves the clock before the fields are read, except for the formats that always show UTC.
struct FormatCase
{
    const char* Format;
    const Culture* CultureToUse; // null: invariant
    int OffsetMinutes;
    const char* Expected;
    const char* Why;
};

} // namespace

TEST(DateTimeFormat, CustomAndStandardFormatsInCultures)
{
    const Culture* enUs = Culture::Find("en-US");
    ASSERT_NE(enUs, nullptr);
    // The table rows store the address of this object, so it has to outlive the loop that formats
    // with them.
    static const Culture test = MakeTestCulture();
    // Wednesday 2024-09-04 15:04:05.1234567 UTC.
    const DateTime instant = At(2024, 9, 4, 15, 4, 5, 1'234'567);

    // A single letter is a standard format, so '%' is needed to use one as a custom specifier: "d"
    // is the short date, "%d" the day. With offset 540, 15:04 plus 9 hours is 24:04, hence 00:04
    // on the 5th. z shows the offset's hours only, so 330 gives +5 and -90 gives -1. Doubled
    // backslashes are C++ escapes; the formatter sees one, which makes the next character literal.
    // Some literals are split because a following 'd' or digit would be read as part of the hex
    // escape.
    const std::vector<FormatCase> cases = {
        {"yyyy-MM-dd HH:mm:ss", nullptr, 0, "2024-09-04 15:04:05", ""},
        {"yy y yyyyy", nullptr, 0, "24 24 02024", "short and padded years"},
        {"M/d/yyyy", nullptr, 0, "9/4/2024", "unpadded month and day"},
        {"MMM MMMM ddd dddd", nullptr, 0, "Sep September Wed Wednesday", "invariant names"},
        {"MMM MMMM ddd dddd", &test, 0, "M9 Month9 D3 Day3", "names from the culture"},
        {"hh h H HHH tt t", nullptr, 0, "03 3 15 15 PM P",
         "12-hour clock; more than two letters stay two digits"},
        {"h tt", enUs, 0, "3 PM", ""},
        {"tt t", &test, 0, "\xC3\xA9m \xC3\xA9", "one-letter designator keeps a whole UTF-8 character"},
        {"%d %M %h %H %m %s %y", nullptr, 0, "4 9 3 15 4 5 24", "single specifiers after %"},
        {"f ff fff ffffff fffffff", nullptr, 0, "1 12 123 123456 1234567", "fractions truncate"},
        {"ss.FFFFFFF", nullptr, 0, "05.1234567", ""},
        {"HH:mm", &test, 0, "15.04", "':' is the culture's time separator"},
        {"dd/MM/yyyy", &test, 0, "04-09-2024", "'/' is the culture's date separator"},
        {"'Day' d, \"at\" HH\\:mm \\h", nullptr, 0, "Day 4, at 15:04 h", "quoted and escaped literals"},
        {"yyyy'\xE5\xB9\xB4'MM\xC2\xB7"
         "dd",
         nullptr, 0,
         "2024\xE5\xB9\xB4"
         "09\xC2\xB7"
         "04",
         "UTF-8 literals pass"},
        {"\\\xE2\x82\xAC", nullptr, 0, "\xE2\x82\xAC", "an escaped multi-byte character stays whole"},
        {"HH:mm zzz zz z K", nullptr, 330, "20:34 +05:30 +05 +5 +05:30", "the offset shifts and shows"},
        {"HH:mm zzz z", nullptr, -90, "13:34 -01:30 -1", ""},
        {"%K", nullptr, 0, "Z", "K alone would be a standard format"},
        {"yyyy-MM-dd HH:mm", nullptr, 540, "2024-09-05 00:04", "the offset can change the date"},
        {"gg yyyy", nullptr, 0, "A.D. 2024", ""},
        // Standard formats.
        {"d", nullptr, 0, "09/04/2024", ""},
        {"d", enUs, 0, "9/4/2024", ""},
        {"d", &test, 0, "04.09.2024", "patterns keep their own literal points"},
        {"D", nullptr, 0, "Wednesday, 04 September 2024", ""},
        {"D", enUs, 0, "Wednesday, September 4, 2024", ""},
        {"t", nullptr, 0, "15:04", ""},
        {"t", enUs, 0, "3:04 PM", ""},
        {"T", enUs, 0, "3:04:05 PM", ""},
        {"g", enUs, 0, "9/4/2024 3:04 PM", ""},
        {"G", nullptr, 0, "09/04/2024 15:04:05", ""},
        {"", nullptr, 0, "09/04/2024 15:04:05", "empty is G"},
        {"f", &test, 0, "Day3 4 Month9 2024 15.04", ""},
        {"s", &test, 330, "2024-09-04T20:34:05", "sortable ignores the culture, shows local time"},
        {"u", enUs, 330, "2024-09-04 15:04:05Z", "universal always shows UTC"},
        {"R", &test, 330, "Wed, 04 Sep 2024 15:04:05 GMT", "RFC 1123: UTC and invariant names"},
        {"O", &test, 0, "2024-09-04T15:04:05.1234567Z", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("\"") + c.Format + "\" (" + c.Why + ")");
        EXPECT_EQ(instant.ToString(c.Format, c.CultureToUse, c.OffsetMinutes), c.Expected);
    }
}

TEST(DateTimeFormat, OptionalFractionDropsZerosAndItsPoint)
{
    // 1'200'000 ticks is the fraction .1200000, and F drops its trailing zeros. When no digit
    // remains, as in the next check, the point before it goes as well.
    EXPECT_EQ(At(2024, 9, 4, 15, 4, 5, 1'200'000).ToString("ss.FFFFFFF"), "05.12");
    EXPECT_EQ(At(2024, 9, 4, 15, 4, 5).ToString("ss.FFF"), "05");
    EXPECT_EQ(At(2024, 9, 4, 15, 4, 5, 1).ToString("ss.FFF"), "05") << "only three digits looked at";
    EXPECT_EQ(At(2024, 9, 4, 0, 4, 5).ToString("h tt"), "12 AM") << "midnight is 12 AM";
    EXPECT_EQ(At(2024, 9, 4, 12, 4, 5).ToString("h tt"), "12 PM");
    // The letter count is a minimum width for year 5: y gives 5, yy 05, yyy 005. Only from 100 on
    // does yy start to cut digits off.
    EXPECT_EQ(At(5, 1, 2).ToString("y yy yyy yyyy"), "5 05 005 0005");
}

TEST(DateTimeFormat, RejectsInvalidFormatsAndShiftsOutOfRange)
{
    const DateTime instant = At(2024, 9, 4, 15, 4, 5);
    // Eight f or F ask for more digits than the seven a tick can supply. The last entry ends in a
    // single backslash with no character left to escape, and "%" has no specifier after it.
    for (const char* format : {"ffffffff", "FFFFFFFF", "'unterminated", "Q", "%", "%%", "yyyy\\"}) {
        SCOPED_TRACE(format);
        EXPECT_THROW((void)instant.ToString(format), Platform::FormatException);
    }
    // Here the format is valid and the shifted local time is what leaves the range, so the
    // exception is out_of_range and not FormatException.
    EXPECT_THROW((void)DateTime::MinValue.ToString("O", nullptr, -60), std::out_of_range);
    EXPECT_THROW((void)DateTime::MaxValue.ToString("O", nullptr, 60), std::out_of_range);
    // With "u" nothing is shifted, so the same offset on the same instant must not throw.
    EXPECT_EQ(DateTime::MaxValue.ToString("u", nullptr, 60), "9999-12-31 23:59:59Z")
        << "u ignores the offset";
}
