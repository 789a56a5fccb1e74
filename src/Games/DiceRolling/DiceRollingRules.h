#pragma once

#include "Platform/Core/Decimal.h"

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace Casino::Games::DiceRolling {

// The percentile dice decisions that need no element: lines in hundredths and their texts, the
// mode ranges, winning values and chance, the published price of a line, the profit preview and
// the stake rule. Stateless; the screen keeps the selection and paints.
//
// The balance is optional: until it has been read (or when reading it failed) it is unknown, not
// zero, and an unknown balance limits no stake.
class DiceRollingRules
{
public:
    DiceRollingRules() = delete;

    static constexpr std::string_view ModeUnder = "under";
    static constexpr std::string_view ModeOver = "over";
    static constexpr int32_t UnderMin = 1;
    static constexpr int32_t UnderMax = 9500;
    static constexpr int32_t OverMin = 499;
    static constexpr int32_t OverMax = 9998;
    static constexpr int32_t Rolls = 10000;
    static constexpr int32_t CoarseStep = 100;
    static constexpr int32_t DefaultTarget = 5000;
    static constexpr std::size_t TrendCapacity = 12;
    static constexpr std::string_view PriceKeyPrefix = "under_";

    static const Platform::Decimal MinStake;     // 10
    static const Platform::Decimal DefaultStake; // 100
    static const Platform::Decimal StakeStep;    // 10
    static const Platform::Decimal QuickAdd;     // 100

    using PriceMap = std::map<std::string, std::string, std::less<>>;

    // 5000 -> "50.00", 507 -> "5.07", 1 -> "0.01"; a negative value writes as 0.
    [[nodiscard]] static std::string FormatTarget(int32_t hundredths);
    // The hundredths of a roll or line text, -1 when it does not read.
    [[nodiscard]] static int32_t ParseHundredths(std::optional<std::string_view> text) noexcept;
    [[nodiscard]] static bool IsOver(std::string_view mode) noexcept { return mode == ModeOver; }
    // Into the mode's range: "under" 1..9500, "over" 499..9998 (any mode but "over" is "under").
    [[nodiscard]] static int32_t ClampTarget(std::string_view mode, int32_t hundredths) noexcept;
    // The rolls that win: t under t, 9999 - t over t (the line itself loses both ways).
    [[nodiscard]] static int32_t WinningValues(std::string_view mode, int32_t target) noexcept;
    // "50.00%" for 5000 winning values.
    [[nodiscard]] static std::string ChanceText(int32_t winningValues);
    // "4,999": the count with invariant thousands groups.
    [[nodiscard]] static std::string CountText(int32_t count);
    // The published key of a line: "under_" and its winning values as hundredths, in both modes.
    [[nodiscard]] static std::string PriceKey(std::string_view mode, int32_t target);
    // The line's published multiplier text; none for an empty map, winning values outside
    // 1..9500, or an absent key.
    [[nodiscard]] static std::optional<std::string>
    PublishedMultiplier(const PriceMap& prices, std::string_view mode, int32_t target);
    // "1.98x", or none.
    [[nodiscard]] static std::optional<std::string>
    PublishedPriceLabel(const PriceMap& prices, std::string_view mode, int32_t target);
    // The profit a win would bring at that price: stake x price cut to four places, less the stake;
    // none when the price is missing, unreadable or not above 1.
    [[nodiscard]] static std::optional<Platform::Decimal> Profit(const Platform::Decimal& stake,
                                                                 const std::optional<std::string>& price);

    struct StakeChange
    {
        Platform::Decimal Stake;
        // The value asked for was above the known maximum and was brought down to it.
        bool Capped = false;
    };
    // The one stake rule: lowered to a known maximum (above 0), raised to the minimum, lowered to
    // a known balance of at least the minimum, cut to two places, all in decimal.
    [[nodiscard]] static StakeChange NextStake(const Platform::Decimal& value, const Platform::Decimal& min,
                                               const Platform::Decimal& max,
                                               const std::optional<Platform::Decimal>& balance);
    // What the max button asks for: the balance, lowered to a known maximum; with no known balance
    // the maximum, or the value as it is when there is none either.
    [[nodiscard]] static Platform::Decimal MaxAsk(const Platform::Decimal& current,
                                                  const Platform::Decimal& max,
                                                  const std::optional<Platform::Decimal>& balance);
    // "This game takes at most " + amount + " a roll."
    [[nodiscard]] static std::string CapMessage(std::string_view maxAmount);

    // The text of a failed bet; a stake, selection or validation refusal shows the server's own
    // message when it sent one.
    [[nodiscard]] static std::string Describe(std::string_view code,
                                              const std::optional<std::string>& message);
};

} // namespace Casino::Games::DiceRolling
