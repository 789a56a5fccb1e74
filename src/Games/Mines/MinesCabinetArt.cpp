#include "Games/Mines/MinesCabinetArt.h"

#include "Games/Mines/MinesArt.h"
#include "Platform/Ui/Tree/MeshGenerationContext.h"
#include "Platform/Ui/Tree/PaintedElement.h"
#include "Platform/Ui/Tree/Painter2D.h"

#include <algorithm>
#include <cmath>

namespace Casino::Games::Mines {

using Platform::Ui::Color;
using Platform::Ui::Painter2D;
using Platform::Ui::Rect;

MinesCabinetArt::MinesCabinetArt() : _ink(MinesArt::AddInk(*this, InkClass))
{
    Platform::Ui::PaintedElement::Wire(
        *this, [this](Platform::Ui::MeshGenerationContext& context) { Paint(context); });
}

void MinesCabinetArt::Refresh()
{
    MarkDirtyRepaint();
}

void MinesCabinetArt::Paint(Platform::Ui::MeshGenerationContext& context)
{
    // 1. A box without a real size paints nothing.
    const Rect whole = LocalBound();
    const float width = whole.Width, height = whole.Height;
    if (!std::isfinite(width) || !std::isfinite(height) || !(width > 0) || !(height > 0)) return;
    // 2. Both palettes; without a line width nothing at all.
    const auto style = Resolved();
    const auto ink = _ink->Resolved();
    const float line = MinesArt::Size(style.BorderBottomWidth());
    if (!(line > 0)) return;
    const float radius = MinesArt::Size(style.BorderTopLeftRadius());
    // 3. Butt caps and round joins.
    Painter2D& painter = context.Painter();
    painter.SetLineCap(Platform::Ui::LineCap::Butt);
    painter.SetLineJoin(Platform::Ui::LineJoin::Round);

    // 4. The body: one colour alone gives a flat fill.
    const Color top = style.Color(), bottom = style.BackgroundTintColor();
    if (!MinesArt::IsEmpty(top) || !MinesArt::IsEmpty(bottom)) {
        const Color from = MinesArt::IsEmpty(top) ? bottom : top;
        const Color to = MinesArt::IsEmpty(bottom) ? top : bottom;
        MinesArt::BandGradient(painter, whole, radius, whole, from, to, Bands);
    }
    // 5. The marquee glow, fading down from the top.
    const Color marquee = ink.Color();
    if (!MinesArt::IsEmpty(marquee))
        MinesArt::BandGradient(painter, whole, radius, Rect{0, 0, width, MarqueeDrop * height}, marquee,
                               MinesArt::Fade(marquee, 0), Bands);
    // 6. The well inside the rim; a rim that leaves none ends the cabinet here.
    const float rim = MinesArt::Size(ink.BorderBottomWidth());
    const Rect well{rim, rim, width - 2 * rim, height - 2 * rim};
    if (!(well.Width > 0) || !(well.Height > 0)) return;
    const float wellRadius = std::max(radius - rim, 0.0f);
    // 7. The well's fill.
    const Color wellFill = style.BorderRightColor();
    if (!MinesArt::IsEmpty(wellFill)) {
        painter.BeginPath();
        MinesArt::TraceRoundedRect(painter, well, wellRadius);
        painter.SetFillColor(wellFill);
        painter.Fill();
    }
    // 8. The lips, half a rim outside the well.
    if (well.Width > 2 * wellRadius) {
        const float left = rim + wellRadius, right = rim + well.Width - wellRadius;
        const Color upper = style.BorderLeftColor(), lower = style.BorderTopColor();
        painter.SetLineWidth(line);
        if (!MinesArt::IsEmpty(upper)) {
            const float y = rim - RimBite * rim;
            painter.BeginPath();
            painter.MoveTo({left, y});
            painter.LineTo({right, y});
            painter.SetStrokeColor(upper);
            painter.Stroke();
        }
        if (!MinesArt::IsEmpty(lower)) {
            const float y = rim + well.Height + RimBite * rim;
            painter.BeginPath();
            painter.MoveTo({left, y});
            painter.LineTo({right, y});
            painter.SetStrokeColor(lower);
            painter.Stroke();
        }
    }
    // 9. The baseline along the foot, between the corners.
    const Color baseline = ink.BorderTopColor();
    if (!MinesArt::IsEmpty(baseline) && radius < width - radius) {
        painter.BeginPath();
        painter.MoveTo({radius, height - line / 2});
        painter.LineTo({width - radius, height - line / 2});
        painter.SetLineWidth(line);
        painter.SetStrokeColor(baseline);
        painter.Stroke();
    }
}

} // namespace Casino::Games::Mines
