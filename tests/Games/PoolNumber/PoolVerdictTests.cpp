// A settled draw read into the verdict panel, and what the trend and wins rails keep of their
// answers: the worked draws, a result without a drawn list, an unknown market, the rails' caps.
#include "Games/PoolNumber/PoolNumberVerdict.h"

#include "Feel/Money/Money.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Casino::Games::PoolNumber {
namespace {

using Balls = std::vector<int32_t>;
using Platform::Decimal;

// The leading A shows that the amount went through the formatter handed to PoolVerdict::Of rather
// than being copied from the payout: "15.6" must come out as "A15.60".
std::string Amount(const Decimal& value)
{
    return "A" + Client::Feel::Money::ToDisplay(value);
}

// Multiplier and payout stay text, as in a reply, so rows can also pass empty or unreadable
// values.
PoolNumberResult Result(const char* market, Balls numbers, Balls drawn, bool won, const char* mult,
                        const char* pay)
{
    PoolNumberResult r;
    r.Market = market;
    r.Numbers = std::move(numbers);
    r.Drawn = std::move(drawn);
    r.Won = won;
    r.Multiplier = mult;
    r.Payout = pay;
    return r;
}

TEST(PoolVerdictRead, WorkedDraws)
{
    // The member called Result hides the helper function only inside this struct; the rows below
    // still call the function.
    struct Row
    {
        const char* Why;
        PoolNumberResult Result;
        PoolVerdictFace Face;
        Balls Stayed;
        int32_t Hits;
    };
    // A win trims the multiplier for show, 3.8700 to 3.87, and a loss leaves multiplier and amount
    // empty even when the reply says 0.0000. Text that cannot be read as a number becomes 0.00 on
    // a win instead of failing. With no drawn list all picks count as stayed, so the pair row has
    // 2 - 2 = 0 hits.
    const std::vector<Row> rows{
        {"single 7 on 3, 7, 11 wins",
         Result("single", {7}, {3, 7, 11}, true, "3.8700", "387.0000"),
         {"✓", "WON", "1 OF YOUR 1 DRAWN", "every one of yours came up", "3.87", "A387.00",
          "pn-screen__verdict--won"},
         {},
         1},
        {"any_three 2, 5, 9 on 5, 10, 12 wins with two left in",
         Result("any_three", {2, 5, 9}, {5, 10, 12}, true, "1.56", "15.6"),
         {"✓", "WON", "1 OF YOUR 3 DRAWN", "2 and 9 stayed in", "1.56", "A15.60", "pn-screen__verdict--won"},
         {2, 9},
         1},
        {"high_sum on 4, 6, 8 is missed",
         Result("high_sum", {}, {4, 6, 8}, false, "0.0000", "0.0000"),
         {"✕", "LOST", "HIGH SUM MISSED", "drew 4 · 6 · 8", "", "", "pn-screen__verdict--lost"},
         {},
         0},
        {"no drawn list settles from Won and Numbers alone",
         Result("pair", {3, 9}, {}, false, "", ""),
         {"✕", "LOST", "0 OF YOUR 2 DRAWN — NOT WHAT THIS MARKET PAYS", "", "", "",
          "pn-screen__verdict--lost"},
         {3, 9},
         0},
        {"an unknown market reads as the first row",
         Result("moon_shot", {1, 2, 3}, {1, 2, 3}, true, "213.40", "2134"),
         {"✓", "WON", "3 OF YOUR 3 DRAWN", "every one of yours came up", "213.40", "A2134.00",
          "pn-screen__verdict--won"},
         {},
         3},
        {"a payout that is no amount reads zero",
         Result("all_odd", {}, {1, 3, 5}, true, "x", "lots"),
         {"✓", "WON", "ALL ODD HELD", "drew 1 · 3 · 5", "0.00", "A0.00", "pn-screen__verdict--won"},
         {},
         0},
    };
    for (const Row& row : rows) {
        const PoolVerdict verdict = PoolVerdict::Of(row.Result, &Amount);
        // Head and sub are printed because they are the quickest way to see which face came back.
        EXPECT_EQ(verdict.Face, row.Face)
            << row.Why << ": " << verdict.Face.Head << " / " << verdict.Face.Sub;
        EXPECT_EQ(verdict.Stayed, row.Stayed) << row.Why;
        EXPECT_EQ(verdict.Hits, row.Hits) << row.Why;
        // The verdict repeats the result's own Won and does not judge the draw again.
        EXPECT_EQ(verdict.Won, row.Result.Won) << row.Why;
    }
}

TEST(PoolRailRead, TrendsKeepTenDrawsOfThreeBallsInAnswerOrder)
{
    // Thirteen draws go in and the limit counts items kept, not draws read. The two full draws
    // here and eight fillers make ten, ending at i = 7 with 3 + 7 = 10; were the two-ball draw
    // counted, the list would end one filler sooner.
    std::vector<PoolDraw> draws{{{4, 6, 8}, false}, {{1, 2}, true}, {{7, 9, 12}, true}};
    for (int32_t i = 0; i < 10; ++i)
        draws.push_back({{1, 2, 3 + i}, false});
    const std::vector<PoolTrendItem> items = PoolRails::Trends(draws, 10);
    // Fatal, because the indexing below would run past a shorter list.
    ASSERT_EQ(items.size(), 10U);
    EXPECT_EQ(items[0].Triple, "4 · 6 · 8");
    EXPECT_EQ(items[0].Band, "EVEN · LOW");
    EXPECT_FALSE(items[0].Won);
    EXPECT_EQ(items[1].Triple, "7 · 9 · 12") << "the two-ball draw has no item";
    EXPECT_EQ(items[1].Band, "ODD · HIGH");
    EXPECT_TRUE(items[1].Won);
    EXPECT_EQ(items[9].Triple, "1 · 2 · 10") << "the tenth kept is the eighth of the filler draws";
    EXPECT_TRUE(PoolRails::Trends({}, 10).empty());
}

TEST(PoolRailRead, SocialShowsSixOfEightWinsSkippingEmptyPayouts)
{
    // Payouts run 10, 20, 30 and so on, with P1 left empty. The skip comes before the limit, so P0
    // and P2 to P6 fill the six places and P7 is cut off.
    std::vector<PoolSocialWin> wins;
    for (int32_t i = 0; i < 8; ++i)
        wins.push_back(
            {"P" + std::to_string(i), i == 1 ? "" : std::to_string(10 * (i + 1)) + ".0000", "EUR"});
    // Joins its arguments unchanged, which shows that currency and payout arrive in that order and
    // that the payout text is still unrounded.
    const auto feed = [](const std::string& currency, const std::string& payout) {
        return currency + " " + payout;
    };
    const std::vector<PoolSocialItem> items = PoolRails::Social(wins, 6, feed);
    ASSERT_EQ(items.size(), 6U);
    EXPECT_EQ(items[0].Name, "P0");
    EXPECT_EQ(items[0].Amount, "EUR 10.0000");
    EXPECT_EQ(items[1].Name, "P2") << "a win without a payout is skipped";
    EXPECT_EQ(items[5].Name, "P6");
}

} // namespace
} // namespace Casino::Games::PoolNumber
