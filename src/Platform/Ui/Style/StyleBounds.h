#pragma once

#include "Platform/Ui/Style/StyleValues.h"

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
    static std::optional<float> Clamp(ComputedStyle& style, PropertyId id);
    // The range of id's kind as a warning names it ("0..1"); empty for a property without one.
    [[nodiscard]] static std::string RangeOf(PropertyId id);
    // True the first time a value of id's kind (font size, corner radius, border width, opacity,
    // transition duration) is clamped, false after: one bad sheet value would otherwise be
    // logged per element and per restyle.
    [[nodiscard]] static bool FirstClampOfItsKind(PropertyId id);
    static void ResetForTests();
};

} // namespace Platform::Ui
