/*
 * Paints the felt's decoration with vector strokes and fills, in the order lamp glow, rosette,
 * frame, so that later layers lie over earlier ones. In finds or creates the element under a felt,
 * the constructor wires Paint as its mesh callback, and Paint reads size and style anew on each
 * run, keeping no state between runs. A layer whose colour is transparent is skipped, and the
 * helpers draw nothing for a size that is not positive.
 */
#include "Games/LuckySeven/LsFeltOrnament.h"

#include "Platform/Ui/Tree/MeshGenerationContext.h"
#include "Platform/Ui/Tree/PaintedElement.h"
#include "Platform/Ui/Tree/Painter2D.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Casino::Games::LuckySeven {

using Platform::Ui::Color;
using Platform::Ui::Painter2D;

namespace {

// The isfinite test also turns away infinity and NaN, which would otherwise spread through every
// coordinate computed from them.
bool Positive(float v)
{
    return std::isfinite(v) && v > 0;
}

} // namespace

LsFeltOrnament::LsFeltOrnament()
{
    AddClass(kClass);
    Platform::Ui::PaintedElement::Wire(*this, [this](Platform::Ui::MeshGenerationContext& c) { Paint(c); });
    Platform::Ui::PaintedElement::FillParent(Style());
}

std::shared_ptr<LsFeltOrnament> LsFeltOrnament::In(Platform::Ui::Element* felt)
{
    if (felt == nullptr) return nullptr;
    // Looking for an existing ornament first makes repeated calls return the same element instead
    // of stacking a second one.
    if (auto* existing = felt->ChildOfExactType<LsFeltOrnament>())
        return std::static_pointer_cast<LsFeltOrnament>(existing->Self());
    auto created = std::make_shared<LsFeltOrnament>();
    // The minimum keeps the index valid: an empty felt inserts at 0, a felt with one or more
    // children at 1.
    felt->Insert(std::min<std::size_t>(felt->ChildCount(), 1), created);
    return created;
}

void LsFeltOrnament::Paint(Platform::Ui::MeshGenerationContext& context)
{
    const float w = Layout().Width;
    const float h = Layout().Height;
    if (!Positive(w) || !Positive(h)) return;
    const auto& style = Resolved();
    const Color frame = style.Color();
    const Color rosette = style.BackgroundTintColor();
    const Color lamp = style.BorderTopColor();
    if (frame.A <= 0 && rosette.A <= 0 && lamp.A <= 0) return;
    const float line = style.BorderLeftWidth();
    const float inset = style.BorderRightWidth();
    const float corner = style.BorderTopLeftRadius();
    Painter2D& p = context.Painter();
    p.SetLineCap(Platform::Ui::LineCap::Round);
    p.SetLineJoin(Platform::Ui::LineJoin::Round);

    // The widest, faintest ellipse first, so the glow gathers toward the lamp.
    if (lamp.A > 0) {
        for (std::size_t k = 0; k < LampStopR.size(); ++k) {
            Color c = lamp;
            c.A *= LampStopA[k];
            p.SetFillColor(c);
            p.BeginPath();
            // The centre sits on the top edge, so just the lower half falls inside the element. At
            // 1000 by 500 the first ellipse has radii 460 and 275, and the last, at 0.34, about
            // 156 and 94.
            Ellipse(p, w / 2, 0, w * kLampWidth * 0.5f * LampStopR[k], h * kLampDepth * LampStopR[k]);
            p.Fill(Platform::Ui::FillRule::NonZero);
        }
    }
    if (rosette.A > 0 && Positive(line)) {
        p.SetStrokeColor(rosette);
        p.SetLineWidth(line);
        const Platform::Ui::Vec2 centre{w / 2, h * kRosetteY};
        const float m = std::min(w, h);
        const float outer = kRosetteOuter * m;
        const float inner = kRosetteInner * m;
        for (const float radius : {outer, inner}) {
            p.BeginPath();
            p.Arc(centre, radius, 0, 360);
            p.Stroke();
        }
        for (int k = 0; k < kSpokes; ++k) {
            // Spokes are spread evenly over the full turn in radians, 22.5 degrees apart for
            // sixteen, and run from the inner ring to the outer one.
            const float angle = static_cast<float>(k) * 2.0f * std::numbers::pi_v<float> / kSpokes;
            const float cx = std::cos(angle);
            const float cy = std::sin(angle);
            p.BeginPath();
            p.MoveTo({centre.X + cx * inner, centre.Y + cy * inner});
            p.LineTo({centre.X + cx * outer, centre.Y + cy * outer});
            p.Stroke();
        }
    }
    if (frame.A > 0 && Positive(line) && Positive(inset)) {
        p.SetStrokeColor(frame);
        p.SetLineWidth(line);
        // The radius shrinks by the inset so the frame's corner shares its centre with the felt's
        // own. With corner 20 and inset 10, r1 is 10; the inner frame then sits at 14.2 with r2 =
        // 10 - 4.2 = 5.8, again on the same centre.
        const float r1 = std::max(std::max(corner, 0.0f) - inset, 0.0f);
        RoundedRect(p, inset, inset, std::max(w - 2 * inset, 0.0f), std::max(h - 2 * inset, 0.0f), r1);
        const float j = inset * kInnerInset;
        const float r2 = std::max(r1 - kInnerRadiusCut * inset, 0.0f);
        const float iw = std::max(w - 2 * j, 0.0f);
        const float ih = std::max(h - 2 * j, 0.0f);
        RoundedRect(p, j, j, iw, ih, r2);
        Fleurons(p, j, j, iw, ih, r2);
    }
}

void LsFeltOrnament::RoundedRect(Painter2D& p, float x, float y, float w, float h, float r)
{
    if (!Positive(w) || !Positive(h)) return;
    // A radius above half the shorter side would make the straight edges run backwards, so it is
    // capped there.
    r = std::clamp(r, 0.0f, std::min(w, h) / 2);
    p.BeginPath();
    p.MoveTo({x + r, y});
    p.LineTo({x + w - r, y});
    p.Arc({x + w - r, y + r}, r, -90, 0);
    p.LineTo({x + w, y + h - r});
    p.Arc({x + w - r, y + h - r}, r, 0, 90);
    p.LineTo({x + r, y + h});
    p.Arc({x + r, y + h - r}, r, 90, 180);
    p.LineTo({x, y + r});
    p.Arc({x + r, y + r}, r, 180, 270);
    p.ClosePath();
    p.Stroke();
}

void LsFeltOrnament::Fleurons(Painter2D& p, float x, float y, float w, float h, float r)
{
    if (!Positive(w) || !Positive(h)) return;
    r = std::clamp(r, 0.0f, std::min(w, h) / 2);
    // Square corners have no arc for a tick to start from.
    if (r <= 0) return;
    struct Corner
    {
        float Cx, Cy, Dx, Dy;
    };
    const Corner corners[] = {{x + r, y + r, -1, -1},
                              {x + w - r, y + r, 1, -1},
                              {x + w - r, y + h - r, 1, 1},
                              {x + r, y + h - r, -1, 1}};
    // The 45 degree point of each corner arc lies r * 0.7071 from the arc's centre on both axes.
    // With r = 10 the tick starts 7.07 out and runs 3.89 back on each axis, a length of 5.5 toward
    // the centre.
    const float out = r * kDiagonal;
    const float tick = kTick * r * kDiagonal;
    for (const Corner& c : corners) {
        const Platform::Ui::Vec2 from{c.Cx + c.Dx * out, c.Cy + c.Dy * out};
        p.BeginPath();
        p.MoveTo(from);
        p.LineTo({from.X - c.Dx * tick, from.Y - c.Dy * tick});
        p.Stroke();
    }
}

// Adds four Bezier quarters to the current path; the caller begins the path and fills it.
void LsFeltOrnament::Ellipse(Painter2D& p, float cx, float cy, float rx, float ry)
{
    if (!Positive(rx) || !Positive(ry)) return;
    const float kx = rx * kBezierArc;
    const float ky = ry * kBezierArc;
    p.MoveTo({cx, cy - ry});
    p.BezierCurveTo({cx + kx, cy - ry}, {cx + rx, cy - ky}, {cx + rx, cy});
    p.BezierCurveTo({cx + rx, cy + ky}, {cx + kx, cy + ry}, {cx, cy + ry});
    p.BezierCurveTo({cx - kx, cy + ry}, {cx - rx, cy + ky}, {cx - rx, cy});
    p.BezierCurveTo({cx - rx, cy - ky}, {cx - kx, cy - ry}, {cx, cy - ry});
    p.ClosePath();
}

} // namespace Casino::Games::LuckySeven
