#pragma once

#include "Platform/Net/support/TestCertificate.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace Platform::Net::Testing {

// A WebSocket server on 127.0.0.1 and a free port, on a thread of its own; optionally TLS.
// It echoes every text message, except commands that script the peer:
//   "!fragments:N:TEXT"   sends TEXT as one message in N frames
//   "!big:N"              sends one message of N bytes, PatternText(N)
//   "!filler:N"           sends one message of N bytes 'x' (cheap to make when N is large)
//   "!partial-then-close" sends the first frame of a message, then a close 1000 "partial"
//   "!close:CODE:REASON"  begins the close handshake with that status and reason
//   "!drop"               closes the TCP connection without a close message
//   "!ping"               sends a ping; the pongs that come back are counted
//   "!series:N:BYTES:END" sends N messages back to back, SeriesMessage(i, BYTES) for i in 0..N-1,
//                         then ends as END says: "open" (nothing), "close" (close 1000
//                         "series done") or "drop"
//   "!burst:N:BYTES"      the same N series messages, framed by hand and written in one go, so
//                         that they reach the client in as few reads as the kernel allows
//   "!raw:HEX"            writes the bytes HEX spells as they are (frames made by the test)
// A handshake whose target starts with "/interim/N" is answered with N interim answers
// (103 Early Hints and 100 Continue in turn) before the 101.
class LoopbackWebSocketServer
{
public:
    explicit LoopbackWebSocketServer(const TestCertificate* tls = nullptr);
    LoopbackWebSocketServer(const LoopbackWebSocketServer&) = delete;
    LoopbackWebSocketServer& operator=(const LoopbackWebSocketServer&) = delete;
    ~LoopbackWebSocketServer();

    // Text of the given length in bytes: digits with a three-byte character (the euro sign)
    // every 100 bytes, one of them straddling the first 8192-byte boundary.
    [[nodiscard]] static std::string PatternText(std::size_t bytes);
    // Message index of a series: its number, a colon, then 'x' up to the given length (longer
    // when the number needs it).
    [[nodiscard]] static std::string SeriesMessage(std::size_t index, std::size_t bytes);

    [[nodiscard]] uint16_t Port() const;
    // "ws://host:port" + target ("wss" for a TLS server).
    [[nodiscard]] std::string Url(std::string_view target = "/", std::string_view host = "127.0.0.1") const;
    [[nodiscard]] int ConnectionCount() const;
    // The last handshake's request target.
    [[nodiscard]] std::string LastTarget() const;
    // The status and reason of the client's close message, once one arrived.
    [[nodiscard]] std::optional<std::pair<int, std::string>> ClientClose() const;
    [[nodiscard]] int PongCount() const;
    // Messages read from clients (commands included).
    [[nodiscard]] int MessageCount() const;
    // Whether the last series command was written out in full, its end included.
    [[nodiscard]] bool SeriesDone() const;
    // Messages of the last series written so far.
    [[nodiscard]] int SeriesWritten() const;

private:
    struct Impl;
    std::unique_ptr<Impl> _impl;
};

} // namespace Platform::Net::Testing
