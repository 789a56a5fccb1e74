#include "Feel/Feedback/GameFeedback.h"
#include "Feel/Money/Money.h"
#include "Feel/Motion/CelebrationLadder.h"
#include "Feel/Motion/MotionTokens.h"
#include "Feel/Motion/MultiplierHeat.h"
#include "GameArt/Shared/DrawBall.h"
#include "GameArt/Shared/DrawBallMotion.h"
#include "GameKit/Framework/ScreenTimers.h"
#include "Games/PoolNumber/PoolNumberRules.h"
#include "Games/PoolNumber/PoolNumberScreen.h"
#include "Games/PoolNumber/PoolNumberVerdict.h"
#include "Platform/Ui/Controls/Button.h"
#include "Platform/Ui/Controls/Label.h"

#include <algorithm>

namespace Casino::Games::PoolNumber {

using Client::Feel::GameSound;
using Client::Feel::HapticStrength;
using Client::Feel::HeatTier;
using Client::Feel::MultiplierHeat;
using Platform::Decimal;
using Platform::Ui::Element;
using Money = Client::Feel::Money;
using R = PoolNumberRules;

namespace {

constexpr std::string_view kTumbling = "is-tumbling";
constexpr std::string_view kLanded = "is-landed";
constexpr std::string_view kYours = "is-yours";
constexpr std::string_view kGone = "is-gone";
constexpr std::string_view kHit = "is-hit";
constexpr std::string_view kStayed = "is-stayed";

Decimal Parsed(const std::string& wire)
{
    return Money::Parse(std::optional<std::string_view>(wire));
}

} // namespace

// ---- placing a bet

void PoolNumberScreen::OnAction()
{
    // 1. One draw at a time, a client, and a session (or demo play).
    if (_state == PoolNumberBetState::Drawing || !_client || !_flow.MayBet()) return;
    // 2.
    const PoolMarketInfo& info = PoolMarkets::Find(_market);
    const auto picks = static_cast<int32_t>(_numbers.size());
    if (picks != info.Numbers) {
        ShowError(PoolNumberTexts::PickCountError(info, picks));
        return;
    }
    // 3. Only a known balance refuses; an unknown one leaves it to the server.
    if (!_flow.Covers(_stake, _balance, PoolNumberTexts::kNotEnoughBalance,
                      PoolNumberTexts::kNotEnoughBalance))
        return;
    // 4. The error cleared, busy (loading) and a light tap come with the flow's Begin.
    _flow.Begin();
    OpenSheet(false);
    _state = PoolNumberBetState::Drawing;
    _context.Feel().Play(GameSound::BetTick, BetTickLevel);
    ResetDraw();
    StartTumble();
    Render();
    // 5-7. Whichever of the reveal beat and the answer comes second applies the result, once.
    _client->PlaceBet(Money::ToWire(_stake), _market, Picks(),
                      _flow.Join(_root.get(), BeatMs(),
                                 [this](PoolNumberResult result) { ApplyResult(std::move(result)); }));
}

int64_t PoolNumberScreen::BeatMs() const
{
    return _motion ? Client::Framework::ScreenTimers::WholeMs(_motion->RevealMs()) : 1;
}

int64_t PoolNumberScreen::CadenceMs() const
{
    return _motion ? Client::Framework::ScreenTimers::WholeMs(_motion->FastMs()) : 1;
}

// ---- the drum

void PoolNumberScreen::ResetDraw()
{
    ++_draw;
    for (Cell& cell : _cells) {
        for (std::string_view cls : {kLanded, kYours, kTumbling})
            cell.Host->RemoveClass(cls);
        if (cell.Motion) cell.Motion->Seat();
        cell.Face->SetText("");
        cell.Cap->SetText("");
        cell.Cap->RemoveClass(kYours);
    }
    for (std::size_t i = 0; i < _wells.size(); ++i) {
        for (std::string_view cls : {kGone, kHit, kStayed})
            _wells[i].Button->RemoveClass(cls);
        Shared::DrawBall::SetFace(_wells[i].Button.get(), Shared::DrawBallFace::Ball);
        _wells[i].Face->SetText(std::to_string(i + 1));
    }
    if (_state == PoolNumberBetState::Settled) _state = PoolNumberBetState::Idle;
}

void PoolNumberScreen::StartTumble()
{
    StopTumbleTicker();
    for (Cell& cell : _cells) {
        cell.Host->AddClass(kTumbling);
        if (cell.Motion) cell.Motion->Lift();
    }
    if (!_root) return;
    _tumbleCount = 0;
    _tumble = _root->Schedule()
                  .Execute(_life.Bind([this](const Platform::Ui::TimerState&) {
                      ++_tumbleCount;
                      for (std::size_t k = 0; k < _cells.size(); ++k)
                          if (!_cells[k].Host->HasClass(kLanded))
                              _cells[k].Face->SetText(
                                  std::to_string(R::TumbleFace(_tumbleCount, static_cast<int32_t>(k))));
                      _context.Feel().Play(GameSound::BetTick, TumbleTickLevel);
                  }))
                  .Every(CadenceMs());
}

void PoolNumberScreen::StopTumbleTicker()
{
    if (_tumble) _tumble->Pause();
    _tumble.reset();
}

void PoolNumberScreen::StopTumble()
{
    StopTumbleTicker();
    for (Cell& cell : _cells)
        cell.Host->RemoveClass(kTumbling);
}

// ---- the landing

void PoolNumberScreen::ApplyResult(PoolNumberResult result)
{
    if (_flow.Refused(result, Flow::Request::Deal)) {
        // The flow has shown the refusal's text (none for a stopped request); picks and stake stay.
        StopTumble();
        _state = PoolNumberBetState::Idle;
        ResetDraw();
        if (_context.Demo->MeansOutOfCredits(result.Error)) _context.Demo->NoteOutOfCredits();
        Render();
        return;
    }
    LandBall(result, 0, CadenceMs(), _draw);
}

void PoolNumberScreen::LandBall(const PoolNumberResult& result, std::size_t index, int64_t cadence,
                                uint64_t draw)
{
    if (draw != _draw || _state != PoolNumberBetState::Drawing) return;
    const std::size_t balls = std::min(result.Drawn.size(), _cells.size());
    if (index >= balls) {
        // 2. Nothing (more) to land: the rest of the chute comes to rest.
        StopTumbleTicker();
        for (std::size_t i = index; i < _cells.size(); ++i) {
            _cells[i].Host->RemoveClass(kTumbling);
            if (_cells[i].Motion) _cells[i].Motion->Seat();
        }
        Settle(result);
        return;
    }
    // 1. The next ball starts falling one cadence after this one started, not after it landed.
    const bool last = index + 1 >= balls;
    if (!last)
        After(cadence, [this, result, index, cadence, draw] { LandBall(result, index + 1, cadence, draw); });
    if (Shared::DrawBallMotion* motion = _cells[index].Motion.get())
        motion->Drop([this, result, index, last, draw] {
            if (draw == _draw) Impact(result, index, last);
        });
    else
        Impact(result, index, last);
}

void PoolNumberScreen::Impact(const PoolNumberResult& result, std::size_t index, bool last)
{
    if (_state != PoolNumberBetState::Drawing) return;
    const int32_t ball = result.Drawn[index];
    const bool mine = R::Contains(result.Numbers, ball);
    Cell& cell = _cells[index];
    cell.Host->RemoveClass(kTumbling);
    cell.Face->SetText(std::to_string(ball));
    cell.Host->AddClass(kLanded);
    cell.Host->EnableClass(kYours, mine);
    // A market that takes none of the player's numbers has no ball to call theirs or not.
    const bool takesNumbers = PoolMarkets::Find(result.Market).Numbers > 0;
    cell.Cap->SetText(!takesNumbers
                          ? std::string()
                          : std::string(mine ? PoolNumberTexts::kYours : PoolNumberTexts::kNotYours));
    cell.Cap->EnableClass(kYours, mine);
    EmptyWell(ball, mine);
    _context.Feel().Vibrate(last ? HapticStrength::Medium : HapticStrength::Light, 1);
    _context.Feel().Play(GameSound::CoinShimmer, last ? LastShimmerLevel : ShimmerLevel);
    if (last) {
        StopTumbleTicker();
        Settle(result);
    }
}

void PoolNumberScreen::EmptyWell(int32_t ball, bool mine)
{
    if (ball < 1 || ball > static_cast<int32_t>(_wells.size())) return;
    Well& well = _wells[static_cast<std::size_t>(ball - 1)];
    well.Button->AddClass(kGone);
    if (mine) well.Button->AddClass(kHit);
    // The ball has left the pool: its well shows the empty socket.
    Shared::DrawBall::SetFace(well.Button.get(), Shared::DrawBallFace::Socket);
}

// ---- the verdict

void PoolNumberScreen::Settle(const PoolNumberResult& result)
{
    // 1.
    _flow.Release();
    _flow.SetBusy(false);
    _state = PoolNumberBetState::Settled;
    // 2-3.
    const Client::Feel::AmountTexts amounts = _context.Amounts();
    const PoolVerdict verdict =
        PoolVerdict::Of(result, [&amounts](const Decimal& payout) { return amounts.Amount(payout); });
    for (const int32_t number : verdict.Stayed)
        if (number >= 1 && number <= static_cast<int32_t>(_wells.size()))
            _wells[static_cast<std::size_t>(number - 1)].Button->AddClass(kStayed);
    ShowVerdict(verdict.Face);
    if (verdict.Won) {
        // 4. The ladder plays the tier's win itself; the screen plays it once more.
        const HeatTier tier = MultiplierHeat::TierOf(verdict.Multiplier);
        if (_ladder) _ladder->Fire(tier, Find("chute-row"));
        _context.Feel().VibrateWin(tier);
        _context.Feel().PlayWin(tier);
        _context.Demo->NoteWin(verdict.Multiplier, verdict.Payout);
    } else {
        // 5.
        _context.Feel().Play(GameSound::BustThump, ThumpLevel);
    }
    // 6. A reply without a balance leaves the shown one as it was until the wallet,
    // read again, says what the bet left.
    if (_wallet)
        _wallet->Settled(result.Balance);
    else if (!result.Balance.empty())
        SetBalance(Parsed(result.Balance));
    // 7.
    RequestTrends();
    RequestSocial();
    Render();
}

void PoolNumberScreen::After(int64_t ms, std::function<void()> fn)
{
    Client::Framework::ScreenTimers::Later(_root.get(), _life.Watch(), ms, std::move(fn));
}

} // namespace Casino::Games::PoolNumber
