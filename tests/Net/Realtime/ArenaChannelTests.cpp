/*
 * Drives an ArenaChannel against a scripted peer and checks the results it returns, the events it
 * raises and the payloads it sends. The fixture installs the channel, signs in and starts the
 * client before each test body; a test then sets responder, makes a call and runs the loop until
 * the reply has been handled. Whether the channel thinks it is playing is not read directly: a
 * test reconnects and looks at the arena.resync payload, which carries an arena id, is an empty
 * object, or is not sent at all. Two parameterized suites run that probe over the possible answers
 * to a resync and to a leave.
 */
#include "Net/Realtime/ArenaChannel.h"
#include "Net/Realtime/ChannelTestSupport.h"
#include "TestNames.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace Casino::Net::Testing {
namespace {

using Models::PersonalArenaView;
using Platform::Task;

constexpr std::string_view kArena = "/arena";
// Carries both an arena and a session, which together put the channel in play: after this reply a
// reconnect sends {"arenaId":8}. An arena alone is not enough, as the an_arena_without_a_session
// row below shows.
constexpr const char* kInArena8 = R"({"ok":true,"data":{"arena":{"arenaId":8},"session":{"sessionId":3}}})";

class ArenaChannelTest : public ChannelTest
{
protected:
    ArenaChannelTest()
    {
        arena = Install<ArenaChannel>(kArena);
        // Subscribed before signing in, so nothing raised from the first connection on is missed.
        // The arena is optional in a view; -1 stands for a view without one and cannot be mistaken
        // for the ids 8 and 9 used here.
        subscriptions.push_back(arena->Resynced.Subscribe([this](const PersonalArenaView& view) {
            resynced.push_back(view.Arena ? view.Arena->ArenaId : -1);
        }));
        SignIn();
        Go();
    }

    // Leaves responder answering arena.join alone, so a test that needs other replies must set
    // responder after calling this. The arguments are fixed, and the payload check in the join
    // test relies on them.
    void Join(const char* reply)
    {
        responder = AnswerCalls({{"arena.join", reply}});
        (void)loop.RunUntilComplete(arena->JoinAsync("fish", "low", "Ana"));
    }

    // The "arena.resync" payloads the next connection's restore sends (none while not playing).
    Strings ResyncsOnReconnect()
    {
        // The resync reply has no data, and such a reply keeps the arena already known (see the
        // no_view row). Asking therefore does not change the state being asked about, and a test
        // may call this more than once. It does replace responder.
        responder = AnswerCalls({{"arena.resync", R"({"ok":true})"}, {"arena.watch", R"({"ok":true})"}});
        const ScriptedWebSocket& next = Reconnect();
        // Limited to the new connection, since payloads sent on earlier ones stay recorded and
        // would be counted again.
        return PayloadsOf("arena.resync", &next);
    }

    std::shared_ptr<ArenaChannel> arena;
    // One arena id for each Resynced event, in the order raised. A failed resync adds nothing.
    std::vector<int64_t> resynced;
};

// The tokens from the fixture are cleared first, so the join has to fail on the client's side. The
// 401 is not a reply from the peer: calls stays empty, and the sign-in demand is raised exactly
// once.
TEST_F(ArenaChannelTest, JoiningSignedOutRaisesTheDemandAndSendsNothing)
{
    tokens->Clear();
    int demands = 0;
    const Platform::Subscription demand = client->SignInRequired.Subscribe([&] { ++demands; });
    const Task<std::optional<PersonalArenaView>> join = arena->JoinAsync("fish", "low", "");
    loop.RunUntilIdle();
    const ApiException failure = ApiFailureOf(join);
    EXPECT_EQ(failure.ErrorCode(), ApiErrorCode::Unauthorized);
    EXPECT_EQ(failure.Status(), 401);
    EXPECT_EQ(failure.Path(), "arena.join");
    EXPECT_EQ(demands, 1);
    EXPECT_TRUE(calls.empty());
}

// Covers an ok reply with no data in two states. On a fresh channel it starts playing with no
// known arena, so the reconnect sends an empty object; after a join into arena 8 it leaves that id
// in place.
TEST_F(ArenaChannelTest, AJoinWithoutDataPlaysOnWithTheArenaItKnew)
{
    Join(R"({"ok":true})");
    EXPECT_EQ(ResyncsOnReconnect(), (Strings{"{}"})) << "playing, arena unknown";

    Join(kInArena8);
    // Compared with a count taken just before, because earlier joins are recorded too. The count
    // must still grow by one: a join made while already playing is sent to the server, not
    // answered from what the channel knows.
    const std::size_t before = CallsNamed("arena.join").size();
    responder = AnswerCalls({{"arena.join", R"({"ok":true})"}});
    const std::optional<PersonalArenaView> none = loop.RunUntilComplete(arena->JoinAsync("fish", "high", ""));
    EXPECT_FALSE(none);
    EXPECT_EQ(CallsNamed("arena.join").size(), before + 1);
    EXPECT_EQ(ResyncsOnReconnect(), (Strings{R"({"arenaId":8})"}));
    EXPECT_EQ(PayloadsOf("arena.join").front(), R"({"gameSlug":"fish","level":"low","displayName":"Ana"})");
    // An empty display name is left out of the payload instead of being sent as an empty string.
    EXPECT_EQ(PayloadsOf("arena.join").back(), R"({"gameSlug":"fish","level":"high"})");
}

// The result and the view are optional independently of each other, so the rows cover both
// together and each one alone. A shot that was not priced still completes; only a reply with ok
// false fails the task, which the last part checks.
TEST_F(ArenaChannelTest, AShotAnswersItsResultAndTheViewAfterIt)
{
    struct Row
    {
        const char* Name;
        const char* Reply;
        bool HasResult;
        // Compared only when HasResult is true, so the value in the "no result" row has no effect.
        bool Priced;
        bool HasView;
    };
    const Row rows[] = {
        {"a charged shot",
         R"({"ok":true,"data":{"result":{"priced":true,"killed":true},"view":{"arena":{"arenaId":8}}}})",
         true, true, true},
        // Not charged, but still a successful call.
        {"an uncharged shot", R"({"ok":true,"data":{"result":{"priced":false,"reason":"too_fast"}}})", true,
         false, false},
        {"no result", R"({"ok":true,"data":{"view":{"arena":{"arenaId":8}}}})", false, false, true},
    };
    for (const Row& row : rows) {
        responder = AnswerCalls({{"arena.fire", row.Reply}});
        const ArenaShotOutcome outcome = loop.RunUntilComplete(arena->FireAsync(8, 77, 3));
        // Fatal on a mismatch, because the next check reads through the optional.
        ASSERT_EQ(outcome.Result.has_value(), row.HasResult) << row.Name;
        if (row.HasResult) {
            EXPECT_EQ(outcome.Result->Priced, row.Priced) << row.Name;
        }
        EXPECT_EQ(outcome.View.has_value(), row.HasView) << row.Name;
    }
    EXPECT_EQ(PayloadsOf("arena.fire").front(), R"({"arenaId":8,"targetId":77,"power":3})");

    responder = AnswerCalls({{"arena.fire", R"({"ok":false,"error":"too_fast"})"}});
    const Task<ArenaShotOutcome> refused = arena->FireAsync(8, 77, 3);
    loop.RunUntilIdle();
    const ApiException failure = ApiFailureOf(refused);
    // The reply's own text survives in Code() even though it has no enum value of its own and maps
    // to Unknown. Status is 0 here, unlike the 401 of a join made while signed out.
    EXPECT_EQ(failure.ErrorCode(), ApiErrorCode::Unknown);
    EXPECT_EQ(failure.Code(), "too_fast");
    EXPECT_EQ(failure.Status(), 0);
    EXPECT_EQ(failure.Path(), "arena.fire");
}

// One answer to arena.resync, with what the call must return and what the channel must remember
// afterwards.
struct ArenaResyncCase
{
    const char* Name;
    const char* Reply;
    bool Fails;
    // Looked at only when Fails is false, since a failed call has no result to inspect.
    bool HasView;
    // What the next reconnect sends: the state the answer left behind.
    Strings NextResync;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of the
// row type. Without it a failing case would be printed as raw bytes.
void PrintTo(const ArenaResyncCase& row, std::ostream* out)
{
    *out << row.Name;
}

// Adds only the parameter interface, because the fixture already derives from the GoogleTest base;
// TestWithParam would bring in that base a second time.
class ArenaChannelResyncTest : public ArenaChannelTest, public ::testing::WithParamInterface<ArenaResyncCase>
{
};

// Starts from play in arena 8, applies the row's answer, then reads the state back through a
// reconnect. For a_session_in_another_arena the answer names arena 9 with a session, so the call
// returns a view and the next reconnect sends {"arenaId":9} instead of 8.
TEST_P(ArenaChannelResyncTest, TheAnswerSetsThePlayingStateAsItSays)
{
    const ArenaResyncCase& row = GetParam();
    Join(kInArena8);
    responder = AnswerCalls({{"arena.resync", row.Reply}});
    const Task<std::optional<PersonalArenaView>> resync = arena->ResyncAsync();
    loop.RunUntilIdle();
    ASSERT_TRUE(resync.IsCompleted());
    if (row.Fails) {
        EXPECT_EQ(ApiFailureOf(resync).Path(), "arena.resync");
    } else {
        ASSERT_TRUE(resync.IsCompletedSuccessfully());
        EXPECT_EQ(resync.Result().has_value(), row.HasView);
    }
    // A resync asked for by the caller sends an empty object although arena 8 is known. This has
    // to be checked before the reconnect below, which may send another arena.resync that would be
    // counted here.
    EXPECT_EQ(PayloadsOf("arena.resync"), (Strings{"{}"}));
    EXPECT_EQ(ResyncsOnReconnect(), row.NextResync);
}

// Playing ends on arena_not_found, which completes without a view instead of failing, and on an
// arena that comes without a session. The other refusal, the missing view and the view without an
// arena say nothing definite about the session, so arena 8 is kept.
INSTANTIATE_TEST_SUITE_P(
    Answers, ArenaChannelResyncTest,
    ::testing::Values(
        ArenaResyncCase{"arena_not_found", R"({"ok":false,"error":"arena_not_found"})", false, false, {}},
        ArenaResyncCase{
            "another_refusal", R"({"ok":false,"error":"server_busy"})", true, false, {R"({"arenaId":8})"}},
        // An arena without a session: not playing, so the next reconnect resyncs nothing.
        ArenaResyncCase{
            "an_arena_without_a_session", R"({"ok":true,"data":{"arena":{"arenaId":9}}})", false, true, {}},
        ArenaResyncCase{"a_session_in_another_arena",
                        R"({"ok":true,"data":{"arena":{"arenaId":9},"session":{"sessionId":4}}})",
                        false,
                        true,
                        {R"({"arenaId":9})"}},
        ArenaResyncCase{"no_view", R"({"ok":true})", false, false, {R"({"arenaId":8})"}},
        ArenaResyncCase{"a_view_without_an_arena",
                        R"({"ok":true,"data":{"seatIndex":1}})",
                        false,
                        true,
                        {R"({"arenaId":8})"}}),
    TestNames::From(&ArenaResyncCase::Name));

// One way for arena.leave to end. Exactly one of Payout and FailureCode is set in each row, and a
// null Payout is what sends the test down the failure branch. Reply is null whenever End is not
// Answered.
struct ArenaLeaveCase
{
    const char* Name;
    CallEnd End;
    // The answer, when the call is answered.
    const char* Reply;
    // The answered payout, or none when the call fails.
    const char* Payout;
    // The failure's code, when the call fails.
    const char* FailureCode;
    // Only a session the server paid out is forgotten.
    bool Kept;
};

void PrintTo(const ArenaLeaveCase& row, std::ostream* out)
{
    *out << row.Name;
}

class ArenaChannelLeaveTest : public ArenaChannelTest, public ::testing::WithParamInterface<ArenaLeaveCase>
{
};

// Failing the call and forgetting the session are separate outcomes. A refusal with server_busy
// fails and keeps the session, while arena_not_found also fails but ends playing, just as a payout
// does.
TEST_P(ArenaChannelLeaveTest, PlayingEndsOnlyWhenTheServerPaidOutAndAReconnectResyncsAKeptSession)
{
    const ArenaLeaveCase& row = GetParam();
    Join(kInArena8);
    // Returning nullopt leaves a call unanswered, which the timeout, link drop and cancel rows
    // need. The resync is answered from the start because in the link drop row the reconnect
    // happens before the test gets another chance to change responder.
    responder = [&row](const PeerCall& call) -> std::optional<std::string> {
        if (call.Name == "arena.resync") return std::string(kInArena8);
        if (call.Name == "arena.leave" && row.End == CallEnd::Answered) return std::string(row.Reply);
        return std::nullopt;
    };

    Platform::CancellationTokenSource cancel;
    const Task<Models::Money> leave = arena->LeaveAsync(cancel.Token());
    // The leave is started first, so that there is a call for this to end.
    EndCall(row.End, cancel);
    ASSERT_TRUE(leave.IsCompleted());
    if (row.Payout != nullptr) {
        ASSERT_TRUE(leave.IsCompletedSuccessfully());
        // Both sides go through Money, so the expected text need not match the formatted output.
        // The "0" of the no_payout row simply means a zero amount.
        EXPECT_EQ(leave.Result().ToString(), Models::Money::FromJson(JsonValue::Str(row.Payout)).ToString());
    } else {
        EXPECT_EQ(ApiFailureOf(leave).Code(), row.FailureCode);
    }
    EXPECT_EQ(PayloadsOf("arena.leave"), (Strings{"{}"}));

    // A dropped link has already led to a new connection by now. Reconnecting once more in that
    // row would resync a second time, and resynced would then hold 8 twice.
    const ScriptedWebSocket& next = row.End == CallEnd::LinkDropped ? *current : Reconnect();
    EXPECT_EQ(PayloadsOf("arena.resync", &next), row.Kept ? Strings{R"({"arenaId":8})"} : Strings{});
    EXPECT_EQ(resynced, row.Kept ? std::vector<int64_t>{8} : std::vector<int64_t>{});
    // However the call ended, it must not leave an entry waiting for an acknowledgement.
    EXPECT_EQ(client->PendingAckCount(), 0U);
}

INSTANTIATE_TEST_SUITE_P(
    Ends, ArenaChannelLeaveTest,
    ::testing::Values(
        ArenaLeaveCase{"a_payout", CallEnd::Answered, R"({"ok":true,"data":{"payout":"12.5000"}})", "12.5000",
                       nullptr, false},
        ArenaLeaveCase{"no_payout", CallEnd::Answered, R"({"ok":true,"data":{}})", "0", nullptr, false},
        ArenaLeaveCase{"refused", CallEnd::Answered, R"({"ok":false,"error":"server_busy"})", nullptr,
                       "server_busy", true},
        // Refused because the server holds no such session (settled meanwhile, or a restart).
        ArenaLeaveCase{"no_such_arena", CallEnd::Answered, R"({"ok":false,"error":"arena_not_found"})",
                       nullptr, "arena_not_found", false},
        ArenaLeaveCase{"no_answer", CallEnd::Unanswered, nullptr, nullptr, "timeout", true},
        ArenaLeaveCase{"link_dropped", CallEnd::LinkDropped, nullptr, nullptr, "socket_disconnected", true},
        ArenaLeaveCase{"cancelled", CallEnd::Cancelled, nullptr, nullptr, "cancelled", true}),
    TestNames::From(&ArenaLeaveCase::Name));

// All handlers append to one list, so the final comparison checks the order across different
// events as well as the contents of each.
TEST_F(ArenaChannelTest, PushedEventsAreRaisedInOrderWithTheirRecords)
{
    Strings seen;
    std::vector<Platform::Subscription> handlers;
    // These four share one record type, so a single handler serves them and the event name inside
    // the record tells them apart.
    for (auto* event : {&arena->ArenaState, &arena->ArenaJoined, &arena->ArenaLeft, &arena->TargetKilled}) {
        handlers.push_back(event->Subscribe(
            [&](const Models::ArenaEvent& e) { seen.push_back(e.Name + " " + std::to_string(e.ArenaId)); }));
    }
    handlers.push_back(arena->TargetsSpawned.Subscribe([&](const std::vector<Models::ArenaTarget>& targets) {
        std::string line = "spawned";
        for (const Models::ArenaTarget& target : targets)
            line += " " + std::to_string(target.Id);
        seen.push_back(line);
    }));
    handlers.push_back(arena->TargetsExpired.Subscribe([&](const std::vector<int64_t>& ids) {
        std::string line = "expired";
        for (const int64_t id : ids)
            line += " " + std::to_string(id);
        seen.push_back(line);
    }));
    handlers.push_back(arena->ShotResult.Subscribe([&](const std::optional<Models::ArenaShotResult>& result) {
        seen.push_back("shot " + (result ? std::to_string(result->TargetId) : std::string("none")));
    }));
    handlers.push_back(arena->SessionState.Subscribe([&](const Models::ArenaSession& session) {
        seen.push_back("session " + std::to_string(session.SessionId));
    }));
    handlers.push_back(arena->SessionSettled.Subscribe([&](const Models::ArenaSettlement& settlement) {
        seen.push_back("settled " + std::to_string(settlement.ArenaId));
    }));
    handlers.push_back(arena->BalanceChanged.Subscribe(
        [&](const Models::BalanceChangedEvent& e) { seen.push_back("balance " + e.Balance.ToString()); }));

    Join(kInArena8);
    Push(kArena, "arena.state", R"({"arenaId":8})");
    Push(kArena, "arena.joined", R"({"arenaId":8})");
    Push(kArena, "fish.spawned", R"({"targets":[{"id":70},{"id":71}]})");
    // An empty object still raises the event, with an empty list, and is recorded as plain
    // "spawned". The shot.result push without a result behaves likewise and gives "shot none".
    Push(kArena, "fish.spawned", R"({})");
    // Ids are converted one by one and none is skipped: 5 stays 5, the string "6" becomes 6 and
    // null becomes 0.
    Push(kArena, "fish.expired", R"({"targetIds":[5,"6",null]})");
    Push(kArena, "fish.killed", R"({"arenaId":8,"targetId":70})");
    Push(kArena, "shot.result", R"({"result":{"targetId":71}})");
    Push(kArena, "shot.result", R"({})");
    Push(kArena, "session.state", R"({"sessionId":3})");
    Push(kArena, "balance.changed", R"({"balance":"3.0000"})");
    Push(kArena, "arena.left", R"({"arenaId":8})");
    EXPECT_EQ(ResyncsOnReconnect(), (Strings{R"({"arenaId":8})"}))
        << "leaving the arena leaves the session alone";

    Push(kArena, "session.settled", R"({"arenaId":99})");
    EXPECT_EQ(seen, (Strings{"arena.state 8", "arena.joined 8", "spawned 70 71", "spawned", "expired 5 6 0",
                             "fish.killed 8", "shot 71", "shot none", "session 3", "balance 3.0000",
                             "arena.left 8", "settled 99"}));
    EXPECT_TRUE(ResyncsOnReconnect().empty()) << "any settlement ends playing, whatever arena it names";
}

// Covers two separate reasons to drop a push: a name the channel does not know, and a known name
// whose payload is an array or null. Neither may reach a handler or change the playing state.
TEST_F(ArenaChannelTest, UnknownEventsAndPayloadsThatAreNoObjectAreDroppedWithALogLine)
{
    int raised = 0;
    const Platform::Subscription a =
        arena->TargetsExpired.Subscribe([&](const std::vector<int64_t>&) { ++raised; });
    const Platform::Subscription b =
        arena->SessionSettled.Subscribe([&](const Models::ArenaSettlement&) { ++raised; });
    Join(kInArena8);
    Push(kArena, "fish.frozen", "{}");
    EXPECT_TRUE(log.Contains("[socket] unhandled /arena event 'fish.frozen'"));
    Push(kArena, "fish.expired", "[5,6]");
    EXPECT_TRUE(log.Contains("[socket] dropped /arena event 'fish.expired': its payload is not an object"));
    Push(kArena, "session.settled", "null");
    EXPECT_EQ(raised, 0);
    EXPECT_EQ(ResyncsOnReconnect(), (Strings{R"({"arenaId":8})"})) << "a dropped settlement ends nothing";
}

// Goes through two reconnects. On the first the resync succeeds and one of two watches times out;
// on the second the resync is refused, and only the watch that worked before is sent again.
TEST_F(ArenaChannelTest, AReconnectResyncsTheSessionAndReWatchesTheArenas)
{
    Join(kInArena8);
    // Both watches get this same reply naming arena 4, yet 4 and 6 are both watched again later.
    // What the channel remembers is the id it asked for, not the id in the reply.
    responder = AnswerCalls({{"arena.watch", R"({"ok":true,"data":{"arenaId":4}})"}});
    for (const int64_t id : {4, 6})
        (void)loop.RunUntilComplete(arena->WatchAsync(id));
    responder = [](const PeerCall& call) -> std::optional<std::string> {
        // Tested before the arena id, because a resync payload carries an arenaId too. The empty
        // session object still counts as a session: the following reconnect attempts a resync
        // again.
        if (call.Name == "arena.resync") return R"({"ok":true,"data":{"arena":{"arenaId":8},"session":{}}})";
        if (call.Payload["arenaId"].AsLong(0) == 4) return std::nullopt; // never answered: times out
        return R"({"ok":true})";
    };
    const ScriptedWebSocket& second = Reconnect();
    // The unanswered watch fails only once the full acknowledgement timeout has passed, so the log
    // line about arena 4 cannot be expected earlier.
    loop.Advance(fields.AckTimeoutMs);
    EXPECT_TRUE(log.Contains("[socket] resyncing arena session after reconnect"));
    EXPECT_EQ(resynced, (std::vector<int64_t>{8}));
    EXPECT_EQ(PayloadsOf("arena.watch", &second), (Strings{R"({"arenaId":4})", R"({"arenaId":6})"}));
    EXPECT_TRUE(log.Contains("[socket] could not re-watch arena 4: timeout"));

    responder = AnswerCalls(
        {{"arena.resync", R"({"ok":false,"error":"server_busy"})"}, {"arena.watch", R"({"ok":true})"}});
    const ScriptedWebSocket& third = Reconnect();
    EXPECT_TRUE(log.Contains("[socket] arena resync failed: server_busy"));
    EXPECT_EQ(PayloadsOf("arena.watch", &third), (Strings{R"({"arenaId":6})"}))
        << "a failed arena is dropped";
    // Still the one entry from the first reconnect, as the refused resync raised no event.
    EXPECT_EQ(resynced.size(), 1U);
}

} // namespace
} // namespace Casino::Net::Testing
