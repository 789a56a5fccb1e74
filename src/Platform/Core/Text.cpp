/*
 * Trimming, case mapping, searching, splitting, joining and log escaping for UTF-8 text. Work that
 * depends on characters walks the text with Utf16::DecodeAt, which reports a malformed byte as an
 * invalid one-byte sequence, so the loops keep moving and can treat such bytes separately.
 * Searching, splitting and replacing compare raw bytes instead. Case mapping and white space are
 * driven by the constant tables, whose order and gaps matter to the lookups. No state is kept
 * between calls.
 */
#include "Platform/Core/Text.h"

#include "Platform/Core/Utf16.h"

#include <stdexcept>

namespace Platform {

namespace {

constexpr char32_t kAsciiCaseOffset = 0x20;
constexpr char32_t kDotlessI = 0x0131;
constexpr char32_t kLongS = 0x017F;
// Bounds how far TrimEndWhere steps back, so a long run of stray continuation bytes is not
// rescanned.
constexpr size_t kMaxSequenceBytes = 4;

// Both ends are inclusive.
struct Range
{
    char32_t First;
    char32_t Last;
};

constexpr bool In(char32_t cp, Range r)
{
    return cp >= r.First && cp <= r.Last;
}

constexpr unsigned char kFirstPrintable = 0x20;
constexpr unsigned char kDelete = 0x7F;
constexpr unsigned char kFirstNonAscii = 0x80;
constexpr std::string_view kHexDigits = "0123456789ABCDEF";
constexpr int kNibbleBits = 4;
constexpr unsigned kNibbleMask = 0xF;
constexpr int kUnitHexDigits = 4;

// Code points above ASCII that would end a log line or reorder how it reads.
constexpr Range kEscapedCodePoints[] = {
    {0x0080, 0x009F}, // C1 controls: NEL ends a line, CSI starts a terminal sequence
    {0x2028, 0x2029}, // line and paragraph separators
    {0x202A, 0x202E}, // bidirectional embeddings and overrides
    {0x2066, 0x2069}, // bidirectional isolates
};

void AppendByteEscape(std::string& out, unsigned char byte)
{
    out.append("\\x");
    out.push_back(kHexDigits[byte >> kNibbleBits]);
    out.push_back(kHexDigits[byte & kNibbleMask]);
}

// Writes exactly four hex digits, highest first, which is enough because the ranges in
// kEscapedCodePoints all lie below U+10000. A range above that would lose its top digits here.
void AppendUnitEscape(std::string& out, char32_t codePoint)
{
    out.append("\\u");
    for (int shift = (kUnitHexDigits - 1) * kNibbleBits; shift >= 0; shift -= kNibbleBits)
        out.push_back(kHexDigits[(codePoint >> shift) & kNibbleMask]);
}

bool IsEscapedCodePoint(char32_t codePoint)
{
    for (const Range& range : kEscapedCodePoints)
        if (In(codePoint, range)) return true;
    return false;
}

constexpr Range kWhiteSpace[] = {
    {0x0009, 0x000D}, {0x0020, 0x0020}, {0x0085, 0x0085}, {0x00A0, 0x00A0}, {0x1680, 0x1680},
    {0x2000, 0x200A}, {0x2028, 0x2029}, {0x202F, 0x202F}, {0x205F, 0x205F}, {0x3000, 0x3000},
};

// Upper-case blocks whose lower case sits at a fixed distance (the gap code point excluded).
struct OffsetBlock
{
    Range Upper;
    char32_t Distance;
    char32_t Gap; // 0 when none
};

constexpr OffsetBlock kOffsetBlocks[] = {
    {{0x0041, 0x005A}, 0x20, 0},      // ASCII
    {{0x00C0, 0x00DE}, 0x20, 0x00D7}, // Latin-1, the multiplication sign is no letter
    {{0x0388, 0x038A}, 0x25, 0},      // Greek with tonos
    {{0x038E, 0x038F}, 0x3F, 0},      {{0x0391, 0x03AB}, 0x20, 0x03A2}, // Greek, U+03A2 is unassigned
    {{0x0400, 0x040F}, 0x50, 0},                                        // Cyrillic
    {{0x0410, 0x042F}, 0x20, 0},
};

// Latin Extended-A runs where upper and lower case alternate; UpperIsEven says which parity is
// the upper case.
struct PairRun
{
    Range Span;
    bool UpperIsEven;
};

constexpr PairRun kPairRuns[] = {
    {{0x0100, 0x012F}, true}, {{0x0132, 0x0137}, true},  {{0x0139, 0x0148}, false},
    {{0x014A, 0x0177}, true}, {{0x0179, 0x017E}, false},
};

// Single mappings outside the blocks and runs: {upper, lower}.
struct CasePair
{
    char32_t Upper;
    char32_t Lower;
};

constexpr CasePair kSingles[] = {
    {0x0178, 0x00FF}, // Ÿ ÿ
    {0x0386, 0x03AC}, // Ά ά
    {0x038C, 0x03CC}, // Ό ό
};

// One-way mappings: these lower-case forms have an upper case whose own lower case differs.
constexpr CasePair kUpperOnly[] = {
    {0x039C, 0x00B5}, // micro sign -> Greek capital mu
    {0x0049, 0x0131}, // dotless i -> I
    {0x0053, 0x017F}, // long s -> S
    {0x03A3, 0x03C2}, // final sigma -> capital sigma
};
constexpr CasePair kLowerOnly[] = {
    {0x0130, 0x0069}, // capital I with dot -> i
};

// Scans the set once per tested code point, which suits short sets. Malformed bytes in the set
// match nothing, so they cannot strip anything.
bool IsCodePointIn(char32_t cp, std::string_view set)
{
    for (size_t pos = 0; pos < set.size();) {
        const auto seq = Utf16::DecodeAt(set, pos);
        if (seq.Valid && seq.CodePoint == cp) return true;
        pos += seq.ByteLength;
    }
    return false;
}

// Stops at the first code point that strip refuses or at a malformed byte, so broken input is kept
// rather than trimmed away.
template <typename Predicate> std::string_view TrimStartWhere(std::string_view text, Predicate strip)
{
    size_t pos = 0;
    while (pos < text.size()) {
        const auto seq = Utf16::DecodeAt(text, pos);
        if (!seq.Valid || !strip(seq.CodePoint)) break;
        pos += seq.ByteLength;
    }
    return text.substr(pos);
}

// Mirror of TrimStartWhere, going backwards: it finds a possible lead byte, decodes forward from
// it and moves end only if the whole sequence is to be stripped.
template <typename Predicate> std::string_view TrimEndWhere(std::string_view text, Predicate strip)
{
    size_t end = text.size();
    while (end > 0) {
        // Step back to the lead byte of the last sequence.
        size_t start = end - 1;
        while (start > 0 && end - start < kMaxSequenceBytes &&
               (static_cast<unsigned char>(text[start]) & 0xC0) == 0x80)
            --start;
        const auto seq = Utf16::DecodeAt(text, start);
        // The sequence must end exactly at end. For a space followed by a stray 0x80, the step
        // back lands on the space, which decodes to one byte, not two; without the length test the
        // stray byte would be cut off with it.
        if (!seq.Valid || start + seq.ByteLength != end || !strip(seq.CodePoint)) break;
        end = start;
    }
    return text.substr(0, end);
}

// Unchanged and malformed sequences are copied as their original bytes, so only real mappings are
// encoded again. Encoding the replacement character for a malformed byte would alter the text. The
// result can be shorter than the input: U+0130 takes two bytes and its lower case i takes one.
template <typename Map> std::string MapText(std::string_view text, Map map)
{
    std::string result;
    result.reserve(text.size());
    for (size_t pos = 0; pos < text.size();) {
        const auto seq = Utf16::DecodeAt(text, pos);
        const char32_t mapped = seq.Valid ? map(seq.CodePoint) : seq.CodePoint;
        if (!seq.Valid || mapped == seq.CodePoint)
            result.append(text.substr(pos, seq.ByteLength));
        else
            Utf16::AppendCodePoint(result, mapped);
        pos += seq.ByteLength;
    }
    return result;
}

const auto kIsWhiteSpace = [](char32_t cp) { return Text::IsWhiteSpace(cp); };

} // namespace

bool Text::IsWhiteSpace(char32_t codePoint)
{
    for (const auto& range : kWhiteSpace)
        if (In(codePoint, range)) return true;
    return false;
}

// The result points into the caller's text and is valid only as long as that text is.
std::string_view Text::Trim(std::string_view text)
{
    return TrimEnd(TrimStart(text));
}

std::string_view Text::TrimStart(std::string_view text)
{
    return TrimStartWhere(text, kIsWhiteSpace);
}

std::string_view Text::TrimEnd(std::string_view text)
{
    return TrimEndWhere(text, kIsWhiteSpace);
}

std::string_view Text::Trim(std::string_view text, std::string_view codePoints)
{
    return TrimEnd(TrimStart(text, codePoints), codePoints);
}

std::string_view Text::TrimStart(std::string_view text, std::string_view codePoints)
{
    return TrimStartWhere(text, [codePoints](char32_t cp) { return IsCodePointIn(cp, codePoints); });
}

std::string_view Text::TrimEnd(std::string_view text, std::string_view codePoints)
{
    return TrimEndWhere(text, [codePoints](char32_t cp) { return IsCodePointIn(cp, codePoints); });
}

bool Text::IsNullOrWhiteSpace(std::string_view text)
{
    // Trimming one end is enough, since only text made up wholly of white space leaves nothing.
    return TrimStart(text).empty();
}

bool Text::IsNullOrWhiteSpace(const char* text)
{
    // The null test must come first, as building a string_view from a null pointer is undefined.
    return text == nullptr || IsNullOrWhiteSpace(std::string_view(text));
}

bool Text::IsNullOrWhiteSpace(const std::optional<std::string>& text)
{
    return !text || IsNullOrWhiteSpace(std::string_view(*text));
}

// The first matching table wins, and a code point found in none is returned as it is. In the runs,
// parity picks the case: U+0100 is even in an UpperIsEven run and gives U+0101, while U+0139 is
// odd in an odd-upper run and gives U+013A.
char32_t Text::ToLowerInvariant(char32_t cp)
{
    for (const auto& block : kOffsetBlocks)
        if (In(cp, block.Upper) && cp != block.Gap) return cp + block.Distance;
    for (const auto& run : kPairRuns)
        if (In(cp, run.Span) && ((cp % 2 == 0) == run.UpperIsEven)) return cp + 1;
    for (const auto& pair : kSingles)
        if (cp == pair.Upper) return pair.Lower;
    for (const auto& pair : kLowerOnly)
        if (cp == pair.Upper) return pair.Lower;
    return cp;
}

// Searches the same tables in reverse, with kUpperOnly in place of kLowerOnly. The two directions
// are therefore not exact inverses: long s goes up to S, but S goes down to s.
char32_t Text::ToUpperInvariant(char32_t cp)
{
    for (const auto& block : kOffsetBlocks) {
        const Range lower{block.Upper.First + block.Distance, block.Upper.Last + block.Distance};
        // The gap is shifted along with the block. This keeps the division sign U+00F7 unchanged
        // and lets final sigma U+03C2 fall through to kUpperOnly, where it becomes U+03A3 instead
        // of the unassigned U+03A2. Blocks without a gap exclude only the value Distance, which
        // lies below their lower-case range.
        if (In(cp, lower) && cp != block.Gap + block.Distance) return cp - block.Distance;
    }
    for (const auto& run : kPairRuns)
        if (In(cp, run.Span) && ((cp % 2 == 0) != run.UpperIsEven)) return cp - 1;
    for (const auto& pair : kSingles)
        if (cp == pair.Lower) return pair.Upper;
    for (const auto& pair : kUpperOnly)
        if (cp == pair.Lower) return pair.Upper;
    return cp;
}

std::string Text::ToLowerInvariant(std::string_view text)
{
    return MapText(text, [](char32_t cp) { return ToLowerInvariant(cp); });
}

std::string Text::ToUpperInvariant(std::string_view text)
{
    return MapText(text, [](char32_t cp) { return ToUpperInvariant(cp); });
}

// Walks both texts one sequence at a time, stops at the first difference and builds no strings.
// Since upper-case forms are compared, the micro sign equals Greek small mu: both fold to U+039C.
bool Text::EqualsOrdinalIgnoreCase(std::string_view a, std::string_view b)
{
    const auto fold = [](const Utf16::Sequence& seq) -> char32_t {
        if (seq.CodePoint < 0x80) {
            const char32_t cp = seq.CodePoint;
            return cp >= 'a' && cp <= 'z' ? cp - kAsciiCaseOffset : cp;
        }
        if (seq.CodePoint == kDotlessI || seq.CodePoint == kLongS) return seq.CodePoint;
        return ToUpperInvariant(seq.CodePoint);
    };
    size_t i = 0;
    size_t j = 0;
    while (i < a.size() && j < b.size()) {
        const auto sa = Utf16::DecodeAt(a, i);
        const auto sb = Utf16::DecodeAt(b, j);
        if (sa.Valid != sb.Valid) return false;
        // Malformed bytes all decode to the same replacement character, so the raw bytes are
        // compared instead. The validity test before this keeps a genuine U+FFFD from matching a
        // malformed byte.
        if (sa.Valid ? fold(sa) != fold(sb) : a[i] != b[j]) return false;
        i += sa.ByteLength;
        j += sb.ByteLength;
    }
    // Both must be used up, otherwise a text would equal any longer one that starts with it.
    return i == a.size() && j == b.size();
}

// find gives a byte position, which is then converted by counting units from the start. With one
// emoji before the match, byte 4 becomes index 2.
int64_t Text::IndexOf(std::string_view text, std::string_view value)
{
    const size_t at = text.find(value);
    if (at == std::string_view::npos) return -1;
    return static_cast<int64_t>(Utf16::CodeUnitOffset(text, at));
}

// Every piece goes through add, which applies the options. Without RemoveEmptyEntries, n
// separators give n + 1 pieces: "a,,b" gives "a", "" and "b", and an empty text gives one empty
// piece.
std::vector<std::string> Text::Split(std::string_view text, std::string_view separator, SplitOptions options)
{
    const auto has = [options](SplitOptions flag) {
        return (static_cast<uint32_t>(options) & static_cast<uint32_t>(flag)) != 0;
    };
    std::vector<std::string> parts;
    const auto add = [&](std::string_view piece) {
        // Trimming comes first, so a piece of only white space counts as empty: "a, ,b" with both
        // options gives "a" and "b".
        if (has(SplitOptions::TrimEntries)) piece = Trim(piece);
        if (has(SplitOptions::RemoveEmptyEntries) && piece.empty()) return;
        parts.emplace_back(piece);
    };
    // An empty separator would match at start again and again without moving on, so the loop below
    // must never see one. The options still apply to the whole text.
    if (separator.empty()) {
        add(text);
        return parts;
    }
    size_t start = 0;
    for (size_t at = text.find(separator); at != std::string_view::npos; at = text.find(separator, start)) {
        add(text.substr(start, at - start));
        start = at + separator.size();
    }
    // The rest after the last separator, empty when the text ends with one.
    add(text.substr(start));
    return parts;
}

namespace {

// Empty parts still get their separators, and no parts at all give an empty string.
template <typename Part> std::string JoinParts(std::string_view separator, std::span<const Part> parts)
{
    std::string result;
    for (size_t i = 0; i < parts.size(); ++i) {
        if (i > 0) result.append(separator);
        result.append(parts[i]);
    }
    return result;
}

} // namespace

std::string Text::Join(std::string_view separator, std::span<const std::string> parts)
{
    return JoinParts(separator, parts);
}

std::string Text::Join(std::string_view separator, std::span<const std::string_view> parts)
{
    return JoinParts(separator, parts);
}

// The search resumes after each match in the original text, so inserted text is never searched
// again and newValue may contain oldValue. Replacing "aa" with "b" in "aaa" gives "ba".
std::string Text::Replace(std::string_view text, std::string_view oldValue, std::string_view newValue)
{
    // An empty value would match at the same place forever.
    if (oldValue.empty()) throw std::invalid_argument("Text::Replace: the value to replace is empty");
    std::string result;
    result.reserve(text.size());
    size_t start = 0;
    for (size_t at = text.find(oldValue); at != std::string_view::npos; at = text.find(oldValue, start)) {
        result.append(text.substr(start, at - start));
        result.append(newValue);
        start = at + oldValue.size();
    }
    result.append(text.substr(start));
    return result;
}

// Sorts each position into printable ASCII, ASCII controls and everything from 0x80 up; only the
// last group needs decoding. As backslashes are not escaped, the output cannot be turned back into
// the input without ambiguity.
std::string Text::EscapeControls(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (size_t pos = 0; pos < text.size();) {
        const auto byte = static_cast<unsigned char>(text[pos]);
        if (byte >= kFirstPrintable && byte < kDelete) {
            out.push_back(static_cast<char>(byte));
            ++pos;
            continue;
        }
        if (byte < kFirstNonAscii) {
            switch (byte) {
            case '\n':
                out.append("\\n");
                break;
            case '\r':
                out.append("\\r");
                break;
            case '\t':
                out.append("\\t");
                break;
            default:
                AppendByteEscape(out, byte);
                break;
            }
            ++pos;
            continue;
        }
        const Utf16::Sequence sequence = Utf16::DecodeAt(text, pos);
        if (!sequence.Valid) {
            AppendByteEscape(out, byte);
        } else if (IsEscapedCodePoint(sequence.CodePoint)) {
            AppendUnitEscape(out, sequence.CodePoint);
        } else {
            out.append(text.substr(pos, sequence.ByteLength));
        }
        pos += sequence.ByteLength;
    }
    return out;
}

} // namespace Platform
