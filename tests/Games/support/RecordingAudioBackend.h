#pragma once
// An audio output that plays nothing and hands every one-shot to its listener, in the order the
// sound service asked for them; the loop voice keeps only its settings. The game tests' feedback
// recorders sit on it.

#include "Platform/Audio/AudioBackend.h"

#include <functional>
#include <memory>
#include <string_view>
#include <utility>

namespace Casino::Games::Testing {

class RecordingAudioBackend final : public Platform::Audio::AudioBackend
{
public:
    static constexpr int kRate = 8000;
    using Listener =
        std::function<void(std::shared_ptr<const Platform::Audio::AudioClip> clip, float volume)>;

    explicit RecordingAudioBackend(Listener listener) : _listener(std::move(listener)) {}

    [[nodiscard]] std::string_view Name() const override { return "recording"; }
    [[nodiscard]] int OutputRate() const override { return kRate; }
    void PlayOneShot(std::shared_ptr<const Platform::Audio::AudioClip> clip, float volume) override
    {
        if (_listener) _listener(std::move(clip), volume);
    }
    void SetLoopClip(std::shared_ptr<const Platform::Audio::AudioClip> clip) override
    {
        _loop = std::move(clip);
    }
    void SetLoopPitch(float pitch) override { _pitch = pitch; }
    void SetLoopVolume(float volume) override { _volume = volume; }
    void PlayLoop() override { _playing = true; }
    void StopLoop() override { _playing = false; }
    [[nodiscard]] bool IsLoopPlaying() const override { return _playing; }
    [[nodiscard]] std::shared_ptr<const Platform::Audio::AudioClip> LoopClip() const override
    {
        return _loop;
    }
    [[nodiscard]] float LoopPitch() const override { return _pitch; }
    [[nodiscard]] float LoopVolume() const override { return _volume; }
    [[nodiscard]] std::size_t PlayingOneShotCount() const override { return 0; }

private:
    Listener _listener;
    std::shared_ptr<const Platform::Audio::AudioClip> _loop;
    float _pitch = 1;
    float _volume = 0;
    bool _playing = false;
};

} // namespace Casino::Games::Testing
