/*
 * Exercises the live cricket feed from both ends: server pushes that must come out as feed events,
 * and calls that must reach the server and be answered through a callback. Replies are queued or
 * held first, then the call is made, and running the loop delivers the answer. Heard turns relayed
 * events into text lines, so one comparison covers their content, their order and what was
 * dropped. Relaying needs Subscribe first, while bets, balance reads and demo reads work without
 * it. Two tests destroy the feed during a request to show that a late answer reaches no callback.
 */
#include "Games/VirtualCricket/LiveVirtualCricketFeed.h"

#include "GameKit/GameShows/ShowFeedWorld.h"
#include "GameKit/Rounds/DemoRouterFakes.h"
#include "GameKit/Rounds/FeedTestSupport.h"
#include "Games/VirtualCricket/VcOutcome.h"
#include "Net/Rest/DemoRouting.h"
#include "Platform/Core/ArgumentException.h"
#include "TestNames.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Casino::Games::VirtualCricket {
namespace {

using Rounds::Testing::CreditsView;
using Rounds::Testing::FeedWorld;
using Rounds::Testing::HistoryRouter;

// Everything the feed relayed, as short lines, in order.
struct Heard
{
    std::vector<std::string> Lines;
    // Declared after Lines and so destroyed before it: the subscriptions go first, then the list
    // their handlers write to.
    std::vector<Platform::Subscription> Hooks;

    explicit Heard(IVirtualCricketFeed& feed)
    {
        // The handlers capture this, so a Heard has to stay where it was built; a copy or a move
        // would leave them writing to the old object.
        Hooks.push_back(feed.RoundOpened().Subscribe([this](const Models::RoundOpenEvent& e) {
            Lines.push_back("open " + std::to_string(e.RoundId));
        }));
        Hooks.push_back(feed.RoundLocked().Subscribe([this](const Models::RoundLockedEvent& e) {
            Lines.push_back("locked " + std::to_string(e.RoundId));
        }));
        Hooks.push_back(feed.RoundDrawn().Subscribe([this](const Models::RoundDrawnEvent& e) {
            // The outcome is parsed into a scoreline, which shows that the payload came through
            // whole: innings of 7 and 3 runs read "7 - 3".
            Lines.push_back("drawn " + std::to_string(e.RoundId) + " " +
                            VcOutcome::FromJson(e.Outcome).Scoreline());
        }));
        // Both settlement events carry the same type, so the first word tells which one fired.
        // "mine" counts the bets listed in the event, "public" reads its BetCount.
        Hooks.push_back(feed.RoundSettled().Subscribe([this](const Models::RoundSettledEvent& e) {
            Lines.push_back("mine " + std::to_string(e.RoundId) + " bets " + std::to_string(e.Bets.size()));
        }));
        Hooks.push_back(feed.RoundPubliclySettled().Subscribe([this](const Models::RoundSettledEvent& e) {
            Lines.push_back("public " + std::to_string(e.RoundId) + " count " + std::to_string(e.BetCount));
        }));
        Hooks.push_back(feed.BalanceChanged().Subscribe([this](const Models::BalanceChangedEvent& e) {
            Lines.push_back("balance " + e.Balance.ToWire());
        }));
        Hooks.push_back(feed.BetPlaced().Subscribe(
            [this](const Models::RoundBetEvent& e) { Lines.push_back("bet " + e.DisplayName); }));
        Hooks.push_back(feed.Resynced().Subscribe(
            [this](const Models::SubscribeAck& a) { Lines.push_back("resynced " + a.GameSlug); }));
    }
};

struct CricketFeedWorld : FeedWorld
{
    // The order of the members matters: Api and Socket come from the base and exist first, then
    // the feed, then the recorder that hooks onto it. They are destroyed the other way round, so
    // the recorder goes before its feed.
    LiveVirtualCricketFeed Feed{Api, Socket};
    Heard Relayed{Feed};
};

TEST(VcFeedLife, BothClientsAreRequiredTheApiFirst)
{
    FeedWorld world;
    struct Row
    {
        bool Api;
        bool Socket;
        const char* Named;
    };
    // The last row leaves out both clients and still expects "api", which fixes the order of the
    // two checks.
    for (const Row row : {Row{false, true, "api"}, Row{true, false, "socket"}, Row{false, false, "api"}}) {
        try {
            LiveVirtualCricketFeed feed(row.Api ? world.Api : nullptr, row.Socket ? world.Socket : nullptr);
            // Reached when the constructor did not throw; without it a missing check would pass in
            // silence.
            ADD_FAILURE() << "built without " << row.Named;
        } catch (const Platform::ArgumentNullException& error) {
            EXPECT_EQ(error.ParamName(), row.Named);
        }
    }
}

TEST(VcFeedLife, BuildingHooksAndSendsNothing)
{
    FeedWorld world;
    // Taken before the feed exists, so handlers that the channel already has do not count. Hooking
    // is left to Subscribe, which is why the number must not move.
    const std::size_t before = world.Socket->Rt().RoundOpen.HandlerCount();
    LiveVirtualCricketFeed feed(world.Api, world.Socket);
    EXPECT_FALSE(feed.Attached());
    EXPECT_EQ(world.Socket->Rt().RoundOpen.HandlerCount(), before);
    EXPECT_EQ(world.Transport->Count(), 0U);
}

// Each row is one push of the server with the player 7 signed in, and what it relays.
struct RelayRow
{
    const char* Why;
    const char* Event;
    const char* Payload;
    // The expected lines in order; an empty list means that the push is dropped.
    std::vector<std::string> Relayed;
};

class VcFeedRelay : public ::testing::TestWithParam<RelayRow>
{
};

TEST_P(VcFeedRelay, PassesOnTheCricketEventsOnly)
{
    const RelayRow& row = GetParam();
    CricketFeedWorld world;
    // The rows are written for player 7: a userId of 7 or none at all is the player's own, and 8
    // is somebody else.
    world.SignIn(7);
    world.Feed.Subscribe();
    // The string_view makes this a comparison of text, where two char pointers would compare
    // addresses. The snapshot row takes its own way in, the others go through Push.
    if (std::string_view(row.Event) == "subscribed")
        world.Snapshot(row.Payload);
    else
        world.Push(row.Event, row.Payload);
    EXPECT_EQ(world.Relayed.Lines, row.Relayed);
}

// Two filters show here. The slug must match exactly, so another case, a null or a missing slug
// drops the event; the balance is the exception, as one wallet serves the games, and a dog_racing
// change is passed on. Personal events are then checked by user: 7 or no userId passes, 8 does
// not. A settlement with a bets list counts as personal even when the list is empty, and one
// without it as public, so a settlement comes out on one of the two events and not on both.
INSTANTIATE_TEST_SUITE_P(
    Table, VcFeedRelay,
    ::testing::Values(
        RelayRow{"cricket open", "round.open", R"({"roundId":42,"gameSlug":"virtual_cricket"})", {"open 42"}},
        RelayRow{"kabaddi open", "round.open", R"({"roundId":42,"gameSlug":"virtual_kabaddi"})", {}},
        RelayRow{"the slug is compared exactly",
                 "round.open",
                 R"({"roundId":42,"gameSlug":"Virtual_Cricket"})",
                 {}},
        RelayRow{"no slug", "round.open", R"({"roundId":42})", {}},
        RelayRow{"a null slug", "round.locked", R"({"roundId":42,"gameSlug":null})", {}},
        RelayRow{
            "cricket lock", "round.locked", R"({"roundId":42,"gameSlug":"virtual_cricket"})", {"locked 42"}},
        RelayRow{"football lock", "round.locked", R"({"roundId":42,"gameSlug":"virtual_football"})", {}},
        RelayRow{"cricket draw",
                 "round.drawn",
                 R"({"roundId":42,"gameSlug":"virtual_cricket","outcome":{"innings":[)"
                 R"({"runs":7,"balls":[{"runs":6},{"runs":1}]},{"runs":3,"balls":[{"runs":3}]}]}})",
                 {"drawn 42 7 - 3"}},
        RelayRow{"football draw",
                 "round.drawn",
                 R"({"roundId":42,"gameSlug":"virtual_football","outcome":{}})",
                 {}},
        RelayRow{"a public settlement is public only",
                 "round.settled",
                 R"({"roundId":42,"gameSlug":"virtual_cricket","betCount":5})",
                 {"public 42 count 5"}},
        RelayRow{
            "a personal settlement is the player's only",
            "round.settled",
            R"({"roundId":42,"gameSlug":"virtual_cricket","userId":7,"bets":[{"betId":3,"stake":"10"}]})",
            {"mine 42 bets 1"}},
        RelayRow{"a personal settlement naming nobody is the player's",
                 "round.settled",
                 R"({"roundId":42,"gameSlug":"virtual_cricket","bets":[]})",
                 {"mine 42 bets 0"}},
        RelayRow{
            "another player's personal settlement is dropped",
            "round.settled",
            R"({"roundId":42,"gameSlug":"virtual_cricket","userId":8,"bets":[{"betId":3,"stake":"10"}]})",
            {}},
        RelayRow{"a kabaddi settlement",
                 "round.settled",
                 R"({"roundId":42,"gameSlug":"virtual_kabaddi","userId":7,"bets":[]})",
                 {}},
        RelayRow{"a public kabaddi settlement",
                 "round.settled",
                 R"({"roundId":42,"gameSlug":"virtual_kabaddi"})",
                 {}},
        RelayRow{"the player's balance from another game",
                 "balance.changed",
                 R"({"userId":7,"gameSlug":"dog_racing","balance":"90","delta":"-10","reason":"bet"})",
                 {"balance 90.0000"}},
        RelayRow{"a balance naming nobody",
                 "balance.changed",
                 R"({"balance":"120.5","delta":"20"})",
                 {"balance 120.5000"}},
        RelayRow{"another player's balance is dropped",
                 "balance.changed",
                 R"({"userId":8,"gameSlug":"virtual_cricket","balance":"5","delta":"-10"})",
                 {}},
        RelayRow{
            "a cricket bet",
            "round.bet",
            R"({"roundId":42,"gameSlug":"virtual_cricket","displayName":"Asha","stake":"10","betCount":1})",
            {"bet Asha"}},
        RelayRow{"a kabaddi bet",
                 "round.bet",
                 R"({"roundId":42,"gameSlug":"virtual_kabaddi","displayName":"Ravi","stake":"10"})",
                 {}},
        RelayRow{"a cricket subscription",
                 "subscribed",
                 R"({"ok":true,"gameSlug":"virtual_cricket","betCount":0})",
                 {"resynced virtual_cricket"}},
        RelayRow{"a kabaddi subscription", "subscribed", R"({"ok":true,"gameSlug":"virtual_kabaddi"})", {}}),
    TestNames::From(&RelayRow::Why));

TEST(VcFeedRelay, AGuestSeesEveryPersonalPushTheServerSends)
{
    // There is no SignIn, so the feed has no id of its own to hold against userId 8; the same
    // pushes are dropped for player 7 in the table above.
    CricketFeedWorld world;
    world.Feed.Subscribe();
    world.Push("round.settled", R"({"roundId":42,"gameSlug":"virtual_cricket","userId":8,"bets":[]})");
    world.Push("balance.changed", R"({"userId":8,"balance":"5","delta":"-10"})");
    EXPECT_EQ(world.Relayed.Lines, (std::vector<std::string>{"mine 42 bets 0", "balance 5.0000"}))
        << "with nobody signed in there is nobody else to tell apart";
}

TEST(VcFeedRelay, AnOlderRoundsEventsArePassedOnAsTheyCome)
{
    CricketFeedWorld world;
    world.Feed.Subscribe();
    world.Push("round.open", R"({"roundId":42,"gameSlug":"virtual_cricket"})");
    // Round 40 locks after 42 has opened, and 42 opens a second time below. A listener that keeps
    // a current round has to compare RoundId itself.
    world.Push("round.locked", R"({"roundId":40,"gameSlug":"virtual_cricket"})");
    world.Push("round.settled", R"({"roundId":41,"gameSlug":"virtual_cricket","betCount":2})");
    world.Push("round.open", R"({"roundId":42,"gameSlug":"virtual_cricket"})");
    EXPECT_EQ(world.Relayed.Lines,
              (std::vector<std::string>{"open 42", "locked 40", "public 41 count 2", "open 42"}))
        << "no round test and no repeat test: ordering rounds is the screen's business";
}

TEST(VcFeedRelay, NothingIsRelayedBeforeSubscribeOrAfterUnsubscribe)
{
    CricketFeedWorld world;
    world.Push("round.open", R"({"roundId":1,"gameSlug":"virtual_cricket"})");
    world.Feed.Subscribe();
    world.Push("round.open", R"({"roundId":2,"gameSlug":"virtual_cricket"})");
    world.Feed.Unsubscribe();
    world.Push("round.open", R"({"roundId":3,"gameSlug":"virtual_cricket"})");
    // A balance that names neither a user nor a game would pass the filters, so its absence shows
    // that the handler is unhooked and not that the push was filtered out.
    world.Push("balance.changed", R"({"balance":"1","delta":"1"})");
    EXPECT_EQ(world.Relayed.Lines, std::vector<std::string>{"open 2"});
}

TEST(VcFeedRelay, TwoSubscribesHookEachEventOnceAndUnsubscribeUnhooksAll)
{
    CricketFeedWorld world;
    Net::RealtimeChannel& rt = world.Socket->Rt();
    // Reads the counts in one fixed order, so lists taken at different moments can be compared.
    // Personal and public settlements are separate events on the channel, which is why both
    // appear.
    const auto counts = [&rt] {
        return std::vector<std::size_t>{rt.RoundOpen.HandlerCount(),    rt.RoundLocked.HandlerCount(),
                                        rt.RoundDrawn.HandlerCount(),   rt.MyRoundSettled.HandlerCount(),
                                        rt.RoundSettled.HandlerCount(), rt.BalanceChanged.HandlerCount(),
                                        rt.RoundBet.HandlerCount(),     rt.Subscribed.HandlerCount()};
    };
    const std::vector<std::size_t> before = counts();
    world.Feed.Subscribe();
    world.Feed.Subscribe();
    // One handler more on each event is expected although Subscribe ran twice; a second set of
    // handlers would relay each push twice.
    std::vector<std::size_t> once = before;
    for (std::size_t& count : once)
        ++count;
    EXPECT_EQ(counts(), once) << "each of the eight hooked once";
    EXPECT_TRUE(world.Feed.Attached());
    world.Feed.Unsubscribe();
    EXPECT_EQ(counts(), before);
    EXPECT_FALSE(world.Feed.Attached());
}

// Over a socket that answers as the server's "/rt" does: what joining and leaving send.
struct CricketRoomWorld : GameShows::Testing::ShowSocketWorld
{
    LiveVirtualCricketFeed Feed{Api, Socket};
    Heard Relayed{Feed};
};

// Joining and leaving send the same payload; the name of the event tells them apart.
constexpr const char* kJoin = R"({"gameSlug":"virtual_cricket"})";

TEST(VcFeedRoom, EachSubscribeAsksToJoinAndOneUnsubscribeReleasesTheRoom)
{
    CricketRoomWorld world;
    world.Connect();
    world.Feed.Subscribe();
    // The loop runs between the calls so that the first join is answered before the second is
    // sent. Both answers are relayed as Resynced, so a repeated Subscribe adds no handlers but
    // does bring a fresh snapshot.
    world.Loop.RunUntilIdle();
    world.Feed.Subscribe();
    world.Loop.RunUntilIdle();
    EXPECT_EQ(world.PayloadsOf("round.subscribe"), (std::vector<std::string>{kJoin, kJoin}));
    EXPECT_EQ(world.Relayed.Lines,
              (std::vector<std::string>{"resynced virtual_cricket", "resynced virtual_cricket"}));
    world.Feed.Unsubscribe();
    world.Loop.RunUntilIdle();
    EXPECT_EQ(world.PayloadsOf("round.unsubscribe"), std::vector<std::string>{kJoin})
        << "the feed is one holder however often it joined";
    EXPECT_FALSE(world.Log.Contains("subscribe failed"));
}

TEST(VcFeedRoom, SubscribingBeforeTheLinkIsUpJoinsOnceItIs)
{
    CricketRoomWorld world;
    world.Feed.Subscribe();
    // Nothing has come back yet, as the loop has not run. The wish to join is kept until the link
    // is up and is then sent once, neither lost nor doubled.
    EXPECT_TRUE(world.Relayed.Lines.empty());
    world.Loop.RunUntilIdle();
    EXPECT_EQ(world.PayloadsOf("round.subscribe"), std::vector<std::string>{kJoin});
    EXPECT_EQ(world.Relayed.Lines, std::vector<std::string>{"resynced virtual_cricket"});
}

// Each row places one bet and reads its request and its answer.
struct BetRow
{
    const char* Why;
    // A value below 1 stands for no particular round and is left out of the request.
    int64_t RoundId;
    int Status;
    const char* Reply;
    bool Ok;
    int64_t AckBetId;
    int64_t AckRound;
    // Optional, so that a reply without a balance is not taken for a balance of zero. It holds the
    // wire text with four decimals.
    std::optional<std::string> AckBalance;
    std::optional<std::string> Error;
    std::optional<std::string> Message;
};

class VcFeedBet : public ::testing::TestWithParam<BetRow>
{
};

TEST_P(VcFeedBet, SendsTheSelectionAndAnswersOnce)
{
    const BetRow& row = GetParam();
    FeedWorld world;
    world.SignIn(7);
    LiveVirtualCricketFeed feed(world.Api, world.Socket);
    // The reply is queued before the bet is placed; the answer then arrives through the callback
    // while the loop runs.
    world.Transport->ReplyJson(row.Status, row.Reply);
    std::vector<VcBetAck> acks;
    // The stake has four decimals on purpose: rounding to two anywhere on the way would show in
    // the body.
    feed.PlaceBet(*VcBoard::Find("total_over_185"), Models::Money::Parse("10.1562"), row.RoundId,
                  [&](const VcBetAck& a) { acks.push_back(a); });
    world.Loop.RunUntilIdle();

    ASSERT_EQ(world.Transport->Count(), 1U);
    const auto& request = world.Transport->Requests()[0];
    EXPECT_TRUE(request.Url.ends_with("/games/virtual_cricket/bet")) << request.Url;
    const Net::JsonValue body = Net::JsonValue::Parse(request.Body);
    EXPECT_EQ(body["selection"].ToJson(), R"({"type":"total","side":"over","line":18.5})");
    EXPECT_EQ(body["stake"].AsString(""), "10.1562") << "the stake goes as given";
    // The member has to be absent for 0 and -3; sending it as zero would fail here.
    EXPECT_EQ(body.Has("roundId"), row.RoundId >= 1);
    if (row.RoundId >= 1) {
        EXPECT_EQ(body["roundId"].AsLong(0), row.RoundId);
    }

    // The answers are collected in a list, so a second callback for the same bet would fail as
    // well as a missing one.
    ASSERT_EQ(acks.size(), 1U);
    const VcBetAck& ack = acks[0];
    EXPECT_EQ(ack.Ok, row.Ok);
    EXPECT_EQ(ack.BetId, row.AckBetId);
    EXPECT_EQ(ack.RoundId, row.AckRound);
    // Turns the money into wire text and keeps "no balance" as nullopt, so both cases compare with
    // the row in one step.
    EXPECT_EQ(ack.Balance ? std::optional<std::string>(ack.Balance->ToWire()) : std::nullopt, row.AckBalance);
    EXPECT_EQ(ack.Error, row.Error);
    EXPECT_EQ(ack.Message, row.Message);
}

// The round of an accepted bet is the reply's roundId if it has one, else the round given to
// PlaceBet: 42 answered with 43 gives 43, 42 answered without one stays 42, and -3 stays -3
// although it was not sent. A refusal gives bet 0 and round 0 with the server's code and message.
// The balance may come as text or as a number: "74.5" and 74.5 both read 74.5000.
INSTANTIATE_TEST_SUITE_P(
    Table, VcFeedBet,
    ::testing::Values(
        BetRow{"the acceptance names the round", 42, 200, R"({"betId":31,"roundId":43,"balance":"74.5"})",
               true, 31, 43, "74.5000", std::nullopt, std::nullopt},
        BetRow{"without an acceptance the round sent is kept", 42, 200, R"({"betId":31,"balance":74.5})",
               true, 31, 42, "74.5000", std::nullopt, std::nullopt},
        BetRow{"round 0 sends no round and is answered with 0", 0, 200, R"({"betId":31,"balance":"80"})",
               true, 31, 0, "80.0000", std::nullopt, std::nullopt},
        BetRow{"round 0 takes the server's round", 0, 200, R"({"betId":31,"roundId":9,"balance":"80"})", true,
               31, 9, "80.0000", std::nullopt, std::nullopt},
        BetRow{"a negative round sends none", -3, 200, R"({"betId":32})", true, 32, -3, std::nullopt,
               std::nullopt, std::nullopt},
        BetRow{"a reply without a balance carries none, not zero", 42, 200, R"({"betId":34,"roundId":42})",
               true, 34, 42, std::nullopt, std::nullopt, std::nullopt},
        BetRow{"a refusal carries the wire code and message", 42, 409,
               R"({"error":"insufficient_funds","message":"Top up."})", false, 0, 0, std::nullopt,
               "insufficient_funds", "Top up."},
        BetRow{"closed betting", 42, 409,
               R"({"error":"invalid_state","message":"Bets are closed for this round."})", false, 0, 0,
               std::nullopt, "invalid_state", "Bets are closed for this round."}),
    TestNames::From(&BetRow::Why));

TEST(VcFeedBet, AGuestAndATransportFailureAreAnsweredWithTheClientsCodes)
{
    FeedWorld world;
    LiveVirtualCricketFeed feed(world.Api, world.Socket);
    std::vector<VcBetAck> acks;
    const auto hear = [&](const VcBetAck& a) { acks.push_back(a); };
    feed.PlaceBet(*VcBoard::Find("six_yes"), Models::Money::Parse("10"), 5, hear);
    world.Loop.RunUntilIdle();
    EXPECT_EQ(world.Transport->Count(), 0U) << "no session: the REST client answers itself";
    // The same feed goes on after the sign-in, so the session is looked at for each bet and not
    // when the feed is built.
    world.SignIn(7);
    world.Transport->Reply(Platform::Net::HttpResult::ConnectionFailure("refused"));
    feed.PlaceBet(*VcBoard::Find("six_yes"), Models::Money::Parse("10"), 5, hear);
    world.Loop.RunUntilIdle();

    ASSERT_EQ(acks.size(), 2U);
    EXPECT_FALSE(acks[0].Ok);
    EXPECT_EQ(acks[0].Error, "unauthorized");
    EXPECT_FALSE(acks[1].Ok);
    // No server answer exists here, so the code is the client's own. The round sent, 5, is not
    // echoed: a failed bet carries round 0, bet 0 and no balance.
    EXPECT_EQ(acks[1].Error, "network_unreachable");
    EXPECT_EQ(acks[1].BetId, 0);
    EXPECT_EQ(acks[1].RoundId, 0);
    EXPECT_FALSE(acks[1].Balance.has_value());
    EXPECT_FALSE(world.Log.Contains("virtual_cricket")) << "nothing is logged for a bet";
}

TEST(VcFeedBet, BetsInFlightAreAnsweredInTheOrderTheRepliesCome)
{
    FeedWorld world;
    world.SignIn(7);
    LiveVirtualCricketFeed feed(world.Api, world.Socket);
    // Set up before the bets, one hold for each request, so that the three are open at the same
    // time.
    for (int held = 0; held < 3; ++held)
        world.Transport->Hold();
    std::vector<int64_t> answered;
    const auto hear = [&](const VcBetAck& a) { answered.push_back(a.BetId); };
    feed.PlaceBet(*VcBoard::Find("result_a"), Models::Money::Parse("10"), 7, hear);
    // A null callback is allowed: the bet is sent all the same and its reply is told to nobody.
    feed.PlaceBet(*VcBoard::Find("result_b"), Models::Money::Parse("10"), 7, nullptr);
    feed.PlaceBet(*VcBoard::Find("result_tie"), Models::Money::Parse("10"), 7, hear);
    world.Loop.RunUntilIdle();
    ASSERT_EQ(world.Transport->HeldCount(), 3U) << "each is sent without waiting for the one before";
    // The last bet is answered first. Hearing 3 before 1 shows that a callback belongs to its own
    // request and does not wait for earlier bets.
    world.Transport->Release(2, Platform::Net::HttpResult::Answered(200, R"({"betId":3,"roundId":7})"));
    world.Loop.RunUntilIdle();
    world.Transport->Release(1, Platform::Net::HttpResult::Answered(200, R"({"betId":2,"roundId":7})"));
    world.Loop.RunUntilIdle();
    world.Transport->Release(0, Platform::Net::HttpResult::Answered(200, R"({"betId":1,"roundId":7})"));
    world.Loop.RunUntilIdle();
    EXPECT_EQ(answered, (std::vector<int64_t>{3, 1})) << "the bet without a callback is answered to nobody";
}

TEST(VcFeedLife, AnswersAfterTheFeedIsGoneReachNobody)
{
    FeedWorld world;
    world.SignIn(7);
    // Held by pointer so that the feed can be destroyed while its two requests are still open.
    auto feed = std::make_unique<LiveVirtualCricketFeed>(world.Api, world.Socket);
    world.Transport->Hold();
    world.Transport->Hold();
    int heard = 0;
    feed->PlaceBet(*VcBoard::Find("result_a"), Models::Money::Parse("10"), 12,
                   [&](const VcBetAck&) { ++heard; });
    feed->FetchBalance([&](const Models::Money&) { ++heard; });
    world.Loop.RunUntilIdle();
    ASSERT_EQ(world.Transport->HeldCount(), 2U);
    feed.reset();
    // The transport and the client outlive the feed and still deliver both replies. The callbacks
    // capture a local of this test, as a screen's callbacks would capture the screen, so running
    // them late could touch something already gone.
    world.Transport->Release(0, Platform::Net::HttpResult::Answered(200, R"({"betId":31,"roundId":12})"));
    world.Transport->Release(1, Platform::Net::HttpResult::Answered(200, R"({"balance":"50"})"));
    world.Loop.RunUntilIdle();
    EXPECT_EQ(heard, 0);
}

TEST(VcFeedReads, TheBalanceIsReadAndAFailureCallsNothing)
{
    FeedWorld world;
    world.SignIn(7);
    LiveVirtualCricketFeed feed(world.Api, world.Socket);
    // The replies are used in the order they are queued: the first read gets the 480.5 and the
    // second the failure. As a failure brings no callback, a caller cannot take the callback as
    // the sign that a read has ended.
    world.Transport->ReplyJson(200, R"({"balance":"480.5","currency":"INR"})");
    world.Transport->ReplyJson(500, R"({"error":"internal_error"})");
    std::vector<std::string> balances;
    feed.FetchBalance([&](const Models::Money& m) { balances.push_back(m.ToWire()); });
    world.Loop.RunUntilIdle();
    feed.FetchBalance([&](const Models::Money& m) { balances.push_back(m.ToWire()); });
    world.Loop.RunUntilIdle();
    EXPECT_EQ(balances, std::vector<std::string>{"480.5000"});
    EXPECT_TRUE(world.Transport->Requests().at(0).Url.ends_with("/wallet/balance"));
    EXPECT_FALSE(world.Log.Contains("virtual_cricket"));
}

TEST(VcFeedReads, SubscribingReadsNoBalance)
{
    CricketFeedWorld world;
    world.SignIn(7);
    world.Feed.Subscribe();
    world.Loop.RunUntilIdle();
    EXPECT_EQ(world.Transport->Count(), 0U) << "the screen asks with FetchBalance";
}

// A demo history of round 41 and its neighbours.
constexpr const char* kHistory = R"({"bets":[
  {"betId":9,"roundId":41,"stake":"10","status":"open","selection":{"type":"six","pick":"yes"}},
  {"betId":8,"roundId":41,"stake":"20","payout":"56","multiplier":"2.8","status":"won","selection":{"type":"result","pick":"a"}},
  {"betId":7,"roundId":40,"stake":"10","payout":"30","multiplier":"3","status":"won","selection":{"type":"six","pick":"no"}},
  {"betId":6,"stake":"15","status":"lost","selection":{"type":"result","pick":"tie"}},
  {"betId":5,"roundId":41,"stake":"5","status":"void"},
  {"betId":4,"roundId":41,"stake":"5","status":"lost","selection":{"type":"total","side":"over","line":18.5}},
  {"betId":3,"roundId":41,"stake":"5","status":"mystery"}]})";

struct DemoWorld : FeedWorld
{
    std::shared_ptr<HistoryRouter> Router;
    // Built before the constructor's body installs the router, so these tests need a feed that
    // looks for the router when it reads and not when it is made.
    LiveVirtualCricketFeed Feed{Api, Socket};
    std::vector<Models::RoundSettledEvent> Heard;

    // The slug names the game in demo play and the page is the history the router answers with;
    // nullopt in its place makes the read fail.
    explicit DemoWorld(std::string slug, std::optional<std::string> page = std::string(kHistory))
        : Router(std::make_shared<HistoryRouter>(std::move(slug), std::move(page)))
    {
        Net::DemoRouting::Install(Router);
    }
    // The router is installed for the whole process, so it has to be taken out again, or the next
    // test would still find itself in demo play.
    ~DemoWorld() { Net::DemoRouting::ResetForTests(); }

    void Fetch(int64_t roundId)
    {
        Feed.FetchDemoSettlement(roundId, [this](const Models::RoundSettledEvent& e) { Heard.push_back(e); });
        // Runs everything that is waiting, so an empty Heard afterwards means that no callback
        // came, not that one is still due.
        Loop.RunUntilIdle();
    }
};

std::vector<int64_t> BetIds(const Models::RoundSettledEvent& settled)
{
    std::vector<int64_t> ids;
    for (const Models::SettledBet& bet : settled.Bets)
        ids.push_back(bet.BetId);
    return ids;
}

// Which rows of the history one demo read keeps, by the round asked for.
struct DemoRow
{
    const char* Why;
    int64_t RoundId;
    // The ids of the bets kept, in the order of the page.
    std::vector<int64_t> Kept;
};

class VcFeedDemoRows : public ::testing::TestWithParam<DemoRow>
{
};

TEST_P(VcFeedDemoRows, KeepsTheRoundsSettledBetsInPageOrder)
{
    const DemoRow& row = GetParam();
    DemoWorld world("virtual_cricket");
    // The source of the settlement's balance. Without a demo view the balance stays empty, as the
    // test of the copied fields shows.
    world.Feed.UseDemoView(std::make_shared<CreditsView>("975.5"));
    world.Fetch(row.RoundId);
    EXPECT_EQ(world.Router->Reads, std::vector<std::string>{"virtual_cricket 25"});
    ASSERT_EQ(world.Heard.size(), 1U);
    const Models::RoundSettledEvent& settled = world.Heard[0];
    EXPECT_EQ(BetIds(settled), row.Kept);
    EXPECT_EQ(settled.GameSlug, "virtual_cricket");
    // The round is echoed as it was asked for: -1 keeps the same bets as 0, yet the event still
    // says -1.
    EXPECT_EQ(settled.RoundId, row.RoundId);
    EXPECT_TRUE(settled.IsPersonal);
    EXPECT_EQ(settled.Balance, Models::Money::Parse("975.5")) << "the demo credits";
}

// Traced for round 41: 9 is open, 7 belongs to round 40, 6 names no round and 3 has an unknown
// status, which leaves 8, 5 and 4. Round 0 drops the test of the round but not that of the status,
// so 7 and 6 come back while 9 and 3 stay out.
INSTANTIATE_TEST_SUITE_P(
    Table, VcFeedDemoRows,
    ::testing::Values(DemoRow{"a round keeps its own won, lost and void bets", 41, {8, 5, 4}},
                      DemoRow{"a row naming no round is another round's", 40, {7}},
                      DemoRow{"round 0 keeps every settled bet of the page", 0, {8, 7, 6, 5, 4}},
                      DemoRow{"a negative round is round 0", -1, {8, 7, 6, 5, 4}}),
    TestNames::From(&DemoRow::Why));

TEST(VcFeedDemo, ASettledBetCopiesTheRowAndZerosWhatIsMissing)
{
    DemoWorld world("virtual_cricket");
    world.Fetch(41);
    ASSERT_EQ(world.Heard.size(), 1U);
    const std::vector<Models::SettledBet>& bets = world.Heard[0].Bets;
    // These are bets 8, 5 and 4. Bet 5 is the void one, whose row has neither payout nor
    // multiplier, and both read as zero instead of making the row fail.
    ASSERT_EQ(bets.size(), 3U);
    EXPECT_EQ(bets[0].BetId, 8);
    EXPECT_TRUE(bets[0].Won);
    EXPECT_EQ(bets[0].Stake, Models::Money::Parse("20"));
    EXPECT_EQ(bets[0].Payout, Models::Money::Parse("56"));
    EXPECT_EQ(bets[0].Multiplier, Models::Multiplier::FromServer("2.8"));
    EXPECT_EQ(bets[0].Selection.ToJson(), R"({"type":"result","pick":"a"})");
    EXPECT_FALSE(bets[1].Won) << "void is settled, not won";
    EXPECT_TRUE(bets[1].Payout.IsZero());
    EXPECT_EQ(bets[1].Multiplier, Models::Multiplier::Zero);
    EXPECT_EQ(bets[2].Selection.ToJson(), R"({"type":"total","side":"over","line":18.5})");
    EXPECT_FALSE(world.Heard[0].Balance.has_value()) << "no demo view: the credits are unknown, not zero";
}

TEST(VcFeedDemo, NoSettledRowOfTheRoundGivesNoCallback)
{
    // The rows miss for three different reasons: 7 is of another round, 6 names none and 9 is
    // still open. The answer is then silence, not a settlement with an empty list.
    DemoWorld world("virtual_cricket", R"({"bets":[
      {"betId":7,"roundId":40,"stake":"10","status":"won"},
      {"betId":6,"stake":"10","status":"lost"},
      {"betId":9,"roundId":41,"stake":"10","status":"open"}]})");
    world.Fetch(41);
    EXPECT_EQ(world.Router->Reads.size(), 1U);
    EXPECT_TRUE(world.Heard.empty());
}

TEST(VcFeedDemo, NoReadOutsideDemoPlayOfThisGameOrWithoutACallback)
{
    {
        // Demo play is on, but for another game, so the cricket feed must not ask this router.
        DemoWorld world("virtual_kabaddi");
        world.Fetch(41);
        EXPECT_TRUE(world.Router->Reads.empty());
        EXPECT_TRUE(world.Heard.empty());
    }
    {
        DemoWorld world("virtual_cricket");
        // With nobody to tell the result to, the feed does not even start the read.
        world.Feed.FetchDemoSettlement(41, nullptr);
        world.Loop.RunUntilIdle();
        EXPECT_TRUE(world.Router->Reads.empty());
    }
    // Both demo worlds are gone by now and have taken their routers out, so this feed runs outside
    // demo play. The read must not fall back to the REST client either, hence the check on the
    // transport.
    FeedWorld world;
    LiveVirtualCricketFeed feed(world.Api, world.Socket);
    bool heard = false;
    feed.FetchDemoSettlement(41, [&](const Models::RoundSettledEvent&) { heard = true; });
    world.Loop.RunUntilIdle();
    EXPECT_EQ(world.Transport->Count(), 0U);
    EXPECT_FALSE(heard);
}

TEST(VcFeedDemo, AFailedReadIsLoggedAndCallsNothing)
{
    DemoWorld world("virtual_cricket", std::nullopt);
    world.Fetch(41);
    EXPECT_TRUE(world.Heard.empty());
    // Counted and not just looked for, so a failure is logged once. To the caller it looks the
    // same as a page without a matching row: no callback in either case.
    EXPECT_EQ(world.Log.Count("virtual_cricket: demo settlement read failed \u2014 gone"), 1U);
}

TEST(VcFeedDemo, AReadEndingAfterTheFeedIsGoneReachesNobody)
{
    auto router = std::make_shared<HistoryRouter>("virtual_cricket", std::string(kHistory));
    // Keeps the read open until Answer is called, which leaves room to destroy the feed in
    // between.
    router->Deferred = true;
    Net::DemoRouting::Install(router);
    FeedWorld world;
    auto feed = std::make_unique<LiveVirtualCricketFeed>(world.Api, world.Socket);
    bool heard = false;
    feed->FetchDemoSettlement(41, [&](const Models::RoundSettledEvent&) { heard = true; });
    world.Loop.RunUntilIdle();
    ASSERT_EQ(router->Reads.size(), 1U);
    feed.reset();
    router->Answer();
    world.Loop.RunUntilIdle();
    // No DemoWorld is used here whose destructor would do this, so the router is taken out by
    // hand.
    Net::DemoRouting::ResetForTests();
    EXPECT_FALSE(heard);
    // The dropped answer is not a failed read, so it leaves no line in the log.
    EXPECT_FALSE(world.Log.Contains("virtual_cricket"));
}

} // namespace
} // namespace Casino::Games::VirtualCricket
