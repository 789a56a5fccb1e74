#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Casino::Games::Baccarat {

// A record's text, empty for none: the records keep "none" apart from "" where the server does.
[[nodiscard]] inline std::string_view TextOf(const std::string& text)
{
    return text;
}
[[nodiscard]] inline std::string_view TextOf(const std::optional<std::string>& text)
{
    return text ? std::string_view(*text) : std::string_view();
}

} // namespace Casino::Games::Baccarat
