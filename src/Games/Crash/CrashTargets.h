#pragma once

#include "Platform/Core/Decimal.h"

#include <array>

namespace Casino::Games::Crash {

// The auto cash-out targets: the presets the target sheet offers and the rule by which a typed or
// preset target is accepted by a bet slip. Only the form is checked here; whether a target is a
// valid cash-out for a bet is the server's call. Stateless.
class CrashTargets
{
public:
    CrashTargets() = delete;

    static constexpr int PresetCount = 6;
    static constexpr int Places = 2;

    // 1.50, 2.00, 3.00, 5.00, 10.00, 50.00 in that order, each with two places.
    [[nodiscard]] static const std::array<Platform::Decimal, PresetCount>& Presets();
    // The target cut towards zero to two places (2.999 gives 2.99, -1.239 gives -1.23).
    [[nodiscard]] static Platform::Decimal Normalise(const Platform::Decimal& target);
    // Above zero with no digit beyond the second place; 2, 2.0 and 2.00 alike.
    [[nodiscard]] static bool IsWellFormed(const Platform::Decimal& target);
};

} // namespace Casino::Games::Crash
