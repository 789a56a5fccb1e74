#include "Json/JsonValue.h"
#include "Models/BalanceChangedEvent.h"
#include "Models/BalanceFigure.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace Casino::Models {
namespace {

struct FigureRow
{
    const char* Json; // the "balance" value as the wire carries it; nullptr for a dropped field
    std::optional<std::string> Read; // the wire text of what was read; none for unknown
    const char* Why;
};

const FigureRow kFigureRows[] = {
    {R"("1000.0000")", "1000.0000", "the server's own form"},
    {"250.5", "250.5000", "a JSON number reads by its lexeme"},
    {R"("0.0000")", "0.0000", "an empty wallet is a known zero"},
    {R"("999999999999.9999")", "999999999999.9999", "just under the ceiling"},
    {nullptr, std::nullopt, "a dropped field is not zero"},
    {"null", std::nullopt, "null is not zero"},
    {R"("NaN")", std::nullopt, "not a number"},
    {R"("abc")", std::nullopt, "invalid text"},
    {R"("")", std::nullopt, "empty text"},
    {"true", std::nullopt, "a boolean"},
    {"[1]", std::nullopt, "an array"},
    {R"("-1000.0000")", std::nullopt, "a balance is never below zero"},
    {R"("1000000000000.0000")", std::nullopt, "the ceiling itself"},
    {R"("12345678901234567890")", std::nullopt, "twenty digits"},
    {R"("1e6")", std::nullopt, "an exponent breaks the money rule"},
};

TEST(BalanceFigure, ReadsOnlyWhatCanBeABalance)
{
    for (const FigureRow& row : kFigureRows) {
        SCOPED_TRACE(row.Why);
        const std::string payload =
            row.Json == nullptr ? std::string("{}") : std::string(R"({"balance":)") + row.Json + "}";
        const Net::JsonValue json = Net::JsonValue::Parse(payload);
        const std::optional<Money> read = BalanceFigure::Read(json["balance"]);
        ASSERT_EQ(read.has_value(), row.Read.has_value());
        if (read) {
            EXPECT_EQ(read->ToWire(), *row.Read);
        }

        // A push carries the same verdict, and an unknown figure never reads as money.
        const BalanceChangedEvent push = BalanceChangedEvent::FromJson(json);
        EXPECT_EQ(push.BalanceKnown, row.Read.has_value());
        EXPECT_EQ(push.Balance.ToWire(), row.Read.value_or("0.0000"));
    }
}

} // namespace
} // namespace Casino::Models
