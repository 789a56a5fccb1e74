#pragma once

#include <exception>
#include <string>
#include <string_view>

namespace Casino::Net::detail {

// The failures the realtime client makes itself and how it reads the ones it meets.
class SocketClientFailures
{
public:
    // The connection ended while acknowledgements were still waiting.
    [[nodiscard]] static std::exception_ptr Disconnected();
    // The first frame was not an Engine.IO open packet.
    [[nodiscard]] static std::exception_ptr BadHandshake();
    // Nothing arrived within the silence budget; inner is the cancelled receive.
    [[nodiscard]] static std::exception_ptr HeartbeatLost(std::exception_ptr inner);
    // The server closed the socket before a namespace join was answered.
    [[nodiscard]] static std::exception_ptr ClosedWhileJoining();
    // An emit (labelled namespace + "/" + event) on a namespace the link has not joined.
    [[nodiscard]] static std::exception_ptr NotJoined(std::string_view ns, std::string_view label);
    // A namespace join refused for a signed-in player.
    [[nodiscard]] static std::exception_ptr NamespaceRejected(std::string_view ns, std::string_view reason);

    // OperationCanceledException, or an ApiException of kind Cancelled.
    [[nodiscard]] static bool IsCancellation(const std::exception_ptr& failure) noexcept;
    // "<unqualified type name>: <message>", as the log lines show a failure.
    [[nodiscard]] static std::string Describe(const std::exception_ptr& failure);
};

} // namespace Casino::Net::detail
