/*
 * Pins down what the JSON parser accepts, what it refuses and the exact words it refuses with.
 * Inputs that must fail mostly run through a helper around TryParse that returns the error text,
 * while accepted ones are mostly read with Parse and checked by kind, raw text and ToJson.
 * Expected results sit in two tables, one of errors and one of string escapes, each walked by a
 * loop test. Nesting depth, number spelling and repeated keys have tests of their own that build
 * longer inputs in code.
 */
#include "Json/JsonValue.h"

#include <gtest/gtest.h>

#include <string>

using Casino::Net::JsonKind;
using Casino::Net::JsonParseException;
using Casino::Net::JsonValue;

namespace {

// Its checks do not stop the caller, so an input that parses after all is reported here and again
// where the returned text is compared.
std::string ErrorOf(std::string_view text)
{
    // Starts as an object so that the Null check below proves the failed parse wrote to it. Had it
    // started as Null, a parser that left it alone would pass.
    JsonValue value = JsonValue::Object();
    std::string error;
    EXPECT_FALSE(JsonValue::TryParse(text, value, error)) << text;
    EXPECT_TRUE(value == JsonValue::Null()) << "a failed parse leaves Null, not a partial tree";
    return error;
}

// Writes open count times, then inner, then close count times: "[", 2, "1", "]" gives [[1]].
std::string Nested(std::string_view open, int count, std::string_view inner, std::string_view close)
{
    std::string text;
    for (int i = 0; i < count; ++i)
        text += open;
    text += inner;
    for (int i = 0; i < count; ++i)
        text += close;
    return text;
}

// The whole error text is compared, so a reworded message or a shifted offset fails. Why goes into
// the failure message. The views point at string literals, which live as long as the program.
struct ErrorCase
{
    std::string_view Input;
    std::string_view Error;
    const char* Why;
};

const ErrorCase kErrorCases[] = {
    {"", "Malformed JSON: unexpected end of input", "empty text"},
    {" \t\r\n ", "Malformed JSON: unexpected end of input", "white space only"},
    {"{} x", "trailing content at offset 3", "reported bare, after the value and its white space"},
    {"nullx", "trailing content at offset 4", "a literal compares only its letters"},
    {"[1,]", "Malformed JSON: unexpected character ']' at offset 3", "trailing comma in an array"},
    {R"({"a":1,})", "Malformed JSON: expected a key at offset 7", "trailing comma in an object"},
    {R"({"a" 1})", "Malformed JSON: expected ':' at offset 5", ""},
    {R"({"a")", "Malformed JSON: expected ':' at offset 4", "at the end: the text's length"},
    {R"({"a":)", "Malformed JSON: unexpected end of input", ""},
    {"[1 2]", "Malformed JSON: expected ',' or ']' at offset 3", ""},
    {R"({"a":1 "b":2})", "Malformed JSON: expected ',' or '}' at offset 7", ""},
    {"[1", "Malformed JSON: unterminated array", ""},
    {R"({"a":1 )", "Malformed JSON: unterminated object", ""},
    {"tru", "Malformed JSON: expected 'true' at offset 0", "text too short for the literal"},
    {"[fals]", "Malformed JSON: expected 'false' at offset 1", ""},
    {"nul", "Malformed JSON: expected 'null' at offset 0", ""},
    {"{", "Malformed JSON: expected a key at offset 1", "at the end: the text's length"},
    {"{1:2}", "Malformed JSON: expected a key at offset 1", ""},
    {"[", "Malformed JSON: unexpected end of input", ""},
    {R"("abc)", "Malformed JSON: unterminated string", ""},
    {R"("abc\)", "Malformed JSON: unterminated escape", "backslash is the last unit"},
    {R"("\x")", "Malformed JSON: bad escape '\\x' at offset 3", "offset just past the letter"},
    {R"("\u12")", "Malformed JSON: truncated \\u escape", "fewer than four units left"},
    {R"("\u12G4")", "Malformed JSON: bad hex digit in \\u escape at offset 5", ""},
    {R"("\u1é")", "Malformed JSON: truncated \\u escape", "four bytes but three units remain"},
    {"-", "Malformed JSON: unexpected character '-' at offset 0", "a sign without digits"},
    {".", "Malformed JSON: unexpected character '.' at offset 0", "a point without digits"},
    {"e5", "Malformed JSON: unexpected character 'e' at offset 0", "an exponent without digits"},
    {"-.e1", "Malformed JSON: unexpected character '-' at offset 0", "reports the unit at the start"},
    {"x", "Malformed JSON: unexpected character 'x' at offset 0", ""},
    {"}", "Malformed JSON: unexpected character '}' at offset 0", ""},
    {"\f1", "Malformed JSON: unexpected character '\f' at offset 0", "form feed is no white space"},
    {"\xEF\xBB\xBF{}", "Malformed JSON: unexpected character '\xEF\xBB\xBF' at offset 0",
     "a byte-order mark"},
    // Offsets count UTF-16 units: 'é' is one, an emoji two, an invalid byte one per byte.
    {"[\"é\",x]", "Malformed JSON: unexpected character 'x' at offset 5", "two bytes, one unit"},
    {"[\"\xF0\x9F\x98\x80\",x]", "Malformed JSON: unexpected character 'x' at offset 6", "emoji counts 2"},
    {"[\"\xFF\xFE\",x]", "Malformed JSON: unexpected character 'x' at offset 6",
     "invalid bytes count 1 each"},
    {"[\"\xED\xA0\xBD\",x]", "Malformed JSON: unexpected character 'x' at offset 5",
     "a lone surrogate counts 1"},
    {"\"\xF0\x9F\x98\x80\\q\"", "Malformed JSON: bad escape '\\q' at offset 5", "after an emoji"},
    {"\"\xF0\x9F\x98\x80\\u12G4\"", "Malformed JSON: bad hex digit in \\u escape at offset 7", ""},
    {"[é]", "Malformed JSON: unexpected character 'é' at offset 1", "the whole character is named"},
    {"{\"\xF0\x9F\x98\x80\":1,}", "Malformed JSON: expected a key at offset 8", ""},
    {"\xF0\x9F\x98\x80", "Malformed JSON: unexpected character '\xF0\x9F\x98\x80' at offset 0", ""},
    {"[1] \xF0\x9F\x98\x80", "trailing content at offset 4", ""},
};

TEST(JsonParse, EveryErrorTextWithItsOffset)
{
    for (const auto& c : kErrorCases)
        EXPECT_EQ(ErrorOf(c.Input), c.Error) << "input: " << c.Input << " (" << c.Why << ")";
}

TEST(JsonParse, ParseThrowsWithThePrefixExactlyOnce)
{
    // TryParse gives the trailing-content error without the prefix and the other two with it, so
    // Parse has to add it in the first case and must not double it in the others.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"{} x", "Malformed JSON: trailing content at offset 3"},
        {"[", "Malformed JSON: unexpected end of input"},
        {R"("abc)", "Malformed JSON: unterminated string"},
    };
    for (const auto& [input, message] : cases) {
        try {
            (void)JsonValue::Parse(input);
            // Without this line a Parse that returned normally would pass unnoticed, because the
            // check on the message runs only in the handler.
            ADD_FAILURE() << "no exception for " << input;
        } catch (const JsonParseException& e) {
            EXPECT_EQ(std::string(e.what()), message);
        }
    }
}

// Absent text has its own error. Text that is present but empty reports an unexpected end of input
// instead, as the error table shows.
TEST(JsonParse, MissingTextIsAnEmptyPayload)
{
    // An array at first, so that IsNull below shows the miss replaced it.
    JsonValue value = JsonValue::Array();
    std::string error;
    EXPECT_FALSE(JsonValue::TryParse(std::optional<std::string>{}, value, error));
    EXPECT_EQ(error, "empty payload");
    EXPECT_TRUE(value.IsNull());
    // The cast gives the null pointer the type const char*, so the choice of overload does not
    // hang on how a bare nullptr converts.
    EXPECT_FALSE(JsonValue::TryParse(static_cast<const char*>(nullptr), value, error));
    EXPECT_EQ(error, "empty payload");
    // The value is Null from the misses above, so IsArray can hold only if the text inside the
    // optional was parsed.
    EXPECT_TRUE(JsonValue::TryParse(std::optional<std::string>{"[]"}, value, error));
    EXPECT_TRUE(value.IsArray());
}

TEST(JsonParse, WhiteSpaceAroundTheValueIsSkipped)
{
    const JsonValue value = JsonValue::Parse(" \t\r\n{ } \n");
    EXPECT_TRUE(value.IsObject());
    EXPECT_EQ(value.Count(), 0);
    EXPECT_EQ(JsonValue::Parse(" [ 1 , { \"a\" : [ ] } ] ").ToJson(), R"([1,{"a":[]}])");
}

// Depth starts at 0 for the outermost value, so the 65th bracket stands at depth 64, the last one
// allowed. Scalars are held to the same limit: a number inside that 65th array is at depth 65 and
// fails, while the empty array holds no value and passes.
TEST(JsonParse, DepthLimitAllowsSixtyFiveNestedContainers)
{
    EXPECT_TRUE(JsonValue::Parse(Nested("[", 65, "", "]")).IsArray())
        << "a container at depth 64 is accepted";
    EXPECT_EQ(ErrorOf(Nested("[", 65, "1", "]")), "Malformed JSON: nesting too deep")
        << "a scalar at depth 65";
    EXPECT_EQ(ErrorOf(Nested("[", 66, "", "]")), "Malformed JSON: nesting too deep");
    EXPECT_EQ(ErrorOf(Nested("[", 65, "", "")), "Malformed JSON: nesting too deep")
        << "the depth test comes before the end-of-input test";
    // The 64 outer objects take depths 0 to 63 and the inner {} takes 64. One more level puts it
    // at 65.
    EXPECT_TRUE(JsonValue::Parse(Nested("{\"a\":", 64, "{}", "}")).IsObject());
    EXPECT_EQ(ErrorOf(Nested("{\"a\":", 65, "{}", "}")), "Malformed JSON: nesting too deep");
    // Each opening is five units, so 64 of them fill offsets 0 to 319. The inner brace is at 320,
    // the key with its quotes at 321 to 323, the space at 324, and the 1 stands at 325 where the
    // colon was due.
    EXPECT_EQ(ErrorOf(Nested("{\"a\":", 64, "{\"b\" 1}", "}")), "Malformed JSON: expected ':' at offset 325")
        << "the key and colon are read before the member's depth is tested";
}

// The parser has to give up at the depth limit however long the input is, since descending
// recursively through 100000 levels could exhaust the stack. The last two inputs are properly
// closed, so depth is the only ground for refusing them.
TEST(JsonParse, HugeNestingFailsCleanly)
{
    EXPECT_EQ(ErrorOf(std::string(100000, '[')), "Malformed JSON: nesting too deep");
    EXPECT_EQ(ErrorOf(Nested("[", 100000, "", "]")), "Malformed JSON: nesting too deep");
    EXPECT_EQ(ErrorOf(Nested("{\"k\":", 100000, "1", "}")), "Malformed JSON: nesting too deep");
}

TEST(JsonParse, NumberLexemesAreKeptVerbatim)
{
    // The parser takes more than standard JSON does: a leading plus, leading zeros, a point at
    // either end and an exponent without digits. A digit before the exponent is still required, so
    // "-" and "." are in the error table. The number stays text, which keeps the zeros of 12.5000
    // and lets 1e999999 through without a type that could hold it.
    const std::string_view lexemes[] = {"+5",
                                        "007",
                                        ".5",
                                        "5.",
                                        "1e",
                                        "-0",
                                        "1E+2",
                                        "-.5e-3",
                                        "1.5e",
                                        "12.5000",
                                        "123456789012345678901234567890",
                                        "1e999999"};
    for (const auto lexeme : lexemes) {
        const JsonValue value = JsonValue::Parse(lexeme);
        EXPECT_EQ(value.Kind(), JsonKind::Number) << lexeme;
        EXPECT_EQ(value.RawText(), lexeme);
        EXPECT_EQ(value.ToJson(), lexeme);
        // Checks that the lexeme ends at a comma and at a bracket as well as at the end of the
        // text, which matters most for unfinished forms such as 1e.
        const std::string inArray = "[" + std::string(lexeme) + "," + std::string(lexeme) + "]";
        EXPECT_EQ(JsonValue::Parse(inArray).ToJson(), inArray);
    }
}

TEST(JsonParse, LiteralsAndTheSharedNull)
{
    // The fallback is the opposite of the expected value here and on the next line, so a reader
    // that merely returned its fallback would fail.
    EXPECT_TRUE(JsonValue::Parse("true").AsBool(false));
    EXPECT_FALSE(JsonValue::Parse("false").AsBool(true));
    EXPECT_TRUE(JsonValue::Parse("null") == JsonValue::Null());
    const JsonValue array = JsonValue::Parse("[null,true,false]");
    EXPECT_TRUE(array[0] == JsonValue::Null());
    EXPECT_EQ(array[1].Kind(), JsonKind::Bool);
    EXPECT_EQ(array.ToJson(), "[null,true,false]");
}

// Input includes its quotes, so the test can also place it before a colon as an object key.
struct EscapeCase
{
    std::string_view Input; // a JSON string
    std::string_view Decoded;
    const char* Why;
};

// The joined pair works out as 0x10000 + 0x3D * 0x400 + 0x200 = 0x1F600, which is F0 9F 98 80 in
// UTF-8. Halves that do not join keep three bytes each. The NUL row gives its length because a
// view made from a plain literal would end at the NUL.
const EscapeCase kEscapeCases[] = {
    {R"("a\"b\\c\/d")", "a\"b\\c/d", ""},
    {R"("\b\f\n\r\t")", "\b\f\n\r\t", ""},
    {R"("x\u0041y")", "xAy", ""},
    {R"("\u00e9\u20AC")", "\xC3\xA9\xE2\x82\xAC", "two- and three-byte characters, either case"},
    {R"("\u0000")", std::string_view("\0", 1), "NUL is a character like any other"},
    {R"("\ud83d\ude00")", "\xF0\x9F\x98\x80", "an escaped pair joins into one character"},
    {R"("\ud83d")", "\xED\xA0\xBD", "a lone high surrogate is carried as WTF-8"},
    {R"("\ude00")", "\xED\xB8\x80", "a lone low surrogate"},
    {R"("\ud83dx\ude00")", "\xED\xA0\xBDx\xED\xB8\x80", "a pair split by other text stays two halves"},
    {R"("\ude00\ud83d")", "\xED\xB8\x80\xED\xA0\xBD", "low before high is no pair"},
    {R"("\ud83d\ud83d\ude00")", "\xED\xA0\xBD\xF0\x9F\x98\x80", "the second high pairs with the low"},
    {"\"\xED\xA0\xBD\\ude00\"", "\xF0\x9F\x98\x80", "a raw high surrogate before an escaped low pairs too"},
    {"\"a\nb\x01\"", "a\nb\x01", "raw control characters are taken unchanged"},
    {"\"\xFF\xC3\"", "\xFF\xC3", "invalid UTF-8 is taken unchanged"},
    {R"("plain text of more than one word, no escapes")", "plain text of more than one word, no escapes", ""},
    {R"("a longer run before\nand after the escape")", "a longer run before\nand after the escape", ""},
};

TEST(JsonParse, EscapesAndSurrogates)
{
    for (const auto& c : kEscapeCases) {
        const JsonValue value = JsonValue::Parse(c.Input);
        EXPECT_EQ(value.Kind(), JsonKind::String) << c.Input;
        EXPECT_EQ(value.RawText(), c.Decoded) << c.Input << " (" << c.Why << ")";
        // As a key too, and the text survives a write and a second parse.
        const JsonValue object = JsonValue::Parse("{" + std::string(c.Input) + ":1}");
        EXPECT_TRUE(object.Has(c.Decoded)) << c.Input;
        // The written form itself is left open here. What counts is that parsing it gives the same
        // bytes back, lone surrogates and invalid UTF-8 included.
        EXPECT_EQ(JsonValue::Parse(value.ToJson()).RawText(), c.Decoded) << c.Input;
    }
}

// The second "a" overwrites the value in slot 0 and adds no member, so the count is 2 and "a" is
// still written before "b".
TEST(JsonParse, DuplicateKeysKeepTheFirstPositionAndTheLastValue)
{
    const JsonValue value = JsonValue::Parse(R"({"a":1,"b":2,"a":3})");
    EXPECT_EQ(value.Count(), 2);
    EXPECT_EQ(value.GetMembers().At(0).Key, "a");
    EXPECT_EQ(value["a"].RawText(), "3");
    EXPECT_EQ(value.ToJson(), R"({"a":3,"b":2})");
}

TEST(JsonParse, DuplicateKeysInLargeObjects)
{
    // Past the size where members are searched one by one.
    std::string text = "{";
    for (int i = 0; i < 40; ++i)
        text += "\"k" + std::to_string(i) + "\":" + std::to_string(i) + ",";
    // The loop left a comma after its last member, so this text carries straight on. It repeats k5
    // and k39 and gives the empty key twice, so 40 numbered keys and one empty key make 41
    // members.
    text += R"("k5":"again","k39":"last","":0,"":1})";
    const JsonValue value = JsonValue::Parse(text);
    ASSERT_EQ(value.Count(), 41);
    // A repeated key that moved to the end would leave k6 at this index.
    EXPECT_EQ(value.GetMembers().At(5).Key, "k5");
    EXPECT_EQ(value["k5"].RawText(), "again");
    EXPECT_EQ(value["k39"].RawText(), "last");
    EXPECT_EQ(value[""].RawText(), "1");
    for (int i = 0; i < 40; ++i)
        EXPECT_TRUE(value.Has("k" + std::to_string(i))) << i;
    EXPECT_FALSE(value.Has("k40"));
    // The written text has no repeated keys left, so getting it back unchanged shows that the
    // merged order and values survive a second parse.
    EXPECT_EQ(JsonValue::Parse(value.ToJson()).ToJson(), value.ToJson());
}

} // namespace
