/*
 * Pins how TryDecode takes a text frame apart and how the resulting packet answers questions about
 * its event name and payloads. A frame is read left to right: engine digit, then for a message the
 * socket digit, an optional attachment count with a dash, a namespace, an ack id and JSON. Bad
 * leading digits make the decode fail and reset the packet, while a bad body still decodes, with
 * null Data. Most tests go through the Decoded helper and compare Data by its JSON text.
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

// Uses EXPECT rather than ASSERT because a fatal assertion needs a void function. A refused frame
// is therefore reported here, and the caller goes on with whatever packet TryDecode left.
SocketIoPacket Decoded(std::string_view frame)
{
    SocketIoPacket packet;
    EXPECT_TRUE(SocketIoProtocol::TryDecode(frame, packet)) << frame;
    return packet;
}

// One frame with the value expected for each packet field. The views point at string literals, so
// the namespace-level table can hold them without owning any text; a row built from a temporary
// string would dangle.
struct DecodeRow
{
    std::string_view Frame;
    EngineIoType Engine;
    // Stays Unknown in each row whose Engine is not Message, since only a message has a second
    // type digit.
    SocketIoType Type;
    std::string_view Namespace;
    std::optional<int32_t> AckId;
    std::string_view DataJson; // compact text of Data; "null" for the JSON null
    const char* Why;
};

// Traced for "4612-/seats,3[{}]": 4 is a message, 6 a binary ack, "12-" is skipped, "/seats" runs
// to the comma, 3 is the ack id and [{}] the data. Without a namespace the id follows the type
// digit at once, so "437[1]" is message, ack, id 7. In "42/a,b,["x"]" the namespace is "/a", and
// the remaining text starting with b is no JSON, which leaves Data null.
const DecodeRow kDecodeRows[] = {
    {R"(0{"sid":"s1","upgrades":[],"pingInterval":25000,"pingTimeout":20000,"maxPayload":1000000})",
     EngineIoType::Open, SocketIoType::Unknown, "/", std::nullopt,
     R"({"sid":"s1","upgrades":[],"pingInterval":25000,"pingTimeout":20000,"maxPayload":1000000})",
     "open handshake"},
    {"0", EngineIoType::Open, SocketIoType::Unknown, "/", std::nullopt, "null", "open without JSON"},
    {"0{\"sid\":", EngineIoType::Open, SocketIoType::Unknown, "/", std::nullopt, "null",
     "truncated open JSON"},
    {"1", EngineIoType::Close, SocketIoType::Unknown, "/", std::nullopt, "null", ""},
    {"2", EngineIoType::Ping, SocketIoType::Unknown, "/", std::nullopt, "null", ""},
    {"2probe", EngineIoType::Ping, SocketIoType::Unknown, "/", std::nullopt, "null",
     "only an open reads its JSON"},
    {"3", EngineIoType::Pong, SocketIoType::Unknown, "/", std::nullopt, "null", ""},
    {"5", EngineIoType::Upgrade, SocketIoType::Unknown, "/", std::nullopt, "null", ""},
    {"6", EngineIoType::Noop, SocketIoType::Unknown, "/", std::nullopt, "null", ""},
    {R"(40/rt,{"sid":"x"})", EngineIoType::Message, SocketIoType::Connect, "/rt", std::nullopt,
     R"({"sid":"x"})", ""},
    {"40", EngineIoType::Message, SocketIoType::Connect, "/", std::nullopt, "null", "root connect"},
    {R"(40{"sid":"x"})", EngineIoType::Message, SocketIoType::Connect, "/", std::nullopt, R"({"sid":"x"})",
     "root connect with data"},
    {R"(44/rt,{"message":"Unauthorized"})", EngineIoType::Message, SocketIoType::ConnectError, "/rt",
     std::nullopt, R"({"message":"Unauthorized"})", ""},
    {"41/rt,", EngineIoType::Message, SocketIoType::Disconnect, "/rt", std::nullopt, "null", ""},
    {R"(42/rt,["round.started",{"gameSlug":"crash"}])", EngineIoType::Message, SocketIoType::Event, "/rt",
     std::nullopt, R"(["round.started",{"gameSlug":"crash"}])", ""},
    {R"(42["hi"])", EngineIoType::Message, SocketIoType::Event, "/", std::nullopt, R"(["hi"])", "root event"},
    {R"(42/rt, ["x"] )", EngineIoType::Message, SocketIoType::Event, "/rt", std::nullopt, R"(["x"])",
     "white space around the JSON"},
    {R"(43/rt,7[{"ok":true}])", EngineIoType::Message, SocketIoType::Ack, "/rt", 7, R"([{"ok":true}])", ""},
    {R"(437[1])", EngineIoType::Message, SocketIoType::Ack, "/", 7, "[1]", "root ack"},
    {R"(43/rt,007[])", EngineIoType::Message, SocketIoType::Ack, "/rt", 7, "[]", "leading zeros"},
    {"43/rt,12", EngineIoType::Message, SocketIoType::Ack, "/rt", 12, "null", "ack id without data"},
    {"451-/rt,[]", EngineIoType::Message, SocketIoType::BinaryEvent, "/rt", std::nullopt, "[]",
     "attachment count and dash skipped"},
    {"4612-/seats,3[{}]", EngineIoType::Message, SocketIoType::BinaryAck, "/seats", 3, "[{}]", ""},
    {R"(45-["x"])", EngineIoType::Message, SocketIoType::BinaryEvent, "/", std::nullopt, R"(["x"])",
     "dash without a count"},
    {"43/rt,99999999999[{}]", EngineIoType::Message, SocketIoType::Ack, "/rt", std::nullopt, "[{}]",
     "too large for an ack id: consumed, no id"},
    {"42/rt", EngineIoType::Message, SocketIoType::Event, "/rt", std::nullopt, "null",
     "namespace without comma"},
    {R"(42/rt,["a"]x)", EngineIoType::Message, SocketIoType::Event, "/rt", std::nullopt, "null",
     "stray text fails the JSON"},
    {R"(42/rt,["a",{)", EngineIoType::Message, SocketIoType::Event, "/rt", std::nullopt, "null",
     "truncated JSON"},
    {R"(42/a,b,["x"])", EngineIoType::Message, SocketIoType::Event, "/a", std::nullopt, "null",
     "namespace ends at the first comma"},
    {"41", EngineIoType::Message, SocketIoType::Disconnect, "/", std::nullopt, "null", ""},
};

TEST(SocketIoDecode, FramesDecodeIntoTheirParts)
{
    for (const DecodeRow& row : kDecodeRows) {
        const SocketIoPacket packet = Decoded(row.Frame);
        SCOPED_TRACE(std::string(row.Frame) + "  " + row.Why);
        EXPECT_EQ(packet.Engine, row.Engine);
        EXPECT_EQ(packet.Type, row.Type);
        EXPECT_EQ(packet.Namespace, row.Namespace);
        EXPECT_EQ(packet.AckId, row.AckId);
        // Text comparison makes the order of object members count and lets a JSON null be written
        // as "null" in the table.
        EXPECT_EQ(packet.Data.ToJson(), row.DataJson);
    }
}

TEST(SocketIoDecode, TextsThatAreNoPacketAreRefused)
{
    struct Row
    {
        std::string_view Frame;
        const char* Why;
    };
    // Two literals are split on purpose. A hex escape swallows each hex digit after it, so
    // "\xFF42" would not be the byte FF followed by "42", and "\02" would be a single octal
    // escape. The NUL row also passes its length of 2, because a view made from a plain literal
    // would stop at the NUL and merely repeat the empty row.
    const Row rows[] = {
        {"", "empty"},
        {"4", "a message without its type"},
        {"49", "second digit out of range"},
        {"47/rt,[]", "second digit out of range"},
        {"4x", "second character not a digit"},
        {"9", "first digit out of range"},
        {"7", "first digit out of range"},
        {"a2", "first character not a digit"},
        {" 2", "leading white space"},
        {"-1", "a sign"},
        {"\xEF\xBC\x94", "a full-width digit"},
        {"\xFF"
         "42",
         "an invalid byte first"},
        {std::string_view("\0"
                          "2",
                          2),
         "a NUL first"},
    };
    for (const Row& row : rows) {
        SocketIoPacket packet;
        // Planted so that a TryDecode which returns false without touching the packet fails the
        // Namespace check below.
        packet.Namespace = "/stale";
        EXPECT_FALSE(SocketIoProtocol::TryDecode(row.Frame, packet)) << row.Why;
        EXPECT_EQ(packet.Engine, EngineIoType::Unknown) << row.Why;
        EXPECT_EQ(packet.Namespace, "/") << "a refused decode leaves no stale fields: " << row.Why;
    }
}

TEST(SocketIoDecode, AckIdsAtTheEndsOfTheRange)
{
    struct Row
    {
        std::string_view Frame;
        std::optional<int32_t> AckId;
    };
    // A thousand nines fit no integer type, so the digits have to be consumed without the running
    // value overflowing.
    const std::string manyDigits = "43/rt," + std::string(1000, '9') + "[true]";
    // Over a thousand digits long, yet the value fits. The limit therefore applies to the value,
    // not to the number of digits.
    const std::string zeroPadded = "43/rt," + std::string(1000, '0') + "2147483647[true]";
    // 2147483648 is one past the maximum and would turn negative if squeezed into 32 bits, while
    // 4294967296 is 2 to the power 32 and would wrap to 0, a valid id. Both must give no id
    // instead.
    const Row rows[] = {
        {"43/rt,0[true]", 0},
        {"43/rt,1[true]", 1},
        {"43/rt,2147483647[true]", kMaxAckId},
        {"43/rt,2147483648[true]", std::nullopt},
        {"43/rt,4294967296[true]", std::nullopt},
        {zeroPadded, kMaxAckId},
        {manyDigits, std::nullopt},
    };
    for (const Row& row : rows) {
        const SocketIoPacket packet = Decoded(row.Frame);
        // The cut keeps failure messages readable for the thousand-digit frames; substr simply
        // returns the whole frame when it is shorter than 40.
        EXPECT_EQ(packet.AckId, row.AckId) << row.Frame.substr(0, 40);
        EXPECT_EQ(packet.Data.ToJson(), "[true]") << "the digits are consumed either way";
    }
}

TEST(SocketIoDecode, EventNameIsReadOnlyFromAnEventsFirstElement)
{
    struct Row
    {
        std::string_view Frame;
        // An absent name and an empty one are different results: [""] gives an empty text, [null]
        // gives nullopt.
        std::optional<std::string> Name;
        const char* Why;
    };
    const Row rows[] = {
        {R"(42/rt,["round.tick",{}])", "round.tick", ""},
        {R"(42/rt,[7])", "7", "a number gives its text"},
        {R"(42/rt,[true])", "true", "a bool gives its text"},
        {R"(42/rt,[""])", "", "empty text (the dispatcher drops it)"},
        {R"(42/rt,[null])", std::nullopt, ""},
        {R"(42/rt,[[1]])", std::nullopt, "an array"},
        {R"(42/rt,[{"a":1}])", std::nullopt, "an object"},
        {R"(42/rt,[])", std::nullopt, "no elements"},
        {R"(42/rt,{"0":"x"})", std::nullopt, "data is not an array"},
        {R"(42/rt,"x")", std::nullopt, "data is not an array"},
        {R"(451-/rt,["x"])", std::nullopt, "only events have names"},
        {R"(43/rt,1["x"])", std::nullopt, "an ack has no name"},
        {"42/rt", std::nullopt, "no data at all"},
        {R"(42/rt,["x"]tail)", std::nullopt, "stray text after the array"},
    };
    for (const Row& row : rows)
        EXPECT_EQ(Decoded(row.Frame).EventName(), row.Name) << row.Frame << "  " << row.Why;
}

TEST(SocketIoDecode, PayloadsComeFromTheirElements)
{
    struct Row
    {
        std::string_view Frame;
        std::string_view EventPayload;
        std::string_view AckPayload;
        const char* Why;
    };
    // EventPayload reads element 1 and answers null unless the packet is a plain event. AckPayload
    // reads element 0 of any array here without looking at the type, so for ["a",{"x":1}] it
    // returns the event's name. Code that wants an ack's argument has to check Type itself.
    const Row rows[] = {
        {R"(42/rt,["a",{"x":1}])", R"({"x":1})", R"("a")", "an event's element 0 is its name"},
        {R"(42/rt,["a",1,2])", "1", R"("a")", "further arguments ignored"},
        {R"(42/rt,["a"])", "null", R"("a")", "no payload"},
        {R"(43/rt,3[{"ok":true},2])", "null", R"({"ok":true})", "the first ack argument"},
        {R"(43/rt,3[])", "null", "null", "an empty ack"},
        {R"(43/rt,3{"ok":true})", "null", "null", "ack data not an array"},
        {R"(451-/rt,["a",1])", "null", R"("a")", "binary events have no payload here"},
    };
    for (const Row& row : rows) {
        const SocketIoPacket packet = Decoded(row.Frame);
        EXPECT_EQ(packet.EventPayload().ToJson(), row.EventPayload) << row.Frame << "  " << row.Why;
        EXPECT_EQ(packet.AckPayload().ToJson(), row.AckPayload) << row.Frame << "  " << row.Why;
    }
}

TEST(SocketIoDecode, TextFormNamesKindsNamespaceAndAck)
{
    // The text form leaves the data out: the [1] of this frame does not appear. A missing ack id
    // is written as a dash, which keeps it apart from id 0.
    EXPECT_EQ(Decoded(R"(43/rt,7[1])").ToString(), "Message/Ack ns=/rt ack=7");
    EXPECT_EQ(Decoded("2").ToString(), "Ping/Unknown ns=/ ack=-");
    EXPECT_EQ(Decoded(R"(44/seats,{})").ToString(), "Message/ConnectError ns=/seats ack=-");
}

TEST(SocketIoDecode, TypeDigitsMapToTheirKinds)
{
    // The numeric values of both enums must equal the wire digits, so reordering or inserting
    // enumerators breaks this loop.
    for (char digit = '0'; digit <= '6'; ++digit) {
        EXPECT_EQ(static_cast<int>(SocketIoProtocol::ToEngineType(digit)), digit - '0');
        EXPECT_EQ(static_cast<int>(SocketIoProtocol::ToSocketType(digit)), digit - '0');
    }
    // '/' is the character just below '0' and '7' the first one past the valid range, so both
    // edges are covered. '\xFF' is negative where char is signed, which a test of the upper bound
    // alone would let through.
    for (const char other : {'7', '9', '/', 'a', ' ', '\0', '\xFF'}) {
        EXPECT_EQ(SocketIoProtocol::ToEngineType(other), EngineIoType::Unknown);
        EXPECT_EQ(SocketIoProtocol::ToSocketType(other), SocketIoType::Unknown);
    }
}

TEST(SocketIoDecode, AHugeEventDecodesWhole)
{
    constexpr std::size_t kBlobBytes = std::size_t{4} * 1024 * 1024;
    const std::string blob(kBlobBytes, 'x');
    // The frame is a temporary that is gone after this statement, so the packet has to own its
    // namespace and data for the reads below to be valid.
    const SocketIoPacket packet = Decoded(R"(42/rt,["big",{"blob":")" + blob + R"("}])");
    EXPECT_EQ(packet.EventName(), "big");
    // Comparing sizes avoids printing four megabytes of text when the check fails.
    EXPECT_EQ(packet.EventPayload()["blob"].RawText().size(), kBlobBytes);
}

TEST(SocketIoDecode, HostileBodiesLeaveTheDataNull)
{
    // Each of these brackets opens a level, so a parser that recursed without a limit could run
    // out of stack here.
    const std::string deepNesting = "42/rt," + std::string(100000, '[');
    // The brackets balance around a 1, which makes this well-formed JSON; the depth limit alone is
    // the reason to reject it.
    const std::string tooDeep = "42/rt," + std::string(JsonValue::MaxDepth + 2, '[') + "1" +
                                std::string(JsonValue::MaxDepth + 2, ']');
    // All the digits are taken as one ack id that is too large, so there is no id, and nothing is
    // left over to parse as data.
    const std::string endlessDigits = "43/rt," + std::string(1'000'000, '7');
    // Decoded also expects TryDecode to return true for these frames: a body that cannot be parsed
    // costs the data, not the packet.
    for (const std::string& frame : {deepNesting, tooDeep, endlessDigits}) {
        const SocketIoPacket packet = Decoded(frame);
        EXPECT_TRUE(packet.Data.IsNull());
        EXPECT_FALSE(packet.AckId.has_value());
    }
}

TEST(SocketIoDecode, InvalidUtf8InsideAFrameIsCarriedNotFatal)
{
    // The transport has already replaced invalid bytes; the decoder itself must not trip on them.
    const SocketIoPacket packet = Decoded("42/r\xFFt,[\"n\xC0\xAF\",\"\xED\xA0\x80\"]");
    // The stray byte must come through unchanged, neither replaced nor dropped.
    EXPECT_EQ(packet.Namespace, "/r\xFFt");
    // Getting the name also proves that the whole array parsed, including the encoded surrogate in
    // its second element, since a failed parse would leave no name.
    EXPECT_EQ(packet.EventName(), "n\xC0\xAF");
}

} // namespace
} // namespace Casino::Net
