/*
 * Pins down which style texts the value parser accepts and what they turn into, mostly through
 * tables of input and expected result. The first tests cover single values: colours, lengths,
 * times, easings and the spelling of numbers. Later ones pass whole declarations, where a
 * shorthand expands into an ordered list of longhands and a bad value yields an error and no
 * output. The last test covers var() substitution, which works on text and takes its variables
 * through a lookup callback.
 */
#include "Platform/Ui/Style/StyleValueParser.h"

#include <gtest/gtest.h>

#include <map>

namespace Platform::Ui {
namespace {

using P = PropertyId;
constexpr float kTolerance = 1e-4f;

void ExpectColor(const Color& actual, const Color& expected, std::string_view why)
{
    EXPECT_NEAR(actual.R, expected.R, kTolerance) << why;
    EXPECT_NEAR(actual.G, expected.G, kTolerance) << why;
    EXPECT_NEAR(actual.B, expected.B, kTolerance) << why;
    EXPECT_NEAR(actual.A, expected.A, kTolerance) << why;
}

TEST(StyleValueParser, ColoursInEveryNotation)
{
    struct Row
    {
        std::string_view Text;
        // Empty means the text must be refused, which is different from parsing to a transparent
        // colour.
        std::optional<Color> Expected;
    };
    // A short hex form doubles each digit, so #f80 reads as ff, 88, 00, which is 255, 136, 0. With
    // eight digits the last pair is alpha: 80 is 128. Hex digits may be upper or lower case.
    // Out-of-range channels are not errors: 300 becomes 1, -5 becomes 0 and an alpha of 2 becomes
    // 1.
    const Row rows[] = {
        {"#fff", Color::White()},
        {"#0000", Color{0, 0, 0, 0}},
        {"#f80", Color::Rgba8(255, 136, 0)},
        {"#ff8000", Color::Rgba8(255, 128, 0)},
        {"#FF800080", Color::Rgba8(255, 128, 0, 128)},
        {"rgb(255, 0, 0)", Color{1, 0, 0, 1}},
        {"rgba(0,0,255,0.5)", Color{0, 0, 1, 0.5f}},
        {"rgb(100% 0% 50% / 25%)", Color{1, 0, 0.5f, 0.25f}},
        {"rgba(300, -5, 0, 2)", Color{1, 0, 0, 1}}, // channels clamp
        {"transparent", Color{0, 0, 0, 0}},
        {"black", Color::Black()},
        {"white", Color::White()},
        {"red", Color::Rgba8(255, 0, 0)},
        {"green", Color::Rgba8(0, 128, 0)},
        {"blue", Color::Rgba8(0, 0, 255)},
        {"yellow", Color::Rgba8(255, 255, 0)},
        {"gray", Color::Rgba8(128, 128, 128)},
        {"grey", Color::Rgba8(128, 128, 128)},
        {"orange", Color::Rgba8(255, 165, 0)},
        {"#ggg", std::nullopt},
        {"#12345", std::nullopt}, // five digits is no notation
        {"rgb(1, 2)", std::nullopt},
        {"rgb(1, 2, 3", std::nullopt},
        {"hsl(0, 0%, 0%)", std::nullopt},
        {"rgb(1px, 2, 3)", std::nullopt},
        {"notacolour", std::nullopt},
        {"", std::nullopt},
    };
    for (const Row& row : rows) {
        const auto parsed = StyleValueParser::ParseColor(row.Text);
        // A mismatch ends the test here, so the line below can dereference both optionals once
        // parsed holds a value.
        ASSERT_EQ(parsed.has_value(), row.Expected.has_value()) << row.Text;
        if (parsed) ExpectColor(*parsed, *row.Expected, row.Text);
    }
}

TEST(StyleValueParser, LengthsTimesAndEasings)
{
    // A length is one optional sign, a plain decimal number and a unit with no space between, or a
    // keyword. Exponents, doubled signs and unknown units are refused instead of being read in
    // part.
    const std::pair<std::string_view, std::optional<Length>> lengths[] = {
        {"10px", Length::Px(10)},   {"50%", Length::Percent(50)}, {"auto", Length::Auto()},
        {"none", Length::None()},   {"0", Length::Px(0)},         {"-4.5px", Length::Px(-4.5f)},
        {".5px", Length::Px(0.5f)}, {"+3px", Length::Px(3)},      {"10", std::nullopt}, // only 0 may be bare
        {"px", std::nullopt},       {"10em", std::nullopt},       {"1e3px", std::nullopt},
        {"10 px", std::nullopt},    {"--5px", std::nullopt},
    };
    for (const auto& [text, expected] : lengths)
        EXPECT_EQ(StyleValueParser::ParseLength(text), expected) << text;

    // Results are in milliseconds, so 0.2s gives 200. As with lengths, a bare 0 is accepted, but a
    // bare 200 has no unit and is refused.
    const std::pair<std::string_view, std::optional<float>> times[] = {
        {"200ms", 200.0f},   {"0.2s", 200.0f},       {"0", 0.0f}, {"1.5s", 1500.0f}, {"200", std::nullopt},
        {"s", std::nullopt}, {"2min", std::nullopt},
    };
    for (const auto& [text, expected] : times) {
        const auto parsed = StyleValueParser::ParseTimeMs(text);
        ASSERT_EQ(parsed.has_value(), expected.has_value()) << text;
        if (parsed) {
            EXPECT_NEAR(*parsed, *expected, kTolerance) << text;
        }
    }

    struct EasingRow
    {
        std::string_view Text;
        std::optional<EasingKind> Kind;
        // The default fits step-end, which is the same curve as a single step at the end. The
        // count is compared only for the two step kinds.
        int Steps = 1;
    };
    // steps(3) names no position and falls back to the end kind. A count of zero, an unknown
    // position and a missing bezier number are each refused.
    const EasingRow easings[] = {
        {"linear", EasingKind::Linear},
        {"ease", EasingKind::Ease},
        {"ease-in", EasingKind::EaseIn},
        {"ease-out", EasingKind::EaseOut},
        {"ease-in-out", EasingKind::EaseInOut},
        {"cubic-bezier(0.1, 0.7, 1.0, 0.1)", EasingKind::CubicBezier},
        {"steps(4, start)", EasingKind::StepStart, 4},
        {"steps(3)", EasingKind::StepEnd, 3},
        {"step-end", EasingKind::StepEnd},
        {"cubic-bezier(2, 0, 1, 1)", std::nullopt}, // x outside 0..1
        {"cubic-bezier(0, 0, 1)", std::nullopt},
        {"steps(0)", std::nullopt},
        {"steps(2, middle)", std::nullopt},
        {"bounce", std::nullopt},
    };
    for (const EasingRow& row : easings) {
        const auto parsed = StyleValueParser::ParseEasing(row.Text);
        ASSERT_EQ(parsed.has_value(), row.Kind.has_value()) << row.Text;
        // Rows that expect a refusal stop here. The check above has made both sides agree, so
        // row.Kind holds a value below this point.
        if (!parsed) continue;
        EXPECT_EQ(parsed->Kind, *row.Kind) << row.Text;
        if (row.Kind == EasingKind::StepStart || row.Kind == EasingKind::StepEnd) {
            EXPECT_EQ(parsed->Steps, row.Steps);
        }
    }
    // The table compares only the kind of a bezier, so its control points are checked here. The
    // four numbers are read in the order X1, Y1, X2, Y2.
    const auto bezier = StyleValueParser::ParseEasing("cubic-bezier(0.1, 0.7, 1.0, 0.1)");
    ASSERT_TRUE(bezier);
    EXPECT_FLOAT_EQ(bezier->X1, 0.1f);
    EXPECT_FLOAT_EQ(bezier->Y1, 0.7f);
    EXPECT_FLOAT_EQ(bezier->X2, 1.0f);
    EXPECT_FLOAT_EQ(bezier->Y2, 0.1f);
}

TEST(StyleValueParser, ANumberWithoutItsLeadingZeroReadsAsWithIt)
{
    // Read as an integer, these forty digits are about 1.2e39, beyond the largest float of about
    // 3.4e38. Code that gathered the digits in a float before scaling them down would reach
    // infinity.
    const std::string longFraction = "1234567890123456789012345678901234567890";
    struct Row
    {
        // Both spellings of a row must parse to the same float, and the expected value then shows
        // that the shared result is also right.
        std::string WithoutZero;
        std::string WithZero;
        float Expected;
        const char* Why;
    };
    // Signed rows matter because the sign stands between the start of the text and the point, so
    // the missing zero belongs after it: -.5px reads as -0.5px.
    const Row rows[] = {
        {".5px", "0.5px", 0.5f, "one digit"},
        {"-.5px", "-0.5px", -0.5f, "negative"},
        {"+.25px", "+0.25px", 0.25f, "an explicit plus"},
        {".1px", "0.1px", 0.1f, "not a sum of powers of two: the nearest float either way"},
        {".3333333px", "0.3333333px", 0.3333333f, "seven digits"},
        {".123456789px", "0.123456789px", 0.123456789f, "more digits than a float keeps"},
        {"." + longFraction + "px", "0." + longFraction + "px", 0.12345678901234567890f,
         "forty digits: more than a float's exponent reaches as an integer"},
        {"-." + longFraction + "px", "-0." + longFraction + "px", -0.12345678901234567890f,
         "forty digits, negative"},
        {".00000000000000000000000000000000000000000000000000001px",
         "0.00000000000000000000000000000000000000000000000000001px", 0.0f,
         "below the smallest float: reads as zero"},
    };
    for (const Row& row : rows) {
        const auto without = StyleValueParser::ParseLength(row.WithoutZero);
        const auto with = StyleValueParser::ParseLength(row.WithZero);
        EXPECT_TRUE(with.has_value()) << row.WithZero;
        EXPECT_TRUE(without.has_value()) << row.WithoutZero << ": " << row.Why;
        // The checks above record a failure without ending the test, so this skips the
        // dereferences below and lets the remaining rows run.
        if (!with || !without) continue;
        // The two spellings must agree to the last bit. Only the comparison with the literal
        // allows a small rounding difference.
        EXPECT_EQ(without->Value, with->Value) << row.WithoutZero << ": " << row.Why;
        EXPECT_FLOAT_EQ(without->Value, row.Expected) << row.WithoutZero << ": " << row.Why;
        EXPECT_EQ(without->Unit, LengthUnit::Px) << row.WithoutZero;
    }
    // The fraction of a second is scaled by 1000, so 0.12345... s becomes 123.45... ms.
    const auto seconds = StyleValueParser::ParseTimeMs("." + longFraction + "s");
    ASSERT_TRUE(seconds.has_value()) << "a time reads its number the same way";
    EXPECT_FLOAT_EQ(*seconds, 123.45678901234567890f);
    // At least one digit is required, with or without a sign or unit. Without that rule a lone
    // point could pass as zero.
    for (std::string_view point : {".px", "-.px", "+.", "."})
        EXPECT_EQ(StyleValueParser::ParseLength(point), std::nullopt) << point << ": a point is no number";
}

using Expansion = std::vector<ParsedDeclaration>;

// Compares position by position, so the order of the longhands counts as well as their values. A
// list with the same entries in another order is not equal.
bool SameDeclarations(const Expansion& a, const Expansion& b)
{
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i].Id != b[i].Id || !(a[i].Value == b[i].Value)) return false;
    return true;
}

// Values are compared through the StyleValue type, so the kind of value is checked too: a margin
// side is a Length, while a border width or font size is a plain float and a keyword is an int.
TEST(StyleValueParser, LonghandsAndShorthandsExpand)
{
    const auto px = [](float v) { return StyleValue(Length::Px(v)); };
    struct Row
    {
        std::string_view Name;
        std::string_view Value;
        // The longhands in the order the parser must emit them. That order differs between
        // shorthands: margin goes top, right, bottom, left, while border starts at the left and
        // lists the widths before the colours.
        Expansion Expected;
    };
    // Missing sides copy the opposite one: padding 1px 2px 3px gives left the right side's 2px.
    // Other shorthands have their own defaults. A lone flex number sets grow, with shrink 1 and
    // basis 0px. A single translate leaves Y at 0, but a single scale applies to both axes. A lone
    // transform-origin keyword goes to the axis it names, so bottom gives 50% and 100%. Angles end
    // up in degrees, so 0.5turn is 180. In transition, the first time is the duration, the second
    // the delay, and omitted parts take defaults to keep the four lists equally long.
    const Row rows[] = {
        {"width", "120px", {{P::Width, px(120)}}},
        {"max-width", "none", {{P::MaxWidth, Length::None()}}},
        {"opacity", "0.25", {{P::Opacity, 0.25f}}},
        {"opacity", "50%", {{P::Opacity, 0.5f}}},
        {"font-size", "18px", {{P::FontSize, 18.0f}}},
        {"rotate", "90deg", {{P::Rotate, 90.0f}}},
        {"rotate", "0.5turn", {{P::Rotate, 180.0f}}},
        {"display", "none", {{P::Display, int(Display::None)}}},
        {"flex-direction", "row-reverse", {{P::FlexDirection, int(FlexDirection::RowReverse)}}},
        {"font-weight", "700", {{P::FontWeight, int(FontWeight::Bold)}}},
        {"font-family", "\"Noto Serif\"", {{P::FontFamily, std::string("Noto Serif")}}},
        {"background-tint-color", "#00ff00", {{P::BackgroundTintColor, Color::Rgba8(0, 255, 0)}}},
        {"transition-duration", "200ms, 0.5s", {{P::TransitionDuration, std::vector<float>{200, 500}}}},
        {"transition-property",
         "opacity, translate",
         {{P::TransitionProperty, std::vector<std::string>{"opacity", "translate"}}}},
        {"width", "initial", {{P::Width, Length::Auto()}}},
        {"margin",
         "4px",
         {{P::MarginTop, px(4)}, {P::MarginRight, px(4)}, {P::MarginBottom, px(4)}, {P::MarginLeft, px(4)}}},
        {"margin",
         "1px 2px",
         {{P::MarginTop, px(1)}, {P::MarginRight, px(2)}, {P::MarginBottom, px(1)}, {P::MarginLeft, px(2)}}},
        {"padding",
         "1px 2px 3px",
         {{P::PaddingTop, px(1)},
          {P::PaddingRight, px(2)},
          {P::PaddingBottom, px(3)},
          {P::PaddingLeft, px(2)}}},
        {"padding",
         "1px 2px 3px 10%",
         {{P::PaddingTop, px(1)},
          {P::PaddingRight, px(2)},
          {P::PaddingBottom, px(3)},
          {P::PaddingLeft, Length::Percent(10)}}},
        {"border-width",
         "1px 2px",
         {{P::BorderTopWidth, 1.0f},
          {P::BorderRightWidth, 2.0f},
          {P::BorderBottomWidth, 1.0f},
          {P::BorderLeftWidth, 2.0f}}},
        {"border-color",
         "red blue",
         {{P::BorderTopColor, Color::Rgba8(255, 0, 0)},
          {P::BorderRightColor, Color::Rgba8(0, 0, 255)},
          {P::BorderBottomColor, Color::Rgba8(255, 0, 0)},
          {P::BorderLeftColor, Color::Rgba8(0, 0, 255)}}},
        {"border-radius",
         "1px 2px 3px", // top-left, top-right and bottom-left, bottom-right
         {{P::BorderTopLeftRadius, px(1)},
          {P::BorderTopRightRadius, px(2)},
          {P::BorderBottomRightRadius, px(3)},
          {P::BorderBottomLeftRadius, px(2)}}},
        {"border",
         "2px #000",
         {{P::BorderLeftWidth, 2.0f},
          {P::BorderTopWidth, 2.0f},
          {P::BorderRightWidth, 2.0f},
          {P::BorderBottomWidth, 2.0f},
          {P::BorderLeftColor, Color::Black()},
          {P::BorderTopColor, Color::Black()},
          {P::BorderRightColor, Color::Black()},
          {P::BorderBottomColor, Color::Black()}}},
        {"flex", "2", {{P::FlexGrow, 2.0f}, {P::FlexShrink, 1.0f}, {P::FlexBasis, px(0)}}},
        {"flex",
         "1 0 50%",
         {{P::FlexGrow, 1.0f}, {P::FlexShrink, 0.0f}, {P::FlexBasis, Length::Percent(50)}}},
        {"flex", "none", {{P::FlexGrow, 0.0f}, {P::FlexShrink, 0.0f}, {P::FlexBasis, Length::Auto()}}},
        {"translate", "10px 50%", {{P::TranslateX, px(10)}, {P::TranslateY, Length::Percent(50)}}},
        {"translate", "-5px", {{P::TranslateX, px(-5)}, {P::TranslateY, px(0)}}},
        {"scale", "2", {{P::ScaleX, 2.0f}, {P::ScaleY, 2.0f}}},
        {"scale", "1 0.5", {{P::ScaleX, 1.0f}, {P::ScaleY, 0.5f}}},
        {"transform-origin",
         "left top",
         {{P::TransformOriginX, Length::Percent(0)}, {P::TransformOriginY, Length::Percent(0)}}},
        {"transform-origin",
         "bottom",
         {{P::TransformOriginX, Length::Percent(50)}, {P::TransformOriginY, Length::Percent(100)}}},
        {"transform-origin",
         "10px",
         {{P::TransformOriginX, px(10)}, {P::TransformOriginY, Length::Percent(50)}}},
        {"transition",
         "opacity 200ms linear 50ms, translate 1s",
         {{P::TransitionProperty, std::vector<std::string>{"opacity", "translate"}},
          {P::TransitionDuration, std::vector<float>{200, 1000}},
          {P::TransitionTimingFunction, std::vector<Easing>{Easing{EasingKind::Linear}, Easing{}}},
          {P::TransitionDelay, std::vector<float>{50, 0}}}},
        {"transition",
         "0.3s", // no property means all
         {{P::TransitionProperty, std::vector<std::string>{"all"}},
          {P::TransitionDuration, std::vector<float>{300}},
          {P::TransitionTimingFunction, std::vector<Easing>{Easing{}}},
          {P::TransitionDelay, std::vector<float>{0}}}},
    };
    for (const Row& row : rows) {
        // Starts empty for each row, since the comparison covers the whole list and leftovers from
        // an earlier row would break it.
        Expansion out;
        // The result is an optional error text: empty means success, and otherwise it is printed
        // with the failing row.
        const auto error = StyleValueParser::ParseDeclaration(row.Name, row.Value, out);
        EXPECT_FALSE(error) << row.Name << ": " << row.Value << " -> " << error.value_or("");
        EXPECT_TRUE(SameDeclarations(out, row.Expected)) << row.Name << ": " << row.Value;
    }
}

TEST(StyleValueParser, BadValuesAreRefusedWithoutOutput)
{
    // Some rows hold pieces that are valid alone but do not fit: five margin sides, a third time
    // in a transition, or auto, which is a length but no offset for translate. Others carry the
    // wrong unit for the property, such as 90px for rotate. An empty value and an unknown property
    // name are errors as well.
    const std::pair<std::string_view, std::string_view> rows[] = {
        {"width", "wide"},
        {"width", "10px 20px"},
        {"width", "none"}, // none only limits max sizes
        {"opacity", "10px"},
        {"display", "grid"},
        {"color", "#12"},
        {"margin", "1px 2px 3px 4px 5px"},
        {"margin", ""},
        {"border", "thick"},
        {"flex", "1 2 3 4"},
        {"flex", "grow"},
        {"transition", "opacity 1s 2s 3s"},
        {"transition", "opacity wobble"},
        {"translate", "auto"},
        {"scale", "1 2 3"},
        {"transform-origin", "middle"},
        {"transition-duration", "fast"},
        {"rotate", "90px"},
        {"no-such-property", "1px"},
    };
    for (const auto& [name, value] : rows) {
        Expansion out;
        EXPECT_TRUE(StyleValueParser::ParseDeclaration(name, value, out)) << name << ": " << value;
        // A shorthand can fail on its last piece, as with the third time in opacity 1s 2s 3s.
        // Longhands from the earlier pieces must not stay behind, or a refused declaration would
        // be half applied.
        EXPECT_TRUE(out.empty()) << name << ": " << value;
    }
}

TEST(StyleValueParser, VarSubstitution)
{
    // The transparent comparator std::less<> lets find take a string_view without building a
    // std::string. The value of --alias is stored as unresolved text, so substitution has to go on
    // into what it looks up.
    const std::map<std::string, std::string, std::less<>> vars = {
        {"--accent", "#ff0000"}, {"--size", "12px"}, {"--alias", "var(--accent)"}, {"--loop", "var(--loop)"}};
    // Returns a pointer into the map, or null for an unknown name. The map is const and outlives
    // the lookup, so the pointers stay valid throughout the test.
    const StyleValueParser::VarLookup lookup = [&](std::string_view name) -> const std::string* {
        const auto it = vars.find(name);
        return it == vars.end() ? nullptr : &it->second;
    };
    // The fallback counts only when the lookup finds nothing. For var(--missing, var(--size)) the
    // lookup gives null, the fallback text is taken, and its own var becomes 12px. Just the first
    // comma separates name from fallback, so rgb(1, 2, 3) stays whole. Text around a var is kept
    // as it is. An unclosed bracket, or a name without its two dashes, makes the whole text fail.
    const std::pair<std::string_view, std::optional<std::string>> rows[] = {
        {"var(--accent)", "#ff0000"},
        {"1px var(--size) 3px", "1px 12px 3px"},
        {"var(--missing, 4px)", "4px"},
        {"var(--missing, var(--size))", "12px"},          // fallback holding a var
        {"var(--missing, rgb(1, 2, 3))", "rgb(1, 2, 3)"}, // commas inside the fallback
        {"var(--alias)", "#ff0000"},                      // a property naming another
        {"var(--missing)", std::nullopt},
        {"var(--loop)", std::nullopt}, // a cycle is no value
        {"var(--size", std::nullopt},
        {"var(size)", std::nullopt},
    };
    // Comparing optionals also covers the refused rows: no value equals only no value, so an empty
    // string in its place would fail.
    for (const auto& [text, expected] : rows)
        EXPECT_EQ(StyleValueParser::SubstituteVars(text, lookup), expected) << text;
}

} // namespace
} // namespace Platform::Ui
