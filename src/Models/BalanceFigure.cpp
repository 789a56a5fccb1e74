#include "Models/BalanceFigure.h"

#include "Json/JsonValue.h"

namespace Casino::Models {

std::optional<Money> BalanceFigure::Read(const Net::JsonValue& json)
{
    // A JSON number's lexeme reads as its text; booleans, arrays and objects have none.
    if (json.IsNull() || (!json.IsString() && !json.IsNumber())) return std::nullopt;
    return Read(json.AsString());
}

std::optional<Money> BalanceFigure::Read(std::optional<std::string_view> text)
{
    Money amount;
    if (!Money::TryParse(text, amount)) return std::nullopt;
    return Check(amount);
}

std::optional<Money> BalanceFigure::Check(const Money& amount)
{
    static const Money kCeiling{Platform::Decimal(kCeilingWhole)};
    if (amount.IsNegative() || amount >= kCeiling) return std::nullopt;
    return amount;
}

} // namespace Casino::Models
