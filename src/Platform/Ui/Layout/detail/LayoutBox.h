#pragma once

#include "Platform/Ui/Style/StyleValues.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Platform::Ui::detail {

inline constexpr float kUnbounded = std::numeric_limits<float>::infinity();

// Four resolved edges of a box (padding, border or margin), in pixels.
struct BoxEdges
{
    float Left = 0, Top = 0, Right = 0, Bottom = 0;

    [[nodiscard]] float Horizontal() const { return Left + Right; }
    [[nodiscard]] float Vertical() const { return Top + Bottom; }
};

// Pixels of a padding or margin; unresolvable (auto, % of an unknown size) counts as none.
[[nodiscard]] inline float EdgeOrZero(const Length& length, float reference)
{
    const float v = length.Resolve(reference);
    return std::isnan(v) ? 0.0f : v;
}

// Percent paddings and margins refer to the parent's content width on every side, as in CSS.
[[nodiscard]] inline BoxEdges ResolvePadding(const ComputedStyle& s, float ownerWidth)
{
    return {std::max(0.0f, EdgeOrZero(s.PaddingLeft, ownerWidth)),
            std::max(0.0f, EdgeOrZero(s.PaddingTop, ownerWidth)),
            std::max(0.0f, EdgeOrZero(s.PaddingRight, ownerWidth)),
            std::max(0.0f, EdgeOrZero(s.PaddingBottom, ownerWidth))};
}

[[nodiscard]] inline BoxEdges ResolveBorder(const ComputedStyle& s)
{
    return {std::max(0.0f, s.BorderLeftWidth), std::max(0.0f, s.BorderTopWidth),
            std::max(0.0f, s.BorderRightWidth), std::max(0.0f, s.BorderBottomWidth)};
}

[[nodiscard]] inline BoxEdges ResolveMargin(const ComputedStyle& s, float ownerWidth)
{
    return {EdgeOrZero(s.MarginLeft, ownerWidth), EdgeOrZero(s.MarginTop, ownerWidth),
            EdgeOrZero(s.MarginRight, ownerWidth), EdgeOrZero(s.MarginBottom, ownerWidth)};
}

// Min and max of one axis of a border box. An auto minimum is zero (no content minimum).
struct AxisLimits
{
    float Min = 0;
    float Max = kUnbounded;

    [[nodiscard]] static AxisLimits Resolve(const Length& min, const Length& max, float reference)
    {
        AxisLimits limits;
        if (const float v = min.Resolve(reference); !std::isnan(v)) limits.Min = std::max(0.0f, v);
        if (const float v = max.Resolve(reference); !std::isnan(v)) limits.Max = std::max(0.0f, v);
        return limits;
    }
    // The minimum wins over the maximum, and no box is smaller than its padding and border.
    [[nodiscard]] float Clamp(float size, float paddingAndBorder) const
    {
        return std::max(std::max(std::min(size, Max), Min), paddingAndBorder);
    }
};

[[nodiscard]] inline AxisLimits WidthLimits(const ComputedStyle& s, float ownerWidth)
{
    return AxisLimits::Resolve(s.MinWidth, s.MaxWidth, ownerWidth);
}

[[nodiscard]] inline AxisLimits HeightLimits(const ComputedStyle& s, float ownerHeight)
{
    return AxisLimits::Resolve(s.MinHeight, s.MaxHeight, ownerHeight);
}

} // namespace Platform::Ui::detail
