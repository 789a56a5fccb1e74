/*
 * Gives the sound outputs a named host that asks its source for the backend on every call and
 * keeps no backend pointer itself.
 */
#include "Feel/Sound/AudioHost.h"

#include <stdexcept>
#include <utility>

namespace Casino::Client::Feel {

AudioHost::AudioHost(std::string name, BackendSource source)
    : _name(std::move(name)), _source(std::move(source))
{
    if (Backend() == nullptr) throw std::runtime_error("no audio backend to carry " + _name);
}

Platform::Audio::AudioBackend* AudioHost::Backend() const
{
    return _source ? _source() : nullptr;
}

} // namespace Casino::Client::Feel
