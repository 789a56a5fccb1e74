/*
 * Draws a wheel's pointer from points given as fractions of its box. The constructor wires Paint
 * as the paint callback, and Paint reads the resolved style each time it runs. The blade is filled
 * first, then the lit edge is stroked over its left side, then the pivot cap covers the top.
 */
#include "GameArt/Wheels/PointerBladeElement.h"

#include "Feel/PaintedArt.h"
#include "GameArt/Wheels/WheelChrome.h"
#include "Platform/Ui/Tree/PaintedElement.h"
#include "Platform/Ui/Tree/PainterShapes.h"

#include <algorithm>
#include <array>

namespace Casino::Games::Wheels {

using Platform::Ui::Color;
using Platform::Ui::Vec2;

namespace {

// The blade as fractions of the box: a wide top edge narrowing to a tip at the bottom centre.
constexpr std::array<Vec2, 5> kBlade{
    {{0.0f, 0.06f}, {1.0f, 0.06f}, {0.74f, 0.55f}, {0.5f, 1.0f}, {0.26f, 0.55f}}};
// The lit edge runs down the blade's left side.
constexpr std::array<Vec2, 3> kLitEdge{{{0.0f, 0.06f}, {0.26f, 0.55f}, {0.5f, 1.0f}}};

} // namespace

PointerBladeElement::PointerBladeElement()
{
    Platform::Ui::PaintedElement::Wire(
        *this, [this](Platform::Ui::MeshGenerationContext& context) { Paint(context); });
}

void PointerBladeElement::Paint(Platform::Ui::MeshGenerationContext& context)
{
    const Platform::Ui::Rect layout = Layout();
    const float w = layout.Width, h = layout.Height;
    if (!(w > 0) || !(h > 0)) return;
    const auto style = Resolved();
    const Color blade = style.Color();
    // The blade colour gates the whole pointer: edge and pivot are not reached without it.
    if (!WheelChrome::IsVisible(blade)) return;
    // Scales each axis on its own, so the blade stretches with the box. In a 100 x 80 box the tip
    // {0.5, 1.0} lands at (50, 80).
    const auto at = [w, h](Vec2 unit) { return Vec2{unit.X * w, unit.Y * h}; };
    Platform::Ui::Painter2D& painter = context.Painter();

    painter.BeginPath();
    painter.MoveTo(at(kBlade[0]));
    for (std::size_t i = 1; i < kBlade.size(); ++i)
        painter.LineTo(at(kBlade[i]));
    painter.ClosePath();
    painter.SetFillColor(blade);
    painter.Fill();

    const Color edge = style.BorderTopColor();
    const float edgeWidth = Client::Feel::ArtLength(*this, "--blade-edge-width");
    // The stroke is centred on the blade's outline, so half its width falls outside the fill.
    if (WheelChrome::IsVisible(edge) && edgeWidth > 0) {
        painter.BeginPath();
        painter.MoveTo(at(kLitEdge[0]));
        for (std::size_t i = 1; i < kLitEdge.size(); ++i)
            painter.LineTo(at(kLitEdge[i]));
        painter.SetStrokeColor(edge);
        painter.SetLineWidth(edgeWidth);
        painter.SetLineCap(Platform::Ui::LineCap::Round);
        painter.SetLineJoin(Platform::Ui::LineJoin::Round);
        painter.Stroke();
    }

    const Color pivot = style.BorderBottomColor();
    if (WheelChrome::IsVisible(pivot)) {
        painter.BeginPath();
        // The radius follows the shorter side to keep the cap round. In a 40 x 60 box the centre
        // is (20, 6) and the radius 12, so the cap rises 6 above the box.
        Platform::Ui::PainterShapes::AddCircle(painter, {w * 0.5f, PivotY * h}, PivotRadius * std::min(w, h));
        painter.ClosePath();
        painter.SetFillColor(pivot);
        painter.Fill();
    }
}

} // namespace Casino::Games::Wheels
