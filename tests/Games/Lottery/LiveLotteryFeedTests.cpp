/*
 * Drives a LiveLotteryFeed with pushed JSON events and canned replies, and checks what it raises,
 * what it sends and what it rebuilds for demo play. In the push tests a Heard records the feed's
 * signals as one ordered list of lines, so both the events and their order are compared at once.
 * Listeners are attached before Subscribe, and the events are pushed after it. The ticket and demo
 * tests collect callback results instead, and run the world's loop until idle before they look at
 * them. The demo tests also install a router that outlives a single feed, so their fixture resets
 * it after each test.
 */
#include "Games/Lottery/LiveLotteryFeed.h"

#include "GameKit/Rounds/DemoRouterFakes.h"
#include "GameKit/Rounds/FeedTestSupport.h"
#include "Json/JsonValue.h"
#include "Models/RoundEvents.h"
#include "Net/Rest/DemoRouting.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Casino::Games::Lottery {
namespace {

using Rounds::Testing::FeedWorld;
using Rounds::Testing::HistoryRouter;

// What a listener heard, in order: "open", "public", "settled" and "fair <round> <hash> <seed>".
struct Heard
{
    std::vector<std::string> Lines;
    // Holds on to the subscriptions for as long as the recorder lives. The handlers capture this,
    // so a Heard must not be copied or moved once it listens.
    std::vector<Platform::Subscription> Hooks;

    void Listen(LiveLotteryFeed& feed)
    {
        Hooks.push_back(
            feed.RoundOpened().Subscribe([this](const Models::RoundOpenEvent&) { Lines.push_back("open"); }));
        Hooks.push_back(feed.PublicRoundSettled().Subscribe(
            [this](const Models::RoundSettledEvent&) { Lines.push_back("public"); }));
        Hooks.push_back(feed.RoundSettled().Subscribe(
            [this](const Models::RoundSettledEvent&) { Lines.push_back("settled"); }));
        Hooks.push_back(feed.FairnessSeen().Subscribe([this](const LtFairness& f) {
            // A missing hash or seed prints as "-", so "fair 5 abc -" means round 5 showed its
            // hash but not yet its seed.
            Lines.push_back("fair " + std::to_string(f.RoundId) + " " + f.SeedHash.value_or("-") + " " +
                            f.ServerSeed.value_or("-"));
        }));
    }
};

TEST(LiveLotteryFeed, RelaysTheSeedHashAfterTheOpeningAndTheSeedAfterThePublicSettlement)
{
    FeedWorld world;
    LiveLotteryFeed feed(world.Context());
    Heard heard;
    heard.Listen(feed);
    feed.Subscribe();
    world.Push("round.open", R"({"gameSlug":"lottery","roundId":5,"fairness":{"seedHash":"abc"}})");
    world.Push("round.settled", R"({"gameSlug":"lottery","roundId":5,"outcome":{"digits":[1,2,3,4]},
        "fairness":{"seedHash":"abc","serverSeed":"s33d"}})");
    // The order matters: each fairness line follows the event that carried it. No "settled" line
    // appears, as a public settlement does not raise the player's own RoundSettled.
    EXPECT_EQ(heard.Lines, (std::vector<std::string>{"open", "fair 5 abc -", "public", "fair 5 abc s33d"}));
}

// Three openings, two lines: rounds 5 and 6 open without a fairness line because the object is
// absent or null, and the sic_bo event raises neither an opening nor a fairness record.
TEST(LiveLotteryFeed, RaisesNoFairnessWithoutItsObjectOrForAnotherGame)
{
    FeedWorld world;
    LiveLotteryFeed feed(world.Context());
    Heard heard;
    heard.Listen(feed);
    feed.Subscribe();
    world.Push("round.open", R"({"gameSlug":"lottery","roundId":5})");
    world.Push("round.open", R"({"gameSlug":"lottery","roundId":6,"fairness":null})");
    world.Push("round.open", R"({"gameSlug":"sic_bo","roundId":7,"fairness":{"seedHash":"x"}})");
    EXPECT_EQ(heard.Lines, (std::vector<std::string>{"open", "open"}));
}

TEST(LiveLotteryFeed, StopsRelayingOnceUnsubscribed)
{
    FeedWorld world;
    LiveLotteryFeed feed(world.Context());
    Heard heard;
    heard.Listen(feed);
    feed.Subscribe();
    feed.Unsubscribe();
    world.Push("round.open", R"({"gameSlug":"lottery","roundId":5,"fairness":{"seedHash":"abc"}})");
    // The recorder's own hooks are still in place here, so the silence comes from the feed and not
    // from a listener that left.
    EXPECT_TRUE(heard.Lines.empty());
}

TEST(LiveLotteryFeed, SendsATicketAsItsObjectWithTheRoundOnlyWhenKnown)
{
    FeedWorld world;
    world.SignIn(7);
    LiveLotteryFeed feed(world.Context());
    // Replies are queued before the calls and used in order: the first ticket gets bet 3, the
    // second bet 4.
    world.Transport->ReplyJson(200, R"({"betId":3,"roundId":8,"balance":"90"})");
    world.Transport->ReplyJson(200, R"({"betId":4,"balance":"80"})");
    std::vector<LtBetAck> acks;
    feed.PlaceTicket(LtSelection::Straight(2, "03"), Models::Money::Parse("10"), 8,
                     [&](const LtBetAck& a) { acks.push_back(a); });
    // Round 0 stands for a round that is not known, so the body must leave roundId out rather than
    // send a zero.
    feed.PlaceTicket(LtSelection::Parity("even"), Models::Money::Parse("10"), 0,
                     [&](const LtBetAck& a) { acks.push_back(a); });
    world.Loop.RunUntilIdle();
    ASSERT_EQ(acks.size(), 2U);
    EXPECT_EQ(world.Transport->Requests().at(0).Body,
              R"({"stake":"10.0000","selection":{"type":"straight","length":2,"digits":"03"},"roundId":8})");
    EXPECT_EQ(world.Transport->Requests().at(1).Body,
              R"({"stake":"10.0000","selection":{"type":"parity","value":"even"}})");
    // The second reply names no round, and the acknowledgement reads 0 for it.
    EXPECT_EQ(acks[1].RoundId, 0);
}

// The rows a lottery demo rebuild must tell apart.
constexpr const char* kHistory = R"({"bets":[
  {"betId":9,"roundId":41,"stake":"10","payout":"90","multiplier":"9","status":"won","selection":{"type":"straight"},
   "settledAt":"2026-12-31T10:00:00Z"},
  {"betId":8,"stake":"10","payout":"0","status":"lost","selection":{"type":"box4"},"settledAt":"2026-12-31T10:00:00Z"},
  {"betId":6,"roundId":41,"stake":"10","status":"open","selection":{"type":"parity"}},
  {"betId":4,"roundId":41,"stake":"10","payout":"5","status":"refunded","selection":{"type":"range"},
   "settledAt":"2026-12-31T10:00:00Z"},
  {"betId":5,"roundId":40,"stake":"10","payout":"0","status":"lost","selection":{"type":"ticket4"},
   "settledAt":"2026-12-31T09:59:00Z"}]})";

// Installing a router changes state shared by the whole process, so each test must clear it or the
// next one would be routed through an old history.
class LiveLotteryDemo : public ::testing::Test
{
protected:
    void TearDown() override { Net::DemoRouting::ResetForTests(); }
};

TEST_F(LiveLotteryDemo, RebuildsOnlyAKnownRoundFromItsOwnSettledRowsEachBetOnce)
{
    FeedWorld world;
    auto router = std::make_shared<HistoryRouter>("lottery", kHistory);
    Net::DemoRouting::Install(router);
    LiveLotteryFeed feed(world.Context());
    std::vector<std::vector<int64_t>> heard;
    const auto read = [&](int64_t round) {
        // The callback runs only when there is something to settle. Three reads of real rounds
        // below leave two entries in heard, not three with an empty one.
        feed.FetchDemoSettlement(round, [&](const Models::RoundSettledEvent& e) {
            std::vector<int64_t> ids;
            for (const Models::SettledBet& bet : e.Bets)
                ids.push_back(bet.BetId);
            heard.push_back(ids);
        });
        world.Loop.RunUntilIdle();
    };
    read(0);
    EXPECT_TRUE(router->Limits.empty()) << "no round, no read";
    read(41);
    read(41);
    read(40);
    // Round 41 yields bets 9 (won) and 4 (refunded); 8 names no round and 6 is still open. The
    // second read of 41 finds both bets already handed over and stays silent. Round 40 then yields
    // bet 5.
    EXPECT_EQ(heard, (std::vector<std::vector<int64_t>>{{9, 4}, {5}}))
        << "a row without a round never counts, an open row never, a part return does, each bet once";
}

} // namespace
} // namespace Casino::Games::Lottery
