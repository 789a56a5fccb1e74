// The "/rt" channel's lobby wins feed and its cash-outs and round actions.

#include "Net/Realtime/ChannelTestSupport.h"
#include "Net/Realtime/RealtimeChannel.h"
#include "TestNames.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace Casino::Net::Testing {
namespace {

using Platform::Task;

constexpr std::string_view kRt = "/rt";
// In "42/rt,1[" the 42 marks a Socket.IO event and the 1 is its acknowledgement id, so this text
// fits a join that is the first acknowledged call of its test. The leave frame has no id: it asks
// for no answer.
constexpr const char* kJoinLobby = R"(42/rt,1["lobby.subscribe",{}])";
constexpr const char* kLeaveLobby = R"(42/rt,["lobby.unsubscribe",{}])";
// Four entries, two of them readable: the one without a payout and the null are dropped, which
// leaves Ana and Ben in that order.
constexpr const char* kLobbyAnswer =
    R"({"ok":true,"wins":[{"displayName":"Ana","payout":"10.0000"},{"displayName":"no payout"},null,)"
    R"({"displayName":"Ben","payout":"2.5000","multiplier":"2.50"}]})";

class RealtimeChannelLobbyTest : public ChannelTest
{
protected:
    RealtimeChannelLobbyTest()
    {
        rt = Install<RealtimeChannel>(kRt);
        // Keeps the names of each snapshot as one entry, so the size of snapshots counts how often
        // the event was raised and an empty list means it was not raised at all.
        subscriptions.push_back(
            rt->LobbySnapshot.Subscribe([this](const std::vector<Models::FeedWinEvent>& wins) {
                Strings names;
                for (const Models::FeedWinEvent& win : wins)
                    names.push_back(win.DisplayName);
                snapshots.push_back(names);
            }));
    }

    // Needs a connection: current is null until Go has run.
    std::size_t SentCount() const { return current->Sent().size(); }

    std::shared_ptr<RealtimeChannel> rt;
    // Two separate holders of the feed. The tests do not read the numbers inside.
    RealtimeChannel::Holder lobby = std::make_shared<int>(1);
    RealtimeChannel::Holder ticker = std::make_shared<int>(2);
    std::vector<Strings> snapshots;
};

TEST_F(RealtimeChannelLobbyTest, TheFirstHolderJoinsTheFeedAndTheLastOneLeavesIt)
{
    // Set before subscribing, so that the join gets its answer while RunUntilComplete drives the
    // loop; unanswered, it would wait for the time-out.
    responder = AnswerCalls({{"lobby.subscribe", kLobbyAnswer}});
    Go();
    // Connecting has already sent frames of its own, so the counts below are relative to this one.
    const std::size_t before = SentCount();
    loop.RunUntilComplete(rt->LobbySubscribeAsync(lobby));
    ASSERT_EQ(SentCount(), before + 1);
    EXPECT_EQ(current->Sent().back(), kJoinLobby);
    EXPECT_EQ(snapshots, (std::vector<Strings>{{"Ana", "Ben"}})) << "unreadable wins skipped, order kept";

    loop.RunUntilComplete(rt->LobbySubscribeAsync(ticker));
    // Subscribing lobby twice must count as one hold. It is released once below, and the feed is
    // still left as soon as ticker lets go.
    loop.RunUntilComplete(rt->LobbySubscribeAsync(lobby));
    EXPECT_EQ(SentCount(), before + 1) << "a second holder, or the same one again, sends nothing";
    EXPECT_EQ(snapshots.size(), 1U) << "and gets no snapshot of its own";

    loop.RunUntilComplete(rt->LobbyUnsubscribeAsync(lobby));
    EXPECT_EQ(SentCount(), before + 1);
    EXPECT_TRUE(rt->LobbyHeld());
    loop.RunUntilComplete(rt->LobbyUnsubscribeAsync(ticker));
    // Releasing a holder that is already gone, or a null one, must not send a second leave.
    loop.RunUntilComplete(rt->LobbyUnsubscribeAsync(ticker));
    loop.RunUntilComplete(rt->LobbyUnsubscribeAsync(nullptr));
    ASSERT_EQ(SentCount(), before + 2) << "only the last holder's release leaves";
    EXPECT_EQ(current->Sent().back(), kLeaveLobby);
    EXPECT_FALSE(rt->LobbyHeld());
}

TEST_F(RealtimeChannelLobbyTest, NoSnapshotIsRaisedWhenTheAnswerIsRefusedOrComesTooLate)
{
    Go();
    // No responder is set yet, so the join is still waiting when its holder lets go. The late
    // answer then completes the task without raising the event.
    const Task<> join = rt->LobbySubscribeAsync(lobby);
    loop.RunUntilIdle();
    loop.RunUntilComplete(rt->LobbyUnsubscribeAsync(lobby));
    EXPECT_EQ(current->Sent().back(), kLeaveLobby);
    Answer(CallsNamed("lobby.subscribe").at(0), kLobbyAnswer);
    EXPECT_TRUE(join.IsCompletedSuccessfully());
    EXPECT_TRUE(snapshots.empty()) << "the last holder had let go";

    // The refusal deliberately carries a readable win, so an empty list here shows that "ok"
    // decides and not the presence of "wins".
    responder =
        AnswerCalls({{"lobby.subscribe", R"({"ok":false,"wins":[{"displayName":"Ana","payout":"1"}]})"}});
    loop.RunUntilComplete(rt->LobbySubscribeAsync(lobby));
    EXPECT_TRUE(snapshots.empty()) << "a refused answer carries no snapshot";
}

TEST_F(RealtimeChannelLobbyTest, AFailedJoinIsLoggedAndEndsQuietly)
{
    Go();
    // The time-out does not reach the caller: the task ends successfully and the log line is the
    // trace it leaves.
    const Task<> join = rt->LobbySubscribeAsync(lobby);
    loop.Advance(fields.AckTimeoutMs);
    EXPECT_TRUE(join.IsCompletedSuccessfully());
    EXPECT_TRUE(log.Contains("[socket] could not subscribe to the wins feed: timeout"));
    EXPECT_TRUE(snapshots.empty());
    EXPECT_EQ(client->PendingAckCount(), 0U);
}

TEST_F(RealtimeChannelLobbyTest, AHeldFeedIsJoinedAgainAfterAReconnect)
{
    // Completes without a connection, yet the hold is kept. That is why Go below sends the join
    // without another subscribe.
    loop.RunUntilComplete(rt->LobbySubscribeAsync(lobby));
    EXPECT_TRUE(calls.empty()) << "not connected: nothing sent";
    responder = AnswerCalls({{"lobby.subscribe", kLobbyAnswer}});
    Go();
    EXPECT_EQ(CallsNamed("lobby.subscribe").size(), 1U);
    // The new connection's peer uses the same responder, so the repeated join is answered too and
    // raises a second snapshot.
    Reconnect();
    EXPECT_EQ(CallsNamed("lobby.subscribe").size(), 2U);
    EXPECT_EQ(snapshots.size(), 2U);

    loop.RunUntilComplete(rt->LobbyUnsubscribeAsync(lobby));
    Reconnect();
    EXPECT_EQ(CallsNamed("lobby.subscribe").size(), 2U) << "a released feed stays released";
}

TEST_F(RealtimeChannelLobbyTest, ACashOutSendsTheBetAndTheActionOnlyWhenGiven)
{
    responder = AnswerCalls({{"round.action", R"({"ok":true,"betId":9})"}});
    Go();
    loop.RunUntilComplete(rt->CashOutAsync("crash", 9));
    // A null JsonValue counts as no action: the payload is the same as for the call that leaves
    // the argument out.
    loop.RunUntilComplete(rt->CashOutAsync("crash", 9, JsonValue()));
    // This id is 2^53 + 1, which a double cannot hold. Finding it unchanged in the payload shows
    // that it is written as an integer.
    loop.RunUntilComplete(rt->CashOutAsync("wheel", 9007199254740993, JsonValue::Object().Set("pick", 2)));
    EXPECT_EQ(PayloadsOf("round.action"),
              (Strings{R"({"gameSlug":"crash","betId":9})", R"({"gameSlug":"crash","betId":9})",
                       R"({"gameSlug":"wheel","betId":9007199254740993,"action":{"pick":2}})"}));
}

// Kind, Code and Message matter for refused rows; an accepted row is checked for its bet id
// instead.
struct CashOutCase
{
    const char* Name;
    // The acknowledgement's argument; empty for an acknowledgement without one.
    const char* Reply;
    bool Accepted;
    ApiErrorCode Kind;
    const char* Code;
    const char* Message;
};

void PrintTo(const CashOutCase& row, std::ostream* out)
{
    *out << row.Name;
}

class RealtimeChannelCashOutTest : public RealtimeChannelLobbyTest,
                                   public ::testing::WithParamInterface<CashOutCase>
{
};

TEST_P(RealtimeChannelCashOutTest, TheAnswerBecomesAResultOrAnApiException)
{
    const CashOutCase& row = GetParam();
    Go();
    const Task<Models::RoundActionResult> call = rt->CashOutAsync("crash", 9);
    loop.RunUntilIdle();
    // The lookup uses at(0), so a call that was not sent fails the test with an exception instead
    // of reading past the end.
    Answer(CallsNamed("round.action").at(0), row.Reply);
    ASSERT_TRUE(call.IsCompleted());
    if (row.Accepted) {
        ASSERT_TRUE(call.IsCompletedSuccessfully());
        EXPECT_EQ(call.Result().BetId, 9);
        return;
    }
    const ApiException failure = ApiFailureOf(call);
    EXPECT_EQ(failure.ErrorCode(), row.Kind);
    EXPECT_EQ(failure.Code(), row.Code);
    EXPECT_EQ(failure.Message(), row.Message);
    EXPECT_EQ(failure.Status(), 0);
    EXPECT_EQ(failure.Path(), "round.action");
}

// The rule differs from the one for seats and arena: a missing "ok" is accepted here, and a
// refusal without error text gets the code "unknown" instead of "unknown_error". A reply that is
// no object is reported as malformed, not as a refusal.
INSTANTIATE_TEST_SUITE_P(
    Answers, RealtimeChannelCashOutTest,
    ::testing::Values(
        CashOutCase{"accepted", R"({"ok":true,"betId":9,"payout":"19.0000"})", true, {}, "", ""},
        // Without "ok" the answer counts as accepted unless it has "error".
        CashOutCase{"no ok member", R"({"betId":9})", true, {}, "", ""},
        CashOutCase{"refused without message", R"({"ok":false,"error":"invalid_state"})", false,
                    ApiErrorCode::InvalidState, "invalid_state", "That cash-out was not accepted."},
        CashOutCase{"refused with message",
                    R"({"ok":false,"error":"too_late","message":"The round has ended."})", false,
                    ApiErrorCode::Unknown, "too_late", "The round has ended."},
        CashOutCase{"error without ok", R"({"error":"insufficient_funds"})", false,
                    ApiErrorCode::InsufficientFunds, "insufficient_funds", "That cash-out was not accepted."},
        // No error text: the code is the kind's snake_case name.
        CashOutCase{"refused without error", R"({"ok":false})", false, ApiErrorCode::Unknown, "unknown",
                    "That cash-out was not accepted."},
        // Would otherwise read as an accepted cash-out of bet 0.
        CashOutCase{"no argument", "", false, ApiErrorCode::MalformedResponse, "malformed_response",
                    "The server sent something unexpected. The cash-out answer is not an object."},
        CashOutCase{"a text", R"("ok")", false, ApiErrorCode::MalformedResponse, "malformed_response",
                    "The server sent something unexpected. The cash-out answer is not an object."}),
    TestNames::From(&CashOutCase::Name));

TEST_F(RealtimeChannelLobbyTest, ACashOutWithoutAConnectionFailsAsTheSendFails)
{
    // The fixture has made the client but Go was not called, so the send fails at once. The caller
    // gets that failure's own code, not the cash-out's refusal text, and no acknowledgement is
    // left waiting.
    const Task<Models::RoundActionResult> call = rt->CashOutAsync("crash", 9);
    loop.RunUntilIdle();
    const ApiException failure = ApiFailureOf(call);
    EXPECT_EQ(failure.ErrorCode(), ApiErrorCode::NetworkUnreachable);
    EXPECT_EQ(failure.Code(), "socket_closed");
    EXPECT_EQ(client->PendingAckCount(), 0U);
}

} // namespace
} // namespace Casino::Net::Testing
