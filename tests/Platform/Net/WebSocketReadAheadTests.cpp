// Messages the I/O thread read before anyone asked: they wait in order, whole, and come out
// in receives that never cross from one message into the next; what ended the connection
// comes after them.

#include "Platform/Net/WebSocketClient.h"

#include "Platform/Net/WebSocketException.h"
#include "Platform/Net/WebSocketFrameReader.h"
#include "Platform/Net/WebSocketSession.h"
#include "Platform/Net/support/LoopbackWebSocketServer.h"
#include "Platform/Net/support/NetTest.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

namespace Platform::Net {
namespace {

using Testing::LoopbackWebSocketServer;

struct Message
{
    std::string Text;
    std::size_t Reads = 0;
};

class WebSocketReadAheadTest : public Testing::NetTest
{
protected:
    void SetUp() override
    {
        Loop.RunUntilComplete(Client->ConnectAsync(Server.Url()));
        ASSERT_EQ(Client->State(), WebSocketState::Open);
    }

    // Asks for a series and waits until the server has written all of it, so that it is (as
    // good as always) queued on this side before the first receive.
    void RequestSeries(std::size_t count, std::size_t bytes, std::string_view end)
    {
        Loop.RunUntilComplete(Client->SendTextAsync("!series:" + std::to_string(count) + ":" +
                                                    std::to_string(bytes) + ":" + std::string(end)));
        ASSERT_TRUE(Loop.RunUntil([this] { return Server.SeriesDone(); }));
    }

    // One message gathered from receives of bufferBytes; nullopt for the close flag.
    std::optional<Message> ReceiveMessage(std::size_t bufferBytes)
    {
        Message message;
        std::vector<char> buffer(bufferBytes);
        for (;;) {
            const WebSocketReceiveResult read = Loop.RunUntilComplete(Client->ReceiveAsync(buffer));
            if (read.CloseFlag) return std::nullopt;
            ++message.Reads;
            message.Text.append(buffer.data(), read.Count);
            if (read.EndOfMessage) return message;
        }
    }

    LoopbackWebSocketServer Server;
    std::unique_ptr<WebSocketClient> Client = std::make_unique<WebSocketClient>();
};

TEST_F(WebSocketReadAheadTest, QueuedMessagesComeOutWholeInOrderAndNeverRunIntoEachOther)
{
    struct Row
    {
        const char* Why;
        std::size_t Count;
        std::size_t Bytes;
        std::size_t BufferBytes;
        std::size_t ReadsEach;
    } rows[] = {
        {"each message in one receive", 20, 100, WebSocketClient::kReceiveBufferBytes, 1},
        {"exactly the buffer: the end is marked on the same read", 10, 64, 64, 1},
        {"a buffer a byte short takes a second read of one byte", 10, 65, 64, 2},
        {"small buffers take several reads per message", 10, 100, 7, 15},
        {"empty-bodied: the number and colon only", 30, 0, 16, 1},
    };
    for (const Row& row : rows) {
        RequestSeries(row.Count, row.Bytes, "open");
        for (std::size_t index = 0; index < row.Count; ++index) {
            const std::optional<Message> message = ReceiveMessage(row.BufferBytes);
            ASSERT_TRUE(message.has_value()) << row.Why;
            EXPECT_EQ(message->Text, LoopbackWebSocketServer::SeriesMessage(index, row.Bytes)) << row.Why;
            EXPECT_EQ(message->Reads, row.ReadsEach) << row.Why << ", message " << index;
        }
    }
    // Nothing of the series is left over: the next message is the echo.
    Loop.RunUntilComplete(Client->SendTextAsync("after"));
    EXPECT_EQ(ReceiveMessage(WebSocketClient::kReceiveBufferBytes)->Text, "after");
}

TEST_F(WebSocketReadAheadTest, WhatEndedTheConnectionComesAfterTheQueuedMessages)
{
    constexpr std::size_t kCount = 5;
    RequestSeries(kCount, 40, "close");
    for (std::size_t index = 0; index < kCount; ++index)
        EXPECT_EQ(ReceiveMessage(WebSocketClient::kReceiveBufferBytes)->Text,
                  LoopbackWebSocketServer::SeriesMessage(index, 40))
            << "a message read before the close is still delivered";
    EXPECT_FALSE(ReceiveMessage(WebSocketClient::kReceiveBufferBytes).has_value()) << "then the close flag";
    EXPECT_EQ(Client->State(), WebSocketState::Closed);
    EXPECT_EQ(Client->CloseStatusDescription(), "series done");
    std::vector<char> buffer(WebSocketClient::kReceiveBufferBytes);
    EXPECT_THROW(Loop.RunUntilComplete(Client->ReceiveAsync(buffer)), WebSocketException)
        << "the close is delivered once";
}

TEST_F(WebSocketReadAheadTest, ADropAfterQueuedMessagesFailsOnlyTheReceiveAfterThem)
{
    constexpr std::size_t kCount = 3;
    RequestSeries(kCount, 10, "drop");
    for (std::size_t index = 0; index < kCount; ++index)
        EXPECT_EQ(ReceiveMessage(WebSocketClient::kReceiveBufferBytes)->Text,
                  LoopbackWebSocketServer::SeriesMessage(index, 10));
    EXPECT_THROW(ReceiveMessage(WebSocketClient::kReceiveBufferBytes), WebSocketException);
    EXPECT_EQ(Client->State(), WebSocketState::Aborted);
}

TEST_F(WebSocketReadAheadTest, AbortingDropsWhatWasQueued)
{
    RequestSeries(4, 10, "open");
    Client->Abort();
    std::vector<char> buffer(WebSocketClient::kReceiveBufferBytes);
    EXPECT_THROW(Loop.RunUntilComplete(Client->ReceiveAsync(buffer)), WebSocketException);
    EXPECT_EQ(Client->State(), WebSocketState::Aborted);
}

TEST_F(WebSocketReadAheadTest, MoreThanTheReadAheadHoldsArrivesCompleteOnceReceivingCatchesUp)
{
    // Four times what the client queues before it stops reading. Nothing is received until the
    // read-ahead has queued its fill, so it has paused (the rest waits in the kernel's buffers
    // and the server's writes), and it must resume as the receives drain it. The wait is for
    // the client's own count, not for what the server got written: how much the loopback
    // buffers hold beyond the client's queue is up to the kernel's tuning.
    constexpr std::size_t kBytes = 32 * 1024;
    constexpr std::size_t kCount = 128;
    constexpr std::size_t kEntryBytes = kBytes + detail::WebSocketSession::kEntryOverheadBytes;
    constexpr uint64_t kFill = (detail::WebSocketSession::kReadAheadBytes + kEntryBytes - 1) / kEntryBytes;
    // A read that tips the queue over may bring a few more whole messages with it.
    constexpr uint64_t kPerRead = detail::WebSocketFrameReader::kReadBufferBytes / kBytes + 1;
    constexpr std::chrono::seconds kGenerousBound{60};
    Loop.RunUntilComplete(
        Client->SendTextAsync("!series:" + std::to_string(kCount) + ":" + std::to_string(kBytes) + ":close"));
    ASSERT_TRUE(Loop.RunUntil([this] { return Client->Counts().Messages >= kFill; }, kGenerousBound));
    EXPECT_LE(Client->Counts().Messages, kFill + kPerRead) << "the read-ahead stops at its fill";
    for (std::size_t index = 0; index < kCount; ++index) {
        const std::optional<Message> message = ReceiveMessage(WebSocketClient::kReceiveBufferBytes);
        ASSERT_TRUE(message.has_value()) << "message " << index;
        ASSERT_EQ(message->Text, LoopbackWebSocketServer::SeriesMessage(index, kBytes))
            << "message " << index;
    }
    EXPECT_FALSE(ReceiveMessage(WebSocketClient::kReceiveBufferBytes).has_value());
    // The server's close completes once our answer reaches it, which may be after our side saw its close.
    EXPECT_TRUE(Loop.RunUntil([this] { return Server.SeriesDone(); }, kGenerousBound));
}

TEST_F(WebSocketReadAheadTest, MessagesOfOneReadWakeAWaitingReceiveOnce)
{
    // Written in one go, so they come in one read or a few; a receive waits before they come.
    constexpr std::size_t kCount = 200;
    constexpr std::size_t kBytes = 20;
    Task<WebSocketMessage> first = Client->ReceiveMessageAsync();
    ASSERT_FALSE(first.IsCompleted());
    Loop.RunUntilComplete(
        Client->SendTextAsync("!burst:" + std::to_string(kCount) + ":" + std::to_string(kBytes)));
    EXPECT_EQ(Loop.RunUntilComplete(first).Data, LoopbackWebSocketServer::SeriesMessage(0, kBytes));
    uint64_t waited = 1;
    for (std::size_t index = 1; index < kCount; ++index) {
        Task<WebSocketMessage> next = Client->ReceiveMessageAsync();
        if (!next.IsCompleted()) ++waited;
        const WebSocketMessage message = Loop.RunUntilComplete(next);
        ASSERT_EQ(message.Data, LoopbackWebSocketServer::SeriesMessage(index, kBytes)) << "message " << index;
    }
    const WebSocketClient::ReadAheadCounts counts = Client->Counts();
    EXPECT_EQ(counts.Messages, kCount);
    EXPECT_LE(counts.Wakes, counts.Reads) << "never more than one wake per read of the socket";
    EXPECT_EQ(counts.Wakes, waited) << "a receive that found its message queued took no wake";
    EXPECT_LT(counts.Wakes, kCount / 2) << "not a wake per message";
}

TEST_F(WebSocketReadAheadTest, AWholeMessageReceiveTakesWhatASmallerReceiveLeft)
{
    RequestSeries(2, 100, "open");
    std::vector<char> buffer(30);
    const WebSocketReceiveResult part = Loop.RunUntilComplete(Client->ReceiveAsync(buffer));
    EXPECT_FALSE(part.EndOfMessage);
    const std::string expected = LoopbackWebSocketServer::SeriesMessage(0, 100);
    EXPECT_EQ(std::string(buffer.data(), part.Count) +
                  Loop.RunUntilComplete(Client->ReceiveMessageAsync()).Data,
              expected);
    EXPECT_EQ(Loop.RunUntilComplete(Client->ReceiveMessageAsync()).Data,
              LoopbackWebSocketServer::SeriesMessage(1, 100));
}

} // namespace
} // namespace Platform::Net
