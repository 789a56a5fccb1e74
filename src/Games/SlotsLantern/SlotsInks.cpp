/*
 * Turns a resolved style into inks and paints the basic shapes of the slot art with them. WorldInk
 * draws strokes, discs, boxes, blooms and bolts, and CabinetInk adds rounded outlines, frames and
 * ramps, building on WorldInk's boxes for the ramps. Each shape sets its own colour and width and
 * begins its own path, so the calls leave nothing for one another to rely on; TraceRounded is the
 * exception and needs a path already begun.
 */
#include "Games/SlotsLantern/SlotsInks.h"

#include "Platform/Ui/Style/ResolvedStyle.h"
#include "Platform/Ui/Tree/Painter2D.h"

#include <algorithm>
#include <cmath>

namespace Casino::Games::SlotsLantern {

using Platform::Ui::Color;
using Platform::Ui::Painter2D;
using Platform::Ui::Rect;
using Platform::Ui::Vec2;

SlotsInks SlotsInks::Of(const Platform::Ui::ResolvedStyle& style)
{
    // The order must follow the field order of SlotsInks: all six are the same type, so a swapped
    // pair would still compile.
    return {style.Color(),
            style.BackgroundTintColor(),
            style.BorderTopColor(),
            style.BorderRightColor(),
            style.BorderBottomColor(),
            style.BorderLeftColor()};
}

Color WorldInk::Fade(const Color& c, float k)
{
    const float a = c.A * k;
    return c.WithAlpha(std::isfinite(a) ? std::clamp(a, 0.0f, 1.0f) : 0.0f);
}

void WorldInk::Line(Painter2D& p, Vec2 a, Vec2 b, const Color& c, float w)
{
    // Written as a negated comparison so that a NaN alpha also draws nothing; the guards below use
    // the same form.
    if (!(c.A > 0)) return;
    p.SetStrokeColor(c);
    p.SetLineWidth(std::max(w, 1.0f));
    p.BeginPath();
    p.MoveTo(a);
    p.LineTo(b);
    p.Stroke();
}

void WorldInk::Disc(Painter2D& p, Vec2 c, float r, const Color& col)
{
    if (!(r > 0) || !(col.A > 0)) return;
    p.SetFillColor(col);
    p.BeginPath();
    p.Arc(c, r, 0.0f, 360.0f);
    p.ClosePath();
    p.Fill();
}

void WorldInk::Ring(Painter2D& p, Vec2 c, float r, const Color& col, float w)
{
    if (!(r > 0) || !(col.A > 0)) return;
    p.SetStrokeColor(col);
    p.SetLineWidth(std::max(w, 1.0f));
    p.BeginPath();
    p.Arc(c, r, 0.0f, 360.0f);
    p.ClosePath();
    p.Stroke();
}

void WorldInk::Box(Painter2D& p, Vec2 a, Vec2 b, const Color& col)
{
    if (!(col.A > 0)) return;
    // The corners may come in any order; sorting them keeps the path clockwise.
    const float l = std::min(a.X, b.X), r = std::max(a.X, b.X);
    const float t = std::min(a.Y, b.Y), bottom = std::max(a.Y, b.Y);
    p.SetFillColor(col);
    p.BeginPath();
    p.MoveTo({l, t});
    p.LineTo({r, t});
    p.LineTo({r, bottom});
    p.LineTo({l, bottom});
    p.ClosePath();
    p.Fill();
}

void WorldInk::Bloom(Painter2D& p, Vec2 c, float r, const Color& col, float strength)
{
    if (!(r > 0) || !(strength > 0)) return;
    // Largest first, so the smaller discs lie on top and the alphas build up towards the centre.
    for (int n = 3; n >= 1; --n) {
        const float share = static_cast<float>(n) / 3.0f;
        // With strength 1 and an opaque colour the discs get alpha 0.08 at full radius, about 0.13
        // at two thirds and about 0.19 at one third.
        const float a =
            std::clamp(col.A * (strength * 0.08f + strength * 0.16f * (1.0f - share)), 0.0f, 1.0f);
        Disc(p, c, share * r, col.WithAlpha(a));
    }
}

void WorldInk::Bolt(Painter2D& p, Vec2 a, Vec2 b, const Color& col, float w, int steps, float spread,
                    float seed)
{
    if (!(col.A > 0)) return;
    p.SetStrokeColor(col);
    p.SetLineWidth(std::max(w, 1.0f));
    p.BeginPath();
    p.MoveTo(a);
    const Vec2 d{b.X - a.X, b.Y - a.Y};
    const float length = std::sqrt(d.X * d.X + d.Y * d.Y);
    // When both ends coincide there is no direction to divide by, so the sideways offset becomes
    // zero.
    const Vec2 normal = length <= 0.00001f ? Vec2{0, 0} : Vec2{-d.Y / length, d.X / length};
    // Just the inner points are added here; with steps at 1 or less the bolt is a straight line.
    for (int i = 1; i < steps; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(steps);
        // The first factor is a tent: with 4 steps it is 0.5, 1 and 0.5 at the inner points. The
        // sine lies within -1..1, so no point strays further than spread from the straight line.
        const float offset =
            (1.0f - 2.0f * std::abs(t - 0.5f)) * std::sin((t * 11.7f + seed) * 6.28318f) * spread;
        p.LineTo({a.X + d.X * t + normal.X * offset, a.Y + d.Y * t + normal.Y * offset});
    }
    p.LineTo(b);
    p.Stroke();
}

void CabinetInk::TraceRounded(Painter2D& p, const Rect& r, float rad)
{
    const float half = std::min(r.Width, r.Height) * 0.5f;
    // A 40 by 20 box asked for radius 15 gets 10. The inner max keeps the upper bound from falling
    // below the lower one for a box of negative size, which clamp does not allow.
    const float radius = std::clamp(std::isfinite(rad) ? rad : 0.0f, 0.0f, std::max(half, 0.0f));
    // Distance of each control point from its end of the corner curve, which makes one cubic come
    // close to a quarter circle.
    const float k = BezierHandle * radius;
    const float left = r.X, top = r.Y, right = r.X + r.Width, bottom = r.Y + r.Height;
    p.MoveTo({left + radius, top});
    p.LineTo({right - radius, top});
    p.BezierCurveTo({right - radius + k, top}, {right, top + radius - k}, {right, top + radius});
    p.LineTo({right, bottom - radius});
    p.BezierCurveTo({right, bottom - radius + k}, {right - radius + k, bottom}, {right - radius, bottom});
    p.LineTo({left + radius, bottom});
    p.BezierCurveTo({left + radius - k, bottom}, {left, bottom - radius + k}, {left, bottom - radius});
    p.LineTo({left, top + radius});
    p.BezierCurveTo({left, top + radius - k}, {left + radius - k, top}, {left + radius, top});
    p.ClosePath();
}

void CabinetInk::StrokeRounded(Painter2D& p, const Rect& r, float rad, const Color& c, float w)
{
    // Unlike Line, a width of 0 or less draws nothing here; widths between 0 and 1 are still
    // raised to 1.
    if (!(c.A > 0) || !(w > 0)) return;
    p.SetStrokeColor(c);
    p.SetLineWidth(std::max(w, 1.0f));
    p.BeginPath();
    TraceRounded(p, r, rad);
    p.Stroke();
}

void CabinetInk::FillRing(Painter2D& p, const Rect& outer, float outerRad, const Rect& inner, float innerRad,
                          const Color& c)
{
    if (!(c.A > 0)) return;
    p.SetFillColor(c);
    p.BeginPath();
    TraceRounded(p, outer, outerRad);
    TraceRounded(p, inner, innerRad);
    // Both outlines run clockwise, so a non-zero winding rule would fill the hole as well.
    p.Fill(Platform::Ui::FillRule::EvenOdd);
}

void CabinetInk::RampDown(Painter2D& p, const Rect& r, const Color& c, float fromA, float toA, int steps)
{
    if (!(c.A > 0) || !(r.Width > 0) || !(r.Height > 0)) return;
    const int n = steps > 2 ? steps : 2;
    const float band = r.Height / static_cast<float>(n);
    for (int i = 0; i < n; ++i) {
        // Alpha is sampled at the middle of each band, so the end values are approached but not
        // reached: 0.4 to 0 in two bands gives 0.3 and 0.1.
        const float k = std::clamp((static_cast<float>(i) + 0.5f) / static_cast<float>(n), 0.0f, 1.0f);
        const float a = fromA + (toA - fromA) * k;
        if (a <= 0.002f) continue;
        WorldInk::Box(p, {r.X, r.Y + band * static_cast<float>(i)},
                      {r.X + r.Width, r.Y + band * static_cast<float>(i + 1) + 0.5f}, WorldInk::Fade(c, a));
    }
}

} // namespace Casino::Games::SlotsLantern
