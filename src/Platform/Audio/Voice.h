#pragma once

#include "Platform/Audio/AudioClip.h"

#include <memory>

namespace Platform::Audio {

// One clip being played: where it is (in the clip's own frames, fractional when the rate or
// pitch differs from the output's), how loud, how fast, whether it wraps.
struct Voice
{
    std::shared_ptr<const AudioClip> Clip;
    double Position = 0;
    float Volume = 1; // clamped to 0..1 when mixed
    float Pitch = 1;  // playback rate; 0, negative or not finite plays silence and stands still
    bool Loop = false;
    bool Playing = true;

    // A one-shot past its last frame (or without a clip); a loop never finishes.
    [[nodiscard]] bool Finished() const
    {
        if (!Clip) return true;
        return !Loop && Position >= static_cast<double>(Clip->FrameCount());
    }
};

} // namespace Platform::Audio
