/*
 * Forwards loop control to whichever backend the host reports at the moment of the call. The clip
 * and the playing state are read back from that backend and not stored here, so they follow a
 * change of backend. Without one, Clip is null, IsPlaying is false and the other calls do nothing.
 */
#include "Feel/Sound/LoopOutput.h"

#include <utility>

namespace Casino::Client::Feel {

// The host must outlive this output.
LoopOutput::LoopOutput(const AudioHost& host) : _host(host)
{
    // Created stopped, whatever the backend's loop voice was left doing.
    Stop();
}

std::shared_ptr<const Platform::Audio::AudioClip> LoopOutput::Clip() const
{
    Platform::Audio::AudioBackend* backend = _host.Backend();
    return backend != nullptr ? backend->LoopClip() : nullptr;
}

void LoopOutput::SetClip(std::shared_ptr<const Platform::Audio::AudioClip> clip)
{
    if (Platform::Audio::AudioBackend* backend = _host.Backend()) backend->SetLoopClip(std::move(clip));
}

void LoopOutput::SetPitch(float pitch)
{
    if (Platform::Audio::AudioBackend* backend = _host.Backend()) backend->SetLoopPitch(pitch);
}

void LoopOutput::SetVolume(float volume)
{
    // Passes the volume on as given; AudioService clamps it beforehand.
    if (Platform::Audio::AudioBackend* backend = _host.Backend()) backend->SetLoopVolume(volume);
}

bool LoopOutput::IsPlaying() const
{
    Platform::Audio::AudioBackend* backend = _host.Backend();
    return backend != nullptr && backend->IsLoopPlaying();
}

void LoopOutput::Play()
{
    if (Platform::Audio::AudioBackend* backend = _host.Backend()) backend->PlayLoop();
}

void LoopOutput::Stop()
{
    if (Platform::Audio::AudioBackend* backend = _host.Backend()) backend->StopLoop();
}

} // namespace Casino::Client::Feel
