#pragma once

#include "GameKit/Framework/GameIdentity.h"
#include "GameKit/Framework/StakeLadder.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace Casino::Client::Framework {

// What a composed game screen shows and how: the parts it builds, the stake ladder and the
// slip's captions. Plain values, read when the screen binds.
struct GameScreenConfig
{
    static constexpr int32_t kDefaultHistoryLength = 12;
    static constexpr std::string_view kDefaultStakeLabel = "STAKE";
    static constexpr std::string_view kDefaultPayoutLabel = "Potential payout";

    GameIdentity Identity;
    StakeLadder Stakes;
    bool ShowBackButton = true;
    bool ShowBalance = true;
    bool ShowReadout = true;
    bool ShowResultBanner = true;
    bool ShowHistoryStrip = true;
    bool ShowBetSlip = true;
    bool JumboAction = true;
    bool ShowQuickAddChip = true;
    int32_t HistoryLength = kDefaultHistoryLength;
    std::string StakeLabel{kDefaultStakeLabel};
    std::string PayoutLabel{kDefaultPayoutLabel};

    // The config's own symbol when one is set, else the active currency's.
    [[nodiscard]] std::string CurrencySymbol() const;
    void SetCurrencySymbol(std::optional<std::string> symbol) { _currencySymbol = std::move(symbol); }

private:
    std::optional<std::string> _currencySymbol;
};

} // namespace Casino::Client::Framework
