#pragma once

#include "Platform/Ui/Tree/Geometry.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <variant>
#include <vector>

namespace Platform::Ui {

inline constexpr float kUndefined = std::numeric_limits<float>::quiet_NaN();

enum class LengthUnit : uint8_t
{
    Px,
    Percent,
    Auto,
    None
};

struct Length
{
    float Value = 0;
    LengthUnit Unit = LengthUnit::Px;

    static constexpr Length Px(float v) { return {v, LengthUnit::Px}; }
    static constexpr Length Percent(float v) { return {v, LengthUnit::Percent}; }
    static constexpr Length Auto() { return {0, LengthUnit::Auto}; }
    // "none" for max-width / max-height: no limit.
    static constexpr Length None() { return {0, LengthUnit::None}; }

    [[nodiscard]] bool IsAuto() const { return Unit == LengthUnit::Auto; }
    [[nodiscard]] bool IsNone() const { return Unit == LengthUnit::None; }
    // Pixels against a reference size (the parent's for percentages); NaN for auto and none.
    [[nodiscard]] float Resolve(float reference) const
    {
        switch (Unit) {
        case LengthUnit::Px:
            return Value;
        case LengthUnit::Percent:
            return reference * Value / 100.0f;
        default:
            return kUndefined;
        }
    }
    friend bool operator==(const Length&, const Length&) = default;
};

enum class Display : uint8_t
{
    Flex,
    None
};
enum class Visibility : uint8_t
{
    Visible,
    Hidden
};
enum class Overflow : uint8_t
{
    Visible,
    Hidden
};
enum class Position : uint8_t
{
    Relative,
    Absolute
};
enum class FlexDirection : uint8_t
{
    Column,
    ColumnReverse,
    Row,
    RowReverse
};
enum class FlexWrap : uint8_t
{
    NoWrap,
    Wrap,
    WrapReverse
};
enum class Justify : uint8_t
{
    FlexStart,
    Center,
    FlexEnd,
    SpaceBetween,
    SpaceAround,
    SpaceEvenly
};
enum class Align : uint8_t
{
    Auto,
    FlexStart,
    Center,
    FlexEnd,
    Stretch
};
enum class TextAlign : uint8_t
{
    Left,
    Center,
    Right
};
enum class VerticalAlign : uint8_t
{
    Top,
    Middle,
    Bottom
};
enum class WhiteSpace : uint8_t
{
    Normal,
    NoWrap
};
enum class TextOverflow : uint8_t
{
    Clip,
    Ellipsis
};
enum class FontWeight : uint8_t
{
    Normal,
    Bold
};
enum class FontStyle : uint8_t
{
    Normal,
    Italic
};

enum class EasingKind : uint8_t
{
    Linear,
    Ease,
    EaseIn,
    EaseOut,
    EaseInOut,
    CubicBezier,
    StepStart,
    StepEnd
};

struct Easing
{
    EasingKind Kind = EasingKind::Ease;
    float X1 = 0, Y1 = 0, X2 = 1, Y2 = 1; // CubicBezier control points
    int Steps = 1;                        // StepStart / StepEnd: the number of steps
    // Progress 0..1 through the curve for time fraction t in 0..1.
    [[nodiscard]] float Evaluate(float t) const;
    friend bool operator==(const Easing&, const Easing&) = default;
};

// Every property the sheets and inline style can set. Names in the sheets are the CSS names
// ("background-color", "border-top-left-radius", "-tint-color" is "background-tint-color").
enum class PropertyId : uint16_t
{
    // box
    Width,
    Height,
    MinWidth,
    MinHeight,
    MaxWidth,
    MaxHeight,
    MarginLeft,
    MarginTop,
    MarginRight,
    MarginBottom,
    PaddingLeft,
    PaddingTop,
    PaddingRight,
    PaddingBottom,
    BorderLeftWidth,
    BorderTopWidth,
    BorderRightWidth,
    BorderBottomWidth,
    BorderLeftColor,
    BorderTopColor,
    BorderRightColor,
    BorderBottomColor,
    BorderTopLeftRadius,
    BorderTopRightRadius,
    BorderBottomRightRadius,
    BorderBottomLeftRadius,
    // position and flex
    Position,
    Left,
    Top,
    Right,
    Bottom,
    FlexDirection,
    FlexWrap,
    FlexGrow,
    FlexShrink,
    FlexBasis,
    JustifyContent,
    AlignItems,
    AlignSelf,
    AlignContent,
    // visibility
    Display,
    Visibility,
    Overflow,
    Opacity,
    // colours
    Color,
    BackgroundColor,
    BackgroundTintColor,
    // text (Color, FontSize, FontFamily, FontWeight, FontStyle, TextAlign, VerticalAlign,
    // WhiteSpace, LetterSpacing inherit)
    FontSize,
    FontFamily,
    FontWeight,
    FontStyle,
    TextAlign,
    VerticalAlign,
    WhiteSpace,
    TextOverflow,
    LetterSpacing,
    // transforms (paint and picking only)
    TranslateX,
    TranslateY,
    Rotate,
    ScaleX,
    ScaleY,
    TransformOriginX,
    TransformOriginY,
    // transitions
    TransitionProperty,
    TransitionDuration,
    TransitionTimingFunction,
    TransitionDelay,
    Count
};

[[nodiscard]] bool IsInherited(PropertyId id);
// Opacity, colours, translate, rotate, scale, sizes and positions animate; the rest snap.
[[nodiscard]] bool IsAnimatable(PropertyId id);

// The resolved value of every property of one element. The Ui's engines read it directly; what
// screens read as "resolved style" is ResolvedStyle (ResolvedStyle.h), which adds the laid-out sizes.
struct ComputedStyle
{
    Length Width = Length::Auto(), Height = Length::Auto();
    Length MinWidth = Length::Auto(), MinHeight = Length::Auto();
    Length MaxWidth = Length::None(), MaxHeight = Length::None();
    Length MarginLeft, MarginTop, MarginRight, MarginBottom;
    Length PaddingLeft, PaddingTop, PaddingRight, PaddingBottom;
    float BorderLeftWidth = 0, BorderTopWidth = 0, BorderRightWidth = 0, BorderBottomWidth = 0;
    Ui::Color BorderLeftColor, BorderTopColor, BorderRightColor, BorderBottomColor;
    Length BorderTopLeftRadius, BorderTopRightRadius, BorderBottomRightRadius, BorderBottomLeftRadius;

    Ui::Position Position = Ui::Position::Relative;
    Length Left = Length::Auto(), Top = Length::Auto(), Right = Length::Auto(), Bottom = Length::Auto();
    Ui::FlexDirection FlexDirection = Ui::FlexDirection::Column;
    Ui::FlexWrap FlexWrap = Ui::FlexWrap::NoWrap;
    float FlexGrow = 0;
    float FlexShrink = 1;
    Length FlexBasis = Length::Auto();
    Justify JustifyContent = Justify::FlexStart;
    Align AlignItems = Align::Stretch;
    Align AlignSelf = Align::Auto;
    Align AlignContent = Align::FlexStart;

    Ui::Display Display = Ui::Display::Flex;
    Ui::Visibility Visibility = Ui::Visibility::Visible;
    Ui::Overflow Overflow = Ui::Overflow::Visible;
    float Opacity = 1;

    Ui::Color Color = Ui::Color::Black();
    Ui::Color BackgroundColor;
    Ui::Color BackgroundTintColor = Ui::Color::White();

    float FontSize = 14;
    std::string FontFamily = "Noto Sans";
    Ui::FontWeight FontWeight = Ui::FontWeight::Normal;
    Ui::FontStyle FontStyle = Ui::FontStyle::Normal;
    Ui::TextAlign TextAlign = Ui::TextAlign::Left;
    Ui::VerticalAlign VerticalAlign = Ui::VerticalAlign::Top;
    Ui::WhiteSpace WhiteSpace = Ui::WhiteSpace::Normal;
    Ui::TextOverflow TextOverflow = Ui::TextOverflow::Clip;
    float LetterSpacing = 0;

    Length TranslateX, TranslateY; // px or % of the element's own size
    float Rotate = 0;              // degrees, clockwise
    float ScaleX = 1, ScaleY = 1;
    Length TransformOriginX = Length::Percent(50), TransformOriginY = Length::Percent(50);

    std::vector<std::string> TransitionProperty; // CSS names, or "all"
    std::vector<float> TransitionDuration;       // ms
    std::vector<Easing> TransitionTimingFunction;
    std::vector<float> TransitionDelay; // ms
};

// One declared value, as the parser and inline style hold it before cascading.
using StyleValue = std::variant<Length, float, Ui::Color, std::string, std::vector<float>,
                                std::vector<std::string>, std::vector<Easing>, int /* keyword enum value */>;

} // namespace Platform::Ui
