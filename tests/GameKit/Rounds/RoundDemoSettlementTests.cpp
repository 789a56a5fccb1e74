/*
 * Checks how a settled demo round is rebuilt from the demo bet history when a game asks for its
 * result. Rebuild filters a page of history rows by round and by a test for being settled, then
 * writes each selection in the form the game's rules name. The read tests put a fake router behind
 * the feed and follow the whole path from request to handler, including failure and a feed
 * destroyed before the answer. One last test covers the balance in a bet's acknowledgement.
 */
#include "GameKit/Rounds/RoundDemoSettlement.h"

#include "DemoRouterFakes.h"
#include "FeedTestSupport.h"
#include "GameKit/Rounds/LiveRoundFeed.h"
#include "Json/JsonValue.h"
#include "Models/BetHistory.h"
#include "Net/Rest/DemoRouting.h"
#include "TestNames.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Casino::Games::Rounds {
namespace {

using Testing::CreditsView;
using Testing::FeedWorld;
using Testing::HistoryRouter;

// A round feed that rebuilds its demo rounds under the rules it is given.
class DemoFeed final : public LiveRoundFeed
{
public:
    DemoFeed(DemoSettlementRules rules, std::shared_ptr<Net::ApiClient> api,
             std::shared_ptr<Net::SocketClient> socket, std::string slug = "keno")
        : LiveRoundFeed(std::move(slug), std::move(api), std::move(socket)), _rules(rules)
    {
    }
    // Passes the feed's fixed rules on to ReadDemoSettlement, so the tests can call the read with
    // just a round and a handler.
    void FetchDemoSettlement(int64_t roundId, std::function<void(const MyRoundResult&)> onResult)
    {
        ReadDemoSettlement(_rules, roundId, std::move(onResult));
    }

protected:
    void PublishOutcome(const Net::JsonValue&) override {}

private:
    DemoSettlementRules _rules;
};

// One row of every kind a rebuild tells apart, newest first as the demo history lists them.
constexpr const char* kHistory = R"({"bets":[
  {"betId":9,"roundId":41,"stake":"10","payout":"25.5","multiplier":"2.55","status":"won",
   "selection":"calm","settledAt":"2026-12-31T10:00:00Z"},
  {"betId":8,"roundId":41,"stake":"10.123456","status":"void","selection":{"picks":[3,9]},
   "settledAt":"2026-12-31T10:00:00Z"},
  {"betId":7,"stake":"5","payout":"0","multiplier":"0","status":"lost","selection":7,
   "settledAt":"2026-12-31T10:00:00Z"},
  {"betId":6,"roundId":41,"stake":"10","status":"open","selection":"wild"},
  {"betId":5,"roundId":41,"stake":"10","status":"open","selection":null,"settledAt":"2026-12-31T10:00:00Z"},
  {"betId":4,"roundId":40,"stake":"10","payout":"0","status":"lost","selection":true,
   "settledAt":"2026-12-31T09:59:00Z"}]})";

// With the round required, row 7, which names none, is left out when a round is asked for.
// AsString gives plain values as text, and the object in row 8 comes out as no selection.
constexpr DemoSettlementRules kSpin{DemoRoundMatch::Required, DemoSettledTest::ByStatus,
                                    DemoSelectionForm::AsString};
// WhenPresent lets a row without a round through and still rejects one that names another round.
// CompactJson keeps the quotes around a string, so calm reads "calm" with them.
constexpr DemoSettlementRules kKeno{DemoRoundMatch::WhenPresent, DemoSettledTest::ByStatus,
                                    DemoSelectionForm::CompactJson};
// ByTime goes by settledAt. Row 5 is open but has a time, so it counts; row 6 has none and does
// not.
constexpr DemoSettlementRules kCar{DemoRoundMatch::WhenPresent, DemoSettledTest::ByTime,
                                   DemoSelectionForm::StringOrJson};
// Differs from the spin rules only in the round match, so for round 41 it adds row 7.
constexpr DemoSettlementRules kAnimal{DemoRoundMatch::WhenPresent, DemoSettledTest::ByStatus,
                                      DemoSelectionForm::AsString};

struct RebuildRow
{
    const char* Why;
    DemoSettlementRules Rules;
    int64_t Round;
    // "<bet id>:<selection or ->" of each bet reported; empty: nothing reported.
    std::vector<std::string> Bets;
};

// Writes "-" for a missing selection, which keeps it apart from an empty one.
std::string Described(const MyBet& bet)
{
    return std::to_string(bet.BetId) + ":" + bet.Selection.value_or("-");
}

class RoundDemoRebuild : public ::testing::TestWithParam<RebuildRow>
{
};

TEST_P(RoundDemoRebuild, KeepsTheRowsOfTheMembersRules)
{
    const RebuildRow& row = GetParam();
    const auto page = Models::GameHistoryPage::FromJson(Net::JsonValue::Parse(kHistory));
    const std::optional<MyRoundResult> result =
        RoundDemoSettlement::Rebuild(page, row.Rules, row.Round, "480.5");
    // Stays empty when Rebuild returns no result, so a row with no bets expects no report at all.
    std::vector<std::string> bets;
    if (result) {
        EXPECT_EQ(result->RoundId, row.Round) << "the round asked for, unchanged";
        EXPECT_EQ(result->Balance, std::optional<std::string>("480.5"));
        for (const MyBet& bet : result->Bets)
            bets.push_back(Described(bet));
    }
    EXPECT_EQ(bets, row.Bets);
}

// For round 41 the spin rules keep 9 and 8: 7 names no round, 6 and 5 are open, and 4 belongs to
// round 40. Round 0 lifts the round filter, so 7 and 4 join in. The last row needs the spin rules,
// because under WhenPresent row 7 would pass for round 39 too.
INSTANTIATE_TEST_SUITE_P(
    Table, RoundDemoRebuild,
    ::testing::Values(
        RebuildRow{"the ring wheel: only rows naming the round, by status", kSpin, 41, {"9:calm", "8:-"}},
        RebuildRow{
            "the ring wheel: every settled row for no round", kSpin, 0, {"9:calm", "8:-", "7:7", "4:true"}},
        RebuildRow{"keno: a row without a round passes, selections as JSON",
                   kKeno,
                   41,
                   {"9:\"calm\"", "8:{\"picks\":[3,9]}", "7:7"}},
        RebuildRow{"keno: another round's rows only", kKeno, 40, {"7:7", "4:true"}},
        RebuildRow{"cars: settled by time, whatever the status",
                   kCar,
                   41,
                   {"9:calm", "8:{\"picks\":[3,9]}", "7:7", "5:-"}},
        RebuildRow{"animals: by status, a row without a round passes", kAnimal, 41, {"9:calm", "8:-", "7:7"}},
        RebuildRow{"no bet of the round: nothing", kSpin, 39, {}}),
    TestNames::From(&RebuildRow::Why));

TEST(RoundDemoRebuildBets, AmountsAreWireTextsAndMissingFiguresReadZero)
{
    const auto page = Models::GameHistoryPage::FromJson(Net::JsonValue::Parse(kHistory));
    const std::optional<MyRoundResult> result = RoundDemoSettlement::Rebuild(page, kKeno, 41, std::nullopt);
    ASSERT_TRUE(result.has_value());
    ASSERT_EQ(result->Bets.size(), 3U);
    const MyBet& won = result->Bets[0];
    EXPECT_EQ(won.Stake, "10.0000");
    EXPECT_EQ(won.Multiplier, "2.55") << "the multiplier unrounded, as sent";
    EXPECT_EQ(won.Payout, "25.5000");
    EXPECT_TRUE(won.Won);
    const MyBet& voided = result->Bets[1];
    // 10.123456 is rounded to four places, giving 10.1235.
    EXPECT_EQ(voided.Stake, "10.1235");
    // Row 8 sends neither multiplier nor payout, so both figures are filled in.
    EXPECT_EQ(voided.Multiplier, "0") << "a bare zero, not a four-place one";
    EXPECT_EQ(voided.Payout, "0");
    EXPECT_FALSE(voided.Won) << "a void bet is no win";
    EXPECT_EQ(result->Balance, std::nullopt) << "no demo session, no credits";
}

// Demo routing is shared by the whole process. The constructor installs the router and the
// destructor resets it, so no later test finds demo play still on.
struct ReadWorld
{
    ReadWorld() { Net::DemoRouting::Install(router); }
    ~ReadWorld() { Net::DemoRouting::ResetForTests(); }

    FeedWorld world;
    std::shared_ptr<HistoryRouter> router = std::make_shared<HistoryRouter>("keno", kHistory);
};

TEST(RoundDemoRead, ReadsTwentyFiveRowsOfTheDemoHistoryAndCarriesTheCredits)
{
    ReadWorld w;
    DemoFeed feed(kKeno, w.world.Api, w.world.Socket);
    // The balance in the result comes from this view, not from the history rows.
    feed.UseDemoView(std::make_shared<CreditsView>("480.5000"));
    std::vector<MyRoundResult> heard;
    feed.FetchDemoSettlement(41, [&](const MyRoundResult& r) { heard.push_back(r); });
    w.world.Loop.RunUntilIdle();
    ASSERT_EQ(heard.size(), 1U);
    EXPECT_EQ(heard[0].Bets.size(), 3U);
    EXPECT_EQ(heard[0].Balance, std::optional<std::string>("480.5000"));
    EXPECT_EQ(w.router->Reads, std::vector<std::string>{"keno 25"});
}

TEST(RoundDemoRead, NothingIsReadUnlessDemoPlayRoutesThisGame)
{
    ReadWorld w;
    // The router is installed for keno, so a feed with another slug must not read from it. The
    // second feed has the right slug, but routing has been reset by then.
    DemoFeed other(kKeno, w.world.Api, w.world.Socket, "car_roulette");
    int heard = 0;
    other.FetchDemoSettlement(41, [&](const MyRoundResult&) { ++heard; });
    w.world.Loop.RunUntilIdle();
    Net::DemoRouting::ResetForTests();
    DemoFeed outside(kKeno, w.world.Api, w.world.Socket);
    outside.FetchDemoSettlement(41, [&](const MyRoundResult&) { ++heard; });
    w.world.Loop.RunUntilIdle();
    EXPECT_EQ(heard, 0);
    EXPECT_TRUE(w.router->Reads.empty());
    EXPECT_EQ(w.world.Transport->Count(), 0U) << "no request at all outside demo play";
}

TEST(RoundDemoRead, AFailedReadIsLoggedWithTheGamesPrefixAndReportsNothing)
{
    ReadWorld w;
    // Without a page the router's read fails. The handler stays silent, and the log line is the
    // only trace of it.
    w.router->SetPage(std::nullopt);
    DemoFeed feed(kKeno, w.world.Api, w.world.Socket);
    int heard = 0;
    feed.FetchDemoSettlement(41, [&](const MyRoundResult&) { ++heard; });
    w.world.Loop.RunUntilIdle();
    EXPECT_EQ(heard, 0);
    EXPECT_TRUE(w.world.Log.Contains("keno: demo settlement read failed \u2014 gone"));
}

TEST(RoundDemoRead, AnAnswerAfterTheFeedIsGoneReachesNobody)
{
    ReadWorld w;
    // The router holds its answer until Answer is called, so the feed can be destroyed while the
    // read is still under way.
    w.router->Deferred = true;
    auto feed = std::make_unique<DemoFeed>(kKeno, w.world.Api, w.world.Socket);
    int heard = 0;
    feed->FetchDemoSettlement(41, [&](const MyRoundResult&) { ++heard; });
    w.world.Loop.RunUntilIdle();
    // From here the pending answer must neither touch the destroyed feed nor call the handler.
    feed.reset();
    w.router->Answer();
    w.world.Loop.RunUntilIdle();
    EXPECT_EQ(heard, 0);
}

TEST(LiveRoundFeedBetBalance, AnAnswerWithoutABalanceReportsNoneNeverZero)
{
    FeedWorld world;
    world.SignIn(7);
    Testing::RecordingFeed feed(world.Api, world.Socket);
    // The reply is a success that lacks only the balance. The acknowledgement must leave it empty,
    // since a zero would read as a player with no money left.
    world.Transport->ReplyJson(200, R"({"betId":31,"roundId":5,"stake":"5"})");
    std::optional<BetAck> ack;
    feed.PlaceBet("calm", "5", [&](const BetAck& a) { ack = a; });
    world.Loop.RunUntilIdle();
    ASSERT_TRUE(ack.has_value());
    EXPECT_EQ(ack->Error, std::nullopt);
    EXPECT_EQ(ack->Stake, std::optional<std::string>("5.0000"));
    EXPECT_EQ(ack->Balance, std::nullopt);
}

} // namespace
} // namespace Casino::Games::Rounds
