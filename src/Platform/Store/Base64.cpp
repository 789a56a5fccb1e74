#include "Platform/Store/Base64.h"

#include <sodium.h>

#include <algorithm>

namespace Platform {

namespace {

constexpr int kVariant = sodium_base64_VARIANT_ORIGINAL;
constexpr size_t kTextPerGroup = 4;
constexpr size_t kBytesPerGroup = 3;

// The characters of the alphabet and the padding. sodium's reader compares signed chars with
// arithmetic that takes every byte above 0x7F for one of them, so they are refused before it reads.
bool IsBase64Character(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' ||
           c == '/' || c == '=';
}

} // namespace

std::string Base64::Encode(std::span<const uint8_t> bytes)
{
    // The encoded length includes the terminating NUL that sodium writes.
    std::string text(sodium_base64_encoded_len(bytes.size(), kVariant), '\0');
    sodium_bin2base64(text.data(), text.size(), bytes.data(), bytes.size(), kVariant);
    text.resize(text.size() - 1);
    return text;
}

std::optional<std::vector<uint8_t>> Base64::Decode(std::string_view text)
{
    if (!std::all_of(text.begin(), text.end(), IsBase64Character)) return std::nullopt;
    std::vector<uint8_t> bytes(text.size() / kTextPerGroup * kBytesPerGroup + kBytesPerGroup);
    size_t length = 0;
    // Without an end pointer sodium fails unless the whole text is valid base64.
    if (sodium_base642bin(bytes.data(), bytes.size(), text.data(), text.size(), nullptr, &length, nullptr,
                          kVariant) != 0)
        return std::nullopt;
    bytes.resize(length);
    return bytes;
}

} // namespace Platform
