/*
 * Paints a niche in perspective from flat fills, blooms and a ramp. One Paint call lays it down
 * from back to front: back wall, ceiling light, side walls, floor, rims, then the glow on the
 * floor. Colours and some sizes come from the resolved style on each paint, and a layer whose
 * colour is empty is skipped, so the element keeps no drawing state of its own. The order of the
 * steps decides what covers what.
 */
#include "Games/Cases/VaultAlcoveElement.h"

#include "Feel/Depth/DepthMesh.h"
#include "Platform/Ui/Tree/MeshGenerationContext.h"
#include "Platform/Ui/Tree/PaintedElement.h"
#include "Platform/Ui/Tree/Painter2D.h"

#include <cmath>

namespace Casino::Games::Cases {

using Client::Feel::DepthMesh;
using Platform::Ui::Color;
using Platform::Ui::Painter2D;
using Platform::Ui::Vec2;

namespace {

bool Usable(float v)
{
    return v > 0 && std::isfinite(v);
}

bool Visible(const Color& c)
{
    return !DepthMesh::IsEmpty(c);
}

void FillQuad(Painter2D& painter, const Color& colour, Vec2 a, Vec2 b, Vec2 c, Vec2 d)
{
    painter.SetFillColor(colour);
    painter.BeginPath();
    painter.MoveTo(a);
    painter.LineTo(b);
    painter.LineTo(c);
    painter.LineTo(d);
    painter.ClosePath();
    painter.Fill();
}

} // namespace

VaultAlcoveElement::VaultAlcoveElement()
{
    AddClass(ArtClass);
    SetPickingMode(Platform::Ui::PickingMode::Ignore);
    Platform::Ui::PaintedElement::Wire(
        *this, [this](Platform::Ui::MeshGenerationContext& context) { Paint(context); });
}

std::shared_ptr<VaultAlcoveElement> VaultAlcoveElement::In(Platform::Ui::Element* host)
{
    if (host == nullptr) return nullptr;
    auto alcove = std::make_shared<VaultAlcoveElement>();
    // Index 0 puts the alcove ahead of the children the host already has. Each call makes a new
    // one, so calling twice for a host leaves two.
    host->Insert(0, alcove);
    return alcove;
}

void VaultAlcoveElement::Paint(Platform::Ui::MeshGenerationContext& context) const
{
    const Platform::Ui::Rect box = ContentRect();
    const float w = box.Width;
    const float h = box.Height;
    if (!Usable(w) || !Usable(h)) return;
    const auto style = Resolved();
    const Color wall = style.Color();
    // The back wall is the base for the rest: with an empty text colour the whole niche stays
    // undrawn, whatever the other colours are.
    if (!Visible(wall)) return;
    const float radius = std::max(style.BorderTopLeftRadius(), 0.0f);
    const float x = box.X;
    const float y = box.Y;
    DepthMesh::FillRounded(context, box, radius, wall);

    const Color light = style.BackgroundTintColor();
    if (Visible(light)) DepthMesh::Bloom(context, {x + 0.5f * w, y + 0.06f * h}, 0.78f * w, 0.62f * h, light);

    Painter2D& painter = context.Painter();
    const Color left = style.BorderTopColor();
    // The outer edge runs the full height and the inner edge is shorter, which gives the depth. In
    // a box of 200 by 100 at the origin the corners are (0, 0), (26, 13), (26, 72) and (0, 100).
    if (Visible(left))
        FillQuad(painter, left, {x, y}, {x + WallInset * w, y + WallInset * h},
                 {x + WallInset * w, y + WallFoot * h}, {x, y + h});
    const Color right = style.BorderRightColor();
    if (Visible(right))
        FillQuad(painter, right, {x + w, y}, {x + (1 - WallInset) * w, y + WallInset * h},
                 {x + (1 - WallInset) * w, y + WallFoot * h}, {x + w, y + h});

    const Color floor = style.BorderBottomColor();
    if (Visible(floor)) {
        // The band starts at the height where the walls' inner edges end, 72 in a box 100 high.
        // FloorTop and WallFoot must stay equal for wall and floor to meet there. It spans the
        // full width and so also covers the lower parts of the side walls.
        const Platform::Ui::Rect band{x, y + FloorTop * h, w, (1 - FloorTop) * h};
        DepthMesh::LinearRamp(context, band, DepthMesh::Fade(floor, FloorTopAlpha), floor, true);
    }

    const float rim = style.BorderTopRightRadius();
    const Color rims = style.BorderLeftColor();
    if (Usable(rim) && Visible(rims)) {
        painter.SetLineCap(Platform::Ui::LineCap::Round);
        painter.SetLineWidth(rim);
        // Each line is centred half its width inside the box so the stroke is not cut: a rim of 4
        // in a height of 100 runs at 2 and 98. Both ends stop short by the corner radius, which
        // keeps them off the rounded corners.
        for (const auto& [at, colour] : {std::pair{y + rim / 2, rims},
                                         std::pair{y + h - rim / 2, DepthMesh::Fade(rims, LowerRimAlpha)}}) {
            painter.SetStrokeColor(colour);
            painter.BeginPath();
            painter.MoveTo({x + radius, at});
            painter.LineTo({x + w - radius, at});
            painter.Stroke();
        }
    }

    // Drawn after the floor because the ramp would otherwise cover it.
    if (Visible(right)) DepthMesh::Bloom(context, {x + 0.5f * w, y + 0.9f * h}, 0.34f * w, 0.045f * h, right);
}

} // namespace Casino::Games::Cases
