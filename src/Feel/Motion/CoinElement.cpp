/*
 * Paints a coin as filled discs with two stroked arcs on top, reading the colours and rim width
 * from the element's resolved style at each paint. The constructor wires PaintCoin in as the paint
 * callback; the coin is centred and sized by the shorter side of the box.
 */
#include "Feel/Motion/CoinElement.h"

#include "Platform/Ui/Tree/PaintedElement.h"
#include "Platform/Ui/Tree/PainterShapes.h"

#include <algorithm>
#include <cmath>

namespace Casino::Client::Feel {

namespace {

using Platform::Ui::Color;

bool Present(const Color& c)
{
    return c.A > CoinElement::AbsentAlpha;
}

} // namespace

CoinElement::CoinElement()
{
    Platform::Ui::PaintedElement::Wire(
        *this, [this](Platform::Ui::MeshGenerationContext& context) { PaintCoin(context); });
}

void CoinElement::PaintCoin(Platform::Ui::MeshGenerationContext& context) const
{
    const Platform::Ui::Rect box = LocalBound();
    const float d = std::min(box.Width, box.Height);
    if (!(d > 0)) return;

    const auto style = Resolved();
    const Color face = style.Color();
    const Color inner = style.BackgroundTintColor();
    const Color lowerRim = style.BorderBottomColor();
    const Color upperRim = style.BorderTopColor();
    // With neither disc visible the rim is skipped too, so a coin without fill colours draws
    // nothing.
    if (!Present(face) && !Present(inner)) return;

    const float weight = std::max(0.0f, style.PaddingTop());
    // A stroke straddles its path, so the radius gives up half the rim width to stay inside the
    // box: a 40 px box with a 4 px rim gives r = 18 and a stroke from 16 to 20.
    const float r = d / 2 - weight / 2;
    if (!(r > 0)) return;
    const Platform::Ui::Vec2 centre{box.Width / 2, box.Height / 2};

    auto& painter = context.Painter();
    const auto disc = [&](float radius, const Color& colour) {
        painter.BeginPath();
        Platform::Ui::PainterShapes::TraceCircle(painter, centre, radius);
        painter.ClosePath();
        painter.SetFillColor(colour);
        painter.Fill();
    };
    if (Present(face)) disc(r, face);
    if (Present(inner)) disc(InnerShare * r, inner);

    if (!(weight > 0)) return;
    const auto rim = [&](float fromDeg, float toDeg, const Color& colour) {
        if (!Present(colour)) return;
        painter.BeginPath();
        painter.Arc(centre, r, fromDeg, toDeg);
        painter.SetStrokeColor(colour);
        painter.SetLineWidth(weight);
        painter.Stroke();
    };
    rim(LowerRimFromDeg, LowerRimToDeg, lowerRim);
    rim(UpperRimFromDeg, UpperRimToDeg, upperRim);
}

} // namespace Casino::Client::Feel
