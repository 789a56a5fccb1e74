/*
 * Reads the name, payload and first ack argument out of a packet's JSON array. The element check
 * comes before each access, so a short array or non-array data gives none or null.
 */
#include "Net/Realtime/SocketIoPacket.h"

namespace Casino::Net {

namespace {

constexpr int32_t kNameIndex = 0;
constexpr int32_t kPayloadIndex = 1;

bool HasElement(const JsonValue& data, int32_t index)
{
    return data.IsArray() && data.Count() > index;
}

} // namespace

std::optional<std::string> SocketIoPacket::EventName() const
{
    // A BinaryEvent also fails this test and yields no name.
    if (Type != SocketIoType::Event || !HasElement(Data, kNameIndex)) return std::nullopt;
    return Data[kNameIndex].AsString();
}

JsonValue SocketIoPacket::EventPayload() const
{
    // An event sent as ["bet"] has one element, so its payload is null.
    if (Type != SocketIoType::Event || !HasElement(Data, kPayloadIndex)) return JsonValue::Null();
    return Data[kPayloadIndex];
}

JsonValue SocketIoPacket::AckPayload() const
{
    return HasElement(Data, kNameIndex) ? Data[kNameIndex] : JsonValue::Null();
}

std::string SocketIoPacket::ToString() const
{
    std::string text;
    text.append(EngineIoTypes::Name(Engine)).append("/").append(SocketIoTypes::Name(Type));
    text.append(" ns=").append(Namespace).append(" ack=");
    text.append(AckId ? std::to_string(*AckId) : std::string("-"));
    return text;
}

} // namespace Casino::Net
