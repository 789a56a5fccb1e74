#pragma once

#include "Games/PaiGow/PaiGowView.h"

#include <deque>
#include <optional>
#include <string>
#include <string_view>

namespace Casino::Games::PaiGow {

// What a settled hand reads as, by its result, and the strip of the last hands. A result other
// than a win or a push is the dealer's. Pure texts.
class PaiGowOutcome
{
public:
    PaiGowOutcome() = delete;

    enum class Kind
    {
        Win,
        Push,
        Loss,
    };

    struct Reading
    {
        Kind Of = Kind::Loss;
        std::string Stamp;
        std::string StampSub;
        std::string Status;
        // "pg-screen__status--win", "pg-screen__status--loss" or empty.
        std::string StatusModifier;
        std::string VerdictGlyph;
        std::string VerdictLabel;
        std::string VerdictModifier;
        // On the multiplier label: "is-push", "is-lost" or empty.
        std::string MultiplierModifier;
    };

    static constexpr std::size_t kHistoryLength = 12;

    [[nodiscard]] static Kind KindOf(const std::optional<std::string>& result);
    // `payoutAmount` is the payout as the screen shows money.
    [[nodiscard]] static Reading Of(const std::optional<std::string>& result, std::string_view payoutAmount);
    // "W", "P" or "L" on the strip.
    [[nodiscard]] static std::string_view LetterOf(const std::optional<std::string>& result);
    // Newest first, at most twelve.
    static void Push(std::deque<PgHistoryRow>& strip, PgHistoryRow row);
};

} // namespace Casino::Games::PaiGow
