#pragma once

#include "Platform/Ui/Style/StyleValues.h"

#include <optional>
#include <span>
#include <string_view>

namespace Platform::Ui {

// How a property's value is written in a sheet.
enum class ValueKind : uint8_t
{
    Length,
    Number,
    Angle,
    Color,
    Keyword,
    String,
    TimeList,
    NameList,
    EasingList
};

struct KeywordName
{
    std::string_view Name;
    int Value;
};

// One row of the property table: its CSS name, its value kind and typed access to its field of
// ComputedStyle, so the cascade, inline style and transitions share one description.
struct PropertyInfo
{
    PropertyId Id;
    std::string_view Name;
    ValueKind Kind;
    bool AffectsLayout;
    std::span<const KeywordName> Keywords;
    // Writes a declared value into the field; false when the value has the wrong type.
    bool (*Write)(ComputedStyle& style, const StyleValue& value);
    bool (*Equal)(const ComputedStyle& a, const ComputedStyle& b);
    StyleValue (*Read)(const ComputedStyle& style);
    void (*Copy)(ComputedStyle& to, const ComputedStyle& from);
};

class StyleProperties
{
public:
    [[nodiscard]] static const PropertyInfo& Info(PropertyId id);
    // The longhand with this CSS name, or null (shorthands are the parser's).
    [[nodiscard]] static const PropertyInfo* Find(std::string_view name);
    [[nodiscard]] static std::span<const PropertyInfo> All();
    // The rows IsInherited / IsAnimatable select, for loops that run per element.
    [[nodiscard]] static std::span<const PropertyInfo* const> Inherited();
    [[nodiscard]] static std::span<const PropertyInfo* const> Animatable();
    // Whether id is part of the transform (translate, rotate, scale, transform origin): it moves
    // the element's pixels but never changes what it paints or its layout.
    [[nodiscard]] static bool IsTransform(PropertyId id);
    // Whether transition-property's name (a longhand, one of our shorthands or "all") covers id.
    [[nodiscard]] static bool TransitionNameCovers(std::string_view name, PropertyId id);
    // The value between two ends at progress t; nullopt when the ends cannot interpolate
    // (different kinds or length units), in which case the property snaps.
    [[nodiscard]] static std::optional<StyleValue> Interpolate(const StyleValue& from, const StyleValue& to,
                                                               float t);
    // Keyword value by name in a keyword table, or nullopt.
    [[nodiscard]] static std::optional<int> Keyword(std::span<const KeywordName> table,
                                                    std::string_view name);
};

} // namespace Platform::Ui
