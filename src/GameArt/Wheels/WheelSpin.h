#pragma once

#include "Platform/Ui/Documents/Scheduler.h"

#include <functional>
#include <memory>
#include <optional>

namespace Platform::Ui {
class Element;
}

namespace Casino::Games::Wheels {

class WheelElement;

// Turns a WheelElement: spins it up to a fixed cruise speed while a round is drawn, lands it on
// the centre of the segment the server named with an eased deceleration that starts near the
// cruise speed, settles it with a small damped wobble, then calls the game back. Raises Ticked
// each time a segment's width has passed the 12 o'clock pointer. Steps on a 16 ms timer of the
// schedule host and measures time with the realtime clock (Platform::Clock::Current). It never
// picks a result. UI thread only; not copyable (its timer refers to it).
class WheelSpin
{
public:
    static constexpr float TurnsPerSecond = 1.9f;
    static constexpr float LandExponent = 4.0f;
    static constexpr int TickMs = 16;
    static constexpr float WobbleSwings = 1.75f;
    static constexpr float WobbleDecay = 4.2f;
    static constexpr float MinTickGapMs = 45.0f;

    // Set by the owning screen.
    // Raised once per segment passed; no ticks while unset.
    std::function<void()> Ticked;
    // Segments per turn for tick counting; below 1 no ticks.
    int TickSegments = 0;
    // Least gap between ticks; the effective gap is max(TickMinMs, MinTickGapMs).
    float TickMinMs = 0;
    // The settle wobble after a landing; none unless both are above 0.
    float SettleWobbleDeg = 0;
    float SettleWobbleMs = 0;

    // Both are required: a null one throws Platform::ArgumentNullException naming "wheel" or
    // "scheduleHost". The host is held weakly (its scheduler runs the timer).
    WheelSpin(std::shared_ptr<WheelElement> wheel,
              const std::shared_ptr<Platform::Ui::Element>& scheduleHost);
    ~WheelSpin();
    WheelSpin(const WheelSpin&) = delete;
    WheelSpin& operator=(const WheelSpin&) = delete;

    // Starts or restarts the cruise: the speed ramps quadratically from 0 to CruiseRate over
    // max(spinUpMs, 1) ms, shown swinging back by up to backswingDeg in the first half of the
    // ramp. Drops any landing, wobble and landing callback.
    void SpinUp(float spinUpMs, float backswingDeg = 0);
    // Lands on the centre of segment position of segmentCount over max(durationMs, 1) ms, plus
    // whole extra turns matching the current speed, then settles, then calls onLanded (may be
    // empty) once.
    void LandOn(int position, int segmentCount, float durationMs, std::function<void()> onLanded);
    // Stops everything and sets the wheel to that segment's centre at once; no callback.
    void SnapTo(int position, int segmentCount);
    // Stops where the wheel stands; the landing callback is dropped, never called.
    void Stop();

    [[nodiscard]] bool IsSpinning() const { return _isSpinning; }
    // Landing or settling.
    [[nodiscard]] bool IsLanding() const { return _landing || _wobbling; }
    [[nodiscard]] static constexpr float CruiseRate() { return TurnsPerSecond * DegreesPerTurn; }
    // The spin-up speed in degrees per second; 0 while landing or before any spin-up.
    [[nodiscard]] float CurrentVelocity() const;
    // The wheel's true angle (without the shown backswing), degrees.
    [[nodiscard]] float Angle() const { return _angle; }

private:
    static constexpr float DegreesPerTurn = 360.0f;

    void EnsureTicking();
    void Tick();
    [[nodiscard]] float BackswingOffset() const;
    void PulseTicks(double now);
    void BeginWobble();
    void Finish();
    void ShowAngle(float shownDeg);
    void PinClock();
    [[nodiscard]] float RampSpeed() const;

    std::shared_ptr<WheelElement> _wheel;
    std::weak_ptr<Platform::Ui::Element> _host;
    std::optional<Platform::Ui::ScheduledItem> _tick;
    std::function<void()> _onLanded;
    float _angle = 0;
    double _lastTime = 0;
    float _spinUpMs = 0;
    float _spinUpElapsed = 0;
    float _backswingDeg = 0;
    bool _landing = false;
    float _landFrom = 0;
    float _landDelta = 0;
    float _landMs = 0;
    float _landElapsed = 0;
    bool _wobbling = false;
    float _wobbleRest = 0;
    float _wobbleMs = 0;
    float _wobbleElapsed = 0;
    float _tickLastAngle = 0;
    double _tickLastAt = 0;
    bool _isSpinning = false;
};

} // namespace Casino::Games::Wheels
