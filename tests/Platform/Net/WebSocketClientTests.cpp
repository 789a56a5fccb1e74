/*
 * Drives WebSocketClient against a loopback server that echoes text and obeys commands beginning
 * with an exclamation mark, checking reads, closes, cancellation, send order and failed connects.
 * One fixture opens a connection in SetUp; the other leaves connecting to the test. A test keeps a
 * task to hold an operation pending, then passes it to Loop.RunUntilComplete for its result or
 * exception. What the server sees, such as a close or a pong, may come after the client's task is
 * done, so it is awaited separately with Loop.RunUntil.
 */
#include "Platform/Net/WebSocketClient.h"

#include "Platform/Async/CancellationTokenSource.h"
#include "Platform/Async/OperationCanceledException.h"
#include "Platform/Net/HttpConnection.h"
#include "Platform/Net/NetRuntime.h"
#include "Platform/Net/NetService.h"
#include "Platform/Net/WebSocketException.h"
#include "Platform/Net/WebSocketSession.h"
#include "Platform/Net/support/LoopbackHttpServer.h"
#include "Platform/Net/support/LoopbackWebSocketServer.h"
#include "Platform/Net/support/NetTest.h"

#include <gtest/gtest.h>

#include <boost/asio/post.hpp>

#include <array>
#include <future>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace Platform::Net {
namespace {

using Testing::LoopbackWebSocketServer;
using Detail = detail::HttpConnection;

// Has both a path and a query, so the first test can check that the server is sent the two
// unchanged.
constexpr std::string_view kEngineTarget = "/socket.io/?EIO=4&transport=websocket";

// One message read the way the transport above reads it: receives gathered until the end.
struct Gathered
{
    std::string Text;
    // One entry for each receive, the closing one included, so a test can check where a message
    // was cut as well as its text.
    std::vector<WebSocketReceiveResult> Reads;
};

// Starts each test with an open connection. Server is declared before Client, so the client is
// destroyed first, while its server still exists.
class WebSocketClientTest : public Testing::NetTest
{
protected:
    // A fatal failure here makes GoogleTest skip the test body, so the tests can take an open
    // client for granted.
    void SetUp() override
    {
        Loop.RunUntilComplete(Client->ConnectAsync(Server.Url(kEngineTarget)));
        ASSERT_EQ(Client->State(), WebSocketState::Open);
    }

    // Waits for the send task only. For a small text that can be before the bytes are written, and
    // it says nothing of the server having read them.
    void Send(std::string text) { Loop.RunUntilComplete(Client->SendTextAsync(std::move(text))); }

    WebSocketReceiveResult Receive(std::span<char> buffer)
    {
        return Loop.RunUntilComplete(Client->ReceiveAsync(buffer));
    }

    // Repeats receives until one carries the end mark or the close flag. It goes by the flags and
    // not by a zero count, since an empty message is also a read of 0 bytes. A smaller bufferBytes
    // forces more reads: 12 bytes through a buffer of 5 take three. An exception from a receive
    // passes straight to the test.
    Gathered ReceiveMessage(std::size_t bufferBytes = WebSocketClient::kReceiveBufferBytes)
    {
        Gathered message;
        std::vector<char> buffer(bufferBytes);
        for (;;) {
            const WebSocketReceiveResult read = Receive(buffer);
            message.Reads.push_back(read);
            message.Text.append(buffer.data(), read.Count);
            if (read.CloseFlag || read.EndOfMessage) return message;
        }
    }

    LoopbackWebSocketServer Server;
    // Held by pointer so that a test can destroy the client while one of its operations is
    // pending.
    std::unique_ptr<WebSocketClient> Client = std::make_unique<WebSocketClient>();
    // For receives left pending while the test does something else. The client is handed only a
    // span, so the storage must exist until the task ends.
    std::array<char, WebSocketClient::kReceiveBufferBytes> _buffer{};
};

TEST_F(WebSocketClientTest, ConnectsToTheTargetAndEchoes)
{
    EXPECT_EQ(Server.LastTarget(), kEngineTarget);
    Send("40/rt,{\"token\":\"t\"}");
    const Gathered echo = ReceiveMessage();
    EXPECT_EQ(echo.Text, "40/rt,{\"token\":\"t\"}");
    ASSERT_EQ(echo.Reads.size(), 1u);
    EXPECT_FALSE(echo.Reads[0].CloseFlag);
}

TEST_F(WebSocketClientTest, MessagesArriveInBufferSizedReadsWithTheEndMarkedOnTheLast)
{
    // Counts gives the bytes expected in each read, and its length the number of reads. A message
    // of 8192 bytes fills the buffer exactly and must not be followed by an empty read; 20000
    // bytes leave 20000 - 2 * 8192 = 3616 for the third. Cuts follow the buffer size, not
    // characters or frames, so a caller must join the reads before decoding the text.
    struct Row
    {
        const char* Why;
        std::string Command;
        std::string Expected;
        std::size_t BufferBytes;
        std::vector<std::size_t> Counts;
    } rows[] = {
        {"exactly one buffer", "!big:8192", LoopbackWebSocketServer::PatternText(8192), 8192, {8192}},
        {"three reads; a euro sign straddles the first boundary",
         "!big:20000",
         LoopbackWebSocketServer::PatternText(20000),
         8192,
         {8192, 8192, 3616}},
        {"frames of one message are gathered into one read",
         "!fragments:3:abcdefghijkl",
         "abcdefghijkl",
         8192,
         {12}},
        {"a small buffer splits a fragmented message anywhere",
         "!fragments:3:abcdefghijkl",
         "abcdefghijkl",
         5,
         {5, 5, 2}},
        {"an empty message", "", "", 8192, {0}},
    };
    for (const Row& row : rows) {
        Send(row.Command);
        const Gathered message = ReceiveMessage(row.BufferBytes);
        EXPECT_EQ(message.Text, row.Expected) << row.Why;
        // Fatal on a mismatch, because the loop below indexes Reads by the positions in Counts.
        ASSERT_EQ(message.Reads.size(), row.Counts.size()) << row.Why;
        for (std::size_t i = 0; i < row.Counts.size(); ++i) {
            EXPECT_EQ(message.Reads[i].Count, row.Counts[i]) << row.Why << " read " << i;
            EXPECT_EQ(message.Reads[i].EndOfMessage, i + 1 == row.Counts.size()) << row.Why << " read " << i;
            EXPECT_FALSE(message.Reads[i].CloseFlag) << row.Why;
        }
    }
}

TEST_F(WebSocketClientTest, AMessageBeyondTheCapFailsTheReceiveAndDropsTheConnection)
{
    // One byte over the cap, the smallest message that must be refused.
    Send("!filler:" + std::to_string(WebSocketClient::kMaxMessageBytes + 1));
    constexpr std::size_t kLargeBuffer = 1024 * 1024;
    // The inner loop ends only through an exception, so it does not matter how many reads succeed
    // before the cap is passed.
    try {
        for (;;)
            ReceiveMessage(kLargeBuffer);
    } catch (const WebSocketException& error) {
        EXPECT_NE(std::string(error.what()).find("larger"), std::string::npos) << error.what();
        EXPECT_EQ(error.ErrorCode(), WebSocketError::MessageTooLarge)
            << "so a caller can tell it from a drop";
    }
    EXPECT_EQ(Client->State(), WebSocketState::Aborted);
}

TEST_F(WebSocketClientTest, ClosingSendsTheStatusAndAReasonCutOnACharacterBoundary)
{
    // One single-byte letter and then 60 signs of three bytes each, so characters end at 1 + 3n
    // bytes. A close frame has room for 123 bytes of reason, and the last end within that is 1 + 3
    // * 40 = 121.
    std::string longReason = "a";
    for (int i = 0; i < 60; ++i)
        longReason += "\xE2\x82\xAC";
    struct Row
    {
        std::string Reason;
        std::string Received;
    } rows[] = {
        {"client disconnect", "client disconnect"},
        // 181 bytes: cut to 121 so that no euro sign is split (123 would split the 41st).
        {longReason, longReason.substr(0, 121)},
    };
    for (const Row& row : rows) {
        // Each row needs its own pair, since a close ends the connection for good; the fixture's
        // client takes no part.
        LoopbackWebSocketServer server;
        WebSocketClient client;
        Loop.RunUntilComplete(client.ConnectAsync(server.Url()));

        Loop.RunUntilComplete(client.CloseAsync(WebSocketClient::kNormalClosure, row.Reason));

        EXPECT_EQ(client.State(), WebSocketState::Closed);
        // Fatal if the close never arrives, because the optional is dereferenced next.
        ASSERT_TRUE(Loop.RunUntil([&server] { return server.ClientClose().has_value(); }));
        EXPECT_EQ(server.ClientClose()->first, WebSocketClient::kNormalClosure);
        EXPECT_EQ(server.ClientClose()->second, row.Received);
        // Closing again, or after the close, does nothing.
        Loop.RunUntilComplete(client.CloseAsync(WebSocketClient::kNormalClosure, "again"));
    }
}

TEST_F(WebSocketClientTest, ClosingWhileAReceiveWaitsEndsBoth)
{
    // Left waiting on purpose: nothing has been sent that the server could echo, so only the close
    // can end it.
    const Task<WebSocketReceiveResult> pending = Client->ReceiveAsync(std::span<char>(_buffer));
    Loop.RunUntilComplete(Client->CloseAsync(WebSocketClient::kNormalClosure, "read loop ended"));
    // The waiting receive returns normally with the close flag instead of throwing, so a read loop
    // can leave by its usual path.
    EXPECT_TRUE(Loop.RunUntilComplete(pending).CloseFlag);
    EXPECT_EQ(Client->State(), WebSocketState::Closed);
    ASSERT_TRUE(Loop.RunUntil([this] { return Server.ClientClose().has_value(); }));
    EXPECT_EQ(Server.ClientClose()->second, "read loop ended");
}

TEST_F(WebSocketClientTest, AServerCloseArrivesAsTheCloseFlagWithItsStatusAndReason)
{
    Send("!close:4001:server shutting down");
    const Gathered message = ReceiveMessage();
    ASSERT_EQ(message.Reads.size(), 1u);
    EXPECT_TRUE(message.Reads[0].CloseFlag);
    EXPECT_EQ(message.Reads[0].Count, 0u);
    // Receiving the server's close is enough to reach Closed, without a CloseAsync call. From then
    // on a send throws, while a late CloseAsync completes and changes nothing.
    EXPECT_EQ(Client->State(), WebSocketState::Closed);
    EXPECT_EQ(Client->CloseStatus(), 4001);
    EXPECT_EQ(Client->CloseStatusDescription(), "server shutting down");
    EXPECT_THROW(Loop.RunUntilComplete(Client->SendTextAsync("too late")), WebSocketException);
    Loop.RunUntilComplete(Client->CloseAsync(WebSocketClient::kNormalClosure, "nothing to close"));
}

TEST_F(WebSocketClientTest, ACloseAfterPartOfAMessageGivesTheCloseFlagAndDropsThePart)
{
    Send("!partial-then-close");
    // A single receive already gives the close. The caller is not handed the start of a message
    // that will never have an end, and so has nothing to discard.
    const WebSocketReceiveResult read = Receive(_buffer);
    EXPECT_TRUE(read.CloseFlag);
    EXPECT_EQ(read.Count, 0u);
    EXPECT_EQ(Client->State(), WebSocketState::Closed);
    EXPECT_EQ(Client->CloseStatusDescription(), "partial");
}

TEST_F(WebSocketClientTest, ADroppedConnectionFailsTheReceive)
{
    Send("!drop");
    EXPECT_THROW(ReceiveMessage(), WebSocketException);
    // Without a close frame the client ends as Aborted and has no status, which is how a caller
    // tells a drop from a server's close.
    EXPECT_EQ(Client->State(), WebSocketState::Aborted);
    EXPECT_FALSE(Client->CloseStatus().has_value());
}

TEST_F(WebSocketClientTest, TheServersPingsAreAnsweredWhileAReceiveWaits)
{
    // This one receive stays pending across the ping. The ping must not complete it; only the
    // echoed text below does.
    const Task<WebSocketReceiveResult> pending = Client->ReceiveAsync(std::span<char>(_buffer));
    Send("!ping");
    EXPECT_TRUE(Loop.RunUntil([this] { return Server.PongCount() == 1; }));
    Send("still here");
    const WebSocketReceiveResult echo = Loop.RunUntilComplete(pending);
    EXPECT_EQ(std::string(_buffer.data(), echo.Count), "still here");
}

// RFC 6455 section 8.1: a text message that is not UTF-8 fails the connection with close 1007,
// after the messages before it; it is never handed on to be repaired and applied.
TEST_F(WebSocketClientTest, TextThatIsNotUtf8FailsTheConnectionWithClose1007)
{
    Send("before");
    // "n\xFFme" in a text frame.
    Send("!raw:81046eff6d65");
    // The bad frame may have arrived by now, yet the good message ahead of it must still be
    // delivered first.
    EXPECT_EQ(Loop.RunUntilComplete(Client->ReceiveMessageAsync()).Data, "before");
    try {
        (void)Loop.RunUntilComplete(Client->ReceiveMessageAsync());
        // Reports a receive that returns normally, which would otherwise pass by the catch block
        // and its check unseen.
        ADD_FAILURE() << "the bad text was received";
    } catch (const WebSocketException& error) {
        EXPECT_EQ(error.ErrorCode(), WebSocketError::InvalidPayload) << error.what();
    }
    EXPECT_EQ(Client->State(), WebSocketState::Aborted);
    // The client is already Aborted, but it must have sent its close frame before dropping the
    // connection, so the server can learn the cause.
    ASSERT_TRUE(Loop.RunUntil([this] { return Server.ClientClose().has_value(); }));
    EXPECT_EQ(Server.ClientClose()->first, 1007);
}

TEST_F(WebSocketClientTest, BrokenFramingDropsTheConnectionWithClose1002)
{
    // A masked frame from the server is a protocol error: a close 1002, then the drop.
    Send("!raw:8181000000007a");
    EXPECT_THROW(Loop.RunUntilComplete(Client->ReceiveMessageAsync()), WebSocketException);
    EXPECT_EQ(Client->State(), WebSocketState::Aborted);
    ASSERT_TRUE(Loop.RunUntil([this] { return Server.ClientClose().has_value(); }));
    // Broken framing has its own status, distinct from the 1007 for text that is framed well but
    // badly encoded.
    EXPECT_EQ(Server.ClientClose()->first, 1002);
}

TEST_F(WebSocketClientTest, ASendCompletesWhenQueuedUntilTooMuchWaitsToBeWritten)
{
    // IsCompleted is read before the loop runs again, so the task must already be complete when
    // the call returns.
    const Task<> small = Client->SendTextAsync("first");
    EXPECT_TRUE(small.IsCompleted()) << "no trip to the I/O thread and back for a small send";
    // One byte past the write-ahead limit, so being queued is not enough to complete the send.
    const std::string big(detail::WebSocketSession::kWriteAheadBytes + 1, 'b');
    // The I/O thread waits at a gate until the check is made: on a loaded machine it could write
    // the whole message before the test looks.
    std::promise<void> gate;
    // This handler blocks the I/O thread until the gate opens, and a write that needs that thread
    // has to wait behind it.
    boost::asio::post(detail::NetRuntime::Acquire()->Io(),
                      [opened = gate.get_future().share()] { opened.wait(); });
    const Task<> held = Client->SendTextAsync(big);
    EXPECT_FALSE(held.IsCompleted()) << "past the write-ahead a send completes when written";
    // Must come before the wait on held: that send needs the I/O thread, which is blocked until
    // now.
    gate.set_value();
    Loop.RunUntilComplete(held);
    // Sent after the big message and expected after it, so the three echoes show that queued and
    // directly completed sends share one order.
    Send("last");
    EXPECT_EQ(Loop.RunUntilComplete(Client->ReceiveMessageAsync()).Data, "first");
    EXPECT_EQ(Loop.RunUntilComplete(Client->ReceiveMessageAsync()).Data, big) << "frames go out in order";
    EXPECT_EQ(Loop.RunUntilComplete(Client->ReceiveMessageAsync()).Data, "last");
}

TEST_F(WebSocketClientTest, SendsOnAnIdleConnectionGoOutAtOnceAndStayInOrderWithTheIOThreadsWrites)
{
    Send("first");
    // Exactly 1 also shows that the connect in SetUp does not add to the count.
    EXPECT_EQ(Client->Counts().DirectWrites, 1u) << "nothing else was being written: no I/O thread wake";
    // Big ones may fill the socket's buffer part way, leaving the rest to the I/O thread; the
    // small ones behind them must wait for it, not slip into the middle of a frame.
    constexpr std::size_t kBigBytes = 600 * 1024;
    // Three rounds give six messages, each big one filled with its own letter and each small one
    // numbered, so a swapped or mixed message cannot pass for the right one.
    constexpr int kRounds = 3;
    std::vector<std::string> sent;
    for (int round = 0; round < kRounds; ++round) {
        sent.push_back(std::string(kBigBytes, static_cast<char>('a' + round)));
        sent.push_back("small " + std::to_string(round));
    }
    // Everything is sent before an echo is read, so later sends can meet earlier ones still being
    // written.
    for (const std::string& text : sent)
        Send(text);
    EXPECT_EQ(ReceiveMessage().Text, "first");
    // Stops at the first mismatch: once one message is out of place, the comparisons after it
    // would fail too.
    for (const std::string& text : sent)
        ASSERT_EQ(Loop.RunUntilComplete(Client->ReceiveMessageAsync()).Data, text);
    // The server's ping is answered by the I/O thread, interleaved with whatever is sent.
    Send("!ping");
    Send("after the ping");
    EXPECT_EQ(Loop.RunUntilComplete(Client->ReceiveMessageAsync()).Data, "after the ping");
    EXPECT_TRUE(Loop.RunUntil([this] { return Server.PongCount() == 1; }));
    // Only a lower bound. The very first send is one direct write, but how many later ones follow
    // depends on how much the socket takes at a time.
    EXPECT_GE(Client->Counts().DirectWrites, 2u);
}

TEST_F(WebSocketClientTest, CancellingAReceiveAbortsTheSocket)
{
    CancellationTokenSource source;
    const Task<WebSocketReceiveResult> pending =
        Client->ReceiveAsync(std::span<char>(_buffer), source.Token());
    source.Cancel();
    EXPECT_THROW(Loop.RunUntilComplete(pending), OperationCanceledException);
    // Cancelling a receive costs the whole connection, not just that call: the send after it is
    // refused. A caller must not use the token as a read timeout on a socket it wants to keep.
    EXPECT_EQ(Client->State(), WebSocketState::Aborted);
    EXPECT_THROW(Loop.RunUntilComplete(Client->SendTextAsync("after abort")), WebSocketException);
}

TEST_F(WebSocketClientTest, DestroyingTheClientCancelsItsPendingReceive)
{
    const Task<WebSocketReceiveResult> pending = Client->ReceiveAsync(std::span<char>(_buffer));
    // The test still holds the task, which must end as cancelled instead of waiting for a client
    // that is gone. The buffer belongs to the fixture and outlives the client.
    Client.reset();
    EXPECT_THROW(Loop.RunUntilComplete(pending), OperationCanceledException);
}

TEST_F(WebSocketClientTest, ShutdownOfTheServiceCancelsOperationsInFlight)
{
    const Task<WebSocketReceiveResult> pending = Client->ReceiveAsync(std::span<char>(_buffer));
    NetService::Shutdown();
    // The operation in flight ends as cancelled, whereas one started after the shutdown fails with
    // WebSocketException. Callers that handle both have to catch two types.
    EXPECT_THROW(Loop.RunUntilComplete(pending), OperationCanceledException);
    EXPECT_EQ(Client->State(), WebSocketState::Aborted);
    EXPECT_THROW(Loop.RunUntilComplete(Client->SendTextAsync("stopped")), WebSocketException);
}

TEST_F(WebSocketClientTest, OneReceiveAndOneSendAtATime)
{
    const Task<WebSocketReceiveResult> pending = Client->ReceiveAsync(std::span<char>(_buffer));
    std::array<char, 16> other{};
    // The second receive is refused without disturbing the first, which completes at the end of
    // the test.
    EXPECT_THROW(Loop.RunUntilComplete(Client->ReceiveAsync(other)), WebSocketException);
    // An argument error even though a receive is pending, so the buffer is checked before the
    // one-at-a-time rule.
    EXPECT_THROW(Loop.RunUntilComplete(Client->ReceiveAsync(std::span<char>())), std::invalid_argument);
    // RFC 6455 reserves 1005 for reporting that no status was received, and it may not be sent.
    // The refused close leaves the connection open, as the send that follows shows.
    EXPECT_THROW(Loop.RunUntilComplete(Client->CloseAsync(1005, "reserved status")), std::invalid_argument);
    Send("first");
    // The 5 bytes of the echoed "first" went to the original receive.
    EXPECT_EQ(Loop.RunUntilComplete(pending).Count, 5u);
}

// Has no client of its own, so that tests can look at one before, during and after its connect.
class WebSocketConnectTest : public Testing::NetTest
{
};

TEST_F(WebSocketConnectTest, OperationsBeforeConnectingAndASecondConnectAreRefused)
{
    LoopbackWebSocketServer server;
    WebSocketClient client;
    std::array<char, 16> buffer{};
    EXPECT_EQ(client.State(), WebSocketState::None);
    EXPECT_THROW(Loop.RunUntilComplete(client.SendTextAsync("early")), WebSocketException);
    EXPECT_THROW(Loop.RunUntilComplete(client.ReceiveAsync(buffer)), WebSocketException);
    // Closing a client that was never connected completes without contacting the server, and does
    // not use the client up: the connect below still succeeds.
    Loop.RunUntilComplete(client.CloseAsync(WebSocketClient::kNormalClosure, "never opened"));
    EXPECT_EQ(server.ConnectionCount(), 0);

    Loop.RunUntilComplete(client.ConnectAsync(server.Url()));
    EXPECT_THROW(Loop.RunUntilComplete(client.ConnectAsync(server.Url())), WebSocketException);
    // The refused second connect leaves the first connection as it was.
    EXPECT_EQ(client.State(), WebSocketState::Open);
}

TEST_F(WebSocketConnectTest, FailedConnectsFailWithTheWebSocketError)
{
    std::string refusedUrl;
    {
        // Lives just long enough to provide a URL; once it is destroyed, nobody listens on that
        // port.
        LoopbackWebSocketServer gone;
        refusedUrl = gone.Url();
    }
    Testing::LoopbackHttpServer notWebSocket(
        [](const Testing::ServerRequest&) { return Testing::ServerReply::Answer(404, "no such socket"); });
    struct Row
    {
        const char* Why;
        std::string Url;
        // Text the error must contain, so that each row is shown to fail for its own reason and
        // not for another row's.
        std::string Fragment;
    } rows[] = {
        {"nobody listens", refusedUrl, "connect"},
        {"an HTTP server declines the upgrade", "ws://127.0.0.1:" + std::to_string(notWebSocket.Port()) + "/",
         "404"},
        {"not a WebSocket URL", "http://127.0.0.1/", "URL"},
    };
    for (const Row& row : rows) {
        WebSocketClient client;
        try {
            Loop.RunUntilComplete(client.ConnectAsync(row.Url));
            ADD_FAILURE() << row.Why << ": connected";
        } catch (const WebSocketException& error) {
            EXPECT_NE(std::string(error.what()).find(row.Fragment), std::string::npos)
                << row.Why << ": " << error.what();
        }
        // A connect that fails ends as Closed, whichever step it failed at.
        EXPECT_EQ(client.State(), WebSocketState::Closed) << row.Why;
    }
}

TEST_F(WebSocketConnectTest, InterimAnswersBeforeTheUpgradeArePassedOver)
{
    // The number at the end of an /interim/ path is how many interim answers the server gives
    // before it upgrades the connection.
    LoopbackWebSocketServer server;
    struct Row
    {
        const char* Why;
        int Interim;
    } rows[] = {
        {"one 103 Early Hints", 1},
        {"103 then 100 Continue", 2},
        {"as many as the HTTP client passes over", Detail::kMaxInterimAnswers},
    };
    for (const Row& row : rows) {
        WebSocketClient client;
        Loop.RunUntilComplete(client.ConnectAsync(server.Url("/interim/" + std::to_string(row.Interim))));
        ASSERT_EQ(client.State(), WebSocketState::Open) << row.Why;
        Loop.RunUntilComplete(client.SendTextAsync("upgraded"));
        EXPECT_EQ(Loop.RunUntilComplete(client.ReceiveMessageAsync()).Data, "upgraded") << row.Why;
    }

    // One answer past the limit must fail, where exactly the limit passed above; together they fix
    // the boundary.
    WebSocketClient endless;
    try {
        Loop.RunUntilComplete(
            endless.ConnectAsync(server.Url("/interim/" + std::to_string(Detail::kMaxInterimAnswers + 1))));
        ADD_FAILURE() << "connected after endless interim answers";
    } catch (const WebSocketException& error) {
        EXPECT_NE(std::string(error.what()).find("interim"), std::string::npos) << error.what();
    }
    EXPECT_EQ(endless.State(), WebSocketState::Closed);
}

TEST_F(WebSocketConnectTest, CancellingTheConnectCancelsIt)
{
    LoopbackWebSocketServer server;
    CancellationTokenSource source;
    // Cancelled before the connect begins, so the returned task is already cancelled and the loop
    // need not run.
    source.Cancel();
    WebSocketClient client;
    EXPECT_TRUE(client.ConnectAsync(server.Url(), source.Token()).IsCanceled());
}

} // namespace
} // namespace Platform::Net
