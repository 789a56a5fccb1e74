#pragma once

#include "Platform/Ui/Style/StyleValues.h"
#include "Platform/Ui/Tree/Geometry.h"

#include <algorithm>
#include <string_view>

namespace Platform::Ui {

// Measures plain text (never markup) in a style's font. Width NaN means unbounded; wrapping
// follows the style's white-space.
class ITextMeasurer
{
public:
    virtual ~ITextMeasurer() = default;
    [[nodiscard]] virtual Vec2 Measure(std::string_view text, const ComputedStyle& style, float maxWidth) = 0;
};

} // namespace Platform::Ui

namespace Platform::Ui {

// A font-free stand-in: each code point is 0.55 em wide plus the letter spacing, lines 1.2 em
// high, no wrapping.
// Panels use it when no real measurer is given, so logic tests lay out text deterministically.
class ApproximateTextMeasurer final : public ITextMeasurer
{
public:
    static constexpr float kAdvanceEm = 0.55f;
    static constexpr float kLineEm = 1.2f;
    [[nodiscard]] Vec2 Measure(std::string_view text, const ComputedStyle& style, float maxWidth) override
    {
        (void)maxWidth;
        std::size_t codePoints = 0;
        for (unsigned char c : text)
            if ((c & 0xC0) != 0x80) ++codePoints;
        // Letter spacing follows every code point, as the painter's measurer counts it.
        const float advance = style.FontSize * kAdvanceEm + style.LetterSpacing;
        return {std::max(static_cast<float>(codePoints) * advance, 0.0f), style.FontSize * kLineEm};
    }
};

} // namespace Platform::Ui
