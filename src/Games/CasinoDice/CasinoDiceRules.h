#pragma once

#include "Platform/Core/Decimal.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Casino::Games::CasinoDice {

// The casino dice screen's decisions that need no element: the stake rule, the error texts, the
// to-win projection, the face pair and the tight-layout rule. Stateless; the screen keeps the state
// and paints. A balance that is not known yet is none, never zero: it caps no stake.
class CasinoDiceRules
{
public:
    CasinoDiceRules() = delete;

    static const Platform::Decimal MinStake;     // 10
    static const Platform::Decimal DefaultStake; // 100
    static const Platform::Decimal StakeStep;    // 10
    static const Platform::Decimal QuickAdd;     // 100

    static constexpr std::string_view kPickAMarket = "PICK A MARKET";
    static constexpr std::string_view kPickFirst = "Pick a market first.";
    static constexpr std::string_view kNotEnoughBalance = "Not enough balance for this bet.";
    static constexpr std::string_view kNotEnoughDemoCredits = "Not enough demo credits for this bet.";
    static constexpr std::string_view kToWin = "TO WIN";
    static constexpr std::string_view kNoFigure = "\u2014";
    static constexpr std::string_view kYourLastRoll = "YOUR LAST ROLL";
    static constexpr std::string_view kExampleRoll = "EXAMPLE ROLL \u00b7 NOT A RESULT";

    // Raised to the minimum, lowered to a known balance of at least the minimum, cut (not
    // rounded) to cents. This game knows no maximum stake.
    [[nodiscard]] static Platform::Decimal ClampStake(const Platform::Decimal& value,
                                                      const std::optional<Platform::Decimal>& balance);
    // The text of a failed roll.
    [[nodiscard]] static std::string Describe(std::string_view code,
                                              const std::optional<std::string>& message);
    // "3 · 4".
    [[nodiscard]] static std::string FacePair(int32_t d1, int32_t d2);

    struct ToWinLine
    {
        std::string Label;
        // None: the value reads "—".
        std::optional<Platform::Decimal> Value;
    };
    // A published price that reads above 0 wins ("TO WIN · PAYS 1.94x"), else the multiplier last
    // paid on the cell ("TO WIN · LAST PAID 1.94×"), else nothing to project. The value is
    // stake × multiplier cut to cents.
    [[nodiscard]] static ToWinLine ToWin(const Platform::Decimal& stake,
                                         const std::optional<std::string>& price,
                                         const std::optional<Platform::Decimal>& lastPaid);

    // Whether the layout stays or becomes tight: with no positive height or need, as it is; when
    // tight, until the height fits the need measured before tightening; otherwise when it no
    // longer fits the need.
    [[nodiscard]] static bool MustTighten(float available, float need, bool tight, float looseNeed);
};

} // namespace Casino::Games::CasinoDice
