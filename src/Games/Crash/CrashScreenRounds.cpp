// The crash screen's round handlers and its bet and cash-out operations.
#include "Games/Crash/CrashScreen.h"

#include "Feel/Depth/StampElement.h"
#include "Feel/Money/Money.h"
#include "Feel/Motion/CelebrationLadder.h"
#include "Feel/Motion/MultiplierHeat.h"
#include "Games/Crash/CrashBetSlip.h"
#include "Games/Crash/CrashBetsPanel.h"
#include "Games/Crash/CrashCurve.h"
#include "Games/Crash/CrashCurveElement.h"
#include "Games/Crash/CrashPlotOverlay.h"
#include "Games/Crash/CrashSkyElement.h"
#include "Games/Crash/ICrashFeed.h"
#include "Models/BalanceFigure.h"
#include "Platform/Core/Log.h"

#include <memory>
#include <vector>

namespace Casino::Games::Crash {

using Client::Feel::GameSound;
using Client::Feel::HapticStrength;
using Client::Feel::HeatTier;
using Client::Feel::Money;
using Client::Feel::MultiplierHeat;
using Platform::Decimal;

namespace {

// State classes. What OnRoundDrawn adds under kBusted and kStamped has to come off again before
// the next flight; OnRoundOpened does that, and ClearRoundVerdict does it at the lock for a screen
// that never heard the open.
constexpr std::string_view kBusted = "is-busted";
constexpr std::string_view kIdle = "is-idle";
constexpr std::string_view kStamped = "is-stamped";
constexpr std::string_view kCelebrating = "is-celebrating";
constexpr std::string_view kStale = "is-stale";
constexpr std::string_view kStampWord = "UDD GAYA";
constexpr std::string_view kStampRegister = "stamp--loss";
constexpr std::string_view kTimes = "\u00d7";
constexpr float kBustVolume = 0.9f;
constexpr float kShimmerVolume = 0.8f;

// A field that is absent and one that is sent empty count the same, so a true result also means
// the optional may be dereferenced.
bool Present(const std::optional<std::string>& text)
{
    return text.has_value() && !text->empty();
}

} // namespace

// Starts a round from a blank state: the old curve, stamp, markers and bet rows go, and the
// countdown spans from the server's own clock reading to the lock time it sent. An open without a
// seed hash empties the old hash, so a former round's hash is never shown beside the new round id.
void CrashScreen::OnRoundOpened(const RoundOpen& e)
{
    MarkConnected();
    ClearStale();
    _phase = CrashPhase::Open;
    _roundId = e.RoundId;
    _phaseFromUnixMs = e.ServerNowUnixMs;
    _phaseToUnixMs = e.LockAtUnixMs;
    _lastCountdownTenths = -1;
    _seedHash = e.SeedHash.value_or("");
    _chainId = e.ChainId;
    _chainIndex = e.ChainIndex;
    _revealedSeed.clear();
    RenderContext();

    // Neither time is known until the lock brings it, so zero stands in for both during betting.
    _curveStartsAtUnixMs = 0;
    _drawsAtUnixMs = 0;
    if (CrashCurveElement* curve = Curve()) {
        curve->Reset();
        curve->RemoveClass(kBusted);
    }
    if (_plot) {
        _plot->UpdateGrid();
        if (auto* sky = _plot->Sky()) sky->RemoveClass(kBusted);
        _plot->ApplyHeat(HeatTier::Low);
        _plot->PumpRepaint();
    }

    _liveTier = HeatTier::Low;
    _liveMultiplier = Decimal::Parse("1.00");
    SetReadout(_liveMultiplier, HeatTier::Low, false);
    if (auto mult = _mult.lock()) {
        mult->RemoveClass(kBusted);
        mult->RemoveClass(kStamped);
        mult->AddClass(kIdle);
    }
    SetLive(false);

    SetStatus("BETS OPEN", "");
    HideVerdict();
    if (_plot) {
        if (auto* stamp = _plot->Stamp()) stamp->Hide();
        _plot->ParkPlane();
        _plot->ClearMarkers();
    }
    SetCountdownLabel("BETS OPEN");
    if (_bets) {
        _bets->SetRunning(false);
        _bets->ClearAllBetRows();
    }
    // A bet still open here never heard its settlement (it went by while the link was down):
    // the server is asked how it ended.
    std::vector<std::string> unsettled;
    // The ids are copied before the slips hear of the open and asked about only afterwards, so the
    // list does not depend on what OnRoundOpen does to a slip's bet.
    for (Slip* slip : {_a.get(), _b.get()})
        if (!slip->BetId().empty()) unsettled.push_back(slip->BetId());
    _a->OnRoundOpen();
    _b->OnRoundOpen();
    for (const std::string& betId : unsettled)
        ReadBetOutcome(betId);
    SyncTargetMarker();
}

// Closes betting and turns the countdown towards the curve's start instead of the lock. It also
// repairs a screen that joined late or missed the open, by taking over the round id and wiping the
// last verdict.
void CrashScreen::OnRoundLocked(const RoundLocked& e)
{
    MarkConnected();
    ClearStale();
    _phase = CrashPhase::Locked;
    _curveStartsAtUnixMs = e.CurveStartsAtUnixMs;
    _drawsAtUnixMs = e.DrawsAtUnixMs;
    _phaseFromUnixMs = e.ServerNowUnixMs;
    _phaseToUnixMs = e.CurveStartsAtUnixMs;
    // An empty id in the event leaves the shown round alone. With "r7" on screen, a lock for "r7"
    // keeps the hash and chain from the open, while a lock for "r8" clears them.
    if (!e.RoundId.empty() && e.RoundId != _roundId) {
        // Joined after the open: what the open carried belongs to no round shown here.
        _roundId = e.RoundId;
        _seedHash.clear();
        _revealedSeed.clear();
        _chainId = 0;
        _chainIndex = 0;
        RenderContext();
    }
    ClearRoundVerdict();
    HideNudge();
    SetStatus("STARTING", "crash__status--pending");
    SetCountdownLabel("BETS LOCKED");
    _a->OnRoundLocked();
    _b->OnRoundLocked();
}

// Removes what the last crash left on screen. After an open that was heard there is little left to
// do; without one, the stamp and busted look would otherwise stay up through the next flight.
void CrashScreen::ClearRoundVerdict()
{
    if (_plot) {
        if (auto* stamp = _plot->Stamp()) stamp->Hide();
    }
    HideVerdict();
    if (auto mult = _mult.lock()) {
        mult->RemoveClass(kBusted);
        mult->RemoveClass(kStamped);
    }
    // The verdict and the multiplier label are already restored by now, since they do not need the
    // plot; the rest does.
    if (!_plot) return;
    if (auto* sky = _plot->Sky()) sky->RemoveClass(kBusted);
    _plot->SetMachineHeat(HeatTier::Low);
    CrashCurveElement& curve = _plot->Curve();
    // Only a curve that ended in a crash is reset, so a curve in any other state is kept.
    // OnRoundDrawn hid the target marker along with that crash, which is why it is synced again
    // here.
    if (curve.IsBroken()) {
        curve.Reset();
        curve.RemoveClass(kBusted);
        MultiplierHeat::ApplyTier(&curve, HeatTier::Low);
        _plot->UpdateGrid();
        SyncTargetMarker();
    }
}

// Ends the flight at the server's crash point. The curve, plane, stamp, readout and heat tier are
// all derived from that one multiplier, so they agree with each other even if the last tick on
// screen was lower.
void CrashScreen::OnRoundDrawn(const RoundDrawn& e)
{
    MarkConnected();
    // A draw for another round is dropped before it can clear the stale mark or touch the phase.
    // When either id is empty the two cannot be compared, and the draw is accepted.
    if (!_roundId.empty() && !e.RoundId.empty() && e.RoundId != _roundId) return;
    ClearStale();
    if (_curveTicks == 0 && !_warnedNoCurve) {
        _warnedNoCurve = true;
        Platform::Log::Warning("[crash] round " + e.RoundId +
                               " drew with no curve ticks: the plot ran empty.");
    }
    _phase = CrashPhase::Drawn;
    const Decimal m = Money::Parse(e.CrashPoint);
    _liveMultiplier = m;
    const HeatTier tier = MultiplierHeat::TierOf(m);
    if (_plot) {
        CrashCurveElement& curve = _plot->Curve();
        // The end time is computed back from the multiplier, not read from a local clock, so the
        // curve's last point lies exactly where the growth formula reaches the crash point,
        // however late the event arrived.
        curve.LandOn(static_cast<float>(CrashCurve::MillisecondsToReach(m)), m.ToDouble());
        _plot->ApplyHeat(tier);
        curve.AddClass(kBusted);
        if (auto* sky = _plot->Sky()) sky->AddClass(kBusted);
        _plot->MachineBusted();
    }
    if (_bets) {
        _bets->SetRunning(false);
        _bets->MarkRailBusted();
    }
    _context.Feel().StopLoop();
    _context.Feel().Play(GameSound::BustThump, kBustVolume);
    if (_plot) {
        _plot->BustPlane(tier);
        if (auto* stamp = _plot->Stamp())
            stamp->Land(kStampWord, Money::ToMultiplier(m) + std::string(kTimes), kStampRegister);
    }
    SetReadout(m, tier, true);
    if (auto mult = _mult.lock()) {
        mult->RemoveClass(kIdle);
        mult->RemoveClass(kCelebrating);
        mult->AddClass(kBusted);
    }
    SetLive(false);
    if (auto mult = _mult.lock()) mult->AddClass(kStamped);
    SetStatus("CRASHED", "crash__status--loss");
    if (_plot) _plot->UpdateGrid(m);
    _a->OnRoundCrashed();
    _b->OnRoundCrashed();
    PushCrashPoint(m);
    // A draw that came without an id is booked under the round on screen.
    MaybeNudge(m, e.RoundId.empty() ? _roundId : e.RoundId);
    if (_plot) {
        _plot->HideTargetMarker();
        _plot->PumpRepaint();
    }
}

// Closes the round: balance first, then the player's own bets in demo play, then the revealed seed
// and the player count. The balance is taken whatever round the event names, but the seed must
// match the round shown.
void CrashScreen::OnRoundSettled(const RoundSettled& e)
{
    MarkConnected();
    ClearStale();
    _phase = CrashPhase::Settled;
    if (Present(e.Balance)) OnBalanceChanged(*e.Balance);
    // In demo play the player's settlements are fetched instead of awaited. The answers go through
    // OnMyBetSettled, the same path as pushed ones, so the slips need no second way to settle.
    if (_context.OnDemo()) {
        _context.Demo->Refresh();
        if (_feedSource)
            _feedSource->FetchDemoSettlement(e.RoundId,
                                             [this](const MyBetSettlement& s) { OnMyBetSettled(s); });
    }
    // A seed from another round would be shown beside a hash it does not belong to. Hash and chain
    // values that are absent, or not above zero, leave those from the open in place.
    if (Present(e.ServerSeed) && e.RoundId == _roundId) {
        _revealedSeed = *e.ServerSeed;
        if (Present(e.SeedHash)) _seedHash = *e.SeedHash;
        if (e.ChainId > 0) _chainId = e.ChainId;
        if (e.ChainIndex > 0) _chainIndex = e.ChainIndex;
        RenderContext();
    }
    if (e.BetCount > 0 && _bets) _bets->SetBetCount(e.BetCount);
    // A count of 5 reads "5 PLAYERS FLEW" and 1 takes the singular; zero says nothing about
    // players and announces the next round.
    if (e.BetCount >= 2)
        SetCountdownLabel(std::to_string(e.BetCount) + " PLAYERS FLEW");
    else if (e.BetCount == 1)
        SetCountdownLabel("1 PLAYER FLEW");
    else
        SetCountdownLabel("NEXT ROUND");
}

// Single entry for balance texts from settlements and from bet and cash-out answers. While demo
// credits are bound to the display these texts are ignored, so they cannot overwrite the credits.
void CrashScreen::OnBalanceChanged(const std::string& balance)
{
    if (_creditsBound) return;
    // An empty text or one that cannot be a balance is unknown, never zero or shown as sent.
    const std::optional<Models::Money> figure = Models::BalanceFigure::Read(std::string_view(balance));
    if (!figure) {
        ShowBalanceUnknown();
        return;
    }
    SetBalance(figure->Value());
}

// The first slip is offered the settlement and the second is asked only if the first declines, so
// one settlement ends at most one slip. If both decline, it is dropped.
void CrashScreen::OnMyBetSettled(const MyBetSettlement& settlement)
{
    MarkConnected();
    if (!_a->AdoptSettlement(settlement)) (void)_b->AdoptSettlement(settlement);
}

// The table is emptied, but the player's own slips keep their bets and are brought up to date by
// asking the server about each.
void CrashScreen::OnBetsReset()
{
    MarkConnected();
    if (_bets) _bets->ClearAllBetRows();
    RecoverOpenBets();
}

void CrashScreen::OnBetsRestored(const BetsSnapshot& e)
{
    MarkConnected();
    if (_bets) _bets->RestoreAllBets(e);
}

void CrashScreen::OnPeerBetPlaced(const PeerBet& e)
{
    MarkConnected();
    if (_bets) _bets->OnPeerBetPlaced(e);
}

void CrashScreen::OnPeerCashedOut(const PeerCashOut& e)
{
    if (_bets) _bets->OnPeerCashedOut(e);
}

void CrashScreen::OnRoundMissed(const std::string& roundId)
{
    // The round's settlement went by unheard: read how each of its bets ended.
    std::vector<std::string> missed;
    for (Slip* slip : {_a.get(), _b.get()}) {
        // A bet whose round is unknown cannot be ruled out, so it is asked about too. If "r8" was
        // missed, a bet in "r8" or with no round is read and a bet in "r9" is not. The id is noted
        // before the slip is told of the miss.
        if (!slip->BetId().empty() && (slip->BetRoundId().empty() || slip->BetRoundId() == roundId))
            missed.push_back(slip->BetId());
        slip->OnRoundMissed(roundId);
    }
    for (const std::string& betId : missed)
        ReadBetOutcome(betId);
}

// Asks for one bet and, if it is over, feeds the result in as an ordinary settlement. A bet still
// running changes nothing. The settlement carries the id that was asked for, and both slips are
// offered it, so it does not matter which slip held the bet.
void CrashScreen::ReadBetOutcome(const std::string& betId)
{
    if (!_feedSource) return;
    _feedSource->FetchLiveBet(betId, [this, betId](const LiveBetView& view) {
        if (!Slip::TellsItsEnd(view)) return;
        MyBetSettlement settlement = Slip::SettlementOf(view);
        settlement.BetId = betId;
        OnMyBetSettled(settlement);
    });
}

// FIXME: a mend beyond the round's own rules, which learn of a target paid by the server only at
// the settlement: the player's own cash-out event ends the ride at the paid multiplier at once.
void CrashScreen::OnMyBetCashedOut(const MyBetSettlement& cashOut)
{
    if (!_a->AdoptOwnCashOut(cashOut)) (void)_b->AdoptOwnCashOut(cashOut);
}

void CrashScreen::OnLinkChanged(bool up)
{
    // Back up, the channel's fresh snapshot tells where the round is and the bets are read then.
    if (up) return;
    // Only a locked or running round is marked stale. The mark stays until ClearStale runs, which
    // the open, lock, draw and settle handlers call, so a restored link alone does not lift it.
    if (_phase != CrashPhase::Locked && _phase != CrashPhase::Running) return;
    _stale = true;
    SetStatus("RECONNECTING", "crash__status--pending");
    SetLive(false);
    _context.Feel().StopLoop();
    if (auto mult = _mult.lock()) mult->AddClass(kStale);
    _a->OnLinkLost();
    _b->OnLinkLost();
}

void CrashScreen::ClearStale()
{
    if (!_stale) return;
    _stale = false;
    if (auto mult = _mult.lock()) mult->RemoveClass(kStale);
}

// --- bets and cash-outs

void CrashScreen::RequestBet(Slip& slip)
{
    // Checks run from the silent to the spoken: a player who may not play gets no message, a
    // closed round or a short balance is explained on the slip. The stake may equal the balance:
    // 50.00 against 50.00 goes through, 50.01 is stopped.
    if (!_context.MayPlay()) return;
    if (_phase != CrashPhase::Open) {
        slip.ShowError("Bets are closed for this round.");
        return;
    }
    // An unknown balance does not stop a bet: the server decides it.
    if ((_creditsBound || _balanceKnown) && slip.Stake() > _balance) {
        if (_creditsBound) {
            slip.ShowError("Not enough demo credits for this bet.");
            if (_context.Demo) _context.Demo->NoteOutOfCredits();
        } else {
            slip.ShowError("Not enough balance for this bet.");
        }
        return;
    }
    if (!_feedSource) return;
    _context.Feel().LightPulse();
    // Set before the request leaves and lifted first thing in the answer, so a refused bet also
    // frees the slip for another try. The answer uses plain pointers to the screen and the slip,
    // so both must still exist when it arrives.
    slip.SetLoading(true);
    Slip* target = &slip;
    _feedSource->PlaceBet(
        Money::ToWire(slip.Stake()), slip.TargetWire(), [this, target](const BetPlaced& ack) {
            target->SetLoading(false);
            if (Present(ack.Error)) {
                target->ShowError(Present(ack.Message) ? *ack.Message : Describe(*ack.Error));
                return;
            }
            _context.Feel().Play(GameSound::BetTick, 1.0f);
            target->OnBetAccepted(ack);
            if (Present(ack.Balance)) OnBalanceChanged(*ack.Balance);
        });
}

// Asks the server to end the ride; the multiplier and payout come from its answer, not from the
// figure on screen. A tap outside a running round, or on a slip that is not riding, does nothing.
void CrashScreen::RequestCashOut(Slip& slip)
{
    if (_phase != CrashPhase::Running || !slip.IsRiding() || !_feedSource) return;
    _context.Feel().Vibrate(HapticStrength::Medium, 1);
    slip.SetLoading(true);
    Slip* target = &slip;
    // The id is copied because the slip may have lost or replaced its bet by the time the answer
    // comes.
    const std::string asked = slip.BetId();
    _feedSource->CashOut(asked, [this, target, asked](const CashOutAck& ack) {
        // Applied before the id check, since the new balance holds even when this bet has already
        // been ended some other way.
        if (Present(ack.Balance)) OnBalanceChanged(*ack.Balance);
        // The settlement or the server's own cash-out may have ended this bet first.
        if (target->BetId() != asked) return;
        target->SetLoading(false);
        // Nothing was cashed out: the bet was over before the request arrived, and the answer
        // says how it ended.
        if (ack.AlreadySettled && !Present(ack.Error)) {
            // The settlement's last field tells whether anything was paid: a payout of "12.50"
            // passes true, "0" passes false.
            const Decimal payout = Money::Parse(ack.Payout);
            (void)target->AdoptSettlement(MyBetSettlement{asked, ack.Multiplier.value_or("0"),
                                                          ack.Payout.value_or("0"), payout.IsPositive()});
            return;
        }
        if (!Present(ack.Error)) {
            const Decimal m = Money::Parse(ack.Multiplier);
            const Decimal payout = Money::Parse(ack.Payout);
            // The celebration is scaled by the multiplier the server paid, which may differ from
            // the one visible at the tap.
            const HeatTier tier = MultiplierHeat::TierOf(m);
            target->OnCashOutSettled(m, payout);
            if (_plot) _plot->PlaceMarker(m);
            ShowVerdict("+", "CASHED OUT", "crash__verdict--won");
            SetStatus("CASHED OUT AT " + Money::ToMultiplier(m) + "x", "crash__status--win");
            _context.Feel().Play(GameSound::CashOutDing, 1.0f);
            _context.Feel().Play(GameSound::CoinShimmer, kShimmerVolume);
            // The pointer from lock() is held only until the Fire call returns, and is null if the
            // label is gone.
            if (_ladder) _ladder->Fire(tier, _mult.lock().get());
            if (_context.Demo) _context.Demo->NoteWin(m, payout);
            return;
        }
        const std::string text = Present(ack.Message) ? *ack.Message : Describe(*ack.Error);
        // Only a definitive refusal ends the attempt; the bet's settlement then says how it ended.
        if (ack.Retryable)
            target->OnCashOutRetryable(text);
        else
            target->OnCashOutRefused(text);
    });
}

// Celebrates an exit at the target. Unlike a tapped cash-out it leaves the status line alone and
// plays no coin shimmer.
void CrashScreen::OnAutoExitPaid(const Decimal& multiplier)
{
    ShowVerdict("+", "CASHED OUT", "crash__verdict--won");
    _context.Feel().Play(GameSound::CashOutDing, 1.0f);
    if (_ladder) _ladder->Fire(MultiplierHeat::TierOf(multiplier), _mult.lock().get());
}

// Adds the demo win record, for callers that know the payout; the celebration itself is shared
// with the overload above.
void CrashScreen::OnAutoExitPaid(const Decimal& multiplier, const Decimal& payout)
{
    OnAutoExitPaid(multiplier);
    if (_context.Demo) _context.Demo->NoteWin(multiplier, payout);
}

void CrashScreen::RecoverOpenBets()
{
    if (!_feedSource) return;
    RecoverOpenBet(*_a);
    RecoverOpenBet(*_b);
}

void CrashScreen::RecoverOpenBet(Slip& slip)
{
    if (slip.BetId().empty() || !_feedSource) return;
    Slip* target = &slip;
    const std::string asked = slip.BetId();
    // The answer counts only if the slip still holds the bet asked about: a view of "b1" that
    // arrives when the slip has moved on to "b2" is dropped.
    _feedSource->FetchLiveBet(asked, [target, asked](const LiveBetView& view) {
        if (target->BetId() == asked) target->AdoptLiveView(view);
    });
}

} // namespace Casino::Games::Crash
