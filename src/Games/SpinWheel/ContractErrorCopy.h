#pragma once

#include <string>
#include <string_view>

namespace Casino::Games::SpinWheel {

// What the bet slip says for a refused bet's wire code (exact match); "Try again." for any other.
struct ContractErrorCopy
{
    static constexpr std::string_view kFallback = "Try again.";

    [[nodiscard]] static std::string Of(std::string_view code);
};

} // namespace Casino::Games::SpinWheel
