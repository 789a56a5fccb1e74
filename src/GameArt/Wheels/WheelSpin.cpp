/*
 * Turns a wheel through a speed ramp, a landing on a chosen position and a damped wobble, all
 * advanced by Tick on the host's scheduler. The phases share _angle, and each starts from the
 * value the last one left. After SpinUp the wheel holds its cruise rate until LandOn takes over.
 * The landing callback runs once the wobble is done; Stop, SnapTo or a new SpinUp drops it
 * uncalled.
 */
#include "GameArt/Wheels/WheelSpin.h"

#include "GameArt/Wheels/WheelElement.h"
#include "Platform/Async/Clock.h"
#include "Platform/Core/ArgumentException.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

namespace Casino::Games::Wheels {

namespace {

constexpr float kMsPerSecond = 1000.0f;
constexpr float kLeastMs = 1.0f;
constexpr float kHalf = 0.5f;
// The ease-out 1 - (1 - t)^4 starts at 4 x delta / T; a quarter of the speed times the
// duration is the travel that matches it.
constexpr double kStartSpeedShare = 1.0 / WheelSpin::LandExponent;

// max(value, 1) that also lifts a value that is not a number.
float AtLeastOneMs(float value)
{
    return value >= kLeastMs ? value : kLeastMs;
}

double Now()
{
    return Platform::Clock::Current().RealtimeSeconds();
}

} // namespace

WheelSpin::WheelSpin(std::shared_ptr<WheelElement> wheel,
                     const std::shared_ptr<Platform::Ui::Element>& scheduleHost)
    : _wheel(std::move(wheel)), _host(scheduleHost)
{
    if (!_wheel) throw Platform::ArgumentNullException("wheel");
    if (!scheduleHost) throw Platform::ArgumentNullException("scheduleHost");
}

// The scheduled callback holds a bare this, so it must not outlive the object.
WheelSpin::~WheelSpin()
{
    if (_tick) _tick->Cancel();
}

void WheelSpin::SpinUp(float spinUpMs, float backswingDeg)
{
    _spinUpElapsed = 0;
    _backswingDeg = std::isfinite(backswingDeg) ? backswingDeg : 0;
    _landing = false;
    _wobbling = false;
    _spinUpMs = AtLeastOneMs(spinUpMs);
    _onLanded = nullptr;
    _isSpinning = true;
    // Without this the first step would include all the time since the last spin.
    PinClock();
    EnsureTicking();
}

void WheelSpin::LandOn(int position, int segmentCount, float durationMs, std::function<void()> onLanded)
{
    const float target = WheelElement::RotationForPosition(position, segmentCount);
    double speed = 0;
    if (!_landing && _spinUpMs > 0) speed = RampSpeed();
    if (!std::isfinite(speed)) speed = 0;
    const float duration = AtLeastOneMs(durationMs);

    double delta = static_cast<double>(target) - static_cast<double>(_angle);
    // Wraps the distance into 0 up to one turn, so the wheel moves forward: from 120 to 30 is -90,
    // which becomes 270.
    delta -= std::floor(delta / DegreesPerTurn) * DegreesPerTurn;
    // Halves go to the even neighbour under the default rounding mode.
    const double turns =
        std::nearbyint((duration / kMsPerSecond * speed * kStartSpeedShare - delta) / DegreesPerTurn);
    // At 360 degrees a second over 4000 ms the matching travel is 360; a delta of 90 leaves 270,
    // or 0.75 of a turn, which rounds to 1, and the wheel travels 450. A negative count would turn
    // it backwards, hence the lower limit of 0.
    const double extraTurns = std::max(0.0, turns);

    _landElapsed = 0;
    _wobbling = false;
    _landFrom = _angle;
    _landing = true;
    _isSpinning = true;
    _onLanded = std::move(onLanded);
    _landDelta = static_cast<float>(delta + DegreesPerTurn * extraTurns);
    _landMs = duration;
    PinClock();
    EnsureTicking();
}

void WheelSpin::SnapTo(int position, int segmentCount)
{
    Stop();
    _angle = WheelElement::RotationForPosition(position, segmentCount);
    ShowAngle(_angle);
}

void WheelSpin::Stop()
{
    _isSpinning = false;
    _landing = false;
    _wobbling = false;
    _onLanded = nullptr;
    if (_tick) {
        _tick->Cancel();
        _tick.reset();
    }
}

float WheelSpin::CurrentVelocity() const
{
    if (IsLanding() || !(_spinUpMs > 0)) return 0;
    return RampSpeed();
}

// Callers must first check that _spinUpMs is above 0. The square makes a gentle start: halfway
// through the ramp the speed is a quarter of the cruise rate.
float WheelSpin::RampSpeed() const
{
    const float x = std::clamp(_spinUpElapsed / _spinUpMs, 0.0f, 1.0f);
    return x * x * CruiseRate();
}

void WheelSpin::PinClock()
{
    const double now = Now();
    _lastTime = now;
    _tickLastAt = now;
    _tickLastAngle = _angle;
}

void WheelSpin::EnsureTicking()
{
    if (_tick && _tick->IsActive()) return;
    const auto host = _host.lock();
    if (!host) return;
    _tick = host->Schedule().Execute([this] { Tick(); }).Every(TickMs);
}

void WheelSpin::ShowAngle(float shownDeg)
{
    _wheel->SetRotationDeg(shownDeg);
}

void WheelSpin::Tick()
{
    const double now = Now();
    const float dt = static_cast<float>((now - _lastTime) * kMsPerSecond);
    _lastTime = now;
    if (!(dt > 0)) return;

    if (_wobbling) {
        _wobbleElapsed += dt;
        const float t = std::clamp(_wobbleElapsed / _wobbleMs, 0.0f, 1.0f);
        // The sine is 0 at the start, so the wobble joins the landing angle without a jump, and
        // the exponential damps the later swings.
        _angle = _wobbleRest + SettleWobbleDeg * std::sin(WobbleSwings * std::numbers::pi_v<float> * t) *
                                   std::exp(-WobbleDecay * t);
        ShowAngle(_angle);
        PulseTicks(now);
        if (t >= 1) {
            _angle = _wobbleRest;
            ShowAngle(_angle);
            Finish();
        }
        return;
    }

    if (_landing) {
        _landElapsed += dt;
        const float t = std::clamp(_landElapsed / _landMs, 0.0f, 1.0f);
        // With a delta of 450, half the time covers 0.9375 of it, about 422 degrees.
        _angle = _landFrom + _landDelta * (1.0f - std::pow(1.0f - t, LandExponent));
        ShowAngle(_angle);
        PulseTicks(now);
        if (t >= 1) {
            _angle = _landFrom + _landDelta;
            ShowAngle(_angle);
            if (SettleWobbleDeg > 0 && SettleWobbleMs > 0)
                BeginWobble();
            else
                Finish();
        }
        return;
    }

    if (!_isSpinning) return;
    _spinUpElapsed += dt;
    const float speed = _spinUpMs > 0 ? RampSpeed() : 0.0f;
    _angle += dt / kMsPerSecond * speed;
    if (_angle <= -DegreesPerTurn || _angle >= DegreesPerTurn)
        _angle -= std::floor(_angle / DegreesPerTurn) * DegreesPerTurn;
    // The backswing is added to the shown angle alone, so it does not build up in _angle.
    ShowAngle(_angle + BackswingOffset());
    PulseTicks(now);
}

float WheelSpin::BackswingOffset() const
{
    if (_backswingDeg == 0 || IsLanding()) return 0;
    const float half = _spinUpMs * kHalf;
    if (!(half > 0) || _spinUpElapsed >= half) return 0;
    // Swings back and returns within the first half of the ramp. With a ramp of 1000 ms and 10
    // degrees, the offset is -10 at 250 ms and 0 again from 500 ms.
    return std::sin(-std::numbers::pi_v<float> * _spinUpElapsed / half) * _backswingDeg;
}

void WheelSpin::PulseTicks(double now)
{
    if (!Ticked || TickSegments < 1) return;
    const float step = DegreesPerTurn / static_cast<float>(TickSegments);
    if (std::abs(_angle - _tickLastAngle) < step) return;
    // The reference moves even when the time gap below holds the tick back, so on a fast wheel
    // that tick is skipped rather than delayed.
    _tickLastAngle = _angle;
    if ((now - _tickLastAt) * kMsPerSecond < std::max(TickMinMs, MinTickGapMs)) return;
    _tickLastAt = now;
    Ticked();
}

void WheelSpin::BeginWobble()
{
    _wobbleElapsed = 0;
    _wobbling = true;
    _landing = false;
    _wobbleRest = _angle;
    _wobbleMs = AtLeastOneMs(SettleWobbleMs);
}

void WheelSpin::Finish()
{
    // Stop first, so the callback may start the next spin at once.
    auto landed = std::move(_onLanded);
    // Stop empties _onLanded, so the callback has to be moved out before it.
    Stop();
    if (landed) landed();
}

} // namespace Casino::Games::Wheels
