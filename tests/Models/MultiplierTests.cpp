/*
 * Checks Multiplier, which reads text and JSON with the same outcomes as Money but is written
 * differently. Its wire text keeps the scale it was given, so 2.50 stays 2.50 and is not padded to
 * four decimals. The display text is rounded, never grouped, and ends in an x. Comparison and
 * hashing ignore the scale, so the reading tests compare wire texts to see it.
 */
#include "Json/JsonValue.h"
#include "Models/Multiplier.h"
#include "Platform/Core/Culture.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <unordered_set>

namespace Casino::Models {
namespace {

using Platform::Decimal;

Multiplier X(std::string_view text)
{
    return Multiplier(Decimal::Parse(text));
}

TEST(MultiplierReading, KeepsTheScaleAndFallsBackToZero)
{
    // White space at the ends and a leading plus are dropped, while an exponent or a missing text
    // gives zero without an error.
    const std::pair<std::optional<std::string_view>, const char*> cases[] = {
        {"2.50", "2.50"}, {" 3 ", "3"}, {"+1.00", "1.00"}, {".5", "0.5"},
        {"abc", "0"},     {"1e2", "0"}, {"", "0"},         {std::nullopt, "0"},
    };
    for (const auto& [text, wire] : cases) {
        EXPECT_EQ(Multiplier::FromServer(text).ToWire(), wire) << text.value_or("<missing>");
        EXPECT_EQ(Multiplier::FromServer(text).ToString(), wire);
    }
    EXPECT_EQ(Multiplier::One.ToWire(), "1");
    EXPECT_EQ(Multiplier::Zero.ToWire(), "0");
}

TEST(MultiplierReading, FromJsonAndNullable)
{
    const struct
    {
        const char* Member;
        const char* Plain;
        // No value here means that the member was absent or unreadable, where the plain reading
        // gives 0.
        std::optional<std::string> Nullable;
    } cases[] = {
        {"1.25", "1.25", "1.25"},    {"\"2.50\"", "2.50", "2.50"}, {"\" 2 \"", "2", "2"},
        {"true", "0", std::nullopt}, {"\"x\"", "0", std::nullopt}, {"[]", "0", std::nullopt},
        {"null", "0", std::nullopt}, {nullptr, "0", std::nullopt},
    };
    for (const auto& c : cases) {
        // A null Member leaves the key out altogether, unlike the text "null", which sends a JSON
        // null.
        const std::string text = c.Member ? std::string(R"({"m":)") + c.Member + "}" : "{}";
        const Net::JsonValue member = Net::JsonValue::Parse(text)["m"];
        EXPECT_EQ(Multiplier::FromJson(member).ToWire(), c.Plain) << text;
        const std::optional<Multiplier> nullable = Multiplier::FromJsonNullable(member);
        ASSERT_EQ(nullable.has_value(), c.Nullable.has_value()) << text;
        if (nullable) {
            EXPECT_EQ(nullable->ToWire(), *c.Nullable) << text;
        }
    }
}

TEST(MultiplierToDisplay, RoundsHalfToEvenWithoutGroupingAndAddsAnX)
{
    // With no decimals, 2.5 goes down to the even 2 and 3.5 up to the even 4.
    const struct
    {
        const char* Value;
        int Decimals;
        const char* Shown;
    } cases[] = {
        {"2.5", 2, "2.50x"}, {"2.345", 2, "2.34x"}, {"2.355", 2, "2.36x"},    {"1234.5", 2, "1234.50x"},
        {"2.5", 0, "2x"},    {"3.5", 0, "4x"},      {"1.23456", 3, "1.235x"}, {"0", 2, "0.00x"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(X(c.Value).ToDisplay(c.Decimals), c.Shown) << c.Value;
    // Two decimals are the default.
    EXPECT_EQ(X("2.5").ToDisplay(), "2.50x");

    const Platform::Culture* german = Platform::Culture::Find("de-DE");
    ASSERT_NE(german, nullptr);
    // The culture supplies the decimal comma but no group separator, where German money would show
    // 1.234,50.
    EXPECT_EQ(X("1234.5").ToDisplay(2, german), "1234,50x");
}

TEST(MultiplierValue, ComparesAndHashesByValue)
{
    EXPECT_EQ(X("2.5"), X("2.50"));
    EXPECT_EQ(X("2.5").Hash(), X("2.50").Hash());
    EXPECT_GT(X("2.01"), X("2"));
    EXPECT_LT(Multiplier::Zero, Multiplier::One);
    EXPECT_EQ(X("1.0").CompareTo(Multiplier::One), 0);
    // The three spellings of 3 collapse into one element, which needs equality and hash to agree.
    const std::unordered_set<Multiplier> set{X("3"), X("3.0"), X("3.00")};
    EXPECT_EQ(set.size(), 1u);
}

} // namespace
} // namespace Casino::Models
