/*
 * Paints the landed face's highlight and the pointer as one element laid over its parent. The
 * setters only store values and ask for a repaint; Draw reads them later and takes frame and inks
 * from the resolved style on each call. The highlight goes down first, so the needle and the head
 * stay visible on top of it.
 */
#include "Games/ColorPrediction/CpWheelMark.h"

#include "Feel/Motion/Approximately.h"
#include "Games/ColorPrediction/CpWheelArt.h"
#include "Games/ColorPrediction/CpWheelGeometry.h"
#include "Platform/Ui/Tree/MeshGenerationContext.h"
#include "Platform/Ui/Tree/PaintedElement.h"
#include "Platform/Ui/Tree/Painter2D.h"

#include <cmath>
#include <numbers>

namespace Casino::Games::ColorPrediction {

using Platform::Ui::Color;
using Platform::Ui::Painter2D;

namespace {

// std::atan answers in radians, while Polar takes degrees.
constexpr float kRadToDeg = 180.0f / std::numbers::pi_v<float>;

// A landed face that carries no colour takes the violet ink.
Color OuterInk(CpHue hue, const CpWheelInks& inks)
{
    // Green is tested before red, and violet comes last, so a face with green and violet gets
    // green in the outer band.
    if (Carries(hue, CpHue::Green)) return inks.Green;
    if (Carries(hue, CpHue::Red)) return inks.Red;
    return inks.Violet;
}

Color InnerInk(CpHue hue, const CpWheelInks& inks)
{
    // Violet together with green or red splits the face: violet inside, the other colour outside.
    // A single colour fills both bands with the same ink.
    const bool dual = Carries(hue, CpHue::Violet) && (Carries(hue, CpHue::Green) || Carries(hue, CpHue::Red));
    return dual ? inks.Violet : OuterInk(hue, inks);
}

} // namespace

CpWheelMark::CpWheelMark()
{
    AddClass(ClassName);
    Platform::Ui::PaintedElement::FillParent(Style());
    Platform::Ui::PaintedElement::WireOwnStyle(
        *this, [this](Platform::Ui::MeshGenerationContext& context) { Draw(context); });
}

void CpWheelMark::SetPosition(float faces)
{
    // The comparison is with the last stored value, so skipped tiny moves are not lost: they add
    // up until the difference counts.
    if (Client::Feel::Approximately(faces, _at)) return;
    _at = faces;
    MarkDirtyRepaint();
}

void CpWheelMark::SetLanded(int face, CpHue hue)
{
    _landed = face;
    _landedHue = hue;
    MarkDirtyRepaint();
}

void CpWheelMark::Draw(Platform::Ui::MeshGenerationContext& context)
{
    const auto found = CpWheelFrame::Of(*this);
    if (!found) return;
    const CpWheelFrame& frame = *found;
    const auto style = Resolved();
    const CpWheelInks inks = CpWheelInks::Of(style);
    const Color outline = style.BorderRightColor();
    const Color needle = style.BackgroundTintColor();

    Painter2D& painter = context.Painter();
    painter.SetLineCap(Platform::Ui::LineCap::Round);
    painter.SetLineJoin(Platform::Ui::LineJoin::Round);
    painter.SetLineWidth(frame.Line);

    // 1. The landed face in its own colours, outlined whole.
    if (_landed >= 0) {
        // Each band starts a new path, so the second fill does not repaint the first band. The
        // outline is a third path over the full ring depth, which leaves no stroke between the
        // bands.
        painter.BeginPath();
        CpWheelArt::TraceBand(painter, frame, _landed, frame.Band, frame.Outer);
        painter.SetFillColor(OuterInk(_landedHue, inks));
        painter.Fill();
        painter.BeginPath();
        CpWheelArt::TraceBand(painter, frame, _landed, frame.Inner, frame.Band);
        painter.SetFillColor(InnerInk(_landedHue, inks));
        painter.Fill();
        painter.BeginPath();
        CpWheelArt::TraceBand(painter, frame, _landed, frame.Inner, frame.Outer);
        painter.SetStrokeColor(outline);
        painter.Stroke();
    }

    // 2. The needle across the ring, and the head pointing inward from beyond the rim.
    const float a = CpWheelGeometry::AngleOf(_at);
    painter.BeginPath();
    CpWheelArt::TraceSpoke(painter, frame, a, frame.Inner, frame.Outer);
    painter.SetStrokeColor(needle);
    painter.Stroke();

    // Half the head's width as an angle seen from the centre. With R 100 and Outer 88 it is
    // atan(5.5 / 88), about 3.6 degrees.
    const float h = std::atan(HeadHalf * frame.R / frame.Outer) * kRadToDeg;
    // With the same numbers the back of the head lies at 95.5 and its tip at 84, so it straddles
    // the rim.
    const float back = frame.Outer + HeadOut * frame.R;
    painter.BeginPath();
    painter.MoveTo(CpWheelGeometry::Polar(frame.Centre, frame.Outer - HeadIn * frame.R, a));
    painter.LineTo(CpWheelGeometry::Polar(frame.Centre, back, a - h));
    // The middle point shares the corners' radius, so the back edge bends outward with the rim.
    painter.LineTo(CpWheelGeometry::Polar(frame.Centre, back, a));
    painter.LineTo(CpWheelGeometry::Polar(frame.Centre, back, a + h));
    painter.ClosePath();
    painter.SetFillColor(outline);
    painter.Fill();
}

} // namespace Casino::Games::ColorPrediction
