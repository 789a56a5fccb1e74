/*
 * Paints a short blast of a fading core, spreading rings and flying shards around a point. Fire
 * checks its input, stores the origin, duration and reach, and starts a ticker; each OnTick
 * advances the elapsed time and asks for a repaint, and Paint derives the whole picture from that
 * time. The live flag ties them together: once it is cleared, by the end of the run or by Cancel,
 * the next paint draws nothing. Colours and line width are read from the element's resolved style
 * at paint time.
 */
#include "Games/Mines/MinesBlastArt.h"

#include "Games/Mines/MinesArt.h"
#include "Platform/Ui/Events/Events.h"
#include "Platform/Ui/Tree/MeshGenerationContext.h"
#include "Platform/Ui/Tree/PaintedElement.h"
#include "Platform/Ui/Tree/Painter2D.h"
#include "Platform/Ui/Tree/PainterShapes.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace Casino::Games::Mines {

using Platform::Ui::Color;
using Platform::Ui::Painter2D;
using Platform::Ui::PainterShapes;
using Platform::Ui::Rect;
using Platform::Ui::Vec2;

namespace {

constexpr float kCoreStart = 0.35f; // of the core's full radius at the first frame
// What is left to grow, so that start and growth add up to the full radius.
constexpr float kCoreGrowth = 1.0f - kCoreStart;
constexpr float kTwoPi = 2.0f * std::numbers::pi_v<float>;

float Distance(Vec2 a, Vec2 b)
{
    return std::hypot(a.X - b.X, a.Y - b.Y);
}

float Squared(float x)
{
    return x * x;
}

} // namespace

MinesBlastArt::MinesBlastArt()
{
    Platform::Ui::PaintedElement::Wire(
        *this, [this](Platform::Ui::MeshGenerationContext& context) { Paint(context); });
    // Off its panel it stops ticking and stays where it was; only the next Fire resumes it.
    RegisterCallback<Platform::Ui::DetachFromPanelEvent>(
        [this](Platform::Ui::DetachFromPanelEvent&) { PauseTicker(); });
}

void MinesBlastArt::Fire(Vec2 originLocal, float durationMs)
{
    const Rect box = ContentRect();
    // A call that cannot be shown also ends a blast already running, because it goes through
    // Cancel. The layout must have given the box a size before this is called.
    if (!(durationMs > 0) || !std::isfinite(durationMs) || !(box.Width > 0) || !(box.Height > 0) ||
        !std::isfinite(box.Width) || !std::isfinite(box.Height) || MotionReduced()) {
        Cancel();
        return;
    }
    const std::array<Vec2, 4> corners{Vec2{box.X, box.Y}, Vec2{box.X + box.Width, box.Y},
                                      Vec2{box.X + box.Width, box.Y + box.Height},
                                      Vec2{box.X, box.Y + box.Height}};
    // The reach is the distance to the farthest corner, so the rings can cover the whole box from
    // any origin. In a 300 by 400 box fired from its top-left corner it is 500.
    float reach = 0;
    for (const Vec2& corner : corners)
        reach = std::max(reach, Distance(originLocal, corner));
    if (!(reach > 0) || !std::isfinite(reach)) {
        Cancel();
        return;
    }
    _origin = originLocal;
    _durationMs = durationMs;
    // Firing during a run restarts it from the beginning with the new origin and duration.
    _elapsedMs = 0;
    _live = true;
    _reach = reach;
    // The ticker is created once and resumed afterwards, so repeated calls do not pile up several
    // tickers that would each advance the time.
    if (_ticker)
        _ticker->Resume();
    else
        _ticker = Schedule().Execute([this] { OnTick(); }).Every(TickMs);
    MarkDirtyRepaint();
}

void MinesBlastArt::Cancel()
{
    _live = false;
    _elapsedMs = 0;
    PauseTicker();
    // The repaint is what removes the last drawn frame, as Paint returns early once the flag is
    // down.
    MarkDirtyRepaint();
}

void MinesBlastArt::OnTick()
{
    if (!_live) {
        PauseTicker();
        return;
    }
    // Time moves by a fixed step per tick and not by a clock, so a paused blast does not jump
    // ahead when it resumes.
    _elapsedMs += static_cast<float>(TickMs);
    if (_elapsedMs >= _durationMs) {
        // The flag is cleared before the repaint below, so that the final paint leaves the element
        // empty.
        _live = false;
        PauseTicker();
    }
    MarkDirtyRepaint();
}

void MinesBlastArt::PauseTicker()
{
    // There is no ticker until the first successful Fire, while Cancel and detaching can come
    // earlier.
    if (_ticker) _ticker->Pause();
}

bool MinesBlastArt::MotionReduced() const
{
    // The class may sit on this element or on an ancestor. It is looked up only when firing, so
    // adding it during a run does not stop that run.
    for (const Element* e = this; e != nullptr; e = e->Parent())
        if (e->HasClass(ReduceMotionClass)) return true;
    return false;
}

void MinesBlastArt::Paint(Platform::Ui::MeshGenerationContext& context)
{
    if (!_live || !(_durationMs > 0) || !(_reach > 0)) return;
    const Rect box = ContentRect();
    if (!std::isfinite(box.Width) || !std::isfinite(box.Height) || !(box.Width > 0) || !(box.Height > 0))
        return;
    const auto style = Resolved();
    // One width serves rings and shards, and a width of 0 switches off the whole blast, core
    // included.
    const float stroke = MinesArt::Size(style.BorderBottomWidth());
    if (!(stroke > 0)) return;
    const float u = std::clamp(_elapsedMs / _durationMs, 0.0f, 1.0f);
    Painter2D& painter = context.Painter();
    painter.SetLineCap(Platform::Ui::LineCap::Round);
    painter.SetLineJoin(Platform::Ui::LineJoin::Round);

    // The core grows from 35 % to its full size as it fades out.
    const Color core = style.BorderTopColor();
    if (u < CoreLife && !MinesArt::IsEmpty(core)) {
        // Progress within the core's own share of the run. Halfway, at 0.5, the radius factor is
        // 0.35 + 0.65 * 0.5 = 0.675 and a quarter of the alpha is left.
        const float k = u / CoreLife;
        const Color colour = MinesArt::Fade(core, Squared(1 - k));
        if (!MinesArt::IsEmpty(colour)) {
            painter.BeginPath();
            PainterShapes::AddCircle(painter, _origin, (kCoreStart + kCoreGrowth * k) * CoreReach * _reach);
            painter.ClosePath();
            painter.SetFillColor(colour);
            painter.Fill();
        }
    }
    // The rings, each from its staggered start, easing out as they thin and fade.
    const Color ring = style.Color();
    if (!MinesArt::IsEmpty(ring)) {
        for (int i = 0; i < Rings; ++i) {
            const float start = RingStagger * static_cast<float>(i);
            if (!(u > start)) continue;
            // Each ring's progress is stretched over the time it has left, so they all finish
            // together. The divisor is positive because the test above lets through only a start
            // below u, which is at most 1.
            const float t = std::clamp((u - start) / (1 - start), 0.0f, 1.0f);
            // Eases out: at t = 0.5 the ring is already at 0.75 of the reach, with a quarter of
            // its alpha left.
            const float radius = (1 - Squared(1 - t)) * _reach;
            const Color colour = MinesArt::Fade(ring, Squared(1 - t));
            if (!(radius > 0) || MinesArt::IsEmpty(colour)) continue;
            painter.BeginPath();
            PainterShapes::AddCircle(painter, _origin, radius);
            painter.SetLineWidth((1 - RingThin * t) * stroke);
            painter.SetStrokeColor(colour);
            painter.Stroke();
        }
    }
    // The shards grow out of the centre, detach, and end as points far out.
    const Color shard = style.BackgroundTintColor();
    if (!MinesArt::IsEmpty(shard)) {
        const float v = 1 - u;
        const float head = ShardHead * (1 - v * v) * _reach;
        // The tail stays at the centre until the head is farther out than the current shard
        // length. That length shrinks with the remaining time v, so the tail catches up with the
        // head at the end.
        const float tail = std::max(head - ShardLength * v * _reach, 0.0f);
        const Color colour = MinesArt::Fade(shard, v);
        if (head > tail && head > 0 && !MinesArt::IsEmpty(colour)) {
            painter.BeginPath();
            for (int i = 0; i < Shards; ++i) {
                // The shards are spread evenly over the full circle, all turned by the same skew.
                const float angle = kTwoPi * static_cast<float>(i) / Shards + ShardSkew;
                const Vec2 along{std::cos(angle), std::sin(angle)};
                painter.MoveTo({_origin.X + along.X * tail, _origin.Y + along.Y * tail});
                painter.LineTo({_origin.X + along.X * head, _origin.Y + along.Y * head});
            }
            // The lines were gathered in one path, so a single stroke draws them with one width
            // and colour.
            painter.SetLineWidth(stroke);
            painter.SetStrokeColor(colour);
            painter.Stroke();
        }
    }
}

} // namespace Casino::Games::Mines
