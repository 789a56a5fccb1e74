#include "Platform/Ui/Tree/Element.h"

#include "Platform/Ui/Layout/detail/LayoutBox.h"
#include "Platform/Ui/Tree/ElementDetail.h"

#include <algorithm>
#include <cmath>

namespace Platform::Ui {

namespace {

// Before the first layout sizes are NaN; transforms read them as zero so nothing turns NaN.
float FiniteOrZero(float v)
{
    return std::isfinite(v) ? v : 0.0f;
}

float LengthOrZero(const Length& length, float reference)
{
    return FiniteOrZero(length.Resolve(reference));
}

// Shrinks a size by the edges, keeping NaN (not laid out yet) as NaN.
float Inset(float size, float edges)
{
    return std::isnan(size) ? size : std::max(0.0f, size - edges);
}

} // namespace

Rect Element::PaddingRect() const
{
    detail::BoxEdges border = detail::ResolveBorder(_computed);
    if (LayoutState && LayoutState->HasBox) {
        const auto& b = LayoutState->Border;
        border = {b[0], b[1], b[2], b[3]};
    }
    return {border.Left, border.Top, Inset(_layout.Width, border.Horizontal()),
            Inset(_layout.Height, border.Vertical())};
}

Rect Element::ContentRect() const
{
    detail::BoxEdges padding, border;
    if (LayoutState && LayoutState->HasBox) {
        const auto& p = LayoutState->Padding;
        const auto& b = LayoutState->Border;
        padding = {p[0], p[1], p[2], p[3]};
        border = {b[0], b[1], b[2], b[3]};
    } else {
        // Never laid out (hidden from the start): percentages refer to the parent as layout would.
        const float ownerWidth = _parent ? _parent->ContentRect().Width : kUndefined;
        padding = detail::ResolvePadding(_computed, ownerWidth);
        border = detail::ResolveBorder(_computed);
    }
    return {border.Left + padding.Left, border.Top + padding.Top,
            Inset(_layout.Width, border.Horizontal() + padding.Horizontal()),
            Inset(_layout.Height, border.Vertical() + padding.Vertical())};
}

Transform2D Element::LocalTransform() const
{
    const Transform2D position = Transform2D::Translation(FiniteOrZero(_layout.X), FiniteOrZero(_layout.Y));
    const ComputedStyle& s = _computed;
    const float width = FiniteOrZero(_layout.Width), height = FiniteOrZero(_layout.Height);
    const float translateX = LengthOrZero(s.TranslateX, width),
                translateY = LengthOrZero(s.TranslateY, height);
    const bool rotates = s.Rotate != 0 && std::isfinite(s.Rotate);
    const bool scales = s.ScaleX != 1 || s.ScaleY != 1;
    if (!rotates && !scales)
        return Transform2D::Translation(position.E + translateX, position.F + translateY);

    const float originX = LengthOrZero(s.TransformOriginX, width),
                originY = LengthOrZero(s.TransformOriginY, height);
    Transform2D about = Transform2D::Translation(originX + translateX, originY + translateY);
    if (rotates) about = about * Transform2D::Rotation(s.Rotate);
    if (scales) about = about * Transform2D::Scaling(FiniteOrZero(s.ScaleX), FiniteOrZero(s.ScaleY));
    return position * about * Transform2D::Translation(-originX, -originY);
}

Transform2D Element::WorldTransform() const
{
    Transform2D world = LocalTransform();
    for (const Element* p = _parent; p; p = p->_parent)
        world = p->LocalTransform() * world;
    return world;
}

Rect Element::WorldBound() const
{
    const Rect local{0, 0, FiniteOrZero(_layout.Width), FiniteOrZero(_layout.Height)};
    return WorldTransform().ApplyBounds(local);
}

Vec2 Element::WorldToLocal(Vec2 p) const
{
    return WorldTransform().Inverse().Apply(p);
}

Vec2 Element::LocalToWorld(Vec2 p) const
{
    return WorldTransform().Apply(p);
}

Rect Element::ChangeCoordinatesTo(const Element& destination, const Rect& rect) const
{
    return (destination.WorldTransform().Inverse() * WorldTransform()).ApplyBounds(rect);
}

Vec2 Element::ChangeCoordinatesTo(const Element& destination, Vec2 point) const
{
    return (destination.WorldTransform().Inverse() * WorldTransform()).Apply(point);
}

} // namespace Platform::Ui
