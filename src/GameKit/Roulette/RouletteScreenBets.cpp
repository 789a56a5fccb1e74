// The board side of the roulette tables: chips, modes, taps, the tray and its dock, the badges
// and stacks on the board, the balance and the error line.
#include "GameKit/Roulette/RouletteScreenBase.h"

#include "Feel/Money/Money.h"
#include "GameArt/Table/ChipStackElement.h"
#include "GameKit/Roulette/RouletteLayout.h"
#include "Platform/Ui/Controls/Button.h"
#include "Platform/Ui/Controls/Label.h"
#include "Platform/Ui/Tree/Element.h"

#include <algorithm>
#include <utility>

namespace Casino::Games::Roulette {

using Client::Feel::GameSound;
using Client::Feel::HapticStrength;
using Platform::Decimal;
using Platform::Ui::Button;
using Platform::Ui::Element;
using Platform::Ui::Label;

namespace {

constexpr std::string_view kBetsClosed = "Bets are closed.";

// Code and Text only view characters held elsewhere, which suits the string literals in the table
// below; text built at run time would have to outlive its entry.
struct CodeText
{
    std::string_view Code;
    std::string_view Text;
};

// Searched from the top, and the first equal code wins. Several codes may share one text, as
// round_closed and invalid_state do. A code without an entry falls through to kSomethingWrong.
constexpr CodeText kDescribe[] = {
    {"insufficient_funds", "Not enough balance for this bet."},
    {"round_closed", "Bets are closed on this spin."},
    {"invalid_state", "Bets are closed on this spin."},
    {"not_found", "That round has finished."},
    {"stake_out_of_range", "That stake is outside the limit for this bet."},
    {"validation_error", "That is not a bet on this layout."},
    {"invalid_selection", "That is not a bet on this layout."},
    {"unauthorized", "Sign in to play."},
    {"account_inactive", "This account cannot place bets."},
    {"rate_limited", "Slow down a moment, then try again."},
    {"network_unreachable", "No connection to the table. Check your network."},
    {"timeout", "No connection to the table. Check your network."},
    {"game_unavailable", "This table is not available right now."},
    {"demo_not_available", "This table cannot be played in demo."},
    {"demo_rate_limited", "Too many demo bets. Wait a moment."},
    {"demo_session_expired", "The demo session ended. Start another, it is free."},
    {"demo_credits_exhausted", "Out of demo credits."},
    {"demo_topup_refused", "You still have demo credits to play with."},
};
constexpr std::string_view kSomethingWrong = "Something went wrong. Try again.";

// Bound labels may be missing from a layout, so a null label is skipped here and callers need no
// check of their own.
void SetText(Label* label, std::string text)
{
    if (label != nullptr) label->SetText(std::move(text));
}

} // namespace

// --- texts

std::string RouletteScreenBase::Describe(std::string_view code, const std::optional<std::string>& message)
{
    if (message && !message->empty()) return *message;
    for (const CodeText& each : kDescribe)
        if (each.Code == code) return std::string(each.Text);
    return std::string(kSomethingWrong);
}

std::string RouletteScreenBase::Compact(const Decimal& amount)
{
    // Equality after truncation means no fraction was lost: 250.00 equals 250 and prints as "250",
    // while 2.50 differs from 2 and goes to the money formatter.
    const Decimal whole = amount.Truncate();
    if (whole == amount) return whole.ToString("0");
    return Client::Feel::Money::ToDisplay(amount);
}

std::string RouletteScreenBase::CompactAmount(const Decimal& amount) const
{
    const Client::Feel::AmountTexts amounts = _context.Amounts();
    if (amounts.InDemo()) return Compact(amount) + std::string(Client::Feel::Money::kCreditsSuffix);
    return amounts.Symbol() + Compact(amount);
}

void RouletteScreenBase::Tick(float volume)
{
    Feel().LightPulse();
    Feel().Play(GameSound::BetTick, volume);
}

// --- chips and modes

void RouletteScreenBase::SetChip(int32_t value)
{
    // The chip is taken even when no rail button carries its value. In that case every button is
    // deselected and _railChip keeps pointing at the previous one.
    _chip = Decimal(value);
    for (std::size_t i = 0; i < _chipButtons.size(); ++i) {
        Button* button = _chipButtons[i];
        if (button == nullptr) continue;
        const bool selected = ChipValues[i] == value;
        button->EnableClass("is-selected", selected);
        // Remembered as the place LandChip starts the chip's flight from.
        if (selected) _railChip = button;
    }
    Tick(StakeTickVolume);
    Render();
}

void RouletteScreenBase::SetMode(RouletteBetType mode)
{
    // Cells marked for a selection begun in the old mode lose their mark below. Buttons and modes
    // are matched by index, so _modeButtons must keep the order of Modes.
    _taps.SetMode(mode);
    for (auto& [number, cell] : _cells)
        cell->RemoveClass("is-selecting");
    for (std::size_t i = 0; i < _modeButtons.size(); ++i)
        if (_modeButtons[i] != nullptr) _modeButtons[i]->EnableClass("is-selected", Modes[i] == mode);
    Tick(StakeTickVolume);
    Render();
}

// --- taps

void RouletteScreenBase::OnCellTapped(int32_t number)
{
    // Checked before the tap reaches _taps, so a tap on a closed round cannot begin, change or
    // finish a selection.
    if (_round.State != RoundState::Open) {
        ShowError(kBetsClosed);
        return;
    }
    TapOutcome outcome = _taps.Tap(number);
    switch (outcome.What) {
    case TapOutcome::Kind::AddBet:
        // The selection is ended before the bet is tried, so the highlight and the waiting hint go
        // even when AddBet then refuses the chip.
        if (!_taps.Pending()) EndSelection();
        AddBet(outcome.Type, std::move(outcome.Numbers));
        return;
    case TapOutcome::Kind::Begin:
        BeginSelection(number, outcome.Text);
        return;
    case TapOutcome::Kind::Cancel:
        EndSelection();
        Render();
        return;
    case TapOutcome::Kind::Refuse:
        ShowError(outcome.Text);
        return;
    }
}

void RouletteScreenBase::BeginSelection(int32_t number, std::string_view hint)
{
    // Every cell is visited, so a mark left on another cell is removed in the same pass that marks
    // the tapped one.
    for (auto& [each, cell] : _cells)
        cell->EnableClass("is-selecting", each == number);
    SetHint(hint);
    if (_hint != nullptr) _hint->AddClass("rl__hint--waiting");
    Feel().LightPulse();
}

void RouletteScreenBase::EndSelection()
{
    // Must come before RenderHint, which leaves the hint alone while a selection is pending and
    // would keep the old prompt on show.
    _taps.EndSelection();
    for (auto& [number, cell] : _cells)
        cell->RemoveClass("is-selecting");
    if (_hint != nullptr) _hint->RemoveClass("rl__hint--waiting");
    RenderHint();
}

void RouletteScreenBase::SetHint(std::string_view text)
{
    if (_hint == nullptr) return;
    _hint->SetText(std::string(text));
    _hint->EnableClass("is-shown", !text.empty());
}

void RouletteScreenBase::RenderHint()
{
    // Render runs after many actions; without this return it would replace the prompt of a
    // half-made selection with the idle hint.
    if (_taps.Pending()) return;
    if (const auto hint = RouletteTaps::HintIdle(_taps.Mode())) SetHint(*hint);
}

// --- the tray

void RouletteScreenBase::AddBet(RouletteBetType type, std::optional<std::vector<int32_t>> numbers)
{
    // A selection without numbers, or a context that may not play, is dropped silently, with no
    // error shown.
    if (!numbers || !_context.MayPlay()) return;
    if (_round.State != RoundState::Open) {
        ShowError(kBetsClosed);
        return;
    }
    // Taken now because the numbers are moved into the tray below, while LandChip still needs the
    // key afterwards.
    const std::string key = RouletteBetTray::KeyOf(type, *numbers);
    // The total includes the chip about to be laid: a 100 chip on a spot where StakedOn gives 200
    // is judged as 300.
    const Decimal spotTotal = _chip + _bets.StakedOn(key);
    if (RefusesLimits(_chip, spotTotal)) return;
    // The new chip counts along with what is already in the tray and placed. With 200 in the tray,
    // nothing placed and a 100 chip, a balance of 250 refuses (300 > 250) and a balance of 300
    // accepts. An unknown balance skips the check.
    if (!_balanceUnknown && _bets.TrayTotal() + _bets.PlacedTotal() + _chip > _balance) {
        if (_context.OnDemo()) {
            ShowError("Not enough demo credits for this bet.");
            _context.Demo->NoteOutOfCredits();
        } else {
            ShowError("Not enough balance for this bet.");
        }
        return;
    }
    _bets.AddChip(type, std::move(*numbers), _chip);
    ClearError();
    Feel().LightPulse();
    // Render comes before LandChip so that the spot's stack already holds its new chip count when
    // the landing starts.
    Render();
    LandChip(key);
}

void RouletteScreenBase::LandChip(const std::string& key)
{
    const auto found = _positions.find(key);
    // A spot without a stack has nothing to land on, so a full tick sounds in its place.
    if (found == _positions.end() || found->second.Stack == nullptr) {
        Feel().Play(GameSound::BetTick, Client::Feel::GameFeedback::kFullVolume);
        return;
    }
    std::function<Platform::Ui::Vec2()> from;
    if (_railChip != nullptr) {
        // The rail button is held weakly, so a pending landing neither keeps it alive nor touches
        // it once gone; the origin is then the zero point. Its bounds are read when the function
        // is called, so a layout moved in between is followed. X 40 with width 60 gives a centre
        // of 70.
        from = [chip = _railChip->weak_from_this()] {
            const auto held = chip.lock();
            if (!held) return Platform::Ui::Vec2{};
            const Platform::Ui::Rect bound = held->WorldBound();
            return Platform::Ui::Vec2{bound.X + bound.Width / 2, bound.Y + bound.Height / 2};
        };
    }
    found->second.Stack->Land(std::move(from), _context.Feedback);
}

void RouletteScreenBase::UndoLast()
{
    // With nothing to undo there is no tick, and an error on show stays.
    if (!_bets.UndoLast()) return;
    Tick(StakeTickVolume);
    ClearError();
    Render();
}

void RouletteScreenBase::ClearTray()
{
    if (!_bets.Clear()) return;
    EndSelection();
    Tick(StakeTickVolume);
    ClearError();
    Render();
}

void RouletteScreenBase::OnAction()
{
    // One button serves both confirm and repeat. Chips in the tray take precedence, and _busy
    // keeps a second press from sending them again while a reply is awaited.
    if (!_client || _busy || _round.State != RoundState::Open) return;
    if (!_bets.Tray().empty()) {
        Confirm();
        return;
    }
    // Repeat() acts as well as answers, so it stands last: bets already placed this round stop it
    // from running. Nothing is sent to the server on this path.
    if (!_bets.Placed().empty() || !_bets.Repeat()) return;
    Feel().LightPulse();
    RepeatSound();
    Render();
}

void RouletteScreenBase::RepeatSound()
{
    Feel().Play(GameSound::BetTick, Client::Feel::GameFeedback::kFullVolume);
}

void RouletteScreenBase::Confirm()
{
    // AddBet does not look at _busy, so the tray can gain chips while the request runs. This copy
    // travels with the callback, and Accept settles the reply against what was really sent.
    std::vector<TrayBet> sent = _bets.Sending();
    std::vector<RouletteSelection> selections;
    selections.reserve(sent.size());
    for (const TrayBet& bet : sent)
        selections.emplace_back(bet.Type, bet.Numbers, Client::Feel::Money::ToWire(bet.Stake));
    // Set before PlaceBets, because a client that answers at once would clear the flag inside the
    // call, and setting it afterwards would lock the dock.
    _busy = true;
    if (_slip != nullptr) _slip->AddClass("is-loading");
    ClearError();
    Feel().Vibrate(HapticStrength::Medium, 1);
    Feel().Play(GameSound::BetTick, Client::Feel::GameFeedback::kFullVolume);
    Render();
    // Bound to _life, so a reply arriving after the screen is gone does not reach it.
    _client->PlaceBets(_round.RoundId, selections,
                       _life.Bind([this, sent = std::move(sent)](const RouletteBetsPlaced& result) {
                           OnBetsPlaced(sent, result);
                       }));
}

void RouletteScreenBase::OnBetsPlaced(const std::vector<TrayBet>& sent, const RouletteBetsPlaced& result)
{
    _busy = false;
    if (_slip != nullptr) _slip->RemoveClass("is-loading");
    // Accepted bets and the balance are taken over even when the reply also carries an error. The
    // error is shown after them, and Render comes last to draw the result with _busy cleared.
    _bets.Accept(sent, result.Accepted);
    OnBalance(result.Balance.value_or(""));
    if (result.Error && !result.Error->empty()) ShowError(Describe(*result.Error, result.Message));
    Render();
}

// --- render

void RouletteScreenBase::Render()
{
    // The view is redrawn from the round, the tray and the taps, so handlers change that state
    // first and then call this.
    RenderPhase();
    RenderBadges();
    RenderDock();
    RenderHint();
}

void RouletteScreenBase::RenderBadges()
{
    // The predicate tells the tray which keys have a place on this board.
    const BoardCoverage coverage =
        _bets.Coverage([this](std::string_view key) { return _positions.find(key) != _positions.end(); });
    // All positions are visited, not just the staked ones, so badges and stacks emptied by an undo
    // or clear are reset too.
    for (auto& [key, position] : _positions) {
        const auto spot = coverage.Spots.find(key);
        const bool staked = spot != coverage.Spots.end();
        if (position.Badge != nullptr) position.Badge->EnableClass("is-shown", staked);
        if (position.BadgeValue != nullptr)
            position.BadgeValue->SetText(staked ? Compact(spot->second.Amount) : "");
        if (position.Stack != nullptr) position.Stack->SetChips(staked ? spot->second.Chips : 0);
        if (position.Control == nullptr) continue;
        position.Control->EnableClass("is-staked", staked);
        // Straight bets are left out because a number cell can be covered by bets of other types
        // as well; the loop below marks cells from coverage.Covered.
        if (position.Type != RouletteBetType::Straight) position.Control->EnableClass("is-covered", staked);
    }
    for (auto& [number, cell] : _cells)
        cell->EnableClass("is-covered", coverage.Covered.contains(number));
}

void RouletteScreenBase::RenderDock()
{
    const Decimal tray = _bets.TrayTotal();
    const Decimal placed = _bets.PlacedTotal();
    const bool open = _round.State == RoundState::Open;
    SetText(_trayLabel,
            placed.IsPositive() ? "On the table \u00b7 placed " + CompactAmount(placed) : "On the table");
    SetText(_trayTotal, CompactAmount(tray + placed));
    SetText(_slipHint, _context.Amounts().BalanceLine(Shown()));
    const bool trayActive = open && !_bets.Tray().empty() && !_busy;
    if (_undo != nullptr) _undo->SetEnabled(trayActive);
    if (_clear != nullptr) _clear->SetEnabled(trayActive);
    if (_action == nullptr) return;
    std::string label;
    std::string value;
    bool enabled = false;
    bool closed = false;
    // The branches follow the order of checks in OnAction, so the label names what a press would
    // do. Change the two together.
    if (!open) {
        closed = true;
        label = _round.State == RoundState::Settled ? "ROUND SETTLED" : "NO MORE BETS";
    } else if (!_bets.Tray().empty()) {
        enabled = !_busy;
        label = _context.Demo ? _context.Demo->ActionLabel("CONFIRM") : std::string("CONFIRM");
        value = CompactAmount(tray);
    } else if (!_bets.Placed().empty() || _bets.Last().empty()) {
        // Disabled either way: with 300 placed and an empty tray it reads BETS PLACED with 300,
        // and with nothing placed and no earlier bets PLACE YOUR BETS with no amount.
        label = _bets.Placed().empty() ? "PLACE YOUR BETS" : "BETS PLACED";
        if (!_bets.Placed().empty()) value = CompactAmount(placed);
    } else {
        enabled = !_busy;
        label = "REPEAT";
        value = CompactAmount(_bets.LastTotal());
    }
    _action->EnableClass("is-closed", closed);
    _action->SetEnabled(enabled);
    SetText(_actionLabel, std::move(label));
    SetText(_actionValue, std::move(value));
}

// --- balance and errors

void RouletteScreenBase::OnBalance(const std::string& wire)
{
    // While _creditsBound is set, balances from the client's replies are ignored; SetBalance
    // called directly still takes effect.
    if (wire.empty() || _creditsBound) return;
    SetBalance(Client::Feel::Money::Parse(wire));
}

void RouletteScreenBase::SetBalance(const std::optional<Decimal>& value)
{
    // An unknown balance is stored as zero plus this flag. Readers must go through Shown() or test
    // the flag, or they would take the zero for a real balance.
    _balanceUnknown = !value;
    _balance = value.value_or(Decimal());
    const Client::Feel::AmountTexts amounts = _context.Amounts();
    SetText(_balanceAmount, amounts.BalanceFigure(Shown()));
    SetText(_slipHint, amounts.BalanceLine(Shown()));
}

std::optional<Decimal> RouletteScreenBase::Shown() const
{
    return _balanceUnknown ? std::nullopt : std::optional<Decimal>(_balance);
}

void RouletteScreenBase::ShowError(std::string_view message)
{
    // The message stays until ClearError, which a successful bet, undo or clear and the start of a
    // confirm all call.
    SetText(_slipError, std::string(message));
    if (_slip != nullptr) _slip->AddClass("is-error");
}

void RouletteScreenBase::ClearError()
{
    SetText(_slipError, "");
    if (_slip != nullptr) _slip->RemoveClass("is-error");
}

} // namespace Casino::Games::Roulette
