// The bet flow of the Mines screen: a bet placed or found again, one tile at a time, a mine, a
// cash-out or the top of the ladder, a bet the server closed meanwhile, and the idle clock.
#include "Feel/Haptics/HapticStrength.h"
#include "Feel/Money/Money.h"
#include "Feel/Motion/CelebrationLadder.h"
#include "Feel/Motion/MotionTokens.h"
#include "Feel/Motion/MultiplierHeat.h"
#include "GameKit/Framework/RisingLoop.h"
#include "GameKit/Framework/StakeSlip.h"
#include "GameKit/Ladder/LadderRequests.h"
#include "Games/Mines/MinesScreen.h"
#include "Platform/Ui/Controls/Button.h"
#include "Platform/Ui/Controls/Label.h"

#include <algorithm>

namespace Casino::Games::Mines {

using Client::Feel::GameIcon;
using Client::Feel::GameSound;
using Client::Feel::HapticStrength;
using Client::Feel::HeatTier;
using Client::Feel::MultiplierHeat;
using Platform::Decimal;
using Platform::Ui::Element;
using Money = Client::Feel::Money;

namespace {

constexpr std::string_view kIdleClass = "is-idle";
constexpr std::string_view kBustedClass = "is-busted";
constexpr std::string_view kShownClass = "is-shown";
constexpr std::string_view kPendingClass = "is-pending";
constexpr std::string_view kLoadingClass = "is-loading";
constexpr std::string_view kSafeClass = "is-safe";
constexpr std::string_view kHitClass = "is-hit";
constexpr std::string_view kDetonatingClass = "is-detonating";
constexpr std::string_view kLostClass = "is-lost";
constexpr std::string_view kBlastClass = "is-blast";
constexpr std::string_view kLossStatus = "mines-screen__status--loss";
constexpr std::string_view kWinStatus = "mines-screen__status--win";
constexpr std::string_view kLostVerdict = "mines-screen__verdict--lost";
constexpr std::string_view kWonVerdict = "mines-screen__verdict--won";
constexpr std::string_view kTopVerdict = "TOP OF THE LADDER";
constexpr std::string_view kCashedVerdict = "CASHED OUT";
constexpr float kFullVolume = 1.0f;

} // namespace

// One button carries both roles. Only an open bet is cashed out; from idle, a settled win or a
// settled loss the same press places the next bet.
void MinesScreen::OnAction()
{
    if (_state == MinesBetState::Open)
        RequestCashOut();
    else
        RequestBet();
}

void MinesScreen::RequestBet()
{
    if (!_client || !_context.MayPlay()) return;
    // An unknown balance refuses nothing: the server alone decides whether the stake is covered.
    if (_balance && _stake > *_balance) {
        // Both modes refuse the bet before anything is sent, but only practice play reports the
        // shortage, through NoteOutOfCredits.
        if (_context.OnDemo()) {
            ShowError("Not enough demo credits for this bet.");
            _context.Demo->NoteOutOfCredits();
        } else {
            ShowError("Not enough balance for this bet.");
        }
        return;
    }
    _context.Feel().Vibrate(HapticStrength::Light, 1);
    // The slip stays loading until the reply, whose first step releases it, so a refused bet and
    // an accepted one both give the slip back.
    SetSlipLoading(true);
    ClearError();
    _client->PlaceBet(Money::ToWire(_stake), _mines, Guard<MinesBetPlaced>([this](MinesBetPlaced placed) {
                          SetSlipLoading(false);
                          if (placed.Failed()) {
                              ShowError(Describe(placed.Error, placed.Message));
                              Render();
                              return;
                          }
                          _context.Feel().Play(GameSound::BetTick, kFullVolume);
                          // A fresh bet takes the same path as one found by CheckOpen;
                          // placed.Resumed and RevealCount tell AdoptOpenBet which of the two it
                          // has.
                          AdoptOpenBet(placed);
                      }));
}

// Rebuilds the whole screen from the server's record instead of adjusting what was shown before,
// so nothing from the last board has to be right on entry. Mines, stake and ladder come first
// because the status line and the cap notice further down are built from the new values.
void MinesScreen::AdoptOpenBet(const MinesBetPlaced& placed)
{
    _betId = placed.BetId;
    _state = MinesBetState::Open;
    _revealCount = placed.RevealCount;
    _busy = false;
    _maxReveals = placed.MaxReveals;
    // A count of zero or less leaves the slip's own choice standing, and one above MaxMines is cut
    // to it. The chips are marked again only when the number differs.
    if (placed.Mines > 0 && placed.Mines != _mines) {
        _mines = std::min(placed.Mines, MaxMines);
        MarkMineChips();
    }
    // The bet plays at its own stake, which a bet found again need not share with the slip.
    if (placed.Resumed && !placed.Stake.empty()) _stake = Money::Parse(placed.Stake);
    // With no tile open the multiplier is one, whatever the reply carries. The next step falls
    // back to FirstMultiplier when the reply has no NextMultiplier.
    _multiplier =
        placed.RevealCount < 1 || placed.Multiplier.empty() ? Decimal::One : Money::Parse(placed.Multiplier);
    _nextMultiplier =
        Money::Parse(placed.NextMultiplier.empty() ? placed.FirstMultiplier : placed.NextMultiplier);
    _ladder = placed.Ladder;
    RebuildLadder();

    // The reset and the general enabling have to come before the loop. The loop switches the
    // opened tiles off one by one, and EnableTiles(true) after it would make them pressable again.
    _opened.clear();
    ResetBoardVisuals();
    EnableTiles(true);
    for (int32_t tile : placed.Revealed) {
        // An index outside 0 to Tiles - 1 is skipped, so a bad entry costs one gem and not the
        // whole resumed board.
        if (tile < 0 || tile >= Tiles) continue;
        _opened.insert(tile);
        if (Platform::Ui::Button* cell = Cell(tile)) {
            cell->AddClass(kSafeClass);
            cell->SetEnabled(false);
        }
        SetFace(tile, MinesFace::Gem);
    }

    Element* mult = Find("mult");
    if (mult != nullptr) mult->RemoveClass(kBustedClass);
    // A board without reveals waits in the idle look with the loop silent. A resumed board with
    // tiles open goes straight to the heat and loop of its multiplier, snapped into place, not
    // counted up.
    if (_revealCount < 1) {
        if (mult != nullptr) mult->AddClass(kIdleClass);
        SnapMultiplier(Decimal::One);
        MultiplierHeat::ApplyTier(mult, HeatTier::Low);
        _context.Feel().StopLoop();
    } else {
        if (mult != nullptr) mult->RemoveClass(kIdleClass);
        SnapMultiplier(_multiplier);
        const HeatTier tier = MultiplierHeat::TierOf(_multiplier);
        MultiplierHeat::ApplyTier(mult, tier);
        TuneLoop(tier);
    }
    HideVerdict();
    SetStatus(std::string(placed.Resumed ? "BOARD RESUMED · " : "PICK A TILE · ") + ArmedLine());
    LearnBalance(placed.Balance);
    if (Element* cap = Find("cap")) {
        // The notice appears when the stake allows fewer reveals than there are safe tiles. On a
        // board of 25 tiles with 3 mines, 22 are safe: a limit of 10 shows it, a limit of 22 does
        // not. EnableClass also takes away a notice left by the bet before.
        const bool capped = _maxReveals < Tiles - _mines;
        if (capped)
            SetText("cap-text",
                    "This stake tops out at " + std::to_string(_maxReveals) + " tiles \u2014 the win cap.");
        cap->EnableClass(kShownClass, capped);
    }
    MarkActed();
    Render();
}

void MinesScreen::OnCellPressed(int32_t index)
{
    // One reveal runs at a time: _busy is held from here until ApplyReveal. The tile joins _opened
    // before the answer is known, so a second press on it is refused; a failed reply takes it out
    // again.
    if (_state != MinesBetState::Open || _busy || !_client || _opened.contains(index)) return;
    _busy = true;
    _opened.insert(index);
    if (Platform::Ui::Button* cell = Cell(index)) cell->AddClass(kPendingClass);
    Mark("board", kLoadingClass, true);
    _context.Feel().Vibrate(HapticStrength::Light, 1);
    // The tile never turns faster than the beat, nor before the server has answered.
    const int64_t beatMs = TokenMs(_motion ? _motion->RevealMs() : 0.0f);
    // Begin returns the callback that is handed to the client, so the answer goes through _reveal,
    // which holds it for the beat, and only then reaches ApplyReveal.
    auto reply = _reveal.Begin(_root.get(), beatMs,
                               Guard<MinesReveal>([this, index](MinesReveal r) { ApplyReveal(index, r); }));
    _client->Reveal(_betId, index, reply);
}

void MinesScreen::ApplyReveal(int32_t index, const MinesReveal& reply)
{
    // Pending mark, loading mark and _busy are undone ahead of every return below, so a late or
    // failed answer cannot leave the board locked.
    if (Platform::Ui::Button* cell = Cell(index)) cell->RemoveClass(kPendingClass);
    Mark("board", kLoadingClass, false);
    _busy = false;
    // The bet was settled or closed while the reply was on its way (a cash-out, a check): the
    // tile's answer belongs to a board no longer in play.
    if (_state != MinesBetState::Open) return;
    if (reply.Failed()) {
        // The tile was entered as opened when it was pressed; without this it could not be tried
        // again. The bet stays open unless the error code means it is gone, which RecheckIfGone
        // looks into.
        _opened.erase(index);
        ShowError(Describe(reply.Error));
        RecheckIfGone(reply.Error);
        return;
    }
    // An empty ladder means keep the present one. A new one is built here, before StrikeRung marks
    // a rung on it.
    if (!reply.Ladder.empty()) {
        _ladder = reply.Ladder;
        RebuildLadder();
    }
    if (reply.IsMine) {
        OnMineHit(index, reply);
        return;
    }
    if (Platform::Ui::Button* cell = Cell(index)) {
        cell->AddClass(kSafeClass);
        cell->SetEnabled(false);
    }
    Turn(index, MinesFace::Gem);
    _revealCount = reply.RevealCount;
    _multiplier = Money::Parse(reply.Multiplier);
    _nextMultiplier = Money::Parse(reply.NextMultiplier);
    const HeatTier tier = MultiplierHeat::TierOf(_multiplier);
    CountUpTo(_multiplier);
    if (Element* mult = Find("mult")) {
        mult->RemoveClass(kIdleClass);
        MultiplierHeat::ApplyTier(mult, tier);
    }
    _context.Feel().Vibrate(HapticStrength::Light, 1);
    _context.Feel().Play(GameSound::BetTick, RevealTickVolume);
    TuneLoop(tier);
    // Rungs count from zero, reveals from one: the third safe tile strikes rung 2.
    StrikeRung(_revealCount - 1);
    SetStatus(std::to_string(_revealCount) + " SAFE · " + ArmedLine());
    // On a reveal that also settles the bet, OnWin clears this clock again a few lines on.
    MarkActed();
    RenderLadder();
    // The payout is worked out here from the bet's stake and multiplier, while a cash-out takes it
    // from its reply. OnWin renders by itself, hence the return before Render.
    if (reply.State == MinesBetState::SettledWin) {
        // The top of the ladder settles the bet; its reply's balance is the settled one.
        OnWin(_multiplier, Money::Truncate4(_stake * _multiplier), reply.Board, kTopVerdict);
        LearnBalance(reply.Balance);
        return;
    }
    Render();
}

void MinesScreen::OnMineHit(int32_t index, const MinesReveal& reply)
{
    // _multiplier keeps its last value through a loss; the number is only marked busted, and
    // AdoptOpenBet removes that mark with the next bet.
    _state = MinesBetState::SettledLoss;
    _betId.clear();
    ClearClock();
    if (Platform::Ui::Button* cell = Cell(index)) {
        cell->AddClass(kHitClass);
        // The hit class is added to stay, while the detonating class goes through Flash with the
        // fast motion time, or zero when there is no motion object. The loss wash below is handled
        // the same way.
        Flash(cell, kDetonatingClass, TokenMs(_motion ? _motion->FastMs() : 0.0f));
    }
    SetFace(index, MinesFace::Mine);
    FireBlast(index);
    ShockBoard(index);
    Mark("board", kLostClass, true);
    if (Element* wash = Find("loss-wash")) {
        wash->AddClass(kShownClass);
        Flash(wash, kBlastClass, TokenMs(_motion ? _motion->FastMs() : 0.0f));
    }
    _context.Feel().StopLoop();
    _context.Feel().Play(GameSound::BustThump, BustVolume);
    if (Element* mult = Find("mult")) {
        mult->RemoveClass(Client::Feel::CelebrationLadder::CelebratingClass);
        mult->AddClass(kBustedClass);
    }
    SetStatus("HIT A MINE", kLossStatus);
    ShowVerdict(GameIcon::Burst, "MINE", Amount(_stake) + " LOST", kLostVerdict, HeatTier::Low);
    DiscloseBoard(reply.Board);
    LearnBalance(reply.Balance);
    MarkSettled();
    Render();
}

void MinesScreen::RequestCashOut()
{
    if (!_client || _state != MinesBetState::Open) return;
    // Checked here because an untouched board has nothing to cash out; the request is not sent.
    if (_revealCount < 1) {
        ShowError("Open at least one tile first.");
        return;
    }
    _context.Feel().Vibrate(HapticStrength::Medium, 1);
    SetSlipLoading(true);
    _client->CashOut(_betId, Guard<MinesCashOut>([this](MinesCashOut cashed) {
                         SetSlipLoading(false);
                         if (cashed.Failed()) {
                             // The state is still Open after a failure, so the player can try
                             // again, unless the recheck finds that the bet has gone.
                             ShowError(Describe(cashed.Error));
                             Render();
                             RecheckIfGone(cashed.Error);
                             return;
                         }
                         OnWin(Money::Parse(cashed.Multiplier), Money::Parse(cashed.Payout), cashed.Board,
                               kCashedVerdict);
                         LearnBalance(cashed.Balance);
                     }));
}

void MinesScreen::OnWin(const Decimal& multiplier, const Decimal& payout,
                        const std::optional<std::vector<int32_t>>& board, std::string_view verdict)
{
    _state = MinesBetState::SettledWin;
    _betId.clear();
    // ApplyReveal passes _multiplier itself by reference, so this can be a self-assignment.
    // Resetting _multiplier any earlier in this method would also change the parameter.
    _multiplier = multiplier;
    ClearClock();
    const HeatTier tier = MultiplierHeat::TierOf(multiplier);
    CountUpTo(multiplier);
    if (Element* mult = Find("mult")) {
        mult->RemoveClass(kIdleClass);
        mult->RemoveClass(kBustedClass);
        MultiplierHeat::ApplyTier(mult, tier);
    }
    SetStatus(std::string(verdict) + " \u2014 " + Amount(payout), kWinStatus);
    ShowVerdict(GameIcon::Check, verdict, Amount(payout), kWonVerdict, tier);
    _context.Feel().StopLoop();
    _context.Feel().Play(GameSound::CashOutDing, kFullVolume);
    _context.Feel().Play(GameSound::CoinShimmer, CoinVolume);
    if (_celebration) _celebration->Fire(tier, Find("mult"));
    PulseOpened();
    _context.Demo->NoteWin(multiplier, payout);
    DiscloseBoard(board);
    MarkSettled();
    Render();
}

void MinesScreen::OnBetClosed(const MinesClosedBet& closed)
{
    // A report is heeded only while the screen holds an open bet, so one arriving after a win or
    // loss cannot wipe the verdict. The ids are compared only if both are known; a different id
    // belongs to another bet and is ignored.
    if (_state != MinesBetState::Open) return;
    if (!closed.BetId.empty() && !_betId.empty() && closed.BetId != _betId) return;
    _state = MinesBetState::Idle;
    _betId.clear();
    _busy = false;
    _revealCount = 0;
    _multiplier = Decimal::One;
    _opened.clear();
    ClearClock();
    _context.Feel().StopLoop();

    std::string message = "BOARD CLOSED BY THE SERVER";
    // A win is announced as paid only when the report carries a payout; otherwise the general
    // message stays.
    if (closed.State == MinesBetState::SettledWin && !closed.Payout.empty())
        message = "BOARD CLOSED \u2014 PAID " + Amount(Money::Parse(closed.Payout));
    else if (closed.State == MinesBetState::SettledLoss)
        message = "BOARD CLOSED \u2014 A MINE";
    else if (closed.State == MinesBetState::Void)
        message = "BOARD CLOSED \u2014 STAKE RETURNED";

    ResetBoardVisuals();
    EnableTiles(false);
    if (Element* mult = Find("mult")) {
        mult->RemoveClass(kBustedClass);
        mult->AddClass(kIdleClass);
    }
    SnapMultiplier(Decimal::One);
    MultiplierHeat::ApplyTier(Find("mult"), HeatTier::Low);
    HideVerdict();
    SetStatus(message, closed.State == MinesBetState::SettledLoss ? kLossStatus : std::string_view{});
    MarkSettled();
    Render();
}

// The common end of a win, a loss and a bet closed by the server. A failed reveal or cash-out does
// not come here, as the bet may still be open.
void MinesScreen::MarkSettled()
{
    _settledOnce = true;
    SetFairnessLabel();
    LoadHistory();
}

// A step on a board the server no longer holds: where the player's board stands is read again,
// and with none open the board goes back to idle for a new bet.
void MinesScreen::RecheckIfGone(std::string_view code)
{
    if (Ladder::LadderRequests::MeansBetGone(code)) CheckOpen();
}

void MinesScreen::CheckOpen()
{
    if (!_client) return;
    // Exactly these two outcomes are handled: a bet found is adopted with its tiles, a closed one
    // goes to OnBetClosed, which changes nothing if the screen had no open bet.
    _client->CheckOpen(Guard<MinesBetPlaced>([this](MinesBetPlaced placed) { AdoptOpenBet(placed); }),
                       Guard<MinesClosedBet>([this](MinesClosedBet closed) { OnBetClosed(closed); }));
}

// ---- the idle clock

void MinesScreen::MarkActed()
{
    // Practice bets are not closed for idling.
    if (_context.OnDemo()) {
        // Cleared, not merely left alone, so that a clock started by an earlier bet does not run
        // on into practice play.
        _clock.Clear();
        return;
    }
    // Reached when a bet is adopted and after each safe tile. A press alone, a failed reveal or a
    // mine does not get here.
    _clock.Start();
}

void MinesScreen::ClearClock()
{
    _clock.Clear();
}

void MinesScreen::TuneLoop(HeatTier tier)
{
    // What starts here is ended by StopLoop on a win, a mine, a closed bet and a newly placed one.
    Client::Framework::RisingLoop::Start(_context.Feel(), tier);
}

} // namespace Casino::Games::Mines
