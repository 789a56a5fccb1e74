// The Bets tab's texts: local days around midnight in zones east and west of UTC, amounts by
// status (void bets never read as a loss or a gain), heat classes, descriptions of picks.
#include "Bets/BetsFormat.h"

#include "Json/JsonValue.h"
#include "Models/Currencies.h"
#include "TestNames.h"

#include <gtest/gtest.h>

#include <string>

namespace Casino::Bets {
namespace {

// Parses a moment for a case. A function that returns a value cannot use ASSERT, so bad text
// records a failure and the test goes on with MinValue.
Platform::DateTime At(std::string_view iso)
{
    auto moment = Platform::DateTime::TryParseIso(iso);
    EXPECT_TRUE(moment) << iso;
    return moment.value_or(Platform::DateTime::MinValue);
}

Net::JsonValue Json(std::string_view text)
{
    return Net::JsonValue::Parse(text);
}

// One moment seen from one "now". Offset is in minutes east of UTC, so 330 is India and -300 is
// five hours west; Why also becomes the test's name.
struct DayCase
{
    const char* Why;
    const char* Moment;
    const char* Now;
    int Offset;
    const char* Expected;
};

class BetsDayName : public ::testing::TestWithParam<DayCase>
{
};

TEST_P(BetsDayName, NamesTheLocalDay)
{
    const DayCase& c = GetParam();
    EXPECT_EQ(BetsFormat::DayName(At(c.Moment), At(c.Now), c.Offset), c.Expected);
}

// Both moments are shifted by the offset before their days are compared. At 330, 18:31Z becomes
// 00:01 on 3 June, the same day as now at 00:30, while 18:29Z is 23:59 on 2 June. At -300, 00:10Z
// on 3 June is 19:10 on 2 June. The fifth case is 24 hours and 2 minutes old yet two calendar days
// back, so it gets a date and not YESTERDAY. The last starts at the first instant of year 1, where
// going five hours back would leave the calendar.
INSTANTIATE_TEST_SUITE_P(Cases, BetsDayName,
                         ::testing::Values(
                             // 00:30 on 3 June in India is 19:00 UTC on 2 June.
                             DayCase{"a minute after local midnight is today though UTC says yesterday",
                                     "2026-06-02T18:31:00Z", "2026-06-02T19:00:00Z", 330, "TODAY"},
                             DayCase{"a minute before local midnight is yesterday", "2026-06-02T18:29:00Z",
                                     "2026-06-02T19:00:00Z", 330, "YESTERDAY"},
                             // 20:00 on 2 June in New York is 00:00 UTC on 3 June.
                             DayCase{"west of UTC a bet after UTC midnight is still the local evening",
                                     "2026-06-03T00:10:00Z", "2026-06-03T03:00:00Z", -300, "TODAY"},
                             DayCase{"west of UTC the UTC morning before is local yesterday",
                                     "2026-06-02T03:00:00Z", "2026-06-03T03:00:00Z", -300, "YESTERDAY"},
                             DayCase{"the same UTC moments at UTC are two days apart", "2026-06-01T23:59:00Z",
                                     "2026-06-03T00:01:00Z", 0, "MON 1 JUN"},
                             DayCase{"an older day reads weekday day month upper case",
                                     "2026-05-30T12:00:00Z", "2026-06-03T12:00:00Z", 0, "SAT 30 MAY"},
                             DayCase{"a missing time shifted west stays a day and does not throw",
                                     "0001-01-01T00:00:00Z", "2026-06-03T12:00:00Z", -300, ""}),
                         TestNames::From(&DayCase::Why));

TEST(BetsFormatDays, LocalDaysSplitAtLocalMidnightNotAtUtcMidnight)
{
    const int ist = 330;
    // In India 18:29:59Z is 23:59:59 and 18:30:00Z is midnight, so one second moves the day number
    // by exactly one.
    EXPECT_EQ(BetsFormat::LocalDay(At("2026-06-02T18:29:59Z"), ist) + 1,
              BetsFormat::LocalDay(At("2026-06-02T18:30:00Z"), ist));
    // These straddle UTC midnight but are 05:29 and 05:31 on 3 June in India, so they share a day.
    EXPECT_EQ(BetsFormat::LocalDay(At("2026-06-02T23:59:00Z"), ist),
              BetsFormat::LocalDay(At("2026-06-03T00:01:00Z"), ist));
    EXPECT_EQ(BetsFormat::DayCount(1), "1 bet");
    EXPECT_EQ(BetsFormat::DayCount(2), "2 bets");
    // Zero takes the plural; just 1 is singular.
    EXPECT_EQ(BetsFormat::DayCount(0), "0 bets");
}

// The adopted currency outlives a single test, so the destructor resets it to keep rupees out of
// tests that run later in the same process.
class BetsFormatMoney : public ::testing::Test
{
protected:
    BetsFormatMoney() { Models::Currencies::Adopt("INR"); }
    ~BetsFormatMoney() override { Models::Currencies::ResetForTests(); }

    // Builds the entry from JSON as the server would send it, so absent fields go through the real
    // reading code too.
    static Models::BetHistoryEntry Entry(std::string_view json)
    {
        return Models::BetHistoryEntry::FromJson(Json(json));
    }
};

TEST_F(BetsFormatMoney, TheAmountShowsWhatCameBackAndAVoidBetNeverReadsAsWinOrLoss)
{
    // A win shows the whole payout with a plus sign, 25.50, and not the profit of 15.50 over the
    // stake.
    EXPECT_EQ(BetsFormat::AmountText(Entry(R"({"status":"won","stake":"10","payout":"25.5"})")),
              "+\u20b925.50");
    EXPECT_EQ(BetsFormat::AmountText(Entry(R"({"status":"lost","stake":"10","payout":"0.0000"})")),
              "\u20b90.00");
    // An open bet has no result to show, so it gets a dash and not a zero, which would read as a
    // loss.
    EXPECT_EQ(BetsFormat::AmountText(Entry(R"({"status":"open","stake":"10"})")), "\u2014");
    // A void bet's stake came back, whatever the server wrote as its payout.
    EXPECT_EQ(BetsFormat::AmountText(Entry(R"({"status":"void","stake":"10","payout":"0.0000"})")),
              "\u20b910.00");
    // With no payout field at all the stake is still shown, here with a thousands separator.
    EXPECT_EQ(BetsFormat::AmountText(Entry(R"({"status":"void","stake":"1250"})")), "\u20b91,250.00");
}

TEST_F(BetsFormatMoney, TheMetaLineAndDetailReadInLocalTime)
{
    const auto entry = Entry(
        R"({"status":"won","stake":"10","placedAt":"2026-06-02T18:31:05Z","multiplier":"2.456","selection":{"type":"red"}})");
    // 18:31:05Z plus 330 minutes is 00:01:05 on 3 June, so the detail's date moves on a day along
    // with the time.
    EXPECT_EQ(BetsFormat::MetaLine(entry, 330), "00:01 \u00b7 red");
    EXPECT_EQ(BetsFormat::MetaLine(entry, 0), "18:31 \u00b7 red");
    EXPECT_EQ(BetsFormat::DetailTime(entry.PlacedAt, 330), "3 Jun 2026, 00:01:05");
    // The detail pads the multiplier to four decimals, while the list's badge rounds to two.
    EXPECT_EQ(BetsFormat::DetailMultiplier(entry), "2.4560\u00d7");
    EXPECT_EQ(BetsFormat::DetailMultiplier(Entry(R"({"status":"open"})")), "\u2014");
    // Without a selection the separator goes as well, leaving the bare time.
    EXPECT_EQ(BetsFormat::MetaLine(Entry(R"({"placedAt":"2026-06-02T07:05:00Z"})"), 0), "07:05");
}

// Wire is the server's word, Name the part used for styling and Word the text on the pill.
struct StatusCase
{
    const char* Wire;
    const char* Name;
    const char* Word;
};

class BetsStatus : public ::testing::TestWithParam<StatusCase>
{
};

TEST_P(BetsStatus, MapsToItsClassAndPill)
{
    const auto status = Models::InstantStatuses::Parse(GetParam().Wire);
    EXPECT_EQ(BetsFormat::StatusName(status), GetParam().Name);
    EXPECT_EQ(BetsFormat::StatusWord(status), GetParam().Word);
}

// "pending" stands for a status the client does not know: it is styled like an open bet, but its
// pill says UNKNOWN and does not claim the bet is in play.
INSTANTIATE_TEST_SUITE_P(Cases, BetsStatus,
                         ::testing::Values(StatusCase{"open", "open", "IN PLAY"},
                                           StatusCase{"won", "won", "WON"},
                                           StatusCase{"lost", "lost", "LOST"},
                                           StatusCase{"void", "void", "VOID"},
                                           StatusCase{"pending", "open", "UNKNOWN"}),
                         TestNames::From([](const StatusCase& c) { return std::string(c.Wire); }));

struct HeatCase
{
    const char* Multiplier;
    const char* Heat;
    const char* Badge;
};

class BetsHeat : public ::testing::TestWithParam<HeatCase>
{
};

// The class comes from the exact value and the badge from the rounded one, so 1.4999 stays low
// although its badge reads 1.50.
TEST_P(BetsHeat, StepsAtTheThresholdsAndRoundsTheBadgeAwayFromZero)
{
    const auto value = Platform::Decimal::Parse(GetParam().Multiplier);
    EXPECT_EQ(BetsFormat::HeatClass(value), GetParam().Heat);
    EXPECT_EQ(BetsFormat::BadgeValue(value), GetParam().Badge);
}

// Each step includes its lower bound: 1.5 is already mid, 5 high and 20 max, while 4.99 is still
// mid. The halfway value 2.455 goes up to 2.46.
INSTANTIATE_TEST_SUITE_P(
    Cases, BetsHeat,
    ::testing::Values(HeatCase{"1.2", "mult--low", "1.20"}, HeatCase{"1.4999", "mult--low", "1.50"},
                      HeatCase{"1.5", "mult--mid", "1.50"}, HeatCase{"4.99", "mult--mid", "4.99"},
                      HeatCase{"5", "mult--high", "5.00"}, HeatCase{"20", "mult--max", "20.00"},
                      HeatCase{"2.456", "mult--mid", "2.46"}, HeatCase{"2.455", "mult--mid", "2.46"}),
    TestNames::From([](const HeatCase& c) { return std::string("x") + c.Multiplier; }));

// Json is the selection as it arrives; Expected is the pick's text in a row's meta line.
struct DescribeCase
{
    const char* Why;
    const char* Json;
    const char* Expected;
};

class BetsDescribe : public ::testing::TestWithParam<DescribeCase>
{
};

TEST_P(BetsDescribe, SaysWhatThePickWas)
{
    EXPECT_EQ(BetsFormat::Describe(Json(GetParam().Json)), GetParam().Expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BetsDescribe,
    ::testing::Values(
        DescribeCase{"null says nothing", "null", ""},
        DescribeCase{"a string is itself", R"("dragon")", "dragon"},
        DescribeCase{"a number as written", "2.50", "2.50"}, DescribeCase{"a bool as a word", "true", "true"},
        DescribeCase{"an array says nothing", "[1,2]", ""},
        DescribeCase{"config pairs in order", R"({"config":{"a":1,"b":"x","c":true,"d":2},"type":"no"})",
                     "a 1 \u00b7 b x \u00b7 c true"},
        DescribeCase{"an empty config falls to the type", R"({"config":{},"type":"red","n":3})", "red"},
        DescribeCase{"a numeric type", R"({"type":7})", "7"},
        DescribeCase{"without config or type the object's own pairs skip nested values",
                     R"({"view":{"x":1},"side":"andar","stake":"10"})", "side andar \u00b7 stake 10"},
        DescribeCase{"an object holding only an array says nothing", R"({"cards":[1,2,3]})", ""}),
    TestNames::From(&DescribeCase::Why));

} // namespace
} // namespace Casino::Bets
