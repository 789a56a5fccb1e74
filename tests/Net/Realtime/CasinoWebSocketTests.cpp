/*
 * Checks CasinoWebSocket, the layer between the realtime client and the platform socket, with a
 * scripted peer in the platform's place. A test queues what the peer will deliver, starts an
 * operation and runs the loop, because a waiting task moves on only while the loop runs. Failures
 * while reading are expected as ApiException with a code, whereas connect and send failures keep
 * their platform type and cancellation stays cancellation. The remaining tests cover whole-message
 * delivery, UTF-8 checking, the size limit, closing and disposal.
 */
#include "Net/Realtime/CasinoWebSocket.h"

#include "Net/Realtime/ScriptedWebSocket.h"
#include "Net/Realtime/SocketIoProtocol.h"
#include "Platform/Async/AsyncTestSupport.h"
#include "Platform/Async/CancellationTokenSource.h"
#include "Platform/Async/OperationCanceledException.h"
#include "Platform/Net/WebSocketException.h"
#include "TestNames.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <exception>
#include <memory>
#include <string>
#include <vector>

namespace Casino::Net {
namespace {

using Testing::ScriptedWebSocket;

// Where reads of the platform socket used to cut a message: no cut falls there any more.
constexpr std::size_t kBuffer = 8192;
constexpr const char* kUrl = "wss://h/socket.io/?EIO=4&transport=websocket";
// Three bytes in UTF-8, and the emoji below takes four. The gather rows count on these lengths to
// place a character across a chosen offset.
const std::string kEuro = "\xE2\x82\xAC";
const std::string kEmoji = "\xF0\x9F\x98\x80";

// Gets the exception out of a faulted task as a concrete type by rethrowing it. It does not run
// the loop, so the task must already have finished.
template <typename Failure, typename T> Failure FailureOf(const Platform::Task<T>& task)
{
    EXPECT_TRUE(task.IsFaulted());
    try {
        std::rethrow_exception(task.Exception());
    } catch (const Failure& failure) {
        // Returned by value, since the caught reference must not be used once the handler has been
        // left.
        return failure;
    } catch (...) {
        ADD_FAILURE() << "the task failed with another type";
    }
    // There is no Failure to return at this point, so throwing ends the calling test instead of
    // letting it go on with a made-up value.
    throw std::logic_error("unexpected failure type");
}

// The members are public because the captureless lambdas in the send test reach them through a
// plain reference to this class, which protected access would not allow.
class CasinoWebSocketTest : public ::testing::Test
{
public:
    void Open() { Loop.RunUntilComplete(Socket->ConnectAsync(kUrl)); }
    SocketFrame Receive() { return Loop.RunUntilComplete(Socket->ReceiveAsync()); }
    Platform::Task<SocketFrame> StartReceive(Platform::CancellationToken token = {})
    {
        // Running the loop until idle makes sure the read is really waiting on the peer when the
        // task is handed back.
        auto task = Socket->ReceiveAsync(token);
        Loop.RunUntilIdle();
        return task;
    }

    Platform::Testing::TestLoop Loop;
    std::shared_ptr<ScriptedWebSocket> Peer = std::make_shared<ScriptedWebSocket>();
    // Declared after Peer because its initializer uses it; members are initialized in the order of
    // declaration.
    std::unique_ptr<CasinoWebSocket> Socket = std::make_unique<CasinoWebSocket>(Peer);
};

TEST_F(CasinoWebSocketTest, ConnectSwitchesKeepAliveOffFirst)
{
    EXPECT_FALSE(Socket->IsOpen());
    Open();
    EXPECT_TRUE(Peer->KeepAliveOffAtConnect());
    EXPECT_EQ(Peer->ConnectedUri(), kUrl);
    EXPECT_TRUE(Socket->IsOpen());
}

// A refused handshake arrives as the platform exception with its text intact, and a cancelled
// connect ends as canceled. Neither is wrapped in an ApiException, unlike failures while reading.
TEST_F(CasinoWebSocketTest, ConnectFailuresAndCancellationPassThroughUnchanged)
{
    Peer->RefuseConnect("handshake declined");
    const auto refused = Socket->ConnectAsync(kUrl);
    Loop.RunUntilIdle();
    EXPECT_STREQ(FailureOf<Platform::Net::WebSocketException>(refused).what(), "handshake declined");

    auto held = std::make_shared<ScriptedWebSocket>();
    held->HoldConnect();
    CasinoWebSocket other(held);
    Platform::CancellationTokenSource cancel;
    const auto waiting = other.ConnectAsync(kUrl, cancel.Token());
    Loop.RunUntilIdle();
    EXPECT_FALSE(waiting.IsCompleted()) << "a connect has no time limit of its own";
    cancel.Cancel();
    Loop.RunUntilIdle();
    EXPECT_TRUE(waiting.IsCanceled());
}

// How the peer delivers one message, and what the client must read.
struct GatherRow
{
    const char* Name;
    std::vector<std::string> Pieces; // one piece: a whole message
};

class CasinoWebSocketGatherTest : public CasinoWebSocketTest, public ::testing::WithParamInterface<GatherRow>
{
};

// The peer sends the message whole or in fragments, and one Receive must return all of its bytes.
// The call count shows that even 20000 bytes take a single read of the platform socket.
TEST_P(CasinoWebSocketGatherTest, AMessageComesWholeFromOneReadAndIsDecodedOnce)
{
    const GatherRow& row = GetParam();
    Open();
    // EmptyMessage has one piece that happens to be empty, so it goes out as a whole message of
    // zero length, not as a list of fragments.
    if (row.Pieces.size() == 1)
        Peer->QueueText(row.Pieces.front());
    else
        Peer->QueueFragments(row.Pieces);
    std::string whole;
    for (const auto& piece : row.Pieces)
        whole += piece;

    const SocketFrame frame = Receive();
    EXPECT_FALSE(frame.Closed);
    ASSERT_TRUE(frame.Text.has_value());
    EXPECT_EQ(frame.Text->size(), whole.size());
    EXPECT_EQ(*frame.Text, whole) << "a character split between frames must stay whole";
    EXPECT_EQ(Peer->ReceiveCalls(), 1) << "no message is cut into buffer-sized reads and glued back";
}

// The offsets put a character across byte 8192. After 8191 letters the three-byte character has
// one byte before the cut and two after; after 8190 letters the emoji is split two and two. In
// EmojiAcrossFragments neither fragment is valid UTF-8 alone, so only the joined message can be
// checked.
INSTANTIATE_TEST_SUITE_P(
    Deliveries, CasinoWebSocketGatherTest,
    ::testing::Values(GatherRow{"Exactly8192", {std::string(kBuffer, 'a')}},
                      GatherRow{"Message20000", {std::string(20000, 'b')}}, GatherRow{"EmptyMessage", {""}},
                      GatherRow{"ThreeByteCharacterAcrossTheOld8KCut",
                                {std::string(kBuffer - 1, 'c') + kEuro + "z"}},
                      GatherRow{"EmojiAcrossTheOld8KCut", {std::string(kBuffer - 2, 'd') + kEmoji}},
                      GatherRow{"FragmentsOfAPacket", {"42/rt,[", "\"round.tick\"", "]"}},
                      GatherRow{"EmojiAcrossFragments", {"x\xF0\x9F", "\x98\x80y"}},
                      GatherRow{"LongFragments", {std::string(kBuffer + 10, 'e'), std::string(5, 'f')}}),
    TestNames::From(&GatherRow::Name));

// A fragmented message between two whole ones must neither swallow its neighbour nor be merged
// with it: three messages take three reads.
TEST_F(CasinoWebSocketTest, MessagesFollowEachOtherWhole)
{
    Open();
    Peer->QueueText("2");
    Peer->QueueFragments({"42/rt,", "[\"a\"]"});
    Peer->QueueText("3");
    EXPECT_EQ(Receive().Text, "2");
    EXPECT_EQ(Receive().Text, "42/rt,[\"a\"]");
    EXPECT_EQ(Receive().Text, "3");
}

// A text message that is not UTF-8 fails the connection (RFC 6455 section 8.1): never repaired
// and applied. A socket that let the bytes through is closed with 1007 here.
struct NotUtf8Row
{
    const char* Why;
    std::string Bytes;
};

class CasinoWebSocketNotUtf8 : public CasinoWebSocketTest, public ::testing::WithParamInterface<NotUtf8Row>
{
};

// A valid message is queued ahead of the bad one to show that the failure belongs to the read that
// meets the bad bytes. That read fails as invalid_utf8, and the client itself closes the
// connection, exactly once.
TEST_P(CasinoWebSocketNotUtf8, FailsTheConnectionWithClose1007)
{
    Open();
    Peer->QueueText("42/rt,[\"a\"]");
    Peer->QueueText(GetParam().Bytes);
    EXPECT_EQ(Receive().Text, "42/rt,[\"a\"]") << "what came before is kept";
    const auto read = Socket->ReceiveAsync();
    Loop.RunUntilIdle();
    const auto failure = FailureOf<ApiException>(read);
    EXPECT_EQ(failure.ErrorCode(), ApiErrorCode::MalformedResponse);
    EXPECT_EQ(failure.Code(), "invalid_utf8");
    ASSERT_EQ(Peer->Closes().size(), 1U);
    EXPECT_EQ(Peer->Closes()[0].Status, CasinoWebSocket::kInvalidPayload);
    EXPECT_FALSE(Socket->IsOpen());
}

// Each row breaks a different rule: FF never occurs in UTF-8, ED A0 80 encodes the surrogate
// U+D800, C0 AF is a two-byte form of a slash, E2 82 lacks its third byte, and F4 90 80 80 would
// be U+110000. In StrayByte the hex escape ends at the letter m, which is no hex digit.
INSTANTIATE_TEST_SUITE_P(Rows, CasinoWebSocketNotUtf8,
                         ::testing::Values(NotUtf8Row{"StrayByte", "42/rt,[\"na\xFFme\"]"},
                                           NotUtf8Row{"EncodedSurrogate", "42/rt,[\"\xED\xA0\x80\"]"},
                                           NotUtf8Row{"Overlong", "42/rt,[\"\xC0\xAF\"]"},
                                           NotUtf8Row{"Truncated", "42/rt,[\"\xE2\x82"},
                                           NotUtf8Row{"AboveTheLastCodePoint",
                                                      "42/rt,[\"\xF4\x90\x80\x80\"]"}),
                         TestNames::From(&NotUtf8Row::Why));

// The caller sees the same error as in the suite above, but here the platform socket found the bad
// bytes, so the client must not send a close of its own.
TEST_F(CasinoWebSocketTest, TextThePlatformSocketRefusedAsNotUtf8IsInvalidUtf8NotADrop)
{
    Open();
    Peer->QueueNotUtf8();
    const auto read = Socket->ReceiveAsync();
    Loop.RunUntilIdle();
    const auto failure = FailureOf<ApiException>(read);
    EXPECT_EQ(failure.ErrorCode(), ApiErrorCode::MalformedResponse);
    EXPECT_EQ(failure.Code(), "invalid_utf8");
    EXPECT_TRUE(Peer->Closes().empty()) << "the platform socket sent its own close";
}

// A close by the peer is an ordinary result with Closed set and no text, not an exception. The
// 8292 bytes already received belong to a message that never ended, so they are not handed over as
// if they were one.
TEST_F(CasinoWebSocketTest, APeerCloseIsAMarkerAndDropsAnUnfinishedMessage)
{
    Open();
    Peer->QueueUnfinished(std::string(kBuffer + 100, 'p'));
    Peer->QueueClose();
    const SocketFrame frame = Receive();
    EXPECT_TRUE(frame.Closed);
    EXPECT_FALSE(frame.Text.has_value());
    EXPECT_FALSE(Socket->IsOpen());
}

TEST_F(CasinoWebSocketTest, ASocketFailureWhileReadingIsSocketError)
{
    struct Row
    {
        const char* Name;
        bool Partial;
    };
    // Each row gets its own peer and socket, because a drop ends the connection for good. The
    // outcome must be the same whether or not part of a message had arrived.
    for (const Row row : {Row{"between messages", false}, Row{"inside a message", true}}) {
        auto peer = std::make_shared<ScriptedWebSocket>();
        CasinoWebSocket socket(peer);
        Loop.RunUntilComplete(socket.ConnectAsync(kUrl));
        if (row.Partial) peer->QueueUnfinished("42/rt,[");
        peer->QueueDrop("connection reset by peer");
        const auto read = socket.ReceiveAsync();
        Loop.RunUntilIdle();
        const auto failure = FailureOf<ApiException>(read);
        EXPECT_EQ(failure.ErrorCode(), ApiErrorCode::NetworkUnreachable) << row.Name;
        EXPECT_EQ(failure.Code(), "socket_error") << row.Name;
        EXPECT_STREQ(failure.what(), "The realtime connection dropped.");
        EXPECT_EQ(failure.Status(), 0);
        try {
            // Inner() holds the platform error as an exception pointer, which has to be rethrown
            // before its type and text can be seen.
            std::rethrow_exception(failure.Inner());
        } catch (const Platform::Net::WebSocketException& inner) {
            EXPECT_STREQ(inner.what(), "connection reset by peer") << row.Name;
        } catch (...) {
            ADD_FAILURE() << "the platform error must be inside: " << row.Name;
        }
    }
}

// A minute of loop time passes without the read ending, so the socket has no silence limit of its
// own. A caller that wants one has to cancel through the token.
TEST_F(CasinoWebSocketTest, ASilentPeerIsWaitedForUntilTheTokenCancels)
{
    Open();
    Platform::CancellationTokenSource silence;
    const auto read = StartReceive(silence.Token());
    Loop.Advance(60'000);
    EXPECT_FALSE(read.IsCompleted());
    EXPECT_TRUE(Peer->IsReading());
    silence.Cancel();
    Loop.RunUntilIdle();
    EXPECT_TRUE(read.IsCanceled()) << "cancellation is not turned into an ApiException";
}

// Tests both sides of the limit: exactly kMaxMessageBytes is delivered, and one byte more fails
// with frame_too_large.
TEST_F(CasinoWebSocketTest, AMessageOverTheLimitFailsAsMalformed)
{
    Open();
    Peer->QueueText(std::string(CasinoWebSocket::kMaxMessageBytes, 'm'));
    EXPECT_EQ(Receive().Text->size(), CasinoWebSocket::kMaxMessageBytes);

    Peer->QueueText(std::string(CasinoWebSocket::kMaxMessageBytes + 1, 'm'));
    const auto read = Socket->ReceiveAsync();
    // This runs the task to its end and expects the throw; the same task then still holds the
    // exception for the checks below.
    EXPECT_THROW(Loop.RunUntilComplete(read), ApiException);
    const auto failure = FailureOf<ApiException>(read);
    EXPECT_EQ(failure.ErrorCode(), ApiErrorCode::MalformedResponse);
    EXPECT_EQ(failure.Code(), "frame_too_large");
}

// Here the platform socket reports the excess, not the client's own size check. The caller gets
// the same code either way, with the platform error kept inside.
TEST_F(CasinoWebSocketTest, AMessageThePlatformSocketFoundTooLargeIsFrameTooLargeNotADrop)
{
    Open();
    Peer->QueueTooLarge();
    const auto read = Socket->ReceiveAsync();
    Loop.RunUntilIdle();
    const auto failure = FailureOf<ApiException>(read);
    EXPECT_EQ(failure.ErrorCode(), ApiErrorCode::MalformedResponse);
    EXPECT_EQ(failure.Code(), "frame_too_large");
    EXPECT_STREQ(failure.what(), CasinoWebSocket::kTooLargeMessage.data());
    try {
        std::rethrow_exception(failure.Inner());
    } catch (const Platform::Net::WebSocketException& inner) {
        EXPECT_EQ(inner.ErrorCode(), Platform::Net::WebSocketError::MessageTooLarge);
    } catch (...) {
        ADD_FAILURE() << "the platform error must be inside";
    }
}

TEST_F(CasinoWebSocketTest, SendWritesOneUtf8TextMessage)
{
    Open();
    Loop.RunUntilComplete(Socket->SendAsync("42/rt,[\"caf\xC3\xA9\"]"));
    // A lone surrogate (the house's WTF-8) has no UTF-8 form: it goes out as U+FFFD.
    Loop.RunUntilComplete(Socket->SendAsync("42/rt,[\"\xED\xA0\x80\"]"));
    // The two bytes of the accented letter pass through unchanged, while the three bytes ED A0 80
    // are replaced as a unit by the single character EF BF BD.
    EXPECT_EQ(Peer->Sent(),
              (std::vector<std::string>{"42/rt,[\"caf\xC3\xA9\"]", "42/rt,[\"\xEF\xBF\xBD\"]"}));
}

TEST_F(CasinoWebSocketTest, SendOnASocketThatIsNotOpenFailsAndSendsNothing)
{
    struct Row
    {
        const char* Name;
        // A plain function pointer, so the lambdas cannot capture and receive the fixture as an
        // argument instead.
        void (*Arrange)(CasinoWebSocketTest&);
    };
    const Row rows[] = {
        {"before connect", [](CasinoWebSocketTest&) {}},
        {"after the peer closed",
         [](CasinoWebSocketTest& test) {
             test.Open();
             test.Peer->QueueClose();
             EXPECT_TRUE(test.Receive().Closed);
         }},
        {"after dispose",
         [](CasinoWebSocketTest& test) {
             test.Open();
             test.Socket->Dispose();
         }},
    };
    for (const Row& row : rows) {
        // Replaced on the fixture itself, since Arrange works through its members. The peer comes
        // first because the new socket is built on it, and each row so starts out unconnected.
        Peer = std::make_shared<ScriptedWebSocket>();
        Socket = std::make_unique<CasinoWebSocket>(Peer);
        row.Arrange(*this);
        // The loop is not run before the failure is read, so the send has to fail at once and not
        // after a wait.
        const auto send = Socket->SendAsync("42/rt,[\"x\"]");
        const auto failure = FailureOf<ApiException>(send);
        EXPECT_EQ(failure.ErrorCode(), ApiErrorCode::NetworkUnreachable) << row.Name;
        EXPECT_EQ(failure.Code(), "socket_closed") << row.Name;
        EXPECT_STREQ(failure.what(), "The realtime connection is not open.") << row.Name;
        EXPECT_TRUE(Peer->Sent().empty()) << row.Name;
    }
}

// Unlike a failed read, a failed send is not translated: the platform exception reaches the caller
// as it is.
TEST_F(CasinoWebSocketTest, ASendFailurePassesThroughUnchanged)
{
    Open();
    Peer->FailSends("broken pipe");
    const auto send = Socket->SendAsync("3");
    Loop.RunUntilIdle();
    EXPECT_STREQ(FailureOf<Platform::Net::WebSocketException>(send).what(), "broken pipe");
}

// Status 1000 is the normal closure code of the WebSocket protocol. The second call must complete
// as well, without sending another close.
TEST_F(CasinoWebSocketTest, CloseSendsNormalClosureWithTheReason)
{
    Open();
    Loop.RunUntilComplete(Socket->CloseAsync("client disconnect"));
    ASSERT_EQ(Peer->Closes().size(), 1u);
    EXPECT_EQ(Peer->Closes()[0].Status, 1000);
    EXPECT_EQ(Peer->Closes()[0].Reason, "client disconnect");
    EXPECT_FALSE(Socket->IsOpen());

    Loop.RunUntilComplete(Socket->CloseAsync("again"));
    EXPECT_EQ(Peer->Closes().size(), 1u) << "a closed socket is not closed twice";
}

// With no connection there is nothing to close, so the task is already complete when it is
// returned, before the loop has run.
TEST_F(CasinoWebSocketTest, CloseOnASocketThatNeverOpenedCompletesAtOnce)
{
    const auto close = Socket->CloseAsync("read loop ended");
    EXPECT_TRUE(close.IsCompletedSuccessfully());
    EXPECT_TRUE(Peer->Closes().empty());
}

// The 3000 ms bound belongs to the caller's token, not to CloseAsync. At 2999 ms the close is
// still waiting, and one millisecond later it ends as canceled.
TEST_F(CasinoWebSocketTest, ACloseThatIsNeverAnsweredEndsWithItsToken)
{
    Open();
    Peer->HoldClose();
    Platform::CancellationTokenSource bound;
    bound.CancelAfter(3000);
    const auto close = Socket->CloseAsync("read loop ended", bound.Token());
    Loop.Advance(2999);
    EXPECT_FALSE(close.IsCompleted());
    Loop.Advance(1);
    EXPECT_TRUE(close.IsCanceled());
}

// Dispose may be called repeatedly, and the destructor disposes only if that has not happened yet.
// The scoped socket at the end was never connected, and its peer is disposed all the same.
TEST_F(CasinoWebSocketTest, DisposeReachesTheSocketOnce)
{
    Open();
    Socket->Dispose();
    Socket->Dispose();
    EXPECT_EQ(Peer->DisposeCount(), 1);
    Socket.reset();
    EXPECT_EQ(Peer->DisposeCount(), 1) << "destroying after dispose does not dispose again";

    auto peer = std::make_shared<ScriptedWebSocket>();
    {
        CasinoWebSocket scoped(peer);
    }
    EXPECT_EQ(peer->DisposeCount(), 1) << "destroying disposes";
}

// The read is in flight with half a message received when its CasinoWebSocket is destroyed, so its
// remaining steps must not depend on that object. It ends as canceled, not as socket_error.
TEST_F(CasinoWebSocketTest, AReadInFlightOutlivesItsSocketObject)
{
    Open();
    const auto read = StartReceive();
    Peer->QueueUnfinished("42/rt,");
    Loop.RunUntilIdle();
    Socket.reset(); // aborts the peer while the read waits for the rest
    Loop.RunUntilIdle();
    EXPECT_TRUE(read.IsCanceled());
}

} // namespace
} // namespace Casino::Net
