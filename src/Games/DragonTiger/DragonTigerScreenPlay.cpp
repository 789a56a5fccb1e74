// The player's half of the table: settlements, bets and the figures (balance, pulse, guest
// button, tabs, drawer and the proof sheet). The round flow is in DragonTigerScreen.cpp.
#include "Games/DragonTiger/DragonTigerScreen.h"

#include "Feel/Money/Money.h"
#include "Feel/Motion/CelebrationLadder.h"
#include "Feel/Motion/MotionTokens.h"
#include "Feel/Motion/MultiplierHeat.h"
#include "GameArt/Cards/Dress/ControlGlossElement.h"
#include "GameArt/Cards/Dress/TableOrnamentElement.h"
#include "GameArt/Table/CardTravel.h"
#include "GameArt/Table/FeltArtElement.h"
#include "GameArt/Table/PlayingCardElement.h"
#include "GameArt/Table/TableShoeElement.h"
#include "GameKit/Live/PublishedPrices.h"
#include "GameKit/RoundCards/ResultBanner.h"
#include "GameKit/RoundCards/RoundProofSheet.h"
#include "GameKit/RoundCards/StakeRail.h"
#include "Games/DragonTiger/DragonTigerBeastArt.h"
#include "Games/DragonTiger/DragonTigerRoad.h"
#include "Games/DragonTiger/SuitPipElement.h"
#include "Json/JsonValue.h"
#include "Models/BalanceChangedEvent.h"
#include "Models/BalanceFigure.h"
#include "Models/FairnessRecords.h"
#include "Models/RoundViews.h"
#include "Net/Realtime/SocketClient.h"
#include "Net/Rest/ApiClient.h"
#include "Net/Session/TokenStore.h"
#include "Platform/Async/Clock.h"
#include "Platform/Core/Log.h"
#include "Platform/Ui/Controls/Button.h"
#include "Platform/Ui/Controls/Label.h"
#include "Platform/Ui/Controls/ScrollView.h"
#include "Platform/Ui/Tree/Element.h"

#include <algorithm>
#include <cmath>

namespace Casino::Games::DragonTiger {

using Client::Feel::GameSound;
using Models::Money;
using Models::RoundPhase;
using Platform::Decimal;
using Platform::Ui::Button;
using Platform::Ui::Element;
using Platform::Ui::Label;
using RoundCards::ResultBanner;

// --- settlement

void DragonTigerScreen::OnRoundSettled(const Models::RoundSettledEvent& e)
{
    // A settlement of an earlier round still moves the money; nothing of this round changes.
    if (!_flow.AdmitRound(e.RoundId)) {
        // Balances carried by events are applied only while _creditsBound is false. The same guard
        // stands on each balance update in this file, so a new path that sets the balance needs it
        // too.
        if (!_creditsBound && e.Balance) _flow.SetBalance(*e.Balance);
        return;
    }
    // The phase moves to Settled at once, even when ShowSettlement then holds the result back for
    // a running reveal.
    _phases.SetPhase(RoundPhase::Settled, e.NextRoundIn);
    ShowSettlement(e);
}

// Splits the settlement in two: the balance goes to the flow straight away, while the banner, cell
// marks and road wait until no reveal is running.
void DragonTigerScreen::ShowSettlement(const Models::RoundSettledEvent& e)
{
    if (!_creditsBound && e.Balance) _flow.SetBalance(*e.Balance);
    if (_flow.RevealRunning()) {
        // Presenting now would mark cells won or lost before the cards have finished turning, so
        // the event is parked in the flow.
        _flow.HoldSettlement(e);
        return;
    }
    PresentSettlement(e);
}

// Serves every viewer for the bet count, but goes on to phase and settlement only in demo play.
// Otherwise those come through OnRoundSettled.
void DragonTigerScreen::OnPublicSettled(const Models::RoundSettledEvent& e)
{
    // The count only ever rises here, so a late event with a smaller figure cannot lower it: after
    // 7, a 5 is ignored.
    if (e.BetCount > _tableBets) {
        _tableBets = e.BetCount;
        RenderPulse();
    }
    if (!_context.OnDemo()) return;
    if (_flow.IsStale(e.RoundId)) return;
    _phases.SetPhase(RoundPhase::Settled, e.NextRoundIn);
    _flow.FetchDemoSettlement(_flow.Feed(), _context.Demo.get(), e.RoundId,
                              [this](const Models::RoundSettledEvent& demo) { PresentSettlement(demo); });
}

// Puts the result on the road, the cells, the banner and the bet line. It leaves _staked and
// _roundTotal as they are, so the bet line still shows the round's stakes after the verdict.
void DragonTigerScreen::PresentSettlement(const Models::RoundSettledEvent& e)
{
    // The bead is pushed before the empty-bets return, so the road also grows for a player who sat
    // the round out. The round check keeps an outcome left from an earlier round from being
    // recorded under the current number.
    if (_outcome.IsPresent() && _outcomeRoundId == _flow.RoundId() && _roadView)
        _roadView->PushBead(_flow.RoundId(), _outcome);
    if (e.Bets.empty()) {
        RenderBetline();
        return;
    }
    for (const auto& [code, bet] : RoundCards::BetsByCell(e, RoundCards::SelectionKey)) {
        const auto it = _cells.find(code);
        // A settled code with no cell on this board is skipped, and the other cells are still
        // marked.
        if (it == _cells.end()) continue;
        Cell& cell = it->second;
        cell.Button->RemoveClass("is-pending");
        cell.Button->RemoveClass("is-staked");
        // The payout is compared with the stake, so it includes the stake itself. For a stake of
        // 10, a payout of 20 is won, 5 is half and 0 is lost; a payout of exactly 10 also lands in
        // half.
        cell.Button->AddClass(bet.Payout > bet.Stake    ? "is-won"
                              : bet.Payout.IsPositive() ? "is-half"
                                                        : "is-lost");
        // Any positive payout is shown with a plus sign, and a loss shows the stake instead: 5
        // back on 10 reads as +5, nothing back reads as 10.
        if (cell.StakeLabel != nullptr)
            cell.StakeLabel->SetText(bet.Payout.IsPositive() ? "+" + _flow.Amount(bet.Payout)
                                                             : _flow.Amount(bet.Stake));
    }
    // With a suffix of DEMO the winning word becomes "WON  ·  DEMO"; without one the words stand
    // alone.
    const std::string suffix = _playSuffix ? std::string(kWordSeparator) + *_playSuffix : std::string();
    (void)RoundCards::RoundTableFlow::ShowVerdict(
        *_banner, _ladder.get(), _context, RoundCards::SettlementTotals::Of(e),
        {"WON" + suffix, "HALF BACK" + suffix, "LOST" + suffix, kLossVolume});
    RenderBetline();
}

// --- bets

Money DragonTigerScreen::MinStakeNow() const
{
    return _phases.MinStakeOr(DtBoard::MinStake());
}

// Checks the tap locally, marks the cell as pending, then sends the bet. Nothing is added to
// _staked or _roundTotal until OnBetAnswered sees an accepted answer.
void DragonTigerScreen::OnCellPressed(const std::string& code)
{
    if (!_context.MayPlay()) return;
    if (_phases.Phase() != RoundPhase::Open) {
        _flow.ShowError("Bets are closed for this round.");
        return;
    }
    // Without a stake rail the board's minimum is the stake.
    const Money stake = _rail ? _rail->Stake() : DtBoard::MinStake();
    // The checks short-circuit, so the first one that refuses ends the tap and the later ones do
    // not run. The cap check takes the round's accepted total along with the new stake.
    if (_flow.RefusesBelow(stake, MinStakeNow()) || _flow.RefusesAbove(stake, _phases.ServerMax()) ||
        _flow.RefusesPastCap(stake, _roundTotal, DtBoard::MaxRoundTotal()) ||
        _flow.RefusesUncovered(stake, _context.OnDemo(), _context.Demo.get()))
        return;
    _flow.ClearError();
    _context.Feel().LightPulse();
    _context.Feel().Play(GameSound::ChipPlace, 1.0f);
    // at() throws for an unknown key, so code must be one of the keys of _cells.
    Cell& cell = _cells.at(code);
    cell.Button->AddClass("is-pending");
    if (cell.StakeLabel != nullptr) cell.StakeLabel->SetText(_flow.Amount(stake));
    if (_flow.Feed() == nullptr) return;
    // The round can change while the bet is in flight, so its number is kept with the request and
    // compared when the answer comes.
    const int64_t roundAtSend = _flow.RoundId();
    _flow.Feed()->PlaceBet(code, stake, roundAtSend,
                           _life.Bind([this, code, stake, roundAtSend](const DtBetAck& ack) {
                               OnBetAnswered(code, stake, roundAtSend, ack);
                           }));
}

void DragonTigerScreen::OnBetAnswered(const std::string& code, const Money& stake, int64_t roundAtSend,
                                      const DtBetAck& ack)
{
    // This must come before any cell is touched: a late answer would otherwise add its stake to,
    // or clear the mark from, a different round.
    if (_flow.AnswersAnotherRound(ack, roundAtSend, _creditsBound)) return;
    Cell& cell = _cells.at(code);
    if (ack.Ok) {
        // Accepted stakes add up per cell. With 5 already down and 10 accepted, the cell reads 15
        // and the round total grows by 10.
        _staked[code] = StakedOn(code) + stake;
        _roundTotal += stake;
        cell.Button->RemoveClass("is-pending");
        cell.Button->AddClass("is-staked");
        if (cell.StakeLabel != nullptr) cell.StakeLabel->SetText(_flow.Amount(_staked[code]));
        if (!_creditsBound && ack.Balance) _flow.SetBalance(*ack.Balance);
        RenderBetline();
        return;
    }
    // The tap had replaced the label with the new stake alone, so a refusal puts back the accepted
    // total: 15 down, a tap of 10 shows 10, and the refusal returns it to 15.
    ShowCellTotal(cell);
    _flow.ShowError(Describe(
        ack.Error.value_or(std::string(SharedRounds::LiveSharedRoundFeed::kUnknownError)), ack.Message));
}

// Redraws a cell from _staked alone. With nothing accepted it loses its staked mark and its label
// is emptied.
void DragonTigerScreen::ShowCellTotal(Cell& cell)
{
    cell.Button->RemoveClass("is-pending");
    const Money total = StakedOn(cell.Bet.Key);
    if (total.IsZero()) {
        cell.Button->RemoveClass("is-staked");
        if (cell.StakeLabel != nullptr) cell.StakeLabel->SetText("");
    } else if (cell.StakeLabel != nullptr) {
        cell.StakeLabel->SetText(_flow.Amount(total));
    }
}

// Known codes get a fixed text and ignore the server's message; an unknown code shows the message
// if there is one, else a general line.
std::string DragonTigerScreen::Describe(std::string_view code, const std::optional<std::string>& message)
{
    // Built once on first use. The transparent comparator lets find() take the string_view without
    // making a string.
    static const std::map<std::string, std::string, std::less<>> texts{
        {"demo_rate_limited", "Too many demo bets. Wait a moment."},
        {"unauthorized", "Sign in again to keep playing."},
        {"insufficient_funds", "Not enough balance for this bet."},
        {"round_closed", "Betting closed before this reached the table."},
        {"demo_session_expired", "The demo session ended. Start another, it is free."},
        {"network_unreachable", "Cannot reach the table. Check your connection."},
        {"self_excluded", "Demo play is not available on this account."},
        {"account_inactive", "This account cannot place bets."},
        {"validation_error", "That bet is not valid right now."},
        {"cancelled", "That bet was cancelled."},
        {"demo_topup_refused", "You still have demo credits to play with."},
        {"timeout", "The table took too long to answer. The bet was not placed."},
        {"not_found", "This table is not accepting bets."},
        {"demo_credits_exhausted", "Out of demo credits."},
        {"invalid_state", "The round closed before this reached us."},
        {"game_unavailable", "This table is closed right now."},
        {"demo_not_available", "This table cannot be played in demo."},
        {"invalid_selection", "That bet is not offered on this table."},
    };
    // An empty message counts as no message, so the player never gets a blank error.
    const bool hasMessage = message && !message->empty();
    // The one known code where the server's message wins over the local text.
    if (code == "stake_out_of_range")
        return hasMessage ? *message : "That stake is outside this table's limits.";
    if (const auto it = texts.find(code); it != texts.end()) return it->second;
    return hasMessage ? *message : "Something went wrong. Try again.";
}

void DragonTigerScreen::RenderBetline()
{
    if (_betline == nullptr) return;
    _betline->SetText(_roundTotal.IsZero() ? "No bets on this round"
                                           : "On the table  " + _flow.Amount(_roundTotal));
}

// --- figures

void DragonTigerScreen::OnBalanceChanged(const Models::BalanceChangedEvent& push)
{
    if (_creditsBound) return;
    // When the push says the balance is not known, its figure is not read and the display switches
    // to unknown.
    if (push.BalanceKnown)
        _flow.SetBalance(push.Balance);
    else
        _flow.ShowBalanceUnknown();
}

void DragonTigerScreen::OnPeerBet(const DtPeerBet& bet)
{
    if (bet.BetCount > _tableBets) _tableBets = bet.BetCount;
    // Demo players still see the count move, but no peer's name or stake.
    if (!bet.DisplayName.empty() && !_context.OnDemo())
        _lastPeer = bet.DisplayName + "  " + _flow.Amount(bet.Stake);
    RenderPulse();
}

void DragonTigerScreen::RenderPulse()
{
    if (_pulseCount != nullptr) {
        // Zero gives an empty label, and one has its own singular wording.
        _pulseCount->SetText(_tableBets == 0   ? std::string()
                             : _tableBets == 1 ? std::string("1 bet on this round")
                                               : std::to_string(_tableBets) + " bets on this round");
    }
    if (_pulseLast != nullptr) _pulseLast->SetText(_lastPeer);
}

void DragonTigerScreen::RefreshGuest()
{
    if (_guest == nullptr) return;
    _guest->EnableClass("is-shown", !_context.SignedIn() && !_context.OnDemo());
}

// Shows one bet group and selects its tab. _tabs and _groups run in parallel, so _tabs needs an
// entry for each group; an index past the end hides them all.
void DragonTigerScreen::ShowGroup(std::size_t index)
{
    for (std::size_t i = 0; i < _groups.size(); ++i) {
        _groups[i]->EnableClass("is-shown", i == index);
        _tabs[i]->EnableClass("is-selected", i == index);
    }
}

void DragonTigerScreen::ToggleDrawer()
{
    if (_drawer == nullptr) return;
    // The toggle button copies the state the drawer reports, rather than flipping its own class,
    // so the two stay in step.
    const bool open = _drawer->ToggleClass("is-open");
    if (_drawerToggle != nullptr) _drawerToggle->EnableClass("is-open", open);
    _context.Feel().LightPulse();
}

void DragonTigerScreen::OpenRoundProof(int64_t roundNumber)
{
    if (roundNumber <= 0 || _flow.Feed() == nullptr) return;
    // The sheet is made on first use and kept for later rounds. It sits in the "toasts" element,
    // or in the root when the document has none.
    if (!_proof) {
        Element* host = _root->Q<Element>("toasts");
        _proof = std::make_unique<RoundCards::RoundProofSheet>(host != nullptr ? host : _root, _motion,
                                                               RoundCards::ProofSheetWords{"dt", "round"},
                                                               _context.Sheets);
    }
    // The sheet opens before the record is requested, so it is already on screen while the answer
    // is awaited.
    _proof->Open(roundNumber);
    _flow.Feed()->FetchRoundFairness(
        roundNumber, _life.Bind([this, roundNumber](const std::optional<Models::RoundFairness>& record) {
            // The round number travels with the record because the sheet is shared and may have
            // been opened for another round meanwhile. The record may be empty and is passed on as
            // it is.
            if (_proof) _proof->Fill(roundNumber, record);
        }));
}

} // namespace Casino::Games::DragonTiger
