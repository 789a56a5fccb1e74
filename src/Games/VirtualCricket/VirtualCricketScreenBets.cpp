/*
 * Takes a bet from the Place button to the slip: the stake is checked here, sent through the feed
 * and booked once an answer accepts it. PlaceOn checks and sends, OnAck changes _staked,
 * _stakedOrder and _roundTotal, and RenderBetline redraws the total and the rows from these and
 * from _settled. An answer may arrive after the match has changed or the screen has stopped, so a
 * send carries the round it was made in. Messages go through _flow, which owns the error line.
 */
#include "Feel/Feedback/GameFeedback.h"
#include "GameKit/VirtualSports/MarketCell.h"
#include "Games/VirtualCricket/VcTexts.h"
#include "Games/VirtualCricket/VirtualCricketScreen.h"
#include "Platform/Ui/Controls/Button.h"
#include "Platform/Ui/Controls/Label.h"
#include "Platform/Ui/Tree/Element.h"

#include <utility>

namespace Casino::Games::VirtualCricket {

using Models::Money;
using Models::RoundPhase;
using Platform::Ui::Button;
using Platform::Ui::Label;
using VirtualSports::MarketCell;

namespace {

constexpr std::string_view kMinus = "\u2212";

} // namespace

void VirtualCricketScreen::OnPlacePressed()
{
    // Nothing picked and a picked key without a cell end in the same message.
    MarketCell* cell = _picked ? CellOf(*_picked) : nullptr;
    if (cell == nullptr) {
        ShowError("Choose a selection first.");
        return;
    }
    PlaceOn(*cell);
}

void VirtualCricketScreen::PlaceOn(MarketCell& cell)
{
    // The registry asks for a sign-in.
    if (!_context.MayPlay()) return;
    if (_phase != RoundPhase::Open) {
        ShowError("Betting is closed on this match.");
        return;
    }
    const Money stake = Stake();
    const Money min = MinStakeNow();
    // Both limits are inclusive: with a minimum of 10 and a maximum of 500, stakes of 10 and 500
    // pass while 9 and 501 are refused. A _serverMax that is not positive counts as no maximum,
    // and that test is skipped.
    if (stake < min) {
        ShowError("The smallest bet on this card is " + Amount(min) + ".");
        return;
    }
    if (_serverMax.IsPositive() && stake > _serverMax) {
        ShowError("This card takes at most " + Amount(_serverMax) + " a bet.");
        return;
    }
    // Only a known balance refuses: before the wallet answers the server decides.
    if (_flow->RefusesUncovered(stake, _creditsBound, _context.Demo.get())) return;
    const VcBet* bet = VcBoard::Find(cell.Key());
    if (bet == nullptr || !_feed) return;
    ClearError();
    Client::Feel::GameFeedback& feel = _context.Feel();
    feel.LightPulse();
    feel.Play(Client::Feel::GameSound::BetTick, kPlaceVolume);
    // Marked before the send: should an answer arrive during PlaceBet, this mark cannot overwrite
    // its result.
    cell.OnStakePending(stake.Value());
    // _roundId moves on when the next match opens; this copy lets OnAck tell which match the stake
    // was meant for.
    const int64_t roundAtSend = _roundId;
    // The callback holds the key, not the cell reference, and OnAck looks the cell up again.
    _feed->PlaceBet(*bet, stake, roundAtSend,
                    _life.Bind([this, key = cell.Key(), stake, roundAtSend](const VcBetAck& ack) {
                        OnAck(key, stake, roundAtSend, ack);
                    }));
}

void VirtualCricketScreen::OnAck(const std::string& key, const Money& stake, int64_t roundAtSend,
                                 const VcBetAck& ack)
{
    if (_stopped || !_flow) return;
    // An answer for a match gone by (the one it names, else the one it was sent in): its cell and
    // totals were cleared with that match; only the money it moved shows.
    if (_flow->AnswersAnotherRound(ack.Ok, ack.RoundId, ack.Balance, roundAtSend, _creditsBound)) return;
    MarketCell* cell = CellOf(key);
    if (!ack.Ok) {
        // The cell goes back from pending to what was accepted before: with 20 accepted and a
        // further 30 refused it gets 20. The totals were not touched at the send, so they need no
        // undoing.
        if (cell != nullptr) cell->OnStakeRefused(CurrentStakeOn(key).Value());
        ShowError(VcTexts::Describe(ack.Error.value_or(""), ack.Message.value_or("")));
        return;
    }
    // Stakes on one selection add up: 20 accepted earlier and 30 now make 50 for the key, while
    // _roundTotal grows by the new 30.
    const Money total = CurrentStakeOn(key) + stake;
    // Must be tested before _staked[key] creates the entry. A further bet on the same key keeps
    // its first place in the slip.
    if (!_staked.contains(key)) _stakedOrder.push_back(key);
    _staked[key] = total;
    _roundTotal += stake;
    if (cell != nullptr) cell->OnStakeAccepted(total.Value());
    // A reply without a balance leaves the figure as it was.
    if (!_creditsBound && ack.Balance) SetBalance(*ack.Balance);
    RenderBetline();
}

void VirtualCricketScreen::RenderBetline()
{
    if (_betlineTotal != nullptr)
        _betlineTotal->SetText(_roundTotal.IsZero()
                                   ? std::string("No bets on this match")
                                   : "Total" + std::string(VcBoard::kTwoSpaces) + Amount(_roundTotal));
    if (_slipRows != nullptr) {
        // The rows are rebuilt from nothing on every call, so the old rows' click hooks are
        // dropped first; kept, they would pile up.
        _slipHooks.clear();
        _slipRows->Clear();
        for (const std::string& key : _stakedOrder) {
            const VcBet* bet = VcBoard::Find(key);
            if (bet == nullptr) continue;
            auto row = std::make_shared<Button>();
            row->AddClass("vc__slip-row");
            auto name = std::make_shared<Label>(bet->Label());
            name->AddClass("vc__slip-name");
            // Both labels ignore the pointer, so a click on the text lands on the row button.
            name->SetPickingMode(Platform::Ui::PickingMode::Ignore);
            auto figure = std::make_shared<Label>();
            figure->AddClass("vc__slip-stake");
            figure->AddClass("t-num");
            figure->SetPickingMode(Platform::Ui::PickingMode::Ignore);
            const auto settled = _settled.find(key);
            // A settled selection shows its result from stake and payout; until then the row shows
            // the accepted stake.
            if (settled != _settled.end()) {
                const Platform::Decimal stake = settled->second.Stake.Value();
                const Platform::Decimal payout = settled->second.Payout.Value();
                row->AddClass(VirtualSports::SettledClass(stake, payout));
                figure->SetText(VirtualSports::SettledFigure(
                    stake, payout, kMinus, [this](const Platform::Decimal& v) { return Amount(Money(v)); }));
            } else {
                figure->SetText(Amount(CurrentStakeOn(key)));
            }
            row->Add(std::move(name));
            row->Add(std::move(figure));
            // The key is captured by copy, since _stakedOrder is cleared when a match opens.
            _slipHooks.push_back(
                row->Clicked.Subscribe([this, market = bet->Market(), key] { FocusSelection(market, key); }));
            _slipRows->Add(std::move(row));
        }
    }
    SyncSlip();
}

void VirtualCricketScreen::SyncSlip()
{
    if (_slip == nullptr) return;
    // Counts the rows, so it has to run after they are rebuilt. Without a row container the total
    // alone decides.
    const bool shown = !_roundTotal.IsZero() || (_slipRows != nullptr && _slipRows->ChildCount() > 0);
    if (shown)
        _slip->AddClass("is-shown");
    else
        _slip->RemoveClass("is-shown");
}

// The error line is the flow's: one clearing, restarted by each message, so a newer message always
// stays its whole time.
void VirtualCricketScreen::ShowError(const std::string& message)
{
    if (_flow) _flow->ShowError(message);
}

void VirtualCricketScreen::ClearError()
{
    if (_flow) _flow->ClearError();
}

void VirtualCricketScreen::SyncErrorLine()
{
    // Visibility follows the text the line holds now, so this has to run after the text changes.
    if (_betlineError == nullptr) return;
    if (_betlineError->Text().empty())
        _betlineError->RemoveClass("is-shown");
    else
        _betlineError->AddClass("is-shown");
}

} // namespace Casino::Games::VirtualCricket
