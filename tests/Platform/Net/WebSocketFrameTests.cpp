// The frame layer of the WebSocket client without a socket: what the reader makes of a server's
// bytes however the reads cut them, what it refuses, and the frames and keys the client writes.

#include "Platform/Net/WebSocketFrameReader.h"
#include "Platform/Net/WebSocketFrameWriter.h"

#include "TestNames.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Platform::Net::detail {
namespace {

// The top bit of a frame's first byte; ORed with an opcode it marks the last or only frame of a
// message. kText alone therefore starts a message that continuation frames must finish.
constexpr uint8_t kFin = 0x80;
constexpr uint8_t kText = 0x1;
constexpr uint8_t kBinary = 0x2;
constexpr uint8_t kContinuation = 0x0;
constexpr uint8_t kClose = 0x8;
constexpr uint8_t kPing = 0x9;
constexpr uint8_t kPong = 0xA;
// Must stay above the 70000 bytes of kLong64, or the 64-bit length row would fail on the cap
// instead of testing the length form.
constexpr std::size_t kMaxMessage = 100000;

// A frame as a server writes it (unmasked), with the shortest length form; extra ORs into the
// second byte (the mask bit, for a frame a server must not send).
std::string ServerFrame(uint8_t first, std::string_view payload, uint8_t extra = 0)
{
    std::string frame(1, static_cast<char>(first));
    // Up to 125 the second byte holds the length itself; 126 and 127 are markers for a 2-byte or
    // 8-byte length behind it.
    if (payload.size() <= 125) {
        frame.push_back(static_cast<char>(extra | payload.size()));
    } else if (payload.size() <= 0xFFFF) {
        frame.push_back(static_cast<char>(extra | 126));
        frame.push_back(static_cast<char>(payload.size() >> 8));
        frame.push_back(static_cast<char>(payload.size() & 0xFF));
    } else {
        frame.push_back(static_cast<char>(extra | 127));
        // Most significant byte first: 70000 is 0x11170, so the eight bytes are 00 00 00 00 00 01
        // 11 70. The cast to 64 bits keeps the shift by 56 defined where size_t is only 32 bits
        // wide.
        for (int shift = 56; shift >= 0; shift -= 8)
            frame.push_back(static_cast<char>((static_cast<uint64_t>(payload.size()) >> shift) & 0xFF));
    }
    return frame + std::string(payload);
}

// What one whole stream came to, summed over its Parse calls, so that runs with different read
// sizes can be compared as equals.
struct Outcome
{
    std::vector<std::string> Messages;
    std::vector<std::string> Pings;
    std::optional<WebSocketFrameReader::PeerClose> Close;
    std::optional<WebSocketFrameReader::Failure> Fault;
};

// Feeds the bytes in reads of at most piece bytes, parsing after each, as the session does.
Outcome ReadInPieces(const std::string& bytes, std::size_t piece, std::size_t maxMessage = kMaxMessage)
{
    WebSocketFrameReader reader(maxMessage);
    Outcome outcome;
    std::size_t offset = 0;
    for (;;) {
        // A new Parsed for each pass, so the inserts below add only what this pass found. The
        // first pass runs before any byte is committed, so Parse also has to cope with an empty
        // reader.
        WebSocketFrameReader::Parsed parsed;
        reader.Parse(parsed);
        outcome.Messages.insert(outcome.Messages.end(), parsed.Messages.begin(), parsed.Messages.end());
        outcome.Pings.insert(outcome.Pings.end(), parsed.Pings.begin(), parsed.Pings.end());
        if (parsed.Close) outcome.Close = parsed.Close;
        if (parsed.Fault) outcome.Fault = parsed.Fault;
        // Checked after parsing, not before, so the bytes of the last commit still count. An ended
        // stream returns at once even if bytes are left over.
        if (parsed.Ended() || offset == bytes.size()) return outcome;
        const std::span<char> space = reader.ReadSpace();
        // The reader may offer less space than piece, in which case the rest goes into later
        // rounds. The loop needs a piece of at least 1 and a space that isn't empty: a count of 0
        // would leave offset where it is and never finish.
        const std::size_t count = std::min({piece, space.size(), bytes.size() - offset});
        std::copy_n(bytes.begin() + static_cast<std::ptrdiff_t>(offset), count, space.begin());
        reader.Commit(count);
        offset += count;
    }
}

// A row names only what it expects (messages, then pings, then the close); the rest stays empty.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
struct StreamRow
{
    const char* Why;
    std::string Bytes;
    std::vector<std::string> Messages;
    std::vector<std::string> Pings;
    // Empty means a close frame that carried no status. That is not the same as no close at all,
    // which is why Closes is a field of its own.
    std::optional<int> CloseStatus;
    std::string CloseReason;
    bool Closes = false;
};

class WebSocketFrameStreamTest : public ::testing::TestWithParam<StreamRow>
{
};

TEST_P(WebSocketFrameStreamTest, GivesTheSameWholeMessagesHoweverTheReadsCutTheBytes)
{
    const StreamRow& row = GetParam();
    // All at once, a byte at a time, and cuts that fall inside headers and payloads.
    for (const std::size_t piece : {row.Bytes.size(), std::size_t{1}, std::size_t{3}, std::size_t{7000}}) {
        // The first piece is the row's own size, which would be 0 for a row without bytes; max
        // keeps it at 1 or more.
        const Outcome outcome = ReadInPieces(row.Bytes, std::max<std::size_t>(piece, 1));
        EXPECT_EQ(outcome.Messages, row.Messages) << "reads of " << piece;
        EXPECT_EQ(outcome.Pings, row.Pings) << "reads of " << piece;
        // Reading Fault here is sound because gtest evaluates the streamed text only when the
        // expectation fails, which means Fault has a value.
        EXPECT_FALSE(outcome.Fault.has_value()) << "reads of " << piece << ": " << outcome.Fault->Text;
        // An ASSERT rather than an EXPECT, since the lines below dereference Close.
        ASSERT_EQ(outcome.Close.has_value(), row.Closes) << "reads of " << piece;
        if (row.Closes) {
            EXPECT_EQ(outcome.Close->Status, row.CloseStatus);
            EXPECT_EQ(outcome.Close->Reason, row.CloseReason);
        }
    }
}

// 300 needs the 16-bit form, written as 126, 0x01, 0x2C; the next string is past 65535 and so
// needs the 64-bit one.
const std::string kLong16(300, 'm');
const std::string kLong64(70000, 'q');

// The pong in the fragments row is expected nowhere, since it must be swallowed. Strings with a
// zero byte carry an explicit length, or they would end at it. The close status is big-endian:
// 0x0F 0xA1 is 15 * 256 + 161 = 4001. Its "bye" is a separate literal because a b straight after
// \xA1 would be read as another hex digit. The UTF-8 row takes characters at the edges of the
// ranges, among them U+D7FF and U+E000 on either side of the surrogates.
INSTANTIATE_TEST_SUITE_P(
    Frames, WebSocketFrameStreamTest,
    ::testing::Values(
        StreamRow{"many small messages in one read",
                  ServerFrame(kFin | kText, "2") + ServerFrame(kFin | kText, "42/rt,[\"a\"]") +
                      ServerFrame(kFin | kText, "3"),
                  {"2", "42/rt,[\"a\"]", "3"}},
        StreamRow{
            "an empty message", ServerFrame(kFin | kText, "") + ServerFrame(kFin | kText, "x"), {"", "x"}},
        StreamRow{"a 16-bit length", ServerFrame(kFin | kText, kLong16), {kLong16}},
        StreamRow{"a 64-bit length", ServerFrame(kFin | kText, kLong64), {kLong64}},
        StreamRow{"fragments with a ping and a pong between them, a character split across two",
                  ServerFrame(kText, "caf\xC3") + ServerFrame(kFin | kPing, "hb") +
                      ServerFrame(kContinuation, "\xA9 ") + ServerFrame(kFin | kPong, "") +
                      ServerFrame(kFin | kContinuation, "au lait"),
                  {"caf\xC3\xA9 au lait"},
                  {"hb"}},
        StreamRow{"binary is bytes like text",
                  ServerFrame(kFin | kBinary, std::string("\0\xFF", 2)),
                  {std::string("\0\xFF", 2)}},
        StreamRow{"binary is never checked as UTF-8", ServerFrame(kFin | kBinary, "na\xFFme"), {"na\xFFme"}},
        StreamRow{"every form of UTF-8, up to U+10FFFF, is text",
                  ServerFrame(kFin | kText,
                              "\xC2\x80\xE0\xA0\x80\xED\x9F\xBF\xEE\x80\x80\xF0\x90\x80\x80\xF4\x8F\xBF\xBF"),
                  {"\xC2\x80\xE0\xA0\x80\xED\x9F\xBF\xEE\x80\x80\xF0\x90\x80\x80\xF4\x8F\xBF\xBF"}},
        StreamRow{"a close with status and reason ends the reading: nothing after it counts",
                  ServerFrame(kFin | kText, "last") +
                      ServerFrame(kFin | kClose, std::string("\x0F\xA1", 2) + "bye") +
                      ServerFrame(kFin | kText, "after"),
                  {"last"},
                  {},
                  4001,
                  "bye",
                  true},
        StreamRow{"a close without status", ServerFrame(kFin | kClose, ""), {}, {}, std::nullopt, "", true}),
    TestNames::From(&StreamRow::Why));

// The defaults describe a protocol error, status 1002, so only the rows about size or UTF-8 name a
// kind and status.
struct FaultRow
{
    const char* Why;
    std::string Bytes;
    WebSocketError Kind = WebSocketError::Faulted;
    int CloseStatus = 1002;
    std::size_t MaxMessage = kMaxMessage;
};

class WebSocketFrameFaultTest : public ::testing::TestWithParam<FaultRow>
{
};

TEST_P(WebSocketFrameFaultTest, EndsTheReadingWithTheFailureAndWhatCameBeforeIt)
{
    const FaultRow& row = GetParam();
    // One large piece and single bytes: the verdict must not depend on whether the offending frame
    // arrives whole or in parts.
    for (const std::size_t piece : {row.Bytes.size() + 2, std::size_t{1}}) {
        const Outcome outcome =
            ReadInPieces(ServerFrame(kFin | kText, "before") + row.Bytes, piece, row.MaxMessage);
        // The good message must survive the fault, even when one Parse call meets both.
        EXPECT_EQ(outcome.Messages, std::vector<std::string>{"before"}) << "reads of " << piece;
        ASSERT_TRUE(outcome.Fault.has_value()) << "reads of " << piece;
        EXPECT_EQ(outcome.Fault->Kind, row.Kind);
        EXPECT_EQ(outcome.Fault->CloseStatus, row.CloseStatus);
        EXPECT_FALSE(outcome.Fault->Text.empty());
    }
}

// The ping of 126 bytes is the smallest that breaks the control frame limit. In the fragments row
// each frame holds 60 bytes, under the cap of 100, and only their sum of 120 exceeds it, so the
// cap has to apply to the message. The last row ends on 0xC3, which opens a two-byte character;
// the stream rows accept the same byte because 0xA9 follows in the next fragment.
INSTANTIATE_TEST_SUITE_P(
    Frames, WebSocketFrameFaultTest,
    ::testing::Values(
        FaultRow{"a masked frame from the server", ServerFrame(kFin | kText,
                                                               "abcd"
                                                               "x",
                                                               0x80)},
        FaultRow{"a reserved bit without an extension", ServerFrame(kFin | 0x40 | kText, "x")},
        FaultRow{"a continuation with no message begun", ServerFrame(kFin | kContinuation, "x")},
        FaultRow{"a new message inside an unfinished one",
                 ServerFrame(kText, "a") + ServerFrame(kFin | kText, "b")},
        FaultRow{"a fragmented ping", ServerFrame(kPing, "x")},
        FaultRow{"a control frame over 125 bytes", ServerFrame(kFin | kPing, std::string(126, 'p'))},
        FaultRow{"an unknown opcode", ServerFrame(kFin | 0x3, "x")},
        FaultRow{"a one-byte close", ServerFrame(kFin | kClose, "\x03")},
        FaultRow{"one frame over the cap", ServerFrame(kFin | kText, std::string(101, 'b')),
                 WebSocketError::MessageTooLarge, 1009, 100},
        FaultRow{"fragments that add up to more than the cap",
                 ServerFrame(kText, std::string(60, 'b')) +
                     ServerFrame(kFin | kContinuation, std::string(60, 'b')),
                 WebSocketError::MessageTooLarge, 1009, 100},
        // Section 8.1: text that is not UTF-8 fails the connection with 1007.
        FaultRow{"text with a stray byte", ServerFrame(kFin | kText, "na\xFFme"),
                 WebSocketError::InvalidPayload, 1007},
        FaultRow{"text with an encoded surrogate", ServerFrame(kFin | kText, "\xED\xA0\x80"),
                 WebSocketError::InvalidPayload, 1007},
        FaultRow{"text with an overlong form", ServerFrame(kFin | kText, "\xC0\xAF"),
                 WebSocketError::InvalidPayload, 1007},
        FaultRow{"text above U+10FFFF", ServerFrame(kFin | kText, "\xF4\x90\x80\x80"),
                 WebSocketError::InvalidPayload, 1007},
        FaultRow{"text whose last character is cut short across its fragments",
                 ServerFrame(kText, "caf") + ServerFrame(kFin | kContinuation, "\xC3"),
                 WebSocketError::InvalidPayload, 1007}),
    TestNames::From(&FaultRow::Why));

// Unmasks a client frame with the shortest length form; the payload.
std::string Unmask(const std::string& frame)
{
    // Drops the mask bit, so 0x85 gives 5. Whether the bit was set isn't checked here; the caller
    // compares the whole length byte for that.
    const auto shortLength = static_cast<uint8_t>(frame[1]) & 0x7F;
    const std::size_t lengthBytes = shortLength == 126 ? 2 : shortLength == 127 ? 8 : 0;
    // The 4-byte key follows the length: a payload of 65536 bytes has its key at 10 and its data
    // from 14. A frame shorter than its header and key would make substr throw.
    const std::size_t keyAt = 2 + lengthBytes;
    std::string payload = frame.substr(keyAt + 4);
    // XOR undoes itself, so applying the key again, repeated every four bytes, restores the
    // payload.
    for (std::size_t index = 0; index < payload.size(); ++index)
        payload[index] = static_cast<char>(payload[index] ^ frame[keyAt + index % 4]);
    return payload;
}

// In the example 'H' is 0x48, and 0x48 ^ 0x37 gives 0x7F, the first masked byte. The fifth letter,
// 'o', meets 0x37 again and gives 0x58, which shows the key starting over after four bytes.
TEST(WebSocketFrameWriterTest, MasksAsTheStandardsExampleAndPicksTheLengthForm)
{
    // RFC 6455 section 5.7: a single-frame masked text message "Hello".
    EXPECT_EQ(WebSocketFrameWriter::Frame(kText, "Hello", {0x37, 0xfa, 0x21, 0x3d}),
              std::string("\x81\x85\x37\xfa\x21\x3d\x7f\x9f\x4d\x51\x58", 11));
    // Sizes on both sides of each change of length form. 0x80 is in every expected byte because a
    // client must mask all its frames.
    struct Row
    {
        std::size_t Bytes;
        uint8_t LengthByte;
    } rows[] = {{125, 0x80 | 125}, {126, 0x80 | 126}, {65535, 0x80 | 126}, {65536, 0x80 | 127}};
    for (const Row& row : rows) {
        const std::string payload(row.Bytes, 'z');
        const std::string frame = WebSocketFrameWriter::Frame(kText, payload);
        EXPECT_EQ(static_cast<uint8_t>(frame[0]), kFin | kText) << row.Bytes;
        EXPECT_EQ(static_cast<uint8_t>(frame[1]), row.LengthByte) << row.Bytes;
        EXPECT_EQ(Unmask(frame), payload) << row.Bytes;
    }
    // Text and length are equal, so the two frames can differ only in the key and the bytes XORed
    // with it.
    EXPECT_NE(WebSocketFrameWriter::Frame(kText, "same"), WebSocketFrameWriter::Frame(kText, "same"))
        << "every frame gets a fresh mask";
    // The status goes first in two bytes, high byte first: 1000 is 0x03E8.
    EXPECT_EQ(WebSocketFrameWriter::ClosePayload(1000, "bye"), std::string("\x03\xE8", 2) + "bye");
}

TEST(WebSocketFrameWriterTest, HandshakeKeysAreFreshAndAcceptedAsTheStandardSays)
{
    // RFC 6455 section 1.3's example.
    EXPECT_EQ(WebSocketFrameWriter::AcceptFor("dGhlIHNhbXBsZSBub25jZQ=="), "s3pPLMBiTxaQ9kYGzzhZRbK+xOo=");
    const std::string key = WebSocketFrameWriter::NewHandshakeKey();
    // Base64 turns each group of three bytes into four characters; 16 bytes make six groups, the
    // last one padded, hence 24.
    EXPECT_EQ(key.size(), 24u) << "16 bytes in base64";
    EXPECT_NE(key, WebSocketFrameWriter::NewHandshakeKey());
}

} // namespace
} // namespace Platform::Net::detail
