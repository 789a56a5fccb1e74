/*
 * Chains several key sources behind one IKeyProvider. The first Key call walks the sources in
 * order and stores the outcome, found or not; later calls return it, and Name reports the source
 * that answered. One mutex guards that state.
 */
#include "Platform/Store/FallbackKeyProvider.h"

#include "Platform/Core/Log.h"
#include "Platform/Store/KeyFileProvider.h"
#include "Platform/Store/KeyringKeyProvider.h"

namespace Platform {

FallbackKeyProvider::FallbackKeyProvider(std::vector<std::shared_ptr<IKeyProvider>> sources)
    : _sources(std::move(sources))
{
}

std::shared_ptr<FallbackKeyProvider> FallbackKeyProvider::Desktop(const std::filesystem::path& directory)
{
    return std::make_shared<FallbackKeyProvider>(std::vector<std::shared_ptr<IKeyProvider>>{
        std::make_shared<KeyringKeyProvider>(), std::make_shared<KeyFileProvider>(directory)});
}

std::optional<SecretKey> FallbackKeyProvider::Key()
{
    // Held while the sources are asked, so threads arriving meanwhile wait and share the one
    // answer; Name waits too.
    std::lock_guard lock(_gate);
    if (_asked) return _key;
    _asked = true;
    for (const auto& source : _sources) {
        if ((_key = source->Key())) {
            _answered = source;
            Log::Info("[store] secure store key from the " + std::string(source->Name()));
            return _key;
        }
    }
    Log::Warning("[store] no key source answered; sealing is off for this run");
    return std::nullopt;
}

std::string_view FallbackKeyProvider::Name() const
{
    std::lock_guard lock(_gate);
    return _answered ? _answered->Name() : "none";
}

} // namespace Platform
