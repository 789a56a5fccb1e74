/*
 * Turns a heat tier into one or two plays on the caller's feedback object, main sound first, and
 * keeps no state between calls.
 */
#include "GameKit/Racing/Track/RaceWinSound.h"

#include "Feel/Sound/GameSound.h"

namespace Casino::Games::Racing {

using Client::Feel::GameSound;
using Client::Feel::HeatTier;

void RaceWinSound::Play(Client::Feel::GameFeedback& feedback, HeatTier tier)
{
    switch (tier) {
    case HeatTier::Mid:
        feedback.Play(GameSound::WinChime, kMidVolume);
        return;
    case HeatTier::High:
        feedback.Play(GameSound::WinChime, kHighVolume);
        feedback.Play(GameSound::CoinShower, kHighShowerVolume);
        return;
    case HeatTier::Max:
        feedback.Play(GameSound::WinBig, kMaxVolume);
        feedback.Play(GameSound::CoinShower, kMaxShowerVolume);
        return;
    // Low breaks out to the call after the switch, which a value matching no case also reaches.
    case HeatTier::Low:
        break;
    }
    feedback.Play(GameSound::WinSmall, kLowVolume);
}

} // namespace Casino::Games::Racing
