// The life of one roll: the tap, the sweep and the rising tone, the settle guard that waits for
// both the reveal beat and the reply, the dice landing one by one, and the verdict.
#include "Games/DiceRolling/DiceRollingScreen.h"

#include "Feel/Dress/GameIcons.h"
#include "Feel/Money/Money.h"
#include "Feel/Motion/CelebrationLadder.h"
#include "Feel/Motion/MotionTokens.h"
#include "Feel/Motion/MultiplierHeat.h"
#include "GameKit/Framework/ScreenTimers.h"
#include "Games/DiceRolling/PercentileDieElement.h"
#include "Platform/Ui/Controls/Label.h"

#include <cmath>
#include <cstdlib>

namespace Casino::Games::DiceRolling {

using Client::Feel::GameSound;
using Client::Feel::HeatTier;
using Client::Feel::MultiplierHeat;
using Platform::Decimal;
using Platform::Ui::Element;
using Money = Client::Feel::Money;
using R = DiceRollingRules;

namespace {

constexpr std::string_view kShown = "is-shown";
constexpr std::string_view kVerdictWon = "dr-screen__verdict--won";
constexpr std::string_view kVerdictLost = "dr-screen__verdict--lost";
constexpr std::string_view kStatusWin = "dr-screen__status--win";
constexpr std::string_view kStatusLoss = "dr-screen__status--loss";
constexpr std::string_view kTiltA = "is-tilt-a";
constexpr std::string_view kTiltB = "is-tilt-b";

Decimal Parsed(const std::string& wire)
{
    return Money::Parse(std::optional<std::string_view>(wire));
}

} // namespace

int64_t DiceRollingScreen::TokenMs(float ms) const
{
    return Client::Framework::ScreenTimers::WholeMs(ms);
}

// Delays below 1 ms are raised to 1, so a motion token of 0 still asks for a real delay.
void DiceRollingScreen::After(int64_t ms, std::function<void()> fn)
{
    Client::Framework::ScreenTimers::Later(_root.get(), _life.Watch(), std::max<int64_t>(ms, 1),
                                           std::move(fn));
}

// ---- the tap

void DiceRollingScreen::OnAction()
{
    // A second tap during a roll, a tap without a client and a tap the flow does not allow all
    // change nothing. These checks stand before _sequence moves, so a refused tap cannot orphan
    // the roll under way.
    if (InFlight() || !_client || !_flow.MayBet()) return;
    // A known balance short of the stake refuses here; an unknown one is left to the server.
    if (!_flow.Covers(_stake, _balance, kNotEnoughBalance, kNotEnoughBalance)) return;
    _state = DiceRollingBetState::Rolling;
    // The reply and the delayed landings carry this number and compare it with _sequence when they
    // run. Once a newer roll has raised it, whatever the older roll left waiting drops out.
    const int32_t sequence = ++_sequence;
    _flow.Begin();
    _context.Feel().Play(GameSound::BetTick, 1.0f);
    BeginRoll();
    // The tone must start after BeginRoll: that call reaches StopSweep through StartSweep, and
    // StopSweep stops the tone, so the other order would silence it at once.
    _tone.Start(*_root, _context.Feel(), TokenMs(_motion->RevealMs()));
    const int64_t beat = TokenMs(_motion->RevealMs());
    // Join wraps the handler with the reveal beat, so a quick reply does not cut the sweep short.
    // The sequence is captured by value, since _sequence may have moved on by the time the handler
    // runs.
    _client->PlaceBet(Money::ToWire(_stake), _mode, R::FormatTarget(_target),
                      _flow.Join(_root.get(), beat, [this, sequence](DiceRollingResult result) {
                          ApplyResult(std::move(result), sequence);
                      }));
}

void DiceRollingScreen::BeginRoll()
{
    ClearRestState();
    HideVerdict();
    HideSettleAmount();
    // FinishSettle raises the tier on a win alone, so a loss relies on this reset to shed the heat
    // of an earlier win.
    MultiplierHeat::ApplyTier(Find("dice"), HeatTier::Low);
    MultiplierHeat::ApplyTier(Find("roll-value"), HeatTier::Low);
    SetStatus("ROLLING\u2026", {});
    Mark("readout", "is-won", false);
    Mark("readout", "is-lost", false);
    Mark("readout", "is-revealing", true);
    SetText("roll-value", "\u2014");
    for (auto& die : _dice) {
        if (!die) continue;
        // Both the verdict and the landing classes of the last roll go before the tumble starts;
        // otherwise a die could tumble while still dressed as won or landed.
        for (const std::string_view cls : {"is-won", "is-lost", "is-landing", "is-landed"})
            die->RemoveClass(cls);
        die->AddClass("is-tumbling");
    }
    if (_rail) _rail->ClearLanding();
    StartSweep();
    Render();
}

void DiceRollingScreen::StartSweep()
{
    // Ends a sweep that may still be scheduled before _sweep is overwritten, since two schedules
    // would both push the needle and the digits.
    StopSweep();
    _sweepStep = 0;
    _sweep = _root->Schedule()
                 .Execute([this] {
                     // The remainder wraps the sweep back to the low end, so the step stays within
                     // 0 to R::Rolls - 1 and can be shown as a roll.
                     _sweepStep = (_sweepStep + SweepStep) % R::Rolls;
                     ShowDigits(DiceRollingDigits::Parse(R::FormatTarget(_sweepStep)));
                     if (_rail) _rail->Seek(_sweepStep);
                     // The lean flips from one step to the next, and neighbouring dice take
                     // opposite tilts. With lean 0, die 0 gets tilt A and die 1 tilt B; with lean
                     // 1 they swap, which makes the row rattle.
                     const int32_t lean = (_sweepStep / SweepStep) % 2;
                     for (int32_t i = 0; i < DieCount; ++i) {
                         auto& die = _dice[static_cast<std::size_t>(i)];
                         if (!die) continue;
                         const bool b = (i % 2) != lean;
                         die->EnableClass(kTiltB, b);
                         die->EnableClass(kTiltA, !b);
                     }
                 })
                 .Every(TokenMs(_motion->InstantMs()));
}

// Can be called with no sweep running. It clears the tilts but leaves "is-tumbling" on the dice,
// because that class has to last until LandDie or the failure branch takes it off.
void DiceRollingScreen::StopSweep()
{
    _tone.Stop();
    if (_sweep) _sweep->Cancel();
    _sweep.reset();
    for (auto& die : _dice) {
        if (!die) continue;
        die->RemoveClass(kTiltA);
        die->RemoveClass(kTiltB);
    }
}

// ---- the result

void DiceRollingScreen::ApplyResult(DiceRollingResult result, int32_t sequence)
{
    // A reply that belongs to an earlier roll ends here, before it can stop the sweep or touch the
    // state of the current one.
    if (sequence != _sequence) return;
    // The sweep has to end before digits are written, or its next tick would paint over the
    // result.
    StopSweep();
    Mark("readout", "is-revealing", false);
    // A failed roll goes back to Idle with blank dice and no verdict. FinishSettle is not reached,
    // so neither the roll history nor the last paid multipliers record it.
    if (result.Failed()) {
        _state = DiceRollingBetState::Idle;
        ShowDigits(DiceRollingDigits::None);
        for (auto& die : _dice)
            if (die) die->RemoveClass("is-tumbling");
        SetText("roll-value", "\u2014");
        SetStatus("", {});
        HideSettleAmount();
        // The seeking needle goes with the sweep: a failed roll lands nothing on the rail.
        if (_rail) _rail->ClearLanding();
        // Not busy, the server's refusal in the game's words (none for a stopped request).
        (void)_flow.Refused(result, Flow::Request::Deal);
        _context.Feel().VibrateError();
        Render();
        ShowRestState();
        return;
    }
    // The roll stays Rolling until its verdict: the landings below cannot be overtaken.
    const DiceRollingDigits digits = DiceRollingDigits::Parse(result.Roll);
    // A fast token under 1 ms becomes 0, which selects the immediate path further down instead of
    // a row of timers with no length.
    const int64_t d = _motion->FastMs() >= 1 ? static_cast<int64_t>(_motion->FastMs()) : 0;
    if (d >= 1 && digits.Valid) {
        // The dice land from left to right, one beat apart. With d = 120, die 0 lands at 120 ms
        // and die 1 at 240 ms, and the verdict follows at 600 ms.
        for (int32_t i = 0; i < DieCount; ++i)
            After(d * (i + 1), [this, i, digits, sequence] {
                // Checked again when the timer fires, because a probe can raise _sequence while
                // landings are still waiting.
                if (sequence != _sequence) return;
                if (auto& die = _dice[static_cast<std::size_t>(i)]) die->Show(digits.At(i));
                LandDie(i);
                _context.Feel().LightPulse();
                _context.Feel().Play(GameSound::BetTick, DieLandLevel);
            });
        // The lambda copies the result and the digits, as the parameters of ApplyResult are gone
        // by the time it runs.
        After(d * 5, [this, result, digits, sequence] { FinishSettle(result, digits, sequence); });
        return;
    }
    // Without a usable beat, or with a roll that does not parse, the dice land together and the
    // verdict follows in the same call.
    ShowDigits(digits);
    for (int32_t i = 0; i < DieCount; ++i)
        LandDie(i);
    FinishSettle(result, digits, sequence);
}

// Swaps the tumble for "is-landing" and, one fast beat later, for "is-landed". The timer holds a
// weak pointer, so it does not keep a die alive that has left the screen.
void DiceRollingScreen::LandDie(int32_t index)
{
    auto& die = _dice[static_cast<std::size_t>(index)];
    if (!die) return;
    for (const std::string_view cls : {"is-tumbling", "is-tilt-a", "is-tilt-b"})
        die->RemoveClass(cls);
    die->AddClass("is-landing");
    std::weak_ptr<PercentileDieElement> weak = die;
    After(TokenMs(_motion->FastMs()), [weak] {
        if (auto alive = weak.lock()) {
            alive->RemoveClass("is-landing");
            alive->AddClass("is-landed");
        }
    });
}

void DiceRollingScreen::FinishSettle(const DiceRollingResult& result, const DiceRollingDigits& digits,
                                     int32_t sequence)
{
    if (sequence != _sequence) return;
    _state = DiceRollingBetState::Settled;
    // The bet flow is let go here, after the landings, and not when the reply arrives.
    _flow.Release();
    _flow.SetBusy(false);
    ClearRestState();
    // The line comes from the reply and not from _target, so the distance is measured against the
    // bet that was settled.
    const int32_t target = R::ParseHundredths(result.Target);
    const Decimal multiplier = Parsed(result.Multiplier);
    const Decimal payout = Parsed(result.Payout);
    const HeatTier tier = MultiplierHeat::TierOf(multiplier);
    if (digits.Valid && _rail) _rail->Land(digits.Hundredths, result.Won, tier);
    // An empty multiplier is stored as no value, which keeps "not told" apart from a real figure.
    PushRoll({result.Roll, result.Mode, result.Target, result.Won,
              result.Multiplier.empty() ? std::nullopt : std::optional<std::string>(result.Multiplier)});
    // Remembers what a line really paid, keyed by mode and target, such as "over:50.00". Losses
    // and replies that lack one of the parts leave the earlier entry in place.
    if (result.Won && multiplier > Decimal(0) && !result.Mode.empty() && !result.Target.empty())
        _lastPaid[result.Mode + ":" + result.Target] = Money::ToMultiplier(multiplier);
    // A reply without a balance leaves the shown one as it was.
    if (!result.Balance.empty() && _wallet) _wallet->Learn(Parsed(result.Balance));
    std::optional<std::string> distance;
    // A roll of 5312 hundredths against a target of 5000 gives a distance of 312. If the digits or
    // the target cannot be read there is no distance, and the status falls back to a bare word.
    if (digits.Valid && target >= 0) distance = R::FormatTarget(std::abs(digits.Hundredths - target));
    SetText("roll-value", result.Roll);
    Mark("readout", result.Won ? "is-won" : "is-lost", true);
    for (auto& die : _dice)
        if (die) die->AddClass(result.Won ? "is-won" : "is-lost");
    if (result.Won) {
        SetStatus(distance ? "CLEAR BY " + *distance : std::string("CLEAR"), kStatusWin);
        ShowVerdict(R::IsOver(result.Mode) ? "\u25b2" : "\u25bc", "HIT", kVerdictWon);
        ShowSettleAmount(_context.Amounts().Amount(payout));
        MultiplierHeat::ApplyTier(Find("dice"), tier);
        MultiplierHeat::ApplyTier(Find("roll-value"), tier);
        // The ladder plays the tier's haptic and win sound once; the shimmer rides on top.
        _context.Feel().Play(GameSound::CoinShimmer, CoinShimmerLevel);
        if (_context.Demo) _context.Demo->NoteWin(multiplier, payout);
        Render();
        if (_ladder) _ladder->Fire(tier, Find("dice"));
        return;
    }
    // A losing roll can sit exactly on the target. Its distance is then 0, so it is worded as "ON
    // THE LINE" instead of a miss by nothing.
    if (distance)
        SetStatus(digits.Hundredths == target ? std::string("ON THE LINE") : "MISS BY " + *distance,
                  kStatusLoss);
    else
        SetStatus("MISS", kStatusLoss);
    ShowVerdict("\u2715", "MISSED", kVerdictLost);
    _context.Feel().LightPulse();
    _context.Feel().Play(GameSound::BustThump, 1.0f);
    WashLoss();
    Render();
}

// ---- the badge, the status and the washes

void DiceRollingScreen::SetStatus(std::string_view text, std::string_view modifier)
{
    Element* status = Find("status");
    if (status == nullptr) return;
    SetText("status", text);
    // Both modifiers go first, so an empty modifier leaves the status in its neutral look.
    status->RemoveClass(kStatusWin);
    status->RemoveClass(kStatusLoss);
    if (!modifier.empty()) status->AddClass(modifier);
}

void DiceRollingScreen::ShowVerdict(std::string_view glyph, std::string_view label, std::string_view modifier)
{
    Element* verdict = Find("verdict");
    if (verdict == nullptr) return;
    Client::Feel::GameIcons::Write(Find("verdict-glyph"), glyph);
    SetText("verdict-label", label);
    // The two verdict classes exclude each other, so both are cleared before the new one is set.
    verdict->RemoveClass(kVerdictWon);
    verdict->RemoveClass(kVerdictLost);
    verdict->AddClass(modifier);
    verdict->AddClass(kShown);
}

void DiceRollingScreen::HideVerdict()
{
    if (Element* verdict = Find("verdict")) {
        verdict->RemoveClass(kShown);
        verdict->RemoveClass(kVerdictWon);
        verdict->RemoveClass(kVerdictLost);
    }
}

void DiceRollingScreen::ShowSettleAmount(const std::string& amount)
{
    SetText("settle-amount", amount);
    Mark("settle-amount", kShown, true);
}

void DiceRollingScreen::HideSettleAmount()
{
    SetText("settle-amount", "");
    Mark("settle-amount", kShown, false);
}

void DiceRollingScreen::WashLoss()
{
    Element* wash = Find("wash");
    if (wash == nullptr) return;
    wash->AddClass("is-washing");
    wash->AddClass("is-wash-loss");
    // The wash is a single pulse that takes its own classes off after the normal beat. The weak
    // pointer lets the timer find nothing if the element has gone.
    std::weak_ptr<Element> weak = wash->Self();
    After(TokenMs(_motion->NormalMs()), [weak] {
        if (auto alive = weak.lock()) {
            alive->RemoveClass("is-washing");
            alive->RemoveClass("is-wash-loss");
        }
    });
}

// ---- inspection of the roll

void DiceRollingScreen::ProbeBeginRoll()
{
    // Puts the screen into its rolling look with the sweep already stopped, so digits and needle
    // hold still. The raised sequence cuts off earlier replies.
    _state = DiceRollingBetState::Rolling;
    ++_sequence;
    BeginRoll();
    StopSweep();
}

// Passes the freshly raised sequence, so the result is taken as current and follows the same path
// as a real reply.
void DiceRollingScreen::ProbeSettle(const DiceRollingResult& result)
{
    _state = DiceRollingBetState::Rolling;
    ApplyResult(result, ++_sequence);
}

// The postfix increment hands over the old number: with _sequence at 7 it becomes 8 while
// ApplyResult receives 7, and the first check there drops the result.
void DiceRollingScreen::ProbeSettleStale(const DiceRollingResult& result)
{
    const int32_t previous = _sequence++;
    ApplyResult(result, previous);
}

} // namespace Casino::Games::DiceRolling
