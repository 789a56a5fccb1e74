#pragma once

#include "Platform/Ui/Tree/Geometry.h"
#include "Platform/Ui/Tree/Painter2D.h"

#include <initializer_list>
#include <span>

// Path helpers of the Pump art: each begins its own path, so no layer inherits another's points.
namespace Casino::Games::Pump::PumpArtPaths {

inline constexpr float kFullTurnDeg = 360.0f;

// A cubic curve of a shape given in unit box coordinates.
struct Curve
{
    Platform::Ui::Vec2 First;
    Platform::Ui::Vec2 Second;
    Platform::Ui::Vec2 End;
};

// A box by its centre and half-sizes; At maps a point (u, v) of -1..1 into it.
struct Box
{
    Platform::Ui::Vec2 Centre;
    float HalfWidth = 0;
    float HalfHeight = 0;

    [[nodiscard]] Platform::Ui::Vec2 At(Platform::Ui::Vec2 uv) const
    {
        return {Centre.X + uv.X * HalfWidth, Centre.Y + uv.Y * HalfHeight};
    }
};

// A new closed path from `from` through the curves, mapped into the box.
inline void TraceCurves(Platform::Ui::Painter2D& painter, const Box& box, Platform::Ui::Vec2 from,
                        std::span<const Curve> curves)
{
    painter.BeginPath();
    painter.MoveTo(box.At(from));
    for (const Curve& c : curves)
        painter.BezierCurveTo(box.At(c.First), box.At(c.Second), box.At(c.End));
    painter.ClosePath();
}

inline void StrokeWith(Platform::Ui::Painter2D& painter, const Platform::Ui::Color& colour, float width)
{
    painter.SetStrokeColor(colour);
    painter.SetLineWidth(width);
    painter.Stroke();
}

inline void StrokeLine(Platform::Ui::Painter2D& painter, Platform::Ui::Vec2 from, Platform::Ui::Vec2 to,
                       const Platform::Ui::Color& colour, float width)
{
    painter.BeginPath();
    painter.MoveTo(from);
    painter.LineTo(to);
    StrokeWith(painter, colour, width);
}

// A new path through the points in order, closed when asked.
inline void TracePoints(Platform::Ui::Painter2D& painter, std::initializer_list<Platform::Ui::Vec2> points,
                        bool closed)
{
    painter.BeginPath();
    bool first = true;
    for (const Platform::Ui::Vec2 p : points) {
        if (first)
            painter.MoveTo(p);
        else
            painter.LineTo(p);
        first = false;
    }
    if (closed) painter.ClosePath();
}

// An open polyline through the points, stroked.
inline void StrokePolyline(Platform::Ui::Painter2D& painter, std::initializer_list<Platform::Ui::Vec2> points,
                           const Platform::Ui::Color& colour, float width)
{
    TracePoints(painter, points, false);
    StrokeWith(painter, colour, width);
}

inline void FillPolygon(Platform::Ui::Painter2D& painter, std::initializer_list<Platform::Ui::Vec2> points,
                        const Platform::Ui::Color& colour)
{
    TracePoints(painter, points, true);
    painter.SetFillColor(colour);
    painter.Fill();
}

inline void FillDisc(Platform::Ui::Painter2D& painter, Platform::Ui::Vec2 centre, float radius,
                     const Platform::Ui::Color& colour)
{
    painter.BeginPath();
    painter.Arc(centre, radius, 0.0f, kFullTurnDeg);
    painter.ClosePath();
    painter.SetFillColor(colour);
    painter.Fill();
}

inline void StrokeCircle(Platform::Ui::Painter2D& painter, Platform::Ui::Vec2 centre, float radius,
                         const Platform::Ui::Color& colour, float width)
{
    painter.BeginPath();
    painter.Arc(centre, radius, 0.0f, kFullTurnDeg);
    painter.ClosePath();
    StrokeWith(painter, colour, width);
}

} // namespace Casino::Games::Pump::PumpArtPaths
