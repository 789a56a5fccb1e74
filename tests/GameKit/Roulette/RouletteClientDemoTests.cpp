/*
 * Pushes public round settlements to a client in demo play and checks the personal settlement it
 * works out from the bet history. The public message gives the drawn number and a bet count but no
 * bets, so the client first journals the result, then reads a history page through the router and
 * sums the finished bets of that round. The balance is taken from the demo credits. Demo play is
 * set up before the client, the client subscribes before the push, and the loop runs until idle
 * before the journal is compared.
 */
#include "GameKit/Roulette/ProbeClient.h"
#include "GameKit/Roulette/RouletteTestWorld.h"

#include "TestNames.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace Casino::Games::Roulette {
namespace {

using Testing::ProbeClient;
using Testing::RouletteWorld;
using Testing::ScreenJournal;

// Round 41's finished bets, an open one, one of round 40 and one that names no round.
constexpr const char* kHistory = R"({"bets":[
  {"betId":9,"roundId":41,"stake":"10","payout":"360","multiplier":"36","status":"won"},
  {"betId":8,"roundId":41,"stake":"5","status":"void"},
  {"betId":7,"roundId":41,"stake":"2.5","payout":"0","status":"lost"},
  {"betId":6,"roundId":41,"stake":"20","status":"open"},
  {"betId":5,"stake":"100","payout":"200","status":"won"},
  {"betId":4,"roundId":40,"stake":"10","payout":"0","status":"lost"}]})";

// Has a betCount but no bets list; a message with a bets list is handled as a personal settlement
// instead.
std::string PublicSettled(int64_t roundId)
{
    return R"({"roundId":)" + std::to_string(roundId) +
           R"(,"gameSlug":"roulette_probe","at":"2026-12-30T12:00:24Z","outcome":{"number":17},"betCount":3})";
}

constexpr const char* kRecord41 = "round 41 Settled lock=L+24000 now=L+24000 drawn=17 bal=- min=- max=-";

// A missing Page makes the history read fail. Heard is the full journal in order, and Reads lists
// the reads the router received, so an empty list proves that none was made.
struct DemoRow
{
    const char* Why;
    const char* DemoSlug;
    int64_t Round;
    std::optional<std::string> Page;
    std::vector<std::string> Heard;
    std::vector<std::string> Reads;
    bool Warned;
};

class RouletteClientDemo : public ::testing::TestWithParam<DemoRow>
{
};

TEST_P(RouletteClientDemo, RebuildsThePlayersSettlementFromThatRoundsHistory)
{
    const DemoRow& row = GetParam();
    RouletteWorld world;
    world.PlayDemo(row.DemoSlug, row.Page);
    ScreenJournal journal;
    ProbeClient client(world, journal);
    client.Subscribe();
    world.Push("round.settled", PublicSettled(row.Round));
    world.Loop.RunUntilIdle();

    // In the first row the stakes of the won, void and lost bets give 10 + 5 + 2.5 = 17.5. The
    // void bet has no payout, so the returned sum is the winner's 360. The open 20, the 100
    // without a round and round 40's 10 are left out.
    EXPECT_EQ(journal.Lines, row.Heard) << row.Why;
    EXPECT_EQ(world.Router->Reads, row.Reads) << row.Why;
    EXPECT_EQ(world.Log.Contains("roulette_probe: demo settlement read failed \u2014 history gone"),
              row.Warned)
        << row.Why;
}

// Round 42 is read for but has no bet on the page, so just the public lines appear. Round 0 stops
// before the read. When the demo slug is another game, the hook is told but the client writes no
// round record and reads nothing.
INSTANTIATE_TEST_SUITE_P(
    Table, RouletteClientDemo,
    ::testing::Values(
        DemoRow{
            "the round's won, lost and void bets, never an open one, another round's or one without a round",
            "roulette_probe",
            41,
            kHistory,
            {"hook public 41", kRecord41,
             "settled 41 drawn=17 bets=0 staked=17.5000 returned=360.0000 bal=480.5000"},
            {"roulette_probe 25"},
            false},
        DemoRow{"round 0 is announced but nothing is read for it",
                "roulette_probe",
                0,
                kHistory,
                {"hook public 0", "round 0 Settled lock=L+24000 now=L+24000 drawn=17 bal=- min=- max=-"},
                {},
                false},
        DemoRow{"no finished bet of the round gives no settlement",
                "roulette_probe",
                42,
                kHistory,
                {"hook public 42", "round 42 Settled lock=L+24000 now=L+24000 drawn=17 bal=- min=- max=-"},
                {"roulette_probe 25"},
                false},
        DemoRow{"a failed read is logged and settles nothing",
                "roulette_probe",
                41,
                std::nullopt,
                {"hook public 41", kRecord41},
                {"roulette_probe 25"},
                true},
        DemoRow{"demo play of another game leaves the public settlement to the table's hook",
                "roulette_eu",
                41,
                kHistory,
                {"hook public 41"},
                {},
                false}),
    TestNames::From(&DemoRow::Why));

TEST(RouletteClientDemo, ASettlementWithoutCreditsCarriesNoBalance)
{
    RouletteWorld world;
    world.PlayDemo("roulette_probe", kHistory);
    // Cleared after PlayDemo has set up the credits and before the push. Without a text the
    // settlement has no balance at all, rather than a balance of zero.
    world.Demo->Text.clear();
    ScreenJournal journal;
    ProbeClient client(world, journal);
    client.Subscribe();
    world.Push("round.settled", PublicSettled(41));
    world.Loop.RunUntilIdle();
    ASSERT_EQ(journal.Settled.size(), 1U);
    EXPECT_EQ(journal.Settled[0].Balance, std::nullopt);
}

TEST(RouletteClientDemo, AReadThatAnswersAfterDisposalReachesNobody)
{
    RouletteWorld world;
    // Deferred holds the read back until Answer is called, which leaves room to dispose the client
    // in between.
    world.PlayDemo("roulette_probe", kHistory).Deferred = true;
    ScreenJournal journal;
    ProbeClient client(world, journal);
    client.Subscribe();
    world.Push("round.settled", PublicSettled(41));
    world.Loop.RunUntilIdle();
    ASSERT_EQ(world.Router->Reads.size(), 1U);
    client.Dispose();
    // The public result was journaled before the read, so it is dropped here; a line found
    // afterwards could come from nothing but the late answer.
    journal.Lines.clear();
    world.Router->Answer();
    world.Loop.RunUntilIdle();
    EXPECT_TRUE(journal.Lines.empty());
}

TEST(RouletteClientDemo, APersonalSettlementIsNeverTakenForAPublicOne)
{
    RouletteWorld world;
    world.PlayDemo("roulette_probe", kHistory);
    ScreenJournal journal;
    ProbeClient client(world, journal);
    client.Subscribe();
    // The bets list is empty but present, and that is enough to make the message personal: the
    // public hook is not called and no history is read.
    world.Push("round.settled",
               R"({"roundId":41,"gameSlug":"roulette_probe","outcome":{"number":17},"bets":[]})");
    world.Loop.RunUntilIdle();
    EXPECT_TRUE(world.Router->Reads.empty());
    EXPECT_EQ(std::count(journal.Lines.begin(), journal.Lines.end(), "hook public 41"), 0);
}

} // namespace
} // namespace Casino::Games::Roulette
