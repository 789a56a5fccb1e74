/*
 * Checks how the socket client pairs emitted frames with their acknowledgements, and what it does
 * with frames it cannot use. An acknowledged emit gets a numbered id and waits in a pending list
 * until a reply, the time-out, a cancel or the loss of the connection ends it. The tests play the
 * server through a scripted socket, move time by hand, and then compare the frames sent, the
 * finished tasks, the pending count and the log. Further tests cover event dispatch to the
 * channels, what the log may show, and a restore that waits for a reply while the connection is
 * being set up.
 */
#include "Net/Realtime/SocketClientTestSupport.h"
#include "TestNames.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace Casino::Net::Testing {
namespace {

using Platform::Task;

// The 1 before the array is the acknowledgement id. It matches only when this is the first
// acknowledged emit of a new client, so a test that compares against this frame must not send
// another one before it.
constexpr const char* kSubscribeFrame = R"(42/rt,1["round.subscribe",{"gameSlug":"crash"}])";
constexpr const char* kLabel = "/rt/round.subscribe";

JsonValue CrashSlug()
{
    return JsonValue::Object().Set("gameSlug", "crash");
}

// How a call is brought to its end. CancelledBefore, NotOpen and SendFails are arranged before the
// emit, while the other four happen while the call is waiting.
enum class Ending
{
    Reply,
    TimeOut,
    Cancel,
    CancelledBefore,
    Disconnect,
    NotOpen,
    SendFails,
};

// What the caller sees: a JSON value, an ApiException, or another exception passed through from
// the platform layer.
enum class Outcome
{
    Value,
    Api,
    Platform,
};

// One ending with its expected result. Kind decides which fields are compared: Code and Path count
// only for Api, and Text is read in all three cases. Sent tells whether a frame went out.
struct AckCase
{
    const char* Name;
    Ending How;
    Outcome Kind;
    const char* Code;
    // The reply's JSON for a value, else the failure's message.
    const char* Text;
    const char* Path;
    bool Sent;
};

// Called twice for each row, once after the ending and once after later disturbances, so it only
// reads the task. A failed ASSERT here returns from this helper and not from the test that called
// it.
void ExpectOutcome(const Task<JsonValue>& call, const AckCase& row)
{
    ASSERT_TRUE(call.IsCompleted());
    if (row.Kind == Outcome::Value) {
        ASSERT_TRUE(call.IsCompletedSuccessfully());
        EXPECT_EQ(call.Result().ToJson(), row.Text);
        return;
    }
    ASSERT_TRUE(call.IsFaulted()) << "failures are faults, never a silent cancel";
    if (row.Kind == Outcome::Api) {
        const std::optional<ApiException> error = ApiFailure(call.Exception());
        ASSERT_TRUE(error);
        EXPECT_EQ(error->Code(), row.Code);
        EXPECT_EQ(error->Message(), row.Text);
        EXPECT_EQ(error->Path(), row.Path);
        return;
    }
    // The stored exception can be read only by throwing it again. Its text is compared whole, so
    // wrapping or rewording the platform's message would fail the row.
    try {
        std::rethrow_exception(call.Exception());
    } catch (const std::exception& error) {
        EXPECT_STREQ(error.what(), row.Text);
    }
}

class SocketClientAckOutcomeTest : public SocketClientTest, public ::testing::WithParamInterface<AckCase>
{
};

// Each row runs in three stages: emit the call, bring about its ending, then try to disturb the
// finished result.
TEST_P(SocketClientAckOutcomeTest, EachAcknowledgedEmitEndsExactlyOnceAndLeavesNothingPending)
{
    const AckCase& row = GetParam();
    // Stays null in the NotOpen row, which has a client but no connection. The code below
    // therefore tests the pointer wherever that row can reach it.
    ScriptedWebSocket* socket = nullptr;
    if (row.How == Ending::NotOpen) {
        MakeClient();
    } else {
        socket = &ConnectServed();
    }
    if (row.How == Ending::SendFails) socket->FailSends();
    Platform::CancellationTokenSource caller;
    if (row.How == Ending::CancelledBefore) caller.Cancel();
    // Connecting has already sent frames, so the test compares against this count and not against
    // zero.
    const std::size_t sentBefore = socket ? socket->Sent().size() : 0;

    const Task<JsonValue> call =
        client->EmitWithAckAsync("/rt", "round.subscribe", CrashSlug(), caller.Token());
    loop.RunUntilIdle();
    if (socket) {
        // The check covers rows that send nothing too: an emit that is cancelled beforehand or
        // whose send fails must add no frame.
        ASSERT_EQ(socket->Sent().size(), sentBefore + (row.Sent ? 1 : 0));
        if (row.Sent) {
            EXPECT_EQ(socket->Sent().back(), kSubscribeFrame);
        }
    }

    switch (row.How) {
    case Ending::Reply:
        EXPECT_EQ(client->PendingAckCount(), 1U);
        socket->QueueText(R"(43/rt,1[{"ok":true},"further arguments are ignored"])");
        loop.RunUntilIdle();
        break;
    case Ending::TimeOut:
        // With a time-out of 10000 ms the call must still be open at 9999 ms and fail on the next
        // millisecond, which pins the limit from both sides.
        loop.Advance(fields.AckTimeoutMs - 1);
        EXPECT_FALSE(call.IsCompleted()) << "not before the time-out";
        loop.Advance(1);
        break;
    case Ending::Cancel:
        EXPECT_FALSE(call.IsCompleted());
        caller.Cancel();
        loop.RunUntilIdle();
        break;
    case Ending::Disconnect:
        EXPECT_FALSE(call.IsCompleted());
        socket->QueueDrop();
        loop.RunUntilIdle();
        break;
    // The remaining endings were settled by the first RunUntilIdle, so there is nothing left to
    // trigger.
    default:
        break;
    }
    ExpectOutcome(call, row);
    EXPECT_EQ(client->PendingAckCount(), 0U);

    // What comes afterwards (a late or repeated reply, the caller's cancel, the time-out) changes
    // nothing and is not reported.
    if (socket && socket->IsReading()) socket->QueueText(R"(43/rt,1[{"late":true}])");
    caller.Cancel();
    // Goes past the whole time-out once more, so a timer left armed by a finished call would fire
    // here and show up in the log count below.
    loop.Advance(fields.AckTimeoutMs + 1);
    ExpectOutcome(call, row);
    EXPECT_EQ(client->PendingAckCount(), 0U);
    EXPECT_EQ(log.Count("no acknowledgement for"), row.How == Ending::TimeOut ? 1U : 0U);
    if (row.How == Ending::TimeOut) {
        EXPECT_TRUE(log.Contains("[socket] no acknowledgement for /rt/round.subscribe within 10000ms"));
    }
}

// The label is expected as the path where a time-out or a cancel ended the call. For a dropped or
// missing connection the path is expected to be empty.
INSTANTIATE_TEST_SUITE_P(
    Rows, SocketClientAckOutcomeTest,
    ::testing::Values(AckCase{"Reply", Ending::Reply, Outcome::Value, "", R"({"ok":true})", "", true},
                      AckCase{"TimeOut", Ending::TimeOut, Outcome::Api, "timeout",
                              "The server took too long to answer.", kLabel, true},
                      AckCase{"Cancel", Ending::Cancel, Outcome::Api, "cancelled",
                              "The request was cancelled.", kLabel, true},
                      // The outcome is decided before anything is sent.
                      AckCase{"CancelledBefore", Ending::CancelledBefore, Outcome::Api, "cancelled",
                              "The request was cancelled.", kLabel, false},
                      AckCase{"Disconnect", Ending::Disconnect, Outcome::Api, "socket_disconnected",
                              "The connection dropped before the server answered.", "", true},
                      AckCase{"NotOpen", Ending::NotOpen, Outcome::Api, "socket_closed",
                              "The realtime connection is not open.", "", false},
                      // The platform's failure, unchanged.
                      AckCase{"SendFails", Ending::SendFails, Outcome::Platform, "", "broken pipe", "",
                              false}),
    TestNames::From(&AckCase::Name));

// The three calls go to three namespaces but get the ids 1, 2 and 3, so the client has one counter
// for all of them and not one per namespace.
TEST_F(SocketClientTest, AckIdsCountFromOneAndRepliesReachTheirOwnCallersInAnyOrder)
{
    ScriptedWebSocket& socket = ConnectServed();
    const Task<JsonValue> first =
        client->EmitWithAckAsync("/seats", "seat.join", JsonValue::Object().Set("tableId", 1));
    const Task<JsonValue> second = client->EmitWithAckAsync("/arena", "arena.join", JsonValue::Object());
    const Task<JsonValue> third = client->EmitWithAckAsync("/rt", "lobby.subscribe", JsonValue::Object());
    loop.RunUntilIdle();
    // Only the last three frames are compared, because the connect handshake comes before them.
    const std::vector<std::string> sent(socket.Sent().end() - 3, socket.Sent().end());
    EXPECT_EQ(sent, (std::vector<std::string>{R"(42/seats,1["seat.join",{"tableId":1}])",
                                              R"(42/arena,2["arena.join",{}])",
                                              R"(42/rt,3["lobby.subscribe",{}])"}));

    // The second call is answered first, so the id must pick the caller and not the order of
    // arrival.
    socket.QueueText(R"(43/arena,2[{"ok":true,"data":"second"}])");
    socket.QueueText(R"(43/seats,1[])");
    // The namespace of an acknowledgement is not compared with its emit's.
    socket.QueueText(R"(43/seats,3[7])");
    loop.RunUntilIdle();
    ASSERT_TRUE(second.IsCompletedSuccessfully());
    EXPECT_EQ(second.Result().ToJson(), R"({"ok":true,"data":"second"})");
    ASSERT_TRUE(first.IsCompletedSuccessfully());
    EXPECT_TRUE(first.Result().IsNull()) << "an empty acknowledgement carries the JSON null";
    ASSERT_TRUE(third.IsCompletedSuccessfully());
    EXPECT_EQ(third.Result().ToJson(), "7");
    EXPECT_EQ(client->PendingAckCount(), 0U);
}

TEST_F(SocketClientTest, EmitSendsWithoutAckIdAndFailsWithoutASocket)
{
    MakeClient();
    // Without a socket the task has already failed when it is returned. The loop has not run in
    // between.
    const Task<> early = client->EmitAsync("/rt", "round.unsubscribe", CrashSlug());
    ASSERT_TRUE(early.IsFaulted());
    EXPECT_EQ(ApiFailure(early.Exception())->Code(), "socket_closed");

    ScriptedWebSocket& socket = ConnectServed();
    const Task<> unsubscribe = client->EmitAsync("/rt", "round.unsubscribe", CrashSlug());
    const Task<> bare = client->EmitAsync("/rt", "lobby.unsubscribe", JsonValue());
    loop.RunUntilIdle();
    EXPECT_TRUE(unsubscribe.IsCompletedSuccessfully());
    EXPECT_TRUE(bare.IsCompletedSuccessfully());
    // Nothing stands between the comma and the bracket: a plain emit uses no id and so leaves
    // nothing pending.
    EXPECT_EQ(socket.Sent()[socket.Sent().size() - 2], R"(42/rt,["round.unsubscribe",{"gameSlug":"crash"}])");
    // A null payload is left out, which makes the array hold the event name alone rather than the
    // name and null.
    EXPECT_EQ(socket.Sent().back(), R"(42/rt,["lobby.unsubscribe"])");
    EXPECT_EQ(client->PendingAckCount(), 0U);
}

TEST_F(SocketClientTest, ALostConnectionFailsEveryWaitingCallAtOnce)
{
    ScriptedWebSocket& socket = ConnectServed();
    std::vector<Task<JsonValue>> calls;
    // The three calls are identical in name and payload, yet each is tracked on its own, as the
    // pending count of 3 shows.
    for (int i = 0; i < 3; ++i)
        calls.push_back(client->EmitWithAckAsync("/rt", "round.subscribe", CrashSlug()));
    loop.RunUntilIdle();
    EXPECT_EQ(client->PendingAckCount(), 3U);

    socket.QueueDrop();
    loop.RunUntilIdle();
    for (const Task<JsonValue>& call : calls) {
        ASSERT_TRUE(call.IsFaulted());
        EXPECT_EQ(ApiFailure(call.Exception())->Code(), "socket_disconnected");
    }
    EXPECT_EQ(client->PendingAckCount(), 0U);
}

TEST_F(SocketClientTest, EndingTheClientFailsWaitingCallsAtOnceNotAtTheirTimeOut)
{
    struct Row
    {
        const char* Why;
        std::function<void(SocketClient&)> End;
    };
    // Both ways to end the client must give waiting calls the same outcome. DisconnectAsync
    // returns a task that is not awaited here, so its work is finished by the loop run that
    // follows.
    const Row rows[] = {
        {"Dispose", [](SocketClient& ended) { ended.Dispose(); }},
        {"DisconnectAsync", [](SocketClient& ended) { ended.DisconnectAsync().Forget("test disconnect"); }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.Why);
        // Each row ends its client for good, so the next row needs a new one. The reset makes
        // ConnectServed start afresh.
        client.reset();
        ConnectServed();
        const Task<JsonValue> first = client->EmitWithAckAsync("/rt", "round.subscribe", CrashSlug());
        const Task<JsonValue> second = client->EmitWithAckAsync("/seats", "seat.join", JsonValue::Object());
        loop.RunUntilIdle();
        ASSERT_EQ(client->PendingAckCount(), 2U);

        row.End(*client);
        // No time passes: the outcome must not wait for the acknowledgement time-out.
        loop.RunUntilIdle();
        for (const Task<JsonValue>* call : {&first, &second}) {
            ASSERT_TRUE(call->IsFaulted());
            const std::optional<ApiException> error = ApiFailure(call->Exception());
            ASSERT_TRUE(error);
            EXPECT_EQ(error->Code(), "socket_disconnected");
            // The same failure is readable in two ways: by its text code, and by the broader enum
            // value that callers can switch on.
            EXPECT_EQ(error->ErrorCode(), ApiErrorCode::NetworkUnreachable);
        }
        EXPECT_EQ(client->PendingAckCount(), 0U);
        EXPECT_EQ(client->State(), SocketState::Closed);

        // The time-out that comes later reports nothing more.
        loop.Advance(fields.AckTimeoutMs + 1);
        EXPECT_EQ(ApiFailure(first.Exception())->Code(), "socket_disconnected");
        // The log is shared by both rows, so the second pass also shows that the first row's calls
        // did not time out late.
        EXPECT_FALSE(log.Contains("no acknowledgement for"));
    }
}

// One frame from the server that must change nothing. Why is printed when a check fails, since the
// frame itself may be empty or very long.
struct BadFrame
{
    std::string Frame;
    // The log line it gives, or empty when it is dropped silently.
    std::string Logged;
    const char* Why;
};

TEST_F(SocketClientTest, MalformedOrStrayFramesAreDroppedAndLeakNothing)
{
    constexpr std::size_t kHugeChars = 100000;
    // The log gives a length and not the text. The row with the emoji is 5 bytes in UTF-8 but
    // counts as 3: one unit for the x and two for the surrogate pair. The huge row is the 9 plus
    // 99999 letters, so 100000.
    const BadFrame frames[] = {
        {"", "dropped an undecodable frame (0 chars)", "an empty message"},
        {"9hello", "dropped an undecodable frame (6 chars)", "an unknown engine type"},
        {"4", "dropped an undecodable frame (1 chars)", "a message without its type"},
        {"49", "dropped an undecodable frame (2 chars)", "an unknown socket type"},
        {"x\xF0\x9F\x98\x80", "dropped an undecodable frame (3 chars)", "lengths count UTF-16 units"},
        {"9" + std::string(kHugeChars - 1, 'x'), "dropped an undecodable frame (100000 chars)", "a huge one"},
        {"43/rt,[{}]", "", "an acknowledgement without id"},
        {"43/rt,99999999999[{}]", "", "an id beyond 32 bits is no id"},
        {"43/rt,2[{}]", "", "an id never handed out"},
        {"43/rt,abc", "", "no id and no JSON"},
        {R"(42/rt,[{"not":"a name"}])", "", "an event name that is an object"},
        {R"(42/rt,[null,{}])", "", "a null event name"},
        {R"(42/rt,[["round.open"],{}])", "", "an event name that is an array"},
        {R"(42/rt,["",{}])", "", "an empty event name"},
        {R"(42/rt,["round.open",{}] trailing)", "", "trailing text spoils the JSON"},
        {R"(42/rt)", "", "no data at all"},
        {R"(42/nowhere,["round.open",{}])", "", "an unknown namespace"},
        {R"(451-/rt,["round.open",{}])", "", "binary events are not used"},
        {R"(44/rt,{"message":"late"})", "", "a connect error after the join"},
        {R"(40/rt,{})", "", "a second confirmation"},
        {R"(0{"sid":"again"})", "", "a second open packet"},
        {"3", "", "a pong"},
        {"5", "", "an upgrade"},
        {"6", "", "a noop"},
    };
    ScriptedWebSocket& socket = ConnectServed();
    // This call waits with id 1 through the whole table, so a stray frame that ended it or took
    // its entry would be noticed at once. The id 2 in the table has therefore not been handed out.
    const Task<JsonValue> call = client->EmitWithAckAsync("/rt", "round.subscribe", CrashSlug());
    loop.RunUntilIdle();
    for (const BadFrame& row : frames) {
        // The log keeps the lines of earlier rows, so a silent drop can be shown only by a count
        // that does not grow.
        const std::size_t before = log.Count("dropped an undecodable frame");
        socket.QueueText(row.Frame);
        loop.RunUntilIdle();
        if (row.Logged.empty()) {
            EXPECT_EQ(log.Count("dropped an undecodable frame"), before) << row.Why;
        } else {
            EXPECT_TRUE(log.Contains("[socket] " + row.Logged)) << row.Why;
        }
        EXPECT_EQ(client->State(), SocketState::Connected) << row.Why;
        EXPECT_FALSE(call.IsCompleted()) << row.Why;
        EXPECT_EQ(client->PendingAckCount(), 1U) << row.Why;
    }
    // Several rows carry a plausible event name, so this shows that none of them reached a
    // channel.
    for (std::string_view ns : SocketClient::kNamespaces)
        EXPECT_TRUE(ChannelOf(ns).Events.empty()) << ns;
    EXPECT_TRUE(errors.empty());

    // The real reply still arrives after all the bad frames, so neither the read loop nor the
    // pending entry was harmed.
    socket.QueueText(R"(43/rt,1[{"ok":true}])");
    loop.RunUntilIdle();
    ASSERT_TRUE(call.IsCompletedSuccessfully());
    EXPECT_EQ(call.Result().ToJson(), R"({"ok":true})");
    EXPECT_EQ(client->PendingAckCount(), 0U);
}

TEST_F(SocketClientTest, EventsReachTheirNamespacesChannelInOrderAndAThrowingHandlerEndsNothing)
{
    // Set before the client is made, so the whole connection runs without verbose lines and the
    // error line below cannot be there because of this setting.
    fields.VerboseLogging = false;
    ScriptedWebSocket& socket = ConnectServed();
    // The throw hits the first of two "/seats" events. That the second one and the later "/rt"
    // event are still recorded shows that the failure is confined to one dispatch.
    ChannelOf("/seats").OnDispatch = [](std::string_view name) {
        if (name == "table.state") throw std::runtime_error("handler broke");
    };
    socket.QueueText(R"(42/rt,["round.open",{"roundId":1}])");
    socket.QueueText(R"(42/seats,["table.state",{"tableId":4}])");
    socket.QueueText(R"(42/arena,["arena.state",{"arenaId":9}])");
    socket.QueueText(R"(42/seats,["table.seated"])");
    socket.QueueText(R"(42/rt,["round.locked",{"roundId":1}])");
    loop.RunUntilIdle();

    const auto names = [this](std::string_view ns) {
        std::vector<std::string> result;
        for (const RecordingChannel::Received& event : ChannelOf(ns).Events)
            result.push_back(event.Name + " " + event.Payload);
        return result;
    };
    // Order is compared within each namespace. The event that threw is in the list as well, since
    // the channel records an event before it calls this hook, and an event without an argument
    // arrives with the payload null.
    EXPECT_EQ(names("/rt"),
              (std::vector<std::string>{R"(round.open {"roundId":1})", R"(round.locked {"roundId":1})"}));
    EXPECT_EQ(names("/seats"),
              (std::vector<std::string>{R"(table.state {"tableId":4})", "table.seated null"}));
    EXPECT_EQ(names("/arena"), (std::vector<std::string>{R"(arena.state {"arenaId":9})"}));
    // The handler's exception is reported once and unchanged, so its type and text can still be
    // checked.
    ASSERT_EQ(errors.size(), 1U);
    try {
        std::rethrow_exception(errors[0]);
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "handler broke");
    }
    // Written as an error whatever the logging setting, while the verbose lines stay off.
    bool loggedAsError = false;
    for (const Platform::LogCapture::Line& line : log.Lines())
        loggedAsError |=
            line.Level == Platform::LogLevel::Error && line.Text.find("handler broke") != std::string::npos;
    EXPECT_TRUE(loggedAsError);
    EXPECT_FALSE(log.Contains("[socket] \u2190"));
    EXPECT_EQ(client->State(), SocketState::Connected);
}

TEST_F(SocketClientTest, TheAccessTokenIsNeverLoggedInEitherDirection)
{
    SignIn("secret-token-xyz");
    ServerScript refusing;
    // Refusing one namespace as unauthorized on the first connection forces a token refresh and a
    // second join, so the log has to hide the first token and its replacement.
    refusing.Refusals["/arena"] = R"({"message":"Unauthorized"})";
    MakeClient();
    Serve(0, refusing);
    Serve(1);
    client->Connect();
    loop.RunUntilIdle();
    ASSERT_EQ(reconnects.size(), 1U);
    // The reconnect waits for its scheduled delay, so time has to be moved by exactly that much
    // before the second script is used.
    loop.Advance(reconnects[0].second);
    ASSERT_EQ(client->State(), SocketState::Connected) << "rejoined with the refreshed token";

    // Every line is searched for the first token, for the refreshed one and for the prefix of
    // refresh tokens.
    for (const Platform::LogCapture::Line& line : log.Lines()) {
        EXPECT_EQ(line.Text.find("secret-token-xyz"), std::string::npos) << line.Text;
        EXPECT_EQ(line.Text.find("tok-2"), std::string::npos) << line.Text;
        EXPECT_EQ(line.Text.find("refresh-"), std::string::npos) << line.Text;
    }
    // Without these two checks the search above would also pass if the join frames were not logged
    // at all. They show that a line exists in both directions with its payload replaced.
    EXPECT_TRUE(log.Contains("[socket] \u2192 40/rt, {\u2026token withheld\u2026}"));
    EXPECT_TRUE(log.Contains("[socket] \u2190 40/rt, {\u2026token withheld\u2026}"));
}

TEST_F(SocketClientTest, LongFramesAreCutInTheLog)
{
    constexpr std::size_t kShown = 500;
    ScriptedWebSocket& socket = ConnectServed();
    // The name alone is 500 characters, and with the 8 before it and the 2 after it the frame has
    // 510. The log must show the first 500, which is 492 letters of the name, and then the
    // ellipsis.
    const std::string name(kShown, 'n');
    socket.QueueText(R"(42/rt,[")" + name + R"("])");
    loop.RunUntilIdle();
    const std::string frame = R"(42/rt,[")" + name + R"("])";
    EXPECT_TRUE(log.Contains("[socket] \u2190 " + frame.substr(0, kShown) + "\u2026"));
    EXPECT_FALSE(log.Contains(frame));
}

// A free coroutine with parameters taken by value, because these are copied into the coroutine
// frame and stay alive across the await. A coroutine lambda's captures would live in the lambda
// object instead.
Task<> SubscribeOnRestore(std::shared_ptr<SocketClient> client, Platform::CancellationToken token,
                          std::shared_ptr<std::string> answer)
{
    const JsonValue reply = co_await client->EmitWithAckAsync("/rt", "round.subscribe", CrashSlug(), token);
    *answer = reply.ToJson();
}

// The restore waits for a reply that only the read loop can deliver. If the client ran the restore
// in a way that blocked reading, the answer would not come and the call would end by its time-out.
TEST_F(SocketClientTest, ARestoreGetsItsAcknowledgementsFromTheReadLoop)
{
    MakeClient();
    const auto answer = std::make_shared<std::string>();
    // This lambda is not a coroutine itself. It only starts one and returns its task, so its
    // captures are needed just for the duration of the call.
    ChannelOf("/rt").OnRestore = [this, answer](Platform::CancellationToken token) {
        return SubscribeOnRestore(client, token, answer);
    };
    ServerScript script;
    script.OnEvent = [](ScriptedWebSocket& socket, const std::string& frame) {
        // The script answers when it sees the exact frame with id 1, so the restore's emit has to
        // be the first acknowledged one on this client.
        if (frame == kSubscribeFrame) socket.QueueText(R"(43/rt,1[{"ok":true,"gameSlug":"crash"}])");
    };
    ConnectServed(script);
    EXPECT_EQ(*answer, R"({"ok":true,"gameSlug":"crash"})");
    // A channel's restore is awaited before the next begins, so the order stays fixed even though
    // the first one had to wait for the server.
    EXPECT_EQ(*restoreOrder, (std::vector<std::string>{"/rt", "/seats", "/arena"}))
        << "the next channels after it";
    EXPECT_EQ(client->PendingAckCount(), 0U);
}

} // namespace
} // namespace Casino::Net::Testing
