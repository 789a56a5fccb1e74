/*
 * Turns the winner text and the two settled settings into the wording of one comparison chip. Of
 * is the entry point: it picks title, body and mark by winner, then takes the tooltip from
 * WinnerLine. Both ask HandsCopy, and through it IsCopy, whether a dealer's win was a tie, so
 * title and tooltip explain the loss the same way. No state is kept; missing categories or
 * tiebreaks lead to shorter texts.
 */
#include "Games/PaiGow/PaiGowComparison.h"

namespace Casino::Games::PaiGow {

namespace {

constexpr std::string_view kPlayer = "player";
constexpr std::string_view kDealer = "dealer";

const std::optional<std::string>& CategoryOf(const PgSetting& s, PaiGowComparison::Hand hand)
{
    return hand == PaiGowComparison::Hand::Back ? s.BackCategory : s.FrontCategory;
}

const std::optional<std::vector<int32_t>>& TiebreakOf(const PgSetting& s, PaiGowComparison::Hand hand)
{
    return hand == PaiGowComparison::Hand::Back ? s.BackTiebreak : s.FrontTiebreak;
}

bool HandsCopy(PaiGowComparison::Hand hand, const PgSetting& mine, const PgSetting& theirs)
{
    return PaiGowComparison::IsCopy(CategoryOf(mine, hand), TiebreakOf(mine, hand), CategoryOf(theirs, hand),
                                    TiebreakOf(theirs, hand));
}

} // namespace

bool PaiGowComparison::IsCopy(const std::optional<std::string>& categoryA,
                              const std::optional<std::vector<int32_t>>& tiebreakA,
                              const std::optional<std::string>& categoryB,
                              const std::optional<std::vector<int32_t>>& tiebreakB)
{
    if (!categoryA || !categoryB || categoryA->empty() || categoryB->empty() || *categoryA != *categoryB)
        return false;
    // A missing tiebreak is never a copy, not even when both are missing. The comparison below is
    // element by element, so {14, 9} and {14, 9, 5} differ too.
    if (!tiebreakA || !tiebreakB) return false;
    return *tiebreakA == *tiebreakB;
}

std::string PaiGowComparison::Meeting(std::string_view first, std::string_view second)
{
    // One unknown name drops the whole text, so a chip never reads " OVER " with a blank side.
    if (first.empty() || second.empty()) return {};
    return std::string(first) + " OVER " + std::string(second);
}

std::string PaiGowComparison::WinnerLine(const std::optional<std::string>& winner, Hand hand,
                                         const PgSetting& mine, const PgSetting& theirs)
{
    if (winner == kPlayer) return "YOURS";
    // Catches a missing winner as well as any other text; only "dealer" goes on to the lines
    // below.
    if (winner != kDealer) return "\u2014";
    // Without both tiebreaks a copy cannot be told from a higher hand, so no reason is given.
    if (!TiebreakOf(mine, hand) || !TiebreakOf(theirs, hand)) return "DEALER'S";
    return HandsCopy(hand, mine, theirs) ? "DEALER'S (a copy goes to the dealer)"
                                         : "DEALER'S (their hand is higher)";
}

PaiGowComparison::Chip PaiGowComparison::Of(const std::optional<std::string>& winner, Hand hand,
                                            const PgSetting& mine, const PgSetting& theirs)
{
    const bool back = hand == Hand::Back;
    const std::string side = back ? "HIGH" : "LOW";
    const std::string myLabel = PgCategories::LabelOf(CategoryOf(mine, hand));
    const std::string theirLabel = PgCategories::LabelOf(CategoryOf(theirs, hand));
    Chip chip;
    if (winner == kDealer) {
        const bool copy = HandsCopy(hand, mine, theirs);
        chip.Title = side + (copy ? " \u00b7 COPY, TO THE HOUSE" : " \u00b7 DEALER'S");
        chip.Body =
            copy ? (myLabel.empty() ? std::string() : myLabel + ", COPIED") : Meeting(theirLabel, myLabel);
        chip.Mark = "\u2715";
        chip.Modifier = "pg-screen__vs--lost";
    } else if (winner == kPlayer) {
        chip.Title = side + " \u00b7 YOURS";
        chip.Body = Meeting(myLabel, theirLabel);
        chip.Mark = "\u2713";
        chip.Modifier = "pg-screen__vs--won";
    } else {
        // Nobody has taken this hand: the title only says where the cards lie, and Mark and
        // Modifier stay empty.
        chip.Title = side + (back ? " \u00b7 FIVE BEHIND" : " \u00b7 TWO IN FRONT");
        chip.Body = myLabel;
    }
    chip.Detail = std::string(back ? "Back hand: " : "Front hand: ") + WinnerLine(winner, hand, mine, theirs);
    return chip;
}

} // namespace Casino::Games::PaiGow
