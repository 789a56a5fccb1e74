/*
 * Animates and paints the number dial. Sweeps, landings and pulses only set up state and start one
 * shared timer; each tick measures the real time passed, advances the pulse first and then either
 * the landing or the sweep, and stops the timer once nothing is left to move. The hand is a child
 * turned through its rotation style, so moving it needs no repaint of the ring. Painting reads the
 * stored state and the resolved style and changes neither.
 */
#include "Games/NumberGuess/NumberDialElement.h"

#include "Platform/Async/Clock.h"
#include "Platform/Ui/Tree/MeshGenerationContext.h"
#include "Platform/Ui/Tree/PaintedElement.h"
#include "Platform/Ui/Tree/Painter2D.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Casino::Games::NumberGuess {

using Platform::Ui::Color;
using Platform::Ui::LineCap;
using Platform::Ui::LineJoin;
using Platform::Ui::Painter2D;

NumberDialElement::NumberDialElement()
{
    Platform::Ui::PaintedElement::Wire(
        *this, [this](Platform::Ui::MeshGenerationContext& context) { Paint(context.Painter()); });
    _hand = std::make_shared<NumberDialHand>();
    _hand->AddClass("ng-screen__dial-hand");
    Add(_hand);
}

void NumberDialElement::SetCoverage(std::span<const bool> picked)
{
    // Entries missing from a short span count as not picked, and extra ones are ignored, so old
    // coverage never survives a call.
    for (std::size_t i = 0; i < _covered.size(); ++i)
        _covered[i] = i < picked.size() && picked[i];
    _coveredCount = static_cast<int32_t>(std::count(_covered.begin(), _covered.end(), true));
    MarkDirtyRepaint();
}

void NumberDialElement::BeginSweep(float spinUpMs)
{
    _landed = -1;
    _pulse = 0;
    _pulsing = false;
    _sweeping = true;
    _landing = false;
    _spinUpElapsed = 0;
    // The minimum of 1 keeps the division in the velocity curve valid; a spin-up of 0 reaches
    // cruise speed almost at once.
    _spinUpMs = std::max(spinUpMs, 1.0f);
    _lastTime = Now();
    _hand->SetSweeping(true);
    _hand->SetLanded(false);
    Refresh();
    EnsureTicking();
}

void NumberDialElement::LandOn(int32_t d, float durationMs, std::function<void()> onLanded)
{
    if (d < 0 || d >= DialMaths::Slots) {
        // Stop drops the callback of any earlier landing; the one called below is this call's own
        // argument.
        Stop();
        _landed = -1;
        MarkDirtyRepaint();
        if (onLanded) onLanded();
        return;
    }
    // The speed must be read before the flags change, since CurrentVelocity returns 0 once
    // _landing is set and the hand would lose its extra turns.
    _land = DialMaths::PlanLanding(_angle, d, durationMs, CurrentVelocity());
    _landElapsed = 0;
    _sweeping = false;
    _landing = true;
    _onLanded = std::move(onLanded);
    _lastTime = Now();
    EnsureTicking();
}

void NumberDialElement::SnapTo(int32_t d)
{
    // Stopping first discards a pending landing together with its callback; a snap itself calls
    // nothing back.
    Stop();
    if (d < 0 || d >= DialMaths::Slots) {
        _landed = -1;
        MarkDirtyRepaint();
        return;
    }
    _landed = d;
    _angle = DialMaths::RotationFor(d);
    _hand->SetSweeping(false);
    _hand->SetLanded(true);
    SetRotation();
    Refresh();
}

void NumberDialElement::Pulse(float durationMs)
{
    // Written as a negation so that NaN is turned away along with zero and negative durations.
    if (!(durationMs > 0)) return;
    _pulseMs = durationMs;
    _pulseElapsed = 0;
    _pulse = 0;
    _pulsing = true;
    _lastTime = Now();
    EnsureTicking();
}

void NumberDialElement::Reset()
{
    Stop();
    // Stop leaves the pulse fields alone, so they are cleared here.
    _pulse = 0;
    _landed = -1;
    _pulsing = false;
    _hand->SetSweeping(false);
    _hand->SetLanded(false);
    Refresh();
}

void NumberDialElement::Stop()
{
    _sweeping = false;
    _landing = false;
    _onLanded = nullptr;
    if (_tick) _tick->Cancel();
    _tick.reset();
}

void NumberDialElement::Refresh()
{
    MarkDirtyRepaint();
    _hand->MarkDirtyRepaint();
}

void NumberDialElement::OnDetached()
{
    Stop();
}

void NumberDialElement::EnsureTicking()
{
    // A running timer is kept, so a pulse can join a sweep without a second one. A detached
    // element gets no timer.
    if (_tick || !IsAttached()) return;
    // The time before the timer started must not count as movement in the first tick.
    _lastTime = Now();
    _tick = Schedule().Execute([this] { Tick(); }).Every(TickMs);
}

void NumberDialElement::Tick()
{
    const double now = Now();
    // The clock gives seconds, while all durations here are in milliseconds. Using the measured
    // time keeps the speed right when ticks come late.
    const auto dt = static_cast<float>((now - _lastTime) * 1000.0);
    _lastTime = now;
    if (!(dt > 0)) return;
    if (_pulsing) {
        _pulseElapsed += dt;
        _pulse = std::clamp(_pulseElapsed / std::max(_pulseMs, 1.0f), 0.0f, 1.0f);
        MarkDirtyRepaint();
        if (_pulse >= 1) {
            _pulsing = false;
            _pulse = 0;
        }
    }
    // A landing takes the whole tick; the sweep below is reached only without one.
    if (_landing) {
        _landElapsed += dt;
        const float t = std::clamp(_landElapsed / _land.Ms, 0.0f, 1.0f);
        _angle = _land.From + _land.Delta * DialMaths::EaseOut(t);
        SetRotation();
        if (t < 1) return;
        _angle = _land.From + _land.Delta;
        SetRotation();
        // The angle may be beyond a full turn here, such as 810, which LandedOf brings back to 90
        // and reads as slot 25.
        _landed = DialMaths::LandedOf(_angle);
        _hand->SetSweeping(false);
        _hand->SetLanded(true);
        Refresh();
        // The callback is moved out first because Stop clears it, and it runs last so that it
        // finds the dial at rest and may start a new movement.
        auto landed = std::move(_onLanded);
        Stop();
        if (landed) landed();
        return;
    }
    if (_sweeping) {
        _spinUpElapsed += dt;
        const float v = DialMaths::SweepVelocity(_spinUpElapsed, _spinUpMs);
        // At cruise speed a 16 ms tick turns the hand by 960 × 16 / 1000 = 15.36 degrees. Wrapping
        // keeps the angle small, and so precise, during a long sweep.
        _angle = DialMaths::NormaliseAngle(_angle + v * dt / 1000);
        SetRotation();
        return;
    }
    // Reached when the hand is at rest, so the timer lives on only for a pulse.
    if (!_pulsing) Stop();
}

void NumberDialElement::SetRotation()
{
    _hand->Style().SetRotate(_angle);
}

float NumberDialElement::CurrentVelocity() const
{
    // A landing that replaces another is planned from standstill and takes just the forward turn
    // to its slot, without extra turns.
    if (_landing) return 0;
    return DialMaths::SweepVelocity(_spinUpElapsed, _spinUpMs);
}

double NumberDialElement::Now() const
{
    return Platform::Clock::Current().RealtimeSeconds();
}

void NumberDialElement::Paint(Painter2D& painter) const
{
    const auto style = Resolved();
    const auto g =
        DialGeometry::Of(ContentRect(), style.BorderBottomWidth(), style.BorderTopLeftRadius(), BandRatio);
    if (!g) return;
    const Platform::Ui::Vec2 centre{g->Cx, g->Cy};
    painter.SetLineCap(LineCap::Butt);
    painter.SetLineJoin(LineJoin::Round);
    const auto arc = [&](float radius, float from, float to) {
        painter.BeginPath();
        painter.Arc(centre, radius, from, to);
        painter.Stroke();
    };

    const Color ring = style.BorderLeftColor();
    if (ring.A > 0) {
        painter.SetStrokeColor(ring);
        painter.SetLineWidth(g->B);
        arc(g->Ring, 0, DialMaths::FullTurn);
    }
    const Color picks = style.BackgroundTintColor();
    if (picks.A > 0 && _coveredCount > 0) {
        painter.SetStrokeColor(picks);
        painter.SetLineWidth(g->B);
        // Each run is one stroke, so neighbouring picks join without seams. A run ending at 100
        // ends at 270 degrees, which is twelve o'clock again.
        for (const auto& [a, b] : DialMaths::CoverageRuns(_covered))
            arc(g->Ring, DialMaths::SlotStart(a), DialMaths::SlotStart(b));
    }
    const Color ticks = style.Color();
    if (ticks.A > 0) {
        painter.SetStrokeColor(ticks);
        painter.SetLineWidth(g->W);
        for (int32_t k = 0; k < DialMaths::Slots; k += DecadeEvery) {
            // The cosine and sine need radians, unlike the painter's arcs, which are given
            // degrees. With y pointing down, slot 50 at 90 degrees lies at the bottom.
            const float a = DialMaths::SlotStart(k) * std::numbers::pi_v<float> / 180.0f;
            const float c = std::cos(a);
            const float s = std::sin(a);
            const float inner = TickInner * g->R;
            const float outer = g->R + TickReach * g->T;
            painter.BeginPath();
            painter.MoveTo({g->Cx + inner * c, g->Cy + inner * s});
            painter.LineTo({g->Cx + outer * c, g->Cy + outer * s});
            painter.Stroke();
        }
    }
    const Color mark = style.BorderRightColor();
    if (_landed >= 0 && mark.A > 0) {
        painter.SetStrokeColor(mark);
        // Wider than the band and painted after the picks, so the landed slot stands out even when
        // it was picked.
        painter.SetLineWidth(MarkBandBoost * g->B);
        arc(g->Ring, DialMaths::SlotStart(_landed), DialMaths::SlotStart(_landed) + DialMaths::SlotDegrees);
    }
    const float pulseWeight = style.BorderTopWidth();
    if (_pulsing && _pulse > 0 && pulseWeight > 0 && mark.A > 0) {
        Color faded = mark;
        // The ring fades as it grows: at half progress it has half the alpha and a radius of 1.21
        // R.
        faded.A *= 1 - _pulse;
        painter.SetStrokeColor(faded);
        painter.SetLineWidth(2 * pulseWeight);
        arc(g->R * (1 + PulseReach * _pulse), 0, DialMaths::FullTurn);
    }
}

} // namespace Casino::Games::NumberGuess
