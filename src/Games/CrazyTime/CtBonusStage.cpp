#include "Games/CrazyTime/CtBonusStage.h"

#include "Games/CrazyTime/CtBoard.h"

namespace Casino::Games::CrazyTime {

void CtBonusStage::ShowLanded(const CtOutcome& outcome)
{
    if (!outcome.IsBonus()) {
        _card.Hide();
        return;
    }
    // Until the bonus rounds tell their story, the card names the bonus the wheel stopped on.
    const CtPosition* position = CtBoard::Find(outcome.Landed);
    _card.Show(position != nullptr ? std::string(position->Label) : outcome.Landed,
               position != nullptr ? std::string(position->Note) : std::string());
}

} // namespace Casino::Games::CrazyTime
