#pragma once

#include "Games/PaiGow/PaiGowView.h"
#include "Platform/Core/Decimal.h"

#include <optional>
#include <string>
#include <string_view>

namespace Casino::Games::PaiGow {

// The Pai Gow screen's decisions that need no element: the stake rule, the check before a deal,
// the dealer's turning order, what a refused step leads to, and the texts of failures. Stateless.
//
// The balance is optional throughout: until it has been read (or when reading it failed) it is
// unknown, not zero. An unknown balance clamps no stake and refuses no deal: the server decides.
class PaiGowRules
{
public:
    PaiGowRules() = delete;

    static const Platform::Decimal MinStake;     // 50
    static const Platform::Decimal DefaultStake; // 100
    static const Platform::Decimal StakeStep;    // 50
    static const Platform::Decimal QuickAdd;     // 100

    static constexpr int64_t kSettingClockMs = 45000;
    static constexpr int64_t kClockTickMs = 250;
    static constexpr int64_t kPollMs = 2000;
    // The clock reads as closing from this fraction of its time left down.
    static constexpr double kClosingFraction = 0.34;

    static constexpr std::string_view kNotEnoughBalance = "Not enough balance for this bet.";
    static constexpr std::string_view kNotEnoughDemoCredits = "Not enough demo credits for this bet.";

    enum class Refusal
    {
        None,
        NotEnoughBalance,
        NotEnoughDemoCredits,
    };

    // What the screen does after a refused set or house-way step.
    enum class AfterRefusal
    {
        // Show the text; the hand stays in the player's hands.
        KeepSetting,
        // The bet moved on without this step: read it once and show where it ended.
        ReadTheBet,
        // The clock has run out, so the table is setting the hand: poll until it has.
        Poll,
    };

    // Raised to the minimum, lowered to a known balance of at least the minimum, cut to cents.
    [[nodiscard]] static Platform::Decimal ClampStake(const Platform::Decimal& value,
                                                      const std::optional<Platform::Decimal>& balance);
    // A known balance below the stake refuses the deal; an unknown one refuses nothing.
    [[nodiscard]] static Refusal CheckDeal(const Platform::Decimal& stake,
                                           const std::optional<Platform::Decimal>& balance, bool demo);
    [[nodiscard]] static std::string_view RefusalText(Refusal refusal);
    [[nodiscard]] static AfterRefusal AfterRefusedStep(std::string_view code, bool clockRunOut);

    // The dealer's cards in the order their slots turn: the setting's back five then its front
    // two when it is a whole setting, else the dealt cards, else none.
    [[nodiscard]] static PgCards DealerOrder(const PgView& view);

    // The text of a failed operation.
    [[nodiscard]] static std::string Describe(std::string_view code,
                                              const std::optional<std::string>& message);
};

} // namespace Casino::Games::PaiGow
