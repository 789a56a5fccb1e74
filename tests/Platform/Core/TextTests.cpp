/*
 * Checks white-space tests, trimming, case mapping, comparison, search, splitting, joining,
 * replacing and log escaping against fixed expected results. The table tests walk rows of input,
 * expected output and a reason, and use EXPECT macros, so one bad row is reported and the rest
 * still run. Strings are UTF-8 spelled as byte escapes. Some rows hold malformed bytes, which
 * trimming and case mapping must keep and EscapeControls must spell out. The tests share no state
 * and can run in any order.
 */
#include "Platform/Core/Text.h"

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

using Platform::SplitOptions;
using Platform::Text;

TEST(TextWhiteSpace, MatchesTheDotNetSet)
{
    // The run U+2000 to U+200A is sampled at both ends and in the middle, so a range check that is
    // off by one at either end fails here.
    const char32_t spaces[] = {0x09,   0x0A,   0x0B,   0x0C,   0x0D,   0x20,   0x85,   0xA0,  0x1680,
                               0x2000, 0x2005, 0x200A, 0x2028, 0x2029, 0x202F, 0x205F, 0x3000};
    for (const char32_t cp : spaces)
        EXPECT_TRUE(Text::IsWhiteSpace(cp)) << std::hex << static_cast<uint32_t>(cp);
    // Zero-width space, the Mongolian vowel separator (no longer a space) and the BOM look blank
    // but are not white space; U+0008 and U+001F are controls.
    const char32_t others[] = {0x200B, 0x180E, 0xFEFF, 0x08, 0x1F, U'a', 0x2100};
    for (const char32_t cp : others)
        EXPECT_FALSE(Text::IsWhiteSpace(cp)) << std::hex << static_cast<uint32_t>(cp);
}

TEST(TextTrim, StripsUnicodeWhiteSpaceOnly)
{
    struct Case
    {
        std::string Input;
        std::string Both;
        std::string Start;
        std::string End;
        const char* Why;
    };
    // Trimming has to decode whole sequences, not look at bytes. U+00A0 is stored as C2 A0, so the
    // lone A0 after "x" has the number of a no-break space but is a malformed byte and stays. In
    // the mixed row TrimStart drops five bytes (C2 A0, E2 80 83) and TrimEnd three (E3 80 80).
    const std::vector<Case> cases = {
        {" a b ", "a b", "a b ", " a b", "inner space stays"},
        {"\xC2\xA0\xE2\x80\x83x\xE3\x80\x80", "x", "x\xE3\x80\x80", "\xC2\xA0\xE2\x80\x83x",
         "NBSP, em space, ideographic"},
        {"\t\r\n", "", "", "", "only white space"},
        {"", "", "", "", ""},
        {"\xE2\x80\x8Bx", "\xE2\x80\x8Bx", "\xE2\x80\x8Bx", "\xE2\x80\x8Bx", "zero-width space is kept"},
        {"x\xA0", "x\xA0", "x\xA0", "x\xA0", "a stray A0 byte is not NBSP"},
        {"x\xC2", "x\xC2", "x\xC2", "x\xC2", "a truncated sequence is not trimmed"},
        {"\xC2\xA0\xC2\xA0", "", "", "", "two NBSPs"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Why);
        EXPECT_EQ(Text::Trim(c.Input), c.Both);
        EXPECT_EQ(Text::TrimStart(c.Input), c.Start);
        EXPECT_EQ(Text::TrimEnd(c.Input), c.End);
    }
}

TEST(TextTrim, StripsAGivenSetOfCodePoints)
{
    EXPECT_EQ(Text::Trim("//a/b//", "/"), "a/b");
    // The set is read as code points: the euro sign is one member of three bytes, and two of them
    // are removed here.
    EXPECT_EQ(Text::TrimEnd("a\xE2\x82\xAC\xE2\x82\xAC", "\xE2\x82\xAC"), "a");
    // The second argument is a set, not a prefix: "," and ";" go although the set lists them in
    // another order. Stripping stops at "x", so the last ";" stays.
    EXPECT_EQ(Text::TrimStart(",;x;", " ,;"), "x;");
    // An explicit empty set does not fall back to white space, unlike the call without a set.
    EXPECT_EQ(Text::Trim(" x ", ""), " x ") << "an empty set strips nothing";
}

TEST(TextNullOrBlank, TellsMissingEmptyAndBlank)
{
    const std::optional<std::string> missing;
    EXPECT_TRUE(Text::IsNullOrEmpty(missing));
    EXPECT_TRUE(Text::IsNullOrEmpty(std::optional<std::string>("")));
    EXPECT_FALSE(Text::IsNullOrEmpty(std::optional<std::string>(" ")));
    // The cast gives the null the type of a C string. It has to be tested before a string view is
    // built from it, because measuring a null pointer is undefined.
    EXPECT_TRUE(Text::IsNullOrEmpty(static_cast<const char*>(nullptr)));
    EXPECT_TRUE(Text::IsNullOrEmpty(std::string()));
    EXPECT_FALSE(Text::IsNullOrEmpty("x"));

    EXPECT_TRUE(Text::IsNullOrWhiteSpace(missing));
    EXPECT_TRUE(Text::IsNullOrWhiteSpace(static_cast<const char*>(nullptr)));
    // Blank means that every code point is white space, so ASCII and multi-byte spaces may be
    // mixed.
    EXPECT_TRUE(Text::IsNullOrWhiteSpace(std::optional<std::string>(" \t\xE3\x80\x80")));
    EXPECT_TRUE(Text::IsNullOrWhiteSpace(std::string()));
    EXPECT_FALSE(Text::IsNullOrWhiteSpace(std::string_view(" a ")));
    EXPECT_FALSE(Text::IsNullOrWhiteSpace("\xE2\x80\x8B")) << "zero-width space is content";
}

TEST(TextCase, MapsTheDocumentedRanges)
{
    struct Case
    {
        std::string Lower;
        std::string Upper;
        const char* Why;
    };
    // Pairs that map both ways.
    const std::vector<Case> pairs = {
        {"hello, world 42", "HELLO, WORLD 42", "ASCII"},
        {"\xC3\xA0\xC3\xA9\xC3\xAE\xC3\xB5\xC3\xBC\xC3\xBE",
         "\xC3\x80\xC3\x89\xC3\x8E\xC3\x95\xC3\x9C\xC3\x9E", "Latin-1 letters"},
        {"\xC3\xB7", "\xC3\xB7", "the division sign has no case"},
        {"\xC3\x97", "\xC3\x97", "nor the multiplication sign"},
        {"\xC3\xBF", "\xC5\xB8", "y with diaeresis crosses into Latin Extended-A"},
        {"\xC4\x81\xC4\xBA\xC5\x82\xC5\x91\xC5\xBE", "\xC4\x80\xC4\xB9\xC5\x81\xC5\x90\xC5\xBD",
         "Latin Extended-A pairs of both parities"},
        {"\xCE\xB1\xCE\xB2\xCF\x89\xCE\xAC\xCF\x8E\xCF\x8C",
         "\xCE\x91\xCE\x92\xCE\xA9\xCE\x86\xCE\x8F\xCE\x8C", "Greek with tonos"},
        {"\xD0\xBF\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82\xD1\x91",
         "\xD0\x9F\xD0\xA0\xD0\x98\xD0\x92\xD0\x95\xD0\xA2\xD0\x81", "Cyrillic with yo"},
        {"\xF0\x9F\x98\x80\xED\xA0\xBD", "\xF0\x9F\x98\x80\xED\xA0\xBD",
         "emoji and lone surrogates unchanged"},
        {"a\xFF"
         "b",
         "A\xFF"
         "B",
         "invalid bytes kept"},
    };
    // Each row runs in both directions, so a pair belongs in this table only if each side maps to
    // the other. The Latin Extended-A row matters because the lower-case letter is odd in some
    // stretches (U+0101 to U+0100) and even in others (U+013A to U+0139); one parity rule for the
    // whole block would fail.
    for (const auto& c : pairs) {
        SCOPED_TRACE(c.Why);
        EXPECT_EQ(Text::ToUpperInvariant(c.Lower), c.Upper);
        EXPECT_EQ(Text::ToLowerInvariant(c.Upper), c.Lower);
    }
    // One-way mappings.
    EXPECT_EQ(Text::ToUpperInvariant("stra\xC3\x9F"
                                     "e"),
              "STRA\xC3\x9F"
              "E")
        << "sharp s has no one-letter upper case";
    // This cannot be a table row: U+00B5 goes up to U+039C, whose lower case is the Greek mu
    // U+03BC, not the micro sign.
    EXPECT_EQ(Text::ToUpperInvariant("\xC2\xB5"), "\xCE\x9C") << "micro sign to capital mu";
    EXPECT_EQ(Text::ToUpperInvariant("\xCF\x82"), "\xCE\xA3") << "final sigma to capital sigma";
    // Both small sigmas share one capital, so the way down must pick one. It picks the medial form
    // here even though the letter stands at the end of the text.
    EXPECT_EQ(Text::ToLowerInvariant("\xCE\xA3"), "\xCF\x83") << "capital sigma to medial sigma";
    EXPECT_EQ(Text::ToUpperInvariant("\xC4\xB1"), "I") << "dotless i";
    EXPECT_EQ(Text::ToLowerInvariant("\xC4\xB0"), "i") << "capital I with dot";
    EXPECT_EQ(Text::ToUpperInvariant(U'\x0101'), U'\x0100');
}

TEST(TextCompare, OrdinalIgnoreCaseUsesUpperCaseForms)
{
    struct Case
    {
        std::string A;
        std::string B;
        bool Equal;
        const char* Why;
    };
    // Folding to upper case makes U+00B5 and U+03BC equal, since both become U+039C; folding to
    // lower case would keep them apart. Running both sides through ToUpperInvariant is not enough
    // either: it turns dotless i into "I", yet that pair must compare unequal. Malformed bytes
    // compare by value, so FF and FE differ.
    const std::vector<Case> cases = {
        {"Hello", "hELLO", true, "ASCII"},
        {"\xC3\x89t\xC3\xA9", "\xC3\xA9T\xC3\x89", true, "Latin-1"},
        {"\xC3\xBF", "\xC5\xB8", true, "y with diaeresis across blocks"},
        {"\xD0\x9F\xD1\x80\xD0\xB8", "\xD0\xBF\xD0\xA0\xD0\x98", true, "Cyrillic"},
        {"\xC2\xB5", "\xCE\xBC", true, "micro sign and mu share a capital"},
        {"stra\xC3\x9F"
         "e",
         "STRASSE", false, "no expansion of sharp s"},
        {"\xC4\xB1", "I", false, "dotless i only matches itself"},
        {"\xC4\xB1", "i", false, ""},
        {"\xC5\xBF", "s", false, "long s only matches itself"},
        {"abc", "abcd", false, "length"},
        {"a\xFF", "A\xFF", true, "equal invalid bytes"},
        {"a\xFF", "a\xFE", false, "different invalid bytes"},
        {"", "", true, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Why);
        EXPECT_EQ(Text::EqualsOrdinalIgnoreCase(c.A, c.B), c.Equal);
        EXPECT_EQ(Text::EqualsOrdinalIgnoreCase(c.B, c.A), c.Equal) << "symmetric";
    }
    EXPECT_FALSE(Text::EqualsOrdinal("Hello", "hello"));
    EXPECT_FALSE(Text::StartsWith("Abc", "a")) << "ordinal is case-sensitive";
    EXPECT_TRUE(Text::EndsWith("file.PNG", ".PNG"));
}

TEST(TextIndexOf, CountsUtf16Units)
{
    // The "a" is unit 0, the emoji units 1 and 2, and "b" unit 3, while its byte offset is 5. The
    // literal is split because "b" is a hex digit and would be swallowed by the escape before it.
    EXPECT_EQ(Text::IndexOf("a\xF0\x9F\x98\x80"
                            "b",
                            "b"),
              3)
        << "the emoji is two units";
    EXPECT_EQ(Text::IndexOf("\xC3\xA9t\xC3\xA9", "t"), 1);
    // Not found is -1, so the result has to be checked before it is used as an offset.
    EXPECT_EQ(Text::IndexOf("abc", "x"), -1);
    EXPECT_EQ(Text::IndexOf("abc", ""), 0);
}

TEST(TextSplit, FollowsTheOptions)
{
    using V = std::vector<std::string>;
    struct Case
    {
        std::string Input;
        std::string Separator;
        SplitOptions Options;
        V Expected;
        const char* Why;
    };
    // Without removal the number of pieces is the number of separators plus one: "a,b,,c" has
    // three commas and gives four pieces. In " a , b , " the last piece is a single space, which
    // is empty only after trimming, so removal has to come second. With RemoveEmptyEntries the
    // result can have no pieces at all, so a caller may not assume a first one.
    const std::vector<Case> cases = {
        {"a,b,,c", ",", SplitOptions::None, {"a", "b", "", "c"}, "empties kept"},
        {",a,", ",", SplitOptions::None, {"", "a", ""}, "separators at both ends"},
        {"a,b,,c", ",", SplitOptions::RemoveEmptyEntries, {"a", "b", "c"}, ""},
        {" a , b , ", ",", SplitOptions::TrimEntries, {"a", "b", ""}, "trimmed pieces"},
        {" a , b , ",
         ",",
         SplitOptions::TrimEntries | SplitOptions::RemoveEmptyEntries,
         {"a", "b"},
         "trim first, then drop the blank"},
        {"a::b:c", "::", SplitOptions::None, {"a", "b:c"}, "multi-character separator"},
        {"abc", "", SplitOptions::None, {"abc"}, "empty separator gives the whole text"},
        {"", ",", SplitOptions::None, {""}, "empty text is one empty piece"},
        {"", ",", SplitOptions::RemoveEmptyEntries, {}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Why);
        EXPECT_EQ(Text::Split(c.Input, c.Separator, c.Options), c.Expected);
    }
}

TEST(TextJoinReplace, JoinsAndReplacesOrdinally)
{
    // The empty middle part still gets a separator on each side.
    const std::vector<std::string> parts = {"a", "", "c"};
    EXPECT_EQ(Text::Join(", ", parts), "a, , c");
    const std::vector<std::string_view> views = {"x"};
    EXPECT_EQ(Text::Join("-", views), "x");
    EXPECT_EQ(Text::Join("-", std::vector<std::string>{}), "");

    // The match at index 0 uses up two letters and the search goes on at index 2, where the single
    // "a" left is too short to match.
    EXPECT_EQ(Text::Replace("aaa", "aa", "b"), "ba") << "left to right, no overlap";
    EXPECT_EQ(Text::Replace("a-b-c", "-", ""), "abc");
    EXPECT_EQ(Text::Replace("x\xE2\x82\xAC"
                            "y",
                            "\xE2\x82\xAC", "EUR"),
              "xEURy");
    EXPECT_EQ(Text::Replace("Abc", "a", "z"), "Abc") << "ordinal is case-sensitive";
    // An empty search text has no defined place to match, so it is refused with an exception. The
    // cast to void marks the result as unused on purpose.
    EXPECT_THROW((void)Text::Replace("abc", "", "x"), std::invalid_argument);
}

TEST(TextEscapeControls, LeavesNoCharacterThatCouldEndOrRewriteALogLine)
{
    struct Row
    {
        const char* Why;
        std::string Text;
        std::string Escaped;
    };
    const Row rows[] = {
        {"plain text stays", "42/rt,[\"feed.win\",{\"amount\":\"1.50\"}]",
         "42/rt,[\"feed.win\",{\"amount\":\"1.50\"}]"},
        {"a backslash stays (JSON escapes read as sent)", "a\\nb \\u0007", "a\\nb \\u0007"},
        {"non-ASCII stays", "\xE2\x82\xAC \xF0\x9F\x98\x80 caf\xC3\xA9",
         "\xE2\x82\xAC \xF0\x9F\x98\x80 caf\xC3\xA9"},
        {"a newline cannot start a forged line", "x\n[api] \xE2\x86\x90 200 /wallet",
         "x\\n[api] \xE2\x86\x90 200 /wallet"},
        {"carriage return and tab", "a\rb\tc", "a\\rb\\tc"},
        {"NUL", std::string("a\0b", 3), "a\\x00b"},
        {"an ANSI colour sequence", "\x1B[31mred\x1B[0m", "\\x1B[31mred\\x1B[0m"},
        {"other C0 controls", "\x01\x07\x08\x0B\x0C\x1F", "\\x01\\x07\\x08\\x0B\\x0C\\x1F"},
        {"DEL", "a\x7F", "a\\x7F"},
        {"C1 next line and CSI",
         "a\xC2\x85"
         "b\xC2\x9B"
         "31m",
         "a\\u0085b\\u009B31m"},
        {"the edges of C1", "\xC2\x80\xC2\x9F\xC2\xA0", "\\u0080\\u009F\xC2\xA0"},
        {"line and paragraph separators",
         "a\xE2\x80\xA8"
         "b\xE2\x80\xA9"
         "c",
         "a\\u2028b\\u2029c"},
        {"a right-to-left override", "user\xE2\x80\xAEnimda", "user\\u202Enimda"},
        {"an isolate", "\xE2\x81\xA6x\xE2\x81\xA9", "\\u2066x\\u2069"},
        {"a raw C1 byte outside UTF-8",
         "a\x9B"
         "31m",
         "a\\x9B31m"},
        {"a cut-off sequence", "a\xE2\x82", "a\\xE2\\x82"},
        {"empty", "", ""},
    };
    for (const Row& row : rows)
        EXPECT_EQ(Text::EscapeControls(row.Text), row.Escaped) << row.Why;
}
