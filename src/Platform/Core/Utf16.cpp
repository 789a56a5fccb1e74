/*
 * UTF-16 indexing and conversion over text stored as UTF-8, with lone surrogates allowed in
 * three-byte form. DecodeAt is the base: it yields a code point with its byte and unit lengths,
 * and the other readers walk from the start adding these up, so an index lookup takes time
 * proportional to its position. AppendCodePoint is the writing side and joins surrogate halves
 * that arrive one after the other. EncodeRaw does no such joining or checking.
 */
#include "Platform/Core/Utf16.h"

#include <algorithm>

namespace Platform {

namespace {

constexpr unsigned char kAsciiEnd = 0x80;
constexpr unsigned char kContinuationFirst = 0x80;
constexpr unsigned char kContinuationLast = 0xBF;
constexpr unsigned char kContinuationMask = 0x3F;
constexpr char32_t kTwoByteStart = 0x80;
constexpr char32_t kThreeByteStart = 0x800;
constexpr char32_t kFourByteStart = 0x10000;
constexpr int kContinuationBits = 6;
constexpr int kSurrogateBits = 10;
constexpr char32_t kSurrogatePayloadMask = 0x3FF;
constexpr size_t kSurrogateByteLength = 3;

constexpr bool IsContinuation(unsigned char b)
{
    return b >= kContinuationFirst && b <= kContinuationLast;
}

// Consumes one byte and counts as one unit, so a loop always advances and decoding can pick up
// again at the very next byte.
Utf16::Sequence Invalid()
{
    return {Utf16::ReplacementCharacter, 1, 1, false};
}

// The allowed range of the second byte for a lead byte. WTF-8 lets ED reach A0..BF (surrogates);
// E0, F0 and F4 exclude overlong forms and values above U+10FFFF.
struct LeadRule
{
    uint8_t Length;
    unsigned char SecondFirst;
    unsigned char SecondLast;
    unsigned char PayloadMask;
};

// Bytes without a rule cannot start a sequence: continuation bytes 80 to BF, C0 and C1, which
// could only begin overlong forms, and F5 upward, which lies beyond U+10FFFF.
std::optional<LeadRule> RuleFor(unsigned char lead)
{
    if (lead >= 0xC2 && lead <= 0xDF) return LeadRule{2, 0x80, 0xBF, 0x1F};
    if (lead == 0xE0) return LeadRule{3, 0xA0, 0xBF, 0x0F};
    if (lead >= 0xE1 && lead <= 0xEF) return LeadRule{3, 0x80, 0xBF, 0x0F};
    if (lead == 0xF0) return LeadRule{4, 0x90, 0xBF, 0x07};
    if (lead >= 0xF1 && lead <= 0xF3) return LeadRule{4, 0x80, 0xBF, 0x07};
    if (lead == 0xF4) return LeadRule{4, 0x80, 0x8F, 0x07};
    return std::nullopt;
}

// The caller must pass a value no higher than U+10FFFF. Surrogates are written as three bytes like
// any other value in that range: U+20AC gives E2 82 AC, and U+DE00 gives ED B8 80.
void EncodeRaw(std::string& out, char32_t cp)
{
    if (cp < kTwoByteStart) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < kThreeByteStart) {
        out.push_back(static_cast<char>(0xC0 | (cp >> kContinuationBits)));
        out.push_back(static_cast<char>(0x80 | (cp & kContinuationMask)));
    } else if (cp < kFourByteStart) {
        out.push_back(static_cast<char>(0xE0 | (cp >> (2 * kContinuationBits))));
        out.push_back(static_cast<char>(0x80 | ((cp >> kContinuationBits) & kContinuationMask)));
        out.push_back(static_cast<char>(0x80 | (cp & kContinuationMask)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (cp >> (3 * kContinuationBits))));
        out.push_back(static_cast<char>(0x80 | ((cp >> (2 * kContinuationBits)) & kContinuationMask)));
        out.push_back(static_cast<char>(0x80 | ((cp >> kContinuationBits) & kContinuationMask)));
        out.push_back(static_cast<char>(0x80 | (cp & kContinuationMask)));
    }
}

// Only for code points from U+10000 up, as the subtraction would wrap below that. U+1F600 leaves
// 0xF600, whose upper bits 0x3D give D83D here and whose low ten bits 0x200 give DE00 in LowHalf.
char16_t HighHalf(char32_t cp)
{
    return static_cast<char16_t>(Utf16::HighSurrogateFirst + ((cp - kFourByteStart) >> kSurrogateBits));
}

char16_t LowHalf(char32_t cp)
{
    return static_cast<char16_t>(Utf16::LowSurrogateFirst + ((cp - kFourByteStart) & kSurrogatePayloadMask));
}

} // namespace

Utf16::Sequence Utf16::DecodeAt(std::string_view utf8, size_t byteOffset)
{
    // The loops in this file test the position before calling, so none of them depends on this
    // result to advance.
    if (byteOffset >= utf8.size()) return {};
    const auto lead = static_cast<unsigned char>(utf8[byteOffset]);
    if (lead < kAsciiEnd) return {lead, 1, 1, true};

    const auto rule = RuleFor(lead);
    // The length is checked before any further byte is read. For a sequence cut short by the end
    // of the text, only the lead byte is consumed here, and the bytes after it are then decoded
    // one by one.
    if (!rule || utf8.size() - byteOffset < rule->Length) return Invalid();
    const auto second = static_cast<unsigned char>(utf8[byteOffset + 1]);
    if (second < rule->SecondFirst || second > rule->SecondLast) return Invalid();

    // Each continuation byte adds six bits: E2 82 AC goes from 0x2 to 0x82 to 0x20AC.
    char32_t cp = (lead & rule->PayloadMask);
    cp = (cp << kContinuationBits) | (second & kContinuationMask);
    for (size_t i = 2; i < rule->Length; ++i) {
        const auto next = static_cast<unsigned char>(utf8[byteOffset + i]);
        if (!IsContinuation(next)) return Invalid();
        cp = (cp << kContinuationBits) | (next & kContinuationMask);
    }
    return {cp, rule->Length, static_cast<uint8_t>(cp >= kFourByteStart ? 2 : 1), true};
}

size_t Utf16::Length(std::string_view utf8)
{
    size_t units = 0;
    for (size_t pos = 0; pos < utf8.size();) {
        if (static_cast<unsigned char>(utf8[pos]) < kAsciiEnd) {
            ++units;
            ++pos;
            continue;
        }
        const auto seq = DecodeAt(utf8, pos);
        units += seq.Units;
        pos += seq.ByteLength;
    }
    return units;
}

// An offset inside a sequence counts only the sequences that end at or before it, and one past the
// end counts the whole text. Decoding sees the full text rather than a cut prefix, so a split
// sequence is not mistaken for malformed bytes.
size_t Utf16::CodeUnitOffset(std::string_view utf8, size_t byteOffset)
{
    const size_t end = std::min(byteOffset, utf8.size());
    size_t units = 0;
    for (size_t pos = 0; pos < end;) {
        const auto seq = DecodeAt(utf8, pos);
        if (pos + seq.ByteLength > end) break;
        units += seq.Units;
        pos += seq.ByteLength;
    }
    return units;
}

// An index on the second half of a pair gives the start of that pair. With an emoji between "a"
// and "b", indexes 1 and 2 both give byte 1, and 3 gives byte 5. An index past the end gives the
// size in bytes.
size_t Utf16::ByteOffset(std::string_view utf8, size_t unitIndex)
{
    size_t units = 0;
    size_t pos = 0;
    while (pos < utf8.size()) {
        const auto seq = DecodeAt(utf8, pos);
        if (units + seq.Units > unitIndex) break;
        units += seq.Units;
        pos += seq.ByteLength;
    }
    return pos;
}

std::optional<char16_t> Utf16::CodeUnitAt(std::string_view utf8, size_t unitIndex)
{
    size_t units = 0;
    for (size_t pos = 0; pos < utf8.size();) {
        const auto seq = DecodeAt(utf8, pos);
        // The wanted unit lies in this sequence. For a pair, units is the index of its high half,
        // so any other index here means the low half.
        if (units + seq.Units > unitIndex) {
            if (seq.Units == 1) return static_cast<char16_t>(seq.CodePoint);
            return unitIndex == units ? HighHalf(seq.CodePoint) : LowHalf(seq.CodePoint);
        }
        units += seq.Units;
        pos += seq.ByteLength;
    }
    return std::nullopt;
}

// Whole sequences are copied as byte runs, malformed bytes included. A pair cut by either edge of
// the range contributes just its half, as a lone surrogate. With an emoji between "a" and "b",
// start 2 and count 2 give the low half followed by "b".
std::string Utf16::Substring(std::string_view utf8, size_t unitStart, size_t unitCount)
{
    // Clamped so that a huge count means "to the end" instead of wrapping round to a small value.
    const size_t unitEnd =
        unitCount > std::string_view::npos - unitStart ? std::string_view::npos : unitStart + unitCount;
    std::string result;
    size_t units = 0;
    size_t pos = 0;
    size_t wholeStart = std::string_view::npos; // start of the run of whole sequences being kept
    const auto flushWhole = [&](size_t upTo) {
        if (wholeStart != std::string_view::npos) result.append(utf8.substr(wholeStart, upTo - wholeStart));
        wholeStart = std::string_view::npos;
    };
    while (pos < utf8.size() && units < unitEnd) {
        const auto seq = DecodeAt(utf8, pos);
        // No upper test is needed, since the loop condition already keeps units below unitEnd.
        const bool keepFirst = units >= unitStart;
        const bool keepLast = units + seq.Units - 1 >= unitStart && units + seq.Units - 1 < unitEnd;
        if (keepFirst && keepLast) {
            if (wholeStart == std::string_view::npos) wholeStart = pos;
        } else if (keepFirst || keepLast) {
            // Only one half of a pair lies inside the range.
            flushWhole(pos);
            EncodeRaw(result, keepFirst ? HighHalf(seq.CodePoint) : LowHalf(seq.CodePoint));
        }
        units += seq.Units;
        pos += seq.ByteLength;
    }
    flushWhole(pos);
    return result;
}

// Appending D83D and then DE00 leaves one four-byte U+1F600, not two three-byte surrogates: the
// stored high half is decoded from the last three bytes, removed and replaced by the joined value.
// A low half with no high half before it is written alone.
void Utf16::AppendCodePoint(std::string& builder, char32_t codePoint)
{
    if (codePoint > MaxCodePoint) codePoint = ReplacementCharacter;
    // The size test also keeps the subtraction below from wrapping.
    if (IsLowSurrogate(codePoint) && builder.size() >= kSurrogateByteLength) {
        const size_t at = builder.size() - kSurrogateByteLength;
        const auto tail = DecodeAt(builder, at);
        if (tail.Valid && tail.ByteLength == kSurrogateByteLength && IsHighSurrogate(tail.CodePoint)) {
            const char32_t joined = kFourByteStart +
                                    ((tail.CodePoint - HighSurrogateFirst) << kSurrogateBits) +
                                    (codePoint - LowSurrogateFirst);
            builder.resize(at);
            EncodeRaw(builder, joined);
            return;
        }
    }
    EncodeRaw(builder, codePoint);
}

void Utf16::AppendCodeUnit(std::string& builder, char16_t unit)
{
    AppendCodePoint(builder, unit);
}

std::u16string Utf16::ToUtf16(std::string_view utf8)
{
    std::u16string result;
    // Enough for the whole result, as no sequence gives more units than it has bytes.
    result.reserve(utf8.size());
    for (size_t pos = 0; pos < utf8.size();) {
        const auto seq = DecodeAt(utf8, pos);
        if (seq.Units == 2) {
            result.push_back(HighHalf(seq.CodePoint));
            result.push_back(LowHalf(seq.CodePoint));
        } else {
            // A malformed byte becomes U+FFFD here, so converting back does not restore it. Lone
            // surrogates pass through unchanged.
            result.push_back(static_cast<char16_t>(seq.CodePoint));
        }
        pos += seq.ByteLength;
    }
    return result;
}

// Pairs need no look-ahead: the high half is written first and joined when the low half is
// appended. The reservation is only a starting size, as one unit can take three bytes.
std::string Utf16::FromUtf16(std::u16string_view units)
{
    std::string result;
    result.reserve(units.size());
    for (const char16_t unit : units)
        AppendCodeUnit(result, unit);
    return result;
}

} // namespace Platform
