// The board's names, the bucket row's numbers and faces, the odds line and the refusal texts.
#include "Games/Plinko/PlinkoBoard.h"
#include "Games/Plinko/PlinkoBuckets.h"
#include "Games/Plinko/PlinkoTexts.h"
#include "TestNames.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>

namespace Casino::Games::Plinko {
namespace {

using Platform::Decimal;

// Pairs a risk word from a reply with the risk it must read as. Wire is optional so that a missing
// field and an empty string stay separate cases.
struct RiskRow
{
    // Names the case through TestNames::From. GoogleTest refuses two cases of one suite with the
    // same name, so each row needs its own words.
    const char* Why;
    std::optional<std::string_view> Wire;
    PlinkoRisk Risk;
};

class PlinkoRiskWire : public ::testing::TestWithParam<RiskRow>
{
};

TEST_P(PlinkoRiskWire, ReadsOnlyTheExactWords)
{
    EXPECT_EQ(PlinkoBoard::FromWire(GetParam().Wire), GetParam().Risk);
}

// Low is the fallback: a word in the wrong case, with a leading space, empty or missing reads as
// Low instead of failing. The "low" row alone therefore cannot tell a match from the fallback.
INSTANTIATE_TEST_SUITE_P(Cases, PlinkoRiskWire,
                         ::testing::Values(RiskRow{"medium", "medium", PlinkoRisk::Medium},
                                           RiskRow{"high", "high", PlinkoRisk::High},
                                           RiskRow{"low", "low", PlinkoRisk::Low},
                                           RiskRow{"capital M is not medium", "Medium", PlinkoRisk::Low},
                                           RiskRow{"upper case high", "HIGH", PlinkoRisk::Low},
                                           RiskRow{"padded", " medium", PlinkoRisk::Low},
                                           RiskRow{"empty", "", PlinkoRisk::Low},
                                           RiskRow{"missing", std::nullopt, PlinkoRisk::Low}),
                         TestNames::From(&RiskRow::Why));

TEST(PlinkoBoardNames, WireLabelNameAndKeyOfEachRisk)
{
    EXPECT_EQ(PlinkoBoard::ToWire(PlinkoRisk::Low), "low");
    EXPECT_EQ(PlinkoBoard::ToWire(PlinkoRisk::Medium), "medium");
    EXPECT_EQ(PlinkoBoard::ToWire(PlinkoRisk::High), "high");
    // The cast makes a value that matches no named risk and so reaches the writer's fallback; the
    // label check with -1 does the same for Label.
    EXPECT_EQ(PlinkoBoard::ToWire(static_cast<PlinkoRisk>(7)), "low") << "an unknown value writes as low";
    EXPECT_EQ(PlinkoBoard::Label(PlinkoRisk::Medium), "MED");
    EXPECT_EQ(PlinkoBoard::Label(PlinkoRisk::High), "HIGH");
    EXPECT_EQ(PlinkoBoard::Label(static_cast<PlinkoRisk>(-1)), "LOW");
    // The name is built with the short label, MED, while the key below carries the wire word,
    // medium. A reworded label must not change the keys.
    EXPECT_EQ(PlinkoBoard::Name(12, PlinkoRisk::Medium), "12 ROWS \u00B7 MED");
    EXPECT_EQ(PlinkoTexts::IdleStatus(8, PlinkoRisk::Low), "DROP A BALL \u2014 8 ROWS \u00B7 LOW");
    EXPECT_EQ(PlinkoBoard::Key(12, PlinkoRisk::Medium, 5), "12:medium:5");
    // The tests below spell out 8, 12 and 16 again, so a new board size has to be added to their
    // loops and expected lines by hand.
    EXPECT_EQ(PlinkoBoard::RowChoices, (std::array<int32_t, 3>{8, 12, 16}));
}

TEST(PlinkoBuckets, ChooseIsTheBinomialCoefficientAndZeroOutside)
{
    // Pascal's rule across the three boards: every coefficient is the sum of the two above it.
    for (const int32_t n : {8, 12, 16})
        for (int32_t k = 1; k < n; ++k)
            EXPECT_EQ(PlinkoBuckets::Choose(n, k),
                      PlinkoBuckets::Choose(n - 1, k - 1) + PlinkoBuckets::Choose(n - 1, k))
                << n << " choose " << k;
    // Pascal's rule also holds for a function that returns zero everywhere, so these fixed values
    // pin the scale.
    EXPECT_EQ(PlinkoBuckets::Choose(8, 4), 70);
    EXPECT_EQ(PlinkoBuckets::Choose(16, 8), 12870);
    EXPECT_EQ(PlinkoBuckets::Choose(16, 0), 1);
    // One step outside 0..8 on either side gives zero, not an error.
    EXPECT_EQ(PlinkoBuckets::Choose(8, -1), 0);
    EXPECT_EQ(PlinkoBuckets::Choose(8, 9), 0);
}

// The bars are measured against the centre bucket, not against all paths: the centre of 8 rows
// shows 100 although only 70 of its 256 paths end there.
TEST(PlinkoBuckets, EightRowChanceBarsRiseFromTheEdgeToTheCentre)
{
    // C(8, b) / 70: 1, 8, 28, 56, 70 of 70, mirrored.
    const double expected[] = {100.0 / 70, 800.0 / 70, 40, 80, 100, 80, 40, 800.0 / 70, 100.0 / 70};
    for (int32_t b = 0; b <= 8; ++b)
        EXPECT_NEAR(PlinkoBuckets::ChancePercent(8, b), expected[b], 1e-9) << "bucket " << b;
    EXPECT_NEAR(PlinkoBuckets::ChancePercent(8, 0), 1.43, 0.005);
    EXPECT_NEAR(PlinkoBuckets::ChancePercent(8, 1), 11.43, 0.005);
}

// A board of n rows has n + 1 buckets and 2^n paths, and a single path leads to each edge: 8 rows
// give 9 buckets and 1 in 256.
TEST(PlinkoBuckets, TheOddsLineOfEachBoard)
{
    // Centre 70/256, 924/4096 and 12870/65536 as percentages to one place.
    EXPECT_EQ(PlinkoBuckets::OddsLine(8), "9 buckets  \u00B7  centre 27.3%  \u00B7  edge 1 in 256");
    // 924/4096 is 22.56 percent, so the line rounds to 22.6, unlike the bucket faces below, which
    // cut.
    EXPECT_EQ(PlinkoBuckets::OddsLine(12), "13 buckets  \u00B7  centre 22.6%  \u00B7  edge 1 in 4,096");
    EXPECT_EQ(PlinkoBuckets::OddsLine(16), "17 buckets  \u00B7  centre 19.6%  \u00B7  edge 1 in 65,536");
}

// One multiplier and its three readings. Face may shorten thousands to fit a bucket, Label keeps
// every digit before the point, and Class is the style tier.
struct FaceRow
{
    const char* Wire;
    const char* Face;
    const char* Label;
    // The rows fix a tier at single values: under 1 is cold, 1 is low, 1.5 mid, 5 high and 110
    // max. Where high turns into max between 5 and 110 is not pinned here.
    const char* Class;
};

class PlinkoBucketFace : public ::testing::TestWithParam<FaceRow>
{
};

TEST_P(PlinkoBucketFace, CutsToTwoPlacesAndShortensWholeThousands)
{
    const Decimal m = Decimal::Parse(GetParam().Wire);
    EXPECT_EQ(PlinkoBuckets::BucketFace(m), GetParam().Face);
    EXPECT_EQ(PlinkoBuckets::MultiplierLabel(m), GetParam().Label);
    EXPECT_EQ(PlinkoBuckets::BucketClass(m), GetParam().Class);
}

// Cutting comes before shortening: 1000.009 is cut to 1000 and then becomes 1k, while 1500 is no
// whole thousand and stays as it is. 0.999 shows 0.99, so a multiplier that pays less than the
// stake never reads as 1.
INSTANTIATE_TEST_SUITE_P(
    Cases, PlinkoBucketFace,
    ::testing::Values(
        FaceRow{"0.2", "0.2", "0.2", "is-cold"}, FaceRow{"0.5", "0.5", "0.5", "is-cold"},
        FaceRow{"0.999", "0.99", "0.99", "is-cold"}, FaceRow{"1", "1", "1", "is-tier-low"},
        FaceRow{"1.256", "1.25", "1.25", "is-tier-low"}, FaceRow{"1.5", "1.5", "1.5", "is-tier-mid"},
        FaceRow{"5.0000", "5", "5", "is-tier-high"}, FaceRow{"110", "110", "110", "is-tier-max"},
        FaceRow{"1000", "1k", "1000", "is-tier-max"}, FaceRow{"1000.009", "1k", "1000", "is-tier-max"},
        FaceRow{"1500", "1500", "1500", "is-tier-max"}, FaceRow{"26000", "26k", "26000", "is-tier-max"}),
    TestNames::From([](const FaceRow& r) { return std::string(r.Wire); }));

struct DescribeRow
{
    const char* Why;
    const char* Code;
    // A missing message and an empty one both lead to the built-in text, so a blank refusal is
    // never shown.
    std::optional<std::string_view> Message;
    const char* Shown;
};

class PlinkoDescribe : public ::testing::TestWithParam<DescribeRow>
{
};

TEST_P(PlinkoDescribe, ShowsTheServerWordsOnlyForStakeAndSelectionCodes)
{
    EXPECT_EQ(PlinkoTexts::Describe(GetParam().Code, GetParam().Message), GetParam().Shown);
}

// Only stake_out_of_range, validation_error and invalid_selection pass the server's words on. The
// win cap, funds and malformed rows carry a message to prove that it is dropped. Codes are matched
// exactly, so "Timeout" gets the general text and not the one for "timeout".
INSTANTIATE_TEST_SUITE_P(
    Cases, PlinkoDescribe,
    ::testing::Values(
        DescribeRow{"stake out of range with words", "stake_out_of_range", "Stake 5 is below 10.",
                    "Stake 5 is below 10."},
        DescribeRow{"stake out of range without words", "stake_out_of_range", std::nullopt,
                    "That stake is outside this game's limits."},
        DescribeRow{"stake out of range with empty words", "stake_out_of_range", "",
                    "That stake is outside this game's limits."},
        DescribeRow{"validation with words", "validation_error", "rows must be 8", "rows must be 8"},
        DescribeRow{"validation", "validation_error", std::nullopt,
                    "That stake is outside this board's limits."},
        DescribeRow{"selection with words", "invalid_selection", "bad risk", "bad risk"},
        DescribeRow{"selection", "invalid_selection", std::nullopt,
                    "That selection is not one this game takes."},
        DescribeRow{"win cap ignores words", "max_win_exceeded", "cap",
                    "This board could pay more than the win cap at that stake. Lower it."},
        DescribeRow{"funds", "insufficient_funds", "no", "Not enough balance for this bet."},
        DescribeRow{"unauthorized", "unauthorized", std::nullopt, "Sign in to keep playing."},
        DescribeRow{"inactive", "account_inactive", std::nullopt, "This account is not active."},
        DescribeRow{"rate limited", "rate_limited", std::nullopt, "Too many attempts. Wait a moment."},
        DescribeRow{"unavailable", "game_unavailable", std::nullopt, "This game is not available right now."},
        DescribeRow{"unreachable", "network_unreachable", std::nullopt,
                    "Cannot reach the server. Check your connection."},
        DescribeRow{"timeout", "timeout", std::nullopt, "The server took too long to answer."},
        DescribeRow{"malformed", "malformed_response", "x", "Something went wrong. Try again."},
        DescribeRow{"internal", "internal_error", std::nullopt, "Something went wrong. Try again."},
        DescribeRow{"case matters", "Timeout", std::nullopt, "Something went wrong. Try again."}),
    TestNames::From(&DescribeRow::Why));

TEST(PlinkoTable, KnownBucketsCountsOnlyFilledEntries)
{
    PlinkoTable table;
    EXPECT_EQ(table.KnownBuckets(), 0) << "no multipliers at all";
    // An empty string holds the place of a bucket whose multiplier is not known yet. The list
    // keeps its length of four, so the count has to look at the entries and not at the size.
    table.Multipliers = std::vector<std::string>{"0.5", "", "2", ""};
    EXPECT_EQ(table.KnownBuckets(), 2);
    EXPECT_EQ(PlinkoTexts::PricedNote(0, 9), "0 of 9 priced");
}

} // namespace
} // namespace Casino::Games::Plinko
