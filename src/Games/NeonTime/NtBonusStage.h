#pragma once

#include "GameKit/GameShows/ShowBonusCard.h"
#include "Games/NeonTime/NtOutcome.h"
#include "Models/RoundEvents.h"
#include "Models/RoundViews.h"

#include <string>

namespace Platform::Ui {
class Element;
}

namespace Casino::Games::NeonTime {

// Where the bonus theatres plug into the Neon Time screen's round: the announcement, the stall
// pick window (opened from the announcement, ticked with the round clock, closed by the draw),
// the bonus card and theatre of a landed bonus, and the stall a settled bet names. The screen
// calls these at its moments; this stage only keeps the bonus card, and the theatres' own stage
// replaces it. UI thread.
class NtBonusStage
{
public:
    // Binds "bonus-card", "bonus-title" and "bonus-line" under root (any may be missing).
    explicit NtBonusStage(Platform::Ui::Element* root) : _card(root) {}
    virtual ~NtBonusStage() = default;
    NtBonusStage(const NtBonusStage&) = delete;
    NtBonusStage& operator=(const NtBonusStage&) = delete;

    // A new round: the pick state goes, the theatres, bonus card, pick prompt and sheet hide.
    virtual void OnRoundOpen() { _card.Hide(); }
    // "round.bonus" of the round shown: the hub's word, the fanfare and the pick window.
    virtual void OnBonusAnnounced(const Models::RoundBonusEvent& bonus) { (void)bonus; }
    // A snapshot of a locked round carries the bonus already announced.
    virtual void AdoptSnapshotBonus(const Models::SubscribeAck& ack) { (void)ack; }
    // Every round-clock step while the phase bar exists.
    virtual void Tick() {}
    // The draw: an open pick window closes without its expiry, prompt and sheet hide.
    virtual void OnDrawn() {}
    // The landing shown on the felt: the card explains the outcome's bonus, or hides.
    virtual void ShowLanded(const NtOutcome& outcome);
    // A settled bet on "bazaar_dash" (the stall it was paid on), then the whole settlement.
    virtual void OnSettledDash(const Models::SettledBet& bet) { (void)bet; }
    virtual void OnPresented(const NtOutcome& outcome) { (void)outcome; }
    // The screen leaves: pending fanfare and pick-sheet steps stop.
    virtual void Stop() {}

protected:
    GameShows::ShowBonusCard _card;
};

} // namespace Casino::Games::NeonTime
