/*
 * Checks how the typed readers of a JSON value convert each kind of value, and when they return
 * the caller's fallback or nothing instead. A table pairs a JSON text with a reader and the
 * expected result as text; its test parses the text, and Read calls the chosen reader and turns
 * the answer into a string, with "fb" for a fallback and "none" for an empty optional. Two further
 * tests cover lookups that miss and values built in code instead of parsed.
 */
#include "Json/JsonValue.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>

using Casino::Net::JsonValue;
using Platform::DateTime;
using Platform::Decimal;

namespace {

// Each reader's result as text, so one table covers readers of every result type.
enum class Reader
{
    // A failure prints the reader as its number in this list, counted from 0, so 2 is AsBool and 8
    // is AsTimestamp. Reordering the names changes those numbers.
    AsStringFallback,
    AsStringOptional,
    AsBool,
    AsInt,
    AsLong,
    AsNullableInt,
    AsDouble,
    AsDecimal,
    AsTimestamp,
    AsNullableTimestamp,
};

// Read recognises a fallback by comparing with these values, so a row whose true result equals one
// of them would show as "fb". No row may expect -7 from AsInt, -77 from AsLong or -0.25 from
// AsDouble.
constexpr int32_t kIntFallback = -7;
constexpr int64_t kLongFallback = -77;
// A power of two, so the double holds it exactly and the equality test in Read is reliable.
constexpr double kDoubleFallback = -0.25;

// An empty optional becomes "none". Seventeen significant digits are enough to tell any two
// doubles apart, so 0.1 shows as 0.10000000000000001 while 1.5 stays 1.5.
template <typename T> std::string Shown(const std::optional<T>& value)
{
    if (!value) return "none";
    std::ostringstream out;
    out.precision(17);
    out << *value;
    return out.str();
}

// Turns a reader's answer into text. A real string "fb" or "none" would look the same as a miss,
// so the table's string rows have to avoid both.
std::string Read(const JsonValue& value, Reader reader)
{
    switch (reader) {
    case Reader::AsStringFallback:
        return value.AsString("fb");
    case Reader::AsStringOptional:
        return value.AsString().value_or("none");
    case Reader::AsBool: {
        // A flag has no spare value to serve as a marker, so the reader is asked twice with
        // opposite fallbacks. Equal answers come from the value itself; different ones mean that
        // each call returned its fallback.
        const bool a = value.AsBool(false);
        const bool b = value.AsBool(true);
        return a == b ? (a ? "true" : "false") : "fb";
    }
    case Reader::AsInt: {
        const int32_t result = value.AsInt(kIntFallback);
        return result == kIntFallback ? "fb" : std::to_string(result);
    }
    case Reader::AsLong: {
        const int64_t result = value.AsLong(kLongFallback);
        return result == kLongFallback ? "fb" : std::to_string(result);
    }
    case Reader::AsNullableInt:
        return Shown(value.AsNullableInt());
    case Reader::AsDouble: {
        const double result = value.AsDouble(kDoubleFallback);
        return result == kDoubleFallback ? "fb" : Shown(std::optional<double>(result));
    }
    case Reader::AsDecimal: {
        // This is -0.999, made of 999 with the sign set and three decimal places.
        const Decimal fallback = Decimal::FromParts(999, 0, 0, true, 3);
        const Decimal result = value.AsDecimal(fallback);
        // The scale is compared too, so a result equal in value but written with another number of
        // decimals is not taken for the fallback.
        return result == fallback && result.Scale() == 3 ? "fb" : result.ToString();
    }
    case Reader::AsTimestamp: {
        // A row that expects midnight on 1 January 2000 would show as "fb".
        const DateTime fallback(2000, 1, 1);
        const DateTime result = value.AsTimestamp(fallback);
        return result == fallback ? "fb" : result.ToIsoString();
    }
    case Reader::AsNullableTimestamp: {
        const auto result = value.AsNullableTimestamp();
        return result ? result->ToIsoString() : "none";
    }
    }
    // Every enumerator returns above, so this is reached only by a value outside the list, and no
    // row expects "?". With no default case, compilers can warn when a new reader is left out of
    // the switch.
    return "?";
}

// Which picks the branch in Read, and Expected is the text that branch returns, not a JSON value.
struct ReaderCase
{
    std::string_view Json;
    Reader Which;
    std::string_view Expected;
    const char* Why;
};

// Integers are cut toward zero before the range is tested, so 2147483647.9 reads as 2147483647
// while 2147483648 falls back. The readers treat overflow differently: 1e400 is infinity as a
// double but a fallback as a decimal. A time with an offset is moved to UTC, so 10:00 at +05:30
// becomes 04:30, and the result is written with seven fraction digits.
const ReaderCase kReaderCases[] = {
    // AsString by kind
    {"true", Reader::AsStringFallback, "true", ""},
    {"false", Reader::AsStringFallback, "false", ""},
    {"1.50", Reader::AsStringFallback, "1.50", "the lexeme as stored"},
    {R"("x")", Reader::AsStringFallback, "x", ""},
    {"null", Reader::AsStringFallback, "fb", ""},
    {"[]", Reader::AsStringFallback, "fb", ""},
    {"{}", Reader::AsStringFallback, "fb", ""},
    {R"("")", Reader::AsStringOptional, "", "an empty text is a value"},
    {"null", Reader::AsStringOptional, "none", ""},
    {"[1]", Reader::AsStringOptional, "none", ""},
    // AsBool
    {"true", Reader::AsBool, "true", ""},
    {"false", Reader::AsBool, "false", ""},
    {"0", Reader::AsBool, "false", ""},
    {"0.0", Reader::AsBool, "true", "only the exact lexeme 0 is false"},
    {"-0", Reader::AsBool, "true", ""},
    {"2", Reader::AsBool, "true", ""},
    {R"("true")", Reader::AsBool, "fb", "strings are never read as flags"},
    {"null", Reader::AsBool, "fb", ""},
    {"{}", Reader::AsBool, "fb", ""},
    // AsInt: the integer rule, 32-bit
    {"12.9", Reader::AsInt, "12", "truncated toward zero"},
    {"-12.9", Reader::AsInt, "-12", ""},
    {R"(" 42 ")", Reader::AsInt, "42", "white space around"},
    {"\"\t\n\v\f\r 7 \"", Reader::AsInt, "7", "U+0009 to U+000D count as white space"},
    {"+5", Reader::AsInt, "5", ""},
    {"007", Reader::AsInt, "7", ""},
    {"1e3", Reader::AsInt, "1000", "through the decimal parse"},
    {R"("1e3")", Reader::AsInt, "1000", ""},
    {"2147483647", Reader::AsInt, "2147483647", ""},
    {"-2147483648", Reader::AsInt, "-2147483648", ""},
    {"2147483647.9", Reader::AsInt, "2147483647", "truncation lands inside the range"},
    {"2147483648", Reader::AsInt, "fb", ""},
    {"3000000000", Reader::AsInt, "fb", ""},
    {R"("1,000")", Reader::AsInt, "fb", "no group separators"},
    {R"("0x10")", Reader::AsInt, "fb", "no hex"},
    {R"("")", Reader::AsInt, "fb", ""},
    {R"("+-5")", Reader::AsInt, "fb", ""},
    {"true", Reader::AsInt, "fb", ""},
    {"[1]", Reader::AsInt, "fb", ""},
    // AsLong: 64-bit
    {"3000000000", Reader::AsLong, "3000000000", ""},
    {"9223372036854775807", Reader::AsLong, "9223372036854775807", ""},
    {"-9223372036854775808", Reader::AsLong, "-9223372036854775808", ""},
    {"9223372036854775808", Reader::AsLong, "fb", ""},
    {"1e18", Reader::AsLong, "1000000000000000000", ""},
    {"1e19", Reader::AsLong, "fb", ""},
    {"-12.9", Reader::AsLong, "-12", ""},
    {"false", Reader::AsLong, "fb", ""},
    // AsNullableInt
    {"12.9", Reader::AsNullableInt, "12", ""},
    {R"("5")", Reader::AsNullableInt, "5", ""},
    {R"("")", Reader::AsNullableInt, "none", ""},
    {"3000000000", Reader::AsNullableInt, "none", ""},
    {"true", Reader::AsNullableInt, "none", ""},
    {"null", Reader::AsNullableInt, "none", ""},
    // AsDouble: the decimal parse's forms into a double
    {"1.5", Reader::AsDouble, "1.5", ""},
    {R"(" 2.5e3 ")", Reader::AsDouble, "2500", ""},
    {".5", Reader::AsDouble, "0.5", ""},
    {"5.", Reader::AsDouble, "5", ""},
    {"+5", Reader::AsDouble, "5", ""},
    {"-0.125", Reader::AsDouble, "-0.125", ""},
    {"0.1", Reader::AsDouble, "0.10000000000000001", "nearest double"},
    {"1e", Reader::AsDouble, "fb", "an exponent needs digits"},
    {"1e400", Reader::AsDouble, "inf", "beyond the range"},
    {"-1e400", Reader::AsDouble, "-inf", ""},
    {"1e-400", Reader::AsDouble, "0", "below the range"},
    {R"("1,5")", Reader::AsDouble, "fb", ""},
    {R"("NaN")", Reader::AsDouble, "fb", ""},
    {R"("0x10")", Reader::AsDouble, "fb", ""},
    {"true", Reader::AsDouble, "fb", ""},
    {"{}", Reader::AsDouble, "fb", ""},
    // AsDecimal
    {"12.5000", Reader::AsDecimal, "12.5000", "the scale is kept"},
    {R"("2.50")", Reader::AsDecimal, "2.50", ""},
    {"-1e3", Reader::AsDecimal, "-1000", ""},
    {"1e400", Reader::AsDecimal, "fb", "beyond the decimal range"},
    {R"("abc")", Reader::AsDecimal, "fb", ""},
    {"true", Reader::AsDecimal, "fb", ""},
    {"null", Reader::AsDecimal, "fb", ""},
    // AsTimestamp / AsNullableTimestamp
    {R"("2024-05-01T10:00:00")", Reader::AsTimestamp, "2024-05-01T10:00:00.0000000Z",
     "no zone counts as UTC"},
    {R"("2024-05-01T10:00:00+05:30")", Reader::AsTimestamp, "2024-05-01T04:30:00.0000000Z", ""},
    {R"("2024-05-01T10:00:00.123Z")", Reader::AsTimestamp, "2024-05-01T10:00:00.1230000Z", ""},
    {"1714557600000", Reader::AsTimestamp, "fb", "numbers are never read as times"},
    {R"("soon")", Reader::AsTimestamp, "fb", ""},
    {"true", Reader::AsTimestamp, "fb", ""},
    {R"("2024-05-01T10:00:00Z")", Reader::AsNullableTimestamp, "2024-05-01T10:00:00.0000000Z", ""},
    {"1714557600000", Reader::AsNullableTimestamp, "none", ""},
    {R"("soon")", Reader::AsNullableTimestamp, "none", ""},
    {"null", Reader::AsNullableTimestamp, "none", ""},
};

TEST(JsonReaders, EachReaderByKind)
{
    for (const auto& c : kReaderCases) {
        const JsonValue value = JsonValue::Parse(c.Json);
        // The loop goes on after a mismatch, so one run reports every failing row. The message
        // gives the JSON text and the reader, since one text can appear with several readers.
        EXPECT_EQ(Read(value, c.Which), c.Expected)
            << c.Json << " reader " << static_cast<int>(c.Which) << " " << c.Why;
    }
}

TEST(JsonReaders, MissesReadAsFallbacks)
{
    const JsonValue doc = JsonValue::Parse(R"({"a":1})");
    // The first lookup already misses and the second is made on that miss. The chain must neither
    // throw nor need a check in between, and its result reads like a value that is not there.
    const JsonValue miss = doc["b"]["c"];
    EXPECT_EQ(miss.AsInt(3), 3);
    EXPECT_EQ(miss.AsString("x"), "x");
    EXPECT_FALSE(miss.AsNullableTimestamp().has_value());
    EXPECT_EQ(miss.RawText(), "");
}

// Building a value in code must give the same readings as parsing its text, so the number, string
// and flag rules of the table are sampled again on built values.
TEST(JsonReaders, BuiltValuesReadLikeParsedOnes)
{
    // The fallbacks in this test differ from the expected results, so a reader that ignored the
    // value would fail.
    EXPECT_EQ(JsonValue::Num(-42).AsInt(0), -42);
    // 250 with two decimal places is 2.50. The trailing zero shows that the scale survives being
    // stored as a number and read back.
    EXPECT_EQ(JsonValue::Num(Decimal::FromParts(250, 0, 0, false, 2)).AsDecimal(Decimal()).ToString(),
              "2.50");
    EXPECT_EQ(JsonValue::Str(" 12 ").AsLong(0), 12);
    EXPECT_TRUE(JsonValue::Bool(true).AsBool(false));
    JsonValue object = JsonValue::Object();
    // Set returns something that can be set again, which lets both members be added in one chain.
    object.Set("n", 5).Set("s", "2024-05-01");
    EXPECT_EQ(object["n"].AsDouble(0), 5.0);
    // A date without a time reads as midnight of that day.
    EXPECT_EQ(object["s"].AsTimestamp(DateTime()), DateTime(2024, 5, 1));
}

} // namespace
