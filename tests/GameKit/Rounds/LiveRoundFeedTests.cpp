/*
 * Pushes server events, subscription answers and socket signals into a feed and checks what it
 * raises, its phase and its current round id. Most tests attach a journal before Subscribe, push
 * something, then compare the journal's lines. Where a round is set up first, the journal is
 * cleared afterwards so that only the event under test is compared. Tables cover stale rounds,
 * pushes addressed to a player and subscription answers; single tests cover balances, hooking, the
 * link, constructor arguments and selection texts.
 */
#include "GameKit/Rounds/LiveRoundFeed.h"

#include "FeedTestSupport.h"
#include "Platform/Core/ArgumentException.h"
#include "TestNames.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Casino::Games::Rounds {
namespace {

using Models::RoundPhase;

using Testing::FeedWorld;
using Testing::Journal;
using Testing::RecordingFeed;

// Builds an opening whose stakes "1" and "100" show up in the journal as "1.0000 100.0000". Pass
// another slug to get an event this feed must ignore; id 0 stands for a round without an id.
std::string Open(int64_t roundId, std::string_view slug = "spin_wheel")
{
    return R"({"roundId":)" + std::to_string(roundId) + R"(,"gameSlug":")" + std::string(slug) +
           R"(","locksInMs":5000,"minStake":"1","maxStake":"100"})";
}

// With round 42 current, each row pushes one event and says whether the feed took it.
struct GuardRow
{
    const char* Why;
    const char* Event;
    // A std::string, unlike its neighbours, because Open() builds some payloads at run time and a
    // pointer into such a temporary would dangle.
    std::string Payload;
    // The journal line or outcome it raises when taken; empty: it must raise nothing.
    std::string Raised;
    // The phase after the push. A dropped event leaves Locked, which the setup put there.
    RoundPhase Phase;
    // The current round id after the push; 42 unless a newer round was taken.
    int64_t Current;
};

class StaleRoundGuard : public ::testing::TestWithParam<GuardRow>
{
};

// Checks three things for each row, because one alone can mislead: an older lock would leave the
// phase at Locked whether dropped or taken, so there the raised lines and the round id decide.
TEST_P(StaleRoundGuard, DropsEventsOfRoundsOlderThanTheCurrentOne)
{
    const GuardRow& row = GetParam();
    FeedWorld world;
    RecordingFeed feed(world.Api, world.Socket);
    Journal journal;
    journal.Attach(feed);
    feed.Subscribe();
    // A lock alone is enough to make 42 current, with no opening before it. It also starts each
    // row in a phase that a taken open, draw or settlement would visibly change.
    world.Push("round.locked", R"({"roundId":42,"gameSlug":"spin_wheel","drawsInMs":800})");
    ASSERT_EQ(feed.CurrentRoundId(), 42);
    // Removes the setup's own "locked 42 800" line.
    journal.Lines.clear();

    world.Push(row.Event, row.Payload);
    std::vector<std::string> raised = journal.Lines;
    // Outcomes arrive through the feed's PublishOutcome override and not through an event, so the
    // journal does not hold them and they are added here.
    for (const std::string& outcome : feed.Outcomes)
        raised.push_back("outcome " + outcome);
    // A taken event must raise exactly one entry: the comparison is with a list of one, so an
    // extra line fails as well as a wrong one.
    if (row.Raised.empty())
        EXPECT_TRUE(raised.empty()) << row.Why;
    else
        EXPECT_EQ(raised, std::vector<std::string>{row.Raised}) << row.Why;
    EXPECT_EQ(feed.Phase(), row.Phase);
    EXPECT_EQ(feed.CurrentRoundId(), row.Current);
}

// With 42 current, Open(41) is older and leaves Locked and 42. Open(42) is not older, so it is
// handled. Open(0) is handled too and moves the phase to Open, but 0 does not replace 42. Open(43)
// is handled and becomes current. Slugs are compared exactly, so "Spin_Wheel" is dropped even with
// the newer id 50.
INSTANTIATE_TEST_SUITE_P(
    Table, StaleRoundGuard,
    ::testing::Values(
        GuardRow{"an older open is dropped", "round.open", Open(41), "", RoundPhase::Locked, 42},
        GuardRow{"the current round is handled again", "round.open", Open(42), "open 42 5000 1.0000 100.0000",
                 RoundPhase::Open, 42},
        GuardRow{"a round without id is taken and keeps the current id", "round.open", Open(0),
                 "open 0 5000 1.0000 100.0000", RoundPhase::Open, 42},
        GuardRow{"a newer round becomes current", "round.open", Open(43), "open 43 5000 1.0000 100.0000",
                 RoundPhase::Open, 43},
        GuardRow{"an older lock is dropped", "round.locked", R"({"roundId":41,"gameSlug":"spin_wheel"})", "",
                 RoundPhase::Locked, 42},
        GuardRow{"an older draw publishes nothing", "round.drawn",
                 R"({"roundId":41,"gameSlug":"spin_wheel","outcome":{"slot":3}})", "", RoundPhase::Locked,
                 42},
        GuardRow{"the current draw publishes its outcome", "round.drawn",
                 R"({"roundId":42,"gameSlug":"spin_wheel","outcome":{"slot":3}})", R"(outcome {"slot":3})",
                 RoundPhase::Drawn, 42},
        GuardRow{"an older public settlement is dropped", "round.settled",
                 R"({"roundId":41,"gameSlug":"spin_wheel","betCount":3})", "", RoundPhase::Locked, 42},
        GuardRow{"the current public settlement is raised", "round.settled",
                 R"({"roundId":42,"gameSlug":"spin_wheel","betCount":3,"nextRoundInMs":2000})",
                 "settled 42 2000 3", RoundPhase::Settled, 42},
        GuardRow{"another game's round is ignored", "round.open", Open(99, "keno"), "", RoundPhase::Locked,
                 42},
        GuardRow{"a slug differing in case is another game", "round.open", Open(50, "Spin_Wheel"), "",
                 RoundPhase::Locked, 42}),
    TestNames::From(&GuardRow::Why));

// A player's own result must not be lost because the next round has already opened. Two bets are
// placed in round 41, round 42 opens, and only then does the settlement of 41 arrive.
TEST(LiveRoundFeedPersonal, AnOlderPersonalSettlementStillReachesThePlayerOnce)
{
    FeedWorld world;
    world.SignIn(7);
    RecordingFeed feed(world.Api, world.Socket);
    Journal journal;
    journal.Attach(feed);
    feed.Subscribe();
    // Lets the balance read started by Subscribe finish before the bet replies are scripted. A
    // reply scripted earlier could go to that read, as SubscribeReadsTheBalanceOnceAsASnapshot
    // relies on.
    world.Loop.RunUntilIdle();
    world.Push("round.open", Open(41));
    // One bet at a time, each run to its end, so the first gets id 9 and the second id 10. The
    // settlement below names the same ids. No callback is passed because the acknowledgements do
    // not matter here.
    for (const char* reply : {R"({"betId":9,"stake":"10"})", R"({"betId":10,"stake":"5"})"}) {
        world.Transport->ReplyJson(200, reply);
        feed.PlaceBet("red", "5", nullptr);
        world.Loop.RunUntilIdle();
    }
    world.Push("round.open", Open(42));
    journal.Lines.clear();

    // The user id makes this the personal form of the event. One bet won and one lost, with an
    // object and a plain string as selections, so both ways of writing a selection are covered.
    world.Push("round.settled",
               R"({"roundId":41,"gameSlug":"spin_wheel","userId":7,"balance":"990.5",)"
               R"("bets":[{"betId":9,"stake":"10","selection":{"tier":"x2"},"multiplier":"2",)"
               R"("payout":"20","won":true},{"betId":10,"stake":"5","selection":"red",)"
               R"("multiplier":"0","payout":"0","won":false}]})");
    EXPECT_EQ(journal.Lines, std::vector<std::string>{"mine 41"}) << "the public handler ignores it";
    // The phase follows the settlement of 41 although 42 is the current round.
    EXPECT_EQ(feed.Phase(), RoundPhase::Settled);
    EXPECT_EQ(feed.CurrentRoundId(), 42) << "no stale guard, and no move either";
    ASSERT_EQ(journal.Results.size(), 1U);
    const MyRoundResult& result = journal.Results[0];
    EXPECT_EQ(result.Balance, std::optional<std::string>("990.5000"));
    ASSERT_EQ(result.Bets.size(), 2U);
    EXPECT_EQ(result.Bets[0].BetId, 9);
    // An object selection is reported as its JSON text, while the plain string of the second bet
    // comes without quotes.
    EXPECT_EQ(result.Bets[0].Selection, std::optional<std::string>(R"({"tier":"x2"})"));
    EXPECT_EQ(result.Bets[0].Stake, "10.0000");
    EXPECT_EQ(result.Bets[0].Payout, "20.0000");
    // The multiplier keeps the server's text "2"; only the amounts are brought to four decimals.
    EXPECT_EQ(result.Bets[0].Multiplier, "2");
    EXPECT_TRUE(result.Bets[0].Won);
    EXPECT_EQ(result.Bets[1].Selection, std::optional<std::string>("red"));
    EXPECT_FALSE(result.Bets[1].Won);
}

// Pushes addressed to a user are this player's only when the id is theirs (or none is given).
struct RoutingRow
{
    const char* Why;
    const char* Event;
    const char* Payload;
    // Whether the push raises at least one journal line. Which line it is does not matter to this
    // table.
    bool Taken;
};

class PersonalRouting : public ::testing::TestWithParam<RoutingRow>
{
};

// Signs in as user 7, gives that player a bet on round 5, then pushes one event that may or may
// not be theirs.
TEST_P(PersonalRouting, IgnoresPushesForAnotherPlayer)
{
    const RoutingRow& row = GetParam();
    FeedWorld world;
    world.SignIn(7);
    RecordingFeed feed(world.Api, world.Socket);
    Journal journal;
    journal.Attach(feed);
    feed.Subscribe();
    world.Loop.RunUntilIdle();
    // The player's bet 9 on round 5, which the settlements below settle.
    world.Push("round.open", Open(5));
    // The id 9 must match the one in the settlement rows, so that they settle a bet this feed
    // placed.
    world.Transport->ReplyJson(200, R"({"betId":9,"stake":"1","balance":"99"})");
    feed.PlaceBet("red", "1", nullptr);
    world.Loop.RunUntilIdle();
    // The opening above has written a line of its own, which would make each row look taken.
    journal.Lines.clear();
    journal.Balances.clear();

    world.Push(row.Event, row.Payload);
    EXPECT_EQ(!journal.Lines.empty(), row.Taken) << row.Why;
}

// A missing user id is read differently by event: a settlement without one is taken, a balance
// without one is dropped. Balances are matched by user and account, not by game, so the "keno"
// balance is taken by a spin_wheel feed, while the one marked "USDT" is dropped although its user
// id is 7. Settlements must match the slug as well as the user.
INSTANTIATE_TEST_SUITE_P(
    Table, PersonalRouting,
    ::testing::Values(
        RoutingRow{"a settlement for this player", "round.settled",
                   R"({"roundId":5,"gameSlug":"spin_wheel","userId":7,"bets":[{"betId":9}]})", true},
        RoutingRow{"a settlement without a user id", "round.settled",
                   R"({"roundId":5,"gameSlug":"spin_wheel","bets":[{"betId":9}]})", true},
        RoutingRow{"a settlement for another player", "round.settled",
                   R"({"roundId":5,"gameSlug":"spin_wheel","userId":8,"bets":[{"betId":9}]})", false},
        RoutingRow{"a settlement of another game", "round.settled",
                   R"({"roundId":5,"gameSlug":"keno","userId":7,"bets":[{"betId":9}]})", false},
        RoutingRow{"a balance for this player", "balance.changed",
                   R"({"userId":7,"balance":"5","delta":"-1","reason":"bet","gameSlug":"keno"})", true},
        RoutingRow{"a balance without a user id is nobody's", "balance.changed",
                   R"({"balance":"5","delta":"-1","reason":"bet"})", false},
        RoutingRow{"a balance of the player's other account", "balance.changed",
                   R"({"userId":7,"balance":"5","delta":"-1","reason":"bet","currency":"USDT"})", false},
        RoutingRow{"a balance for another player", "balance.changed",
                   R"({"userId":8,"balance":"5","delta":"-1","reason":"bet"})", false}),
    TestNames::From(&RoutingRow::Why));

TEST(LiveRoundFeedBalance, APushIsReportedAsWireTextsWithItsReason)
{
    FeedWorld world;
    world.SignIn(7);
    RecordingFeed feed(world.Api, world.Socket);
    Journal journal;
    journal.Attach(feed);
    feed.Subscribe();
    world.Loop.RunUntilIdle();
    journal.Lines.clear();
    // Amounts gain four decimals and keep their sign, so "-2.25" becomes "-2.2500". The reason is
    // passed on as the server wrote it.
    world.Push("balance.changed", R"({"userId":7,"balance":"12.5","delta":"-2.25","reason":"jackpot"})");
    EXPECT_EQ(journal.Lines, std::vector<std::string>{"balance 12.5000 -2.2500 jackpot"});
}

TEST(LiveRoundFeedBalance, SubscribeReadsTheBalanceOnceAsASnapshot)
{
    FeedWorld world;
    world.SignIn(7);
    // Scripted before Subscribe, because subscribing is what starts the read.
    world.Transport->ReplyJson(200, R"({"balance":"250","currency":"INR"})");
    RecordingFeed feed(world.Api, world.Socket);
    Journal journal;
    journal.Attach(feed);
    feed.Subscribe();
    world.Loop.RunUntilIdle();
    // A snapshot is no movement, so its delta is a plain "0" without decimals and its reason is
    // "snapshot".
    EXPECT_EQ(journal.Lines, std::vector<std::string>{"balance 250.0000 0 snapshot"});
    EXPECT_EQ(world.Transport->CountFor("/wallet/balance"), 1U);
}

// The read starts while user 7 is signed in and is answered after user 8 has taken over. If the
// feed did not drop it, user 8 would be shown the 999 that belongs to user 7.
TEST(LiveRoundFeedBalance, ASnapshotReadForThePlayerBeforeASignOutIsDropped)
{
    FeedWorld world;
    world.SignIn(7);
    // Must come before Subscribe, so that the balance read is caught and stays unanswered.
    world.Transport->Hold();
    RecordingFeed feed(world.Api, world.Socket);
    Journal journal;
    journal.Attach(feed);
    feed.Subscribe();
    world.Loop.RunUntilIdle();
    // Makes sure a read really is waiting; without one, the empty journal at the end would prove
    // nothing.
    ASSERT_EQ(world.Transport->HeldCount(), 1U);
    // Changes the player on the same API client and feed; the feed is not subscribed again.
    world.SignIn(8, "refresh-8");
    world.Transport->Release(
        0, Platform::Net::HttpResult::Answered(200, R"({"balance":"999","currency":"INR"})"));
    world.Loop.RunUntilIdle();
    EXPECT_TRUE(journal.Balances.empty());
}

TEST(LiveRoundFeedHooks, SubscribeHooksOnceAndUnsubscribeUnhooks)
{
    FeedWorld world;
    RecordingFeed feed(world.Api, world.Socket);
    Journal journal;
    journal.Attach(feed);
    feed.Subscribe();
    // The second call must add no second set of handlers, or the opening below would be written
    // twice.
    feed.Subscribe();
    world.Push("round.open", Open(3));
    EXPECT_EQ(journal.Lines, std::vector<std::string>{"open 3 5000 1.0000 100.0000"});
    feed.Unsubscribe();
    // Unsubscribing also forgets the phase, which the opening of round 3 had set to Open.
    EXPECT_EQ(feed.Phase(), RoundPhase::Unknown);
    world.Push("round.open", Open(4));
    // Unsubscribing again must do no harm, and the phase stays Unknown.
    feed.Unsubscribe();
    EXPECT_EQ(feed.Phase(), RoundPhase::Unknown);
    EXPECT_EQ(journal.Lines.size(), 1U) << "no handler after Unsubscribe";
    world.Loop.RunUntilIdle();
}

// The link a screen shows: up until a connection that was up ends, then down until the next one
// is; each change told once, and nothing once the feed no longer follows.
TEST(LiveRoundFeedLink, TellsEachDropAndReturnOfTheSocketOnceWhileItFollows)
{
    FeedWorld world;
    RecordingFeed feed(world.Api, world.Socket);
    std::vector<bool> told;
    auto hook = feed.LinkChanged().Subscribe([&](bool up) { told.push_back(up); });
    // Raised before Subscribe, so it must neither be told nor be remembered: LinkUp is still true
    // after subscribing.
    world.Socket->Disconnected.Raise();
    EXPECT_TRUE(told.empty()) << "a feed that does not follow hears nothing";
    feed.Subscribe();
    EXPECT_TRUE(feed.LinkUp());
    // Each signal is raised twice and must be told once, on the change only: down, down, up, up
    // gives {false, true}. The drop after Unsubscribe adds nothing.
    world.Socket->Disconnected.Raise();
    world.Socket->Disconnected.Raise();
    EXPECT_FALSE(feed.LinkUp());
    world.Socket->Connected.Raise();
    world.Socket->Connected.Raise();
    EXPECT_TRUE(feed.LinkUp());
    feed.Unsubscribe();
    world.Socket->Disconnected.Raise();
    EXPECT_EQ(told, (std::vector<bool>{false, true}));
    world.Loop.RunUntilIdle();
}

// Leaves out one argument at a time and keeps the others valid, so that ParamName shows which
// check refused. ADD_FAILURE is reached only if the constructor returns; an exception of an
// unrelated type is not caught here and fails the test.
TEST(LiveRoundFeedHooks, TheConstructorRefusesMissingParts)
{
    FeedWorld world;
    try {
        RecordingFeed feed(world.Api, world.Socket, "");
        ADD_FAILURE() << "an empty slug was accepted";
    } catch (const Platform::ArgumentException& error) {
        EXPECT_EQ(error.ParamName(), "gameSlug");
        // Searched for as a part of the text, so the message may carry more around it.
        EXPECT_NE(std::string(error.what()).find("A game slug is required."), std::string::npos);
    }
    try {
        RecordingFeed feed(nullptr, world.Socket);
        ADD_FAILURE() << "a missing API client was accepted";
    } catch (const Platform::ArgumentNullException& error) {
        EXPECT_EQ(error.ParamName(), "api");
    }
    try {
        RecordingFeed feed(world.Api, nullptr);
        ADD_FAILURE() << "a missing socket was accepted";
    } catch (const Platform::ArgumentNullException& error) {
        EXPECT_EQ(error.ParamName(), "socket");
    }
}

// What a subscription answer does to the feed, whatever the round before it.
struct SnapshotRow
{
    // Names the row in the test's name, through TestNames::From.
    const char* Why;
    std::string Ack;
    // The phase after the answer. Open with round 42 means the answer was ignored, since that is
    // the state the setup leaves.
    RoundPhase Phase;
    int64_t Current;
    // What must be raised, with outcomes listed before journal lines; empty when nothing may be
    // raised.
    std::vector<std::string> Raised;
};

class SubscriptionSnapshot : public ::testing::TestWithParam<SnapshotRow>
{
};

// Starts from round 42 open, so a row shows both what an answer changes and what it leaves alone.
TEST_P(SubscriptionSnapshot, SetsThePhaseAndRaisesWhatThePhaseShows)
{
    const SnapshotRow& row = GetParam();
    FeedWorld world;
    RecordingFeed feed(world.Api, world.Socket);
    Journal journal;
    journal.Attach(feed);
    feed.Subscribe();
    world.Push("round.open", Open(42));
    journal.Lines.clear();

    world.Snapshot(row.Ack);
    // Outcomes and events are recorded in two separate lists. They are joined here with outcomes
    // first, and the rows are written in that order.
    std::vector<std::string> raised;
    for (const std::string& outcome : feed.Outcomes)
        raised.push_back("outcome " + outcome);
    raised.insert(raised.end(), journal.Lines.begin(), journal.Lines.end());
    EXPECT_EQ(raised, row.Raised);
    EXPECT_EQ(feed.Phase(), row.Phase);
    EXPECT_EQ(feed.CurrentRoundId(), row.Current);
}

// Unlike a pushed event, an answer may move the feed back: round 40 replaces 42. The minimum "2"
// without a maximum gives "2.0000 -". For a settled round, endsInMs 1500 becomes the time to the
// next round, and the 9 in betCount is not taken over, so the line is "settled 43 1500 0". Without
// a round the id stays 42 but the phase becomes Unknown; with the phase "paused" the id still
// moves to 44.
INSTANTIATE_TEST_SUITE_P(
    Table, SubscriptionSnapshot,
    ::testing::Values(
        SnapshotRow{
            "an older open round moves the current round back",
            R"({"ok":true,"gameSlug":"spin_wheel","minStake":"2","round":{"roundId":40,"phase":"open",)"
            R"("locksInMs":3000}})",
            RoundPhase::Open,
            40,
            {"open 40 3000 2.0000 -"}},
        SnapshotRow{"a locked round",
                    R"({"ok":true,"gameSlug":"spin_wheel","round":{"roundId":43,"phase":"locked",)"
                    R"("drawsInMs":700}})",
                    RoundPhase::Locked,
                    43,
                    {"locked 43 700"}},
        SnapshotRow{
            "a drawn round publishes its outcome",
            R"({"ok":true,"gameSlug":"spin_wheel","round":{"roundId":43,"phase":"drawn","outcome":{"slot":1}}})",
            RoundPhase::Drawn,
            43,
            {R"(outcome {"slot":1})"}},
        SnapshotRow{
            "a settled round publishes, then settles with no bet count",
            R"({"ok":true,"gameSlug":"spin_wheel","betCount":9,"round":{"roundId":43,"phase":"settled",)"
            R"("endsInMs":1500,"outcome":{"slot":2}}})",
            RoundPhase::Settled,
            43,
            {R"(outcome {"slot":2})", "settled 43 1500 0"}},
        SnapshotRow{
            "no round view is idle", R"({"ok":true,"gameSlug":"spin_wheel"})", RoundPhase::Unknown, 42, {}},
        SnapshotRow{"an unknown phase is idle",
                    R"({"ok":true,"gameSlug":"spin_wheel","round":{"roundId":44,"phase":"paused"}})",
                    RoundPhase::Unknown,
                    44,
                    {}},
        SnapshotRow{"a refused answer changes nothing",
                    R"({"ok":false,"gameSlug":"spin_wheel","error":"game_unavailable"})",
                    RoundPhase::Open,
                    42,
                    {}},
        SnapshotRow{"another game's answer changes nothing",
                    R"({"ok":true,"gameSlug":"keno","round":{"roundId":7,"phase":"locked"}})",
                    RoundPhase::Open,
                    42,
                    {}}),
    TestNames::From(&SnapshotRow::Why));

TEST(LiveRoundFeedSelection, SelectionTextKeepsStringsAndWritesTheRestAsJson)
{
    // A default value and a parsed JSON null both count as no selection, not as the text "null".
    EXPECT_EQ(LiveRoundFeed::SelectionText(Net::JsonValue()), std::nullopt);
    EXPECT_EQ(LiveRoundFeed::SelectionText(Net::JsonValue::Parse("null")), std::nullopt);
    // A string loses its JSON quotes, so "red" compares equal to the text the player's bet was
    // placed with.
    EXPECT_EQ(LiveRoundFeed::SelectionText(Net::JsonValue::Parse(R"("red")")),
              std::optional<std::string>("red"));
    EXPECT_EQ(LiveRoundFeed::SelectionText(Net::JsonValue::Parse(R"({"picks":[1,2]})")),
              std::optional<std::string>(R"({"picks":[1,2]})"));
    // A bare number is written as JSON too, which gives the text "7".
    EXPECT_EQ(LiveRoundFeed::SelectionText(Net::JsonValue::Parse("7")), std::optional<std::string>("7"));
}

} // namespace
} // namespace Casino::Games::Rounds
