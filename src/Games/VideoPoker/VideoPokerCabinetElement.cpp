/*
 * Paints the backdrop from the resolved style alone, so nothing has to be kept between paints. The
 * constructor wires Paint as the mesh callback, and Paint lays its layers from back to front: top
 * glow, bottom glow, floor shade, ribs. Ribs takes the painter and its measures as arguments, so
 * it can draw over any rectangle without an element.
 */
#include "Games/VideoPoker/VideoPokerCabinetElement.h"

#include "Feel/Depth/DepthMesh.h"
#include "Platform/Ui/Tree/PaintedElement.h"

#include <cmath>

namespace Casino::Games::VideoPoker {

using Client::Feel::DepthMesh;
using Platform::Ui::Color;
using Platform::Ui::Painter2D;
using Platform::Ui::Rect;

namespace {

// A NaN or infinite style radius becomes 0, which Ribs refuses both as a weight and as a pitch.
float Finite(float value)
{
    return std::isfinite(value) ? value : 0.0f;
}

} // namespace

VideoPokerCabinetElement::VideoPokerCabinetElement()
{
    AddClass(kClass);
    Platform::Ui::PaintedElement::Wire(
        *this, [this](Platform::Ui::MeshGenerationContext& context) { Paint(context); });
}

std::shared_ptr<VideoPokerCabinetElement> VideoPokerCabinetElement::In(Platform::Ui::Element* host)
{
    return Platform::Ui::PaintedElement::In<VideoPokerCabinetElement>(host);
}

int VideoPokerCabinetElement::Ribs(Painter2D& painter, const Rect& rect, const Color& ink, float weight,
                                   float pitch)
{
    // The negated comparisons also turn away NaN, which would slip past a test such as pitch <
    // MinPitch.
    if (!(pitch >= MinPitch) || !(weight > 0) || DepthMesh::IsEmpty(ink)) return 0;
    const float count = std::floor(rect.Width / pitch);
    // Checked while still a float, so a huge quotient is never cast to int. A width of 1000 at
    // pitch 4 gives 250, above 96, and draws nothing at all rather than the first 96.
    if (!(count >= 1) || count > static_cast<float>(MaxRibs)) return 0;
    painter.SetLineWidth(weight);
    painter.SetStrokeColor(ink);
    painter.SetLineCap(Platform::Ui::LineCap::Butt);
    int drawn = 0;
    for (int k = 1; k <= static_cast<int>(count); ++k) {
        // Each x is computed from the left edge instead of adding up, so rounding does not build
        // up. Width 400 at pitch 40 counts 10, but the tenth lands on the right edge, so 9 are
        // drawn.
        const float x = rect.X + static_cast<float>(k) * pitch;
        // A rib on the right edge would read as a border.
        if (x >= rect.X + rect.Width) break;
        painter.BeginPath();
        painter.MoveTo({x, rect.Y});
        painter.LineTo({x, rect.Y + rect.Height});
        painter.Stroke();
        ++drawn;
    }
    return drawn;
}

void VideoPokerCabinetElement::Paint(Platform::Ui::MeshGenerationContext& context)
{
    const Rect box = ContentRect();
    const float x = box.X, y = box.Y, w = box.Width, h = box.Height;
    if (!(w > 0) || !(h > 0)) return;
    const auto style = Resolved();
    const Color top = style.BackgroundTintColor();
    const Color bottom = style.BorderTopColor();
    const Color floor = style.BorderBottomColor();
    if (!DepthMesh::IsEmpty(top))
        DepthMesh::Bloom(context, {x + w * 0.5f, y}, w * TopGlowRx, h * TopGlowRy, top);
    if (!DepthMesh::IsEmpty(bottom))
        DepthMesh::Bloom(context, {x + w * 0.5f, y + h}, w * BottomGlowRx, h * BottomGlowRy, bottom);
    if (!DepthMesh::IsEmpty(floor)) {
        // A box 500 high gets a band of 90 at its foot. The ramp starts from the same colour at
        // alpha 0, so only its opacity changes.
        const float band = h * FloorShare;
        DepthMesh::LinearRamp(context, true, {x, y + h - band, w, band}, floor.WithAlpha(0), floor);
    }
    (void)Ribs(context.Painter(), box, style.Color(), Finite(style.BorderTopLeftRadius()),
               Finite(style.BorderTopRightRadius()));
}

} // namespace Casino::Games::VideoPoker
