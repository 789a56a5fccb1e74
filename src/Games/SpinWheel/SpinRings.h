#pragma once

#include "Platform/Core/Decimal.h"

#include <array>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace Casino::Games::SpinWheel {

// The wheel of 50 positions read through three rings of rising volatility. Each ring maps a
// position to one of its tiers; a tier's multiplier pays the bets on that ring. Pure tables.
class SpinRings
{
public:
    static constexpr int kPositions = 50;
    static constexpr int kRingCount = 3;
    static constexpr int kInkLevels = 5;

    static constexpr std::array<std::string_view, kRingCount> Rings{"calm", "steady", "wild"};
    static constexpr std::array<std::string_view, kRingCount> RingNames{"Calm", "Steady", "Wild"};
    static constexpr std::array<std::string_view, kRingCount> RingVolatility{"0.61 SD", "1.32 SD", "2.79 SD"};

    static constexpr std::array<std::string_view, kInkLevels> InkClass{
        "spin__ink--blank", "spin__ink--under", "spin__ink--small", "spin__ink--good", "spin__ink--big"};
    static constexpr std::string_view MutedInkClass = "spin__ink--muted";

    // Tier indices by position, position 0 first.
    static constexpr std::array<int, kPositions> CalmRim{2, 1, 3, 2, 1, 2, 0, 2, 1, 3, 2, 1, 2, 4, 2, 1, 3,
                                                         2, 1, 2, 0, 2, 1, 5, 2, 3, 1, 2, 1, 2, 0, 2, 3, 1,
                                                         2, 1, 4, 2, 1, 2, 0, 3, 2, 1, 2, 1, 3, 2, 0, 3};
    static constexpr std::array<int, kPositions> SteadyRim{1, 0, 2, 0, 1, 0, 1, 0, 2, 0, 1, 0, 0, 3, 0, 1, 0,
                                                           2, 0, 1, 0, 1, 0, 2, 0, 4, 0, 1, 0, 1, 0, 2, 0, 1,
                                                           0, 1, 0, 0, 3, 0, 2, 0, 1, 0, 1, 0, 2, 0, 1, 0};
    static constexpr std::array<int, kPositions> WildRim{1, 0, 0, 0, 0, 2, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0,
                                                         0, 0, 0, 2, 0, 0, 0, 0, 3, 0, 0, 0, 0, 4, 0, 0, 0,
                                                         0, 1, 0, 0, 0, 0, 2, 0, 0, 0, 0, 1, 0, 0, 0, 0};

    // The tier multipliers of each ring, two decimals each.
    static const std::array<Platform::Decimal, 6> CalmTiers;
    static const std::array<Platform::Decimal, 5> SteadyTiers;
    static const std::array<Platform::Decimal, 5> WildTiers;

    // Ring 1 is steady, ring 2 wild; every other index reads as calm.
    [[nodiscard]] static std::span<const int, kPositions> RimOf(int ring) noexcept;
    [[nodiscard]] static std::span<const Platform::Decimal> TiersOf(int ring) noexcept;
    // 0 off the wheel.
    [[nodiscard]] static Platform::Decimal MultiplierAt(int ring, int position);
    // The tier is the integer after the key's last "_"; 0 for any key that names no tier.
    [[nodiscard]] static Platform::Decimal MultiplierOfTier(int ring,
                                                            std::optional<std::string_view> tierKey);
    // 0 blank (nothing back), 1 under 1x, 2 under 2x, 3 under 5x, 4 big.
    [[nodiscard]] static int InkFor(const Platform::Decimal& multiplier);
    [[nodiscard]] static std::vector<int> RimInk(int ring);
    // Pips per position: none for blank and under, else the ink level less one.
    [[nodiscard]] static std::vector<int> RimPips(int ring);
    [[nodiscard]] static int PayingPositions(int ring);
    // Ordinal, case-sensitive; -1 for any other key.
    [[nodiscard]] static int IndexOfRing(std::optional<std::string_view> key) noexcept;
};

} // namespace Casino::Games::SpinWheel
