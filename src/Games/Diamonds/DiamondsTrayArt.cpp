/*
 * Paints the tray from the resolved style and two stored values, the cell groups and the glow
 * level. The setters store their value and mark the element, and the callback wired in the
 * constructor later runs Paint, which changes none of that state. Paint works from back to front,
 * so the order of its blocks is the stacking order: body, lamp, nap lines, gold layers, rail.
 * Groups alone give halos and loops; a glow above zero adds the cone, the pool and the sparkles.
 */
#include "Games/Diamonds/DiamondsTrayArt.h"

#include "Platform/Ui/Tree/MeshGenerationContext.h"
#include "Platform/Ui/Tree/PaintedElement.h"
#include "Platform/Ui/Tree/Painter2D.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace Casino::Games::Diamonds {

using Platform::Ui::Color;
using Platform::Ui::Painter2D;
using Platform::Ui::Rect;
using Platform::Ui::Vec2;

namespace {

// Infinity gives 0 just as NaN does, so a broken level turns a layer off instead of fully on.
float Unit(float v)
{
    return std::isfinite(v) ? std::clamp(v, 0.0f, 1.0f) : 0.0f;
}

// Blends all four channels, alpha included, without clamping t, so callers must keep t within
// 0..1.
Color Mix(const Color& from, const Color& to, float t)
{
    return {from.R + (to.R - from.R) * t, from.G + (to.G - from.G) * t, from.B + (to.B - from.B) * t,
            from.A + (to.A - from.A) * t};
}

Color Faded(const Color& c, float share)
{
    return {c.R, c.G, c.B, Unit(c.A * share)};
}

Vec2 Centre(const Rect& r)
{
    return {r.X + r.Width / 2, r.Y + r.Height / 2};
}

void RoundedBox(Painter2D& painter, float x, float y, float w, float h, float radius, const Color& colour)
{
    // The negated tests also reject NaN, which would pass a plain "w <= 0".
    if (!(w > 0) || !(h > 0) || !(colour.A > 0)) return;
    // std::clamp needs its lower bound not to exceed the upper one; the size test above guarantees
    // that. A non-finite radius gives square corners.
    const float r = std::clamp(std::isfinite(radius) ? radius : 0.0f, 0.0f, std::min(w, h) / 2);
    painter.SetFillColor(colour);
    painter.BeginPath();
    if (r <= 0) {
        painter.MoveTo({x, y});
        painter.LineTo({x + w, y});
        painter.LineTo({x + w, y + h});
        painter.LineTo({x, y + h});
    } else {
        painter.MoveTo({x + r, y});
        painter.LineTo({x + w - r, y});
        // Angles are degrees with y pointing down: 270 is the top of the circle and 360 its right
        // side, so the outline runs clockwise.
        painter.Arc({x + w - r, y + r}, r, 270, 360);
        painter.LineTo({x + w, y + h - r});
        painter.Arc({x + w - r, y + h - r}, r, 0, 90);
        painter.LineTo({x + r, y + h});
        painter.Arc({x + r, y + h - r}, r, 90, 180);
        painter.LineTo({x, y + r});
        painter.Arc({x + r, y + r}, r, 180, 270);
    }
    painter.ClosePath();
    painter.Fill();
}

} // namespace

DiamondsTrayArt::DiamondsTrayArt()
{
    AddClass("dm-screen__tray-art");
    Platform::Ui::PaintedElement::WireOwnStyle(
        *this, [this](Platform::Ui::MeshGenerationContext& context) { Paint(context.Painter()); });
}

void DiamondsTrayArt::SetGroups(const std::vector<std::vector<Rect>>& groups)
{
    // The stored list is emptied before the copy, so the argument must not be this element's own
    // Groups(). Dropping empty groups lets Paint take a non-empty list to mean at least one cell.
    _groups.clear();
    for (const std::vector<Rect>& group : groups)
        if (!group.empty()) _groups.push_back(group);
    MarkDirtyRepaint();
}

void DiamondsTrayArt::Clear()
{
    _groups.clear();
    _glow = 0;
    MarkDirtyRepaint();
}

void DiamondsTrayArt::Glow(float level)
{
    const float next = Unit(level);
    // The tolerance is a millionth of the larger level, about 0.0000005 around 0.5. The tiny floor
    // matters when both levels are 0: the difference of 0 is then still below it, and no repaint
    // is asked for.
    const float tolerance = std::max(0.000001f * std::max(std::abs(next), std::abs(_glow)),
                                     8 * std::numeric_limits<float>::denorm_min());
    if (std::abs(next - _glow) < tolerance) return;
    _glow = next;
    MarkDirtyRepaint();
}

// Paint repeats this formula for the rail it draws, so the two must change together. With a height
// of 200 and a radius of 60 the depth is 44, the 0.22 share.
float DiamondsTrayArt::RailDepthFor(float height) const
{
    if (!(height > 0)) return 0;
    const float radius = Resolved().BorderBottomRightRadius();
    if (std::isnan(radius)) return 0;
    return std::min(std::max(radius, 0.0f), RailMaxShare * height);
}

void DiamondsTrayArt::Paint(Painter2D& painter) const
{
    const Rect content = ContentRect();
    const float x = content.X;
    const float y = content.Y;
    const float W = content.Width;
    const float H = content.Height;
    if (!std::isfinite(W) || !std::isfinite(H) || W <= 1 || H <= 1) return;
    const auto style = Resolved();
    const Color base = style.Color();
    if (!(base.A > 0)) return;
    const Color lamp = style.BackgroundTintColor();
    const Color gold = style.BorderTopColor();
    const Color rail = style.BorderRightColor();
    const Color nap = style.BorderLeftColor();
    const float given = style.BorderBottomWidth();
    const float s = given > 0 ? given : StrokeOfBox * std::min(W, H);
    painter.SetLineCap(Platform::Ui::LineCap::Round);
    painter.SetLineJoin(Platform::Ui::LineJoin::Round);

    RoundedBox(painter, x, y, W, H, style.BorderTopLeftRadius(), base);

    if (lamp.A > 0) {
        const Vec2 p{x + LampX * W, y + LampY * H};
        // Each ring is the tray box shrunk towards the lamp point, painted over the larger one
        // before it, so the loop must run from large to small. At k = 8 the scale is 0.94 and the
        // mix 0, which hides the outer rim in the body colour; at k = 1 they are 0.1175 and about
        // 0.51.
        for (int k = LampRings; k >= 1; --k) {
            const float o = LampReach * static_cast<float>(k) / LampRings;
            const float w = W * o;
            const float h = H * o;
            RoundedBox(painter, p.X + (x - p.X) * o, p.Y + (y - p.Y) * o, w, h, std::min(w, h) / 2,
                       Mix(base, lamp, LampMix * (1 - static_cast<float>(k) / LampRings)));
        }
        // The core continues the lamp with three flattened boxes whose mix rises inwards from 0.58
        // to about 0.81.
        for (int k = CoreRings; k >= 1; --k) {
            const float r = CoreReach * std::min(W, H) * static_cast<float>(k) / CoreRings;
            RoundedBox(painter, p.X - r, p.Y - 0.72f * r, 2 * r, 1.44f * r, std::min(2 * r, 1.44f * r) / 2,
                       Mix(base, lamp, CoreMix - CoreReach * static_cast<float>(k) / CoreRings));
        }
    }

    if (nap.A > 0) {
        painter.SetStrokeColor(nap);
        painter.SetLineWidth(s);
        for (int i = 0; i < NapLines; ++i) {
            // Both control points lie at d, so the curve dips by three quarters of NapSag at its
            // middle: the first line starts at 0.62 of the height and reaches about 0.661.
            const float e = NapTop + NapGap * static_cast<float>(i);
            const float d = e + NapSag;
            painter.BeginPath();
            painter.MoveTo({x, y + e * H});
            painter.BezierCurveTo({x + 0.33f * W, y + d * H}, {x + 0.67f * W, y + d * H}, {x + W, y + e * H});
            painter.Stroke();
        }
    }

    if (gold.A > 0) {
        if (_glow > 0) {
            painter.SetFillColor(Faded(gold, std::min(1.0f, ConeAlpha * _glow)));
            painter.BeginPath();
            const float mid = x + 0.5f * W;
            painter.MoveTo({mid - ConeTopHalf * W, y});
            painter.LineTo({mid + ConeTopHalf * W, y});
            painter.LineTo({mid + ConeBottomHalf * W, y + ConeBottom * H});
            painter.LineTo({mid - ConeBottomHalf * W, y + ConeBottom * H});
            painter.ClosePath();
            painter.Fill();

            // The pool centres on the mean of all cells, so a larger group pulls it harder;
            // without cells it stays at the tray's middle.
            Vec2 c{x + W / 2, y + H / 2};
            int cells = 0;
            Vec2 sum{0, 0};
            for (const auto& group : _groups)
                for (const Rect& cell : group) {
                    const Vec2 m = Centre(cell);
                    sum.X += m.X;
                    sum.Y += m.Y;
                    ++cells;
                }
            if (cells > 0) c = {sum.X / static_cast<float>(cells), sum.Y / static_cast<float>(cells)};
            const float reach = PoolReach * std::hypot(W, H) / 2;
            // The outermost ring would have zero alpha, so the loop starts one below it. These
            // rings are translucent and add up towards the centre; the factor 2 / PoolRings keeps
            // the summed alpha near PoolAlpha, about 0.19 at full glow.
            for (int k = PoolRings - 1; k >= 1; --k) {
                const float a = static_cast<float>(k) / PoolRings;
                const float w = 2 * reach * a;
                const float h = 1.44f * reach * a;
                RoundedBox(painter, c.X - reach * a, c.Y - 0.72f * reach * a, w, h, std::min(w, h) / 2,
                           Faded(gold, (1 - a) * PoolAlpha * _glow * 2 / PoolRings));
            }
        }

        // Halos and loops keep 0.45 of their strength without glow and reach 1 at full glow; a
        // glow of 0.5 gives 0.725.
        const float weight = LoopCold + (1 - LoopCold) * _glow;
        for (const auto& group : _groups) {
            for (const Rect& cell : group) {
                const Vec2 m = Centre(cell);
                const float half = std::hypot(cell.Width, cell.Height) / 2;
                // Stacks translucent discs like the pool. For a 60 by 80 cell half the diagonal is
                // 50, so the largest disc has a radius of 32.5.
                for (int k = HaloRings - 1; k >= 1; --k) {
                    const float share = static_cast<float>(k) / HaloRings;
                    painter.SetFillColor(Faded(gold, weight * HaloAlpha * (1 - share) * 2 / HaloRings));
                    painter.BeginPath();
                    painter.MoveTo({m.X + HaloReach * half * share, m.Y});
                    painter.Arc(m, HaloReach * half * share, 0, 360);
                    painter.ClosePath();
                    painter.Fill();
                }
            }
            // A lone cell has nothing to be joined to and keeps just its halo.
            if (group.size() < 2) continue;
            std::vector<Vec2> points;
            Vec2 mean{0, 0};
            for (const Rect& cell : group) {
                points.push_back(Centre(cell));
                mean.X += points.back().X / static_cast<float>(group.size());
                mean.Y += points.back().Y / static_cast<float>(group.size());
            }
            // Two centres give an open segment. From three on, sorting by angle around the mean
            // makes the line travel round the group instead of zigzagging in the order the cells
            // were given.
            const bool closed = points.size() >= 3;
            if (closed)
                std::stable_sort(points.begin(), points.end(), [&](const Vec2& a, const Vec2& b) {
                    return std::atan2(a.Y - mean.Y, a.X - mean.X) < std::atan2(b.Y - mean.Y, b.X - mean.X);
                });
            // The wide faint stroke goes first so that the thin bright one lies on top of it.
            for (const auto& [width, alpha] :
                 {std::pair{LoopWide, LoopWideAlpha}, std::pair{LoopThin, LoopThinAlpha}}) {
                painter.SetStrokeColor(Faded(gold, alpha * weight));
                painter.SetLineWidth(width * s);
                painter.BeginPath();
                painter.MoveTo(points[0]);
                for (std::size_t i = 1; i < points.size(); ++i)
                    painter.LineTo(points[i]);
                if (closed) painter.ClosePath();
                painter.Stroke();
            }
        }

        // A second pass over the groups keeps the sparkles above every halo and loop, including
        // those of later groups.
        if (_glow > 0 && !_groups.empty()) {
            painter.SetFillColor(Faded(gold, std::min(1.0f, SparkAlpha * _glow)));
            for (const auto& group : _groups)
                for (const Rect& cell : group) {
                    const Vec2 m{cell.X + 0.1f * cell.Width, cell.Y + 0.08f * cell.Height};
                    // The outer radius grows with the glow: a 100 by 100 cell gives just over 9 at
                    // the faintest glow and 15 at full. The points alternate between r and the
                    // shorter q, which makes a four-pointed star.
                    const float r =
                        SparkOfCell * std::min(cell.Width, cell.Height) * (0.6f + 0.4f * _glow) / 2;
                    const float q = SparkWaist * r;
                    painter.BeginPath();
                    painter.MoveTo({m.X, m.Y - r});
                    painter.LineTo({m.X + q, m.Y - q});
                    painter.LineTo({m.X + r, m.Y});
                    painter.LineTo({m.X + q, m.Y + q});
                    painter.LineTo({m.X, m.Y + r});
                    painter.LineTo({m.X - q, m.Y + q});
                    painter.LineTo({m.X - r, m.Y});
                    painter.LineTo({m.X - q, m.Y - q});
                    painter.ClosePath();
                    painter.Fill();
                }
        }
    }

    const float radius = style.BorderBottomRightRadius();
    const float h = std::isnan(radius) ? 0.0f : std::min(std::max(radius, 0.0f), RailMaxShare * H);
    if (rail.A > 0 && h > 0) {
        painter.SetFillColor(rail);
        painter.BeginPath();
        painter.MoveTo({x, y + H - h});
        painter.LineTo({x + W, y + H - h});
        painter.LineTo({x + W, y + H});
        painter.LineTo({x, y + H});
        painter.ClosePath();
        painter.Fill();
        // The lip is the rail colour moved 0.34 of the way to gold, or to the lamp colour when
        // gold is transparent.
        painter.SetStrokeColor(Mix(rail, gold.A > 0 ? gold : lamp, RailLipMix));
        painter.SetLineWidth(s);
        painter.BeginPath();
        painter.MoveTo({x, y + H - h});
        painter.LineTo({x + W, y + H - h});
        painter.Stroke();
    }
}

std::shared_ptr<DiamondsTrayArt> DiamondsTray::In(Platform::Ui::Element* host)
{
    return Platform::Ui::PaintedElement::In<DiamondsTrayArt>(host);
}

} // namespace Casino::Games::Diamonds
