#pragma once

#include "Feel/Motion/Spring.h"
#include "Platform/Async/Lifetime.h"
#include "Platform/Ui/Documents/Scheduler.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

namespace Platform::Ui {
class Element;
}

namespace Casino::Client::Feel {
class MotionTokens;
}

namespace Casino::Games::Shared {

// The draw motion of one ball: it rises out of its socket, spins while held up, and drops back on
// a spring, calling the game once at the moment of impact. Moves the mover only through its
// inline translate-y and rotation. Steps on a 16 ms timer of the mover's scheduler, paused (not
// destroyed) at rest. Reduced motion (the default until Bind) skips every movement. Holds the
// mover weakly; nothing moves without one. UI thread only; not copyable (its timer refers to it).
class DrawBallMotion
{
public:
    static constexpr int TickMs = 16;
    static constexpr float DefaultRiseOfBox = 1.6f;
    // Turns added over the whole fall, so the ball lands upright.
    static constexpr float DropTurns = 1.5f;
    // Degrees per second while held up.
    static constexpr float HeldTurnRate = 210.0f;
    // The fall value below which the ball counts as landed.
    static constexpr float ImpactAt = 0.06f;
    // Angles this close to a whole turn count as upright.
    static constexpr float UprightToleranceDeg = 0.01f;

    explicit DrawBallMotion(Platform::Ui::Element* mover);
    ~DrawBallMotion();
    DrawBallMotion(const DrawBallMotion&) = delete;
    DrawBallMotion& operator=(const DrawBallMotion&) = delete;

    // The lift height in mover heights; negative values become 0.
    [[nodiscard]] float Rise() const { return _rise; }
    void SetRise(float rise);

    // Reduced motion when timings is null, when reduced is asked for or when the timings'
    // SpringMs is not above 0. Rebuilds the fall spring to settle in SpringMs (0 when reduced)
    // from where it stands, aiming raised while held and seated otherwise.
    void Bind(const Client::Feel::MotionTokens* timings, bool reduced);

    // At rest in the socket at once, upright; the impact callback is dropped unseen.
    void Seat();
    // Raised at once and spinning in place (stays seated with reduced motion).
    void Lift();
    // Rounds the held spin to whole turns (halves to the even turn) and falls back, calling
    // onImpact once when the fall passes below ImpactAt (at once with reduced motion).
    void Drop(std::function<void()> onImpact);
    // Stops where the ball is; the impact callback is dropped, never called.
    void Cancel();

    [[nodiscard]] bool IsHeld() const { return _held; }
    [[nodiscard]] bool IsRunning() const { return _running; }
    [[nodiscard]] bool IsImpacted() const { return _impacted; }
    [[nodiscard]] bool IsReduced() const { return _reduced; }
    [[nodiscard]] float HeldDeg() const { return _heldDeg; }
    // 1 = raised, 0 = seated.
    [[nodiscard]] float Fall() const { return _fall.Value(); }

    // x rounded to the nearest integer, halves to the even one.
    [[nodiscard]] static double RoundHalfEven(double x);

private:
    void Tick(const Platform::Ui::TimerState& state);
    void Show(float fall, float angle);
    void ClearPose();
    void Run();
    void Stop();

    std::weak_ptr<Platform::Ui::Element> _mover;
    float _rise = DefaultRiseOfBox;
    Client::Feel::Spring _fall;
    float _heldDeg = 0;
    bool _held = false;
    bool _running = false;
    bool _impacted = false;
    bool _reduced = true;
    std::function<void()> _onImpact;
    std::optional<Platform::Ui::ScheduledItem> _ticker;
    // When the paused timer was resumed: its first step counts from here, not from its last run.
    std::optional<int64_t> _resumedAtMs;
    bool _firstStepAfterResume = false;
    // An impact callback may destroy the motion; the step tests this before going on.
    Platform::Lifetime _lifetime;
};

} // namespace Casino::Games::Shared
