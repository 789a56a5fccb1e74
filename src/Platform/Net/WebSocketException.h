#pragma once

#include <stdexcept>

namespace Platform::Net {

// A WebSocket failure: connect refused or declined, TLS refused, the connection dropped,
// a message too large, or an operation not allowed in the socket's state.
class WebSocketException : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

} // namespace Platform::Net
