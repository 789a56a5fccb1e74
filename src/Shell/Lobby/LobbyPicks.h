#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace Casino::Shell {

// The player's favourite and recently opened games, kept in stored settings as slugs joined with
// ",". The stored text is the player's file and may be anything: an item that cannot be a slug is
// dropped, duplicates count once, and neither list grows past its cap, so a damaged file never
// breaks the lobby. Slugs the catalogue lacks are kept (the rails skip them). Main thread.
class LobbyPicks
{
public:
    static constexpr std::string_view FavouritesKey = "casino.lobby.favourites";
    static constexpr std::string_view RecentKey = "casino.lobby.recent";
    static constexpr std::size_t MaxRecent = 10;
    // Well above the catalogue's 56 games; only a damaged file reaches it.
    static constexpr std::size_t MaxFavourites = 128;
    static constexpr std::size_t MaxSlugLength = 64;

    // Reads both lists from the shared stored settings.
    void Read();
    // Adds or removes the slug and saves; returns whether it is a favourite now. An empty slug
    // changes nothing (false).
    bool ToggleFavourite(std::string_view slug);
    // Moves or puts the slug in front, keeps MaxRecent and saves; nothing for an empty slug.
    void RecordRecent(std::string_view slug);

    [[nodiscard]] bool IsFavourite(std::string_view slug) const;
    // In the order they were added.
    [[nodiscard]] const std::vector<std::string>& Favourites() const { return _favourites; }
    // Newest first.
    [[nodiscard]] const std::vector<std::string>& Recent() const { return _recent; }

    // The stored text's items in order: empty and non-slug items dropped, duplicates after the
    // first dropped, at most cap items.
    [[nodiscard]] static std::vector<std::string> Parse(std::string_view text, std::size_t cap);
    // Lower-case letters, digits and "_", 1 to MaxSlugLength long: what the catalogue's slugs are.
    [[nodiscard]] static bool IsSlug(std::string_view item);
    [[nodiscard]] static std::string Join(const std::vector<std::string>& items);

private:
    void Store(std::string_view key, const std::vector<std::string>& items);

    std::vector<std::string> _favourites;
    std::vector<std::string> _recent;
};

} // namespace Casino::Shell
