#pragma once

#include "Feel/Feedback/GameFeedback.h"
#include "Feel/HeatTier.h"

namespace Casino::Games::Racing {

// The race screens' own win sounds by heat tier, played besides the celebration ladder's.
class RaceWinSound
{
public:
    static constexpr float kLowVolume = 0.55f;
    static constexpr float kMidVolume = 0.7f;
    static constexpr float kHighVolume = 0.95f;
    static constexpr float kHighShowerVolume = 0.5f;
    static constexpr float kMaxVolume = 1.0f;
    static constexpr float kMaxShowerVolume = 0.8f;

    // Low: `WinSmall` 0.55; Mid: `WinChime` 0.7; High: `WinChime` 0.95 then `CoinShower` 0.5;
    // Max: `WinBig` 1 then `CoinShower` 0.8. A value outside the tiers plays as Low.
    static void Play(Client::Feel::GameFeedback& feedback, Client::Feel::HeatTier tier);
};

} // namespace Casino::Games::Racing
