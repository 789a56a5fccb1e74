#pragma once

#include "Models/Deadline.h"
#include "Models/Money.h"
#include "Models/RoundPhase.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Platform::Ui {
class Element;
class Label;
} // namespace Platform::Ui

namespace Casino::Models {
struct RoundOpenEvent;
struct RoundLockedEvent;
struct RoundView;
struct SubscribeAck;
} // namespace Casino::Models

namespace Casino::Games::RoundCards {

class ResultBanner;
class RoundTableFlow;

// What a table calls its phases on the phase label, and the prefix of its phase classes ("dt"
// makes "dt__phase-label--open" and "dt__phase-bar--locked").
struct PhaseLook
{
    std::string_view Prefix;
    std::string_view OpenWord = "BETS OPEN";
    std::string_view LockedWord;
    std::string_view DrawnWord;
    // Settled, unknown and anything else: the wait for the next round.
    std::string_view BetweenWord = "NEXT ROUND";
};

// The table's own beats at each step; any may be missing.
struct RoundPhaseHooks
{
    // The cells open and close with the board.
    std::function<void(bool enabled)> EnableBets;
    // EnableBets of a table whose cells (a map by key) each hold their Button: every button follows.
    template <class TCells> [[nodiscard]] static std::function<void(bool)> CellButtons(TCells& cells)
    {
        return [&cells](bool enabled) {
            for (auto& [key, cell] : cells)
                cell.Button->SetEnabled(enabled);
        };
    }
    // After the board opens, and after it locks (the deal's first beat).
    std::function<void()> Opened;
    std::function<void()> Locked;
    // The table's per-round state (stakes, cells, felt, its lines), cleared before the banner
    // hides and the error line empties.
    std::function<void()> ClearRound;
    // After each countdown step (a table that closes its board at the deadline checks here).
    std::function<void()> Ticked;
    // After the round's limits are adopted; changed when either figure moved.
    std::function<void(bool changed)> LimitsAdopted;
    // A resync's own lines (bets in the room), after its limits and before its phase.
    std::function<void(const Models::SubscribeAck&)> Resynced;
    // A resync into a drawn or settled round: its outcome shown at once, before the phase.
    std::function<void(const Models::RoundView&)> ShowOutcome;
};

// How an opening and a resync are admitted: by the server's word (an opening's id, whatever it is,
// becomes the round shown; a resync's round does, earlier or not) or by the round rule (a stale
// round is dropped, and only a positive id moves the round shown and with it the round number).
enum class OpenAdmission
{
    Opening,
    Round,
    // Every opening is the server's word, an earlier id too (a table that follows each event as
    // it comes): its id becomes the round shown.
    Always,
};

// Which resync snapshots reset what the table holds before they are shown: one of a later round
// than the one shown (the rounds between were missed), or one of any other round (a table whose
// opening may name no round, so its stakes can belong to a round it never knew).
enum class ResyncReset
{
    LaterRound,
    AnotherRound,
};

// The phase table every card table runs alike: what each phase shows (its word, the label's tone,
// the bar's lock), what opening and locking do to the board, and what a new round clears of the
// flow's. The table hands in its words, its elements and its own beats. Main thread.
class RoundPhaseTable
{
public:
    // flow outlives the table (both are members of one screen, flow first).
    RoundPhaseTable(RoundTableFlow& flow, PhaseLook look);
    RoundPhaseTable(const RoundPhaseTable&) = delete;
    RoundPhaseTable& operator=(const RoundPhaseTable&) = delete;

    // Any may be missing; every board takes "is-locked" while bets are closed.
    void Bind(Platform::Ui::Label* label, Platform::Ui::Element* bar,
              std::vector<Platform::Ui::Element*> boards, ResultBanner* banner);
    void SetHooks(RoundPhaseHooks hooks) { _hooks = std::move(hooks); }
    void SetOpenAdmission(OpenAdmission admission) { _openAdmission = admission; }
    void SetResyncReset(ResyncReset reset) { _resyncReset = reset; }

    [[nodiscard]] Models::RoundPhase Phase() const { return _phase; }
    // The phase shown with its deadline; the countdown moves at once.
    void SetPhase(Models::RoundPhase phase, const Models::Deadline& deadline);
    void EnterOpen(const Models::Deadline& locksIn);
    void EnterLocked(const Models::Deadline& drawsIn);
    // A new round: the held settlement goes, a cut-short reveal ends and the money it held moves,
    // the table clears its own, the banner hides and the error line empties.
    void ResetRound();
    // One countdown step, then the table's.
    void Tick();

    // --- the feed's round events: an admitted opening adopts its limits, resets the round and
    // opens the board; an admitted lock locks it. A stale round changes nothing.
    void OnRoundOpened(const Models::RoundOpenEvent& e);
    void OnRoundLocked(const Models::RoundLockedEvent& e);
    // A resync (the room joined again): admitted, a later round than the one shown resets it, the
    // limits are adopted, the table's lines follow, then the phase is entered; a drawn or settled
    // round shows its outcome first. A refused answer or one without a round changes nothing.
    void OnResynced(const Models::SubscribeAck& ack);

    // --- the server's stake limits: zero until a positive figure arrives, which then stays until
    // another positive one replaces it (a missing or zero limit leaves the last).
    [[nodiscard]] const Models::Money& ServerMin() const { return _serverMin; }
    [[nodiscard]] const Models::Money& ServerMax() const { return _serverMax; }
    void AdoptLimits(const std::optional<Models::Money>& min, const std::optional<Models::Money>& max);
    // The smallest bet now: the server's, else the board's own.
    [[nodiscard]] Models::Money MinStakeOr(const Models::Money& boardMin) const
    {
        return _serverMin.IsPositive() ? _serverMin : boardMin;
    }

    [[nodiscard]] std::string_view WordOf(Models::RoundPhase phase) const;

private:
    void SetBoardsLocked(bool locked);

    RoundTableFlow& _flow;
    PhaseLook _look;
    std::string _openClass, _lockedClass, _betweenClass, _barLockedClass;
    RoundPhaseHooks _hooks;
    OpenAdmission _openAdmission = OpenAdmission::Opening;
    ResyncReset _resyncReset = ResyncReset::LaterRound;
    Models::Money _serverMin;
    Models::Money _serverMax;
    Models::RoundPhase _phase = Models::RoundPhase::Unknown;
    Platform::Ui::Label* _label = nullptr;
    Platform::Ui::Element* _bar = nullptr;
    std::vector<Platform::Ui::Element*> _boards;
    ResultBanner* _banner = nullptr;
};

} // namespace Casino::Games::RoundCards
