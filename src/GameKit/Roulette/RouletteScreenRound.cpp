// The round side of the roulette tables: the round records and the clock, the charge, the
// landing and the reveal of the draw, the history with its score board, the settlement banner and
// the fit of the board to whole rows.
#include "GameKit/Roulette/RouletteScreenBase.h"

#include "Feel/Money/Money.h"
#include "Feel/Motion/CelebrationLadder.h"
#include "Feel/Motion/MotionTokens.h"
#include "Feel/Motion/MultiplierHeat.h"
#include "GameArt/Wheels/WheelElement.h"
#include "GameArt/Wheels/WheelSpin.h"
#include "GameKit/Roulette/RouletteApronElement.h"
#include "GameKit/Roulette/RouletteLayout.h"
#include "Platform/Ui/Controls/Button.h"
#include "Platform/Ui/Controls/Label.h"
#include "Platform/Ui/Controls/ScrollView.h"
#include "Platform/Ui/Tree/Element.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <utility>

namespace Casino::Games::Roulette {

using Client::Feel::GameSound;
using Platform::Decimal;
using Platform::Ui::Element;
using Platform::Ui::Label;

namespace {

// The three classes PocketClass can build. DropPocketClasses works from this list, so a new pocket
// word needs its class here too, or the colour of an earlier draw stays on the element.
constexpr std::string_view kPocketClasses[] = {"rl__drawn--red", "rl__drawn--black", "rl__drawn--zero"};
constexpr std::string_view kVerdictClasses[] = {"verdict--won", "verdict--lost", "verdict--push"};
// Rows the grid's height is divided by in SnapBoardToWholeRows; it has to match the rows the grid
// really shows, or the board is cut in mid-row.
constexpr int kGridRows = 6;

// "red", "black" or "zero".
std::string_view PocketWord(int32_t number)
{
    switch (RouletteLayout::ColourOf(number)) {
    case PocketColour::Green:
        return "zero";
    case PocketColour::Red:
        return "red";
    default:
        return "black";
    }
}

std::string PocketClass(int32_t number)
{
    return "rl__drawn--" + std::string(PocketWord(number));
}

// A drawn value that names a pocket of the wheel; the client reports -1 for an outcome without one.
bool IsPocket(int32_t number)
{
    // Zero counts as a pocket, so the lower bound is inclusive.
    return number >= 0 && number <= RouletteLayout::kHighest;
}

void SetText(Label* label, std::string text)
{
    if (label != nullptr) label->SetText(std::move(text));
}

void DropPocketClasses(Element* element)
{
    if (element == nullptr) return;
    for (const std::string_view each : kPocketClasses)
        element->RemoveClass(each);
}

} // namespace

// --- round records

void RouletteScreenBase::OnRound(const RouletteRound& round)
{
    // An error record carries no round to show: it returns before _round is replaced, and the
    // table keeps the round it had.
    if (round.Error && !round.Error->empty()) {
        ShowError(Describe(*round.Error, std::nullopt));
        return;
    }
    // The test comes before anything is stored, so a foreign draw or settlement changes neither
    // round nor balance. An Open or Locked record with a new id passes and becomes the round
    // shown.
    if (NamesAnotherRound(round.RoundId) &&
        (round.State == RoundState::Drawn || round.State == RoundState::Settled))
        return;
    // Kept before the overwrite because EnterState tells a fresh opening from a repeated Open
    // record by comparing the two states.
    const RoundState previous = _round.State;
    _round = round;
    AdoptBounds(round);
    OnBalance(round.Balance.value_or(""));
    EnterState(previous);
    Render();
}

bool RouletteScreenBase::NamesAnotherRound(const std::string& roundId) const
{
    // A round's draw and settlement come after its own opening, lock or snapshot: one that names
    // another round than the one shown is not this table's to show, nor its money.
    return !_round.RoundId.empty() && roundId != _round.RoundId;
}

void RouletteScreenBase::EnterState(RoundState previous)
{
    switch (_round.State) {
    case RoundState::Drawn:
        // A draw can arrive with no Locked record before it. The charge then starts here and
        // clears _beatDone, so the draw still waits for a full beat.
        if (!_charging) StartCharge();
        _hasDraw = true;
        _drawnPending = _round.Drawn;
        // The beat ran out before the draw came, so nothing else is left to trigger the landing.
        // Otherwise the draw stays in _drawnPending for OnBeatDone.
        if (_beatDone) LandDraw(_drawnPending);
        return;
    case RoundState::Locked:
        StartCharge();
        return;
    case RoundState::Open:
        // A repeated Open record within the same phase must not run the reset again.
        if (previous != RoundState::Open) BeginNewRound();
        return;
    default:
        return;
    }
}

void RouletteScreenBase::BeginNewRound()
{
    // Has to run first: it reads _charging, _hasDraw and _drawnPending, which are cleared below,
    // and it may set the _lastNumber that ShowLastResult displays.
    FinishLandingNow();
    _bets.NewRound();
    EndSelection();
    _charging = false;
    _beatDone = false;
    _hasDraw = false;
    _drawnPending = -1;
    if (_drawn != nullptr) _drawn->RemoveClass("is-charging");
    // Before ShowLastResult, which puts the last number's colour class back on the same element.
    DropPocketClasses(_drawn);
    ShowCaption("PLACE YOUR BETS");
    ShowLastResult();
    if (_banner != nullptr) _banner->RemoveClass("is-shown");
    if (_head != nullptr) _head->RemoveClass("is-settled");
    if (_verdict != nullptr) _verdict->RemoveClass("is-shown");
    if (_mult != nullptr) _mult->AddClass("is-idle");
    Client::Feel::MultiplierHeat::ApplyTier(_mult, Client::Feel::HeatTier::Low);
    for (auto& [key, position] : _positions) {
        if (position.Control == nullptr) continue;
        position.Control->RemoveClass("is-winner");
        position.Control->RemoveClass("is-dimmed");
    }
    ClearError();
    ScheduleScrollReset();
    OnNewRound();
}

void RouletteScreenBase::FinishLandingNow()
{
    // A landing still under way when the next round opens would reveal its pocket over the new
    // round's betting window: it ends here, the wheel on the pocket and the draw revealed, so the
    // new round shows it as the last result. A charge whose draw never came just stops.
    if (!_charging) return;
    if (_spin) _spin->Stop();
    // With no draw there is nothing to reveal, so the flag, the sound loop and the apron are ended
    // here instead of in RevealDraw.
    if (!_hasDraw) {
        _charging = false;
        Feel().StopLoop();
        if (_apron) _apron->Stop();
        return;
    }
    const int32_t index = RouletteLayout::WheelIndexOf(_drawnPending);
    if (_spin && index >= 0) {
        // The same bookkeeping as in LandDraw, repeated because the draw may still have been
        // waiting for the beat, with LandDraw not yet called.
        if (_wheel) _wheel->Mark(0, index);
        _lastNumber = _drawnPending;
        _lastPosition = index;
        _spin->SnapTo(index, WheelSegments);
    }
    if (_apron) _apron->Rest();
    // The interrupted draw still goes through the full reveal, so it enters the history and the
    // scores like one that landed in its own time.
    RevealDraw(_drawnPending);
}

void RouletteScreenBase::ShowLastResult()
{
    // The mark belongs to the landing just finished; in the new round the same pocket is shown as
    // a recall instead.
    if (_wheel) _wheel->ClearMarks();
    // A negative _lastNumber means no pocket to recall, so the number, the wheel's recalls and the
    // ball are all emptied.
    if (_lastNumber < 0) {
        SetText(_drawnNumber, std::string(kNoNumber));
        SetText(_drawnWord, "");
        if (_drawn != nullptr) _drawn->RemoveClass("is-recalled");
        if (_wheel) _wheel->ClearRecalls();
        if (_apron) _apron->ClearBall();
        return;
    }
    if (_apron) _apron->Rest();
    SetText(_drawnNumber, std::to_string(_lastNumber));
    SetText(_drawnWord, "LAST " + std::string(RouletteLayout::ColourWord(_lastNumber)));
    if (_drawn != nullptr) {
        _drawn->AddClass(PocketClass(_lastNumber));
        _drawn->AddClass("is-recalled");
    }
    if (_wheel) _wheel->Recall(0, _lastPosition);
}

// --- the charge, the landing and the reveal

void RouletteScreenBase::StartCharge()
{
    // Locked and then Drawn both lead here in a normal round. The guard keeps the second from
    // restarting the motion and the beat.
    if (_charging) return;
    _charging = true;
    _beatDone = false;
    if (_drawn != nullptr) {
        _drawn->RemoveClass("is-recalled");
        DropPocketClasses(_drawn);
        _drawn->AddClass("is-charging");
    }
    if (_wheel) _wheel->ClearRecalls();
    SetText(_drawnNumber, std::string(kNoNumber));
    ChargeWords();
    ChargeMotion();
    // The beat and the draw may finish in either order, and the later one starts the landing. If
    // RevealMs() were 2000, a draw at 500 ms would land at 2000 ms, and one at 2600 ms would land
    // on arrival through EnterState.
    Later(RevealMs(), [this] {
        _beatDone = true;
        OnBeatDone();
    });
}

void RouletteScreenBase::ChargeWords()
{
    SetText(_drawnWord, "");
    ShowCaption("NO MORE BETS");
}

void RouletteScreenBase::ChargeMotion()
{
    // Without timings there is neither spin nor rising sound, and LandDraw later snaps the wheel
    // to its pocket instead of easing it in.
    if (_spin && HasTimings()) {
        _spin->SpinUp(static_cast<float>(RevealMs()), BackswingDeg);
        Feel().StartLoop(GameSound::Rising, SpinBedPitch, SpinBedVolume);
    }
    if (_apron) _apron->Throw();
}

void RouletteScreenBase::OnBeatDone()
{
    if (_hasDraw) LandDraw(_drawnPending);
}

void RouletteScreenBase::TryLandDraw()
{
    // Both halves are required: the beat over and a draw held. With one missing the call changes
    // nothing, so it can be repeated.
    if (_beatDone && _hasDraw) LandDraw(_drawnPending);
}

void RouletteScreenBase::LandDraw(int32_t number)
{
    const int32_t index = RouletteLayout::WheelIndexOf(number);
    if (index < 0) {
        // No pocket to land on: the wheel stops where it stands and the ball leaves the track, so
        // nothing spins on into the next round.
        if (_spin) _spin->Stop();
        if (_apron) _apron->ClearBall();
        RevealDraw(number);
        return;
    }
    if (_spin) {
        if (_wheel) _wheel->Mark(0, index);
        // Recorded as the landing starts, not at the reveal, together with the wheel index that
        // ShowLastResult needs for its recall.
        _lastNumber = number;
        _lastPosition = index;
        if (HasTimings()) {
            // The landing time scales with the reveal time, and the ball's drop gets the same
            // duration as the wheel so that both end together.
            const auto landing = static_cast<float>(LandingBeats * RevealMs());
            Feel().TuneLoop(LandingBedPitch, SpinBedVolume);
            if (_apron) _apron->Drop(landing);
            // The reveal is handed over as the landing's callback, hence the return: falling
            // through would show the number while the wheel is still turning.
            _spin->LandOn(index, WheelSegments, landing, _life.Bind([this, number] { RevealDraw(number); }));
            return;
        }
        // No timings: the loop stops, the wheel jumps to the pocket, and the reveal below follows
        // in the same call.
        Feel().StopLoop();
        _spin->SnapTo(index, WheelSegments);
    }
    if (_apron) _apron->Rest();
    RevealDraw(number);
}

std::string RouletteScreenBase::RevealWord(int32_t number) const
{
    return std::string(RouletteLayout::ColourWord(number));
}

// The common end of every landing, whether eased, snapped, cut short or without a pocket. Clearing
// _charging here is what lets the next StartCharge through.
void RouletteScreenBase::RevealDraw(int32_t number)
{
    _charging = false;
    Feel().StopLoop();
    Feel().Play(GameSound::BetTick, LandingVolume);
    if (_drawn != nullptr) {
        _drawn->RemoveClass("is-charging");
        _drawn->RemoveClass("is-recalled");
        DropPocketClasses(_drawn);
    }
    if (!IsPocket(number)) {
        // A draw that names no pocket is shown as none: no mark, no history, no count.
        SetText(_drawnNumber, std::string(kNoNumber));
        SetText(_drawnWord, "");
        return;
    }
    if (_drawn != nullptr) _drawn->AddClass(PocketClass(number));
    const std::string word = RevealWord(number);
    SetText(_drawnNumber, std::to_string(number));
    SetText(_drawnWord, word);
    ShowCaption(std::to_string(number) + " " + std::string(RouletteLayout::ColourWord(number)));
    // Both classes are set from the same comparison, so each cell ends up either winner or dimmed,
    // whatever an earlier draw left on it.
    for (auto& [each, cell] : _cells) {
        cell->EnableClass("is-winner", each == number);
        cell->EnableClass("is-dimmed", each != number);
    }
    PushHistory(number);
    ScrollCellIntoView(number);
}

// --- history and score board

void RouletteScreenBase::PushHistory(int32_t number)
{
    // Newest first: the draw goes in at the front and the oldest drop off the back once the list
    // exceeds HistoryLength.
    _trend.insert(_trend.begin(), number);
    while (_trend.size() > HistoryLength)
        _trend.pop_back();
    if (_history != nullptr) {
        _history->Clear();
        for (const int32_t each : _trend) {
            auto item = std::make_shared<Element>();
            item->AddClass("rl__history-item");
            item->AddClass("rl__history-item--" + std::string(PocketWord(each)));
            item->SetPickingMode(Platform::Ui::PickingMode::Ignore);
            auto value = std::make_shared<Label>();
            value->SetText(std::to_string(each));
            value->AddClass("rl__history-value");
            value->SetPickingMode(Platform::Ui::PickingMode::Ignore);
            item->Add(value);
            // The child count is read before the item is added, so it is the item's own index: 0
            // for the newest draw, 1 for the one before.
            DressHistoryItem(_history->ChildCount(), *item);
            _history->Add(item);
        }
    }
    RenderScores();
}

void RouletteScreenBase::RenderScores()
{
    // Every counter starts at zero so that a label whose last hit has left the history is
    // rewritten as 0 instead of keeping its old count.
    std::map<std::string, int, std::less<>> counts;
    for (const std::string_view name :
         {"score-red", "score-black", "score-zero", "score-odd", "score-even", "score-low", "score-high",
          "score-d0", "score-d1", "score-d2", "score-c0", "score-c1", "score-c2"})
        counts[std::string(name)] = 0;
    for (const int32_t n : _trend) {
        // Zero belongs to no other group. Without the early continue it would count as even and
        // low, and (0 - 1) % 3 would build the name "score-c-1".
        if (n == 0) {
            ++counts["score-zero"];
            continue;
        }
        ++counts[RouletteLayout::ColourOf(n) == PocketColour::Red ? "score-red" : "score-black"];
        ++counts[n % 2 == 1 ? "score-odd" : "score-even"];
        ++counts[n < 19 ? "score-low" : "score-high"];
        // Dozen and column are counted from 0. For 17, 16 / 12 gives d1 and 16 % 3 gives c1; for
        // 36, 35 / 12 gives d2 and 35 % 3 gives c2.
        ++counts["score-d" + std::to_string((n - 1) / 12)];
        ++counts["score-c" + std::to_string((n - 1) % 3)];
    }
    for (const auto& [name, count] : counts)
        SetText(LabelNamed(name), std::to_string(count));
    AfterScores();
}

// --- settlement

void RouletteScreenBase::ShowVerdict(std::string_view glyph, const std::string& text, std::string_view cls)
{
    if (_verdict == nullptr) return;
    SetText(_verdictGlyph, std::string(glyph));
    SetText(_verdictLabel, text);
    // The element is reused between rounds, so the former verdict's class must go before the new
    // one is added.
    for (const std::string_view each : kVerdictClasses)
        _verdict->RemoveClass(each);
    _verdict->AddClass(cls);
    _verdict->AddClass("is-shown");
}

void RouletteScreenBase::OnSettled(const RouletteSettled& settled)
{
    if (NamesAnotherRound(settled.RoundId)) return;
    OnBalance(settled.Balance.value_or(""));
    if (_context.OnDemo()) _context.Demo->Refresh();
    // Only bets this table placed in the round have a verdict to show: a settlement of bets it
    // never saw go out is the server's word on the balance alone.
    const bool ownBets = !_bets.Placed().empty();
    _bets.KeepPlacedForRepeat();
    const Decimal staked = Client::Feel::Money::Parse(settled.TotalStaked);
    const Decimal returned = Client::Feel::Money::Parse(settled.TotalReturned);
    // The positive stake also guards the division below.
    if (staked.IsPositive() && ownBets) {
        const Decimal multiplier = returned / staked;
        const Client::Feel::HeatTier tier = Client::Feel::MultiplierHeat::TierOf(multiplier);
        SetText(_multValue, Client::Feel::Money::ToMultiplier(multiplier));
        if (_mult != nullptr) _mult->RemoveClass("is-idle");
        Client::Feel::MultiplierHeat::ApplyTier(_mult, tier);
        if (_banner != nullptr) _banner->AddClass("is-shown");
        if (_head != nullptr) _head->AddClass("is-settled");
        // For a stake of 10, a return of 15 shows "PAID 15" at a multiplier of 1.5: the whole
        // return, not the profit. A return of 10 or 5 shows as BACK, and 0 as NO WIN.
        if (returned > staked) {
            ShowVerdict("+", "PAID " + Compact(returned), "verdict--won");
            Feel().Play(GameSound::CashOutDing, Client::Feel::GameFeedback::kFullVolume);
            Feel().Play(GameSound::CoinShimmer, CoinVolume);
            if (_ladder) _ladder->Fire(tier, _mult);
            OnWinCelebrated(tier);
            if (_context.Demo) _context.Demo->NoteWin(multiplier, returned);
        } else if (returned.IsPositive()) {
            ShowVerdict("=", "BACK " + Compact(returned), "verdict--push");
        } else {
            ShowVerdict(Client::Feel::Money::kMinusSign, "NO WIN", "verdict--lost");
            Feel().Play(GameSound::BustThump, LossVolume);
        }
    }
    Render();
}

// --- the countdown

void RouletteScreenBase::TickCountdown()
{
    if (!_client || _countdownFill == nullptr) return;
    if (_round.State != RoundState::Open) {
        _countdownFill->Style().SetWidth(Platform::Ui::Length::Percent(0));
        _countdownFill->RemoveClass("is-closing");
        _countdownFill->AddClass("is-locked");
        SetText(_countdownLabel, ClosedCountdownText());
        return;
    }
    _countdownFill->RemoveClass("is-locked");
    const int64_t remaining = std::max<int64_t>(0, _round.LockAtUnixMs - _client->ServerNowUnixMs());
    // The span runs from the server time in the record to the lock, so the bar is full when the
    // record is made, even if the round opened earlier. With 15000 ms of span and 8000 ms
    // remaining it stands at about 53 percent.
    const int64_t span = _round.LockAtUnixMs - _round.ServerNowUnixMs;
    const float fraction =
        span < 1 ? 0.0f : std::clamp(static_cast<float>(remaining) / static_cast<float>(span), 0.0f, 1.0f);
    _countdownFill->Style().SetWidth(Platform::Ui::Length::Percent(fraction * 100.0f));
    _countdownFill->EnableClass("is-closing", fraction < ClosingShare);
    // Whole seconds plus one: 7999 ms reads "8s", and the last second, down to 0 ms, reads "1s".
    SetText(_countdownLabel, std::to_string(remaining / 1000 + 1) + "s");
}

// --- phase classes and the board's fit

void RouletteScreenBase::RenderPhase()
{
    if (_root == nullptr) return;
    const bool open = _round.State == RoundState::Open;
    const bool closed = _round.State == RoundState::Locked || _round.State == RoundState::Drawn ||
                        _round.State == RoundState::Settled;
    _root->EnableClass("is-betting", open);
    _root->EnableClass("is-resolving", closed);
    // Locked, Drawn and Settled count as one phase, so moving between them neither releases the
    // fit nor scrolls the board again.
    if (open == _phaseWasOpen && closed == _phaseWasClosed) return;
    const bool turnedResolving = closed && !_phaseWasClosed;
    _phaseWasOpen = open;
    _phaseWasClosed = closed;
    ReleaseBoardFit();
    if (!turnedResolving) return;
    // The maximum stands for "no number found". Zero is left out because ScrollCellIntoView
    // ignores it: bets on 0, 5 and 17 bring 5 into view.
    int32_t lowest = std::numeric_limits<int32_t>::max();
    for (const TrayBet& bet : _bets.Placed())
        for (const int32_t n : bet.Numbers)
            if (n >= 1) lowest = std::min(lowest, n);
    if (lowest != std::numeric_limits<int32_t>::max()) ScrollCellIntoView(lowest);
}

void RouletteScreenBase::ReleaseBoardFit()
{
    if (_gridScroll == nullptr || !_boardFitted) return;
    _boardFitted = false;
    // Undoes the three inline values set by SnapBoardToWholeRows, so that the board can be
    // measured afresh at its natural size.
    _gridScroll->Style().SetFlexGrow(std::nullopt);
    _gridScroll->Style().SetFlexBasis(std::nullopt);
    _gridScroll->Style().SetHeight(std::nullopt);
}

void RouletteScreenBase::SnapBoardToWholeRows()
{
    if (_gridScroll == nullptr || _grid == nullptr) return;
    const float gridHeight = _grid->Layout().Height;
    // Written as a negated comparison so that NaN is rejected as well as zero and negative
    // heights.
    if (!(gridHeight > 0) || !std::isfinite(gridHeight)) return;
    const float row = gridHeight / kGridRows;
    if (row < 1) return;
    const float viewHeight = _gridScroll->Layout().Height;
    const float viewportHeight = _gridScroll->ContentViewport().Layout().Height;
    if (!std::isfinite(viewHeight) || !std::isfinite(viewportHeight) || !(viewportHeight > 0)) return;
    // The half pixel forgives layout rounding. With a grid of 240 a row is 40, so a viewport of
    // 210 holds 5 rows, and one of 199.6 also counts as 5.
    const float rows = std::floor((viewportHeight + 0.5f) / row);
    // The part of the view outside its viewport is added back. A view of 214 around that viewport
    // of 210 becomes 4 + 200 = 204; at least one row is kept.
    const float height = std::max(viewHeight - viewportHeight, 0.0f) + row * std::max(rows, 1.0f);
    // Already on a whole row: setting the height again would cause another layout pass for
    // nothing.
    if (std::fabs(height - viewHeight) < 0.5f) return;
    _boardFitted = true;
    // OnBettingGeometry uses this height and the shrink below to tell the band's reaction to the
    // fit from a real resize.
    _bandBeforeFit = _betting != nullptr ? _betting->Layout().Height : 0.0f;
    _fitShrink = std::max(viewHeight - height, 0.0f);
    _bandUnderFit.reset();
    // Growth is turned off and the basis set to auto so that the fixed height decides the size;
    // otherwise flex would stretch the board again.
    _gridScroll->Style().SetFlexGrow(0.0f);
    _gridScroll->Style().SetFlexBasis(Platform::Ui::Length::Auto());
    _gridScroll->Style().SetHeight(Platform::Ui::Length::Px(height));
}

void RouletteScreenBase::OnBettingGeometry()
{
    if (_betting == nullptr) return;
    const float height = _betting->Layout().Height;
    if (!std::isfinite(height)) return;
    if (_bandSeen && std::fabs(height - _bandHeight) < 0.5f) return;
    _bandSeen = true;
    _bandHeight = height;
    if (_boardFitted) {
        // The first move after the fit, by no more than the fit took off, is the fit's own.
        if (!_bandUnderFit && height <= _bandBeforeFit + 0.5f &&
            height >= _bandBeforeFit - _fitShrink - 0.5f) {
            if (height < _bandBeforeFit - 0.5f) _bandUnderFit = height;
            return;
        }
        if (_bandUnderFit && std::fabs(height - *_bandUnderFit) < 0.5f) return;
    }
    ReleaseBoardFit();
}

void RouletteScreenBase::ScrollCellIntoView(int32_t number)
{
    if (_root == nullptr || number == 0 || _gridScroll == nullptr) return;
    const auto cell = _cells.find(number);
    if (cell == _cells.end()) return;
    // Deferred, so the cell is held weakly and checked again: by then it may be gone, detached or
    // still without a height.
    Later(1, [this, target = cell->second->weak_from_this()] {
        const auto held = target.lock();
        if (!held || !held->IsAttached() || _gridScroll == nullptr) return;
        const float height = held->Resolved().Height();
        if (!(height > 0)) return;
        _gridScroll->ScrollTo(*held);
    });
}

void RouletteScreenBase::ScheduleScrollReset()
{
    if (_gridScroll == nullptr) return;
    Later(1, [this] {
        if (_gridScroll != nullptr && _gridScroll->IsAttached()) _gridScroll->SetScrollOffset({0, 0});
    });
}

} // namespace Casino::Games::Roulette
