#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace Casino::Games::NumberGuess {

// The number guess screen's own words that need no money formatting: status and figure lines,
// the miss line, the echo notice, price labels and the error table. Stateless.
class NumberGuessTexts
{
public:
    NumberGuessTexts() = delete;

    static constexpr std::string_view kTapDraw = "TAP DRAW";
    static constexpr std::string_view kPickYourNumbers = "PICK YOUR NUMBERS";
    static constexpr std::string_view kDrawing = "DRAWING…";
    static constexpr std::string_view kDraw = "DRAW";
    static constexpr std::string_view kNoDraw = "—";
    static constexpr std::string_view kPickAtLeastOne = "Pick at least one number.";
    static constexpr std::string_view kNothingToRepeat = "No settled bet on this screen yet to repeat.";
    static constexpr std::string_view kNotEnoughDemo = "Not enough demo credits for this bet.";
    static constexpr std::string_view kNotEnoughBalance = "Not enough balance for this bet.";
    static constexpr std::string_view kAPlayer = "A player";
    static constexpr std::string_view kHitGlyph = "✓";
    static constexpr std::string_view kHitWord = "HIT";
    static constexpr std::string_view kMissGlyph = "✕";
    static constexpr std::string_view kMissWord = "MISS";
    static constexpr std::string_view kGhostGlyph = "·";
    static constexpr std::string_view kGhostWord = "LAST";
    static constexpr std::string_view kPricePrefix = "picks_";

    // "At most 95 numbers — a fuller board cannot win money."
    [[nodiscard]] static std::string TooManyPicks();
    // A number in two digits, "07".
    [[nodiscard]] static std::string Two(int32_t number);
    // "3 PICKS · WIN 3%"; empty for no picks.
    [[nodiscard]] static std::string Chance(int32_t picks);
    // "17 IS IN YOUR SET".
    [[nodiscard]] static std::string HitLine(int32_t drawn);
    // The drawn number and its distance to the nearest pick: "65 · 1 AWAY FROM A PICK",
    // "40 · 23 AWAY FROM A PICK", or "d · NOT IN YOUR SET" for no picks.
    [[nodiscard]] static std::string MissLine(int32_t drawn, std::span<const int32_t> picks);
    // "PAST DRAW · k PICKS".
    [[nodiscard]] static std::string PastDraw(int32_t picks);
    // The notice for a bet the server settled on other numbers than the board sent.
    [[nodiscard]] static std::string EchoMismatch(int32_t sentCount, int32_t settledCount);
    // "picks_5".
    [[nodiscard]] static std::string PriceLabel(int32_t picks);
    // "LAST PAID 19.60× ON 5 PICKS" from a multiplier already in two decimals.
    [[nodiscard]] static std::string PaidMemory(std::string_view multiplierTwoPlaces, int32_t picks);
    // The text for a failed bet's code and the server's message.
    [[nodiscard]] static std::string Describe(std::string_view code,
                                              const std::optional<std::string>& message);
};

} // namespace Casino::Games::NumberGuess
