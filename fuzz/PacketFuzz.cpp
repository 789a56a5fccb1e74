// libFuzzer target for the realtime packet decoder: any text either is refused or decodes into
// a consistent packet, an event re-encodes to the same event, the frame log never shows what
// follows a namespace connect's header, and wire UTF-8 repair always yields valid text.

#include "Net/Realtime/EngineIoHandshake.h"
#include "Net/Realtime/SocketFrameLog.h"
#include "Net/Realtime/SocketIoProtocol.h"
#include "Net/Realtime/Utf8Wire.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

using namespace Casino::Net;

namespace {

// Aborting makes libFuzzer report a crash and keep the input, while the line on stderr names the
// broken promise. Unlike assert, it still works when NDEBUG is defined.
void Require(bool condition, const char* what)
{
    if (condition) return;
    std::fprintf(stderr, "broken: %s\n", what);
    std::abort();
}

void CheckPacket(const SocketIoPacket& packet)
{
    Require(packet.Engine != EngineIoType::Unknown, "a decoded packet has an engine type");
    // Comparing the two conditions checks both directions: a message must have a known socket
    // type, and any other engine type must have none.
    Require((packet.Type == SocketIoType::Unknown) == (packet.Engine != EngineIoType::Message),
            "only messages have a socket type");
    Require(packet.Namespace.starts_with("/"), "a namespace starts with a slash");
    Require(packet.Namespace.find(',') == std::string::npos, "a namespace ends before its comma");
    Require(!packet.AckId || *packet.AckId >= 0, "ack ids are digits");
    Require(packet.Engine == EngineIoType::Message || !packet.AckId, "only messages carry ack ids");
    // Only an open packet's data is a handshake. The budget is computed just to see that odd data
    // does not break it.
    if (packet.Engine == EngineIoType::Open) (void)EngineIoHandshake::FromJson(packet.Data).SilenceBudgetMs();
    (void)packet.AckPayload();
    (void)packet.ToString();
}

void CheckEventRoundTrip(const SocketIoPacket& packet)
{
    const auto name = packet.EventName();
    if (!name) return;
    const JsonValue payload = packet.EventPayload();
    SocketIoPacket again;
    // The packet is encoded again and decoded, not compared with the input text, because the same
    // JSON can be written with different spacing.
    Require(SocketIoProtocol::TryDecode(
                SocketIoProtocol::Event(packet.Namespace, *name, payload, packet.AckId), again),
            "an encoded event decodes");
    Require(again.Type == SocketIoType::Event && again.Namespace == packet.Namespace &&
                again.AckId == packet.AckId,
            "an event keeps its header");
    Require(again.EventName() == name, "an event keeps its name");
    Require(again.EventPayload().ToJson() == payload.ToJson(), "an event keeps its payload");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view frame(reinterpret_cast<const char*>(data), size);

    SocketIoPacket packet;
    if (SocketIoProtocol::TryDecode(frame, packet)) {
        CheckPacket(packet);
        CheckEventRoundTrip(packet);
    } else {
        // A failed decode must leave the packet in this state, so a caller cannot pick up
        // half-read fields.
        Require(packet.Engine == EngineIoType::Unknown && packet.Data.IsNull(),
                "a refused text leaves no packet");
    }

    // The log line is made from the raw frame, whether or not it decoded. In Socket.IO, "40"
    // starts a namespace connect, whose payload can carry credentials.
    const std::string line = SocketFrameLog::Describe(SocketFrameLog::kSent, frame);
    if (frame.starts_with("40"))
        Require(line.ends_with(SocketFrameLog::kTokenWithheld), "a connect is withheld");

    const std::string decoded = Utf8Wire::Decode(std::string(frame));
    Require(Utf8Wire::IsValid(decoded), "decoding gives valid UTF-8");
    // A second pass must change nothing, or text decoded twice would differ from text decoded
    // once.
    Require(Utf8Wire::Decode(decoded) == decoded, "valid text is left alone");
    Require(Utf8Wire::IsValid(Utf8Wire::Encode(std::string(frame))), "encoding gives valid UTF-8");
    return 0;
}
