#pragma once

// The show feeds' small worlds. FeedWorld (the round feeds' world: scripted REST, manual clock, a
// realtime client that never connects) for the relay and the REST reads; ShowSocketWorld for what
// goes over "/rt": a realtime client over a scripted socket that answers as the server's "/rt"
// namespace does, every event it is sent written down and each acknowledged call answered by the
// test's responder.

#include "GameKit/Live/LiveTestSupport.h"
#include "GameKit/Rounds/FeedTestSupport.h"
#include "Json/JsonValue.h"
#include "Net/Realtime/ScriptedWebSocket.h"
#include "Net/Realtime/SocketClient.h"
#include "Net/Realtime/SocketIoPacket.h"
#include "Net/Realtime/SocketIoProtocol.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Casino::Games::GameShows::Testing {

inline constexpr std::string_view kHandshake =
    R"(0{"sid":"sid-1","upgrades":[],"pingInterval":25000,"pingTimeout":20000,"maxPayload":1000000})";

// One event the client sent on "/rt".
struct SentCall
{
    std::string Name;
    std::string Payload;
};

struct ShowSocketWorld : Live::Testing::KitWorld
{
    Net::Testing::ScriptedWebSocketFactory Sockets;
    std::shared_ptr<Net::SocketClient> Socket = std::make_shared<Net::SocketClient>(*Api, Sockets.Factory());
    std::vector<SentCall> Calls;
    // The answer to an acknowledged call, by event name; none leaves it unanswered.
    std::function<std::optional<std::string>(const SentCall&)> Responder = [](const SentCall& call) {
        return call.Name == "round.subscribe"
                   ? std::optional<std::string>(R"({"ok":true,"gameSlug":)" + GameOf(call) + "}")
                   : std::nullopt;
    };

    ShowSocketWorld()
    {
        Net::Testing::ScriptedWebSocket& socket = Sockets.Upcoming(0);
        socket.QueueText(std::string(kHandshake));
        socket.OnSent([this, &socket](const std::string& frame) { Serve(socket, frame); });
    }
    ~ShowSocketWorld() { Socket->Dispose(); }

    // Connects and runs until "/rt" is joined.
    void Connect()
    {
        Socket->Connect();
        Loop.RunUntilIdle();
    }
    [[nodiscard]] std::vector<std::string> PayloadsOf(std::string_view name) const
    {
        std::vector<std::string> found;
        for (const SentCall& call : Calls)
            if (call.Name == name) found.push_back(call.Payload);
        return found;
    }
    [[nodiscard]] static std::string GameOf(const SentCall& call)
    {
        return Net::JsonValue::Parse(call.Payload)["gameSlug"].ToJson();
    }

private:
    void Serve(Net::Testing::ScriptedWebSocket& socket, const std::string& frame)
    {
        for (std::string_view ns : Net::SocketClient::kNamespaces) {
            const std::string header = "40" + std::string(ns) + ",";
            if (frame.starts_with(header)) {
                socket.QueueText(header + R"({"sid":"ns-sid"})");
                return;
            }
        }
        Net::SocketIoPacket packet;
        if (!Net::SocketIoProtocol::TryDecode(frame, packet) || packet.Type != Net::SocketIoType::Event)
            return;
        const SentCall call{packet.EventName().value_or(""), packet.EventPayload().ToJson()};
        Calls.push_back(call);
        if (!packet.AckId) return;
        if (const std::optional<std::string> reply = Responder(call))
            socket.QueueText("43" + packet.Namespace + "," + std::to_string(*packet.AckId) + "[" + *reply +
                             "]");
    }
};

} // namespace Casino::Games::GameShows::Testing
