/*
 * Turns the text of style values into typed lengths, colours, times and easings, and expands var()
 * references in text before it is parsed. The value parsers share one path: the text is trimmed,
 * keywords are compared exactly, and what is left goes to StyleNumber::Parse for its value and
 * unit. Function forms such as rgb() or steps() first have their arguments split by Components. An
 * empty optional is the only sign of failure, and nothing is logged here. No state is kept between
 * calls, so results depend on the arguments and, for var(), on the lookup passed in.
 */
#include "Platform/Ui/Style/StyleValueParser.h"

#include "Platform/Ui/Style/StyleNumber.h"

#include <array>
#include <cctype>

namespace Platform::Ui {

namespace {

// Depth 16 is still expanded and 17 fails. This is also what ends a custom property that refers to
// itself, directly or through others.
constexpr int kMaxVarDepth = 16;
// Substitution that keeps doubling (a var used twice per level) stops here instead of exhausting memory.
constexpr std::size_t kMaxSubstitutedLength = 16 * 1024;
constexpr float kByteMax = 255.0f;
constexpr float kPercent = 100.0f;
constexpr float kMsPerSecond = 1000.0f;

struct NamedColor
{
    std::string_view Name;
    Color Value;
};

constexpr std::array kNamedColors = {
    NamedColor{"transparent", Color::Clear()},
    NamedColor{"black", Color::Black()},
    NamedColor{"white", Color::White()},
    NamedColor{"red", Color::Rgba8(255, 0, 0)},
    NamedColor{"green", Color::Rgba8(0, 128, 0)},
    NamedColor{"blue", Color::Rgba8(0, 0, 255)},
    NamedColor{"yellow", Color::Rgba8(255, 255, 0)},
    NamedColor{"gray", Color::Rgba8(128, 128, 128)},
    NamedColor{"grey", Color::Rgba8(128, 128, 128)},
    NamedColor{"orange", Color::Rgba8(255, 165, 0)},
    NamedColor{"silver", Color::Rgba8(192, 192, 192)},
    NamedColor{"maroon", Color::Rgba8(128, 0, 0)},
    NamedColor{"purple", Color::Rgba8(128, 0, 128)},
    NamedColor{"magenta", Color::Rgba8(255, 0, 255)},
    NamedColor{"fuchsia", Color::Rgba8(255, 0, 255)},
    NamedColor{"lime", Color::Rgba8(0, 255, 0)},
    NamedColor{"navy", Color::Rgba8(0, 0, 128)},
    NamedColor{"teal", Color::Rgba8(0, 128, 128)},
    NamedColor{"cyan", Color::Rgba8(0, 255, 255)},
    NamedColor{"aqua", Color::Rgba8(0, 255, 255)},
    NamedColor{"olive", Color::Rgba8(128, 128, 0)},
    NamedColor{"pink", Color::Rgba8(255, 192, 203)},
    NamedColor{"brown", Color::Rgba8(165, 42, 42)},
    NamedColor{"gold", Color::Rgba8(255, 215, 0)},
};

// The value 0 to 15 of a hex digit in either case, or -1 for any other character.
int HexDigit(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Takes the digits after the '#': three or six for an opaque colour, four or eight when alpha is
// given.
std::optional<Color> ParseHex(std::string_view hex)
{
    std::array<int, 8> d{};
    // Checked before the loop, which would otherwise write past the eight slots of d.
    if (hex.size() != 3 && hex.size() != 4 && hex.size() != 6 && hex.size() != 8) return std::nullopt;
    for (std::size_t i = 0; i < hex.size(); ++i) {
        d[i] = HexDigit(hex[i]);
        if (d[i] < 0) return std::nullopt;
    }
    const auto byte = [](int v) { return static_cast<uint8_t>(v); };
    if (hex.size() <= 4) {
        // Times 17 equals writing the digit twice: 'a' is 10, and 10 * 17 = 170 = 0xaa.
        const int a = hex.size() == 4 ? d[3] * 17 : 255;
        return Color::Rgba8(byte(d[0] * 17), byte(d[1] * 17), byte(d[2] * 17), byte(a));
    }
    const int a = hex.size() == 8 ? d[6] * 16 + d[7] : 255;
    return Color::Rgba8(byte(d[0] * 16 + d[1]), byte(d[2] * 16 + d[3]), byte(d[4] * 16 + d[5]), byte(a));
}

// rgb(r, g, b) / rgba(r, g, b, a), commas or spaces, optional "/ a"; channels 0..255 or %.
std::optional<Color> ParseRgbFunction(std::string_view inner)
{
    std::vector<std::string_view> parts;
    // Separators are dropped, so a part's position alone decides its channel; the fourth is alpha.
    for (std::string_view c : StyleValueParser::Components(inner))
        if (c != "," && c != "/") parts.push_back(c);
    if (parts.size() != 3 && parts.size() != 4) return std::nullopt;
    // Alpha stays 1 when only three parts are given.
    float channels[4] = {0, 0, 0, 1};
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const auto n = StyleNumber::Parse(parts[i]);
        if (!n) return std::nullopt;
        // A plain alpha is already a fraction, while a plain colour channel is divided by 255. A
        // percentage means the same for both: 50% gives 0.5.
        const bool alpha = i == 3;
        if (n->Unit == "%")
            channels[i] = n->Value / kPercent;
        else if (n->Unit.empty())
            channels[i] = alpha ? n->Value : n->Value / kByteMax;
        else
            return std::nullopt;
        // Out-of-range input is pulled in, not rejected: a channel of 300 becomes 1.
        channels[i] = std::clamp(channels[i], 0.0f, 1.0f);
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

// Takes a step count and an optional position, which is the end when left out: "4, start" gives
// StepStart with 4 steps. The count must be a whole number of at least 1, without a unit.
std::optional<Easing> ParseSteps(std::string_view inner)
{
    std::vector<std::string_view> parts;
    for (std::string_view c : StyleValueParser::Components(inner))
        if (c != ",") parts.push_back(c);
    if (parts.empty() || parts.size() > 2) return std::nullopt;
    const auto n = StyleNumber::Parse(parts[0]);
    if (!n || !n->Unit.empty() || n->Value < 1 || n->Value != std::floor(n->Value)) return std::nullopt;
    Easing e;
    e.Kind = EasingKind::StepEnd;
    e.Steps = static_cast<int>(n->Value);
    if (parts.size() == 2) {
        if (parts[1] == "start" || parts[1] == "jump-start")
            e.Kind = EasingKind::StepStart;
        else if (parts[1] != "end" && parts[1] != "jump-end")
            return std::nullopt;
    }
    return e;
}

std::optional<Easing> ParseCubicBezier(std::string_view inner)
{
    std::vector<float> values;
    for (std::string_view c : StyleValueParser::Components(inner)) {
        if (c == ",") continue;
        const auto n = StyleNumber::Parse(c);
        if (!n || !n->Unit.empty()) return std::nullopt;
        values.push_back(n->Value);
    }
    // The x values must lie in 0..1 so that the curve never runs back in time. The y values are
    // free, so progress may overshoot, which is why transitions clamp what they write.
    if (values.size() != 4 || values[0] < 0 || values[0] > 1 || values[2] < 0 || values[2] > 1)
        return std::nullopt;
    Easing e;
    e.Kind = EasingKind::CubicBezier;
    e.X1 = values[0];
    e.Y1 = values[1];
    e.X2 = values[2];
    e.Y2 = values[3];
    return e;
}

} // namespace

// The result is a view into the argument, valid only as long as that text.
std::string_view StyleValueParser::Trim(std::string_view text)
{
    // The cast matters: isspace is undefined for negative values, which a plain char may hold for
    // non-ASCII bytes.
    const auto space = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
    while (!text.empty() && space(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && space(text.back()))
        text.remove_suffix(1);
    return text;
}

// Splits at whitespace, ',' and '/' outside parentheses and quotes; the comma and slash come back
// as parts of their own. "rgb(1, 2, 3) 4px/2px" gives "rgb(1, 2, 3)", "4px", "/" and "2px". The
// parts are views into text, so the caller must keep it alive.
std::vector<std::string_view> StyleValueParser::Components(std::string_view text)
{
    std::vector<std::string_view> out;
    std::size_t i = 0;
    while (i < text.size()) {
        const char c = text[i];
        if (std::isspace(static_cast<unsigned char>(c))) {
            ++i;
            continue;
        }
        if (c == ',' || c == '/') {
            out.push_back(text.substr(i, 1));
            ++i;
            continue;
        }
        const std::size_t start = i;
        int depth = 0;
        char quote = 0;
        // The first character is neither space nor separator, so each pass takes at least one and
        // the outer loop advances. An unclosed quote or parenthesis runs to the end of the text.
        for (; i < text.size(); ++i) {
            const char d = text[i];
            if (quote) {
                if (d == quote) quote = 0;
                continue;
            }
            if (d == '"' || d == '\'')
                quote = d;
            else if (d == '(')
                ++depth;
            else if (d == ')') {
                // A stray ')' stays in the part; a negative depth would stop later separators from
                // splitting.
                if (depth > 0) --depth;
            } else if (depth == 0 && (std::isspace(static_cast<unsigned char>(d)) || d == ',' || d == '/'))
                break;
        }
        out.push_back(text.substr(start, i - start));
    }
    return out;
}

std::optional<Length> StyleValueParser::ParseLength(std::string_view text)
{
    text = Trim(text);
    if (text == "auto") return Length::Auto();
    if (text == "none") return Length::None();
    const auto n = StyleNumber::Parse(text);
    if (!n) return std::nullopt;
    if (n->Unit == "px") return Length::Px(n->Value);
    if (n->Unit == "%") return Length::Percent(n->Value);
    // Zero is the only number accepted without a unit: "0" is 0px, "12" is rejected.
    if (n->Unit.empty() && n->Value == 0) return Length::Px(0);
    return std::nullopt;
}

std::optional<Color> StyleValueParser::ParseColor(std::string_view text)
{
    text = Trim(text);
    if (text.empty()) return std::nullopt;
    if (text.front() == '#') return ParseHex(text.substr(1));
    const std::size_t open = text.find('(');
    if (open != std::string_view::npos) {
        // With a '(' found and a ')' last, the text holds at least both, so the length computed
        // for the inner text cannot wrap below zero.
        if (text.back() != ')') return std::nullopt;
        const std::string_view fn = text.substr(0, open);
        // Both names take three or four parts alike.
        if (fn != "rgb" && fn != "rgba") return std::nullopt;
        return ParseRgbFunction(text.substr(open + 1, text.size() - open - 2));
    }
    for (const NamedColor& named : kNamedColors)
        if (named.Name == text) return named.Value;
    return std::nullopt;
}

std::optional<float> StyleValueParser::ParseTimeMs(std::string_view text)
{
    const auto n = StyleNumber::Parse(Trim(text));
    if (!n) return std::nullopt;
    if (n->Unit == "ms") return n->Value;
    // For example, 0.25s becomes 250.
    if (n->Unit == "s") return n->Value * kMsPerSecond;
    if (n->Unit.empty() && n->Value == 0) return 0.0f;
    return std::nullopt;
}

std::optional<Easing> StyleValueParser::ParseEasing(std::string_view text)
{
    text = Trim(text);
    const auto kind = [](EasingKind k) { return Easing{k}; };
    if (text == "linear") return kind(EasingKind::Linear);
    if (text == "ease") return kind(EasingKind::Ease);
    if (text == "ease-in") return kind(EasingKind::EaseIn);
    if (text == "ease-out") return kind(EasingKind::EaseOut);
    if (text == "ease-in-out") return kind(EasingKind::EaseInOut);
    if (text == "step-start") return kind(EasingKind::StepStart);
    if (text == "step-end") return kind(EasingKind::StepEnd);
    const std::size_t open = text.find('(');
    // Empty text ends at the first test, so back() is not reached on it.
    if (open == std::string_view::npos || text.back() != ')') return std::nullopt;
    const std::string_view fn = text.substr(0, open);
    const std::string_view inner = text.substr(open + 1, text.size() - open - 2);
    if (fn == "cubic-bezier") return ParseCubicBezier(inner);
    if (fn == "steps") return ParseSteps(inner);
    return std::nullopt;
}

// Copies the text and replaces each var(--name) or var(--name, fallback) with its expanded value.
// One reference that cannot be resolved fails the whole text.
std::optional<std::string> StyleValueParser::SubstituteVars(std::string_view text, const VarLookup& lookup,
                                                            int depth)
{
    if (depth > kMaxVarDepth) return std::nullopt;
    std::string out;
    std::size_t pos = 0;
    while (true) {
        const std::size_t at = text.find("var(", pos);
        if (at == std::string_view::npos) break;
        out.append(text.substr(pos, at - pos));
        // Find the closing parenthesis and the first top-level comma.
        std::size_t i = at + 4;
        int level = 1;
        std::size_t comma = std::string_view::npos;
        // Nested parentheses are counted so that only the first comma at the top level splits name
        // from fallback: in "var(--c, rgb(1, 2, 3))" the fallback is "rgb(1, 2, 3)".
        for (; i < text.size() && level > 0; ++i) {
            if (text[i] == '(')
                ++level;
            else if (text[i] == ')')
                --level;
            else if (text[i] == ',' && level == 1 && comma == std::string_view::npos)
                comma = i;
        }
        if (level != 0) return std::nullopt;
        // The loop steps once more after the closing parenthesis, so i is one past it.
        const std::size_t close = i - 1;
        const std::size_t nameEnd = comma == std::string_view::npos ? close : comma;
        const std::string_view name = Trim(text.substr(at + 4, nameEnd - at - 4));
        if (name.size() < 3 || name.substr(0, 2) != "--") return std::nullopt;
        const std::string* value = lookup ? lookup(name) : nullptr;
        std::optional<std::string> replaced;
        // The fallback serves only a property that was not found. One that is found but fails to
        // expand fails here too, without trying the fallback.
        if (value)
            replaced = SubstituteVars(*value, lookup, depth + 1);
        else if (comma != std::string_view::npos)
            replaced = SubstituteVars(Trim(text.substr(comma + 1, close - comma - 1)), lookup, depth + 1);
        // Tested before appending, at each level. A 16-character value doubled ten times reaches
        // 16384 and passes; the next doubling fails.
        if (!replaced || out.size() + replaced->size() > kMaxSubstitutedLength) return std::nullopt;
        out.append(*replaced);
        // Continues behind the reference: the inserted text was already expanded by the recursion
        // and is not scanned again.
        pos = close + 1;
    }
    out.append(text.substr(pos));
    return out;
}

} // namespace Platform::Ui
