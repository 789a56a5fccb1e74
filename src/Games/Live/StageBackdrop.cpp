/*
 * Paints a full-size backdrop in three layers, back to front: a vertical wash, a round pool of
 * light and fading edge bands. Paint takes the size from the local bounds and four colours from
 * the resolved style, then hands them to Draw, which skips a layer whose colours are empty.
 * Changes of geometry or custom style ask for a repaint, so no colour or size is stored.
 */
#include "Games/Live/StageBackdrop.h"

#include "Client/Feel/Depth/DepthMesh.h"
#include "Client/Feel/Depth/MeshClip.h"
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
    // The finite test is needed because infinity also passes v > 0.
    return std::isfinite(v) && v > 0;
}

} // namespace

StageBackdrop::StageBackdrop()
{
    // It covers its whole parent, so it must not take pointer events meant for other elements.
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

void StageBackdrop::Draw(Platform::Ui::MeshGenerationContext& context, float w, float h, Color top,
                         Color bottom, Color pool, Color edge)
{
    if (!Usable(w) || !Usable(h)) return;
    const float m = std::min(w, h);
    const Rect whole{0, 0, w, h};

    // Wash: a missing end fades from (or to) the other colour, so one colour alone still reads.
    if (!DepthMesh::IsEmpty(top) || !DepthMesh::IsEmpty(bottom)) {
        // The order is sound because at least one end is set: an empty top borrows the bottom's
        // hue at alpha 0, and otherwise the bottom borrows the top's.
        if (DepthMesh::IsEmpty(top)) top = bottom.WithAlpha(0);
        if (DepthMesh::IsEmpty(bottom)) bottom = top.WithAlpha(0);
        DepthMesh::LinearRamp(context, true, whole, top, bottom);
    }

    // Pool: the radial ramp rings out past its square, so it is drawn aside and cut to the
    // square's part inside the box.
    if (!DepthMesh::IsEmpty(pool)) {
        // Scaling by the shorter side keeps the pool round in a wide or tall box.
        const float r = kPoolRadius * m;
        const Rect square{kPoolFocusX * w - r, kPoolFocusY * h - r, 2 * r, 2 * r};
        Platform::Ui::DrawList scratch;
        Platform::Ui::MeshGenerationContext aside(context.VisualElement(), scratch);
        DepthMesh::RadialRamp(aside, square, {0.5f, 0.5f}, pool, pool.WithAlpha(0));
        const float left = std::max(square.X, 0.0f);
        const float topY = std::max(square.Y, 0.0f);
        const float right = std::min(square.X + square.Width, w);
        const float bottomY = std::min(square.Y + square.Height, h);
        // A square wholly outside the box leaves right <= left or bottomY <= topY, and nothing is
        // drawn.
        if (right > left && bottomY > topY) {
            const std::array<Vec2, 4> cut{Vec2{left, topY}, Vec2{right, topY}, Vec2{right, bottomY},
                                          Vec2{left, bottomY}};
            Client::Feel::MeshClip::Into(context, scratch, cut);
        }
    }

    // Edges: left, right and bottom bands fading inward from the edge colour.
    if (!DepthMesh::IsEmpty(edge)) {
        const float t = kEdgeBand * m;
        const Color clear = edge.WithAlpha(0);
        // The side bands run the full height and the bottom band the full width, so they overlap
        // in the lower corners and the edge colour builds up there.
        DepthMesh::LinearRamp(context, false, Rect{0, 0, t, h}, edge, clear);
        DepthMesh::LinearRamp(context, false, Rect{w - t, 0, t, h}, clear, edge);
        DepthMesh::LinearRamp(context, true, Rect{0, h - t, w, t}, clear, edge);
    }
}

} // namespace Casino::Games::Live
