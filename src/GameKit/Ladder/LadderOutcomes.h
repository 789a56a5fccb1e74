#pragma once

#include "GameKit/Framework/HistoryStrip.h"
#include "Platform/Core/Decimal.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Casino::Games::Ladder {

// How a closed ladder bet ended. The four games' bet states share their numbers (Idle 0, Open 1,
// SettledWin 2, SettledLoss 3, Void 4), so any of them reads here.
enum class Ending : int32_t
{
    None = 0,
    Won = 2,
    Lost = 3,
    Void = 4,
};

template <typename TState> [[nodiscard]] constexpr Ending EndingOf(TState state)
{
    const auto value = static_cast<int32_t>(state);
    return value >= 2 && value <= 4 ? static_cast<Ending>(value) : Ending::None;
}

// The history pills and best line the ladder screens share: a void is the neutral "VOID", a
// loss the game's own word, a win its multiplier or "WON" when it carries none that reads.
class LadderOutcomes
{
public:
    static void Push(Client::Framework::HistoryStrip& strip, Ending ending, std::string_view multiplier,
                     std::string_view lossWord);

    // A history page (newest first, as the server sends it) into a cleared strip, pushed oldest
    // first so the newest ends in front. TOutcome has State and Multiplier (wire text).
    template <typename TOutcome>
    static void Fill(Client::Framework::HistoryStrip& strip, const std::vector<TOutcome>& newestFirst,
                     std::string_view lossWord)
    {
        strip.Clear();
        for (auto it = newestFirst.rbegin(); it != newestFirst.rend(); ++it)
            Push(strip, EndingOf(it->State), it->Multiplier, lossWord);
    }

    // The largest multiplier among the won outcomes that carry one above 0; none otherwise.
    template <typename TOutcome>
    [[nodiscard]] static std::optional<Platform::Decimal> Best(const std::vector<TOutcome>& outcomes)
    {
        std::optional<Platform::Decimal> best;
        for (const TOutcome& outcome : outcomes) {
            if (EndingOf(outcome.State) != Ending::Won) continue;
            const std::optional<Platform::Decimal> value = Positive(outcome.Multiplier);
            if (value && (!best || *value > *best)) best = value;
        }
        return best;
    }

    // "BEST 2.50x", or empty without a best.
    [[nodiscard]] static std::string BestText(const std::optional<Platform::Decimal>& best);

    // The multiplier text read as a number above 0; none for an empty or unreadable text.
    [[nodiscard]] static std::optional<Platform::Decimal> Positive(std::string_view multiplier);
};

} // namespace Casino::Games::Ladder
