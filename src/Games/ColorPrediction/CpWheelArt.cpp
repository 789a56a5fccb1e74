/*
 * Turns an element's resolved box and style into ring radii and inks, and traces the wheel's
 * shapes from them. The trace functions only add points to the painter's current path: the caller
 * begins the path, sets colours and then fills or strokes. That lets several shapes share one
 * path.
 */
#include "Games/ColorPrediction/CpWheelArt.h"

#include "Games/ColorPrediction/CpWheelGeometry.h"
#include "Platform/Ui/Tree/Painter2D.h"

#include <algorithm>
#include <cmath>

namespace Casino::Games::ColorPrediction {

namespace {

constexpr float kFullTurnDeg = 360.0f;

// Rejects zero, negative, infinite and NaN sizes, so no such value reaches the radii.
bool Usable(float size)
{
    return std::isfinite(size) && size > 0;
}

} // namespace

std::optional<CpWheelFrame> CpWheelFrame::Of(const Platform::Ui::Element& element)
{
    const Platform::Ui::Rect box = element.ContentRect();
    if (!Usable(box.Width) || !Usable(box.Height)) return std::nullopt;
    const float line = element.Resolved().BorderBottomWidth();
    if (!Usable(line)) return std::nullopt;
    CpWheelFrame frame;
    frame.Centre = box.Center();
    // The shorter dimension decides, so the circle fits a box that is not square: 300 by 200 gives
    // R = 100.
    frame.R = std::min(box.Width, box.Height) / 2;
    frame.Inner = CpWheelGeometry::InnerRatio * frame.R;
    frame.Band = CpWheelGeometry::BandRatio * frame.R;
    frame.Outer = CpWheelGeometry::OuterRatio * frame.R;
    frame.Line = line;
    return frame;
}

CpWheelInks CpWheelInks::Of(const Platform::Ui::ResolvedStyle& style)
{
    // The order must match the fields of CpWheelInks: green, red, violet.
    return {style.Color(), style.BorderTopColor(), style.BorderLeftColor()};
}

void CpWheelArt::TraceBand(Platform::Ui::Painter2D& painter, const CpWheelFrame& frame, int face, float inner,
                           float outer)
{
    const float from = CpWheelGeometry::StartOf(face);
    // The end is the next face's start, so neighbours share an edge. Face 9 asks for StartOf(10),
    // which has to lie beyond StartOf(9); wrapped to the start of face 0, the arc would run
    // backwards round the wheel.
    const float to = CpWheelGeometry::StartOf(face + 1);
    const auto at = [&](float radius, int step) {
        const float t = static_cast<float>(step) / static_cast<float>(ArcSteps);
        return CpWheelGeometry::Polar(frame.Centre, radius, from + (to - from) * t);
    };
    painter.MoveTo(at(outer, 0));
    for (int step = 1; step <= ArcSteps; ++step)
        painter.LineTo(at(outer, step));
    // The inner arc runs in reverse so that the outline goes round the band instead of crossing
    // itself.
    for (int step = ArcSteps; step >= 0; --step)
        painter.LineTo(at(inner, step));
    painter.ClosePath();
}

void CpWheelArt::TraceRing(Platform::Ui::Painter2D& painter, const CpWheelFrame& frame, float radius)
{
    const auto at = [&](int side) {
        // Side 12 of 48 lies at 90 degrees, and side 48 comes back to the first point.
        return CpWheelGeometry::Polar(
            frame.Centre, radius, kFullTurnDeg * static_cast<float>(side) / static_cast<float>(RingSides));
    };
    painter.MoveTo(at(0));
    for (int side = 1; side <= RingSides; ++side)
        painter.LineTo(at(side));
    painter.ClosePath();
}

void CpWheelArt::TraceSpoke(Platform::Ui::Painter2D& painter, const CpWheelFrame& frame, float angleDeg,
                            float from, float to)
{
    painter.MoveTo(CpWheelGeometry::Polar(frame.Centre, from, angleDeg));
    painter.LineTo(CpWheelGeometry::Polar(frame.Centre, to, angleDeg));
}

} // namespace Casino::Games::ColorPrediction
