#pragma once

#include "Feel/Haptics/HapticStrength.h"
#include "Feel/HeatTier.h"
#include "Feel/Sound/GameSound.h"

#include <cstdint>
#include <memory>

namespace Platform::Ui {
class Element;
}

namespace Casino::Client::Feel {

// What a game screen plays to the player's ears and hands. A screen, and the table art and
// celebrations it drives, reach sound and vibration only through the one its context carries, so
// a test records or silences a table's feedback without touching the process's sound service.
// Main thread.
class GameFeedback
{
public:
    static constexpr float kFullVolume = 1.0f;
    static constexpr float kLoopPitch = 1.0f;
    static constexpr float kLoopVolume = 0.5f;

    virtual ~GameFeedback() = default;

    // Sounds: the same contracts as the sound service's (volumes clamped to 0..1, plays overlap).
    virtual void Play(GameSound sound, float volume = kFullVolume) = 0;
    // The tier's win sounds, as the sound service pairs them.
    void PlayWin(HeatTier tier);
    virtual void StartLoop(GameSound sound, float pitch = kLoopPitch, float volume = kLoopVolume) = 0;
    virtual void TuneLoop(float pitch, float volume) = 0;
    virtual void StopLoop() = 0;
    // Nothing sounds until the first press inside root arms the outputs.
    virtual void ArmOnFirstGesture(Platform::Ui::Element* root) = 0;

    // Vibration: nothing for pulses <= 0 or strength None.
    virtual void Vibrate(HapticStrength strength, int32_t pulses = 1) = 0;
    // One light pulse: what most taps of a table feel like.
    void LightPulse() { Vibrate(HapticStrength::Light, 1); }
    // The tier's win pulses and the error's, as the haptics service shapes them.
    void VibrateWin(HeatTier tier);
    void VibrateError();

    // The process's sound service and haptics, as the running application plays them (one shared
    // instance: it keeps no state).
    [[nodiscard]] static std::shared_ptr<GameFeedback> App();
    // Plays nothing: what a context starts from outside the application.
    [[nodiscard]] static std::shared_ptr<GameFeedback> Silent();
};

} // namespace Casino::Client::Feel
