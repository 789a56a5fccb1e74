/*
 * Animates one ball with two numbers: a spring value that goes from 1, raised, to 0, seated, and a
 * spin angle that grows while the ball is held. Lift, Drop and Seat change the state and start or
 * pause one timer. Each Tick steps the spring and shows the pose, then reports the impact, then
 * clears the pose and pauses once the ball is at rest. Bind has to come first for any movement, as
 * motion is reduced until then.
 */
#include "GameArt/Shared/DrawBallMotion.h"

#include "Feel/Motion/MotionTokens.h"
#include "Platform/Ui/Documents/Panel.h"
#include "Platform/Ui/Tree/Element.h"

#include <cmath>

namespace Casino::Games::Shared {

using Platform::Ui::Element;
using Platform::Ui::PropertyId;

namespace {

constexpr double kFullTurnDeg = 360.0;
constexpr float kMsPerSecond = 1000.0f;
constexpr float kRaised = 1.0f;
constexpr float kSeated = 0.0f;
// A measured step below this many ms is not a real step; the timer's period stands in.
constexpr int64_t kMinMeasuredStepMs = 1;

} // namespace

DrawBallMotion::DrawBallMotion(Element* mover)
{
    if (mover) _mover = mover->weak_from_this();
}

DrawBallMotion::~DrawBallMotion()
{
    // The timer's callback holds this, so it must not outlive the motion. Ending the lifetime
    // tells a Tick whose impact callback destroyed the motion to go no further.
    _lifetime.End();
    if (_ticker) _ticker->Cancel();
}

void DrawBallMotion::SetRise(float rise)
{
    _rise = rise > 0 ? rise : 0.0f;
}

void DrawBallMotion::Bind(const Client::Feel::MotionTokens* timings, bool reduced)
{
    _reduced = !timings || reduced || !(timings->SpringMs() > 0);
    // The new spring takes over the old value, so a ball in mid-fall does not jump; its target is
    // set again from _held.
    _fall = Client::Feel::Spring::SettlingIn(_reduced ? 0.0f : timings->SpringMs(), _fall.Value());
    _fall.SetTarget(_held ? kRaised : kSeated);
}

void DrawBallMotion::Seat()
{
    _held = false;
    _impacted = true;
    _onImpact = nullptr;
    _heldDeg = 0;
    _fall.Snap(kSeated);
    Stop();
    ClearPose();
}

void DrawBallMotion::Lift()
{
    _held = true;
    _impacted = false;
    if (_reduced) {
        // A timer left from an earlier fall would otherwise spin the seated ball.
        Stop();
        _fall.Snap(kSeated);
        ClearPose();
        return;
    }
    _fall.Snap(kRaised);
    Show(kRaised, _heldDeg + DropTurns * static_cast<float>(kFullTurnDeg) * kRaised);
    Run();
}

void DrawBallMotion::Drop(std::function<void()> onImpact)
{
    _onImpact = std::move(onImpact);
    _impacted = false;
    _held = false;
    // The ball lands at this angle, so it has to be whole turns to end upright: 500 held degrees
    // become 360, and 540, exactly one and a half turns, become 720.
    _heldDeg = static_cast<float>(kFullTurnDeg * RoundHalfEven(_heldDeg / kFullTurnDeg));
    if (_reduced) {
        Stop();
        _fall.Snap(kSeated);
        ClearPose();
        // Marked and taken first: the callback may lift or drop this ball again.
        _impacted = true;
        const auto callback = std::move(_onImpact);
        _onImpact = nullptr;
        if (callback) callback();
        return;
    }
    _fall.SetTarget(kSeated);
    Run();
}

void DrawBallMotion::Cancel()
{
    _onImpact = nullptr;
    _held = false;
    Stop();
}

double DrawBallMotion::RoundHalfEven(double x)
{
    const double floor = std::floor(x);
    const double rest = x - floor;
    if (rest < 0.5) return floor;
    if (rest > 0.5) return floor + 1;
    // 2.5 gives 2 and 3.5 gives 4; for -0.5 the floor is -1, which is odd, so the result is 0.
    return std::fmod(floor, 2.0) == 0 ? floor : floor + 1;
}

void DrawBallMotion::Tick(const Platform::Ui::TimerState& state)
{
    int64_t stepMs = state.DeltaMs;
    if (_firstStepAfterResume) {
        // The timer counts from its last run before the pause; the idle time is no step.
        stepMs = _resumedAtMs ? state.NowMs - *_resumedAtMs : TickMs;
        _firstStepAfterResume = false;
        _resumedAtMs.reset();
    }
    const float dt = static_cast<float>(stepMs >= kMinMeasuredStepMs ? stepMs : TickMs) / kMsPerSecond;

    _fall.Step(dt);
    if (_held) _heldDeg += HeldTurnRate * dt;
    const float fall = _fall.Value();
    // The drop turns shrink with the fall: 540 extra degrees when raised, 270 halfway and 0 when
    // seated, which leaves just the held angle.
    Show(fall, _heldDeg + DropTurns * static_cast<float>(kFullTurnDeg) * fall);

    if (!_impacted && !_held && fall < ImpactAt) {
        _impacted = true;
        const auto callback = std::move(_onImpact);
        _onImpact = nullptr;
        if (callback) {
            // Taken before the call, because _lifetime itself is gone if the callback destroys the
            // motion.
            const Platform::LifetimeWatch alive = _lifetime.Watch();
            callback();
            if (alive.Ended()) return;
        }
    }
    // _held is read anew here, as the callback may have lifted the ball again.
    if (!_held && _fall.AtRest()) {
        ClearPose();
        Stop();
    }
}

void DrawBallMotion::Show(float fall, float angle)
{
    const auto mover = _mover.lock();
    if (!mover) return;
    const double turns = static_cast<double>(angle) / kFullTurnDeg;
    const double offTurnDeg = std::abs(turns - std::round(turns)) * kFullTurnDeg;
    if (fall <= 0 && offTurnDeg <= UprightToleranceDeg) {
        ClearPose();
        return;
    }
    // With neither a resolved nor a laid-out height the ball spins without lifting.
    float height = mover->Resolved().Height();
    if (!(height > 0)) height = mover->Layout().Height;
    if (!(height > 0)) height = 0;
    // Negative is up: fully raised, a mover 50 high with a rise of 1.6 moves by -80 pixels.
    mover->Style().Set(PropertyId::TranslateY,
                       Platform::Ui::StyleValue(Platform::Ui::Length::Px(-fall * height * _rise)));
    mover->Style().SetRotate(angle);
}

void DrawBallMotion::ClearPose()
{
    const auto mover = _mover.lock();
    if (!mover) return;
    mover->Style().Clear(PropertyId::TranslateY);
    mover->Style().SetRotate(std::nullopt);
}

void DrawBallMotion::Run()
{
    const auto mover = _mover.lock();
    if (!mover) return;
    if (_ticker && !_running) {
        _ticker->Resume();
        // The resumed timer is used only if it is active again; otherwise a new one is scheduled
        // below.
        if (_ticker->IsActive()) {
            _firstStepAfterResume = true;
            const Platform::Ui::Panel* panel = mover->GetPanel();
            _resumedAtMs = panel ? std::optional<int64_t>(panel->NowMs()) : std::nullopt;
        }
    }
    if (!_ticker || !_ticker->IsActive()) {
        _firstStepAfterResume = false;
        _resumedAtMs.reset();
        _ticker = mover->Schedule()
                      .Execute([this](const Platform::Ui::TimerState& state) { Tick(state); })
                      .Every(TickMs);
    }
    _running = true;
}

void DrawBallMotion::Stop()
{
    if (_ticker) _ticker->Pause();
    _running = false;
}

} // namespace Casino::Games::Shared
