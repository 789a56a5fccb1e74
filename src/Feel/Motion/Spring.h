#pragma once

namespace Casino::Client::Feel {

// A critically damped spring value that settles in a given time. Plain value type: copy it,
// set Target, and Step it on each frame or timer tick. Step never allocates.
class Spring
{
public:
    static constexpr float SettleConstant = 6.64f;
    static constexpr float RestEpsilon = 0.0005f;
    // A long frame is integrated as this many seconds at most, so it never overshoots.
    static constexpr float MaxStepSeconds = 0.1f;
    static constexpr int MaxSubsteps = 16;
    // Above this product of step and angular frequency the step is split into substeps.
    static constexpr float SubstepThreshold = 0.5f;

    Spring() = default;

    // At rest at `from`; angular frequency SettleConstant / (settleMs / 1000), or 0 (the spring
    // jumps) when settleMs is not above 0.
    [[nodiscard]] static Spring SettlingIn(float settleMs, float from = 0);

    // Advances by dt seconds and returns the new Value.
    float Step(float dt);
    // Value = Target = value, Velocity = 0.
    void Snap(float value);
    // Within RestEpsilon of the target, slower than RestEpsilon.
    [[nodiscard]] bool AtRest() const;

    [[nodiscard]] float Value() const { return _value; }
    void SetValue(float value) { _value = value; }
    [[nodiscard]] float Target() const { return _target; }
    void SetTarget(float target) { _target = target; }
    [[nodiscard]] float Velocity() const { return _velocity; }
    void SetVelocity(float velocity) { _velocity = velocity; }
    // Per second; 0 means the spring jumps to its target on its next step.
    [[nodiscard]] float Omega() const { return _omega; }

    // The integration substeps one Step of dt seconds takes at angular frequency omega (dt
    // capped at MaxStepSeconds); 0 when the step jumps or cannot be integrated.
    [[nodiscard]] static int SubstepsFor(float dt, float omega);

private:
    float Land();

    float _omega = 0;
    float _value = 0;
    float _target = 0;
    float _velocity = 0;
};

} // namespace Casino::Client::Feel
