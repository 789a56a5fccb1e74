/*
 * Picks the backend at run time: the driver variable is checked first, then SDL is tried, and both
 * ways of having no sound end in the silent backend, so the result is never null.
 */
#include "Platform/Audio/AudioBackend.h"

#include "Platform/Audio/SdlAudioBackend.h"
#include "Platform/Audio/SilentAudioBackend.h"
#include "Platform/Core/Log.h"

#include <cstdlib>
#include <string>

namespace Platform::Audio {

namespace {

constexpr const char* kDriverVariable = "SDL_AUDIODRIVER";
constexpr std::string_view kDummyDriver = "dummy";

} // namespace

std::unique_ptr<AudioBackend> AudioBackend::OpenDefault()
{
    // The null test must come first: comparing a string_view with a null pointer is undefined.
    if (const char* driver = std::getenv(kDriverVariable); driver != nullptr && kDummyDriver == driver) {
        Log::Info("[audio] SDL_AUDIODRIVER is dummy: sound is off");
        return std::make_unique<SilentAudioBackend>();
    }
    std::string error;
    if (std::unique_ptr<SdlAudioBackend> sdl = SdlAudioBackend::Open(error)) return sdl;
    Log::Info("[audio] no audio device (" + error + "): sound is off");
    return std::make_unique<SilentAudioBackend>();
}

} // namespace Platform::Audio
