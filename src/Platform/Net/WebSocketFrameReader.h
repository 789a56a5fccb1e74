#pragma once

// Internal to Platform/Net: included by this module's .cpp files and its tests only.

#include "Platform/Net/WebSocketException.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace Platform::Net::detail {

// Reads the frames a server sends (RFC 6455 section 5) out of the bytes of its connection and
// gathers them into whole messages. One read of the socket usually holds many frames, and a
// frame may straddle reads: the connection reads into ReadSpace, commits what came, and Parse
// takes every whole message, ping and close that the bytes so far complete. Payload bytes are
// copied once, from the reused read buffer into their message. A text message that is not
// UTF-8 fails the connection (section 8.1, close 1007). No extensions are negotiated, so any RSV bit is
// a protocol error, as is a masked frame from the server.
class WebSocketFrameReader
{
public:
    // The reused read buffer: many frames per read of the socket when they are small.
    static constexpr std::size_t kReadBufferBytes = std::size_t{64} * 1024;
    // A control frame's payload is at most 125 bytes (section 5.5).
    static constexpr std::size_t kMaxControlPayloadBytes = 125;

    struct PeerClose
    {
        // None when the close frame had no status (1005 is never sent).
        std::optional<int> Status;
        std::string Reason;
    };
    struct Failure
    {
        WebSocketError Kind = WebSocketError::Faulted;
        std::string Text;
        // The status our close frame gives for it: 1002 protocol error, 1007 not UTF-8, 1009 too big.
        int CloseStatus = 0;
    };
    // What one Parse found, in order within each list. Nothing is read after a close or a failure.
    struct Parsed
    {
        std::vector<std::string> Messages;
        std::vector<std::string> Pings;
        std::optional<PeerClose> Close;
        std::optional<Failure> Fault;

        [[nodiscard]] bool Ended() const { return Close.has_value() || Fault.has_value(); }
    };

    explicit WebSocketFrameReader(std::size_t maxMessageBytes);

    // Where the next read of the socket goes: the buffer's free tail.
    [[nodiscard]] std::span<char> ReadSpace();
    // The read put count bytes at the start of ReadSpace().
    void Commit(std::size_t count);
    // Bytes that came before reading began (behind the upgrade answer).
    void Feed(std::span<const char> bytes);
    // Takes every whole message, ping and close out of the bytes committed so far into parsed.
    void Parse(Parsed& parsed);

private:
    enum class Opcode : uint8_t
    {
        Continuation = 0x0,
        Text = 0x1,
        Binary = 0x2,
        Close = 0x8,
        Ping = 0x9,
        Pong = 0xA,
    };

    // A frame header, once it is in the buffer whole; false while it is not.
    bool ReadHeader(Parsed& parsed);
    void FinishFrame(Parsed& parsed);
    void Fail(Parsed& parsed, WebSocketError kind, std::string text, int closeStatus);

    std::size_t _maxMessageBytes;
    std::vector<char> _buffer;
    std::size_t _begin = 0;
    std::size_t _end = 0;
    bool _ended = false;

    // The frame being read: its header is consumed, its payload comes in as it arrives.
    bool _inFrame = false;
    bool _final = false;
    Opcode _opcode = Opcode::Continuation;
    uint64_t _payloadLeft = 0;
    // A data message is under way (its first frame came without FIN).
    bool _inMessage = false;
    // The message under way began with a text frame.
    bool _messageIsText = false;
    std::string _message;
    std::string _control;
};

} // namespace Platform::Net::detail
