#pragma once

#include <cstdint>

namespace Casino::Client::Feel {

// Every sound a screen can ask for; AudioService::ClipNames maps each to its clip under
// "GameAudio/".
enum class GameSound : int32_t
{
    BetTick = 0,
    Rising = 1,
    CashOutDing = 2,
    CoinShimmer = 3,
    BustThump = 4,
    WinChime = 5,
    ChipPlace = 6,
    ChipStack = 7,
    CardSlide = 8,
    CardSnap = 9,
    ShoeDraw = 10,
    DiceRattle = 11,
    DiceKnock = 12,
    WheelBed = 13,
    PawlTick = 14,
    BallDrop = 15,
    ReelStop = 16,
    EngineLoop = 17,
    Horn = 18,
    CrashImpact = 19,
    CoinShower = 20,
    WinSmall = 21,
    WinBig = 22,
    CannonFire = 23,
    Splash = 24,
    TurnPrompt = 25,
    ClockWarn = 26,
    Button = 27,
    Error = 28
};

inline constexpr int32_t GameSoundCount = 29;

// Whether the value is one of the members (anything else has no clip).
[[nodiscard]] constexpr bool IsGameSound(GameSound sound)
{
    return static_cast<int32_t>(sound) >= 0 && static_cast<int32_t>(sound) < GameSoundCount;
}

} // namespace Casino::Client::Feel
