#pragma once

#include "Feel/Depth/DepthMesh.h"
#include "GameArt/Shared/ArtResize.h"
#include "GameArt/Shared/UnitBox.h"
#include "Platform/Ui/Tree/Geometry.h"
#include "Platform/Ui/Tree/Painter2D.h"

#include <cmath>

namespace Casino::Games::DragonTower::TowerArt {

using Shared::ResizedEnough;
using Shared::UnitBox;

// What the four tower elements share when they read their resolved style and draw from it.

// A colour at or below the kit's empty alpha switches its part off.
[[nodiscard]] inline bool Visible(const Platform::Ui::Color& colour)
{
    return !Client::Feel::DepthMesh::IsEmpty(colour);
}
// The colour with its alpha multiplied by factor and held within 0..1.
[[nodiscard]] inline Platform::Ui::Color Faded(const Platform::Ui::Color& colour, float factor)
{
    return Client::Feel::DepthMesh::Fade(colour, factor);
}
// A style size read as a length: one that is negative or not a number counts as 0.
[[nodiscard]] inline float Size(float value)
{
    return std::isfinite(value) && value > 0 ? value : 0.0f;
}
[[nodiscard]] inline bool IsDrawableBox(const Platform::Ui::Rect& box)
{
    return std::isfinite(box.Width) && std::isfinite(box.Height) && box.Width > 0 && box.Height > 0;
}

// Strokes that do not say otherwise use round caps and round joins.
inline void RoundPen(Platform::Ui::Painter2D& painter, const Platform::Ui::Color& colour, float width)
{
    painter.SetStrokeColor(colour);
    painter.SetLineWidth(width);
    painter.SetLineCap(Platform::Ui::LineCap::Round);
    painter.SetLineJoin(Platform::Ui::LineJoin::Round);
}

// Fills the axis-aligned rectangle from (left, top) to (right, bottom) when it is not empty
// and its colour is not.
inline void FillRect(Platform::Ui::Painter2D& painter, float left, float top, float right, float bottom,
                     const Platform::Ui::Color& colour)
{
    if (!(left < right) || !(top < bottom) || !Visible(colour)) return;
    painter.BeginPath();
    painter.MoveTo({left, top});
    painter.LineTo({right, top});
    painter.LineTo({right, bottom});
    painter.LineTo({left, bottom});
    painter.ClosePath();
    painter.SetFillColor(colour);
    painter.Fill();
}

} // namespace Casino::Games::DragonTower::TowerArt
