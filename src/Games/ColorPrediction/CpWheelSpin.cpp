/*
 * Moves the pointer as a count of whole faces plus a fraction and hands their sum to the mark.
 * Tick drives the phases: Spinning lasts until RequestStop fixes a number of faces, Stopping
 * brakes over that number, and Finish passes to Settling, where a spring brings the pointer back
 * to Idle. Shift moves the index and the remaining count together, which is what makes the walk
 * end on the requested digit.
 */
#include "Games/ColorPrediction/CpWheelSpin.h"

#include "Feel/Motion/MotionTokens.h"
#include "Games/ColorPrediction/CpWheelGeometry.h"
#include "Games/ColorPrediction/CpWheelMark.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace Casino::Games::ColorPrediction {

namespace {

constexpr float kMsPerSecond = 1000.0f;
// A token of 1 ms or less counts as absent.
constexpr float kLeastTokenMs = 1.0f;
constexpr float kParkedOffset = 0.5f;

} // namespace

CpWheelSpin::CpWheelSpin(std::shared_ptr<CpWheelMark> mark,
                         std::shared_ptr<const Client::Feel::MotionTokens> motion)
    : _mark(std::move(mark)), _motion(std::move(motion))
{
    _settle = NewSpring(0);
    _phase = Phase::Idle;
    Apply();
}

Client::Feel::Spring CpWheelSpin::NewSpring(float from) const
{
    return _motion ? _motion->NewSpring(from) : Client::Feel::Spring::SettlingIn(0, from);
}

float CpWheelSpin::BlurSpeed() const
{
    // An InstantMs of 80 gives 12.5 faces per second.
    if (_motion && _motion->InstantMs() > kLeastTokenMs) return kMsPerSecond / _motion->InstantMs();
    return FallbackBlurSpeed;
}

float CpWheelSpin::RemainingFaces() const
{
    if (_phase != Phase::Stopping) return 0;
    return std::max(0.0f, static_cast<float>(_shiftsLeft) - _offset);
}

float CpWheelSpin::Position() const
{
    return static_cast<float>(_index) + _offset + (_parked ? kParkedOffset : 0.0f);
}

void CpWheelSpin::ParkBetween()
{
    if (_phase != Phase::Idle) return;
    _offset = 0;
    _parked = true;
    Apply();
}

void CpWheelSpin::Snap(int digit)
{
    _phase = Phase::Idle;
    _parked = false;
    _offset = 0;
    _speed = 0;
    // The walked total is replaced by a value from 0 to 9, so earlier full turns no longer count
    // in Position.
    _index = CpWheelGeometry::Digit(digit);
    _settle.Snap(0);
    Apply();
}

void CpWheelSpin::StartSpin(bool travel)
{
    _parked = false;
    _stopWatch = 0;
    _shiftsLeft = 0;
    if (!travel) {
        _phase = Phase::Idle;
        Apply();
        return;
    }
    // With a blur speed of 12.5 and a FastMs of 250 the acceleration is 50 faces per second
    // squared, so a start from rest takes those 250 ms.
    _phase = Phase::Spinning;
    // Without a fast duration the pointer reaches the blur speed on its first tick.
    _accel = _motion && _motion->FastMs() > kLeastTokenMs ? BlurSpeed() / (_motion->FastMs() / kMsPerSecond)
                                                          : std::numeric_limits<float>::max();
}

void CpWheelSpin::RequestStop(int digit)
{
    // From index 27 to digit 3 the distance is Digit(-24) = 6; Digit(6 - 12) = 4 makes 16 shifts,
    // and 27 + 16 = 43 ends on 3.
    const int d = CpWheelGeometry::Digit(digit);
    if (_phase == Phase::Idle) {
        Snap(d);
        Land();
        return;
    }
    // Between 12 and 21 faces, ending on a face whose digit is d.
    _shiftsLeft = MinStopShifts + CpWheelGeometry::Digit(CpWheelGeometry::Digit(d - _index) - MinStopShifts);
    _stopWatch = 0;
    _phase = Phase::Stopping;
}

void CpWheelSpin::Land()
{
    _phase = Phase::Idle;
    _offset = 0;
    _speed = 0;
    _parked = false;
    _settle.Snap(0);
    Apply();
    // Raised last, so a handler that starts another spin is not overwritten by the resets above.
    Stopped.Raise();
}

void CpWheelSpin::Halt()
{
    _shiftsLeft = 0;
    _phase = Phase::Idle;
    _offset = 0;
    _speed = 0;
    _settle.Snap(0);
    // The parked flag is not cleared, so a pointer resting between two faces stays there.
    Apply();
}

void CpWheelSpin::Tick(float dt)
{
    // 1.
    if (!(dt > 0) || _phase == Phase::Idle) return;
    dt = std::min(dt, MaxTickSeconds);
    switch (_phase) {
    case Phase::Spinning: {
        // 2. Toward the blur speed, landing on it when a step would pass it.
        const float blur = BlurSpeed();
        const float step = dt * _accel;
        if (std::fabs(blur - _speed) <= step)
            _speed = blur;
        else
            _speed += blur > _speed ? step : -step;
        Advance(dt * _speed);
        break;
    }
    case Phase::Stopping: {
        // 3. The deceleration that would stop exactly on the drawn face, never below the least speed.
        _stopWatch += dt;
        // The count runs from the current index, so the fraction already walked is taken off.
        const float remaining = static_cast<float>(_shiftsLeft) - _offset;
        if (remaining <= 0) {
            Finish();
            break;
        }
        // Speed squared over twice the distance is the braking that reaches zero at the face; it
        // is worked out again on each tick. The floor keeps the pointer from creeping without
        // arriving.
        _speed = std::max(MinStopSpeed, _speed - dt * _speed * _speed / (2 * remaining));
        // A step that would reach or pass the face goes to Finish instead, so the index cannot
        // overrun it.
        if (dt * _speed < remaining && _stopWatch <= MaxStopSeconds)
            Advance(dt * _speed);
        else
            Finish();
        break;
    }
    case Phase::Settling:
        // 4.
        _offset = _settle.Step(dt);
        if (_settle.AtRest()) {
            // Drops what the spring has left, so the pointer rests exactly on the face's centre.
            _offset = 0;
            _phase = Phase::Idle;
        }
        Apply();
        break;
    case Phase::Idle:
        break;
    }
}

void CpWheelSpin::Apply()
{
    if (_mark) _mark->SetPosition(Position());
}

void CpWheelSpin::Advance(float faces)
{
    _offset += faces;
    for (int shifts = 0; _offset >= 1 && shifts < MaxShiftsPerAdvance; ++shifts) {
        _offset -= 1;
        Shift();
    }
    Apply();
}

void CpWheelSpin::Shift()
{
    ++_index;
    // While Spinning this count runs below zero; RequestStop sets it anew before Stopping reads
    // it.
    --_shiftsLeft;
    if (_phase == Phase::Stopping) Stepped.Raise();
}

void CpWheelSpin::Finish()
{
    // The phase goes first, so the faces walked at once here raise no Stepped.
    _phase = Phase::Settling;
    while (_shiftsLeft > 0)
        Shift();
    // The offset and the new spring start from the same value, so the first settling step
    // continues from here.
    _offset = OvershootSegments;
    _speed = 0;
    _settle = NewSpring(OvershootSegments);
    _settle.SetTarget(0);
    _settle.SetVelocity(0);
    Apply();
    Stopped.Raise();
}

} // namespace Casino::Games::ColorPrediction
