/*
 * Takes a tap on a price through to a booked bet, and keeps the stake line, the error line and the
 * balance in step with it. OnCellPressed tests the stake on the client, marks the cell pending and
 * sends the bet; OnAck later books the stake or puts the cell back. Both work from _staked, the
 * accepted stake for each key, which grows together with _roundTotal when an answer accepts a bet.
 * AdoptLimits supplies the bounds a tap is tested against, and _creditsBound decides whether a
 * balance from the feed is shown.
 */
#include "Feel/Feedback/GameFeedback.h"
#include "Feel/Money/Money.h"
#include "Games/VirtualFootball/VfTexts.h"
#include "Games/VirtualFootball/VirtualFootballScreen.h"
#include "Platform/Ui/Controls/Label.h"
#include "Platform/Ui/Tree/Element.h"

#include <utility>

namespace Casino::Games::VirtualFootball {

using Client::Feel::GameSound;
using Models::Money;
using Models::RoundPhase;
using VirtualSports::MarketCell;

namespace {

// Keeps a missing or empty field apart from an amount: nullopt lets OnAck fall back to the stake
// it sent or leave the balance alone, where a zero would be booked or shown.
std::optional<Money> WireMoney(const std::optional<std::string>& text)
{
    if (!text || text->empty()) return std::nullopt;
    const Money value = Money::FromServer(std::optional<std::string_view>(*text));
    return value;
}

} // namespace

Money VirtualFootballScreen::MinStakeNow() const
{
    // Until a positive minimum has been adopted, StakeStep serves instead: a stake of 5 is refused
    // and a stake of 10 passes.
    return _serverMin.IsPositive() ? _serverMin : Money(Platform::Decimal(StakeStep));
}

// A key with no entry reads as zero, so callers can add to the result or show it without a test of
// their own.
Money VirtualFootballScreen::CurrentStakeOn(std::string_view key) const
{
    const auto it = _staked.find(key);
    return it != _staked.end() ? it->second : Money();
}

void VirtualFootballScreen::AdoptLimits(const std::optional<std::string>& min,
                                        const std::optional<std::string>& max)
{
    const Money low = Money::FromServer(min ? std::optional<std::string_view>(*min) : std::nullopt);
    const Money high = Money::FromServer(max ? std::optional<std::string_view>(*max) : std::nullopt);
    // A round that names no limit keeps the one before.
    if (low.IsPositive()) _serverMin = low;
    if (high.IsPositive()) _serverMax = high;
}

std::string VirtualFootballScreen::Describe(std::string_view code) const
{
    return VfTexts::Describe(code);
}

// The first test that fails ends the tap before the cell changes or anything is sent. The bounds
// are inclusive: with a minimum of 10, a maximum of 500 and a balance of 300, stakes of 10 and 300
// go out, 301 is refused for the balance, and 501 for the maximum because that test comes first.
void VirtualFootballScreen::OnCellPressed(MarketCell& cell)
{
    if (!_flow || _stopped || !_context.MayPlay()) return;
    if (_phase != RoundPhase::Open) {
        ShowError(std::string(VfTexts::kClosed));
        return;
    }
    if (!_feed) {
        ShowError(std::string(VfTexts::kNotConnected));
        return;
    }
    const Money stake = Stake();
    if (stake < MinStakeNow()) {
        ShowError(VfTexts::Smallest(Amount(MinStakeNow())));
        return;
    }
    // A maximum that is not positive means none is known, so there is no upper bound to test.
    if (_serverMax.IsPositive() && stake > _serverMax) {
        ShowError(VfTexts::AtMost(Amount(_serverMax)));
        return;
    }
    // Only a known balance refuses: before the wallet answers, the server judges the bet.
    const std::optional<Money>& balance = _flow->Balance();
    if (balance && stake > *balance) {
        ShowError(std::string(VfTexts::kNotEnough));
        if (_context.OnDemo()) _context.Demo->NoteOutOfCredits();
        return;
    }
    const VfBet* bet = nullptr;
    for (const VfBet& candidate : VfBoard::All())
        if (candidate.Key() == cell.Key()) bet = &candidate;
    // The error is cleared and the cell marked pending before the send: done afterwards, they
    // would overwrite the result of an answer given inside PlaceSelection.
    ClearError();
    Client::Feel::GameFeedback& feel = _context.Feel();
    feel.LightPulse();
    feel.Play(GameSound::BetTick, 1.0f);
    cell.OnStakePending(stake.Value());
    // Kept from the moment of sending, since _roundId may have moved on when the answer comes;
    // OnAck uses it to tell a late answer from a current one.
    const int64_t roundAtSend = _roundId;
    _feed->PlaceSelection(bet, stake.ToWire(),
                          _life.Bind([this, key = cell.Key(), roundAtSend, stake](const Rounds::BetAck& ack) {
                              OnAck(key, roundAtSend, stake, ack);
                          }));
}

void VirtualFootballScreen::OnAck(const std::string& key, int64_t roundAtSend, const Money& sent,
                                  const Rounds::BetAck& ack)
{
    if (_stopped || !_flow) return;
    // An error that is present but empty counts as success.
    const bool ok = !ack.Error || ack.Error->empty();
    const std::optional<Money> balance = WireMoney(ack.Balance);
    // An answer for a match gone by: its cell and totals went with that match; only its money
    // shows.
    if (_flow->AnswersAnotherRound(ok, 0, balance, roundAtSend, _creditsBound)) return;
    const auto found = _cells.find(key);
    MarketCell* cell = found != _cells.end() ? found->second.get() : nullptr;
    if (!ok) {
        // Nothing was booked for this tap, so the cell returns to its accepted stake: with 100
        // accepted and a further 50 refused, it is given 100 again.
        if (cell != nullptr) cell->OnStakeRefused(CurrentStakeOn(key).Value());
        ShowError(Describe(*ack.Error));
        return;
    }
    // The stake the server took; an answer that names none took the one sent (booking nothing
    // would blank a cell whose bet stands).
    const Money stake = WireMoney(ack.Stake).value_or(sent);
    // Bets on one price add up: 100 booked and 50 accepted make 150 for this key, while
    // _roundTotal grows by the 50 alone.
    const Money total = CurrentStakeOn(key) + stake;
    _staked[key] = total;
    _roundTotal += stake;
    if (cell != nullptr) cell->OnStakeAccepted(total.Value());
    // A reply without a balance leaves the figure as it was.
    if (!_creditsBound && balance) SetBalance(*balance);
    RenderBetline();
}

// --- the error line, the stake line and the balance

void VirtualFootballScreen::ShowError(const std::string& message)
{
    if (_flow && _betlineError != nullptr) _flow->ShowError(message);
}

void VirtualFootballScreen::ClearError()
{
    if (_flow) _flow->ClearError();
}

void VirtualFootballScreen::RenderBetline()
{
    if (_betlineTotal != nullptr)
        _betlineTotal->SetText(_roundTotal.IsZero() ? std::string(VfTexts::kNoBets)
                                                    : VfTexts::BetLine(Amount(_roundTotal)));
    SyncBetlineRow();
}

void VirtualFootballScreen::SyncBetlineRow()
{
    if (_betlineTotal == nullptr) return;
    Platform::Ui::Element* row = _betlineTotal->Parent();
    if (row == nullptr) return;
    // The total and the error share one row, so it stays up while either has something to show; an
    // error appears even in a round without bets.
    const bool shown = (_betlineError != nullptr && !_betlineError->Text().empty()) || !_roundTotal.IsZero();
    if (shown)
        row->AddClass("is-shown");
    else
        row->RemoveClass("is-shown");
}

void VirtualFootballScreen::SetBalance(const Money& value)
{
    if (_flow) _flow->SetBalance(value);
}

void VirtualFootballScreen::OnBalanceMoved(const Rounds::BalanceChanged& e)
{
    // The same rule as in OnAck: with _creditsBound set, the feed does not move the figure. An
    // empty text is dropped before it can be read as an amount.
    if (_creditsBound || e.Balance.empty()) return;
    SetBalance(Money::FromServer(std::optional<std::string_view>(e.Balance)));
}

} // namespace Casino::Games::VirtualFootball
