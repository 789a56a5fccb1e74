#pragma once

#include "GameKit/GameShows/ShowBonusCard.h"
#include "Games/CrazyTime/CtOutcome.h"
#include "Models/RoundEvents.h"
#include "Models/RoundViews.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace Platform::Ui {
class Element;
class Label;
} // namespace Platform::Ui

namespace Casino::Games::CrazyTime {

// Where the bonus rounds plug into the Crazy Time screen's round: the announcement, the pick
// window (opened from the announcement, ticked with the round clock, closed by the draw) and the
// bonus card that explains a landed bonus. The screen calls these at its moments; this stage only
// keeps the bonus card, and the bonus rounds' own stage replaces it. UI thread.
class CtBonusStage
{
public:
    // Binds "bonus-card", "bonus-title" and "bonus-line" under root (any may be missing).
    explicit CtBonusStage(Platform::Ui::Element* root);
    virtual ~CtBonusStage() = default;
    CtBonusStage(const CtBonusStage&) = delete;
    CtBonusStage& operator=(const CtBonusStage&) = delete;

    // A new round: the pick state goes, the bonus card, pick prompt and pick sheet hide.
    virtual void OnRoundOpen();
    // "round.bonus" of the round shown: the hub's word, the fanfare and the pick window.
    virtual void OnBonusAnnounced(const Models::RoundBonusEvent& bonus) { (void)bonus; }
    // A snapshot of a locked round carries the bonus already announced.
    virtual void AdoptSnapshotBonus(const Models::SubscribeAck& ack) { (void)ack; }
    // Every round-clock step while the phase bar exists.
    virtual void Tick() {}
    // The draw: an open pick window closes without its expiry, prompt and sheet hide.
    virtual void OnDrawn() {}
    // The landing shown on the felt: the card explains the outcome's bonus, or hides.
    virtual void ShowLanded(const CtOutcome& outcome);
    // The screen leaves: pending fanfare and pick-sheet steps stop.
    virtual void Stop() {}

protected:
    GameShows::ShowBonusCard _card;
};

} // namespace Casino::Games::CrazyTime
