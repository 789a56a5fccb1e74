#pragma once

#include <array>
#include <string>
#include <string_view>

// What the three virtual sports share: their boards' cells and tabs, published prices, settlement,
// texts and art. Each sport keeps its own board, feed, outcome rules and screen in its folder under
// src/Games (VirtualCricket, VirtualKabaddi, VirtualFootball). Main thread only.
namespace Casino::Games::VirtualSports {

// One sport's names: the catalogue slug its server, registry row and warnings use, the class
// prefix of its layout ("<prefix>__result--won", "<prefix>__gloss") and its folder.
struct Sport
{
    std::string_view Slug;
    std::string_view Prefix;
    std::string_view Folder;

    // The registry's layout document for the sport: "<Folder>/<Folder>Screen".
    [[nodiscard]] std::string LayoutPath() const
    {
        std::string path(Folder);
        path += '/';
        path += Folder;
        path += "Screen";
        return path;
    }
};

inline constexpr Sport kCricket{"virtual_cricket", "vc", "VirtualCricket"};
inline constexpr Sport kKabaddi{"virtual_kabaddi", "vk", "VirtualKabaddi"};
inline constexpr Sport kFootball{"virtual_football", "vf", "VirtualFootball"};

inline constexpr std::array<Sport, 3> kSports{kCricket, kKabaddi, kFootball};

// The sport of a slug (exact, as the wire spells it), or null.
[[nodiscard]] constexpr const Sport* FindSport(std::string_view slug)
{
    for (const Sport& sport : kSports)
        if (sport.Slug == slug) return &sport;
    return nullptr;
}

} // namespace Casino::Games::VirtualSports
