#include "Models/Multiplier.h"

#include "Json/JsonValue.h"
#include "Models/Money.h"
#include "Platform/Core/Culture.h"

#include <string>

namespace Casino::Models {

namespace {

constexpr std::string_view kDisplaySuffix = "x";

} // namespace

std::optional<Multiplier> Multiplier::TryParse(std::optional<std::string_view> text)
{
    // Multipliers follow the money rule exactly, so they share its parser.
    Money amount;
    if (!Money::TryParse(text, amount)) return std::nullopt;
    return Multiplier(amount.Value());
}

Multiplier Multiplier::FromServer(std::optional<std::string_view> text)
{
    return TryParse(text).value_or(Zero);
}

Multiplier Multiplier::FromJson(const Net::JsonValue& json)
{
    return FromServer(json.AsString());
}

std::optional<Multiplier> Multiplier::FromJsonNullable(const Net::JsonValue& json)
{
    if (json.IsNull()) return std::nullopt;
    return TryParse(json.AsString());
}

std::string Multiplier::ToWire() const
{
    return _value.ToString();
}

std::string Multiplier::ToDisplay(int decimals, const Platform::Culture* culture) const
{
    // "0" followed by a point and one zero per decimal; no point at all for zero decimals.
    std::string pattern = "0";
    if (decimals > 0) pattern += "." + std::string(static_cast<size_t>(decimals), '0');
    const Platform::Culture& used = culture != nullptr ? *culture : Platform::Culture::Invariant();
    return _value.Round(decimals, Platform::MidpointRounding::ToEven).ToString(pattern, &used) +
           std::string(kDisplaySuffix);
}

} // namespace Casino::Models
