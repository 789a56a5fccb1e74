/*
 * Checks what ShowFeed passes on from the socket to its own events and what it holds back. Heard
 * subscribes to those events and writes each as a short line, so a table row can say exactly what
 * should come out of one push, including nothing. Every row gets its own world and feed. The tests
 * after the table look at the feed's connection instead: subscribing twice, unsubscribing, never
 * subscribing, and being built without its clients.
 */
#include "GameKit/GameShows/ShowFeed.h"

#include "GameKit/Rounds/FeedTestSupport.h"
#include "Platform/Core/ArgumentException.h"
#include "TestNames.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace Casino::Games::GameShows {
namespace {

using Rounds::Testing::FeedWorld;

// The last value says whether the wheel has bonus rounds; with false, a round.bonus of the feed's
// own game is not relayed. The number is the history limit for demo play, which plays no part in
// these tests.
constexpr ShowFeedRules kWheel{"crazy_time", 20, true};
constexpr ShowFeedRules kNoBonus{"dream_catcher", 25, false};

// Every event the feed raised, as short lines, in order.
struct Heard
{
    std::vector<std::string> Lines;
    // Declared after Lines so that the subscriptions are destroyed before the list their handlers
    // write to.
    std::vector<Platform::Subscription> Hooks;

    // The handlers keep a pointer to this object, so it must stay where it was built. A copy or a
    // move would leave them writing to the old one.
    explicit Heard(ShowFeed& feed)
    {
        // Each handler below captures its own copy of this lambda, since the local one is gone
        // when the constructor ends.
        const auto note = [this](std::string line) { Lines.push_back(std::move(line)); };
        Hooks.push_back(feed.RoundOpened().Subscribe(
            [note](const Models::RoundOpenEvent& e) { note("open " + std::to_string(e.RoundId)); }));
        Hooks.push_back(feed.RoundLocked().Subscribe(
            [note](const Models::RoundLockedEvent& e) { note("locked " + std::to_string(e.RoundId)); }));
        Hooks.push_back(feed.RoundDrawn().Subscribe([note](const Models::RoundDrawnEvent& e) {
            // A dash is written when the outcome has no readable landed value, so such a draw
            // still leaves a line.
            note("drawn " + e.Outcome["landed"].AsString("-"));
        }));
        Hooks.push_back(feed.RoundSettled().Subscribe(
            [note](const Models::RoundSettledEvent& e) { note("mine " + std::to_string(e.RoundId)); }));
        Hooks.push_back(feed.PublicSettled().Subscribe(
            [note](const Models::RoundSettledEvent& e) { note("public " + std::to_string(e.RoundId)); }));
        Hooks.push_back(feed.BetPlaced().Subscribe([note](const Models::RoundBetEvent& e) {
            note("bet " + e.DisplayName + " #" + std::to_string(e.RoundId));
        }));
        Hooks.push_back(feed.PeerBetPlaced().Subscribe([note](const ShowPeerBet& b) {
            // ToWire writes four decimal places, so a stake sent as "25" is expected as "25.0000".
            note("peer " + b.DisplayName + " " + b.Stake.ToWire() + " " + std::to_string(b.BetCount));
        }));
        Hooks.push_back(feed.BonusAnnounced().Subscribe(
            [note](const Models::RoundBonusEvent& e) { note("bonus " + e.Bonus); }));
        Hooks.push_back(feed.BalanceChanged().Subscribe(
            [note](const Models::BalanceChangedEvent& e) { note("balance " + e.Balance.ToWire()); }));
        Hooks.push_back(feed.Resynced().Subscribe(
            [note](const Models::SubscribeAck& a) { note("resynced " + a.GameSlug); }));
    }
};

struct RelayRow
{
    const char* Why;
    ShowFeedRules Rules;
    // A socket event name, or "snapshot" for the answer to a subscription, which the test sends by
    // a different call.
    const char* Event;
    const char* Payload;
    // The lines expected, in order. An empty list means the event must be dropped.
    std::vector<std::string> Heard;
};

// The slug is matched whole and with its case, so neither "Crazy_Time" nor "crazy_times" counts as
// "crazy_time", and an event without a slug is dropped. Balance changes are the exception: they
// are judged by user and currency, so one that names the game "crash" still passes.
class ShowFeedRelay : public ::testing::TestWithParam<RelayRow>
{
};

TEST_P(ShowFeedRelay, PassesOnItsOwnGamesEventsOnce)
{
    const RelayRow& row = GetParam();
    FeedWorld world;
    // Makes user 7 the player. Payloads with userId 7 are then the player's own, and those with 8
    // or 999 belong to somebody else.
    world.SignIn(7);
    ShowFeed feed(row.Rules, world.Api, world.Socket);
    // Hooked before the feed subscribes, so no event it raises can be missed.
    Heard heard(feed);
    feed.Subscribe();
    // The string_view makes this compare the text; comparing the bare pointer with a literal would
    // compare addresses.
    if (std::string_view(row.Event) == "snapshot")
        world.Snapshot(row.Payload);
    else
        world.Push(row.Event, row.Payload);
    // The whole list is compared, so an event relayed twice fails just as a missing one does.
    EXPECT_EQ(heard.Lines, row.Heard);
}

// A settlement with a bets array is personal and reaches RoundSettled only if its userId is 7 or
// absent; with userId 8 it is dropped altogether. Without the array it goes to PublicSettled. One
// round.bet gives two lines, the full event first and the peer bet second. For the player's own
// bet the peer name is blank, which is why "peer  25.0000 4" has two spaces.
INSTANTIATE_TEST_SUITE_P(
    Table, ShowFeedRelay,
    ::testing::Values(
        RelayRow{"an open of its game",
                 kWheel,
                 "round.open",
                 R"({"roundId":4,"gameSlug":"crazy_time"})",
                 {"open 4"}},
        RelayRow{
            "an open of another game", kWheel, "round.open", R"({"roundId":4,"gameSlug":"neon_time"})", {}},
        RelayRow{"a slug that differs only in case is another game",
                 kWheel,
                 "round.locked",
                 R"({"roundId":4,"gameSlug":"Crazy_Time"})",
                 {}},
        RelayRow{"an event without a slug is nobody's", kWheel, "round.open", R"({"roundId":4})", {}},
        RelayRow{"a lock of its game",
                 kWheel,
                 "round.locked",
                 R"({"roundId":4,"gameSlug":"crazy_time"})",
                 {"locked 4"}},
        RelayRow{"a draw carries its outcome",
                 kWheel,
                 "round.drawn",
                 R"({"roundId":4,"gameSlug":"crazy_time","outcome":{"landed":"n5"}})",
                 {"drawn n5"}},
        RelayRow{"an old round passes: the feed keeps no round",
                 kWheel,
                 "round.open",
                 R"({"roundId":1,"gameSlug":"crazy_time"})",
                 {"open 1"}},
        RelayRow{"the player's own settlement is personal only",
                 kWheel,
                 "round.settled",
                 R"({"roundId":4,"gameSlug":"crazy_time","userId":7,"bets":[]})",
                 {"mine 4"}},
        RelayRow{"a personal settlement naming nobody is the player's",
                 kWheel,
                 "round.settled",
                 R"({"roundId":4,"gameSlug":"crazy_time","bets":[{"betId":1,"stake":"10"}]})",
                 {"mine 4"}},
        RelayRow{"another user's settlement is not this player's",
                 kWheel,
                 "round.settled",
                 R"({"roundId":4,"gameSlug":"crazy_time","userId":8,"bets":[{"betId":1,"stake":"10"}]})",
                 {}},
        RelayRow{"a public settlement is public only",
                 kWheel,
                 "round.settled",
                 R"({"roundId":4,"gameSlug":"crazy_time","betCount":3})",
                 {"public 4"}},
        RelayRow{"another game's personal settlement",
                 kWheel,
                 "round.settled",
                 R"({"roundId":4,"gameSlug":"neon_time","userId":7,"bets":[]})",
                 {}},
        RelayRow{"a bet goes out as the event and as a peer bet",
                 kWheel,
                 "round.bet",
                 R"({"roundId":4,"gameSlug":"crazy_time","displayName":"Meera","stake":"25","betCount":3})",
                 {"bet Meera #4", "peer Meera 25.0000 3"}},
        RelayRow{
            "the player's own bet counts as a peer bet but is not named",
            kWheel,
            "round.bet",
            R"({"roundId":4,"gameSlug":"crazy_time","displayName":"player1","userId":7,"stake":"25","betCount":4})",
            {"bet player1 #4", "peer  25.0000 4"}},
        RelayRow{"a bonus of a wheel with bonus rounds",
                 kWheel,
                 "round.bonus",
                 R"({"roundId":4,"gameSlug":"crazy_time","bonus":"cash_hunt"})",
                 {"bonus cash_hunt"}},
        RelayRow{"a wheel without bonus rounds does not hook them",
                 kNoBonus,
                 "round.bonus",
                 R"({"roundId":4,"gameSlug":"dream_catcher","bonus":"x2"})",
                 {}},
        RelayRow{"a balance change of any game",
                 kWheel,
                 "balance.changed",
                 R"({"balance":"90","gameSlug":"crash","userId":7})",
                 {"balance 90.0000"}},
        RelayRow{"a balance change of the player's account in another currency",
                 kWheel,
                 "balance.changed",
                 R"({"balance":"55555","currency":"USDT","userId":7})",
                 {}},
        RelayRow{"a balance change naming nobody",
                 kNoBonus,
                 "balance.changed",
                 R"({"balance":"91"})",
                 {"balance 91.0000"}},
        RelayRow{"another user's balance is not this player's",
                 kWheel,
                 "balance.changed",
                 R"({"balance":"77777","gameSlug":"crazy_time","userId":999})",
                 {}},
        RelayRow{"an accepted subscription of its game is a resync",
                 kWheel,
                 "snapshot",
                 R"({"ok":true,"gameSlug":"crazy_time","round":{"roundId":4,"phase":"open"}})",
                 {"resynced crazy_time"}},
        RelayRow{"another game's subscription",
                 kWheel,
                 "snapshot",
                 R"({"ok":true,"gameSlug":"crazy_times","round":{"roundId":4,"phase":"open"}})",
                 {}}),
    TestNames::From(&RelayRow::Why));

TEST(ShowFeed, SubscribingTwiceRelaysOnceAndUnsubscribingStops)
{
    FeedWorld world;
    ShowFeed feed(kWheel, world.Api, world.Socket);
    Heard heard(feed);
    feed.Subscribe();
    // The second call must not hook the socket again, or each push below would leave its line
    // twice.
    feed.Subscribe();
    EXPECT_TRUE(feed.Attached());
    world.Push("round.settled", R"({"roundId":4,"gameSlug":"crazy_time"})");
    // Nobody is signed in here, yet the bets array alone makes this the player's settlement,
    // because the payload names no user.
    world.Push("round.settled", R"({"roundId":4,"gameSlug":"crazy_time","bets":[]})");
    EXPECT_EQ(heard.Lines, (std::vector<std::string>{"public 4", "mine 4"}));
    feed.Unsubscribe();
    // Lets any work that unsubscribing has queued finish before the state is checked.
    world.Loop.RunUntilIdle();
    EXPECT_FALSE(feed.Attached());
    world.Push("round.open", R"({"roundId":5,"gameSlug":"crazy_time"})");
    // The two lines from before are still there, and the open of round 5 has added none.
    EXPECT_EQ(heard.Lines.size(), 2U);
}

TEST(ShowFeed, ANewFeedIsUnhookedAndHasSentNothing)
{
    FeedWorld world;
    ShowFeed feed(kWheel, world.Api, world.Socket);
    Heard heard(feed);
    // The slug is the feed's own, so only the missing Subscribe call can keep this event out.
    world.Push("round.open", R"({"roundId":4,"gameSlug":"crazy_time"})");
    world.Loop.RunUntilIdle();
    EXPECT_FALSE(feed.Attached());
    EXPECT_TRUE(heard.Lines.empty());
    EXPECT_TRUE(world.Transport->Requests().empty());
}

TEST(ShowFeed, AMissingClientIsNamedApiFirst)
{
    FeedWorld world;
    // Returns the parameter name that the exception carries. If nothing is thrown it returns a
    // fixed text, so a dropped null check shows as a plain mismatch of strings.
    const auto named = [](auto make) {
        try {
            make();
        } catch (const Platform::ArgumentNullException& error) {
            return error.ParamName();
        }
        // Wrapped in std::string because all returns of a lambda with a deduced return type must
        // agree on one type.
        return std::string("nothing thrown");
    };
    // With both clients null the name must be "api", which fixes the order of the two checks. The
    // next line passes a real Api so that the socket check is reached.
    EXPECT_EQ(named([&] { ShowFeed(kWheel, nullptr, nullptr); }), "api");
    EXPECT_EQ(named([&] { ShowFeed(kWheel, world.Api, nullptr); }), "socket");
}

} // namespace
} // namespace Casino::Games::GameShows
