/*
 * Checks which events the feed raises when a subscription answer describes a round already in
 * progress. Snapshot delivers such an answer, Push delivers a live event, and the journal records
 * what the feed raises as lines whose order is part of each expectation. The table covers one
 * answer to a fresh feed; the tests after it cover answers the feed must ignore, the clock and
 * curve of a round joined in flight, and what a reconnect does to the round known before.
 */
#include "Games/Crash/CrashFeed.h"

#include "CrashFeedTestKit.h"
#include "TestNames.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Casino::Games::Crash {
namespace {

using CrashTest::FeedWorld;
using CrashTest::Journal;
using Strings = std::vector<std::string>;

// A run of object members and not a whole object: the test splices it in after the round,
// following a comma.
const std::string kPeers =
    R"("bets":[{"displayName":"Ana","stake":"2"},{"displayName":"Bo","stake":"5"}],"betCount":2,)"
    R"("cashouts":[{"displayName":"Ana","multiplier":"1.40","payout":"2.8","cashoutCount":1}])";

// What a subscription answer raises, by the round's phase.
struct SnapshotRow
{
    const char* Why;
    std::string Round;
    Strings Raised;
};

class CrashFeedSnapshot : public ::testing::TestWithParam<SnapshotRow>
{
};

// Line order is checked too: the round's own event comes first, then the reset, then the peers.
TEST_P(CrashFeedSnapshot, ShowsTheRoundAsItStandsWithItsPeers)
{
    const SnapshotRow& row = GetParam();
    FeedWorld world;
    CrashFeed feed(world.Api, world.Socket, &world.Loop.Clock());
    Journal journal;
    journal.Attach(feed);
    feed.Subscribe();
    world.Snapshot(R"({"ok":true,"gameSlug":"crash","minStake":"1","maxStake":"500","round":)" + row.Round +
                   "," + kPeers + "}");
    EXPECT_EQ(journal.Lines, row.Raised) << row.Why;
}

// What kPeers must turn into. The reset comes first, so the peers that follow start from an empty
// list. Amounts gain four decimals ("2" becomes 2.0000) while the multiplier stays 1.40, and the 2
// that ends both bet lines is betCount.
const Strings kPeerLines = {"reset", "bet Ana 2.0000 2", "bet Bo 5.0000 2", "cashout Ana 1.40 2.8000 1"};

// Takes its argument by value and extends that copy, so kPeerLines stays unchanged for the other
// rows. With({}) gives the peer lines alone.
Strings With(Strings head)
{
    head.insert(head.end(), kPeerLines.begin(), kPeerLines.end());
    return head;
}

// The phase does not decide alone. A crash point turns a locked round into a drawn one, a drawn
// round without a point raises peers but no round event, and a settled round raises nothing, not
// even the reset.
INSTANTIATE_TEST_SUITE_P(
    Table, CrashFeedSnapshot,
    ::testing::Values(SnapshotRow{"an open round opens", R"({"roundId":30,"phase":"open","locksInMs":4000})",
                                  With({"open 30"})},
                      SnapshotRow{"a flying round locks",
                                  R"({"roundId":30,"phase":"locked","drawsInMs":9000})", With({"locked 30"})},
                      SnapshotRow{"a drawn round is shown crashed, never flying",
                                  R"({"roundId":30,"phase":"drawn","outcome":{"multiplier":"3.21"}})",
                                  With({"drawn 30 3.21"})},
                      SnapshotRow{"a drawn round without its point waits for the next round",
                                  R"({"roundId":30,"phase":"drawn"})", With({})},
                      SnapshotRow{"a locked round that carries its crash point is drawn",
                                  R"({"roundId":30,"phase":"locked","outcome":{"multiplier":"1.00"}})",
                                  With({"drawn 30 1.00"})},
                      SnapshotRow{
                          "a settled round raises nothing", R"({"roundId":30,"phase":"settled"})", {}}),
    TestNames::From(&SnapshotRow::Why));

TEST(CrashFeedSnapshotGuards, AnotherGameRefusalOrAnnouncedOpenLeaveTheFeedAlone)
{
    FeedWorld world;
    CrashFeed feed(world.Api, world.Socket, &world.Loop.Clock());
    Journal journal;
    journal.Attach(feed);
    feed.Subscribe();
    // A different game and a refused subscription each carry a valid open round, so an empty
    // journal shows that gameSlug and ok are checked before the round is used.
    world.Snapshot(R"({"ok":true,"gameSlug":"keno","round":{"roundId":3,"phase":"open"}})");
    world.Snapshot(R"({"ok":false,"gameSlug":"crash","round":{"roundId":3,"phase":"open"}})");
    EXPECT_TRUE(journal.Lines.empty());
    // The live event opens round 3 first, so the answer that follows adds a reset and no second
    // "open 3".
    world.Push("round.open", R"({"roundId":3,"gameSlug":"crash","locksInMs":100})");
    world.Snapshot(R"({"ok":true,"gameSlug":"crash","round":{"roundId":3,"phase":"open"}})");
    EXPECT_EQ(journal.Lines, (Strings{"open 3", "reset"})) << "an announced open is not raised again";
}

TEST(CrashFeedSnapshotMidFlight, AnchorsTheCurveAtTheRoundsOwnLockSoTheMultiplierShowsAtOnce)
{
    FeedWorld world;
    CrashFeed feed(world.Api, world.Socket, &world.Loop.Clock());
    Journal journal;
    journal.Attach(feed);
    feed.Subscribe();
    // Locked 6 s ago; the server answered with its own clock 250 ms ahead of the device.
    const std::string locksAt = CrashTest::ServerIso(world, -6000 + 250);
    // On the same server clock as locksAt. Taking drawsInMs from drawsAt gives 60250 - 60000 = 250
    // ms past the device's time, which is the clock offset expected below.
    const std::string drawsAt = CrashTest::ServerIso(world, 60'000 + 250);
    world.Snapshot(R"({"ok":true,"gameSlug":"crash","round":{"roundId":44,"phase":"locked","locksAt":")" +
                   locksAt + R"(","drawsAt":")" + drawsAt + R"(","drawsInMs":60000}})");
    ASSERT_EQ(journal.Locks.size(), 1U);
    const RoundLocked& locked = journal.Locks[0];
    EXPECT_EQ(feed.ServerNowUnixMs() - CrashTest::DeviceNowMs(world), 250) << "the answer anchors the clock";
    // By the server's clock the lock was 6000 ms ago; less the 2000 ms before the curve starts,
    // that leaves 4000.
    EXPECT_EQ(locked.ServerNowUnixMs - locked.CurveStartsAtUnixMs, 4000)
        << "the curve started 2 s after the lock, 4 s ago";
}

// Round 20 is known but unsettled, so an answer naming it again keeps it, while one naming 22
// reports "missed 20" before "open 22". Once 22 is settled, moving on to 23 reports no missed
// round.
TEST(CrashFeedSnapshotReconnect, ALaterRoundAfterAReconnectLeavesTheUnsettledRoundBehind)
{
    FeedWorld world;
    CrashFeed feed(world.Api, world.Socket, &world.Loop.Clock());
    Journal journal;
    journal.Attach(feed);
    feed.Subscribe();
    world.Push("round.open", R"({"roundId":20,"gameSlug":"crash","locksInMs":3000})");
    world.Snapshot(R"({"ok":true,"gameSlug":"crash","round":{"roundId":20,"phase":"locked"}})");
    EXPECT_EQ(journal.Lines, (Strings{"open 20", "locked 20", "reset"})) << "the same round is not missed";
    // Emptied between steps so that each comparison covers the events of one step alone.
    journal.Lines.clear();
    world.Snapshot(
        R"({"ok":true,"gameSlug":"crash","round":{"roundId":22,"phase":"open","locksInMs":3000}})");
    EXPECT_EQ(journal.Lines, (Strings{"missed 20", "open 22", "reset"}));
    journal.Lines.clear();
    world.Push("round.settled", R"({"roundId":22,"gameSlug":"crash","betCount":0})");
    world.Snapshot(
        R"({"ok":true,"gameSlug":"crash","round":{"roundId":23,"phase":"open","locksInMs":3000}})");
    EXPECT_EQ(journal.Lines, (Strings{"settled 22 - 0", "open 23", "reset"}))
        << "a settled round left nothing riding";
}

} // namespace
} // namespace Casino::Games::Crash
