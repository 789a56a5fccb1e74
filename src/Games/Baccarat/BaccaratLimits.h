#pragma once

#include "Games/Baccarat/BaccaratRecords.h"
#include "Platform/Core/Decimal.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace Casino::Games::Baccarat {

// The bet vocabulary of the table: each bet's wire name, label and spot element, the spots'
// display order and the table minimum. There is no table maximum here: only the server's counts.
class BaccaratLimits
{
public:
    BaccaratLimits() = delete;

    // The table minimum stake the screen applies while the server has announced none.
    static constexpr Platform::Decimal TableMin = Platform::Decimal(int32_t{20});
    // The six spots in display order (not the enumeration's order).
    static constexpr std::array<BaccaratBet, 6> Order = {BaccaratBet::Player,     BaccaratBet::Tie,
                                                         BaccaratBet::Banker,     BaccaratBet::PlayerPair,
                                                         BaccaratBet::EitherPair, BaccaratBet::BankerPair};

    [[nodiscard]] static const std::array<BaccaratBet, 6>& All() noexcept { return Order; }

    // "player", "banker", "tie", "player_pair", "banker_pair", "either_pair". Any value outside
    // the enumeration reads as Either Pair here and in Label and SpotName.
    [[nodiscard]] static std::string_view Wire(BaccaratBet bet) noexcept;
    // "PLAYER", "BANKER", "TIE", "P PAIR", "B PAIR", "EITHER PAIR".
    [[nodiscard]] static std::string_view Label(BaccaratBet bet) noexcept;
    // "spot-player", "spot-banker", "spot-tie", "spot-ppair", "spot-bpair", "spot-either".
    [[nodiscard]] static std::string_view SpotName(BaccaratBet bet) noexcept;
    // The bet a wire name names; every other text, "either_pair" included, is Either Pair.
    [[nodiscard]] static BaccaratBet BetOf(std::string_view wire) noexcept;
};

} // namespace Casino::Games::Baccarat
