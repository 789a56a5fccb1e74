#pragma once

#include "Platform/Store/IKeyProvider.h"

#include <filesystem>

namespace Platform {

// The key in a file of its own (32 raw bytes, mode 0600) in the data directory. On first use a
// random key is written atomically; when two processes race, both end up with the one that
// landed first. A file of the wrong size is left alone and the provider answers none.
class KeyFileProvider final : public IKeyProvider
{
public:
    static constexpr std::string_view kFileName = "secure-store.key";

    explicit KeyFileProvider(std::filesystem::path directory);

    [[nodiscard]] std::optional<SecretKey> Key() override;
    [[nodiscard]] std::string_view Name() const override { return "key file"; }
    [[nodiscard]] std::filesystem::path FilePath() const { return _directory / kFileName; }

private:
    std::filesystem::path _directory;
};

} // namespace Platform
