/*
 * Routes a table's sounds and vibrations either to AudioService and Haptics or to nowhere. The win
 * and error helpers are written once, on the base class: they look the tier up in the services'
 * tables, then call the virtual Play and Vibrate, so whichever implementation a screen holds
 * receives them. Neither implementation keeps state of its own.
 */
#include "Feel/Feedback/GameFeedback.h"

#include "Feel/Haptics/Haptics.h"
#include "Feel/Sound/AudioService.h"

#include <cstddef>

namespace Casino::Client::Feel {

namespace {

class AppFeedback final : public GameFeedback
{
public:
    void Play(GameSound sound, float volume) override { AudioService::Play(sound, volume); }
    void StartLoop(GameSound sound, float pitch, float volume) override
    {
        AudioService::StartLoop(sound, pitch, volume);
    }
    void TuneLoop(float pitch, float volume) override { AudioService::TuneLoop(pitch, volume); }
    void StopLoop() override { AudioService::StopLoop(); }
    void ArmOnFirstGesture(Platform::Ui::Element* root) override { AudioService::ArmOnFirstGesture(root); }
    void Vibrate(HapticStrength strength, int32_t pulses) override { Haptics::Play(strength, pulses); }
};

class SilentFeedback final : public GameFeedback
{
public:
    void Play(GameSound, float) override {}
    void StartLoop(GameSound, float, float) override {}
    void TuneLoop(float, float) override {}
    void StopLoop() override {}
    void ArmOnFirstGesture(Platform::Ui::Element*) override {}
    void Vibrate(HapticStrength, int32_t) override {}
};

} // namespace

void GameFeedback::PlayWin(HeatTier tier)
{
    // Guards the array index: a cast can put any number in the enum, and only 0..3 have an entry.
    if (!IsHeatTier(tier)) return;
    const auto& sounds = AudioService::WinSoundsOf[static_cast<std::size_t>(tier)];
    Play(sounds.First.Sound, sounds.First.Volume);
    // The second sound is optional and starts without waiting for the first, so the two overlap.
    if (sounds.Second) Play(sounds.Second->Sound, sounds.Second->Volume);
}

void GameFeedback::VibrateWin(HeatTier tier)
{
    if (!IsHeatTier(tier)) return;
    // Only the table is read from Haptics. Calling Haptics::PlayWin here would vibrate even for a
    // silent feedback.
    const auto& haptic = Haptics::WinHapticOf[static_cast<std::size_t>(tier)];
    Vibrate(haptic.Strength, haptic.Pulses);
}

void GameFeedback::VibrateError()
{
    Vibrate(HapticStrength::Light, Haptics::kErrorPulses);
}

std::shared_ptr<GameFeedback> GameFeedback::App()
{
    static const std::shared_ptr<GameFeedback> app = std::make_shared<AppFeedback>();
    return app;
}

std::shared_ptr<GameFeedback> GameFeedback::Silent()
{
    return std::make_shared<SilentFeedback>();
}

} // namespace Casino::Client::Feel
