// StyleValueParser::ParseDeclaration: longhands by value kind, and our shorthands.
#include "Platform/Ui/Style/StyleNumber.h"
#include "Platform/Ui/Style/StyleProperties.h"
#include "Platform/Ui/Style/StyleValueParser.h"

#include <array>

namespace Platform::Ui {

namespace {

using P = PropertyId;
using Out = std::vector<ParsedDeclaration>;
using Error = std::optional<std::string>;

constexpr float kPercent = 100.0f;
constexpr float kDegreesPerTurn = 360.0f;
constexpr float kDegreesPerGrad = 0.9f;
constexpr float kPi = 3.14159265358979f;
constexpr float kHalfTurn = 180.0f;
// Only two weights exist here, so a numeric weight is split at this value: 600 and up is bold, 599
// and below is normal.
constexpr int kBoldFrom = 600;
constexpr std::size_t kMaxSides = 4;

// These names must match the ones ParseShorthand tests. IsKnownProperty reads this list, so a name
// present only here would be accepted inside a transition but fail as a declaration, and a name
// present only there would do the opposite.
constexpr std::array kShorthands = {
    std::string_view("margin"),       std::string_view("padding"),         std::string_view("border-width"),
    std::string_view("border-color"), std::string_view("border-radius"),   std::string_view("border"),
    std::string_view("flex"),         std::string_view("transition"),      std::string_view("translate"),
    std::string_view("scale"),        std::string_view("transform-origin")};

// Builds the message that stands for failure throughout these parsers, with the offending text in
// quotes; an empty Error means success.
Error Fail(std::string_view what, std::string_view value)
{
    return std::string(what) + " \"" + std::string(value) + "\"";
}

// The components without commas, for the space-separated shorthands.
std::vector<std::string_view> Words(std::string_view value)
{
    std::vector<std::string_view> words;
    // A lone slash is dropped like a comma, so the shorthands built on this give neither of them a
    // meaning.
    for (std::string_view c : StyleValueParser::Components(value))
        if (c != "," && c != "/") words.push_back(c);
    return words;
}

// Comma-separated items of a list value, each trimmed.
std::vector<std::string_view> Items(std::string_view value)
{
    std::vector<std::string_view> items;
    std::size_t start = 0;
    int depth = 0;
    // The index runs one past the last character so that the final item is closed by the same
    // branch as the others; the size test comes first and keeps value[i] in range. Commas inside
    // parentheses do not split, which keeps the arguments of an easing function such as
    // cubic-bezier(0.4, 0, 0.2, 1) in one item. An empty stretch between two commas yields an
    // empty item, which is left to the caller to judge.
    for (std::size_t i = 0; i <= value.size(); ++i) {
        if (i == value.size() || (value[i] == ',' && depth == 0)) {
            items.push_back(StyleValueParser::Trim(value.substr(start, i - start)));
            start = i + 1;
        } else if (value[i] == '(')
            ++depth;
        else if (value[i] == ')' && depth > 0)
            --depth;
    }
    return items;
}

// The property decides which units count. A bare number is accepted for any id, px is refused for
// the plain factors (flex grow and shrink, opacity, scale), and % is accepted only for opacity and
// scale, where 50% becomes 0.5.
std::optional<float> ParseNumber(P id, std::string_view text)
{
    const auto n = StyleNumber::Parse(text);
    if (!n) return std::nullopt;
    if (n->Unit.empty()) return n->Value;
    if (n->Unit == "px" && id != P::FlexGrow && id != P::FlexShrink && id != P::Opacity && id != P::ScaleX &&
        id != P::ScaleY)
        return n->Value;
    if (n->Unit == "%" && (id == P::Opacity || id == P::ScaleX || id == P::ScaleY))
        return n->Value / kPercent;
    return std::nullopt;
}

// Brings the accepted units to degrees: 0.5turn gives 180 and 100grad gives 90. A number without a
// unit is taken as degrees already.
std::optional<float> ParseAngle(std::string_view text)
{
    const auto n = StyleNumber::Parse(text);
    if (!n) return std::nullopt;
    if (n->Unit.empty() || n->Unit == "deg") return n->Value;
    if (n->Unit == "turn") return n->Value * kDegreesPerTurn;
    if (n->Unit == "rad") return n->Value * kHalfTurn / kPi;
    if (n->Unit == "grad") return n->Value * kDegreesPerGrad;
    return std::nullopt;
}

std::optional<int> ParseKeyword(const PropertyInfo& info, std::string_view text)
{
    // Font weight may be a number as well as a word. Anything that is not a bare number falls
    // through to the keyword table like the other keyword properties.
    if (info.Id == P::FontWeight) {
        if (const auto n = StyleNumber::Parse(text); n && n->Unit.empty())
            return static_cast<int>(n->Value >= static_cast<float>(kBoldFrom) ? FontWeight::Bold
                                                                              : FontWeight::Normal);
    }
    return StyleProperties::Keyword(info.Keywords, text);
}

// Parses the value according to the property's kind and appends exactly one declaration, or
// appends nothing and returns the error.
Error ParseLonghand(const PropertyInfo& info, std::string_view value, Out& out)
{
    const auto words = StyleValueParser::Components(value);
    // These kinds may hold several components: the three lists by their nature, and a font family
    // because its name can contain spaces.
    const bool list = info.Kind == ValueKind::TimeList || info.Kind == ValueKind::NameList ||
                      info.Kind == ValueKind::EasingList || info.Kind == ValueKind::String;
    if (!list && words.size() != 1) return Fail("expected one value, got", value);
    // The fallback to value can be reached only by the list kinds, since the others have just been
    // held to one word. It keeps front() from being called on an empty vector.
    const std::string_view word = words.empty() ? value : words.front();
    switch (info.Kind) {
    case ValueKind::Length: {
        auto l = StyleValueParser::ParseLength(word);
        // None is meaningful only for the two maximum sizes, where it lifts the limit; for other
        // lengths it is an error.
        const bool noneAllowed = info.Id == P::MaxWidth || info.Id == P::MaxHeight;
        if (!l || (l->IsNone() && !noneAllowed)) return Fail("bad length", value);
        out.push_back({info.Id, *l});
        return std::nullopt;
    }
    case ValueKind::Number: {
        const auto n = ParseNumber(info.Id, word);
        if (!n) return Fail("bad number", value);
        out.push_back({info.Id, *n});
        return std::nullopt;
    }
    case ValueKind::Angle: {
        const auto a = ParseAngle(word);
        if (!a) return Fail("bad angle", value);
        out.push_back({info.Id, *a});
        return std::nullopt;
    }
    case ValueKind::Color: {
        const auto c = StyleValueParser::ParseColor(word);
        if (!c) return Fail("bad colour", value);
        out.push_back({info.Id, *c});
        return std::nullopt;
    }
    case ValueKind::Keyword: {
        const auto k = ParseKeyword(info, word);
        if (!k) return Fail("unknown keyword", value);
        out.push_back({info.Id, *k});
        return std::nullopt;
    }
    case ValueKind::String: {
        std::string family;
        for (char c : value)
            if (c != '"' && c != '\'') family.push_back(c);
        // Trimming comes after the quotes are gone, so spaces just inside them are removed too,
        // and a pair of quotes around nothing is caught by the empty test below.
        family = std::string(StyleValueParser::Trim(family));
        if (family.empty()) return Fail("empty font family", value);
        out.push_back({info.Id, family});
        return std::nullopt;
    }
    case ValueKind::TimeList: {
        std::vector<float> times;
        // The list is split from the whole value, not from the words above. One bad item fails the
        // declaration, so a list is never stored with entries missing.
        for (std::string_view item : Items(value)) {
            const auto t = StyleValueParser::ParseTimeMs(item);
            if (!t) return Fail("bad time", item);
            times.push_back(*t);
        }
        out.push_back({info.Id, std::move(times)});
        return std::nullopt;
    }
    case ValueKind::NameList: {
        std::vector<std::string> names;
        for (std::string_view item : Items(value)) {
            // A space inside an item usually means a forgotten comma, as in "opacity scale". The
            // names are not checked against the known properties here, which ParseTransition does
            // for the shorthand.
            if (item.empty() || item.find(' ') != std::string_view::npos)
                return Fail("bad property name", item);
            names.emplace_back(item);
        }
        out.push_back({info.Id, std::move(names)});
        return std::nullopt;
    }
    case ValueKind::EasingList: {
        std::vector<Easing> easings;
        for (std::string_view item : Items(value)) {
            const auto e = StyleValueParser::ParseEasing(item);
            if (!e) return Fail("bad easing", item);
            easings.push_back(*e);
        }
        out.push_back({info.Id, std::move(easings)});
        return std::nullopt;
    }
    }
    // Reached only for a kind that has no case above, because each case returns on its own.
    return Fail("unsupported value", value);
}

// 1-4 values in CSS side order (top, right, bottom, left) onto four longhands given in that order.
template <typename Parse>
Error FourSides(std::string_view value, const std::array<P, kMaxSides>& trbl, Parse parse, Out& out)
{
    const auto words = Words(value);
    if (words.empty() || words.size() > kMaxSides) return Fail("expected 1 to 4 values, got", value);
    std::vector<StyleValue> parsed;
    // All words are parsed before the first declaration is appended, so an error in the last one
    // leaves out untouched.
    for (std::string_view w : words) {
        auto v = parse(w);
        if (!v) return Fail("bad value", w);
        parsed.push_back(*v);
    }
    // top, right, bottom, left from 1, 2, 3 or 4 values.
    static constexpr std::size_t kPick[kMaxSides][kMaxSides] = {
        {0, 0, 0, 0}, {0, 1, 0, 1}, {0, 1, 2, 1}, {0, 1, 2, 3}};
    // The row is chosen by the number of values and the column by the side. With "4px 8px" row 1
    // reads 0, 1, 0, 1, so top and bottom get 4 and right and left get 8. The size check above
    // keeps the row between 0 and 3.
    for (std::size_t side = 0; side < kMaxSides; ++side)
        out.push_back({trbl[side], parsed[kPick[parsed.size() - 1][side]]});
    return std::nullopt;
}

std::optional<StyleValue> LengthValue(std::string_view w)
{
    auto l = StyleValueParser::ParseLength(w);
    // Auto is let through, as margins need it; a caller that cannot use auto has to test for it,
    // as ParseTranslate does.
    if (!l || l->IsNone()) return std::nullopt;
    return StyleValue(*l);
}

std::optional<StyleValue> WidthValue(std::string_view w)
{
    // One border side stands in for the four, since ParseNumber treats their units alike: a bare
    // number or px.
    const auto n = ParseNumber(P::BorderTopWidth, w);
    if (!n) return std::nullopt;
    return StyleValue(*n);
}

std::optional<StyleValue> ColorValue(std::string_view w)
{
    const auto c = StyleValueParser::ParseColor(w);
    if (!c) return std::nullopt;
    return StyleValue(*c);
}

// Takes the width and the colour in either order. Each word goes to the first slot that is still
// free and can parse it, so a second width is tried as a colour and then reported as an error.
Error ParseBorder(std::string_view value, Out& out)
{
    std::optional<float> width;
    std::optional<Color> color;
    for (std::string_view w : Words(value)) {
        if (w == "solid" || w == "none") continue; // one style only: solid
        if (!width) {
            if (auto n = ParseNumber(P::BorderTopWidth, w)) {
                width = n;
                continue;
            }
        }
        if (!color) {
            if (auto c = StyleValueParser::ParseColor(w)) {
                color = c;
                continue;
            }
        }
        return Fail("bad border value", w);
    }
    if (!width && !color) return Fail("expected a width and a colour, got", value);
    // All eight longhands are written even if one half was left out: "2px" gives four widths of 2
    // with the clear colour, and a colour alone gives widths of 0.
    for (P id : {P::BorderLeftWidth, P::BorderTopWidth, P::BorderRightWidth, P::BorderBottomWidth})
        out.push_back({id, width.value_or(0.0f)});
    for (P id : {P::BorderLeftColor, P::BorderTopColor, P::BorderRightColor, P::BorderBottomColor})
        out.push_back({id, color.value_or(Color::Clear())});
    return std::nullopt;
}

// Always produces grow, shrink and basis together: "none" gives 0 0 auto, "auto" gives 1 1 auto,
// "2" gives 2 1 0px and "1 0 100px" is taken as written. The starting values are the ones that the
// two keywords build on.
Error ParseFlex(std::string_view value, Out& out)
{
    const auto words = Words(value);
    float grow = 0, shrink = 1;
    Length basis = Length::Auto();
    if (words.size() == 1 && words[0] == "none") {
        shrink = 0;
    } else if (words.size() == 1 && words[0] == "auto") {
        grow = 1;
    } else {
        if (words.empty() || words.size() > 3) return Fail("expected grow [shrink [basis]], got", value);
        const auto g = ParseNumber(P::FlexGrow, words[0]);
        if (!g) return Fail("bad flex-grow", words[0]);
        grow = *g;
        basis = Length::Px(0); // a bare grow factor shares the free space from zero, as CSS does
        if (words.size() >= 2) {
            const auto s = ParseNumber(P::FlexShrink, words[1]);
            if (!s) return Fail("bad flex-shrink", words[1]);
            shrink = *s;
        }
        if (words.size() == 3) {
            const auto b = StyleValueParser::ParseLength(words[2]);
            // The basis may be auto, but none is refused because it names no size to start from.
            if (!b || b->IsNone()) return Fail("bad flex-basis", words[2]);
            basis = *b;
        }
    }
    out.push_back({P::FlexGrow, grow});
    out.push_back({P::FlexShrink, shrink});
    out.push_back({P::FlexBasis, basis});
    return std::nullopt;
}

// Fills four parallel lists with one entry per comma-separated item, so the same index describes
// the same transition in each. "opacity 200ms 50ms, scale" gives the names opacity and scale,
// durations 200 and 0, delays 50 and 0, and the default easing twice.
Error ParseTransition(std::string_view value, Out& out)
{
    std::vector<std::string> names;
    std::vector<float> durations, delays;
    std::vector<Easing> easings;
    for (std::string_view item : Items(value)) {
        std::optional<std::string> name;
        std::optional<float> duration, delay;
        std::optional<Easing> easing;
        for (std::string_view w : StyleValueParser::Components(item)) {
            // Times are told apart by order alone: the first is the duration and the second the
            // delay, wherever the other words stand. A third is an error.
            if (const auto t = StyleValueParser::ParseTimeMs(w)) {
                if (!duration)
                    duration = t;
                else if (!delay)
                    delay = t;
                else
                    return Fail("too many times in transition", item);
            } else if (const auto e = StyleValueParser::ParseEasing(w); e && !easing) {
                easing = e;
            } else if (!name && (w == "all" || w == "none" || StyleValueParser::IsKnownProperty(w))) {
                name = std::string(w);
            } else {
                return Fail("bad transition", item);
            }
        }
        // Missing parts are filled in for each item rather than skipped; otherwise the lists would
        // differ in length and later items would pair with the wrong times.
        names.push_back(name.value_or("all"));
        durations.push_back(duration.value_or(0.0f));
        delays.push_back(delay.value_or(0.0f));
        easings.push_back(easing.value_or(Easing{}));
    }
    out.push_back({P::TransitionProperty, std::move(names)});
    out.push_back({P::TransitionDuration, std::move(durations)});
    out.push_back({P::TransitionTimingFunction, std::move(easings)});
    out.push_back({P::TransitionDelay, std::move(delays)});
    return std::nullopt;
}

Error ParseTranslate(std::string_view value, Out& out)
{
    const auto words = Words(value);
    if (words.size() == 1 && words[0] == "none") {
        out.push_back({P::TranslateX, Length::Px(0)});
        out.push_back({P::TranslateY, Length::Px(0)});
        return std::nullopt;
    }
    if (words.empty() || words.size() > 2) return Fail("expected x [y], got", value);
    const auto x = LengthValue(words[0]);
    // A single value moves along x only, so y becomes 0. ParseScale differs here and repeats its
    // one value.
    const auto y = words.size() == 2 ? LengthValue(words[1]) : std::optional<StyleValue>(Length::Px(0));
    // The presence tests must come first, since the later ones dereference. The std::get calls
    // cannot throw, because LengthValue and the default for y both store a Length.
    if (!x || !y || std::get<Length>(*x).IsAuto() || std::get<Length>(*y).IsAuto())
        return Fail("bad translate", value);
    out.push_back({P::TranslateX, *x});
    out.push_back({P::TranslateY, *y});
    return std::nullopt;
}

Error ParseScale(std::string_view value, Out& out)
{
    const auto words = Words(value);
    if (words.size() == 1 && words[0] == "none") {
        out.push_back({P::ScaleX, 1.0f});
        out.push_back({P::ScaleY, 1.0f});
        return std::nullopt;
    }
    if (words.empty() || words.size() > 2) return Fail("expected x [y], got", value);
    const auto x = ParseNumber(P::ScaleX, words[0]);
    // One factor applies to both axes, so "50%" gives 0.5 and 0.5 and keeps the proportions.
    const auto y = words.size() == 2 ? ParseNumber(P::ScaleY, words[1]) : x;
    if (!x || !y) return Fail("bad scale", value);
    out.push_back({P::ScaleX, *x});
    out.push_back({P::ScaleY, *y});
    return std::nullopt;
}

// One transform-origin component: a length, or a keyword along the given axis.
std::optional<Length> OriginComponent(std::string_view w, bool horizontal)
{
    // Center is the one keyword valid on both axes, so it is tested without looking at the
    // direction.
    if (w == "center") return Length::Percent(50);
    if (horizontal && w == "left") return Length::Percent(0);
    if (horizontal && w == "right") return Length::Percent(kPercent);
    if (!horizontal && w == "top") return Length::Percent(0);
    if (!horizontal && w == "bottom") return Length::Percent(kPercent);
    // A keyword of the other axis matches none of the tests above and ends up here as if it were a
    // length. Auto and none are refused because an origin needs a definite point.
    auto l = StyleValueParser::ParseLength(w);
    if (!l || l->IsAuto() || l->IsNone()) return std::nullopt;
    return l;
}

Error ParseTransformOrigin(std::string_view value, Out& out)
{
    auto words = Words(value);
    if (words.empty() || words.size() > 2) return Fail("expected x [y], got", value);
    // "top left" names the vertical first; keywords say which axis they are.
    if (words.size() == 2 &&
        (words[0] == "top" || words[0] == "bottom" || words[1] == "left" || words[1] == "right"))
        std::swap(words[0], words[1]);
    // A lone vertical keyword would otherwise be read as x. Adding center in front turns "top"
    // into 50% 0% and "bottom" into 50% 100%.
    if (words.size() == 1 && (words[0] == "top" || words[0] == "bottom"))
        words.insert(words.begin(), "center");
    // From here on the first word is the horizontal one: "top left" was swapped and gives 0% 0%,
    // and "center left" was swapped too and gives 0% 50%. With one word left, y is the middle.
    const auto x = OriginComponent(words[0], true);
    const auto y = words.size() == 2 ? OriginComponent(words[1], false) : Length::Percent(50);
    if (!x || !y) return Fail("bad transform-origin", value);
    out.push_back({P::TransformOriginX, *x});
    out.push_back({P::TransformOriginY, *y});
    return std::nullopt;
}

// Sends the value to the parser of the named shorthand. The arrays handed to FourSides must keep
// the order top, right, bottom, left, because it assigns by position.
Error ParseShorthand(std::string_view name, std::string_view value, Out& out)
{
    if (name == "margin")
        return FourSides(value, {P::MarginTop, P::MarginRight, P::MarginBottom, P::MarginLeft}, LengthValue,
                         out);
    if (name == "padding")
        return FourSides(value, {P::PaddingTop, P::PaddingRight, P::PaddingBottom, P::PaddingLeft},
                         LengthValue, out);
    if (name == "border-width")
        return FourSides(value,
                         {P::BorderTopWidth, P::BorderRightWidth, P::BorderBottomWidth, P::BorderLeftWidth},
                         WidthValue, out);
    if (name == "border-color")
        return FourSides(value,
                         {P::BorderTopColor, P::BorderRightColor, P::BorderBottomColor, P::BorderLeftColor},
                         ColorValue, out);
    // Corners take the places of the sides, clockwise from the top left, so two values set the
    // opposite corners in pairs: "4px 8px" gives 4 to top left and bottom right and 8 to the other
    // two.
    if (name == "border-radius")
        return FourSides(value,
                         {P::BorderTopLeftRadius, P::BorderTopRightRadius, P::BorderBottomRightRadius,
                          P::BorderBottomLeftRadius},
                         LengthValue, out);
    if (name == "border") return ParseBorder(value, out);
    if (name == "flex") return ParseFlex(value, out);
    if (name == "transition") return ParseTransition(value, out);
    if (name == "translate") return ParseTranslate(value, out);
    if (name == "scale") return ParseScale(value, out);
    if (name == "transform-origin") return ParseTransformOrigin(value, out);
    // ParseDeclaration sends every name that is not a longhand here, so this is also where a
    // misspelt property is reported.
    return Fail("unknown property", name);
}

} // namespace

// Accepts longhands and shorthands alike, so that a transition item can name either, such as
// opacity or margin.
bool StyleValueParser::IsKnownProperty(std::string_view name)
{
    if (StyleProperties::Find(name)) return true;
    for (std::string_view s : kShorthands)
        if (s == name) return true;
    return false;
}

// Parses one declaration and appends its longhands to out, returning none on success and the
// message on failure. Existing entries of out are kept, so a caller can collect a whole block in
// one vector.
std::optional<std::string> StyleValueParser::ParseDeclaration(std::string_view name, std::string_view value,
                                                              std::vector<ParsedDeclaration>& out)
{
    value = Trim(value);
    if (value.empty()) return Fail("empty value for", name);
    // Results are gathered apart and moved over only after success, so a declaration that fails
    // halfway adds nothing to out.
    Out parsed;
    Error error;
    if (const PropertyInfo* info = StyleProperties::Find(name)) {
        if (value == "initial") {
            // A default-constructed style holds the initial values. It is built once, on first
            // use, and Read takes from it the field that belongs to this property. The keyword is
            // recognised here for longhands only.
            static const ComputedStyle kInitial;
            parsed.push_back({info->Id, info->Read(kInitial)});
        } else {
            error = ParseLonghand(*info, value, parsed);
        }
    } else {
        error = ParseShorthand(name, value, parsed);
    }
    if (error) return error;
    for (auto& p : parsed)
        out.push_back(std::move(p));
    return std::nullopt;
}

} // namespace Platform::Ui
