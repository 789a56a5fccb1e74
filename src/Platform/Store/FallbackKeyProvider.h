#pragma once

#include "Platform/Store/IKeyProvider.h"

#include <filesystem>
#include <memory>
#include <mutex>
#include <vector>

namespace Platform {

// Asks its sources in order and keeps the first answer for its whole life; when none answers,
// that is kept too (one warning), so a keyring that times out costs its wait once, not per call.
class FallbackKeyProvider final : public IKeyProvider
{
public:
    explicit FallbackKeyProvider(std::vector<std::shared_ptr<IKeyProvider>> sources);

    // The desktop chain: the desktop keyring, else the key file in directory.
    [[nodiscard]] static std::shared_ptr<FallbackKeyProvider> Desktop(const std::filesystem::path& directory);

    [[nodiscard]] std::optional<SecretKey> Key() override;
    // The source that answered; "none" before the first Key() or when none answered.
    [[nodiscard]] std::string_view Name() const override;

private:
    mutable std::mutex _gate;
    std::vector<std::shared_ptr<IKeyProvider>> _sources;
    bool _asked = false;
    std::optional<SecretKey> _key;
    std::shared_ptr<IKeyProvider> _answered;
};

} // namespace Platform
