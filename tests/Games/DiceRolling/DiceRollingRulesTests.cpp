// Percentile dice's rules that need no screen: the line and roll texts, the mode ranges, the
// winning values with their chance and published key, the profit preview, the stake rule in
// decimal and the error texts. Each is a table of cases.
#include "Games/DiceRolling/DiceRollingRecords.h"
#include "Games/DiceRolling/DiceRollingRules.h"

#include "TestNames.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace Casino::Games::DiceRolling {
namespace {

using Platform::Decimal;
using R = DiceRollingRules;

// Amounts are built from text, so the expected values are exact decimals and do not pass through a
// binary floating-point number.
Decimal D(const char* text)
{
    return Decimal::Parse(text);
}

// ---- roll texts

struct DigitsCase
{
    const char* Why;
    // No text at all and an empty text are separate cases; both must parse as invalid.
    std::optional<std::string> Text;
    bool Valid;
    // The four dice from left to right, then the whole roll in hundredths: 3, 7, 4, 2 gives 3742.
    // An invalid text sets all five to -1, since 0 is a valid digit and a valid roll.
    int32_t D0, D1, D2, D3, Hundredths;
};

class DiceRollingDigitsParse : public ::testing::TestWithParam<DigitsCase>
{
};

// Checks the parser, the shorter ParseHundredths and FormatTarget against each other, so the three
// cannot drift apart in what they accept.
TEST_P(DiceRollingDigitsParse, AcceptsOnlyOneOrTwoWholeDigitsAndTwoDecimals)
{
    const DigitsCase& c = GetParam();
    const DiceRollingDigits d = DiceRollingDigits::Parse(c.Text);
    EXPECT_EQ(d.Valid, c.Valid);
    EXPECT_EQ(d.D0, c.D0);
    EXPECT_EQ(d.D1, c.D1);
    EXPECT_EQ(d.D2, c.D2);
    EXPECT_EQ(d.D3, c.D3);
    EXPECT_EQ(d.Hundredths, c.Hundredths);
    // ParseHundredths reports a bad text as -1, which cannot be confused with 0.00, whose value is
    // 0.
    EXPECT_EQ(R::ParseHundredths(c.Text), c.Valid ? c.Hundredths : -1);
    // Just the valid rows can make the round trip; the optional is also safe to dereference here,
    // because no row without text is marked valid.
    if (c.Valid) {
        EXPECT_EQ(R::FormatTarget(d.Hundredths), *c.Text) << "the text form writes it back";
    }
}

// Several bad texts have an accepted length and a point in the right place, so they test the
// digits alone: +5.00, a leading space and 4a.00 are shaped like 37.42, and 5.0. is shaped like
// 5.07. A single whole digit is accepted and gives a first die of 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, DiceRollingDigitsParse,
    ::testing::Values(DigitsCase{"two whole digits", "37.42", true, 3, 7, 4, 2, 3742},
                      DigitsCase{"one whole digit is a leading zero", "5.07", true, 0, 5, 0, 7, 507},
                      DigitsCase{"zero", "0.00", true, 0, 0, 0, 0, 0},
                      DigitsCase{"the top roll", "99.99", true, 9, 9, 9, 9, 9999},
                      DigitsCase{"three whole digits", "100.00", false, -1, -1, -1, -1, -1},
                      DigitsCase{"one decimal", "5.5", false, -1, -1, -1, -1, -1},
                      DigitsCase{"three decimals", "37.420", false, -1, -1, -1, -1, -1},
                      DigitsCase{"no whole digit", ".50", false, -1, -1, -1, -1, -1},
                      DigitsCase{"a sign", "-5.00", false, -1, -1, -1, -1, -1},
                      DigitsCase{"a plus sign in place of a digit", "+5.00", false, -1, -1, -1, -1, -1},
                      DigitsCase{"a space", " 5.00", false, -1, -1, -1, -1, -1},
                      DigitsCase{"a comma for the point", "5,00", false, -1, -1, -1, -1, -1},
                      DigitsCase{"a second point", "5.0.", false, -1, -1, -1, -1, -1},
                      DigitsCase{"a letter", "4a.00", false, -1, -1, -1, -1, -1},
                      DigitsCase{"empty", "", false, -1, -1, -1, -1, -1},
                      DigitsCase{"none", std::nullopt, false, -1, -1, -1, -1, -1}),
    TestNames::From(&DigitsCase::Why));

// At gives the dice by position, counted from 0 on the left. A position outside 0 to 3 gives -1
// instead of reading past the digits, and so does any die of None; a caller cannot tell the two
// apart by the value.
TEST(DiceRollingDigitsAt, GivesTheFourDiceInOrderAndMinusOneOutside)
{
    const DiceRollingDigits d = DiceRollingDigits::Parse("46.79");
    EXPECT_EQ(d.At(0), 4);
    EXPECT_EQ(d.At(1), 6);
    EXPECT_EQ(d.At(2), 7);
    EXPECT_EQ(d.At(3), 9);
    EXPECT_EQ(d.At(-1), -1);
    EXPECT_EQ(d.At(4), -1);
    EXPECT_EQ(DiceRollingDigits::None.At(0), -1);
}

TEST(DiceRollingFormatTarget, WritesHundredthsWithTwoDecimals)
{
    // Hundredths split into a whole part and a two-digit remainder: 507 is 5 and 7, written 5.07.
    // The whole part gets no padding, but it is written even when it is 0.
    EXPECT_EQ(R::FormatTarget(5000), "50.00");
    EXPECT_EQ(R::FormatTarget(507), "5.07");
    EXPECT_EQ(R::FormatTarget(1), "0.01");
    EXPECT_EQ(R::FormatTarget(9998), "99.98");
    EXPECT_EQ(R::FormatTarget(10), "0.10");
}

// ---- lines

struct ClampCase
{
    const char* Why;
    const char* Mode;
    // Both numbers are lines in hundredths, so 9500 stands for 95.00.
    int32_t Asked;
    int32_t Kept;
};

class DiceRollingClampTarget : public ::testing::TestWithParam<ClampCase>
{
};

// A line outside the mode's range moves to the nearer end instead of being refused, so a slider
// can pass on any position.
TEST_P(DiceRollingClampTarget, EndsOnTheModesNearestBound)
{
    const ClampCase& c = GetParam();
    EXPECT_EQ(R::ClampTarget(c.Mode, c.Asked), c.Kept);
}

// Under allows 1 to 9500 and over allows 499 to 9998. The ranges mirror each other: over wins on
// 9999 minus the line, so 499 leaves 9500 winning values and 9998 leaves 1, the same span as
// under. The cases use 0 and 10000 as the ends of the rail, both outside either range.
INSTANTIATE_TEST_SUITE_P(
    Cases, DiceRollingClampTarget,
    ::testing::Values(ClampCase{"under from the rails left end", "under", 0, 1},
                      ClampCase{"under from the rails right end", "under", 10000, 9500},
                      ClampCase{"over from the rails left end", "over", 0, 499},
                      ClampCase{"over from the rails right end", "over", 10000, 9998},
                      ClampCase{"under inside", "under", 4321, 4321},
                      ClampCase{"over inside", "over", 4321, 4321},
                      ClampCase{"under at its top", "under", 9500, 9500},
                      ClampCase{"over just under its floor", "over", 498, 499},
                      // A mode switch clamps the line it keeps into the new range.
                      ClampCase{"switching under 95_00 to over keeps it", "over", 9500, 9500},
                      ClampCase{"switching over 99_98 to under gives 95_00", "under", 9998, 9500},
                      ClampCase{"switching under 0_01 to over gives 4_99", "over", 1, 499}),
    TestNames::From(&ClampCase::Why));

struct LineCase
{
    const char* Why;
    const char* Mode;
    int32_t Target;
    // How many of the 10000 possible rolls, 0.00 to 99.99, win on this line.
    int32_t Winning;
    const char* Chance;
    const char* Count;
    // The key starts with under_ in both modes, because prices are published by number of winning
    // values and an over line borrows the key of the under line with the same count.
    const char* Key;
};

class DiceRollingLine : public ::testing::TestWithParam<LineCase>
{
};

TEST_P(DiceRollingLine, CountsWinningValuesChanceAndPriceKey)
{
    const LineCase& c = GetParam();
    EXPECT_EQ(R::WinningValues(c.Mode, c.Target), c.Winning);
    // The texts are built from the expected count, not from the one just computed, so an error in
    // WinningValues does not also show up as a wrong text.
    EXPECT_EQ(R::ChanceText(c.Winning), c.Chance);
    EXPECT_EQ(R::CountText(c.Winning), c.Count);
    EXPECT_EQ(R::PriceKey(c.Mode, c.Target), c.Key);
}

// Under 50.00 wins on 0.00 to 49.99, which is 5000 values. Over 50.00 wins on 50.01 to 99.99,
// which is 9999 - 5000 = 4999 values, or 49.99%, with the key under_49.99. A roll equal to the
// line loses in both modes.
INSTANTIATE_TEST_SUITE_P(
    Cases, DiceRollingLine,
    ::testing::Values(LineCase{"under the middle", "under", 5000, 5000, "50.00%", "5,000", "under_50.00"},
                      LineCase{"over the middle loses the line itself", "over", 5000, 4999, "49.99%", "4,999",
                               "under_49.99"},
                      LineCase{"under at its top", "under", 9500, 9500, "95.00%", "9,500", "under_95.00"},
                      LineCase{"over at its floor", "over", 499, 9500, "95.00%", "9,500", "under_95.00"},
                      LineCase{"under at its floor", "under", 1, 1, "0.01%", "1", "under_0.01"},
                      LineCase{"over at its top", "over", 9998, 1, "0.01%", "1", "under_0.01"},
                      LineCase{"under a small line", "under", 7, 7, "0.07%", "7", "under_0.07"}),
    TestNames::From(&LineCase::Why));

// The lookup turns mode and line into the key first, so over 50.00 finds the price stored for
// 49.99 and over 4.99 the one for 95.00. The multiplier comes back as the published text, while
// the label shortens it to two decimals and adds an x.
TEST(DiceRollingPublishedPrice, LooksUpTheWinningValuesKeyInBothModes)
{
    const R::PriceMap prices{{"under_50.00", "1.9800"}, {"under_49.99", "1.9803"}, {"under_95.00", "1.0421"}};
    EXPECT_EQ(R::PublishedMultiplier(prices, "under", 5000), "1.9800");
    EXPECT_EQ(R::PublishedMultiplier(prices, "over", 5000), "1.9803");
    EXPECT_EQ(R::PublishedMultiplier(prices, "over", 499), "1.0421");
    EXPECT_EQ(R::PublishedPriceLabel(prices, "over", 5000), "1.98x");
    EXPECT_EQ(R::PublishedPriceLabel(prices, "under", 9500), "1.04x");
    // A missing key gives no price; the lookup does not fall back to a neighbouring line or work
    // one out from the chance.
    EXPECT_FALSE(R::PublishedMultiplier(prices, "under", 4000)) << "an absent key";
    EXPECT_FALSE(R::PublishedPriceLabel(prices, "under", 4000));
    EXPECT_FALSE(R::PublishedMultiplier({}, "under", 5000)) << "nothing published";
    // A line outside every range has winning values no price can carry.
    const R::PriceMap odd{{"under_99.99", "1.0000"}, {"under_0.00", "0"}};
    // Under 99.99 has 9999 winning values and over 99.99 has none, and the map holds a price under
    // both keys. An empty answer therefore proves that the line's range is checked, not merely
    // that the key is absent.
    EXPECT_FALSE(R::PublishedMultiplier(odd, "under", 9999));
    EXPECT_FALSE(R::PublishedMultiplier(odd, "over", 9999));
}

struct ProfitCase
{
    const char* Why;
    const char* Stake;
    // The price as published text; it may be absent or unreadable, and then there is no profit to
    // preview.
    std::optional<std::string> Price;
    std::optional<std::string> Profit;
};

class DiceRollingProfit : public ::testing::TestWithParam<ProfitCase>
{
};

// The payout is cut to four places before the stake is taken off.
TEST_P(DiceRollingProfit, IsTheStakeTimesThePriceCutToFourPlacesLessTheStake)
{
    const ProfitCase& c = GetParam();
    const std::optional<Decimal> profit = R::Profit(D(c.Stake), c.Price);
    // Once both sides agree on having a value, testing one of them is enough before both are
    // dereferenced.
    ASSERT_EQ(profit.has_value(), c.Profit.has_value());
    if (profit) {
        EXPECT_EQ(*profit, D(c.Profit->c_str())) << profit->ToString();
    }
}

// The second row traces the cut: 33.33 x 1.9803 = 66.003399, cut to 66.0033, less 33.33 leaves
// 32.6733; rounding would give 32.6734. A price of 1 leaves a profit of 0, which is reported as no
// profit at all.
INSTANTIATE_TEST_SUITE_P(Cases, DiceRollingProfit,
                         ::testing::Values(ProfitCase{"an even line", "100", "1.98", "98"},
                                           ProfitCase{"cut not rounded", "33.33", "1.9803", "32.6733"},
                                           ProfitCase{"a price of 1 brings nothing", "100", "1.0000",
                                                      std::nullopt},
                                           ProfitCase{"an unreadable price", "100", "n/a", std::nullopt},
                                           ProfitCase{"no price", "100", std::nullopt, std::nullopt}),
                         TestNames::From(&ProfitCase::Why));

// ---- the stake rule, in decimal

struct StakeCase
{
    const char* Why;
    const char* Value;
    const char* Min;
    // Zero means that no maximum is known, so the stake of 110 in the first rows is not capped by
    // it.
    const char* Max;
    // None means the balance is unknown, which differs from a known balance of zero.
    std::optional<std::string> Balance;
    const char* Stake;
    // Set when the maximum cut the stake. A stake lowered by the balance or raised to the minimum
    // leaves it false, so the cap message is not shown for those.
    bool Capped;
};

class DiceRollingStake : public ::testing::TestWithParam<StakeCase>
{
};

TEST_P(DiceRollingStake, FollowsTheCapTheMinimumAndAKnownBalance)
{
    const StakeCase& c = GetParam();
    // The conditional needs one type for both branches, hence the explicit optional around the
    // parsed balance.
    const std::optional<Decimal> balance =
        c.Balance ? std::optional<Decimal>(D(c.Balance->c_str())) : std::nullopt;
    const R::StakeChange change = R::NextStake(D(c.Value), D(c.Min), D(c.Max), balance);
    EXPECT_EQ(change.Stake, D(c.Stake)) << change.Stake.ToString();
    // The written form is compared as well as the value, so extra decimals left on the stake are
    // caught even where the two amounts count as equal.
    EXPECT_EQ(change.Stake.ToString(), D(c.Stake).ToString()) << "two places at most";
    EXPECT_EQ(change.Capped, c.Capped);
}

// Asking 900 with a maximum of 500 and a balance of 300 shows the order: the cap gives 500 and
// sets the flag, then the balance lowers it to 300 and the flag stays. A balance limits the stake
// when it covers the minimum: 10 against a minimum of 10 turns 100 into 10, but a balance of 3 is
// passed over and a stake of 5 rises to 10. Fractions of a cent are dropped, so 25.555 becomes
// 25.55.
INSTANTIATE_TEST_SUITE_P(
    Cases, DiceRollingStake,
    ::testing::Values(
        StakeCase{"plus limited by the balance", "110", "10", "0", "50", "50", false},
        StakeCase{"a zero balance below the minimum does not cap", "110", "10", "0", "0", "110", false},
        StakeCase{"an unknown balance does not cap", "110", "10", "0", std::nullopt, "110", false},
        StakeCase{"double above the maximum", "900", "10", "500", "1000", "500", true},
        StakeCase{"under the maximum clears the cap", "460", "10", "500", "1000", "460", false},
        StakeCase{"the cap applies before the balance", "900", "10", "500", "300", "300", true},
        StakeCase{"half of 10_05 is raised to the minimum", "5.025", "10", "0", "1000", "10", false},
        StakeCase{"half of 15 is raised to the minimum", "7.5", "10", "0", "1000", "10", false},
        StakeCase{"cut to cents not rounded", "25.555", "10", "0", "1000", "25.55", false},
        StakeCase{"cut to cents below the half", "12.349", "10", "0", "1000", "12.34", false},
        StakeCase{"a short balance of the minimum still limits", "100", "10", "0", "10", "10", false},
        StakeCase{"a balance under the minimum leaves the minimum", "5", "10", "0", "3", "10", false}),
    TestNames::From(&StakeCase::Why));

// The arguments are the current stake, the maximum and the balance. The lower of the known limits
// wins, a maximum of 0 counts as unknown, and the current stake matters just when neither limit is
// known.
TEST(DiceRollingMaxAsk, TakesTheBalanceUnderAKnownMaximum)
{
    EXPECT_EQ(R::MaxAsk(D("100"), D("0"), D("750.5")), D("750.5"));
    EXPECT_EQ(R::MaxAsk(D("100"), D("500"), D("750.5")), D("500"));
    EXPECT_EQ(R::MaxAsk(D("100"), D("500"), D("120")), D("120"));
    EXPECT_EQ(R::MaxAsk(D("100"), D("500"), std::nullopt), D("500"));
    EXPECT_EQ(R::MaxAsk(D("100"), D("0"), std::nullopt), D("100")) << "nothing known keeps the stake";
}

TEST(DiceRollingCapMessage, NamesTheMaximumAsGiven)
{
    // The amount arrives already formatted with its currency sign, and the message inserts it
    // without touching the decimals.
    EXPECT_EQ(R::CapMessage("\u20b9500.00"), "This game takes at most \u20b9500.00 a roll.");
}

// ---- error texts

struct DescribeCase
{
    const char* Why;
    const char* Code;
    // The server's own words, if it sent some. Whether they are shown depends on the code, so
    // several rows supply a message that must not appear.
    std::optional<std::string> Message;
    const char* Text;
};

class DiceRollingDescribe : public ::testing::TestWithParam<DescribeCase>
{
};

TEST_P(DiceRollingDescribe, GivesTheScreensText)
{
    const DescribeCase& c = GetParam();
    EXPECT_EQ(R::Describe(c.Code, c.Message), c.Text);
}

// Refusals of stake or selection prefer the server's words, which can name the actual limits, and
// use a fixed text when the message is missing or empty. The win cap and the funds refusal ignore
// the message. An unknown code gets the general text even when a message came with it, so raw
// server text does not reach the player through a code the screen does not know.
INSTANTIATE_TEST_SUITE_P(
    Cases, DiceRollingDescribe,
    ::testing::Values(
        DescribeCase{"the stake cap in the servers words", "stake_out_of_range",
                     "This table takes stakes from 10.00 to 10000.00.",
                     "This table takes stakes from 10.00 to 10000.00."},
        DescribeCase{"the stake cap without words", "stake_out_of_range", std::nullopt,
                     "That stake is outside this game's limits."},
        DescribeCase{"an empty message is no message", "invalid_selection", "",
                     "That target is outside this mode's range."},
        DescribeCase{"a selection refusal in the servers words", "invalid_selection",
                     "Rolling over takes 4.99 up.", "Rolling over takes 4.99 up."},
        DescribeCase{"a validation refusal", "validation_error", std::nullopt,
                     "That bet is not one we can take."},
        DescribeCase{"the win cap keeps its own text", "max_win_exceeded", "cap 1000",
                     "That stake and target could pay more than the win cap. Lower one of them."},
        DescribeCase{"funds", "insufficient_funds", "Balance 3.00", "Not enough balance for this bet."},
        DescribeCase{"signed out", "unauthorized", std::nullopt, "Sign in to keep playing."},
        DescribeCase{"inactive", "account_inactive", std::nullopt, "This account is not active."},
        DescribeCase{"rate limited", "rate_limited", std::nullopt, "Too many attempts. Wait a moment."},
        DescribeCase{"unavailable", "game_unavailable", std::nullopt,
                     "This game is not available right now."},
        DescribeCase{"offline", "network_unreachable", std::nullopt,
                     "Cannot reach the server. Check your connection."},
        DescribeCase{"slow", "timeout", std::nullopt, "The server took too long to answer."},
        DescribeCase{"a malformed reply", "malformed_response", "x", "Something went wrong. Try again."},
        DescribeCase{"an internal error", "internal_error", std::nullopt, "Something went wrong. Try again."},
        DescribeCase{"an unknown code keeps the fallback over its message", "brand_new_code",
                     "Raw server text", "Something went wrong. Try again."}),
    TestNames::From(&DescribeCase::Why));

} // namespace
} // namespace Casino::Games::DiceRolling
