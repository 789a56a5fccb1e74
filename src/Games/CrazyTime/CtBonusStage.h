#pragma once

#include "GameKit/GameShows/ShowBonusStage.h"
#include "Games/CrazyTime/CtOutcome.h"

namespace Platform::Ui {
class Element;
}

namespace Casino::Games::CrazyTime {

// Where the bonus rounds plug into the Crazy Time screen's round (the show kit's moments over
// this wheel's outcome). This stage only keeps the bonus card, naming the landed bonus; the bonus
// rounds' own stage replaces it. UI thread.
class CtBonusStage : public GameShows::ShowBonusStage<CtOutcome>
{
public:
    // Binds "bonus-card", "bonus-title" and "bonus-line" under root (any may be missing).
    explicit CtBonusStage(Platform::Ui::Element* root) : ShowBonusStage(root) {}

    void ShowLanded(const CtOutcome& outcome) override;
};

} // namespace Casino::Games::CrazyTime
