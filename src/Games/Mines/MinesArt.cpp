/*
 * Supplies the shared drawing and style helpers of the Mines art as static functions without
 * stored state. Colour and size helpers turn unusable style values into ones that paint nothing,
 * BandGradient combines IsEmpty and CornerInset to shade a rounded shape in slices, and
 * TraceRoundedRect adds an outline to a path the caller has begun. AddInk creates a child element
 * whose style changes trigger a repaint of its owner.
 */
#include "Games/Mines/MinesArt.h"

#include "Platform/Ui/Events/Events.h"
#include "Platform/Ui/Tree/Element.h"
#include "Platform/Ui/Tree/Painter2D.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace Casino::Games::Mines {

using Platform::Ui::Color;
using Platform::Ui::Rect;

namespace {

// Each slice reaches this far into the next one.
constexpr float kSliceOverlap = 1.0f;
constexpr float kHalf = 0.5f;
// Where each corner's quarter arc starts, clockwise from the top right.
constexpr float kCornerStartDeg[] = {270.0f, 0.0f, 90.0f, 180.0f};
constexpr float kQuarterTurnDeg = 90.0f;

} // namespace

bool MinesArt::IsEmpty(const Color& colour)
{
    // Written as a negated "greater than" so that an alpha that is not a number counts as empty
    // too.
    return !(colour.A > EmptyAlpha);
}

Color MinesArt::Fade(const Color& colour, float factor)
{
    const float alpha = colour.A * factor;
    // The finite test comes first because clamping does not remove a NaN; such a product becomes
    // fully transparent.
    return colour.WithAlpha(std::isfinite(alpha) ? std::clamp(alpha, 0.0f, 1.0f) : 0.0f);
}

float MinesArt::Size(float value)
{
    // Infinity is turned into 0 as well, so later arithmetic stays finite.
    return std::isfinite(value) && value > 0 ? value : 0.0f;
}

float MinesArt::CornerInset(const Rect& shape, float radius, float y)
{
    if (!(radius > 0)) return 0;
    // The radius is held to half the shorter side, so opposite corners cannot overlap.
    const float fitted = std::min(radius, std::min(shape.Width, shape.Height) * kHalf);
    if (!(fitted > 0)) return 0;
    const float top = shape.Y, bottom = shape.Y + shape.Height;
    float d = 0;
    if (y < top + fitted)
        d = top + fitted - y;
    else if (y > bottom - fitted)
        d = y - (bottom - fitted);
    else
        return 0;
    d = std::min(d, fitted);
    // Circle geometry, with d the vertical distance from the arc's centre. For a radius of 10 at 4
    // below the top, d is 6, the root of 100 - 36 is 8, and the inset is 2. Holding d to the
    // radius gives heights outside the shape the full inset.
    return fitted - std::sqrt(std::max(fitted * fitted - d * d, 0.0f));
}

void MinesArt::BandGradient(Platform::Ui::Painter2D& painter, const Rect& shape, float radius,
                            const Rect& span, const Color& from, const Color& to, int slices)
{
    if (!(span.Width > 0) || !(span.Height > 0) || slices <= 0) return;
    const float count = static_cast<float>(slices);
    const float e = span.Height / count;
    for (int i = 0; i < slices; ++i) {
        const float at = static_cast<float>(i);
        // The colour is sampled at the slice's middle: four slices use 0.125, 0.375, 0.625 and
        // 0.875 of the way.
        const Color colour = Color::Lerp(from, to, (at + kHalf) / count);
        if (IsEmpty(colour)) continue;
        const float top = span.Y + e * at;
        const float bottom = std::min(top + e + kSliceOverlap, span.Y + span.Height);
        // The larger inset of the two edges is used, since the slice is a plain rectangle and its
        // narrower end decides what fits. The inset is measured on the shape but applied to the
        // span, so their sides need to line up.
        const float inset = std::max(CornerInset(shape, radius, top), CornerInset(shape, radius, bottom));
        const float left = span.X + inset, right = span.X + span.Width - inset;
        if (!(right > left)) continue;
        painter.BeginPath();
        painter.MoveTo({left, top});
        painter.LineTo({right, top});
        painter.LineTo({right, bottom});
        painter.LineTo({left, bottom});
        painter.ClosePath();
        painter.SetFillColor(colour);
        painter.Fill();
    }
}

void MinesArt::TraceRoundedRect(Platform::Ui::Painter2D& painter, const Rect& rect, float radius)
{
    const float x = rect.X, y = rect.Y, w = rect.Width, h = rect.Height;
    // The inner max keeps the upper bound from going below 0 for a negative size, which std::clamp
    // does not allow.
    const float r = std::clamp(Size(radius), 0.0f, std::max(std::min(w, h), 0.0f) * kHalf);
    if (!(r > 0)) {
        painter.MoveTo({x, y});
        painter.LineTo({x + w, y});
        painter.LineTo({x + w, y + h});
        painter.LineTo({x, y + h});
        painter.ClosePath();
        return;
    }
    // The centres are in the same order as kCornerStartDeg, clockwise from the top right; changing
    // one order means changing the other. The straight sides come from each arc joining on to the
    // previous point.
    const Platform::Ui::Vec2 centres[] = {
        {x + w - r, y + r}, {x + w - r, y + h - r}, {x + r, y + h - r}, {x + r, y + r}};
    painter.MoveTo({x + r, y});
    for (std::size_t corner = 0; corner < std::size(centres); ++corner)
        painter.Arc(centres[corner], r, kCornerStartDeg[corner], kCornerStartDeg[corner] + kQuarterTurnDeg);
    painter.ClosePath();
}

std::shared_ptr<Platform::Ui::Element> MinesArt::AddInk(Platform::Ui::Element& owner,
                                                        std::string_view className)
{
    auto ink = std::make_shared<Platform::Ui::Element>();
    ink->AddClass(className);
    ink->SetPickingMode(Platform::Ui::PickingMode::Ignore);
    // The handler lives on the ink, which reaches its owner only while it is the owner's child.
    Platform::Ui::Element* self = ink.get();
    // The handler captures a plain pointer, because a shared one would make the ink keep itself
    // alive. Changes that affect only the transform leave the colours alone and cause no repaint.
    ink->RegisterCallback<Platform::Ui::CustomStyleResolvedEvent>(
        [self](Platform::Ui::CustomStyleResolvedEvent& event) {
            if (event.TransformOnly()) return;
            if (Platform::Ui::Element* parent = self->Parent()) parent->MarkDirtyRepaint();
        });
    owner.Add(ink);
    return ink;
}

} // namespace Casino::Games::Mines
