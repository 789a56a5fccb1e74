/*
 * Checks the text JsonValue writes: string escapes, number spellings, member order, missing values
 * and very deep trees. Expected output is compared byte for byte, since the format is compact and
 * keeps digits as given. Values come from the static builders or from Parse, and are written
 * through ToJson, Write or WriteString; the last two append to a string the caller owns.
 */
#include "Json/JsonValue.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

using Casino::Net::JsonValue;
using Platform::Decimal;

namespace {

// One escape case: the input bytes, the expected output including its surrounding quotes, and a
// note printed on failure, which may be empty.
struct StringCase
{
    std::string_view Text;
    std::string_view Written;
    const char* Why;
};

// The NUL row passes a length because a string_view made from a bare literal would stop at the
// NUL. The last row splits its literal because a hex escape takes as many hex digits as follow, so
// \x1f would swallow the letters c to f.
const StringCase kStringCases[] = {
    {"\b\t\n\f\r", R"("\b\t\n\f\r")", "the five short escapes"},
    {"\x1f", R"("\u001f")", "other control characters in lower-case hex"},
    {"\x01\x0b", R"("\u0001\u000b")", ""},
    {std::string_view("\0", 1), R"("\u0000")", ""},
    {"\"\\", R"("\"\\")", ""},
    {"a/b", R"("a/b")", "'/' is not escaped"},
    {"\x7f", "\"\x7f\"", "DEL is not escaped"},
    {"\xC3\xA9\xF0\x9F\x98\x80", "\"\xC3\xA9\xF0\x9F\x98\x80\"", "non-ASCII is written as itself"},
    {"\xED\xA0\xBD", "\"\xED\xA0\xBD\"", "a lone surrogate is written back as its bytes"},
    {"\xFF", "\"\xFF\"", "invalid bytes pass through"},
    {"", R"("")", ""},
    {"0123456789abcdef\"0123456789\n", R"("0123456789abcdef\"0123456789\n")", "escapes after whole words"},
    {"ab\x1f"
     "cdefghijkl\\",
     R"("ab\u001fcdefghijkl\\")", "an escape inside the first word"},
};

TEST(JsonWrite, StringEscapes)
{
    for (const auto& c : kStringCases) {
        // The prefix shows that WriteString appends and leaves existing text alone.
        std::string builder = "prefix:";
        JsonValue::WriteString(builder, c.Text);
        EXPECT_EQ(builder, "prefix:" + std::string(c.Written)) << c.Why;
        EXPECT_EQ(JsonValue::Str(c.Text).ToJson(), c.Written) << c.Why;
        // Keys must be escaped by the same rules as string values.
        EXPECT_EQ(JsonValue::Object().Set(c.Text, 1).ToJson(), "{" + std::string(c.Written) + ":1}")
            << "as a key";
    }
}

TEST(JsonWrite, RawLineFeedInAParsedStringIsWrittenEscaped)
{
    // This literal is not raw, so the parser gets an actual line feed inside the string. Strict
    // JSON forbids that, but Parse accepts it.
    EXPECT_EQ(JsonValue::Parse("\"a\nb\"").ToJson(), R"("a\nb")");
}

TEST(JsonWrite, CompactWithMembersInFirstStoredOrder)
{
    JsonValue object = JsonValue::Object();
    object.Set("b", 1).Set("a", "x");
    EXPECT_EQ(object.ToJson(), R"({"b":1,"a":"x"})");
    object.Set("b", JsonValue::Array().Add(JsonValue::Bool(true)).Add(JsonValue::Null()));
    EXPECT_EQ(object.ToJson(), R"({"b":[true,null],"a":"x"})") << "replacing keeps the position";
    EXPECT_EQ(object.ToString(), object.ToJson());
}

TEST(JsonWrite, BuilderScalars)
{
    // Decimal digits keep their scale: 250 with scale 2 is 2.50, and 100000 with scale 4 is
    // 10.0000. The largest int64_t would be off by one if it passed through a double. RawNum text
    // is written unchecked, as "1e5x" shows.
    const std::pair<JsonValue, std::string_view> cases[] = {
        {JsonValue::Num(-42), "-42"},
        {JsonValue::Num(int64_t{9223372036854775807}), "9223372036854775807"},
        {JsonValue::Num(Decimal::FromParts(250, 0, 0, false, 2)), "2.50"},
        {JsonValue::Num(Decimal::FromParts(100000, 0, 0, false, 4)), "10.0000"},
        {JsonValue::RawNum("1e5x"), "1e5x"},
        {JsonValue::RawNum(""), "null"},
        {JsonValue::Str(std::optional<std::string>{}), "null"},
        {JsonValue::Str(static_cast<const char*>(nullptr)), "null"},
        {JsonValue::Str(std::optional<std::string>{"t"}), R"("t")"},
        {JsonValue::Bool(false), "false"},
        {JsonValue(), "null"},
    };
    for (const auto& [value, written] : cases)
        EXPECT_EQ(value.ToJson(), written);
}

TEST(JsonWrite, SettersStoreNullForMissingTextAndSkipEmptyOnes)
{
    JsonValue object = JsonValue::Object();
    // Set keeps the key and stores null for missing text, whereas SetIfPresent drops the key for
    // missing or empty text, so e, f and g do not appear.
    object.Set("a", std::optional<std::string>{})
        .Set("b", static_cast<const char*>(nullptr))
        .Set("c", std::string("s"))
        .Set("d", int64_t{-5})
        .SetIfPresent("e", "")
        .SetIfPresent("f", std::optional<std::string>{})
        .SetIfPresent("g", std::optional<std::string>{""})
        .SetIfPresent("h", "kept");
    EXPECT_EQ(object.ToJson(), R"({"a":null,"b":null,"c":"s","d":-5,"h":"kept"})");
}

TEST(JsonWrite, AppendsToTheBuilder)
{
    std::string builder = "x=";
    JsonValue::Parse(R"({"a":[1,"b"]})").Write(builder);
    EXPECT_EQ(builder, R"(x={"a":[1,"b"]})");
}

TEST(JsonWrite, DeepBuiltTreesAreWrittenWithoutRecursion)
{
    constexpr int kDepth = 10000;
    JsonValue root = JsonValue::Array();
    // Both handles name the same node, so filling the tree from its innermost array still changes
    // what root writes.
    JsonValue inner = root;
    // Starts at 1 because root is already the first of the 10000 arrays.
    for (int i = 1; i < kDepth; ++i) {
        JsonValue next = JsonValue::Array();
        inner.Add(next);
        inner = next;
    }
    inner.Add(JsonValue::Num(1));
    const std::string text = root.ToJson();
    EXPECT_EQ(text, std::string(kDepth, '[') + "1" + std::string(kDepth, ']'));
}

TEST(JsonWrite, ParseWriteRoundTripIsStable)
{
    const std::string_view texts[] = {
        R"({"id":7,"name":"Ana \"A\" Díaz","tags":["vip",null,true],"balance":"12.5000","nested":{"deep":[[],{}]}})",
        R"([1,-0,.5,5.,1e,+5,"\u0001",{"":""}])",
    };
    for (const auto text : texts) {
        // The second text has loose number spellings such as .5 and +5. The first write may
        // normalise them; a second pass must then change nothing.
        const std::string once = JsonValue::Parse(text).ToJson();
        EXPECT_EQ(JsonValue::Parse(once).ToJson(), once);
    }
    EXPECT_EQ(JsonValue::Parse(texts[0]).ToJson(), texts[0]) << "compact input comes back byte for byte";
}

} // namespace
