#include "GameKit/Live/StageBackdrop.h"

#include "Feel/Depth/DepthMesh.h"
#include "Feel/Depth/MeshClip.h"
#include "Platform/Ui/Events/Events.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace Casino::Games::Live {

namespace {

using Client::Feel::DepthMesh;
using Platform::Ui::Color;
using Platform::Ui::Length;
using Platform::Ui::Rect;
using Platform::Ui::Vec2;

bool Usable(float v)
{
    return std::isfinite(v) && v > 0;
}

} // namespace

StageBackdrop::StageBackdrop()
{
    SetPickingMode(Platform::Ui::PickingMode::Ignore);
    Style().SetPosition(Platform::Ui::Position::Absolute);
    Style().SetLeft(Length::Px(0));
    Style().SetTop(Length::Px(0));
    Style().SetRight(Length::Px(0));
    Style().SetBottom(Length::Px(0));
    AddPaintCallback([this](Platform::Ui::MeshGenerationContext& context) { Paint(context); });
    RegisterCallback<Platform::Ui::GeometryChangedEvent>([this](auto&) { MarkDirtyRepaint(); });
    RegisterCallback<Platform::Ui::CustomStyleResolvedEvent>([this](auto&) { MarkDirtyRepaint(); });
}

void StageBackdrop::Paint(Platform::Ui::MeshGenerationContext& context)
{
    const Rect box = LocalBound();
    const auto style = Resolved();
    Draw(context, box.Width, box.Height, style.BackgroundColor(), style.BackgroundTintColor(), style.Color(),
         style.BorderBottomColor());
}

Rect StageBackdrop::PoolSquare(float w, float h)
{
    const float r = kPoolRadius * std::min(w, h);
    return {kPoolFocusX * w - r, kPoolFocusY * h - r, 2 * r, 2 * r};
}

void StageBackdrop::Draw(Platform::Ui::MeshGenerationContext& context, float w, float h, Color top,
                         Color bottom, Color pool, Color edge)
{
    if (!Usable(w) || !Usable(h)) return;
    const float m = std::min(w, h);
    const Rect whole{0, 0, w, h};

    // Wash: a missing end fades from (or to) the other colour, so one colour alone still reads.
    if (!DepthMesh::IsEmpty(top) || !DepthMesh::IsEmpty(bottom)) {
        if (DepthMesh::IsEmpty(top)) top = bottom.WithAlpha(0);
        if (DepthMesh::IsEmpty(bottom)) bottom = top.WithAlpha(0);
        DepthMesh::LinearRamp(context, true, whole, top, bottom);
    }

    // Pool: the radial ramp rings out to its square's far corners, so it is drawn aside and cut
    // at the box; cutting at the square would leave its straight sides showing.
    if (!DepthMesh::IsEmpty(pool)) {
        Platform::Ui::DrawList scratch;
        Platform::Ui::MeshGenerationContext aside(context.VisualElement(), scratch);
        DepthMesh::RadialRamp(aside, PoolSquare(w, h), {0.5f, 0.5f}, pool, pool.WithAlpha(0));
        const std::array<Vec2, 4> box{Vec2{0, 0}, Vec2{w, 0}, Vec2{w, h}, Vec2{0, h}};
        Client::Feel::MeshClip::Into(context, scratch, box);
    }

    // Edges: left, right and bottom bands fading inward from the edge colour.
    if (!DepthMesh::IsEmpty(edge)) {
        const float t = kEdgeBand * m;
        const Color clear = edge.WithAlpha(0);
        DepthMesh::LinearRamp(context, false, Rect{0, 0, t, h}, edge, clear);
        DepthMesh::LinearRamp(context, false, Rect{w - t, 0, t, h}, clear, edge);
        DepthMesh::LinearRamp(context, true, Rect{0, h - t, w, t}, clear, edge);
    }
}

} // namespace Casino::Games::Live
