// The climb of the Dragon Tower screen: the bet, one pick per row joined with its beat, the bust,
// the cash-out or the server's own close, the open climb found again, the history pills, the
// social line, and the idle clock of an open climb with its closure watch.

#include "Feel/Money/Money.h"
#include "Feel/Motion/CelebrationLadder.h"
#include "Feel/Motion/MotionTokens.h"
#include "Feel/Motion/MultiplierHeat.h"
#include "GameKit/Framework/RisingLoop.h"
#include "GameKit/Framework/StakeSlip.h"
#include "GameKit/Ladder/LadderOutcomes.h"
#include "GameKit/Ladder/LadderRequests.h"
#include "Games/DragonTower/DragonTowerScreen.h"
#include "Platform/Ui/Controls/Button.h"
#include "Platform/Ui/Controls/Label.h"

#include <algorithm>

namespace Casino::Games::DragonTower {

using Client::Feel::GameSound;
using Client::Feel::HapticStrength;
using Client::Feel::HeatTier;
using Client::Feel::MultiplierHeat;
using Platform::Decimal;
using Platform::Ui::Button;
using Platform::Ui::Element;
using Money = Client::Feel::Money;

namespace {

constexpr std::string_view kShownClass = "is-shown";
constexpr std::string_view kIdleClass = "is-idle";
constexpr std::string_view kBustedClass = "is-busted";
constexpr std::string_view kBlastClass = "is-blast";
constexpr std::string_view kPendingClass = "is-pending";
constexpr std::string_view kEggClass = "is-egg";
constexpr std::string_view kDragonClass = "is-dragon";
constexpr std::string_view kDetonatingClass = "is-detonating";
constexpr std::string_view kWinStatus = "dragontower-screen__status--win";
constexpr std::string_view kLossStatus = "dragontower-screen__status--loss";
constexpr std::string_view kWonVerdict = "dragontower-screen__verdict--won";
constexpr std::string_view kLostVerdict = "dragontower-screen__verdict--lost";
constexpr std::string_view kOverBalance = "Not enough balance for this bet.";
constexpr std::string_view kClearFirst = "Clear at least one row first.";
constexpr float kFullVolume = 1.0f;

// The rung at index k of a ladder of wire texts; 0 where the ladder has none.
Decimal RungOf(const std::vector<std::string>& ladder, int32_t k)
{
    // An index past either end gives zero instead of a read out of bounds. With a two-rung ladder,
    // k = 1 gives the top rung and k = 2 gives 0, which is how the last row ends up with no next
    // multiplier.
    if (k < 0 || k >= static_cast<int32_t>(ladder.size())) return Decimal::Zero;
    return Money::Parse(ladder[static_cast<std::size_t>(k)]);
}

} // namespace

// ---- the bet

void DragonTowerScreen::OnAction()
{
    // One button serves both directions. Every state but Open leads to a bet, so a settled climb
    // needs no separate reset before the next one.
    if (Open())
        RequestCashOut();
    else
        RequestBet();
}

// Sends the bet and hands a successful reply to AdoptOpenClimb, the same entry a resumed climb
// uses. A refused bet shows its error and leaves the state and tower as they were.
void DragonTowerScreen::RequestBet()
{
    if (!_client || _busy || !_context.MayPlay()) return;
    // An unknown balance lets the bet through, leaving the decision to the server. A stake equal
    // to the balance passes: 100 against 100 is sent, 100 against 90 is refused here.
    if (_balance && _stake > *_balance) {
        if (_context.OnDemo()) _context.Demo->NoteOutOfCredits();
        ShowError(std::string(kOverBalance));
        return;
    }
    _context.Feel().LightPulse();
    // Set before the client call because the reply is what clears it; set afterwards, a reply
    // delivered during the call would leave the screen busy for good.
    _busy = true;
    SetLoading(true);
    ClearError();
    _client->PlaceBet(Money::ToWire(_stake), _difficulty,
                      Guard<DragonTowerBetPlaced>([this](DragonTowerBetPlaced placed) {
                          _busy = false;
                          SetLoading(false);
                          if (placed.Failed()) {
                              ShowError(Describe(placed.Error, placed.Message));
                              return;
                          }
                          _context.Feel().Play(GameSound::BetTick, kFullVolume);
                          AdoptOpenClimb(placed);
                      }));
}

// Makes the given climb the screen's current one, whether just bet or found by CheckOpen. The
// shape, row and cap are settled first because the tower, multipliers and texts below are all
// drawn from them.
void DragonTowerScreen::AdoptOpenClimb(const DragonTowerBetPlaced& placed)
{
    _betId = placed.BetId;
    _state = DragonTowerBetState::Open;
    // Counts cleared rows, and so is also the zero-based index of the row to pick next: 0 on a new
    // bet, 3 once rows 0 to 2 are cleared.
    _currentRow = std::max(placed.View.CurrentRow, 0);
    _maxRows = placed.MaxRows;
    _multiplier = Decimal::One;
    if (placed.Resumed) _difficulty = placed.Difficulty;
    // The cash-out the slip offers is the bet's stake times its rung, not the slip's stake.
    if (placed.Resumed && !placed.Stake.empty()) _stake = Money::Parse(placed.Stake);
    // Each part of the shape is replaced only when the reply carries it, so an absent or zero
    // field keeps the value the screen already holds.
    if (placed.View.TilesPerRow > 0) _shape.TilesPerRow = placed.View.TilesPerRow;
    if (placed.View.EggsPerRow > 0) _shape.EggsPerRow = placed.View.EggsPerRow;
    if (placed.View.Height > 0) _shape.Rows = placed.View.Height;
    if (!placed.Ladder.empty()) _shape.Ladder = placed.Ladder;
    // A bet without a positive win cap would leave every row unreachable and the climb stuck:
    // it is played to the tower's height instead.
    if (_maxRows <= 0) _maxRows = _shape.Rows;
    // The next rung sits at the current row's index and the banked one just below it. With 2 rows
    // cleared, the next multiplier is rung 2 and the banked one rung 1; with none cleared, the
    // banked multiplier stays 1.
    _nextMultiplier = RungOf(_shape.Ladder, _currentRow);
    if (_currentRow >= 1 && static_cast<int32_t>(_shape.Ladder.size()) >= _currentRow)
        _multiplier = RungOf(_shape.Ladder, _currentRow - 1);

    // Builds before marking, since a build makes the tile buttons anew and would drop any marks
    // set earlier.
    BuildTower();
    if (_currentRow >= 1 && !placed.View.Picks.empty()) {
        // The smallest of the three counts keeps every index valid: 4 rows cleared, 3 picks listed
        // and 9 rows built mark rows 0 to 2.
        const int32_t marked =
            std::min({_currentRow, static_cast<int32_t>(placed.View.Picks.size()), BuiltRows()});
        for (int32_t r = 0; r < marked; ++r)
            SetTile(TileAt(r, placed.View.Picks[static_cast<std::size_t>(r)]), kEggClass, TowerMark::Egg);
        // Deferred past the rest of this method; After raises the 0 to at least 1 ms.
        After(0, [this] { UpdateSpine(false); });
    }

    if (Element* mult = Find("mult")) mult->RemoveClass(kBustedClass);
    Mark("loss-wash", kShownClass, false);
    if (_currentRow == 0) {
        ShowIdleMultiplier();
        _context.Feel().StopLoop();
    } else {
        ShowMultiplier(_multiplier);
        PlayRising(MultiplierHeat::TierOf(_multiplier));
    }
    HideVerdict();
    SetStatus(
        placed.Resumed ? "CLIMB RESUMED \u2014 ROW " + std::to_string(_currentRow) + " BANKED" : "CLIMB", "");
    LearnBalance(placed.Balance);
    // A fresh bet starts the idle clock. A resumed climb clears it, because the time of its last
    // action is not known here, unless the clock has already expired: then it is left alone so
    // that finding the climb still open does not end the closure watch.
    if (!placed.Resumed)
        MarkActed();
    else if (!_clock.Expired())
        ClearClock();
    Render();
}

// ---- picks

void DragonTowerScreen::OnTilePressed(int32_t row, int32_t tile)
{
    // Only the row at _currentRow takes a press, and only one pick may be in flight; a press on a
    // cleared or higher row does nothing.
    if (!Open() || _busy || !_client || row != _currentRow) return;
    Button* button = TileAt(row, tile);
    if (button == nullptr) return;
    // The row is locked and the tile marked pending at once, so the press shows before the server
    // answers. ApplyStep undoes the pending state on every outcome.
    _busy = true;
    button->AddClass(kPendingClass);
    SetRowEnabled(row, false);
    StopBreath();
    _context.Feel().LightPulse();
    // The join starts before the request so the beat runs from the press. If the beat is 300 ms
    // and the reply takes 80, the step applies at 300; if the reply takes 500, it applies at 500.
    // Without motion tokens the beat is 1 ms.
    auto reply = _pickJoin.Begin(_root.get(), _motion ? Ms(_motion->RevealMs()) : 1,
                                 [this, row, tile](DragonTowerStep step) { ApplyStep(row, tile, step); });
    _client->Pick(_betId, tile, Guard<DragonTowerStep>(std::move(reply)));
    Render();
}

// Applies one pick's reply. The order of the checks matters: a failed or voided step must be dealt
// with before IsEgg is read, or it would be shown as a dragon.
void DragonTowerScreen::ApplyStep(int32_t row, int32_t tile, const DragonTowerStep& step)
{
    _busy = false;
    Button* button = TileAt(row, tile);
    if (button != nullptr) button->RemoveClass(kPendingClass);
    // A failed step leaves _currentRow and the multipliers alone, so the climb stands where it
    // was. The recheck comes last, after the screen is no longer busy, as it may replace the whole
    // climb.
    if (step.Failed()) {
        ShowError(Describe(step.Error, step.Message));
        ApplyRowStates();
        Render();
        RecheckIfGone(step);
        return;
    }
    // A void ends the climb with neither a win nor a loss: the bet id and clock go, and the pill
    // is pushed without a multiplier.
    if (step.State == DragonTowerBetState::Void) {
        _state = DragonTowerBetState::Idle;
        _betId.clear();
        ClearClock();
        PushOutcome(DragonTowerBetState::Void, {});
        SetStatus("CLIMB VOIDED \u2014 STAKE REFUNDED", "");
        LearnBalance(step.Balance);
        _context.Feel().StopLoop();
        ApplyRowStates();
        Render();
        return;
    }
    if (!step.IsEgg) {
        OnDragon(row, tile, step);
        return;
    }
    SetTile(button, kEggClass, TowerMark::Egg);
    Turn(button);
    // Taken from the server rather than counted up here. It must change before the row states,
    // spine and scroll below, which follow the current row. Clearing row index 0 gives 1, shown as
    // "ROW 1 CLEARED".
    _currentRow = step.Row;
    _multiplier = Money::Parse(step.Multiplier);
    // An empty text means there is no further rung, held as zero.
    _nextMultiplier = step.NextMultiplier.empty() ? Decimal::Zero : Money::Parse(step.NextMultiplier);
    ShowMultiplier(_multiplier);
    const HeatTier tier = MultiplierHeat::TierOf(_multiplier);
    _context.Feel().LightPulse();
    _context.Feel().Play(GameSound::BetTick, RungTickVolume);
    PlayRising(tier);
    SetStatus("ROW " + std::to_string(step.Row) + " CLEARED \u2014 " + Money::ToMultiplier(_multiplier) +
                  "x BANKED",
              "");
    ApplyRowStates();
    StrikeRow(row);
    UpdateSpine(false);
    ScrollToRow(_currentRow);
    // A pick can settle the climb by itself, without a cash-out request. Returning here skips
    // MarkActed, which would restart the idle clock that OnWin has just cleared.
    if (step.State == DragonTowerBetState::SettledWin) {
        OnWin(step, step.Forced ? "TOP OF THE TOWER" : "CASHED OUT");
        return;
    }
    MarkActed();
    Render();
}

// Ends the climb as a loss. ApplyStep has already cleared the busy flag and the pending class
// before calling.
void DragonTowerScreen::OnDragon(int32_t row, int32_t tile, const DragonTowerStep& step)
{
    _state = DragonTowerBetState::SettledLoss;
    _betId.clear();
    ClearClock();
    StopBreath();
    // The reply names the tile that burned; the one pressed stands in when it names none.
    Button* button = TileAt(row, step.Tile >= 0 ? step.Tile : tile);
    // Second fallback, for a reply naming a tile the built row does not have: the pressed tile
    // takes the dragon mark.
    if (button == nullptr) button = TileAt(row, tile);
    SetTile(button, kDragonClass, TowerMark::Dragon);
    if (button != nullptr) {
        button->AddClass(kDetonatingClass);
        // Held weakly because the tower can be rebuilt before the timer fires; the tile may then
        // be gone and there is nothing to clean up.
        std::weak_ptr<Element> weak = button->Self();
        After(_motion ? Ms(_motion->FastMs()) : 1, [weak] {
            if (auto element = weak.lock()) element->RemoveClass(kDetonatingClass);
        });
    }
    Mark("loss-wash", kShownClass, true);
    // The blast class lasts one fast beat, while the shown class keeps the wash up until the next
    // climb is adopted or a close arrives.
    Mark("loss-wash", kBlastClass, true);
    After(_motion ? Ms(_motion->FastMs()) : 1, [this] { Mark("loss-wash", kBlastClass, false); });
    _context.Feel().StopLoop();
    _context.Feel().Play(GameSound::BustThump, BurnVolume);
    if (Element* mult = Find("mult")) {
        mult->RemoveClass(Client::Feel::CelebrationLadder::CelebratingClass);
        mult->AddClass(kBustedClass);
    }
    SetStatus("A DRAGON", kLossStatus);
    ShowVerdict("\u2715", LossWord, kLostVerdict);
    PushOutcome(DragonTowerBetState::SettledLoss, {});
    // The loss discloses the tower at once, whereas a win may hold it back behind its celebration.
    DiscloseTower(step.View, 0);
    UpdateSpine(true);
    LearnBalance(step.Balance);
    ApplyRowStates();
    Render();
}

// ---- cash-out and wins

void DragonTowerScreen::RequestCashOut()
{
    if (!_client || !Open() || _busy) return;
    // With no row cleared nothing is banked, so the request is refused here without a round trip.
    if (_currentRow < 1) {
        ShowError(std::string(kClearFirst));
        return;
    }
    _context.Feel().Vibrate(HapticStrength::Medium, 1);
    _busy = true;
    SetLoading(true);
    // Unlike a pick, this reply is not joined to a beat and applies as soon as it arrives. On
    // failure the climb stays open and can be tried again, unless the recheck finds it gone.
    _client->CashOut(_betId, Guard<DragonTowerStep>([this](DragonTowerStep step) {
                         _busy = false;
                         SetLoading(false);
                         if (step.Failed()) {
                             ShowError(Describe(step.Error, step.Message));
                             ApplyRowStates();
                             RecheckIfGone(step);
                             return;
                         }
                         OnWin(step, "CASHED OUT");
                     }));
    ApplyRowStates();
}

// The shared end of a winning climb, reached from a cash-out reply and from a pick that settles.
// Multiplier and payout are read from the step, so the figures shown are the server's and not
// LiveValue's.
void DragonTowerScreen::OnWin(const DragonTowerStep& step, std::string_view verdict)
{
    _state = DragonTowerBetState::SettledWin;
    _betId.clear();
    ClearClock();
    StopBreath();
    _multiplier = Money::Parse(step.Multiplier);
    const HeatTier tier = MultiplierHeat::TierOf(_multiplier);
    SetText("mult-value", Money::ToMultiplier(_multiplier));
    Element* mult = Find("mult");
    if (mult != nullptr) {
        mult->RemoveClass(kIdleClass);
        mult->RemoveClass(kBustedClass);
        MultiplierHeat::ApplyTier(mult, tier);
    }
    SetStatus(std::string(verdict) + " \u2014 " + _context.Amounts().Amount(Money::Parse(step.Payout)),
              kWinStatus);
    ShowVerdict("+", verdict, kWonVerdict);
    PushOutcome(DragonTowerBetState::SettledWin, step.Multiplier);
    _context.Feel().StopLoop();
    _context.Feel().Play(GameSound::CashOutDing, kFullVolume);
    _context.Feel().Play(GameSound::CoinShimmer, CoinVolume);
    if (_ladder) _ladder->Fire(tier, mult);
    if (_context.OnDemo()) _context.Demo->NoteWin(_multiplier, Money::Parse(step.Payout));
    // The tower waits for the win's wash to hold and fade (over the slow beat, Celebration.css):
    // each frame of that fade composes the whole tower again, and tiles recolouring beneath it
    // kept the tower from being composed once and reused (a median of 4 ms a frame at 720x1280).
    const int64_t washed =
        _ladder && _motion && tier != HeatTier::Low ? Ms(_ladder->HoldMs(tier)) + Ms(_motion->SlowMs()) : 0;
    DiscloseTower(step.View, washed);
    UpdateSpine(false);
    LearnBalance(step.Balance);
    ApplyRowStates();
    Render();
}

// ---- the open climb found again, and climbs the server closed

void DragonTowerScreen::CheckOpen()
{
    if (!_client) return;
    _client->CheckOpen(
        Guard<DragonTowerBetPlaced>([this](DragonTowerBetPlaced placed) { AdoptOpenClimb(placed); }),
        Guard<DragonTowerClosed>([this](DragonTowerClosed closed) { OnClimbClosed(closed); }));
}

// A step on a climb the server no longer holds: where the player's climb stands is read again,
// and with none open the tower goes back to idle for a new bet.
void DragonTowerScreen::RecheckIfGone(const DragonTowerStep& step)
{
    if (Ladder::LadderRequests::MeansBetGone(step.Error)) CheckOpen();
}

// Returns the screen to idle when the server ended the climb without a pick or cash-out reply. It
// does nothing unless a climb is open, so a repeated notice adds no second pill.
void DragonTowerScreen::OnClimbClosed(const DragonTowerClosed& closed)
{
    if (!Open()) return;
    // A closure naming another bet is ignored, so late news of an earlier climb cannot end the
    // current one. If either id is empty the closure is taken to be about this climb.
    if (!closed.BetId.empty() && !_betId.empty() && closed.BetId != _betId) return;
    _state = DragonTowerBetState::Idle;
    _betId.clear();
    // Released here because RequestBet refuses to run while it is set.
    _busy = false;
    _currentRow = 0;
    _multiplier = Decimal::One;
    ClearClock();
    StopBreath();
    _nextMultiplier = RungOf(_shape.Ladder, 0);

    std::string status = "CLIMB CLOSED BY THE SERVER";
    // A win is announced as paid only with a positive payout; one with an empty or zero payout
    // keeps the general wording.
    const bool paid = !closed.Payout.empty() && Money::Parse(closed.Payout) > Decimal::Zero;
    if (closed.State == DragonTowerBetState::SettledWin && paid)
        status = "CLIMB CLOSED \u2014 PAID " + _context.Amounts().Amount(Money::Parse(closed.Payout));
    else if (closed.State == DragonTowerBetState::SettledLoss)
        status = "CLIMB CLOSED \u2014 A DRAGON";
    else if (closed.State == DragonTowerBetState::Void)
        status = "CLIMB CLOSED \u2014 STAKE RETURNED";

    PushOutcome(closed.State, closed.Multiplier);
    // Built again from scratch, which drops the egg marks of the closed climb; _currentRow is
    // already 0 by now.
    BuildTower();
    _context.Feel().StopLoop();
    if (Element* mult = Find("mult")) mult->RemoveClass(kBustedClass);
    ShowIdleMultiplier();
    Mark("loss-wash", kShownClass, false);
    HideVerdict();
    SetStatus(status, closed.State == DragonTowerBetState::SettledLoss ? kLossStatus : std::string_view{});
    ApplyRowStates();
    UpdateSpine(false);
    // The close paid or returned the stake without a reply of ours to carry the balance.
    if (_context.OnDemo())
        _context.Demo->Refresh();
    else if (_wallet)
        _wallet->Ask();
    Render();
}

// ---- history and the social line

void DragonTowerScreen::PushOutcome(DragonTowerBetState state, std::string_view multiplier)
{
    if (!_history || !_history->IsPresent()) return;
    Ladder::LadderOutcomes::Push(*_history, Ladder::EndingOf(state), multiplier, LossWord);
}

void DragonTowerScreen::LoadHistory()
{
    // Without a history strip there is nowhere to show the outcomes, so no request is sent.
    if (!_client || !_history || !_history->IsPresent()) return;
    _history->SetLoading(true);
    _client->RecentOutcomes(HistoryDepth, Guard<std::vector<DragonTowerOutcome>>(
                                              [this](std::vector<DragonTowerOutcome> outcomes) {
                                                  _history->SetLoading(false);
                                                  Ladder::LadderOutcomes::Fill(*_history, outcomes, LossWord);
                                              }));
}

void DragonTowerScreen::LoadSocialProof()
{
    if (!_client || Find("social") == nullptr) return;
    _client->RecentWins(Guard<DragonTowerWin>([this](DragonTowerWin win) { ShowSocialProof(win); }));
}

void DragonTowerScreen::ShowSocialProof(const DragonTowerWin& win)
{
    // An empty payout means there is no win to tell of, so the line is hidden instead of left with
    // old text.
    if (win.Payout.empty()) {
        Mark("social", kShownClass, false);
        return;
    }
    std::string text = (win.Who.empty() ? std::string("someone") : win.Who) + " took " +
                       Money::Feed(std::optional<std::string_view>(win.Payout), win.Currency);
    if (!win.Multiplier.empty()) text += " \u00B7 " + Money::ToMultiplier(Money::Parse(win.Multiplier)) + "x";
    text += " off this tower";
    SetText("social-text", text);
    Mark("social", kShownClass, true);
}

// ---- the idle clock

void DragonTowerScreen::MarkActed()
{
    _clock.Start();
}

// Every ending calls this: void, dragon, win and server close. A clock left running would go on
// watching a climb that is over.
void DragonTowerScreen::ClearClock()
{
    _clock.Clear();
}

void DragonTowerScreen::PlayRising(HeatTier tier)
{
    Client::Framework::RisingLoop::Start(_context.Feel(), tier);
}

} // namespace Casino::Games::DragonTower
