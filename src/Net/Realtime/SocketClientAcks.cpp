// The message layer: the send path, emits with and without acknowledgement, the outcome of each
// acknowledgement, the frame log and the routing of received messages to the channels.

#include "Net/Realtime/SocketClient.h"

#include "Net/ApiException.h"
#include "Net/Realtime/CasinoWebSocket.h"
#include "Net/Realtime/SocketClientFailures.h"
#include "Net/Realtime/SocketFrameLog.h"
#include "Net/Realtime/SocketIoPacket.h"
#include "Net/Realtime/SocketIoProtocol.h"
#include "Platform/Async/CancellationTokenRegistration.h"
#include "Platform/Core/Log.h"

#include <string>
#include <utility>
#include <vector>

namespace Casino::Net {

using Platform::CancellationToken;
using Platform::CancellationTokenSource;
using Platform::Task;

// Carries outgoing frames through one send lock and routes incoming messages to channels or
// waiting emits. An acknowledged emit puts a completion in _pendingAcks under a new id before it
// sends. The reply, the time-out or cancellation callback, a failed send and the end of the
// connection each take that entry out under _ackGate and settle the completion after releasing the
// lock, so the first to act decides. Incoming messages enter at Dispatch, which the read loop
// calls, as does a join that receives another namespace's packet.
Task<> SocketClient::SendRawAsync(std::string frame, CancellationToken token)
{
    // Captured before the wait for the lock, so a frame queued behind another still goes to the
    // socket checked here and never to one opened by a later reconnect.
    const std::shared_ptr<CasinoWebSocket> socket = _socket;
    if (!socket || !socket->IsOpen()) throw CasinoWebSocket::Unreachable(CasinoWebSocket::kNotOpenMessage);
    co_await _sendLock.WaitAsync(token);
    std::exception_ptr failure;
    try {
        co_await socket->SendAsync(frame, token);
    } catch (...) {
        failure = std::current_exception();
    }
    // Reached after success and failure alike. Without it the single slot would stay taken and
    // every later send, pongs and joins included, would wait.
    _sendLock.Release();
    if (failure) std::rethrow_exception(failure);
    LogFrame(SocketFrameLog::kSent, frame);
}

Task<> SocketClient::EmitAsync(std::string ns, std::string eventName, JsonValue payload,
                               CancellationToken token)
{
    // Keeps the client alive across the awaited send, even if the caller drops its own reference.
    const std::shared_ptr<SocketClient> self = shared_from_this();
    RequireJoined(ns, ns + "/" + eventName);
    co_await SendRawAsync(SocketIoProtocol::Event(ns, eventName, payload, std::nullopt), token);
}

Task<JsonValue> SocketClient::EmitWithAckAsync(std::string ns, std::string eventName, JsonValue payload,
                                               CancellationToken token)
{
    const std::shared_ptr<SocketClient> self = shared_from_this();
    const std::string label = ns + "/" + eventName;
    RequireJoined(ns, label);
    // fetch_add returns the old value, so the first id is 1 and the next 2. The counter carries on
    // across reconnects.
    const int32_t id = _nextAckId.fetch_add(1) + 1;
    AckCompletion completion;
    {
        // Registered before the send, because the reply can be dispatched before this coroutine
        // resumes.
        const std::lock_guard lock(_ackGate);
        _pendingAcks.emplace(id, completion);
    }

    // Time-out and the caller's cancellation: one source, one callback, whichever fires first.
    CancellationTokenSource linked = CancellationTokenSource::CreateLinked(token);
    linked.CancelAfter(_config->AckTimeoutMs());
    // The callback holds a plain this. The registration is declared after self, so it is destroyed
    // while the client is still held.
    const Platform::CancellationTokenRegistration registration =
        linked.Token().Register([this, id, label, token, completion]() mutable {
            if (!RemovePendingAck(id)) return;
            // The linked source is cancelled in both cases, so only the caller's token tells
            // Cancelled from Timeout.
            if (token.IsCancellationRequested()) {
                completion.TrySetException(std::make_exception_ptr(ApiException::Cancelled(label)));
                return;
            }
            Log("no acknowledgement for " + label + " within " + std::to_string(_config->AckTimeoutMs()) +
                "ms");
            completion.TrySetException(std::make_exception_ptr(ApiException::Timeout(label)));
        });

    std::exception_ptr sendFailure;
    try {
        // Takes the caller's token, not the linked one: a time-out settles the completion without
        // cancelling a send in progress.
        co_await SendRawAsync(SocketIoProtocol::Event(ns, eventName, payload, id), token);
    } catch (...) {
        sendFailure = std::current_exception();
    }
    // A send failure is the outcome unless a cancellation or time-out decided it first.
    if (sendFailure) {
        RemovePendingAck(id);
        completion.TrySetException(sendFailure);
    }
    co_return co_await completion.Task();
}

void SocketClient::RequireJoined(std::string_view ns, std::string_view label) const
{
    // Without an open socket the send path says so itself ("socket_closed").
    const std::shared_ptr<CasinoWebSocket> socket = _socket;
    if (!socket || !socket->IsOpen() || IsNamespaceConnected(ns)) return;
    std::rethrow_exception(detail::SocketClientFailures::NotJoined(ns, label));
}

bool SocketClient::RemovePendingAck(int32_t id)
{
    const std::lock_guard lock(_ackGate);
    // Erasing by key gives 1 to the first caller and 0 to later ones.
    return _pendingAcks.erase(id) > 0;
}

void SocketClient::CompleteAck(const SocketIoPacket& packet)
{
    if (!packet.AckId) return;
    std::optional<AckCompletion> entry;
    {
        const std::lock_guard lock(_ackGate);
        const auto found = _pendingAcks.find(*packet.AckId);
        // A reply that comes after its time-out, or a second reply to the same id, ends here.
        if (found == _pendingAcks.end()) return;
        entry = found->second;
        _pendingAcks.erase(found);
    }
    entry->TrySetResult(packet.AckPayload());
}

void SocketClient::FailPendingAcks(const std::exception_ptr& failure)
{
    std::vector<AckCompletion> taken;
    {
        const std::lock_guard lock(_ackGate);
        taken.reserve(_pendingAcks.size());
        for (const auto& [id, completion] : _pendingAcks)
            taken.push_back(completion);
        // Emptied under the same lock as the copy, so an emit registered afterwards is not failed
        // with this batch.
        _pendingAcks.clear();
    }
    for (AckCompletion& completion : taken)
        completion.TrySetException(failure);
}

void SocketClient::Dispatch(const SocketIoPacket& packet)
{
    switch (packet.Type) {
    case SocketIoType::Disconnect: {
        const std::lock_guard lock(_ackGate);
        // From here RequireJoined refuses new emits on this namespace, while acknowledgements
        // already pending keep waiting.
        _connectedNamespaces.erase(packet.Namespace);
    }
        Log("server disconnected " + packet.Namespace);
        break;
    case SocketIoType::Event:
        DispatchEvent(packet);
        break;
    case SocketIoType::Ack:
        CompleteAck(packet);
        break;
    default:
        // Joins read their own Connect and ConnectError; binary packets are not used.
        break;
    }
}

void SocketClient::DispatchEvent(const SocketIoPacket& packet)
{
    const std::optional<std::string> name = packet.EventName();
    if (!name || name->empty()) return;
    const std::shared_ptr<ISocketChannel> channel = Channel(packet.Namespace);
    if (!channel) return;
    // An exception escaping from here would end the read loop and with it the connection.
    try {
        channel->Dispatch(*name, packet.EventPayload());
    } catch (...) {
        const std::exception_ptr failure = std::current_exception();
        Platform::Log::Exception(failure, "[socket] " + packet.Namespace + " '" + *name + "'");
        RaiseGuarded("Error", [this, &failure] { Error.Raise(failure); });
    }
}

void SocketClient::LogFrame(std::string_view direction, std::string_view frame) const
{
    // Tested first, so no frame is formatted when logging is off.
    if (!_config->VerboseLogging()) return;
    Platform::Log::Info("[socket] " + SocketFrameLog::Describe(direction, frame));
}

} // namespace Casino::Net
