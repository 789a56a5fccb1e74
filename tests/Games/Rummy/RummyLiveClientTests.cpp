/*
 * Tests the live rummy client against a scripted peer on the seat channel and a fake REST
 * transport. Moves go out as named calls that a test answers through the responder or by hand,
 * while pushes come in as server events; what the client raises is logged as short text lines.
 * Taking the log empties it, so each check sees only what happened since the last one. The tests
 * follow the state that the client keeps between calls: its table, its seat and the highest turn
 * number. Calls and answers move on the test loop, which has to run before most results can be
 * read.
 */
#include "Games/Rummy/RummyClientWorld.h"
#include "Games/Rummy/RummyLiveClient.h"
#include "Net/Realtime/ChannelTestSupport.h"
#include "Net/Realtime/SeatChannel.h"
#include "Net/Rest/ApiClient.h"
#include "Net/Rest/FakeTransport.h"
#include "Platform/Core/ArgumentException.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace Casino::Games::Rummy {
namespace {

using Net::Testing::AnswerCalls;
using Net::Testing::Strings;
using Testing::RummyCallbacks;
using Testing::RummyEventLog;

constexpr std::string_view kSeats = "/seats";
// The table is still waiting and has no turn, so a test that starts from this seat begins without
// a turn number.
constexpr const char* kSeatedAt42 =
    R"({"ok":true,"data":{"table":{"tableId":42,"state":"WAITING","version":1},"seatIndex":1}})";

class RummyLiveClientTest : public Net::Testing::ChannelTest
{
protected:
    // Order matters here: the context needs its API, socket and clock before the client is built
    // from it, and the event log must be attached before Go, or the "connected" line taken at the
    // end would be missed.
    RummyLiveClientTest()
    {
        MakeClient();
        // The client's own seat channel takes the "/seats" slot back from the recorder.
        client->SetChannel(kSeats, client->Seats().shared_from_this());
        SignIn();
        context.Api =
            std::make_shared<Net::ApiClient>(std::make_shared<Net::ApiConfig>(fields, "test"),
                                             std::make_shared<Net::Testing::MemoryTokenStorage>(), rest);
        context.Socket = client;
        context.Clock = &loop.Clock();
        rummy = std::make_unique<RummyLiveClient>(context);
        events = std::make_unique<RummyEventLog>(*rummy);
        Go();
        EXPECT_EQ(events->Take(), (Strings{"connected"}));
    }

    // Takes a seat at table 42 (seat 1) and forgets what that raised.
    void SeatAt42()
    {
        // The responder answers the join only. It is cleared afterwards so that later calls stay
        // open until a test answers them itself.
        responder = AnswerCalls({{"seat.join", kSeatedAt42}});
        rummy->Join("low", callbacks.OnJoin());
        loop.RunUntilIdle();
        responder = {};
        // Expects exactly one join, so a test that takes the seat again must reset the callbacks
        // first. A failed ASSERT leaves only this helper, not the test that called it.
        ASSERT_EQ(callbacks.Joins.size(), 1U);
        ASSERT_TRUE(callbacks.Joins[0].Seated);
        events->Take();
    }

    // The payloads of the moves sent so far, forgotten.
    Strings TakeActions()
    {
        Strings sent = PayloadsOf("seat.action");
        // Only the moves are erased; other calls stay on record. A move has to be answered before
        // this runs, because afterwards it can no longer be found by name.
        std::erase_if(calls, [](const Net::Testing::PeerCall& call) { return call.Name == "seat.action"; });
        return sent;
    }

    std::shared_ptr<Net::Testing::FakeTransport> rest = std::make_shared<Net::Testing::FakeTransport>();
    Client::Framework::GameContext context = Client::Framework::GameContext::Offline();
    // The log is built on a reference to the client, so it is declared after it and destroyed
    // before it.
    std::unique_ptr<RummyLiveClient> rummy;
    std::unique_ptr<RummyEventLog> events;
    RummyCallbacks callbacks;
};

TEST_F(RummyLiveClientTest, AMoveWithoutATableFailsAtOnceAndSendsNothing)
{
    rummy->Discard(5);
    // Read before the loop runs, which shows that the failure is raised inside the call itself and
    // not by a later answer.
    EXPECT_EQ(events->Take(), (Strings{"failed table_not_found | You are not at a table."}));
    loop.RunUntilIdle();
    EXPECT_TRUE(CallsNamed("seat.action").empty());
}

// The turn number goes from none to 3 by the first reply, to 7 by the push, stays 7 when the
// second reply says 5, and is cleared when the table completes. The discard and the final drop
// therefore carry no turnNo, while the draw and the declare carry 7. The table id outlives the
// completion and is still sent with the drop.
TEST_F(RummyLiveClientTest, MovesNameTheHighestTurnSeenUntilTheTableCompletes)
{
    SeatAt42();
    rummy->Discard(5);
    // Answered with a table whose turn is 3: the turn number rises to it.
    Answer(
        CallsNamed("seat.action").back(),
        R"({"ok":true,"data":{"table":{"tableId":42,"state":"IN_PROGRESS","turn":{"seatIndex":1,"turnNo":3}}}})");
    Push(kSeats, "turn.begin", R"({"tableId":42,"turnNo":7,"seatIndex":1,"deadlineInMs":15000})");
    rummy->Draw("open");
    // An older view does not lower it.
    Answer(
        CallsNamed("seat.action").back(),
        R"({"ok":true,"data":{"table":{"tableId":42,"state":"IN_PROGRESS","turn":{"seatIndex":1,"turnNo":5}}}})");
    rummy->Declare(9);
    Push(kSeats, "table.complete", R"({"tableId":42,"table":{"tableId":42,"state":"COMPLETE"}})");
    rummy->Drop();
    loop.RunUntilIdle();
    EXPECT_EQ(TakeActions(), (Strings{
                                 R"({"tableId":42,"action":{"type":"discard","card":5}})",
                                 R"({"tableId":42,"action":{"type":"draw","from":"open"},"turnNo":7})",
                                 R"({"tableId":42,"action":{"type":"declare","card":9},"turnNo":7})",
                                 R"({"tableId":42,"action":{"type":"drop"}})",
                             }));
    // Each reply raises its table, even the one with the older turn. The completion raises the
    // table first and then the complete event.
    EXPECT_EQ(events->Take(), (Strings{"table 42", "turn 1/7", "table 42", "table 42", "complete 42"}));
    ASSERT_TRUE(events->LastTurnBegan);
    EXPECT_EQ(events->LastTurnBegan->Deadline.RemainingAtReceiptMs(), 15000);
}

// Rows for table 43 expect no lines, with seat.view as the exception: it is taken whatever table
// it names. Rows for table 42 show the other limits: a null table raises nothing, a null log entry
// is skipped while its neighbours are kept, and a presence change is not announced.
TEST_F(RummyLiveClientTest, EventsOfAnotherTableAreDroppedButTheSeatViewIsAlwaysTaken)
{
    SeatAt42();
    struct Row
    {
        const char* Event;
        const char* Payload;
        Strings Lines;
    };
    const Row rows[] = {
        {"table.state", R"({"tableId":43,"table":{"tableId":43}})", {}},
        {"table.state", R"({"tableId":42,"table":{"tableId":42}})", {"table 42"}},
        {"table.state", R"({"tableId":42,"table":null})", {}},
        {"turn.begin", R"({"tableId":43,"turnNo":9,"seatIndex":0})", {}},
        {"turn.played", R"({"tableId":43,"seatIndex":0,"turnNo":9,"log":[{"type":"rummy.drew"}]})", {}},
        {"turn.played",
         R"({"tableId":42,"seatIndex":0,"turnNo":2,"auto":true,"log":[{"type":"rummy.drew"},null,{"type":"rummy.discarded"}]})",
         {"played 0/2 rummy.drew rummy.discarded auto"}},
        {"table.seated", R"({"tableId":43,"seatIndex":0,"displayName":"Bo"})", {}},
        {"table.complete", R"({"tableId":43,"table":{"tableId":43,"state":"COMPLETE"}})", {}},
        {"seat.view",
         R"({"tableId":43,"you":{"seatIndex":1,"hand":[{"id":1},{"id":2}]},"table":{},"opponents":[]})",
         {"hand 2"}},
        {"seat.presence", R"({"tableId":42,"seatIndex":0,"connected":false})", {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.Event) + " " + row.Payload);
        Push(kSeats, row.Event, row.Payload);
        EXPECT_EQ(events->Take(), row.Lines);
    }
    // None of the foreign turns moved the turn number.
    rummy->Drop();
    loop.RunUntilIdle();
    // The drop carries no turn number, so neither turn 9 of the other table nor turn 2 in this
    // table's own played event was adopted.
    EXPECT_EQ(TakeActions(), (Strings{R"({"tableId":42,"action":{"type":"drop"}})"}));
}

TEST_F(RummyLiveClientTest, TurnPlayedCarriesABoardOnlyForAnObjectSpectatorState)
{
    SeatAt42();
    // A missing and a null spectatorState both mean no board. They must not become an empty one,
    // which a reader could take for a real state.
    const std::pair<const char*, bool> rows[] = {
        {R"({"tableId":42,"seatIndex":0,"turnNo":2})", false},
        {R"({"tableId":42,"seatIndex":0,"turnNo":2,"spectatorState":null})", false},
        {R"({"tableId":42,"seatIndex":0,"turnNo":2,"spectatorState":{"closedCount":20}})", true},
    };
    for (const auto& [payload, hasBoard] : rows) {
        SCOPED_TRACE(payload);
        Push(kSeats, "turn.played", payload);
        ASSERT_FALSE(events->Played.empty());
        EXPECT_EQ(events->Played.back().Board.has_value(), hasBoard);
    }
}

// Covers the fallbacks in the wording. Without a display name the text uses "Seat" and the index,
// and a missing index reads as -1. An unseating with an unknown reason, or with none, becomes the
// plain "was removed".
TEST_F(RummyLiveClientTest, SeatEventsBecomeOneNoticeEach)
{
    SeatAt42();
    struct Row
    {
        const char* Event;
        const char* Payload;
        const char* Notice;
    };
    const Row rows[] = {
        {"table.seated", R"({"tableId":42,"seatIndex":2,"isBot":true})",
         "Seat 2 filled seat 2 \u2014 a bot, and it gives the seat up if a player arrives before the deal."},
        {"table.seated", R"({"tableId":42,"seatIndex":0,"displayName":"Ana"})", "Ana sat down at seat 0."},
        {"table.seated", R"({"tableId":42,"displayName":null})", "Seat -1 sat down at seat -1."},
        {"table.unseated", R"({"tableId":42,"seatIndex":1,"reason":"yielded_to_human"})",
         "A bot gave up seat 1 to a real player."},
        {"table.unseated", R"({"tableId":42,"seatIndex":1,"reason":"left"})", "Seat 1 left the table."},
        {"table.unseated", R"({"tableId":42,"seatIndex":3,"reason":"insufficient_funds"})",
         "Seat 3 could not cover the buy-in and was removed."},
        {"table.unseated", R"({"tableId":42,"seatIndex":3,"reason":"kicked"})", "Seat 3 was removed."},
        {"table.unseated", R"({"tableId":42,"seatIndex":3})", "Seat 3 was removed."},
        {"table.starting", R"({"tableId":42})", "The table is starting \u2014 buy-ins are being taken."},
        {"table.started", R"({"tableId":42})", "Cards are dealt."},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.Notice);
        Push(kSeats, row.Event, row.Payload);
        EXPECT_EQ(events->Take(), (Strings{std::string("notice ") + row.Notice}));
    }
    // With a table, the table comes first.
    Push(kSeats, "table.started", R"({"tableId":42,"table":{"tableId":42,"state":"IN_PROGRESS"}})");
    EXPECT_EQ(events->Take(), (Strings{"table 42", "notice Cards are dealt."}));
}

TEST_F(RummyLiveClientTest, AJoinReportsOnlyThroughItsCallback)
{
    responder = AnswerCalls({{"seat.join", R"({"ok":true,"data":{"table":{"tableId":42}}})"}});
    rummy->Join("low", callbacks.OnJoin());
    loop.RunUntilIdle();
    ASSERT_EQ(callbacks.Joins.size(), 1U);
    EXPECT_TRUE(callbacks.Joins[0].Seated);
    // The reply names no seat. The join still counts as seated, and the index stays at -1 instead
    // of falling back to 0, which is a real seat.
    EXPECT_EQ(callbacks.Joins[0].SeatIndex, -1);
    ASSERT_TRUE(callbacks.Joins[0].Table);
    EXPECT_EQ(callbacks.Joins[0].Table->Public.TableId, 42);
    EXPECT_EQ(PayloadsOf("seat.join"), (Strings{R"({"gameSlug":"rummy","level":"low"})"}));

    responder = AnswerCalls({{"seat.join", R"({"ok":false,"error":"table_full","message":"No seat."})"}});
    rummy->Join("high", callbacks.OnJoin());
    loop.RunUntilIdle();
    ASSERT_EQ(callbacks.Joins.size(), 2U);
    EXPECT_FALSE(callbacks.Joins[1].Seated);
    EXPECT_EQ(callbacks.Joins[1].Error, "table_full");
    EXPECT_EQ(callbacks.Joins[1].Message, "No seat.");
    EXPECT_FALSE(callbacks.Joins[1].Table);
    // Two joins, one line: the first raised its table, and the refused one raised no failure event
    // because its callback had already reported it.
    EXPECT_EQ(events->Take(), (Strings{"table 42"}));

    // A guest is refused before anything is sent.
    tokens->Clear();
    rummy->Join("low", callbacks.OnJoin());
    loop.RunUntilIdle();
    ASSERT_EQ(callbacks.Joins.size(), 3U);
    EXPECT_EQ(callbacks.Joins[2].Error, "unauthorized");
    EXPECT_EQ(callbacks.Joins[2].Message, "Sign in to play.");
    // Still the two joins from before, so the guest's attempt never reached the peer.
    EXPECT_EQ(PayloadsOf("seat.join").size(), 2U);
    EXPECT_TRUE(events->Take().empty());
}

// The client asks again by itself after the reconnect and names the table it remembers. The reply
// nests "you" twice: the outer one is the seat view, the inner one holds the hand. Table and hand
// are raised before "resynced", and turn 6 from the reply shows up in the next move.
TEST_F(RummyLiveClientTest, TheSeatReReadAfterAReconnectIsAdoptedAndAnnounced)
{
    SeatAt42();
    responder =
        AnswerCalls({{"seat.resync", R"({"ok":true,"data":{"table":{"tableId":42,"state":"IN_PROGRESS",
        "turn":{"seatIndex":1,"turnNo":6}},"seatIndex":1,"you":{"you":{"hand":[{"id":1}]},"table":{},"opponents":[]}}})"}});
    Reconnect();
    EXPECT_EQ(events->Take(), (Strings{"disconnected", "connected", "table 42", "hand 1", "resynced 42"}));
    EXPECT_EQ(PayloadsOf("seat.resync"), (Strings{R"({"tableId":42})"}));
    rummy->Drop();
    loop.RunUntilIdle();
    EXPECT_EQ(TakeActions(), (Strings{R"({"tableId":42,"action":{"type":"drop"},"turnNo":6})"}));
}

// The reply makes the client drop its table and seat without raising a failure. The discard is
// then refused locally, as for a player who never sat down, and the next resync goes out as "{}"
// because there is no id to name. Whatever table the server finds is adopted, here 44 at seat 0.
TEST_F(RummyLiveClientTest, AResyncThatFindsNoTableForgetsItSilently)
{
    SeatAt42();
    responder = AnswerCalls({{"seat.resync", R"({"ok":false,"error":"table_not_found"})"}});
    rummy->Resync();
    loop.RunUntilIdle();
    EXPECT_EQ(PayloadsOf("seat.resync"), (Strings{R"({"tableId":42})"}));
    EXPECT_TRUE(events->Take().empty());
    EXPECT_EQ(rummy->SeatIndex(), -1);
    rummy->Discard(1);
    EXPECT_EQ(events->Take(), (Strings{"failed table_not_found | You are not at a table."}));

    responder =
        AnswerCalls({{"seat.resync", R"({"ok":true,"data":{"table":{"tableId":44},"seatIndex":0}})"}});
    rummy->Resync();
    loop.RunUntilIdle();
    EXPECT_EQ(PayloadsOf("seat.resync").back(), "{}");
    EXPECT_EQ(events->Take(), (Strings{"table 44", "resynced 44"}));
    EXPECT_EQ(rummy->SeatIndex(), 0);
}

TEST_F(RummyLiveClientTest, AFailedLeaveKeepsTheTable)
{
    struct Row
    {
        const char* Name;
        // No value means that the call is left unanswered and has to time out.
        std::optional<const char*> Reply;
        Strings Lines;
        bool Left;
    };
    const Row rows[] = {
        {"refused",
         R"({"ok":false,"error":"hand_in_play","message":"Finish the hand."})",
         {"failed hand_in_play | Finish the hand."},
         false},
        {"unanswered", std::nullopt, {"failed timeout | The server took too long to answer."}, false},
        {"left", R"({"ok":true,"data":{"left":true}})", {}, true},
        // The server holds no seat for us: as good as left.
        {"not left", R"({"ok":true,"data":{"left":false}})", {}, true},
        {"no such table", R"({"ok":false,"error":"table_not_found"})", {}, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.Name);
        SeatAt42();
        // Cleared after the seat is taken, so that Leaves holds only this row's result and the
        // next round's join is again the first.
        callbacks = {};
        rummy->Leave(callbacks.OnLeave());
        loop.RunUntilIdle();
        if (row.Reply)
            Answer(CallsNamed("seat.leave").back(), *row.Reply);
        else
            loop.Advance(static_cast<int64_t>(fields.AckTimeoutMs) + 1);
        EXPECT_EQ(events->Take(), row.Lines);
        EXPECT_EQ(callbacks.Leaves, (std::vector<bool>{row.Left}));
        // The seat index has to agree with the callback: a leave that failed keeps seat 1, one
        // that counts as done resets it to -1.
        EXPECT_EQ(rummy->SeatIndex(), row.Left ? -1 : 1);
        // A kept table still takes the next move.
        rummy->Drop();
        loop.RunUntilIdle();
        // Closes the move of a kept table. Left open, the one from the first row would still be
        // pending when the second row runs the clock past the ack timeout.
        if (!row.Left) Answer(CallsNamed("seat.action").back(), R"({"ok":true})");
        const Strings sent = TakeActions();
        EXPECT_EQ(sent.size(), row.Left ? 0U : 1U);
        // After a real leave the drop is refused locally and raises one failure; on a kept table
        // it is sent and its plain ok raises nothing.
        EXPECT_EQ(events->Take().size(), row.Left ? 1U : 0U);
    }
}

// Three calls are open when the client is disposed. Their late answers, the two pushes and the
// calls made afterwards must all stay silent: the discard does not even raise the usual failure,
// and only the one sent before the dispose is on record.
TEST_F(RummyLiveClientTest, NothingIsRaisedAfterDisposeAndACallItEndsIsSilent)
{
    SeatAt42();
    responder = {};
    rummy->Join("high", callbacks.OnJoin());
    rummy->Leave(callbacks.OnLeave());
    rummy->Discard(4);
    loop.RunUntilIdle();
    rummy->Dispose();
    for (const char* name : {"seat.join", "seat.leave", "seat.action"})
        Answer(CallsNamed(name).back(), R"({"ok":false,"error":"late","message":"Too late."})");
    Push(kSeats, "table.state", R"({"tableId":42,"table":{"tableId":42}})");
    Push(kSeats, "balance.changed", R"({"userId":7,"balance":"5.0000"})");
    rummy->Discard(4);
    rummy->Connect();
    loop.RunUntilIdle();
    EXPECT_EQ(callbacks.Joins.size(), 1U) << "only the first join answered";
    EXPECT_TRUE(callbacks.Leaves.empty());
    EXPECT_TRUE(events->Take().empty());
    EXPECT_TRUE(CallsNamed("seat.action").size() == 1U);
}

// The signed-in player has id 7. A push for another id, without an id or in a currency the client
// does not take is dropped. An amount that cannot be read is still raised, as unknown, so the
// screen does not go on showing an old figure as current.
TEST_F(RummyLiveClientTest, OnlyThePlayersOwnBalancePushesAreRaised)
{
    struct Row
    {
        const char* Payload;
        Strings Lines;
    };
    const Row rows[] = {
        {R"({"userId":7,"balance":"12.5000"})", {"balance 12.5000"}},
        {R"({"userId":7,"balance":"nope"})", {"balance unknown"}},
        {R"({"userId":8,"balance":"99.0000"})", {}},
        {R"({"balance":"99.0000"})", {}},
        {R"({"userId":7,"balance":"99.0000","currency":"ZZZ"})", {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.Payload);
        Push(kSeats, "balance.changed", row.Payload);
        EXPECT_EQ(events->Take(), row.Lines);
    }
}

TEST_F(RummyLiveClientTest, TheConnectionAndTheBalanceReadReachTheScreen)
{
    EXPECT_FALSE(rummy->OwnsSocket());
    // The API client was built with a token storage of its own, so it needs a session here even
    // though the socket is already signed in.
    context.Api->Tokens()->Adopt(Net::Testing::SessionWith("tok-1", "refresh-1"));
    rest->ReplyJson(200, R"({"balance":"250.5","currency":"INR"})");
    rummy->Balance(callbacks.OnBalance());
    loop.RunUntilIdle();
    // The amount is brought to four decimals: "250.5" becomes "250.5000".
    EXPECT_EQ(callbacks.Balances, (Strings{"250.5000"}));
    Reconnect();
    // No seat was taken, so the reconnect adds no table, hand or resync line.
    EXPECT_EQ(events->Take(), (Strings{"disconnected", "connected"}));
}

TEST_F(RummyLiveClientTest, AClientWithoutARealtimeClientOwnsOne)
{
    // Works on a copy, which leaves the fixture's context as it was. Without a socket the client
    // makes its own, but it cannot do without an API, so a null one is refused in the constructor.
    Client::Framework::GameContext alone = context;
    alone.Socket = nullptr;
    RummyLiveClient own(alone);
    EXPECT_TRUE(own.OwnsSocket());
    alone.Api = nullptr;
    EXPECT_THROW(RummyLiveClient{alone}, Platform::ArgumentNullException);
}

} // namespace
} // namespace Casino::Games::Rummy
