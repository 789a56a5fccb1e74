// The player's half of the table: bets from the cells, REPEAT, the refusal texts, and the
// settlement on the cells, the corner and the banner. The round flow is in ColorPredictionScreen.cpp.
#include "Games/ColorPrediction/ColorPredictionScreen.h"

#include "Feel/Feedback/GameFeedback.h"
#include "Feel/Motion/MultiplierHeat.h"
#include "GameKit/RoundCards/ResultBanner.h"
#include "GameKit/RoundCards/StakeRail.h"
#include "Games/ColorPrediction/CpBoard.h"
#include "Platform/Ui/Controls/Button.h"
#include "Platform/Ui/Controls/Label.h"

#include <algorithm>

namespace Casino::Games::ColorPrediction {

using Client::Feel::GameSound;
using Client::Feel::HeatTier;
using Client::Feel::MultiplierHeat;
using Models::Money;
using Models::RoundPhase;

Money ColorPredictionScreen::MinStakeNow() const
{
    return _phases.MinStakeOr(CpBoard::MinStake());
}

// Sums the set REPEAT would place, starting from a default Money, which is also what an empty set
// returns.
Money ColorPredictionScreen::LastRoundTotal() const
{
    Money total;
    for (const auto& [key, stake] : _lastRound)
        total += stake;
    return total;
}

void ColorPredictionScreen::OnCellPressed(const std::string& key)
{
    // A player who may not play gets no error line: this return comes before the phase check, so
    // the closed text is shown only to those who could otherwise bet.
    if (!_context.MayPlay()) return;
    if (_phases.Phase() != RoundPhase::Open) {
        _flow.ShowError(std::string(kClosedText));
        return;
    }
    // Without a stake rail the tap still bets, at the board's minimum.
    PlaceOn(key, _rail ? _rail->Stake() : CpBoard::MinStake());
}

void ColorPredictionScreen::Rebet()
{
    if (_lastRound.empty() || !_context.MayPlay()) return;
    if (_phases.Phase() != RoundPhase::Open) {
        _flow.ShowError(std::string(kClosedText));
        return;
    }
    // Each remembered bet is checked and answered on its own: some may pass while others fail.
    const auto remembered = _lastRound;
    // The loop runs over a copy, so the references handed to PlaceOn stay valid even if _lastRound
    // changes meanwhile. Keys this board has no cell for are skipped.
    for (const auto& [key, stake] : remembered)
        if (_cells.contains(key)) PlaceOn(key, stake);
}

// Cell taps and REPEAT both end here. Local checks come first, then the cell is marked as pending
// and the bet is sent; nothing is added to _staked or _roundTotal until OnBetAnswered sees it
// accepted.
void ColorPredictionScreen::PlaceOn(const std::string& key, const Money& stake)
{
    const auto it = _cells.find(key);
    if (it == _cells.end() || !_feed) return;
    // Stakes still waiting for their answer are not in the round's total: the server decides them.
    if (_flow.RefusesBelow(stake, MinStakeNow()) || _flow.RefusesAbove(stake, _phases.ServerMax()) ||
        _flow.RefusesPastCap(stake, _roundTotal, CpBoard::MaxRoundTotal()) ||
        _flow.RefusesUncovered(stake, _context.OnDemo(), _context.Demo.get()))
        return;
    // Reached only when none of the four checks refused; they stop at the first refusal, so a bet
    // gets one reason. An earlier bet's error is cleared here.
    _flow.ClearError();
    _context.Feel().Play(GameSound::ChipPlace, kStakeVolume);
    _context.Feel().LightPulse();
    Cell& cell = it->second;
    // The pending cell shows the stake being sent, not the sum. With 10 accepted and 5 more tapped
    // it reads 5, then 15 if accepted or 10 again if refused.
    cell.Button->AddClass("is-pending");
    if (cell.Stake != nullptr) cell.Stake->SetText(_flow.Amount(stake));
    // Taken before sending, because the flow may have moved to another round by the time the
    // answer arrives.
    const int64_t roundAtSend = _flow.RoundId();
    // The key and stake are captured by value: both are references that need not outlive this
    // call, while the answer may come later.
    _feed->PlaceBet(key, stake, roundAtSend, _life.Bind([this, key, stake, roundAtSend](const CpBetAck& ack) {
        OnBetAnswered(key, stake, roundAtSend, ack);
    }));
}

void ColorPredictionScreen::OnBetAnswered(const std::string& key, const Money& stake, int64_t roundAtSend,
                                          const CpBetAck& ack)
{
    // An answer for an earlier round moves only the money: its stake belongs to cells, totals,
    // a cap and a REPEAT set that are gone.
    if (ack.Ok && ack.RoundId > 0) {
        (void)_ledger.FirstPhase(ack.RoundId, RoundPhase::Open);
        // Noted ahead of the other-round return below, so an accepted bet is on the ledger even
        // when the table has moved on. Settlements are matched against these entries.
        _ledger.NoteBet(ack.RoundId, ack.BetId);
    }
    const SharedRounds::BetAck seen{ack.Ok, ack.BetId, ack.RoundId, ack.Balance, ack.Error, ack.Message, {}};
    if (_flow.AnswersAnotherRound(seen, roundAtSend, _creditsBound)) return;
    // PlaceOn sends only keys it found in _cells, so at() finds the cell as long as the board
    // keeps its cells while a bet is in flight.
    Cell& cell = _cells.at(key);
    if (!ack.Ok) {
        // A refused stake was never added to _staked, so recomputing the total puts the cell back
        // as it was.
        ShowCellTotal(cell);
        _flow.ShowError(Describe(ack.Error.value_or(std::string(GameShows::kUnknownError)), ack.Message));
        return;
    }
    const auto entry =
        std::find_if(_staked.begin(), _staked.end(), [&key](const auto& each) { return each.first == key; });
    // One entry per key, kept in first-bet order: 10 on A, 5 on B and 10 on A again give A 20, B
    // 5.
    if (entry == _staked.end())
        _staked.emplace_back(key, stake);
    else
        entry->second += stake;
    // Must grow together with _staked: the cap check reads this total, the cells read the entries.
    _roundTotal += stake;
    cell.Button->RemoveClass("is-pending");
    cell.Button->AddClass("is-staked");
    if (cell.Stake != nullptr) cell.Stake->SetText(_flow.Amount(CurrentStakeOn(key)));
    if (!_creditsBound) _flow.SetBalance(ack.Balance);
    RenderBetline();
}

void ColorPredictionScreen::ShowCellTotal(Cell& cell)
{
    cell.Button->RemoveClass("is-pending");
    const Money total = CurrentStakeOn(cell.Bet.Key());
    if (total.IsZero()) {
        cell.Button->RemoveClass("is-staked");
        if (cell.Stake != nullptr) cell.Stake->SetText("");
    } else if (cell.Stake != nullptr) {
        cell.Stake->SetText(_flow.Amount(total));
    }
}

// The code decides which text wins. An out-of-range stake prefers the server's message, a code in
// the table uses its fixed text and ignores the message, and any other code falls back to the
// message, then to a general line.
std::string ColorPredictionScreen::Describe(std::string_view code, const std::optional<std::string>& message)
{
    static const std::map<std::string, std::string, std::less<>> texts{
        {"insufficient_funds", "Not enough balance for this bet."},
        {"round_closed", "Betting closed before this reached the table."},
        {"invalid_state", "The round closed before this reached us."},
        {"invalid_selection", "That bet is not offered on this table."},
        {"validation_error", "That bet is not valid right now."},
        {"cancelled", "That bet was cancelled."},
        {"timeout", "The table took too long to answer. The bet was not placed."},
        {"network_unreachable", "Cannot reach the table. Check your connection."},
        {"not_found", "This table is not accepting bets."},
        {"game_unavailable", "This table is closed right now."},
        {"unauthorized", "Sign in again to keep playing."},
        {"account_inactive", "This account cannot place bets."},
        {"self_excluded", "Demo play is not available on this account."},
        {"demo_not_available", "This table cannot be played in demo."},
        {"demo_credits_exhausted", "Out of demo credits."},
        {"demo_topup_refused", "You still have demo credits to play with."},
        {"demo_rate_limited", "Too many demo bets. Wait a moment."},
        {"demo_session_expired", "The demo session ended. Start another, it is free."},
    };
    // An empty message counts as none, so the error line is never left blank.
    const bool hasMessage = message && !message->empty();
    if (code == "stake_out_of_range")
        return hasMessage ? *message : "That stake is outside this table's limits.";
    if (const auto it = texts.find(code); it != texts.end()) return it->second;
    return hasMessage ? *message : "Something went wrong. Try again.";
}

// --- settlement

void ColorPredictionScreen::PresentSettlement(const Models::RoundSettledEvent& e)
{
    // With no bets to show, the cells, the won corner and the banner are left untouched.
    if (e.Bets.empty()) {
        RenderBetline();
        return;
    }
    // Bet by bet: a cell with several bets shows the last of them.
    for (const Models::SettledBet& bet : e.Bets) {
        // A bet without a cell here is skipped, but the totals below are taken from the event, not
        // from the cells.
        const auto it = _cells.find(RoundCards::SelectionKey(bet));
        if (it == _cells.end()) continue;
        Cell& cell = it->second;
        // Any positive payout counts as paid, even one below the stake: 5 back on 10 marks the
        // cell as won and shows +5.
        const bool paid = bet.Payout.IsPositive();
        cell.Button->RemoveClass("is-pending");
        cell.Button->RemoveClass("is-staked");
        // The opposite mark goes first, since an earlier bet in this loop may have set it on the
        // same cell.
        cell.Button->RemoveClass(paid ? "is-lost" : "is-won");
        cell.Button->AddClass(paid ? "is-won" : "is-lost");
        if (cell.Stake != nullptr)
            cell.Stake->SetText(paid ? "+" + _flow.Amount(bet.Payout) : _flow.Amount(bet.Stake));
        if (cell.Chance != nullptr) {
            const Platform::Decimal multiplier = bet.Multiplier.Value();
            // The text is rounded, so 4.5 reads 4.50×, while the heat tier is taken from the
            // unrounded multiplier.
            cell.Chance->SetText(multiplier.Round(2).ToString("0.00") + "\u00d7");
            MultiplierHeat::ApplyTier(cell.Chance, MultiplierHeat::TierOf(multiplier));
        }
    }
    const RoundCards::SettlementTotals totals = RoundCards::SettlementTotals::Of(e);
    ShowWon(totals.Paid);
    if (_banner) {
        const std::optional<HeatTier> tier = RoundCards::RoundTableFlow::ShowVerdict(
            *_banner, _ladder.get(), _context, totals, {"WON", "PART BACK", "LOST", kLossVolume});
        // Without a tier the banner gets no heat and no shower plays.
        if (tier) {
            MultiplierHeat::ApplyTier(_banner->Root(), *tier);
            if (*tier == HeatTier::High || *tier == HeatTier::Max)
                _context.Feel().Play(GameSound::CoinShower, kShowerVolume);
        }
    }
    RenderBetline();
}

void ColorPredictionScreen::ShowWon(const std::optional<Money>& paid)
{
    if (_cornerWon == nullptr) return;
    // A missing or zero payment blanks the corner, which also wipes an earlier amount.
    _cornerWon->SetText(paid && paid->IsPositive() ? _flow.Amount(*paid) : std::string());
}

void ColorPredictionScreen::RenderRebet()
{
    // Depends only on there being a set to repeat; Rebet checks the phase when pressed.
    if (_rebet != nullptr) _rebet->SetEnabled(!_lastRound.empty());
    if (_rebetLabel != nullptr)
        _rebetLabel->SetText(_lastRound.empty() ? std::string("REPEAT")
                                                : "REPEAT  " + _flow.Amount(LastRoundTotal()));
}

void ColorPredictionScreen::RenderBetline()
{
    if (_cornerStaked != nullptr)
        _cornerStaked->SetText(_roundTotal.IsZero() ? std::string() : _flow.Amount(_roundTotal));
}

} // namespace Casino::Games::ColorPrediction
