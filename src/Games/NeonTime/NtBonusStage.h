#pragma once

#include "GameKit/GameShows/ShowBonusStage.h"
#include "Games/NeonTime/NtOutcome.h"
#include "Models/RoundViews.h"

namespace Platform::Ui {
class Element;
}

namespace Casino::Games::NeonTime {

// Where the bonus theatres plug into the Neon Time screen's round (the show kit's moments over
// this wheel's outcome), with the stall a settled bet names. This stage only keeps the bonus card,
// naming the landed bonus; the theatres' own stage replaces it. UI thread.
class NtBonusStage : public GameShows::ShowBonusStage<NtOutcome>
{
public:
    // Binds "bonus-card", "bonus-title" and "bonus-line" under root (any may be missing).
    explicit NtBonusStage(Platform::Ui::Element* root) : ShowBonusStage(root) {}

    void ShowLanded(const NtOutcome& outcome) override;
    // A settled bet on "bazaar_dash" (the stall it was paid on), then the whole settlement.
    virtual void OnSettledDash(const Models::SettledBet& bet) { (void)bet; }
    virtual void OnPresented(const NtOutcome& outcome) { (void)outcome; }
};

} // namespace Casino::Games::NeonTime
