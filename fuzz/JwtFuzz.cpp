// libFuzzer target for the access token's claims. Each input is read twice: as a whole token
// ("header.payload.signature") and as the payload's own bytes, sealed into a token here. An
// expiry read is the payload's "exp"; base64url text decodes or fails with a FormatException,
// and decoded bytes encode and decode again to the same bytes.

#include "FuzzSupport.h"
#include "Json/JsonValue.h"
#include "Models/JwtClaims.h"
#include "Platform/Core/DateTime.h"
#include "Platform/Core/Decimal.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

using Casino::Fuzz::Require;
using Casino::Models::JwtClaims;
using Casino::Net::JsonValue;

namespace {

// A character's position is its six-bit value, so the order matters as much as the set.
constexpr std::string_view kUrlAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
constexpr std::size_t kQuantum = 4;

// Base64url without padding.
std::string Encode(const std::vector<uint8_t>& bytes)
{
    std::string text;
    uint32_t buffer = 0;
    int bits = 0;
    for (const uint8_t byte : bytes) {
        // Old bits are never cleared; they move up and the 0x3F mask drops them. At most 4 bits
        // wait between bytes, so 32 bits are ample.
        buffer = (buffer << 8U) | byte;
        bits += 8;
        while (bits >= 6) {
            bits -= 6;
            text += kUrlAlphabet[(buffer >> static_cast<unsigned>(bits)) & 0x3FU];
        }
    }
    // One or two bytes over leave 2 or 4 bits, filled with zeros on the right. The single byte
    // 0xFF gives "_" for its first six bits and "w" (110000) for the last two.
    if (bits > 0) text += kUrlAlphabet[(buffer << static_cast<unsigned>(6 - bits)) & 0x3FU];
    return text;
}

std::optional<std::vector<uint8_t>> TryDecode(std::string_view text)
{
    try {
        return JwtClaims::Base64UrlDecode(text);
    } catch (const Platform::FormatException& error) {
        Require(*error.what() != '\0', "a refusal says why");
        return std::nullopt;
    }
}

// Both spellings of the last two characters are allowed, because the decoder may take standard
// base64 as well as the URL form.
bool InStandardOrUrlAlphabet(char c)
{
    return kUrlAlphabet.find(c) != std::string_view::npos || c == '+' || c == '/';
}

void CheckBase64(std::string_view text)
{
    const std::optional<std::vector<uint8_t>> bytes = TryDecode(text);
    // A single character left over carries six bits, too few for a byte.
    if (text.size() % kQuantum == 1) Require(!bytes, "a length of 1 modulo 4 is refused");
    if (!bytes) return;
    std::string_view body = text;
    while (!body.empty() && body.back() == '=')
        body.remove_suffix(1);
    Require(std::all_of(body.begin(), body.end(), InStandardOrUrlAlphabet), "only the alphabet decodes");
    // The division rounds down, which drops the filler bits: 2 characters give 1 byte, 3 give 2
    // and 4 give 3.
    Require(bytes->size() == body.size() * 6 / 8, "every four characters are three bytes");
    const std::string again = Encode(*bytes);
    // The bytes are compared and not the texts, since padding or "+" and "/" in the input would
    // not come back from Encode.
    Require(TryDecode(again) == bytes, "encoded bytes decode to the same bytes");
}

std::optional<int64_t> ExpectedSeconds(std::string_view payload)
{
    JsonValue claims;
    std::string error;
    if (!JsonValue::TryParse(payload, claims, error)) return std::nullopt;
    const JsonValue exp = claims["exp"];
    if (exp.IsNull()) return std::nullopt;
    // The fallback of -1 lets an exp that can't be read as a long share the path of a negative
    // one: neither counts as an expiry.
    const int64_t seconds = exp.AsLong(-1);
    if (seconds < 0) return std::nullopt;
    return seconds;
}

// Checks one direction only: an expiry that was read must be justified by the token. CheckPayload
// covers the other, that a readable exp is not missed.
void CheckToken(std::string_view token)
{
    const std::optional<Platform::DateTime> expiry = JwtClaims::ReadExpiry(token);
    if (!expiry) return;
    const std::size_t first = token.find('.');
    const std::size_t second = token.find('.', first + 1);
    Require(first != std::string_view::npos && second != std::string_view::npos, "a token has three parts");
    const std::optional<std::vector<uint8_t>> bytes = TryDecode(token.substr(first + 1, second - first - 1));
    Require(bytes.has_value(), "an expiry comes from a payload that decodes");
    const std::string payload(bytes->begin(), bytes->end());
    Require(ExpectedSeconds(payload) == expiry->ToUnixSeconds(), "the expiry is the payload's exp");
}

void CheckPayload(std::string_view payload)
{
    const std::vector<uint8_t> bytes(payload.begin(), payload.end());
    // The outer parts are fixed, so the input decides the payload alone and arbitrary bytes still
    // arrive in a well-formed token.
    const std::string token = "eyJhbGciOiJIUzI1NiJ9." + Encode(bytes) + ".c2lnbmF0dXJl";
    const std::optional<Platform::DateTime> expiry = JwtClaims::ReadExpiry(token);
    const std::optional<int64_t> seconds = ExpectedSeconds(payload);
    if (expiry) {
        Require(seconds == expiry->ToUnixSeconds(), "the expiry is the sealed payload's exp");
        return;
    }
    // Plain ASCII is always well-formed UTF-8: then only a claim beyond the last instant is none.
    const bool ascii = std::all_of(payload.begin(), payload.end(), [](char c) { return (c & 0x80) == 0; });
    if (ascii && seconds) Require(!Platform::DateTime::FromUnixSeconds(*seconds), "a readable exp is read");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view text = Casino::Fuzz::AsText(data, size);
    CheckToken(text);
    // The same bytes serve as a bare payload here, so an input that is plain JSON reaches the
    // claim reading without having to be valid base64url first.
    CheckPayload(text);
    CheckBase64(text);
    return 0;
}
