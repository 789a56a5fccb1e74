/*
 * Checks how the "/seats" channel keeps its seat state, a seated flag and a table id, in step with
 * what the server answers and pushes. Calls go out through the channel, a scripted responder
 * answers them, and the tests then read the returned task, the payloads that were sent and the
 * seat state. The join, resync and leave tests fix which answers set, move, keep or clear the
 * seat; the push tests fix which events are raised and that completion of the seated table clears
 * it too. Most tests start from a seat at table 42 with version 3, so a changed id or version
 * shows where a value came from.
 */
#include "Net/Realtime/ChannelTestSupport.h"
#include "Net/Realtime/SeatChannel.h"
#include "TestNames.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace Casino::Net::Testing {
namespace {

using Models::PersonalTableView;
using Platform::Task;

constexpr std::string_view kSeats = "/seats";
constexpr const char* kSeatedAt42 =
    R"({"ok":true,"data":{"table":{"tableId":42,"version":3},"seatIndex":1}})";

// Installs the channel without connecting, so a test can decide whether to sign in first. SeatWith
// connects on demand.
class SeatChannelTest : public ChannelTest
{
protected:
    SeatChannelTest() { seats = Install<SeatChannel>(kSeats); }

    // Signs in, connects and takes a seat that the server answers with the reply.
    void SeatWith(const char* reply)
    {
        // A test may seat a second channel on a connection that is already open, so the sign-in
        // and connect steps run only once.
        if (!client->IsConnected()) {
            SignIn();
            Go();
        }
        // The join needs its own answer, but a responder set by the test before this call is put
        // back afterwards. A responder meant for the calls that follow can be set before or after
        // SeatWith.
        const Responder previous = responder;
        responder = AnswerCalls({{"seat.join", reply}});
        (void)loop.RunUntilComplete(seats->JoinAsync("rummy", "low", "Ana"));
        responder = previous;
    }

    std::shared_ptr<SeatChannel> seats;
};

TEST_F(SeatChannelTest, JoiningSignedOutRaisesTheDemandAndSendsNothing)
{
    // Connects without signing in, so the refusal comes from the missing sign-in and not from a
    // closed socket.
    Go();
    int demands = 0;
    const Platform::Subscription demand = client->SignInRequired.Subscribe([&] { ++demands; });
    const Task<std::optional<PersonalTableView>> join = seats->JoinAsync("rummy", "low", "Ana");
    loop.RunUntilIdle();
    // The failure looks like a server's 401, with status, message and path, but it is made on the
    // client: the list of calls stays empty.
    const ApiException failure = ApiFailureOf(join);
    EXPECT_EQ(failure.ErrorCode(), ApiErrorCode::Unauthorized);
    EXPECT_EQ(failure.Status(), 401);
    EXPECT_EQ(failure.Message(), "Sign in to play.");
    EXPECT_EQ(failure.Path(), "seat.join");
    EXPECT_EQ(demands, 1);
    EXPECT_TRUE(calls.empty());
    EXPECT_FALSE(seats->IsSeated());
}

TEST_F(SeatChannelTest, AJoinSeatsTheChannelAtTheReplysTableWhenItNamesOne)
{
    SeatWith(kSeatedAt42);
    EXPECT_TRUE(seats->IsSeated());
    EXPECT_EQ(seats->SeatedTableId(), 42);

    struct Row
    {
        const char* Name;
        const char* Reply;
        bool HasView;
    };
    // None of these replies names a table. The last still yields a view, so having a view and
    // learning a table id are separate outcomes.
    const Row rows[] = {
        {"no data", R"({"ok":true})", false},
        {"a JSON null data", R"({"ok":true,"data":null})", false},
        {"a view without a table", R"({"ok":true,"data":{"seatIndex":2}})", true},
    };
    // The rows share one channel that is already seated at 42, so the id expected in each row is
    // the one left by the first join, not a value from the reply.
    for (const Row& row : rows) {
        responder = AnswerCalls({{"seat.join", row.Reply}});
        const std::optional<PersonalTableView> view =
            loop.RunUntilComplete(seats->JoinAsync("ludo", "high", ""));
        EXPECT_EQ(view.has_value(), row.HasView) << row.Name;
        EXPECT_TRUE(seats->IsSeated()) << row.Name;
        EXPECT_EQ(seats->SeatedTableId(), 42) << row.Name << ": the table id stays what it was";
    }

    responder = AnswerCalls({{"seat.join", R"({"ok":false,"error":"insufficient_funds"})"}});
    const Task<std::optional<PersonalTableView>> refused = seats->JoinAsync("rummy", "vip", "Ana");
    loop.RunUntilIdle();
    EXPECT_EQ(ApiFailureOf(refused).ErrorCode(), ApiErrorCode::InsufficientFunds);
    EXPECT_EQ(seats->SeatedTableId(), 42) << "a refused join changes nothing";

    // All five joins were sent, the refused one included. An empty display name is left out of the
    // payload altogether and is not sent as an empty string.
    EXPECT_EQ(PayloadsOf("seat.join"),
              (Strings{R"({"gameSlug":"rummy","level":"low","displayName":"Ana"})",
                       R"({"gameSlug":"ludo","level":"high"})", R"({"gameSlug":"ludo","level":"high"})",
                       R"({"gameSlug":"ludo","level":"high"})",
                       R"({"gameSlug":"rummy","level":"vip","displayName":"Ana"})"}));
}

TEST_F(SeatChannelTest, AMoveSendsTheGamesActionAndTheTurnOnlyWhenGiven)
{
    SeatWith(kSeatedAt42);
    // The responder is replaced after the seat is taken and answers all three moves below with the
    // same view.
    responder =
        AnswerCalls({{"seat.action", R"({"ok":true,"data":{"table":{"tableId":42},"yourTurn":true}})"}});
    const JsonValue draw = JsonValue::Object().Set("type", "draw").Set("from", "stock");
    const std::optional<PersonalTableView> view = loop.RunUntilComplete(seats->ActAsync(42, draw));
    ASSERT_TRUE(view);
    EXPECT_TRUE(view->YourTurn);
    (void)loop.RunUntilComplete(seats->ActAsync(42, draw, 7));
    (void)loop.RunUntilComplete(seats->ActAsync(42, JsonValue()));
    // The turn number appears only in the second payload, where 7 was passed. A null action is
    // still sent as "action":null, so the key is present in each move.
    EXPECT_EQ(PayloadsOf("seat.action"),
              (Strings{R"({"tableId":42,"action":{"type":"draw","from":"stock"}})",
                       R"({"tableId":42,"action":{"type":"draw","from":"stock"},"turnNo":7})",
                       R"({"tableId":42,"action":null})"}));

    responder = AnswerCalls(
        {{"seat.action", R"({"ok":false,"error":"table_not_found","message":"That table closed."})"}});
    const Task<std::optional<PersonalTableView>> refused = seats->ActAsync(42, draw);
    loop.RunUntilIdle();
    const ApiException failure = ApiFailureOf(refused);
    EXPECT_EQ(failure.ErrorCode(), ApiErrorCode::TableNotFound);
    EXPECT_EQ(failure.Code(), "table_not_found");
    EXPECT_EQ(failure.Message(), "That table closed.");
    EXPECT_EQ(failure.Path(), "seat.action");
    EXPECT_TRUE(seats->IsSeated()) << "a refused move leaves the seat alone";
    EXPECT_EQ(seats->SeatedTableId(), 42);
}

// One answer to a resync and the state it must leave. Fails tells whether the task faults; HasView
// is read only when it does not, and Seated and TableId are checked either way.
struct ResyncCase
{
    const char* Name;
    const char* Reply;
    bool Fails;
    bool HasView;
    bool Seated;
    int64_t TableId;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the row's name in place
// of its raw bytes.
void PrintTo(const ResyncCase& row, std::ostream* out)
{
    *out << row.Name;
}

class SeatChannelResyncTest : public SeatChannelTest, public ::testing::WithParamInterface<ResyncCase>
{
};

// Each row starts seated at 42 and resyncs that table, so an expected 42 means unchanged, 7 means
// moved and 0 means cleared.
TEST_P(SeatChannelResyncTest, TheAnswerMovesTheSeatStateAsItSays)
{
    const ResyncCase& row = GetParam();
    SeatWith(kSeatedAt42);
    responder = AnswerCalls({{"seat.resync", row.Reply}});
    const Task<std::optional<PersonalTableView>> resync = seats->ResyncAsync(42);
    loop.RunUntilIdle();
    ASSERT_TRUE(resync.IsCompleted());
    // A refusal does not always fault the task. For "table_not_found" the resync completes
    // successfully with no view and clears the seat, while "server_busy" faults and leaves the
    // seat at 42.
    if (row.Fails) {
        EXPECT_EQ(ApiFailureOf(resync).Path(), "seat.resync");
    } else {
        ASSERT_TRUE(resync.IsCompletedSuccessfully());
        EXPECT_EQ(resync.Result().has_value(), row.HasView);
    }
    EXPECT_EQ(seats->IsSeated(), row.Seated);
    EXPECT_EQ(seats->SeatedTableId(), row.TableId);
    EXPECT_EQ(PayloadsOf("seat.resync"), (Strings{R"({"tableId":42})"}));
}

INSTANTIATE_TEST_SUITE_P(
    Answers, SeatChannelResyncTest,
    ::testing::Values(
        ResyncCase{"table_not_found", R"({"ok":false,"error":"table_not_found"})", false, false, false, 0},
        ResyncCase{"another_refusal", R"({"ok":false,"error":"server_busy"})", true, false, true, 42},
        ResyncCase{"a_view_at_another_table", R"({"ok":true,"data":{"table":{"tableId":7}}})", false, true,
                   true, 7},
        ResyncCase{"no_view", R"({"ok":true})", false, false, true, 42},
        ResyncCase{"a_view_without_a_table", R"({"ok":true,"data":{"yourTurn":true}})", false, true, true,
                   42}),
    TestNames::From(&ResyncCase::Name));

// One way for a leave to end. Left and FailureCode exclude each other: a row with a Left value
// expects a result, and a row without one expects a failure with that code, even when the server
// did answer.
struct LeaveCase
{
    const char* Name;
    CallEnd End;
    // The answer, when the call is answered.
    const char* Reply;
    // The answered "left", or none when the call fails.
    std::optional<bool> Left;
    // The failure's code, when the call fails.
    const char* FailureCode;
    // Only a seat the server says it no longer holds is forgotten.
    bool Kept;
};

void PrintTo(const LeaveCase& row, std::ostream* out)
{
    *out << row.Name;
}

class SeatChannelLeaveTest : public SeatChannelTest, public ::testing::WithParamInterface<LeaveCase>
{
};

TEST_P(SeatChannelLeaveTest, TheSeatIsForgottenOnlyWhenTheServerAnsweredAndAReconnectResyncsAKeptOne)
{
    const LeaveCase& row = GetParam();
    SeatWith(kSeatedAt42);
    std::vector<int32_t> resynced;
    const Platform::Subscription onResynced = seats->Resynced.Subscribe(
        [&](const PersonalTableView& view) { resynced.push_back(view.Table ? view.Table->Version : -1); });
    // The resync is answered in every row, so an unwanted resync after a forgotten seat would show
    // up as a recorded version. Returning no value leaves the call open, which the rows without an
    // answer need.
    responder = [&row](const PeerCall& call) -> std::optional<std::string> {
        if (call.Name == "seat.resync") return R"({"ok":true,"data":{"table":{"tableId":42,"version":9}}})";
        if (call.Name == "seat.leave" && row.End == CallEnd::Answered) return std::string(row.Reply);
        return std::nullopt;
    };

    Platform::CancellationTokenSource cancel;
    const Task<bool> leave = seats->LeaveAsync(cancel.Token());
    // Brings about the row's ending: an answer, the time-out, a dropped link or the caller's
    // cancel. The token source is handed over because the cancelled row has to trigger it while
    // the leave is waiting.
    EndCall(row.End, cancel);
    ASSERT_TRUE(leave.IsCompleted());
    // Tests whether a value is present, not whether it is true. The "not_left" row holds false and
    // still takes this branch, where the result false is compared.
    if (row.Left) {
        ASSERT_TRUE(leave.IsCompletedSuccessfully());
        EXPECT_EQ(leave.Result(), *row.Left);
    } else {
        EXPECT_EQ(ApiFailureOf(leave).Code(), row.FailureCode);
    }
    // "no_such_table" is the row where both happen: the task fails with its code, and the seat is
    // forgotten all the same.
    EXPECT_EQ(seats->IsSeated(), row.Kept);
    EXPECT_EQ(seats->SeatedTableId(), row.Kept ? 42 : 0);
    EXPECT_EQ(PayloadsOf("seat.leave"), (Strings{"{}"}));

    // A dropped link has already led to a new connection by now, so the current socket is the one
    // to inspect. The other endings leave the link up and need a reconnect of their own.
    const ScriptedWebSocket& next = row.End == CallEnd::LinkDropped ? *current : Reconnect();
    EXPECT_EQ(PayloadsOf("seat.resync", &next), row.Kept ? Strings{R"({"tableId":42})"} : Strings{});
    // Version 9 comes from the resync answer, as the join gave 3. A kept seat is resynced exactly
    // once and a forgotten one not at all.
    EXPECT_EQ(resynced, row.Kept ? std::vector<int32_t>{9} : std::vector<int32_t>{});
    EXPECT_EQ(seats->IsSeated(), row.Kept);
    EXPECT_EQ(client->PendingAckCount(), 0U);
}

INSTANTIATE_TEST_SUITE_P(
    Ends, SeatChannelLeaveTest,
    ::testing::Values(
        LeaveCase{"left", CallEnd::Answered, R"({"ok":true,"data":{"left":true}})", true, nullptr, false},
        // The server holds no seat for us: nothing left to resync.
        LeaveCase{"not_left", CallEnd::Answered, R"({"ok":true,"data":{"left":false}})", false, nullptr,
                  false},
        LeaveCase{"no_left_in_the_answer", CallEnd::Answered, R"({"ok":true,"data":{}})", false, nullptr,
                  false},
        LeaveCase{"refused", CallEnd::Answered, R"({"ok":false,"error":"table_busy"})", std::nullopt,
                  "table_busy", true},
        // Refused because the server holds no such seat (it restarted): nothing left to resync.
        LeaveCase{"no_such_table", CallEnd::Answered, R"({"ok":false,"error":"table_not_found"})",
                  std::nullopt, "table_not_found", false},
        LeaveCase{"no_answer", CallEnd::Unanswered, nullptr, std::nullopt, "timeout", true},
        LeaveCase{"link_dropped", CallEnd::LinkDropped, nullptr, std::nullopt, "socket_disconnected", true},
        LeaveCase{"cancelled", CallEnd::Cancelled, nullptr, std::nullopt, "cancelled", true}),
    TestNames::From(&LeaveCase::Name));

TEST_F(SeatChannelTest, ATableCompletesTheSeatOnlyWhenItIsTheSeatedTable)
{
    struct Row
    {
        const char* Name;
        const char* JoinReply;
        const char* Payload;
        bool SeatedAfter;
    };
    // The third row compares 0 with 0: the join gave no table id and the event has none, which
    // counts as the same table, so the seat is cleared.
    const Row rows[] = {
        {"another table", kSeatedAt42, R"({"tableId":41})", true},
        {"the seated table", kSeatedAt42, R"({"tableId":42})", false},
        // Seated from a reply without a table: id 0, and a missing "tableId" reads 0.
        {"no table id on either side", R"({"ok":true})", R"({"result":{}})", false},
    };
    for (const Row& row : rows) {
        // A newly installed channel keeps the seat state of the row before out of this one. The
        // connection is reused, since SeatWith finds the client connected.
        seats = Install<SeatChannel>(kSeats);
        SeatWith(row.JoinReply);
        std::optional<bool> seatedWhenRaised;
        // The seat is read inside the handler, because a check after the push could not tell
        // whether it was cleared before or after the event was raised.
        const Platform::Subscription handler = seats->TableComplete.Subscribe(
            [&](const Models::SeatEvent&) { seatedWhenRaised = seats->IsSeated(); });
        Push(kSeats, "table.complete", row.Payload);
        ASSERT_TRUE(seatedWhenRaised) << row.Name << ": raised in every case";
        EXPECT_EQ(*seatedWhenRaised, row.SeatedAfter) << row.Name << ": the seat is cleared before the event";
        EXPECT_EQ(seats->IsSeated(), row.SeatedAfter) << row.Name;
    }
}

TEST_F(SeatChannelTest, PushedEventsAreRaisedInOrderAndOnlyCompletionTouchesTheSeat)
{
    SeatWith(kSeatedAt42);
    Strings seen;
    std::vector<Platform::Subscription> handlers;
    const auto record = [&](Platform::Event<const Models::SeatEvent&>& event) {
        handlers.push_back(event.Subscribe(
            [&](const Models::SeatEvent& e) { seen.push_back(e.Name + " " + std::to_string(e.TableId)); }));
    };
    // One list can hold these pointers because the nine events share the same type. The two events
    // with other payload types, SeatView and BalanceChanged, are subscribed separately below.
    for (auto* event : {&seats->TableState, &seats->TableSeated, &seats->TableUnseated, &seats->TableStarting,
                        &seats->TableStarted, &seats->TurnBegin, &seats->TurnPlayed, &seats->TableComplete,
                        &seats->SeatPresence}) {
        record(*event);
    }
    handlers.push_back(seats->SeatView.Subscribe([&](const std::optional<Models::SeatGameView>& view) {
        seen.push_back("view " + (view ? view->You.ToJson() : std::string("none")));
    }));
    handlers.push_back(seats->BalanceChanged.Subscribe(
        [&](const Models::BalanceChangedEvent& e) { seen.push_back("balance " + e.Balance.ToString()); }));

    // "table.complete" is missing here on purpose of order: it ends the seat, so it is pushed
    // last, after the check that these eight leave the seat alone.
    const char* names[] = {"table.state",   "table.seated", "table.unseated", "table.starting",
                           "table.started", "turn.begin",   "turn.played",    "seat.presence"};
    for (const char* name : names)
        Push(kSeats, name, R"({"tableId":42,"seatIndex":1})");
    EXPECT_TRUE(seats->IsSeated()) << "not even the player's own unseating touches the seat";

    // The four pushes cover where a view is taken from: the "view" member wins over a "you" beside
    // it, a payload with "opponents" is itself the view, an object under "you" is the view, and a
    // payload with none of these raises the event with an empty optional.
    Push(kSeats, "seat.view", R"({"view":{"you":"picked view"},"you":"not this"})");
    Push(kSeats, "seat.view", R"({"opponents":[],"you":"the payload itself"})");
    Push(kSeats, "seat.view", R"({"you":{"you":"from you"}})");
    Push(kSeats, "seat.view", R"({"tableId":42})");
    Push(kSeats, "balance.changed", R"({"balance":"12.0000"})");
    Push(kSeats, "table.complete", R"({"tableId":42})");

    // All handlers write to one list, so this compares the order across different events as well
    // as their content. The balance keeps its four decimals, "12.0000".
    EXPECT_EQ(seen, (Strings{"table.state 42", "table.seated 42", "table.unseated 42", "table.starting 42",
                             "table.started 42", "turn.begin 42", "turn.played 42", "seat.presence 42",
                             R"(view "picked view")", R"(view "the payload itself")", R"(view "from you")",
                             "view none", "balance 12.0000", "table.complete 42"}));
    EXPECT_FALSE(seats->IsSeated());
}

TEST_F(SeatChannelTest, UnknownEventsAndPayloadsThatAreNoObjectAreDroppedWithALogLine)
{
    // No sign-in and no seat are needed here: pushed events reach the channel on any open
    // connection.
    Go();
    int raised = 0;
    const Platform::Subscription a = seats->TableState.Subscribe([&](const Models::SeatEvent&) { ++raised; });
    const Platform::Subscription b =
        seats->BalanceChanged.Subscribe([&](const Models::BalanceChangedEvent&) { ++raised; });
    Push(kSeats, "table.paused", "{}");
    EXPECT_TRUE(log.Contains("[socket] unhandled /seats event 'table.paused'"));
    // The payloads 42 and null are valid JSON, so it is the check for an object that drops them,
    // not the parser.
    Push(kSeats, "table.state", "42");
    EXPECT_TRUE(log.Contains("[socket] dropped /seats event 'table.state': its payload is not an object"));
    Push(kSeats, "balance.changed", "null");
    EXPECT_TRUE(
        log.Contains("[socket] dropped /seats event 'balance.changed': its payload is not an object"));
    // Nothing reached a handler, and a dropped event is a log line rather than a reported error.
    EXPECT_EQ(raised, 0);
    EXPECT_TRUE(errors.empty());
}

} // namespace
} // namespace Casino::Net::Testing
