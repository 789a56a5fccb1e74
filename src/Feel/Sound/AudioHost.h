#pragma once

#include "Platform/Audio/AudioBackend.h"

#include <functional>
#include <string>
#include <string_view>

namespace Casino::Client::Feel {

// The hidden object that carries the sound service's two outputs for the rest of the process.
// It finds the platform's audio backend afresh on every use, so an application that ends
// before the process leaves it silent rather than dangling.
class AudioHost
{
public:
    // The backend in use right now, or null when there is none.
    using BackendSource = std::function<Platform::Audio::AudioBackend*()>;

    // Throws std::runtime_error when the source gives no backend now: there is nothing to
    // carry the outputs.
    AudioHost(std::string name, BackendSource source);

    [[nodiscard]] const std::string& Name() const { return _name; }
    // Null once the backend has gone.
    [[nodiscard]] Platform::Audio::AudioBackend* Backend() const;

private:
    std::string _name;
    BackendSource _source;
};

} // namespace Casino::Client::Feel
