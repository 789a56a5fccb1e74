/*
 * Moves a value towards a target by integrating a damped spring. SettlingIn derives the frequency,
 * Step divides the time by SubstepsFor and advances velocity and value together, and Land finishes
 * exactly on the target once the motion is negligible or stops being finite.
 */
#include "Feel/Motion/Spring.h"

#include <algorithm>
#include <cmath>

namespace Casino::Client::Feel {

namespace {

constexpr float kMsPerSecond = 1000.0f;

} // namespace

Spring Spring::SettlingIn(float settleMs, float from)
{
    Spring spring;
    spring._value = from;
    spring._target = from;
    // Settling in 400 ms gives 6.64 / 0.4 = 16.6 per second.
    spring._omega = settleMs > 0 ? SettleConstant / (settleMs / kMsPerSecond) : 0.0f;
    return spring;
}

int Spring::SubstepsFor(float dt, float omega)
{
    if (!(dt > 0) || !(omega > 0)) return 0;
    const float h = std::min(dt, MaxStepSeconds);
    if (!(h * omega > SubstepThreshold)) return 1;
    // At h = 0.1 and omega = 16.6 this is ceil(3.32) = 4 substeps of 0.025 s, each with a product
    // of 0.415.
    const double n = std::ceil(2.0 * static_cast<double>(h) * static_cast<double>(omega));
    if (!std::isfinite(n) || n < 1) return 0;
    return static_cast<int>(std::min<double>(n, MaxSubsteps));
}

float Spring::Step(float dt)
{
    const float omega = _omega;
    // A dt of zero or NaN lands on the target as well; it does not hold the value.
    if (!(dt > 0) || !(omega > 0)) return Land();

    const int substeps = SubstepsFor(dt, omega);
    if (substeps > 0) {
        const float h = std::min(dt, MaxStepSeconds) / static_cast<float>(substeps);
        float x = _value;
        float v = _velocity;
        for (int i = 0; i < substeps; ++i) {
            // Semi-implicit Euler: the new velocity moves the value.
            v += h * (-omega * omega * (x - _target) - 2.0f * omega * v);
            x += h * v;
        }
        _value = x;
        _velocity = v;
    }

    if (!std::isfinite(_value) || !std::isfinite(_velocity)) return Land();
    // Both tests are needed: a spring crossing its target is close to it but still fast.
    if (std::fabs(_velocity) < RestEpsilon && std::fabs(_target - _value) < RestEpsilon) return Land();
    return _value;
}

void Spring::Snap(float value)
{
    _value = value;
    _target = value;
    _velocity = 0;
}

bool Spring::AtRest() const
{
    return std::fabs(_target - _value) < RestEpsilon && std::fabs(_velocity) < RestEpsilon;
}

float Spring::Land()
{
    _value = _target;
    _velocity = 0;
    return _target;
}

} // namespace Casino::Client::Feel
