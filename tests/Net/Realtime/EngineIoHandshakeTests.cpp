/*
 * Checks how the JSON of an Engine.IO open packet becomes ping settings, and how long a silence
 * those settings allow. The first test feeds parsed JSON straight to FromJson, the second goes
 * through the packet decoder with a broken body, and the third takes a handshake that read
 * nothing. The expected budget is interval plus time-out plus a grace of 5000 ms, with the first
 * two bounded at 60000 each and the sum kept from going below 0.
 */
#include "Net/Realtime/EngineIoHandshake.h"
#include "Net/Realtime/SocketIoProtocol.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace Casino::Net {
namespace {

// Two values this large would overflow an int32_t if added as announced, so the row using it also
// shows that the bound applies before the sum.
constexpr int32_t kMaxMs = std::numeric_limits<int32_t>::max();

TEST(EngineIoHandshake, ReadsTheOpenPacketsMembersWithDefaults)
{
    struct Row
    {
        std::string_view Json;
        std::optional<std::string> Sid;
        int32_t Interval;
        int32_t Timeout;
        // Derived from the two values before it: 1000 + 500 + 5000 = 6500. The bound touches this
        // sum alone, so an interval of 60001 is still reported as 60001 but counts as 60000,
        // giving 60000 + 20000 + 5000 = 85000.
        int32_t Budget;
        const char* Why;
    };
    const Row rows[] = {
        {R"({"sid":"s1","upgrades":[],"pingInterval":25000,"pingTimeout":20000,"maxPayload":1000000})", "s1",
         25000, 20000, 50000, "the server's defaults; other members ignored"},
        {R"({"sid":"s2","pingInterval":1000,"pingTimeout":500})", "s2", 1000, 500, 6500, ""},
        {"{}", std::nullopt, 25000, 20000, 50000, "nothing announced"},
        {"null", std::nullopt, 25000, 20000, 50000, "not an object"},
        {"[1,2]", std::nullopt, 25000, 20000, 50000, "not an object"},
        {R"({"pingInterval":"3000","pingTimeout":"soon"})", std::nullopt, 3000, 20000, 28000,
         "a numeric string is read, other text falls back"},
        {R"({"pingInterval":true,"pingTimeout":null})", std::nullopt, 25000, 20000, 50000,
         "wrong kinds fall back"},
        {R"({"pingInterval":12.9,"pingTimeout":1e3})", std::nullopt, 12, 1000, 6012,
         "lenient integer reading"},
        {R"({"sid":null})", std::nullopt, 25000, 20000, 50000, "a null sid is none"},
        {R"({"pingInterval":2147483647,"pingTimeout":2147483647})", std::nullopt, kMaxMs, kMaxMs, 125000,
         "each value counts at most a minute, so days announced cannot switch the check off"},
        {R"({"pingInterval":60000,"pingTimeout":60000})", std::nullopt, 60000, 60000, 125000,
         "the maxima themselves count in full"},
        {R"({"pingInterval":60001,"pingTimeout":20000})", std::nullopt, 60001, 20000, 85000,
         "only the value past its maximum is bounded"},
        {R"({"pingInterval":25000,"pingTimeout":900000})", std::nullopt, 25000, 900000, 90000,
         "a long time-out alone is bounded too"},
        {R"({"pingInterval":-90000,"pingTimeout":20000})", std::nullopt, -90000, 20000, 0,
         "a negative sum gives no budget at all"},
    };
    for (const Row& row : rows) {
        const EngineIoHandshake handshake = EngineIoHandshake::FromJson(JsonValue::Parse(row.Json));
        SCOPED_TRACE(std::string(row.Json) + "  " + row.Why);
        EXPECT_EQ(handshake.Sid, row.Sid);
        EXPECT_EQ(handshake.PingIntervalMs, row.Interval);
        EXPECT_EQ(handshake.PingTimeoutMs, row.Timeout);
        EXPECT_EQ(handshake.SilenceBudgetMs(), row.Budget);
    }
}

TEST(EngineIoHandshake, AnOpenPacketWithBadJsonGivesTheDefaults)
{
    SocketIoPacket packet;
    // The leading 0 marks an open packet. Decoding succeeds although the rest is not JSON, so a
    // bad body costs the announced values and not the packet.
    ASSERT_TRUE(SocketIoProtocol::TryDecode("0{not json", packet));
    ASSERT_EQ(packet.Engine, EngineIoType::Open);
    const EngineIoHandshake handshake = EngineIoHandshake::FromJson(packet.Data);
    EXPECT_EQ(handshake.PingIntervalMs, EngineIoHandshake::kDefaultPingIntervalMs);
    EXPECT_EQ(handshake.PingTimeoutMs, EngineIoHandshake::kDefaultPingTimeoutMs);
    EXPECT_EQ(handshake.SilenceBudgetMs(), 50000);
}

TEST(EngineIoHandshake, ANotYetOpenedConnectionHasOnlyTheGrace)
{
    // A default-constructed handshake holds zeros, not the 25000 and 20000 that FromJson falls
    // back to, so its budget is 0 + 0 + the grace.
    const EngineIoHandshake none;
    EXPECT_FALSE(none.Sid.has_value());
    EXPECT_EQ(none.PingIntervalMs, 0);
    EXPECT_EQ(none.SilenceBudgetMs(), EngineIoHandshake::kSilenceGraceMs);
}

} // namespace
} // namespace Casino::Net
