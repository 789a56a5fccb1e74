/*
 * Runs the live feed against fake clients: JSON is pushed in as the server would send it, and what
 * the feed raises is written down as short strings. Most tests compare the whole list, which
 * checks order, content and the absence of extra events at once. Listening, attaching the social
 * handlers and subscribing come before the push. The demo settlement tests take another path, in
 * which the feed reads a bet history through an installed router and hands the rebuilt round to a
 * callback.
 */
#include "Games/CarRoulette/LiveCarRouletteFeed.h"

#include "GameKit/Rounds/DemoRouterFakes.h"
#include "GameKit/Rounds/FeedTestSupport.h"
#include "Net/Rest/DemoRouting.h"
#include "Platform/Core/ArgumentException.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Casino::Games::CarRoulette {
namespace {

using Rounds::Testing::CreditsView;
using Rounds::Testing::FeedWorld;
using Rounds::Testing::HistoryRouter;

// Joins the fields as they are, so the four decimals in a text such as Ravi/12.5000/4 come from
// the feed and not from here.
std::string Text(const CarPeerBet& bet)
{
    return bet.DisplayName + "/" + bet.Stake + "/" + std::to_string(bet.BetCount);
}

// A feed over the world's clients with every car event written down in order.
struct CarWorld : FeedWorld
{
    // Api and Socket belong to the base, so they exist before the feed is built from them and
    // outlive it.
    LiveCarRouletteFeed Feed{Api, Socket};
    std::vector<std::string> Heard;
    std::vector<CarOutcome> Outcomes;
    std::vector<CarTableSnapshot> Snapshots;
    // Keeps the subscriptions. Being declared last it is destroyed first, ahead of the lists the
    // handlers write to and the feed itself.
    std::vector<Platform::Subscription> Hooks;

    // Call this before pushing anything, since earlier events are not written down. The handlers
    // capture this, so the world must stay where it is afterwards.
    void Listen()
    {
        Hooks.push_back(Feed.Drawn().Subscribe([this](const CarOutcome& o) {
            // The outcome is kept whole as well as in text, where a missing car is written as a
            // dash.
            Outcomes.push_back(o);
            Heard.push_back("drawn " + std::to_string(o.Position) + " " + o.Car.value_or("-"));
        }));
        Hooks.push_back(Feed.PeerBet().Subscribe(
            [this](const CarPeerBet& bet) { Heard.push_back("peer " + Text(bet)); }));
        Hooks.push_back(Feed.TableSnapshot().Subscribe([this](const CarTableSnapshot& s) {
            Snapshots.push_back(s);
            // The number is the table's own bet count, which can differ from the number of bets
            // listed in the snapshot.
            Heard.push_back("snapshot " + std::to_string(s.RoundId) + " " + std::to_string(s.BetCount));
        }));
        Hooks.push_back(Feed.Opened().Subscribe(
            [this](const Rounds::RoundOpened& e) { Heard.push_back("open " + std::to_string(e.RoundId)); }));
        Hooks.push_back(Feed.LockedEvent().Subscribe([this](const Rounds::RoundLocked& e) {
            Heard.push_back("locked " + std::to_string(e.RoundId));
        }));
    }
};

// Either client being null is refused at construction, so a feed that exists has both.
TEST(LiveCarRouletteFeedConstruction, RefusesAMissingClient)
{
    FeedWorld world;
    EXPECT_THROW(LiveCarRouletteFeed(nullptr, world.Socket), Platform::ArgumentNullException);
    EXPECT_THROW(LiveCarRouletteFeed(world.Api, nullptr), Platform::ArgumentNullException);
    LiveCarRouletteFeed feed(world.Api, world.Socket);
    EXPECT_EQ(feed.Slug(), "car_roulette");
    EXPECT_TRUE(LiveCarRouletteFeed::Mine("car_roulette"));
    EXPECT_FALSE(LiveCarRouletteFeed::Mine("animal_roulette"));
}

struct OutcomeRow
{
    const char* Why;
    // Raw JSON placed unquoted into the message, so the text null becomes a JSON null and not a
    // string.
    std::string Outcome;
    // "<position> <car or ->"; empty: nothing raised.
    std::string Drawn;
};

class CarOutcomes : public ::testing::TestWithParam<OutcomeRow>
{
};

// The feed passes on what it was sent and does not compare the position with the car or with the
// ring.
TEST_P(CarOutcomes, ADrawnRoundRaisesItsSegmentAndClassUnchecked)
{
    const OutcomeRow& row = GetParam();
    CarWorld world;
    world.Listen();
    world.Feed.Subscribe();
    world.Push("round.drawn", R"({"roundId":42,"gameSlug":"car_roulette","outcome":)" + row.Outcome + "}");
    if (row.Drawn.empty())
        EXPECT_TRUE(world.Outcomes.empty()) << row.Why;
    else
        EXPECT_EQ(world.Heard, std::vector<std::string>{"drawn " + row.Drawn}) << row.Why;
}

// Position 0 on the ring is a suv, yet a limousine sent with it goes through. A missing position
// becomes -1 and 60 stays 60, so readers must expect positions off the ring, for which
// CarWheel::ClassAt answers -1. The car is lenient too: the number 7 becomes its text, while an
// object counts as no car.
INSTANTIATE_TEST_SUITE_P(
    Table, CarOutcomes,
    ::testing::Values(OutcomeRow{"the supercar", R"({"position":45,"car":"supercar"})", "45 supercar"},
                      OutcomeRow{"a position and key that disagree pass as sent",
                                 R"({"position":0,"car":"limousine"})", "0 limousine"},
                      OutcomeRow{"no position", R"({"car":"sedan"})", "-1 sedan"},
                      OutcomeRow{"a position off the ring passes too", R"({"position":60,"car":"sedan"})",
                                 "60 sedan"},
                      OutcomeRow{"a car that is an object is none", R"({"position":3,"car":{"k":1}})", "3 -"},
                      OutcomeRow{"a car that is a number is its text", R"({"position":3,"car":7})", "3 7"},
                      OutcomeRow{"a null outcome raises nothing", "null", ""}));

// The slug alone decides. The first bet belongs to another game and is dropped; the last one names
// round 2 after bets on round 5 and is still raised. An empty display name is passed on as it is,
// and stakes are padded to four decimals.
TEST(CarPeerBets, OnlyThisGamesBetsReachThePeersWhateverTheirRound)
{
    CarWorld world;
    world.Listen();
    world.Feed.AttachSocial();
    world.Feed.Subscribe();
    world.Push("round.bet",
               R"({"roundId":5,"gameSlug":"animal_roulette","displayName":"Ana","stake":"10","betCount":3})");
    world.Push("round.bet",
               R"({"roundId":5,"gameSlug":"car_roulette","displayName":"Ravi","stake":"12.5","betCount":4})");
    world.Push("round.bet",
               R"({"roundId":5,"gameSlug":"car_roulette","displayName":"","stake":"1","betCount":5})");
    world.Push("round.bet",
               R"({"roundId":2,"gameSlug":"car_roulette","displayName":"Old","stake":"3","betCount":1})");
    EXPECT_EQ(world.Heard,
              (std::vector<std::string>{"peer Ravi/12.5000/4", "peer /1.0000/5", "peer Old/3.0000/1"}));
}

struct SnapshotRow
{
    const char* Why;
    // The whole JSON answer handed to the feed, including its ok flag and game slug.
    std::string Ack;
    // The events in order; the snapshot first when raised.
    std::vector<std::string> Heard;
    // The bets of every snapshot raised, flattened into the form Text gives.
    std::vector<std::string> Bets;
};

class CarSnapshots : public ::testing::TestWithParam<SnapshotRow>
{
};

// The table must come first, so that a listener already has the bets when the open or locked event
// for the round arrives.
TEST_P(CarSnapshots, AnAcceptedAnswerRaisesTheTableBeforeItsRoundEvent)
{
    const SnapshotRow& row = GetParam();
    CarWorld world;
    world.Listen();
    world.Feed.AttachSocial();
    world.Feed.Subscribe();
    world.Snapshot(row.Ack);
    EXPECT_EQ(world.Heard, row.Heard) << row.Why;
    std::vector<std::string> bets;
    for (const CarTableSnapshot& s : world.Snapshots)
        for (const CarPeerBet& bet : s.Bets)
            bets.push_back(Text(bet));
    EXPECT_EQ(bets, row.Bets) << row.Why;
}

// The first row's answer says 7 bets but lists two. The 7 goes into the snapshot, and the listed
// bets get count 0 because their entries carry none. Without a round the snapshot names round 0
// and no round event follows. A false ok or another game's slug stops both the snapshot and the
// round event.
INSTANTIATE_TEST_SUITE_P(
    Table, CarSnapshots,
    ::testing::Values(
        SnapshotRow{
            "an open round with bets, each bet count 0",
            R"({"ok":true,"gameSlug":"car_roulette","betCount":7,"bets":[{"displayName":"Mia","stake":"20"},)"
            R"({"displayName":"","stake":"5"}],"round":{"roundId":42,"phase":"open","locksInMs":3000}})",
            {"snapshot 42 7", "open 42"},
            {"Mia/20.0000/0", "/5.0000/0"}},
        SnapshotRow{
            "a locked round",
            R"({"ok":true,"gameSlug":"car_roulette","betCount":2,"round":{"roundId":43,"phase":"locked"}})",
            {"snapshot 43 2", "locked 43"},
            {}},
        SnapshotRow{"an answer without a round names round 0",
                    R"({"ok":true,"gameSlug":"car_roulette","betCount":1})",
                    {"snapshot 0 1"},
                    {}},
        SnapshotRow{"a refused answer raises nothing",
                    R"({"ok":false,"gameSlug":"car_roulette","round":{"roundId":42,"phase":"open"}})",
                    {},
                    {}},
        SnapshotRow{"another game's answer raises nothing",
                    R"({"ok":true,"gameSlug":"keno","bets":[{"displayName":"Mia","stake":"20"}],)"
                    R"("round":{"roundId":42,"phase":"open"}})",
                    {},
                    {}}));

// Attaching is not counted: a second attach adds no handler, and a single detach undoes both.
// Subscribe is never called here, so hearing the first bet shows that peer bets need only the
// social handlers.
TEST(CarSocialHandlers, AttachTwiceThenDetachOnceLeavesNothingHeard)
{
    CarWorld world;
    world.Listen();
    world.Feed.AttachSocial();
    world.Feed.AttachSocial();
    world.Push("round.bet",
               R"({"roundId":5,"gameSlug":"car_roulette","displayName":"Ravi","stake":"1","betCount":1})");
    EXPECT_EQ(world.Heard.size(), 1U) << "attached once: one handler";
    world.Feed.DetachSocial();
    EXPECT_FALSE(world.Feed.SocialAttached());
    world.Push("round.bet",
               R"({"roundId":5,"gameSlug":"car_roulette","displayName":"Ravi","stake":"1","betCount":2})");
    // After the detach a table answer must stay unheard too, so the list keeps its single entry.
    world.Snapshot(R"({"ok":true,"gameSlug":"car_roulette","betCount":3})");
    EXPECT_EQ(world.Heard.size(), 1U);
}

// The demo history's rows of this game: a row without a round id is kept, a row counts once it
// has a settlement time whatever its status, and its selection is a string's text or compact JSON.
constexpr const char* kHistory = R"({"bets":[
  {"betId":9,"roundId":41,"stake":"10","payout":"39","multiplier":"3.9","status":"won","selection":"sedan","settledAt":"2026-01-01T00:00:00Z"},
  {"betId":8,"roundId":41,"stake":"10.123456","status":"open","selection":{"car":"sedan"},"settledAt":"2026-01-01T00:00:00Z"},
  {"betId":7,"stake":"5","status":"lost","selection":"suv","settledAt":"2026-01-01T00:00:00Z"},
  {"betId":6,"roundId":41,"stake":"10","payout":"0","status":"lost","selection":"coupe"},
  {"betId":5,"roundId":40,"stake":"10","payout":"0","status":"lost","selection":null,"settledAt":"2026-01-01T00:00:00Z"}]})";

struct DemoRow
{
    const char* Why;
    // The game the installed demo router plays, which need not be this one.
    const char* Slug;
    // The round to rebuild; 0 asks for no particular round and keeps every settled row.
    int64_t Round;
    // "<id> <selection> <stake> <multiplier> <payout> <won>"; empty: no result.
    std::vector<std::string> Bets;
};

class CarDemoSettlement : public ::testing::TestWithParam<DemoRow>
{
protected:
    // The router is installed for the whole process, so it is removed after each test, even when a
    // test returns early or stops at a failed assertion. Otherwise it would still be there for the
    // next one.
    void TearDown() override { Net::DemoRouting::ResetForTests(); }
};

TEST_P(CarDemoSettlement, RebuildsTheRoundFromTheDemoHistory)
{
    const DemoRow& row = GetParam();
    FeedWorld world;
    // Shared with the routing, so the test can still look at which reads were made.
    auto router = std::make_shared<HistoryRouter>(row.Slug, kHistory);
    Net::DemoRouting::Install(router);
    Client::Framework::GameContext context = world.Context();
    // The demo balance is set on the context before the feed is built from it. The rebuilt result
    // must report this balance, since the history rows carry none.
    context.Demo = std::make_shared<CreditsView>("480.5000");
    LiveCarRouletteFeed feed(context);
    std::vector<Rounds::MyRoundResult> heard;
    feed.FetchDemoSettlement(row.Round, [&](const Rounds::MyRoundResult& r) { heard.push_back(r); });
    // The callback is checked only after the loop has run dry. It writes to a local list by
    // reference, so the loop has to finish within this scope.
    world.Loop.RunUntilIdle();

    // With the demo layer on another game, neither a result nor a history read may happen, and the
    // checks below would not apply.
    if (row.Bets.empty()) {
        EXPECT_TRUE(heard.empty()) << row.Why;
        EXPECT_TRUE(router->Reads.empty()) << "no demo play on this game: nothing is read";
        return;
    }
    // Exactly one read, whatever round was asked for.
    EXPECT_EQ(router->Reads, std::vector<std::string>{"car_roulette 25"});
    ASSERT_EQ(heard.size(), 1U) << row.Why;
    EXPECT_EQ(heard[0].RoundId, row.Round);
    EXPECT_EQ(heard[0].Balance, std::optional<std::string>("480.5000"));
    std::vector<std::string> bets;
    // Every field is put into the text, so a wrong default or rounding shows up. A null selection
    // is written as a dash.
    for (const Rounds::MyBet& bet : heard[0].Bets)
        bets.push_back(std::to_string(bet.BetId) + " " + bet.Selection.value_or("-") + " " + bet.Stake + " " +
                       bet.Multiplier + " " + bet.Payout + " " + (bet.Won ? "won" : "no"));
    EXPECT_EQ(bets, row.Bets) << row.Why;
}

// For round 41, bet 9 matches, bet 8 counts despite its open status because it has a settlement
// time, and bet 7 stays because it names no round. Bet 6 has no settlement time and bet 5 belongs
// to round 40, so both drop out; asking for round 0 brings bet 5 back. The stake 10.123456 is
// rounded to 10.1235. A payout absent from the row reads 0, while one sent as 0 is formatted as
// 0.0000.
INSTANTIATE_TEST_SUITE_P(
    Table, CarDemoSettlement,
    ::testing::Values(DemoRow{"round 41: its settled rows and the one without a round id, any status",
                              "car_roulette",
                              41,
                              {"9 sedan 10.0000 3.9 39.0000 won", R"(8 {"car":"sedan"} 10.1235 0 0 no)",
                               "7 suv 5.0000 0 0 no"}},
                      DemoRow{"no round asked: every settled row",
                              "car_roulette",
                              0,
                              {"9 sedan 10.0000 3.9 39.0000 won", R"(8 {"car":"sedan"} 10.1235 0 0 no)",
                               "7 suv 5.0000 0 0 no", "5 - 10.0000 0 0.0000 no"}},
                      DemoRow{"a round with no row of its own keeps only the unnamed one",
                              "car_roulette",
                              99,
                              {"7 suv 5.0000 0 0 no"}},
                      DemoRow{"the demo layer of another game", "keno", 41, {}}));

} // namespace
} // namespace Casino::Games::CarRoulette
