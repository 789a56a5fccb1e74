#pragma once

#include "Platform/Audio/AudioClip.h"

#include <cstddef>
#include <memory>
#include <string_view>

namespace Platform::Audio {

// Where sound goes: many overlapping one-shots and one loop voice whose clip, pitch and volume
// change while it plays. Called from the main thread; an implementation that mixes on another
// thread guards its state itself. No call fails: a backend that cannot sound stays silent.
class AudioBackend
{
public:
    virtual ~AudioBackend() = default;

    // "sdl" or "silent", for the log and the tests.
    [[nodiscard]] virtual std::string_view Name() const = 0;
    // Output frames a second (what clips are resampled to).
    [[nodiscard]] virtual int OutputRate() const = 0;

    // Plays the whole clip once at volume (clamped to 0..1); earlier one-shots keep playing.
    virtual void PlayOneShot(std::shared_ptr<const AudioClip> clip, float volume) = 0;

    // The loop voice. A different clip replaces the current one from its start (a playing loop
    // goes on playing it); the same clip changes nothing.
    virtual void SetLoopClip(std::shared_ptr<const AudioClip> clip) = 0;
    // Playback rate (1 is the clip's own); not clamped. Takes effect while the loop plays.
    virtual void SetLoopPitch(float pitch) = 0;
    // Clamped to 0..1. Takes effect while the loop plays.
    virtual void SetLoopVolume(float volume) = 0;
    // Starts a stopped loop from its start; a playing loop is not restarted.
    virtual void PlayLoop() = 0;
    // Stops the loop; its clip, pitch and volume stay assigned.
    virtual void StopLoop() = 0;

    [[nodiscard]] virtual bool IsLoopPlaying() const = 0;
    [[nodiscard]] virtual std::shared_ptr<const AudioClip> LoopClip() const = 0;
    [[nodiscard]] virtual float LoopPitch() const = 0;
    [[nodiscard]] virtual float LoopVolume() const = 0;
    // One-shots still sounding (always 0 on a backend that does not play).
    [[nodiscard]] virtual std::size_t PlayingOneShotCount() const = 0;

    // The SDL output when the machine has one; the silent backend when SDL_AUDIODRIVER is
    // "dummy" or SDL audio cannot start (logged once with SDL's reason).
    [[nodiscard]] static std::unique_ptr<AudioBackend> OpenDefault();
};

} // namespace Platform::Audio
