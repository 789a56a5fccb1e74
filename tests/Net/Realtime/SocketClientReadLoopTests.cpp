// The read loop's pacing: one silence deadline per connection, pushed back by every frame, and
// a bounded run of frames per drain when they were already waiting.

#include "Net/Realtime/SocketClientTestSupport.h"

#include <gtest/gtest.h>

#include <string>

namespace Casino::Net::Testing {
namespace {

constexpr int64_t kDefaultBudgetMs = 50000;

std::string Event(int seq)
{
    return R"(42/rt,["feed.win",{"seq":)" + std::to_string(seq) + "}]";
}

TEST_F(SocketClientTest, SilenceIsDeadOneBudgetAfterTheLastFrameHoweverTheFramesWereSpaced)
{
    // Gaps between frames: short and long, one a millisecond before the first deadline, one
    // the last millisecond of a budget.
    const int64_t gapsMs[] = {10000, 30000, 9999, 1, kDefaultBudgetMs - 1, 2, 25000};
    ScriptedWebSocket& socket = ConnectServed();
    int seq = 0;
    for (const int64_t gapMs : gapsMs) {
        loop.Advance(gapMs);
        ASSERT_EQ(client->State(), SocketState::Connected) << "after a gap of " << gapMs << " ms";
        socket.QueueText(Event(seq++));
        loop.RunUntilIdle();
    }
    EXPECT_EQ(ChannelOf("/rt").Events.size(), std::size(gapsMs));

    loop.Advance(kDefaultBudgetMs - 1);
    EXPECT_EQ(client->State(), SocketState::Connected);
    EXPECT_TRUE(errors.empty());
    loop.Advance(1);
    ASSERT_EQ(errors.size(), 1U);
    const std::optional<ApiException> error = ApiFailure(errors[0]);
    ASSERT_TRUE(error);
    EXPECT_EQ(error->Code(), "heartbeat_lost");
}

TEST_F(SocketClientTest, AnOpenPacketAnnouncingDaysStillHasADeadLinkNoticedWithinMinutes)
{
    // 60 s of interval, 60 s of time-out and the grace, whatever more was announced.
    constexpr int64_t kBoundedBudgetMs = 125000;
    ServerScript script;
    script.Handshake = R"(0{"sid":"s","pingInterval":2147483647,"pingTimeout":2147483647})";
    ScriptedWebSocket& socket = ConnectServed(script);
    ASSERT_EQ(client->State(), SocketState::Connected);

    // A frame still pushes the bounded deadline back.
    loop.Advance(kBoundedBudgetMs - 1);
    socket.QueueText("2");
    loop.RunUntilIdle();
    loop.Advance(kBoundedBudgetMs - 1);
    EXPECT_EQ(client->State(), SocketState::Connected);
    EXPECT_TRUE(errors.empty());

    loop.Advance(1);
    ASSERT_EQ(errors.size(), 1U);
    const std::optional<ApiException> error = ApiFailure(errors[0]);
    ASSERT_TRUE(error);
    EXPECT_EQ(error->Code(), "heartbeat_lost");
    EXPECT_EQ(client->State(), SocketState::Reconnecting);
}

TEST_F(SocketClientTest, AMessageOverTheSizeCapEndsTheLinkAsFrameTooLarge)
{
    ScriptedWebSocket& socket = ConnectServed();
    socket.QueueTooLarge();
    loop.RunUntilIdle();
    ASSERT_EQ(errors.size(), 1U);
    const std::optional<ApiException> error = ApiFailure(errors[0]);
    ASSERT_TRUE(error);
    EXPECT_EQ(error->Code(), "frame_too_large");
    EXPECT_EQ(error->ErrorCode(), ApiErrorCode::MalformedResponse);
    EXPECT_EQ(client->State(), SocketState::Reconnecting);
}

// Text that is not UTF-8 fails the connection like any other failure: the event in it is never
// applied, the socket is closed with 1007 and the client reconnects.
TEST_F(SocketClientTest, TextThatIsNotUtf8FailsTheLinkAndTheClientReconnects)
{
    ScriptedWebSocket& socket = ConnectServed();
    const std::size_t before = ChannelOf("/rt").Events.size();
    socket.QueueText("42/rt,[\"balance.changed\",{\"balance\":\"9\xFF.0000\"}]");
    loop.RunUntilIdle();
    EXPECT_EQ(ChannelOf("/rt").Events.size(), before) << "the event in the bad frame is not applied";
    ASSERT_EQ(errors.size(), 1U);
    const std::optional<ApiException> error = ApiFailure(errors[0]);
    ASSERT_TRUE(error);
    EXPECT_EQ(error->Code(), "invalid_utf8");
    ASSERT_FALSE(socket.Closes().empty());
    EXPECT_EQ(socket.Closes().front().Status, 1007);
    EXPECT_EQ(client->State(), SocketState::Reconnecting);
    ASSERT_FALSE(reconnects.empty());

    Serve(0);
    loop.Advance(reconnects[0].second);
    EXPECT_EQ(client->State(), SocketState::Connected) << "a new connection, as after any failure";
}

TEST_F(SocketClientTest, FramesAlreadyWaitingAreHandledAtMostATurnPerDrainInOrder)
{
    constexpr int kExtra = 10;
    constexpr int kTotal = 1 + SocketClient::kFramesPerTurn + kExtra;
    ScriptedWebSocket& socket = ConnectServed();
    loop.RunUntilIdle();
    for (int seq = 0; seq < kTotal; ++seq)
        socket.QueueText(Event(seq));

    // The first frame ends the wait the loop was in; the turn's frames then come without one.
    loop.RunPending();
    const auto& events = ChannelOf("/rt").Events;
    EXPECT_EQ(events.size(), static_cast<std::size_t>(1 + SocketClient::kFramesPerTurn))
        << "the host's frame gets the main thread back";
    loop.RunPending();
    ASSERT_EQ(events.size(), static_cast<std::size_t>(kTotal)) << "the rest follows in the next drain";
    for (int seq = 0; seq < kTotal; ++seq)
        EXPECT_EQ(events[static_cast<std::size_t>(seq)].Payload, R"({"seq":)" + std::to_string(seq) + "}");
    EXPECT_EQ(client->State(), SocketState::Connected);
}

} // namespace
} // namespace Casino::Net::Testing
