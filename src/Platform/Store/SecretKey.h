#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

namespace Platform {

// A 256-bit secret key. Its bytes are wiped when it is destroyed; compare keys with == (constant
// time). Never log one.
class SecretKey
{
public:
    static constexpr size_t kSize = 32;
    using Bytes = std::array<uint8_t, kSize>;

    explicit SecretKey(const Bytes& bytes);
    SecretKey(const SecretKey&) = default;
    SecretKey& operator=(const SecretKey&) = default;
    ~SecretKey();

    // A fresh key from the system's secure random source; none when that source fails.
    [[nodiscard]] static std::optional<SecretKey> Random();
    // None unless bytes holds exactly kSize bytes.
    [[nodiscard]] static std::optional<SecretKey> FromBytes(std::span<const uint8_t> bytes);

    [[nodiscard]] std::span<const uint8_t, kSize> View() const { return _bytes; }
    [[nodiscard]] bool operator==(const SecretKey& other) const;

private:
    Bytes _bytes;
};

} // namespace Platform
