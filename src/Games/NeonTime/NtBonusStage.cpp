#include "Games/NeonTime/NtBonusStage.h"

#include "Games/NeonTime/NtBoard.h"

namespace Casino::Games::NeonTime {

void NtBonusStage::ShowLanded(const NtOutcome& outcome)
{
    if (!outcome.IsBonus()) {
        _card.Hide();
        return;
    }
    // Until the theatres tell their story, the card names the bonus the wheel stopped on.
    const NtPosition* position = NtBoard::Find(outcome.Landed);
    _card.Show(position != nullptr ? std::string(position->Label) : outcome.BonusType,
               position != nullptr ? std::string(position->Note) : std::string());
}

} // namespace Casino::Games::NeonTime
