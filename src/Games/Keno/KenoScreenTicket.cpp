// The board, the picks, the stake, the pay ladder and the slip with its tickets.
#include "Games/Keno/KenoScreen.h"

#include "Feel/Money/Money.h"
#include "GameArt/Shared/DrawBall.h"
#include "GameArt/Shared/DrawBallFace.h"
#include "Games/Keno/KenoBoard.h"
#include "Platform/Ui/Controls/Button.h"
#include "Platform/Ui/Controls/Label.h"
#include "Platform/Ui/Tree/Element.h"

#include <algorithm>
#include <array>
#include <memory>
#include <utility>

namespace Casino::Games::Keno {

using Client::Feel::GameSound;
using Client::Feel::HapticStrength;
using Client::Feel::Money;
using Models::RoundPhase;
using Platform::Decimal;
using Platform::Ui::Button;
using Platform::Ui::Element;
using Platform::Ui::Label;
using Platform::Ui::PickingMode;

namespace {

// Picks and tickets play the same BetTick sound, so this lower volume is what sets a pick apart
// from a placed ticket.
constexpr float kPickVolume = 0.3f;
constexpr float kTicketVolume = 1.0f;

// Both views point at string literals in kRefusals, so a copy of this struct never owns or frees
// text.
struct RefusalCopy
{
    std::string_view Code;
    std::string_view Text;
};

// RefusalText searches this from the top and takes the first exact match, so a code listed twice
// would only ever show its first text.
constexpr std::array kRefusals{
    RefusalCopy{"validation_error", "Check your picks and stake."},
    RefusalCopy{"stake_out_of_range", "That stake is outside this spot's limits."},
    RefusalCopy{"insufficient_funds", "Not enough balance for this ticket."},
    RefusalCopy{"invalid_state", "Betting closed for this round."},
    RefusalCopy{"unauthorized", "Sign in again to keep playing."},
    RefusalCopy{"demo_rate_limited", "Too many demo tickets. Wait a moment."},
    RefusalCopy{"demo_session_expired", "The demo session ended. Start another, it is free."},
    RefusalCopy{"demo_topup_refused", "You still have demo credits to play with."},
    RefusalCopy{"demo_credits_exhausted", "Out of demo credits."},
    RefusalCopy{"demo_not_available", "This game cannot be played in demo."},
};
constexpr std::string_view kTryAgain = "Try again.";

// Picking is ignored so that a tap on a label goes to the control under it. Without that, the
// number printed on a board cell could take the tap meant for the cell's button.
std::shared_ptr<Label> NewLabel(std::string text, std::string_view cls)
{
    auto label = std::make_shared<Label>(std::move(text));
    label->AddClass(cls);
    label->SetPickingMode(PickingMode::Ignore);
    return label;
}

} // namespace

// A code outside the table gets the general text, so the slip always has something to show for a
// refusal.
std::string_view KenoScreen::RefusalText(std::string_view code)
{
    for (const RefusalCopy& copy : kRefusals)
        if (copy.Code == code) return copy.Text;
    return kTryAgain;
}

// --- the board

void KenoScreen::BuildBoard()
{
    // The art comes off and the raw pointers are dropped before the board is cleared, because the
    // tree owns the cells and clearing may release them.
    for (Button* cell : _cells)
        Shared::DrawBall::Unmount(cell);
    _cells.clear();
    _picked.clear();
    _ords.clear();
    if (_board == nullptr) return;
    _board->Clear();
    std::shared_ptr<Element> row;
    for (int32_t number = 1; number <= KenoBoard::kNumbers; ++number) {
        // Numbers start at 1, so one is subtracted before the division: a row opens at 1, then at
        // kBoardColumns + 1, and so on.
        if ((number - 1) % kBoardColumns == 0) {
            row = std::make_shared<Element>();
            row->AddClass("keno__board-row");
            _board->Add(row);
        }
        auto cell = std::make_shared<Button>();
        // Named so that a tap can find a number's cell as the player sees it.
        cell->SetName("keno-cell-" + std::to_string(number));
        cell->AddClass("keno__cell");
        // The number is captured by value, so each button keeps its own after the loop moves on.
        _uiHooks.push_back(cell->Clicked.Subscribe([this, number] { Toggle(number); }));
        Shared::DrawBall::Mount(cell.get(), Shared::DrawBallFace::Socket, "keno__cell-art");
        cell->Add(NewLabel(std::to_string(number), "keno__cell-number"));
        auto ord = NewLabel("", "keno__cell-ord");
        cell->Add(ord);
        row->Add(cell);
        // _cells, _picked and _ords grow together and must stay the same length, since one index
        // serves all three: number 7 is at index 6.
        _cells.push_back(cell.get());
        _picked.push_back(false);
        _ords.push_back(ord.get());
    }
}

void KenoScreen::WireButtons()
{
    const auto wire = [this](std::string_view name, std::function<void()> action) {
        if (auto* button = _root->Q<Button>(name))
            _uiHooks.push_back(button->Clicked.Subscribe(std::move(action)));
    };
    wire("stake-minus", [this] { SetStake(_stake - Decimal(StakeStep)); });
    wire("stake-plus", [this] { SetStake(_stake + Decimal(StakeStep)); });
    // The half is cut to a whole amount, so 25 becomes 12. A result under the minimum is lifted
    // again by SetStake.
    wire("stake-half", [this] { SetStake((_stake / Decimal(2)).Truncate()); });
    wire("stake-double", [this] { SetStake(_stake * Decimal(2)); });
    wire("stake-plus100", [this] { SetStake(_stake + Decimal(QuickAdd)); });
    wire("stake-max", [this] {
        // With a pick count that has no positive cap, the one-spot cap stands in, so the button
        // still gives a usable stake.
        const Decimal cap = KenoBoard::MaxStake(_pickCount);
        SetStake(cap > Decimal::Zero ? cap : KenoBoard::MaxStake(1));
    });
    wire("clear-picks", [this] { ClearPicks(); });
    if (_slipAction != nullptr) _uiHooks.push_back(_slipAction->Clicked.Subscribe([this] { PlaceTicket(); }));
}

void KenoScreen::SetBall(size_t index, bool ball)
{
    Shared::DrawBall::SetFace(_cells[index],
                              ball ? Shared::DrawBallFace::Ball : Shared::DrawBallFace::Socket);
}

// --- picks

void KenoScreen::Toggle(int32_t number)
{
    // Picks are frozen once a ticket is in, because later stakes are added to that ticket with the
    // same picks.
    if (_phase != RoundPhase::Open || _ticketPlaced) return;
    if (number < 1 || number > KenoBoard::kNumbers || static_cast<size_t>(number) > _cells.size()) return;
    const auto index = static_cast<size_t>(number - 1);
    // Removing a pick is tested before the limit, so a full board can still be changed by taking a
    // number off first.
    if (_picked[index]) {
        _picked[index] = false;
        --_pickCount;
        _cells[index]->RemoveClass("is-picked");
        SetBall(index, false);
    } else {
        // A refused pick leaves at once: nothing has changed, so there is no sound, pulse or
        // redraw.
        if (_pickCount >= KenoBoard::kMaxPicks) return;
        _picked[index] = true;
        ++_pickCount;
        _cells[index]->AddClass("is-picked");
        SetBall(index, true);
        Pulse(HapticStrength::Light, 1);
        Play(GameSound::BetTick, kPickVolume);
    }
    RenderPicks();
}

// Every cell is reset, picked or not, and the count is zeroed with the flags, since _pickCount
// must equal the number of true entries in _picked.
void KenoScreen::ClearPicks()
{
    if (_phase != RoundPhase::Open || _ticketPlaced) return;
    for (size_t i = 0; i < _picked.size(); ++i) {
        _picked[i] = false;
        _cells[i]->RemoveClass("is-picked");
        SetBall(i, false);
    }
    _pickCount = 0;
    RenderPicks();
}

// The result is in ascending order whatever the order of taps: tapping 9 and then 3 gives 3, 9.
std::vector<int32_t> KenoScreen::Picks() const
{
    std::vector<int32_t> picks;
    for (size_t i = 0; i < _picked.size(); ++i)
        if (_picked[i]) picks.push_back(static_cast<int32_t>(i + 1));
    return picks;
}

// Called after each change of picks, because the stake cap, the ladder and the slip all depend on
// how many there are.
void KenoScreen::RenderPicks()
{
    if (_board != nullptr) _board->EnableClass("is-full", _pickCount >= KenoBoard::kMaxPicks);
    const Decimal cap = KenoBoard::MaxStake(_pickCount);
    // The cap varies with the pick count, so a stake that was allowed before may now be too high
    // and is pulled down before the slip is drawn.
    if (cap > Decimal::Zero && _stake > cap) SetStake(cap);
    RenderStamp();
    RenderEstimate();
    BuildLadder();
    RenderSlip();
}

// --- stake

Decimal KenoScreen::StakeCap() const
{
    // No picks and one pick share the one-spot cap, so a stake can be set before the first number
    // is chosen.
    const Decimal cap = KenoBoard::MaxStake(_pickCount < 2 ? 1 : _pickCount);
    return cap > Decimal::Zero ? cap : KenoBoard::MaxStake(1);
}

// All stake buttons come through here, so they can pass any result, even a negative one. The floor
// is applied before the cap, so the cap wins if the two ever cross.
void KenoScreen::SetStake(Decimal value)
{
    const Decimal cap = StakeCap();
    if (value < Decimal(kMinStake)) value = Decimal(kMinStake);
    if (value > cap) value = cap;
    _stake = value;
    if (_stakeAmount != nullptr) _stakeAmount->SetText(Money::ToDisplay(_stake));
    RenderSlip();
    RenderEstimate();
}

// --- the pay ladder

void KenoScreen::BuildLadder()
{
    // These raw pointers refer to elements in the row, so they are dropped before the row is
    // cleared.
    _rungs.clear();
    _rungHits.clear();
    if (_paytableRow != nullptr) _paytableRow->Clear();
    if (_pickCount == 0) {
        if (_ladderLabel != nullptr) _ladderLabel->SetText("PICK 1 TO 10");
        return;
    }
    if (_ladderLabel != nullptr) _ladderLabel->SetText(std::to_string(_pickCount) + " SPOT");
    if (_paytableRow == nullptr) return;
    const Decimal top = KenoBoard::TopMultiple(_pickCount);
    for (int32_t hits = 1; hits <= _pickCount; ++hits) {
        const Decimal pays = KenoBoard::PayoutFor(_pickCount, hits);
        // Hit counts that pay nothing get no rung, so a rung's index does not give its hits. If a
        // spot paid only from 2 hits, index 0 would mean 2, which is why _rungHits is kept
        // alongside.
        if (pays <= Decimal::Zero) continue;
        auto rung = std::make_shared<Element>();
        rung->AddClass("keno__rung");
        rung->SetPickingMode(PickingMode::Ignore);
        rung->Add(NewLabel(hits == 1 ? "1 hit" : std::to_string(hits) + " hits", "keno__rung-hits"));
        rung->Add(NewLabel(KenoBoard::Label(pays) + "\u00d7", "keno__rung-mult"));
        // Compared by value, so several rungs are marked if they share the top multiple.
        if (top > Decimal::Zero && top == pays) rung->AddClass("is-top");
        _paytableRow->Add(rung);
        _rungs.push_back(rung.get());
        _rungHits.push_back(hits);
    }
    // Rungs are added by rising hits, so the last one is the paying rung with the most hits.
    if (!_rungs.empty()) _rungs.back()->AddClass("is-last");
    MarkLiveRung();
}

// --- the slip

void KenoScreen::RenderSlip()
{
    // The tests run in order and the first match wins: no picks hides every other state, and only
    // the two open-phase branches can enable the button.
    std::string label;
    std::string value;
    bool enabled = false;
    const std::string onTicket = _ticketPlaced ? _amounts.Amount(_onTicket) : std::string();
    if (_pickCount == 0) {
        label = "PICK YOUR NUMBERS";
    } else if (_phase == RoundPhase::Open && !_ticketPlaced) {
        enabled = !_busy;
        label = _context.Demo ? _context.Demo->ActionLabel("PLACE TICKET") : "PLACE TICKET";
        // The most this ticket can pay: a stake of 5 at a top multiple of 10 shows 50.
        value = "top " + _amounts.Amount(_stake * KenoBoard::TopMultiple(_pickCount));
    } else if (_phase == RoundPhase::Open) {
        enabled = !_busy;
        label = "ADD " + _amounts.Amount(_stake);
        value = _amounts.Amount(_onTicket);
    } else if (_phase == RoundPhase::Unknown) {
        label = "WAITING FOR ROUND";
        value = onTicket;
    } else {
        label = _ticketPlaced ? "TICKET IN" : "BETTING CLOSED";
        value = onTicket;
    }
    if (_slipAction != nullptr) _slipAction->SetEnabled(enabled);
    if (_slipActionLabel != nullptr) _slipActionLabel->SetText(label);
    if (_slipActionValue != nullptr) _slipActionValue->SetText(value);
}

// The error look stays until an accepted ticket for the round on show removes it in OnTicketAck.
void KenoScreen::ShowSlipError(std::string_view text)
{
    if (_slipError != nullptr) _slipError->SetText(std::string(text));
    if (_slip != nullptr) _slip->AddClass("is-error");
}

void KenoScreen::PlaceTicket()
{
    // The session is asked for first, so a player without one is stopped before any state changes.
    if (_context.DemandSession && !_context.DemandSession()) return;
    if (_phase != RoundPhase::Open || _busy || _pickCount == 0) return;
    if (!_feed) {
        ShowSlipError(kNoFeedText);
        return;
    }
    // Set before the send, so a second tap while the answer is pending returns early, and an
    // answer given inside the call finds the state ready.
    _busy = true;
    if (_slip != nullptr) _slip->AddClass("is-loading");
    Pulse(HapticStrength::Medium, 1);
    Play(GameSound::BetTick, kTicketVolume);
    RenderSlip();
    // The answer belongs to the round shown now: a later round's ticket, stamp and picks are not its.
    const int64_t roundAtSend = _roundId;
    _feed->PlaceTicket(Picks(), Money::ToWire(_stake),
                       _life.Bind([this, roundAtSend](const BetAck& ack) { OnTicketAck(roundAtSend, ack); }));
}

void KenoScreen::OnTicketAck(int64_t roundAtSend, const BetAck& ack)
{
    // Cleared before the round is compared, since a late answer also ends the wait; otherwise the
    // slip would stay disabled in the new round.
    _busy = false;
    if (_slip != nullptr) _slip->RemoveClass("is-loading");
    // A missing error and an empty one both count as success, so ack.Error is only read below when
    // it holds text.
    const bool accepted = !ack.Error || ack.Error->empty();
    if (roundAtSend != _roundId) {
        // Another round is shown: only the money the ticket moved is this screen's to show.
        if (accepted && !_creditsBound && ack.Balance && !ack.Balance->empty())
            ShowBalance(Money::Parse(*ack.Balance), false);
        RenderSlip();
        return;
    }
    if (!accepted) {
        ShowSlipError(RefusalText(*ack.Error));
        RenderSlip();
        return;
    }
    if (_slip != nullptr) _slip->RemoveClass("is-error");
    _ticketPlaced = true;
    _ticketRoundId = _roundId;
    // Added rather than assigned because one round can take several stakes: 5 and then 10 leaves
    // 15 on the ticket.
    _onTicket += Money::Parse(ack.Stake);
    RenderStamp();
    if (!_creditsBound && ack.Balance && !ack.Balance->empty())
        ShowBalance(Money::Parse(*ack.Balance), false);
    RenderSlip();
    RenderEstimate();
}

} // namespace Casino::Games::Keno
