/*
 * Takes a bet from the tap to the settled board. OnAction checks the bet, starts the sweep, the
 * walking digits and the rising tone, and sends it; the flow's join hands the reply to
 * ApplyResult. That either undoes the draw or lands the dial, whose callback or a fallback timer
 * reaches FireSettle and then Settle. Settle fixes the set of picks first, since the coverage,
 * texts and history after it depend on that set, and finally schedules the return to the resting
 * layout.
 */
#include "Feel/Feedback/GameFeedback.h"
#include "Feel/Money/Money.h"
#include "Feel/Motion/CelebrationLadder.h"
#include "Feel/Motion/MotionTokens.h"
#include "Feel/Motion/MultiplierHeat.h"
#include "GameKit/Framework/ScreenTimers.h"
#include "Games/NumberGuess/NumberDialElement.h"
#include "Games/NumberGuess/NumberGuessScreen.h"
#include "Games/NumberGuess/NumberGuessStake.h"
#include "Games/NumberGuess/NumberGuessTexts.h"
#include "Platform/Ui/Controls/Button.h"
#include "Platform/Ui/Controls/Label.h"

#include <algorithm>

namespace Casino::Games::NumberGuess {

using Client::Feel::GameSound;
using Client::Feel::HeatTier;
using Client::Feel::MultiplierHeat;
using Platform::Decimal;
using Platform::Ui::Element;
using Money = Client::Feel::Money;
using Texts = NumberGuessTexts;
using Board = NumberGuessBoard;

namespace {

constexpr std::string_view kLoading = "is-loading";
constexpr std::string_view kError = "is-error";
// The two root classes have different lives: is-drawing comes off as soon as the bet settles,
// while is-revealing stays through the celebration until ScheduleRestore takes it off. A refusal
// removes both at once.
constexpr std::string_view kRevealing = "is-revealing";
constexpr std::string_view kDrawing = "is-drawing";
constexpr std::string_view kWon = "is-won";
constexpr std::string_view kLost = "is-lost";
// These two go on the cell of the drawn number; is-won and is-lost go on the root and the dial.
constexpr std::string_view kDrawnHit = "is-drawn-hit";
constexpr std::string_view kDrawnMiss = "is-drawn-miss";
constexpr std::string_view kStatusWin = "ng-screen__status--win";
constexpr std::string_view kStatusLoss = "ng-screen__status--loss";
constexpr std::string_view kVerdictWon = "ng-screen__verdict--won";
constexpr std::string_view kVerdictLost = "ng-screen__verdict--lost";

Decimal Parsed(const std::string& wire)
{
    return Money::Parse(std::optional<std::string_view>(wire));
}

} // namespace

// ---- starting a draw

void NumberGuessScreen::OnAction()
{
    // 1. One bet at a time, and a client.
    if (_state == NumberGuessBetState::Drawing || !_client || _flow.Busy()) return;
    // 2.
    if (_pickCount < 1) {
        ShowError(Texts::kPickAtLeastOne);
        return;
    }
    // 3. A guest outside demo play is asked to sign in; the draw stops silently.
    if (!_flow.MayBet()) return;
    // 4. Only a known balance refuses; an unknown one leaves it to the server.
    if (!_flow.Covers(_stake, _balance, Texts::kNotEnoughBalance, Texts::kNotEnoughDemo)) return;
    // 5.
    ClearError();
    // Marks of the previous draw go only after every check has passed, so a tap that is turned
    // down leaves the last result on the board.
    ClearDrawMarks();
    ClearRestGhost();
    // 6. Busy: the slip loading, a light tap; then the bet's tick.
    _state = NumberGuessBetState::Drawing;
    // From here on the restore still waiting from the previous draw is stale. Without the new
    // number it could remove is-revealing in the middle of this sweep.
    ++_draw;
    _flow.Begin();
    LayoutStage();
    _context.Feel().Play(GameSound::BetTick, 1.0f);
    // 7.
    if (_root) {
        _root->AddClass(kRevealing);
        _root->AddClass(kDrawing);
    }
    SetStatus(Texts::kDrawing);
    SetFigure(Texts::Chance(_pickCount));
    // 8.
    if (_dial) {
        // Coverage is set before the sweep starts, so the dial already shows the chosen numbers
        // while it moves.
        SetDialCoverage(_picked);
        _dial->BeginSweep(static_cast<float>(TokenMs(_motion ? _motion->NormalMs() : 0)));
    }
    // 9.
    StartWalk();
    StartRise();
    Render();
    // 10-12. Whichever of the reveal beat and the reply comes second applies the result.
    _sentPicks = Board::Ascending(_picked);
    _client->PlaceBet(Money::ToWire(_stake), _sentPicks,
                      _flow.Join(_root.get(), TokenMs(_motion ? _motion->RevealMs() : 0),
                                 [this](NumberGuessResult result) { ApplyResult(std::move(result)); }));
}

// Runs the digits shown while the outcome is unknown; they have no link to the result. Stopping
// first keeps a single timer alive, and the reset makes each walk start at 37, since the step is
// added before the number is shown.
void NumberGuessScreen::StartWalk()
{
    StopWalk();
    _walk = 0;
    if (!_root) return;
    _walkTimer = _root->Schedule()
                     .Execute(_life.Bind([this] {
                         _walk = (_walk + WalkStep) % Board::Numbers;
                         SetText("drawn-value", Texts::Two(_walk));
                     }))
                     .StartingIn(TokenMs(_motion ? _motion->FastMs() : 0))
                     .Every(TokenMs(_motion ? _motion->FastMs() : 0));
}

void NumberGuessScreen::StopWalk()
{
    if (_walkTimer) _walkTimer->Cancel();
    _walkTimer.reset();
}

void NumberGuessScreen::StartRise()
{
    if (!_root) return;
    _rise.Start(*_root, _context.Feel(), TokenMs(_motion ? _motion->RevealMs() : 0));
}

void NumberGuessScreen::StopRise()
{
    _rise.Stop();
}

// ---- the reply

void NumberGuessScreen::ApplyResult(NumberGuessResult result)
{
    // 1.
    StopWalk();
    // 2. A refusal: back to idle with the picks and stake as they were.
    if (_flow.Refused(result, Flow::Request::Deal)) {
        // The picks and the stake were never altered by the draw, so undoing it means only
        // resetting the state, sound, dial and classes. The walk is already stopped, so no late
        // tick can write over the no-draw text.
        _state = NumberGuessBetState::Idle;
        StopRise();
        if (_dial) _dial->Reset();
        if (_root) {
            _root->RemoveClass(kRevealing);
            _root->RemoveClass(kDrawing);
        }
        LayoutStage();
        SetText("drawn-value", Texts::kNoDraw);
        ShowRestGhost();
        if (_context.Demo->MeansOutOfCredits(result.Error)) _context.Demo->NoteOutOfCredits();
        Render();
        return;
    }
    // 3.
    _pending = std::move(result);
    // Cleared after _pending is filled, because from this point a FireSettle call settles whatever
    // _pending holds.
    _settleFired = false;
    // Doesn't use TokenMs, which would turn 0 into 1: here a zero must stay zero, as it selects
    // the path without a landing.
    const int64_t reveal =
        _motion ? Client::Framework::ScreenTimers::WholeMs(std::max(_motion->RevealMs(), 0.0f)) : 0;
    const bool reduced = _root && _root->HasClass(kReduceMotionClass);
    if (!reduced && _dial && reveal > 0) {
        // The callback and the fallback below both copy the draw number. The fallback outlasts a
        // normal landing, so the player may have begun another bet by then, and without the check
        // it could settle that bet before its own landing. With a reveal of 600 ms and a normal
        // time of 200 ms it comes after 2 * 600 + 200 = 1400 ms.
        const uint64_t draw = _draw;
        _dial->LandOn(_pending.D, static_cast<float>(reveal), _life.Bind([this, draw] {
            if (draw == _draw) FireSettle();
        }));
        // The landing may never call back (the dial detached): the settlement still comes.
        After(2 * reveal + TokenMs(_motion ? _motion->NormalMs() : 0), [this, draw] {
            if (draw == _draw) FireSettle();
        });
        return;
    }
    // With reduced motion, no dial or a zero reveal time there is no landing to wait for, so the
    // bet settles within this call.
    if (_dial) _dial->SnapTo(_pending.D);
    FireSettle();
}

// The landing callback and the fallback timer may both arrive; the first one settles and the flag
// turns the second away. The flag is raised before Settle runs, so a bet can't be paid out on
// screen twice. The rising tone lasts until here, not just until the reply, and ends before the
// ball drop sounds.
void NumberGuessScreen::FireSettle()
{
    if (_settleFired) return;
    _settleFired = true;
    StopRise();
    _context.Feel().Play(GameSound::BallDrop, LandLevel);
    Settle(_pending);
}

// ---- settling

void NumberGuessScreen::Settle(const NumberGuessResult& result)
{
    // 1.
    _flow.Release();
    _flow.SetBusy(false);
    _state = NumberGuessBetState::Settled;
    if (_root) _root->RemoveClass(kDrawing);
    // 2.
    AdoptEcho(result);
    // 3.
    SetDialCoverage(_picked);
    // Replaces the last number of the walk, which stayed on the label while the dial was landing.
    SetText("drawn-value", Texts::Two(result.D));
    // 4.
    if (_dial && _dial->Landed() != result.D) _dial->SnapTo(result.D);
    // 5.
    if (Board::IsNumber(result.D) && result.D < static_cast<int32_t>(_cells.size())) {
        // Reached only for a number that has a cell, so the index below is in range; otherwise no
        // cell is marked and _litCell keeps its value.
        _litCell = result.D;
        _cells[static_cast<std::size_t>(_litCell)]->AddClass(result.Won ? kDrawnHit : kDrawnMiss);
    }
    // 6.
    const Decimal m = Parsed(result.Multiplier);
    const Decimal p = Parsed(result.Payout);
    // How long the outcome is held: the ladder's time for the tier on a win, 0 on a win without a
    // ladder, and the celebrate time, at least 1 ms, on a loss.
    float hold = 0;
    if (result.Won) {
        // 7.
        if (_root) _root->AddClass(kWon);
        SetDialClass(kWon, true);
        if (_dial) _dial->Refresh();
        SetStatus(Texts::HitLine(result.D), kStatusWin);
        SetFigure(WinFigure(result), "is-paid");
        ShowVerdict(Texts::kHitGlyph, Texts::kHitWord, kVerdictWon);
        // The tier comes from the multiplier and not from the payout, so a small stake is
        // celebrated like a large one at the same odds.
        const HeatTier tier = MultiplierHeat::TierOf(m);
        _context.Feel().PlayWin(tier);
        PlayMoney(tier);
        if (_ladder) {
            _ladder->Fire(tier, Find("dial-frame"));
            hold = _ladder->HoldMs(tier);
        }
        if (_dial && hold > 0) _dial->Pulse(hold);
        _context.Demo->NoteWin(m, p);
    } else {
        // 8.
        if (_root) _root->AddClass(kLost);
        _context.Feel().Play(GameSound::BustThump, 1.0f);
        SetDialClass(kLost, true);
        if (_dial) _dial->Refresh();
        // The miss is measured against the numbers the bet was settled on.
        SetStatus(Texts::MissLine(result.D, result.Picks ? *result.Picks : _sentPicks), kStatusLoss);
        SetFigure(LostLine(result.Stake), "is-lost");
        ShowVerdict(Texts::kMissGlyph, Texts::kMissWord, kVerdictLost);
        _context.Feel().VibrateError();
        hold = _motion ? std::max(_motion->CelebrateMs(), 1.0f) : 1.0f;
    }
    // 9.
    ScheduleRestore(TokenMs(hold));
    // 10. A reply without a balance leaves the shown one as it was until the wallet,
    // read again, says what the bet left.
    if (_wallet)
        _wallet->Settled(result.Balance);
    else if (!result.Balance.empty())
        SetBalance(Parsed(result.Balance));
    // 11. Without an echo the bet was settled on the picks sent.
    _lastPicks = result.Picks ? *result.Picks : _sentPicks;
    // 12.
    NumberGuessResult entry = result;
    // Filled in on a copy, so the history row names its set while the reply itself stays as
    // received.
    if (!entry.Picks) entry.Picks = _sentPicks;
    PushHistory(entry);
    // 13.
    Render();
}

// Brings the board in line with the set the server settled on. Sets are compared as flags, so the
// same numbers in another order are no mismatch, while two different sets of equal size are. It
// changes only the flags, the count and the error text; Settle calls it before it updates the
// dial's coverage and leaves the redraw to its closing Render.
void NumberGuessScreen::AdoptEcho(const NumberGuessResult& result)
{
    // No picks sent back is no echo: the board keeps the picks the bet went out with.
    if (!result.Picks) return;
    const Board::Flags echoed = Board::FlagsOf(*result.Picks);
    const int32_t before = _pickCount;
    const int32_t after = Board::CountOf(echoed);
    if (echoed == _picked) return;
    _picked = echoed;
    _pickCount = after;
    ShowError(Texts::EchoMismatch(before, after));
}

// Waits the normal time plus the hold, so a hold of 800 ms and a normal time of 200 ms give 1000
// ms. Only is-revealing is removed; the won or lost class stays on the root.
void NumberGuessScreen::ScheduleRestore(int64_t holdMs)
{
    const uint64_t draw = _draw;
    const int64_t normal = TokenMs(_motion ? _motion->NormalMs() : 0);
    After(std::max<int64_t>(normal + holdMs, 1), [this, draw] {
        if (draw != _draw || _state != NumberGuessBetState::Settled) return;
        if (_root) _root->RemoveClass(kRevealing);
        LayoutStage();
    });
}

// Low and Mid share one sound and High and Max another, each pair told apart by level. A tier
// outside these four would play nothing.
void NumberGuessScreen::PlayMoney(HeatTier tier)
{
    switch (tier) {
    case HeatTier::Low:
        _context.Feel().Play(GameSound::CoinShimmer, ShimmerLowLevel);
        break;
    case HeatTier::Mid:
        _context.Feel().Play(GameSound::CoinShimmer, ShimmerMidLevel);
        break;
    case HeatTier::High:
        _context.Feel().Play(GameSound::CoinShower, ShowerHighLevel);
        break;
    case HeatTier::Max:
        _context.Feel().Play(GameSound::CoinShower, ShowerMaxLevel);
        break;
    }
}

// ---- the slip's states

void NumberGuessScreen::ShowError(std::string_view text)
{
    SetText("slip-error", text);
    if (Element* slip = Find("slip")) slip->AddClass(kError);
}

void NumberGuessScreen::ClearError()
{
    SetText("slip-error", "");
    if (Element* slip = Find("slip")) slip->RemoveClass(kError);
}

void NumberGuessScreen::ShowBusy(bool on)
{
    if (Element* slip = Find("slip")) slip->EnableClass(kLoading, on);
}

// Passes the lifetime watch along with each delayed call, which is why callers hand over plain
// lambdas here but wrap those given to the dial or the scheduler in _life.Bind.
void NumberGuessScreen::After(int64_t ms, std::function<void()> fn)
{
    Client::Framework::ScreenTimers::Later(_root.get(), _life.Watch(), ms, std::move(fn));
}

// Never returns less than 1, so a missing motion object or a zero token still gives a usable delay
// and a repeat interval above zero: 0 becomes 1.
int64_t NumberGuessScreen::TokenMs(float ms) const
{
    return std::max<int64_t>(1, Client::Framework::ScreenTimers::WholeMs(ms));
}

} // namespace Casino::Games::NumberGuess
