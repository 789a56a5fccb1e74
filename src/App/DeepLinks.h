#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Casino::App {

// The two links a web page URL may carry into the app: "?game=<slug>" opens a game once the
// lobby's catalogue has loaded, "?token=<code>" opens the password reset form. Pure functions.
class DeepLinks
{
public:
    DeepLinks() = delete;

    static constexpr std::size_t kMaxSlugLength = 64;
    static constexpr std::size_t kMinTokenLength = 16;
    static constexpr std::size_t kMaxTokenLength = 200;

    // The first "key=value" piece of the query (after the first "?", before the first "#", split
    // on "&") whose key equals `key` exactly, percent-decoded ("+" stays "+") and trimmed. None
    // for an empty URL, no query, no match, or a matching value that does not decode to UTF-8.
    [[nodiscard]] static std::optional<std::string> ReadQueryValue(std::string_view url,
                                                                   std::string_view key);

    // "game": 1 to 64 ASCII letters, digits, "_" or "-"; anything else is none.
    [[nodiscard]] static std::optional<std::string> ParseGameFromUrl(std::string_view url);
    // "token": 16 to 200 characters without white space; anything else is none.
    [[nodiscard]] static std::optional<std::string> ParseResetTokenFromUrl(std::string_view url);

    // The URL without its "token" pieces, so a reset code does not stay in the address bar or the
    // browser history once it has been read; the URL unchanged when it carries none.
    [[nodiscard]] static std::string WithoutResetToken(std::string_view url);
};

} // namespace Casino::App
