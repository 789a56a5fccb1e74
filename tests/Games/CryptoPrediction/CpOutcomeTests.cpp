// A price round's outcome read from the server's JSON: prices kept as the wire's text, the void
// rule, the horizon, the sources line, the verdict word, and the time of day at a fixed offset.
#include "Games/CryptoPrediction/CpOutcome.h"

#include "Json/JsonValue.h"
#include "TestNames.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>

namespace Casino::Games::CryptoPrediction {
namespace {

using Net::JsonValue;

CpOutcome Read(std::string_view json)
{
    return CpOutcome::FromJson(JsonValue::Parse(json));
}

TEST(CpOutcomeRead, AbsentOrNullIsTheDefaultRecord)
{
    // A value never set and a parsed null take the same path to the default record.
    for (const JsonValue& json : {JsonValue(), JsonValue::Parse("null")}) {
        const CpOutcome outcome = CpOutcome::FromJson(json);
        EXPECT_FALSE(outcome.IsResolved());
        EXPECT_FALSE(outcome.HasTerms());
        // No list at all, which differs from the present but empty list that a mistyped member
        // gives further down.
        EXPECT_FALSE(outcome.Sources.has_value());
        EXPECT_EQ(outcome.SourceList(), "");
        EXPECT_EQ(outcome.Verdict(), "");
    }
}

TEST(CpOutcomeRead, PricesStayAsTheWireWroteThem)
{
    // The anchor price is a JSON number and the settlement price a string; both end up as text.
    // The two times likewise mix a number and a string and both end up as integers.
    const CpOutcome outcome =
        Read(R"({"status":"resolved","symbol":"BTC/USDT","anchorPrice":12.5,)"
             R"("settlePrice":"12.50","anchorAt":1700000000000,"settleAt":"1700000010000",)"
             R"("direction":"flat","sources":["walk"]})");
    EXPECT_EQ(outcome.AnchorPrice, "12.5");
    EXPECT_EQ(outcome.SettlePrice, "12.50");
    // The field keeps "12.50" with its zero; trimming happens in Show, when the price is
    // displayed.
    EXPECT_EQ(CpOutcome::Show(outcome.SettlePrice), "12.5");
    EXPECT_EQ(outcome.AnchorAtMs, 1700000000000);
    EXPECT_EQ(outcome.SettleAtMs, 1700000010000);
    // 1700000010000 minus 1700000000000 is 10000 ms, so 10 seconds.
    EXPECT_EQ(outcome.HorizonSeconds(), 10);
    EXPECT_TRUE(outcome.HasTerms());
    EXPECT_TRUE(outcome.IsResolved());
    EXPECT_EQ(outcome.Verdict(), "UNCHANGED");
}

TEST(CpOutcomeRead, MistypedMembersTakeTheirDefaults)
{
    // Each member has a type or text its reader can't use: an object, an array, a word for a time,
    // a boolean for a time and a bare string for the list. None of them may spoil the rest of the
    // record.
    const CpOutcome outcome = Read(R"({"status":{"x":1},"symbol":[1],"anchorAt":"soon","settleAt":true,)"
                                   R"("sources":"walk","direction":null})");
    EXPECT_FALSE(outcome.Status.has_value());
    EXPECT_FALSE(outcome.Symbol.has_value());
    EXPECT_EQ(outcome.AnchorAtMs, 0);
    EXPECT_EQ(outcome.SettleAtMs, 0);
    // ASSERT rather than EXPECT, because the next line dereferences the optional and the test has
    // to stop if it is empty.
    ASSERT_TRUE(outcome.Sources.has_value());
    EXPECT_TRUE(outcome.Sources->empty());
    EXPECT_FALSE(outcome.IsResolved());
}

TEST(CpOutcomeRead, SourcesKeepTheirOrderAndGaps)
{
    const CpOutcome outcome = Read(R"({"sources":["A",7,null,"B",{"n":1}]})");
    // The number 7 turns into text, while null and the object become empty entries that keep their
    // place. Five entries therefore give four separators, with nothing between the second and
    // third and nothing after the last.
    EXPECT_EQ(outcome.SourceList(), "A \u00b7 7 \u00b7  \u00b7 B \u00b7 ");
}

struct ResolvedCase
{
    std::string_view Status;
    // An empty text is a third case: the member is sent, but with no direction in it.
    std::string_view Direction; // "-": the member is absent
    bool Resolved;
    std::string_view Verdict;
    std::string_view Why;
};

class CpOutcomeResolved : public ::testing::TestWithParam<ResolvedCase>
{
};

// IsResolved and Verdict are independent. Status "void" with direction "up" is not resolved and
// still has the verdict "UP", so code that shows the verdict must ask IsResolved first. The other
// way round, "sideways" counts as resolved but has no word.
TEST_P(CpOutcomeResolved, VoidUnlessResolvedWithADirection)
{
    const ResolvedCase& row = GetParam();
    JsonValue json = JsonValue::Object();
    json.Set("status", row.Status);
    // Leaves the member out instead of setting it empty, so that the missing and the empty
    // direction are both tried.
    if (row.Direction != "-") json.Set("direction", row.Direction);
    const CpOutcome outcome = CpOutcome::FromJson(json);
    EXPECT_EQ(outcome.IsResolved(), row.Resolved);
    EXPECT_EQ(outcome.Verdict(), row.Verdict);
}

INSTANTIATE_TEST_SUITE_P(Cases, CpOutcomeResolved,
                         ::testing::Values(ResolvedCase{"resolved", "up", true, "UP", "up"},
                                           ResolvedCase{"resolved", "down", true, "DOWN", "down"},
                                           ResolvedCase{"resolved", "flat", true, "UNCHANGED", "flat"},
                                           ResolvedCase{"resolved", "sideways", true, "", "other direction"},
                                           ResolvedCase{"resolved", "", false, "", "empty direction"},
                                           ResolvedCase{"resolved", "-", false, "", "no direction"},
                                           ResolvedCase{"Resolved", "up", false, "UP", "capital status"},
                                           ResolvedCase{"void", "up", false, "UP", "void status"}),
                         TestNames::From(&ResolvedCase::Why));

struct HorizonCase
{
    int64_t AnchorAt;
    int64_t SettleAt;
    int64_t Seconds;
    std::string_view Why;
};

class CpOutcomeHorizon : public ::testing::TestWithParam<HorizonCase>
{
};

// The difference is rounded to the nearest second: 60500 - 1000 is 59500 ms and gives 60, 499 ms
// gives 0 and 500 ms gives 1. A settlement before its anchor, 1000 against 5000, gives 0 and not
// -4.
TEST_P(CpOutcomeHorizon, WholeSecondsHalvesUp)
{
    // The two times are enough; the horizon needs neither a status nor prices.
    CpOutcome outcome;
    outcome.AnchorAtMs = GetParam().AnchorAt;
    outcome.SettleAtMs = GetParam().SettleAt;
    EXPECT_EQ(outcome.HorizonSeconds(), GetParam().Seconds);
}

INSTANTIATE_TEST_SUITE_P(Cases, CpOutcomeHorizon,
                         ::testing::Values(HorizonCase{1000, 60500, 60, "fifty nine and a half"},
                                           HorizonCase{1000, 1499, 0, "under half a second"},
                                           HorizonCase{1000, 1500, 1, "exactly half"},
                                           HorizonCase{1000, 1000, 0, "equal times"},
                                           HorizonCase{5000, 1000, 0, "settlement first"}),
                         TestNames::From(&HorizonCase::Why));

struct ShowCase
{
    // Both nullopt and an empty text show as a dash.
    std::optional<std::string> Price;
    std::string_view Shown;
    std::string_view Why;
};

class CpOutcomeShow : public ::testing::TestWithParam<ShowCase>
{
};

// Zeros are cut only after a decimal point, and the point goes too when nothing follows it:
// "12.000" becomes "12", but "100" keeps its zeros. The dash depends on the input and not on what
// is left, so ".0" shows as an empty text.
TEST_P(CpOutcomeShow, TrailingZerosGo)
{
    EXPECT_EQ(CpOutcome::Show(GetParam().Price), GetParam().Shown);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CpOutcomeShow,
    ::testing::Values(ShowCase{"12.3400", "12.34", "two zeros"}, ShowCase{"12.000", "12", "whole"},
                      ShowCase{"100", "100", "no point keeps its zeros"}, ShowCase{".0", "", "nothing left"},
                      ShowCase{"64250.05", "64250.05", "no trailing zero"}, ShowCase{"", "\u2014", "empty"},
                      ShowCase{std::nullopt, "\u2014", "none"}),
    TestNames::From(&ShowCase::Why));

struct ClockCase
{
    // Zero and negative times show as a dash. That test looks at the time before the offset is
    // added, as the row with 1000 and -60 still shows a clock.
    int64_t UnixMs;
    // Minutes added to UTC, negative to the west: 22:13:20 plus 330 minutes is 27:43:20, which
    // wraps to 03:43:20.
    int OffsetMinutes;
    std::string_view Text;
    std::string_view Why;
};

class CpClockTimeOfDay : public ::testing::TestWithParam<ClockCase>
{
};

// The time of day must wrap below zero as well. 1000 ms at -60 minutes is -3599 seconds; adding a
// day of 86400 gives 82801, which is 23:00:01. A plain remainder in C++ would stay negative here.
TEST_P(CpClockTimeOfDay, AtAFixedOffset)
{
    EXPECT_EQ(CpClock::TimeOfDay(GetParam().UnixMs, GetParam().OffsetMinutes), GetParam().Text);
}

// 1700000000000 is 2023-11-14 22:13:20 UTC.
INSTANTIATE_TEST_SUITE_P(Cases, CpClockTimeOfDay,
                         ::testing::Values(ClockCase{1700000000000, 0, "22:13:20", "utc"},
                                           ClockCase{1700000000999, 0, "22:13:20", "milliseconds cut"},
                                           ClockCase{1700000000000, 330, "03:43:20", "india past midnight"},
                                           ClockCase{1700000000000, -300, "17:13:20", "new york"},
                                           ClockCase{1000, -60, "23:00:01", "before the epoch day"},
                                           ClockCase{0, 0, "\u2014", "zero"},
                                           ClockCase{-5, 0, "\u2014", "negative"}),
                         TestNames::From(&ClockCase::Why));

} // namespace
} // namespace Casino::Games::CryptoPrediction
