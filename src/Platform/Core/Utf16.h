#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Platform {

// UTF-16 views of UTF-8 text. Text is UTF-8 std::string everywhere; a lone surrogate is
// carried as its 3-byte generalized UTF-8 form (WTF-8, ED A0..BF xx). Every length, index and
// offset here counts UTF-16 code units. Bytes that form no sequence count one unit each and
// read as U+FFFD. Nothing here throws; out-of-range indexes clamp to the text.
class Utf16
{
public:
    static constexpr char32_t HighSurrogateFirst = 0xD800;
    static constexpr char32_t HighSurrogateLast = 0xDBFF;
    static constexpr char32_t LowSurrogateFirst = 0xDC00;
    static constexpr char32_t LowSurrogateLast = 0xDFFF;
    static constexpr char32_t ReplacementCharacter = 0xFFFD;
    static constexpr char32_t MaxCodePoint = 0x10FFFF;

    // One step of decoding: the code point (U+FFFD when not Valid), its byte length (1 when
    // not Valid) and its UTF-16 length (2 above U+FFFF, else 1).
    struct Sequence
    {
        char32_t CodePoint = 0;
        uint8_t ByteLength = 0;
        uint8_t Units = 0;
        bool Valid = false;
    };

    [[nodiscard]] static constexpr bool IsHighSurrogate(char32_t unit)
    {
        return unit >= HighSurrogateFirst && unit <= HighSurrogateLast;
    }
    [[nodiscard]] static constexpr bool IsLowSurrogate(char32_t unit)
    {
        return unit >= LowSurrogateFirst && unit <= LowSurrogateLast;
    }
    [[nodiscard]] static constexpr bool IsSurrogate(char32_t unit)
    {
        return unit >= HighSurrogateFirst && unit <= LowSurrogateLast;
    }

    // The sequence starting at byteOffset; an empty Sequence (ByteLength 0) at or past the end.
    [[nodiscard]] static Sequence DecodeAt(std::string_view utf8, size_t byteOffset);

    // Length in UTF-16 code units.
    [[nodiscard]] static size_t Length(std::string_view utf8);
    // Code units of the whole sequences that end at or before byteOffset.
    [[nodiscard]] static size_t CodeUnitOffset(std::string_view utf8, size_t byteOffset);
    // Byte offset of the sequence holding code unit unitIndex (for the low half of a pair, the
    // pair's first byte); the text's size when unitIndex is at or past the end.
    [[nodiscard]] static size_t ByteOffset(std::string_view utf8, size_t unitIndex);
    // The code unit at unitIndex (one half of a pair where it falls); none past the end.
    [[nodiscard]] static std::optional<char16_t> CodeUnitAt(std::string_view utf8, size_t unitIndex);
    // unitCount code units from unitStart (clamped). Never splits a byte sequence: a pair cut in
    // half yields the kept surrogate's WTF-8 form.
    [[nodiscard]] static std::string Substring(std::string_view utf8, size_t unitStart,
                                               size_t unitCount = std::string_view::npos);

    // Appends a code point (a surrogate as WTF-8; above U+10FFFF as U+FFFD). A low surrogate
    // right after a lone high one at the builder's end joins it into one 4-byte sequence.
    static void AppendCodePoint(std::string& builder, char32_t codePoint);
    // Appends one UTF-16 code unit with the same joining, so \uD83D\uDE00 appended one unit at a
    // time gives the 4-byte form of U+1F600.
    static void AppendCodeUnit(std::string& builder, char16_t unit);

    // Invalid bytes become U+FFFD; WTF-8 surrogates become their unit.
    [[nodiscard]] static std::u16string ToUtf16(std::string_view utf8);
    // Pairs become 4-byte sequences, lone surrogates WTF-8.
    [[nodiscard]] static std::string FromUtf16(std::u16string_view units);
};

} // namespace Platform
