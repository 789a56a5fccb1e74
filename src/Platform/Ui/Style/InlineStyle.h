#pragma once

#include "Platform/Ui/Style/StyleValues.h"

#include <optional>
#include <string_view>
#include <utility>
#include <vector>

namespace Platform::Ui {

class Element;

// An element's own style, applied over its sheets. Clearing a property releases it back to the
// sheets. Every write marks the element's style dirty, so the next UI update resolves it again
// (and lays out, raising geometry changes, when a size or position moved).
class InlineStyle
{
public:
    explicit InlineStyle(Element& owner) : _owner(owner) {}

    void Set(PropertyId id, StyleValue value);
    void Clear(PropertyId id);
    void ClearAll();
    [[nodiscard]] const StyleValue* Get(PropertyId id) const;
    [[nodiscard]] bool Has(PropertyId id) const { return Get(id) != nullptr; }
    [[nodiscard]] const std::vector<std::pair<PropertyId, StyleValue>>& Declarations() const
    {
        return _values;
    }
    // Sets every declaration of a CSS declaration list ("width: 10px; margin: 2px 4px"), as a
    // document's style attribute holds it. Bad declarations (and var(), which inline style does
    // not resolve) are skipped with a log line naming the source and line; returns how many
    // longhands were set (a shorthand counts each of its longhands).
    int SetFromText(std::string_view declarations, std::string_view sourceName = "inline style",
                    int line = 1);

    // Conveniences over Set; each takes std::nullopt to release the property.
    void SetWidth(std::optional<Length> v) { SetOrClear(PropertyId::Width, v); }
    void SetHeight(std::optional<Length> v) { SetOrClear(PropertyId::Height, v); }
    void SetLeft(std::optional<Length> v) { SetOrClear(PropertyId::Left, v); }
    void SetTop(std::optional<Length> v) { SetOrClear(PropertyId::Top, v); }
    void SetRight(std::optional<Length> v) { SetOrClear(PropertyId::Right, v); }
    void SetBottom(std::optional<Length> v) { SetOrClear(PropertyId::Bottom, v); }
    void SetPosition(std::optional<Ui::Position> v) { SetKeyword(PropertyId::Position, v); }
    void SetDisplay(std::optional<Ui::Display> v) { SetKeyword(PropertyId::Display, v); }
    void SetVisibility(std::optional<Ui::Visibility> v) { SetKeyword(PropertyId::Visibility, v); }
    void SetOverflow(std::optional<Ui::Overflow> v) { SetKeyword(PropertyId::Overflow, v); }
    void SetOpacity(std::optional<float> v) { SetOrClear(PropertyId::Opacity, v); }
    void SetFontSize(std::optional<float> v) { SetOrClear(PropertyId::FontSize, v); }
    void SetColor(std::optional<Ui::Color> v) { SetOrClear(PropertyId::Color, v); }
    void SetBackgroundColor(std::optional<Ui::Color> v) { SetOrClear(PropertyId::BackgroundColor, v); }
    void SetFlexGrow(std::optional<float> v) { SetOrClear(PropertyId::FlexGrow, v); }
    void SetFlexShrink(std::optional<float> v) { SetOrClear(PropertyId::FlexShrink, v); }
    void SetFlexBasis(std::optional<Length> v) { SetOrClear(PropertyId::FlexBasis, v); }
    // Stores a transform value (translate, rotate, scale) that its owner has already written into
    // its computed style, without restyling the owner: for a move that picking and paint follow at
    // once, such as a scroll offset. Restyling an element whose computed style already holds the
    // change finds nothing changed and resolves its whole subtree again, which repaints every
    // painted element in it. Any other property is set as by Set.
    void SetApplied(PropertyId id, StyleValue value);
    void SetMargins(std::optional<Length> v);
    void SetPaddings(std::optional<Length> v);
    // Translation in px or % of the element's own size; rotation in degrees clockwise.
    void SetTranslate(std::optional<Length> x, std::optional<Length> y)
    {
        SetOrClear(PropertyId::TranslateX, x);
        SetOrClear(PropertyId::TranslateY, y);
    }
    void SetRotate(std::optional<float> degrees) { SetOrClear(PropertyId::Rotate, degrees); }
    void SetScale(std::optional<float> x, std::optional<float> y)
    {
        SetOrClear(PropertyId::ScaleX, x);
        SetOrClear(PropertyId::ScaleY, y);
    }

private:
    template <typename T> void SetOrClear(PropertyId id, const std::optional<T>& v)
    {
        if (v)
            Set(id, StyleValue(*v));
        else
            Clear(id);
    }
    template <typename E> void SetKeyword(PropertyId id, const std::optional<E>& v)
    {
        if (v)
            Set(id, StyleValue(static_cast<int>(*v)));
        else
            Clear(id);
    }

    Element& _owner;
    std::vector<std::pair<PropertyId, StyleValue>> _values;
};

} // namespace Platform::Ui
