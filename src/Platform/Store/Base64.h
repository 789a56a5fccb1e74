#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Platform {

// Standard base64 (RFC 4648 alphabet, "=" padding), strict on reading.
class Base64
{
public:
    [[nodiscard]] static std::string Encode(std::span<const uint8_t> bytes);
    // None for anything but the exact padded form: no white space, no byte outside the alphabet
    // (0x80 and above included), no URL-safe characters, no bits set after the last byte.
    [[nodiscard]] static std::optional<std::vector<uint8_t>> Decode(std::string_view text);
};

} // namespace Platform
