#include "Platform/Audio/SdlAudioBackend.h"

#include <SDL.h>

#include <cstring>
#include <span>
#include <utility>

namespace Platform::Audio {

class SdlAudioBackend::Lock
{
public:
    explicit Lock(uint32_t device) : _device(device) { SDL_LockAudioDevice(_device); }
    ~Lock() { SDL_UnlockAudioDevice(_device); }
    Lock(const Lock&) = delete;
    Lock& operator=(const Lock&) = delete;

private:
    uint32_t _device;
};

std::unique_ptr<SdlAudioBackend> SdlAudioBackend::Open(std::string& error,
                                                       const std::optional<std::string>& driver)
{
    // A named driver wins over the environment for this start only.
    if (driver) SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, driver->c_str(), SDL_HINT_OVERRIDE);
    const int started = SDL_InitSubSystem(SDL_INIT_AUDIO);
    if (driver) SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    if (started != 0) {
        error = SDL_GetError();
        return nullptr;
    }
    // The backend's address is the callback's user data, so it must exist before the device.
    auto backend = std::make_unique<SdlAudioBackend>(OpenToken{});
    SDL_AudioSpec wanted{};
    wanted.freq = kRequestedRate;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = static_cast<Uint8>(Mixer::kOutputChannels);
    wanted.samples = static_cast<Uint16>(kRequestedFrames);
    wanted.callback = &SdlAudioBackend::Fill;
    wanted.userdata = backend.get();
    SDL_AudioSpec obtained{};
    // Only the rate may differ from what we asked: the mixer resamples to whatever it is.
    const SDL_AudioDeviceID device =
        SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
    if (device == 0) {
        error = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    backend->_device = device;
    backend->_rate = obtained.freq;
    SDL_PauseAudioDevice(device, 0);
    return backend;
}

SdlAudioBackend::~SdlAudioBackend()
{
    if (_device == 0) return;
    // Closing waits for a running callback, so the bank outlives its last use.
    SDL_CloseAudioDevice(_device);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudioBackend::Fill(void* user, unsigned char* stream, int length)
{
    auto* self = static_cast<SdlAudioBackend*>(user);
    const std::size_t count = static_cast<std::size_t>(length) / sizeof(float);
    auto* samples = reinterpret_cast<float*>(stream);
    // SDL holds the device lock around the callback.
    self->_bank.Render(std::span<float>(samples, count), self->_rate);
}

void SdlAudioBackend::PlayOneShot(std::shared_ptr<const AudioClip> clip, float volume)
{
    Lock lock(_device);
    _bank.PlayOneShot(std::move(clip), volume);
}

void SdlAudioBackend::SetLoopClip(std::shared_ptr<const AudioClip> clip)
{
    // The clip released here may be the last reference: free it outside the lock.
    std::shared_ptr<const AudioClip> previous;
    {
        Lock lock(_device);
        previous = _bank.LoopClip();
        _bank.SetLoopClip(std::move(clip));
    }
}

void SdlAudioBackend::SetLoopPitch(float pitch)
{
    Lock lock(_device);
    _bank.SetLoopPitch(pitch);
}

void SdlAudioBackend::SetLoopVolume(float volume)
{
    Lock lock(_device);
    _bank.SetLoopVolume(volume);
}

void SdlAudioBackend::PlayLoop()
{
    Lock lock(_device);
    _bank.PlayLoop();
}

void SdlAudioBackend::StopLoop()
{
    Lock lock(_device);
    _bank.StopLoop();
}

bool SdlAudioBackend::IsLoopPlaying() const
{
    Lock lock(_device);
    return _bank.IsLoopPlaying();
}

std::shared_ptr<const AudioClip> SdlAudioBackend::LoopClip() const
{
    Lock lock(_device);
    return _bank.LoopClip();
}

float SdlAudioBackend::LoopPitch() const
{
    Lock lock(_device);
    return _bank.LoopPitch();
}

float SdlAudioBackend::LoopVolume() const
{
    Lock lock(_device);
    return _bank.LoopVolume();
}

std::size_t SdlAudioBackend::PlayingOneShotCount() const
{
    Lock lock(_device);
    return _bank.OneShotCount();
}

} // namespace Platform::Audio
