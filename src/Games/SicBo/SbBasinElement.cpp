/*
 * Draws the dice basin as layered ellipses scaled to the element's content box. The constructor
 * wires Paint as the painting callback; Paint lays down the fill, then the outer ring, then the
 * inner ring with its ticks, and calls Ellipse for each closed outline. Ellipse only builds the
 * path, so the caller sets the colour first and fills or strokes afterwards.
 */
#include "Games/SicBo/SbBasinElement.h"

#include "Platform/Ui/Style/ResolvedStyle.h"
#include "Platform/Ui/Tree/PaintedElement.h"
#include "Platform/Ui/Tree/Painter2D.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Casino::Games::SicBo {

using Platform::Ui::Color;
using Platform::Ui::Painter2D;
using Platform::Ui::Vec2;

SbBasinElement::SbBasinElement()
{
    SetPickingMode(Platform::Ui::PickingMode::Ignore);
    Platform::Ui::PaintedElement::Wire(
        *this, [this](Platform::Ui::MeshGenerationContext& context) { Paint(context); });
}

void SbBasinElement::Ellipse(Painter2D& painter, Vec2 c, float rx, float ry)
{
    // With rx = 100 the handles reach 55.23 from the axis points, which brings the cubic very
    // close to a true quarter ellipse.
    const float kx = kKappa * rx;
    const float ky = kKappa * ry;
    painter.BeginPath();
    painter.MoveTo({c.X, c.Y - ry});
    painter.BezierCurveTo({c.X + kx, c.Y - ry}, {c.X + rx, c.Y - ky}, {c.X + rx, c.Y});
    painter.BezierCurveTo({c.X + rx, c.Y + ky}, {c.X + kx, c.Y + ry}, {c.X, c.Y + ry});
    painter.BezierCurveTo({c.X - kx, c.Y + ry}, {c.X - rx, c.Y + ky}, {c.X - rx, c.Y});
    painter.BezierCurveTo({c.X - rx, c.Y - ky}, {c.X - kx, c.Y - ry}, {c.X, c.Y - ry});
    painter.ClosePath();
}

void SbBasinElement::Paint(Platform::Ui::MeshGenerationContext& context) const
{
    const Platform::Ui::Rect box = ContentRect();
    // Rejects empty, NaN and infinite sizes before they reach the path coordinates.
    if (!(box.Width > 0) || !(box.Height > 0) || !std::isfinite(box.Width) || !std::isfinite(box.Height))
        return;
    const auto style = Resolved();
    const Color ring = style.Color();
    const Color inner = style.BorderTopColor();
    const Color fill = style.BackgroundTintColor();
    const float width = std::max(style.BorderBottomWidth(), 1.0f);
    const float rx = kRadiusX * box.Width;
    const float ry = kRadiusY * box.Height;
    if (!(rx > 0) || !(ry > 0)) return;
    // The centre sits above the middle: in a 200 by 100 box rx is 94, ry is 42 and the centre is
    // 44 down, so the ring spans 2 to 86.
    const Vec2 c{box.X + 0.5f * box.Width, box.Y + kCentreY * box.Height};

    Painter2D& painter = context.Painter();
    painter.SetLineCap(Platform::Ui::LineCap::Round);
    painter.SetLineJoin(Platform::Ui::LineJoin::Round);
    painter.SetLineWidth(width);
    if (fill.A > 0) {
        painter.SetFillColor(fill);
        Ellipse(painter, c, kFillShare * rx, kFillShare * ry);
        painter.Fill(Platform::Ui::FillRule::NonZero);
    }
    if (ring.A > 0) {
        painter.SetStrokeColor(ring);
        Ellipse(painter, c, rx, ry);
        painter.Stroke();
    }
    if (!(inner.A > 0)) return;
    painter.SetStrokeColor(inner);
    Ellipse(painter, c, kInnerShare * rx, kInnerShare * ry);
    painter.Stroke();
    // The ticks share one path, so a single stroke draws them all.
    painter.BeginPath();
    for (int i = 0; i < kTicks; ++i) {
        // Steps of 22.5 degrees. Scaling cosine and sine by rx and ry separately keeps both tick
        // ends on ellipses concentric with the ring.
        const float a = static_cast<float>(i) * 2.0f * std::numbers::pi_v<float> / kTicks;
        const float cs = std::cos(a);
        const float sn = std::sin(a);
        painter.MoveTo({c.X + kInnerShare * rx * cs, c.Y + kInnerShare * ry * sn});
        painter.LineTo({c.X + kTickOuterShare * rx * cs, c.Y + kTickOuterShare * ry * sn});
    }
    painter.Stroke();
}

} // namespace Casino::Games::SicBo
