/*
 * Pins the exact text that SocketIoProtocol writes for the connection URL, the pong, the connect
 * and the event packets. The event table serves two tests: one compares the encoded text, the
 * other feeds it back through TryDecode, so the writer and the reader cannot drift apart
 * unnoticed. The root namespace is written as nothing at all, and other namespaces are followed by
 * a comma.
 */
#include "Net/Realtime/SocketIoProtocol.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace Casino::Net {
namespace {

constexpr int32_t kMaxAckId = std::numeric_limits<int32_t>::max();

TEST(SocketIoEncode, BuildUrlJoinsBaseAndPathWithTheEngineQuery)
{
    struct Row
    {
        std::string_view Base;
        std::string_view Path;
        std::string_view Url;
        const char* Why;
    };
    const Row rows[] = {
        {"wss://h/", "socket.io/", "wss://h/socket.io/?EIO=4&transport=websocket",
         "slash added, trailing ones dropped"},
        {"wss://h", "", "wss://h/socket.io/?EIO=4&transport=websocket", "empty path is the default path"},
        {"wss://h", "/socket.io", "wss://h/socket.io/?EIO=4&transport=websocket", "the default path itself"},
        {"wss://h", "/", "wss://h/?EIO=4&transport=websocket", "a single slash is no path"},
        {"ws://127.0.0.1:3000///", "/rt/io//", "ws://127.0.0.1:3000/rt/io/?EIO=4&transport=websocket",
         "every trailing slash goes"},
    };
    for (const Row& row : rows)
        EXPECT_EQ(SocketIoProtocol::BuildUrl(row.Base, row.Path), row.Url) << row.Why;
}

TEST(SocketIoEncode, PongIsTheDigitThree)
{
    EXPECT_EQ(SocketIoProtocol::Pong(), "3");
}

TEST(SocketIoEncode, ConnectWritesTheNamespaceAndOnlyANonEmptyToken)
{
    struct Row
    {
        std::string_view Namespace;
        std::string_view Token;
        std::string_view Packet;
    };
    // With the root namespace the token object follows "40" directly, without a comma. Otherwise
    // the comma is written even when no token follows. The last row shows that the token is
    // escaped as a JSON string and not pasted in, so a quote inside it cannot end the value early.
    const Row rows[] = {
        {"/", "", "40"},
        {"", "", "40"},
        {"/rt", "", "40/rt,"},
        {"/seats", "", "40/seats,"},
        {"/rt", "eyJ.a.b", R"(40/rt,{"token":"eyJ.a.b"})"},
        {"/", "tok", R"(40{"token":"tok"})"},
        {"/arena", "q\"b\\s", R"(40/arena,{"token":"q\"b\\s"})"},
    };
    for (const Row& row : rows)
        EXPECT_EQ(SocketIoProtocol::Connect(row.Namespace, row.Token), row.Packet) << row.Packet;
}

// One call to Event with the packet text it must produce. An empty Name would mean an event
// without a name; that case has its own test below.
struct EventRow
{
    std::string_view Namespace;
    std::optional<std::string_view> Name;
    std::string_view PayloadJson; // empty: the JSON null
    std::optional<int32_t> AckId;
    std::string_view Packet;
};

// A null payload is left out of the array altogether, as in 2["lobby.subscribe"], whereas 0 and {}
// are real payloads and are written. Ack id 0 is written too, since only nullopt means that no ack
// is wanted.
const EventRow kEventRows[] = {
    {"/rt", "round.subscribe", R"({"gameSlug":"crash"})", 7,
     R"(42/rt,7["round.subscribe",{"gameSlug":"crash"}])"},
    {"/rt", "round.unsubscribe", R"({"gameSlug":"crash"})", std::nullopt,
     R"(42/rt,["round.unsubscribe",{"gameSlug":"crash"}])"},
    {"/rt", "lobby.subscribe", "", 2, R"(42/rt,2["lobby.subscribe"])"},
    {"/", "hello", "[1,2]", std::nullopt, R"(42["hello",[1,2]])"},
    {"/seats", "seat.join", "0", 0, R"(42/seats,0["seat.join",0])"},
    {"/arena", "arena.shoot", "{}", kMaxAckId, R"(42/arena,2147483647["arena.shoot",{}])"},
    {"/rt", "say \"hi\"", R"("x")", std::nullopt, R"(42/rt,["say \"hi\"","x"])"},
};

// Maps the empty column to a JSON null without parsing it. Both table tests use it, so they hand
// Event the same payloads.
JsonValue PayloadOf(std::string_view json)
{
    return json.empty() ? JsonValue::Null() : JsonValue::Parse(json);
}

TEST(SocketIoEncode, EventWritesHeaderAckIdAndArray)
{
    for (const EventRow& row : kEventRows)
        EXPECT_EQ(SocketIoProtocol::Event(row.Namespace, row.Name, PayloadOf(row.PayloadJson), row.AckId),
                  row.Packet);
}

TEST(SocketIoEncode, AMissingEventNameIsWrittenAsNull)
{
    // The null holds the name's place. Without it the payload would move to element 0, where the
    // decoder looks for the name.
    EXPECT_EQ(SocketIoProtocol::Event("/rt", std::nullopt, JsonValue::Object()), R"(42/rt,[null,{}])");
}

TEST(SocketIoEncode, EveryEventDecodesBackToWhatWasEncoded)
{
    for (const EventRow& row : kEventRows) {
        const JsonValue payload = PayloadOf(row.PayloadJson);
        SocketIoPacket packet;
        // ASSERT ends the test on a refused frame, because the field checks below would only
        // repeat the same failure.
        ASSERT_TRUE(SocketIoProtocol::TryDecode(
            SocketIoProtocol::Event(row.Namespace, row.Name, payload, row.AckId), packet));
        EXPECT_EQ(packet.Type, SocketIoType::Event);
        EXPECT_EQ(packet.Namespace, row.Namespace == "" ? "/" : row.Namespace);
        EXPECT_EQ(packet.AckId, row.AckId);
        EXPECT_EQ(packet.EventName(), row.Name ? std::optional<std::string>(*row.Name) : std::nullopt);
        // A payload that was left out as null also reads back as null, so the round trip holds for
        // that row as well.
        EXPECT_EQ(packet.EventPayload().ToJson(), payload.ToJson()) << row.Packet;
    }
}

TEST(SocketIoEncode, AppendNamespaceAddsNothingForTheRoot)
{
    // The text already in the builder must survive, because the namespace is appended behind the
    // type digits.
    std::string builder = "42";
    SocketIoProtocol::AppendNamespace(builder, "/");
    SocketIoProtocol::AppendNamespace(builder, "");
    EXPECT_EQ(builder, "42");
    SocketIoProtocol::AppendNamespace(builder, "/rt");
    EXPECT_EQ(builder, "42/rt,");
}

} // namespace
} // namespace Casino::Net
