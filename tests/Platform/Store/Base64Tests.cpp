/*
 * Checks Base64 against fixed rows: known pairs must match exactly in both directions, and
 * malformed text must decode to nullopt. The refused rows hold Decode to the standard alphabet and
 * to exact padding, with no white space skipped.
 */
#include "Platform/Store/Base64.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Platform {
namespace {

std::vector<uint8_t> Bytes(std::string_view text)
{
    return {text.begin(), text.end()};
}

TEST(Base64, EncodesAndDecodesThePaddedForm)
{
    struct Row
    {
        std::string_view Text;
        std::vector<uint8_t> Bytes;
    };
    // One, two and three bytes give two, one and no '=' signs. The row of 0xFB, 0xFF, 0xBF splits
    // into the values 62, 63, 62, 63 and so reaches both '+' and '/'.
    const Row rows[] = {
        {"", {}},
        {"TQ==", Bytes("M")},
        {"TWE=", Bytes("Ma")},
        {"TWFu", Bytes("Man")},
        {"+/+/", {0xFB, 0xFF, 0xBF}},
        {"AAECA/7/", {0x00, 0x01, 0x02, 0x03, 0xFE, 0xFF}},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(Base64::Encode(row.Bytes), row.Text);
        // A nullopt equals no vector, so the empty text has to decode to an empty vector and not
        // to a refusal.
        EXPECT_EQ(Base64::Decode(row.Text), row.Bytes) << row.Text;
    }
}

TEST(Base64, RefusesEveryByteOutsideTheAlphabetAndEveryPaddingButTheExactOne)
{
    struct Row
    {
        std::string Text;
        const char* Why;
    };
    // The high-byte rows catch a lookup that drops the top bit: 0xBD & 0x7F is 0x3D, '='. The NUL
    // row passes its length of 4, since the literal alone would end at "TW". In the last row R is
    // 17, binary 010001, and a single byte uses only its top two bits; the 1 left over is refused,
    // while Q, 010000, leaves none.
    const Row rows[] = {
        {"TWF\x80", "a byte of 0x80"},
        {"\xC3\xA9WF", "the UTF-8 of an accented letter"},
        {"TWFu\xF0\x9F\x98\x80", "a group of four high bytes after a good one"},
        {"TW\xFFu", "0xFF"},
        {"TWF\xBD", "0xBD, whose low bits match '='"},
        {"TW\xABu", "0xAB, whose low bits match '+'"},
        {"TW\xAFu", "0xAF, whose low bits match '/'"},
        {"TW-u", "the URL-safe '-'"},
        {"TW_u", "the URL-safe '_'"},
        {"TW.u", "punctuation"},
        {std::string("TW\0u", 4), "a NUL"},
        {"TWFu ", "trailing white space"},
        {" TWFu", "leading white space"},
        {"TWFu\n", "a line break"},
        {"TWF", "a missing '='"},
        {"TQ=", "one '=' where two belong"},
        {"TQ===", "three '='"},
        {"T===", "one symbol is no byte"},
        {"====", "padding alone"},
        {"=TWF", "padding first"},
        {"TW=u", "padding inside a group"},
        {"TQ==TWFu", "a group after the padded one"},
        {"TR==", "bits set after the last byte"},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(Base64::Decode(row.Text), std::nullopt) << row.Why;
    }
}

} // namespace
} // namespace Platform
