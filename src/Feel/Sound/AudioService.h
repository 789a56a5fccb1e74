#pragma once

#include "Feel/HeatTier.h"
#include "Feel/Sound/GameSound.h"
#include "Platform/Audio/AudioBackend.h"
#include "Platform/Audio/AudioClip.h"

#include <array>
#include <memory>
#include <optional>
#include <string_view>

namespace Platform::Ui {
class Element;
}

namespace Casino::Client::Feel {

// The client's one sound player: one-shots that overlap and one looping bed. Clips load lazily
// by path and a missing one is reported once and stays silent. Nothing sounds until the
// outputs are armed, which happens at the first pointer press inside a registered root, and
// nothing sounds when the stored setting says sound is off. Sound never breaks a game flow:
// every failure is swallowed. Static; UI thread only.
class AudioService
{
public:
    AudioService() = delete;

    // The clip path of each sound, indexed by its value (a fixed map, not derived from names).
    static constexpr std::array<std::string_view, GameSoundCount> ClipNames = {
        "GameAudio/bet-tick",    "GameAudio/rising-loop", "GameAudio/cashout-ding", "GameAudio/coin-shimmer",
        "GameAudio/bust-thump",  "GameAudio/win-chime",   "GameAudio/chip-place",   "GameAudio/chip-stack",
        "GameAudio/card-slide",  "GameAudio/card-snap",   "GameAudio/shoe-draw",    "GameAudio/dice-rattle",
        "GameAudio/dice-knock",  "GameAudio/wheel-bed",   "GameAudio/pawl-tick",    "GameAudio/ball-drop",
        "GameAudio/reel-stop",   "GameAudio/engine-loop", "GameAudio/horn",         "GameAudio/crash-impact",
        "GameAudio/coin-shower", "GameAudio/win-small",   "GameAudio/win-big",      "GameAudio/cannon-fire",
        "GameAudio/splash",      "GameAudio/turn-prompt", "GameAudio/clock-warn",   "GameAudio/button",
        "GameAudio/error"};

    struct WinSound
    {
        GameSound Sound;
        float Volume;
    };
    // The win sounds of a tier, played together; an empty second entry plays nothing.
    struct WinSounds
    {
        WinSound First;
        std::optional<WinSound> Second;
    };
    // Indexed by tier.
    static constexpr std::array<WinSounds, HeatTierCount> WinSoundsOf = {{
        {{GameSound::WinSmall, 0.45f}, std::nullopt},
        {{GameSound::WinChime, 0.7f}, WinSound{GameSound::CoinShimmer, 0.4f}},
        {{GameSound::WinChime, 0.9f}, WinSound{GameSound::CoinShower, 0.65f}},
        {{GameSound::WinBig, 1.0f}, WinSound{GameSound::CoinShower, 0.9f}},
    }};

    // The stored sound setting: non-zero (and absent) is on, 0 off. Read, never written.
    static constexpr std::string_view kSettingKey = "casino.a11y.sound";
    static constexpr int32_t kSettingDefault = 1;
    // The hidden host object that carries the outputs.
    static constexpr std::string_view kHostName = "AudioService";
    static constexpr float kDefaultVolume = 1.0f;
    static constexpr float kDefaultLoopPitch = 1.0f;
    static constexpr float kDefaultLoopVolume = 0.5f;

    // The clip path of sound; empty for a value outside the enumeration.
    [[nodiscard]] static std::string_view ClipPathOf(GameSound sound);

    // The sound setting, read once on first use and cached for the process (a failing read
    // counts as on).
    [[nodiscard]] static bool Enabled();

    // Arms the outputs at the first pointer press inside root (capture phase, so before the
    // control under the pointer); the handler then removes itself. Nothing for a null root or
    // when already armed. Several roots may wait at once.
    static void ArmOnFirstGesture(Platform::Ui::Element* root);
    // Creates the outputs now; a no-op when armed. A failure leaves the service unarmed and
    // silent, and a later Arm tries again.
    static void Arm();
    [[nodiscard]] static bool IsArmed();

    // sound once on the one-shot output at volume clamped to 0..1; plays overlap.
    static void Play(GameSound sound, float volume = kDefaultVolume);
    // The win sounds of a tier (Low WinSmall; Mid WinChime + CoinShimmer; High WinChime +
    // CoinShower; Max WinBig + CoinShower); any other value nothing.
    static void PlayWin(HeatTier tier);
    // Makes sound the looping bed with pitch (not clamped) and volume (0..1); the same clip
    // already playing is only retuned, never restarted.
    static void StartLoop(GameSound sound, float pitch = kDefaultLoopPitch,
                          float volume = kDefaultLoopVolume);
    // Retunes the loop while it plays; a stopped loop is left alone. Ignores the setting.
    static void TuneLoop(float pitch, float volume);
    // Stops the loop (its clip stays). Ignores the setting.
    static void StopLoop();

    // The clip of sound: cached, or loaded from the assets; none when missing (warned once per
    // sound and never tried again).
    [[nodiscard]] static std::shared_ptr<const Platform::Audio::AudioClip> ClipOf(GameSound sound);

    // Volumes and loop volumes are clamped to this range; NaN counts as 0.
    [[nodiscard]] static float ClampVolume(float volume);

    // Tests: the backend the outputs play through instead of the running application's (null
    // goes back to the application's).
    static void SetBackendForTests(std::shared_ptr<Platform::Audio::AudioBackend> backend);
    // Unarmed, setting unread, caches empty, test backend dropped.
    static void ResetForTests();
};

} // namespace Casino::Client::Feel
