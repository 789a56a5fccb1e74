#include "Feel/Feedback/GameFeedback.h"
#include "Feel/Money/Money.h"
#include "GameKit/RoundCards/BetChecks.h"
#include "Games/VirtualKabaddi/VirtualKabaddiScreen.h"
#include "Games/VirtualKabaddi/VkBoard.h"
#include "Games/VirtualKabaddi/VkTexts.h"
#include "Platform/Core/Decimal.h"
#include "Platform/Ui/Controls/Button.h"
#include "Platform/Ui/Controls/Label.h"
#include "Platform/Ui/Tree/Element.h"

#include <utility>

namespace Casino::Games::VirtualKabaddi {

using Client::Feel::GameSound;
using Models::Money;
using Models::RoundPhase;
using Platform::Decimal;
using Platform::Ui::Element;
using VirtualSports::MarketCell;

namespace {

constexpr std::string_view kSelectedClass = "is-selected";

void SetClassOn(Element* element, std::string_view cls, bool on)
{
    if (element == nullptr) return;
    if (on)
        element->AddClass(cls);
    else
        element->RemoveClass(cls);
}

Decimal ReadDecimal(const std::optional<std::string>& text)
{
    return Client::Feel::Money::Parse(text ? std::optional<std::string_view>(*text) : std::nullopt);
}

// A wire amount: none for an absent, empty or unreadable one.
std::optional<Money> WireAmount(const std::optional<std::string>& text)
{
    if (!text || text->empty()) return std::nullopt;
    Money value;
    if (!Money::TryParse(std::string_view(*text), value)) return std::nullopt;
    return value;
}

// What the stake pays at the multiplier, cut to four places; none when the product leaves the
// decimal's range.
std::optional<Decimal> PaysAt(const Decimal& stake, const Decimal& multiplier)
{
    try {
        return Client::Feel::Money::Truncate4(stake * multiplier);
    } catch (const Platform::OverflowException&) {
        return std::nullopt;
    }
}

} // namespace

const VkBet* VirtualKabaddiScreen::BetOf(std::string_view key) const
{
    const VkBet* found = nullptr;
    // The last of a key, as the board's cells keep it.
    for (const VkBet& bet : VkBoard::All())
        if (bet.Key() == key) found = &bet;
    return found;
}

Decimal VirtualKabaddiScreen::CurrentStakeOn(std::string_view key) const
{
    const auto it = _staked.find(key);
    return it == _staked.end() ? Decimal() : it->second;
}

// --- the call to action and the pick

void VirtualKabaddiScreen::RenderCta()
{
    if (_cta == nullptr) return;
    const bool open = _phase == RoundPhase::Open;
    _cta->SetEnabled(open && _selected != nullptr);
    _cta->RemoveClass("vk__cta--a");
    _cta->RemoveClass("vk__cta--b");
    SetClassOn(_ctaDot, "is-hidden", _selected == nullptr);
    std::string label;
    std::string pays;
    if (_selected != nullptr) {
        const std::string& key = _selected->Key();
        if (key == "winner_a") _cta->AddClass("vk__cta--a");
        if (key == "winner_b") _cta->AddClass("vk__cta--b");
        const Decimal stake = Stake();
        const VkBet* bet = BetOf(key);
        label = VkTexts::CtaLabel(Client::Feel::Money::ToDisplay(stake), bet != nullptr ? bet->Label() : key);
        const Decimal multiplier = ReadDecimal(_selected->PriceWire());
        if (multiplier.IsPositive())
            if (const auto amount = PaysAt(stake, multiplier)) pays = VkTexts::CtaPays(Amount(*amount));
    } else {
        label = std::string(open ? VkTexts::kCtaPick : VkTexts::kCtaClosed);
    }
    if (_ctaLabel != nullptr) _ctaLabel->SetText(label);
    if (_ctaPays != nullptr) _ctaPays->SetText(pays);
}

void VirtualKabaddiScreen::SetSelection(MarketCell* cell)
{
    if (_selected != nullptr) _selected->SetFlag(kSelectedClass, false);
    _selected = cell;
    if (_selected != nullptr) _selected->SetFlag(kSelectedClass, true);
    ClearError();
    RenderCta();
}

void VirtualKabaddiScreen::OnCellPressed(MarketCell* cell)
{
    if (_stopped || cell == nullptr) return;
    if (_phase != RoundPhase::Open) {
        ShowError(std::string(VkTexts::kClosed));
        return;
    }
    // A second tap on the pick lets it go.
    SetSelection(cell == _selected ? nullptr : cell);
    Client::Feel::GameFeedback& feel = _context.Feel();
    feel.LightPulse();
    feel.Play(GameSound::BetTick, PickVolume);
}

// --- placing

Decimal VirtualKabaddiScreen::MinStakeNow() const
{
    return _serverMin.IsPositive() ? _serverMin : Decimal(MinStake);
}

void VirtualKabaddiScreen::AdoptLimits(const std::optional<std::string>& min,
                                       const std::optional<std::string>& max)
{
    // A round that names none (or 0) keeps the last one's.
    const Decimal low = ReadDecimal(min);
    const Decimal high = ReadDecimal(max);
    if (low.IsPositive()) _serverMin = low;
    if (high.IsPositive()) _serverMax = high;
}

void VirtualKabaddiScreen::CommitSelection()
{
    if (_stopped || !_flow || _selected == nullptr) return;
    if (!_context.MayPlay()) return;
    const Decimal stake = Stake();
    // No balance known yet is no refusal: the server decides.
    const RoundCards::BetCheckVerdict verdict = RoundCards::CheckBet(
        {_phase, true, _feed != nullptr, Money(stake), Money(MinStakeNow()), Money(_serverMax), Money(stake),
         _flow->Balance()},
        {VkTexts::kClosed, VkTexts::kNotConnected,
         _creditsBound ? VkTexts::kNoDemoCredits : VkTexts::kNotEnough, &VkTexts::Smallest, &VkTexts::AtMost,
         [this](const Money& amount) { return Amount(amount.Value()); }});
    if (!verdict.Error.empty()) ShowError(verdict.Error);
    if (verdict.OutOfCredits && _context.Demo) _context.Demo->NoteOutOfCredits();
    if (!verdict.Go) return;
    const VkBet* bet = BetOf(_selected->Key());
    if (bet == nullptr) return;
    ClearError();
    Client::Feel::GameFeedback& feel = _context.Feel();
    feel.LightPulse();
    feel.Play(GameSound::BetTick, BetVolume);
    _selected->OnStakePending(stake);
    // The answer belongs to the cell picked now and the duel open now, whatever follows.
    const int64_t roundAtSend = _openRoundId;
    _feed->PlaceSelection(bet, Client::Feel::Money::ToWire(stake),
                          _life.Bind([this, key = bet->Key(), roundAtSend, stake](const Rounds::BetAck& ack) {
                              OnAck(key, roundAtSend, stake, ack);
                          }));
}

void VirtualKabaddiScreen::OnAck(const std::string& key, int64_t roundAtSend, const Decimal& sent,
                                 const Rounds::BetAck& ack)
{
    if (_stopped || !_flow) return;
    const bool ok = !ack.Error || ack.Error->empty();
    const std::optional<Money> balance = WireAmount(ack.Balance);
    // An answer of a duel gone by: its cell, slip row and totals went with that duel; only the
    // money it moved shows.
    if (_flow->AnswersAnotherRound(ok, 0, balance, roundAtSend, _creditsBound)) return;
    const auto it = _cells.find(key);
    MarketCell* cell = it == _cells.end() ? nullptr : it->second.get();
    if (!ok) {
        if (cell != nullptr) cell->OnStakeRefused(CurrentStakeOn(key));
        ShowError(VkTexts::Describe(*ack.Error));
        return;
    }
    // The stake the server took; an answer that names none took the one sent.
    const std::optional<Money> taken = WireAmount(ack.Stake);
    const Decimal stake = taken ? taken->Value() : sent;
    const Decimal total = CurrentStakeOn(key) + stake;
    _staked[key] = total;
    _roundTotal = _roundTotal + stake;
    if (cell != nullptr) cell->OnStakeAccepted(total);
    if (const VkBet* bet = BetOf(key)) UpsertSlipRow(*bet, total);
    // A reply without a balance leaves the figure as it was.
    if (!_creditsBound && balance) _flow->SetBalance(*balance);
    RenderBetline();
}

// --- the slip and the lines

void VirtualKabaddiScreen::UpsertSlipRow(const VkBet& bet, const Decimal& total)
{
    if (_betslip == nullptr) return;
    if (const auto it = _slipRows.find(bet.Key()); it != _slipRows.end()) {
        it->second->SetStake(total);
        return;
    }
    const int group = GroupIndexOf(bet.Group());
    auto row = std::make_unique<VkSlipRow>(
        bet, total, [amounts = _context.Amounts()](const Decimal& value) { return amounts.Amount(value); },
        [this, group] {
            if (group >= 0 && _marketTabs) _marketTabs->ShowGroup(group);
        });
    // Newest on top.
    _betslip->Insert(0, row->Root());
    _slipRows[bet.Key()] = std::move(row);
    SyncDockSummary();
}

void VirtualKabaddiScreen::SyncDockSummary()
{
    const bool slipHasRows = _betslip != nullptr && _betslip->ChildCount() > 0;
    if (_betlineTotal != nullptr) {
        const bool errorShown = _betlineError != nullptr && !_betlineError->Text().empty();
        SetClassOn(_betlineTotal->Parent(), "is-shown", errorShown || slipHasRows || !_roundTotal.IsZero());
    }
    SetClassOn(_betslip, "is-shown", slipHasRows);
}

void VirtualKabaddiScreen::RenderBetline()
{
    if (_betlineTotal != nullptr)
        _betlineTotal->SetText(_roundTotal.IsZero() ? std::string(VkTexts::kNoBets)
                                                    : VkTexts::BetLine(Amount(_roundTotal)));
    SyncDockSummary();
}

void VirtualKabaddiScreen::ShowError(const std::string& message)
{
    if (!_flow || _betlineError == nullptr) return;
    // One clearing for the line, restarted by each message: an older one never empties a newer.
    _flow->ShowError(message);
}

void VirtualKabaddiScreen::ClearError()
{
    if (_flow) _flow->ClearError();
}

// --- the balance

void VirtualKabaddiScreen::SetBalance(const Decimal& value)
{
    if (_flow) _flow->SetBalance(Money(value));
}

void VirtualKabaddiScreen::OnBalanceMoved(const Rounds::BalanceChanged& e)
{
    if (_stopped || !_flow || _creditsBound) return;
    // A figure that cannot be read is unknown, not zero: a read follows.
    if (const std::optional<Money> balance = WireAmount(e.Balance))
        _flow->SetBalance(*balance);
    else
        _flow->ShowBalanceUnknown();
}

} // namespace Casino::Games::VirtualKabaddi
