#pragma once

#include <stdexcept>
#include <string>

namespace Platform::Net {

// The kinds of WebSocket failure a caller may want to tell apart; the rest are Faulted.
enum class WebSocketError
{
    Faulted,
    // A received message was over WebSocketClient::kMaxMessageBytes (the connection is dropped).
    MessageTooLarge,
    // A received text message was not UTF-8 (the connection is failed with close 1007).
    InvalidPayload,
};

// A WebSocket failure: connect refused or declined, TLS refused, the connection dropped,
// a message too large or not UTF-8, or an operation not allowed in the socket's state.
class WebSocketException : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
    WebSocketException(const std::string& message, WebSocketError error)
        : std::runtime_error(message), _error(error)
    {
    }

    [[nodiscard]] WebSocketError ErrorCode() const noexcept { return _error; }

private:
    WebSocketError _error = WebSocketError::Faulted;
};

} // namespace Platform::Net
