/*
 * Turns the two stored texts into lists and writes a list back after each change to it. Read fills
 * both through Parse, and the changing methods work on the lists in memory and pass the whole list
 * to Store. Read therefore has to run before the first change, or that change would replace the
 * stored list with one holding little more than the new slug.
 */
#include "Shell/Lobby/LobbyPicks.h"

#include "Platform/Core/Log.h"
#include "Platform/Store/StoredSettings.h"

#include <algorithm>

namespace Casino::Shell {

namespace {

bool Holds(const std::vector<std::string>& items, std::string_view slug)
{
    return std::find(items.begin(), items.end(), slug) != items.end();
}

} // namespace

bool LobbyPicks::IsSlug(std::string_view item)
{
    if (item.empty() || item.size() > MaxSlugLength) return false;
    return std::all_of(item.begin(), item.end(),
                       [](char c) { return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_'; });
}

std::vector<std::string> LobbyPicks::Parse(std::string_view text, std::size_t cap)
{
    std::vector<std::string> items;
    std::size_t start = 0;
    // Using <= lets a trailing comma yield one last empty item, which IsSlug rejects. The cap
    // counts accepted items only: "crash,,Mines,crash,ludo" with cap 2 gives crash and ludo, as
    // the empty, upper-case and repeated items take no place.
    while (start <= text.size() && items.size() < cap) {
        const std::size_t comma = text.find(',', start);
        const std::size_t end = comma == std::string_view::npos ? text.size() : comma;
        const std::string_view item = text.substr(start, end - start);
        if (IsSlug(item) && !Holds(items, item)) items.emplace_back(item);
        if (comma == std::string_view::npos) break;
        start = comma + 1;
    }
    return items;
}

// The reverse of Parse for valid slugs: they cannot contain a comma, so no escaping is needed. An
// empty list gives an empty text.
std::string LobbyPicks::Join(const std::vector<std::string>& items)
{
    std::string text;
    for (const std::string& item : items) {
        if (!text.empty()) text += ',';
        text += item;
    }
    return text;
}

void LobbyPicks::Read()
{
    const Platform::StoredSettings& settings = Platform::StoredSettings::Shared();
    _favourites = Parse(settings.GetString(FavouritesKey), MaxFavourites);
    _recent = Parse(settings.GetString(RecentKey), MaxRecent);
}

bool LobbyPicks::IsFavourite(std::string_view slug) const
{
    return Holds(_favourites, slug);
}

bool LobbyPicks::ToggleFavourite(std::string_view slug)
{
    if (slug.empty()) return false;
    const auto found = std::find(_favourites.begin(), _favourites.end(), slug);
    const bool now = found == _favourites.end();
    if (now) {
        _favourites.emplace_back(slug);
        // The oldest favourite gives way rather than the list growing without end.
        if (_favourites.size() > MaxFavourites) _favourites.erase(_favourites.begin());
    } else {
        _favourites.erase(found);
    }
    Store(FavouritesKey, _favourites);
    return now;
}

void LobbyPicks::RecordRecent(std::string_view slug)
{
    if (slug.empty()) return;
    if (const auto found = std::find(_recent.begin(), _recent.end(), slug); found != _recent.end())
        _recent.erase(found);
    // The old entry was removed above, so a replayed game moves to the front and the list does not
    // grow; only a new slug can push the last one out.
    _recent.emplace(_recent.begin(), slug);
    if (_recent.size() > MaxRecent) _recent.resize(MaxRecent);
    Store(RecentKey, _recent);
}

void LobbyPicks::Store(std::string_view key, const std::vector<std::string>& items)
{
    Platform::StoredSettings& settings = Platform::StoredSettings::Shared();
    settings.SetString(key, Join(items));
    // A failed save is only logged: the list in memory keeps the change, and the callers report it
    // as done.
    if (!settings.Save()) Platform::Log::Warning("[lobby] could not save " + std::string(key));
}

} // namespace Casino::Shell
