#pragma once

#include "Platform/Ui/Layout/detail/LayoutBox.h"
#include "Platform/Ui/Style/StyleValues.h"
#include "Platform/Ui/Tree/Element.h"
#include "Platform/Ui/Tree/detail/LayoutData.h"

#include <memory>
#include <vector>

namespace Platform::Ui::detail {

[[nodiscard]] inline LayoutData& StateOf(Element& element)
{
    if (!element.LayoutState) element.LayoutState = std::make_unique<LayoutData>();
    return *element.LayoutState;
}

// One flex container's pass, in its own main/cross axes. Sizes named Inner* are of the content
// box; the rest are border boxes.
struct FlexFrame
{
    Element* Node = nullptr;
    const ComputedStyle* Style = nullptr;
    bool IsRow = false;
    bool MainReverse = false;
    bool CrossReverse = false; // wrap-reverse
    bool Wrap = false;
    BoxEdges Padding;
    BoxEdges Border;
    float PaddingBorderMain = 0;
    float PaddingBorderCross = 0;
    SizeMode MainMode = SizeMode::MaxContent;
    SizeMode CrossMode = SizeMode::MaxContent;
    float MainGiven = 0;
    float CrossGiven = 0;
    AxisLimits MainLimits;
    AxisLimits CrossLimits;
    float InnerMain = 0; // available: the limit for Exact and AtMost, NaN for MaxContent
    float InnerCross = 0;
    float OwnerMain = 0; // what the children's percentages refer to: definite or NaN
    float OwnerCross = 0;
    float FinalInnerMain = 0;
    float FinalInnerCross = 0;
    std::vector<Element*>* Items = nullptr;
    std::vector<FlexLine>* Lines = nullptr;

    [[nodiscard]] float OwnerWidth() const { return IsRow ? OwnerMain : OwnerCross; }
    [[nodiscard]] float OwnerHeight() const { return IsRow ? OwnerCross : OwnerMain; }
    [[nodiscard]] LayoutKey Key(float main, SizeMode mainMode, float cross, SizeMode crossMode) const
    {
        if (IsRow) return {main, cross, mainMode, crossMode, OwnerWidth(), OwnerHeight()};
        return {cross, main, crossMode, mainMode, OwnerWidth(), OwnerHeight()};
    }
    [[nodiscard]] float Main(Vec2 size) const { return IsRow ? size.X : size.Y; }
    [[nodiscard]] float Cross(Vec2 size) const { return IsRow ? size.Y : size.X; }
};

// align-self, falling back to the container's align-items; auto means stretch.
[[nodiscard]] inline Align ResolvedAlign(const FlexFrame& f, const ComputedStyle& child)
{
    const Align a = child.AlignSelf == Align::Auto ? f.Style->AlignItems : child.AlignSelf;
    return a == Align::Auto ? Align::Stretch : a;
}

// Auto cross margins take the free space instead of a stretch.
[[nodiscard]] inline bool Stretches(const FlexFrame& f, const ComputedStyle& child, const FlexItemState& it)
{
    return ResolvedAlign(f, child) == Align::Stretch && !it.AutoCrossStart && !it.AutoCrossEnd;
}

} // namespace Platform::Ui::detail
