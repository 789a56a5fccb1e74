#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Platform {

// How Text::Split treats its pieces; combine with |.
enum class SplitOptions : uint32_t
{
    None = 0,
    RemoveEmptyEntries = 1,
    // Trims Unicode white space off each piece (before RemoveEmptyEntries looks at it).
    TrimEntries = 2,
};

constexpr SplitOptions operator|(SplitOptions a, SplitOptions b)
{
    return static_cast<SplitOptions>(static_cast<uint32_t>(a) | static_cast<uint32_t>(b));
}

// String helpers with .NET meanings over UTF-8 text (WTF-8 for lone surrogates). Ordinal means
// byte-wise, which for UTF-8 is the same as comparing code points. Indexes count UTF-16 units.
//
// Case mapping (simple, one code point to one, culture-free) covers ASCII, Latin-1 Supplement,
// Latin Extended-A, basic Greek (U+0386..U+03CE) and basic Cyrillic (U+0400..U+045F); every other
// code point maps to itself. "ß" has no single-code-point upper case and stays. The ignore-case
// comparison compares upper-case forms, except that dotless i (U+0131) and long s (U+017F)
// match only themselves, as .NET's ordinal ignore-case does.
class Text
{
public:
    // As .NET char.IsWhiteSpace: U+0009..U+000D, U+0020, U+0085, U+00A0, U+1680, U+2000..U+200A,
    // U+2028, U+2029, U+202F, U+205F and U+3000.
    [[nodiscard]] static bool IsWhiteSpace(char32_t codePoint);

    // Views into the argument, without leading and/or trailing Unicode white space.
    [[nodiscard]] static std::string_view Trim(std::string_view text);
    [[nodiscard]] static std::string_view TrimStart(std::string_view text);
    [[nodiscard]] static std::string_view TrimEnd(std::string_view text);
    // The same with a set of code points to strip, given as UTF-8 ("/", " ,;").
    [[nodiscard]] static std::string_view Trim(std::string_view text, std::string_view codePoints);
    [[nodiscard]] static std::string_view TrimStart(std::string_view text, std::string_view codePoints);
    [[nodiscard]] static std::string_view TrimEnd(std::string_view text, std::string_view codePoints);

    [[nodiscard]] static bool IsNullOrEmpty(std::string_view text) { return text.empty(); }
    [[nodiscard]] static bool IsNullOrEmpty(const std::string& text) { return text.empty(); }
    [[nodiscard]] static bool IsNullOrEmpty(const char* text) { return text == nullptr || *text == '\0'; }
    [[nodiscard]] static bool IsNullOrEmpty(const std::optional<std::string>& text)
    {
        return !text || text->empty();
    }
    // True when missing, empty or only Unicode white space.
    [[nodiscard]] static bool IsNullOrWhiteSpace(std::string_view text);
    [[nodiscard]] static bool IsNullOrWhiteSpace(const std::string& text)
    {
        return IsNullOrWhiteSpace(std::string_view(text));
    }
    [[nodiscard]] static bool IsNullOrWhiteSpace(const char* text);
    [[nodiscard]] static bool IsNullOrWhiteSpace(const std::optional<std::string>& text);

    // Case mapping over the range described above; invalid bytes are kept as they are.
    [[nodiscard]] static std::string ToLowerInvariant(std::string_view text);
    [[nodiscard]] static std::string ToUpperInvariant(std::string_view text);
    [[nodiscard]] static char32_t ToLowerInvariant(char32_t codePoint);
    [[nodiscard]] static char32_t ToUpperInvariant(char32_t codePoint);

    [[nodiscard]] static bool EqualsOrdinal(std::string_view a, std::string_view b) { return a == b; }
    [[nodiscard]] static bool EqualsOrdinalIgnoreCase(std::string_view a, std::string_view b);
    [[nodiscard]] static bool StartsWith(std::string_view text, std::string_view prefix)
    {
        return text.starts_with(prefix);
    }
    [[nodiscard]] static bool EndsWith(std::string_view text, std::string_view suffix)
    {
        return text.ends_with(suffix);
    }
    [[nodiscard]] static bool Contains(std::string_view text, std::string_view value)
    {
        return text.find(value) != std::string_view::npos;
    }
    // UTF-16 index of the first ordinal occurrence, -1 when absent (0 for an empty value).
    [[nodiscard]] static int64_t IndexOf(std::string_view text, std::string_view value);

    // Pieces between ordinal occurrences of separator; an empty separator gives the whole text.
    [[nodiscard]] static std::vector<std::string> Split(std::string_view text, std::string_view separator,
                                                        SplitOptions options = SplitOptions::None);
    [[nodiscard]] static std::string Join(std::string_view separator, std::span<const std::string> parts);
    [[nodiscard]] static std::string Join(std::string_view separator,
                                          std::span<const std::string_view> parts);
    // Text from outside (a server, a file) made safe for one log line: control characters are
    // written as escapes so none can end the line, move the cursor or start a terminal sequence.
    // \n \r \t as such; other C0, DEL and bytes that form no UTF-8 sequence as \xHH; C1
    // (U+0080..U+009F), the line and paragraph separators U+2028/U+2029 and the bidirectional
    // embeddings, overrides and isolates (U+202A..U+202E, U+2066..U+2069) as \uHHHH. A backslash
    // and everything else stays as it is.
    [[nodiscard]] static std::string EscapeControls(std::string_view text);

    // Every ordinal occurrence of oldValue, left to right without overlap; throws
    // std::invalid_argument for an empty oldValue (as .NET does).
    [[nodiscard]] static std::string Replace(std::string_view text, std::string_view oldValue,
                                             std::string_view newValue);
};

} // namespace Platform
