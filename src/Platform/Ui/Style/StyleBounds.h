#pragma once

#include "Platform/Ui/Style/StyleValues.h"

#include <cstdint>
#include <optional>
#include <string>

namespace Platform::Ui {

// The ranges a resolved value keeps so the engines that draw it can: Pango takes no negative
// font size and its sizes (px * 1024 in an int) overflow near 2 million px, Cairo takes no
// negative radius or line width, alpha ends at 0 and 1, and no transition runs for less than 0 ms.
class StyleBounds
{
public:
    // Far beyond any screen, far below Pango's limit.
    static constexpr float kMaxFontSizePx = 100'000;

    // Brings property id's field of style into its range and returns the value it had when it
    // was out (the first one of a list); none when it was in range or id has no range.
    static std::optional<float> Clamp(ComputedStyle& style, PropertyId id)
    {
        // Inline: every declaration applied asks, and all but a dozen properties have no range.
        if (!HasRange(id)) return std::nullopt;
        return ClampRanged(style, id);
    }
    [[nodiscard]] static constexpr bool HasRange(PropertyId id) { return KindOf(id) != BoundKind::None; }
    // The range of id's kind as a warning names it ("0..1"); empty for a property without one.
    [[nodiscard]] static std::string RangeOf(PropertyId id);
    // True the first time a value of id's kind (font size, corner radius, border width, opacity,
    // transition duration) is clamped, false after: one bad sheet value would otherwise be
    // logged per element and per restyle.
    [[nodiscard]] static bool FirstClampOfItsKind(PropertyId id);
    static void ResetForTests();

    // The kinds of range, one warning each.
    enum class BoundKind : uint8_t
    {
        None,
        FontSize,
        Radius,
        BorderWidth,
        Opacity,
        Duration,
        Count
    };
    static constexpr BoundKind KindOf(PropertyId id)
    {
        switch (id) {
        case PropertyId::FontSize:
            return BoundKind::FontSize;
        case PropertyId::BorderTopLeftRadius:
        case PropertyId::BorderTopRightRadius:
        case PropertyId::BorderBottomRightRadius:
        case PropertyId::BorderBottomLeftRadius:
            return BoundKind::Radius;
        case PropertyId::BorderLeftWidth:
        case PropertyId::BorderTopWidth:
        case PropertyId::BorderRightWidth:
        case PropertyId::BorderBottomWidth:
            return BoundKind::BorderWidth;
        case PropertyId::Opacity:
            return BoundKind::Opacity;
        case PropertyId::TransitionDuration:
            return BoundKind::Duration;
        default:
            return BoundKind::None;
        }
    }

private:
    static std::optional<float> ClampRanged(ComputedStyle& style, PropertyId id);
};

} // namespace Platform::Ui
