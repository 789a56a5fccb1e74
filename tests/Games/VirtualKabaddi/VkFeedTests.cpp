/*
 * Feeds socket pushes, subscription answers, bets and demo history into the virtual kabaddi feed
 * and checks what comes out: the events raised, the requests sent, the acknowledgements and the
 * rebuilt settlement. A journal hooks the feed's events before the feed subscribes and writes each
 * as a short line, so one vector comparison checks content and order together. Bets and demo reads
 * finish on the world's loop, which a test runs until idle before it looks at results. A demo
 * router is installed globally, so the tests that use one reset it before their first check.
 */
#include "Games/VirtualKabaddi/LiveVirtualKabaddiFeed.h"

#include "GameKit/Rounds/DemoRouterFakes.h"
#include "GameKit/Rounds/FeedTestSupport.h"
#include "Net/Rest/DemoRouting.h"

#include "TestNames.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Casino::Games::VirtualKabaddi {
namespace {

using Rounds::Testing::CreditsView;
using Rounds::Testing::FeedWorld;
using Rounds::Testing::HistoryRouter;

// Everything the feed raised, the round feed's events and the duel's own, as short lines in
// the order raised.
struct DuelJournal
{
    // One vector serves all six events, so their order relative to each other is kept. A count of
    // 3 bets on duel 9 reads "watchers 9 3".
    std::vector<std::string> Lines;
    // Full copies of the draws, because a line in Lines keeps just the score and whether the draw
    // was immediate.
    std::vector<VkDrawn> Draws;
    // Holds the subscriptions for as long as the journal lives. Each handler captures this, so the
    // journal must stay where it was built: after a copy or a move the handlers would still write
    // to the first object.
    std::vector<Platform::Subscription> Hooks;

    explicit DuelJournal(IVirtualKabaddiFeed& feed)
    {
        Hooks.push_back(feed.Opened().Subscribe(
            [this](const RoundOpened& e) { Lines.push_back("open " + std::to_string(e.RoundId)); }));
        Hooks.push_back(feed.LockedEvent().Subscribe(
            [this](const RoundLocked& e) { Lines.push_back("locked " + std::to_string(e.RoundId)); }));
        Hooks.push_back(feed.SettledEvent().Subscribe([this](const RoundSettled& e) {
            Lines.push_back("settled " + std::to_string(e.RoundId) + " " + std::to_string(e.BetCount));
        }));
        Hooks.push_back(feed.MyResult().Subscribe(
            [this](const MyRoundResult& e) { Lines.push_back("mine " + std::to_string(e.RoundId)); }));
        // Only the draw handler records twice: a line for the order tests, and the whole event for
        // tests that look into the outcome.
        Hooks.push_back(feed.Drawn().Subscribe([this](const VkDrawn& e) {
            Lines.push_back("drawn " + e.Outcome.Scoreline() + (e.Immediate ? " at once" : " live"));
            Draws.push_back(e);
        }));
        Hooks.push_back(feed.Watchers().Subscribe([this](const VkWatchers& e) {
            Lines.push_back("watchers " + std::to_string(e.RoundId) + " " + std::to_string(e.BetCount));
        }));
    }
};

// The feed as the screen starts it: made, then subscribed.
struct DuelFeedWorld : FeedWorld
{
    // Members are built in the order declared, so the feed exists when the journal hooks it, and
    // on the way out the journal goes first.
    LiveVirtualKabaddiFeed Feed{Api, Socket};
    DuelJournal Journal{Feed};

    // Runs after both members are built, so an event raised by Subscribe itself would already be
    // in the journal.
    DuelFeedWorld() { Feed.Subscribe(); }
};

// Side a comes first in both the score and the teams, so the score line reads 10-7 and a win for a
// is a win for Angaar.
constexpr const char* kDuel = R"({"raids":[{"by":"a","event":"super_raid"},{"by":"b","event":"tackle"}],
                                 "score":{"a":10,"b":7},"winner":"a","teams":["Angaar","Toofan"]})";

// The outcome is spliced in as it stands, without quotes, so it must be a JSON value in its own
// right. That is what lets a row send the array [1,2] where an object is expected.
std::string Drawn(int64_t roundId, const std::string& outcome)
{
    return R"({"roundId":)" + std::to_string(roundId) + R"(,"gameSlug":"virtual_kabaddi","outcome":)" +
           outcome + "}";
}

struct Push
{
    // A socket event name, or "ack", which the test routes to Snapshot instead of Push.
    const char* Event;
    std::string Payload;
};

// Each row opens duel 9, then sends its pushes (an event "ack" is a subscription answer) and
// names what the feed raised after the opening.
struct OrderRow
{
    const char* Why;
    std::vector<Push> Pushes;
    std::vector<std::string> Raised;
};

class VkFeedEventOrder : public ::testing::TestWithParam<OrderRow>
{
};

TEST_P(VkFeedEventOrder, RaisesTheDuelEventsInOrder)
{
    const OrderRow& row = GetParam();
    DuelFeedWorld world;
    world.Push("round.open", R"({"roundId":9,"gameSlug":"virtual_kabaddi","locksInMs":5000})");
    // The opening is checked and then cleared, so a row's Raised list holds nothing but the effect
    // of its own pushes. It also fixes duel 9 as the one followed, which the rows about duel 8 and
    // duel 10 depend on.
    ASSERT_EQ(world.Journal.Lines, (std::vector<std::string>{"open 9"}));
    world.Journal.Lines.clear();

    for (const Push& push : row.Pushes) {
        // The string_view makes this a comparison of text; two const char pointers would be
        // compared by address.
        if (std::string_view(push.Event) == "ack")
            world.Snapshot(push.Payload);
        else
            world.Push(push.Event, push.Payload);
    }
    // The whole vector is compared, so a missing event, an extra one and a swapped pair all fail.
    // An empty Raised means that nothing at all may come out.
    EXPECT_EQ(world.Journal.Lines, row.Raised);
}

// Two rules show across the rows. A count for a duel other than the one followed is dropped (8
// against 9), while one that names no duel goes out under round 0. In an answer the duel's own
// events come before its count: the settled snapshot gives the draw, then "settled 10 0", since
// its round object carries no bet count, then "watchers 10 7" from the betCount beside the round.
INSTANTIATE_TEST_SUITE_P(
    Table, VkFeedEventOrder,
    ::testing::Values(
        OrderRow{
            "a bet on the open duel raises its count",
            {{"round.bet",
              R"({"roundId":9,"gameSlug":"virtual_kabaddi","displayName":"Asha","stake":"5","betCount":3})"}},
            {"watchers 9 3"}},
        OrderRow{"a bet naming no duel raises its count",
                 {{"round.bet",
                   R"({"gameSlug":"virtual_kabaddi","displayName":"Asha","stake":"5","betCount":2})"}},
                 {"watchers 0 2"}},
        OrderRow{
            "a bet of another duel than the one followed raises nothing",
            {{"round.bet",
              R"({"roundId":8,"gameSlug":"virtual_kabaddi","displayName":"Asha","stake":"5","betCount":3})"}},
            {}},
        OrderRow{
            "another game's bet raises nothing",
            {{"round.bet",
              R"({"roundId":9,"gameSlug":"virtual_football","displayName":"Asha","stake":"5","betCount":3})"}},
            {}},
        OrderRow{"a subscription answer: the duel first, then its count",
                 {{"ack", R"({"ok":true,"gameSlug":"virtual_kabaddi","round":{"roundId":10,
                      "gameSlug":"virtual_kabaddi","phase":"open","locksInMs":4000},"bets":[],"betCount":6})"}},
                 {"open 10", "watchers 10 6"}},
        OrderRow{"an answer without a round view counts for round 0",
                 {{"ack", R"({"ok":true,"gameSlug":"virtual_kabaddi","bets":[],"betCount":4})"}},
                 {"watchers 0 4"}},
        OrderRow{
            "a refused answer raises nothing",
            {{"ack", R"({"ok":false,"gameSlug":"virtual_kabaddi","error":"unknown_game","betCount":2})"}},
            {}},
        OrderRow{"another game's answer raises nothing",
                 {{"ack", R"({"ok":true,"gameSlug":"virtual_cricket","bets":[],"betCount":2})"}},
                 {}},
        OrderRow{"a live draw is replayed", {{"round.drawn", Drawn(9, kDuel)}}, {"drawn 10-7 live"}},
        OrderRow{"a draw of no raid publishes nothing, score and winner notwithstanding",
                 {{"round.drawn", Drawn(9, R"({"raids":[],"score":{"a":10,"b":4},"winner":"a"})")}},
                 {}},
        OrderRow{"a draw that is not an object publishes nothing", {{"round.drawn", Drawn(9, "[1,2]")}}, {}},
        OrderRow{"another game's draw publishes nothing",
                 {{"round.drawn",
                   R"({"roundId":9,"gameSlug":"virtual_football","outcome":{"raids":[{"by":"a"}]}})"}},
                 {}},
        OrderRow{"a snapshot of a settled duel shows it at once, then the settlement and the count",
                 {{"ack", std::string(R"({"ok":true,"gameSlug":"virtual_kabaddi","round":{"roundId":10,
                      "gameSlug":"virtual_kabaddi","phase":"settled","endsInMs":2000,"outcome":)") +
                              kDuel + R"(},"bets":[],"betCount":7})"}},
                 {"drawn 10-7 at once", "settled 10 0", "watchers 10 7"}},
        OrderRow{"a snapshot of a drawn duel replays it",
                 {{"ack", std::string(R"({"ok":true,"gameSlug":"virtual_kabaddi","round":{"roundId":10,
                      "gameSlug":"virtual_kabaddi","phase":"drawn","outcome":)") +
                              kDuel + R"(},"bets":[],"betCount":0})"}},
                 {"drawn 10-7 live", "watchers 10 0"}}),
    TestNames::From(&OrderRow::Why));

// No opening is pushed first, so this also shows that a draw is taken when no duel is being
// followed yet.
TEST(VkFeedDrawn, HandsTheScreenTheDuelAsRead)
{
    DuelFeedWorld world;
    world.Push("round.drawn", Drawn(3, kDuel));
    // Fatal, because the next line indexes the first draw.
    ASSERT_EQ(world.Journal.Draws.size(), 1U);
    const VkOutcome& duel = world.Journal.Draws[0].Outcome;
    EXPECT_EQ(duel.Raids, (std::vector<VkRaid>{{"a", "super_raid"}, {"b", "tackle"}}));
    EXPECT_EQ(duel.Winner, std::optional<std::string>("a"));
    // The verdict puts the winning team's name in capitals and the winner's points first.
    EXPECT_EQ(duel.Verdict(), "ANGAAR WIN 10-7");
}

// Uses the plain FeedWorld, with no feed in it, so that the handler counts can be taken before a
// feed exists and compared after it has gone.
TEST(VkFeedRoom, TheRoomIsHeardFromConstructionUntilTheFeedGoes)
{
    FeedWorld world;
    Net::RealtimeChannel& rt = world.Socket->Rt();
    // A baseline rather than an assumed zero, so handlers that the world itself may have on the
    // channel do not upset the comparison.
    const size_t before = rt.RoundBet.HandlerCount();
    const size_t answersBefore = rt.Subscribed.HandlerCount();
    std::vector<std::string> heard;
    {
        // The inner block bounds the feed's life. The hook is declared after the feed and is
        // therefore released before it.
        LiveVirtualKabaddiFeed feed{world.Api, world.Socket};
        EXPECT_TRUE(feed.SocialAttached());
        const Platform::Subscription hook = feed.Watchers().Subscribe([&](const VkWatchers& e) {
            heard.push_back(std::to_string(e.RoundId) + " " + std::to_string(e.BetCount));
        });
        // Not subscribed, and no duel followed yet: a count of any duel is heard.
        world.Push(
            "round.bet",
            R"({"roundId":12,"gameSlug":"virtual_kabaddi","displayName":"Ravi","stake":"1","betCount":5})");
        // One handler more than the baseline although Subscribe was not called: the constructor
        // did the hooking.
        EXPECT_EQ(rt.RoundBet.HandlerCount(), before + 1);
    }
    EXPECT_EQ(heard, (std::vector<std::string>{"12 5"}));
    EXPECT_EQ(rt.RoundBet.HandlerCount(), before) << "the room's hooks go with the feed";
    EXPECT_EQ(rt.Subscribed.HandlerCount(), answersBefore);
}

// Pins the order on the second subscription as well as the first. Subscribing again must not put
// the count ahead of its duel.
TEST(VkFeedRoom, TheCountFollowsItsDuelAcrossAResubscription)
{
    // The room was hooked before the base's hooks; an answer's count must still come after the
    // duel it belongs to, or the screen's opening wipes it. Also after the link comes back.
    DuelFeedWorld world;
    world.Snapshot(
        R"({"ok":true,"gameSlug":"virtual_kabaddi","round":{"roundId":4,"gameSlug":"virtual_kabaddi",
                       "phase":"open","locksInMs":4000},"bets":[],"betCount":1})");
    // Dropping and renewing the subscription on the same feed object keeps the room's hooks, which
    // date from construction, while the round hooks are made anew.
    world.Feed.Unsubscribe();
    world.Feed.Subscribe();
    world.Snapshot(
        R"({"ok":true,"gameSlug":"virtual_kabaddi","round":{"roundId":5,"gameSlug":"virtual_kabaddi",
                       "phase":"locked","drawsInMs":4000},"bets":[],"betCount":3})");
    // A late bet for duel 4 arrives when the second answer has moved the feed on to duel 5. The
    // expected list has no fifth line, so the count of 2 must be dropped.
    world.Push("round.bet",
               R"({"roundId":4,"gameSlug":"virtual_kabaddi","displayName":"Late","stake":"1","betCount":2})");
    EXPECT_EQ(world.Journal.Lines,
              (std::vector<std::string>{"open 4", "watchers 4 1", "locked 5", "watchers 5 3"}));
}

// ---- bets -----------------------------------------------------------------------------------

struct AckRow
{
    const char* Why;
    // An index into VkBoard::All(), so reordering the board changes which bet a row places.
    size_t Bet;
    int64_t Status;
    const char* Reply;
    // Empty for an accepted bet; a refusal carries the code the acknowledgement must show, and its
    // BetId is 0.
    std::optional<std::string> Error;
    int64_t BetId;
};

class VkFeedBets : public ::testing::TestWithParam<AckRow>
{
};

// Follows one bet both ways: the selection travels as a JSON object, while the acknowledgement
// names it by the bet's key, which is what a caller can match against its board.
TEST_P(VkFeedBets, ASelectionGoesOutAsItsObjectAndIsAnsweredWithItsKey)
{
    const AckRow& row = GetParam();
    const VkBet& bet = VkBoard::All()[row.Bet];
    DuelFeedWorld world;
    world.SignIn(7);
    // The reply is queued before the bet is placed, so the request finds it waiting when the loop
    // runs.
    world.Transport->ReplyJson(row.Status, row.Reply);
    std::vector<BetAck> acks;
    world.Feed.PlaceSelection(&bet, "25.0000", [&](const BetAck& a) { acks.push_back(a); });
    world.Loop.RunUntilIdle();

    ASSERT_EQ(world.Transport->Count(), 1U);
    const auto& request = world.Transport->Requests()[0];
    EXPECT_TRUE(request.Url.ends_with("/games/virtual_kabaddi/bet"));
    const Net::JsonValue body = Net::JsonValue::Parse(request.Body);
    EXPECT_EQ(body["selection"].ToJson(), bet.ToJson().ToJson());
    EXPECT_EQ(body["stake"].AsString(""), "25.0000");
    EXPECT_FALSE(body.Has("roundId")) << "the server takes the bet for the open duel";
    ASSERT_EQ(acks.size(), 1U);
    EXPECT_EQ(acks[0].Selection, bet.Key());
    EXPECT_EQ(acks[0].Error, row.Error);
    EXPECT_EQ(acks[0].BetId, row.BetId);
    // The balance is checked for refusals only: a refusal must not report one.
    if (row.Error) {
        EXPECT_EQ(acks[0].Balance, std::nullopt);
    }
}

// The three rows cover the ways a reply becomes an error: a 200 gives none, a 409 with a code
// passes that code on, and a 400 whose code is empty becomes "internal_error", so a caller is not
// handed an empty code.
INSTANTIATE_TEST_SUITE_P(
    Table, VkFeedBets,
    ::testing::Values(AckRow{"a raids line accepted", 5, 200,
                             R"({"betId":41,"roundId":9,"stake":"25","balance":"975"})", std::nullopt, 41},
                      AckRow{"a first raid refused with the server's code", 13, 409,
                             R"({"error":"invalid_state","message":"Bets are closed for this round."})",
                             "invalid_state", 0},
                      AckRow{"a refusal with an empty code is internal", 0, 400,
                             R"({"error":"","message":"no"})", "internal_error", 0}),
    TestNames::From(&AckRow::Why));

// A null bet is answered through the callback with "validation_error" and an empty selection. The
// second call has no callback either and must simply return, which is why two calls give one
// acknowledgement.
TEST(VkFeedBets, NoBetIsRefusedWithoutARequest)
{
    DuelFeedWorld world;
    world.SignIn(7);
    std::vector<BetAck> acks;
    world.Feed.PlaceSelection(nullptr, "25.0000", [&](const BetAck& a) { acks.push_back(a); });
    world.Feed.PlaceSelection(nullptr, "25.0000", nullptr);
    world.Loop.RunUntilIdle();
    EXPECT_EQ(world.Transport->Count(), 0U);
    ASSERT_EQ(acks.size(), 1U);
    EXPECT_EQ(acks[0].Error, std::optional<std::string>("validation_error"));
    EXPECT_EQ(acks[0].Selection, "");
    EXPECT_EQ(acks[0].BetId, 0);
    EXPECT_EQ(acks[0].Stake, std::nullopt);
    EXPECT_FALSE(world.Log.Contains("PlaceBet(string")) << "only a bet by text is warned of";
}

// The text form inherited from the round feed is refused locally, and the acknowledgement echoes
// the text it was given.
TEST(VkFeedBets, ABetByTextNeverReachesTheServer)
{
    DuelFeedWorld world;
    world.SignIn(7);
    std::vector<BetAck> acks;
    world.Feed.PlaceBet("winner_a", "10.0000", [&](const BetAck& a) { acks.push_back(a); });
    // Calls through the base interface too, so code that knows only a round feed gets the same
    // refusal.
    Rounds::IRoundFeed& asRoundFeed = world.Feed;
    asRoundFeed.PlaceBet(R"({"type":"winner","pick":"a"})", "10.0000", nullptr);
    world.Loop.RunUntilIdle();

    EXPECT_EQ(world.Transport->Count(), 0U);
    ASSERT_EQ(acks.size(), 1U);
    EXPECT_EQ(acks[0].Selection, "winner_a");
    EXPECT_EQ(acks[0].Error, std::optional<std::string>("validation_error"));
    EXPECT_EQ(acks[0].BetId, 0);
    EXPECT_EQ(acks[0].Stake, std::nullopt);
    EXPECT_EQ(acks[0].Balance, std::nullopt);
    // Two warnings for two calls: the one without a callback is logged as well, since the log is
    // the only place where it shows.
    EXPECT_EQ(world.Log.Count("virtual_kabaddi: a bet is placed with PlaceSelection(VkBet, ...); "
                              "PlaceBet(string, ...) is not this game's wire shape."),
              2U);
}

// ---- demo settlement ------------------------------------------------------------------------

TEST(VkFeedDemo, RebuildsTheDuelFromRowsWithASettlementTime)
{
    DuelFeedWorld world;
    // The five rows each test one rule for duel 41. Bet 9 matches, 8 belongs to duel 40, 7 names
    // no duel, 6 has no settlement time although it is marked won, and 5 is void but settled. Bets
    // 9, 7 and 5 remain, in the order of the page.
    auto router = std::make_shared<HistoryRouter>("virtual_kabaddi", R"({"bets":[
      {"betId":9,"roundId":41,"stake":"10","payout":"19.4","multiplier":"1.94","status":"won",
       "settledAt":"2027-01-02T06:00:00Z","selection":{"type":"winner","pick":"a"}},
      {"betId":8,"roundId":40,"stake":"10","payout":"0","status":"lost","settledAt":"2027-01-02T05:59:00Z",
       "selection":{"type":"winner","pick":"b"}},
      {"betId":7,"stake":"20","status":"lost","settledAt":"2027-01-02T06:00:00Z",
       "selection":{"type":"raids","side":"over","line":13.5}},
      {"betId":6,"roundId":41,"stake":"10","payout":"20","multiplier":"2","status":"won",
       "selection":{"type":"super_raid","pick":"yes"}},
      {"betId":5,"roundId":41,"stake":"5","status":"void","settledAt":"2027-01-02T06:00:00Z","selection":null}]})");
    Net::DemoRouting::Install(router);
    // The settlement's balance comes from this view, not from the history rows.
    world.Feed.UseDemoView(std::make_shared<CreditsView>("990.0000"));
    std::vector<MyRoundResult> results;
    world.Feed.FetchDemoSettlement(41, [&](const MyRoundResult& r) { results.push_back(r); });
    world.Loop.RunUntilIdle();
    // Reset before the assertions, because a fatal one returns from the test and would leave the
    // router installed for the tests that follow.
    Net::DemoRouting::ResetForTests();

    EXPECT_EQ(router->Reads, (std::vector<std::string>{"virtual_kabaddi 25"}));
    ASSERT_EQ(results.size(), 1U);
    const MyRoundResult& r = results[0];
    EXPECT_EQ(r.RoundId, 41);
    EXPECT_EQ(r.Balance, std::optional<std::string>("990.0000"));
    ASSERT_EQ(r.Bets.size(), 3U) << "round 40's row and the row without a settlement time are left out";
    EXPECT_EQ(r.Bets[0].BetId, 9);
    EXPECT_EQ(r.Bets[0].Selection, std::optional<std::string>(R"({"type":"winner","pick":"a"})"));
    // The payout "19.4" comes back with four decimals; a payout or multiplier missing from the row
    // comes back as "0".
    EXPECT_EQ(r.Bets[0].Payout, "19.4000");
    EXPECT_TRUE(r.Bets[0].Won);
    EXPECT_EQ(r.Bets[1].BetId, 7) << "a row naming no duel is kept";
    EXPECT_EQ(r.Bets[1].Selection,
              std::optional<std::string>(R"({"type":"raids","side":"over","line":13.5})"));
    EXPECT_EQ(r.Bets[1].Multiplier, "0");
    EXPECT_EQ(r.Bets[1].Payout, "0");
    EXPECT_FALSE(r.Bets[1].Won);
    EXPECT_EQ(r.Bets[2].BetId, 5) << "a void row counts once it has settled";
    // A JSON null selection becomes no selection rather than the text "null".
    EXPECT_EQ(r.Bets[2].Selection, std::nullopt);
    EXPECT_FALSE(r.Bets[2].Won);
}

struct DemoQuietRow
{
    const char* Why;
    // The game the router answers for. Any other slug than this game's means that the feed is not
    // in demo play.
    const char* RoutedSlug;
    const char* Page;
    bool WithCallback;
    // Whether the history is asked at all, which separates a refusal up front from a read that
    // finds nothing.
    bool Reads;
};

class VkFeedDemoQuiet : public ::testing::TestWithParam<DemoQuietRow>
{
};

// In these cases the feed stays silent instead of sending an empty result, so a caller cannot
// count on being called back.
TEST_P(VkFeedDemoQuiet, NoCallback)
{
    const DemoQuietRow& row = GetParam();
    DuelFeedWorld world;
    auto router = std::make_shared<HistoryRouter>(row.RoutedSlug, row.Page);
    Net::DemoRouting::Install(router);
    bool heard = false;
    // The lambda is wrapped explicitly because a lambda and nullptr have no common type for the
    // conditional operator.
    world.Feed.FetchDemoSettlement(41, row.WithCallback ? Rounds::IDemoRoundFeed::ResultHandler(
                                                              [&](const MyRoundResult&) { heard = true; })
                                                        : nullptr);
    world.Loop.RunUntilIdle();
    Net::DemoRouting::ResetForTests();
    EXPECT_EQ(router->Reads.size(), row.Reads ? 1U : 0U);
    EXPECT_EQ(world.Transport->Count(), 0U);
    EXPECT_FALSE(heard);
}

// The first two rows stop before the read. The third reads one page and finds nothing to report:
// bet 3 belongs to duel 40, and bet 4 is of duel 41 but has no settlement time.
INSTANTIATE_TEST_SUITE_P(
    Table, VkFeedDemoQuiet,
    ::testing::Values(DemoQuietRow{"outside demo play of this game", "virtual_cricket", R"({"bets":[]})",
                                   true, false},
                      DemoQuietRow{"without a callback", "virtual_kabaddi", R"({"bets":[]})", false, false},
                      DemoQuietRow{"no settled bet of the duel", "virtual_kabaddi",
                                   R"({"bets":[{"betId":3,"roundId":40,"stake":"10","status":"lost",
                                      "settledAt":"2027-01-02T06:00:00Z"},{"betId":4,"roundId":41,
                                      "stake":"10","status":"won"}]})",
                                   true, true}),
    TestNames::From(&DemoQuietRow::Why));

// The router is given no page and an error text instead. The failure ends up in the log with that
// text, and the callback stays uncalled.
TEST(VkFeedDemo, AFailedReadIsWarnedAndHeardByNobody)
{
    DuelFeedWorld world;
    Net::DemoRouting::Install(
        std::make_shared<HistoryRouter>("virtual_kabaddi", std::nullopt, "history gone"));
    bool heard = false;
    world.Feed.FetchDemoSettlement(41, [&](const MyRoundResult&) { heard = true; });
    world.Loop.RunUntilIdle();
    Net::DemoRouting::ResetForTests();
    EXPECT_FALSE(heard);
    EXPECT_TRUE(world.Log.Contains("virtual_kabaddi: demo settlement read failed \u2014 history gone"));
}

} // namespace
} // namespace Casino::Games::VirtualKabaddi
