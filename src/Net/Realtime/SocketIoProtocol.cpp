/*
 * Writes and reads the text form of realtime packets. The builders append the type digits,
 * namespace, ack id and JSON in the order in which TryDecode consumes them, so a change to one
 * side must be matched on the other. Decoding moves a single position through the frame, each step
 * leaving it at the start of the next part. The namespace must therefore be read before the ack
 * id, and the ack id before the JSON.
 */
#include "Net/Realtime/SocketIoProtocol.h"

#include <charconv>
#include <limits>

namespace Casino::Net {

namespace {

constexpr char kFirstTypeDigit = '0';
constexpr char kLastTypeDigit = '6';
constexpr char kNamespaceStart = '/';
constexpr char kNamespaceEnd = ',';
constexpr char kAttachmentSeparator = '-';
constexpr std::string_view kRootNamespace = "/";
constexpr std::string_view kPongPacket = "3";
constexpr std::string_view kConnectHeader = "40";
constexpr std::string_view kEventHeader = "42";
constexpr std::string_view kTokenMember = "token";
// The header's fixed part: the Engine.IO digit and the Socket.IO digit.
constexpr std::size_t kMessageHeaderLength = 2;
constexpr int64_t kDecimalBase = 10;
// Room reserved beyond the header, namespace and name for the ack id and the payload's start.
constexpr std::size_t kEventReserveSlack = 32;

// Compares characters directly, so a negative char is simply not a digit; std::isdigit would be
// undefined for it.
bool IsDigit(char character) noexcept
{
    return character >= '0' && character <= '9';
}

// The result views the caller's storage, which must outlive it. Text made only of slashes becomes
// empty.
std::string_view TrimTrailingSlashes(std::string_view text) noexcept
{
    while (!text.empty() && text.back() == '/')
        text.remove_suffix(1);
    return text;
}

void AppendInteger(std::string& builder, int32_t value)
{
    // digits10 is 9 for int32_t, so the buffer holds 11 characters: enough for a sign and ten
    // digits, as in -2147483648.
    char digits[std::numeric_limits<int32_t>::digits10 + 2];
    const auto written = std::to_chars(std::begin(digits), std::end(digits), value);
    builder.append(digits, written.ptr);
}

// Consumes a run of digits from position; the value when it fits a signed 32-bit integer.
std::optional<int32_t> ReadAckId(std::string_view frame, std::size_t& position) noexcept
{
    const std::size_t start = position;
    int64_t value = 0;
    bool overflow = false;
    while (position < frame.size() && IsDigit(frame[position])) {
        // value is at most 2147483647 before the multiplication, so the 64-bit result cannot
        // overflow. After 2147483648 the flag stops the arithmetic, but the remaining digits are
        // still consumed so that the JSON starts in the right place.
        if (!overflow) {
            value = value * kDecimalBase + (frame[position] - '0');
            overflow = value > std::numeric_limits<int32_t>::max();
        }
        ++position;
    }
    if (position == start || overflow) return std::nullopt;
    return static_cast<int32_t>(value);
}

// Returns null rather than value after a failed parse, so nothing half-read reaches the packet;
// the parser's error text is dropped.
JsonValue ParseOrNull(std::string_view text)
{
    if (text.empty()) return JsonValue::Null();
    JsonValue value;
    std::string error;
    return JsonValue::TryParse(text, value, error) ? value : JsonValue::Null();
}

} // namespace

std::string SocketIoProtocol::BuildUrl(std::string_view webSocketBaseUrl, std::string_view socketPath)
{
    std::string path(socketPath.empty() ? kDefaultSocketPath : socketPath);
    // The default path replaces an empty one above, so front() has a character to read. A path of
    // "rt/" becomes "/rt/" here and "/rt" once trimmed.
    if (path.front() != '/') path.insert(path.begin(), '/');
    std::string url(TrimTrailingSlashes(webSocketBaseUrl));
    url.append(TrimTrailingSlashes(path));
    // The query text starts with its own slash, which is why both parts before it are trimmed.
    url.append(kUrlQuery);
    return url;
}

std::string SocketIoProtocol::Pong()
{
    return std::string(kPongPacket);
}

std::string SocketIoProtocol::Connect(std::string_view ns, std::string_view accessToken)
{
    std::string packet(kConnectHeader);
    AppendNamespace(packet, ns);
    // Without a token the packet ends after the namespace part, as in "40/rt,".
    if (!accessToken.empty()) {
        packet.push_back('{');
        JsonValue::WriteString(packet, kTokenMember);
        packet.push_back(':');
        // WriteString writes the token as a JSON string, so a quote inside it cannot end the value
        // early.
        JsonValue::WriteString(packet, accessToken);
        packet.push_back('}');
    }
    return packet;
}

std::string SocketIoProtocol::Event(std::string_view ns, std::optional<std::string_view> eventName,
                                    const JsonValue& payload, std::optional<int32_t> ackId)
{
    std::string packet;
    packet.reserve(kEventHeader.size() + ns.size() + (eventName ? eventName->size() : 0) +
                   kEventReserveSlack);
    packet.append(kEventHeader);
    AppendNamespace(packet, ns);
    // The id has to sit directly before the bracket, where ReadAckId looks for it: id 7 on /rt
    // gives 42/rt,7["bet"].
    if (ackId) AppendInteger(packet, *ackId);
    packet.push_back('[');
    if (eventName)
        JsonValue::WriteString(packet, *eventName);
    else
        JsonValue::Null().Write(packet);
    if (!payload.IsNull()) {
        packet.push_back(',');
        payload.Write(packet);
    }
    packet.push_back(']');
    return packet;
}

void SocketIoProtocol::AppendNamespace(std::string& builder, std::string_view ns)
{
    // The root is left out because a decoded packet without a namespace already defaults to "/".
    if (ns.empty() || ns == kRootNamespace) return;
    builder.append(ns);
    builder.push_back(kNamespaceEnd);
}

bool SocketIoProtocol::TryDecode(std::string_view frame, SocketIoPacket& packet)
{
    // Clears results from an earlier decode. The fields are filled only once the type digits are
    // accepted, so a false return leaves a default packet.
    packet = SocketIoPacket{};
    if (frame.empty()) return false;

    const EngineIoType engine = ToEngineType(frame[0]);
    if (engine == EngineIoType::Unknown) return false;
    if (engine != EngineIoType::Message) {
        packet.Engine = engine;
        // Of the non-message packets, only Open has its JSON read.
        if (engine == EngineIoType::Open) packet.Data = ParseOrNull(frame.substr(1));
        return true;
    }

    if (frame.size() < kMessageHeaderLength) return false;
    const SocketIoType type = ToSocketType(frame[1]);
    if (type == SocketIoType::Unknown) return false;
    packet.Engine = engine;
    packet.Type = type;
    std::size_t position = kMessageHeaderLength;

    // Binary packets carry an attachment count and a dash before the namespace.
    if (type == SocketIoType::BinaryEvent || type == SocketIoType::BinaryAck) {
        // In 451-/rt,[...] this skips "1" and the dash, leaving position on the slash.
        while (position < frame.size() && IsDigit(frame[position]))
            ++position;
        if (position < frame.size() && frame[position] == kAttachmentSeparator) ++position;
    }

    if (position < frame.size() && frame[position] == kNamespaceStart) {
        const std::size_t comma = frame.find(kNamespaceEnd, position);
        // With no comma the rest of the frame is the namespace, so no ack id or data is read.
        if (comma == std::string_view::npos) {
            packet.Namespace.assign(frame.substr(position));
            return true;
        }
        packet.Namespace.assign(frame.substr(position, comma - position));
        position = comma + 1;
    }

    // For 42/rt,7["bet"] position is 6 here and 7 afterwards, at the bracket. ReadAckId advances
    // it, so this must run before the substr below.
    packet.AckId = ReadAckId(frame, position);
    packet.Data = ParseOrNull(frame.substr(position));
    return true;
}

EngineIoType SocketIoProtocol::ToEngineType(char character) noexcept
{
    if (character < kFirstTypeDigit || character > kLastTypeDigit) return EngineIoType::Unknown;
    // The cast relies on the enumerators having the same values as their wire digits.
    return static_cast<EngineIoType>(character - kFirstTypeDigit);
}

SocketIoType SocketIoProtocol::ToSocketType(char character) noexcept
{
    if (character < kFirstTypeDigit || character > kLastTypeDigit) return SocketIoType::Unknown;
    return static_cast<SocketIoType>(character - kFirstTypeDigit);
}

} // namespace Casino::Net
