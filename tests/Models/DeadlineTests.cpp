#include "Json/JsonValue.h"
#include "Models/Deadline.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace Casino::Models {
namespace {

using Platform::DateTime;

constexpr double kReceivedAt = 10.0;

Deadline Read(const char* json)
{
    return Deadline::FromJson(Net::JsonValue::Parse(json), "locksAt", "locksInMs", kReceivedAt);
}

TEST(DeadlineReading, ReadsBothKeysAndStampsTheReceipt)
{
    const Deadline deadline = Read(R"({"locksAt":"2024-05-01T10:00:05Z","locksInMs":5000})");
    EXPECT_EQ(deadline.RemainingAtReceiptMs(), 5000);
    EXPECT_EQ(deadline.ServerTime(), DateTime(2024, 5, 1, 10, 0, 5));
    EXPECT_DOUBLE_EQ(deadline.ReceivedAtRealtime(), kReceivedAt);
    EXPECT_TRUE(deadline.IsSet());
}

TEST(DeadlineReading, FallsBackWithoutFailing)
{
    const struct
    {
        const char* Json;
        int64_t RemainingAtReceiptMs;
        bool ServerTimeGiven;
        bool IsSet;
        const char* Why;
    } cases[] = {
        {"{}", 0, false, false, "neither key"},
        {R"({"locksInMs":"5000"})", 5000, false, true, "a numeric string"},
        {R"({"locksInMs":1500.9})", 1500, false, true, "fractions truncated"},
        {R"({"locksInMs":1})", 1, false, true, "one millisecond counts"},
        {R"({"locksInMs":-300})", -300, false, false, "a negative countdown stays as sent"},
        {R"({"locksInMs":-300,"locksAt":"2024-05-01T10:00:00Z"})", -300, true, true, "a server time sets it"},
        {R"({"locksAt":1714557600000})", 0, false, false, "Unix milliseconds are not a time"},
        {R"({"locksAt":"soon","locksInMs":true})", 0, false, false, "unreadable members"},
        {R"({"drawsInMs":4000,"drawsAt":"2024-05-01T10:00:00Z"})", 0, false, false,
         "other keys are not read"},
        {"null", 0, false, false, "not an object"},
    };
    for (const auto& c : cases) {
        const Deadline deadline = Read(c.Json);
        EXPECT_EQ(deadline.RemainingAtReceiptMs(), c.RemainingAtReceiptMs) << c.Why;
        EXPECT_EQ(!deadline.ServerTime().IsZero(), c.ServerTimeGiven) << c.Why;
        EXPECT_EQ(deadline.IsSet(), c.IsSet) << c.Why;
    }
}

TEST(DeadlineRemaining, CountsDownOnTheRealtimeClockInWholeMilliseconds)
{
    const Deadline deadline(5000, DateTime{}, kReceivedAt);
    const struct
    {
        double Now;
        int64_t Remaining;
        const char* Why;
    } cases[] = {
        {10.0, 5000, "at receipt"},
        {10.0004, 5000, "elapsed truncates to 0 ms"},
        {10.0019, 4999, "elapsed truncates to 1 ms"},
        {12.5, 2500, ""},
        {15.0, 0, "exactly due"},
        {20.0, 0, "never below zero"},
        {9.0, 6000, "a reading before receipt adds time"},
        {1e300, 0, "a far-off reading saturates instead of overflowing"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(deadline.RemainingMs(c.Now), c.Remaining) << c.Why;

    EXPECT_EQ(Deadline(-300, DateTime{}, kReceivedAt).RemainingMs(kReceivedAt), 0);
    EXPECT_EQ(Deadline(std::numeric_limits<int64_t>::max(), DateTime{}, kReceivedAt).RemainingMs(-1e300),
              std::numeric_limits<int64_t>::max());
}

TEST(DeadlineRemaining, TheDefaultDeadlineIsUnset)
{
    const Deadline none;
    EXPECT_FALSE(none.IsSet());
    EXPECT_EQ(none.RemainingMs(100.0), 0);
    EXPECT_TRUE(none.ServerTime().IsZero());
}

} // namespace
} // namespace Casino::Models
