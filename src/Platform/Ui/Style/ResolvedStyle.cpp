/*
 * Answers queries about one element's style by combining its computed style, its own layout box
 * and the content box of its parent. Nothing is cached, so each call reads the state of that
 * moment, and the element must outlive the object that refers to it. Percent sizes, offsets,
 * margins and paddings pass through Horizontal or Vertical and depend on the parent; radii and
 * translation depend on the element's own box. Colours, flex factors and the like are handed on as
 * computed. Percentages and laid-out sizes are meaningful only after a layout has run.
 */
#include "Platform/Ui/Style/ResolvedStyle.h"

#include "Platform/Ui/Tree/Element.h"

#include <algorithm>

namespace Platform::Ui {

namespace {

// The parent's laid-out content box: the reference of percentages (NaN before layout).
Vec2 ParentContentSize(const Element& element)
{
    const Element* parent = element.Parent();
    // The root has no containing box, so its percentages resolve against an undefined reference
    // rather than against zero, which would look like a real size.
    if (!parent) return {kUndefined, kUndefined};
    const Rect content = parent->ContentRect();
    return {content.Width, content.Height};
}

float Horizontal(const Element& e, const Length& l)
{
    // The tree is consulted only for a percentage. Other units get a reference of 0, so a px
    // length is the same before and after layout.
    return l.Unit == LengthUnit::Percent ? l.Resolve(ParentContentSize(e).X) : l.Resolve(0);
}

float Vertical(const Element& e, const Length& l)
{
    return l.Unit == LengthUnit::Percent ? l.Resolve(ParentContentSize(e).Y) : l.Resolve(0);
}

// A probe hidden with display none (or inside one) is never laid out.
bool IsUndisplayed(const Element& element)
{
    // The walk starts at the element and goes up to the root, because a child of a hidden ancestor
    // can have a visible Display of its own and still have no box. The cost grows with the depth
    // of the tree.
    for (const Element* e = &element; e; e = e->Parent())
        if (e->Computed().Display == Display::None) return true;
    return false;
}

float DeclaredPx(const Length& l)
{
    // A percent or auto size has no pixel value without a layout, so it comes back undefined
    // instead of as its raw number: 50% must not read as 50 px.
    return l.Unit == LengthUnit::Px ? l.Value : kUndefined;
}

float NonNegative(float v)
{
    // The argument order matters for NaN: the comparison inside std::max is false, so the first
    // argument is returned and an undefined width stays NaN instead of turning into 0.
    return std::max(v, 0.0f);
}

} // namespace

float ResolvedStyle::Width() const
{
    // The hidden case is tested first because the layout box says nothing about an element that is
    // not laid out.
    if (IsUndisplayed(_element)) return DeclaredPx(_element.Computed().Width);
    return _element.Layout().Width;
}

float ResolvedStyle::Height() const
{
    if (IsUndisplayed(_element)) return DeclaredPx(_element.Computed().Height);
    return _element.Layout().Height;
}

float ResolvedStyle::MinWidth() const
{
    return Horizontal(_element, _element.Computed().MinWidth);
}
float ResolvedStyle::MinHeight() const
{
    return Vertical(_element, _element.Computed().MinHeight);
}
float ResolvedStyle::MaxWidth() const
{
    return Horizontal(_element, _element.Computed().MaxWidth);
}
float ResolvedStyle::MaxHeight() const
{
    return Vertical(_element, _element.Computed().MaxHeight);
}

float ResolvedStyle::Left() const
{
    const Length& l = _element.Computed().Left;
    // With auto there is no declared offset to resolve, so the position the layout gave the
    // element is reported instead.
    return l.IsAuto() ? _element.Layout().X : Horizontal(_element, l);
}

float ResolvedStyle::Top() const
{
    const Length& l = _element.Computed().Top;
    return l.IsAuto() ? _element.Layout().Y : Vertical(_element, l);
}

// Margins and paddings in % take the parent's width on both axes, as in CSS.
float ResolvedStyle::MarginLeft() const
{
    return Horizontal(_element, _element.Computed().MarginLeft);
}
float ResolvedStyle::MarginTop() const
{
    // Horizontal is deliberate for a vertical side: with a parent content box of 400 by 100, a top
    // margin of 10% is 40, not 10.
    return Horizontal(_element, _element.Computed().MarginTop);
}
float ResolvedStyle::MarginRight() const
{
    return Horizontal(_element, _element.Computed().MarginRight);
}
float ResolvedStyle::MarginBottom() const
{
    return Horizontal(_element, _element.Computed().MarginBottom);
}
float ResolvedStyle::PaddingLeft() const
{
    return Horizontal(_element, _element.Computed().PaddingLeft);
}
float ResolvedStyle::PaddingTop() const
{
    return Horizontal(_element, _element.Computed().PaddingTop);
}
float ResolvedStyle::PaddingRight() const
{
    return Horizontal(_element, _element.Computed().PaddingRight);
}
float ResolvedStyle::PaddingBottom() const
{
    return Horizontal(_element, _element.Computed().PaddingBottom);
}

float ResolvedStyle::BorderLeftWidth() const
{
    return NonNegative(_element.Computed().BorderLeftWidth);
}
float ResolvedStyle::BorderTopWidth() const
{
    return NonNegative(_element.Computed().BorderTopWidth);
}
float ResolvedStyle::BorderRightWidth() const
{
    return NonNegative(_element.Computed().BorderRightWidth);
}
float ResolvedStyle::BorderBottomWidth() const
{
    return NonNegative(_element.Computed().BorderBottomWidth);
}
Color ResolvedStyle::BorderLeftColor() const
{
    return _element.Computed().BorderLeftColor;
}
Color ResolvedStyle::BorderTopColor() const
{
    return _element.Computed().BorderTopColor;
}
Color ResolvedStyle::BorderRightColor() const
{
    return _element.Computed().BorderRightColor;
}
Color ResolvedStyle::BorderBottomColor() const
{
    return _element.Computed().BorderBottomColor;
}

// Radii in % take the element's own width, the reference the painter uses for its corners.
float ResolvedStyle::BorderTopLeftRadius() const
{
    // Width is the reference for both directions of a corner, so 50% on a 200 by 80 element gives
    // 100, not 40.
    return _element.Computed().BorderTopLeftRadius.Resolve(_element.Layout().Width);
}
float ResolvedStyle::BorderTopRightRadius() const
{
    return _element.Computed().BorderTopRightRadius.Resolve(_element.Layout().Width);
}
float ResolvedStyle::BorderBottomRightRadius() const
{
    return _element.Computed().BorderBottomRightRadius.Resolve(_element.Layout().Width);
}
float ResolvedStyle::BorderBottomLeftRadius() const
{
    return _element.Computed().BorderBottomLeftRadius.Resolve(_element.Layout().Width);
}

// The return type is looked up before the class scope begins, so it names the namespace's type.
// Inside the class the same word means this method, which is why the header writes Ui::Color.
Color ResolvedStyle::Color() const
{
    return _element.Computed().Color;
}
Color ResolvedStyle::BackgroundColor() const
{
    return _element.Computed().BackgroundColor;
}
Color ResolvedStyle::BackgroundTintColor() const
{
    return _element.Computed().BackgroundTintColor;
}
float ResolvedStyle::FontSize() const
{
    return _element.Computed().FontSize;
}
float ResolvedStyle::Opacity() const
{
    return _element.Computed().Opacity;
}
Display ResolvedStyle::Display() const
{
    return _element.Computed().Display;
}
Visibility ResolvedStyle::Visibility() const
{
    return _element.Computed().Visibility;
}
float ResolvedStyle::FlexGrow() const
{
    return _element.Computed().FlexGrow;
}
float ResolvedStyle::FlexShrink() const
{
    return _element.Computed().FlexShrink;
}
float ResolvedStyle::Rotate() const
{
    return _element.Computed().Rotate;
}

Vec2 ResolvedStyle::Translate() const
{
    // Percentages take the element's own laid-out size.
    const ComputedStyle& s = _element.Computed();
    // Each axis has its own reference, unlike the radii: 50% on both axes of a 200 by 80 element
    // moves it by 100 and 40.
    return {s.TranslateX.Resolve(_element.Layout().Width), s.TranslateY.Resolve(_element.Layout().Height)};
}

Vec2 ResolvedStyle::Scale() const
{
    return {_element.Computed().ScaleX, _element.Computed().ScaleY};
}

std::span<const float> ResolvedStyle::TransitionDuration() const
{
    // The span owns nothing and views the list in the computed style, so a caller that keeps the
    // values past a change of that style must copy them.
    return _element.Computed().TransitionDuration;
}

std::span<const float> ResolvedStyle::TransitionDelay() const
{
    return _element.Computed().TransitionDelay;
}

} // namespace Platform::Ui
