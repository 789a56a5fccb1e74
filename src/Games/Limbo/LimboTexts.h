#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Casino::Games::Limbo {

// The limbo screen's own words, and the error texts of its client's codes. Pure.
class LimboTexts
{
public:
    static constexpr std::string_view NameYourTarget = "NAME YOUR TARGET";
    static constexpr std::string_view Drawing = "DRAWING\u2026";
    static constexpr std::string_view Roll = "ROLL";
    static constexpr std::string_view Cleared = "CLEARED";
    static constexpr std::string_view Missed = "MISSED";
    static constexpr std::string_view OverGlyph = "\u25B2";
    static constexpr std::string_view UnderGlyph = "\u25BC";
    static constexpr std::string_view NoFigure = "\u2014";
    static constexpr std::string_view NotEnoughBalance = "Not enough balance for this bet.";
    static constexpr std::string_view NotEnoughCredits = "Not enough demo credits for this bet.";
    static constexpr std::string_view KeypadTitle = "TARGET MULTIPLIER";
    static constexpr std::string_view KeypadNote =
        "Name the multiplier you are aiming at. The draw pays your stake times this number if it "
        "reaches it, and misses entirely if it does not.";
    static constexpr std::string_view Cancel = "CANCEL";
    static constexpr std::string_view SetTarget = "SET TARGET";

    // For "stake_out_of_range", "invalid_selection", "validation_error" and the three demo
    // refusals a non-empty server message is shown as sent; else the code's own text.
    [[nodiscard]] static std::string Describe(std::string_view code,
                                              const std::optional<std::string>& message);
    [[nodiscard]] static std::string Describe(std::string_view code);

    // Targets arrive formatted ("2.00"), amounts as the screen writes them.
    [[nodiscard]] static std::string TargetCaption(std::string_view target);
    [[nodiscard]] static std::string StepHint(std::string_view step);
    [[nodiscard]] static std::string StatusOver(std::string_view target, std::string_view payoutAmount);
    [[nodiscard]] static std::string StatusUnder(std::string_view target);
    [[nodiscard]] static std::string CapNotice(std::string_view target, std::string_view ceilingAmount);
    // Empty without history.
    [[nodiscard]] static std::string Trend(int32_t reached, int32_t held, std::string_view target);
};

} // namespace Casino::Games::Limbo
