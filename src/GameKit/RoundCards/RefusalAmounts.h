#pragma once

#include "Models/Money.h"

#include <string_view>

namespace Casino::Games::RoundCards {

// Reads the figures a server writes into a refused bet's message ("The 40 takes at most
// 1,000.00 a bet."), where a table learns a bet's ceiling from.
class RefusalAmounts
{
public:
    RefusalAmounts() = delete;

    // The last positive figure written in text, else zero; a grouped figure ("5,000.50") is
    // read whole.
    [[nodiscard]] static Models::Money LastAmountIn(std::string_view text);
};

} // namespace Casino::Games::RoundCards
