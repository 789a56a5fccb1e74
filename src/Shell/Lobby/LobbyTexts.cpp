/*
 * Turns lobby records and server texts into the words, figures, badges and glyphs on screen. The
 * methods keep no state; decimal texts mostly go through DecimalOf, which reads them with the
 * invariant culture, and each method chooses its own fallback when that fails. Input that is
 * missing or unreadable therefore ends as a dash, a neutral phrase, the raw text or no value. Only
 * the short time depends on the player's culture and local offset.
 */
#include "Shell/Lobby/LobbyTexts.h"

#include "Feel/Motion/MultiplierHeat.h"
#include "Models/Currencies.h"
#include "Models/Money.h"
#include "Platform/Async/Clock.h"
#include "Platform/Core/Culture.h"
#include "Platform/Core/DateTime.h"
#include "Platform/Core/Decimal.h"

#include <algorithm>
#include <span>
#include <stdexcept>

namespace Casino::Shell {

namespace {

constexpr std::string_view kDash = "—";
constexpr std::string_view kDot = "  ·  ";
constexpr std::string_view kTimes = "×";
constexpr std::string_view kNoBreakSpace = "\u00A0";
constexpr std::string_view kShortTimeFormat = "d MMM HH:mm";
constexpr std::string_view kProduct = "Zorvan";

bool Contains(std::span<const std::string_view> list, std::string_view slug)
{
    return std::find(list.begin(), list.end(), slug) != list.end();
}

// An empty text and one that does not parse give the same empty result, so callers need one test
// for both. The invariant culture keeps "." the decimal point on a device whose own language uses
// a comma.
std::optional<Platform::Decimal> DecimalOf(std::string_view text)
{
    if (text.empty()) return std::nullopt;
    return Platform::Decimal::TryParse(text, Platform::NumberStyles::Number, &Platform::Culture::Invariant());
}

} // namespace

std::optional<LobbyTexts::Badge> LobbyTexts::BadgeFor(const GameSummary& tile)
{
    if (tile.Slug.empty()) return std::nullopt;
    // A tile gets one badge at most, and the order of the tests ranks them: a new game of kind
    // "round" shows NEW, not LIVE, and a live one that is also on the hot list shows LIVE.
    if (Contains(NewSlugs, tile.Slug)) return Badge{"new", "NEW"};
    if (tile.CategoryId == "round") return Badge{"live", "LIVE"};
    if (Contains(HotSlugs, tile.Slug)) return Badge{"hot", "HOT"};
    return std::nullopt;
}

IconGlyph LobbyTexts::ChipGlyph(std::string_view categoryId)
{
    if (categoryId == "round") return IconGlyph::Live;
    if (categoryId == "instant") return IconGlyph::Bolt;
    if (categoryId == "seated") return IconGlyph::Seat;
    if (categoryId == "arena") return IconGlyph::Trophy;
    if (categoryId == "slot") return IconGlyph::Slots;
    if (categoryId == "table") return IconGlyph::Table;
    // Also serves "__all" and any kind without a glyph of its own.
    return IconGlyph::Play;
}

std::string LobbyTexts::GameCount(std::size_t count)
{
    return std::to_string(count) + (count == 1 ? " game" : " games");
}

std::string LobbyTexts::GridTitle(std::string_view label)
{
    if (label.empty()) return "All games";
    return std::string(label) + " games";
}

std::string LobbyTexts::LockedBody(std::string_view title)
{
    return std::string(title) + " is not open for play right now.";
}

// Drops trailing zeros, so "2.50" gives "2.5×" and "3.00" gives "3×". Zero, negative and
// unreadable values give none, and WinGameText then leaves the multiplier out.
std::optional<std::string> LobbyTexts::MultiplierText(std::string_view multiplier)
{
    const std::optional<Platform::Decimal> value = DecimalOf(multiplier);
    if (!value || *value <= Platform::Decimal::Zero) return std::nullopt;
    return value->ToString("0.##", &Platform::Culture::Invariant()) + std::string(kTimes);
}

// Always two decimals, unlike MultiplierText: "1.2800" gives "1.28" and "2" gives "2.00".
// Unreadable text is passed on unchanged.
std::string LobbyTexts::PointText(std::string_view point)
{
    const std::optional<Platform::Decimal> value = DecimalOf(point);
    if (!value) return std::string(point);
    return value->ToString("0.00", &Platform::Culture::Invariant());
}

std::string LobbyTexts::PayoutText(std::string_view amount, std::string_view currency)
{
    // A payout without a currency takes the symbol of the active one.
    const std::string symbol =
        Models::Currencies::Symbol(currency.empty() ? Models::Currencies::Active() : currency);
    const std::optional<Platform::Decimal> value = DecimalOf(amount);
    // The symbol stays in front of the dash when the amount is missing; "1234.5" would give the
    // symbol and "1,234.50".
    if (!value) return symbol + std::string(kDash);
    return symbol + value->ToString("N2", &Platform::Culture::Invariant());
}

std::string LobbyTexts::WinnerText(std::string_view displayName)
{
    return displayName.empty() ? std::string("Someone") : std::string(displayName);
}

std::string LobbyTexts::WinGameText(const WinEntry& win)
{
    // A title that is absent or empty becomes "a game", so the line still reads when only the
    // multiplier is known. "Crash" with "2.50" gives "Crash  ·  2.5×".
    std::string text = win.GameTitle && !win.GameTitle->empty() ? *win.GameTitle : std::string("a game");
    if (const std::optional<std::string> multiplier = MultiplierText(win.Multiplier))
        text += std::string(kDot) + *multiplier;
    return text;
}

Client::Feel::HeatTier LobbyTexts::TierOf(const std::optional<std::string>& value)
{
    const std::optional<Platform::Decimal> number = value ? DecimalOf(*value) : std::nullopt;
    // Missing or unreadable text is ranked as zero, so a tier always comes back.
    return Client::Feel::MultiplierHeat::TierOf(number.value_or(Platform::Decimal::Zero));
}

std::string_view LobbyTexts::HeroBadge(CrashPhase phase)
{
    switch (phase) {
    case CrashPhase::Betting:
        return "OPEN";
    case CrashPhase::Starting:
    case CrashPhase::Flying:
        return "LIVE";
    case CrashPhase::Crashed:
        return "ENDED";
    // These phases are listed rather than left to a default, so a compiler that checks enum
    // switches can point out a phase added later. RefreshHero hides the badge in three of them,
    // which leaves Waiting as the one that shows "NEXT".
    case CrashPhase::Connecting:
    case CrashPhase::Waiting:
    case CrashPhase::Invitation:
    case CrashPhase::Stale:
        break;
    }
    return "NEXT";
}

std::string LobbyTexts::HeroStatus(CrashPhase phase, int32_t secondsToLock)
{
    switch (phase) {
    case CrashPhase::Connecting:
        return "Connecting to the table";
    case CrashPhase::Waiting:
        return "Waiting for the next round";
    case CrashPhase::Betting:
        // With 1 or more seconds left the count is shown; at 0 or below the text changes to "Bets
        // closing", so "0s" never appears.
        return secondsToLock >= 1 ? "Bets close in " + std::to_string(secondsToLock) + "s" : "Bets closing";
    case CrashPhase::Starting:
        return "Round starting";
    case CrashPhase::Flying:
        return "Round in flight — cash out before it stops";
    case CrashPhase::Crashed:
        return "Crashed. Next round shortly";
    case CrashPhase::Invitation:
        return "Rounds run around the clock — sign in to play";
    case CrashPhase::Stale:
        break;
    }
    // Stale leaves the switch to reach this line, which also gives the function a result for a
    // value outside the enum.
    return "Reconnecting to the table";
}

std::string_view LobbyTexts::RaceKicker(bool running)
{
    return running ? "RACE · LIVE NOW" : "RACE · STARTING SOON";
}

// Joins up to two parts and sets the dot only when both exist. "turnover" with 10 places gives
// "Ranks total wagering  ·  10 places paid"; an unknown metric with 1 place gives "1 place paid";
// neither gives an empty line.
std::string LobbyTexts::RaceLine(std::string_view metric, int32_t placesPaid)
{
    std::string line;
    if (metric == "weighted_turnover")
        line = "Ranks weighted wagering";
    else if (metric == "turnover")
        line = "Ranks total wagering";
    if (placesPaid > 0) {
        if (!line.empty()) line += kDot;
        line += std::to_string(placesPaid) + (placesPaid == 1 ? " place paid" : " places paid");
    }
    return line;
}

std::string LobbyTexts::TopPrizeText(std::string_view prize)
{
    // The race board pays in rupees whatever the wallet's currency, so the prefix stays fixed.
    return "INR" + std::string(kNoBreakSpace) + Models::Money::FromServer(prize).ToDisplay(nullptr, 2);
}

std::string LobbyTexts::ShortTime(const std::optional<std::string>& iso)
{
    if (!iso || iso->empty()) return std::string(kDash);
    const std::optional<Platform::DateTime> at = Platform::DateTime::TryParseIso(*iso);
    if (!at) return std::string(kDash);
    try {
        return at->ToString(kShortTimeFormat, &Platform::Culture::Current(),
                            Platform::Clock::Current().LocalOffsetMinutes());
    } catch (const std::out_of_range&) {
        return std::string(kDash);
    }
}

std::string LobbyTexts::PlayerId(bool guest, int32_t userId)
{
    if (guest) return "GUEST";
    // Ids start at 1 here: zero or a negative number is treated as not known and shown as a dash.
    if (userId <= 0) return "PLAYER " + std::string(kDash);
    return "PLAYER " + std::to_string(userId);
}

std::string LobbyTexts::Copyright(int year)
{
    return "© " + std::to_string(year) + " " + std::string(kProduct) + ". All rights reserved.";
}

} // namespace Casino::Shell
