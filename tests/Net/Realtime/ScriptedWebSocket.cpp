/*
 * Plays the server's side of a WebSocket from a queue of scripted steps and records what the
 * client does. Queueing a step and starting a read both end in Pump, which gives at most one
 * message, close or failure to the waiting read, so either may come first. Connect, read and close
 * each have a slot for an operation in progress, and cancelling its token or disposing the socket
 * goes through Abort, which cancels whatever still waits. The factory at the end hands such
 * sockets to a client and keeps them for inspection.
 */
#include "Net/Realtime/ScriptedWebSocket.h"

#include "Platform/Net/WebSocketException.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace Casino::Net::Testing {

namespace {

using Platform::Net::WebSocketException;
using Platform::Net::WebSocketMessage;
using Platform::Net::WebSocketState;

// Returns a task that has already failed instead of throwing, so the caller meets the error where
// it awaits, as with a real connection failure.
template <typename T> Platform::Task<T> Failed(std::string_view reason)
{
    return Platform::Task<T>::FromException(std::make_exception_ptr(WebSocketException(std::string(reason))));
}

} // namespace

void ScriptedWebSocket::QueueText(std::string text)
{
    _script.push_back(Step{StepKind::Piece, std::move(text), true});
    Pump();
}

void ScriptedWebSocket::QueueFragments(std::vector<std::string> pieces)
{
    // Only the final piece is marked last: three pieces get false, false, true. An empty list
    // queues nothing. Pumping waits until after the loop, when the message is whole.
    for (std::size_t i = 0; i < pieces.size(); ++i)
        _script.push_back(Step{StepKind::Piece, std::move(pieces[i]), i + 1 == pieces.size()});
    Pump();
}

void ScriptedWebSocket::QueueUnfinished(std::string piece)
{
    _script.push_back(Step{StepKind::Piece, std::move(piece), false});
    Pump();
}

void ScriptedWebSocket::QueueClose()
{
    _script.push_back(Step{StepKind::Close, {}, true});
    Pump();
}

void ScriptedWebSocket::QueueDrop(std::string reason)
{
    // The reason travels in the step's Bytes and becomes the text of the exception that the read
    // fails with.
    _script.push_back(Step{StepKind::Drop, std::move(reason), true});
    Pump();
}

void ScriptedWebSocket::QueueNotUtf8()
{
    _script.push_back(Step{StepKind::NotUtf8, "The server sent a text message that is not UTF-8", true});
    Pump();
}

void ScriptedWebSocket::QueueTooLarge()
{
    _script.push_back(Step{StepKind::TooLarge, "The message is larger than 16777216 bytes", true});
    Pump();
}

void ScriptedWebSocket::RefuseConnect(std::string reason)
{
    // Looked at only when a connect begins, so it does not touch one already being held.
    _refuseConnect = std::move(reason);
}

void ScriptedWebSocket::HoldConnect()
{
    _holdConnect = true;
}

void ScriptedWebSocket::ReleaseConnect()
{
    // Cleared even when no connect is waiting, so a later one goes straight through. A held
    // connect that was already cancelled is left alone, and its socket stays aborted.
    _holdConnect = false;
    if (!_connect || !_connect->Active()) return;
    // Set before the completion, so code resumed by the finished connect already sees an open
    // socket and can send.
    _state = WebSocketState::Open;
    _connect->Completion.TrySetResult();
    _connect.reset();
}

void ScriptedWebSocket::FailSends(std::string reason)
{
    _failSends = std::move(reason);
}

void ScriptedWebSocket::HoldClose()
{
    _holdClose = true;
}

void ScriptedWebSocket::OnSent(std::function<void(const std::string&)> handler)
{
    _onSent = std::move(handler);
}

bool ScriptedWebSocket::IsReading() const
{
    // A filled slot alone proves nothing: Abort cancels the operation but leaves the slot in
    // place, so its task has to be checked too.
    return _read && _read->Active();
}

Platform::Task<> ScriptedWebSocket::ConnectAsync(std::string uri, Platform::CancellationToken token)
{
    // Recorded ahead of the checks, so the uri and the keep-alive setting can be inspected even
    // for an attempt that fails.
    _uri = std::move(uri);
    _keepAliveOffAtConnect = _keepAliveDisabled;
    if (_state != WebSocketState::None) return Failed<void>("A WebSocket connects only once");
    // A token cancelled beforehand leaves the state at None, so this socket may still connect
    // later. A refusal below closes it for good and takes precedence over a hold.
    if (token.IsCancellationRequested()) return Platform::Task<>::FromCanceled();
    if (_refuseConnect) {
        _state = WebSocketState::Closed;
        return Failed<void>(*_refuseConnect);
    }
    _state = WebSocketState::Connecting;
    if (_holdConnect) return Wait(_connect, token);
    _state = WebSocketState::Open;
    return Platform::Task<>::CompletedTask();
}

Platform::Task<> ScriptedWebSocket::SendTextAsync(std::string text, Platform::CancellationToken token)
{
    if (token.IsCancellationRequested()) return Platform::Task<>::FromCanceled();
    if (_state != WebSocketState::Open) return Failed<void>("The WebSocket is not open");
    // The failing text is not added to the sent list. Since the state becomes Aborted, further
    // sends report a socket that is not open instead of this reason.
    if (_failSends) {
        _state = WebSocketState::Aborted;
        return Failed<void>(*_failSends);
    }
    _sent.push_back(std::move(text));
    if (_onSent) {
        const std::string frame = _sent.back(); // the handler may send more and move the list
        // Runs before the send returns, so an answer queued by the handler can complete a waiting
        // read while the client is still inside its send.
        _onSent(frame);
    }
    return Platform::Task<>::CompletedTask();
}

Platform::Task<WebSocketMessage> ScriptedWebSocket::ReceiveMessageAsync(Platform::CancellationToken token)
{
    ++_receiveCalls;
    if (token.IsCancellationRequested()) return Platform::Task<WebSocketMessage>::FromCanceled();
    if (IsReading()) return Failed<WebSocketMessage>("A receive is already in progress");
    // Reading stays allowed after a held close has been sent, because the peer's messages or its
    // own close may still arrive.
    if (_state != WebSocketState::Open && _state != WebSocketState::CloseSent)
        return Failed<WebSocketMessage>("The WebSocket is not open");
    // The task is taken before pumping, since Pump may complete the read at once and empty the
    // slot. With a whole message queued, the caller gets a finished task.
    auto task = Wait(_read, token);
    Pump();
    return task;
}

Platform::Task<> ScriptedWebSocket::CloseAsync(int status, std::string reason,
                                               Platform::CancellationToken token)
{
    // Each request is recorded, including those on a socket that is not open, which otherwise do
    // nothing and succeed.
    _closes.push_back(CloseCall{status, std::move(reason)});
    if (_state != WebSocketState::Open) return Platform::Task<>::CompletedTask();
    if (token.IsCancellationRequested()) return Platform::Task<>::FromCanceled();
    if (_holdClose) {
        _state = WebSocketState::CloseSent;
        return Wait(_close, token);
    }
    _state = WebSocketState::Closed;
    return Platform::Task<>::CompletedTask();
}

void ScriptedWebSocket::Dispose()
{
    ++_disposeCount;
    Abort();
}

void ScriptedWebSocket::Pump()
{
    // Without a waiting read the script stays untouched, so queued steps wait for the reads to
    // come.
    if (!IsReading()) return;
    // The pieces of a message are joined once its last one is queued, as the platform's
    // read-ahead joins frames; a close or a drop after unfinished pieces drops them.
    std::size_t pieces = 0;
    // Finds the first step that can end a read. For pieces A, B and a last piece C the count is 2,
    // and steps 0 to 2 are joined into ABC. If only unfinished pieces are queued, the read keeps
    // waiting.
    while (pieces < _script.size() && _script[pieces].Kind == StepKind::Piece && !_script[pieces].LastPiece)
        ++pieces;
    if (pieces == _script.size()) return;
    // Copied out because the slot is emptied before completing. Code resumed by the result can
    // then start its next read without being told that one is in progress.
    auto completion = _read->Completion;
    if (_script[pieces].Kind == StepKind::Piece) {
        std::string message;
        for (std::size_t index = 0; index <= pieces; ++index)
            message += _script[index].Bytes;
        _script.erase(_script.begin(), _script.begin() + static_cast<std::ptrdiff_t>(pieces + 1));
        _read.reset();
        completion.TrySetResult(WebSocketMessage{std::move(message), false});
        return;
    }
    // Steps in front of a close or failure are pieces of a message that will never be finished.
    // With one such piece before a drop, the count is 1 and only that piece is removed.
    _script.erase(_script.begin(), _script.begin() + static_cast<std::ptrdiff_t>(pieces));
    Step& step = _script.front();
    switch (step.Kind) {
    case StepKind::Piece:
        return;
    case StepKind::Close:
        _script.pop_front();
        _state = WebSocketState::Closed;
        _read.reset();
        completion.TrySetResult(WebSocketMessage{{}, true});
        return;
    case StepKind::Drop:
    case StepKind::TooLarge:
    case StepKind::NotUtf8: {
        // The text and the kind are taken before the step is popped, because step refers to the
        // front of the queue and dangles afterwards.
        const std::string reason = std::move(step.Bytes);
        auto kind = Platform::Net::WebSocketError::Faulted;
        if (step.Kind == StepKind::TooLarge) kind = Platform::Net::WebSocketError::MessageTooLarge;
        if (step.Kind == StepKind::NotUtf8) kind = Platform::Net::WebSocketError::InvalidPayload;
        _script.pop_front();
        _state = WebSocketState::Aborted;
        _read.reset();
        completion.TrySetException(std::make_exception_ptr(WebSocketException(reason, kind)));
        return;
    }
    }
}

void ScriptedWebSocket::Abort()
{
    // A socket that closed normally keeps that state. Any other becomes Aborted, even one never
    // connected, so a connect after Dispose fails.
    if (_state != WebSocketState::Closed) _state = WebSocketState::Aborted;
    // The slots stay: this may run inside one of their cancellation callbacks.
    if (_read && _read->Active()) _read->Completion.TrySetCanceled();
    if (_connect && _connect->Active()) _connect->Completion.TrySetCanceled();
    if (_close && _close->Active()) _close->Completion.TrySetCanceled();
}

template <typename T>
Platform::Task<T> ScriptedWebSocket::Wait(std::optional<Waiting<T>>& slot,
                                          const Platform::CancellationToken& token)
{
    // Replaces whatever finished operation the slot still holds, so callers must first make sure
    // that none is active.
    slot.emplace();
    auto task = slot->Completion.Task();
    // As the platform does, a cancelled operation aborts the whole socket.
    slot->Registration = token.Register([this] { Abort(); });
    return task;
}

ScriptedWebSocketFactory::ScriptedWebSocketFactory() : _state(std::make_shared<State>()) {}

ScriptedWebSocket& ScriptedWebSocketFactory::Upcoming(std::size_t index)
{
    // Creates sockets up to the index, which counts from the next attempt: after one is handed
    // out, the former index 1 is index 0. References stay valid, since the sockets are shared
    // objects that only change lists.
    while (_state->Upcoming.size() <= index)
        _state->Upcoming.push_back(std::make_shared<ScriptedWebSocket>());
    return *_state->Upcoming[index];
}

ClientWebSocketFactory ScriptedWebSocketFactory::Factory() const
{
    return [state = _state]() -> std::shared_ptr<IClientWebSocket> {
        if (state->Upcoming.empty()) state->Upcoming.push_back(std::make_shared<ScriptedWebSocket>());
        auto socket = std::move(state->Upcoming.front());
        state->Upcoming.pop_front();
        // Kept here as well as given to the client, so the test can still inspect a socket after
        // the client has let go of it.
        state->HandedOut.push_back(socket);
        return socket;
    };
}

const std::vector<std::shared_ptr<ScriptedWebSocket>>& ScriptedWebSocketFactory::HandedOut() const
{
    // Refers to the live list, which grows with each later connection attempt.
    return _state->HandedOut;
}

ScriptedWebSocket& ScriptedWebSocketFactory::Last() const
{
    if (_state->HandedOut.empty()) throw std::logic_error("No scripted socket was handed out yet.");
    return *_state->HandedOut.back();
}

} // namespace Casino::Net::Testing
