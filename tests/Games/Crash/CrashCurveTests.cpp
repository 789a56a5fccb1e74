/*
 * Pins the crash multiplier to one exponential, exp(0.0002 × ms), from three sides: the two-place
 * value that is shown, the continuous value beneath it, and the time needed to reach a multiplier.
 * Tables hold the points where the shown text changes, and a round trip at the end joins the
 * inverse to the shown value. The cases call static functions and share no state, so they can run
 * in any order.
 */
#include "Games/Crash/CrashCurve.h"
#include "TestNames.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace Casino::Games::Crash {
namespace {

using Platform::Decimal;

struct ShownCase
{
    // Names the case through TestNames::From as well as explaining a failure, so rows of one table
    // should differ in it.
    const char* Why;
    double ElapsedMs;
    const char* Shown; // the two-place text
};

class MultiplierShown : public ::testing::TestWithParam<ShownCase>
{
};

TEST_P(MultiplierShown, IsRoundedDownToTheHundredthWithTwoPlaces)
{
    const ShownCase& row = GetParam();
    const Decimal shown = CrashCurve::MultiplierAt(row.ElapsedMs);
    EXPECT_EQ(shown.ToString(), row.Shown) << row.Why;
    EXPECT_EQ(shown.Scale(), 2) << "always two places, so the text shows both";
}

// Rows sit on both sides of a step: 49 ms gives exp(0.0098) = 1.00985, cut to 1.00, while 50 ms
// gives 1.01005, shown as 1.01. At 3465 ms the value is about 1.9997, which rounding to nearest
// would show as 2.00.
INSTANTIATE_TEST_SUITE_P(
    Boundaries, MultiplierShown,
    ::testing::Values(ShownCase{"at the start", 0, "1.00"}, ShownCase{"before the start", -5, "1.00"},
                      ShownCase{"just before the first hundredth", 49, "1.00"},
                      ShownCase{"the first hundredth", 50, "1.01"}, ShownCase{"one second in", 1000, "1.22"},
                      ShownCase{"just short of 2x, never rounded up", 3465, "1.99"},
                      ShownCase{"2x reached", 3466, "2.00"}, ShownCase{"10x reached", 11513, "10.00"},
                      ShownCase{"100x reached", 23026, "100.00"},
                      ShownCase{"a time that is not a number reads as the start", std::nan(""), "1.00"},
                      ShownCase{"a flight far past any decimal stops at the ceiling", 1e9,
                                "1000000000000000.00"}),
    TestNames::From(&ShownCase::Why));

TEST(CrashCurve, ContinuousMultiplierIsOneUntilTheStartThenTheExponential)
{
    EXPECT_EQ(CrashCurve::ContinuousMultiplierAt(0), 1.0);
    EXPECT_EQ(CrashCurve::ContinuousMultiplierAt(-250), 1.0);
    // 3465.7359 ms is ln 2 / 0.0002, and 500 ms gives the exponent 0.1, so both checks fix the
    // same rate.
    EXPECT_NEAR(CrashCurve::ContinuousMultiplierAt(3465.7359), 2.0, 1e-6);
    EXPECT_NEAR(CrashCurve::ContinuousMultiplierAt(500), std::exp(0.1), 1e-12);
    // Between the hundredths: 1.01 is shown from 50 ms, but the raw value keeps climbing inside it.
    EXPECT_LT(CrashCurve::ContinuousMultiplierAt(50), CrashCurve::ContinuousMultiplierAt(60));
}

struct ReachCase
{
    const char* Why;
    const char* Multiplier;
    double Ms;
};

class MillisecondsToReach : public ::testing::TestWithParam<ReachCase>
{
};

TEST_P(MillisecondsToReach, IsTheInverseOfTheCurve)
{
    const ReachCase& row = GetParam();
    EXPECT_NEAR(CrashCurve::MillisecondsToReach(Decimal::Parse(row.Multiplier)), row.Ms, 0.05) << row.Why;
}

// The times are ln(multiplier) / 0.0002, as in ln 1.5 / 0.0002 = 2027.33. Targets of 1x and below
// must give 0: the logarithm of 0.50 would be a negative time and -3 has none.
INSTANTIATE_TEST_SUITE_P(Table, MillisecondsToReach,
                         ::testing::Values(ReachCase{"1x needs no flight", "1.00", 0},
                                           ReachCase{"below 1x needs no flight", "0.50", 0},
                                           ReachCase{"a negative target needs no flight", "-3", 0},
                                           ReachCase{"the first hundredth", "1.01", 49.75},
                                           ReachCase{"1.5x", "1.50", 2027.33},
                                           ReachCase{"2x", "2.00", 3465.74},
                                           ReachCase{"10x", "10.00", 11512.93},
                                           ReachCase{"10000x", "10000.00", 46051.70}),
                         TestNames::From(&ReachCase::Why));

// For every shown multiplier the curve passes, the time to reach it lands on it (or, by floating
// point, the hundredth just below) and a millisecond later the readout has got there.
TEST(CrashCurve, ReachingAShownMultiplierRoundTrips)
{
    const Decimal hundredth = Decimal::Parse("0.01");
    int checked = 0;
    const auto check = [&](const Decimal& d) {
        const double ms = CrashCurve::MillisecondsToReach(d);
        const Decimal at = CrashCurve::MultiplierAt(ms);
        // A computed time can land a hair early, and cutting down then shows 1.99 for a target of
        // 2.00.
        EXPECT_TRUE(at == d || at == d - hundredth)
            << d.ToString() << " shows " << at.ToString() << " at " << ms;
        // One millisecond multiplies the value by exp(0.0002), far more than the floating-point
        // error.
        EXPECT_GE(CrashCurve::MultiplierAt(ms + 1), d) << d.ToString();
        ++checked;
    };
    for (uint32_t hundredths = 101; hundredths <= 10000; ++hundredths)
        check(Decimal::FromParts(hundredths, 0, 0, false, 2));
    for (const char* big : {"123.45", "999.99", "1000.00", "5000.01", "10000.00"})
        check(Decimal::Parse(big));
    // 9900 targets from 1.01 to 100.00 plus the five large ones.
    EXPECT_EQ(checked, 9905);
}

} // namespace
} // namespace Casino::Games::Crash
