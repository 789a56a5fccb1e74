/*
 * Follows a bonus pick through both wheels' live feeds: sending the choice, reading back the pick
 * view, and finding which bets of a round can be picked for. In live play a pick travels as a
 * "round.action" over the socket, while views and history are REST reads. With a demo router
 * installed on the Api, the same calls go to that router instead. PickWorld scripts the socket's
 * answers, the transport scripts the REST ones, and PickRouter records what demo play was asked,
 * so a test can check both the result and the route it took.
 */
#include "Games/CrazyTime/LiveCrazyTimeFeed.h"
#include "Games/NeonTime/LiveNeonTimeFeed.h"

#include "GameKit/GameShows/ShowFeedWorld.h"
#include "GameKit/Rounds/DemoRouterFakes.h"
#include "TestNames.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Casino::Games::GameShows {
namespace {

using CrazyTime::CtPickAck;
using CrazyTime::CtPickView;
using CrazyTime::LiveCrazyTimeFeed;
using NeonTime::LiveNeonTimeFeed;
using NeonTime::NtPickAck;
using NeonTime::NtPickView;
using Testing::SentCall;
using Testing::ShowSocketWorld;

// Demo play on one slug whose pick and bet-read routes answer and write down what they were asked.
class PickRouter final : public Rounds::Testing::FailingDemoRouter
{
public:
    // Routes that are not overridden below keep the base class's behaviour, with "no route" as its
    // text.
    explicit PickRouter(std::string slug) : FailingDemoRouter(std::move(slug), "no route") {}

    // Echoes the handle inside "action", while the outer "betId" is a string of another form. An
    // acknowledgement with the numeric handle must therefore have been read from the nested
    // object. The index is fixed at 7 whatever the action says, so callers pick 7 to match.
    Platform::Task<Net::JsonValue> ActAsync(Net::ApiClient*, std::string slug, int64_t handle,
                                            Net::JsonValue action, Platform::CancellationToken) override
    {
        Asked.push_back("act " + slug + " " + std::to_string(handle) + " " + action.ToJson());
        return Platform::Task<Net::JsonValue>::FromResult(Net::JsonValue::Parse(
            R"({"betId":"demo_bet_1","balance":"480","action":{"betId":)" + std::to_string(handle) +
            R"(,"bonus":"cash_hunt","pick":{"kind":"index","index":7}}})"));
    }
    // The outer "pick" is null and the one inside "view" has index 4, so a caller that reports 4
    // has read the view and not the bet around it.
    Platform::Task<Net::JsonValue> BetStateAsync(Net::ApiClient*, std::string slug, int64_t handle,
                                                 Platform::CancellationToken) override
    {
        Asked.push_back("bet " + slug + " " + std::to_string(handle));
        return Platform::Task<Net::JsonValue>::FromResult(Net::JsonValue::Parse(
            R"({"betId":)" + std::to_string(handle) +
            R"(,"roundId":9,"pick":null,"view":{"kind":"pick","pickKind":"index","bonus":"bazaar_dash",)"
            R"("targets":100,"pick":{"kind":"index","index":4}}})"));
    }
    // One open bet on round 9, with the id 61 that no other canned reply uses, so the result can
    // be traced to this route.
    Platform::Task<Net::JsonValue> HistoryAsync(Net::ApiClient*, std::string slug, int32_t limit,
                                                Platform::CancellationToken) override
    {
        Asked.push_back("history " + slug + " " + std::to_string(limit));
        return Platform::Task<Net::JsonValue>::FromResult(Net::JsonValue::Parse(
            R"({"bets":[{"betId":61,"roundId":9,"stake":"10","status":"open","selection":"bazaar_dash"}]})"));
    }

    // One line per call in the order received, such as "bet crazy_time 5". Tests compare the whole
    // list, so an extra call fails them too.
    std::vector<std::string> Asked;
};

// A world whose "/rt" answers each round action with the reply given.
struct PickWorld : ShowSocketWorld
{
    // The reply is used for every round action, whichever bet or game it names. With nullopt the
    // actions stay unanswered, which suits tests that read over REST. Replacing the responder also
    // drops the default acceptance of "round.subscribe", so a join made in this world gets no
    // answer.
    explicit PickWorld(std::optional<std::string> actionReply)
    {
        SignIn(7);
        Responder = [reply = std::move(actionReply)](const SentCall& call) -> std::optional<std::string> {
            if (call.Name == "round.action") return reply;
            return std::nullopt;
        };
        Connect();
    }
};

TEST(ShowPicks, ATargetPickIsTheBetsRoundAction)
{
    PickWorld world(
        R"({"ok":true,"betId":42,"roundId":9,"bonus":"cash_hunt","pick":{"kind":"index","index":7},)"
        R"("replacedEarlierPick":true})");
    LiveCrazyTimeFeed feed(world.Api, world.Socket);
    std::vector<CtPickAck> acks;
    feed.PickTarget(42, 7, [&](const CtPickAck& a) { acks.push_back(a); });
    world.Loop.RunUntilIdle();
    // The payload is compared as exact text. The bet id stands beside "action", not inside it, and
    // the slug comes from the feed, since PickTarget is given only the bet and the index.
    EXPECT_EQ(world.PayloadsOf("round.action"),
              std::vector<std::string>{
                  R"({"gameSlug":"crazy_time","betId":42,"action":{"type":"pick","index":7}})"});
    ASSERT_EQ(acks.size(), 1U);
    EXPECT_TRUE(acks[0].Ok);
    EXPECT_EQ(acks[0].Index, 7);
    EXPECT_EQ(acks[0].PickKind, "index");
    EXPECT_TRUE(acks[0].ReplacedEarlierPick);
}

TEST(ShowPicks, AFlapperPickSendsItsColourOrNull)
{
    PickWorld world(R"({"ok":true,"betId":42,"pick":{"kind":"flapper","flapper":"green"}})");
    LiveCrazyTimeFeed feed(world.Api, world.Socket);
    std::vector<CtPickAck> acks;
    feed.PickFlapper(42, "green", [&](const CtPickAck& a) { acks.push_back(a); });
    // A pick without a colour is still sent, with an explicit null rather than a missing key, and
    // a null callback must not stop it. The single acknowledgement below belongs to bet 42.
    feed.PickFlapper(43, std::nullopt, nullptr);
    world.Loop.RunUntilIdle();
    EXPECT_EQ(world.PayloadsOf("round.action"),
              (std::vector<std::string>{
                  R"({"gameSlug":"crazy_time","betId":42,"action":{"type":"pick","flapper":"green"}})",
                  R"({"gameSlug":"crazy_time","betId":43,"action":{"type":"pick","flapper":null}})"}));
    ASSERT_EQ(acks.size(), 1U);
    EXPECT_EQ(acks[0].Flapper, "green");
    // -1 marks the lack of an index, since 0 could be taken for a real target.
    EXPECT_EQ(acks[0].Index, -1);
}

// One refusal as the server sends it, with the code and the text that both wheels'
// acknowledgements must show.
struct RefusalRow
{
    const char* Why;
    const char* Reply;
    const char* Error;
    const char* Message;
};

class ShowPickRefusal : public ::testing::TestWithParam<RefusalRow>
{
};

TEST_P(ShowPickRefusal, CarriesTheServersCodeAndText)
{
    const RefusalRow& row = GetParam();
    PickWorld world(row.Reply);
    // Both feeds share one socket and get the same refusal, so the differing bet ids, 42 and 43,
    // show that each answer finds its own caller.
    LiveCrazyTimeFeed crazy(world.Api, world.Socket);
    LiveNeonTimeFeed neon(world.Api, world.Socket);
    std::optional<CtPickAck> ct;
    std::optional<NtPickAck> nt;
    crazy.PickTarget(42, 7, [&](const CtPickAck& a) { ct = a; });
    neon.PickStall(43, 2, [&](const NtPickAck& a) { nt = a; });
    world.Loop.RunUntilIdle();
    ASSERT_TRUE(ct && nt);
    EXPECT_FALSE(ct->Ok);
    // The replies name no bet, so this id has to come from the call. A screen can thus still tell
    // which pick was refused.
    EXPECT_EQ(ct->BetId, 42);
    EXPECT_EQ(ct->Error, row.Error);
    EXPECT_EQ(ct->Message, row.Message);
    EXPECT_EQ(ct->PickKind, "") << "a refused pick records none";
    EXPECT_FALSE(nt->Ok);
    EXPECT_EQ(nt->BetId, 43);
    EXPECT_EQ(nt->Error, row.Error);
    EXPECT_EQ(nt->Message, row.Message);
}

// The second row has no "message", and the feed must then supply a text of its own while keeping
// the server's code.
INSTANTIATE_TEST_SUITE_P(
    Table, ShowPickRefusal,
    ::testing::Values(
        RefusalRow{"with the server's message",
                   R"({"ok":false,"error":"validation_error","message":"The window is closed."})",
                   "validation_error", "The window is closed."},
        RefusalRow{"without one", R"({"ok":false,"error":"not_found"})", "not_found",
                   "That cash-out was not accepted."}),
    TestNames::From(&RefusalRow::Why));

TEST(ShowPicks, ANeonTimeStallPickIsItsIndex)
{
    PickWorld world(R"({"ok":true,"betId":43,"bonus":"bazaar_dash","pick":{"kind":"index","index":2}})");
    LiveNeonTimeFeed feed(world.Api, world.Socket);
    std::optional<NtPickAck> ack;
    feed.PickStall(43, 2, [&](const NtPickAck& a) { ack = a; });
    world.Loop.RunUntilIdle();
    // What PickStall calls a stall goes out as a plain "index", in the same shape as the other
    // wheel's target.
    EXPECT_EQ(world.PayloadsOf("round.action"),
              std::vector<std::string>{
                  R"({"gameSlug":"neon_time","betId":43,"action":{"type":"pick","index":2}})"});
    ASSERT_TRUE(ack);
    EXPECT_TRUE(ack->Ok);
    EXPECT_EQ(ack->Index, 2);
}

// A demo bet's handle means nothing to the live server: both wheels keep it with the demo layer.
TEST(ShowPicks, InDemoPlayBothWheelsPickAndReadThroughTheDemoLayer)
{
    // This socket reply would accept a pick but carries no bet or index. If a demo pick went to
    // the live server by mistake, the checks on both would fail.
    PickWorld world(R"({"ok":true})");
    auto crazyRouter = std::make_shared<PickRouter>("crazy_time");
    world.Api->SetDemoRouter(crazyRouter);
    LiveCrazyTimeFeed crazy(world.Api, world.Socket);
    std::optional<CtPickAck> ct;
    std::optional<CtPickView> ctView;
    crazy.PickTarget(5, 7, [&](const CtPickAck& a) { ct = a; });
    crazy.FetchPickView(5, [&](const CtPickView& v) { ctView = v; });
    world.Loop.RunUntilIdle();
    ASSERT_TRUE(ct && ctView);
    EXPECT_TRUE(ct->Ok);
    EXPECT_EQ(ct->BetId, 5) << "read from the reply's action";
    EXPECT_EQ(ct->Index, 7);
    EXPECT_TRUE(ctView->Ok);
    EXPECT_EQ(ctView->Index, 4);

    // The router is swapped only after the loop has gone idle, so the first wheel's calls are
    // already recorded with their own router.
    auto neonRouter = std::make_shared<PickRouter>("neon_time");
    world.Api->SetDemoRouter(neonRouter);
    LiveNeonTimeFeed neon(world.Api, world.Socket);
    std::optional<NtPickAck> nt;
    std::optional<NtPickView> ntView;
    neon.PickStall(6, 7, [&](const NtPickAck& a) { nt = a; });
    neon.FetchPickView(6, [&](const NtPickView& v) { ntView = v; });
    world.Loop.RunUntilIdle();
    ASSERT_TRUE(nt && ntView);
    EXPECT_TRUE(nt->Ok);
    EXPECT_EQ(nt->Index, 7);
    EXPECT_TRUE(ntView->Ok);

    // The full lists fix the order too: the pick reaches the router before the read, as the calls
    // were made, and the handle is passed on unchanged.
    EXPECT_EQ(crazyRouter->Asked, (std::vector<std::string>{R"(act crazy_time 5 {"type":"pick","index":7})",
                                                            "bet crazy_time 5"}));
    EXPECT_EQ(neonRouter->Asked,
              (std::vector<std::string>{R"(act neon_time 6 {"type":"pick","index":7})", "bet neon_time 6"}));
    EXPECT_TRUE(world.PayloadsOf("round.action").empty()) << "nothing reached the live server";
    EXPECT_TRUE(world.Transport->Requests().empty());
}

TEST(ShowPicks, APickViewIsReadOverRestAndAFailureOpensNothing)
{
    PickWorld world(std::nullopt);
    LiveCrazyTimeFeed crazy(world.Api, world.Socket);
    LiveNeonTimeFeed neon(world.Api, world.Socket);
    // Here the view is nested under the reply's "pick", and the inner "pick" of null means that no
    // choice has been recorded yet. The two 404s behind it serve the next two reads in turn.
    world.Transport->ReplyJson(200, R"({"pick":{"betId":42,"bonus":"cash_hunt","kind":"index","targets":108,)"
                                    R"("closesInMs":9000,"pick":null}})");
    world.Transport->ReplyJson(404, R"({"error":"bet_not_found","message":"No such bet."})");
    world.Transport->ReplyJson(404, R"({"error":"bet_not_found","message":"No such bet."})");
    std::vector<CtPickView> views;
    std::optional<NtPickView> ntView;
    crazy.FetchPickView(42, [&](const CtPickView& v) { views.push_back(v); });
    // Each read is run to its end before the next begins, so that the queued replies and the
    // recorded requests line up by position.
    world.Loop.RunUntilIdle();
    crazy.FetchPickView(43, [&](const CtPickView& v) { views.push_back(v); });
    world.Loop.RunUntilIdle();
    neon.FetchPickView(44, [&](const NtPickView& v) { ntView = v; });
    world.Loop.RunUntilIdle();
    ASSERT_EQ(views.size(), 2U);
    EXPECT_TRUE(views[0].IsOpen());
    // The time left is kept as it stood on receipt, so 9000 can be compared exactly, however the
    // clock moves.
    EXPECT_EQ(views[0].ClosesIn.RemainingAtReceiptMs(), 9000);
    // A failed read still calls back, with a view that is neither open nor picked. The bet id 43
    // comes from the call, because the error body names none.
    EXPECT_FALSE(views[1].Ok);
    EXPECT_EQ(views[1].BetId, 43);
    EXPECT_EQ(views[1].Error, "bet_not_found");
    EXPECT_FALSE(views[1].IsOpen());
    EXPECT_FALSE(views[1].HasRecordedPick());
    ASSERT_TRUE(ntView);
    EXPECT_FALSE(ntView->Ok);
    EXPECT_EQ(ntView->Index, -1);
    EXPECT_FALSE(ntView->HasRecordedPick());
    ASSERT_EQ(world.Transport->Requests().size(), 3U);
    EXPECT_TRUE(world.Transport->Requests()[0].Url.ends_with("/games/crazy_time/bets/42"));
    EXPECT_TRUE(world.Transport->Requests()[2].Url.ends_with("/games/neon_time/bets/44"));
}

// Read for round 9, bet 71 claims cash_hunt and 72 comes too late for it, though its selection is
// an object instead of a string. 73 is on coin_flip, which isn't kept, 74 belongs to round 8 and
// 75 names no round. That leaves 76 for crazy_time, so the map is cash_hunt to 71 and crazy_time
// to 76.
constexpr const char* kRoundNine =
    R"({"bets":[)"
    R"({"betId":71,"roundId":9,"stake":"10","status":"open","selection":"cash_hunt"},)"
    R"({"betId":72,"roundId":9,"stake":"10","status":"open","selection":{"position":"cash_hunt"}},)"
    R"({"betId":73,"roundId":9,"stake":"10","status":"open","selection":"coin_flip"},)"
    R"({"betId":74,"roundId":8,"stake":"10","status":"won","selection":"crazy_time"},)"
    R"({"betId":75,"stake":"10","status":"open","selection":"crazy_time"},)"
    R"({"betId":76,"roundId":9,"stake":"10","status":"open","selection":{"position":"crazy_time"}}]})";

TEST(ShowPickableBets, MapsTheFirstBetOnEachPickablePositionOfTheRound)
{
    PickWorld world(std::nullopt);
    LiveCrazyTimeFeed feed(world.Api, world.Socket);
    world.Transport->ReplyJson(200, kRoundNine);
    std::optional<PickableBets> bets;
    feed.FetchPickableBets(9, [&](const PickableBets& b) { bets = b; });
    world.Loop.RunUntilIdle();
    ASSERT_TRUE(bets);
    EXPECT_EQ(*bets, (PickableBets{{"cash_hunt", 71}, {"crazy_time", 76}}));
    ASSERT_EQ(world.Transport->Requests().size(), 1U);
    // The filtering by round happens in the feed: the request asks for the latest history with a
    // limit of 20 and the round is matched afterwards.
    EXPECT_NE(world.Transport->Requests()[0].Url.find("/games/crazy_time/history?limit=20"),
              std::string::npos);
}

TEST(ShowPickableBets, AFailedReadAnswersTheEmptyMap)
{
    PickWorld world(std::nullopt);
    LiveNeonTimeFeed feed(world.Api, world.Socket);
    world.Transport->ReplyJson(500, R"({"error":"internal_error"})");
    std::optional<PickableBets> bets;
    feed.FetchPickableBets(9, [&](const PickableBets& b) { bets = b; });
    world.Loop.RunUntilIdle();
    ASSERT_TRUE(bets);
    // The callback is reached with an empty map, so a caller can't tell a failed read from a round
    // without pickable bets.
    EXPECT_TRUE(bets->empty());
}

TEST(ShowPickableBets, AGuestOutsideDemoPlayHearsTheEmptyMapAtOnce)
{
    ShowSocketWorld world;
    LiveCrazyTimeFeed crazy(world.Api, world.Socket);
    LiveNeonTimeFeed neon(world.Api, world.Socket);
    int answers = 0;
    // An empty map adds 1 and a filled one adds 100, so the total of 2 means that both feeds
    // answered once and with nothing.
    crazy.FetchPickableBets(9, [&](const PickableBets& b) { answers += b.empty() ? 1 : 100; });
    neon.FetchPickableBets(9, [&](const PickableBets& b) { answers += b.empty() ? 1 : 100; });
    EXPECT_EQ(answers, 2) << "before they return";
    world.Loop.RunUntilIdle();
    EXPECT_TRUE(world.Transport->Requests().empty());
}

TEST(ShowPickableBets, AGuestInDemoPlayReadsTheDemoHistoryOnBothWheels)
{
    // Nobody signs in here: the demo router alone is what turns the guest's immediate empty answer
    // into a real read.
    ShowSocketWorld world;
    auto router = std::make_shared<PickRouter>("neon_time");
    world.Api->SetDemoRouter(router);
    LiveNeonTimeFeed feed(world.Api, world.Socket);
    std::optional<PickableBets> bets;
    feed.FetchPickableBets(9, [&](const PickableBets& b) { bets = b; });
    world.Loop.RunUntilIdle();
    ASSERT_TRUE(bets);
    // The round asked for is 9, the same as in the router's single bet; with another round the map
    // would come out empty.
    EXPECT_EQ(*bets, (PickableBets{{"bazaar_dash", 61}}));
    EXPECT_EQ(router->Asked, std::vector<std::string>{"history neon_time 20"});
}

} // namespace
} // namespace Casino::Games::GameShows
