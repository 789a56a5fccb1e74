#pragma once

// A world for the channels' tests: the real realtime client over scripted sockets that behave
// as a Socket.IO peer. Every event frame the client sends is decoded into a PeerCall; a
// responder may answer acknowledged calls at once, or the test answers them itself, and the
// test pushes the server's events.

#include "Json/JsonValue.h"
#include "Net/ApiException.h"
#include "Net/Realtime/SocketClientTestSupport.h"
#include "Net/Realtime/SocketIoPacket.h"
#include "Net/Realtime/SocketIoProtocol.h"
#include "Platform/Async/CancellationTokenSource.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Casino::Net::Testing {

// One event the client sent to the peer.
struct PeerCall
{
    ScriptedWebSocket* Socket = nullptr;
    std::string Namespace;
    std::string Name;
    std::optional<int32_t> AckId;
    JsonValue Payload;
};

// The failure of a completed task as an ApiException; fails the test when it is something else.
template <typename T> ApiException ApiFailureOf(const Platform::Task<T>& task)
{
    EXPECT_TRUE(task.IsFaulted()) << "the call should have failed";
    std::optional<ApiException> failure = ApiFailure(task.Exception());
    if (!failure) {
        ADD_FAILURE() << "the failure is not an ApiException";
        return ApiException(ApiErrorCode::Unknown, "none", "none");
    }
    return *failure;
}

// How an acknowledged call the test started comes to its end.
enum class CallEnd
{
    // The responder answers it.
    Answered,
    // Nobody answers: the acknowledgement times out.
    Unanswered,
    // The link goes down while the call waits, and comes back.
    LinkDropped,
    // The caller's token is cancelled while the call waits.
    Cancelled,
};

// The answer's JSON for an acknowledged call, or none to leave it unanswered.
using Responder = std::function<std::optional<std::string>(const PeerCall&)>;

class ChannelTest : public SocketClientTest
{
protected:
    // Makes the channel, puts it in its namespace's slot of the client (made first if needed).
    template <typename Channel> std::shared_ptr<Channel> Install(std::string_view ns)
    {
        if (!client) MakeClient();
        auto channel = std::make_shared<Channel>(*client);
        client->SetChannel(ns, channel);
        return channel;
    }

    // Connects over a peer socket and runs until the joins and the restores are done; the peer
    // refuses the namespaces listed (namespace -> the data of its connect_error).
    ScriptedWebSocket& Go(std::map<std::string, std::string, std::less<>> refusals = {})
    {
        ServerScript script = PeerScript();
        script.Refusals = std::move(refusals);
        current = &ConnectServed(std::move(script));
        return *current;
    }

    // Drops the connection and runs until the next one is joined and restored.
    ScriptedWebSocket& Reconnect()
    {
        ScriptedWebSocket& next = Serve(0, PeerScript());
        // A link that stayed up: its drop starts the back-off again at the first step.
        loop.Advance(SocketClient::kSettledLinkMs);
        current->QueueDrop();
        loop.RunUntilIdle();
        loop.Advance(kFirstHighMs);
        current = &next;
        return next;
    }

    // Brings a call that was started with cancel's token to the end given; a dropped link is
    // connected again (and restored) before this returns, any other end keeps the connection.
    void EndCall(CallEnd end, Platform::CancellationTokenSource& cancel)
    {
        switch (end) {
        case CallEnd::Answered:
            loop.RunUntilIdle();
            break;
        case CallEnd::Unanswered:
            loop.Advance(fields.AckTimeoutMs);
            break;
        case CallEnd::LinkDropped:
            (void)Reconnect();
            break;
        case CallEnd::Cancelled:
            cancel.Cancel();
            loop.RunUntilIdle();
            break;
        }
    }

    // Answers one acknowledged call; an empty text answers with no argument at all.
    void Answer(const PeerCall& call, std::string_view replyJson)
    {
        QueueAnswer(call, replyJson);
        loop.RunUntilIdle();
    }

    // The server pushes an event on the current connection; payloadJson is written as is.
    void Push(std::string_view ns, std::string_view name, std::string_view payloadJson)
    {
        std::string frame = "42" + std::string(ns) + ",[";
        JsonValue::WriteString(frame, name);
        frame += ",";
        frame += payloadJson;
        frame += "]";
        current->QueueText(frame);
        loop.RunUntilIdle();
    }

    [[nodiscard]] std::vector<PeerCall> CallsNamed(std::string_view name) const
    {
        std::vector<PeerCall> found;
        for (const PeerCall& call : calls) {
            if (call.Name == name) found.push_back(call);
        }
        return found;
    }
    // The payloads of the calls of that name on one socket, as JSON text.
    [[nodiscard]] Strings PayloadsOf(std::string_view name, const ScriptedWebSocket* socket = nullptr) const
    {
        Strings found;
        for (const PeerCall& call : calls) {
            if (call.Name == name && (socket == nullptr || call.Socket == socket))
                found.push_back(call.Payload.ToJson());
        }
        return found;
    }

    std::vector<PeerCall> calls;
    Responder responder;
    ScriptedWebSocket* current = nullptr;

private:
    ServerScript PeerScript()
    {
        ServerScript script;
        script.OnEvent = [this](ScriptedWebSocket& socket, const std::string& frame) {
            Record(socket, frame);
        };
        return script;
    }

    void Record(ScriptedWebSocket& socket, const std::string& frame)
    {
        SocketIoPacket packet;
        if (!SocketIoProtocol::TryDecode(frame, packet) || packet.Type != SocketIoType::Event) return;
        const PeerCall call{&socket, packet.Namespace, packet.EventName().value_or(""), packet.AckId,
                            packet.EventPayload()};
        calls.push_back(call);
        if (!responder || !call.AckId) return;
        if (const std::optional<std::string> reply = responder(call)) QueueAnswer(call, *reply);
    }

    static void QueueAnswer(const PeerCall& call, std::string_view replyJson)
    {
        ASSERT_TRUE(call.AckId) << call.Name << " asked for no acknowledgement";
        call.Socket->QueueText("43" + call.Namespace + "," + std::to_string(*call.AckId) + "[" +
                               std::string(replyJson) + "]");
    }
};

// A responder answering the calls named in the table with their reply and leaving the rest.
inline Responder AnswerCalls(std::vector<std::pair<std::string, std::string>> replies)
{
    return [replies = std::move(replies)](const PeerCall& call) -> std::optional<std::string> {
        for (const auto& [name, reply] : replies) {
            if (name == call.Name) return reply;
        }
        return std::nullopt;
    };
}

} // namespace Casino::Net::Testing
