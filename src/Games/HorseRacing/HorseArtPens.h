#pragma once

#include "Feel/Depth/DepthMesh.h"
#include "GameArt/Shared/UnitBox.h"
#include "Platform/Ui/Tree/Geometry.h"
#include "Platform/Ui/Tree/Painter2D.h"

#include <cmath>

// What the horse and its lane share when they read their style and lay down paths.
namespace Casino::Games::HorseRacing::ArtPens {

// A colour whose alpha is 0 or less switches its part off.
[[nodiscard]] inline bool Shows(const Platform::Ui::Color& colour)
{
    return !Client::Feel::DepthMesh::IsEmpty(colour);
}

// The colour's red, green and blue times factor, its alpha kept.
[[nodiscard]] inline Platform::Ui::Color Scaled(const Platform::Ui::Color& colour, float factor)
{
    return {colour.R * factor, colour.G * factor, colour.B * factor, colour.A};
}

// A content box with a finite, positive width and height.
[[nodiscard]] inline bool Paintable(const Platform::Ui::Rect& box)
{
    return std::isfinite(box.Width) && std::isfinite(box.Height) && box.Width > 0 && box.Height > 0;
}

inline void Pen(Platform::Ui::Painter2D& painter, const Platform::Ui::Color& colour, float width,
                Platform::Ui::LineCap cap, Platform::Ui::LineJoin join)
{
    painter.SetStrokeColor(colour);
    painter.SetLineWidth(width);
    painter.SetLineCap(cap);
    painter.SetLineJoin(join);
}

// A filled polygon in unit coordinates.
inline void FillPolygon(Platform::Ui::Painter2D& painter, const Shared::UnitBox& unit,
                        std::initializer_list<Platform::Ui::Vec2> points, const Platform::Ui::Color& colour)
{
    painter.BeginPath();
    unit.Polygon(painter, points);
    painter.SetFillColor(colour);
    painter.Fill();
}

// A straight stroke in unit coordinates.
inline void Line(Platform::Ui::Painter2D& painter, const Shared::UnitBox& unit, Platform::Ui::Vec2 from,
                 Platform::Ui::Vec2 to, const Platform::Ui::Color& colour, float width,
                 Platform::Ui::LineCap cap, Platform::Ui::LineJoin join)
{
    painter.BeginPath();
    painter.MoveTo(unit.At(from));
    painter.LineTo(unit.At(to));
    Pen(painter, colour, width, cap, join);
    painter.Stroke();
}

} // namespace Casino::Games::HorseRacing::ArtPens
