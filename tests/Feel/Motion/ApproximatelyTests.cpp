// The float tolerance painted art uses to tell a value that really moved from one that did not.
#include "Feel/Motion/Approximately.h"

#include <gtest/gtest.h>

#include <limits>

namespace Casino::Client::Feel {
namespace {

// The tolerance is a millionth of the larger magnitude, but no less than eight denormals, and the
// difference must be strictly below it. At 1,000,000.5 the limit is just over 1, so a difference
// of 0.5 passes, and 2 at a million fails. Seven denormals from zero pass and eight do not.
TEST(Approximately, AMillionthOfTheLargerMagnitudeOrAFewDenormalsNearZero)
{
    constexpr float kDenormal = std::numeric_limits<float>::denorm_min();
    constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
    struct Row
    {
        float A;
        float B;
        bool Same;
        const char* Why;
    };
    // A NaN makes an ordered comparison false, so even NaN against itself counts as different.
    const Row rows[] = {
        {12.0f, 12.0f, true, "equal"},
        {12.0f, 12.000001f, true, "one step of the float at 12"},
        {12.0f, 12.001f, false, "a thousandth at 12"},
        {1000000.0f, 1000000.5f, true, "half at a million is below a millionth of it"},
        {1000000.0f, 1000002.0f, false, "two at a million"},
        {-5.0f, -5.000004f, true, "negative values by magnitude"},
        {0.0f, 7 * kDenormal, true, "seven denormals from 0"},
        {0.0f, 8 * kDenormal, false, "eight denormals from 0"},
        {0.0f, 1e-30f, false, "a tiny but normal value"},
        {kNaN, kNaN, false, "NaN is never the same"},
        {0.0f, kNaN, false, "nor is anything compared with it"},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(Approximately(row.A, row.B), row.Same) << row.Why;
        // Swapping the arguments must not matter, as the limit comes from the larger of the two
        // magnitudes.
        EXPECT_EQ(Approximately(row.B, row.A), row.Same) << row.Why << " (swapped)";
    }
}

} // namespace
} // namespace Casino::Client::Feel
