#pragma once

#include "Games/JhandiMunda/JhandiMundaResult.h"
#include "Platform/Core/Decimal.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Casino::Games::JhandiMunda {

// The Jhandi Munda screen's decisions that need no element: the stake rule, the verdict of a
// settled roll and its texts, and the texts of failures. Stateless.
//
// The balance is optional throughout: until it has been read it is unknown, not zero. An unknown
// balance caps no stake and refuses no roll: the server decides.
class JhandiMundaRules
{
public:
    JhandiMundaRules() = delete;

    static const Platform::Decimal MinStake;     // 10
    static const Platform::Decimal DefaultStake; // 100
    static const Platform::Decimal StakeStep;    // 10
    static const Platform::Decimal QuickAdd;     // 100
    // A won roll paying more than this is a full win; one paying this or less hands the stake back.
    static const Platform::Decimal EvenMoney; // 1

    static constexpr std::string_view kDefaultSymbol = "spade";
    static constexpr std::string_view kNotEnoughBalance = "Not enough balance for this bet.";

    static constexpr std::string_view kRolling = "ROLLING SIX\u2026";
    static constexpr std::string_view kOneIn = "1 IN 46,656";
    static constexpr std::string_view kRoll = "ROLL";
    static constexpr std::string_view kRollAgain = "ROLL AGAIN";
    static constexpr std::string_view kWonBadge = "\u2713";
    static constexpr std::string_view kPartBadge = "\u2013";
    static constexpr std::string_view kLostBadge = "\u2715";
    static constexpr std::size_t kSeedShown = 12;

    enum class Verdict
    {
        Full,
        Part,
        Loss,
    };

    // Raised to the minimum, lowered to a known balance of at least the minimum, then cut toward
    // zero to cents. A balance below the minimum caps nothing: the roll is refused instead.
    [[nodiscard]] static Platform::Decimal ClampStake(const Platform::Decimal& value,
                                                      const std::optional<Platform::Decimal>& balance);
    // Whether a known balance refuses the stake; an unknown one never does.
    [[nodiscard]] static bool Short(const Platform::Decimal& stake,
                                    const std::optional<Platform::Decimal>& balance);

    [[nodiscard]] static Verdict VerdictOf(bool won, const Platform::Decimal& multiplier);
    // "ON HUKUM · ONE SYMBOL A ROLL".
    [[nodiscard]] static std::string Hint(std::string_view symbol);
    // "ALL SIX MUNDA".
    [[nodiscard]] static std::string IdleCount(std::string_view symbol);
    // The plaque's count line of a settled roll, by verdict: "MUNDA ×3", "ALL SIX — MUNDA ×6",
    // "PAAN ×2 · PARTIAL RETURN", "EENT DID NOT SHOW".
    [[nodiscard]] static std::string CountText(const JhandiMundaResult& result, Verdict verdict);
    // "3.50x".
    [[nodiscard]] static std::string MultiplierText(const Platform::Decimal& multiplier);
    // The first 12 characters of the seed hash and the nonce; empty without a seed hash.
    [[nodiscard]] static std::string FairnessLine(const JhandiMundaResult& result);
    // The text of a failed roll.
    [[nodiscard]] static std::string Describe(std::string_view code,
                                              const std::optional<std::string>& message);
};

} // namespace Casino::Games::JhandiMunda
