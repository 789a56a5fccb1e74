/*
 * Draws the dice rail and animates three values on it: the marker's slide, the target edge and the
 * landing burst. Each value has its own timer, whose ticks advance it and mark the element, and
 * Paint turns the current values into positions on one shared scale. A roll runs through repeated
 * Seek calls, then Land; ClearLanding must come before the next roll, because a stored landing
 * hides the seeking needle. UseMotion replaces the springs, so it belongs before a roll.
 */
#include "Games/DiceRolling/DiceRailElement.h"

#include "Feel/Depth/DepthMesh.h"
#include "Feel/Motion/MotionTokens.h"
#include "Platform/Ui/Events/Events.h"
#include "Platform/Ui/Tree/MeshGenerationContext.h"
#include "Platform/Ui/Tree/PaintedElement.h"
#include "Platform/Ui/Tree/Painter2D.h"

#include <algorithm>
#include <cmath>

namespace Casino::Games::DiceRolling {

using Client::Feel::DepthMesh;
using Client::Feel::HeatTier;
using Platform::Ui::Color;
using Platform::Ui::Painter2D;
using Platform::Ui::Vec2;

namespace {

// Turns NaN, infinity and negative style lengths into 0, so Paint can test each length with a
// simple "> 0".
float Size(float value)
{
    return std::isfinite(value) && value > 0 ? value : 0.0f;
}

bool Visible(const Color& colour)
{
    return !DepthMesh::IsEmpty(colour);
}

void Line(Painter2D& painter, Vec2 from, Vec2 to, float width, const Color& colour)
{
    painter.BeginPath();
    painter.MoveTo(from);
    painter.LineTo(to);
    painter.SetLineWidth(width);
    painter.SetStrokeColor(colour);
    painter.Stroke();
}

} // namespace

DiceRailElement::DiceRailElement()
{
    AddClass(ArtClass);
    _past.reserve(16);
    Platform::Ui::PaintedElement::Wire(
        *this, [this](Platform::Ui::MeshGenerationContext& context) { Paint(context); });
    // The screen drags the line along the rail: it takes the pointer where a painted element
    // would let it through.
    SetPickingMode(Platform::Ui::PickingMode::Position);
    _ink = std::make_shared<Platform::Ui::Element>();
    _ink->AddClass(InkClass);
    _ink->SetPickingMode(Platform::Ui::PickingMode::Ignore);
    Platform::Ui::Element* ink = _ink.get();
    // The ink child draws nothing itself, so a change of its style has to repaint the parent that
    // reads it. Changes of transform alone are ignored because Paint uses just its colour and
    // widths. The raw pointer keeps the callback from owning the element that holds it.
    _ink->RegisterCallback<Platform::Ui::CustomStyleResolvedEvent>(
        [ink](Platform::Ui::CustomStyleResolvedEvent& event) {
            if (event.TransformOnly()) return;
            if (Platform::Ui::Element* parent = ink->Parent()) parent->MarkDirtyRepaint();
        });
    Add(_ink);
    // Starts the edge at the default target, 0.5, so the first paint shows no glide.
    _edge.Snap(Fraction(_target));
}

DiceRailElement::~DiceRailElement()
{
    // The timer callbacks capture this, so they must not outlive the element.
    for (auto* timer : {&_slideTimer, &_edgeTimer, &_burstTimer})
        if (*timer) (*timer)->Cancel();
}

float DiceRailElement::Fraction(int32_t hundredths) noexcept
{
    if (hundredths < 1) return 0.0f;
    if (hundredths > 9999) return 1.0f;
    return static_cast<float>(hundredths) / 10000.0f;
}

int32_t DiceRailElement::HundredthsAt(double fraction) noexcept
{
    // NaN also fails this test and gives 0, which keeps it away from the integer cast, where it
    // would be undefined.
    if (!(fraction > 0)) return 0;
    if (fraction >= 1) return 10000;
    // std::nearbyint rounds halves to even under the default rounding mode.
    return static_cast<int32_t>(std::nearbyint(fraction * 10000.0));
}

int DiceRailElement::HeatIndex(HeatTier tier) noexcept
{
    switch (tier) {
    case HeatTier::Mid:
    case HeatTier::High:
    case HeatTier::Max:
        // The enum value is used directly as an index, so these tiers must stay within the four
        // entries of BurstReach.
        return static_cast<int>(tier);
    default:
        return 0;
    }
}

void DiceRailElement::RoundedBar(Painter2D& painter, float x, float y, float width, float height,
                                 float radius)
{
    // Fills with whatever colour the caller has set on the painter. The size test also keeps the
    // bounds of the clamp below in order.
    if (!(width > 0) || !(height > 0)) return;
    const float r = std::clamp(radius, 0.0f, std::min(width, height) / 2);
    painter.BeginPath();
    if (r <= 0) {
        painter.MoveTo({x, y});
        painter.LineTo({x + width, y});
        painter.LineTo({x + width, y + height});
        painter.LineTo({x, y + height});
    } else {
        painter.MoveTo({x + r, y});
        painter.LineTo({x + width - r, y});
        painter.ArcTo({x + width, y}, {x + width, y + r}, r);
        painter.LineTo({x + width, y + height - r});
        painter.ArcTo({x + width, y + height}, {x + width - r, y + height}, r);
        painter.LineTo({x + r, y + height});
        painter.ArcTo({x, y + height}, {x, y + height - r}, r);
        painter.LineTo({x, y + r});
        painter.ArcTo({x, y}, {x + r, y}, r);
    }
    painter.ClosePath();
    painter.Fill(Platform::Ui::FillRule::NonZero);
}

void DiceRailElement::UseMotion(const std::shared_ptr<Client::Feel::MotionTokens>& motion)
{
    if (!motion) return;
    // The new slide spring starts at 0 and forgets where the marker stood, while the edge spring
    // starts at the current target. Null tokens leave the springs and burst length as they were.
    _slide = motion->NewSpring(0);
    _edge = motion->NewSpring(Fraction(_target));
    _edge.SetTarget(Fraction(_target));
    _burstMs = motion->CelebrateMs();
}

float DiceRailElement::StepMs(const Platform::Ui::TimerState& tick)
{
    // A tick that reports no elapsed time counts as 16 ms, so the animation still moves forward.
    return tick.DeltaMs < 1 ? static_cast<float>(SlideTickMs) : static_cast<float>(tick.DeltaMs);
}

bool DiceRailElement::Animating() const
{
    // A paused timer stays in its optional, so having one does not mean that it runs.
    for (const auto* timer : {&_slideTimer, &_edgeTimer, &_burstTimer})
        if (*timer && (*timer)->IsActive()) return true;
    return false;
}

void DiceRailElement::Seek(int32_t hundredths)
{
    // A _seek of 0 or more tells Land that a sweep took place. The first call of a sweep snaps the
    // needle to its value and later calls just move the spring's target: Seek(2500) and then
    // Seek(7000) shows it at 0.25 and lets it glide towards 0.7.
    _seek = Fraction(hundredths);
    _slide.SetTarget(_seek);
    if (!_sliding) _slide.Snap(_seek);
    _sliding = true;
    RunSlide();
}

void DiceRailElement::RunSlide()
{
    MarkDirtyRepaint();
    // No timer is scheduled while detached, so the marker jumps straight to its target.
    if (!IsAttached()) {
        _slide.Snap(_slide.Target());
        return;
    }
    // Resuming the existing timer matters: a second one would step the same spring twice per tick.
    if (_slideTimer) {
        _slideTimer->Resume();
        return;
    }
    _slideTimer = Schedule()
                      .Execute([this](const Platform::Ui::TimerState& tick) {
                          _slide.Step(StepMs(tick) / 1000.0f);
                          MarkDirtyRepaint();
                          // During a sweep the timer keeps running even when the spring has
                          // settled; once Land clears _sliding it pauses at rest.
                          if (_slide.AtRest() && !_sliding) _slideTimer->Pause();
                      })
                      .Every(SlideTickMs);
}

void DiceRailElement::SetTarget(int32_t hundredths, bool under)
{
    // Must be computed before the fields are overwritten. Repeating the current target ends a
    // running glide at once, and a detached element jumps too; otherwise a change from 5000 to
    // 7500 glides from 0.5 to 0.75.
    const bool same = hundredths == _target && under == _under;
    _target = hundredths;
    _under = under;
    _edge.SetTarget(Fraction(hundredths));
    if (same || !IsAttached()) _edge.Snap(Fraction(hundredths));
    RunEdge();
    MarkDirtyRepaint();
}

void DiceRailElement::RunEdge()
{
    if (_edge.AtRest()) {
        if (_edgeTimer) _edgeTimer->Pause();
        return;
    }
    if (_edgeTimer) {
        _edgeTimer->Resume();
        return;
    }
    _edgeTimer = Schedule()
                     .Execute([this](const Platform::Ui::TimerState& tick) {
                         _edge.Step(StepMs(tick) / 1000.0f);
                         MarkDirtyRepaint();
                         if (_edge.AtRest()) _edgeTimer->Pause();
                     })
                     .Every(SlideTickMs);
}

void DiceRailElement::SetPast(std::span<const RailPoint> points)
{
    // Copies the points, so the caller's span need only last for this call.
    _past.assign(points.begin(), points.end());
    MarkDirtyRepaint();
}

void DiceRailElement::Land(int32_t hundredths, bool won, HeatTier heat)
{
    _landed = hundredths;
    _landedWon = won;
    // A loss drops the given tier, so its burst has the shortest reach.
    _heat = won ? heat : HeatTier::Low;
    RemoveClass(won ? "is-lost" : "is-won");
    AddClass(won ? "is-won" : "is-lost");
    _slide.SetTarget(Fraction(hundredths));
    // A roll that never swept (a fast answer with no motion) places the marker at once.
    if (_seek < 0) _slide.Snap(Fraction(hundredths));
    // Must be cleared before the slide runs on, or the timer would not pause once the marker
    // settles on the result.
    _sliding = false;
    RunSlide();
    StartBurst();
    MarkDirtyRepaint();
}

void DiceRailElement::StartBurst()
{
    // A progress of 1 means that there is no burst to draw. This test also keeps the divisor in
    // the tick above zero: with a length of 800 ms, each 16 ms tick adds 0.02.
    if (!(_burstMs > 0) || !IsAttached()) {
        _burst = 1;
        return;
    }
    _burst = 0;
    _burstElapsed = 0;
    if (_burstTimer) {
        _burstTimer->Resume();
        return;
    }
    _burstTimer = Schedule()
                      .Execute([this](const Platform::Ui::TimerState& tick) {
                          _burstElapsed += StepMs(tick);
                          _burst = std::clamp(_burstElapsed / _burstMs, 0.0f, 1.0f);
                          MarkDirtyRepaint();
                          if (_burst >= 1) _burstTimer->Pause();
                      })
                      .Every(SlideTickMs);
}

void DiceRailElement::ClearLanding()
{
    _landed = -1;
    // Back at -1, a next Land without a sweep places its marker at once instead of gliding from
    // the old result.
    _seek = -1;
    _sliding = false;
    _burst = 1;
    // The optionals are emptied as well, because RunSlide and StartBurst schedule a new timer only
    // when none is stored. The edge timer is left alone: the target outlives the landing.
    for (auto* timer : {&_slideTimer, &_burstTimer}) {
        if (*timer) (*timer)->Cancel();
        timer->reset();
    }
    RemoveClass("is-won");
    RemoveClass("is-lost");
    MarkDirtyRepaint();
}

void DiceRailElement::Paint(Platform::Ui::MeshGenerationContext& context)
{
    const Platform::Ui::Rect box = LocalBound();
    const float x0 = box.X, y0 = box.Y, W = box.Width, H = box.Height;
    if (!std::isfinite(W) || !std::isfinite(H) || !(W > 0) || !(H > 0)) return;
    const auto style = Resolved();
    const float c = Size(style.BorderBottomWidth());
    const Color track = style.BorderTopColor();
    if (!(c > 0) || !Visible(track)) return;
    const auto ink = _ink->Resolved();

    // 1. Units: the dot radius and the span the values run along.
    const float R = Size(style.BorderTopLeftRadius());
    // The value span is inset by one dot radius on each side so that dots at 0 and 100 fit inside
    // the box. With R = 10 and a width of 306.8, dotR is 3.4 and the span 300, so the value 5000
    // lies 153.4 from the left.
    const float dotR = 0.34f * R;
    if (!(dotR > 0)) return;
    const float span = W - 2 * dotR;
    if (!(span > 0)) return;
    const float o = x0 + dotR;
    // 2. The track band.
    const float l = y0 + TrackTop * H, v = y0 + TrackBottom * H, d = v - l;
    if (!(d > 0)) return;
    const float r = std::min(R, d / 2);
    Painter2D& painter = context.Painter();
    painter.SetLineCap(Platform::Ui::LineCap::Round);
    painter.SetLineJoin(Platform::Ui::LineJoin::Round);

    // 3. The edge and the winning zone.
    const float edgeFraction = _edge.AtRest() ? Fraction(_target) : std::clamp(_edge.Value(), 0.0f, 1.0f);
    const float e = o + span * edgeFraction;
    // The winning zone reaches the box's own edge, past the end of the span. In the example above,
    // a target of 2500 puts the edge at 78.4: under wins from 0 to 78.4, over wins the remaining
    // 228.4.
    const float t = _under ? x0 : e;
    const float z = _under ? e - x0 : x0 + W - e;
    const Color glow = ink.Color();
    const float f = Size(ink.BorderTopWidth());
    const float g = glow.A;
    // 4. The glow around the zone, widest band first.
    if (f > 0 && g > 0 && z > 0) {
        // The bands overlap, so their alphas build up towards the zone: the factors on g go from
        // 0.125 for the widest to 0.5 for the narrowest. Each band spreads w above and below but
        // just w / 2 to the sides.
        for (const float k : {1.0f, 0.75f, 0.5f, 0.25f}) {
            const float w = f * k;
            painter.SetFillColor(glow.WithAlpha(g * GlowAlpha * (1.25f - k)));
            RoundedBar(painter, t - w / 2, l - w, z + w, d + 2 * w, r + w);
        }
    }
    // 5. The track, then 6. the zone on it.
    painter.SetFillColor(track);
    RoundedBar(painter, x0, l, W, d, r);
    const Color tint = style.BackgroundTintColor();
    if (tint.A > 0 && z > 0) {
        painter.SetFillColor(tint);
        RoundedBar(painter, t, l, z, d, std::min(r, z / 2));
    }
    // 7. Ticks under the track.
    const Color marks = style.BorderLeftColor();
    if (Visible(marks) && c / 2 > 0)
        for (const float k : Ticks)
            Line(painter, {o + span * k, y0 + TickTop * H}, {o + span * k, y0 + TickBottom * H}, c / 2,
                 marks);
    // 8. The past rolls above the track.
    if (!_past.empty() && Visible(marks)) PaintPast(painter, o, span, y0, H, dotR, c, marks);
    // 9. The edge's trail while it glides.
    if (!_edge.AtRest() && f > 0 && g > 0) {
        const float q = std::max(c, f / 2);
        // The trail lies behind the movement: when the target is below the current value the edge
        // travels left, so the bands go to its right. They fade from 0.85 at the edge to about
        // 0.14 at the sixth.
        const float sign = Fraction(_target) < _edge.Value() ? 1.0f : -1.0f;
        for (int i = 0; i < SweepBands; ++i) {
            painter.SetFillColor(
                glow.WithAlpha(g * SweepAlpha * (1.0f - static_cast<float>(i) / SweepBands)));
            RoundedBar(painter, e + sign * f * static_cast<float>(i) - q / 2, l, q, d, std::min(r, q / 2));
        }
    }
    // 10. The target edge and its pointer.
    const Color edgeColour = style.BorderRightColor();
    const float top = y0 + ScatterBottom * H;
    if (Visible(edgeColour)) {
        Line(painter, {e, top}, {e, y0 + H}, c, edgeColour);
        painter.BeginPath();
        painter.MoveTo({e, top});
        painter.LineTo({e - dotR, top - 1.6f * dotR});
        painter.LineTo({e + dotR, top - 1.6f * dotR});
        painter.ClosePath();
        painter.SetFillColor(edgeColour);
        painter.Fill();
    }
    // The landing marker and the seeking needle share this position; the clamp keeps a spring's
    // overshoot on the rail.
    const float x = o + span * std::clamp(_slide.Value(), 0.0f, 1.0f);
    const Color marker = style.Color();
    // 11. The landing: burst, needle, head.
    if (_landed >= 0 && Visible(marker)) {
        const float b = Size(ink.BorderRightWidth());
        if (b > 0 && _burst < 1) {
            const float reach = b * BurstReach[static_cast<std::size_t>(HeatIndex(_heat))];
            const float m = (l + v) / 2;
            // Limits ring growth to the nearer of the box's top and bottom, less the starting
            // radius. With a height of 100 and dotR = 3.4 the centre is at 60, so a reach of 43.2
            // is cut to 36.6.
            const float a = std::max(std::min(reach, std::min(m - y0, y0 + H - m) - dotR), 0.0f);
            for (int i = 0; i < BurstRings; ++i) {
                // Each ring runs a sixth ahead of the one before and is fainter. At half the burst
                // the rings stand at 0.5, 0.67 and 0.83 of their growth, and a ring that reaches 1
                // is no longer drawn.
                const float p = std::clamp(static_cast<float>(i) / 6 + _burst, 0.0f, 1.0f);
                const float alpha = (1.0f - static_cast<float>(i) / 3) * marker.A * (1 - p);
                if (!(alpha > 0)) continue;
                painter.BeginPath();
                painter.Arc({x, m}, dotR + a * p, 0, 360);
                painter.SetLineWidth(c);
                painter.SetStrokeColor(marker.WithAlpha(alpha));
                painter.Stroke();
            }
            const float glowAlpha = marker.A * (1 - _burst) * 0.5f;
            if (glowAlpha > 0) {
                // The column of light widens from the line width by the full, uncut reach while it
                // fades.
                const float wb = c + reach * _burst;
                painter.SetFillColor(marker.WithAlpha(glowAlpha));
                RoundedBar(painter, x - wb / 2, top, wb, 0.7f * H, std::min(r, wb / 2));
            }
        }
        Line(painter, {x, l - dotR}, {x, v + dotR}, c, marker);
        const float y = l - 1.8f * dotR;
        painter.BeginPath();
        // The head's shape carries the result as well: a filled diamond for a win, a hollow ring
        // for a loss.
        if (_landedWon) {
            painter.MoveTo({x, y - dotR});
            painter.LineTo({x + dotR, y});
            painter.LineTo({x, y + dotR});
            painter.LineTo({x - dotR, y});
            painter.ClosePath();
            painter.SetFillColor(marker);
            painter.Fill();
        } else {
            painter.Arc({x, y}, dotR, 0, 360);
            painter.SetLineWidth(c);
            painter.SetStrokeColor(marker);
            painter.Stroke();
        }
    }
    // 12. Otherwise the seeking needle of a roll in flight.
    else if (_sliding && Visible(edgeColour)) {
        Line(painter, {x, l - dotR}, {x, v + dotR}, c / 2 > 0 ? c / 2 : c, edgeColour);
    }
}

void DiceRailElement::PaintPast(Painter2D& painter, float o, float span, float y0, float h, float dotR,
                                float c, const Color& colour) const
{
    float bandTop = y0 + dotR;
    float s = y0 + ScatterBottom * h - dotR - bandTop;
    // The band holds dot centres, inset by one radius at both ends: a height of 100 with dotR =
    // 3.4 gives 3.4 to 26.6. In a box too low for that, the dots share one line at the top.
    if (s < 0) {
        bandTop = y0;
        s = 0;
    }
    const std::size_t n = _past.size();
    // Spreads the dots over the whole band whatever their number: five dots in a band of 23.2 lie
    // 5.8 apart. A single dot would divide by zero here, so it gets no step and sits in the
    // middle.
    const float step = n > 1 ? s / static_cast<float>(n - 1) : 0.0f;
    // Oldest at the top of the band, the newest (first in the list) at its foot.
    for (std::size_t k = 0; k < n; ++k) {
        const RailPoint& point = _past[n - 1 - k];
        const float y = n == 1 ? bandTop + s / 2 : bandTop + step * static_cast<float>(k);
        const float x = o + span * Fraction(point.Hundredths);
        painter.BeginPath();
        painter.Arc({x, y}, 0.7f * dotR, 0, 360);
        // Wins are filled and losses outlined, since both use the same colour.
        if (point.Won) {
            painter.SetFillColor(colour);
            painter.Fill();
        } else {
            painter.SetLineWidth(c / 2);
            painter.SetStrokeColor(colour);
            painter.Stroke();
        }
    }
}

} // namespace Casino::Games::DiceRolling
