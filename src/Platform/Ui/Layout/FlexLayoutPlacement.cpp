/*
 * Turns resolved flex sizes into rectangles relative to the container's border box. PlaceItems
 * works in main and cross axes: it spreads the lines, hands out free space, settles each item's
 * cross size and position in its stored state, and only then converts to x and y.
 * PlaceAbsoluteChildren handles the children outside that flow, working from the padding box and
 * measuring whatever their style leaves open. Both finish a child the same way, with Place
 * followed by Compute at exact sizes, which carries the pass down the tree.
 */
#include "Platform/Ui/Layout/FlexLayout.h"

#include "Platform/Ui/Layout/detail/FlexFrame.h"
#include "Platform/Ui/Tree/Element.h"
#include "Platform/Ui/Tree/ElementDetail.h"

#include <algorithm>
#include <cmath>

namespace Platform::Ui {

using detail::AxisLimits;
using detail::BoxEdges;
using detail::FlexFrame;
using detail::FlexItemState;
using detail::FlexLine;
using detail::LayoutKey;
using detail::SizeMode;

namespace {

// Lead goes before the first item; Between goes after each item, on top of its margins.
struct Spacing
{
    float Lead = 0;
    float Between = 0;
};

// Where justify-content puts the free space of a line of `count` items. Overflowing lines keep
// the distributed modes at the start rather than pushing items out on both sides.
Spacing Justification(Justify justify, float free, std::size_t count)
{
    const float n = static_cast<float>(count);
    switch (justify) {
    case Justify::FlexStart:
        return {};
    // Negative free space is kept here and for FlexEnd: with free = -20 the line starts at -10, so
    // it overflows on both sides.
    case Justify::Center:
        return {free / 2, 0};
    case Justify::FlexEnd:
        return {free, 0};
    case Justify::SpaceBetween:
        // A single item has no gap to fill, and the count check also prevents a division by zero.
        // Three items with 60 free get gaps of 30.
        return free > 0 && count > 1 ? Spacing{0, free / (n - 1)} : Spacing{};
    case Justify::SpaceAround:
        // Each item gets half a gap on either side: three items with 60 free give a lead of 10 and
        // gaps of 20.
        return free > 0 ? Spacing{free / n / 2, free / n} : Spacing{};
    case Justify::SpaceEvenly:
        // The edges count as full gaps, so three items share 60 over four gaps of 15.
        return free > 0 ? Spacing{free / (n + 1), free / (n + 1)} : Spacing{};
    }
    return {};
}

// The cross offset of an item inside its line, before its leading margin.
float CrossOffset(const FlexFrame& f, const ComputedStyle& cs, const FlexItemState& it, float lineCross)
{
    // Goes negative when the item and its margins are larger than the line.
    const float remaining = lineCross - (it.Cross + it.MarginCrossStart + it.MarginCrossEnd);
    // Auto margins override alignment. Two of them center the item, a leading one alone pushes it
    // to the end, and a trailing one alone or an overflow leaves it at the start.
    if (it.AutoCrossStart || it.AutoCrossEnd) {
        if (remaining <= 0 || !it.AutoCrossStart) return 0;
        return it.AutoCrossEnd ? remaining / 2 : remaining;
    }
    switch (detail::ResolvedAlign(f, cs)) {
    case Align::Center:
        return remaining / 2;
    case Align::FlexEnd:
        return remaining;
    default:
        return 0;
    }
}

} // namespace

// Expects the frame's final inner sizes, and for every item a LayoutState with its main size in
// Target. Each line covers the items from First up to, but not including, End.
void FlexLayout::PlaceItems(FlexFrame& f)
{
    std::vector<FlexLine>& lines = *f.Lines;
    const std::vector<Element*>& items = *f.Items;
    if (lines.empty()) return;

    // align-content spreads the lines of a wrapping container over its cross size.
    float crossCursor = 0;
    if (f.Wrap) {
        float linesCross = 0;
        for (const FlexLine& line : lines)
            linesCross += line.Cross;
        // Negative when the lines overflow. Center and FlexEnd then start before the content box,
        // while Stretch never shrinks a line.
        const float extra = f.FinalInnerCross - linesCross;
        switch (f.Style->AlignContent) {
        case Align::Center:
            crossCursor = extra / 2;
            break;
        case Align::FlexEnd:
            crossCursor = extra;
            break;
        // Two lines with 30 extra grow by 15 each. This has to happen before the items are placed,
        // since stretched items take their size from the line.
        case Align::Stretch:
            if (extra > 0)
                for (FlexLine& line : lines)
                    line.Cross += extra / static_cast<float>(lines.size());
            break;
        default:
            break;
        }
    }

    for (FlexLine& line : lines) {
        line.CrossOffset = crossCursor;
        crossCursor += line.Cross;

        float free = f.FinalInnerMain - line.MainUsed;
        int autoMargins = 0;
        for (std::size_t i = line.First; i < line.End; ++i) {
            const FlexItemState& it = items[i]->LayoutState->Item;
            autoMargins += int(it.AutoMainStart) + int(it.AutoMainEnd);
        }
        // Auto main margins absorb all the free space before justify-content sees it: 60 free over
        // three auto margins adds 20 to each. Zeroing free afterwards keeps the same space from
        // being handed out twice.
        if (free > 0 && autoMargins > 0) {
            const float share = free / static_cast<float>(autoMargins);
            for (std::size_t i = line.First; i < line.End; ++i) {
                FlexItemState& it = items[i]->LayoutState->Item;
                if (it.AutoMainStart) it.MarginMainStart += share;
                if (it.AutoMainEnd) it.MarginMainEnd += share;
            }
            free = 0;
        }
        const Spacing spacing = Justification(f.Style->JustifyContent, free, line.End - line.First);
        float mainCursor = spacing.Lead;
        for (std::size_t i = line.First; i < line.End; ++i) {
            const ComputedStyle& cs = items[i]->Computed();
            FlexItemState& it = items[i]->LayoutState->Item;
            // The leading margin is added first, so MainPosition is the edge of the border box
            // rather than of the margin box.
            mainCursor += it.MarginMainStart;
            it.MainPosition = mainCursor;
            mainCursor += it.Target + it.MarginMainEnd + spacing.Between;

            // Stretching must precede the CrossOffset call, which reads it.Cross. An item held
            // back by its maximum keeps some space over and stays at the line's start.
            if (!it.CrossExact && detail::Stretches(f, cs, it))
                it.Cross = AxisLimits{it.MinCross, it.MaxCross}.Clamp(
                    line.Cross - it.MarginCrossStart - it.MarginCrossEnd, it.PaddingBorderCross);
            it.CrossPosition = line.CrossOffset + CrossOffset(f, cs, it, line.Cross) + it.MarginCrossStart;
        }
    }

    // Positions up to here count from the content box; these offsets move them to the container's
    // border box.
    const float contentLeft = f.Border.Left + f.Padding.Left;
    const float contentTop = f.Border.Top + f.Padding.Top;
    for (Element* child : items) {
        const FlexItemState& it = child->LayoutState->Item;
        // Reversal mirrors the finished position: in an inner size of 300, an item of 50 at 0
        // lands at 250. The steps above therefore need no reversed case.
        const float main = f.MainReverse ? f.FinalInnerMain - it.MainPosition - it.Target : it.MainPosition;
        const float cross =
            f.CrossReverse ? f.FinalInnerCross - it.CrossPosition - it.Cross : it.CrossPosition;
        const float mainSize = it.Target, crossSize = it.Cross;
        const Rect rect = f.IsRow ? Rect{contentLeft + main, contentTop + cross, mainSize, crossSize}
                                  : Rect{contentLeft + cross, contentTop + main, crossSize, mainSize};
        // The rectangle goes first so the report lists this child before its own children.
        Place(*child, rect);
        (void)Compute(*child, f.Key(mainSize, SizeMode::Exact, crossSize, SizeMode::Exact), true);
    }
}

// Takes size as the node's border box. NaN stands for an offset or size that the style leaves
// open, and it decides which rule applies on each axis.
void FlexLayout::PlaceAbsoluteChildren(Element& node, Vec2 size, const BoxEdges& padding,
                                       const BoxEdges& border)
{
    // Offsets and percentages refer to the padding box.
    const float boxWidth = std::max(0.0f, size.X - border.Horizontal());
    const float boxHeight = std::max(0.0f, size.Y - border.Vertical());
    for (const auto& childPtr : node.Children()) {
        Element& child = *childPtr;
        const ComputedStyle& cs = child.Computed();
        if (cs.Display == Display::None || cs.Position != Position::Absolute) continue;
        const BoxEdges margin = detail::ResolveMargin(cs, boxWidth);
        const BoxEdges childPadding = detail::ResolvePadding(cs, boxWidth);
        const BoxEdges childBorder = detail::ResolveBorder(cs);
        const float left = cs.Left.Resolve(boxWidth), right = cs.Right.Resolve(boxWidth);
        const float top = cs.Top.Resolve(boxHeight), bottom = cs.Bottom.Resolve(boxHeight);

        float width = cs.Width.Resolve(boxWidth);
        // Two opposite offsets fix an open width: a box of 200 with left 10, right 20 and no
        // margins gives 170. An explicit width takes precedence.
        if (std::isnan(width) && !std::isnan(left) && !std::isnan(right))
            width = boxWidth - left - right - margin.Horizontal();
        // The clamp also lifts a negative result, from offsets wider than the box, to at least
        // padding plus border.
        if (!std::isnan(width))
            width = detail::WidthLimits(cs, boxWidth)
                        .Clamp(width, childPadding.Horizontal() + childBorder.Horizontal());
        float height = cs.Height.Resolve(boxHeight);
        if (std::isnan(height) && !std::isnan(top) && !std::isnan(bottom))
            height = boxHeight - top - bottom - margin.Vertical();
        if (!std::isnan(height))
            height = detail::HeightLimits(cs, boxHeight)
                         .Clamp(height, childPadding.Vertical() + childBorder.Vertical());

        // Only the open axis is measured by content; a known one is passed as exact, so the
        // content is measured against it.
        if (std::isnan(width) || std::isnan(height)) {
            const LayoutKey measure{width,
                                    height,
                                    std::isnan(width) ? SizeMode::MaxContent : SizeMode::Exact,
                                    std::isnan(height) ? SizeMode::MaxContent : SizeMode::Exact,
                                    boxWidth,
                                    boxHeight};
            const Vec2 measured = Compute(child, measure, false);
            if (std::isnan(width)) width = measured.X;
            if (std::isnan(height)) height = measured.Y;
        }

        // Without offsets an absolute box sits at the start of the content box.
        float x = border.Left + padding.Left + margin.Left;
        // Left wins when both offsets are set. With right alone the box is placed from the far
        // edge: border 2, box 200, right 10, width 50 and no margin give x = 142. This needs the
        // final width, hence the measuring first.
        if (!std::isnan(left))
            x = border.Left + left + margin.Left;
        else if (!std::isnan(right))
            x = border.Left + boxWidth - right - margin.Right - width;
        float y = border.Top + padding.Top + margin.Top;
        if (!std::isnan(top))
            y = border.Top + top + margin.Top;
        else if (!std::isnan(bottom))
            y = border.Top + boxHeight - bottom - margin.Bottom - height;

        Place(child, {x, y, width, height});
        (void)Compute(child, LayoutKey{width, height, SizeMode::Exact, SizeMode::Exact, boxWidth, boxHeight},
                      true);
    }
}

} // namespace Platform::Ui
