/*
 * Drives a roulette client through a fake server and checks what a screen would hear. Each test
 * builds a world, a journal and a probe client, subscribes, pushes JSON events or snapshots, then
 * compares the journal's lines or the client's state. A round record, the table's hooks and the
 * settlement write into the same journal, so their order is tested along with their content. The
 * later tests cover the client's life: repeated subscribing, unsubscribing, disposal, and a
 * callback that disposes or destroys the client while an event is being handled.
 */
#include "GameKit/Roulette/ProbeClient.h"
#include "GameKit/Roulette/RouletteTestWorld.h"

#include "TestNames.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Casino::Games::Roulette {
namespace {

using Testing::ProbeClient;
using Testing::RouletteWorld;
using Testing::ScreenJournal;
using Testing::Stamp;

// The device reads 12:00:00; the server's events below run 5 s ahead of it at the open, and the
// lock's draw deadline and each later event time tell a different offset, so a row shows which
// one the clock was anchored on.
constexpr const char* kOpen =
    R"({"roundId":4,"gameSlug":"roulette_probe","at":"2026-12-30T12:00:05Z","locksAt":"2026-12-30T12:00:13Z",)"
    R"("locksInMs":8000,"minStake":"10","maxStake":"500"})";
// The draw deadline less its countdown, 12:00:20 - 6 s, puts the server at 12:00:14, one second
// later than "at". That gap separates the clock (L+14000) from the record's own time (L+13000).
constexpr const char* kLocked =
    R"({"roundId":4,"gameSlug":"roulette_probe","at":"2026-12-30T12:00:13Z","drawsAt":"2026-12-30T12:00:20Z",)"
    R"("drawsInMs":6000})";
// There is no deadline or countdown here, so "at" is the one time available, and both the lock and
// the now of the record become L+21000.
constexpr const char* kDrawn =
    R"({"roundId":4,"gameSlug":"roulette_probe","at":"2026-12-30T12:00:21Z","outcome":{"number":17}})";
// User 7 is the one the tests sign in, which makes this settlement the player's own. With any
// other id the client would drop it and the rows using it would hear nothing.
constexpr const char* kMine =
    R"({"roundId":4,"gameSlug":"roulette_probe","at":"2026-12-30T12:00:24Z","userId":7,"balance":"1040",)"
    R"("outcome":{"number":17},"bets":[{"betId":1,"stake":"10","payout":"360","won":true,)"
    R"("selection":{"type":"straight","numbers":[17]}}]})";

// One step of a row's script. The payload is raw JSON, so malformed and incomplete events can be
// written as easily as good ones.
struct Push
{
    const char* Name; // "snapshot" raises the subscription answer
    std::string Payload;
};

// A script of pushes with everything it must cause: the journal's full content and the clock's
// final reading.
struct RecordRow
{
    // Serves as the failure text and also as the source of the test's name, so each row needs a
    // text of its own; GoogleTest refuses two parameters with the same name.
    const char* Why;
    std::vector<Push> Pushes;
    // The complete journal in order, not a selection. An empty list therefore claims that the
    // event was ignored altogether.
    std::vector<std::string> Heard;
    // Read once, after the last push. "L+0" means that no event moved the clock off the device's
    // own time.
    const char* ClockNow;
};

class RouletteClientRecords : public ::testing::TestWithParam<RecordRow>
{
};

// Runs one row from a fresh world, so no clock anchor or round id carries over from another row.
TEST_P(RouletteClientRecords, TurnsEachEventIntoARecordOnTheAnchoredClock)
{
    const RecordRow& row = GetParam();
    RouletteWorld world;
    // Gives the client an identity to compare with a payload's userId. The rows for users 8 and
    // 999 depend on it differing from theirs.
    world.SignIn(7);
    ScreenJournal journal;
    // The client is declared after the world and the journal it refers to, so it is destroyed
    // before them.
    ProbeClient client(world, journal);
    // Called without callbacks, the probe reports to the journal. It has to come before the
    // pushes, since a client that isn't attached hears nothing.
    client.Subscribe();
    for (const Push& push : row.Pushes) {
        // Name is a C string, so it is turned into a std::string to compare the text; a bare ==
        // would compare pointers.
        if (std::string(push.Name) == "snapshot")
            world.Snapshot(push.Payload);
        else
            world.Push(push.Name, push.Payload);
    }
    // Comparing whole vectors catches a missing line, an extra one and a wrong order in a single
    // check.
    EXPECT_EQ(journal.Lines, row.Heard) << row.Why;
    // The clock is checked apart from the record because the two can differ: a lock's record says
    // L+13000 while the clock stands at L+14000.
    EXPECT_EQ(Stamp(client.ServerNowUnixMs()), row.ClockNow) << row.Why;
}

// A server time is a deadline less its countdown. The open gives 13 s - 8000 ms = L+5000. The
// locked snapshot uses two deadlines: its record reads 13 s - 1000 ms = L+12000, but the clock
// takes the draw's 20 s - 2000 ms = L+18000. Without a deadline the subtraction starts from zero,
// hence now=-8000, and the clock must stay put. In the expected lines drawn=-1 means no pocket,
// which keeps it apart from the real pocket 0, and a dash means that the value is absent.
INSTANTIATE_TEST_SUITE_P(
    Table, RouletteClientRecords,
    ::testing::Values(
        RecordRow{"an open anchors on its lock deadline and carries the stake bounds",
                  {{"round.open", kOpen}},
                  {"hook opening 4",
                   "round 4 Open lock=L+13000 now=L+5000 drawn=-1 bal=- min=10.0000 max=500.0000"},
                  "L+5000"},
        RecordRow{"an open of another game is nobody's",
                  {{"round.open", R"({"roundId":4,"gameSlug":"roulette_eu","locksAt":"2026-12-30T12:00:13Z",)"
                                  R"("locksInMs":8000})"}},
                  {},
                  "L+0"},
        RecordRow{"a countdown without a server time leaves the clock and reads from zero",
                  {{"round.open", R"({"roundId":5,"gameSlug":"roulette_probe","locksInMs":8000})"}},
                  {"hook opening 5", "round 5 Open lock=0 now=-8000 drawn=-1 bal=- min=0.0000 max=0.0000"},
                  "L+0"},
        RecordRow{"a lock anchors on the draw deadline, its record on its own time",
                  {{"round.locked", kLocked}},
                  {"round 4 Locked lock=L+13000 now=L+13000 drawn=-1 bal=- min=- max=-"},
                  "L+14000"},
        RecordRow{"a draw anchors on its time and the table hears of it after the record",
                  {{"round.drawn", kDrawn}},
                  {"round 4 Drawn lock=L+21000 now=L+21000 drawn=17 bal=- min=- max=-", "hook drawn 4"},
                  "L+21000"},
        RecordRow{"an outcome whose number is not a number draws nothing",
                  {{"round.drawn", R"({"roundId":4,"gameSlug":"roulette_probe","outcome":{"number":"17"}})"}},
                  {"round 4 Drawn lock=0 now=0 drawn=-1 bal=- min=- max=-", "hook drawn 4"},
                  "L+0"},
        RecordRow{"the player's settlement: the record, the table's hook, then the settlement",
                  {{"round.settled", kMine}},
                  {"round 4 Settled lock=L+24000 now=L+24000 drawn=17 bal=1040.0000 min=- max=-",
                   "hook personal 4",
                   "settled 4 drawn=17 bets=1 staked=10.0000 returned=360.0000 bal=1040.0000"},
                  "L+24000"},
        RecordRow{
            "another user's settlement is not this player's and moves nothing",
            {{"round.settled", R"({"roundId":4,"gameSlug":"roulette_probe","at":"2026-12-30T12:00:24Z",)"
                               R"("userId":8,"balance":"99999","bets":[{"stake":"10","payout":"360"}]})"}},
            {},
            "L+0"},
        RecordRow{
            "a settlement naming no user is the signed-in player's",
            {{"round.settled", R"({"roundId":4,"gameSlug":"roulette_probe","balance":"50","bets":[]})"}},
            {"round 4 Settled lock=0 now=0 drawn=-1 bal=50.0000 min=- max=-", "hook personal 4",
             "settled 4 drawn=-1 bets=0 staked=0.0000 returned=0.0000 bal=50.0000"},
            "L+0"},
        RecordRow{
            "a public settlement outside demo play reaches only the table's hook",
            {{"round.settled", R"({"roundId":4,"gameSlug":"roulette_probe","at":"2026-12-30T12:00:24Z",)"
                               R"("outcome":{"number":17},"betCount":3})"}},
            {"hook public 4"},
            "L+0"},
        RecordRow{"the player's balance of any game is passed on",
                  {{"balance.changed", R"({"balance":"90","gameSlug":"crash","userId":7})"}},
                  {"balance 90.0000"},
                  "L+0"},
        RecordRow{"a balance naming no user passes",
                  {{"balance.changed", R"({"balance":"91"})"}},
                  {"balance 91.0000"},
                  "L+0"},
        RecordRow{"another user's balance is ignored",
                  {{"balance.changed", R"({"balance":"77777","userId":999})"}},
                  {},
                  "L+0"},
        RecordRow{"a balance that cannot be one is not shown as a figure",
                  {{"balance.changed", R"({"balance":"NaN","userId":7})"}},
                  {},
                  "L+0"},
        RecordRow{
            "a locked snapshot anchors on the draw deadline, its record on the lock deadline",
            {{"snapshot", R"({"ok":true,"gameSlug":"roulette_probe","minStake":"5","round":{"roundId":9,)"
                          R"("phase":"locked","locksAt":"2026-12-30T12:00:13Z","locksInMs":1000,)"
                          R"("drawsAt":"2026-12-30T12:00:20Z","drawsInMs":2000}})"}},
            {"round 9 Locked lock=L+13000 now=L+12000 drawn=-1 bal=- min=5.0000 max=-", "hook snapshot 9"},
            "L+18000"},
        RecordRow{
            "an open snapshot anchors on the lock deadline",
            {{"snapshot", R"({"ok":true,"gameSlug":"roulette_probe","round":{"roundId":9,"phase":"open",)"
                          R"("locksAt":"2026-12-30T12:00:13Z","locksInMs":1000,)"
                          R"("drawsAt":"2026-12-30T12:00:20Z","drawsInMs":2000}})"}},
            {"round 9 Open lock=L+13000 now=L+12000 drawn=-1 bal=- min=- max=-", "hook snapshot 9"},
            "L+12000"},
        RecordRow{
            "a drawn snapshot carries its pocket",
            {{"snapshot", R"({"ok":true,"gameSlug":"roulette_probe","round":{"roundId":9,"phase":"drawn",)"
                          R"("outcome":{"number":0}}})"}},
            {"round 9 Drawn lock=0 now=0 drawn=0 bal=- min=- max=-", "hook snapshot 9"},
            "L+0"},
        RecordRow{"a snapshot of an unknown phase is idle",
                  {{"snapshot",
                    R"({"ok":true,"gameSlug":"roulette_probe","round":{"roundId":9,"phase":"paused"}})"}},
                  {"round 9 Idle lock=0 now=0 drawn=-1 bal=- min=- max=-", "hook snapshot 9"},
                  "L+0"},
        RecordRow{
            "a snapshot without a round, refused or of another game is ignored",
            {{"snapshot", R"({"ok":true,"gameSlug":"roulette_probe"})"},
             {"snapshot", R"({"ok":false,"gameSlug":"roulette_probe","round":{"roundId":9,"phase":"open"}})"},
             {"snapshot", R"({"ok":true,"gameSlug":"roulette_eu","round":{"roundId":9,"phase":"open"}})"}},
            {},
            "L+0"},
        RecordRow{
            "a bet and a bonus of this game reach the table's hooks, another game's do not",
            {{"round.bet", R"({"roundId":4,"gameSlug":"roulette_probe","displayName":"Meera","stake":"5"})"},
             {"round.bet", R"({"roundId":4,"gameSlug":"roulette_eu","displayName":"Ravi","stake":"5"})"},
             {"round.bonus", R"({"roundId":4,"gameSlug":"roulette_probe","bonus":"strike:7x2"})"},
             {"round.bonus", R"({"roundId":4,"gameSlug":"roulette_eu","bonus":"strike:8x2"})"}},
            {"hook bet Meera", "hook bonus strike:7x2"},
            "L+0"},
        RecordRow{"rounds are passed on in arrival order, an older one too",
                  {{"round.drawn", R"({"roundId":5,"gameSlug":"roulette_probe","outcome":{"number":3}})"},
                   {"round.drawn", R"({"roundId":4,"gameSlug":"roulette_probe","outcome":{"number":2}})"}},
                  {"round 5 Drawn lock=0 now=0 drawn=3 bal=- min=- max=-", "hook drawn 5",
                   "round 4 Drawn lock=0 now=0 drawn=2 bal=- min=- max=-", "hook drawn 4"},
                  "L+0"}),
    TestNames::From(&RecordRow::Why));

// Covers the rules a table is built with: the same events as in the table above, but with both
// switches off, must lose their stake bounds and their bonus.
TEST(RouletteClientRecords, ATableWithoutStakeBoundsOrBonusLeavesThemOut)
{
    RouletteWorld world;
    ScreenJournal journal;
    // The slug stays the same, so the events are still accepted as this game's; what changes is
    // the two flags after it.
    ProbeClient client(world, journal, RouletteClientRules{"roulette_probe", false, false});
    client.Subscribe();
    // The payload does carry bounds of 10 and 500. The dashes expected below therefore come from
    // the rules and not from missing data.
    world.Push("round.open", kOpen);
    // This same bonus gives "hook bonus strike:7x2" on a table with default rules. Here it must
    // leave no line at all.
    world.Push("round.bonus", R"({"roundId":4,"gameSlug":"roulette_probe","bonus":"strike:7x2"})");
    // A snapshot takes a different route into the client than an open, so its bounds are tested
    // separately.
    world.Snapshot(R"({"ok":true,"gameSlug":"roulette_probe","minStake":"5","maxStake":"50",)"
                   R"("round":{"roundId":9,"phase":"open"}})");
    // The open's hook comes before its record, whereas the snapshot's hook comes after it. The
    // list pins both orders.
    EXPECT_EQ(journal.Lines, (std::vector<std::string>{
                                 "hook opening 4",
                                 "round 4 Open lock=L+13000 now=L+5000 drawn=-1 bal=- min=- max=-",
                                 "round 9 Open lock=0 now=0 drawn=-1 bal=- min=- max=-",
                                 "hook snapshot 9",
                             }));
}

// Checks the settlement as a structure rather than as a journal line, with bets that are partly
// malformed. A bad field must fall back to a fixed value without losing the bet or the ones after
// it.
TEST(RouletteClientRecords, ReportsEachSettledBetWithItsTypeReadBack)
{
    RouletteWorld world;
    ScreenJournal journal;
    ProbeClient client(world, journal);
    client.Subscribe();
    // No user signs in and the payload names none, yet the settlement is reported. The stakes are
    // written in different forms, "5", "2.5" and "1", to show that amounts are brought to one
    // format.
    world.Push("round.settled",
               R"({"roundId":4,"gameSlug":"roulette_probe","outcome":{"number":2},"bets":[)"
               R"({"stake":"5","payout":"60","won":true,"selection":{"type":"trio","numbers":[0,2,3]}},)"
               R"({"stake":"2.5","payout":"0","won":false,"selection":{"type":"high","numbers":[19,"x"]}},)"
               R"({"stake":"1","payout":"0","selection":{"numbers":{"0":1}}}]})");
    // An ASSERT, because the next line takes element 0 and would read past the end of an empty
    // list.
    ASSERT_EQ(journal.Settled.size(), 1U);
    const RouletteSettled& settled = journal.Settled[0];
    // 5 + 2.5 + 1 = 8.5, written with four decimals. Lost bets count towards the stake too.
    EXPECT_EQ(settled.TotalStaked, "8.5000");
    // The payouts 60, 0 and 0 added up, over the same three bets.
    EXPECT_EQ(settled.TotalReturned, "60.0000");
    EXPECT_EQ(settled.Balance, std::nullopt) << "no balance sent";
    // Stops the test before the indexed reads below if a malformed bet was dropped.
    ASSERT_EQ(settled.Bets.size(), 3U);
    // "trio" has no enum value of its own in these tests: a street of three numbers with the zero
    // is called a trio on the wire, and reading it back gives Street again.
    EXPECT_EQ(settled.Bets[0].Type, RouletteBetType::Street) << "a trio is a street";
    EXPECT_EQ(settled.Bets[0].Numbers, (std::vector<int32_t>{0, 2, 3}));
    EXPECT_EQ(settled.Bets[0].Stake, "5.0000");
    EXPECT_EQ(settled.Bets[0].Payout, "60.0000");
    EXPECT_TRUE(settled.Bets[0].Won);
    EXPECT_EQ(settled.Bets[1].Type, RouletteBetType::High);
    // The entry "x" becomes -1 instead of being skipped, so the list keeps its length and the
    // position of its numbers.
    EXPECT_EQ(settled.Bets[1].Numbers, (std::vector<int32_t>{19, -1}));
    EXPECT_FALSE(settled.Bets[1].Won);
    EXPECT_EQ(settled.Bets[2].Type, RouletteBetType::High) << "a missing type reads high";
    // Here "numbers" is an object and not an array, which reads as no numbers at all.
    EXPECT_TRUE(settled.Bets[2].Numbers.empty());
}

// Follows one client through four readings. Each event carries a different round id, so the value
// shows which event set it.
TEST(RouletteClientRecords, RemembersTheRoundOfTheLastOpenOrSnapshotOnly)
{
    RouletteWorld world;
    ScreenJournal journal;
    ProbeClient client(world, journal);
    client.Subscribe();
    // Zero stands for no round yet, before anything has arrived.
    EXPECT_EQ(client.LatestRoundId(), 0);
    world.Push("round.open", kOpen);
    EXPECT_EQ(client.LatestRoundId(), 4);
    // Id 6 is newer than 4, so a client that simply kept the highest or the latest id would fail
    // on the next line.
    world.Push("round.drawn", R"({"roundId":6,"gameSlug":"roulette_probe","outcome":{"number":3}})");
    EXPECT_EQ(client.LatestRoundId(), 4) << "a draw names no round to bet on";
    // The snapshot's phase is locked, which shows that a snapshot sets the id even when its round
    // isn't open.
    world.Snapshot(R"({"ok":true,"gameSlug":"roulette_probe","round":{"roundId":11,"phase":"locked"}})");
    EXPECT_EQ(client.LatestRoundId(), 11);
}

// Walks one client through attach, attach again, detach and attach with other callbacks, counting
// lines after each step.
TEST(RouletteClientLife, SubscribesOnceUnsubscribesAndSubscribesAgain)
{
    RouletteWorld world;
    ScreenJournal first;
    ProbeClient client(world, first);
    client.Subscribe();
    client.Subscribe();
    // A lock suits the counting because it writes a single record line and no hook line, so the
    // count equals the number of times the event was handled.
    world.Push("round.locked", kLocked);
    EXPECT_EQ(first.Lines.size(), 1U) << "a second subscribe attaches nothing twice";

    // Unlike Dispose, this leaves the client usable: the Subscribe further down attaches it again.
    client.Unsubscribe();
    EXPECT_FALSE(client.Attached());
    world.Push("round.locked", kLocked);
    EXPECT_EQ(first.Lines.size(), 1U) << "unsubscribed, the client hears nothing";

    std::vector<std::string> replaced;
    // Collects ids in a vector of its own, so the line count of the first journal shows whether
    // the old callback is still called.
    client.Subscribe([&replaced](const RouletteRound& r) { replaced.push_back(r.RoundId); });
    EXPECT_TRUE(client.Attached());
    world.Push("round.locked", kLocked);
    EXPECT_EQ(replaced, std::vector<std::string>{"4"}) << "the new callbacks replace the old";
    // Still the one line from the very first push; the third push went to the new callback alone.
    EXPECT_EQ(first.Lines.size(), 1U);
}

// After disposal the client must be deaf to every kind of event pushed here, and a second Dispose
// must change nothing.
TEST(RouletteClientLife, DisposeDetachesDropsEveryCallbackAndRunsOnce)
{
    RouletteWorld world;
    // Makes the settlement and the balance below this player's own. Without a matching user their
    // silence would prove nothing about disposal.
    world.SignIn(7);
    ScreenJournal journal;
    ProbeClient client(world, journal);
    client.Subscribe();
    client.Dispose();
    // The repeat is deliberate: Drops below must still be 1 afterwards.
    client.Dispose();
    EXPECT_TRUE(client.Disposed());
    EXPECT_FALSE(client.Attached());
    EXPECT_EQ(client.Drops, 1) << "the table's handlers are dropped once";
    // An open, a settlement and a balance each write at least one line on an attached client, so
    // an empty journal means that all three were cut off.
    world.Push("round.open", kOpen);
    world.Push("round.settled", kMine);
    world.Push("balance.changed", R"({"balance":"90","userId":7})");
    EXPECT_TRUE(journal.Lines.empty());
}

// A screen that lets its client go from inside a callback: nothing of the event's handling runs
// after, and (under the sanitizer) nothing touches the freed client.
struct CallbackRow
{
    const char* Why;
    const char* Event;
    const char* Payload;
    // True frees the client through its unique_ptr; false calls Dispose and leaves the object
    // alive.
    bool Destroy;
};

class RouletteClientLetGo : public ::testing::TestWithParam<CallbackRow>
{
};

// The callback ends the client in the middle of an event. The client has to notice this when the
// callback returns, before it calls the next hook.
TEST_P(RouletteClientLetGo, StopsHandlingAnEventOnceTheScreenLetsItGo)
{
    const CallbackRow& row = GetParam();
    RouletteWorld world;
    world.SignIn(7);
    ScreenJournal journal;
    // Held by pointer so that the callback can destroy it; a client on the stack could not be
    // freed early.
    auto client = std::make_unique<ProbeClient>(world, journal);
    // The lambda reads nothing it captured once the client is let go, because destroying the
    // client may destroy the callback with it. For the same reason the journal line is written
    // first.
    client->Subscribe([&](const RouletteRound& r) {
        journal.Lines.push_back("round " + r.RoundId);
        if (row.Destroy)
            client.reset();
        else
            client->Dispose();
    });
    world.Push(row.Event, row.Payload);
    // If handling went on, the next line would be "hook drawn 4" after a draw or "hook personal 4"
    // after a settlement, as the record table shows.
    EXPECT_EQ(journal.Lines, std::vector<std::string>{"round 4"}) << row.Why;
}

// Two events times two ways of letting go. Both events send their record first and have a hook
// still to call, which is the moment under test.
INSTANTIATE_TEST_SUITE_P(
    Table, RouletteClientLetGo,
    ::testing::Values(CallbackRow{"disposed on the draw, the table hears no draw", "round.drawn", kDrawn,
                                  false},
                      CallbackRow{"destroyed on the draw", "round.drawn", kDrawn, true},
                      CallbackRow{"disposed on the settlement's record, no settlement follows",
                                  "round.settled", kMine, false},
                      CallbackRow{"destroyed on the settlement's record", "round.settled", kMine, true}),
    TestNames::From(&CallbackRow::Why));

} // namespace
} // namespace Casino::Games::Roulette
