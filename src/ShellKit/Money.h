#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Casino::Shell {

// The shell's money text: the active currency's symbol and an amount with group separators and
// two decimals, for the balance pill, toasts and the account screens. Stateless; the symbol is
// read anew on every call, so texts follow the active currency. UI thread.
class Money
{
public:
    // What stands for an amount that is missing or unreadable.
    static constexpr std::string_view kNoAmount = "\u2014";

    // The active currency's display symbol (Models::Currencies::ActiveSymbol).
    [[nodiscard]] static std::string Symbol();
    // Symbol + the decimal text formatted "N2" (invariant: comma groups, two decimals, midpoints
    // away from zero, a minus after the symbol); Symbol + an em dash for a missing, empty or
    // unparsable text. Parsing allows blanks around, a leading or trailing sign, a point and
    // group separators.
    [[nodiscard]] static std::string ToDisplay(std::optional<std::string_view> decimalText);
};

} // namespace Casino::Shell
