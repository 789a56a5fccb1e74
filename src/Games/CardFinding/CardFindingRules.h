#pragma once

#include "Games/CardFinding/CardFindingResult.h"
#include "Platform/Core/Decimal.h"

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <string_view>

namespace Casino::Games::CardFinding {

// The Card Finding screen's decisions that need no element: the stake rule, the checks before a
// bet, naming cards, and the texts of odds, outcomes and failures. Stateless; the screen keeps the
// state and paints.
//
// The balance is optional throughout: until it has been read (or when reading it failed) it is
// unknown, not zero. An unknown balance clamps no stake and refuses no bet: the server decides.
class CardFindingRules
{
public:
    CardFindingRules() = delete;

    static const Platform::Decimal MinStake;     // 10
    static const Platform::Decimal DefaultStake; // 100
    static const Platform::Decimal StakeStep;    // 10
    static const Platform::Decimal QuickAdd;     // 100

    static constexpr std::string_view kPickYourOdds = "PICK YOUR ODDS";
    static constexpr std::string_view kNameYourCards = "NAME YOUR CARDS";
    static constexpr std::string_view kSearching = "SEARCHING\u2026";
    static constexpr std::string_view kOneCardHoldsThePrize = "ONE CARD HOLDS THE PRIZE";
    static constexpr std::string_view kReviewing = "REVIEWING A PAST BET";
    static constexpr std::string_view kNoPick = "Name at least one card first.";
    static constexpr std::string_view kNotEnoughBalance = "Not enough balance for this bet.";
    static constexpr std::string_view kNotEnoughDemoCredits = "Not enough demo credits for this bet.";
    static constexpr std::string_view kTooManyPicks =
        "You cannot name every card \u2014 at least one must stay unnamed.";

    enum class Refusal
    {
        None,
        NoPick,
        NotEnoughBalance,
        NotEnoughDemoCredits,
    };

    enum class PickChange
    {
        Named,
        Unnamed,
        // Naming it would leave no card unnamed; nothing changed.
        TooMany,
    };

    // Raised to the minimum, lowered to a known balance of at least the minimum, cut to cents.
    [[nodiscard]] static Platform::Decimal ClampStake(const Platform::Decimal& value,
                                                      const std::optional<Platform::Decimal>& balance);
    // The local checks of a bet, in their order; a balance is only judged when it is known.
    [[nodiscard]] static Refusal CheckBet(std::size_t picks, const Platform::Decimal& stake,
                                          const std::optional<Platform::Decimal>& balance, bool demo);
    [[nodiscard]] static std::string_view RefusalText(Refusal refusal);
    // Names or unnames one position of a board of `layout` cards.
    static PickChange TogglePick(std::set<int32_t>& picks, int32_t position, int32_t layout);

    // "2 IN 5", or the invitation when nothing is named.
    [[nodiscard]] static std::string ChanceText(std::size_t picks, int32_t layout);
    // The status of a settled bet. A result without a prize position names no card (there is no
    // card 0), and a voided bet reads as neither a win nor a loss.
    [[nodiscard]] static std::string OutcomeStatus(const CardFindingResult& result);
    // The text of a failed bet.
    [[nodiscard]] static std::string Describe(std::string_view code,
                                              const std::optional<std::string>& message);
};

} // namespace Casino::Games::CardFinding
