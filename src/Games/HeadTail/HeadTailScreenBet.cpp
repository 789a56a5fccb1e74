/*
 * Carries a bet from the tap on the action button to the unlocked controls. OnAction checks that a
 * bet is allowed, locks the screen, and sends the request joined with a minimum reveal time;
 * ApplyResult then either abandons the bet or lands the coins one by one until Settle. Settle pays
 * out the visible result and leaves the dock locked for a short hold before Unfold. Lock and
 * Abandon both advance _generation, which is how landing steps left over from an earlier bet are
 * recognised and dropped.
 */
#include "Feel/Feedback/GameFeedback.h"
#include "Feel/Money/Money.h"
#include "Feel/Motion/CelebrationLadder.h"
#include "Feel/Motion/MotionTokens.h"
#include "Feel/Motion/MultiplierHeat.h"
#include "GameKit/Framework/ScreenTimers.h"
#include "Games/HeadTail/HeadTailCoinElement.h"
#include "Games/HeadTail/HeadTailRules.h"
#include "Games/HeadTail/HeadTailScreen.h"
#include "Platform/Ui/Controls/Button.h"
#include "Platform/Ui/Controls/Label.h"

#include <cmath>

namespace Casino::Games::HeadTail {

using Client::Feel::GameSound;
using Client::Feel::HapticStrength;
using Client::Feel::HeatTier;
using Client::Feel::MultiplierHeat;
using Platform::Decimal;
using Platform::Ui::Element;
using Money = Client::Feel::Money;

namespace {

constexpr std::string_view kLoading = "is-loading";
constexpr std::string_view kError = "is-error";
constexpr std::string_view kLocked = "is-locked";
// A coin trades this class for the landed one in ApplyLanding, and then gets exactly one of hit,
// miss or after.
constexpr std::string_view kSpinning = "is-spinning";
constexpr std::string_view kLanded = "is-landed";
constexpr std::string_view kHit = "is-hit";
constexpr std::string_view kMiss = "is-miss";
constexpr std::string_view kAfter = "is-after";
constexpr std::string_view kStatusLoss = "ht-screen__status--loss";
constexpr std::string_view kStatusWin = "ht-screen__status--win";
constexpr std::string_view kIdleStatus = "TAP A COIN TO TURN ITS CALL";

// Wraps the text as a present optional, the form Money::Parse is given here. The view points into
// wire, which outlives the call.
Decimal Parsed(const std::string& wire)
{
    return Money::Parse(std::optional<std::string_view>(wire));
}

} // namespace

// ---- placing a bet

void HeadTailScreen::OnAction()
{
    // 1. One bet at a time, a client, and a session (or demo play).
    if (_state == HeadTailBetState::Flipping || !_client || !_flow.MayBet()) return;
    // 2. Only a known balance refuses; an unknown one leaves it to the server.
    if (!_flow.Covers(_stake, _balance, HeadTailRules::kNotEnoughBalance, HeadTailRules::kNotEnoughBalance))
        return;
    // 3-5. The error cleared, busy, a light tap; then the lock and the bet's tick.
    _flow.Begin();
    // Comes before PlaceBet so that the state is already Flipping when the request goes out, and a
    // second tap is turned away by the first check above.
    Lock();
    _context.Feel().Play(GameSound::BetTick, 1.0f);
    // 6. Whichever of the reveal beat and the answer comes second applies the result.
    _client->PlaceBet(Money::ToWire(_stake), _calls,
                      _flow.Join(_root.get(), RevealMs(),
                                 [this](HeadTailResult result) { ApplyResult(std::move(result)); }));
}

// The coins are built before the tumble starts, because StartTumble puts the spinning class on
// whatever _coins holds at that moment.
void HeadTailScreen::Lock()
{
    _state = HeadTailBetState::Flipping;
    ++_generation;
    _lockedStake = _stake;
    SetLoading(true);
    if (Element* dock = Find("dock")) dock->AddClass(kLocked);
    if (_root) _root->AddClass(FlightClass);
    SetHeadline("", "FLIPPING", "", "", "ht-screen__headline--pending");
    SetStatus("THE COIN IS IN THE AIR");
    BuildCoins();
    StartTumble();
    Render();
}

// ---- the flight

int64_t HeadTailScreen::FastMs() const
{
    // Reads the beat from the resolved style of a timing element, so the stylesheet sets the pace.
    // Without that element the result is 0, which means no tumble and no pause between landings.
    if (!_fastTiming) return 0;
    const auto durations = _fastTiming->Resolved().TransitionDuration();
    // Written as a negated comparison so that NaN is rejected along with zero and negative
    // durations.
    if (durations.empty() || !(durations.front() > 0)) return 0;
    // Rounds to the nearest whole millisecond: 180.4 becomes 180, and anything below 0.5 becomes 0
    // and so turns the motion off.
    return std::lround(durations.front());
}

int64_t HeadTailScreen::RevealMs() const
{
    // Without motion tokens the reveal beat shrinks to 1 ms, so the reply is in practice all that
    // is waited for.
    return _motion ? Client::Framework::ScreenTimers::WholeMs(_motion->RevealMs()) : 1;
}

void HeadTailScreen::StartTumble()
{
    // Drops any earlier timer first; two running at once would advance _turns twice per tick.
    StopTumble();
    const int64_t fast = FastMs();
    // A fast beat of 0 (reduced motion, or no transition): the coins wait still and silent.
    if (fast <= 0 || !_root) return;
    _turns = 0;
    _turnsPerMs = TurnsPerFastBeat / static_cast<float>(fast);
    for (const auto& coin : _coins)
        coin->AddClass(kSpinning);
    _tumble =
        _root->Schedule()
            .Execute(_life.Bind([this](const Platform::Ui::TimerState& timer) { OnTumble(timer.DeltaMs); }))
            .Every(TickMs);
    StartRise();
}

void HeadTailScreen::OnTumble(int64_t deltaMs)
{
    // A timer that reports no elapsed time still moves the coins by one nominal tick. At 0.0025
    // turns per millisecond, that is 16 * 0.0025 = 0.04 turns.
    const int64_t step = deltaMs < 1 ? TickMs : deltaMs;
    _turns += static_cast<float>(step) * _turnsPerMs;
    // Landed coins stay still; only those in the air repaint.
    for (std::size_t i = static_cast<std::size_t>(std::max(_landed, 0)); i < _art.size(); ++i)
        _art[i]->SetFlight(_turns + CoinStagger * static_cast<float>(i));
}

void HeadTailScreen::StopTumble()
{
    // The pause has to come before the reset, which gives up the handle needed for it. With
    // nothing scheduled, both steps do nothing.
    if (_tumble) _tumble->Pause();
    _tumble.reset();
}

void HeadTailScreen::StartRise()
{
    if (!_root) return;
    // Uses the same length as the reveal beat given to the flow, so the tone is timed to the wait.
    _rise.Start(*_root, _context.Feel(), RevealMs());
}

void HeadTailScreen::StopRise()
{
    _rise.Stop();
}

// ---- the reveal

void HeadTailScreen::ApplyResult(HeadTailResult result)
{
    if (_flow.Refused(result, Flow::Request::Deal)) {
        // The flow has shown the refusal's text (none for a stopped request).
        Abandon({});
        // Checked after Abandon, so the screen is already back to idle when the demo hears that
        // the credits ran out.
        if (_context.Demo->MeansOutOfCredits(result.Error)) _context.Demo->NoteOutOfCredits();
        return;
    }
    if (!HeadTailRules::Complete(result)) {
        Abandon(std::string(HeadTailRules::kIncomplete));
        return;
    }
    // Only the tumble ends here. The tone goes on through the landings until the first miss or
    // Settle stops it.
    StopTumble();
    // The row follows the number of flips in the reply, and must match it before LandFrom begins
    // to index the coins.
    SyncCoinsTo(static_cast<int32_t>(result.Flips.size()));
    BuildRibbon(result.Calls);
    _landed = 0;
    _miss = -1;
    LandFrom(result, 0, FastMs(), _generation);
}

// The first coin lands at once and the last one settles the bet without a further wait. With three
// flips and a cadence of 180 ms, the coins land at about 0, 180 and 360 ms, and Settle runs
// straight after the third.
void HeadTailScreen::LandFrom(const HeadTailResult& result, int32_t index, int64_t cadence,
                              uint64_t generation)
{
    // Both tests matter: the state catches a bet that has ended, and the generation catches an old
    // step that wakes while a newer bet is flipping.
    if (generation != _generation || _state != HeadTailBetState::Flipping) return;
    // Worked out afresh on each use, and limited by the shorter list, so the index stays inside
    // both the flips and the current buttons.
    const auto count = [&] {
        return std::min(static_cast<int32_t>(result.Flips.size()), static_cast<int32_t>(_coins.size()));
    };
    int32_t i = index;
    // Reached with no coins to land, for example when the row is empty; the bet still has to be
    // settled.
    if (i >= count()) {
        Settle(result);
        return;
    }
    while (true) {
        ApplyLanding(result, i);
        ++i;
        if (i >= count()) {
            Settle(result);
            return;
        }
        // With a cadence of 0 the loop carries on, and all coins land within this one call.
        if (cadence > 0) break;
    }
    // The result is captured by value because the caller's reference may be gone by the time the
    // timer fires.
    After(cadence, [this, result, i, cadence, generation] { LandFrom(result, i, cadence, generation); });
}

void HeadTailScreen::ApplyLanding(const HeadTailResult& result, int32_t index)
{
    const auto at = static_cast<std::size_t>(index);
    const std::string& flip = result.Flips[at];
    // A flip with no call at its position counts as a miss.
    const bool hit = at < result.Calls.size() && flip == result.Calls[at];
    auto& coin = _coins[at];
    if (at < _art.size()) {
        _art[at]->SetTurns(0);
        _art[at]->SetFace(HeadTailRules::FaceOf(flip));
    }
    coin->RemoveClass(kSpinning);
    coin->AddClass(kLanded);
    // Only the run up to the first miss is judged. If flips 0 and 2 match and flip 1 does not, the
    // coins become hit, miss and after: coin 2 shows its face but gets no sound or hit mark.
    if (_miss < 0) {
        if (hit) {
            coin->AddClass(kHit);
            _context.Feel().LightPulse();
            _context.Feel().Play(GameSound::ChipPlace, LandTickLevel);
        } else {
            coin->AddClass(kMiss);
            if (at < _art.size()) _art[at]->SetStruck(true);
            _miss = index;
            _context.Feel().Vibrate(HapticStrength::Medium, 1);
            // The tone is cut before the thump so that the two do not overlap.
            StopRise();
            _context.Feel().Play(GameSound::BustThump, 1.0f);
        }
    } else {
        coin->AddClass(kAfter);
    }
    _landed = index + 1;
    SetStatus("FLIP " + std::to_string(index + 1) + " OF " + std::to_string(result.Flips.size()),
              _miss >= 0 ? kStatusLoss : std::string_view{});
}

void HeadTailScreen::Settle(const HeadTailResult& result)
{
    // 1.
    StopTumble();
    // An unbroken run arrives here with the tone still on, since only a miss stops it earlier.
    StopRise();
    _flow.Release();
    _flow.SetBusy(false);
    // Has to be set before Unfold is called, which does nothing while the state is Flipping.
    _state = HeadTailBetState::Settled;
    const auto n = static_cast<int32_t>(result.Flips.size());
    // 2.
    const Decimal m = Parsed(result.Multiplier);
    const Decimal p = Parsed(result.Payout);
    // Milliseconds the dock stays locked after the result is shown; 0 unlocks it immediately.
    float hold = 0;
    Element* mult = Find("headline-mult");
    // Tested before Won, so a voided bet is never celebrated even if the reply also marks it as
    // won.
    if (result.Voided) {
        // The stake came back: neither held nor broken, no celebration.
        SetStatus("BET VOIDED \u00b7 STAKE RETURNED");
        SetHeadline("", "STAKE RETURNED", "", _context.Amounts().Amount(p), "");
        MultiplierHeat::ApplyTier(mult, HeatTier::Low);
        hold = _motion ? _motion->NormalMs() : 0;
    } else if (result.Won) {
        // 3.
        SetStatus(std::to_string(n) + " OF " + std::to_string(n) + " CALLED", kStatusWin);
        SetHeadline("\u2713", "STREAK HELD", Money::ToMultiplier(m) + "\u00d7", _context.Amounts().Amount(p),
                    "ht-screen__headline--won");
        const HeatTier tier = MultiplierHeat::TierOf(m);
        MultiplierHeat::ApplyTier(mult, tier);
        _context.Feel().Play(GameSound::CoinShower, CoinShowerLevel);
        // With a ladder, its hold for the tier decides how long the dock stays locked. Without
        // one, the win only vibrates and hold stays 0.
        if (_ladder) {
            _ladder->Fire(tier, mult);
            hold = _ladder->HoldMs(tier);
        } else {
            _context.Feel().VibrateWin(tier);
        }
        _context.Demo->NoteWin(m, p);
    } else {
        // 4.
        const int32_t k = HeadTailRules::FirstMiss(result.Calls, result.Flips);
        SetStatus(k < 0 ? std::string("MISSED") : "MISSED AT FLIP " + std::to_string(k + 1), kStatusLoss);
        SetHeadline("\u2715", "STREAK BROKEN", "", "", "ht-screen__headline--lost");
        MultiplierHeat::ApplyTier(mult, HeatTier::Low);
        hold = _motion ? _motion->NormalMs() : 0;
    }
    // 5.
    PushHistory(HeadTailPast{n, result.Won, result.Multiplier, result.Flips, result.Voided});
    // 6. A reply without a balance leaves the shown one as it was.
    if (!result.Balance.empty()) {
        // When a balance watch exists, the new figure goes through it and not directly into the
        // screen.
        if (_wallet)
            _wallet->Learn(Parsed(result.Balance));
        else
            SetBalance(Parsed(result.Balance));
    }
    // 7.
    if (hold > 0)
        After(Client::Framework::ScreenTimers::WholeMs(hold), [this] { Unfold(); });
    else
        Unfold();
    // 8.
    Render();
}

void HeadTailScreen::Unfold()
{
    // A new bet can begin during the hold. If it is still flipping when the old timer fires, its
    // lock must stay in place.
    if (_state == HeadTailBetState::Flipping) return;
    if (Element* dock = Find("dock")) dock->RemoveClass(kLocked);
    if (_root) _root->RemoveClass(FlightClass);
}

void HeadTailScreen::Abandon(const std::string& message)
{
    StopTumble();
    StopRise();
    _flow.Release();
    _flow.SetBusy(false);
    // Makes any landing step still waiting out of date, even if another bet is flipping when it
    // wakes.
    ++_generation;
    _state = HeadTailBetState::Idle;
    if (Element* dock = Find("dock")) dock->RemoveClass(kLocked);
    if (_root) _root->RemoveClass(FlightClass);
    BuildCoins();
    SetIdleHeadline();
    SetStatus(kIdleStatus);
    // An empty message leaves the error line untouched, so a refusal text already shown by the
    // flow stays visible.
    if (!message.empty()) ShowError(message);
    Render();
}

// ---- the slip's states

void HeadTailScreen::ShowError(std::string_view text)
{
    SetText("slip-error", text);
    if (Element* slip = Find("slip")) slip->AddClass(kError);
}

void HeadTailScreen::ClearError()
{
    SetText("slip-error", "");
    if (Element* slip = Find("slip")) slip->RemoveClass(kError);
}

void HeadTailScreen::ShowBusy(bool on)
{
    SetLoading(on);
}

// The loading style and the action button change together, so the button cannot be pressed while
// the slip shows as busy.
void HeadTailScreen::SetLoading(bool on)
{
    if (Element* slip = Find("slip")) slip->EnableClass(kLoading, on);
    Enable("slip-action", !on);
}

void HeadTailScreen::After(int64_t ms, std::function<void()> fn)
{
    Client::Framework::ScreenTimers::Later(_root.get(), _life.Watch(), ms, std::move(fn));
}

} // namespace Casino::Games::HeadTail
