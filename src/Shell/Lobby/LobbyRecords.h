#pragma once

#include "Platform/Core/DateTime.h"

#include <cstdint>
#include <optional>
#include <string>

// What the lobby data hands the lobby screen: plain records without behaviour, built by the
// data source from the server's catalogue, wins and races.
namespace Casino::Shell {

// One lobby tile.
struct GameSummary
{
    // Never empty in a built catalogue.
    std::string Slug;
    // The display name, else the slug.
    std::string Title;
    // The game's kind, else "__all".
    std::string CategoryId;
    // Left none by the data source: the screen derives badges itself.
    std::optional<std::string> Badge;
    // Left none by the data source; nothing reads it yet.
    std::optional<std::string> Figure;
    // The catalogue entry is not enabled.
    bool Locked = false;
};

// One category chip: "__all" or a game kind, and the chip's text.
struct CategorySummary
{
    std::string Id;
    std::string Label;
};

// One row of the wins feed.
struct WinEntry
{
    // Given when the entry is adopted (1, 2, 3 ... per data object): newer entries have larger ids.
    int64_t Id = 0;
    // As sent; may be empty.
    std::string DisplayName;
    std::string GameSlug;
    // The catalogue's title of the game, else the slug in title case; none for an empty slug.
    std::optional<std::string> GameTitle;
    // The payout as the server's decimal text.
    std::string Amount;
    // The server's decimal text; may be empty.
    std::string Multiplier;
    // A currency code as sent; may be empty.
    std::string Currency;
    Platform::DateTime At;
};

// The featured wagering race.
struct LobbyRace
{
    int64_t Id = 0;
    // Never empty: a race without a name is never featured.
    std::string Name;
    // The server's state, e.g. "running".
    std::string State;
    // "turnover", "weighted_turnover" or another ranking metric.
    std::string Metric;
    // The server's ISO texts, none when absent.
    std::optional<std::string> EndsAt;
    std::optional<std::string> StartsAt;
    // The first prize as the server's decimal text, none when absent.
    std::optional<std::string> TopPrize;
    // The number of prize places (the length of the prize list).
    int32_t PlacesPaid = 0;
};

} // namespace Casino::Shell
