/*
 * Checks the UTF-8 gate between program text and the wire: IsValid judges bytes, Decode repairs
 * incoming ones and Encode repairs outgoing ones. Valid text passes through unchanged, and bad
 * bytes become replacement characters. The two directions differ for a lone surrogate in its
 * three-byte form: Decode gives three replacements for it, Encode only one.
 */
#include "Net/Realtime/Utf8Wire.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace Casino::Net {
namespace {

const std::string kFffd(Utf8Wire::kReplacement);

TEST(Utf8Wire, ValidTextPassesUnchanged)
{
    // F4 8F BF BF is U+10FFFF, the highest code point. EF BF BD is the replacement character
    // itself, which is valid text and must not count as an error.
    for (const std::string_view text : {"", "plain", "caf\xC3\xA9", "\xE2\x82\xAC 5", "\xF0\x9F\x98\x80",
                                        "\xF4\x8F\xBF\xBF", "\xEF\xBF\xBD"}) {
        EXPECT_TRUE(Utf8Wire::IsValid(text)) << text;
        EXPECT_EQ(Utf8Wire::Decode(std::string(text)), text);
    }
}

TEST(Utf8Wire, EachMaximalIllFormedPartBecomesOneReplacement)
{
    struct Row
    {
        std::string_view Bytes;
        std::string Text;
        const char* Why;
    };
    // Bytes that form a correct beginning of a character are replaced together, so E2 82 gives one
    // replacement. After ED only 80 to 9F may follow, so in ED A0 80 the ED stands alone, and A0
    // and 80 are two more strays: three replacements. Two literals are split because b and A are
    // hex digits that the escape before them would swallow.
    const Row rows[] = {
        {"a\xFF"
         "b",
         "a" + kFffd + "b", "a byte that starts nothing"},
        {"\x80", kFffd, "a lone continuation byte"},
        {"\xC0\xAF", kFffd + kFffd, "an overlong form: both bytes"},
        {"\xE2\x82", kFffd, "truncated at the end: one replacement"},
        {"\xE2\x82"
         "A",
         kFffd + "A", "truncated before ASCII"},
        {"\xED\xA0\x80", kFffd + kFffd + kFffd, "an encoded surrogate (WTF-8)"},
        {"\xF4\x90\x80\x80", kFffd + kFffd + kFffd + kFffd, "above U+10FFFF"},
        {"\xF0\x9F\x98", kFffd, "a truncated emoji"},
        {"\xF0\x9F\x98\xF0\x9F\x98\x80", kFffd + "\xF0\x9F\x98\x80", "a truncated emoji before a whole one"},
        {"\xE0\x80\x80", kFffd + kFffd + kFffd, "overlong three-byte form"},
    };
    for (const Row& row : rows) {
        EXPECT_FALSE(Utf8Wire::IsValid(row.Bytes)) << row.Why;
        const std::string text = Utf8Wire::Decode(std::string(row.Bytes));
        EXPECT_EQ(text, row.Text) << row.Why;
        // Repaired text has to be valid itself, or the replacement would only move the problem on.
        EXPECT_TRUE(Utf8Wire::IsValid(text)) << row.Why;
    }
}

TEST(Utf8Wire, LongAsciiRunsAreCheckedWordByWordWithoutMissingAByteAtAnyOffset)
{
    // Long enough for several eight-byte words, with an odd tail.
    constexpr std::size_t kLength = 43;
    const std::string ascii(kLength, 'a');
    EXPECT_TRUE(Utf8Wire::IsValid(ascii));
    // 43 bytes are five words of eight and a tail of three, so the loop puts the bad byte at each
    // position within a word and also in the tail.
    for (std::size_t offset = 0; offset < kLength; ++offset) {
        std::string stray = ascii;
        stray[offset] = '\xFF';
        EXPECT_FALSE(Utf8Wire::IsValid(stray)) << "a stray byte at " << offset;
        EXPECT_EQ(Utf8Wire::Decode(stray), ascii.substr(0, offset) + kFffd + ascii.substr(offset + 1));

        std::string euro = ascii;
        // One letter gives way to three bytes. At offset 6 they occupy positions 6, 7 and 8, so
        // the last one falls into the next word.
        euro.replace(offset, 1, "\xE2\x82\xAC");
        EXPECT_TRUE(Utf8Wire::IsValid(euro)) << "a whole character across a word boundary at " << offset;
        std::string cut = ascii;
        // The two bytes are followed by an ordinary letter, or at the last offset by the end of
        // the text.
        cut.replace(offset, 1, "\xE2\x82");
        EXPECT_FALSE(Utf8Wire::IsValid(cut)) << "a character cut short at " << offset;
    }
}

TEST(Utf8Wire, EncodingTurnsEachLoneSurrogateIntoOneReplacement)
{
    struct Row
    {
        std::string_view Text;
        std::string Wire;
        const char* Why;
    };
    // ED A0 80 is U+D800 and ED BF BF is U+DFFF. In the third row the low surrogate comes before
    // the high one, so they do not form a pair, and each is replaced by itself.
    const Row rows[] = {
        {"caf\xC3\xA9", "caf\xC3\xA9", "valid text is sent as it is"},
        {"a\xED\xA0\x80z", "a" + kFffd + "z", "a lone high surrogate is one unit"},
        {"\xED\xBF\xBF\xED\xA0\x80", kFffd + kFffd, "two lone surrogates, two units"},
        {"\xFF\xC0\xAF", kFffd + kFffd + kFffd, "other bad bytes as decoding treats them"},
        {"\xED\xA0", kFffd + kFffd, "a cut surrogate form is no unit: two bad bytes"},
    };
    for (const Row& row : rows)
        EXPECT_EQ(Utf8Wire::Encode(std::string(row.Text)), row.Wire) << row.Why;
}

} // namespace
} // namespace Casino::Net
