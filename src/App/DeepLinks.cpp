/*
 * Reads values out of a URL's query and removes the reset token from it. ReadQueryValue cuts the
 * query into pieces, takes the first with the wanted key, then decodes and trims its value; the
 * two Parse methods add their own limits on top. WithoutResetToken walks the raw query itself, but
 * shares KeyIs with the reader, so both agree on what counts as a token piece.
 */
#include "App/DeepLinks.h"

#include "Platform/Core/Text.h"
#include "Platform/Core/Utf16.h"

#include <vector>

namespace Casino::App {

namespace {

constexpr std::string_view kGameKey = "game";
constexpr std::string_view kTokenKey = "token";

int HexValue(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Percent-decoding as a browser's URI decoder does it: a "%" needs two hex digits, and the bytes
// must form UTF-8. "+" is not a space here.
std::optional<std::string> PercentDecode(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            out.push_back(text[i]);
            continue;
        }
        // An escape needs two more characters: in "a%4" the "%" is at 1 and 1 + 2 reaches the size
        // 3, so the whole text is refused.
        if (i + 2 >= text.size()) return std::nullopt;
        const int high = HexValue(text[i + 1]);
        const int low = HexValue(text[i + 2]);
        if (high < 0 || low < 0) return std::nullopt;
        // "%C3" gives 12 * 16 + 3 = 195, one byte of the output and not yet a character.
        out.push_back(static_cast<char>(high * 16 + low));
        i += 2;
    }
    // UTF-8 can only be checked once all escapes are decoded, since one character may be spread
    // over several, as in "%C3%A9".
    for (std::size_t at = 0; at < out.size();) {
        const Platform::Utf16::Sequence step = Platform::Utf16::DecodeAt(out, at);
        if (!step.Valid) return std::nullopt;
        at += step.ByteLength;
    }
    return out;
}

// The query's pieces: after the first "?", cut at the first "#", split on "&".
std::vector<std::string_view> QueryPieces(std::string_view url)
{
    std::vector<std::string_view> pieces;
    const std::size_t question = url.find('?');
    // A "?" at the very end counts as no query and gives no pieces.
    if (question == std::string_view::npos || question + 1 >= url.size()) return pieces;
    std::string_view query = url.substr(question + 1);
    if (const std::size_t hash = query.find('#'); hash != std::string_view::npos)
        query = query.substr(0, hash);
    while (true) {
        const std::size_t amp = query.find('&');
        // Empty pieces are kept here: "a=1&&b=2" gives "a=1", "" and "b=2". KeyIs refuses the
        // empty one later.
        pieces.push_back(query.substr(0, amp));
        if (amp == std::string_view::npos) break;
        query.remove_prefix(amp + 1);
    }
    return pieces;
}

// Compares the key as written, without decoding it. "token" without "=" and "=x" match nothing,
// while "token=" matches with an empty value.
bool KeyIs(std::string_view piece, std::string_view key)
{
    const std::size_t equals = piece.find('=');
    return equals != std::string_view::npos && equals > 0 && piece.substr(0, equals) == key;
}

} // namespace

std::optional<std::string> DeepLinks::ReadQueryValue(std::string_view url, std::string_view key)
{
    for (const std::string_view piece : QueryPieces(url)) {
        if (!KeyIs(piece, key)) continue;
        // Cuts at the first "=", so "token=a=b" reads as "a=b".
        std::optional<std::string> decoded = PercentDecode(piece.substr(piece.find('=') + 1));
        // The first matching piece decides: when it does not decode, a later piece with the same
        // key is not tried.
        if (!decoded) return std::nullopt;
        return std::string(Platform::Text::Trim(*decoded));
    }
    return std::nullopt;
}

std::optional<std::string> DeepLinks::ParseGameFromUrl(std::string_view url)
{
    std::optional<std::string> slug = ReadQueryValue(url, kGameKey);
    if (!slug || slug->empty() || slug->size() > kMaxSlugLength) return std::nullopt;
    // The slug is checked after decoding and trimming, so "%20dice" passes as "dice" but "a%2Fb"
    // fails on its "/".
    for (const char c : *slug) {
        const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        const bool digit = c >= '0' && c <= '9';
        if (!letter && !digit && c != '_' && c != '-') return std::nullopt;
    }
    return slug;
}

std::optional<std::string> DeepLinks::ParseResetTokenFromUrl(std::string_view url)
{
    std::optional<std::string> token = ReadQueryValue(url, kTokenKey);
    if (!token) return std::nullopt;
    // The limits apply to the UTF-16 length, not to the number of UTF-8 bytes.
    const std::size_t length = Platform::Utf16::Length(*token);
    if (length < kMinTokenLength || length > kMaxTokenLength) return std::nullopt;
    for (std::size_t at = 0; at < token->size();) {
        const Platform::Utf16::Sequence step = Platform::Utf16::DecodeAt(*token, at);
        // The ends are already trimmed, so this finds white space inside the token, such as a
        // decoded "%20".
        if (Platform::Text::IsWhiteSpace(step.CodePoint)) return std::nullopt;
        at += step.ByteLength;
    }
    return token;
}

// "/p?token=abc&game=dice#top" becomes "/p?game=dice#top", and "/p?token=abc" becomes "/p". Every
// token piece goes, not just the first, and the kept pieces stay encoded as they were.
std::string DeepLinks::WithoutResetToken(std::string_view url)
{
    const std::size_t question = url.find('?');
    if (question == std::string_view::npos) return std::string(url);
    std::string_view rest = url.substr(question + 1);
    std::string_view fragment;
    if (const std::size_t hash = rest.find('#'); hash != std::string_view::npos) {
        // The fragment keeps its "#", so it can be appended as it stands.
        fragment = rest.substr(hash);
        rest = rest.substr(0, hash);
    }
    std::string kept;
    bool dropped = false;
    while (true) {
        const std::size_t amp = rest.find('&');
        const std::string_view piece = rest.substr(0, amp);
        if (KeyIs(piece, kTokenKey)) {
            dropped = true;
        } else if (!piece.empty()) {
            if (!kept.empty()) kept.push_back('&');
            kept.append(piece);
        }
        if (amp == std::string_view::npos) break;
        rest.remove_prefix(amp + 1);
    }
    // The rebuilt query loses empty pieces, so a URL without a token is returned from the original
    // text instead.
    if (!dropped) return std::string(url);
    std::string out(url.substr(0, question));
    if (!kept.empty()) out.append("?").append(kept);
    out.append(fragment);
    return out;
}

} // namespace Casino::App
