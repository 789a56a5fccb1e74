/*
 * Builds the realtime client's own failures and reads back the ones it meets. The builders return
 * a std::exception_ptr without throwing, so a failure can be stored and rethrown later, even on
 * another thread. The two readers go the other way: they rethrow the pointer locally, because a
 * catch clause is what reveals the type inside it.
 */
#include "Net/Realtime/SocketClientFailures.h"

#include "Net/ApiException.h"
#include "Net/Realtime/CasinoWebSocket.h"
#include "Net/Realtime/SocketClient.h"
#include "Platform/Async/OperationCanceledException.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

namespace Casino::Net::detail {

namespace {

// Reduces a runtime type to its bare class name, so Casino::Net::ApiException becomes
// ApiException.
std::string UnqualifiedName(const std::type_info& type)
{
    int status = 0;
    // The demangler returns a malloc'd buffer, so std::free must release it, even if the string
    // copy below throws.
    const std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), &std::free);
    // A failed demangling falls back to the raw type name, so the caller still gets some text.
    std::string name = status == 0 && demangled ? std::string(demangled.get()) : std::string(type.name());
    // Template arguments may hold "::" themselves; only the part before them is cut.
    const std::size_t templateStart = name.find('<');
    // Without a '<', templateStart is npos and the whole name is searched. For a::B<c::D> the
    // search runs back from the '<', stops at the first "::" and leaves B<c::D>.
    const std::size_t lastScope = name.rfind("::", templateStart);
    if (lastScope != std::string::npos) name.erase(0, lastScope + 2);
    return name;
}

} // namespace

std::exception_ptr SocketClientFailures::Disconnected()
{
    return std::make_exception_ptr(ApiException(ApiErrorCode::NetworkUnreachable, "socket_disconnected",
                                                "The connection dropped before the server answered."));
}

std::exception_ptr SocketClientFailures::BadHandshake()
{
    return std::make_exception_ptr(
        ApiException(ApiErrorCode::MalformedResponse, "bad_handshake",
                     "The realtime server did not open with an Engine.IO handshake."));
}

// Moves inner into the new exception, so the failure that ended the receive stays attached to this
// one.
std::exception_ptr SocketClientFailures::HeartbeatLost(std::exception_ptr inner)
{
    return std::make_exception_ptr(ApiException(ApiErrorCode::NetworkUnreachable, "heartbeat_lost",
                                                "The realtime connection stopped responding.", 0, {}, {},
                                                std::move(inner)));
}

std::exception_ptr SocketClientFailures::ClosedWhileJoining()
{
    return std::make_exception_ptr(CasinoWebSocket::Unreachable(CasinoWebSocket::kNotOpenMessage));
}

std::exception_ptr SocketClientFailures::NotJoined(std::string_view ns, std::string_view label)
{
    // A transport condition, like a closed socket: the crash cash-out, for one, then goes over REST.
    std::string message = "The realtime connection does not carry ";
    message.append(ns).append(" right now.");
    return std::make_exception_ptr(ApiException(ApiErrorCode::NetworkUnreachable,
                                                std::string(SocketClient::kNotJoinedCode), message, 0,
                                                std::string(label)));
}

std::exception_ptr SocketClientFailures::NamespaceRejected(std::string_view ns, std::string_view reason)
{
    std::string message = "The server refused the ";
    message.append(ns).append(" namespace: ").append(reason);
    return std::make_exception_ptr(ApiException(ApiErrorCode::Unauthorized, "namespace_rejected", message));
}

bool SocketClientFailures::IsCancellation(const std::exception_ptr& failure) noexcept
{
    // Rethrowing a null exception_ptr is undefined behaviour, so null is answered before the try
    // block.
    if (!failure) return false;
    if (Platform::OperationCanceledException::Is(failure)) return true;
    try {
        std::rethrow_exception(failure);
    } catch (const ApiException& error) {
        return error.ErrorCode() == ApiErrorCode::Cancelled;
    } catch (...) {
        // Catching everything else here keeps the rethrown exception from escaping a noexcept
        // function, which would terminate the process.
        return false;
    }
}

std::string SocketClientFailures::Describe(const std::exception_ptr& failure)
{
    if (!failure) return "unknown: no failure";
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& error) {
        // typeid on a polymorphic reference gives the dynamic type, so a derived exception appears
        // under its own name.
        return UnqualifiedName(typeid(error)) + ": " + error.what();
    } catch (...) {
        return "unknown: a failure that is not an exception";
    }
}

} // namespace Casino::Net::detail
