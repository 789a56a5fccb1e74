/*
 * Forwards each one-shot clip to the host's backend, which is asked for anew on every play;
 * without one the play is dropped.
 */
#include "Feel/Sound/OneShotOutput.h"

#include <utility>

namespace Casino::Client::Feel {

OneShotOutput::OneShotOutput(const AudioHost& host) : _host(host) {}

void OneShotOutput::PlayOneShot(std::shared_ptr<const Platform::Audio::AudioClip> clip, float volume)
{
    if (Platform::Audio::AudioBackend* backend = _host.Backend())
        backend->PlayOneShot(std::move(clip), volume);
}

} // namespace Casino::Client::Feel
