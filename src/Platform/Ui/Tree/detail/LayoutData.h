#pragma once

#include "Platform/Ui/Tree/Geometry.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace Platform::Ui {
class Element;
}

namespace Platform::Ui::detail {

// How one axis of a box is constrained when the layout engine asks for its size.
enum class SizeMode : uint8_t
{
    Exact,      // the size is given (border box)
    AtMost,     // fit the content, but no larger than the given size
    MaxContent, // the content's natural size; the given size is ignored
};

// The question asked of a box: its border-box constraints and the size its percentages refer
// to (the parent's content box, NaN where that is not definite).
struct LayoutKey
{
    float Width = 0;
    float Height = 0;
    SizeMode WidthMode = SizeMode::MaxContent;
    SizeMode HeightMode = SizeMode::MaxContent;
    float OwnerWidth = 0;
    float OwnerHeight = 0;

    [[nodiscard]] static bool SameFloat(float a, float b)
    {
        return a == b || (std::isnan(a) && std::isnan(b));
    }
    [[nodiscard]] bool operator==(const LayoutKey& o) const
    {
        return WidthMode == o.WidthMode && HeightMode == o.HeightMode && SameFloat(Width, o.Width) &&
               SameFloat(Height, o.Height) && SameFloat(OwnerWidth, o.OwnerWidth) &&
               SameFloat(OwnerHeight, o.OwnerHeight);
    }
};

struct CachedSize
{
    LayoutKey Key;
    Vec2 Size;
    bool Valid = false;
};

// One text measurement: the text and every style value the measurer reads, with the width limit.
struct CachedText
{
    std::string Text;
    std::string FontFamily;
    float FontSize = 0;
    float LetterSpacing = 0;
    float MaxWidth = 0;
    uint8_t FontWeight = 0;
    uint8_t FontStyle = 0;
    uint8_t WhiteSpace = 0;
    Vec2 Size;
    bool Valid = false;
};

// The state of an element while its parent lays out its line of flex items (main/cross are the
// parent's axes; sizes are border boxes, margins resolved).
struct FlexItemState
{
    float Basis = 0;
    float MinMain = 0;
    float MaxMain = 0;
    float MinCross = 0;
    float MaxCross = 0;
    float PaddingBorderMain = 0;
    float PaddingBorderCross = 0;
    float CrossGiven = 0; // the cross constraint the item is measured under
    SizeMode CrossGivenMode = SizeMode::MaxContent;
    float Target = 0;  // main size after flexing
    float Clamped = 0; // a flexing round's clamped target
    float Cross = 0;
    float MarginMainStart = 0;
    float MarginMainEnd = 0;
    float MarginCrossStart = 0;
    float MarginCrossEnd = 0;
    float MainPosition = 0;
    float CrossPosition = 0;
    bool AutoMainStart = false;
    bool AutoMainEnd = false;
    bool AutoCrossStart = false;
    bool AutoCrossEnd = false;
    bool CrossExact = false; // Cross is final (definite or stretched), not measured content
    bool Frozen = false;
};

struct FlexLine
{
    std::size_t First = 0; // index range into the container's item list
    std::size_t End = 0;
    float MainUsed = 0; // sum of outer main sizes
    float Cross = 0;
    float CrossOffset = 0;
};

// The layout engine's per-element cache and scratch space.
struct LayoutData
{
    static constexpr std::size_t kMeasureEntries = 8;
    static constexpr std::size_t kTextEntries = 4;

    // Sizes answered for past questions (measurement only), and the question the element's
    // children were last positioned for. Both are dropped when the element is marked dirty.
    std::array<CachedSize, kMeasureEntries> Measures{};
    std::size_t NextMeasure = 0;
    CachedSize Laid;
    // Text sizes survive dirtiness: they are keyed by everything that changes them.
    std::array<CachedText, kTextEntries> Texts{};
    std::size_t NextText = 0;

    // Padding and border of the last layout (left, top, right, bottom), for ContentRect.
    std::array<float, 4> Padding{};
    std::array<float, 4> Border{};
    bool HasBox = false;

    FlexItemState Item;
    // Reused between layouts so a steady tree allocates nothing.
    std::vector<Element*> FlowChildren;
    std::vector<FlexLine> Lines;

    // Times this element's box was computed rather than answered from cache (a test probe).
    uint64_t ComputeCount = 0;

    void Invalidate()
    {
        for (CachedSize& m : Measures)
            m.Valid = false;
        Laid.Valid = false;
    }
};

} // namespace Platform::Ui::detail
