#pragma once

#include "Games/HeadTail/HeadTailRecords.h"
#include "Platform/Core/Decimal.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Casino::Games::HeadTail {

// What heads or tails knows of its rules without the screen: the call vocabulary, the run and its
// edits, the odds and run texts, the stake clamp and the error table. Stateless.
class HeadTailRules
{
public:
    HeadTailRules() = delete;

    static constexpr std::string_view kHeads = "heads";
    static constexpr std::string_view kTails = "tails";
    static constexpr std::string_view kHeadsMark = "H";
    static constexpr std::string_view kTailsMark = "T";
    static constexpr int32_t kMinCalls = 1;
    static constexpr int32_t kMaxCalls = 10;
    static constexpr std::string_view kPricePrefix = "calls_";

    static const Platform::Decimal FallbackMinStake;
    static const Platform::Decimal DefaultStake;
    static const Platform::Decimal StakeStep;
    static const Platform::Decimal QuickAdd;

    static constexpr std::string_view kNotEnoughBalance = "Not enough balance for this bet.";
    static constexpr std::string_view kIncomplete =
        "That result came back incomplete. Nothing is shown rather than a guess.";

    [[nodiscard]] static HeadTailFace FaceOf(std::string_view call) noexcept;
    [[nodiscard]] static HeadTailFace Other(HeadTailFace face) noexcept;
    [[nodiscard]] static std::string_view FaceName(HeadTailFace face) noexcept;

    // The run made `count` long (clamped to 1..10): new calls copy the last one ("heads" for an
    // empty run), a shorter run loses its tail.
    static void Resize(std::vector<std::string>& calls, int32_t count);
    // "heads" becomes "tails", anything else "heads"; nothing out of range.
    static void Toggle(std::vector<std::string>& calls, std::size_t index);
    static void Fill(std::vector<std::string>& calls, std::string_view call);
    // Even indices "heads", odd ones "tails".
    static void Alternate(std::vector<std::string>& calls);

    // "1 in " and 2^n with thousands commas, n clamped to 0..10.
    [[nodiscard]] static std::string OddsText(int32_t count);
    // "1 CALL", "2 CALLS".
    [[nodiscard]] static std::string StreakWord(int32_t count);
    [[nodiscard]] static std::string_view CallMark(std::string_view call) noexcept;
    // "CALLED  H · T" for the calls, empty for none.
    [[nodiscard]] static std::string RibbonText(const std::vector<std::string>& calls);
    // The published price label of a run of `count` calls, or none.
    [[nodiscard]] static std::optional<std::string>
    PublishedPrice(const std::map<std::string, std::string, std::less<>>& prices, int32_t count);
    // The lowest index below both lengths where the flip differs from the call; -1 for none.
    [[nodiscard]] static int32_t FirstMiss(const std::vector<std::string>& calls,
                                           const std::vector<std::string>& flips);
    // Whether a result can be shown: flips present and no more of them than calls.
    [[nodiscard]] static bool Complete(const HeadTailResult& result) noexcept;

    // The stake rule: up to the minimum, down to a set maximum, down to a known balance of at least
    // the minimum, the minimum again (it wins over a smaller balance or maximum), cut to cents. An
    // unknown balance caps nothing.
    [[nodiscard]] static Platform::Decimal ClampStake(const Platform::Decimal& value,
                                                      const Platform::Decimal& min,
                                                      const Platform::Decimal& max,
                                                      const std::optional<Platform::Decimal>& balance);
    // The maximum when set and the balance is unknown, not positive or above it; else the balance;
    // none when there is neither a maximum nor a known balance.
    [[nodiscard]] static std::optional<Platform::Decimal>
    MaxStakeOffer(const Platform::Decimal& max, const std::optional<Platform::Decimal>& balance);
    // A bound above zero replaces the current one; zero or an unreadable text leaves it.
    static void AdoptBound(Platform::Decimal& bound, const std::string& wire);

    // The history chip's label: the flip count, " · " and the multiplier for a won run paying
    // above 0, " · VOID" for a voided bet.
    [[nodiscard]] static std::string ChipLabel(const HeadTailPast& past);

    // The screen's text for an error code and the server's message.
    [[nodiscard]] static std::string Describe(std::string_view code,
                                              const std::optional<std::string>& message);
};

} // namespace Casino::Games::HeadTail
