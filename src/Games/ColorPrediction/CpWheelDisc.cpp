/*
 * Paints the dial from the stored hues and the element's own resolved style. SetPalette only
 * stores colours and asks for a repaint; Draw, hooked up in the constructor, reads everything else
 * afresh on each run. Later layers cover earlier ones: faces, dividers and rings, ticks, then the
 * hub.
 */
#include "Games/ColorPrediction/CpWheelDisc.h"

#include "Games/ColorPrediction/CpWheelArt.h"
#include "Games/ColorPrediction/CpWheelGeometry.h"
#include "Platform/Ui/Tree/MeshGenerationContext.h"
#include "Platform/Ui/Tree/PaintedElement.h"
#include "Platform/Ui/Tree/Painter2D.h"

#include <algorithm>

namespace Casino::Games::ColorPrediction {

using Platform::Ui::Color;
using Platform::Ui::Painter2D;

namespace {

// Green and red are tested before violet, so a dual face shows its other colour here: Green |
// Violet gives green. A hue of None falls through to green.
Color OuterInk(CpHue hue, const CpWheelInks& inks)
{
    if (Carries(hue, CpHue::Green)) return inks.Green;
    if (Carries(hue, CpHue::Red)) return inks.Red;
    if (Carries(hue, CpHue::Violet)) return inks.Violet;
    return inks.Green;
}

// Violet wins here, so Red | Violet is red outside and violet inside, while a face of a single
// colour has the same ink in both bands.
Color InnerInk(CpHue hue, const CpWheelInks& inks)
{
    return Carries(hue, CpHue::Violet) ? inks.Violet : OuterInk(hue, inks);
}

} // namespace

CpWheelDisc::CpWheelDisc()
{
    AddClass(ClassName);
    Platform::Ui::PaintedElement::FillParent(Style());
    Platform::Ui::PaintedElement::WireOwnStyle(
        *this, [this](Platform::Ui::MeshGenerationContext& context) { Draw(context); });
}

void CpWheelDisc::SetPalette(std::span<const CpHue> hues)
{
    // The smaller length bounds the copy: a longer span is cut at ten, and after a shorter one the
    // remaining faces keep their earlier hues.
    std::copy_n(hues.begin(), std::min(hues.size(), _hues.size()), _hues.begin());
    MarkDirtyRepaint();
}

void CpWheelDisc::Draw(Platform::Ui::MeshGenerationContext& context)
{
    const auto found = CpWheelFrame::Of(*this);
    // No frame means an unusable box or line width, so the painter is left untouched.
    if (!found) return;
    const CpWheelFrame& frame = *found;
    const auto style = Resolved();
    const CpWheelInks inks = CpWheelInks::Of(style);
    const Color line = style.BorderRightColor();
    const Color hub = style.BackgroundTintColor();

    Painter2D& painter = context.Painter();
    painter.SetLineCap(Platform::Ui::LineCap::Butt);
    painter.SetLineJoin(Platform::Ui::LineJoin::Round);
    painter.SetLineWidth(frame.Line);

    // 1. The faces, each outer band then inner band.
    for (int face = 0; face < CpWheelGeometry::Faces; ++face) {
        const CpHue hue = _hues[static_cast<std::size_t>(face)];
        painter.BeginPath();
        CpWheelArt::TraceBand(painter, frame, face, frame.Band, frame.Outer);
        painter.SetFillColor(OuterInk(hue, inks));
        painter.Fill();
        painter.BeginPath();
        CpWheelArt::TraceBand(painter, frame, face, frame.Inner, frame.Band);
        painter.SetFillColor(InnerInk(hue, inks));
        painter.Fill();
    }

    // 2. Dividers on the face boundaries, then the outer and the inner ring.
    painter.SetStrokeColor(line);
    // All ten dividers are separate pieces of one path, drawn by a single stroke.
    painter.BeginPath();
    for (int face = 0; face < CpWheelGeometry::Faces; ++face)
        CpWheelArt::TraceSpoke(painter, frame, CpWheelGeometry::StartOf(face), frame.Inner, frame.Outer);
    painter.Stroke();
    for (const float radius : {frame.Outer, frame.Inner}) {
        painter.BeginPath();
        CpWheelArt::TraceRing(painter, frame, radius);
        painter.Stroke();
    }

    // 3. Rim ticks outward from the outer ring, long ones on the face centres.
    painter.BeginPath();
    for (int tick = 0; tick < Ticks; ++tick) {
        // With 4 ticks per face, ticks 0, 4, 8 and so on are long. Tick 6 is short and sits at
        // face position 1.5, midway between the centres of faces 1 and 2. For R = 100 the lengths
        // are 5.5 and 3.
        const float length = (tick % TicksPerFace == 0 ? TickLong : TickShort) * frame.R;
        const float angle =
            CpWheelGeometry::AngleOf(static_cast<float>(tick) / static_cast<float>(TicksPerFace));
        CpWheelArt::TraceSpoke(painter, frame, angle, frame.Outer, frame.Outer + length);
    }
    painter.Stroke();

    // 4. The hub.
    painter.BeginPath();
    // Drawn last so that it covers whatever lies within its radius, 48 for R = 100.
    CpWheelArt::TraceRing(painter, frame, HubRatio * frame.R);
    painter.SetFillColor(hub);
    painter.Fill();
    // Strokes the path just filled, giving the hub its ring; colour and width are still those set
    // for the dividers.
    painter.Stroke();
}

} // namespace Casino::Games::ColorPrediction
