/*
 * Sorts a multiplier into one of four tiers by its lower bounds and shows the result as a class on
 * an element. A caller passes the tier from TierOf to ApplyTier, which asks ClassOf for the name
 * to keep.
 */
#include "Feel/Motion/MultiplierHeat.h"

namespace Casino::Client::Feel {

namespace {

constexpr int kOneDecimalPlace = 1;

} // namespace

// 15 with one decimal place is exactly 1.5.
const Platform::Decimal MultiplierHeat::MidFrom =
    Platform::Decimal::FromParts(15, 0, 0, false, kOneDecimalPlace);
const Platform::Decimal MultiplierHeat::HighFrom = Platform::Decimal(5);
const Platform::Decimal MultiplierHeat::MaxFrom = Platform::Decimal(20);

HeatTier MultiplierHeat::TierOf(const Platform::Decimal& multiplier)
{
    // Highest bound first: 20 passes the lower tests too, so the reverse order would call it Mid.
    if (multiplier >= MaxFrom) return HeatTier::Max;
    if (multiplier >= HighFrom) return HeatTier::High;
    if (multiplier >= MidFrom) return HeatTier::Mid;
    return HeatTier::Low;
}

std::string_view MultiplierHeat::ClassOf(HeatTier tier)
{
    switch (tier) {
    case HeatTier::Mid:
        return AllClasses[1];
    case HeatTier::High:
        return AllClasses[2];
    case HeatTier::Max:
        return AllClasses[3];
    case HeatTier::Low:
        break;
    }
    return AllClasses[0];
}

void MultiplierHeat::ApplyTier(Platform::Ui::Element* element, HeatTier tier)
{
    if (element == nullptr) return;
    const std::string_view wanted = ClassOf(tier);
    // Walking the whole list clears whichever class an earlier tier left, so callers need not
    // remember it.
    for (const std::string_view name : AllClasses) {
        if (name == wanted)
            element->AddClass(name);
        else
            element->RemoveClass(name);
    }
}

} // namespace Casino::Client::Feel
