/*
 * Sizes a tree of boxes by flex rules, each box answering the question "how big are you under
 * these constraints" that its parent asks. Compute is the entry for every box: it answers from the
 * element's cache or runs ComputeBox, which resolves edges and limits, measures text, and hands
 * containers to LayoutContainer. That method sizes the items, which calls Compute again for
 * children whose size depends on content, so the recursion runs through it. Measuring runs only
 * return a size, while performing runs also store box edges and position children. Scratch data
 * lives in each element's own LayoutData, so nested calls on children do not disturb their
 * parent's lists.
 */
#include "Platform/Ui/Layout/FlexLayout.h"

#include "Platform/Ui/Layout/ITextMeasurer.h"
#include "Platform/Ui/Layout/detail/FlexFrame.h"
#include "Platform/Ui/Tree/Element.h"
#include "Platform/Ui/Tree/ElementDetail.h"

#include <algorithm>
#include <cmath>

namespace Platform::Ui {

using detail::AxisLimits;
using detail::BoxEdges;
using detail::FlexFrame;
using detail::LayoutData;
using detail::LayoutKey;
using detail::SizeMode;

namespace {

// A maximum turns an open question into a bounded one.
void Narrow(float& size, SizeMode& mode, const AxisLimits& limits)
{
    // An exact size passes through untouched, because the limits are applied by whoever chose it;
    // ComputeBasis, for example, clamps a definite cross size before asking.
    if (mode == SizeMode::Exact || !std::isfinite(limits.Max)) return;
    // With a maximum of 300, an open question becomes AtMost 300, and AtMost 500 also becomes
    // AtMost 300.
    if (mode == SizeMode::MaxContent) {
        size = limits.Max;
        mode = SizeMode::AtMost;
    } else {
        size = std::min(size, limits.Max);
    }
}

// The border-box size of one axis from its content size and the constraint.
float FitAxis(float innerContent, float given, SizeMode mode, float paddingBorder, const AxisLimits& limits)
{
    // Exact wins over the limits, so a parent's decision is never second-guessed here.
    if (mode == SizeMode::Exact) return given;
    float size = innerContent + paddingBorder;
    if (mode == SizeMode::AtMost) size = std::min(size, given);
    // The limits come after the cut to the offered room, so they have the last word. Content 80
    // with 20 of padding and border under AtMost 90 gives 100, then 90, and only then meets the
    // limits.
    return limits.Clamp(size, paddingBorder);
}

// Room left for content inside padding and border. Open questions yield kUndefined, which callers
// detect with isnan, and edges wider than the box give 0: AtMost 100 with edges of 120 is 0, not
// -20.
float InnerAvailable(float given, SizeMode mode, float paddingBorder)
{
    return mode == SizeMode::MaxContent ? kUndefined : std::max(0.0f, given - paddingBorder);
}

bool IsRowDirection(FlexDirection d)
{
    return d == FlexDirection::Row || d == FlexDirection::RowReverse;
}

// Tells whether a cached measurement was made for this text under the same text styling. The width
// limit is left out on purpose, since MeasureText applies its own rule to it. The string
// comparison comes last so cheaper mismatches end the test first.
bool SameText(const detail::CachedText& c, const std::string& text, const ComputedStyle& s)
{
    return c.Valid && c.FontSize == s.FontSize && c.LetterSpacing == s.LetterSpacing &&
           c.FontWeight == static_cast<uint8_t>(s.FontWeight) &&
           c.FontStyle == static_cast<uint8_t>(s.FontStyle) &&
           c.WhiteSpace == static_cast<uint8_t>(s.WhiteSpace) && c.FontFamily == s.FontFamily &&
           c.Text == text;
}

// Padding on all four sides, top and bottom included, resolves against the owner's width, so one
// percentage here ties the box to it even when its own width is exact.
bool HasPercentPadding(const ComputedStyle& s)
{
    return s.PaddingLeft.Unit == LengthUnit::Percent || s.PaddingTop.Unit == LengthUnit::Percent ||
           s.PaddingRight.Unit == LengthUnit::Percent || s.PaddingBottom.Unit == LengthUnit::Percent;
}

bool IsPercent(const Length& length)
{
    return length.Unit == LengthUnit::Percent;
}

// A box reads its owner's width only through percent paddings and width limits, and its
// owner's height only through percent height limits (its own width and height are resolved
// by its parent); other percentages in it refer to its own content box.
bool ReadsOwnerWidth(const ComputedStyle& s)
{
    return IsPercent(s.PaddingLeft) || IsPercent(s.PaddingTop) || IsPercent(s.PaddingRight) ||
           IsPercent(s.PaddingBottom) || IsPercent(s.MinWidth) || IsPercent(s.MaxWidth);
}

bool ReadsOwnerHeight(const ComputedStyle& s)
{
    return IsPercent(s.MinHeight) || IsPercent(s.MaxHeight);
}

// Drops the owner sizes a box cannot depend on, so a parent's resize, or a parent that learns
// its height between two measures, does not look like a new question to its children.
LayoutKey Normalized(const Element& element, LayoutKey key)
{
    const ComputedStyle& s = element.Computed();
    // Height limits are not consulted for an exact height, so the owner's height cannot change the
    // answer then.
    if (key.HeightMode == SizeMode::Exact || !ReadsOwnerHeight(s)) key.OwnerHeight = kUndefined;
    // An exact width makes percent width limits irrelevant but not percent paddings, which still
    // shape the content box. With MaxWidth 50% and fixed paddings, an exact width therefore drops
    // the owner width.
    if ((key.WidthMode == SizeMode::Exact && !HasPercentPadding(s)) || !ReadsOwnerWidth(s))
        key.OwnerWidth = kUndefined;
    return key;
}

} // namespace

// Both references are kept for the whole run, so the measurer and the list must outlive this
// object. Changes are appended and the list is never cleared here.
FlexLayout::FlexLayout(ITextMeasurer& measurer, std::vector<GeometryChange>& changes)
    : _measurer(measurer), _changes(changes)
{
}

void FlexLayout::LayoutRoot(Element& root, Vec2 size)
{
    // The root has no parent to place it, so its rectangle is set here. Its size is exact on both
    // axes, which is why the result of Compute carries nothing new.
    Place(root, {0, 0, size.X, size.Y});
    (void)Compute(root, LayoutKey{size.X, size.Y, SizeMode::Exact, SizeMode::Exact, size.X, size.Y}, true);
}

Vec2 FlexLayout::Compute(Element& element, const LayoutKey& question, bool perform)
{
    // A fully determined size needs no work unless children must be positioned; this exit touches
    // neither the cache nor the counter.
    if (!perform && question.WidthMode == SizeMode::Exact && question.HeightMode == SizeMode::Exact)
        return {question.Width, question.Height};
    // ComputeBox receives the normalized key too, so a cached result cannot depend on an owner
    // size that the key has dropped.
    const LayoutKey key = Normalized(element, question);
    LayoutData& data = detail::StateOf(element);
    // A finished layout answers both kinds of request, and a hit skips the whole subtree. The key
    // holds no style, text or child data, so the entry is right only as long as Valid is cleared
    // when those change.
    if (data.Laid.Valid && data.Laid.Key == key) return data.Laid.Size;
    // Measured sizes cannot serve a performing run, because the children were not positioned when
    // they were stored.
    if (!perform)
        for (const detail::CachedSize& entry : data.Measures)
            if (entry.Valid && entry.Key == key) return entry.Size;

    ++data.ComputeCount;
    const Vec2 size = ComputeBox(element, key, perform);
    if (perform) {
        data.Laid = {key, size, true};
    } else {
        // The entries form a ring, so a new answer replaces the oldest one.
        data.Measures[data.NextMeasure] = {key, size, true};
        data.NextMeasure = (data.NextMeasure + 1) % LayoutData::kMeasureEntries;
    }
    return size;
}

Vec2 FlexLayout::ComputeBox(Element& element, const LayoutKey& key, bool perform)
{
    const ComputedStyle& s = element.Computed();
    const BoxEdges padding = detail::ResolvePadding(s, key.OwnerWidth);
    const BoxEdges border = detail::ResolveBorder(s);
    // Measuring runs leave the stored edges alone, since they may be asked with a different owner
    // width than the final layout.
    if (perform) {
        LayoutData& data = detail::StateOf(element);
        data.Padding = {padding.Left, padding.Top, padding.Right, padding.Bottom};
        data.Border = {border.Left, border.Top, border.Right, border.Bottom};
        data.HasBox = true;
    }
    const AxisLimits widthLimits = detail::WidthLimits(s, key.OwnerWidth);
    const AxisLimits heightLimits = detail::HeightLimits(s, key.OwnerHeight);
    float width = key.Width, height = key.Height;
    SizeMode widthMode = key.WidthMode, heightMode = key.HeightMode;
    Narrow(width, widthMode, widthLimits);
    Narrow(height, heightMode, heightLimits);
    const float pbWidth = padding.Horizontal() + border.Horizontal();
    const float pbHeight = padding.Vertical() + border.Vertical();

    const std::string* text = element.MeasuredText();
    if (text) {
        // Text keeps its measured size even past the room it was offered (a word longer than
        // the line overflows); only its own min and max bound it.
        if (widthMode != SizeMode::Exact || heightMode != SizeMode::Exact) {
            // One open axis is enough to need a measurement; the exact axis then keeps its given
            // size. The width is already narrowed by its maximum, so text wraps at that limit.
            const Vec2 content = MeasureText(element, *text, InnerAvailable(width, widthMode, pbWidth));
            if (widthMode != SizeMode::Exact) width = widthLimits.Clamp(content.X + pbWidth, pbWidth);
            if (heightMode != SizeMode::Exact) height = heightLimits.Clamp(content.Y + pbHeight, pbHeight);
        }
        if (!perform || element.ChildCount() == 0) return {width, height};
        // Children of a text element sit inside its box without sizing it.
        widthMode = heightMode = SizeMode::Exact;
    }

    FlexFrame f;
    f.Node = &element;
    f.Style = &s;
    f.IsRow = IsRowDirection(s.FlexDirection);
    f.MainReverse =
        s.FlexDirection == FlexDirection::RowReverse || s.FlexDirection == FlexDirection::ColumnReverse;
    f.Wrap = s.FlexWrap != FlexWrap::NoWrap;
    f.CrossReverse = s.FlexWrap == FlexWrap::WrapReverse;
    f.Padding = padding;
    f.Border = border;
    f.PaddingBorderMain = f.IsRow ? pbWidth : pbHeight;
    f.PaddingBorderCross = f.IsRow ? pbHeight : pbWidth;
    f.MainMode = f.IsRow ? widthMode : heightMode;
    f.CrossMode = f.IsRow ? heightMode : widthMode;
    f.MainGiven = f.IsRow ? width : height;
    f.CrossGiven = f.IsRow ? height : width;
    f.MainLimits = f.IsRow ? widthLimits : heightLimits;
    f.CrossLimits = f.IsRow ? heightLimits : widthLimits;
    f.InnerMain = InnerAvailable(f.MainGiven, f.MainMode, f.PaddingBorderMain);
    f.InnerCross = InnerAvailable(f.CrossGiven, f.CrossMode, f.PaddingBorderCross);
    // Only an exact size counts as a base for the children's percentages. Under AtMost 400 the
    // room is known but the final size is not, so the base stays undefined.
    f.OwnerMain = f.MainMode == SizeMode::Exact ? f.InnerMain : kUndefined;
    f.OwnerCross = f.CrossMode == SizeMode::Exact ? f.InnerCross : kUndefined;
    const Vec2 size = LayoutContainer(f, perform);
    return text ? Vec2{width, height} : size;
}

Vec2 FlexLayout::MeasureText(Element& element, const std::string& text, float maxWidth)
{
    const ComputedStyle& s = element.Computed();
    LayoutData& data = detail::StateOf(element);
    for (const detail::CachedText& c : data.Texts) {
        if (!SameText(c, text, s)) continue;
        // An unbounded request has a NaN limit, which never equals itself under ==, hence the
        // dedicated comparison.
        if (LayoutKey::SameFloat(c.MaxWidth, maxWidth)) return c.Size;
        // Text that fits unbounded on its lines fits the same way under any wider limit.
        if (std::isnan(c.MaxWidth) && !std::isnan(maxWidth) && c.Size.X <= maxWidth) return c.Size;
    }
    Vec2 size = _measurer.Measure(text, s, maxWidth);
    // A non-finite or negative result becomes zero before it is cached, so it cannot spread
    // through the sums and maxima of the ancestors.
    if (!std::isfinite(size.X) || size.X < 0) size.X = 0;
    if (!std::isfinite(size.Y) || size.Y < 0) size.Y = 0;
    detail::CachedText& slot = data.Texts[data.NextText];
    data.NextText = (data.NextText + 1) % LayoutData::kTextEntries;
    slot.Text = text;
    slot.FontFamily = s.FontFamily;
    slot.FontSize = s.FontSize;
    slot.LetterSpacing = s.LetterSpacing;
    slot.MaxWidth = maxWidth;
    slot.FontWeight = static_cast<uint8_t>(s.FontWeight);
    slot.FontStyle = static_cast<uint8_t>(s.FontStyle);
    slot.WhiteSpace = static_cast<uint8_t>(s.WhiteSpace);
    slot.Size = size;
    slot.Valid = true;
    return size;
}

Vec2 FlexLayout::LayoutContainer(FlexFrame& f, bool perform)
{
    LayoutData& data = detail::StateOf(*f.Node);
    // The list and the lines are stored in the element and rebuilt by every run on it, measuring
    // ones included, so the frame's pointers to them describe only the current run.
    std::vector<Element*>& items = data.FlowChildren;
    items.clear();
    for (const auto& child : f.Node->Children()) {
        const ComputedStyle& cs = child->Computed();
        if (cs.Display == Display::None || cs.Position == Position::Absolute) continue;
        items.push_back(child.get());
    }
    f.Items = &items;
    f.Lines = &data.Lines;

    // The order of the steps matters: lines break on the clamped bases, flexing needs complete
    // lines, and cross sizes need the final main sizes.
    for (Element* item : items)
        ComputeBasis(f, *item);
    BreakLines(f);
    float contentMain = 0;
    for (detail::FlexLine& line : data.Lines) {
        ResolveFlexibleLengths(f, line);
        contentMain = std::max(contentMain, line.MainUsed);
    }
    // The widest line decides the content size, so shorter lines of a wrapping container have room
    // left over.
    const float mainSize = FitAxis(contentMain, f.MainGiven, f.MainMode, f.PaddingBorderMain, f.MainLimits);
    f.FinalInnerMain = std::max(0.0f, mainSize - f.PaddingBorderMain);

    float contentCross = 0;
    for (detail::FlexLine& line : data.Lines) {
        line.Cross = 0;
        for (std::size_t i = line.First; i < line.End; ++i) {
            ComputeItemCross(f, *items[i]);
            const detail::FlexItemState& it = items[i]->LayoutState->Item;
            // A line is as thick as its largest item with margins: items of 40 with margins 5 and
            // 5, and 45 without, give 50.
            line.Cross = std::max(line.Cross, it.Cross + it.MarginCrossStart + it.MarginCrossEnd);
        }
        contentCross += line.Cross;
    }
    if (!f.Wrap && f.CrossMode == SizeMode::Exact) contentCross = f.InnerCross;
    const float crossSize =
        FitAxis(contentCross, f.CrossGiven, f.CrossMode, f.PaddingBorderCross, f.CrossLimits);
    f.FinalInnerCross = std::max(0.0f, crossSize - f.PaddingBorderCross);
    // A single line always spans the container's cross size.
    if (!f.Wrap && !data.Lines.empty()) data.Lines.front().Cross = f.FinalInnerCross;

    const Vec2 size = f.IsRow ? Vec2{mainSize, crossSize} : Vec2{crossSize, mainSize};
    // Placement reads the item states and lines just computed, so it has to follow before another
    // run on this element overwrites them.
    if (perform) {
        PlaceItems(f);
        PlaceAbsoluteChildren(*f.Node, size, f.Padding, f.Border);
    }
    return size;
}

// Writes a rectangle and records the move with its old and new values. An unchanged rectangle
// leaves no record, and the change holds a weak reference, so the list does not keep elements
// alive.
void FlexLayout::Place(Element& element, const Rect& rect)
{
    const Rect old = element.Layout();
    if (old == rect) return;
    element.SetLayout(rect);
    _changes.push_back({element.weak_from_this(), old, rect});
}

} // namespace Platform::Ui
