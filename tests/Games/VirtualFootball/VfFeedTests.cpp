/*
 * Drives the virtual football feed with pushed messages, canned HTTP replies and a routed demo
 * history, and checks what it raises, sends and hands back. A journal writes every event down as a
 * short line, so most tests compare whole lists and thereby order, repeats and silence at once.
 * The feed listens in two independent ways: Subscribe brings the round events, AttachRoom the bet
 * count and the fairness record. Bets and demo reads answer through callbacks, which are checked
 * once the loop has run until idle.
 */
#include "Games/VirtualFootball/LiveVirtualFootballFeed.h"

#include "GameKit/Rounds/DemoRouterFakes.h"
#include "GameKit/Rounds/FeedTestSupport.h"
#include "Net/Rest/DemoRouting.h"

#include "TestNames.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Casino::Games::VirtualFootball {
namespace {

using Rounds::Testing::CreditsView;
using Rounds::Testing::FeedWorld;
using Rounds::Testing::HistoryRouter;

// The dash keeps an absent text apart from one that is present but empty, which would leave a
// blank in the journal line.
std::string OrDash(const std::optional<std::string>& text)
{
    return text.value_or("-");
}

// Everything the feed raised, the round feed's events and the match's own, as short lines in the
// order raised.
struct MatchJournal
{
    // Compared as a whole by the tests, so an event too many fails just as one too few does.
    std::vector<std::string> Lines;
    // The line for a draw holds only the score and how it is shown. The full event is kept here
    // for tests that look at goals and verdict.
    std::vector<VfDrawn> Draws;
    // Holds the subscriptions for as long as the journal lives. The handlers capture this
    // journal's address, so it must stay where it was made.
    std::vector<Platform::Subscription> Hooks;

    explicit MatchJournal(IVirtualFootballFeed& feed)
    {
        Hooks.push_back(feed.Opened().Subscribe(
            [this](const RoundOpened& e) { Lines.push_back("open " + std::to_string(e.RoundId)); }));
        Hooks.push_back(feed.LockedEvent().Subscribe(
            [this](const RoundLocked& e) { Lines.push_back("locked " + std::to_string(e.RoundId)); }));
        // The event's own bet count goes into the line, apart from the room's count below. The two
        // can differ: a settled snapshot gives "settled 10 0" followed by "count 7".
        Hooks.push_back(feed.SettledEvent().Subscribe([this](const RoundSettled& e) {
            Lines.push_back("settled " + std::to_string(e.RoundId) + " " + std::to_string(e.BetCount));
        }));
        Hooks.push_back(feed.MyResult().Subscribe(
            [this](const MyRoundResult& e) { Lines.push_back("mine " + std::to_string(e.RoundId)); }));
        // Immediate tells a result to be shown at once from one to be played out, and only the
        // journal's wording carries that into the order tables.
        Hooks.push_back(feed.Drawn().Subscribe([this](const VfDrawn& e) {
            Lines.push_back("drawn " + e.Outcome.Scoreline() + (e.Immediate ? " at once" : " live"));
            Draws.push_back(e);
        }));
        // The event is a bare number with no round id. Its place after a match's line is all that
        // ties it to that match, which is why the order is tested so closely.
        Hooks.push_back(feed.BetCountSeen().Subscribe(
            [this](int32_t n) { Lines.push_back("count " + std::to_string(n)); }));
        Hooks.push_back(feed.FairnessSeen().Subscribe([this](const VfFairness& e) {
            Lines.push_back("fair " + std::to_string(e.RoundId) + " " + OrDash(e.SeedHash) + " " +
                            OrDash(e.ServerSeed));
        }));
    }
};

// The feed as the screen starts it: made, the room attached, then subscribed.
struct MatchFeedWorld : FeedWorld
{
    // Declared before the journal because the journal subscribes to it on construction. Members
    // are destroyed in reverse, so the journal also goes first, while the feed still exists.
    LiveVirtualFootballFeed Feed{Api, Socket};
    MatchJournal Journal{Feed};

    MatchFeedWorld()
    {
        // The room is attached first on purpose, the harder order: its hooks are in place before
        // the round subscription's, yet its count and fairness must still be raised after the
        // round event they belong to.
        Feed.AttachRoom();
        Feed.Subscribe();
    }
};

// Score and timeline agree: two home goals and one away. The team names are in mixed case here,
// while the verdict tested below has them in capitals.
constexpr const char* kMatch = R"({"home":2,"away":1,"teams":["Shaan FC","Jazba FC"],
    "timeline":[{"team":"home","minute":12},{"team":"away","minute":40},{"team":"home","minute":77}]})";

// The outcome is spliced in as raw JSON, not as a quoted string, so the caller must pass a
// complete JSON value. Passing another slug makes a draw that this feed has to ignore.
std::string Drawn(int64_t roundId, const std::string& outcome, const char* slug = "virtual_football")
{
    return R"({"roundId":)" + std::to_string(roundId) + R"(,"gameSlug":")" + slug + R"(","outcome":)" +
           outcome + "}";
}

// The payload is an owned string, since some rows are joined together at run time from a literal
// and kMatch.
struct Push
{
    const char* Event;
    std::string Payload;
};

// Each row opens match 9, then sends its pushes (an event "ack" is a subscription answer) and
// names what the feed raised after the opening.
struct OrderRow
{
    const char* Why;
    std::vector<Push> Pushes;
    // The complete list expected after the opening. An empty one states that the pushes raise
    // nothing at all.
    std::vector<std::string> Raised;
};

class VfFeedEventOrder : public ::testing::TestWithParam<OrderRow>
{
};

// Match 9 is open before each row's pushes, so a row can settle or draw it, or bring in match 10
// as a new one.
TEST_P(VfFeedEventOrder, RaisesTheMatchEventsInOrder)
{
    const OrderRow& row = GetParam();
    MatchFeedWorld world;
    world.Push("round.open", R"({"roundId":9,"gameSlug":"virtual_football","locksInMs":5000})");
    ASSERT_EQ(world.Journal.Lines, (std::vector<std::string>{"open 9"}));
    // Drops the opening's own line, so that a row lists only what its pushes caused.
    world.Journal.Lines.clear();

    for (const Push& push : row.Pushes) {
        // Wrapped in a string_view to compare the characters; two plain char pointers would be
        // compared by address. An "ack" goes through Snapshot because it answers a subscription
        // and is no pushed event.
        if (std::string_view(push.Event) == "ack")
            world.Snapshot(push.Payload);
        else
            world.Push(push.Event, push.Payload);
    }
    EXPECT_EQ(world.Journal.Lines, row.Raised);
}

// The rows share a few rules. A message naming another game raises nothing. The round event comes
// first, then the count, then fairness. A settlement that carries a "bets" list is the personal
// one and leaves count and fairness to the public one. A fairness object is published even without
// a hash, while null or no object publishes nothing. A settled match in a snapshot is shown at
// once, but a drawn one is replayed like a live draw.
INSTANTIATE_TEST_SUITE_P(
    Table, VfFeedEventOrder,
    ::testing::Values(
        OrderRow{"a bet raises the room's count",
                 {{"round.bet", R"({"roundId":9,"gameSlug":"virtual_football","displayName":"Asha",
                      "stake":"5","betCount":3})"}},
                 {"count 3"}},
        OrderRow{"the count is the room's whatever round the bet names",
                 {{"round.bet", R"({"roundId":8,"gameSlug":"virtual_football","displayName":"Asha",
                      "stake":"5","betCount":2})"}},
                 {"count 2"}},
        OrderRow{"another game's bet raises nothing",
                 {{"round.bet", R"({"roundId":9,"gameSlug":"virtual_kabaddi","displayName":"Asha",
                      "stake":"5","betCount":3})"}},
                 {}},
        OrderRow{"a subscription answer: the match first, then its count",
                 {{"ack", R"({"ok":true,"gameSlug":"virtual_football","round":{"roundId":10,
                      "gameSlug":"virtual_football","phase":"open","locksInMs":4000},"bets":[],"betCount":6})"}},
                 {"open 10", "count 6"}},
        OrderRow{"an answer without a round view still counts",
                 {{"ack", R"({"ok":true,"gameSlug":"virtual_football","bets":[],"betCount":4})"}},
                 {"count 4"}},
        OrderRow{
            "a refused answer raises nothing",
            {{"ack", R"({"ok":false,"gameSlug":"virtual_football","error":"unknown_game","betCount":2})"}},
            {}},
        OrderRow{"another game's answer raises nothing",
                 {{"ack", R"({"ok":true,"gameSlug":"virtual_cricket","bets":[],"betCount":2})"}},
                 {}},
        OrderRow{"an opening with fairness publishes its seed hash after the match",
                 {{"round.open", R"({"roundId":10,"gameSlug":"virtual_football","locksInMs":5000,
                      "fairness":{"seedHash":"abc123","chainId":1,"chainIndex":4}})"}},
                 {"open 10", "fair 10 abc123 -"}},
        OrderRow{"an opening with fairness but no hash publishes a record without one",
                 {{"round.open",
                   R"({"roundId":10,"gameSlug":"virtual_football","locksInMs":5000,"fairness":{}})"}},
                 {"open 10", "fair 10 - -"}},
        OrderRow{"an opening without fairness publishes none",
                 {{"round.open",
                   R"({"roundId":10,"gameSlug":"virtual_football","locksInMs":5000,"fairness":null})"}},
                 {"open 10"}},
        OrderRow{"another game's opening raises nothing, fairness and all",
                 {{"round.open", R"({"roundId":10,"gameSlug":"virtual_cricket","locksInMs":5000,
                      "fairness":{"seedHash":"abc123"}})"}},
                 {}},
        OrderRow{"the public settlement: the count, then hash and revealed seed",
                 {{"round.settled", R"({"roundId":9,"gameSlug":"virtual_football","betCount":4,
                      "nextRoundInMs":3000,"fairness":{"seedHash":"abc123","serverSeed":"s33d"}})"}},
                 {"settled 9 4", "count 4", "fair 9 abc123 s33d"}},
        OrderRow{"a public settlement without fairness still raises its count",
                 {{"round.settled",
                   R"({"roundId":9,"gameSlug":"virtual_football","betCount":4,"nextRoundInMs":3000})"}},
                 {"settled 9 4", "count 4"}},
        OrderRow{"a personal settlement raises neither count nor fairness",
                 {{"round.settled", R"({"roundId":9,"gameSlug":"virtual_football","betCount":4,"bets":[],
                      "fairness":{"seedHash":"abc123","serverSeed":"s33d"}})"}},
                 {}},
        OrderRow{"a live draw is replayed", {{"round.drawn", Drawn(9, kMatch)}}, {"drawn 2-1 live"}},
        OrderRow{"a goalless draw is a match",
                 {{"round.drawn", Drawn(9, R"({"home":0,"away":0,"timeline":[]})")}},
                 {"drawn 0-0 live"}},
        OrderRow{"a draw without the away score publishes nothing",
                 {{"round.drawn", Drawn(9, R"({"home":1,"timeline":[{"team":"home","minute":5}]})")}},
                 {}},
        OrderRow{"another game's draw publishes nothing",
                 {{"round.drawn", Drawn(9, kMatch, "virtual_kabaddi")}},
                 {}},
        OrderRow{"a snapshot of a settled match shows it at once, then the settlement and the count",
                 {{"ack", std::string(R"({"ok":true,"gameSlug":"virtual_football","round":{"roundId":10,
                      "gameSlug":"virtual_football","phase":"settled","endsInMs":2000,"outcome":)") +
                              kMatch + R"(},"bets":[],"betCount":7})"}},
                 {"drawn 2-1 at once", "settled 10 0", "count 7"}},
        OrderRow{"a snapshot of a drawn match replays it",
                 {{"ack", std::string(R"({"ok":true,"gameSlug":"virtual_football","round":{"roundId":10,
                      "gameSlug":"virtual_football","phase":"drawn","outcome":)") +
                              kMatch + R"(},"bets":[],"betCount":0})"}},
                 {"drawn 2-1 live", "count 0"}}),
    TestNames::From(&OrderRow::Why));

// No opening for match 3 is pushed first, so this also shows that a draw is published without one.
TEST(VfFeedDrawn, HandsTheScreenTheMatchAsRead)
{
    MatchFeedWorld world;
    world.Push("round.drawn", Drawn(3, kMatch));
    ASSERT_EQ(world.Journal.Draws.size(), 1U);
    const VfOutcome& match = world.Journal.Draws[0].Outcome;
    // Goals keep the timeline's order with side and minute, so the screen can replay them one
    // after another.
    EXPECT_EQ(match.Goals, (std::vector<VfGoal>{{"home", 12}, {"away", 40}, {"home", 77}}));
    EXPECT_EQ(match.Verdict(), "SHAAN FC WIN 2-1");
}

// ---- the room's hooks -----------------------------------------------------------------------

// How many handlers each of the room's four channel events has.
std::vector<size_t> RoomHandlers(Net::RealtimeChannel& rt)
{
    // The order is fixed, so two results can be compared element by element. Counting handlers
    // shows a doubled or leftover hook even when no event is sent.
    return {rt.Subscribed.HandlerCount(), rt.RoundBet.HandlerCount(), rt.RoundOpen.HandlerCount(),
            rt.RoundSettled.HandlerCount()};
}

// Takes the counts by value, so the caller's baseline is unchanged and can be used again.
std::vector<size_t> Plus(std::vector<size_t> counts, size_t n)
{
    for (size_t& c : counts)
        c += n;
    return counts;
}

// The feed is never subscribed here, so whatever the journal hears can only come through the
// room's hooks.
TEST(VfFeedRoom, HooksNothingUntilAttachedAndOnceHoweverOftenAttached)
{
    FeedWorld world;
    Net::RealtimeChannel& rt = world.Socket->Rt();
    // The baseline is taken before the feed is made, since the channel may already have handlers
    // of other owners.
    const std::vector<size_t> before = RoomHandlers(rt);
    LiveVirtualFootballFeed feed{world.Api, world.Socket};
    MatchJournal journal{feed};
    EXPECT_EQ(RoomHandlers(rt), before) << "construction hooks nothing";
    // Sent while nothing is attached, with count 1. If it were heard, "count 1" would stand before
    // "count 2" in the list below.
    world.Push("round.bet",
               R"({"roundId":1,"gameSlug":"virtual_football","displayName":"A","stake":"1","betCount":1})");

    feed.AttachRoom();
    // The second call must leave the hooks as they are. Hooked twice, each event would show two
    // handlers and the next bet would be journaled twice.
    feed.AttachRoom();
    EXPECT_TRUE(feed.RoomAttached());
    EXPECT_EQ(RoomHandlers(rt), Plus(before, 1));
    world.Push("round.bet",
               R"({"roundId":1,"gameSlug":"virtual_football","displayName":"A","stake":"1","betCount":2})");
    EXPECT_EQ(journal.Lines, (std::vector<std::string>{"count 2"})) << "heard once, and only once attached";
}

// Only the room's half is taken away: the opening below still arrives as "open 9", but its seed
// hash and the bet's count are no longer raised.
TEST(VfFeedRoom, DetachingLeavesTheRoundSubscriptionAlone)
{
    MatchFeedWorld world;
    Net::RealtimeChannel& rt = world.Socket->Rt();
    world.Feed.DetachRoom();
    EXPECT_FALSE(world.Feed.RoomAttached());
    world.Push("round.open", R"({"roundId":9,"gameSlug":"virtual_football","locksInMs":5000,
                                 "fairness":{"seedHash":"abc"}})");
    world.Push("round.bet",
               R"({"roundId":9,"gameSlug":"virtual_football","displayName":"A","stake":"1","betCount":2})");
    EXPECT_EQ(world.Journal.Lines, (std::vector<std::string>{"open 9"}));

    // Taken after the first detach, so it counts what the round subscription and others still
    // hold. The second detach must not go below it, and attaching again adds exactly one handler
    // per event.
    const std::vector<size_t> detached = RoomHandlers(rt);
    world.Feed.DetachRoom();
    EXPECT_EQ(RoomHandlers(rt), detached) << "detaching again does nothing";
    world.Feed.AttachRoom();
    EXPECT_EQ(RoomHandlers(rt), Plus(detached, 1)) << "and the room can be attached again";
}

// The feed is subscribed but never attached, so a detach that removed more than the room's own
// hooks would show up as a lower count.
TEST(VfFeedRoom, DetachWithoutAttachDoesNothing)
{
    FeedWorld world;
    Net::RealtimeChannel& rt = world.Socket->Rt();
    LiveVirtualFootballFeed feed{world.Api, world.Socket};
    feed.Subscribe();
    const std::vector<size_t> subscribed = RoomHandlers(rt);
    feed.DetachRoom();
    EXPECT_EQ(RoomHandlers(rt), subscribed) << "the base's own hooks stay";
    EXPECT_FALSE(feed.RoomAttached());
}

// The inner block ends the feed's life without a DetachRoom call. The channel belongs to the world
// and outlives it.
TEST(VfFeedRoom, TheRoomsHooksGoWithTheFeed)
{
    FeedWorld world;
    Net::RealtimeChannel& rt = world.Socket->Rt();
    const std::vector<size_t> before = RoomHandlers(rt);
    {
        LiveVirtualFootballFeed feed{world.Api, world.Socket};
        feed.AttachRoom();
        EXPECT_EQ(RoomHandlers(rt), Plus(before, 1));
    }
    EXPECT_EQ(RoomHandlers(rt), before) << "a feed gone undetached leaves no hook behind";
    // Has no expectation after it: a hook left behind would run here on a feed that no longer
    // exists.
    world.Push("round.bet",
               R"({"roundId":1,"gameSlug":"virtual_football","displayName":"A","stake":"1","betCount":2})");
}

TEST(VfFeedRoom, TheCountFollowsItsMatchAcrossAResubscription)
{
    // The room is attached before the subscription; an answer's count must still come after the
    // match it belongs to, or the screen's opening wipes it. Also after the link comes back.
    MatchFeedWorld world;
    world.Snapshot(
        R"({"ok":true,"gameSlug":"virtual_football","round":{"roundId":4,"gameSlug":"virtual_football",
                       "phase":"open","locksInMs":4000},"bets":[],"betCount":1})");
    // The room stays attached while only the round subscription is dropped and made anew. The
    // order of count and match must therefore not depend on which of the two was hooked first.
    world.Feed.Unsubscribe();
    world.Feed.Subscribe();
    // This time the match arrives already locked, so the count has to follow "locked 5" just as it
    // followed "open 4".
    world.Snapshot(
        R"({"ok":true,"gameSlug":"virtual_football","round":{"roundId":5,"gameSlug":"virtual_football",
                       "phase":"locked","drawsInMs":4000},"bets":[],"betCount":3})");
    EXPECT_EQ(world.Journal.Lines, (std::vector<std::string>{"open 4", "count 1", "locked 5", "count 3"}));
}

// ---- bets -----------------------------------------------------------------------------------

struct AckRow
{
    const char* Why;
    // Index into VfBoard::All(): 22 is the score 2-1, 3 is over 2.5, 55 is the score 6-6 and 0 is
    // the home win.
    size_t Bet;
    int64_t Status;
    const char* Reply;
    std::optional<std::string> Error;
    // The server's id for an accepted bet, and 0 for a refused one.
    int64_t BetId;
};

class VfFeedBets : public ::testing::TestWithParam<AckRow>
{
};

// The request carries the selection as a JSON object, while the acknowledgement names it by key,
// which is what the screen's cells are found by.
TEST_P(VfFeedBets, ASelectionGoesOutAsItsObjectAndIsAnsweredWithItsKey)
{
    const AckRow& row = GetParam();
    const VfBet& bet = VfBoard::All()[row.Bet];
    MatchFeedWorld world;
    world.SignIn(7);
    // The reply has to be queued before the bet is placed, and it is delivered only when the loop
    // runs below.
    world.Transport->ReplyJson(row.Status, row.Reply);
    std::vector<BetAck> acks;
    world.Feed.PlaceSelection(&bet, "25.0000", [&](const BetAck& a) { acks.push_back(a); });
    world.Loop.RunUntilIdle();

    ASSERT_EQ(world.Transport->Count(), 1U);
    const auto& request = world.Transport->Requests()[0];
    EXPECT_TRUE(request.Url.ends_with("/games/virtual_football/bet")) << request.Url;
    const Net::JsonValue body = Net::JsonValue::Parse(request.Body);
    // Compared as text, so the order of the members counts as well as their values.
    EXPECT_EQ(body["selection"].ToJson(), bet.ToJson().ToJson());
    EXPECT_EQ(body["stake"].AsString(""), "25.0000");
    EXPECT_FALSE(body.Has("roundId")) << "the server takes the bet for the open match";
    ASSERT_EQ(acks.size(), 1U);
    EXPECT_EQ(acks[0].Selection, bet.Key());
    EXPECT_EQ(acks[0].Error, row.Error);
    EXPECT_EQ(acks[0].BetId, row.BetId);
    // The balance is checked for refusals only: there it must be absent, so that the screen does
    // not take a made-up amount for the player's credits.
    if (row.Error) {
        EXPECT_EQ(acks[0].Balance, std::nullopt);
    }
}

// A refusal keeps the server's own code whatever the HTTP status, 409 or 422 alike. Only an empty
// code is replaced, by "internal_error", so an error is present in every refusal.
INSTANTIATE_TEST_SUITE_P(
    Table, VfFeedBets,
    ::testing::Values(AckRow{"a correct score accepted", 22, 200,
                             R"({"betId":41,"roundId":9,"stake":"25","balance":"975"})", std::nullopt, 41},
                      AckRow{"a total refused with the server's code", 3, 409,
                             R"({"error":"invalid_state","message":"Bets are closed for this round."})",
                             "invalid_state", 0},
                      AckRow{"a refusal past the return cap keeps its code", 55, 422,
                             R"({"error":"max_win_exceeded","message":"capped"})", "max_win_exceeded", 0},
                      AckRow{"a refusal with an empty code is internal", 0, 400,
                             R"({"error":"","message":"no"})", "internal_error", 0}),
    TestNames::From(&AckRow::Why));

// A null selection is answered by the feed itself with "validation_error". There is no bet to take
// a key from, so the key in the answer is empty.
TEST(VfFeedBets, NoBetIsRefusedWithoutARequest)
{
    MatchFeedWorld world;
    world.SignIn(7);
    std::vector<BetAck> acks;
    world.Feed.PlaceSelection(nullptr, "25.0000", [&](const BetAck& a) { acks.push_back(a); });
    // The same refusal without a callback must pass quietly. That is why two calls give only one
    // acknowledgement below.
    world.Feed.PlaceSelection(nullptr, "25.0000", nullptr);
    world.Loop.RunUntilIdle();
    EXPECT_EQ(world.Transport->Count(), 0U);
    ASSERT_EQ(acks.size(), 1U);
    EXPECT_EQ(acks[0].Error, std::optional<std::string>("validation_error"));
    EXPECT_EQ(acks[0].Selection, "");
    EXPECT_EQ(acks[0].BetId, 0);
    EXPECT_EQ(acks[0].Stake, std::nullopt);
    EXPECT_EQ(acks[0].Balance, std::nullopt);
    EXPECT_FALSE(world.Log.Contains("PlaceBet(string")) << "only a bet by text is warned of";
}

// The text form comes from the general round feed interface, which this game must offer but can't
// use, as its selections are objects.
TEST(VfFeedBets, ABetByTextNeverReachesTheServer)
{
    MatchFeedWorld world;
    world.SignIn(7);
    std::vector<BetAck> acks;
    world.Feed.PlaceBet("result_home", "10.0000", [&](const BetAck& a) { acks.push_back(a); });
    // Called through the base interface to show that a caller who knows only that type gets the
    // same refusal. The text here is a well-formed selection object, and it is still turned down.
    Rounds::IRoundFeed& asRoundFeed = world.Feed;
    asRoundFeed.PlaceBet(R"({"type":"result","pick":"home"})", "10.0000", nullptr);
    world.Loop.RunUntilIdle();

    EXPECT_EQ(world.Transport->Count(), 0U);
    ASSERT_EQ(acks.size(), 1U);
    EXPECT_EQ(acks[0].Selection, "result_home");
    EXPECT_EQ(acks[0].Error, std::optional<std::string>("validation_error"));
    EXPECT_EQ(acks[0].BetId, 0);
    EXPECT_EQ(acks[0].Stake, std::nullopt);
    EXPECT_EQ(acks[0].Balance, std::nullopt);
    // One warning for each call, including the one without a callback.
    EXPECT_EQ(world.Log.Count("virtual_football: a bet is placed with PlaceSelection(VfBet, ...); "
                              "PlaceBet(string, ...) is not this game's wire shape."),
              2U);
}

// ---- demo settlement ------------------------------------------------------------------------

TEST(VfFeedDemo, RebuildsTheMatchFromRowsWithASettlementTime)
{
    MatchFeedWorld world;
    auto router = std::make_shared<HistoryRouter>("virtual_football", R"({"bets":[
      {"betId":9,"roundId":41,"stake":"10","payout":"25","multiplier":"2.5","status":"won",
       "settledAt":"2027-01-02T06:00:00Z","selection":{"type":"result","pick":"home"}},
      {"betId":8,"roundId":40,"stake":"10","payout":"0","status":"lost","settledAt":"2027-01-02T05:59:00Z",
       "selection":{"type":"result","pick":"away"}},
      {"betId":7,"stake":"20","status":"lost","settledAt":"2027-01-02T06:00:00Z",
       "selection":{"type":"score","home":2,"away":1}},
      {"betId":6,"roundId":41,"stake":"10","payout":"20","multiplier":"2","status":"won",
       "selection":{"type":"btts","pick":"yes"}}]})");
    Net::DemoRouting::Install(router);
    // Supplies the balance of the result, since the history rows carry none.
    world.Feed.UseDemoView(std::make_shared<CreditsView>("990.0000"));
    std::vector<MyRoundResult> results;
    world.Feed.FetchDemoSettlement(41, [&](const MyRoundResult& r) { results.push_back(r); });
    world.Loop.RunUntilIdle();
    // The router is installed for the whole process, so it is taken out again before the checks. A
    // failing ASSERT returns from the test at once and would otherwise leave it in place for the
    // next one.
    Net::DemoRouting::ResetForTests();

    EXPECT_EQ(router->Reads, (std::vector<std::string>{"virtual_football 25"}));
    ASSERT_EQ(results.size(), 1U);
    const MyRoundResult& r = results[0];
    EXPECT_EQ(r.RoundId, 41);
    EXPECT_EQ(r.Balance, std::optional<std::string>("990.0000"));
    ASSERT_EQ(r.Bets.size(), 2U) << "match 40's row and the row without a settlement time are left out";
    EXPECT_EQ(r.Bets[0].BetId, 9);
    EXPECT_EQ(r.Bets[0].Selection, std::optional<std::string>(R"({"type":"result","pick":"home"})"));
    // The row's "25" comes back with four decimals, the form in which stakes and balances are
    // written here.
    EXPECT_EQ(r.Bets[0].Payout, "25.0000");
    EXPECT_TRUE(r.Bets[0].Won);
    EXPECT_EQ(r.Bets[1].BetId, 7) << "a row naming no match is kept";
    EXPECT_EQ(r.Bets[1].Selection, std::optional<std::string>(R"({"type":"score","home":2,"away":1})"));
    // Bet 7's row has neither multiplier nor payout, and both then read as "0" rather than as
    // empty text.
    EXPECT_EQ(r.Bets[1].Multiplier, "0");
    EXPECT_EQ(r.Bets[1].Payout, "0");
    EXPECT_FALSE(r.Bets[1].Won);
}

struct DemoQuietRow
{
    const char* Why;
    const char* RoutedSlug;
    const char* Page;
    bool WithCallback;
    // Whether the history is expected to be read at all. It separates a call that stops early from
    // one that reads and finds nothing to report.
    bool Reads;
};

class VfFeedDemoQuiet : public ::testing::TestWithParam<DemoQuietRow>
{
};

// Three different reasons lead to the same silence, and in none of them may a request go out over
// the network.
TEST_P(VfFeedDemoQuiet, NoCallback)
{
    const DemoQuietRow& row = GetParam();
    MatchFeedWorld world;
    auto router = std::make_shared<HistoryRouter>(row.RoutedSlug, row.Page);
    Net::DemoRouting::Install(router);
    bool heard = false;
    // The lambda is converted to the handler type by name, because a capturing lambda and nullptr
    // have no common type for the conditional expression.
    world.Feed.FetchDemoSettlement(41, row.WithCallback ? Rounds::IDemoRoundFeed::ResultHandler(
                                                              [&](const MyRoundResult&) { heard = true; })
                                                        : nullptr);
    world.Loop.RunUntilIdle();
    Net::DemoRouting::ResetForTests();
    EXPECT_EQ(router->Reads.size(), row.Reads ? 1U : 0U);
    EXPECT_EQ(world.Transport->Count(), 0U);
    EXPECT_FALSE(heard);
}

// With another game routed or no callback given, the history isn't even read. In the last row it
// is read, but bet 3 belongs to match 40 and bet 4 has no settlement time, so no result is made
// and the callback stays silent instead of getting an empty one.
INSTANTIATE_TEST_SUITE_P(
    Table, VfFeedDemoQuiet,
    ::testing::Values(DemoQuietRow{"outside demo play of this game", "virtual_kabaddi", R"({"bets":[]})",
                                   true, false},
                      DemoQuietRow{"without a callback", "virtual_football", R"({"bets":[]})", false, false},
                      DemoQuietRow{"no settled bet of the match", "virtual_football",
                                   R"({"bets":[{"betId":3,"roundId":40,"stake":"10","status":"lost",
                                      "settledAt":"2027-01-02T06:00:00Z"},{"betId":4,"roundId":41,
                                      "stake":"10","status":"won"}]})",
                                   true, true}),
    TestNames::From(&DemoQuietRow::Why));

// The callback has no way to report an error, so a failed read shows only in the log, with the
// router's message at the end of the line.
TEST(VfFeedDemo, AFailedReadIsWarnedAndHeardByNobody)
{
    MatchFeedWorld world;
    // No page and an error text make this router fail the read.
    Net::DemoRouting::Install(
        std::make_shared<HistoryRouter>("virtual_football", std::nullopt, "history gone"));
    bool heard = false;
    world.Feed.FetchDemoSettlement(41, [&](const MyRoundResult&) { heard = true; });
    world.Loop.RunUntilIdle();
    Net::DemoRouting::ResetForTests();
    EXPECT_FALSE(heard);
    EXPECT_TRUE(world.Log.Contains("virtual_football: demo settlement read failed \u2014 history gone"));
}

} // namespace
} // namespace Casino::Games::VirtualFootball
