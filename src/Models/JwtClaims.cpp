/*
 * Extracts the expiry instant from a token without verifying the token. ReadExpiry cuts out the
 * text between the first two dots, decodes it from base64url, checks that the bytes are UTF-8,
 * parses them as JSON and converts "exp". A failure at any step ends in an empty result, and the
 * decoder's format exception is caught on the way.
 */
#include "Models/JwtClaims.h"

#include "Json/JsonValue.h"
#include "Platform/Core/Decimal.h"

#include <array>
#include <string>

namespace Casino::Models {

namespace {

constexpr size_t kQuantum = 4;
constexpr int kBitsPerChar = 6;
constexpr int kBitsPerByte = 8;
constexpr uint8_t kNotInAlphabet = 0xFF;
constexpr int64_t kNoExpiry = -1;
constexpr char kPad = '=';

constexpr std::array<uint8_t, 256> MakeAlphabet()
{
    std::array<uint8_t, 256> table{};
    // The fill is needed because a zero entry would read as the valid value of 'A'.
    for (auto& entry : table)
        entry = kNotInAlphabet;
    constexpr std::string_view chars = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    for (size_t i = 0; i < chars.size(); ++i)
        table[static_cast<uint8_t>(chars[i])] = static_cast<uint8_t>(i);
    return table;
}
constexpr std::array<uint8_t, 256> kAlphabet = MakeAlphabet();

// Standard padded Base64 of a length that is a multiple of four; '=' only closes the text.
std::vector<uint8_t> DecodeStandard(std::string_view text)
{
    size_t padding = 0;
    // Strips at most two pads; a further '=' stays in the body, where the alphabet lookup rejects
    // it.
    while (padding < text.size() && padding < 2 && text[text.size() - 1 - padding] == kPad)
        ++padding;
    const std::string_view body = text.substr(0, text.size() - padding);
    std::vector<uint8_t> bytes;
    bytes.reserve(body.size() * kBitsPerChar / kBitsPerByte);
    uint32_t buffer = 0;
    int bits = 0;
    for (const char c : body) {
        // The cast keeps a char above 0x7F from becoming a negative index.
        const uint8_t sextet = kAlphabet[static_cast<uint8_t>(c)];
        if (sextet == kNotInAlphabet) throw Platform::FormatException("bad base64 character");
        buffer = (buffer << kBitsPerChar) | sextet;
        bits += kBitsPerChar;
        // A byte is emitted once eight bits are waiting. For "TQ" the values 19 and 16 make 1232
        // in 12 bits; shifting right by 4 gives 77, the letter 'M', and 4 bits remain. Bits left
        // over at the end are dropped.
        if (bits >= kBitsPerByte) {
            bits -= kBitsPerByte;
            bytes.push_back(static_cast<uint8_t>(buffer >> bits));
            buffer &= (1u << bits) - 1;
        }
    }
    return bytes;
}

// Well-formed UTF-8: no stray continuation bytes, overlong forms, surrogates or values past U+10FFFF.
bool IsValidUtf8(const std::vector<uint8_t>& bytes)
{
    size_t i = 0;
    while (i < bytes.size()) {
        const uint8_t lead = bytes[i];
        size_t length = 0;
        char32_t c = 0;
        // The smallest code point that needs this length. It exposes overlong forms: C0 80 decodes
        // to 0, which is below 0x80.
        char32_t least = 0;
        if (lead < 0x80) {
            ++i;
            continue;
        } else if ((lead & 0xE0) == 0xC0) {
            length = 2, c = lead & 0x1F, least = 0x80;
        } else if ((lead & 0xF0) == 0xE0) {
            length = 3, c = lead & 0x0F, least = 0x800;
        } else if ((lead & 0xF8) == 0xF0) {
            length = 4, c = lead & 0x07, least = 0x10000;
        } else {
            return false;
        }
        // Rejects a sequence cut off by the end of the data before its continuation bytes are
        // read.
        if (i + length > bytes.size()) return false;
        for (size_t k = 1; k < length; ++k) {
            if ((bytes[i + k] & 0xC0) != 0x80) return false;
            c = (c << 6) | (bytes[i + k] & 0x3F);
        }
        if (c < least || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return false;
        i += length;
    }
    return true;
}

} // namespace

std::vector<uint8_t> JwtClaims::Base64UrlDecode(std::string_view text)
{
    std::string standard(text);
    for (char& c : standard) {
        if (c == '-')
            c = '+';
        else if (c == '_')
            c = '/';
    }
    // Restores the padding that base64url omits: 6 characters get "==", 7 get "=" and 8 get none.
    // A remainder of 1 carries only 6 bits, too few for a byte.
    switch (standard.size() % kQuantum) {
    case 2:
        standard += "==";
        break;
    case 3:
        standard += "=";
        break;
    case 1:
        throw Platform::FormatException("bad base64url length");
    default:
        break;
    }
    return DecodeStandard(standard);
}

std::optional<Platform::DateTime> JwtClaims::ReadExpiry(std::optional<std::string_view> token)
{
    if (!token || token->empty()) return std::nullopt;
    const size_t first = token->find('.');
    if (first == std::string_view::npos) return std::nullopt;
    const size_t second = token->find('.', first + 1);
    if (second == std::string_view::npos) return std::nullopt;
    // Excludes both dots; for "aa.bbb.c" the dots are at 2 and 6, so 3 characters are taken from
    // position 3.
    const std::string_view payload = token->substr(first + 1, second - first - 1);

    std::vector<uint8_t> bytes;
    try {
        bytes = Base64UrlDecode(payload);
    } catch (const Platform::FormatException&) {
        return std::nullopt;
    }
    if (!IsValidUtf8(bytes)) return std::nullopt;

    Net::JsonValue claims;
    std::string error;
    const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    if (!Net::JsonValue::TryParse(text, claims, error)) return std::nullopt;

    const Net::JsonValue exp = claims["exp"];
    if (exp.IsNull()) return std::nullopt;
    // The negative fallback lets the single test below reject both an unreadable claim and a
    // negative one.
    const int64_t seconds = exp.AsLong(kNoExpiry);
    if (seconds < 0) return std::nullopt;
    // A claim past the last representable instant has no instant: the caller's fallback
    // (an early refresh) is the safe reading.
    return Platform::DateTime::FromUnixSeconds(seconds);
}

} // namespace Casino::Models
