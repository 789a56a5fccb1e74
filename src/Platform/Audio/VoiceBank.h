#pragma once

#include "Platform/Audio/Mixer.h"
#include "Platform/Audio/Voice.h"

#include <cstddef>
#include <memory>
#include <span>
#include <vector>

namespace Platform::Audio {

// The state both backends keep: the one-shots still sounding and the one loop voice. Not
// locked itself: the SDL backend holds the device lock around every call, and Render is what
// its audio callback runs. Never allocates after construction.
class VoiceBank
{
public:
    // Beyond this many overlapping one-shots the oldest is dropped for the newest.
    static constexpr std::size_t kMaxOneShots = 32;
    static constexpr float kDefaultLoopPitch = 1.0f;
    static constexpr float kDefaultLoopVolume = 1.0f;

    VoiceBank();

    // A null clip or an empty one is ignored.
    void PlayOneShot(std::shared_ptr<const AudioClip> clip, float volume);
    // A different clip starts from its beginning; the same clip keeps its place. Playing state
    // is kept, so a playing loop goes on with the new clip.
    void SetLoopClip(std::shared_ptr<const AudioClip> clip);
    void SetLoopPitch(float pitch) { _voices.front().Pitch = pitch; }
    void SetLoopVolume(float volume) { _voices.front().Volume = Mixer::ClampVolume(volume); }
    // Starts a stopped loop from the start of its clip; a playing loop goes on unchanged.
    void PlayLoop();
    // Stops the loop; its clip, pitch and volume stay.
    void StopLoop() { _voices.front().Playing = false; }

    [[nodiscard]] bool IsLoopPlaying() const { return _voices.front().Playing; }
    [[nodiscard]] const std::shared_ptr<const AudioClip>& LoopClip() const { return _voices.front().Clip; }
    [[nodiscard]] float LoopPitch() const { return _voices.front().Pitch; }
    [[nodiscard]] float LoopVolume() const { return _voices.front().Volume; }
    [[nodiscard]] double LoopPosition() const { return _voices.front().Position; }
    [[nodiscard]] std::size_t OneShotCount() const { return _voices.size() - 1; }

    // Mixes every playing voice into out (see Mixer::Mix) and drops the one-shots that ended.
    void Render(std::span<float> out, int outputRate);

private:
    // Index 0 is the loop voice; the rest are one-shots, oldest first.
    std::vector<Voice> _voices;
};

} // namespace Platform::Audio
