/*
 * Checks the functions that address UTF-8 text by UTF-16 code units: counting, converting offsets,
 * cutting, appending and full conversion. The byte constants and the length table at the top are
 * shared, read-only input. Two rules run through the tests: a malformed byte counts as one unit,
 * and a surrogate without its partner is kept as a three-byte sequence (WTF-8). Cutting can split
 * a pair into such halves, and appending them in order joins them again.
 */
#include "Platform/Core/Utf16.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using Platform::Utf16;

namespace {

// Byte spellings of the sequences the tables use.
const std::string kEAcute = "\xC3\xA9";       // U+00E9, 2 bytes
const std::string kEuro = "\xE2\x82\xAC";     // U+20AC, 3 bytes
// The pair follows from the code point: 1F600 minus 10000 is F600; its upper ten bits, 3D, give
// D83D and its lower ten, 200, give DE00. The next two constants are these halves.
const std::string kGrin = "\xF0\x9F\x98\x80"; // U+1F600, 4 bytes, a pair in UTF-16
// The surrogate is encoded like any other value of three bytes: D83D splits into the bits 1101,
// 100000 and 111101, giving ED, A0 and BD. Strict UTF-8 forbids this form.
const std::string kLoneHigh = "\xED\xA0\xBD"; // U+D83D as WTF-8
const std::string kLoneLow = "\xED\xB8\x80";  // U+DE00 as WTF-8

struct LengthCase
{
    std::string Text;
    size_t Units;
    const char* Why;
};

// The table is built on the first call, which comes from a running test, so the string constants
// it adds together already exist. The reference stays valid for later calls.
const std::vector<LengthCase>& LengthCases()
{
    // A sequence that is cut short, overlong or too large is not one unit: each of its bytes
    // counts alone. F4 90 80 80 would decode to 110000, one past the last code point, and so
    // counts four. The mixed row adds up as 1 + 1 + 2 + 1.
    static const std::vector<LengthCase> cases = {
        {"", 0, ""},
        {"abc", 3, "ASCII"},
        {kEAcute, 1, "2-byte"},
        {kEuro, 1, "3-byte"},
        {kGrin, 2, "4-byte: a surrogate pair"},
        {"a" + kEuro + kGrin + kEAcute, 5, "mixed"},
        {kLoneHigh, 1, "lone high surrogate"},
        {kLoneLow, 1, "lone low surrogate"},
        {kLoneHigh + kLoneLow, 2, "two lone halves stay two units"},
        {"\xFF", 1, "invalid byte"},
        {"\x80\x80", 2, "stray continuation bytes count one each"},
        {"\xC3", 1, "truncated 2-byte"},
        {"\xE2\x82", 2, "truncated 3-byte: each byte alone"},
        {"\xF0\x9F\x98", 3, "truncated 4-byte"},
        {"\xC0\xAF", 2, "overlong 2-byte"},
        {"\xE0\x80\xAF", 3, "overlong 3-byte"},
        {"\xF4\x90\x80\x80", 4, "above U+10FFFF"},
        {"a\xFF" + kGrin, 4, "invalid byte before a pair"},
    };
    return cases;
}

} // namespace

TEST(Utf16Length, CountsUtf16UnitsWithInvalidBytesAsOne)
{
    for (const auto& c : LengthCases()) {
        SCOPED_TRACE(c.Why);
        EXPECT_EQ(Utf16::Length(c.Text), c.Units);
        EXPECT_EQ(Utf16::ToUtf16(c.Text).size(), c.Units) << "the conversion agrees with the count";
    }
}

TEST(Utf16Offsets, MapBytesToUnitsAndBack)
{
    const std::string text = "a" + kGrin + kEAcute + "b"; // bytes: a(0) grin(1..4) e(5..6) b(7)
    // Both tables below use this type with the roles swapped: first Byte is the input and Units
    // the result, then the other way round.
    struct Case
    {
        size_t Byte;
        size_t Units;
        const char* Why;
    };
    // An offset counts the units of the sequences that end at or before the byte. Byte 3 lies
    // inside the emoji, so only "a" counts; byte 5 is just after it, giving 1 + 2.
    const Case toUnits[] = {
        {0, 0, ""},
        {1, 1, ""},
        {3, 1, "inside the pair: only whole sequences count"},
        {5, 3, ""},
        {6, 3, "inside the 2-byte"},
        {7, 4, ""},
        {8, 5, "the end"},
        {100, 5, "clamped"},
    };
    for (const auto& c : toUnits) {
        SCOPED_TRACE(c.Why);
        EXPECT_EQ(Utf16::CodeUnitOffset(text, c.Byte), c.Units) << "byte " << c.Byte;
    }
    // The two mappings are not exact inverses inside a pair: unit 2 gives byte 1, and byte 1 gives
    // unit 1.
    const Case toBytes[] = {
        {0, 0, ""},         {1, 1, ""}, {1, 2, "the low half maps to the pair's start"},
        {5, 3, ""},         {7, 4, ""}, {8, 5, "the end"},
        {8, 50, "clamped"},
    };
    for (const auto& c : toBytes) {
        SCOPED_TRACE(c.Why);
        EXPECT_EQ(Utf16::ByteOffset(text, c.Units), c.Byte) << "unit " << c.Units;
    }
    EXPECT_EQ(Utf16::CodeUnitOffset("a\xFF"
                                    "b",
                                    2),
              2u)
        << "an invalid byte counts one";
    EXPECT_EQ(Utf16::ByteOffset("a\xFF"
                                "b",
                                2),
              2u);
}

TEST(Utf16Offsets, CodeUnitAtGivesPairHalves)
{
    // The units are "a" at 0, the pair at 1 and 2, the lone half at 3 and the malformed byte at 4.
    // Index 5 equals the length and gives an empty optional.
    const std::string text = "a" + kGrin + kLoneLow + "\xFF";
    EXPECT_EQ(Utf16::CodeUnitAt(text, 0), u'a');
    EXPECT_EQ(Utf16::CodeUnitAt(text, 1), char16_t{0xD83D});
    EXPECT_EQ(Utf16::CodeUnitAt(text, 2), char16_t{0xDE00});
    EXPECT_EQ(Utf16::CodeUnitAt(text, 3), char16_t{0xDE00}) << "lone low surrogate";
    EXPECT_EQ(Utf16::CodeUnitAt(text, 4), char16_t{0xFFFD}) << "invalid byte";
    EXPECT_FALSE(Utf16::CodeUnitAt(text, 5).has_value());
}

TEST(Utf16Substring, CutsByUnitsNeverInsideASequence)
{
    const std::string text = "a" + kGrin + "b";
    struct Case
    {
        std::string Source;
        size_t Start;
        size_t Count;
        std::string Expected;
        const char* Why;
    };
    // A cut through the pair re-encodes the half that remains, so the result need not be a slice
    // of the source bytes: units 0 and 1 give "a" and three new bytes. The npos row also guards
    // the clamping, since 3 + npos wraps round to 2, which lies before the start. Malformed bytes
    // are copied as they are, not replaced.
    const std::vector<Case> cases = {
        {text, 0, 4, text, "everything"},
        {text, 1, 2, kGrin, "the whole pair"},
        {text, 0, 2, "a" + kLoneHigh, "end cuts the pair: lone high"},
        {text, 2, 2, kLoneLow + "b", "start cuts the pair: lone low"},
        {text, 2, 0, "", "zero count"},
        {text, 3, std::string::npos, "b", "to the end"},
        {text, 10, 5, "", "start past the end"},
        {text, 1, 100, kGrin + "b", "count clamped"},
        {"h" + kEAcute + "llo", 1, 3, kEAcute + "ll", "2-byte"},
        {"x" + kEuro + "y", 1, 1, kEuro, "3-byte"},
        {"a\xFF"
         "b",
         1, 1, "\xFF", "an invalid byte is kept as it is"},
        {kLoneHigh + "z", 0, 1, kLoneHigh, "lone surrogates stay"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Why);
        EXPECT_EQ(Utf16::Substring(c.Source, c.Start, c.Count), c.Expected);
    }
}

TEST(Utf16Append, JoinsAHighSurrogateWithTheLowOneThatFollows)
{
    std::string joined;
    Utf16::AppendCodeUnit(joined, 0xD83D);
    EXPECT_EQ(joined, kLoneHigh) << "alone it is WTF-8";
    // The low half looks back at the end of the string and replaces the three bytes of the high
    // half with the four of the pair. The string grows by one byte, and plain concatenation of the
    // two halves would not do this.
    Utf16::AppendCodeUnit(joined, 0xDE00);
    EXPECT_EQ(joined, kGrin) << "the pair becomes one 4-byte sequence";

    std::string apart;
    Utf16::AppendCodeUnit(apart, 0xD83D);
    Utf16::AppendCodeUnit(apart, u'a');
    Utf16::AppendCodeUnit(apart, 0xDE00);
    EXPECT_EQ(apart, kLoneHigh + "a" + kLoneLow) << "only directly adjacent halves join";

    std::string reversed;
    Utf16::AppendCodeUnit(reversed, 0xDE00);
    Utf16::AppendCodeUnit(reversed, 0xD83D);
    EXPECT_EQ(reversed, kLoneLow + kLoneHigh) << "low before high is two lone halves";

    std::string doubleHigh;
    Utf16::AppendCodeUnit(doubleHigh, 0xD83D);
    Utf16::AppendCodeUnit(doubleHigh, 0xD83D);
    Utf16::AppendCodeUnit(doubleHigh, 0xDE00);
    EXPECT_EQ(doubleHigh, kLoneHigh + kGrin) << "the low joins the nearest high";

    std::string afterPair = kGrin;
    Utf16::AppendCodeUnit(afterPair, 0xDE00);
    EXPECT_EQ(afterPair, kGrin + kLoneLow) << "a complete pair is not joined again";
}

TEST(Utf16Append, EncodesCodePointsOfEveryLength)
{
    struct Case
    {
        char32_t CodePoint;
        std::string Expected;
    };
    // Surrogates are encoded as lone halves, but a value above 10FFFF has no encoding and becomes
    // the replacement character.
    const std::vector<Case> cases = {
        {U'A', "A"},
        {0xE9, kEAcute},
        {0x20AC, kEuro},
        {0x1F600, kGrin},
        {0xD83D, kLoneHigh},
        {0x10FFFF, "\xF4\x8F\xBF\xBF"},
        {0x110000, "\xEF\xBF\xBD"}, // beyond Unicode: U+FFFD
    };
    for (const auto& c : cases) {
        std::string out;
        Utf16::AppendCodePoint(out, c.CodePoint);
        EXPECT_EQ(out, c.Expected) << std::hex << static_cast<uint32_t>(c.CodePoint);
    }
    std::string viaCodePoint = kLoneHigh;
    Utf16::AppendCodePoint(viaCodePoint, 0xDE00);
    EXPECT_EQ(viaCodePoint, kGrin) << "AppendCodePoint joins too";
}

TEST(Utf16Convert, RoundTripsThroughUtf16)
{
    // These texts hold no malformed bytes, because those do not survive the trip: FF becomes
    // U+FFFD in UTF-16. Nor do they hold a separate high half directly before a low one, which
    // would come back as one four-byte sequence.
    const std::vector<std::string> texts = {"",        "plain",  "a" + kEuro + kGrin + kEAcute,
                                            kLoneHigh, kLoneLow, kGrin + kLoneHigh + "x"};
    for (const auto& text : texts)
        EXPECT_EQ(Utf16::FromUtf16(Utf16::ToUtf16(text)), text);

    EXPECT_EQ(Utf16::ToUtf16(kGrin), (std::u16string{0xD83D, 0xDE00}));
    EXPECT_EQ(Utf16::ToUtf16("a\xFF"
                             "b"),
              (std::u16string{u'a', 0xFFFD, u'b'}));
    EXPECT_EQ(Utf16::FromUtf16(std::u16string{0xD83D, 0xDE00}), kGrin);
    EXPECT_EQ(Utf16::FromUtf16(std::u16string{0xD83D}), kLoneHigh);
    EXPECT_EQ(Utf16::FromUtf16(std::u16string{0xDE00, u'z'}), kLoneLow + "z");
}

TEST(Utf16Surrogates, ClassifiesUnits)
{
    // The probes sit on the edges of the two adjoining ranges, D800 to DBFF and DC00 to DFFF.
    EXPECT_TRUE(Utf16::IsHighSurrogate(0xD800));
    EXPECT_TRUE(Utf16::IsHighSurrogate(0xDBFF));
    EXPECT_FALSE(Utf16::IsHighSurrogate(0xDC00));
    EXPECT_TRUE(Utf16::IsLowSurrogate(0xDC00));
    EXPECT_TRUE(Utf16::IsLowSurrogate(0xDFFF));
    EXPECT_FALSE(Utf16::IsLowSurrogate(0xE000));
    EXPECT_FALSE(Utf16::IsLowSurrogate(0xDBFF));
}
