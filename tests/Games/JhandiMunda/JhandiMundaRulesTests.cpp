// The Jhandi Munda vocabulary and the screen's rules that need no element: the board's keys,
// labels and ways, the stake rule in decimal, the verdict of a settled roll and its texts, the
// fairness line and the failure texts.
#include "Games/JhandiMunda/JhandiMundaBoard.h"
#include "Games/JhandiMunda/JhandiMundaRules.h"
#include "Games/JhandiMunda/JhandiMundaTally.h"
#include "TestNames.h"

#include <gtest/gtest.h>

#include <numeric>
#include <optional>
#include <string>

namespace Casino::Games::JhandiMunda {
namespace {

using Platform::Decimal;

// Shorthand that lets the tables below give amounts as decimal text, so no value passes through a
// binary float on its way into a rule.
Decimal D(const char* text)
{
    return Decimal::Parse(text);
}

// Checks the table in two ways: its sum must be 6^6 = 46656, and each entry must equal the number
// of ways to choose the k matching dice times 5 for each die that shows another symbol.
TEST(JhandiMundaBoard, TheWaysCountEveryRollOfSixDiceOnceAndMatchTheBinomialCounts)
{
    EXPECT_EQ(std::accumulate(JmBoard::Ways.begin(), JmBoard::Ways.end(), 0), JmBoard::kRolls);
    EXPECT_EQ(JmBoard::kRolls, 6 * 6 * 6 * 6 * 6 * 6);
    // Holds the binomial coefficient for the current k, starting with the single way to choose no
    // dice, and is carried from one pass to the next.
    int64_t choose = 1;
    for (int32_t k = 0; k <= JmBoard::kDice; ++k) {
        int64_t others = 1;
        for (int32_t i = 0; i < JmBoard::kDice - k; ++i)
            others *= 5;
        EXPECT_EQ(JmBoard::Ways[static_cast<std::size_t>(k)], choose * others) << k << " matches";
        // Steps from C(6,k) to C(6,k+1). Multiplying before dividing keeps the integer division
        // exact. From k = 1 it gives 6 * 5 / 2 = 15, and with 5^4 = 625 for the other four dice
        // the entry for two matches is 9375.
        choose = choose * (JmBoard::kDice - k) / (k + 1);
    }
    EXPECT_EQ(*std::max_element(JmBoard::Ways.begin(), JmBoard::Ways.end()), JmBoard::Ways[1]);
}

TEST(JhandiMundaBoard, KeysMatchExactlyAndUnknownKeysReadAsNothing)
{
    struct Row
    {
        const char* Key;
        int32_t Index;
        const char* Label;
        JmMark Mark;
    };
    // The lookup neither folds case nor trims, so "Spade" and "crown " are unknown. An unknown key
    // gives index -1, the neutral label SYMBOL and no mark; a caller has to check for -1 before
    // using the index on an array.
    const Row rows[] = {
        {"spade", 0, "HUKUM", JmMark::Spade},    {"heart", 1, "PAAN", JmMark::Heart},
        {"diamond", 2, "EENT", JmMark::Diamond}, {"club", 3, "CHIDI", JmMark::Club},
        {"flag", 4, "JHANDI", JmMark::Flag},     {"crown", 5, "MUNDA", JmMark::Crown},
        {"Spade", -1, "SYMBOL", JmMark::None},   {"", -1, "SYMBOL", JmMark::None},
        {"star", -1, "SYMBOL", JmMark::None},    {"crown ", -1, "SYMBOL", JmMark::None},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(JmBoard::IndexOf(row.Key), row.Index) << row.Key;
        EXPECT_EQ(JmBoard::LabelOf(row.Key), row.Label) << row.Key;
        EXPECT_EQ(JmBoard::MarkOf(row.Key), row.Mark) << row.Key;
    }
}

// Position k in both arrays is the number of matching dice. No match reads NOT SHOWN and one reads
// DIE in the singular. Grouping puts in no comma below a thousand, and two from a million on.
TEST(JhandiMundaBoard, TheOddsTableNamesAndGroupsItsCounts)
{
    const char* names[] = {"NOT SHOWN", "1 DIE", "2 DICE", "3 DICE", "4 DICE", "5 DICE", "6 DICE"};
    const char* counts[] = {"15,625", "18,750", "9,375", "2,500", "375", "30", "1"};
    for (int32_t k = 0; k <= JmBoard::kDice; ++k) {
        EXPECT_EQ(JmBoard::MatchName(k), names[k]);
        EXPECT_EQ(JmBoard::Grouped(JmBoard::Ways[static_cast<std::size_t>(k)]), counts[k]);
    }
    EXPECT_EQ(JmBoard::Grouped(46656), "46,656");
    EXPECT_EQ(JmBoard::Grouped(1234567), "1,234,567");
    EXPECT_EQ(JmBoard::Grouped(0), "0");
}

// One stake on its way through the clamp. A balance without a value means it is not known, which
// the rule treats differently from a small one.
struct StakeRow
{
    const char* Why;
    const char* Value;
    std::optional<const char*> Balance;
    const char* Stake;
};

class JhandiMundaStakeRule : public ::testing::TestWithParam<StakeRow>
{
};

TEST_P(JhandiMundaStakeRule, RaisesCapsThenCutsInDecimal)
{
    const StakeRow& row = GetParam();
    // Keeps an unknown balance unknown on its way into the rule; turning it into zero would state
    // a balance nobody has read.
    const std::optional<Decimal> balance =
        row.Balance ? std::optional<Decimal>(D(*row.Balance)) : std::nullopt;
    const Decimal stake = JhandiMundaRules::ClampStake(D(row.Value), balance);
    // Both sides are printed with the same format, so 10 and 10.00 compare equal. Up to four
    // decimals are printed, so a stake that kept its third decimal, such as 12.349, would still
    // fail.
    EXPECT_EQ(stake.ToString("0.00##"), D(row.Stake).ToString("0.00##"));
}

// The minimum here is 10. A stake of 7.5 is raised to 10 and then fits under a balance of 1000. A
// stake of 100 is capped to 55.5 by that balance, but a balance of 7 lies below the minimum and is
// left out, so 100 stays. The cut to cents drops the rest: 25.555 becomes 25.55.
INSTANTIATE_TEST_SUITE_P(
    Cases, JhandiMundaStakeRule,
    ::testing::Values(StakeRow{"below the minimum becomes the minimum", "5", std::nullopt, "10"},
                      StakeRow{"cents are cut toward zero not rounded", "12.349", std::nullopt, "12.34"},
                      StakeRow{"a half cent is cut", "25.555", std::nullopt, "25.55"},
                      StakeRow{"a known balance caps the stake", "100", "55.5", "55.5"},
                      StakeRow{"a balance below the minimum caps nothing", "100", "7", "100"},
                      StakeRow{"half of fifteen is raised to the minimum", "7.5", "1000", "10"},
                      StakeRow{"an unknown balance caps nothing", "4999.999", std::nullopt, "4999.99"},
                      StakeRow{"max with a balance below the minimum gives the minimum", "7", "7", "10"}),
    TestNames::From(&StakeRow::Why));

// A balance equal to the stake is enough. An unknown balance does not refuse the stake, which
// leaves the decision to the server.
TEST(JhandiMundaRules, OnlyAKnownBalanceBelowTheStakeRefusesIt)
{
    EXPECT_TRUE(JhandiMundaRules::Short(D("100"), D("99.99")));
    EXPECT_FALSE(JhandiMundaRules::Short(D("100"), D("100.00")));
    EXPECT_FALSE(JhandiMundaRules::Short(D("100"), std::nullopt));
}

// Builds a result with just the fields that the verdict and the count line are tested on; the rest
// keep their defaults.
JhandiMundaResult Roll(const char* symbol, int32_t count, bool won, const char* multiplier)
{
    JhandiMundaResult r;
    r.Symbol = symbol;
    r.Count = count;
    r.Won = won;
    r.Multiplier = multiplier;
    return r;
}

struct VerdictRow
{
    const char* Why;
    JhandiMundaResult Result;
    JhandiMundaRules::Verdict Verdict;
    // The expected wording of the count line, not a number.
    const char* Count;
};

class JhandiMundaVerdict : public ::testing::TestWithParam<VerdictRow>
{
};

TEST_P(JhandiMundaVerdict, ReadsTheRollAndWordsItsCountLine)
{
    const VerdictRow& row = GetParam();
    // The verdict worked out here is passed on to the count text below, so the two rules are
    // tested together as one chain.
    const auto verdict = JhandiMundaRules::VerdictOf(row.Result.Won, Decimal::Parse(row.Result.Multiplier));
    EXPECT_EQ(verdict, row.Verdict);
    EXPECT_EQ(JhandiMundaRules::CountText(row.Result, verdict), row.Count);
}

// Won decides first: a lost roll is a Loss even with one match. Among won rolls the multiplier
// decides, so 8 is Full while exactly 1 is Part. A won roll with multiplier 0, which is how a
// missing one reads, is also Part, so it is neither celebrated nor called a loss.
INSTANTIATE_TEST_SUITE_P(
    Cases, JhandiMundaVerdict,
    ::testing::Values(VerdictRow{"three crowns", Roll("crown", 3, true, "8.0000"),
                                 JhandiMundaRules::Verdict::Full, "MUNDA \u00d73"},
                      VerdictRow{"a multiplier of exactly one is a part return",
                                 Roll("heart", 2, true, "1.0000"), JhandiMundaRules::Verdict::Part,
                                 "PAAN \u00d72 \u00b7 PARTIAL RETURN"},
                      VerdictRow{"six matches", Roll("flag", 6, true, "1200.0000"),
                                 JhandiMundaRules::Verdict::Full, "ALL SIX \u2014 JHANDI \u00d76"},
                      VerdictRow{"a loss with one match still did not show", Roll("club", 1, false, "0.0000"),
                                 JhandiMundaRules::Verdict::Loss, "CHIDI DID NOT SHOW"},
                      VerdictRow{"a won roll whose multiplier is missing is a part return",
                                 Roll("spade", 2, true, "0.0000"), JhandiMundaRules::Verdict::Part,
                                 "HUKUM \u00d72 \u00b7 PARTIAL RETURN"},
                      VerdictRow{"a symbol off the board", Roll("star", 3, true, "8.0000"),
                                 JhandiMundaRules::Verdict::Full, "SYMBOL \u00d73"}),
    TestNames::From(&VerdictRow::Why));

TEST(JhandiMundaRules, TheSlipAndPlaqueTexts)
{
    EXPECT_EQ(JhandiMundaRules::Hint("diamond"), "ON EENT \u00b7 ONE SYMBOL A ROLL");
    EXPECT_EQ(JhandiMundaRules::IdleCount("crown"), "ALL SIX MUNDA");
    EXPECT_EQ(JhandiMundaRules::MultiplierText(D("3.5")), "3.50x");
    EXPECT_EQ(JhandiMundaRules::MultiplierText(D("1200.0000")), "1200.00x");
}

// The same result is filled in step by step. Without a hash, absent or empty, the line is empty as
// a whole. A hash of 16 characters is cut to its first 12, and one of 3 must not be cut beyond its
// end.
TEST(JhandiMundaRules, TheFairnessLineShowsTwelveCharactersOfTheSeedAndTheNonce)
{
    JhandiMundaResult r;
    EXPECT_EQ(JhandiMundaRules::FairnessLine(r), "") << "no seed hash";
    r.SeedHash = "";
    EXPECT_EQ(JhandiMundaRules::FairnessLine(r), "") << "an empty seed hash";
    r.SeedHash = "0123456789abcdef";
    r.Nonce = "7";
    EXPECT_EQ(JhandiMundaRules::FairnessLine(r), "0123456789ab \u00b7 nonce 7");
    r.SeedHash = "abc";
    EXPECT_EQ(JhandiMundaRules::FairnessLine(r), "abc \u00b7 nonce 7") << "a short hash is shown whole";
}

struct DescribeRow
{
    const char* Why;
    const char* Code;
    std::optional<std::string> Message;
    const char* Text;
};

class JhandiMundaDescribe : public ::testing::TestWithParam<DescribeRow>
{
};

TEST_P(JhandiMundaDescribe, TurnsTheCodeIntoTheScreensText)
{
    const DescribeRow& row = GetParam();
    EXPECT_EQ(JhandiMundaRules::Describe(row.Code, row.Message), row.Text);
}

// The two codes about the stake and the selection have wording of their own for when the server's
// message is missing or empty, and the first row shows the server's message being preferred. For
// funds, network and internal errors the message is ignored, so raw text such as "stack trace"
// does not reach the player.
INSTANTIATE_TEST_SUITE_P(
    Cases, JhandiMundaDescribe,
    ::testing::Values(DescribeRow{"stake bounds prefer the servers message", "stake_out_of_range",
                                  "This table takes stakes from 10.00 to 5000.00.",
                                  "This table takes stakes from 10.00 to 5000.00."},
                      DescribeRow{"stake bounds without a message", "stake_out_of_range", std::nullopt,
                                  "That stake is outside this game's limits."},
                      DescribeRow{"an empty message is no message", "invalid_selection", "",
                                  "That selection is not one this game takes."},
                      DescribeRow{"self exclusion without a message", "self_excluded", std::nullopt,
                                  "Something went wrong. Try again."},
                      DescribeRow{"funds ignore the servers message", "insufficient_funds", "Balance low",
                                  "Not enough balance for this bet."},
                      DescribeRow{"offline", "network_unreachable", "x",
                                  "Cannot reach the server. Check your connection."},
                      DescribeRow{"too slow", "timeout", std::nullopt, "The server took too long to answer."},
                      DescribeRow{"an unreadable reply", "malformed_response", "raw text",
                                  "Something went wrong. Try again."},
                      DescribeRow{"a code of no row ignores the message", "internal_error", "stack trace",
                                  "Something went wrong. Try again."}),
    TestNames::From(&DescribeRow::Why));

// Land answers whether the key was counted. With crown, spade, crown and the unknown star the
// total is 3, not 4, so a total below the number of dice can mean a die off the board.
TEST(JhandiMundaTally, CountsLandedDicePerSymbolAndKeysOffTheBoardNowhere)
{
    JhandiMundaTally tally;
    EXPECT_FALSE(tally.AnyLanded());
    EXPECT_TRUE(tally.Land("crown"));
    EXPECT_TRUE(tally.Land("spade"));
    EXPECT_TRUE(tally.Land("crown"));
    EXPECT_FALSE(tally.Land("star"));
    EXPECT_TRUE(tally.AnyLanded());
    EXPECT_EQ(tally.CountOf("crown"), 2);
    // The overload by board index must agree with the one by key; index 0 is the spade, which
    // landed once.
    EXPECT_EQ(tally.CountOf(std::size_t{0}), 1);
    EXPECT_EQ(tally.CountOf("heart"), 0);
    EXPECT_EQ(tally.Total(), 3) << "the unknown key counts nowhere";
    tally.Reset();
    EXPECT_FALSE(tally.AnyLanded());
    EXPECT_EQ(tally.Total(), 0);
}

} // namespace
} // namespace Casino::Games::JhandiMunda
