#pragma once

#include "Platform/Audio/AudioBackend.h"

namespace Platform::Audio {

// No device: every call succeeds and nothing sounds. The loop's clip, pitch, volume and
// playing state are kept, so code that reads them back behaves as with a device; one-shots end
// at once. For CI and machines without sound.
class SilentAudioBackend final : public AudioBackend
{
public:
    static constexpr int kOutputRate = 48'000;

    [[nodiscard]] std::string_view Name() const override { return "silent"; }
    [[nodiscard]] int OutputRate() const override { return kOutputRate; }
    void PlayOneShot(std::shared_ptr<const AudioClip> clip, float volume) override;
    void SetLoopClip(std::shared_ptr<const AudioClip> clip) override;
    void SetLoopPitch(float pitch) override;
    void SetLoopVolume(float volume) override;
    void PlayLoop() override;
    void StopLoop() override;
    [[nodiscard]] bool IsLoopPlaying() const override;
    [[nodiscard]] std::shared_ptr<const AudioClip> LoopClip() const override;
    [[nodiscard]] float LoopPitch() const override;
    [[nodiscard]] float LoopVolume() const override;
    [[nodiscard]] std::size_t PlayingOneShotCount() const override { return 0; }

private:
    std::shared_ptr<const AudioClip> _loopClip;
    float _loopPitch = 1.0f;
    float _loopVolume = 1.0f;
    bool _loopPlaying = false;
};

} // namespace Platform::Audio
