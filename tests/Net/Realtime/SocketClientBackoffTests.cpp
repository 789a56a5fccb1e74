/*
 * Checks the reconnect delay arithmetic at three levels: exact results with the jitter passed in,
 * seeded runs where DelayMs draws the jitter itself, and the spread of DrawJitter on its own. No
 * socket or clock takes part, so a failure here points at the formula or the draw. The seeded test
 * depends on two generators with the same seed being used by the same calls in the same order.
 */
#include "Net/Realtime/ReconnectBackoff.h"
#include "Platform/Core/Random.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <vector>

namespace Casino::Net {
namespace {

constexpr int32_t kBase = 500;
constexpr int32_t kCeiling = 30000;

struct DelayCase
{
    int Attempt;
    int32_t BaseMs;
    int32_t MaxMs;
    double Jitter;
    int32_t Expected;
    const char* Why;
};

TEST(SocketClientBackoffTest, DelayFollowsTheFormulaAtTheJitterEnds)
{
    // Attempt 7 shows the order of steps: 500 doubled six times is 32000, cut to 30000, then times
    // 0.75 gives 22500. With 1.25 the product is 37500, so the ceiling has to be applied a second
    // time. Attempts 17 and 40 both give 10 * 65536 = 655360.
    const DelayCase cases[] = {
        {1, kBase, kCeiling, 0.75, 375, "attempt 1, low end"},
        {1, kBase, kCeiling, 1.25, 625, "attempt 1, high end"},
        {2, kBase, kCeiling, 0.75, 750, "doubles per attempt"},
        {2, kBase, kCeiling, 1.25, 1250, ""},
        {6, kBase, kCeiling, 1.25, 20000, "last attempt under the ceiling"},
        {7, kBase, kCeiling, 0.75, 22500, "ceiling applied before the jitter"},
        {7, kBase, kCeiling, 1.25, kCeiling, "and after it"},
        {20, kBase, kCeiling, 0.75, 22500, "late attempts stay at the ceiling"},
        {17, 10, 1'000'000, 1.0, 655360, "the exponent stops at 16"},
        {40, 10, 1'000'000, 1.0, 655360, "also far beyond"},
        {1, 10, kCeiling, 1.25, ReconnectBackoff::kFloorMs, "a tiny base still waits the floor"},
        {1, kBase, 50, 1.0, ReconnectBackoff::kFloorMs, "a ceiling below the floor gives the floor"},
        {3, 333, kCeiling, 0.999, 1330, "truncated toward zero: 1332 * 0.999 = 1330.67"},
        {1, kBase, kCeiling, 0.5, 375, "a jitter outside its range is clamped"},
        {0, kBase, kCeiling, 1.0, kBase, "attempt 0 counts as the first"},
        {2, kCeiling, 2'000'000'000, 1.25, 75000, "a huge ceiling does not overflow"},
        {31, 1'000'000'000, 2'000'000'000, 1.25, 2'000'000'000, "the int range holds"},
    };
    for (const DelayCase& row : cases) {
        EXPECT_EQ(ReconnectBackoff::DelayMs(row.Attempt, row.BaseMs, row.MaxMs, row.Jitter), row.Expected)
            << "attempt " << row.Attempt << " base " << row.BaseMs << " jitter " << row.Jitter << ": "
            << row.Why;
    }
}

struct Bounds
{
    int32_t Low;
    int32_t High;
};

// The bounds with the default base and ceiling, attempt 1 first.
constexpr std::array<Bounds, 7> kDefaultBounds = {{
    {375, 625},
    {750, 1250},
    {1500, 2500},
    {3000, 5000},
    {6000, 10000},
    {12000, 20000},
    {22500, 30000},
}};

TEST(SocketClientBackoffTest, SeededDrawsStayWithinEachAttemptsBoundsAndReplay)
{
    constexpr uint64_t kSeeds[] = {1, 42, 20240101, 0xFFFF'FFFF'FFFFull};
    constexpr int kAttempts = 20;
    for (const uint64_t seed : kSeeds) {
        Platform::Random first(seed);
        Platform::Random replay(seed);
        for (int attempt = 1; attempt <= kAttempts; ++attempt) {
            // Attempts 7 to 20 share the last entry, because 32000 is already over the ceiling at
            // attempt 7. Without the clamp the index would run past the table from attempt 8.
            const Bounds bounds =
                kDefaultBounds[std::min<std::size_t>(attempt - 1, kDefaultBounds.size() - 1)];
            const int32_t delay = ReconnectBackoff::DelayMs(attempt, kBase, kCeiling, first);
            EXPECT_GE(delay, bounds.Low) << "seed " << seed << " attempt " << attempt;
            EXPECT_LE(delay, bounds.High) << "seed " << seed << " attempt " << attempt;
            // The replay generator must be used once per attempt, just like the first; a skipped
            // or extra call would shift all later delays.
            EXPECT_EQ(delay, ReconnectBackoff::DelayMs(attempt, kBase, kCeiling, replay))
                << "the same seed replays";
        }
    }
}

TEST(SocketClientBackoffTest, JitterSpreadsOverItsWholeRange)
{
    constexpr int kDraws = 20000;
    // A quarter of the range at each end: a draw stuck at one value or one half would miss one.
    constexpr double kLowQuarter = 0.875;
    // The range from 0.75 to 1.25 is 0.5 wide, so a quarter is 0.125 and the upper one starts at
    // 1.25 - 0.125.
    constexpr double kHighQuarter = 1.125;
    Platform::Random random(7);
    int low = 0;
    int high = 0;
    for (int i = 0; i < kDraws; ++i) {
        const double jitter = ReconnectBackoff::DrawJitter(random);
        ASSERT_GE(jitter, ReconnectBackoff::kJitterLow);
        ASSERT_LE(jitter, ReconnectBackoff::kJitterHigh);
        if (jitter < kLowQuarter) ++low;
        if (jitter > kHighQuarter) ++high;
    }
    // An even spread puts about 5000 of the 20000 draws in each end quarter. The bound of 4000
    // leaves slack, and the fixed seed keeps the counts the same from run to run.
    EXPECT_GT(low, kDraws / 5);
    EXPECT_GT(high, kDraws / 5);
}

} // namespace
} // namespace Casino::Net
