/*
 * Turns a settled hand's result text into the words, glyphs and style classes shown for it, and
 * keeps the strip of recent hands short. The full reading and the strip's letter both go through
 * the same classification, so they cannot disagree about a result. No state is held here: the
 * strip belongs to the caller and is changed in place.
 */
#include "Games/PaiGow/PaiGowOutcome.h"

#include <utility>

namespace Casino::Games::PaiGow {

PaiGowOutcome::Kind PaiGowOutcome::KindOf(const std::optional<std::string>& result)
{
    // An empty optional equals neither text, so a missing result reads as a loss, just as an
    // unknown one does.
    if (result == "player_wins") return Kind::Win;
    if (result == "push") return Kind::Push;
    return Kind::Loss;
}

PaiGowOutcome::Reading PaiGowOutcome::Of(const std::optional<std::string>& result,
                                         std::string_view payoutAmount)
{
    const std::string amount(payoutAmount);
    switch (KindOf(result)) {
    case Kind::Win:
        return {Kind::Win,
                "YOU TAKE BOTH HANDS",
                amount + " \u00b7 COMMISSION TAKEN",
                "YOU WIN BOTH HANDS",
                "pg-screen__status--win",
                "\u2713",
                "BOTH HANDS",
                "pg-screen__verdict--won",
                ""};
    case Kind::Push:
        return {Kind::Push,
                "ONE HAND EACH",
                amount + " RETURNED",
                "PUSH \u2014 STAKE RETURNED",
                "",
                "=",
                "STAKE BACK",
                "",
                "is-push"};
    case Kind::Loss:
        break;
    }
    return {Kind::Loss,
            "THE DEALER TAKES BOTH",
            "NOTHING RETURNED",
            "DEALER WINS BOTH HANDS",
            "pg-screen__status--loss",
            "\u2715",
            "NO RETURN",
            "pg-screen__verdict--lost",
            "is-lost"};
}

std::string_view PaiGowOutcome::LetterOf(const std::optional<std::string>& result)
{
    switch (KindOf(result)) {
    case Kind::Win:
        return "W";
    case Kind::Push:
        return "P";
    case Kind::Loss:
        break;
    }
    return "L";
}

void PaiGowOutcome::Push(std::deque<PgHistoryRow>& strip, PgHistoryRow row)
{
    strip.push_front(std::move(row));
    // With twelve rows held, the push makes thirteen and one pass drops the oldest. A longer strip
    // is cut to twelve as well.
    while (strip.size() > kHistoryLength)
        strip.pop_back();
}

} // namespace Casino::Games::PaiGow
