/*
 * Finds the main and cross sizes of a container's items in four steps that share each item's
 * FlexItemState. ComputeBasis resets that state and fills in margins, limits, cross constraint and
 * starting size; BreakLines groups the items into index ranges; ResolveFlexibleLengths grows or
 * shrinks each line's items; ComputeItemCross then sizes them across. Target carries the main size
 * through the steps: it is the clamped basis until flexing replaces it, so the steps must run in
 * this order. Only the first and last steps may recurse into a child, through a measuring Compute.
 */
#include "Platform/Ui/Layout/FlexLayout.h"

#include "Platform/Ui/Layout/detail/FlexFrame.h"
#include "Platform/Ui/Tree/Element.h"
#include "Platform/Ui/Tree/ElementDetail.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace Platform::Ui {

using detail::AxisLimits;
using detail::BoxEdges;
using detail::FlexFrame;
using detail::FlexItemState;
using detail::FlexLine;
using detail::SizeMode;

namespace {

// Line breaking tolerates float noise so items that exactly fill a line stay on it.
constexpr float kLineEpsilon = 0.001f;
// Used both to skip flexing when the line already fits and to treat the sum of the clamping
// corrections as zero.
constexpr float kFlexEpsilon = 0.0001f;

// Main size with margins, based on Target: the clamped basis before flexing, the final size after
// it.
float OuterMain(const FlexItemState& it)
{
    return it.Target + it.MarginMainStart + it.MarginMainEnd;
}

// The basis held within the item's limits, without touching Basis itself: basis 50 with minimum 80
// gives 80. Flexing later needs both values.
float Hypothetical(const FlexItemState& it)
{
    return AxisLimits{it.MinMain, it.MaxMain}.Clamp(it.Basis, it.PaddingBorderMain);
}

float ClampMain(const FlexItemState& it, float size)
{
    return AxisLimits{it.MinMain, it.MaxMain}.Clamp(size, it.PaddingBorderMain);
}

} // namespace

void FlexLayout::ComputeBasis(const FlexFrame& f, Element& child)
{
    const ComputedStyle& cs = child.Computed();
    FlexItemState& it = detail::StateOf(child).Item;
    // Clears what an earlier run left behind, such as frozen flags and cross sizes.
    it = {};
    // Margins on all sides, top and bottom too, take the owner's width as their base.
    const BoxEdges margin = detail::ResolveMargin(cs, f.OwnerWidth());
    if (f.IsRow) {
        it.MarginMainStart = margin.Left, it.MarginMainEnd = margin.Right;
        it.AutoMainStart = cs.MarginLeft.IsAuto(), it.AutoMainEnd = cs.MarginRight.IsAuto();
        it.MarginCrossStart = margin.Top, it.MarginCrossEnd = margin.Bottom;
        it.AutoCrossStart = cs.MarginTop.IsAuto(), it.AutoCrossEnd = cs.MarginBottom.IsAuto();
    } else {
        it.MarginMainStart = margin.Top, it.MarginMainEnd = margin.Bottom;
        it.AutoMainStart = cs.MarginTop.IsAuto(), it.AutoMainEnd = cs.MarginBottom.IsAuto();
        it.MarginCrossStart = margin.Left, it.MarginCrossEnd = margin.Right;
        it.AutoCrossStart = cs.MarginLeft.IsAuto(), it.AutoCrossEnd = cs.MarginRight.IsAuto();
    }
    // Reversed axes start at the physical end, so their first margin is the far one.
    if (f.MainReverse) {
        std::swap(it.MarginMainStart, it.MarginMainEnd);
        std::swap(it.AutoMainStart, it.AutoMainEnd);
    }
    // WrapReverse flips only the cross axis, independently of a reversed main axis.
    if (f.CrossReverse) {
        std::swap(it.MarginCrossStart, it.MarginCrossEnd);
        std::swap(it.AutoCrossStart, it.AutoCrossEnd);
    }

    const BoxEdges padding = detail::ResolvePadding(cs, f.OwnerWidth());
    const BoxEdges border = detail::ResolveBorder(cs);
    const float pbWidth = padding.Horizontal() + border.Horizontal();
    const float pbHeight = padding.Vertical() + border.Vertical();
    it.PaddingBorderMain = f.IsRow ? pbWidth : pbHeight;
    it.PaddingBorderCross = f.IsRow ? pbHeight : pbWidth;
    const AxisLimits widthLimits = detail::WidthLimits(cs, f.OwnerWidth());
    const AxisLimits heightLimits = detail::HeightLimits(cs, f.OwnerHeight());
    const AxisLimits& mainLimits = f.IsRow ? widthLimits : heightLimits;
    const AxisLimits& crossLimits = f.IsRow ? heightLimits : widthLimits;
    it.MinMain = mainLimits.Min, it.MaxMain = mainLimits.Max;
    it.MinCross = crossLimits.Min, it.MaxCross = crossLimits.Max;

    // The cross constraint: a definite size, a stretch across a known single line, or the room left.
    const float marginsCross = it.MarginCrossStart + it.MarginCrossEnd;
    const float crossSize = (f.IsRow ? cs.Height : cs.Width).Resolve(f.OwnerCross);
    // NaN means there is no usable size of its own, either unset or without a definite base to
    // resolve against.
    if (!std::isnan(crossSize)) {
        it.CrossGiven = crossLimits.Clamp(crossSize, it.PaddingBorderCross);
        it.CrossGivenMode = SizeMode::Exact;
    } else if (!f.Wrap && f.CrossMode == SizeMode::Exact && detail::Stretches(f, cs, it)) {
        it.CrossGiven = crossLimits.Clamp(f.InnerCross - marginsCross, it.PaddingBorderCross);
        it.CrossGivenMode = SizeMode::Exact;
    } else if (f.CrossMode != SizeMode::MaxContent && !f.IsRow) {
        // Only a width bounds content (text wraps in it); a height is the content's own.
        it.CrossGiven = std::max(0.0f, f.InnerCross - marginsCross);
        it.CrossGivenMode = SizeMode::AtMost;
    } else {
        it.CrossGiven = kUndefined;
        it.CrossGivenMode = SizeMode::MaxContent;
    }

    // The starting size is tried in order: flex basis, then the width or height along the main
    // axis, then the content. Only the last one costs a measurement.
    float basis = cs.FlexBasis.Resolve(f.OwnerMain);
    if (std::isnan(basis)) basis = (f.IsRow ? cs.Width : cs.Height).Resolve(f.OwnerMain);
    if (std::isnan(basis)) {
        // The main axis is left open while the cross constraint found above is passed on, so a
        // column's text item is measured at the width it will wrap in.
        const Vec2 measured =
            Compute(child, f.Key(kUndefined, SizeMode::MaxContent, it.CrossGiven, it.CrossGivenMode), false);
        basis = f.Main(measured);
    }
    // A basis smaller than the item's own edges is raised to them, so the content box never starts
    // out negative.
    it.Basis = std::max(basis, it.PaddingBorderMain);
    it.Target = Hypothetical(it);
}

// Fills lines greedily in item order, each covering the items from First up to but not including
// End. Without items there are no lines at all, so callers must not assume a first one.
void FlexLayout::BreakLines(FlexFrame& f)
{
    std::vector<FlexLine>& lines = *f.Lines;
    const std::vector<Element*>& items = *f.Items;
    lines.clear();
    if (items.empty()) return;
    // Without a known inner size there is nothing to overflow, so everything stays on one line.
    const bool canWrap = f.Wrap && !std::isnan(f.InnerMain);
    FlexLine line;
    float used = 0;
    for (std::size_t i = 0; i < items.size(); ++i) {
        const float outer = OuterMain(items[i]->LayoutState->Item);
        // The index test keeps at least one item on each line, so an oversized item gets its own
        // line instead of leaving an empty one. With 300 available, items of 120, 120 and 100
        // break before the third, as 340 exceeds 300.
        if (canWrap && i > line.First && used + outer > f.InnerMain + kLineEpsilon) {
            line.End = i;
            lines.push_back(line);
            line = FlexLine{};
            line.First = i;
            used = 0;
        }
        used += outer;
    }
    line.End = items.size();
    lines.push_back(line);
}

// Shares a line's free or missing space among its items within their limits. With 400 available,
// bases 100 and 200, grow factors 1 and a maximum of 120 on the first, round one aims at 150 and
// 250; the first is cut to 120 and frozen, and round two gives the second 200 + 80 = 280.
void FlexLayout::ResolveFlexibleLengths(const FlexFrame& f, FlexLine& line)
{
    const std::vector<Element*>& items = *f.Items;
    float hypotheticalSum = 0;
    for (std::size_t i = line.First; i < line.End; ++i)
        hypotheticalSum += OuterMain(items[i]->LayoutState->Item);

    // An open container sizes to its content: it only flexes to reach its minimum or stay in its limit.
    float available = f.InnerMain;
    if (f.MainMode != SizeMode::Exact) {
        const float minInner = std::max(0.0f, f.MainLimits.Min - f.PaddingBorderMain);
        const float maxInner = f.MainMode == SizeMode::AtMost ? f.InnerMain : detail::kUnbounded;
        // The minimum is applied last and wins. A content sum of 250 in room for 200 gives 200 and
        // shrinks the items, while an inner minimum of 300 gives 300 and grows them.
        available = std::max(std::min(hypotheticalSum, maxInner), minInner);
    }
    // Set before the early return, which leaves every item at its clamped basis.
    line.MainUsed = hypotheticalSum;
    if (std::abs(available - hypotheticalSum) < kFlexEpsilon) return;

    // The direction is chosen once from the clamped sizes and holds for all rounds.
    const bool grow = hypotheticalSum < available;
    const auto factor = [&](const Element& e) {
        const ComputedStyle& cs = e.Computed();
        return std::max(0.0f, grow ? cs.FlexGrow : cs.FlexShrink);
    };
    bool anyUnfrozen = false;
    for (std::size_t i = line.First; i < line.End; ++i) {
        FlexItemState& it = items[i]->LayoutState->Item;
        const float hypothetical = it.Target;
        // Items that cannot flex this way keep their clamped size: those with factor zero, and
        // those whose limit already pushed them the other way, such as a basis of 300 cut to 200
        // on a growing line.
        it.Frozen =
            factor(*items[i]) == 0 || (grow && it.Basis > hypothetical) || (!grow && it.Basis < hypothetical);
        anyUnfrozen = anyUnfrozen || !it.Frozen;
    }
    const auto freeSpace = [&] {
        float space = available;
        for (std::size_t i = line.First; i < line.End; ++i) {
            const FlexItemState& it = items[i]->LayoutState->Item;
            // Unfrozen items count with their basis, not Target, because each round shares the
            // space anew from the starting sizes.
            space -= (it.Frozen ? it.Target : it.Basis) + it.MarginMainStart + it.MarginMainEnd;
        }
        return space;
    };
    // Kept from before the first round, since factors summing below one take their fraction of
    // this amount. Two items with grow 0.25 and 100 free get 25 each and leave 50 unused.
    const float initialFree = freeSpace();

    // Each round clamps the items that hit a min or max, freezes them and shares the rest again.
    // Every round freezes at least one item, so the line's length bounds the rounds.
    for (std::size_t round = 0; anyUnfrozen && round <= line.End - line.First; ++round) {
        float remaining = freeSpace();
        float factorSum = 0, scaledShrinkSum = 0;
        for (std::size_t i = line.First; i < line.End; ++i) {
            const FlexItemState& it = items[i]->LayoutState->Item;
            if (it.Frozen) continue;
            factorSum += factor(*items[i]);
            // Shrinking is weighted by basis, so larger items give up more: missing 90 across
            // bases 100 and 200 with equal factors takes 30 and 60.
            scaledShrinkSum += factor(*items[i]) * it.Basis;
        }
        // Factors summing below one share only that fraction of the space.
        if (factorSum < 1 && std::abs(initialFree * factorSum) < std::abs(remaining))
            remaining = initialFree * factorSum;
        float violation = 0;
        for (std::size_t i = line.First; i < line.End; ++i) {
            FlexItemState& it = items[i]->LayoutState->Item;
            if (it.Frozen) continue;
            float target = it.Basis;
            if (grow && factorSum > 0)
                target += remaining * factor(*items[i]) / factorSum;
            else if (!grow && scaledShrinkSum > 0)
                target += remaining * factor(*items[i]) * it.Basis / scaledShrinkSum;
            const float clamped = ClampMain(it, target);
            violation += clamped - target;
            // The unclamped value is stored for now, so the next loop can tell which limit the
            // item hit.
            it.Target = target;
            it.Clamped = clamped;
        }
        anyUnfrozen = false;
        for (std::size_t i = line.First; i < line.End; ++i) {
            FlexItemState& it = items[i]->LayoutState->Item;
            if (it.Frozen) continue;
            const float clamped = it.Clamped;
            // A positive sum means minimums added more than maximums removed, so only items raised
            // to a minimum freeze; a negative sum freezes those cut to a maximum. Near zero the
            // sizes add up and all of them freeze.
            const bool freeze = std::abs(violation) < kFlexEpsilon ||
                                (violation > 0 && clamped > it.Target) ||
                                (violation < 0 && clamped < it.Target);
            it.Target = clamped;
            if (freeze)
                it.Frozen = true;
            else
                anyUnfrozen = true;
        }
    }
    // Summed again because limits or small factors can leave the line shorter or longer than the
    // available space.
    line.MainUsed = 0;
    for (std::size_t i = line.First; i < line.End; ++i)
        line.MainUsed += OuterMain(items[i]->LayoutState->Item);
}

void FlexLayout::ComputeItemCross(const FlexFrame& f, Element& child)
{
    FlexItemState& it = child.LayoutState->Item;
    // A definite or stretched cross size was already clamped in ComputeBasis, so no measurement is
    // needed.
    if (it.CrossGivenMode == SizeMode::Exact) {
        it.Cross = it.CrossGiven;
        it.CrossExact = true;
        return;
    }
    // The main size is now final and passed as exact, so in a row a text item's height reflects
    // the width left after growing or shrinking.
    const Vec2 measured =
        Compute(child, f.Key(it.Target, SizeMode::Exact, it.CrossGiven, it.CrossGivenMode), false);
    it.Cross = f.Cross(measured);
    it.CrossExact = false;
}

} // namespace Platform::Ui
