/*
 * Turns round events and resync snapshots into what the table shows. An event first passes the
 * flow's admission, then limits are adopted, old round state is cleared if need be, and the phase
 * is entered. Entering a phase sets the label, bar and deadline first, then the boards, then the
 * table's hooks, so a hook sees the new phase. The round id shown lives in the flow; the phase and
 * the limits live here.
 */
#include "GameKit/RoundCards/RoundPhaseTable.h"

#include "GameKit/RoundCards/ResultBanner.h"
#include "GameKit/RoundCards/RoundTableFlow.h"
#include "Models/RoundEvents.h"
#include "Models/RoundViews.h"
#include "Platform/Ui/Controls/Label.h"
#include "Platform/Ui/Tree/Element.h"

#include <utility>

namespace Casino::Games::RoundCards {

using Models::RoundPhase;

namespace {

constexpr std::string_view kBoardLockedClass = "is-locked";

} // namespace

// The class names are built once as own strings, but the words in look stay views, so their text
// must outlive the table.
RoundPhaseTable::RoundPhaseTable(RoundTableFlow& flow, PhaseLook look)
    : _flow(flow), _look(look), _openClass(std::string(look.Prefix) + "__phase-label--open"),
      _lockedClass(std::string(look.Prefix) + "__phase-label--locked"),
      _betweenClass(std::string(look.Prefix) + "__phase-label--settled"),
      _barLockedClass(std::string(look.Prefix) + "__phase-bar--locked")
{
}

void RoundPhaseTable::Bind(Platform::Ui::Label* label, Platform::Ui::Element* bar,
                           std::vector<Platform::Ui::Element*> boards, ResultBanner* banner)
{
    _label = label;
    _bar = bar;
    _boards = std::move(boards);
    _banner = banner;
}

std::string_view RoundPhaseTable::WordOf(RoundPhase phase) const
{
    switch (phase) {
    case RoundPhase::Open:
        return _look.OpenWord;
    case RoundPhase::Locked:
        return _look.LockedWord;
    case RoundPhase::Drawn:
        return _look.DrawnWord;
    default:
        return _look.BetweenWord;
    }
}

// Boards and bet cells are left alone here; EnterOpen and EnterLocked switch those.
void RoundPhaseTable::SetPhase(RoundPhase phase, const Models::Deadline& deadline)
{
    _phase = phase;
    _flow.SetDeadline(deadline);
    // The cards in play (locked or drawn) share one tone; every other phase waits for a round.
    const std::string& tone = phase == RoundPhase::Open                                   ? _openClass
                              : phase == RoundPhase::Locked || phase == RoundPhase::Drawn ? _lockedClass
                                                                                          : _betweenClass;
    if (_label != nullptr) {
        // Any tone may be on the label from the phase before, so all are removed before one is
        // added.
        for (const std::string* each : {&_openClass, &_lockedClass, &_betweenClass})
            _label->RemoveClass(*each);
        _label->AddClass(tone);
        _label->SetText(std::string(WordOf(phase)));
    }
    if (_bar != nullptr) _bar->EnableClass(_barLockedClass, phase != RoundPhase::Open);
    // Comes last, so the countdown step and the Ticked hook run with the new phase and deadline.
    Tick();
}

void RoundPhaseTable::EnterOpen(const Models::Deadline& locksIn)
{
    SetPhase(RoundPhase::Open, locksIn);
    SetBoardsLocked(false);
    // Bets are enabled before Opened runs, so that hook can rely on a working board.
    if (_hooks.EnableBets) _hooks.EnableBets(true);
    if (_hooks.Opened) _hooks.Opened();
}

void RoundPhaseTable::EnterLocked(const Models::Deadline& drawsIn)
{
    SetPhase(RoundPhase::Locked, drawsIn);
    SetBoardsLocked(true);
    if (_hooks.EnableBets) _hooks.EnableBets(false);
    if (_hooks.Locked) _hooks.Locked();
}

void RoundPhaseTable::ResetRound()
{
    _flow.DropHeldSettlement();
    _flow.SetRevealRunning(false);
    // A reveal cut short by the next round still moves the money it held.
    _flow.ReleaseHeldBalance();
    // Runs while Phase() still gives the old phase, since the callers enter the new one after the
    // reset.
    if (_hooks.ClearRound) _hooks.ClearRound();
    if (_banner != nullptr) _banner->Hide();
    _flow.ClearError();
}

void RoundPhaseTable::Tick()
{
    _flow.Tick();
    if (_hooks.Ticked) _hooks.Ticked();
}

void RoundPhaseTable::OnRoundOpened(const Models::RoundOpenEvent& e)
{
    bool admitted = true;
    if (_openAdmission == OpenAdmission::Round)
        admitted = _flow.AdmitRound(e.RoundId);
    else if (_openAdmission == OpenAdmission::Opening)
        admitted = _flow.AdmitOpen(e.RoundId);
    else
        _flow.ResyncRound(e.RoundId);
    if (!admitted) return;
    AdoptLimits(e.MinStake, e.MaxStake);
    // The reset must come before EnterOpen: the Opened hook would otherwise run on the last
    // round's state, and ClearRound would wipe what it set up.
    ResetRound();
    EnterOpen(e.LocksIn);
}

void RoundPhaseTable::OnRoundLocked(const Models::RoundLockedEvent& e)
{
    if (!_flow.AdmitRound(e.RoundId)) return;
    EnterLocked(e.DrawsIn);
}

void RoundPhaseTable::OnResynced(const Models::SubscribeAck& ack)
{
    if (!ack.Ok || !ack.Round) return;
    const Models::RoundView& view = *ack.Round;
    if (_openAdmission == OpenAdmission::Round && _flow.IsStale(view.RoundId)) return;
    // A later round means the rounds between were missed, and with them what the table holds.
    const bool later = _resyncReset == ResyncReset::AnotherRound
                           ? view.RoundId != _flow.RoundId()
                           : _flow.RoundId() > 0 && view.RoundId > _flow.RoundId();
    // The result can be dropped because a stale round has already returned above.
    if (_openAdmission == OpenAdmission::Round)
        (void)_flow.AdmitRound(view.RoundId);
    else
        _flow.ResyncRound(view.RoundId);
    if (later) ResetRound();
    AdoptLimits(ack.MinStake, ack.MaxStake);
    if (_hooks.Resynced) _hooks.Resynced(ack);
    if (view.Phase == RoundPhase::Locked) {
        EnterLocked(view.DrawsIn);
        return;
    }
    if (view.Phase == RoundPhase::Open) {
        EnterOpen(view.LocksIn);
        return;
    }
    if (_hooks.ShowOutcome) _hooks.ShowOutcome(view);
    SetPhase(view.Phase, view.EndsIn);
}

void RoundPhaseTable::AdoptLimits(const std::optional<Models::Money>& min,
                                  const std::optional<Models::Money>& max)
{
    bool changed = false;
    // Each incoming limit is paired with the field that holds it. With 5 and 100 held, receiving 5
    // and 200 keeps the first, replaces the second and makes changed true.
    for (auto [limit, held] : {std::pair{&min, &_serverMin}, std::pair{&max, &_serverMax}}) {
        if (!*limit || !(*limit)->IsPositive()) continue;
        changed = changed || **limit != *held;
        *held = **limit;
    }
    // The hook runs even when neither figure moved; changed tells the two cases apart.
    if (_hooks.LimitsAdopted) _hooks.LimitsAdopted(changed);
}

void RoundPhaseTable::SetBoardsLocked(bool locked)
{
    for (Platform::Ui::Element* board : _boards)
        if (board != nullptr) board->EnableClass(kBoardLockedClass, locked);
}

} // namespace Casino::Games::RoundCards
