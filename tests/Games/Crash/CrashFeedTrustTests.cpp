// What the crash feed believes of the server: a settlement only for a round it saw and a bet the
// player placed through it, and each round event once per round and phase however often it comes.
#include "CrashFeedTestKit.h"
#include "TestNames.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace Casino::Games::Crash {
namespace {

using CrashTest::FeedWorld;
using CrashTest::Journal;
using Strings = std::vector<std::string>;

// "snapshot" pushes its payload as the subscription answer; any other name is a realtime event.
struct TrustRow
{
    // Serves twice: the test's name is made from it, and a failed comparison prints it.
    const char* Why;
    // Event name and JSON payload, pushed in this order. A vector of pairs and not a map, because
    // rows repeat a name and depend on the order.
    std::vector<std::pair<std::string, std::string>> Pushes;
    // The complete list of expected lines, in order. An empty list means the pushes must raise
    // nothing whatever.
    Strings Raised;
};

class CrashFeedTrust : public ::testing::TestWithParam<TrustRow>
{
};

// The personal settlement that fits the test's setup: user 7, round 5, bet 41. Its balance "120"
// and payout "20" come out of the feed with four decimals, as "120.0000" and "20.0000", while the
// multiplier stays "2".
constexpr const char* kMine = R"({"roundId":5,"gameSlug":"crash","userId":7,"balance":"120","betCount":1,)"
                              R"("bets":[{"betId":41,"multiplier":"2","payout":"20","won":true}]})";
// The draw of round 5 as an event; the snapshot below tells of the same draw with the same point,
// so rows can mix the two and see whether the point lands twice.
constexpr const char* kDrawn = R"({"roundId":5,"gameSlug":"crash","outcome":{"multiplier":"1.73"}})";
constexpr const char* kDrawnSnapshot =
    R"({"ok":true,"gameSlug":"crash","round":{"roundId":5,"phase":"drawn","outcome":{"multiplier":"1.73"}}})";

// Each row starts from the same state: a signed-in player with an accepted bet on an open round.
// The row's pushes then go in, and the journal must match to the line, so an extra event fails the
// test just as a lost one does.
TEST_P(CrashFeedTrust, ShowsOnlyKnownSettlementsAndEachPhaseOnce)
{
    const TrustRow& row = GetParam();
    FeedWorld world;
    // The same id as the userId in the personal settlements of the table.
    world.SignIn(7);
    // Scripted before the feed subscribes, while the answer to the bet is scripted only after the
    // loop has gone idle, which keeps the two replies apart.
    world.Transport->ReplyJson(500, R"({"error":"internal_error"})");
    CrashFeed feed(world.Api, world.Socket, &world.Loop.Clock());
    Journal journal;
    // Attached before Subscribe, so nothing raised while subscribing can slip past; the lines of
    // that stage are cleared later.
    journal.Attach(feed);
    feed.Subscribe();
    world.Loop.RunUntilIdle();
    // The player's round 5 and bet 41 on it.
    world.Push("round.open", R"({"roundId":5,"gameSlug":"crash","locksInMs":5000})");
    // The accepted answer is what ties bet 41 to round 5 for the feed. Rows that settle bet 99 or
    // round 999999 differ from it in just that one fact.
    world.Transport->ReplyJson(200, R"({"betId":41,"roundId":5,"stake":"10","balance":"90"})");
    feed.PlaceBet("10", std::nullopt, nullptr);
    // The answer to the bet has to arrive before the row starts, or bet 41 would still be unknown
    // when its settlement is pushed.
    world.Loop.RunUntilIdle();
    // Drops the lines of the setup, such as the opening of round 5, but not the feed's state: the
    // round and the bet remain known to it.
    journal.Lines.clear();

    // One feed takes all the pushes of a row, so a later push meets whatever the earlier ones left
    // behind; that is how repeats are tested.
    for (const auto& [name, payload] : row.Pushes) {
        if (name == "snapshot")
            world.Snapshot(payload);
        else
            world.Push(name, payload);
    }
    EXPECT_EQ(journal.Lines, row.Raised) << row.Why;
}

// A personal settlement raises three lines in a fixed order: settled, mine, balance. With a ghost
// bet beside bet 41 the count still reads 2, as the server sent it, yet only bet 41 gets a "mine"
// line. A public settlement shows "-" even when its payload carries a balance of 3333. Order
// matters between the two kinds: public first gives one settled line, personal first gives two.
// Equal bets by one name are told apart by betCount, 2 and then 3. A drawn snapshot raises "reset"
// each time, but "drawn" only if the round was not drawn before.
INSTANTIATE_TEST_SUITE_P(
    Table, CrashFeedTrust,
    ::testing::Values(
        TrustRow{
            "a ghost round's settlement with a balance shows nothing and moves no money",
            {{"round.settled", R"({"roundId":999999,"gameSlug":"crash","userId":7,"balance":"3333.0000",)"
                               R"("betCount":1,"bets":[{"betId":"bet_ghost","multiplier":"2",)"
                               R"("payout":"2500","won":true}]})"}},
            {}},
        TrustRow{"a ghost round's settlement without a balance shows nothing",
                 {{"round.settled", R"({"roundId":999999,"gameSlug":"crash","userId":7,"betCount":1,)"
                                    R"("bets":[{"betId":41,"multiplier":"2","payout":"2500","won":true}]})"}},
                 {}},
        TrustRow{
            "a known round with a bet the player never placed shows nothing",
            {{"round.settled", R"({"roundId":5,"gameSlug":"crash","userId":7,"balance":"3333","betCount":1,)"
                               R"("bets":[{"betId":99,"multiplier":"2","payout":"2500","won":true}]})"}},
            {}},
        TrustRow{
            "a ghost bet beside the player's own is left out",
            {{"round.settled", R"({"roundId":5,"gameSlug":"crash","userId":7,"balance":"120","betCount":2,)"
                               R"("bets":[{"betId":99,"multiplier":"9","payout":"900","won":true},)"
                               R"({"betId":41,"multiplier":"2","payout":"20","won":true}]})"}},
            {"settled 5 120.0000 2", "mine 41 2 20.0000 won", "balance 120.0000"}},
        TrustRow{"the player's own settlement shows once, however often it comes",
                 {{"round.settled", kMine}, {"round.settled", kMine}, {"round.settled", kMine}},
                 {"settled 5 120.0000 1", "mine 41 2 20.0000 won", "balance 120.0000"}},
        TrustRow{"a public settlement of a ghost round is dropped, a known one's shows once without balance",
                 {{"round.settled", R"({"roundId":999999,"gameSlug":"crash","betCount":3})"},
                  {"round.settled", R"({"roundId":5,"gameSlug":"crash","betCount":3,"balance":"3333"})"},
                  {"round.settled", R"({"roundId":5,"gameSlug":"crash","betCount":3,"balance":"3333"})"}},
                 {"settled 5 - 3"}},
        TrustRow{
            "public then personal settlement of one round: one settled event",
            {{"round.settled", R"({"roundId":5,"gameSlug":"crash","betCount":4})"}, {"round.settled", kMine}},
            {"settled 5 - 4", "mine 41 2 20.0000 won", "balance 120.0000"}},
        TrustRow{
            "personal before public: the personal one settles, the public one follows without balance",
            {{"round.settled", kMine}, {"round.settled", R"({"roundId":5,"gameSlug":"crash","betCount":5})"}},
            {"settled 5 120.0000 1", "mine 41 2 20.0000 won", "balance 120.0000", "settled 5 - 5"}},
        TrustRow{"a lock and a draw sent three times take effect once",
                 {{"round.locked", R"({"roundId":5,"gameSlug":"crash","drawsInMs":3000})"},
                  {"round.locked", R"({"roundId":5,"gameSlug":"crash","drawsInMs":3000})"},
                  {"round.locked", R"({"roundId":5,"gameSlug":"crash","drawsInMs":3000})"},
                  {"round.drawn", kDrawn},
                  {"round.drawn", kDrawn},
                  {"round.drawn", kDrawn}},
                 {"locked 5", "drawn 5 1.73"}},
        TrustRow{"an open sent again after its round locked does not reopen it",
                 {{"round.locked", R"({"roundId":5,"gameSlug":"crash","drawsInMs":3000})"},
                  {"round.open", R"({"roundId":5,"gameSlug":"crash","locksInMs":5000})"}},
                 {"locked 5"}},
        TrustRow{
            "a peer's bet and cash-out sent three times make one row each",
            {{"round.bet",
              R"({"roundId":5,"gameSlug":"crash","displayName":"Ana","stake":"2","betCount":2})"},
             {"round.bet",
              R"({"roundId":5,"gameSlug":"crash","displayName":"Ana","stake":"2","betCount":2})"},
             {"round.bet",
              R"({"roundId":5,"gameSlug":"crash","displayName":"Ana","stake":"2","betCount":2})"},
             {"round.cashout", R"({"roundId":5,"gameSlug":"crash","displayName":"Ana","multiplier":"1.5",)"
                               R"("payout":"3","cashoutCount":1})"},
             {"round.cashout", R"({"roundId":5,"gameSlug":"crash","displayName":"Ana","multiplier":"1.5",)"
                               R"("payout":"3","cashoutCount":1})"}},
            {"bet Ana 2.0000 2", "cashout Ana 1.5 3.0000 1"}},
        TrustRow{"two players of one name are two bets",
                 {{"round.bet",
                   R"({"roundId":5,"gameSlug":"crash","displayName":"Ana","stake":"2","betCount":2})"},
                  {"round.bet",
                   R"({"roundId":5,"gameSlug":"crash","displayName":"Ana","stake":"2","betCount":3})"}},
                 {"bet Ana 2.0000 2", "bet Ana 2.0000 3"}},
        TrustRow{"a drawn snapshot after the draw does not land the point again (another feed's answer)",
                 {{"round.drawn", kDrawn}, {"snapshot", kDrawnSnapshot}, {"snapshot", kDrawnSnapshot}},
                 {"drawn 5 1.73", "reset", "reset"}},
        TrustRow{"a drawn snapshot of a round not yet drawn here lands it once",
                 {{"snapshot", kDrawnSnapshot}, {"round.drawn", kDrawn}},
                 {"drawn 5 1.73", "reset"}}),
    TestNames::From(&TrustRow::Why));

} // namespace
} // namespace Casino::Games::Crash
