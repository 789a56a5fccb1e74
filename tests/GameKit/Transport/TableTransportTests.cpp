/*
 * Pins how cards and amounts are translated between the wire and the client, and how server time
 * is estimated from a device clock. An anchor turns a countdown or timestamp into an offset, and
 * the estimate is the device time plus that offset. Manual clocks stand still unless advanced,
 * which is why the expected milliseconds can be exact.
 */
#include "GameKit/Transport/TableTransport.h"

#include "GameKit/Live/LiveTestSupport.h"
#include "GameKit/Transport/ServerClock.h"
#include "Json/JsonValue.h"
#include "Models/Deadline.h"
#include "Net/Realtime/SocketClient.h"
#include "Platform/Async/ManualClock.h"

#include <gtest/gtest.h>

namespace Casino::Games::Table {
namespace {

using Net::JsonValue;
using Platform::DateTime;
using Platform::TimeSpan;

// Ranks run from 1, the ace, to 13, the king; 14 is refused rather than read as a high ace. A card
// that is already a code passes through unchanged.
TEST(TableTransportCards, ReadsCardsAsCodesThroughTheSharedReader)
{
    EXPECT_EQ(TableTransport::CardCode(JsonValue::Parse(R"({"rank":1,"suit":"S"})")), "AS");
    EXPECT_EQ(TableTransport::CardCode(JsonValue::Parse(R"({"rank":10,"suit":"D"})")), "10D");
    EXPECT_EQ(TableTransport::CardCode(JsonValue::Parse(R"({"rank":13,"suit":"C"})")), "KC");
    EXPECT_EQ(TableTransport::CardCode(JsonValue::Parse(R"({"rank":14,"suit":"S"})")), std::nullopt);
    EXPECT_EQ(TableTransport::CardCode(JsonValue::Parse(R"("7H")")), "7H");
    // An unreadable card keeps its place as an empty entry, so the positions of the others do not
    // shift.
    EXPECT_EQ(TableTransport::CardCodes(JsonValue::Parse(R"([{"rank":1,"suit":"S"},null])")),
              (std::vector<std::optional<std::string>>{"AS", std::nullopt}));
    EXPECT_TRUE(TableTransport::CardCodes(JsonValue::Parse("{}")).empty());
    // The labels are indexed directly by rank, which leaves slot 0 blank.
    EXPECT_EQ(TableTransport::RankLabels[12], "Q");
    EXPECT_EQ(TableTransport::RankLabels[0], "");
}

TEST(TableTransportWire, WritesFourDecimalsInvariantly)
{
    struct Row
    {
        const char* In;
        const char* Out;
    };
    // Shorter amounts are padded to four decimals and longer ones rounded: 1.23456 becomes 1.2346.
    // No thousands separator is written.
    const Row rows[] = {{"0", "0.0000"},
                        {"1.23456", "1.2346"},
                        {"12.5", "12.5000"},
                        {"-3", "-3.0000"},
                        {"1234567.1", "1234567.1000"}};
    for (const Row& row : rows)
        EXPECT_EQ(TableTransport::Wire(Platform::Decimal::Parse(row.In)), row.Out) << row.In;
}

// The device clock reads 2024-01-01T00:00:00Z (the manual clock's start) in every row.
struct AnchorRow
{
    const char* Why;
    int64_t RemainingMs;
    // The deadline's end relative to the device's now; none: no server time.
    std::optional<int64_t> EndFromNowMs;
    // The end minus the remaining time is the server's present, so the offset is EndFromNowMs -
    // RemainingMs: -1000 - 2000 = -3000 for the server that is behind.
    int64_t Offset;
};

TEST(ServerClock, AnchorsOnCountdownsAndTimestamps)
{
    Platform::Testing::TestLoop loop;
    const DateTime now = loop.Clock().UtcNow();
    const AnchorRow rows[] = {
        {"sent 5 s ago by a clock 5 s ahead", 5000, 10000, 5000},
        {"a server behind the device", 2000, -1000, -3000},
        {"no server time leaves the offset", 5000, std::nullopt, 0},
        {"an end exactly at receipt", 0, 0, 0},
    };
    for (const AnchorRow& row : rows) {
        // A new clock for each row, so the row without a server time starts from an offset of 0.
        ServerClock clock(loop.Clock());
        // A default DateTime stands for an unset timestamp.
        const DateTime end =
            row.EndFromNowMs ? now + TimeSpan::FromMilliseconds(*row.EndFromNowMs) : DateTime();
        clock.Anchor(Models::Deadline(row.RemainingMs, end, 0));
        EXPECT_EQ(clock.OffsetMs(), row.Offset) << row.Why;
        EXPECT_EQ(clock.NowUnixMs(), now.ToUnixMilliseconds() + row.Offset) << row.Why;
    }

    ServerClock clock(loop.Clock());
    // A bare timestamp is taken as the server's present, with no countdown to subtract.
    clock.Anchor(now + TimeSpan::FromMilliseconds(250));
    EXPECT_EQ(clock.OffsetMs(), 250);
    clock.Anchor(DateTime());
    EXPECT_EQ(clock.OffsetMs(), 250) << "an unset timestamp changes nothing";
    loop.Clock().Advance(1000);
    // 1000 ms have passed on the device and the offset is still 250, hence 1250.
    EXPECT_EQ(clock.NowUnixMs(), now.ToUnixMilliseconds() + 1250) << "the estimate follows the device clock";
    // now was read before the clock advanced by 1000, so this end is exactly the device's present.
    // With 100 ms left the server must be at 100 ms before it, giving -100.
    clock.Anchor(Models::Deadline(100, now + TimeSpan::FromMilliseconds(1000), 0));
    EXPECT_EQ(clock.OffsetMs(), -100) << "each anchor replaces the last";
    EXPECT_EQ(ServerClock::ToUnixMs(DateTime()), 0);
    EXPECT_EQ(ServerClock::ToUnixMs(DateTime::UnixEpoch + TimeSpan::FromMilliseconds(42)), 42);
}

// A clock of its own, a day ahead of the platform's and moved without it: the device time, the
// anchors and the estimate follow that clock alone.
TEST(ServerClock, RunsOnTheClockItIsHandedNotThePlatformOne)
{
    Platform::Testing::TestLoop loop;
    // The day between the clocks makes any mix-up show as an error of 86,400,000 ms.
    Platform::ManualClock handed(loop.Clock().UtcNow() + TimeSpan::FromHours(24));
    // Reads the clock at each call, so expectations written with it move along when the handed
    // clock is advanced.
    const auto handedNowMs = [&handed] { return handed.UtcNow().ToUnixMilliseconds(); };
    EXPECT_EQ(TableTransport::LocalUnixMs(handed), handedNowMs());
    EXPECT_EQ(TableTransport::LocalUnixMs(loop.Clock()), loop.Clock().UtcNow().ToUnixMilliseconds());

    ServerClock clock(handed);
    EXPECT_EQ(clock.NowUnixMs(), handedNowMs()) << "unanchored, the estimate is the handed clock";
    // The end lies 2500 ms ahead with 2000 ms remaining, so the offset is 500.
    clock.Anchor(Models::Deadline(2000, handed.UtcNow() + TimeSpan::FromMilliseconds(2500), 0));
    EXPECT_EQ(clock.OffsetMs(), 500) << "a countdown is measured against the handed clock";
    clock.Anchor(handed.UtcNow() - TimeSpan::FromMilliseconds(300));
    EXPECT_EQ(clock.OffsetMs(), -300) << "a timestamp is measured against the handed clock";

    loop.Clock().Advance(60'000);
    EXPECT_EQ(clock.NowUnixMs(), handedNowMs() - 300) << "the platform clock moving changes nothing";
    handed.Advance(1234);
    EXPECT_EQ(clock.NowUnixMs(), handedNowMs() - 300) << "the handed clock moving carries it";
}

} // namespace
} // namespace Casino::Games::Table
