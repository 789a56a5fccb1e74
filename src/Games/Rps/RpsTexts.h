#pragma once

#include "Feel/Dress/GameIcon.h"
#include "Games/Rps/RpsRecords.h"
#include "Platform/Core/Decimal.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace Casino::Client::Feel {
class AmountTexts;
}

namespace Casino::Games::Rps {

// The screen's own words: throw names and glyphs, round lines, verdicts, the tally, the fairness
// line and the failure table. Pure; every comparison of throws and words is ordinal.
class RpsTexts
{
public:
    static constexpr std::string_view PickPrompt = "PICK A MARKET AND A THROW";
    static constexpr std::string_view CountingIn = "COUNTING IN\u2026";
    static constexpr std::string_view PushStatus = "TIE \u2014 STAKE RETURNED";
    static constexpr std::string_view WinStatusPrefix = "YOU WIN \u2014 ";
    static constexpr std::string_view LossStatus = "THE HOUSE TAKES IT";
    static constexpr std::string_view GhostPrefix = "LAST THROW  \u00b7  ";
    static constexpr std::string_view NoDemoCredits = "Not enough demo credits for this bet.";
    static constexpr std::string_view NoBalance = "Not enough balance for this bet.";
    static constexpr std::string_view DefaultAlgo = "hmac-v1";
    static constexpr std::string_view PushGlyph = "=";
    static constexpr std::string_view WonGlyph = "\u2713";
    static constexpr std::string_view LostGlyph = "\u2715";

    // "✊", "✋", "✌", else "?".
    [[nodiscard]] static std::string_view ThrowGlyph(std::string_view throwName) noexcept;
    // Paper, Scissors, else Rock.
    [[nodiscard]] static Client::Feel::GameIcon ThrowIcon(std::string_view throwName) noexcept;
    // The status line's name: "ROCK", "PAPER", "SCISSORS", else "—".
    [[nodiscard]] static std::string_view ThrowName(std::string_view throwName) noexcept;
    // The arena corner's name: as ThrowName, but empty for anything else.
    [[nodiscard]] static std::string_view CornerName(std::string_view throwName) noexcept;

    // Per round word ("win", "loss", "tie"; anything else reads "—", no modifier, no class).
    [[nodiscard]] static std::string_view RoundPhrase(std::string_view word) noexcept;
    [[nodiscard]] static std::string_view StatusModifier(std::string_view word) noexcept;
    [[nodiscard]] static std::string_view VerdictWord(std::string_view word) noexcept;
    // "is-win", "is-loss", "is-tie", else empty: the class of the arena, the duel and a pip. A word
    // the screen does not know never becomes a class.
    [[nodiscard]] static std::string_view VerdictClass(std::string_view word) noexcept;

    // "ROUND i+1 OF drawn  ·  " when two or more rounds were drawn, then "MINE v THEIRS  ·  " and
    // the round phrase.
    [[nodiscard]] static std::string RoundLine(int32_t index, int32_t drawn, std::string_view mine,
                                               std::string_view theirs, std::string_view word);
    // The provably-fair line of a settled bet.
    [[nodiscard]] static std::string FairnessLine(const RpsFairness& fairness);
    // "SAME ×3" while per-round is on, else "PER ROUND".
    [[nodiscard]] static std::string_view ToggleLabel(bool perRound) noexcept;
    // "deal-return": "PAYS UP TO " + the published price, else the last win's multiplier on this
    // market, else the promise of a return at settlement.
    [[nodiscard]] static std::string DealReturn(const std::optional<std::string>& price,
                                                const std::optional<Platform::Decimal>& paid);
    // A market row's note: the published price, else the last win's multiplier + "×", else empty.
    [[nodiscard]] static std::string MarketNote(const std::optional<std::string>& price,
                                                const std::optional<Platform::Decimal>& paid);
    // "LAST n  ·  w WON  ·  p PUSHED  ·  l LOST", with "  ·  " + the signed net only when every
    // entry has a stake; empty for no entries.
    [[nodiscard]] static std::string Tally(std::span<const RpsHistoryEntry> entries,
                                           const Client::Feel::AmountTexts& amounts);
    // The first row's line ("A player" for an empty name), or none without rows.
    [[nodiscard]] static std::optional<std::string> SocialLine(std::span<const RpsFeedRow> rows,
                                                               const Client::Feel::AmountTexts& amounts);
    // A frequency bar's width in percent: count × 100 / total, 0 for no total.
    [[nodiscard]] static float Percent(int32_t count, int32_t total) noexcept;
    // The failure table: the server's message for a refused stake, selection or bet when it has
    // one; a fixed text otherwise.
    [[nodiscard]] static std::string Describe(std::string_view code,
                                              const std::optional<std::string>& message);
};

} // namespace Casino::Games::Rps
