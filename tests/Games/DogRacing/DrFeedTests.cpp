/*
 * Feeds the live dog racing feed with socket messages and canned replies, then checks what it
 * raises and what it sends. Messages pass through the round feed first and then through the feed's
 * own room part, which adds bets, counts, fairness and needs AttachRoom. Both kinds of event land
 * in one journal, so a test can compare their order across the two. Bets go out as requests and
 * demo settlements are read through an installed router; both answer by callback, so those tests
 * run the loop before they look.
 */
#include "Games/DogRacing/LiveDogRacingFeed.h"

#include "GameKit/Rounds/DemoRouterFakes.h"
#include "GameKit/Rounds/FeedTestSupport.h"
#include "Net/Rest/DemoRouting.h"

#include "TestNames.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Casino::Games::DogRacing {
namespace {

using Rounds::Testing::CreditsView;
using Rounds::Testing::FeedWorld;
using Rounds::Testing::HistoryRouter;

// Everything the feed raised, the round feed's events and the race's own, as short lines in
// the order raised.
struct RaceJournal
{
    // One list for every kind of event, since separate lists would lose the order between them.
    std::vector<std::string> Lines;
    // Holds the subscriptions as long as the journal lives. The callbacks capture this, so a
    // journal must not be copied or moved while it is hooked.
    std::vector<Platform::Subscription> Hooks;

    // Hooks the events without starting the feed; attaching the room and subscribing is left to
    // the test or its world.
    explicit RaceJournal(IDogRacingFeed& feed)
    {
        Hooks.push_back(feed.Opened().Subscribe(
            [this](const RoundOpened& e) { Lines.push_back("open " + std::to_string(e.RoundId)); }));
        Hooks.push_back(feed.LockedEvent().Subscribe(
            [this](const RoundLocked& e) { Lines.push_back("locked " + std::to_string(e.RoundId)); }));
        // The count printed here is the settlement's own, which can differ from the one
        // BetCountSeen brings.
        Hooks.push_back(feed.SettledEvent().Subscribe([this](const RoundSettled& e) {
            Lines.push_back("settled " + std::to_string(e.RoundId) + " " + std::to_string(e.BetCount));
        }));
        Hooks.push_back(feed.MyResult().Subscribe(
            [this](const MyRoundResult& e) { Lines.push_back("mine " + std::to_string(e.RoundId)); }));
        // The ending keeps apart an order shown at once and one whose finish is still to be run.
        Hooks.push_back(feed.Drawn().Subscribe([this](const DrDrawn& e) {
            std::string line = "drawn";
            for (int32_t trap : e.Outcome.Order)
                line += " " + std::to_string(trap);
            Lines.push_back(line + (e.Immediate ? " at once" : " live"));
        }));
        // The stake is printed as the event holds it, so "5" in a message is expected as "5.0000"
        // in the journal.
        Hooks.push_back(feed.BetSeen().Subscribe([this](const DrBetSeen& e) {
            Lines.push_back("bet " + e.DisplayName + " " + e.Stake + " " + std::to_string(e.BetCount) +
                            (e.Replayed ? " replayed" : " live"));
        }));
        Hooks.push_back(feed.BetCountSeen().Subscribe(
            [this](int32_t n) { Lines.push_back("count " + std::to_string(n)); }));
        // A dash stands for a missing value: "fair 10 abc123 -" has a seed hash but no revealed
        // seed yet.
        Hooks.push_back(feed.FairnessSeen().Subscribe([this](const DrFairness& e) {
            Lines.push_back("fair " + std::to_string(e.RoundId) + " " + e.SeedHash.value_or("-") + " " +
                            e.ServerSeed.value_or("-"));
        }));
    }
};

// The feed as the screen starts it: the room hooked first, then the subscription.
struct DogFeedWorld : FeedWorld
{
    // Declared before the journal, which takes a reference to it and so must be built after it and
    // destroyed before it.
    LiveDogRacingFeed Feed{Api, Socket};
    // As a member it is hooked before the constructor's body runs, so nothing raised by attaching
    // or subscribing can be missed.
    RaceJournal Journal{Feed};

    DogFeedWorld()
    {
        Feed.AttachRoom();
        Feed.Subscribe();
    }
};

// One message for the feed: the event's name and its JSON text.
struct Push
{
    const char* Event;
    const char* Payload;
};

// Each row opens race 9, then sends its pushes (an event "ack" is a subscription answer) and
// names what the feed raised after the opening.
struct OrderRow
{
    const char* Why;
    std::vector<Push> Pushes;
    // Compared as a whole, so an extra event fails the row just as a missing one does.
    std::vector<std::string> Raised;
};

class DrFeedEventOrder : public ::testing::TestWithParam<OrderRow>
{
};

// Race 9 is already open when the pushes start, so rows can settle or draw it, or move on to race
// 10.
TEST_P(DrFeedEventOrder, RaisesTheRaceEventsInOrder)
{
    const OrderRow& row = GetParam();
    DogFeedWorld world;
    world.Push("round.open", R"({"roundId":9,"gameSlug":"dog_racing","locksInMs":5000})");
    // Ends the test early if the opening failed, as the row's own result would then mean little.
    ASSERT_EQ(world.Journal.Lines, (std::vector<std::string>{"open 9"}));
    // The opening is dropped so that the row lists just what its pushes raised.
    world.Journal.Lines.clear();

    for (const Push& push : row.Pushes) {
        // The string_view makes this a comparison of text; two plain char pointers would be
        // compared by address.
        if (std::string_view(push.Event) == "ack")
            world.Snapshot(push.Payload);
        else
            world.Push(push.Event, push.Payload);
    }
    EXPECT_EQ(world.Journal.Lines, row.Raised);
}

// The race's event comes first, then the count, then the replayed bets or the fairness. Replayed
// bets carry the answer's total, so both Mina and Ravi show 6 although two bets are listed. A
// settlement with a "bets" list is the personal one and raises nothing here, even with the list
// empty, while the same message without the list raises the settlement, the count and the seed.
INSTANTIATE_TEST_SUITE_P(
    Table, DrFeedEventOrder,
    ::testing::Values(
        OrderRow{"a live bet, then the count it came with",
                 {{"round.bet",
                   R"({"roundId":9,"gameSlug":"dog_racing","displayName":"Asha","stake":"5","betCount":3})"}},
                 {"bet Asha 5.0000 3 live", "count 3"}},
        OrderRow{"a subscription answer: the race first, then the count, then each listed bet in order",
                 {{"ack", R"({"ok":true,"gameSlug":"dog_racing","round":{"roundId":10,"gameSlug":"dog_racing",
                      "phase":"open","locksInMs":4000},"bets":[{"displayName":"Mina","stake":"10"},
                      {"displayName":"Ravi","stake":"2.5"}],"betCount":6})"}},
                 {"open 10", "count 6", "bet Mina 10.0000 6 replayed", "bet Ravi 2.5000 6 replayed"}},
        OrderRow{"a race joined locked: its lock, the count, then the commitment its snapshot repeats",
                 {{"ack", R"({"ok":true,"gameSlug":"dog_racing","round":{"roundId":10,"gameSlug":"dog_racing",
                      "phase":"locked","drawsInMs":3000,"fairness":{"seedHash":"abc123","chainId":1,
                      "chainIndex":4}},"bets":[],"betCount":2})"}},
                 {"locked 10", "count 2", "fair 10 abc123 -"}},
        OrderRow{"a snapshot whose fairness is null repeats no commitment",
                 {{"ack", R"({"ok":true,"gameSlug":"dog_racing","round":{"roundId":10,"gameSlug":"dog_racing",
                      "phase":"locked","drawsInMs":3000,"fairness":null},"bets":[],"betCount":2})"}},
                 {"locked 10", "count 2"}},
        OrderRow{"an opening with fairness publishes its seed hash after the race",
                 {{"round.open", R"({"roundId":10,"gameSlug":"dog_racing","locksInMs":5000,
                      "fairness":{"seedHash":"abc123","chainId":1,"chainIndex":4}})"}},
                 {"open 10", "fair 10 abc123 -"}},
        OrderRow{
            "an opening without fairness publishes none",
            {{"round.open", R"({"roundId":10,"gameSlug":"dog_racing","locksInMs":5000,"fairness":null})"}},
            {"open 10"}},
        OrderRow{"another game's opening raises nothing, fairness and all",
                 {{"round.open", R"({"roundId":10,"gameSlug":"horse_racing","locksInMs":5000,
                      "fairness":{"seedHash":"abc123"}})"}},
                 {}},
        OrderRow{"the public settlement: the count, then the revealed seed",
                 {{"round.settled", R"({"roundId":9,"gameSlug":"dog_racing","betCount":4,"nextRoundInMs":3000,
                      "fairness":{"seedHash":"abc123","serverSeed":"s33d"}})"}},
                 {"settled 9 4", "count 4", "fair 9 abc123 s33d"}},
        OrderRow{
            "a public settlement without fairness still raises its count",
            {{"round.settled", R"({"roundId":9,"gameSlug":"dog_racing","betCount":4,"nextRoundInMs":3000})"}},
            {"settled 9 4", "count 4"}},
        OrderRow{"a personal settlement raises neither count nor fairness",
                 {{"round.settled", R"({"roundId":9,"gameSlug":"dog_racing","betCount":4,"bets":[],
                      "fairness":{"seedHash":"abc123","serverSeed":"s33d"}})"}},
                 {}},
        OrderRow{"a drawn race of six traps",
                 {{"round.drawn", R"({"roundId":9,"gameSlug":"dog_racing",
                      "outcome":{"order":[3,1,2,6,5,4],"names":["Chandni"],"margin":"neck"}})"}},
                 {"drawn 3 1 2 6 5 4 live"}},
        OrderRow{
            "a drawn race of five traps raises nothing",
            {{"round.drawn", R"({"roundId":9,"gameSlug":"dog_racing","outcome":{"order":[3,1,2,6,5]}})"}},
            {}},
        OrderRow{
            "another game's bet, answer and settlement raise nothing",
            {{"round.bet",
              R"({"roundId":9,"gameSlug":"keno","displayName":"Asha","stake":"5","betCount":3})"},
             {"ack",
              R"({"ok":true,"gameSlug":"keno","bets":[{"displayName":"Mina","stake":"1"}],"betCount":1})"},
             {"round.settled",
              R"({"roundId":9,"gameSlug":"keno","betCount":4,"fairness":{"seedHash":"x"}})"}},
            {}},
        OrderRow{"a refused answer raises nothing",
                 {{"ack",
                   R"({"ok":false,"gameSlug":"dog_racing","error":"unknown_game","bets":[],"betCount":2})"}},
                 {}}),
    TestNames::From(&OrderRow::Why));

// The link the screen shows: down when a connection that was up ends, up when the next one is,
// each change told once; nothing once the feed has stopped following.
TEST(DrFeedLink, TellsEachDropAndReturnOfTheSocketOnce)
{
    DogFeedWorld world;
    std::vector<bool> told;
    // Hears changes only; the state before the first drop is read from LinkUp instead.
    auto hook = world.Feed.LinkChanged().Subscribe([&](bool up) { told.push_back(up); });
    EXPECT_TRUE(world.Feed.LinkUp());
    world.Socket->Disconnected.Raise();
    // The second drop in a row changes nothing, so it must not be told again; the same goes for
    // the second return below.
    world.Socket->Disconnected.Raise();
    EXPECT_FALSE(world.Feed.LinkUp());
    world.Socket->Connected.Raise();
    world.Socket->Connected.Raise();
    EXPECT_TRUE(world.Feed.LinkUp());
    // After this the drop that follows is not heard, and the list ends with the return.
    world.Feed.Unsubscribe();
    world.Socket->Disconnected.Raise();
    EXPECT_EQ(told, (std::vector<bool>{false, true}));
}

TEST(DrFeedEventOrder, TheRoomHearsEachEventAfterTheRaceWhicheverIsHookedFirst)
{
    // Hooked after the subscription, and again across an unsubscription: the replay always
    // follows the race it belongs to, or the screen's opening would wipe the replayed bets.
    FeedWorld world;
    // Built by hand because DogFeedWorld would attach the room before subscribing, the opposite of
    // the order wanted here.
    LiveDogRacingFeed feed{world.Api, world.Socket};
    RaceJournal journal{feed};
    feed.Subscribe();
    feed.AttachRoom();
    // A repeated attach must not hook the room twice, or the count and the bet would appear twice
    // in the journal.
    feed.AttachRoom();
    world.Snapshot(R"({"ok":true,"gameSlug":"dog_racing","round":{"roundId":4,"gameSlug":"dog_racing",
                       "phase":"open","locksInMs":4000},"bets":[{"displayName":"Mina","stake":"10"}],"betCount":1})");
    // The room is not attached again: it stays attached across the unsubscription, and its count
    // must still follow the race.
    feed.Unsubscribe();
    feed.Subscribe();
    world.Snapshot(R"({"ok":true,"gameSlug":"dog_racing","round":{"roundId":5,"gameSlug":"dog_racing",
                       "phase":"locked","drawsInMs":4000},"bets":[],"betCount":3})");
    // "open 4" before Mina's bet and "locked 5" before "count 3" are the two places where a wrong
    // hook order would show.
    EXPECT_EQ(journal.Lines, (std::vector<std::string>{"open 4", "count 1", "bet Mina 10.0000 1 replayed",
                                                       "locked 5", "count 3"}));
}

TEST(DrFeedEventOrder, ADetachedRoomRaisesNoneOfItsOwnEvents)
{
    DogFeedWorld world;
    world.Feed.DetachRoom();
    // Detaching a room that is already detached changes nothing.
    world.Feed.DetachRoom();
    EXPECT_FALSE(world.Feed.RoomAttached());
    // The race's opening still gets through, since it comes from the round feed; its fairness
    // belongs to the room and is dropped.
    world.Push("round.open",
               R"({"roundId":9,"gameSlug":"dog_racing","locksInMs":5000,"fairness":{"seedHash":"h"}})");
    world.Push("round.bet",
               R"({"roundId":9,"gameSlug":"dog_racing","displayName":"Asha","stake":"5","betCount":3})");
    EXPECT_EQ(world.Journal.Lines, (std::vector<std::string>{"open 9"}));

    // Attaching again brings back later events only. The bet with count 3 is not made up for; the
    // next one, with count 4, is the first to be heard.
    world.Feed.AttachRoom();
    world.Push("round.bet",
               R"({"roundId":9,"gameSlug":"dog_racing","displayName":"Asha","stake":"5","betCount":4})");
    EXPECT_EQ(world.Journal.Lines, (std::vector<std::string>{"open 9", "bet Asha 5.0000 4 live", "count 4"}));
}

TEST(DrFeedDrawn, ResubscribingToASettledRaceShowsItsOrderAtOnceBeforeTheSettlement)
{
    DogFeedWorld world;
    world.Push("round.open", R"({"roundId":5,"gameSlug":"dog_racing","locksInMs":5000})");
    world.Push("round.locked", R"({"roundId":5,"gameSlug":"dog_racing","drawsInMs":3000})");
    // The link drops while the race runs; it is over by the time the feed is back.
    world.Feed.Unsubscribe();
    world.Feed.Subscribe();
    // The feed last knew race 5 as locked and never heard the draw, so it has to take the order
    // from the settled round in this answer.
    world.Snapshot(R"({"ok":true,"gameSlug":"dog_racing","round":{"roundId":5,"gameSlug":"dog_racing",
                       "phase":"settled","endsInMs":2000,"outcome":{"order":[2,5,1,3,4,6],"margin":"nose"}},
                       "bets":[],"betCount":7})");
    // The order comes before the settlement, so a listener knows the result when the race is
    // closed. The round object has no betCount and its settlement reads 0; the 7 beside it arrives
    // as the count.
    EXPECT_EQ(world.Journal.Lines,
              (std::vector<std::string>{"open 5", "locked 5", "drawn 2 5 1 3 4 6 at once", "settled 5 0",
                                        "count 7"}));
}

TEST(DrFeedDrawn, ADrawnSnapshotRunsTheFinish)
{
    DogFeedWorld world;
    // In phase "drawn" the race is not over, so the order is raised as live, unlike the settled
    // race above. The "6" given as text reads as a number, and a count of 0 is still raised.
    world.Snapshot(R"({"ok":true,"gameSlug":"dog_racing","round":{"roundId":6,"gameSlug":"dog_racing",
                       "phase":"drawn","outcome":{"order":["6",5,4,3,2,1]}},"bets":[],"betCount":0})");
    EXPECT_EQ(world.Journal.Lines, (std::vector<std::string>{"drawn 6 5 4 3 2 1 live", "count 0"}));
}

// One selection, the server's reply to it and the acknowledgement the caller must get.
struct AckRow
{
    const char* Why;
    DrSelection Selection;
    int64_t Status;
    const char* Reply;
    // The key of the selection, such as fc_2_5, by which the caller can match the answer to its
    // bet.
    const char* Echo;
    // No value means the bet was accepted.
    std::optional<std::string> Error;
    // 0 when the bet was refused, as there is no bet to name.
    int64_t BetId;
};

class DrFeedBets : public ::testing::TestWithParam<AckRow>
{
};

TEST_P(DrFeedBets, ASelectionGoesOutAsItsObjectAndIsAnsweredWithItsKey)
{
    const AckRow& row = GetParam();
    DogFeedWorld world;
    world.SignIn(7);
    // The reply is set before the bet is placed, so it is ready when the request goes out.
    world.Transport->ReplyJson(row.Status, row.Reply);
    std::vector<BetAck> acks;
    world.Feed.PlaceSelection(row.Selection, "25.0000", [&](const BetAck& a) { acks.push_back(a); });
    // The request and its callback complete on the loop; before this nothing can be expected in
    // acks.
    world.Loop.RunUntilIdle();

    ASSERT_EQ(world.Transport->Count(), 1U);
    const auto& request = world.Transport->Requests()[0];
    EXPECT_TRUE(request.Url.ends_with("/games/dog_racing/bet"));
    const Net::JsonValue body = Net::JsonValue::Parse(request.Body);
    // The body carries the selection as a JSON object, not the key that comes back in the
    // acknowledgement.
    EXPECT_EQ(body["selection"].ToJson(), row.Selection.ToJson().ToJson());
    EXPECT_EQ(body["stake"].AsString(""), "25.0000");
    EXPECT_FALSE(body.Has("roundId")) << "the server takes the bet for the open race";
    ASSERT_EQ(acks.size(), 1U);
    EXPECT_EQ(acks[0].Selection, row.Echo);
    EXPECT_EQ(acks[0].Error, row.Error);
    EXPECT_EQ(acks[0].BetId, row.BetId);
    // A refusal leaves stake and balance unset, so the caller cannot take the requested 25.0000
    // for an accepted stake or read a new balance from it.
    if (row.Error) {
        EXPECT_EQ(acks[0].Stake, std::nullopt);
        EXPECT_EQ(acks[0].Balance, std::nullopt);
    }
    EXPECT_FALSE(world.Log.Contains("bet failed")) << "a refusal is not logged";
}

// The code in the reply is passed on as it is, so a 409 with invalid_state stays invalid_state. An
// empty code becomes internal_error, which keeps a refusal from arriving with an empty error.
INSTANTIATE_TEST_SUITE_P(
    Table, DrFeedBets,
    ::testing::Values(AckRow{"a forecast two then five accepted", DrSelection::Forecast(2, 5), 200,
                             R"({"betId":41,"roundId":9,"stake":"25","balance":"975"})", "fc_2_5",
                             std::nullopt, 41},
                      AckRow{"a win bet refused with the server's code", DrSelection::Win(3), 409,
                             R"({"error":"invalid_state","message":"Bets are closed for this round."})",
                             "win_3", "invalid_state", 0},
                      AckRow{"a refusal with an empty code is internal", DrSelection::Place(4), 400,
                             R"({"error":"","message":"no"})", "place_4", "internal_error", 0}),
    TestNames::From(&AckRow::Why));

TEST(DrFeedBets, AnAcceptedReplyWithoutBalanceLeavesTheBalanceUnknown)
{
    DogFeedWorld world;
    world.SignIn(7);
    world.Transport->ReplyJson(200, R"({"betId":41,"roundId":9,"stake":"25"})");
    std::optional<BetAck> ack;
    world.Feed.PlaceSelection(DrSelection::Win(1), "25.0000", [&](const BetAck& a) { ack = a; });
    world.Loop.RunUntilIdle();
    ASSERT_TRUE(ack.has_value());
    // The server's "25" is brought to the four decimals used for money elsewhere.
    EXPECT_EQ(ack->Stake, std::optional<std::string>("25.0000"));
    // An absent balance must stay unknown; a zero would count as a known balance too small for the
    // next bet.
    EXPECT_EQ(ack->Balance, std::nullopt);
}

TEST(DrFeedBets, ABetByTextNeverReachesTheServer)
{
    DogFeedWorld world;
    world.SignIn(7);
    std::vector<BetAck> acks;
    world.Feed.PlaceBet("win_3", "10.0000", [&](const BetAck& a) { acks.push_back(a); });
    // The same call through the base interface must end in the same refusal, so code that knows
    // just a round feed cannot send a bet in the wrong shape. The null callback checks that the
    // refusal can do without a listener.
    Rounds::IRoundFeed& asRoundFeed = world.Feed;
    asRoundFeed.PlaceBet(R"({"type":"win","runner":3})", "10.0000", nullptr);
    world.Loop.RunUntilIdle();

    EXPECT_EQ(world.Transport->Count(), 0U);
    // Two bets were tried, but the second had no callback, so one answer is heard.
    ASSERT_EQ(acks.size(), 1U);
    // The text comes back exactly as it was passed in, though it looks like a valid key.
    EXPECT_EQ(acks[0].Selection, "win_3");
    EXPECT_EQ(acks[0].Error, std::optional<std::string>("validation_error"));
    EXPECT_EQ(acks[0].BetId, 0);
    EXPECT_EQ(acks[0].Stake, std::nullopt);
    EXPECT_EQ(acks[0].Balance, std::nullopt);
    // Both attempts are logged, including the one that nobody listened to.
    EXPECT_EQ(
        world.Log.Count("dog_racing: a bet is placed with PlaceSelection(DrSelection, ...); PlaceBet(string, "
                        "...) is not this game's wire shape."),
        2U);
}

TEST(DrFeedDemo, RebuildsTheRaceFromRowsWithASettlementTime)
{
    DogFeedWorld world;
    // Four history rows, of which two belong in the answer for round 41. Row 6 names the right
    // round but has no settlement time, so it does not count as settled.
    auto router = std::make_shared<HistoryRouter>("dog_racing", R"({"bets":[
      {"betId":9,"roundId":41,"stake":"10","payout":"32.1","multiplier":"3.21","status":"won",
       "settledAt":"2027-01-02T06:00:00Z","selection":{"type":"win","runner":1}},
      {"betId":8,"roundId":40,"stake":"10","payout":"0","status":"lost","settledAt":"2027-01-02T05:59:00Z",
       "selection":{"type":"win","runner":2}},
      {"betId":7,"stake":"20","status":"lost","settledAt":"2027-01-02T06:00:00Z",
       "selection":{"type":"forecast","first":2,"second":5}},
      {"betId":6,"roundId":41,"stake":"10","payout":"20","multiplier":"2","status":"won",
       "selection":{"type":"place","runner":6}}]})");
    // The router is installed for the whole process, so every test that installs one has to reset
    // it.
    Net::DemoRouting::Install(router);
    // The balance in the result comes from this view, because the history rows carry none.
    world.Feed.UseDemoView(std::make_shared<CreditsView>("990.0000"));
    std::vector<MyRoundResult> results;
    world.Feed.FetchDemoSettlement(41, [&](const MyRoundResult& r) { results.push_back(r); });
    world.Loop.RunUntilIdle();
    // Reset before the checks, so a failing assertion cannot leave the router behind for later
    // tests.
    Net::DemoRouting::ResetForTests();

    // A single read of the history is enough to build the result.
    EXPECT_EQ(router->Reads, (std::vector<std::string>{"dog_racing 25"}));
    ASSERT_EQ(results.size(), 1U);
    const MyRoundResult& r = results[0];
    EXPECT_EQ(r.RoundId, 41);
    EXPECT_EQ(r.Balance, std::optional<std::string>("990.0000"));
    ASSERT_EQ(r.Bets.size(), 2U) << "round 40's row and the row without a settlement time are left out";
    EXPECT_EQ(r.Bets[0].BetId, 9);
    // The selection is kept as JSON text here, while a bet's acknowledgement carries its key.
    EXPECT_EQ(r.Bets[0].Selection, std::optional<std::string>(R"({"type":"win","runner":1})"));
    // The payout "32.1" is brought to four decimals.
    EXPECT_EQ(r.Bets[0].Payout, "32.1000");
    EXPECT_TRUE(r.Bets[0].Won);
    EXPECT_EQ(r.Bets[1].BetId, 7) << "a row naming no round is kept";
    EXPECT_EQ(r.Bets[1].Stake, "20.0000");
    // Row 7 has neither multiplier nor payout, and both read as a plain "0" without decimals.
    EXPECT_EQ(r.Bets[1].Multiplier, "0");
    EXPECT_EQ(r.Bets[1].Payout, "0");
    EXPECT_FALSE(r.Bets[1].Won);
}

// A demo request that must stay unanswered, and whether the history is read before that is known.
struct DemoQuietRow
{
    const char* Why;
    // The game the router serves; with another game's slug the feed must not read at all.
    const char* RoutedSlug;
    const char* Page;
    bool WithCallback;
    // False when the feed can give up before reading, true when it has to look at the rows first.
    bool Reads;
};

class DrFeedDemoQuiet : public ::testing::TestWithParam<DemoQuietRow>
{
};

TEST_P(DrFeedDemoQuiet, NoCallback)
{
    const DemoQuietRow& row = GetParam();
    DogFeedWorld world;
    auto router = std::make_shared<HistoryRouter>(row.RoutedSlug, row.Page);
    Net::DemoRouting::Install(router);
    bool heard = false;
    // The explicit handler type is needed because a lambda and nullptr have no common type for the
    // conditional.
    world.Feed.FetchDemoSettlement(41, row.WithCallback ? Rounds::IDemoRoundFeed::ResultHandler(
                                                              [&](const MyRoundResult&) { heard = true; })
                                                        : nullptr);
    world.Loop.RunUntilIdle();
    Net::DemoRouting::ResetForTests();
    EXPECT_EQ(router->Reads.size(), row.Reads ? 1U : 0U);
    // No read may fall back to an ordinary request to the server.
    EXPECT_EQ(world.Transport->Count(), 0U);
    EXPECT_FALSE(heard);
}

// In the last row bet 3 is settled but belongs to round 40, and bet 4 belongs to 41 but is still
// open. The page is read once, nothing is left, and the callback is not called with an empty
// result.
INSTANTIATE_TEST_SUITE_P(
    Table, DrFeedDemoQuiet,
    ::testing::Values(DemoQuietRow{"outside demo play of this game", "keno", R"({"bets":[]})", true, false},
                      DemoQuietRow{"without a callback", "dog_racing", R"({"bets":[]})", false, false},
                      DemoQuietRow{"no settled bet of the race", "dog_racing",
                                   R"({"bets":[{"betId":3,"roundId":40,"stake":"10","status":"lost",
                                      "settledAt":"2027-01-02T06:00:00Z"},{"betId":4,"roundId":41,
                                      "stake":"10","status":"open"}]})",
                                   true, true}),
    TestNames::From(&DemoQuietRow::Why));

TEST(DrFeedDemo, AFailedReadIsWarnedAndHeardByNobody)
{
    DogFeedWorld world;
    // No page and an error text make the router's read fail.
    Net::DemoRouting::Install(std::make_shared<HistoryRouter>("dog_racing", std::nullopt, "history gone"));
    bool heard = false;
    world.Feed.FetchDemoSettlement(41, [&](const MyRoundResult&) { heard = true; });
    world.Loop.RunUntilIdle();
    Net::DemoRouting::ResetForTests();
    // The caller gets no sign of the failure, so it must not wait for this callback to go on.
    EXPECT_FALSE(heard);
    // The log line ends with the router's own reason, "history gone".
    EXPECT_TRUE(world.Log.Contains("dog_racing: demo settlement read failed \u2014 history gone"));
}

} // namespace
} // namespace Casino::Games::DogRacing
