#pragma once

#include "Platform/Ui/Style/StyleValues.h"

#include <span>

namespace Platform::Ui {

class Element;

// The element's style as the art and screens read it: every value as data, in pixels. Width
// and Height are the laid-out size (NaN before the first layout); lengths given in % resolve
// against the laid-out parent. Elements hidden as probes (display none) still resolve their
// style; their sizes resolve from their declared px values.
class ResolvedStyle
{
public:
    explicit ResolvedStyle(const Element& element) : _element(element) {}

    [[nodiscard]] float Width() const;
    [[nodiscard]] float Height() const;
    [[nodiscard]] float MinWidth() const;
    [[nodiscard]] float MinHeight() const;
    [[nodiscard]] float MaxWidth() const;  // NaN for none
    [[nodiscard]] float MaxHeight() const; // NaN for none
    [[nodiscard]] float Left() const;
    [[nodiscard]] float Top() const;
    [[nodiscard]] float MarginLeft() const;
    [[nodiscard]] float MarginTop() const;
    [[nodiscard]] float MarginRight() const;
    [[nodiscard]] float MarginBottom() const;
    [[nodiscard]] float PaddingLeft() const;
    [[nodiscard]] float PaddingTop() const;
    [[nodiscard]] float PaddingRight() const;
    [[nodiscard]] float PaddingBottom() const;
    [[nodiscard]] float BorderLeftWidth() const;
    [[nodiscard]] float BorderTopWidth() const;
    [[nodiscard]] float BorderRightWidth() const;
    [[nodiscard]] float BorderBottomWidth() const;
    [[nodiscard]] Ui::Color BorderLeftColor() const;
    [[nodiscard]] Ui::Color BorderTopColor() const;
    [[nodiscard]] Ui::Color BorderRightColor() const;
    [[nodiscard]] Ui::Color BorderBottomColor() const;
    [[nodiscard]] float BorderTopLeftRadius() const;
    [[nodiscard]] float BorderTopRightRadius() const;
    [[nodiscard]] float BorderBottomRightRadius() const;
    [[nodiscard]] float BorderBottomLeftRadius() const;
    [[nodiscard]] Ui::Color Color() const;
    [[nodiscard]] Ui::Color BackgroundColor() const;
    [[nodiscard]] Ui::Color BackgroundTintColor() const;
    [[nodiscard]] float FontSize() const;
    [[nodiscard]] float Opacity() const;
    [[nodiscard]] Ui::Display Display() const;
    [[nodiscard]] Ui::Visibility Visibility() const;
    [[nodiscard]] float FlexGrow() const;
    [[nodiscard]] float FlexShrink() const;
    [[nodiscard]] float Rotate() const;
    [[nodiscard]] Vec2 Translate() const; // px
    [[nodiscard]] Vec2 Scale() const;
    // Milliseconds, in the order the sheets list them (empty when none).
    [[nodiscard]] std::span<const float> TransitionDuration() const;
    [[nodiscard]] std::span<const float> TransitionDelay() const;

private:
    const Element& _element;
};

} // namespace Platform::Ui
