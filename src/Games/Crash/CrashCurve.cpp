#include "Games/Crash/CrashCurve.h"

#include <cmath>
#include <cstdint>

namespace Casino::Games::Crash {

namespace {

// The displayed multiplier counts hundredths: 1.00 is 100 of them.
constexpr double kHundredthsPerUnit = 100.0;
constexpr double kFloorHundredths = 100.0;
constexpr int kPlaces = 2;
// Past about 170 s of flight e^(Rate * t) leaves every range a decimal can hold; the readout
// stops at a thousand trillion (far beyond any round the server runs) instead of overflowing.
constexpr double kCeilingHundredths = 1e17;

} // namespace

double CrashCurve::ContinuousMultiplierAt(double elapsedMs)
{
    if (!(elapsedMs > 0)) return 1.0;
    return std::exp(Rate * elapsedMs);
}

Platform::Decimal CrashCurve::MultiplierAt(double elapsedMs)
{
    // 1. Not started yet (or not a time at all).
    if (!(elapsedMs > 0)) return Platform::Decimal::FromParts(100, 0, 0, false, kPlaces);
    // 2. Hundredths, rounded down in double precision.
    double hundredths = std::floor(ContinuousMultiplierAt(elapsedMs) * kHundredthsPerUnit);
    // 3. Never below 1.00.
    if (hundredths < kFloorHundredths) hundredths = kFloorHundredths;
    if (!(hundredths < kCeilingHundredths)) hundredths = kCeilingHundredths;
    // 4. The hundredths as a coefficient at scale 2: exact, and 235 reads 2.35.
    const auto coefficient = static_cast<uint64_t>(hundredths);
    return Platform::Decimal::FromParts(static_cast<uint32_t>(coefficient),
                                        static_cast<uint32_t>(coefficient >> 32), 0, false, kPlaces);
}

double CrashCurve::MillisecondsToReach(const Platform::Decimal& multiplier)
{
    const double x = multiplier.ToDouble();
    if (!(x > 1.0)) return 0.0;
    return std::log(x) / Rate;
}

} // namespace Casino::Games::Crash
