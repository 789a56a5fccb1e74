#pragma once

#include "Platform/Core/Decimal.h"

#include <optional>
#include <string>
#include <string_view>

namespace Casino::Games::VirtualSports {

// The texts the three boards and their screens write alike: chances, prices and the parts of
// selection keys. Pure and invariant: the same text whatever the process's culture.
class SportText
{
public:
    SportText() = delete;

    static constexpr std::string_view kTimes = "\u00d7";

    // p x 100 with exactly two decimals, then "%": 0.4719756118 gives "47.20%". Empty for a chance
    // that is not a finite number.
    [[nodiscard]] static std::string Percent(double p);
    // A published win chance (a fraction of 1, as the server wrote it) as Percent: "0.4125" gives
    // "41.25%". Empty for none, an empty text or one that does not read as a number, so a cell's
    // chance label keeps what it showed.
    [[nodiscard]] static std::string WinChanceText(const std::optional<std::string>& winChance);
    // A published multiplier with two decimals and "×" (U+00D7): "1.9" gives "1.90×"; an unreadable
    // one reads as 0.
    [[nodiscard]] static std::string PriceText(std::string_view multiplier);
    // A line as a key part: line x 10 rounded half to even, as an invariant integer: 18.5 gives
    // "185", 2.5 gives "25", 0.25 gives "2". None when line x 10 is beyond the decimal's range.
    [[nodiscard]] static std::optional<std::string> LineKey(const Platform::Decimal& line);
    // A band as a key part: every "-" becomes "_", then every "+" becomes "_plus": "16+" gives
    // "16_plus", "0-6" gives "0_6".
    [[nodiscard]] static std::string BandKey(std::string_view band);
    // Upper case by the invariant culture ("Sher XI" gives "SHER XI").
    [[nodiscard]] static std::string Upper(std::string_view text);
};

} // namespace Casino::Games::VirtualSports
