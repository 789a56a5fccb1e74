/*
 * Puts the active currency's symbol before an amount that is parsed from text and formatted again,
 * or before a dash.
 */
#include "ShellKit/Money.h"

#include "Models/Currencies.h"
#include "Platform/Core/Decimal.h"

namespace Casino::Shell {

namespace {

constexpr std::string_view kGroupedTwoDecimals = "N2";

} // namespace

std::string Money::Symbol()
{
    return Models::Currencies::ActiveSymbol();
}

std::string Money::ToDisplay(std::optional<std::string_view> decimalText)
{
    std::string text = Symbol();
    if (!decimalText || decimalText->empty()) return text + std::string(kNoAmount);
    // Going through Decimal normalises the text: "1234.5" comes out as "1,234.50" after the
    // symbol.
    const auto amount = Platform::Decimal::TryParse(*decimalText, Platform::NumberStyles::Number);
    if (!amount) return text + std::string(kNoAmount);
    return text + amount->ToString(kGroupedTwoDecimals);
}

} // namespace Casino::Shell
