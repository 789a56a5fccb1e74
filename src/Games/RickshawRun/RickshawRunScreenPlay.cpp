// The run itself: the start, adoption of an open run, each crossing joined with its beat, the
// hit, the win, the cash-out, a run the server closed, the disclosure and the engine's voice.
#include "Feel/Money/Money.h"
#include "Feel/Motion/CelebrationLadder.h"
#include "Feel/Motion/MotionTokens.h"
#include "Feel/Motion/MultiplierHeat.h"
#include "GameKit/Framework/ScreenTimers.h"
#include "GameKit/Ladder/LadderRequests.h"
#include "Games/RickshawRun/RickshawRoadArt.h"
#include "Games/RickshawRun/RickshawRunScreen.h"

#include <algorithm>

namespace Casino::Games::RickshawRun {

using Client::Feel::GameSound;
using Client::Feel::HeatTier;
using Client::Feel::MultiplierHeat;
using Platform::Decimal;
using Platform::Ui::Element;
using Money = Client::Feel::Money;

namespace {

constexpr std::string_view kCross = "CROSS THE ROAD";
constexpr std::string_view kResumed = "RUN RESUMED \u2014 CROSS OR CASH OUT";
constexpr std::string_view kCrossing = "CROSSING\u2026";
constexpr std::string_view kStatusWin = "rr-screen__status--win";
constexpr std::string_view kStatusLoss = "rr-screen__status--loss";

} // namespace

// ---- the start

void RickshawRunScreen::RequestBet()
{
    // One request at a time: _busy stays set from here until the reply, so a second press cannot
    // place another bet.
    if (!_client || _busy || Open() || !_context.MayPlay()) return;
    // An unknown balance does not block the bet, and a stake equal to the balance is allowed.
    if (_balance && _stake > *_balance) {
        if (_context.OnDemo()) {
            ShowError("Not enough demo credits for this bet.");
            _context.Demo->NoteOutOfCredits();
        } else {
            ShowError("Not enough balance for this bet.");
        }
        return;
    }
    ClearError();
    _busy = true;
    Mark("slip", "is-loading", true);
    _context.Feel().LightPulse();
    _context.Feel().Play(GameSound::BetTick, 1.0f);
    HideVerdict();
    Disclose(std::nullopt);
    // The reply is wrapped in Guard, which ties it to the screen's lifetime because the handler
    // uses this.
    _client->PlaceBet(Money::ToWire(_stake), _difficulty,
                      Guard<RickshawBetPlaced>([this](RickshawBetPlaced placed) {
                          _busy = false;
                          Mark("slip", "is-loading", false);
                          if (placed.Failed()) {
                              ShowError(Describe(placed.Error, placed.Message));
                              // Runs before Render so that a stake limit learnt from the refusal
                              // is already in what gets drawn.
                              NoteRefusedStake(placed.Error, placed.Message);
                              Render();
                              return;
                          }
                          AdoptOpenBet(placed);
                      }));
}

// Puts the screen into an open run, whether it was just placed or found again part-way. Fields are
// set first, then the road is built, and only then are the ladder, crossed lanes and rickshaw put
// on it, because they work on the lanes BuildRoad creates.
void RickshawRunScreen::AdoptOpenBet(const RickshawBetPlaced& placed)
{
    _betId = placed.BetId;
    _state = RickshawBetState::Open;
    _maxLanes = placed.MaxLanes;
    _nMax = placed.NMax;
    _lanesCrossed = std::max(0, placed.Lanes);
    // The lane where the run ends: the cap when it lies inside the road, otherwise the last lane.
    // With 20 lanes and a cap of 12 it is 12; with a cap of 0 it is 20. Progress() measures
    // against it.
    _top = _nMax > 0 && _nMax < _maxLanes ? _nMax : _maxLanes;
    if (!placed.Difficulty.empty()) _difficulty = placed.Difficulty;

    HideVerdict();
    Disclose(std::nullopt);
    ClearRoadStates();

    // A reply without a usable lane count falls back to the difficulty's own, which is why
    // _difficulty is updated above.
    BuildRoad(_maxLanes >= 1 ? _maxLanes : Info().MaxLanes);
    AdoptLadder(placed.Ladder, _maxLanes, _nMax);
    MarkCrossed(_lanesCrossed);
    MoveRick(_lanesCrossed, false);

    // A resumed run shows the rung of its last crossed lane. At lane 0 there is no rung yet and
    // the multiplier shows zero.
    const std::optional<Decimal> rung = _lanesCrossed >= 1 ? RungOf(_lanesCrossed) : std::nullopt;
    ShowMultiplier(rung.value_or(Decimal::Zero));
    SetStatus(_lanesCrossed > 0 ? kResumed : kCross);
    LearnBalance(placed.Balance);
    // Comes after _lanesCrossed and _top are set, because the engine's starting level is worked
    // out from them.
    EngineStart();
    if (_nMax > 0 && _nMax < _maxLanes) {
        SetText("cap-text", "This stake tops out at lane " + std::to_string(_nMax) + " \u2014 the win cap.");
        Mark("cap", "is-shown", true);
    } else {
        Mark("cap", "is-shown", false);
    }
    Render();
}

// ---- a crossing

void RickshawRunScreen::RequestAdvance()
{
    // Needs an open run with an id and no request in flight. _busy is then held until ApplyStep
    // clears it.
    if (!_client || _busy || !Open() || _betId.empty()) return;
    ClearError();
    _busy = true;
    _crossing = true;
    _context.Feel().LightPulse();
    _context.Feel().Play(GameSound::Horn, HornVolume);
    EngineStrain();
    if (_roadArt) _roadArt->SetStraining(true);
    SetStatus(kCrossing);
    Render();
    // Without motion settings the beat shrinks to 1 ms, so the join still has a beat to work with.
    const int64_t beat = _motion ? Client::Framework::ScreenTimers::WholeMs(_motion->NormalMs()) : 1;
    // The join hands the result to ApplyStep once the reply and the beat are both in, so a fast
    // server does not cut the crossing short.
    auto reply = _advance.Begin(_root.get(), beat, [this](RickshawStepResult result) { ApplyStep(result); });
    _client->Advance(_betId, Guard<RickshawStepResult>(std::move(reply)));
}

// Every answer to a crossing ends here. Failure, void and hit each return early, so only a cleared
// lane reaches the marking and sounds further down.
void RickshawRunScreen::ApplyStep(const RickshawStepResult& result)
{
    _busy = false;
    _crossing = false;
    if (_roadArt) _roadArt->SetStraining(false);
    if (result.Failed()) {
        ShowError(Describe(result.Error, result.Message));
        // Lets the engine down from the strain set by RequestAdvance. The lanes and state are
        // untouched, so the run stays open where it was.
        EngineLevel();
        SetStatus(kCross);
        Render();
        RecheckIfGone(result);
        return;
    }
    _lanesCrossed = result.Lanes;
    _state = result.State;
    LearnBalance(result.Balance);
    // A voided run counts as never played: the lanes go back to 0, the rickshaw snaps to the kerb,
    // and the history is read again instead of a run being pushed from here.
    if (_state == RickshawBetState::Void) {
        _betId.clear();
        _lanesCrossed = 0;
        EngineStop();
        ClearRoadStates();
        MoveRick(0, true);
        ShowMultiplier(Decimal::Zero);
        SetStatus("RUN VOIDED \u2014 STAKE REFUNDED");
        _historyRead.Refresh();
        Render();
        return;
    }
    // Checked before MarkCrossed, so a hit never plays the cleared sound or goes through the steps
    // for a crossed lane.
    if (result.Hit) {
        HitByTraffic(result);
        return;
    }
    MarkCrossed(_lanesCrossed);
    MoveRick(_lanesCrossed, false);
    ShowMultiplier(Money::Parse(result.Multiplier));
    EngineLevel();
    ClearedSound();
    // A win arriving as the answer to a crossing was not asked for by the player, so it is passed
    // on as forced.
    if (_state == RickshawBetState::SettledWin) {
        Cashed(result, true);
        return;
    }
    SetStatus(kCross);
    Render();
}

// Expects ApplyStep to have stored the settled state and lane count already; it leaves both alone.
void RickshawRunScreen::HitByTraffic(const RickshawStepResult& result)
{
    // If the server names no lane, the hit is put on the one being crossed: after 4 cleared lanes
    // that is lane 5.
    _hitLane = result.HitAt >= 1 ? result.HitAt : _lanesCrossed + 1;
    // The size check covers a hit lane beyond the road that was built; the status text still names
    // it.
    if (static_cast<std::size_t>(_hitLane) < _lanes.size()) _lanes[_hitLane]->AddClass("is-hit");
    MoveRick(_hitLane, false);
    ShowMultiplier(Decimal::Zero);
    _root->RemoveClass("is-won");
    _root->AddClass("is-dead");
    if (_roadArt) _roadArt->Wreck(_hitLane);
    EngineStop();
    _context.Feel().Play(GameSound::CrashImpact, WreckVolume);
    SetStatus("HIT ON LANE " + std::to_string(_hitLane), kStatusLoss);
    ShowVerdict("\u2715", "RICKSHAW HIT", "", "rr-screen__verdict--lost");
    Disclose(result.Board);
    // Crossed lanes and hit lane are stored apart: a run hit on lane 5 reads "hit 5" on the rail
    // but counts only up to lane 4 in the trend.
    PushRun(RickshawRunEntry{result.BetId.empty() ? _betId : result.BetId, _difficulty, _lanesCrossed,
                             _hitLane, "0", "", RickshawBetState::SettledLoss});
    Render();
}

// Shared ending for a cash-out and a forced win. Callers set _state and _lanesCrossed first,
// because the marks, the rickshaw's place and the stored run all use _lanesCrossed.
void RickshawRunScreen::Cashed(const RickshawStepResult& result, bool forced)
{
    const Decimal multiplier = Money::Parse(result.Multiplier);
    const Decimal payout = Money::Parse(result.Payout);
    EngineStop();
    _context.Feel().Play(GameSound::CashOutDing, TakenVolume);
    _context.Feel().Play(GameSound::CoinShower, CoinVolume);
    MarkCrossed(_lanesCrossed);
    MoveRick(_lanesCrossed, false);
    ShowMultiplier(multiplier);
    _root->RemoveClass("is-dead");
    _root->AddClass("is-won");
    if (_roadArt) _roadArt->Celebrate();
    const std::string amount = Amount(payout);
    SetStatus((forced ? "ACROSS \u2014 " : "CASHED OUT \u2014 ") + amount, kStatusWin);
    ShowVerdict("\u2713", forced ? "CROSSED THE WHOLE ROAD" : "TAKEN", amount, "rr-screen__verdict--won");
    const HeatTier tier = MultiplierHeat::TierOf(multiplier);
    if (_ladder) _ladder->Fire(tier, Find("mult"));
    _context.Feel().VibrateWin(tier);
    WinSounds(tier);
    if (_context.Demo) _context.Demo->NoteWin(multiplier, payout);
    Disclose(result.Board);
    // A hit lane of 0 means none. The multiplier and payout are stored as the server's text and
    // parsed again when drawn.
    PushRun(RickshawRunEntry{result.BetId.empty() ? _betId : result.BetId, _difficulty, _lanesCrossed, 0,
                             result.Multiplier, result.Payout, RickshawBetState::SettledWin});
    Render();
}

void RickshawRunScreen::RequestCashOut()
{
    if (!_client || _busy || !Open() || _betId.empty()) return;
    // Refused here without a request, so the run stays open and _busy is never set.
    if (_lanesCrossed < 1) {
        ShowError("Cross at least one lane before cashing out.");
        return;
    }
    ClearError();
    _busy = true;
    _context.Feel().Vibrate(Client::Feel::HapticStrength::Medium, 1);
    Mark("slip", "is-loading", true);
    Render();
    // Unlike a crossing, the reply is not joined with a beat and is handled as soon as it arrives.
    _client->CashOut(_betId, Guard<RickshawStepResult>([this](RickshawStepResult result) {
                         _busy = false;
                         Mark("slip", "is-loading", false);
                         if (result.Failed()) {
                             ShowError(Describe(result.Error, result.Message));
                             Render();
                             // _state is still Open after a failure, so the player can try again
                             // unless the error says the bet is gone.
                             RecheckIfGone(result);
                             return;
                         }
                         _state = result.State;
                         _lanesCrossed = result.Lanes;
                         LearnBalance(result.Balance);
                         Cashed(result, result.Forced);
                     }));
}

// ---- a run the server closed

// A step on a run the server no longer holds: where the player's run stands is read again, and
// with none open the road goes back to idle for a new bet.
void RickshawRunScreen::RecheckIfGone(const RickshawStepResult& result)
{
    // Any other error leaves the run on screen as it was.
    if (Ladder::LadderRequests::MeansBetGone(result.Error)) _resume.Ask();
}

// Acts only while a run is open, so a notice arriving after the run has settled here cannot wipe
// its result.
void RickshawRunScreen::OnBetClosed(const RickshawClosedBet& closed)
{
    if (!Open()) return;
    // A notice for another bet is ignored, but only when both ids are known; if either is empty
    // the notice is taken to mean this run.
    if (!closed.BetId.empty() && !_betId.empty() && closed.BetId != _betId) return;
    _state = RickshawBetState::Idle;
    _betId.clear();
    _busy = false;
    _lanesCrossed = 0;
    EngineStop();
    std::string text = "RUN CLOSED BY THE SERVER";
    std::string_view modifier;
    // A win without a payout keeps the general text, since there is no amount to show.
    if (closed.State == RickshawBetState::SettledWin && !closed.Payout.empty()) {
        text = "RUN CLOSED \u2014 PAID " + Amount(Money::Parse(closed.Payout));
    } else if (closed.State == RickshawBetState::SettledLoss) {
        text = "RUN CLOSED \u2014 HIT";
        modifier = kStatusLoss;
    } else if (closed.State == RickshawBetState::Void) {
        text = "RUN CLOSED \u2014 STAKE RETURNED";
    }
    HideVerdict();
    Disclose(std::nullopt);
    ClearRoadStates();
    MoveRick(0, true);
    ShowMultiplier(Decimal::Zero);
    SetStatus(text, modifier);
    _historyRead.Refresh();
    Render();
}

// ---- disclosure and runs

void RickshawRunScreen::Disclose(const std::optional<std::vector<bool>>& board)
{
    // Clearing removes only the sentence. Marks on the lanes are taken off by ClearRoadStates,
    // which callers run themselves.
    if (!board || board->empty()) {
        SetText("disclosure", "");
        return;
    }
    MarkDoomed(*board);
    const auto first = std::find(board->begin(), board->end(), true);
    if (first == board->end()) {
        SetText("disclosure", "The server drew this road with no hit lane at all, before your first move.");
    } else {
        // The board starts at lane 1, hence the added one: false, false, true names lane 3.
        SetText("disclosure", "The server drew the traffic before your first move: the first hit lane was " +
                                  std::to_string(first - board->begin() + 1) + ".");
    }
}

void RickshawRunScreen::PushRun(RickshawRunEntry entry)
{
    // The rail shows this run now: an older read still under way would take it off.
    _historyRead.Supersede();
    // Newest first, as the rail draws from the front; the oldest entry drops off once there are
    // more than TrendDepth.
    _runs.insert(_runs.begin(), std::move(entry));
    if (_runs.size() > static_cast<std::size_t>(TrendDepth)) _runs.resize(TrendDepth);
    BuildRail();
    BuildTrend();
}

std::optional<Decimal> RickshawRunScreen::RungOf(int32_t k) const
{
    // Lanes count from 1 and the ladder from 0, so lane 3 reads entry 2. A lane outside the ladder
    // has no rung.
    if (k < 1 || static_cast<std::size_t>(k) > _serverLadder.size()) return std::nullopt;
    return Money::Parse(_serverLadder[static_cast<std::size_t>(k - 1)]);
}

// ---- the engine

float RickshawRunScreen::Progress() const
{
    // Avoids dividing by zero before a run has set _top. The clamp keeps the engine and sound
    // levels within their ranges.
    if (_top < 1) return 0.0f;
    return std::clamp(static_cast<float>(_lanesCrossed) / static_cast<float>(_top), 0.0f, 1.0f);
}

void RickshawRunScreen::EngineStart()
{
    _context.Feel().StartLoop(GameSound::EngineLoop, EngineIdlePitch, EngineIdleVolume);
    EngineLevel();
}

void RickshawRunScreen::EngineLevel()
{
    // Blends from idle to top by progress: 6 lanes of 12 gives a pitch of 0.88 + 0.42 * 0.5 = 1.09
    // and a volume of 0.27.
    const float t = Progress();
    _context.Feel().TuneLoop(EngineIdlePitch + (EngineTopPitch - EngineIdlePitch) * t,
                             EngineIdleVolume + (EngineTopVolume - EngineIdleVolume) * t);
}

void RickshawRunScreen::EngineStrain()
{
    // Sits above the top running level and holds until EngineLevel or EngineStop replaces it, so
    // each way out of a crossing must call one of them.
    _context.Feel().TuneLoop(EngineRevPitch, EngineRevVolume);
}

void RickshawRunScreen::EngineStop()
{
    _context.Feel().StopLoop();
}

void RickshawRunScreen::ClearedSound()
{
    // The 0.20 stands in for progress, not volume, and gives 0.20 + 0.35 * 0.20 = 0.27. Halfway
    // along a run the volume is 0.375.
    const float t = _top < 1 ? 0.20f : Progress();
    _context.Feel().Play(GameSound::CoinShimmer, ClearedFloor + (ClearedCeil - ClearedFloor) * t);
}

void RickshawRunScreen::WinSounds(HeatTier tier)
{
    // These play on top of the ding and coin shower that Cashed has already started. There is no
    // default case, so a new tier would add no sound until it is listed here.
    switch (tier) {
    case HeatTier::Low:
        _context.Feel().Play(GameSound::WinSmall, 0.55f);
        break;
    case HeatTier::Mid:
        _context.Feel().Play(GameSound::WinChime, 0.70f);
        break;
    case HeatTier::High:
        _context.Feel().Play(GameSound::WinChime, 0.95f);
        _context.Feel().Play(GameSound::CoinShower, 0.50f);
        break;
    case HeatTier::Max:
        _context.Feel().Play(GameSound::WinBig, 1.0f);
        _context.Feel().Play(GameSound::CoinShower, 0.80f);
        break;
    }
}

} // namespace Casino::Games::RickshawRun
