// Heads or tails rules without the screen: the run edits, the odds and run texts, the published
// price, the first miss, the stake clamp and offer in decimal, the history chip and the error table.
#include "Games/HeadTail/HeadTailRules.h"

#include "TestNames.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Casino::Games::HeadTail {
namespace {

using Platform::Decimal;
using Calls = std::vector<std::string>;

// Builds amounts from text, so 25.555 is exact and not the nearest binary fraction.
Decimal D(const char* text)
{
    return Decimal::Parse(text);
}

TEST(HeadTailRun, ResizeCopiesTheLastCallAndClampsToOneToTen)
{
    struct Row
    {
        Calls From;
        int32_t Count;
        Calls To;
    };
    // The count is clamped first and the run cut or grown afterwards: 12 becomes 10, while 0 and
    // -3 become 1. An empty run has no last call to copy, so it grows with heads.
    const std::vector<Row> rows{
        {{}, 1, {"heads"}},
        {{"heads", "tails"}, 3, {"heads", "tails", "tails"}},
        {{"tails", "heads", "tails"}, 1, {"tails"}},
        {{"tails"}, 0, {"tails"}},
        {{"tails"}, 12, Calls(10, "tails")},
        {{}, -3, {"heads"}},
    };
    for (const Row& row : rows) {
        // Resize edits in place and the rows are const, so each works on a copy.
        Calls calls = row.From;
        HeadTailRules::Resize(calls, row.Count);
        EXPECT_EQ(calls, row.To) << row.Count;
    }
}

TEST(HeadTailRun, ToggleFillAndAlternate)
{
    Calls calls{"heads", "tails", "sideways"};
    HeadTailRules::Toggle(calls, 0);
    HeadTailRules::Toggle(calls, 1);
    HeadTailRules::Toggle(calls, 2);
    // Index 7 lies past the three calls and must change nothing, neither the values nor the
    // length.
    HeadTailRules::Toggle(calls, 7);
    EXPECT_EQ(calls, (Calls{"tails", "heads", "heads"})) << "anything but heads turns to heads";
    // Fill and Alternate rewrite the calls but keep the run's length. Alternate begins with heads
    // whatever stood there before, as the four tails show.
    HeadTailRules::Fill(calls, HeadTailRules::kTails);
    EXPECT_EQ(calls, Calls(3, "tails"));
    Calls four(4, "tails");
    HeadTailRules::Alternate(four);
    EXPECT_EQ(four, (Calls{"heads", "tails", "heads", "tails"}));
    EXPECT_EQ(HeadTailRules::RibbonText(four), "CALLED  H \u00b7 T \u00b7 H \u00b7 T");
    // An empty run gives an empty text, not a bare "CALLED".
    EXPECT_EQ(HeadTailRules::RibbonText({}), "");
}

TEST(HeadTailRun, FacesAreOrdinal)
{
    EXPECT_EQ(HeadTailRules::FaceOf("heads"), HeadTailFace::Heads);
    EXPECT_EQ(HeadTailRules::FaceOf("tails"), HeadTailFace::Tails);
    // The match is exact, so a capital letter already makes the face None.
    EXPECT_EQ(HeadTailRules::FaceOf("Heads"), HeadTailFace::None);
    EXPECT_EQ(HeadTailRules::FaceOf(""), HeadTailFace::None);
    EXPECT_EQ(HeadTailRules::Other(HeadTailFace::Heads), HeadTailFace::Tails);
    // None has no opposite and stays None, so an unread face is not turned into a real one.
    EXPECT_EQ(HeadTailRules::Other(HeadTailFace::None), HeadTailFace::None);
    EXPECT_EQ(HeadTailRules::CallMark("tails"), "T");
    // CallMark has no third mark: anything but the exact "tails" gives H, even a text for which
    // FaceOf gives None.
    EXPECT_EQ(HeadTailRules::CallMark("TAILS"), "H");
}

TEST(HeadTailTexts, OddsAndStreakWords)
{
    // The odds are 1 in 2 to the power n, with n held between 0 and 10. So 9 gives 512, 12 gives
    // the same 1,024 as 10, and -2 gives the 1 of an empty run. A comma groups the thousands.
    const std::vector<std::pair<int32_t, std::string>> odds{
        {0, "1 in 1"},      {1, "1 in 2"},      {3, "1 in 8"}, {9, "1 in 512"},
        {10, "1 in 1,024"}, {12, "1 in 1,024"}, {-2, "1 in 1"}};
    for (const auto& [n, text] : odds)
        EXPECT_EQ(HeadTailRules::OddsText(n), text) << n;
    EXPECT_EQ(HeadTailRules::StreakWord(1), "1 CALL");
    EXPECT_EQ(HeadTailRules::StreakWord(2), "2 CALLS");
    EXPECT_EQ(HeadTailRules::StreakWord(10), "10 CALLS");
}

TEST(HeadTailTexts, PublishedPriceByRunLength)
{
    // The key is "calls_" with the run length. The readable prices are 0.97 times the odds: 0.97 *
    // 2 = 1.94, 0.97 * 8 = 7.76 and 0.97 * 1024 = 993.28.
    const std::map<std::string, std::string, std::less<>> prices{
        {"calls_1", "1.9400"}, {"calls_3", "7.7600"}, {"calls_4", "n/a"}, {"calls_10", "993.2800"}};
    EXPECT_EQ(HeadTailRules::PublishedPrice(prices, 1), "1.94x");
    EXPECT_EQ(HeadTailRules::PublishedPrice(prices, 3), "7.76x");
    EXPECT_EQ(HeadTailRules::PublishedPrice(prices, 10), "993.28x");
    // A price that is no number is shown as it came, with the x added. A length without a key
    // gives nullopt, so the caller can tell a missing price from an odd one.
    EXPECT_EQ(HeadTailRules::PublishedPrice(prices, 4), "n/ax");
    EXPECT_EQ(HeadTailRules::PublishedPrice(prices, 2), std::nullopt);
    EXPECT_EQ(HeadTailRules::PublishedPrice(prices, 0), std::nullopt);
    EXPECT_EQ(HeadTailRules::PublishedPrice({}, 1), std::nullopt);
}

// Miss counts from 0, and -1 stands for no miss.
struct MissRow
{
    const char* Why;
    Calls Called;
    Calls Flipped;
    int32_t Miss;
};

class HeadTailFirstMiss : public ::testing::TestWithParam<MissRow>
{
};

// Comparison stops at the shorter list. One flip against three calls therefore gives -1 when it
// hits, and a second flip against a single call is not looked at. A -1 alone does not mean that
// the whole run was flipped.
TEST_P(HeadTailFirstMiss, IsTheLowestDifferingIndexBelowBothLengths)
{
    EXPECT_EQ(HeadTailRules::FirstMiss(GetParam().Called, GetParam().Flipped), GetParam().Miss);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HeadTailFirstMiss,
    ::testing::Values(
        MissRow{"a miss in the middle", {"heads", "heads", "tails"}, {"heads", "tails", "tails"}, 1},
        MissRow{"a miss on the first flip", {"tails"}, {"heads"}, 0},
        MissRow{"a held run", {"heads", "tails"}, {"heads", "tails"}, -1},
        MissRow{"fewer flips that all hit", {"heads", "tails", "heads"}, {"heads"}, -1},
        MissRow{"more flips than calls are not compared", {"heads"}, {"heads", "tails"}, -1},
        MissRow{"no flips", {"heads"}, {}, -1}, MissRow{"no calls", {}, {"tails"}, -1}),
    TestNames::From(&MissRow::Why));

// Fewer flips than calls is a full answer, since a run may end early. Flips beyond the calls have
// no call to be judged against, so such a result is not complete.
TEST(HeadTailTexts, CompleteResultsHaveFlipsAndNoMoreThanTheCalls)
{
    HeadTailResult r;
    r.Calls = {"heads", "heads"};
    EXPECT_FALSE(HeadTailRules::Complete(r)) << "no flips";
    r.Flips = {"heads"};
    EXPECT_TRUE(HeadTailRules::Complete(r));
    r.Flips = {"heads", "tails", "tails"};
    EXPECT_FALSE(HeadTailRules::Complete(r)) << "three flips for two calls";
}

// A Max of "0" stands for no maximum, and an empty Balance for one that is not known.
struct ClampRow
{
    const char* Why;
    const char* Value;
    const char* Min;
    const char* Max;
    std::optional<const char*> Balance;
    const char* Stake;
};

class HeadTailStakeClamp : public ::testing::TestWithParam<ClampRow>
{
};

TEST_P(HeadTailStakeClamp, InDecimal)
{
    const ClampRow& row = GetParam();
    // An unknown balance stays nullopt and is not turned into 0, so the clamp can tell the two
    // apart.
    const std::optional<Decimal> balance =
        row.Balance ? std::optional<Decimal>(D(*row.Balance)) : std::nullopt;
    const Decimal stake = HeadTailRules::ClampStake(D(row.Value), D(row.Min), D(row.Max), balance);
    // The expected text goes through the same parse and print as the result, so a row may simply
    // say "10".
    EXPECT_EQ(stake.ToString(), D(row.Stake).ToString()) << row.Why;
}

// Cents are cut, not rounded: 25.555 gives 25.55. The minimum beats the maximum, so 50 with a
// minimum of 10 and a maximum of 5 ends at 10. A balance caps when it reaches the minimum: 120
// cuts 500 to 120, but 5 leaves 500 standing, so this clamp does not tell whether the player can
// pay.
INSTANTIATE_TEST_SUITE_P(
    Cases, HeadTailStakeClamp,
    ::testing::Values(
        ClampRow{"below the minimum is raised", "7.999", "10", "0", std::nullopt, "10"},
        ClampRow{"cut to cents toward zero", "1234.567", "10", "0", "5000", "1234.56"},
        ClampRow{"twenty five point five five five", "25.555", "10", "0", "5000", "25.55"},
        ClampRow{"twelve point three four nine", "12.349", "10", "0", std::nullopt, "12.34"},
        ClampRow{"a balance at least the minimum caps", "500", "10", "0", "120", "120"},
        ClampRow{"a balance below the minimum does not cap", "500", "10", "0", "5", "500"},
        ClampRow{"an unknown balance caps nothing", "9000", "10", "0", std::nullopt, "9000"},
        ClampRow{"a set maximum caps", "20000", "10", "10000", "50000", "10000"},
        ClampRow{"the minimum wins over a smaller maximum", "50", "10", "5", std::nullopt, "10"},
        ClampRow{"half of fifteen goes back to the minimum", "7.5", "10", "0", "1000", "10"},
        ClampRow{"the balance caps below the maximum", "800", "10", "1000", "300.75", "300.75"}),
    TestNames::From(&ClampRow::Why));

TEST(HeadTailStakeOffer, MaximumOrBalance)
{
    EXPECT_EQ(HeadTailRules::MaxStakeOffer(D("1000"), D("0")), D("1000"));
    EXPECT_EQ(HeadTailRules::MaxStakeOffer(D("1000"), D("300")), D("300"));
    EXPECT_EQ(HeadTailRules::MaxStakeOffer(D("1000"), D("5000")), D("1000"));
    // A maximum of 0 sets no limit, so the balance alone is the offer. When both are known the
    // smaller one is offered.
    EXPECT_EQ(HeadTailRules::MaxStakeOffer(D("0"), D("740")), D("740"));
    EXPECT_EQ(HeadTailRules::MaxStakeOffer(D("1000"), std::nullopt), D("1000"));
    EXPECT_EQ(HeadTailRules::MaxStakeOffer(D("0"), std::nullopt), std::nullopt) << "nothing to offer yet";
}

TEST(HeadTailStakeOffer, BoundsAboveZeroReplace)
{
    // A copy of the fallback, because AdoptBound changes the value it is given.
    Decimal min = HeadTailRules::FallbackMinStake;
    HeadTailRules::AdoptBound(min, "25.0000");
    EXPECT_EQ(min, D("25"));
    // These three run on the 25 adopted above, so a refused text has to keep the last good bound
    // and not return to the fallback.
    HeadTailRules::AdoptBound(min, "0.0000");
    HeadTailRules::AdoptBound(min, "");
    HeadTailRules::AdoptBound(min, "lots");
    EXPECT_EQ(min, D("25")) << "zero, empty and unreadable leave the bound";
}

TEST(HeadTailHistory, ChipLabels)
{
    // The values are length, won, multiplier, flips and voided, in that order. The price shows for
    // a win above zero, with its trailing zeros dropped.
    EXPECT_EQ(HeadTailRules::ChipLabel({3, true, "7.7600", {}, false}), "3 \u00b7 7.76\u00d7");
    EXPECT_EQ(HeadTailRules::ChipLabel({2, false, "0.0000", {}, false}), "2");
    EXPECT_EQ(HeadTailRules::ChipLabel({1, true, "0.0000", {}, false}), "1")
        << "a win paying nothing shows no price";
    // VOID takes the place of the price, so the 1.0000 of a returned stake does not appear.
    EXPECT_EQ(HeadTailRules::ChipLabel({4, false, "1.0000", {}, true}), "4 \u00b7 VOID");
}

// Message is optional because the fallback texts apply when the server sent none.
struct DescribeRow
{
    const char* Code;
    std::optional<std::string> Message;
    const char* Text;
};

class HeadTailDescribe : public ::testing::TestWithParam<DescribeRow>
{
};

TEST_P(HeadTailDescribe, MapsTheCode)
{
    EXPECT_EQ(HeadTailRules::Describe(GetParam().Code, GetParam().Message), GetParam().Text);
}

// For stake_out_of_range and validation_error the server's own message is shown. For
// insufficient_funds, demo_credits_exhausted and internal_error a message is given too, and the
// fixed text still wins.
INSTANTIATE_TEST_SUITE_P(
    Cases, HeadTailDescribe,
    ::testing::Values(
        DescribeRow{"stake_out_of_range", "This table takes stakes from 10.00 to 10000.00.",
                    "This table takes stakes from 10.00 to 10000.00."},
        DescribeRow{"stake_out_of_range", std::nullopt, "That stake is outside this game's limits."},
        DescribeRow{"invalid_selection", std::nullopt, "That selection is not one this game takes."},
        DescribeRow{"validation_error", "The stake must be more than zero.",
                    "The stake must be more than zero."},
        DescribeRow{"insufficient_funds", "Balance too low.", "Not enough balance for this bet."},
        DescribeRow{"network_unreachable", std::nullopt, "Cannot reach the server. Check your connection."},
        DescribeRow{"demo_credits_exhausted", "x", "Out of demo credits."},
        DescribeRow{"demo_topup_refused", std::nullopt, "You still have demo credits to play with."},
        DescribeRow{"malformed_response", std::nullopt, "Something went wrong. Try again."},
        DescribeRow{"internal_error", "boom", "Something went wrong. Try again."}),
    TestNames::From([](const DescribeRow& row) {
        // A code can appear twice, with and without a message. Test names in a suite must be
        // unique, so the message has to be part of the name.
        return std::string(row.Code) + (row.Message ? "_with_message" : "");
    }));

} // namespace
} // namespace Casino::Games::HeadTail
