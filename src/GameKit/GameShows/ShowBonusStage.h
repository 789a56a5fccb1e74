#pragma once

#include "GameKit/GameShows/ShowBonusCard.h"
#include "Models/RoundEvents.h"
#include "Models/RoundViews.h"

namespace Platform::Ui {
class Element;
}

namespace Casino::Games::GameShows {

// Where a money wheel's bonus plugs into its screen's round: the announcement, the pick window
// (opened from the announcement, ticked with the round clock, closed by the draw) and the bonus
// card of a landed bonus. The screen calls these at its moments; a plain stage only keeps the
// bonus card, and a show's own stage replaces it. UI thread.
class ShowBonusMoments
{
public:
    // Binds "bonus-card", "bonus-title" and "bonus-line" under root (any may be missing).
    explicit ShowBonusMoments(Platform::Ui::Element* root) : _card(root) {}
    virtual ~ShowBonusMoments() = default;
    ShowBonusMoments(const ShowBonusMoments&) = delete;
    ShowBonusMoments& operator=(const ShowBonusMoments&) = delete;

    // A new round: the pick state goes, the bonus card, pick prompt and pick sheet hide.
    virtual void OnRoundOpen() { _card.Hide(); }
    // "round.bonus" of the round shown: the hub's word, the fanfare and the pick window.
    virtual void OnBonusAnnounced(const Models::RoundBonusEvent& bonus) { (void)bonus; }
    // A snapshot of a locked round carries the bonus already announced.
    virtual void AdoptSnapshotBonus(const Models::SubscribeAck& ack) { (void)ack; }
    // Every round-clock step while the phase bar exists.
    virtual void Tick() {}
    // The draw: an open pick window closes without its expiry, prompt and sheet hide.
    virtual void OnDrawn() {}
    // The screen leaves: pending fanfare and pick-sheet steps stop.
    virtual void Stop() {}

protected:
    ShowBonusCard _card;
};

// A show's stage over its own outcome record.
template <class TOutcome> class ShowBonusStage : public ShowBonusMoments
{
public:
    using ShowBonusMoments::ShowBonusMoments;
    // The landing shown on the felt: the card explains the outcome's bonus, or hides.
    virtual void ShowLanded(const TOutcome& outcome) = 0;
};

} // namespace Casino::Games::GameShows
