#pragma once

#include "Feel/Sound/AudioHost.h"
#include "Platform/Audio/AudioClip.h"

#include <memory>

namespace Casino::Client::Feel {

// Overlapping plays of whole clips, each at its own volume, on the host's backend. Not playing
// anything on creation.
class OneShotOutput
{
public:
    explicit OneShotOutput(const AudioHost& host);

    // The whole clip once at volume (clamped to 0..1 by the caller); earlier plays go on.
    void PlayOneShot(std::shared_ptr<const Platform::Audio::AudioClip> clip, float volume);

private:
    const AudioHost& _host;
};

} // namespace Casino::Client::Feel
