// The round ledger: each round's phase takes effect once, and a settlement is believed only for
// a round seen and a bet placed, each bet settling once.
#include "GameKit/Rounds/RoundLedger.h"

#include "TestNames.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Casino::Games::Rounds {
namespace {

using Models::RoundPhase;

// Round 5 was opened and bet 41 placed on it before each row; the row then asks for a
// settlement of (round, bet) and for a phase, twice, and says what it answered.
struct LedgerRow
{
    const char* Why;
    int64_t RoundId;
    int64_t BetId;
    // The expected answers in order. The length is also the number of SettleBet calls, so {true,
    // false, false} tries the same bet three times.
    std::vector<bool> Settles;
    RoundPhase Phase;
    // Works the same way for FirstPhase, which is asked after the settlements.
    std::vector<bool> Firsts;
};

class RoundLedgerRule : public ::testing::TestWithParam<LedgerRow>
{
};

// Settlements are tried before phases because a phase can make a round known. In the 999999 row
// the bet is refused while the round is still unknown, and only then does FirstPhase answer true,
// then false.
TEST_P(RoundLedgerRule, BelievesKnownRoundsAndBetsAndEachPhaseOnce)
{
    const LedgerRow& row = GetParam();
    RoundLedger ledger;
    // The rows rely on round 5 being new to the ledger, so any other answer ends the test here.
    ASSERT_TRUE(ledger.FirstPhase(5, RoundPhase::Open));
    ledger.NoteBet(5, 41);
    std::vector<bool> settles;
    for (std::size_t i = 0; i < row.Settles.size(); ++i)
        settles.push_back(ledger.SettleBet(row.RoundId, row.BetId));
    std::vector<bool> firsts;
    for (std::size_t i = 0; i < row.Firsts.size(); ++i)
        firsts.push_back(ledger.FirstPhase(row.RoundId, row.Phase));
    EXPECT_EQ(settles, row.Settles) << row.Why;
    EXPECT_EQ(firsts, row.Firsts) << row.Why;
}

// Two rows differ from the usual true-then-false phases. Open was already used up by the setup, so
// it answers {false, false}. Round 0 names no round to hold a phase against, so Drawn answers true
// both times.
INSTANTIATE_TEST_SUITE_P(
    Table, RoundLedgerRule,
    ::testing::Values(
        LedgerRow{"an unknown round settles nothing", 999999, 41, {false}, RoundPhase::Drawn, {true, false}},
        LedgerRow{"a known round with an unknown bet settles nothing",
                  5,
                  99,
                  {false},
                  RoundPhase::Locked,
                  {true, false}},
        LedgerRow{"a ghost bet id (not a number) settles nothing",
                  5,
                  0,
                  {false},
                  RoundPhase::Settled,
                  {true, false}},
        LedgerRow{"the player's bet of the round settles once",
                  5,
                  41,
                  {true, false, false},
                  RoundPhase::Settled,
                  {true, false, false}},
        LedgerRow{"the phase already reached is a repeat", 5, 41, {true}, RoundPhase::Open, {false, false}},
        LedgerRow{"an event without a round id cannot repeat one",
                  0,
                  41,
                  {false},
                  RoundPhase::Drawn,
                  {true, true}}),
    TestNames::From(&LedgerRow::Why));

TEST(RoundLedgerBets, ABetWhoseAnswerNamedNoRoundSettlesWithTheRoundThatNamesIt)
{
    RoundLedger ledger;
    (void)ledger.FirstPhase(7, RoundPhase::Open);
    (void)ledger.FirstPhase(8, RoundPhase::Open);
    // Round 0 leaves bet 3 tied to no round, so it may settle with round 8. Bet 4 is tied to round
    // 7; its refusal under round 8 does not use it up, and it still settles with round 7
    // afterwards.
    ledger.NoteBet(0, 3);
    ledger.NoteBet(7, 4);
    EXPECT_FALSE(ledger.SettleBet(8, 4)) << "bet 4 was placed on round 7";
    EXPECT_TRUE(ledger.SettleBet(8, 3));
    EXPECT_TRUE(ledger.SettleBet(7, 4));
}

TEST(RoundLedgerMemory, KeepsTheLatestRoundsAndBetsOnly)
{
    RoundLedger ledger;
    // Only one bet is noted in this test, so it is not crowded out by other bets; its settlement
    // fails once round 1 is forgotten.
    ledger.NoteBet(1, 1);
    // Runs one past the limit, so exactly one round has to go: round 1 is dropped and round 2 is
    // the oldest kept.
    for (int64_t round = 1; round <= static_cast<int64_t>(RoundLedger::kKeptRounds) + 1; ++round)
        (void)ledger.FirstPhase(round, RoundPhase::Open);
    EXPECT_FALSE(ledger.KnowsRound(1)) << "the oldest round is forgotten";
    EXPECT_TRUE(ledger.KnowsRound(2));
    EXPECT_FALSE(ledger.SettleBet(1, 1)) << "a settlement of a forgotten round is not believed";
}

// The round and the text together make the key. Repeating "2 Ana" in round 5 is no longer first,
// while the same text in round 6, or "3 Ana" in round 5, is. The last line also shows that moving
// on to round 6 does not close round 5.
TEST(RoundLedgerSightings, ASightingCountsOncePerRound)
{
    RoundLedger ledger;
    EXPECT_TRUE(ledger.FirstSighting(5, "2 Ana"));
    EXPECT_FALSE(ledger.FirstSighting(5, "2 Ana"));
    EXPECT_TRUE(ledger.FirstSighting(6, "2 Ana"));
    EXPECT_TRUE(ledger.FirstSighting(5, "3 Ana"));
}

} // namespace
} // namespace Casino::Games::Rounds
