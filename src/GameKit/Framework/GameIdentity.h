#pragma once

#include <optional>
#include <string>

namespace Casino::Client::Framework {

// Who the composed screen is for. Every field may be unset.
struct GameIdentity
{
    std::optional<std::string> Slug;
    // Shown upper-cased as the header title.
    std::optional<std::string> DisplayName;
    // An extra class on the screen root, for a game's own accent in the sheets.
    std::optional<std::string> AccentClass;
};

} // namespace Casino::Client::Framework
