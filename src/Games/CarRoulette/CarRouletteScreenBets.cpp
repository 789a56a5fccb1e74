/*
 * Turns taps and feed events into stakes, board texts and the balance figure. OnOpened sets the
 * limits and opens the board, PressTile sends a bet, and OnAck books the accepted amount in
 * _staked, with _busy holding back further bets in between. The render methods read the fields
 * afresh, so state has to change before they are called. Two fitting methods shrink the stake and
 * the tile names to their room, and run again whenever the layout moves.
 */
#include "Feel/Feedback/GameFeedback.h"
#include "Feel/Money/Money.h"
#include "Feel/Motion/MotionTokens.h"
#include "Games/CarRoulette/CarRouletteScreen.h"
#include "Platform/Ui/Controls/Button.h"
#include "Platform/Ui/Controls/Label.h"
#include "Platform/Ui/Documents/Panel.h"
#include "Platform/Ui/Layout/ITextMeasurer.h"
#include "Platform/Ui/Tree/Element.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Casino::Games::CarRoulette {

using Client::Feel::GameSound;
using Client::Feel::HapticStrength;
using Models::RoundPhase;
using Platform::Decimal;
using Platform::Ui::Element;
using Platform::Ui::Label;

namespace {

using MoneyText = Client::Feel::Money;

// Lets the renderers write to labels the layout may not have.
void SetText(Label* label, std::string text)
{
    if (label != nullptr) label->SetText(std::move(text));
}

} // namespace

// A code not listed gets the general retry text, so a new server code still shows something. The
// views point at string literals and stay valid.
std::string_view CarRouletteScreen::ContractErrorCopy(std::string_view code)
{
    if (code == "insufficient_funds") return "Not enough balance for this bet.";
    if (code == "demo_credits_exhausted") return "Out of demo credits.";
    if (code == "demo_session_expired") return "The demo session ended. Try again.";
    if (code == "invalid_state") return "Betting closed for this round.";
    if (code == "validation_error") return "That stake is outside the limits.";
    if (code == "unauthorized") return "Sign in again to keep playing.";
    return "Try again.";
}

// Open is the one phase in which tiles take taps. _phase is set first because RenderBoardTotal
// reads it to choose the caption.
void CarRouletteScreen::SetPhase(RoundPhase phase)
{
    _phase = phase;
    const bool open = phase == RoundPhase::Open;
    for (const Tile& tile : _tiles)
        tile.Button->SetEnabled(open);
    if (_board != nullptr) _board->EnableClass("is-locked", !open);
    _countdown.SetPhase(phase);
    RenderBoardTotal();
}

void CarRouletteScreen::OnOpened(const Rounds::RoundOpened& e)
{
    const int64_t previous = _openRoundId;
    _openRoundId = e.RoundId;
    // The same round reported again keeps its bets: 7 after 7 clears nothing, 8 after 7 clears the
    // board. An id of zero or less identifies no round, so it clears too.
    if (e.RoundId <= 0 || e.RoundId != previous) {
        ClearRound();
        _pulse.Reset();
        RenderPulse();
    }
    // A minimum that is not above zero keeps the last one, while the maximum is replaced
    // regardless, zero meaning no cap.
    const Decimal min = MoneyText::Parse(e.MinStake);
    if (min > Decimal(0)) _minStake = min;
    _maxStake = MoneyText::Parse(e.MaxStake);
    // Clamps the chosen stake to the new limits, so it has to follow both: 100 becomes 50 when the
    // round allows at most 50.
    SetStake(_stake);
    _clock.Start(e.LocksInMs);
    SetPhase(RoundPhase::Open);
}

void CarRouletteScreen::SetStake(const Decimal& value)
{
    // The cap stays as the round sent it, even below the minimum: the cap then wins.
    const Decimal ceiling = _maxStake > Decimal(0) ? _maxStake : Decimal::MaxValue;
    // The minimum is applied before the cap, which makes the cap win. With a minimum of 10 and a
    // cap of 5, a value of 3 rises to 10 and then drops to 5.
    Decimal next = value < _minStake ? _minStake : value;
    if (next > ceiling) next = ceiling;
    // Compared after clamping, so a press at a limit is silent: minus at 10 asks for 0, gets 10
    // back and plays nothing.
    const bool moved = next != _stake;
    _stake = next;
    RenderStake();
    if (moved) _context.Feel().Play(GameSound::BetTick, kStakeTickVolume);
}

void CarRouletteScreen::RenderStake()
{
    SetText(_stakeAmount, MoneyText::ToDisplay(_stake));
    FitStake();
}

namespace {

// A size that may be used: neither undefined nor negative.
float Positive(float value)
{
    return std::isnan(value) || value < 0 ? 0.0f : value;
}

// The label's text at its current font, on one line, however wide its box is laid out.
float TextWidth(const Label& label)
{
    Platform::Ui::Panel* panel = label.GetPanel();
    // Off a panel there is no measurer, so the laid-out width stands in.
    if (panel == nullptr) return label.Layout().Width;
    return panel->TextMeasurer()
        .Measure(label.Text(), label.Computed(), std::numeric_limits<float>::quiet_NaN())
        .X;
}

} // namespace

// A long stake shrinks to the room its row leaves it, down to a floor of the designed size.
void CarRouletteScreen::FitStake()
{
    if (_stakeAmount == nullptr || _stakeAmount->Parent() == nullptr) return;
    Element* row = _stakeAmount->Parent();
    const auto box = row->Resolved();
    // Starts from the row's inner width and takes off the siblings and the margins. A row of 200
    // with padding of 10 on both sides and two keys of 40 leaves 100.
    float room = Positive(row->Layout().Width) - Positive(box.PaddingLeft()) - Positive(box.PaddingRight()) -
                 Positive(box.BorderLeftWidth()) - Positive(box.BorderRightWidth());
    for (const auto& child : row->Children()) {
        // Absolutely positioned children take no space in the row.
        if (child.get() == _stakeAmount || child->Computed().Position == Platform::Ui::Position::Absolute)
            continue;
        const auto other = child->Resolved();
        room -= Positive(other.Width()) + Positive(other.MarginLeft()) + Positive(other.MarginRight());
    }
    const auto own = _stakeAmount->Resolved();
    room -= Positive(own.MarginLeft()) + Positive(own.MarginRight());
    const float current = own.FontSize();
    const float textWidth = TextWidth(*_stakeAmount);
    // Written as negations so that NaN is refused along with zero. Before the first layout this
    // returns, and a later geometry change tries again.
    if (!(room > 0) || !(current > 0) || !(textWidth > 0)) return;
    // Remembered before the first shrink. Clamping against it rather than the current size lets
    // the text grow back when there is room.
    if (_stakeFont <= 0) _stakeFont = current;
    // Text width is taken to scale with font size: at size 20, text of 125 in a room of 100 gives
    // 16. The floor here would be 12.
    const float fitted = std::clamp(current * room / textWidth, kStakeFontFloor * _stakeFont, _stakeFont);
    // Setting the size changes the geometry, which calls this method again; ignoring small
    // differences ends that loop.
    if (std::abs(fitted - current) >= kFitEpsilon) _stakeAmount->Style().SetFontSize(fitted);
}

// The longest name sets one size for all eight, down to a floor of the designed size.
void CarRouletteScreen::FitTileNames()
{
    if (_tiles.empty() || _tiles[0].Name == nullptr) return;
    // The first tile's width stands for the whole board.
    const Platform::Ui::Button* first = _tiles[0].Button;
    const auto box = first->Resolved();
    const float room = Positive(first->Layout().Width) - Positive(box.PaddingLeft()) -
                       Positive(box.PaddingRight()) - Positive(box.BorderLeftWidth()) -
                       Positive(box.BorderRightWidth());
    const float current = _tiles[0].Name->Resolved().FontSize();
    if (_tileNameFont <= 0 && current > 0) _tileNameFont = current;
    float widest = 0;
    for (const Tile& tile : _tiles)
        if (tile.Name != nullptr) widest = std::max(widest, TextWidth(*tile.Name));
    if (!(room > 0) || !(current > 0) || !(widest > 0)) return;
    // At size 20 with a room of 90, a widest name of 120 gives 15. A width of 150 would give 12,
    // which the floor raises to 14.4.
    const float fitted = std::clamp(current * room / widest, kTileNameFloor * _tileNameFont, _tileNameFont);
    if (std::abs(fitted - current) < kFitEpsilon) return;
    for (const Tile& tile : _tiles)
        if (tile.Name != nullptr) tile.Name->Style().SetFontSize(fitted);
}

void CarRouletteScreen::PressTile(int classIndex)
{
    if (!_context.MayPlay()) return;
    if (_phase != RoundPhase::Open || _busy) return;
    if (!_feed) {
        Toast("Not connected", "The round feed is not attached yet.", "toast--pending");
        return;
    }
    // Set before the call, so an answer that arrives during PlaceBet is not overtaken by the flag.
    // OnAck clears it.
    _busy = true;
    if (_board != nullptr) _board->AddClass("is-busy");
    // Kept with the request, because another round may open before the answer comes.
    const int64_t roundAtSend = _openRoundId;
    _feed->PlaceBet(std::string(CarWheel::Classes[static_cast<std::size_t>(classIndex)]),
                    MoneyText::ToWire(_stake),
                    _life.Bind([this, classIndex, roundAtSend](const Rounds::BetAck& ack) {
                        OnAck(classIndex, roundAtSend, ack);
                    }));
}

void CarRouletteScreen::OnAck(int classIndex, int64_t roundAtSend, const Rounds::BetAck& ack)
{
    // Released ahead of the error check, so a refused bet does not leave the board blocked.
    _busy = false;
    if (_board != nullptr) _board->RemoveClass("is-busy");
    if (ack.Error) {
        Toast("Bet not placed", ContractErrorCopy(*ack.Error), "toast--loss");
        _context.Feel().VibrateError();
        if (*ack.Error == "demo_credits_exhausted" && _context.Demo) _context.Demo->NoteOutOfCredits();
        return;
    }
    // An answer that comes once another round is shown belongs to a round whose tiles are gone:
    // only the money it moved shows.
    if (roundAtSend == _openRoundId) {
        // Adds the amount in the answer, not _stake, which the player may have changed meanwhile.
        // Bets on one class add up: 100 twice shows 200.
        _staked[static_cast<std::size_t>(classIndex)] += MoneyText::Parse(ack.Stake);
        RenderTileStake(classIndex);
        RenderBoardTotal();
        _context.Feel().Vibrate(HapticStrength::Light, 1);
        _context.Feel().Play(GameSound::BetTick, 1.0f);
    }
    // Outside the round check, since the money moved whichever round is on screen.
    if (!DemoBankroll() && ack.Balance) SetBalanceFigure(MoneyText::Parse(ack.Balance), false);
}

void CarRouletteScreen::RenderTileStake(int classIndex)
{
    const auto at = static_cast<std::size_t>(classIndex);
    // The cast turns a negative index into a huge one, so this single test covers both ends, and a
    // board not yet built.
    if (at >= _tiles.size()) return;
    const Tile& tile = _tiles[at];
    const bool staked = _staked[at] > Decimal(0);
    tile.Button->EnableClass("is-staked", staked);
    SetText(tile.Stake, staked ? _context.Amounts().Amount(_staked[at]) : std::string());
}

// A total shows with its caption; an empty open board invites a tap; an empty closed board hides
// the whole block.
void CarRouletteScreen::RenderBoardTotal()
{
    const Decimal total = BoardTotal();
    const bool open = _phase == RoundPhase::Open;
    if (total > Decimal(0)) {
        SetText(_boardStakeTotal, _context.Amounts().Amount(total));
        SetText(_boardStakeCaption, "ON THIS ROUND");
        if (_boardStakeCaption != nullptr) _boardStakeCaption->RemoveClass("is-act");
    } else {
        SetText(_boardStakeTotal, "");
        SetText(_boardStakeCaption, open ? "TAP A CAR TO BET" : "");
        if (_boardStakeCaption != nullptr) _boardStakeCaption->EnableClass("is-act", open);
    }
    if (_boardStakeTotal != nullptr && _boardStakeTotal->Parent() != nullptr)
        _boardStakeTotal->Parent()->EnableClass("is-shown", total > Decimal(0) || open);
}

void CarRouletteScreen::SetBalanceFigure(const Decimal& value, bool credited)
{
    if (_balanceAmount == nullptr) return;
    _balanceAmount->SetText(_context.OnDemo() ? MoneyText::ToDisplay(value)
                                              : _context.Amounts().BalanceFigure(value));
    Element* pill = _balanceAmount->Parent();
    if (pill == nullptr) return;
    const std::string_view cls = credited ? "is-credited" : "is-debited";
    // Both classes go first, so a credit soon after a debit does not carry both looks.
    pill->RemoveClass("is-credited");
    pill->RemoveClass("is-debited");
    pill->AddClass(cls);
    Platform::Ui::Element* target = pill;
    // The captured cls views a literal, so it is still valid when the timer fires.
    Later(_motion ? _motion->NormalMs() : 1.0f, [target, cls] { target->RemoveClass(cls); });
}

void CarRouletteScreen::OnBalanceMoved(const Rounds::BalanceChanged& e)
{
    if (DemoBankroll() || e.Balance.empty()) return;
    // The sign of the delta picks the flash; zero or less shows as a debit.
    SetBalanceFigure(MoneyText::Parse(e.Balance), MoneyText::Parse(e.Delta) > Decimal(0));
}

void CarRouletteScreen::OnPeerBet(const CarPeerBet& bet)
{
    _pulse.OnPeerBet(bet);
    RenderPulse();
}

void CarRouletteScreen::OnTableSnapshot(const CarTableSnapshot& snapshot)
{
    _pulse.OnSnapshot(snapshot);
    RenderPulse();
}

void CarRouletteScreen::RenderPulse()
{
    const Client::Feel::AmountTexts amounts = _context.Amounts();
    // The formatter borrows a local by reference, so it is good only during this call.
    _pulse.Render(_context.OnDemo(), [&amounts](std::string_view wire) { return amounts.Amount(wire); });
}

void CarRouletteScreen::RenderGuest()
{
    if (_guestCta == nullptr) return;
    // The sign-in prompt is for a player who is neither signed in nor on demo.
    if (_context.SignedIn() || _context.OnDemo()) {
        _guestCta->RemoveClass("is-shown");
        return;
    }
    _guestCta->AddClass("is-shown");
    SetText(_root->Q<Label>("guest-cta-label"), "Sign in to play");
}

} // namespace Casino::Games::CarRoulette
