// The Pool Number screen's own words: the pick errors, the market bar and idle prompt, the
// verdict's head and sub lines on the worked draws, the trend tag and the error table.
#include "Games/PoolNumber/PoolNumberTexts.h"

#include "Games/PoolNumber/PoolNumberRules.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace Casino::Games::PoolNumber {
namespace {

using Balls = std::vector<int32_t>;

// The count error names how many balls are picked now and has its own wording for a market that
// takes none; the limit error states the requirement alone. The printed name is not just the code
// in capitals: any_three reads ANY OF THREE.
TEST(PoolPickTexts, CountAndLimitErrors)
{
    EXPECT_EQ(PoolNumberTexts::PickCountError(PoolMarkets::Find("single"), 0),
              "SINGLE takes exactly 1 — you have 0.");
    EXPECT_EQ(PoolNumberTexts::PickCountError(PoolMarkets::Find("any_three"), 2),
              "ANY OF THREE takes exactly 3 — you have 2.");
    EXPECT_EQ(PoolNumberTexts::PickCountError(PoolMarkets::Find("high_sum"), 1),
              "HIGH SUM takes no numbers.");
    EXPECT_EQ(PoolNumberTexts::PickLimitError(PoolMarkets::Find("single")), "SINGLE takes exactly 1.");
    EXPECT_EQ(PoolNumberTexts::PickLimitError(PoolMarkets::Find("pair")), "PAIR takes exactly 2.");
}

TEST(PoolBarTexts, WaysLineCarriesTheBand)
{
    // Half of the 220 draws, a quarter of them and a single one give the three band phrases;
    // RowWays prints the same ratio without a phrase.
    EXPECT_EQ(PoolNumberTexts::WaysLine(110), "110 / 220  ·  WIDE CHANCE, SMALL PAY");
    EXPECT_EQ(PoolNumberTexts::WaysLine(55), "55 / 220  ·  MIDDLE OF THE BOARD");
    EXPECT_EQ(PoolNumberTexts::WaysLine(1), "1 / 220  ·  RARE, BIG PAY");
    EXPECT_EQ(PoolNumberTexts::RowWays(27), "27 / 220");
}

TEST(PoolIdlePrompt, ReadyOrWhatIsLeftToPick)
{
    struct Row
    {
        const char* Market;
        int32_t Picks;
        const char* Glyph;
        const char* Word;
        const char* Head;
    };
    // The prompt counts what is left, not what the market takes: any_three with 2 picked leaves 3
    // - 2 = 1, written as ONE BALL, while 2 and 3 appear as digits. majority_odd takes no numbers,
    // so it is ready with 0 picks.
    const std::vector<Row> rows{
        {"majority_odd", 0, "◉", "READY", "MAJORITY ODD"},
        {"single", 1, "◉", "READY", "SINGLE"},
        {"single", 0, "○", "PICK", "TOUCH ONE BALL IN THE POOL"},
        {"any_three", 0, "○", "PICK", "TOUCH 3 BALLS IN THE POOL"},
        {"any_three", 2, "○", "PICK", "TOUCH ONE BALL IN THE POOL"},
        {"pair", 0, "○", "PICK", "TOUCH 2 BALLS IN THE POOL"},
    };
    for (const Row& row : rows) {
        const PoolMarketInfo& info = PoolMarkets::Find(row.Market);
        const PoolVerdictFace face = PoolNumberTexts::IdleFace(info, row.Picks);
        EXPECT_EQ(face.Glyph, row.Glyph) << row.Market << " " << row.Picks;
        EXPECT_EQ(face.Word, row.Word) << row.Market << " " << row.Picks;
        EXPECT_EQ(face.Head, row.Head) << row.Market << " " << row.Picks;
        // The rule line is the same whether the bet is ready or still short of picks.
        EXPECT_EQ(face.Sub, "Wins when " + std::string(info.Rule) + ".");
        // An idle face has no money and no modifier class, unlike the drawing face checked below.
        EXPECT_TRUE(face.Mult.empty() && face.Amount.empty() && face.Modifier.empty());
    }
    // Spelled out in full because the loop builds its expected text from info.Rule and would
    // follow any change to that wording.
    EXPECT_EQ(PoolNumberTexts::IdleFace(PoolMarkets::Find("majority_odd"), 0).Sub,
              "Wins when two or three of the drawn balls are odd.");
    const PoolVerdictFace drawing = PoolNumberTexts::DrawingFace();
    EXPECT_EQ(drawing.Word, "DRAWING");
    EXPECT_EQ(drawing.Head, "THREE BALLS RISING");
    EXPECT_EQ(drawing.Modifier, "pn-screen__verdict--drawing");
}

// The three worked draws: head from the hits, sub from what stayed in the pool.
TEST(PoolVerdictTexts, WorkedDraws)
{
    struct Row
    {
        const char* Why;
        const char* Market;
        Balls Numbers;
        Balls Drawn;
        bool Won;
        const char* Head;
        const char* Sub;
    };
    // Won is given, not worked out from the balls, and it picks the ending: one hit of three is
    // plain for any_three but gains the NOT WHAT THIS MARKET PAYS tail for exactly_two. Markets
    // without numbers have no hits to report, so they read HELD or MISSED and list the draw
    // instead.
    const std::vector<Row> rows{
        {"single 7 on 3, 7, 11",
         "single",
         {7},
         {3, 7, 11},
         true,
         "1 OF YOUR 1 DRAWN",
         "every one of yours came up"},
        {"any_three 2, 5, 9 on 5, 10, 12",
         "any_three",
         {2, 5, 9},
         {5, 10, 12},
         true,
         "1 OF YOUR 3 DRAWN",
         "2 and 9 stayed in"},
        {"high_sum on 4, 6, 8", "high_sum", {}, {4, 6, 8}, false, "HIGH SUM MISSED", "drew 4 · 6 · 8"},
        {"high_sum held", "high_sum", {}, {7, 9, 12}, true, "HIGH SUM HELD", "drew 7 · 9 · 12"},
        {"exactly_two with one hit loses",
         "exactly_two",
         {1, 2, 3},
         {3, 8, 9},
         false,
         "1 OF YOUR 3 DRAWN — NOT WHAT THIS MARKET PAYS",
         "1 and 2 stayed in"},
        {"no drawn list has no sub", "single", {7}, {}, true, "0 OF YOUR 1 DRAWN", ""},
    };
    for (const Row& row : rows) {
        const PoolMarketInfo& info = PoolMarkets::Find(row.Market);
        const std::vector<int32_t> stayed = PoolNumberRules::Stayed(row.Numbers, row.Drawn);
        // Every required pick that did not stay in was a hit. For any_three with 2, 5, 9 on 5, 10,
        // 12, the balls 2 and 9 stay, so 3 - 2 = 1. This holds only while a row supplies exactly
        // as many numbers as its market takes.
        const int32_t hits = info.Numbers - static_cast<int32_t>(stayed.size());
        EXPECT_EQ(PoolNumberTexts::Headline(info, hits, row.Won), row.Head) << row.Why;
        // In the last row ball 7 counts as stayed, yet the line is empty: without a draw there is
        // nothing to say about what stayed in.
        EXPECT_EQ(PoolNumberTexts::Detail(row.Drawn, info, stayed), row.Sub) << row.Why;
    }
}

TEST(PoolTrendTag, OddWhenMoreThanOneOddAndHighFromTwenty)
{
    struct Row
    {
        const char* Why;
        Balls Drawn;
        const char* Tag;
    };
    // The two halves of the tag are independent. 1 + 8 + 11 = 20 with two odd balls gives ODD and
    // HIGH, and 2 + 6 + 11 = 19 with one odd ball gives EVEN and LOW, so the pair pins the edge
    // between 19 and 20. EVEN means fewer than two odd balls, not that all are even.
    const std::vector<Row> rows{
        {"two odd, sum 28", {7, 9, 12}, "ODD · HIGH"},
        {"all even, sum 18", {4, 6, 8}, "EVEN · LOW"},
        {"sum of exactly 20 is high", {1, 8, 11}, "ODD · HIGH"},
        {"sum of 19 is low", {2, 6, 11}, "EVEN · LOW"},
        {"one odd of three is even", {2, 4, 9}, "EVEN · LOW"},
        {"three odd", {1, 3, 5}, "ODD · LOW"},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(PoolNumberTexts::BandOf(row.Drawn), row.Tag) << row.Why;
    }
    EXPECT_EQ(PoolNumberTexts::Triple(Balls{7, 9, 12}), "7 · 9 · 12");
    // An empty draw gives empty text, with no stray separators.
    EXPECT_EQ(PoolNumberTexts::Triple(Balls{}), "");
}

TEST(PoolDescribe, TheElevenRowsAndTheServerWordsOnlyForTheBetsOwnRefusals)
{
    struct Row
    {
        const char* Code;
        std::optional<std::string> Message;
        const char* Text;
    };
    // The rows keep pointers into this string, so it must be declared before them and stay
    // unchanged while they are in use.
    const std::string fallback = "Something went wrong. Try again.";
    // Server words replace the fixed text for stake_out_of_range, invalid_selection and
    // validation_error, and an empty message counts as none. insufficient_funds and rate_limited
    // keep their own text even when a message comes along. Codes without a row of their own, the
    // two demo codes among them, fall back to the general line and drop the message too.
    const std::vector<Row> rows{
        {"stake_out_of_range", std::nullopt, "That stake is outside this market's limits."},
        {"stake_out_of_range", "Between 10 and 1000.", "Between 10 and 1000."},
        {"invalid_selection", std::nullopt, "That selection is not one this market takes."},
        {"invalid_selection", "", "That selection is not one this market takes."},
        {"invalid_selection", "Pick three.", "Pick three."},
        {"validation_error", std::nullopt, "That bet is not one we can take."},
        {"validation_error", "Stake has too many places.", "Stake has too many places."},
        {"insufficient_funds", "You are short.", "Not enough balance for this bet."},
        {"unauthorized", std::nullopt, "Sign in to keep playing."},
        {"account_inactive", std::nullopt, "This account is not active."},
        {"rate_limited", "slow down", "Too many attempts. Wait a moment."},
        {"network_unreachable", std::nullopt, "Cannot reach the server. Check your connection."},
        {"timeout", std::nullopt, "The server took too long to answer."},
        {"game_unavailable", std::nullopt, "This game is not available right now."},
        {"malformed_response", std::nullopt, fallback.c_str()},
        {"internal_error", "boom", fallback.c_str()},
        {"something_new", "server words", fallback.c_str()},
        {"demo_credits_exhausted", "Top up first.", fallback.c_str()},
        {"demo_session_expired", "Expired.", fallback.c_str()},
    };
    for (const Row& row : rows) {
        // The code alone does not identify a row, since several appear with different messages, so
        // a failure prints both.
        EXPECT_EQ(PoolNumberTexts::Describe(row.Code, row.Message), row.Text)
            << row.Code << " / " << row.Message.value_or("(none)");
    }
}

} // namespace
} // namespace Casino::Games::PoolNumber
