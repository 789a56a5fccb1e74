// Acknowledged calls against the real Socket.IO server: the round subscription's answer read by
// the round channel, "/seats" calls answered and read by the seat channel, an event the server
// never answers timing out, and an answer cut off by a dropped connection.

#include "Net/ApiException.h"
#include "Net/Realtime/RealtimeChannel.h"
#include "Net/Realtime/SeatChannel.h"
#include "Net/Rest/ApiConfig.h"
#include "integration/support/IntegrationTest.h"

#include <array>

namespace Casino::Integration {
namespace {

using Net::ApiErrorCode;
using Net::ApiException;
using Net::JsonValue;
using Net::RealtimeChannel;
using Net::SeatChannel;
using Net::SocketClient;

// Nothing on the server handles it, so its acknowledgement never comes.
constexpr std::string_view kUnansweredEvent = "no.such.event";
constexpr int32_t kShortAckTimeoutMs = 400;
// Seated tables wait this long before bots fill them: longer than any of these tests.
constexpr std::string_view kLongTableHoldMs = "60000";

class AckTest : public IntegrationTest
{
protected:
    // A signed-in client with every namespace joined.
    SocketClient& Joined(const Net::ApiConfigFields& fields)
    {
        Net::ApiClient& api = MakeApi(fields);
        SignIn(api);
        SocketClient& socket = MakeSocket(api);
        EXPECT_TRUE(ConnectAndJoin(socket));
        return socket;
    }
    SocketClient& Joined() { return Joined(Fields()); }
};

struct SubscribeCase
{
    const char* Slug;
    bool Ok;
    // The refusal's wire code; empty for an acceptance.
    const char* Error;
};

TEST_F(AckTest, TheRoundSubscriptionAnswerIsReadForEveryKindOfGame)
{
    static constexpr std::array<SubscribeCase, 3> kCases{{
        {"crash", true, ""},
        // A known game without timed rounds.
        {"dice", false, "game_unavailable"},
        {"nope", false, "not_found"},
    }};
    StartServer({"--round-slugs", "crash"});
    SocketClient& socket = Joined();
    RealtimeChannel& rt = socket.Rt();
    const auto holder = std::make_shared<int>(0);

    for (const SubscribeCase& row : kCases) {
        SCOPED_TRACE(row.Slug);
        const Models::SubscribeAck ack = Run(rt.SubscribeAsync(row.Slug, holder));
        EXPECT_EQ(ack.Ok, row.Ok);
        EXPECT_EQ(ack.GameSlug, row.Slug);
        EXPECT_EQ(ack.Error, row.Error);
        EXPECT_EQ(rt.Holds(row.Slug, holder), row.Ok) << "a refused slug must not count as held";
        if (!row.Ok) continue;
        ASSERT_TRUE(ack.Round.has_value());
        EXPECT_GT(ack.Round->RoundId, 0);
        EXPECT_EQ(ack.Round->GameSlug, row.Slug);
        EXPECT_NE(ack.Round->Phase, Models::RoundPhase::Unknown);
        ASSERT_TRUE(ack.MinStake.has_value());
        ASSERT_TRUE(ack.MaxStake.has_value());
        EXPECT_LT(*ack.MinStake, *ack.MaxStake);
    }
    EXPECT_EQ(socket.PendingAckCount(), 0U);
}

TEST_F(AckTest, SeatCallsAreAnsweredAndTheSeatChannelFollowsTheSeat)
{
    StartServer({"--table-hold-ms", std::string(kLongTableHoldMs)});
    SocketClient& socket = Joined();

    // The raw answer of a refused call, as the message layer hands it over.
    const JsonValue refused = Run(socket.EmitWithAckAsync(std::string(SocketClient::SeatsNamespace),
                                                          "seat.resync", JsonValue::Object()));
    EXPECT_FALSE(refused["ok"].AsBool(true));
    EXPECT_EQ(refused["error"].AsString(""), SeatChannel::kTableNotFound);

    SeatChannel& seats = socket.Seats();
    EXPECT_FALSE(Run(seats.ResyncAsync()).has_value()) << "no seat yet: the refusal reads as none";

    const std::optional<Models::PersonalTableView> joined = Run(seats.JoinAsync("rummy", "low", "Tester"));
    ASSERT_TRUE(joined.has_value());
    ASSERT_TRUE(joined->Table.has_value());
    EXPECT_GT(joined->Table->TableId, 0);
    EXPECT_EQ(joined->SeatIndex, 0);
    EXPECT_TRUE(seats.IsSeated());
    EXPECT_EQ(seats.SeatedTableId(), joined->Table->TableId);

    const std::optional<Models::PersonalTableView> reread = Run(seats.ResyncAsync(joined->Table->TableId));
    ASSERT_TRUE(reread.has_value() && reread->Table.has_value());
    EXPECT_EQ(reread->Table->TableId, joined->Table->TableId);

    // A refused move arrives as the server's code: the table is still waiting for players.
    const std::optional<ApiException> early = ApiFailure(
        FailureOf(seats.ActAsync(joined->Table->TableId, JsonValue::Object().Set("type", "drop"))));
    ASSERT_TRUE(early.has_value());
    EXPECT_EQ(early->ErrorCode(), ApiErrorCode::InvalidState) << early->ToString();
    EXPECT_TRUE(seats.IsSeated()) << "a refused move does not unseat";

    EXPECT_TRUE(Run(seats.LeaveAsync()));
    EXPECT_FALSE(seats.IsSeated());
    EXPECT_FALSE(Run(seats.ResyncAsync()).has_value());
    EXPECT_EQ(socket.PendingAckCount(), 0U);
}

TEST_F(AckTest, AnEventTheServerNeverAnswersTimesOutAndTheConnectionGoesOn)
{
    StartServer();
    Net::ApiConfigFields fields = Fields();
    fields.AckTimeoutMs = kShortAckTimeoutMs;
    SocketClient& socket = Joined(fields);

    const auto started = std::chrono::steady_clock::now();
    const std::optional<ApiException> error = ApiFailure(FailureOf(socket.EmitWithAckAsync(
        std::string(SocketClient::RealtimeNamespace), std::string(kUnansweredEvent), {})));
    const auto waited =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - started);
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(error->ErrorCode(), ApiErrorCode::Timeout);
    EXPECT_EQ(error->Path(), "/rt/" + std::string(kUnansweredEvent));
    EXPECT_GE(waited.count(), kShortAckTimeoutMs) << "gave up before the acknowledgement time-out";
    EXPECT_EQ(socket.PendingAckCount(), 0U);

    // The same connection still answers.
    const JsonValue lobby = Run(socket.EmitWithAckAsync(std::string(SocketClient::RealtimeNamespace),
                                                        "lobby.subscribe", JsonValue::Object()));
    EXPECT_TRUE(lobby["ok"].AsBool(false));
    EXPECT_EQ(RecordOf(socket).Connected, 1);
}

TEST_F(AckTest, AnAnswerCutOffByADroppedConnectionFailsAtOnceAndTheClientJoinsAgain)
{
    StartServer();
    SocketClient& socket = Joined();

    const Platform::Task<JsonValue> pending = socket.EmitWithAckAsync(
        std::string(SocketClient::RealtimeNamespace), std::string(kUnansweredEvent), {});
    ASSERT_TRUE(RunUntil([&socket] { return socket.PendingAckCount() == 1; }));
    const auto dropped = std::chrono::steady_clock::now();
    Control("drop");

    const std::optional<ApiException> error = ApiFailure(FailureOf(pending));
    const auto waited =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - dropped);
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(error->Code(), "socket_disconnected");
    EXPECT_LT(waited.count(), kAckTimeoutMs) << "the dropped call waited for its time-out";
    EXPECT_EQ(socket.PendingAckCount(), 0U);
    EXPECT_TRUE(RunUntil([&] { return RecordOf(socket).Connected == 2 && AllJoined(socket); }, kJoinBound));
}

} // namespace
} // namespace Casino::Integration
