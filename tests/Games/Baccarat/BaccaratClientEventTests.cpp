/*
 * Feeds "/rt" events and subscription snapshots to the client and checks the records its callbacks
 * get, the table tally and the server clock's offset. Messages go in through the world's Push and
 * Snapshot, and what the client reports is read from its Calls and Tables. The large table sends
 * one message per fresh world and checks which callback hears it, with what state and lock time,
 * and where the clock ends up. Several of the later tests send more than one message to show what
 * carries over, such as stake limits, and what a snapshot leaves alone.
 */
#include "Games/Baccarat/BaccaratClientWorld.h"

#include "TestNames.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace Casino::Games::Baccarat {
namespace {

using Testing::At;
using Testing::BaccaratWorld;
using Testing::kEpochUnixMs;

// The device clock has run 2 s when each row's message arrives.
constexpr int64_t kLocalMs = 2000;

// One message and what it should cause. An anchored OffsetMs is the server's deadline less the
// time left less kLocalMs; for a draw or a personal settlement it is the event's own time less
// kLocalMs.
struct RecordRow
{
    const char* Why;
    // A "/rt" event name, or "snapshot" for the subscription answer.
    const char* Event;
    std::string Payload;
    // The callback that hears it ("" for none).
    const char* Callback;
    // Compared only when Callback is set; rows that expect silence carry Idle as filler.
    BaccaratRoundState State;
    // Milliseconds after the clock's start; none for a record that locks at 0.
    std::optional<int64_t> LockAtMs;
    // The server clock's offset afterwards.
    int64_t OffsetMs;
    // Last and defaulted, so only the row whose event has no round id needs to give it.
    const char* RoundId = "7";
};

class BaccaratEventToRecord : public ::testing::TestWithParam<RecordRow>
{
};

// The offset starts at 0 in a fresh world. It is checked before the early return, so rows that
// expect no callback still prove that the clock stayed put.
TEST_P(BaccaratEventToRecord, MakesTheRecordAndAnchorsTheClock)
{
    const RecordRow& row = GetParam();
    BaccaratWorld world;
    // With the local clock away from zero, an offset that left out the receipt time would be 2000
    // too high and fail.
    world.Loop.Advance(kLocalMs);
    if (std::string(row.Event) == "snapshot")
        world.Snapshot(row.Payload);
    else
        world.Push(row.Event, row.Payload);

    EXPECT_EQ(world.OffsetMs(), row.OffsetMs);
    if (std::string(row.Callback).empty()) {
        EXPECT_TRUE(world.Calls.empty());
        return;
    }
    ASSERT_EQ(world.Calls.size(), 1U);
    EXPECT_EQ(world.Calls[0].Kind, row.Callback);
    const BaccaratRound& record = world.Last();
    EXPECT_EQ(record.State, row.State);
    // Without LockAtMs the record holds a plain 0, not the start time of the test clock.
    EXPECT_EQ(record.LockAtUnixMs, row.LockAtMs ? kEpochUnixMs + *row.LockAtMs : 0);
    EXPECT_EQ(record.RoundId, row.RoundId);
    EXPECT_FALSE(record.Error.has_value());
}

// The two deadlines lead to different offsets: the lock pair gives 20000 - 10000 - 2000 = 8000,
// the draw pair 9000 - 4000 - 2000 = 3000. The offset thus tells which pair the client used.
const std::string kSnapshotRound =
    R"("locksAt":")" + At(20000) + R"(","locksInMs":10000,"drawsAt":")" + At(9000) + R"(","drawsInMs":4000)";

// An event's "at" is no general fallback: the open without locksAt and the lock without drawsAt
// both carry it, yet the offset stays 0. A draw at 6500 does use it and gives 4500. For
// round.settled the bets array decides, even an empty one: with it the callback runs and the
// offset becomes 7000 - 2000 = 5000, without it neither happens. Snapshots outside the open phase
// arrive through the drawn callback but keep their own state, and the unknown phase still moves
// the clock.
INSTANTIATE_TEST_SUITE_P(
    Table, BaccaratEventToRecord,
    ::testing::Values(
        RecordRow{"an open anchors on the lock time less the time left at receipt", "round.open",
                  R"({"gameSlug":"baccarat","roundId":7,"locksAt":")" + At(20000) + R"(","locksInMs":10000})",
                  "open", BaccaratRoundState::Open, 20000, 20000 - 10000 - kLocalMs},
        RecordRow{"an open without a server time keeps the clock and locks at 0", "round.open",
                  R"({"gameSlug":"baccarat","roundId":7,"locksInMs":10000,"at":")" + At(1000) + R"("})",
                  "open", BaccaratRoundState::Open, std::nullopt, 0},
        RecordRow{"an event without a round id is round 0", "round.open", R"({"gameSlug":"baccarat"})",
                  "open", BaccaratRoundState::Open, std::nullopt, 0, "0"},
        RecordRow{"a lock anchors on the draw deadline and locks at its own time", "round.locked",
                  R"({"gameSlug":"baccarat","roundId":7,"at":")" + At(3000) + R"(","drawsAt":")" + At(9000) +
                      R"(","drawsInMs":4000})",
                  "locked", BaccaratRoundState::Locked, 3000, 9000 - 4000 - kLocalMs},
        RecordRow{"a lock without a draw time keeps the clock", "round.locked",
                  R"({"gameSlug":"baccarat","roundId":7,"at":")" + At(3000) + R"(","drawsInMs":4000})",
                  "locked", BaccaratRoundState::Locked, 3000, 0},
        RecordRow{"a draw anchors on its own time", "round.drawn",
                  R"({"gameSlug":"baccarat","roundId":7,"at":")" + At(6500) +
                      R"(","outcome":{"result":"tie"}})",
                  "drawn", BaccaratRoundState::Drawn, 6500, 6500 - kLocalMs},
        RecordRow{"a personal settlement anchors on its own time and locks at 0 without a draw",
                  "round.settled",
                  R"({"gameSlug":"baccarat","roundId":7,"at":")" + At(7000) + R"(","bets":[]})", "settled",
                  BaccaratRoundState::Settled, std::nullopt, 7000 - kLocalMs},
        RecordRow{"a public settlement calls nothing and keeps the clock", "round.settled",
                  R"({"gameSlug":"baccarat","roundId":7,"at":")" + At(7000) + R"("})", "",
                  BaccaratRoundState::Idle, std::nullopt, 0},
        RecordRow{"a peer bet keeps the clock", "round.bet",
                  R"({"gameSlug":"baccarat","roundId":7,"displayName":"Meera","at":")" + At(7000) + R"("})",
                  "", BaccaratRoundState::Idle, std::nullopt, 0},
        RecordRow{"a balance change keeps the clock", "balance.changed",
                  R"({"balance":"5","at":")" + At(7000) + R"("})", "", BaccaratRoundState::Idle, std::nullopt,
                  0},
        RecordRow{"an open snapshot anchors on the lock deadline and comes as open", "snapshot",
                  R"({"ok":true,"gameSlug":"baccarat","round":{"roundId":7,"phase":"open",)" +
                      kSnapshotRound + "}}",
                  "open", BaccaratRoundState::Open, 20000, 20000 - 10000 - kLocalMs},
        RecordRow{
            "a locked snapshot anchors on the draw deadline, locks at the lock deadline, comes as drawn",
            "snapshot",
            R"({"ok":true,"gameSlug":"baccarat","round":{"roundId":7,"phase":"locked",)" + kSnapshotRound +
                "}}",
            "drawn", BaccaratRoundState::Locked, 20000, 9000 - 4000 - kLocalMs},
        RecordRow{"a settled snapshot comes as drawn", "snapshot",
                  R"({"ok":true,"gameSlug":"baccarat","round":{"roundId":7,"phase":"settled",)" +
                      kSnapshotRound + "}}",
                  "drawn", BaccaratRoundState::Settled, 20000, 9000 - 4000 - kLocalMs},
        RecordRow{"a snapshot in a phase outside open to settled is idle", "snapshot",
                  R"({"ok":true,"gameSlug":"baccarat","round":{"roundId":7,"phase":"paused",)" +
                      kSnapshotRound + "}}",
                  "drawn", BaccaratRoundState::Idle, 20000, 9000 - 4000 - kLocalMs},
        RecordRow{"a refused snapshot is ignored", "snapshot",
                  R"({"ok":false,"gameSlug":"baccarat","round":{"roundId":7,"phase":"open",)" +
                      kSnapshotRound + "}}",
                  "", BaccaratRoundState::Idle, std::nullopt, 0},
        RecordRow{"a snapshot without a round is ignored", "snapshot", R"({"ok":true,"gameSlug":"baccarat"})",
                  "", BaccaratRoundState::Idle, std::nullopt, 0},
        RecordRow{"another game's snapshot is ignored", "snapshot",
                  R"({"ok":true,"gameSlug":"roulette_eu","round":{"roundId":7,"phase":"open",)" +
                      kSnapshotRound + "}}",
                  "", BaccaratRoundState::Idle, std::nullopt, 0},
        RecordRow{"another game's open is ignored", "round.open",
                  R"({"gameSlug":"roulette_eu","roundId":7,"locksAt":")" + At(20000) +
                      R"(","locksInMs":10000})",
                  "", BaccaratRoundState::Idle, std::nullopt, 0},
        RecordRow{"a slug in other letter case is another game", "round.drawn",
                  R"({"gameSlug":"Baccarat","roundId":7,"at":")" + At(6500) +
                      R"(","outcome":{"result":"tie"}})",
                  "", BaccaratRoundState::Idle, std::nullopt, 0}),
    TestNames::From(&RecordRow::Why));

// A snapshot sets the tally to its own round and count. The count is betCount as sent, here 4 with
// only two bets listed.
TEST(BaccaratSnapshot, StartsTheTallyFromItsCountAndFirstNamedBet)
{
    BaccaratWorld world;
    world.Snapshot(R"({"ok":true,"gameSlug":"baccarat","betCount":4,"round":{"roundId":9,"phase":"open"},)"
                   R"("bets":[{"displayName":"Meera","stake":"25"},{"displayName":"Ravi","stake":"40"}]})");
    world.Snapshot(R"({"ok":true,"gameSlug":"baccarat","betCount":2,"round":{"roundId":10,"phase":"open"},)"
                   R"("bets":[{"displayName":"","stake":"25"},{"displayName":"Ravi","stake":"40"}]})");

    ASSERT_EQ(world.Tables.size(), 2U);
    EXPECT_EQ(world.Tables[0].RoundId, 9);
    EXPECT_EQ(world.Tables[0].BetCount, 4);
    EXPECT_TRUE(world.Tables[0].HasLast);
    EXPECT_EQ(world.Tables[0].Last.DisplayName, "Meera");
    EXPECT_EQ(world.Tables[0].Last.Stake, "25.0000");
    EXPECT_EQ(world.Tables[1].RoundId, 10);
    EXPECT_EQ(world.Tables[1].BetCount, 2);
    EXPECT_FALSE(world.Tables[1].HasLast) << "only the first bet is read, and it has no name";
}

// With user 7 signed in, that user's bet is passed over when the last bettor is named, though it
// stays in the count. The choice falls on the next listed bet, Ravi's 40, and not on Anu's after
// it.
TEST(BaccaratSnapshot, NamesAnotherPlayersBetOnTheTickerAfterAReconnect)
{
    BaccaratWorld world;
    world.SignIn(7);
    world.Snapshot(R"({"ok":true,"gameSlug":"baccarat","betCount":3,"round":{"roundId":9,"phase":"open"},)"
                   R"("bets":[{"userId":7,"displayName":"player1","stake":"100"},)"
                   R"({"userId":8,"displayName":"Ravi","stake":"40"},{"displayName":"Anu","stake":"5"}]})");
    // The same round again, as after a reconnect: Ravi isn't carried over from the first snapshot,
    // and the count goes from 3 to 1.
    world.Snapshot(R"({"ok":true,"gameSlug":"baccarat","betCount":1,"round":{"roundId":9,"phase":"open"},)"
                   R"("bets":[{"userId":7,"displayName":"player1","stake":"100"}]})");

    ASSERT_EQ(world.Tables.size(), 2U);
    EXPECT_EQ(world.Tables[0].BetCount, 3) << "the player's own bet counts";
    EXPECT_TRUE(world.Tables[0].HasLast);
    EXPECT_EQ(world.Tables[0].Last.DisplayName, "Ravi");
    EXPECT_EQ(world.Tables[0].Last.Stake, "40.0000");
    EXPECT_EQ(world.Tables[1].BetCount, 1);
    EXPECT_FALSE(world.Tables[1].HasLast) << "only the player's own bet: no one to name";
}

// Limits depend on the source: a snapshot overwrites only the ones it carries, whereas an open
// sets both. The expected pairs therefore run 20/5000, 20/5000, 50/5000 and 0/0.
TEST(BaccaratSnapshot, KeepsTheKnownLimitsWhereItCarriesNone)
{
    BaccaratWorld world;
    world.Push("round.open", R"({"gameSlug":"baccarat","roundId":9,"minStake":"20","maxStake":"5000"})");
    world.Snapshot(R"({"ok":true,"gameSlug":"baccarat","round":{"roundId":9,"phase":"locked"}})");
    world.Snapshot(
        R"({"ok":true,"gameSlug":"baccarat","minStake":"50","round":{"roundId":9,"phase":"locked"}})");
    world.Push("round.open", R"({"gameSlug":"baccarat","roundId":10})");

    // Two opens and two locked snapshots make four calls, because a locked snapshot is also
    // reported, through the drawn callback.
    ASSERT_EQ(world.Calls.size(), 4U);
    EXPECT_EQ(world.Calls[0].Round.MinStake, "20.0000");
    EXPECT_EQ(world.Calls[0].Round.MaxStake, "5000.0000");
    EXPECT_EQ(world.Calls[1].Round.MinStake, "20.0000") << "a snapshot without limits keeps both";
    EXPECT_EQ(world.Calls[1].Round.MaxStake, "5000.0000");
    EXPECT_EQ(world.Calls[2].Round.MinStake, "50.0000");
    EXPECT_EQ(world.Calls[2].Round.MaxStake, "5000.0000");
    EXPECT_EQ(world.Calls[3].Round.MinStake, "0.0000") << "an open without limits reads them as zero";
    EXPECT_EQ(world.Calls[3].Round.MaxStake, "0.0000");
}

// An unknown limit is an empty optional. That is a different state from the "0.0000" left by an
// open without limits, so callers can tell the two apart.
TEST(BaccaratSnapshot, LimitsAreNoneUntilTheServerNamesThem)
{
    BaccaratWorld world;
    world.Snapshot(R"({"ok":true,"gameSlug":"baccarat","round":{"roundId":9,"phase":"open"}})");
    ASSERT_EQ(world.Calls.size(), 1U);
    EXPECT_FALSE(world.Last().MinStake.has_value());
    EXPECT_FALSE(world.Last().MaxStake.has_value());
}

// The outcome goes into the snapshot's own record and nowhere else: neither the road nor the
// stored round that a later settlement starts from picks it up.
TEST(BaccaratSnapshot, ADrawnSnapshotShowsTheHandButNeitherRoadsNorStartsASettlement)
{
    BaccaratWorld world;
    world.Snapshot(R"({"ok":true,"gameSlug":"baccarat","round":{"roundId":9,"phase":"drawn","drawsAt":")" +
                   At(4000) + R"(","outcome":{"result":"banker","player":["As","2d"],"playerTotal":3}}})");
    // It names the same round as the snapshot, so the empty hand in the settled record can't be
    // put down to a different round id.
    world.Push("round.settled", R"({"gameSlug":"baccarat","roundId":9,"bets":[]})");

    ASSERT_EQ(world.Calls.size(), 2U);
    const BaccaratRound& drawn = world.Calls[0].Round;
    EXPECT_EQ(drawn.Winner, BaccaratSide::Banker);
    EXPECT_EQ(drawn.PlayerTwoCardTotal, 3);
    EXPECT_TRUE(drawn.Road.empty());
    const BaccaratRound& settled = world.Calls[1].Round;
    EXPECT_TRUE(settled.Road.empty()) << "the snapshot's hand never enters the road";
    EXPECT_TRUE(settled.PlayerCards.empty()) << "nor is it the last drawn round a settlement starts from";
    EXPECT_EQ(settled.Winner, BaccaratSide::None);
}

// Mixes the forms a field may take: cards as objects or text, totals as numbers or text, flags as
// 0/1 or booleans.
TEST(BaccaratDrawn, CarriesTheHandsCardCodesAndTotals)
{
    BaccaratWorld world;
    // Ranks 1 and 10 become As and 10d. Rank 14 and the bare number 7 can't be read as cards and
    // give empty entries, so the banker still has three cards.
    world.Push("round.drawn", R"({"gameSlug":"baccarat","roundId":3,"outcome":{
        "player":[{"rank":1,"suit":"s"},{"rank":10,"suit":"d"}],
        "banker":["Kh",{"rank":14,"suit":"c"},7],
        "playerTotal":1,"bankerTotal":"6","natural":1,"result":"banker","playerPair":0,"bankerPair":true}})");

    ASSERT_EQ(world.Calls.size(), 1U);
    const BaccaratRound& r = world.Last();
    using Codes = std::vector<std::optional<std::string>>;
    EXPECT_EQ(r.PlayerCards, (Codes{"As", "10d"}));
    EXPECT_EQ(r.BankerCards, (Codes{"Kh", std::nullopt, std::nullopt}))
        << "an unreadable card keeps its place";
    EXPECT_EQ(r.PlayerTwoCardTotal, 1);
    EXPECT_EQ(r.BankerTwoCardTotal, std::nullopt) << "three banker cards have no two-card total";
    // The text "6" reads as the number 6, and the total is kept although two of the cards behind
    // it are unreadable.
    EXPECT_EQ(r.BankerTotal, 6);
    EXPECT_TRUE(r.Natural);
    EXPECT_FALSE(r.PlayerPair);
    EXPECT_TRUE(r.BankerPair);
    EXPECT_EQ(r.Winner, BaccaratSide::Banker);
    EXPECT_TRUE(r.Settlements.empty());
}

} // namespace
} // namespace Casino::Games::Baccarat
