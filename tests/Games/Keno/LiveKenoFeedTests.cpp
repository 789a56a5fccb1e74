/*
 * Runs a LiveKenoFeed against scripted REST replies and hand-pushed socket messages, and checks
 * what it sends and what it raises. A test signs in or subscribes, hands JSON to the world, and
 * then reads the recorded requests, the draw log or values caught by callbacks. REST and demo
 * answers are asserted after the loop has run, while pushes and snapshots are asserted straight
 * after the call. The demo tests install a router through a static call, so they put it back
 * before their first assertion.
 */
#include "Games/Keno/LiveKenoFeed.h"

#include "GameKit/Rounds/DemoRouterFakes.h"
#include "GameKit/Rounds/FeedTestSupport.h"
#include "Net/Rest/DemoRouting.h"

#include "TestNames.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Casino::Games::Keno {
namespace {

using Rounds::Testing::CreditsView;
using Rounds::Testing::FeedWorld;
using Rounds::Testing::HistoryRouter;

// Every draw the feed raised, as "<round> <final> <numbers...>".
struct DrawLog
{
    std::vector<std::string> Lines;
    // Declared after Lines: the list exists before the handler can append to it, and it is
    // destroyed only after the subscription.
    Platform::Subscription Hook;

    // The handler captures this object's address, so a log must stay where it was built; copying
    // or moving it would leave the handler writing to the old one.
    explicit DrawLog(IKenoFeed& feed)
        : Hook(feed.Drawn().Subscribe([this](const KenoOutcome& outcome) {
              // Round 9 with 5, 80, 1 and Final unset gives "9 live 5 80 1"; a final draw reads "9
              // final ...". An empty draw would end after the word.
              std::string line = std::to_string(outcome.RoundId) + (outcome.Final ? " final" : " live");
              for (int32_t n : outcome.Drawn)
                  line += " " + std::to_string(n);
              Lines.push_back(line);
          }))
    {
    }
};

struct KenoFeedWorld : FeedWorld
{
    // Api and Socket belong to the base, which is constructed before any member here, so both are
    // ready for the feed.
    LiveKenoFeed Feed{Api, Socket};
    // Must stay below Feed, because the log subscribes in its constructor. Destruction runs the
    // other way, so the subscription goes while the feed still exists.
    DrawLog Draws{Feed};
};

TEST(LiveKenoFeedTickets, PicksGoOutAsTheirArrayInTheOrderGiven)
{
    KenoFeedWorld world;
    world.SignIn(7);
    // Queued before the ticket is placed, so the answer is waiting when the loop sends the
    // request.
    world.Transport->ReplyJson(200, R"({"betId":12,"roundId":5,"stake":"20","balance":"80"})");
    std::optional<BetAck> ack;
    world.Feed.PlaceTicket({42, 3, 17}, "20.0000", [&](const BetAck& a) { ack = a; });
    world.Loop.RunUntilIdle();

    ASSERT_EQ(world.Transport->Count(), 1U);
    const auto& request = world.Transport->Requests()[0];
    EXPECT_TRUE(request.Url.ends_with("/games/keno/bet"));
    // 42 still stands before 3: the picks travel as given, not sorted.
    EXPECT_EQ(Net::JsonValue::Parse(request.Body)["selection"].ToJson(), R"({"picks":[42,3,17]})");
    ASSERT_TRUE(ack.has_value());
    EXPECT_EQ(ack->Selection, R"({"picks":[42,3,17]})");
    EXPECT_EQ(ack->BetId, 12);
    EXPECT_EQ(ack->Stake, std::optional<std::string>("20.0000"));
    // The reply says "80" and the ack "80.0000": amounts from the wire are brought to four
    // decimals.
    EXPECT_EQ(ack->Balance, std::optional<std::string>("80.0000"));
    EXPECT_EQ(ack->Error, std::nullopt);
}

TEST(LiveKenoFeedTickets, AnEmptyTicketAndAStringBetAreRefusedWithoutARequest)
{
    KenoFeedWorld world;
    world.SignIn(7);
    std::vector<BetAck> acks;
    const auto hear = [&](const BetAck& a) { acks.push_back(a); };
    world.Feed.PlaceTicket({}, "10.0000", hear);
    // A refusal with no callback must pass quietly; it adds nothing to acks.
    world.Feed.PlaceTicket({}, "10.0000", nullptr);
    world.Feed.PlaceBet("red", "10.0000", hear);
    // Called through the base interface too, so that code knowing only IRoundFeed gets the same
    // refusal.
    Rounds::IRoundFeed& asRoundFeed = world.Feed;
    asRoundFeed.PlaceBet("7", "10.0000", nullptr);
    world.Loop.RunUntilIdle();

    EXPECT_EQ(world.Transport->Count(), 0U);
    // Four calls but two acks: the other two passed a null callback.
    ASSERT_EQ(acks.size(), 2U);
    EXPECT_EQ(acks[0].Error, std::optional<std::string>("validation_error"));
    // With no picks the echoed selection is empty text, not a JSON ticket with an empty array.
    EXPECT_EQ(acks[0].Selection, "");
    EXPECT_EQ(acks[0].BetId, 0);
    EXPECT_EQ(acks[1].Error, std::optional<std::string>("validation_error"));
    EXPECT_EQ(acks[1].Selection, "red") << "the string bet's selection is echoed";
    EXPECT_EQ(acks[1].Stake, std::nullopt);
    // Counts "red" and "7": the string bet is logged whether or not a callback was given.
    EXPECT_EQ(world.Log.Count("PlaceBet(string, \u2026) is not Keno's wire shape."), 2U);
}

// Each row sends one push with round 9 current and names the draws it raises.
struct DrawRow
{
    // Serves twice, as the failure message and as the source of the test's name.
    const char* Why;
    const char* Event;
    const char* Payload;
    std::vector<std::string> Raised;
};

class LiveKenoFeedDraws : public ::testing::TestWithParam<DrawRow>
{
};

TEST_P(LiveKenoFeedDraws, EachSourceOfADrawIsPublished)
{
    const DrawRow& row = GetParam();
    KenoFeedWorld world;
    world.Feed.Subscribe();
    // These two pushes make round 9 current, which is what turns the rows with round 8 into stale
    // draws.
    world.Push("round.open", R"({"roundId":9,"gameSlug":"keno","locksInMs":5000})");
    world.Push("round.locked", R"({"roundId":9,"gameSlug":"keno","drawsInMs":800})");
    // Stops here if round 9 did not become current, since the stale and current rows would then
    // mean nothing.
    ASSERT_EQ(world.Feed.CurrentRoundId(), 9);

    world.Push(row.Event, row.Payload);
    // Compares order and repeats as well. A live draw of the current round is raised twice with
    // the same numbers, so a listener has to bear the repetition.
    EXPECT_EQ(world.Draws.Lines, row.Raised) << row.Why;
}

// The two settlement rows differ only in their last field: betCount marks the public message,
// which yields a final draw, and bets the personal one, which yields none even though it holds the
// same numbers. The row of mixed elements uses round 8 so that its result is logged once.
INSTANTIATE_TEST_SUITE_P(
    Table, LiveKenoFeedDraws,
    ::testing::Values(DrawRow{"a draw of the current round: the own hook, then the base's",
                              "round.drawn",
                              R"({"roundId":9,"gameSlug":"keno","outcome":{"drawn":[5,80,1]}})",
                              {"9 live 5 80 1", "9 live 5 80 1"}},
                      DrawRow{"a stale draw is heard only by the own hook",
                              "round.drawn",
                              R"({"roundId":8,"gameSlug":"keno","outcome":{"drawn":[4]}})",
                              {"8 live 4"}},
                      DrawRow{"another game's draw",
                              "round.drawn",
                              R"({"roundId":9,"gameSlug":"spin_wheel","outcome":{"drawn":[4]}})",
                              {}},
                      DrawRow{"an outcome without drawn",
                              "round.drawn",
                              R"({"roundId":9,"gameSlug":"keno","outcome":{}})",
                              {}},
                      DrawRow{"drawn held as an object",
                              "round.drawn",
                              R"({"roundId":9,"gameSlug":"keno","outcome":{"drawn":{"a":1}}})",
                              {}},
                      DrawRow{"elements read as integers, the rest as -1",
                              "round.drawn",
                              R"({"roundId":8,"gameSlug":"keno","outcome":{"drawn":["7",7.9,true,null]}})",
                              {"8 live 7 7 -1 -1"}},
                      DrawRow{"the public settlement's draw is final",
                              "round.settled",
                              R"({"roundId":9,"gameSlug":"keno","outcome":{"drawn":[3,2]},"betCount":4})",
                              {"9 final 3 2"}},
                      DrawRow{"a personal settlement carries no draw",
                              "round.settled",
                              R"({"roundId":9,"gameSlug":"keno","outcome":{"drawn":[3,2]},"bets":[]})",
                              {}}),
    TestNames::From(&DrawRow::Why));

TEST(LiveKenoFeedDraws, TheFinalDrawComesBeforeTheBaseSettles)
{
    KenoFeedWorld world;
    // Both handlers append to one list, which is what makes their relative order visible.
    std::vector<std::string> order;
    auto drawn = world.Feed.Drawn().Subscribe([&](const KenoOutcome&) { order.push_back("drawn"); });
    auto settled =
        world.Feed.SettledEvent().Subscribe([&](const RoundSettled&) { order.push_back("settled"); });
    world.Feed.Subscribe();
    world.Push("round.open", R"({"roundId":9,"gameSlug":"keno","locksInMs":5000})");
    world.Push("round.settled",
               R"({"roundId":9,"gameSlug":"keno","outcome":{"drawn":[1]},"nextRoundInMs":3000})");
    // A listener can therefore count on having the full draw before it handles the settlement.
    EXPECT_EQ(order, (std::vector<std::string>{"drawn", "settled"}));
}

TEST(LiveKenoFeedDraws, ASnapshotOfADrawnRoundPublishesItOnce)
{
    KenoFeedWorld world;
    world.Feed.Subscribe();
    world.Snapshot(R"({"ok":true,"gameSlug":"keno","round":{"roundId":12,"gameSlug":"keno","phase":"drawn",
                       "outcome":{"drawn":[11,22]}},"bets":[],"betCount":0})");
    // One line, where a pushed draw of the current round gives two, and "live", because the phase
    // is drawn and not yet settled.
    EXPECT_EQ(world.Draws.Lines, (std::vector<std::string>{"12 live 11 22"}));
}

TEST(LiveKenoFeedPeers, PublicBetsAndRostersReachTheirCallbacksWhenFilled)
{
    KenoFeedWorld world;
    std::vector<std::string> seen;
    std::optional<KenoRoster> roster;
    // Unfilled callbacks are simply not called.
    world.Push("round.bet",
               R"({"roundId":3,"gameSlug":"keno","displayName":"Asha","stake":"5","betCount":1})");
    // Filled only now. Asha's bet came earlier and is dropped, not kept for a late callback, so
    // only Ravi's is seen.
    world.Feed.BetSeen = [&](const KenoBetSeen& bet) { seen.push_back(bet.DisplayName + " " + bet.Stake); };
    world.Feed.RosterSeen = [&](const KenoRoster& r) { roster = r; };
    world.Push("round.bet",
               R"({"roundId":3,"gameSlug":"keno","displayName":"Ravi","stake":"12.5","betCount":2})");
    world.Push("round.bet", R"({"roundId":3,"gameSlug":"spin_wheel","displayName":"Other","stake":"1"})");
    world.Snapshot(R"({"ok":true,"gameSlug":"spin_wheel","bets":[],"betCount":1})");
    EXPECT_FALSE(roster.has_value()) << "another game's answer";
    world.Snapshot(R"({"ok":true,"gameSlug":"keno","round":{"roundId":14,"gameSlug":"keno","phase":"open"},
                       "bets":[{"displayName":"Mina","stake":"10"},{"displayName":"","stake":"2"}],"betCount":6})");

    EXPECT_EQ(seen, (std::vector<std::string>{"Ravi 12.5000"}));
    ASSERT_TRUE(roster.has_value());
    EXPECT_EQ(roster->RoundId, 14);
    // The count is taken from the answer, not from the list: 6 bets with only 2 rows named. The
    // row with an empty name is kept as well.
    EXPECT_EQ(roster->BetCount, 6);
    ASSERT_EQ(roster->Bets.size(), 2U);
    EXPECT_EQ(roster->Bets[0].DisplayName, "Mina");
    EXPECT_EQ(roster->Bets[1].Stake, "2.0000");
}

TEST(LiveKenoFeedLife, DisposeDetachesTheOwnHooksOnceAndAttachIsIdempotent)
{
    KenoFeedWorld world;
    // The constructor has already attached the hooks, so the call below is a second attach.
    EXPECT_TRUE(world.Feed.SocialAttached());
    world.Feed.AttachSocial();
    world.Push("round.drawn", R"({"roundId":2,"gameSlug":"keno","outcome":{"drawn":[1]}})");
    // Two hooks would log the draw twice. No round is current here, so the base adds no line of
    // its own.
    EXPECT_EQ(world.Draws.Lines.size(), 1U) << "attaching again adds no second hook";

    world.Feed.Dispose();
    // Disposing again must do no harm.
    world.Feed.Dispose();
    EXPECT_FALSE(world.Feed.SocialAttached());
    world.Push("round.drawn", R"({"roundId":3,"gameSlug":"keno","outcome":{"drawn":[1]}})");
    EXPECT_EQ(world.Draws.Lines.size(), 1U);
}

// Keno's row of the demo rebuild: rows without a round id pass, the ticket is its compact JSON.
TEST(LiveKenoFeedDemo, RebuildsTheRoundFromSettledRowsKeepingRowsWithoutARoundId)
{
    KenoFeedWorld world;
    auto router = std::make_shared<HistoryRouter>("keno", R"({"bets":[
      {"betId":9,"roundId":41,"stake":"10","payout":"14.9","multiplier":"1.49","status":"won","selection":{"picks":[1,2,3,4]}},
      {"betId":8,"roundId":40,"stake":"10","payout":"0","status":"lost","selection":{"picks":[5]}},
      {"betId":7,"stake":"10","status":"void","selection":{"picks":[6]}},
      {"betId":6,"roundId":41,"stake":"10","status":"open","selection":{"picks":[7]}}]})");
    Net::DemoRouting::Install(router);
    // The rebuilt result takes its balance from this view, as the history rows hold none.
    world.Feed.UseDemoView(std::make_shared<CreditsView>("990.0000"));
    std::vector<MyRoundResult> results;
    world.Feed.FetchDemoSettlement(41, [&](const MyRoundResult& r) { results.push_back(r); });
    world.Loop.RunUntilIdle();
    // Reset before the assertions: a failing ASSERT leaves the test at once and would leave the
    // router installed for the next one.
    Net::DemoRouting::ResetForTests();

    ASSERT_EQ(results.size(), 1U);
    EXPECT_EQ(router->Reads, (std::vector<std::string>{"keno 25"}));
    const MyRoundResult& r = results[0];
    EXPECT_EQ(r.RoundId, 41);
    EXPECT_EQ(r.Balance, std::optional<std::string>("990.0000"));
    // Of four rows two remain: bet 8 belongs to round 40 and bet 6 is still open.
    ASSERT_EQ(r.Bets.size(), 2U);
    EXPECT_EQ(r.Bets[0].Selection, std::optional<std::string>(R"({"picks":[1,2,3,4]})"));
    EXPECT_TRUE(r.Bets[0].Won);
    EXPECT_EQ(r.Bets[0].Payout, "14.9000");
    EXPECT_EQ(r.Bets[1].BetId, 7) << "a void row without a round id is kept";
    EXPECT_FALSE(r.Bets[1].Won);
    // The void row has neither multiplier nor payout, and both read as plain "0", while the given
    // "14.9" became "14.9000".
    EXPECT_EQ(r.Bets[1].Multiplier, "0");
    EXPECT_EQ(r.Bets[1].Payout, "0");
}

TEST(LiveKenoFeedDemo, NothingIsReadOutsideDemoPlayOfKeno)
{
    KenoFeedWorld world;
    // This router is for another game, so a keno request must not reach it.
    auto router = std::make_shared<HistoryRouter>("spin_wheel", R"({"bets":[]})");
    Net::DemoRouting::Install(router);
    bool heard = false;
    world.Feed.FetchDemoSettlement(41, [&](const MyRoundResult&) { heard = true; });
    // Lets any queued read run first; without this the checks below would pass too early.
    world.Loop.RunUntilIdle();
    Net::DemoRouting::ResetForTests();
    EXPECT_TRUE(router->Reads.empty());
    // Nor does the request fall through to the ordinary transport.
    EXPECT_EQ(world.Transport->Count(), 0U);
    EXPECT_FALSE(heard);
}

} // namespace
} // namespace Casino::Games::Keno
