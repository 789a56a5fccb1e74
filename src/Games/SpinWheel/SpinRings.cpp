/*
 * Answers what each ring pays, from fixed tables. A position goes through the ring's rim to a tier
 * index and from there to a multiplier, while a server tier key skips the rim and picks the tier
 * directly. Ink levels, pips and paying counts are derived from those multipliers, so a changed
 * table changes the drawing and the odds together.
 */
#include "Games/SpinWheel/SpinRings.h"

#include <charconv>
#include <cstdint>
#include <system_error>

namespace Casino::Games::SpinWheel {

namespace {

using Platform::Decimal;

// Keeps two exact decimals with no floating point: Cents(110) is 110 at scale 2, or 1.10.
Decimal Cents(uint32_t cents)
{
    return Decimal::FromParts(cents, 0, 0, false, 2);
}

constexpr int kSmallBelow = 2;
constexpr int kGoodBelow = 5;

} // namespace

// The rims hold indices into these arrays and MultiplierAt does not check them, so order and
// length must fit: CalmRim goes up to 5 and needs all six entries.
const std::array<Decimal, 6> SpinRings::CalmTiers{Cents(0),   Cents(50),  Cents(110),
                                                  Cents(150), Cents(200), Cents(350)};
const std::array<Decimal, 5> SpinRings::SteadyTiers{Cents(0), Cents(150), Cents(200), Cents(300), Cents(750)};
const std::array<Decimal, 5> SpinRings::WildTiers{Cents(0), Cents(190), Cents(400), Cents(1200), Cents(1500)};

std::span<const int, SpinRings::kPositions> SpinRings::RimOf(int ring) noexcept
{
    if (ring == 1) return SteadyRim;
    if (ring == 2) return WildRim;
    return CalmRim;
}

std::span<const Decimal> SpinRings::TiersOf(int ring) noexcept
{
    if (ring == 1) return SteadyTiers;
    if (ring == 2) return WildTiers;
    return CalmTiers;
}

Decimal SpinRings::MultiplierAt(int ring, int position)
{
    if (position < 0 || position >= kPositions) return Decimal::Zero;
    // On calm, position 0 has rim value 2, which picks CalmTiers[2], 1.10.
    return TiersOf(ring)[static_cast<std::size_t>(RimOf(ring)[static_cast<std::size_t>(position)])];
}

Decimal SpinRings::MultiplierOfTier(int ring, std::optional<std::string_view> tierKey)
{
    if (!tierKey) return Decimal::Zero;
    const std::size_t underscore = tierKey->rfind('_');
    if (underscore == std::string_view::npos || underscore + 1 >= tierKey->size()) return Decimal::Zero;
    std::string_view digits = tierKey->substr(underscore + 1);
    // An integer may carry a plus sign; from_chars reads only a minus.
    if (digits.size() > 1 && digits.front() == '+') digits.remove_prefix(1);
    int32_t tier = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), tier);
    // The whole suffix must be a number: "_3" on calm gives 1.50, but "_3x" stops before the x and
    // gives 0.
    if (error != std::errc() || end != digits.data() + digits.size()) return Decimal::Zero;
    const std::span<const Decimal> tiers = TiersOf(ring);
    if (tier < 0 || static_cast<std::size_t>(tier) >= tiers.size()) return Decimal::Zero;
    return tiers[static_cast<std::size_t>(tier)];
}

int SpinRings::InkFor(const Decimal& multiplier)
{
    // Tests run upwards, so a boundary value falls in the higher level: 1.00 is 2, 2.00 is 3 and
    // 5.00 is 4.
    if (multiplier <= Decimal::Zero) return 0;
    if (multiplier < Decimal::One) return 1;
    if (multiplier < Decimal(kSmallBelow)) return 2;
    if (multiplier < Decimal(kGoodBelow)) return 3;
    return 4;
}

std::vector<int> SpinRings::RimInk(int ring)
{
    std::vector<int> ink;
    ink.reserve(kPositions);
    for (int p = 0; p < kPositions; ++p)
        ink.push_back(InkFor(MultiplierAt(ring, p)));
    return ink;
}

std::vector<int> SpinRings::RimPips(int ring)
{
    std::vector<int> pips = RimInk(ring);
    for (int& level : pips)
        level = level <= 1 ? 0 : level - 1;
    return pips;
}

int SpinRings::PayingPositions(int ring)
{
    int paying = 0;
    // Any return counts as paying, even 0.50. Wild has 10 nonzero rim entries, so it gives 10.
    for (int p = 0; p < kPositions; ++p)
        if (MultiplierAt(ring, p).IsPositive()) ++paying;
    return paying;
}

int SpinRings::IndexOfRing(std::optional<std::string_view> key) noexcept
{
    if (!key) return -1;
    for (std::size_t i = 0; i < Rings.size(); ++i)
        if (Rings[i] == *key) return static_cast<int>(i);
    return -1;
}

} // namespace Casino::Games::SpinWheel
