/*
 * Forces style values into the ranges declared by StyleBounds and tells the caller what was
 * changed. KindOf picks the range, ClampRanged finds the matching field and edits it in place, and
 * the old value is returned for a message that RangeOf can complete. FirstClampOfItsKind keeps one
 * flag per kind for the life of the process, so tests that depend on it need ResetForTests first.
 */
#include "Platform/Ui/Style/StyleBounds.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <utility>

namespace Platform::Ui {

namespace {

using P = PropertyId;

using BoundKind = StyleBounds::BoundKind;

// UI thread only, like the rest of the toolkit.
std::array<bool, std::size_t(BoundKind::Count)>& Warned()
{
    static std::array<bool, std::size_t(BoundKind::Count)> warned{};
    return warned;
}

// The value brought into [low, high] (NaN to low); its old value when it moved.
std::optional<float> Bring(float& value, float low, float high)
{
    // NaN is handled apart because std::clamp would return it unchanged.
    const float bounded = std::isnan(value) ? low : std::clamp(value, low, high);
    // NaN equals nothing, so a replaced NaN is reported as a change too. For example 1.5 in 0..1
    // stores 1 and returns 1.5, while 0.5 returns none.
    if (bounded == value) return std::nullopt;
    const float was = value;
    value = bounded;
    return was;
}

std::optional<float> BringLength(Length& length, float low, float high)
{
    // Auto and none carry no number to bound and are left as they are.
    if (length.Unit != LengthUnit::Px && length.Unit != LengthUnit::Percent) return std::nullopt;
    return Bring(length.Value, low, high);
}

float* BorderWidth(ComputedStyle& s, PropertyId id)
{
    switch (id) {
    case P::BorderLeftWidth:
        return &s.BorderLeftWidth;
    case P::BorderTopWidth:
        return &s.BorderTopWidth;
    case P::BorderRightWidth:
        return &s.BorderRightWidth;
    // The default stands for the bottom side, so the caller must already know that id is a border
    // width; ClampRanged does, through KindOf.
    default:
        return &s.BorderBottomWidth;
    }
}

Length* Radius(ComputedStyle& s, PropertyId id)
{
    switch (id) {
    case P::BorderTopLeftRadius:
        return &s.BorderTopLeftRadius;
    case P::BorderTopRightRadius:
        return &s.BorderTopRightRadius;
    case P::BorderBottomRightRadius:
        return &s.BorderBottomRightRadius;
    default:
        return &s.BorderBottomLeftRadius;
    }
}

} // namespace

std::optional<float> StyleBounds::ClampRanged(ComputedStyle& style, PropertyId id)
{
    constexpr float kUnbounded = std::numeric_limits<float>::infinity();
    switch (StyleBounds::KindOf(id)) {
    case BoundKind::FontSize:
        return Bring(style.FontSize, 0, kMaxFontSizePx);
    case BoundKind::Radius:
        return BringLength(*Radius(style, id), 0, kUnbounded);
    case BoundKind::BorderWidth:
        return Bring(*BorderWidth(style, id), 0, kUnbounded);
    case BoundKind::Opacity:
        return Bring(style.Opacity, 0, 1);
    case BoundKind::Duration: {
        std::optional<float> first;
        for (float& duration : style.TransitionDuration) {
            const auto was = Bring(duration, 0, kUnbounded);
            // Every entry is clamped but only the first old value is kept: -5, 100, -2 becomes 0,
            // 100, 0 and returns -5.
            if (!first) first = was;
        }
        return first;
    }
    case BoundKind::None:
    case BoundKind::Count:
        break;
    }
    return std::nullopt;
}

std::string StyleBounds::RangeOf(PropertyId id)
{
    switch (StyleBounds::KindOf(id)) {
    case BoundKind::FontSize: {
        // The fixed format gives 100000, which fits the buffer; the shortest form would print
        // 1e+05.
        std::array<char, 16> max{};
        const auto end =
            std::to_chars(max.data(), max.data() + max.size(), kMaxFontSizePx, std::chars_format::fixed);
        return "0.." + std::string(max.data(), end.ptr) + "px";
    }
    case BoundKind::Radius:
    case BoundKind::BorderWidth:
        return "0 or more";
    case BoundKind::Opacity:
        return "0..1";
    case BoundKind::Duration:
        return "0ms or more";
    case BoundKind::None:
    case BoundKind::Count:
        break;
    }
    return {};
}

bool StyleBounds::FirstClampOfItsKind(PropertyId id)
{
    const BoundKind kind = StyleBounds::KindOf(id);
    if (kind == BoundKind::None) return false;
    bool& warned = Warned()[std::size_t(kind)];
    // Reads the flag and sets it in one step, so asking counts as the warning.
    return !std::exchange(warned, true);
}

void StyleBounds::ResetForTests()
{
    Warned() = {};
}

} // namespace Platform::Ui
