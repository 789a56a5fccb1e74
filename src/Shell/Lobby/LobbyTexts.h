#pragma once

#include "Shell/Lobby/CrashSnapshot.h"
#include "Shell/Lobby/LobbyRecords.h"
#include "ShellKit/IconGlyph.h"

#include "Feel/HeatTier.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace Casino::Shell {

// The lobby's fixed texts and the rules that pick them: badges, chip glyphs, counts, big-win
// lines, crash card texts and race panel lines. Stateless, so the screen and its tests share one
// reading of every rule.
class LobbyTexts
{
public:
    LobbyTexts() = delete;

    static constexpr std::string_view AllCategory = "__all";
    static constexpr std::array<std::string_view, 5> NewSlugs{"crazy_time", "dream_catcher", "jackpot_3patti",
                                                              "pai_gow_poker", "video_poker_jb"};
    static constexpr std::array<std::string_view, 5> HotSlugs{"teen_patti_dealer", "crash", "andar_bahar",
                                                              "mines", "ludo"};

    struct Badge
    {
        std::string_view Modifier; // "new", "live", "hot": the class "tile__badge--" + this
        std::string_view Text;
    };
    // NEW before LIVE before HOT; none for an empty slug or a tile that earns none.
    [[nodiscard]] static std::optional<Badge> BadgeFor(const GameSummary& tile);
    [[nodiscard]] static IconGlyph ChipGlyph(std::string_view categoryId);
    // "1 game", "0 games", "12 games".
    [[nodiscard]] static std::string GameCount(std::size_t count);
    // "All games", or the category's label + " games".
    [[nodiscard]] static std::string GridTitle(std::string_view label);
    // The notice of a tap on a locked tile (a game the catalogue lists but has switched off).
    static constexpr std::string_view LockedTitle = "Closed for now";
    [[nodiscard]] static std::string LockedBody(std::string_view title);

    // A crash point of the card's history with two decimals ("1.12" for the wire's "1.1200"); a
    // point that is no number stays as sent.
    [[nodiscard]] static std::string PointText(std::string_view point);
    // The big-win row: "12.5×" for a positive decimal multiplier, else none.
    [[nodiscard]] static std::optional<std::string> MultiplierText(std::string_view multiplier);
    // The currency's symbol (the active one when empty) and the amount with two decimals, or "—".
    [[nodiscard]] static std::string PayoutText(std::string_view amount, std::string_view currency);
    [[nodiscard]] static std::string WinnerText(std::string_view displayName);
    [[nodiscard]] static std::string WinGameText(const WinEntry& win);

    // The crash card's heat tier of a multiplier text; unreadable or none is Low.
    [[nodiscard]] static Client::Feel::HeatTier TierOf(const std::optional<std::string>& value);
    [[nodiscard]] static std::string_view HeroBadge(CrashPhase phase);
    [[nodiscard]] static std::string HeroStatus(CrashPhase phase, int32_t secondsToLock);

    // "RACE · LIVE NOW" / "RACE · STARTING SOON".
    [[nodiscard]] static std::string_view RaceKicker(bool running);
    // Metric and paid places joined by "  ·  "; empty when neither is known.
    [[nodiscard]] static std::string RaceLine(std::string_view metric, int32_t placesPaid);
    // "INR" + no-break space + the prize with two decimals in the current culture.
    [[nodiscard]] static std::string TopPrizeText(std::string_view prize);
    // The server's ISO time as "d MMM HH:mm" in the device's zone and culture; "—" when unreadable.
    [[nodiscard]] static std::string ShortTime(const std::optional<std::string>& iso);

    // The player bar's id line: "GUEST", "PLAYER 42", or "—" for a player without a known id.
    [[nodiscard]] static std::string PlayerId(bool guest, int32_t userId);

    [[nodiscard]] static std::string Copyright(int year);
};

} // namespace Casino::Shell
