/*
 * Paints the launch shaft as layers, ribs first, then rails, then the pad, taking sizes and
 * colours from the element's resolved style. The constructor hooks Paint up as the mesh callback,
 * and each layer is skipped on its own when its size or colour gives nothing to draw.
 */
#include "Games/Limbo/LimboShaftElement.h"

#include "Games/Limbo/LimboArtPaint.h"
#include "Platform/Ui/Tree/MeshGenerationContext.h"
#include "Platform/Ui/Tree/PaintedElement.h"
#include "Platform/Ui/Tree/Painter2D.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Casino::Games::Limbo {

using Platform::Ui::Color;
using Platform::Ui::Painter2D;
using Platform::Ui::Vec2;

namespace {

// Equals 1 / RibSteps and must change with it. The four bands then get 0.875, 0.625, 0.375 and
// 0.125 of the rib ink, bottom to top.
constexpr float kRibStepShare = 0.25f;
constexpr float kPadFade = 0.62f;
// Ribs stop at least half a pitch short of the right edge: at width 100 and pitch 30 they stand at
// 30 and 60, not at 90.
constexpr float kRibEnd = 0.5f;

} // namespace

LimboShaftElement::LimboShaftElement()
{
    Platform::Ui::PaintedElement::WireOwnStyle(
        *this, [this](Platform::Ui::MeshGenerationContext& context) { Paint(context.Painter()); });
}

void LimboShaftElement::Paint(Painter2D& painter) const
{
    const auto box = ContentRect();
    const float w = box.Width, h = box.Height;
    if (!LimboArt::Usable(w) || !LimboArt::Usable(h)) return;
    const auto style = Resolved();
    const float weight = LimboArt::Length(style.BorderTopRightRadius());
    if (!(weight > 0)) return;
    const Color ink = style.Color();
    const Color pad = style.BorderLeftColor();
    const float pitch = LimboArt::Length(style.BorderTopLeftRadius());
    const float reach = LimboArt::Length(style.BorderBottomLeftRadius());
    const float bottom = box.Y + h;
    painter.SetLineCap(Platform::Ui::LineCap::Butt);
    painter.SetLineWidth(weight);

    // 1. Ribs over the lower 62 %, four bands fading upwards.
    if (pitch > 0 && LimboArt::Visible(ink)) {
        for (int i = 0; i < RibSteps; ++i) {
            // Each band is a quarter of the ribbed part: at height 200 that is 31 px, with band 0
            // on the floor.
            const float from = bottom - RibFade * h * static_cast<float>(i) / RibSteps;
            const float to = bottom - RibFade * h * static_cast<float>(i + 1) / RibSteps;
            painter.SetStrokeColor(
                ink.WithAlpha(ink.A * RibInk * (1 - (static_cast<float>(i) + 0.5f) * kRibStepShare)));
            // Counted, not summed, so a long shaft's last rib does not drift.
            for (int j = 1; static_cast<float>(j) * pitch < w - kRibEnd * pitch; ++j)
                LimboArt::Line(painter, {box.X + static_cast<float>(j) * pitch, from},
                               {box.X + static_cast<float>(j) * pitch, to});
        }
    }
    // 2. Rails over the full height.
    if (LimboArt::Visible(ink)) {
        painter.SetStrokeColor(ink);
        // A stroke is centred on its line, so half the weight of inset keeps the rails inside the
        // box.
        LimboArt::Line(painter, {box.X + weight / 2, box.Y}, {box.X + weight / 2, bottom});
        LimboArt::Line(painter, {box.X + w - weight / 2, box.Y}, {box.X + w - weight / 2, bottom});
    }
    // 3. Pad: four 16-sided ellipses on the floor under the column, largest and faintest first.
    if (reach > 0 && LimboArt::Visible(pad)) {
        const float cx = box.X + w * std::clamp(_columnFraction, 0.0f, 1.0f);
        // Going from large to small lets each brighter ellipse cover the fainter one: the alpha
        // factor rises from 0.38 to 0.845.
        for (int k = PadRings; k >= 1; --k) {
            const float b = static_cast<float>(k) / PadRings;
            const float rx = PadSpread * reach * b, ry = reach * b;
            painter.SetFillColor(pad.WithAlpha(pad.A * (1 - kPadFade * b)));
            painter.BeginPath();
            for (int j = 0; j < PadSides; ++j) {
                const float a = 2 * std::numbers::pi_v<float> * static_cast<float>(j) / PadSides;
                // Centred on the floor line, so the lower half of each ellipse reaches below the
                // box.
                const Vec2 p{cx + rx * std::cos(a), bottom + ry * std::sin(a)};
                if (j == 0)
                    painter.MoveTo(p);
                else
                    painter.LineTo(p);
            }
            painter.ClosePath();
            painter.Fill();
        }
    }
}

} // namespace Casino::Games::Limbo
