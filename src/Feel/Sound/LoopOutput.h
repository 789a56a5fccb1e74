#pragma once

#include "Feel/Sound/AudioHost.h"
#include "Platform/Audio/AudioClip.h"

#include <memory>

namespace Casino::Client::Feel {

// The one looping bed on the host's backend: a clip, its pitch and volume, playing or not.
// Created stopped. Without a backend every read is empty and every change a no-op.
class LoopOutput
{
public:
    explicit LoopOutput(const AudioHost& host);

    [[nodiscard]] std::shared_ptr<const Platform::Audio::AudioClip> Clip() const;
    // A different clip replaces the current one; a playing loop goes on with it.
    void SetClip(std::shared_ptr<const Platform::Audio::AudioClip> clip);
    void SetPitch(float pitch);
    void SetVolume(float volume);
    [[nodiscard]] bool IsPlaying() const;
    // Starts a stopped loop; a playing one is not restarted.
    void Play();
    // Stops; the clip stays assigned.
    void Stop();

private:
    const AudioHost& _host;
};

} // namespace Casino::Client::Feel
