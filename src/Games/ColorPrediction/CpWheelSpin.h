#pragma once

#include "Feel/Motion/Spring.h"
#include "Platform/Async/Event.h"

#include <cstdint>
#include <memory>

namespace Casino::Client::Feel {
class MotionTokens;
}

namespace Casino::Games::ColorPrediction {

class CpWheelMark;

// The pointer's walk round the dial. It speeds up to a blur, and once the digit is known slows
// face by face at a constant deceleration that would stop it on the drawn face, overshoots by
// OvershootSegments and springs back. A stop walks at least MinStopShifts faces and lands at
// once when it has run MaxStopSeconds. The screen calls Tick on every frame; nothing here keeps
// a timer. Main thread only; not copyable (the events hold the screen's handlers).
class CpWheelSpin
{
public:
    enum class Phase : int32_t
    {
        Idle = 0,
        Spinning = 1,
        Stopping = 2,
        Settling = 3,
    };

    static constexpr int MinStopShifts = 12;
    static constexpr float OvershootSegments = 0.16f;
    // Faces per second: the slowest the pointer goes while stopping.
    static constexpr float MinStopSpeed = 1.6f;
    static constexpr float MaxStopSeconds = 2.5f;
    // Faces per second when the motion tokens give no instant duration above 1 ms.
    static constexpr float FallbackBlurSpeed = 12.5f;
    // A longer frame is taken as this long.
    static constexpr float MaxTickSeconds = 0.1f;
    // The most faces one advance walks; the rest stays in the offset.
    static constexpr int MaxShiftsPerAdvance = 40;

    // Either may be null: without a mark nothing is placed, without tokens the blur speed is
    // FallbackBlurSpeed, the speed-up takes one tick and the settle ends on the next tick.
    CpWheelSpin(std::shared_ptr<CpWheelMark> mark, std::shared_ptr<const Client::Feel::MotionTokens> motion);
    CpWheelSpin(const CpWheelSpin&) = delete;
    CpWheelSpin& operator=(const CpWheelSpin&) = delete;

    // The pointer has reached the drawn face: raised once per landing, when the settle starts or
    // when the landing is immediate.
    Platform::Event<> Stopped;
    // The pointer passed one more face while slowing down.
    Platform::Event<> Stepped;

    // Only while Idle: the pointer rests half a face past the current one, between two faces.
    void ParkBetween();
    // Straight onto the digit, Idle, no event.
    void Snap(int digit);
    // With travel the pointer speeds up toward the blur speed from the speed it has; without,
    // it stays where it is and a later RequestStop lands at once.
    void StartSpin(bool travel);
    // Stops on the digit: at once when Idle, else after 12 to 21 more faces.
    void RequestStop(int digit);
    // Idle on the current face, raising Stopped.
    void Land();
    // Idle where it is, no event (the screen calls it when it is disabled).
    void Halt();
    // One frame of dt seconds (capped at MaxTickSeconds); nothing for dt of 0 or less, for a dt
    // that is not a number, or while Idle.
    void Tick(float dt);

    // 1000 / InstantMs faces per second when InstantMs is above 1, else FallbackBlurSpeed.
    [[nodiscard]] float BlurSpeed() const;
    // While Stopping, the faces still to walk (never below 0); 0 otherwise.
    [[nodiscard]] float RemainingFaces() const;

    [[nodiscard]] Phase CurrentPhase() const { return _phase; }
    // Whole faces walked; the digit under the pointer is this modulo 10.
    [[nodiscard]] int Index() const { return _index; }
    [[nodiscard]] float Offset() const { return _offset; }
    [[nodiscard]] float Speed() const { return _speed; }
    [[nodiscard]] int ShiftsLeft() const { return _shiftsLeft; }
    [[nodiscard]] bool Parked() const { return _parked; }
    // Where the pointer is placed: index + offset, plus half a face when parked.
    [[nodiscard]] float Position() const;

private:
    [[nodiscard]] Client::Feel::Spring NewSpring(float from) const;
    void Apply();
    void Advance(float faces);
    void Shift();
    void Finish();

    std::shared_ptr<CpWheelMark> _mark;
    std::shared_ptr<const Client::Feel::MotionTokens> _motion;
    int _index = 0;
    float _offset = 0;
    float _speed = 0;
    float _accel = 0;
    float _stopWatch = 0;
    int _shiftsLeft = 0;
    bool _parked = false;
    Client::Feel::Spring _settle;
    Phase _phase = Phase::Idle;
};

} // namespace Casino::Games::ColorPrediction
