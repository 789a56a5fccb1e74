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

void SlotsLitClock::SetPhase(float first)
{
    _phased = true;
    _since = RepaintEvery - std::clamp(std::isfinite(first) ? first : RepaintEvery, 0.0f, RepaintEvery);
}

bool SlotsLitClock::Advance(float dt)
{
    if (!(dt > 0) || !std::isfinite(dt)) return false;
    // The repaint beat runs even while the art rests, so it keeps its phase.
    _since += dt;
    // Summed frame times fall a hair short of the period (five 10 ms frames add up to 49.99997 ms).
    const bool due = _since + 1e-5f >= RepaintEvery;
    if (due) _since = std::fmod(std::max(_since - RepaintEvery, 0.0f), RepaintEvery);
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
    return due;
}

} // namespace Casino::Games::SlotsLantern
