// The player's bets: the local checks, the stake sent and its answer, repeat, and the texts.
#include "Games/SicBo/SicBoScreen.h"

#include "Feel/Sound/GameSound.h"
#include "GameKit/RoundCards/StakeRail.h"
#include "Platform/Ui/Controls/Button.h"
#include "Platform/Ui/Controls/Label.h"

namespace Casino::Games::SicBo {

using Models::Money;
using Models::RoundPhase;

// Turns a tap on a cell, or a repeat of the last stakes, into stakes sent to the feed, and folds
// each answer back into the board. Both entries require permission to play and an open round, then
// go through PlaceOn, which checks the amount, marks the cell pending and sends. OnBetAnswered
// later clears that mark and either books the stake or restores the confirmed amount. _staked and
// _roundTotal grow only on an accepted answer, and the bet line and repeat button are drawn from
// them.
Money SicBoScreen::MinStakeNow() const
{
    return _phases.MinStakeOr(SbBoard::MinStake());
}

void SicBoScreen::OnCellPressed(const std::string& key)
{
    if (!_context.MayPlay()) return;
    if (_phases.Phase() != RoundPhase::Open) {
        _flow.ShowError("Bets are closed for this round.");
        return;
    }
    // Without a rail the stake falls back to the board's minimum; PlaceOn still holds it against
    // the limits in force.
    PlaceOn(key, _rail ? _rail->Stake() : SbBoard::MinStake());
}

void SicBoScreen::PlaceOn(const std::string& key, const Money& stake)
{
    ISicBoFeed* feed = _flow.Feed();
    if (feed == nullptr) return;
    // Only accepted stakes count: one still waiting for its answer is the server's to judge.
    if (_flow.RefusesBelow(stake, MinStakeNow()) || _flow.RefusesAbove(stake, _phases.ServerMax()) ||
        _flow.RefusesPastCap(stake, _roundTotal, SbBoard::MaxRoundTotal()) ||
        _flow.RefusesUncovered(stake, _creditsBound, _context.Demo.get()))
        return;
    _flow.ClearError();
    _context.Feel().LightPulse();
    _context.Feel().Play(Client::Feel::GameSound::BetTick, kChipLevel);
    // at() throws for a key that has no cell, which is why RepeatLast tests contains before
    // calling here.
    Cell& cell = _cells.at(key);
    cell.Button->AddClass("is-pending");
    // Shows the stake in flight alone. With 5 confirmed and 2 sent, the cell reads 2 until the
    // answer, then 7 if accepted or 5 again if refused.
    if (cell.StakeLabel != nullptr) cell.StakeLabel->SetText(_flow.Amount(stake));
    // The round is taken at send time because another may be on the table when the answer comes;
    // OnBetAnswered needs the original id to tell them apart.
    const int64_t roundAtSend = _flow.RoundId();
    feed->PlaceBet(key, stake, roundAtSend, _life.Bind([this, key, stake, roundAtSend](const SbBetAck& ack) {
        OnBetAnswered(key, stake, roundAtSend, ack);
    }));
}

void SicBoScreen::OnBetAnswered(const std::string& key, const Money& stake, int64_t roundAtSend,
                                const SbBetAck& ack)
{
    // An answer for an earlier round moves only the money: its cells and totals are gone.
    if (_flow.AnswersAnotherRound(ack, roundAtSend, _creditsBound)) return;
    Cell& cell = _cells.at(key);
    cell.Button->RemoveClass("is-pending");
    if (ack.Ok) {
        _staked[key] = CurrentStakeOn(key) + stake;
        _roundTotal += stake;
        cell.Button->AddClass("is-staked");
        if (cell.StakeLabel != nullptr) cell.StakeLabel->SetText(_flow.Amount(_staked[key]));
        // With demo credits bound, the balance is not taken from the answer; an answer that
        // carries none leaves the known balance alone.
        if (!_creditsBound && ack.Balance) _flow.SetBalance(*ack.Balance);
        RenderBetline();
        // _staked now has an entry, so this disables repeat for the rest of the round.
        RenderRepeat();
        return;
    }
    // A refused stake never entered _staked, so the confirmed amount is still there to restore,
    // and zero means the cell goes back to bare.
    const Money confirmed = CurrentStakeOn(key);
    if (confirmed.IsZero()) {
        cell.Button->RemoveClass("is-staked");
        if (cell.StakeLabel != nullptr) cell.StakeLabel->SetText("");
    } else if (cell.StakeLabel != nullptr) {
        cell.StakeLabel->SetText(_flow.Amount(confirmed));
    }
    _flow.ShowError(Describe(
        ack.Error.value_or(std::string(SharedRounds::LiveSharedRoundFeed::kUnknownError)), ack.Message));
}

void SicBoScreen::RepeatLast()
{
    if (!_context.MayPlay()) return;
    if (_phases.Phase() != RoundPhase::Open) {
        _flow.ShowError("Bets are closed for this round.");
        return;
    }
    if (_lastStakes.empty()) return;
    // The sum is checked as a whole before anything is sent, so a short balance refuses the entire
    // repeat: stakes of 5, 10 and 5 against a balance of 18 place nothing. The other limits are
    // judged stake by stake in PlaceOn.
    Money sum;
    for (const auto& [key, stake] : _lastStakes)
        sum += stake;
    // An unknown balance is not zero: the server judges each stake.
    if (_flow.Balance() && sum > *_flow.Balance()) {
        if (_creditsBound) {
            _flow.ShowError("Not enough demo credits to repeat that round.");
            if (_context.Demo) _context.Demo->NoteOutOfCredits();
        } else {
            _flow.ShowError("Not enough balance to repeat that round.");
        }
        return;
    }
    _flow.ClearError();
    _context.Feel().LightPulse();
    // The loop walks a copy, so a change to _lastStakes while bets are being sent cannot
    // invalidate it or the references handed to PlaceOn.
    const auto stakes = _lastStakes;
    for (const auto& [key, stake] : stakes)
        if (_cells.contains(key)) PlaceOn(key, stake);
    RenderRepeat();
}

void SicBoScreen::RenderRepeat()
{
    if (_repeat == nullptr) return;
    // Computed afresh from the phase and both stake lists, so it must be called again after any of
    // them changes.
    _repeat->SetEnabled(_phases.Phase() == RoundPhase::Open && !_lastStakes.empty() && _staked.empty());
}

void SicBoScreen::RenderBetline()
{
    if (_betline == nullptr) return;
    _betline->SetText(_roundTotal.IsZero() ? "No bets on this round"
                                           : "On the table  " + _flow.Amount(_roundTotal));
}

std::string SicBoScreen::Describe(std::string_view code, const std::optional<std::string>& message)
{
    static const std::map<std::string, std::string, std::less<>> texts{
        {"insufficient_funds", "Not enough balance for this bet."},
        {"unauthorized", "Sign in again to keep playing."},
        {"account_inactive", "This account cannot place bets."},
        {"validation_error", "That bet is not valid right now."},
        {"invalid_selection", "That bet is not offered on this table."},
        {"invalid_state", "The round closed before this reached us."},
        {"round_closed", "Betting closed before this reached the table."},
        {"game_unavailable", "This table is closed right now."},
        {"not_found", "This table is not accepting bets."},
        {"network_unreachable", "Cannot reach the table. Check your connection."},
        {"timeout", "The table took too long to answer. The bet was not placed."},
        {"cancelled", "That bet was cancelled."},
        {"demo_credits_exhausted", "Out of demo credits."},
        {"demo_session_expired", "The demo session ended. Start another, it is free."},
        {"demo_rate_limited", "Too many demo bets. Wait a moment."},
        {"demo_not_available", "This table cannot be played in demo."},
        {"demo_topup_refused", "You still have demo credits to play with."},
        {"self_excluded", "Demo play is not available on this account."},
    };
    // An empty message counts as none. The server's wording wins for a stake out of range, loses
    // to the table for a listed code, and is used again for an unlisted one.
    const bool hasMessage = message && !message->empty();
    if (code == "stake_out_of_range")
        return hasMessage ? *message : "That stake is outside this table's limits.";
    if (const auto it = texts.find(code); it != texts.end()) return it->second;
    return hasMessage ? *message : "Something went wrong. Try again.";
}

} // namespace Casino::Games::SicBo
