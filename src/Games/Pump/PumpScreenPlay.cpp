// The pump with its beat, the burst, the cash-out and the balloon and ladder they paint.
#include "Feel/Dress/GameIcons.h"
#include "Feel/Money/Money.h"
#include "Feel/Motion/CelebrationLadder.h"
#include "Feel/Motion/MotionTokens.h"
#include "GameKit/Framework/RisingLoop.h"
#include "GameKit/Framework/ScreenTimers.h"
#include "Games/Pump/PumpBalloonElement.h"
#include "Games/Pump/PumpDifficulties.h"
#include "Games/Pump/PumpLadderElement.h"
#include "Games/Pump/PumpScreen.h"
#include "Platform/Ui/Controls/Label.h"

#include <algorithm>
#include <cmath>

namespace Casino::Games::Pump {

using Client::Feel::GameSound;
using Client::Feel::HeatTier;
using Client::Feel::MultiplierHeat;
using Platform::Decimal;
using Platform::Ui::Element;
using Money = Client::Feel::Money;

namespace {

// PumpScreen.cpp has its own file-local constant with these words, as it has for the shown and
// loading classes; change both together.
constexpr std::string_view kPumpIt = "PUMP IT";
constexpr std::string_view kPumping = "PUMPING\u2026";
constexpr std::string_view kPumpFirst = "Pump at least once before cashing out.";
constexpr std::string_view kLossClass = "pm-screen__status--loss";
constexpr std::string_view kWinClass = "pm-screen__status--win";
constexpr std::string_view kVerdictWon = "pm-screen__verdict--won";
constexpr std::string_view kVerdictLost = "pm-screen__verdict--lost";
constexpr std::string_view kMountedClass = "is-mounted";
constexpr std::string_view kShownClass = "is-shown";
constexpr std::string_view kEmptyClass = "is-empty";
constexpr std::string_view kLoadingClass = "is-loading";
constexpr std::string_view kCross = "\u2715";
constexpr std::string_view kTick = "\u2713";
// The verdict's entrance runs from its mounted state on the next tick.
constexpr int64_t kVerdictShowMs = 1;

// Idle and Open are the two states that do not count as settled. Disclose relies on this to hold
// back its text until the bet is over.
bool Terminal(PumpBetState state)
{
    return state == PumpBetState::SettledWin || state == PumpBetState::SettledLoss ||
           state == PumpBetState::Void;
}

// A motion time a wash or kick may run for: finite and at least a millisecond.
bool Runs(float ms)
{
    // Comparisons with NaN are false but infinity would pass the second test, hence the explicit
    // check. A time of 0.5 ms does not run, and the wash is skipped.
    return std::isfinite(ms) && ms >= 1.0f;
}

} // namespace

// ---- the pump

void PumpScreen::RequestPump()
{
    if (!_client || _busy || _state != PumpBetState::Open || _betId.empty()) return;
    ClearError();
    // Set before the request goes out, so a second press, a cash-out or an open-bet check cannot
    // cut in until ApplyStep clears it.
    _busy = true;
    _context.Feel().LightPulse();
    SetStatus(kPumping);
    SetBalloonPhase(PumpArtPhase::Straining);
    // Without timings the beat is zero: the strain jumps straight to its end and the step waits
    // for little more than the answer.
    const float normalMs = _motion ? _motion->NormalMs() : 0.0f;
    Animate(normalMs, [this](float t) {
        if (_balloon) _balloon->SetStrain(t);
    });
    Render();
    // The step shows once both the strain's beat and the server's answer are in.
    auto reply = _pumpJoin.Begin(_root.get(), Client::Framework::ScreenTimers::WholeMs(normalMs),
                                 [this](PumpStepResult step) { ApplyStep(step); });
    _client->Pump(_betId, Guard<PumpStepResult>(std::move(reply)));
}

// Keeps a late answer for an earlier bet off the current balloon. An answer that names no bet is
// taken as the current one's.
bool PumpScreen::Owns(const PumpStepResult& step) const
{
    if (step.BetId.empty()) return true;
    return !_betId.empty() && step.BetId == _betId;
}

// A step refused because the bet is no longer open (the server closed it while it sat idle, it
// settled elsewhere, or its practice session ended) would leave a balloon no pump can move: look
// for the bet again, which clears it or resumes it as it stands.
void PumpScreen::RecheckIfGone(const PumpStepResult& step)
{
    if (step.Error == "invalid_state" || step.Error == "not_found" || step.Error == "demo_session_expired")
        CheckOpen();
}

void PumpScreen::ApplyStep(const PumpStepResult& step)
{
    if (!Owns(step)) return;
    _busy = false;
    // The strain must be stopped before it is zeroed, or its next tick would set it again.
    StopAnimation();
    if (_balloon) _balloon->SetStrain(0);
    // A refused pump leaves _pumps, _rung and _state untouched, so the bet stands where it was and
    // can be pumped again.
    if (step.Failed()) {
        SetBalloonPhase(PumpArtPhase::Live);
        ShowError(Describe(step.Error, step.Message));
        SetStatus(kPumpIt);
        Render();
        // Comes last, with _busy already cleared, since the check adopts a bet only while the
        // screen is free.
        RecheckIfGone(step);
        return;
    }
    _pumps = step.Pumps;
    _nextMultiplier = step.NextMultiplier;
    // Stored before PaintRungs, which closes the ladder unless the state is Open, and before
    // SetStatus and Cashed further down.
    _state = step.State;
    _rung = Money::Parse(step.Multiplier);
    PaintRungs();
    if (!step.Balance.empty()) SetBalance(Money::Parse(step.Balance));
    if (step.Burst) {
        Burst(step);
        return;
    }
    SetBalloonPhase(PumpArtPhase::Live);
    PaintBalloon();
    ShowMultiplier(_rung);
    FlashClass("mult", "is-struck", _motion ? _motion->NormalMs() : 0.0f);
    _context.Feel().Play(GameSound::BetTick, PumpTickVolume);
    // Reads _rung for its heat, so it follows the new multiplier. On a forced cash-out, Cashed
    // stops the loop again.
    StartRisingLoop();
    if (_state == PumpBetState::SettledWin) {
        // The server cashed the bet out at the top of the ladder.
        Cashed(step, true);
        return;
    }
    SetStatus(kPumpIt);
    Render();
}

// Expects ApplyStep to have stored _pumps and _state already, because the balloon, the rungs and
// the disclosure are painted from them.
void PumpScreen::Burst(const PumpStepResult& step)
{
    // A burst shows a multiplier of zero, not the dash of ShowNoRung, which means that no pump has
    // been survived yet.
    ShowMultiplier(Decimal(0));
    PaintBalloon();
    if (_balloon) _balloon->SetSeed(step.BurstAt);
    SetBalloonPhase(PumpArtPhase::Burst);
    // Takes over the one animation slot. Without timings the progress goes straight to 1, so the
    // balloon still ends up burst.
    Animate(_motion ? _motion->SlowMs() : 0.0f, [this](float t) {
        if (_balloon) _balloon->SetBurstProgress(t);
    });
    _context.Feel().StopLoop();
    _context.Feel().Play(GameSound::BustThump, BurstVolume);
    // Each flash needs a time long enough to run; with motion cut to nothing the washes are left
    // out rather than blinking for a tick.
    if (_motion && Runs(_motion->NormalMs())) FlashClass("burst-wash", "is-washing", _motion->NormalMs());
    if (_motion && Runs(_motion->InstantMs())) FlashClass("table", "is-burst", _motion->InstantMs());
    SetStatus("BURST ON PUMP " + std::to_string(step.BurstAt), kLossClass);
    ShowVerdict(kCross, "BALLOON BURST", "", kVerdictLost);
    Disclose(step.Board, Terminal(step.State));
    AfterSettle();
    Render();
}

// ---- the cash-out

void PumpScreen::RequestCashOut()
{
    if (!_client || _busy || _state != PumpBetState::Open || _betId.empty()) return;
    // Before the first pump there is no rung to take, so the press is answered here without a
    // request.
    if (_pumps < 1) {
        ShowError(std::string(kPumpFirst));
        return;
    }
    ClearError();
    _busy = true;
    _context.Feel().Vibrate(Client::Feel::HapticStrength::Medium, 1);
    Mark("slip", kLoadingClass, true);
    Render();
    // Unlike a pump, the cash-out has no beat to wait for, so the answer is applied as soon as it
    // arrives.
    _client->CashOut(_betId, Guard<PumpStepResult>([this](PumpStepResult step) {
                         if (!Owns(step)) return;
                         _busy = false;
                         Mark("slip", kLoadingClass, false);
                         if (step.Failed()) {
                             ShowError(Describe(step.Error, step.Message));
                             Render();
                             RecheckIfGone(step);
                             return;
                         }
                         // State, pumps and rung are stored before anything is painted; Cashed
                         // expects them to be in place, whichever of its two callers it comes
                         // from.
                         _state = step.State;
                         _pumps = step.Pumps;
                         _rung = Money::Parse(step.Multiplier);
                         PaintRungs();
                         PaintBalloon();
                         if (!step.Balance.empty()) SetBalance(Money::Parse(step.Balance));
                         Cashed(step, step.Forced);
                     }));
}

// Serves both the player's cash-out and the server's at the top of the ladder, which arrives as a
// pump's answer through ApplyStep; forced only changes the wording.
void PumpScreen::Cashed(const PumpStepResult& step, bool forced)
{
    const Decimal multiplier = Money::Parse(step.Multiplier);
    // A reply without a payout counts as zero, and the verdict then leaves its value blank instead
    // of showing a zero amount.
    const Decimal payout = step.Payout.empty() ? Decimal(0) : Money::Parse(step.Payout);
    ShowMultiplier(multiplier);
    SetBalloonPhase(PumpArtPhase::Held);
    PaintBalloon();
    SetStatus(forced ? "BALLOON FULL" : "CASHED OUT", kWinClass);
    ShowVerdict(kTick, forced ? "TOP OF THE LADDER" : "TAKEN",
                payout > Decimal(0) ? _context.Amounts().Amount(payout) : std::string(), kVerdictWon);
    _context.Feel().StopLoop();
    _context.Feel().Play(GameSound::CashOutDing, 1.0f);
    _context.Feel().Play(GameSound::CoinShimmer, CoinVolume);
    if (_ladder) _ladder->Fire(MultiplierHeat::TierOf(multiplier), Find("mult"));
    if (_context.Demo) _context.Demo->NoteWin(multiplier, payout);
    Disclose(step.Board, Terminal(step.State));
    AfterSettle();
    Render();
}

// Runs after _state has left Open, so PaintRungs draws the ladder closed and the trend and social
// rails are asked for again with this bet settled.
void PumpScreen::AfterSettle()
{
    PaintRungs();
    RequestTrends();
    RequestSocial();
}

// ---- the verdict and the disclosure

void PumpScreen::ShowVerdict(std::string_view glyph, std::string_view label, std::string_view value,
                             std::string_view modifier)
{
    Element* verdict = Find("verdict");
    if (verdict == nullptr) return;
    Client::Feel::GameIcons::Write(Find("verdict-glyph"), glyph);
    SetText("verdict-label", label);
    SetText("verdict-value", value);
    verdict->RemoveClass(kVerdictWon);
    verdict->RemoveClass(kVerdictLost);
    verdict->AddClass(modifier);
    verdict->AddClass(kMountedClass);
    // The timer may outlive the element, so it holds only a weak reference.
    std::weak_ptr<Element> weak = verdict->Self();
    After(kVerdictShowMs, [weak] {
        // HideVerdict may have run within the tick and taken the mounted class off; without this
        // test the timer would bring a dismissed verdict back.
        if (auto shown = weak.lock(); shown && shown->HasClass(kMountedClass)) shown->AddClass(kShownClass);
    });
}

void PumpScreen::HideVerdict()
{
    if (Element* verdict = Find("verdict")) {
        verdict->RemoveClass(kShownClass);
        verdict->RemoveClass(kMountedClass);
        verdict->RemoveClass(kVerdictWon);
        verdict->RemoveClass(kVerdictLost);
    }
    SetText("disclosure", "");
    SetText("verdict-value", "");
    // Takes the last bet's board off the ladder, so that a new climb does not start with old burst
    // marks on it.
    if (_ladderArt) _ladderArt->SetDisclosure(std::nullopt, false);
    // With the verdict gone, the status line that went with it may be replaced.
    _statusIsSticky = false;
}

void PumpScreen::Disclose(const std::optional<std::vector<bool>>& board, bool terminal)
{
    if (_ladderArt) _ladderArt->SetDisclosure(board, terminal);
    if (FindLabel("disclosure") == nullptr) return;
    std::string text;
    // The sentence is written only for a settled bet with a board. A board that comes with a step
    // of a running bet gives no text here, and the label is emptied.
    if (terminal && board && !board->empty()) {
        // Finds the earliest burst, counted from one for the player: a board of false, false,
        // true, true has its first at index 2 and reads "pump 3". A board with no true at all gets
        // the other sentence.
        const auto first = std::find(board->begin(), board->end(), true);
        text = first == board->end()
                   ? "Drawn never to burst, before your first press."
                   : "Drawn to burst on pump " + std::to_string(first - board->begin() + 1) +
                         ", before your first press.";
    }
    SetText("disclosure", text);
}

// ---- the multiplier readout

void PumpScreen::ShowMultiplier(const Decimal& multiplier)
{
    SetText("mult-value", Money::ToMultiplier(multiplier));
    SetText("mult-suffix", "\u00d7");
    Mark("mult", "is-unset", false);
    ApplyHeat(MultiplierHeat::TierOf(multiplier));
}

void PumpScreen::ShowNoRung()
{
    // Also drops the multiplication sign and sets the heat to that of zero, so nothing of the last
    // climb's colour remains.
    SetText("mult-value", "\u2014");
    SetText("mult-suffix", "");
    Mark("mult", "is-unset", true);
    ApplyHeat(MultiplierHeat::TierOf(Decimal(0)));
}

void PumpScreen::ApplyHeat(HeatTier tier)
{
    MultiplierHeat::ApplyTier(Find("mult"), tier);
    MultiplierHeat::ApplyTier(_balloon.get(), tier);
}

void PumpScreen::StartRisingLoop()
{
    Client::Framework::RisingLoop::Start(_context.Feel(), MultiplierHeat::TierOf(_rung));
}

// ---- the balloon and the rungs

int32_t PumpScreen::LadderLength() const
{
    // _top is zero until a first bet is opened; until then the chosen difficulty's own length
    // stands in.
    return _top >= 1 ? _top : PumpDifficulties::Find(_difficulty).MaxPumps;
}

void PumpScreen::PaintBalloon()
{
    if (!_balloon) return;
    // At least 1, so the share is never divided by zero.
    const int32_t length = std::max(LadderLength(), 1);
    const float share =
        length < 2 ? static_cast<float>(_pumps) : static_cast<float>(_pumps) / static_cast<float>(length);
    // The square root makes early pumps swell the balloon more than late ones: 5 of 20 pumps is a
    // share of 0.25 but a fill of 0.5. The clamp keeps a count beyond the ladder at a full
    // balloon.
    _balloon->SetFill(std::sqrt(std::clamp(share, 0.0f, 1.0f)));
}

void PumpScreen::PaintRungs()
{
    if (!_ladderArt) return;
    _ladderArt->SetStep(std::max(_pumps, 0));
    _ladderArt->SetOpen(_state == PumpBetState::Open);
    _ladderArt->EnableClass(kEmptyClass, _rungPlot.empty());
}

void PumpScreen::AdoptLadder(const std::vector<std::string>& ladder)
{
    _rungLadder = ladder;
    _rungPlot.clear();
    // Only reserves room to avoid regrowth; it does not limit how many rungs are taken.
    _rungPlot.reserve(PumpLadderElement::RungCapacity);
    // Empty rungs are left out of the plot, so it can be shorter than _rungLadder: "1.2", "" and
    // "1.9" give two points.
    for (const std::string& rung : _rungLadder)
        if (!rung.empty()) _rungPlot.push_back(Money::Parse(rung).ToDouble());
    if (_ladderArt) _ladderArt->SetLadder(_rungPlot);
    PaintRungs();
}

void PumpScreen::ClearRungs()
{
    _rungLadder.clear();
    _rungPlot.clear();
    if (_ladderArt) {
        _ladderArt->Clear();
        _ladderArt->AddClass(kEmptyClass);
    }
}

// Resets only what is seen and the pump count. _state, _betId, _rung and the ladder stay, so
// callers that end a bet clear those themselves.
void PumpScreen::ResetBalloon()
{
    // First, since a tick of a running strain or burst would write over the zeros set below.
    StopAnimation();
    Mark("burst-wash", "is-washing", false);
    Mark("table", "is-burst", false);
    SetBalloonPhase(PumpArtPhase::Idle);
    if (_balloon) {
        _balloon->SetStrain(0);
        _balloon->SetBurstProgress(0);
    }
    // Zeroed before the two paints, which read it for the fill and the step.
    _pumps = 0;
    PaintBalloon();
    PaintRungs();
    ShowNoRung();
}

void PumpScreen::SetBalloonPhase(PumpArtPhase phase)
{
    if (_balloon) _balloon->SetPhase(phase);
}

// ---- the frame animation

void PumpScreen::Animate(float durationMs, std::function<void(float)> apply, std::function<void()> done)
{
    // There is one slot for all animations, so a new one replaces the old, whose done callback is
    // then not called.
    StopAnimation();
    // Written as a negated comparison so that NaN also takes this path: the end state is applied
    // at once and done still runs.
    if (!(durationMs > 1.0f) || !_root) {
        apply(1.0f);
        if (done) done();
        return;
    }
    _animElapsed = 0;
    apply(0.0f);
    _anim = _root->Schedule()
                .Execute(_life.Bind([this, durationMs, apply = std::move(apply),
                                     done = std::move(done)](const Platform::Ui::TimerState& timer) {
                    // Counts real elapsed time, so late ticks do not stretch the motion. At 16 ms
                    // a tick, a 200 ms run starts at 0.08 and ends on the 13th tick, where 208 /
                    // 200 is clamped to 1.
                    _animElapsed += static_cast<float>(timer.DeltaMs);
                    const float t = std::clamp(_animElapsed / durationMs, 0.0f, 1.0f);
                    apply(t);
                    if (t < 1.0f) return;
                    // Stopping drops this callback: keep what it still needs.
                    std::function<void()> finish = done;
                    // The slot is freed before finish runs, so finish may start another animation
                    // without having it stopped here.
                    StopAnimation();
                    if (finish) finish();
                }))
                .Every(AnimTickMs);
}

// May be called with nothing running. It leaves the strain or burst at its last value, so callers
// set the resting value themselves.
void PumpScreen::StopAnimation()
{
    if (_anim) {
        _anim->Pause();
        _anim->Cancel();
    }
    _anim.reset();
}

void PumpScreen::FlashClass(std::string_view name, std::string_view cls, float ms)
{
    Element* element = Find(name);
    if (element == nullptr) return;
    element->AddClass(cls);
    std::weak_ptr<Element> weak = element->Self();
    // The class name is copied into the timer, because the view passed in may no longer be valid
    // when it fires.
    After(Client::Framework::ScreenTimers::WholeMs(ms), [weak, cls = std::string(cls)] {
        if (auto flashed = weak.lock()) flashed->RemoveClass(cls);
    });
}

Decimal PumpScreen::CashOutValue() const
{
    // Zero unless both a stake and a rung are known. A stake of 10.01 at 1.2345 makes 12.357345,
    // which is cut to 12.3573 and not rounded up.
    if (_openStake > Decimal(0) && _rung > Decimal(0)) return Money::Truncate4(_openStake * _rung);
    return Decimal(0);
}

} // namespace Casino::Games::Pump
