/*
 * Reads a drawn outcome field by field, so a missing position or tier leaves that member unset and
 * the others still usable.
 */
#include "Games/SpinWheel/SpinOutcome.h"

#include "Json/JsonValue.h"

namespace Casino::Games::SpinWheel {

SpinOutcome SpinOutcome::FromJson(const Net::JsonValue& outcome)
{
    const Net::JsonValue tiers = outcome["tiers"];
    SpinOutcome read;
    // The fallback of -1 lies off the wheel, so SpinRings::MultiplierAt gives 0 for it.
    read.Position = outcome["position"].AsInt(kNoPosition);
    read.CalmTier = tiers["calm"].AsString();
    read.SteadyTier = tiers["steady"].AsString();
    read.WildTier = tiers["wild"].AsString();
    return read;
}

const std::optional<std::string>& SpinOutcome::TierOf(int ring) const noexcept
{
    if (ring == 0) return CalmTier;
    if (ring == 1) return SteadyTier;
    return WildTier;
}

} // namespace Casino::Games::SpinWheel
