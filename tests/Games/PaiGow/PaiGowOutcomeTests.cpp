// How a settled Pai Gow hand reads by its result (a table; anything but a win or a push is the
// dealer's), its letter on the strip, and the strip keeping the last twelve hands newest first.
#include "Games/PaiGow/PaiGowOutcome.h"

#include "TestNames.h"

#include <gtest/gtest.h>

#include <deque>
#include <optional>
#include <string>

namespace Casino::Games::PaiGow {
namespace {

using Kind = PaiGowOutcome::Kind;

// One row ties a result text to the full reading expected from it and to its strip letter, so the
// two lookups cannot drift apart. Why only names the case.
struct ResultRow
{
    const char* Why;
    std::optional<std::string> Result;
    Kind Of;
    const char* StampSub;
    const char* Status;
    const char* VerdictLabel;
    const char* MultiplierModifier;
    const char* Letter;
};

class PaiGowResults : public ::testing::TestWithParam<ResultRow>
{
};

TEST_P(PaiGowResults, ReadAsTheirKind)
{
    const ResultRow& row = GetParam();
    // Each row gets the same payout text, which shows where it is used: a win and a push print it
    // in the stamp, while a loss drops it for NOTHING RETURNED.
    const PaiGowOutcome::Reading reading = PaiGowOutcome::Of(row.Result, "\u20b9195.00");
    EXPECT_EQ(reading.Of, row.Of);
    EXPECT_EQ(reading.StampSub, row.StampSub);
    EXPECT_EQ(reading.Status, row.Status);
    EXPECT_EQ(reading.VerdictLabel, row.VerdictLabel);
    EXPECT_EQ(reading.MultiplierModifier, row.MultiplierModifier);
    EXPECT_EQ(PaiGowOutcome::LetterOf(row.Result), row.Letter);
}

// Matching is exact. "Player_Wins" differs from the winning text only in case and still reads as a
// loss, as does a missing result.
INSTANTIATE_TEST_SUITE_P(
    Cases, PaiGowResults,
    ::testing::Values(ResultRow{"a win", "player_wins", Kind::Win, "\u20b9195.00 \u00b7 COMMISSION TAKEN",
                                "YOU WIN BOTH HANDS", "BOTH HANDS", "", "W"},
                      ResultRow{"a push", "push", Kind::Push, "\u20b9195.00 RETURNED",
                                "PUSH \u2014 STAKE RETURNED", "STAKE BACK", "is-push", "P"},
                      ResultRow{"the dealer's win", "dealer_wins", Kind::Loss, "NOTHING RETURNED",
                                "DEALER WINS BOTH HANDS", "NO RETURN", "is-lost", "L"},
                      ResultRow{"another text is the dealer's", "Player_Wins", Kind::Loss, "NOTHING RETURNED",
                                "DEALER WINS BOTH HANDS", "NO RETURN", "is-lost", "L"},
                      ResultRow{"no result is the dealer's", std::nullopt, Kind::Loss, "NOTHING RETURNED",
                                "DEALER WINS BOTH HANDS", "NO RETURN", "is-lost", "L"}),
    TestNames::From(&ResultRow::Why));

TEST(PaiGowOutcome, TheStripKeepsTheLastTwelveNewestFirst)
{
    std::deque<PgHistoryRow> strip;
    // Thirteen hands go onto a strip of twelve. The payout carries the loop index, so "12" at the
    // front and "1" at the back prove that hand 0 was dropped. Only the last hand is a push, which
    // makes the newest one recognisable by its result too.
    for (int i = 0; i < 13; ++i)
        PaiGowOutcome::Push(strip,
                            PgHistoryRow{i == 12 ? "push" : "dealer_wins", std::to_string(i), "100.0000"});
    ASSERT_EQ(strip.size(), 12U);
    EXPECT_EQ(strip.front().Result, "push");
    EXPECT_EQ(strip.front().Payout, "12");
    EXPECT_EQ(strip.back().Payout, "1") << "the oldest fell out";
}

} // namespace
} // namespace Casino::Games::PaiGow
