/*
 * Paints a bezel as concentric strokes around the centre of its layout box, back to front: rim,
 * ring, dashes, shade. The constructor hooks Paint to the element's own resolved style, so each
 * paint reads colours and widths afresh and keeps nothing between calls. Radii scale with half the
 * shorter side of the box, and the widths build on one another: rim and default dash width follow
 * the ring width, and the shade starts at the inner edge of the dashes.
 */
#include "Games/DreamCatcher/DcBezelElement.h"

#include "Platform/Ui/Tree/PaintedElement.h"
#include "Platform/Ui/Tree/Painter2D.h"

#include <algorithm>
#include <cmath>

namespace Casino::Games::DreamCatcher {

using Platform::Ui::Color;
using Platform::Ui::Painter2D;
using Platform::Ui::Vec2;

namespace {

constexpr float kFullCircleDeg = 360.0f;

bool Visible(const Color& colour)
{
    return colour.A > 0;
}

// Starts a new path for each circle, so that the colour and width set just before the call apply
// to this circle alone.
void StrokeCircle(Painter2D& painter, Vec2 centre, float radius)
{
    painter.BeginPath();
    painter.Arc(centre, radius, 0, kFullCircleDeg);
    painter.Stroke();
}

} // namespace

DcBezelElement::DcBezelElement()
{
    AddClass(kClass);
    Platform::Ui::PaintedElement::FillParent(Style());
    Platform::Ui::PaintedElement::WireOwnStyle(
        *this, [this](Platform::Ui::MeshGenerationContext& context) { Paint(context); });
}

void DcBezelElement::Paint(Platform::Ui::MeshGenerationContext& context)
{
    // 1. The box and the circle inside it.
    const Platform::Ui::Rect layout = Layout();
    const float w = layout.Width, h = layout.Height;
    // An infinite, NaN or empty box draws nothing.
    if (!std::isfinite(w) || !std::isfinite(h) || !(w > 0) || !(h > 0)) return;
    const float r = std::min(w, h) / 2;
    if (!(r > 0)) return;
    const Vec2 centre{w / 2, h / 2};

    // 2. Colours; the shade alone draws nothing.
    const auto style = Resolved();
    const Color ring = style.Color();
    const Color dash = style.BackgroundTintColor();
    const Color rim = style.BorderBottomColor();
    const Color shade = style.BorderTopColor();
    if (!Visible(ring) && !Visible(dash) && !Visible(rim)) return;

    // 3. Widths.
    const float leftWidth = style.BorderLeftWidth();
    // A border width of 0 counts as unset: with r = 100 the ring is then 7.6 wide and the dashes,
    // at half of it, 3.8.
    const float ringWidth = leftWidth > 0 ? leftWidth : kRingWidthRatio * r;
    const float rightWidth = style.BorderRightWidth();
    const float dashWidth = rightWidth > 0 ? rightWidth : ringWidth / 2;
    Painter2D& painter = context.Painter();
    painter.SetLineCap(Platform::Ui::LineCap::Butt);
    painter.SetLineJoin(Platform::Ui::LineJoin::Round);

    // 4. Rim.
    if (Visible(rim)) {
        painter.SetStrokeColor(rim);
        painter.SetLineWidth(kRimWidthOfRing * ringWidth);
        // The inset is half the rim's width, which puts its outer edge at 0.999 r whatever the
        // ring width.
        StrokeCircle(painter, centre, kRimRadius * r - kRimInsetOfRing * ringWidth);
    }

    // 5. Ring.
    if (Visible(ring)) {
        painter.SetStrokeColor(ring);
        painter.SetLineWidth(ringWidth);
        StrokeCircle(painter, centre, kRingRadius * r);
    }

    // 6. Dashes, brightest at the top.
    if (Visible(dash)) {
        painter.SetLineWidth(dashWidth);
        for (int i = 0; i < kDashCount; ++i) {
            // The weight rises from near 0 at both ends to near 1 in the middle. Dash 0 gets
            // 0.042, squared 0.0017, and is skipped; dash 1 gets 0.125, squared 0.0156, and is
            // drawn; dash 11 reaches 0.918 squared.
            const float weight =
                1 - std::abs(2 * (static_cast<float>(i) + 0.5f) / static_cast<float>(kDashCount) - 1);
            const float weight2 = weight * weight;
            if (weight2 <= kDashMinWeight2) continue;
            painter.SetStrokeColor(dash.WithAlpha(dash.A * weight2));
            const float from = kDashFirstDeg + static_cast<float>(i) * kDashStepDeg;
            painter.BeginPath();
            // The sweep is a little longer than the step, so neighbouring dashes overlap by about
            // 0.85 degrees and leave no gap.
            painter.Arc(centre, kDashRadius * r, from, from + kDashSweepDeg);
            painter.Stroke();
        }
    }

    // 7. Shade, fading inward from under the dashes.
    if (Visible(shade)) {
        const float step = kShadeDepth * r / static_cast<float>(kShadeRings);
        painter.SetLineWidth(step);
        for (int i = 0; i < kShadeRings; ++i) {
            const float middle = static_cast<float>(i) + 0.5f;
            // Opacity falls with the square of o: the four rings get about 0.77, 0.39, 0.14 and
            // 0.02 of the shade's alpha.
            const float o = 1 - 0.25f * middle;
            painter.SetStrokeColor(shade.WithAlpha(shade.A * o * o));
            StrokeCircle(painter, centre, (kDashRadius * r - dashWidth / 2) - step * middle);
        }
    }
}

} // namespace Casino::Games::DreamCatcher
