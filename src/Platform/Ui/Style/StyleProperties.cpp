/*
 * Holds one compile-time row per style property: its name, value kind, layout flag, keywords and
 * functions generated for one ComputedStyle field. The resolver cascades, inherits and compares
 * styles through these rows, so it needs no code per property. A row's position equals its
 * PropertyId, which makes lookup by id an index. Shorthand names have no row; they are mapped to
 * ranges or pairs of ids and serve to match transition names. The inherited and animatable subsets
 * are filtered from the table once and kept for the life of the program.
 */
#include "Platform/Ui/Style/StyleProperties.h"

#include <array>
#include <type_traits>
#include <vector>

namespace Platform::Ui {

namespace {

using S = ComputedStyle;
using P = PropertyId;
using K = ValueKind;

// Typed access to one field, chosen by the field's type.
template <auto Member> bool WriteField(S& style, const StyleValue& value)
{
    using T = std::remove_cvref_t<decltype(style.*Member)>;
    // The branch is chosen at compile time from the field's type, not from the row's ValueKind, so
    // the two have to agree for a parsed value to be stored.
    if constexpr (std::is_same_v<T, Length>) {
        // A bare number counts as pixels here: a float of 12 is stored as Length::Px(12).
        if (const auto* l = std::get_if<Length>(&value))
            style.*Member = *l;
        else if (const auto* f = std::get_if<float>(&value))
            style.*Member = Length::Px(*f);
        else
            return false;
    } else if constexpr (std::is_same_v<T, float>) {
        // The reverse case: a length of 2px stores 2, while a percentage is refused because a
        // plain float field has nowhere to keep the unit.
        if (const auto* f = std::get_if<float>(&value))
            style.*Member = *f;
        else if (const auto* l = std::get_if<Length>(&value); l && l->Unit == LengthUnit::Px)
            style.*Member = l->Value;
        else
            return false;
    } else if constexpr (std::is_enum_v<T>) {
        // Keywords travel as int. Only negative values are stopped here; the upper bound is
        // checked by Apply in StyleEngine.cpp before it calls Write, so another caller has to
        // check it itself before the cast.
        const auto* i = std::get_if<int>(&value);
        if (!i || *i < 0) return false;
        style.*Member = static_cast<T>(*i);
    } else {
        // Other field types, such as colors, strings and lists, take exactly their own type, with
        // no conversion.
        const auto* v = std::get_if<T>(&value);
        if (!v) return false;
        style.*Member = *v;
    }
    // False means the field was left as it was. Apply ignores the result, so a value of the wrong
    // type leaves the inherited, initial or earlier cascaded value standing.
    return true;
}

// The resolver calls this for old and new styles to decide on repaint and layout, and to tell
// whether children still inherit the same values.
template <auto Member> bool EqualField(const S& a, const S& b)
{
    return a.*Member == b.*Member;
}

// Gives the value in a form WriteField accepts for the same field: an enum is turned into int,
// since that is how WriteField expects keywords.
template <auto Member> StyleValue ReadField(const S& style)
{
    using T = std::remove_cvref_t<decltype(style.*Member)>;
    if constexpr (std::is_enum_v<T>)
        return StyleValue(static_cast<int>(style.*Member));
    else
        return StyleValue(style.*Member);
}

// Assigns field to field without building a StyleValue. The cascade uses it to hand inherited
// values from parent to child.
template <auto Member> void CopyField(S& to, const S& from)
{
    to.*Member = from.*Member;
}

// The field is a template argument, so each row gets plain function pointers and the table can be
// constexpr. Field, id and name must be matched by hand, as the assertions below check only the
// number and order of ids. A Keyword row also needs its keyword list: with an empty one, Apply
// would drop whatever value is declared.
template <auto Member>
constexpr PropertyInfo Row(P id, std::string_view name, K kind, bool layout,
                           std::span<const KeywordName> keywords = {})
{
    return {id,
            name,
            kind,
            layout,
            keywords,
            &WriteField<Member>,
            &EqualField<Member>,
            &ReadField<Member>,
            &CopyField<Member>};
}

// Apply compares a keyword's value with the length of its list, so the enumerators listed for a
// property must all be smaller than the number of entries. In a list of two, only 0 and 1 get
// through. The order of entries is free, because lookup goes by name.
constexpr KeywordName kDisplay[] = {{"flex", int(Display::Flex)}, {"none", int(Display::None)}};
constexpr KeywordName kVisibility[] = {{"visible", int(Visibility::Visible)},
                                       {"hidden", int(Visibility::Hidden)}};
constexpr KeywordName kOverflow[] = {{"visible", int(Overflow::Visible)}, {"hidden", int(Overflow::Hidden)}};
constexpr KeywordName kPosition[] = {{"relative", int(Position::Relative)},
                                     {"absolute", int(Position::Absolute)}};
constexpr KeywordName kDirection[] = {{"column", int(FlexDirection::Column)},
                                      {"column-reverse", int(FlexDirection::ColumnReverse)},
                                      {"row", int(FlexDirection::Row)},
                                      {"row-reverse", int(FlexDirection::RowReverse)}};
constexpr KeywordName kWrap[] = {{"nowrap", int(FlexWrap::NoWrap)},
                                 {"wrap", int(FlexWrap::Wrap)},
                                 {"wrap-reverse", int(FlexWrap::WrapReverse)}};
constexpr KeywordName kJustify[] = {
    {"flex-start", int(Justify::FlexStart)},     {"center", int(Justify::Center)},
    {"flex-end", int(Justify::FlexEnd)},         {"space-between", int(Justify::SpaceBetween)},
    {"space-around", int(Justify::SpaceAround)}, {"space-evenly", int(Justify::SpaceEvenly)}};
// Shared by align-items, align-self and align-content, so an entry added or removed here changes
// what all three accept.
constexpr KeywordName kAlign[] = {{"auto", int(Align::Auto)},
                                  {"flex-start", int(Align::FlexStart)},
                                  {"center", int(Align::Center)},
                                  {"flex-end", int(Align::FlexEnd)},
                                  {"stretch", int(Align::Stretch)}};
constexpr KeywordName kTextAlign[] = {
    {"left", int(TextAlign::Left)}, {"center", int(TextAlign::Center)}, {"right", int(TextAlign::Right)}};
constexpr KeywordName kVerticalAlign[] = {{"top", int(VerticalAlign::Top)},
                                          {"middle", int(VerticalAlign::Middle)},
                                          {"bottom", int(VerticalAlign::Bottom)}};
constexpr KeywordName kWhiteSpace[] = {{"normal", int(WhiteSpace::Normal)},
                                       {"nowrap", int(WhiteSpace::NoWrap)}};
constexpr KeywordName kTextOverflow[] = {{"clip", int(TextOverflow::Clip)},
                                         {"ellipsis", int(TextOverflow::Ellipsis)}};
// Weights exist only as these two names; a numeric weight such as 700 finds no entry.
constexpr KeywordName kFontWeight[] = {{"normal", int(FontWeight::Normal)}, {"bold", int(FontWeight::Bold)}};
constexpr KeywordName kFontStyle[] = {{"normal", int(FontStyle::Normal)}, {"italic", int(FontStyle::Italic)}};

// In PropertyId order (checked below).
constexpr std::array kTable = {
    Row<&S::Width>(P::Width, "width", K::Length, true),
    Row<&S::Height>(P::Height, "height", K::Length, true),
    Row<&S::MinWidth>(P::MinWidth, "min-width", K::Length, true),
    Row<&S::MinHeight>(P::MinHeight, "min-height", K::Length, true),
    Row<&S::MaxWidth>(P::MaxWidth, "max-width", K::Length, true),
    Row<&S::MaxHeight>(P::MaxHeight, "max-height", K::Length, true),
    Row<&S::MarginLeft>(P::MarginLeft, "margin-left", K::Length, true),
    Row<&S::MarginTop>(P::MarginTop, "margin-top", K::Length, true),
    Row<&S::MarginRight>(P::MarginRight, "margin-right", K::Length, true),
    Row<&S::MarginBottom>(P::MarginBottom, "margin-bottom", K::Length, true),
    Row<&S::PaddingLeft>(P::PaddingLeft, "padding-left", K::Length, true),
    Row<&S::PaddingTop>(P::PaddingTop, "padding-top", K::Length, true),
    Row<&S::PaddingRight>(P::PaddingRight, "padding-right", K::Length, true),
    Row<&S::PaddingBottom>(P::PaddingBottom, "padding-bottom", K::Length, true),
    Row<&S::BorderLeftWidth>(P::BorderLeftWidth, "border-left-width", K::Number, true),
    Row<&S::BorderTopWidth>(P::BorderTopWidth, "border-top-width", K::Number, true),
    Row<&S::BorderRightWidth>(P::BorderRightWidth, "border-right-width", K::Number, true),
    Row<&S::BorderBottomWidth>(P::BorderBottomWidth, "border-bottom-width", K::Number, true),
    Row<&S::BorderLeftColor>(P::BorderLeftColor, "border-left-color", K::Color, false),
    Row<&S::BorderTopColor>(P::BorderTopColor, "border-top-color", K::Color, false),
    Row<&S::BorderRightColor>(P::BorderRightColor, "border-right-color", K::Color, false),
    Row<&S::BorderBottomColor>(P::BorderBottomColor, "border-bottom-color", K::Color, false),
    Row<&S::BorderTopLeftRadius>(P::BorderTopLeftRadius, "border-top-left-radius", K::Length, false),
    Row<&S::BorderTopRightRadius>(P::BorderTopRightRadius, "border-top-right-radius", K::Length, false),
    Row<&S::BorderBottomRightRadius>(P::BorderBottomRightRadius, "border-bottom-right-radius", K::Length,
                                     false),
    Row<&S::BorderBottomLeftRadius>(P::BorderBottomLeftRadius, "border-bottom-left-radius", K::Length, false),
    Row<&S::Position>(P::Position, "position", K::Keyword, true, kPosition),
    Row<&S::Left>(P::Left, "left", K::Length, true),
    Row<&S::Top>(P::Top, "top", K::Length, true),
    Row<&S::Right>(P::Right, "right", K::Length, true),
    Row<&S::Bottom>(P::Bottom, "bottom", K::Length, true),
    Row<&S::FlexDirection>(P::FlexDirection, "flex-direction", K::Keyword, true, kDirection),
    Row<&S::FlexWrap>(P::FlexWrap, "flex-wrap", K::Keyword, true, kWrap),
    Row<&S::FlexGrow>(P::FlexGrow, "flex-grow", K::Number, true),
    Row<&S::FlexShrink>(P::FlexShrink, "flex-shrink", K::Number, true),
    Row<&S::FlexBasis>(P::FlexBasis, "flex-basis", K::Length, true),
    Row<&S::JustifyContent>(P::JustifyContent, "justify-content", K::Keyword, true, kJustify),
    Row<&S::AlignItems>(P::AlignItems, "align-items", K::Keyword, true, kAlign),
    Row<&S::AlignSelf>(P::AlignSelf, "align-self", K::Keyword, true, kAlign),
    Row<&S::AlignContent>(P::AlignContent, "align-content", K::Keyword, true, kAlign),
    Row<&S::Display>(P::Display, "display", K::Keyword, true, kDisplay),
    Row<&S::Visibility>(P::Visibility, "visibility", K::Keyword, false, kVisibility),
    Row<&S::Overflow>(P::Overflow, "overflow", K::Keyword, false, kOverflow),
    Row<&S::Opacity>(P::Opacity, "opacity", K::Number, false),
    Row<&S::Color>(P::Color, "color", K::Color, false),
    Row<&S::BackgroundColor>(P::BackgroundColor, "background-color", K::Color, false),
    Row<&S::BackgroundTintColor>(P::BackgroundTintColor, "background-tint-color", K::Color, false),
    Row<&S::FontSize>(P::FontSize, "font-size", K::Number, true),
    Row<&S::FontFamily>(P::FontFamily, "font-family", K::String, true),
    Row<&S::FontWeight>(P::FontWeight, "font-weight", K::Keyword, true, kFontWeight),
    Row<&S::FontStyle>(P::FontStyle, "font-style", K::Keyword, true, kFontStyle),
    Row<&S::TextAlign>(P::TextAlign, "text-align", K::Keyword, false, kTextAlign),
    Row<&S::VerticalAlign>(P::VerticalAlign, "vertical-align", K::Keyword, false, kVerticalAlign),
    Row<&S::WhiteSpace>(P::WhiteSpace, "white-space", K::Keyword, true, kWhiteSpace),
    Row<&S::TextOverflow>(P::TextOverflow, "text-overflow", K::Keyword, false, kTextOverflow),
    Row<&S::LetterSpacing>(P::LetterSpacing, "letter-spacing", K::Number, true),
    Row<&S::TranslateX>(P::TranslateX, "translate-x", K::Length, false),
    Row<&S::TranslateY>(P::TranslateY, "translate-y", K::Length, false),
    Row<&S::Rotate>(P::Rotate, "rotate", K::Angle, false),
    Row<&S::ScaleX>(P::ScaleX, "scale-x", K::Number, false),
    Row<&S::ScaleY>(P::ScaleY, "scale-y", K::Number, false),
    Row<&S::TransformOriginX>(P::TransformOriginX, "transform-origin-x", K::Length, false),
    Row<&S::TransformOriginY>(P::TransformOriginY, "transform-origin-y", K::Length, false),
    Row<&S::TransitionProperty>(P::TransitionProperty, "transition-property", K::NameList, false),
    Row<&S::TransitionDuration>(P::TransitionDuration, "transition-duration", K::TimeList, false),
    Row<&S::TransitionTimingFunction>(P::TransitionTimingFunction, "transition-timing-function",
                                      K::EasingList, false),
    Row<&S::TransitionDelay>(P::TransitionDelay, "transition-delay", K::TimeList, false),
};
// Count has to follow the last property in the enum. A new id without a row, or a row without an
// id, then stops the build.
static_assert(kTable.size() == std::size_t(P::Count), "one row per property");

// Swapping the first two rows, for example, would put Height (id 1) at index 0 and return false.
constexpr bool InOrder()
{
    for (std::size_t i = 0; i < kTable.size(); ++i)
        if (std::size_t(kTable[i].Id) != i) return false;
    return true;
}
// Info indexes the table by id without searching, so a misplaced row would make it write and
// compare the wrong field.
static_assert(InOrder(), "rows in PropertyId order");

// Both ends are included. The ranges below depend on the order of the enum: margin covers ids 6 to
// 9, which are left, top, right and bottom. A property inserted inside a range becomes part of
// that shorthand.
bool Between(P id, P first, P last)
{
    return id >= first && id <= last;
}

// Our shorthands and the longhands a transition on their name covers.
bool ShorthandCovers(std::string_view name, P id)
{
    if (name == "margin") return Between(id, P::MarginLeft, P::MarginBottom);
    if (name == "padding") return Between(id, P::PaddingLeft, P::PaddingBottom);
    if (name == "border-width") return Between(id, P::BorderLeftWidth, P::BorderBottomWidth);
    if (name == "border-color") return Between(id, P::BorderLeftColor, P::BorderBottomColor);
    // Spans two neighbouring groups, the four widths (14 to 17) and the four colors (18 to 21).
    // The radii start at 22 and stay outside.
    if (name == "border") return Between(id, P::BorderLeftWidth, P::BorderBottomColor);
    // The corners run clockwise from top left, so bottom left is the last of the four.
    if (name == "border-radius") return Between(id, P::BorderTopLeftRadius, P::BorderBottomLeftRadius);
    // The axis pairs are compared id by id, so they don't depend on being neighbours in the enum.
    if (name == "translate") return id == P::TranslateX || id == P::TranslateY;
    if (name == "scale") return id == P::ScaleX || id == P::ScaleY;
    if (name == "transform-origin") return id == P::TransformOriginX || id == P::TransformOriginY;
    // Covers grow, shrink and basis; flex-direction and flex-wrap come before this range and are
    // not included.
    if (name == "flex") return Between(id, P::FlexGrow, P::FlexBasis);
    return false;
}

// The pointers lead into the constexpr table and so stay valid for the whole run. Rows keep
// PropertyId order.
std::vector<const PropertyInfo*> Rows(bool (*select)(PropertyId))
{
    std::vector<const PropertyInfo*> rows;
    for (const PropertyInfo& row : kTable)
        if (select(row.Id)) rows.push_back(&row);
    return rows;
}

} // namespace

std::span<const PropertyInfo* const> StyleProperties::Inherited()
{
    // Built on the first call and never changed afterwards, so the returned span stays valid. The
    // resolver walks this list for each cascade it makes, which is why it isn't filtered anew each
    // time.
    static const std::vector<const PropertyInfo*> rows = Rows(&IsInherited);
    return rows;
}

std::span<const PropertyInfo* const> StyleProperties::Animatable()
{
    static const std::vector<const PropertyInfo*> rows = Rows(&IsAnimatable);
    return rows;
}

const PropertyInfo& StyleProperties::Info(PropertyId id)
{
    // An id outside the table, such as Count, yields row 0 (width) instead of reading past the
    // end. A caller that has to notice this can compare the returned row's Id with the one it
    // asked for.
    return kTable[std::size_t(id) < kTable.size() ? std::size_t(id) : 0];
}

// Matches the exact, case-sensitive longhand name by linear search. A shorthand such as "margin"
// gives null.
const PropertyInfo* StyleProperties::Find(std::string_view name)
{
    for (const PropertyInfo& row : kTable)
        if (row.Name == name) return &row;
    return nullptr;
}

std::span<const PropertyInfo> StyleProperties::All()
{
    return kTable;
}

bool StyleProperties::IsTransform(PropertyId id)
{
    // The resolver skips these ids before it looks at AffectsLayout, so a change in them alone
    // marks neither repaint nor layout. An id belongs here only if the renderer can show its
    // change by composing the cached raster anew.
    switch (id) {
    case PropertyId::TranslateX:
    case PropertyId::TranslateY:
    case PropertyId::Rotate:
    case PropertyId::ScaleX:
    case PropertyId::ScaleY:
    case PropertyId::TransformOriginX:
    case PropertyId::TransformOriginY:
        return true;
    default:
        return false;
    }
}

bool StyleProperties::TransitionNameCovers(std::string_view name, PropertyId id)
{
    // For border-top-color, the names "all", "border-top-color", "border-color" and "border" all
    // match, the last two through the shorthand ranges.
    return name == "all" || Info(id).Name == name || ShorthandCovers(name, id);
}

// An empty result means there is no value in between. t is not clamped here, so for numbers and
// lengths a t above 1 runs past the target.
std::optional<StyleValue> StyleProperties::Interpolate(const StyleValue& from, const StyleValue& to, float t)
{
    // From 10 to 20 at t 0.25 gives 12.5. A float and a pixel length don't mix here, unlike in
    // WriteField, but two values read from the same field have the same type.
    if (const auto* a = std::get_if<float>(&from)) {
        if (const auto* b = std::get_if<float>(&to)) return StyleValue(*a + (*b - *a) * t);
        return std::nullopt;
    }
    if (const auto* a = std::get_if<Length>(&from)) {
        const auto* b = std::get_if<Length>(&to);
        // Lengths blend only within one unit: 0px to 50px at 0.5 gives 25px, but 0px to 50% gives
        // nothing, since the size the percentage refers to isn't known here. Auto and none carry
        // no amount to blend.
        if (!b || a->Unit != b->Unit || a->IsAuto() || a->IsNone()) return std::nullopt;
        return StyleValue(Length{a->Value + (b->Value - a->Value) * t, a->Unit});
    }
    if (const auto* a = std::get_if<Color>(&from)) {
        if (const auto* b = std::get_if<Color>(&to)) return StyleValue(Color::Lerp(*a, *b, t));
        return std::nullopt;
    }
    // Keywords, strings and lists end up here, as they have no halfway value.
    return std::nullopt;
}

// Returns the enumerator's value, not the position in the list. An unknown name or an empty list
// gives nullopt, which keeps it distinct from a valid 0.
std::optional<int> StyleProperties::Keyword(std::span<const KeywordName> table, std::string_view name)
{
    for (const KeywordName& k : table)
        if (k.Name == name) return k.Value;
    return std::nullopt;
}

} // namespace Platform::Ui
