#pragma once

#include "Games/NumberGuess/NumberGuessRecords.h"

#include <cstdint>
#include <functional>
#include <map>
#include <span>
#include <string>

namespace Casino::Games::NumberGuess {

// The price line for a pick count: the published price of "picks_k" when there is one, else the
// newest paid win on that many picks, else nothing. The screen holds no payout table of its own.
// Stateless.
class NumberGuessPrice
{
public:
    NumberGuessPrice() = delete;

    using PriceMap = std::map<std::string, std::string, std::less<>>;

    struct Line
    {
        std::string Text;
        // The text is a published price (not a memory of a win).
        bool Published = false;
    };

    // past: newest first.
    [[nodiscard]] static Line For(const PriceMap& published, std::span<const NumberGuessResult> past,
                                  int32_t picks);
};

} // namespace Casino::Games::NumberGuess
