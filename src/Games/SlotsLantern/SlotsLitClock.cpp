#include "Games/SlotsLantern/SlotsLitClock.h"

#include <algorithm>
#include <cmath>

namespace Casino::Games::SlotsLantern {

bool SlotsLitClock::Flare(Client::Feel::HeatTier tier)
{
    const int index = static_cast<int>(tier) - 1;
    if (index < 0 || index >= static_cast<int>(_rates.Tiers.size())) return false;
    _flare = _rates.Tiers[static_cast<size_t>(index)];
    return true;
}

bool SlotsLitClock::Advance(float dt)
{
    if (!(dt > 0) || !std::isfinite(dt)) return false;
    const float chargeRate = Animated ? AnimatedChargeDecay : StillChargeDecay;
    const float flareRate = Animated ? _rates.FlareDecay : StillFlareDecay;
    if (_rates.Variant == Kind::Shell) {
        if (_flare <= 0 && _charge <= 0) return false;
        _t += dt;
        _flare = std::max(_flare - flareRate * dt, 0.0f);
        _charge = std::max(_charge - chargeRate * dt, 0.0f);
    } else {
        if (_flare > 0) {
            if (Animated) _t += dt;
            _flare = std::max(_flare - flareRate * dt, 0.0f);
        } else if (Animated) {
            _t += dt;
        } else if (_charge <= 0) {
            return false;
        }
        if (_charge > 0) _charge = std::max(_charge - chargeRate * dt, 0.0f);
    }
    _since += dt;
    // Summed frame times fall a hair short of the period (five 10 ms frames add up to 49.99997 ms).
    if (_since + 1e-5f < RepaintEvery) return false;
    _since = 0;
    return true;
}

} // namespace Casino::Games::SlotsLantern
