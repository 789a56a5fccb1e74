/*
 * Builds the fixed cash-out presets, and accepts a target only if it is above zero and cutting it
 * to two places leaves its value unchanged.
 */
#include "Games/Crash/CrashTargets.h"

namespace Casino::Games::Crash {

using Platform::Decimal;
using Platform::MidpointRounding;

namespace {

Decimal Hundredths(uint32_t hundredths)
{
    // The scale of two turns a whole count into a decimal: 150 becomes 1.50, trailing zero
    // included.
    return Decimal::FromParts(hundredths, 0, 0, false, CrashTargets::Places);
}

} // namespace

const std::array<Decimal, CrashTargets::PresetCount>& CrashTargets::Presets()
{
    static const std::array<Decimal, PresetCount> presets = {Hundredths(150),  Hundredths(200),
                                                             Hundredths(300),  Hundredths(500),
                                                             Hundredths(1000), Hundredths(5000)};
    return presets;
}

Decimal CrashTargets::Normalise(const Decimal& target)
{
    // Cutting places directly, rather than through target * 100, cannot overflow near the top of
    // the decimal range.
    return target.Round(Places, MidpointRounding::ToZero);
}

bool CrashTargets::IsWellFormed(const Decimal& target)
{
    if (target <= Decimal::Zero) return false;
    // 2.999 is cut to 2.99, differs and is refused; 2.5 is unchanged and passes.
    return Normalise(target) == target;
}

} // namespace Casino::Games::Crash
