/*
 * Takes one bet from the tap to the landing and repaints the plot, verdict and history around it.
 * RequestRoll waits for both a timed beat and the reply; ApplyResult then returns to idle on a
 * refusal, or starts a ticker whose StepRun calls move the head until LandRun settles figures,
 * history and effects. These steps share _state, _running, _runStaked and the run clock, which
 * ApplyResult fills before a tick or a direct LandRun reads them. Elements are found by name or
 * held in pointers that may be null, so painting is skipped where one is absent.
 */
#include "Feel/Depth/ParallaxField.h"
#include "Feel/Dress/GameIcons.h"
#include "Feel/Feedback/GameFeedback.h"
#include "Feel/Money/Money.h"
#include "Feel/Motion/CelebrationLadder.h"
#include "Feel/Motion/MotionTokens.h"
#include "Feel/Motion/MultiplierHeat.h"
#include "GameKit/Framework/ScreenTimers.h"
#include "Games/Limbo/LimboClimbElement.h"
#include "Games/Limbo/LimboPlot.h"
#include "Games/Limbo/LimboRocketElement.h"
#include "Games/Limbo/LimboScale.h"
#include "Games/Limbo/LimboScreen.h"
#include "Games/Limbo/LimboTargetRules.h"
#include "Games/Limbo/LimboTexts.h"
#include "Platform/Ui/Controls/Label.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>

namespace Casino::Games::Limbo {

using Client::Feel::GameSound;
using Client::Feel::HapticStrength;
using Client::Feel::HeatTier;
using Client::Feel::MultiplierHeat;
using Platform::Decimal;
using Platform::Ui::Element;
using Platform::Ui::Label;
using Platform::Ui::Length;
using Money = Client::Feel::Money;

namespace {

constexpr std::string_view kIdle = "is-idle";
constexpr std::string_view kRevealing = "is-revealing";
constexpr std::string_view kBusted = "is-busted";
constexpr std::string_view kCelebrating = "is-celebrating";
constexpr std::string_view kUnder = "is-under";
constexpr std::string_view kCleared = "is-cleared";
constexpr std::string_view kMissed = "is-missed";
constexpr std::string_view kShown = "is-shown";
constexpr std::string_view kSpent = "is-spent";
constexpr std::string_view kStatusWin = "limbo-screen__status--win";
constexpr std::string_view kStatusLoss = "limbo-screen__status--loss";
constexpr std::string_view kVerdictWon = "limbo-screen__verdict--won";
constexpr std::string_view kVerdictLost = "limbo-screen__verdict--lost";
constexpr std::string_view kSparkLandPrefix = "limbo__spark--land-";
// A spark flies kSparkNear + kSparkFar * r2 of the reach: 0.55 of it for a scatter of 0, the full
// reach for 1.
constexpr float kSparkNear = 0.55f;
constexpr float kSparkFar = 0.45f;
constexpr float kHeadingUp = -90;
constexpr float kShaftColumn = 0.3f;

// An absent value counts as 0, so a reply without a payout adds nothing to the session net beyond
// the lost stake.
Decimal Parsed(const std::optional<std::string>& wire)
{
    return wire ? Money::Parse(std::optional<std::string_view>(*wire)) : Decimal(0);
}

Decimal Parsed(const std::string& wire)
{
    return Money::Parse(std::optional<std::string_view>(wire));
}

// A drawn multiplier as the climb takes it; an unreadable one is 0.
double DrawOf(const std::optional<std::string>& x)
{
    return Parsed(x).ToDouble();
}

// snprintf cuts the text at 31 characters rather than overrun the buffer; 3.14159 gives "3.14".
std::string Fixed2(double value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", value);
    return text;
}

// The conversion to Decimal can throw for a double it cannot hold. This runs on each painted tick,
// so the exception ends here as the Low tier instead of leaving the timer callback.
HeatTier TierOfDouble(double value)
{
    try {
        return MultiplierHeat::TierOf(Decimal::FromDouble(value));
    } catch (const std::exception&) {
        return HeatTier::Low;
    }
}

} // namespace

// ---- the bet

void LimboScreen::OnAction()
{
    // Rolling lasts from BeginAnticipation until LandRun or a refusal, so a second tap cannot
    // place another bet while one is drawn or climbing.
    if (_state == LimboBetState::Rolling) return;
    RequestRoll();
}

void LimboScreen::RequestRoll()
{
    // 1. A client, and a session (or demo play).
    if (!_client || !_flow.MayBet()) return;
    // 2. Only a known balance refuses; an unknown one leaves it to the server.
    if (!_flow.Covers(_stake, _balance, LimboTexts::NotEnoughBalance, LimboTexts::NotEnoughCredits)) return;
    // 3. The error cleared, busy, a light pulse; the anticipation.
    _flow.Begin();
    // Sets Rolling before the request goes out, so OnAction already ignores taps while the reply
    // is pending.
    BeginAnticipation();
    // 4.
    _context.Feel().Play(GameSound::BetTick, 1.0f);
    // The loop sounds through the wait as well as the climb. StopRun does not end it; the refusal
    // branch and LandRun each call StopRiseLoop.
    _rise.Start(_context.Feel());
    // 5-6. Whichever of the beat and the reply comes second applies the result, once.
    const Decimal staked = _stake;
    // Without motion settings the beat shrinks to 1 ms, so in practice the reply alone decides
    // when the result is applied.
    const int64_t beat = _motion ? Client::Framework::ScreenTimers::WholeMs(_motion->RevealMs()) : 1;
    // The stake is captured by value, so a change to _stake during the wait cannot alter what the
    // landing subtracts from the session net.
    _client->PlaceBet(Money::ToWire(staked), LimboTargetRules::FormatTarget(_target),
                      _flow.Join(_root.get(), beat, [this, staked](LimboResult result) {
                          ApplyResult(std::move(result), staked);
                      }));
}

void LimboScreen::BeginAnticipation()
{
    _state = LimboBetState::Rolling;
    // A ticker left from an earlier run must end first, or it would go on painting its head over
    // the cleared readout.
    StopRun();
    HideVerdict();
    SetStatus(LimboTexts::Drawing);
    SetText("mult-value", LimboTexts::NoFigure);
    if (Element* mult = Find("mult")) {
        mult->RemoveClass(kBusted);
        mult->RemoveClass(kCelebrating);
        mult->AddClass(kIdle);
        mult->AddClass(kRevealing);
        MultiplierHeat::ApplyTier(mult, HeatTier::Low);
    }
    ApplyClimbTier(HeatTier::Low, false);
    SetTargetState(false, false);
    // The climb is reset before the rocket is parked and the plot synced, because SyncPlot reads
    // the climb's head and its running and landed flags.
    if (_climb) _climb->Reset();
    ParkRocket();
    SyncPlot();
    Render();
}

// ---- the result

void LimboScreen::ApplyResult(LimboResult result, const Decimal& staked)
{
    if (Element* mult = Find("mult")) {
        mult->RemoveClass(kRevealing);
        mult->RemoveClass(kIdle);
    }
    // A failure: back to idle with the refusal's text (the flow shows it; none for a stopped
    // request). Balance, session and history stay as they were.
    if (_flow.Refused(result, Flow::Request::Deal)) {
        // Leaving Rolling lets the action answer again. LandRun is not reached on this path, so
        // the loop, climb and rocket are put back here.
        _state = LimboBetState::Idle;
        SetText("mult-value", LimboTexts::NoFigure);
        Mark("mult", kIdle, true);
        SetStatus(LimboTexts::NameYourTarget);
        if (_context.Demo->MeansOutOfCredits(result.Error)) _context.Demo->NoteOutOfCredits();
        StopRiseLoop();
        if (_climb) _climb->Reset();
        ParkRocket();
        SyncPlot();
        Render();
        return;
    }
    // The slip answers again; taps on the action stay ignored while the climb runs.
    _flow.SetBusy(false);
    // Kept in members because the climb spans many ticks and LandRun needs the reply and its stake
    // only at the end.
    _running = std::move(result);
    _runStaked = staked;
    _crossedThisRun = false;
    const double x = DrawOf(_running.X);
    if (_climb) _climb->Begin(x);
    _runElapsedMs = 0;
    _runLengthMs = RunLengthFor(x);
    // No motion settings, no length or no root to schedule on means no climb: the bet lands at
    // once, so it is still settled. Written as !(x > 0), the test also catches NaN.
    if (!(_runLengthMs > 0) || !_root) {
        LandRun();
        return;
    }
    _runTick =
        _root->Schedule()
            .Execute(_life.Bind([this](const Platform::Ui::TimerState& timer) { StepRun(timer.DeltaMs); }))
            .Every(RunTickMs);
}

// 0 tells ApplyResult to skip the climb and land directly.
double LimboScreen::RunLengthFor(double x) const
{
    if (!_motion) return 0;
    return LimboScale::RunLengthFor(x, _motion->SlowMs(), _motion->CelebrateMs());
}

void LimboScreen::StepRun(int64_t deltaMs)
{
    // StopRun empties _runTick, so a tick that still arrives afterwards is dropped and cannot land
    // the same bet twice.
    if (!_runTick) return;
    // A delta below 1 ms counts as a whole RunTickMs, so the clock moves on every tick and the run
    // is sure to end.
    _runElapsedMs += static_cast<double>(deltaMs >= 1 ? deltaMs : RunTickMs);
    // With a length of 1000 ms, 990 elapsed and a delta of 16, the ratio is 1.006 and the run
    // lands; the final head is left to Land rather than to SetProgress.
    if (!(_runLengthMs > 0) || _runElapsedMs / _runLengthMs >= 1) {
        LandRun();
        return;
    }
    if (_climb) _climb->SetProgress(_runElapsedMs / _runLengthMs);
    PaintHead();
    RideRocket();
}

void LimboScreen::PaintHead()
{
    if (!_climb) return;
    // 1.
    const double head = _climb->Head();
    SetText("mult-value", Fixed2(head));
    // The tier follows the head, not the final draw, so the heat builds up during the climb
    // without giving the result away.
    const HeatTier tier = TierOfDouble(head);
    MultiplierHeat::ApplyTier(Find("mult"), tier);
    ApplyClimbTier(tier, false);
    // 2. A winning climb marks the target the moment it passes it, once.
    if (!_crossedThisRun && _running.Won && head >= _target.ToDouble()) {
        // Set before the effects, so later ticks above the target do not vibrate again. LandRun
        // marks a win's target anyway, which covers a run that lands without a tick past it.
        _crossedThisRun = true;
        _context.Feel().Vibrate(HapticStrength::Medium, 1);
        SetTargetState(true, false);
    }
    // 3.
    if (!_reducedMotion && _parallax) _parallax->SetSpeed(static_cast<float>(static_cast<int32_t>(tier) + 1));
    // 4. The rising loop follows the head: pitch 0.8 to 1.6, volume 0.25 to 0.62 by ln head / ln 20.
    _rise.TuneTo(static_cast<float>(LimboScale::Level(head)));
    // 5.
    SyncPlot();
}

void LimboScreen::RideRocket()
{
    if (!_climb || !_rocket) return;
    if (_climb->IsRunning() || _climb->HasLanded()) {
        const Platform::Ui::Vec2 at = _climb->HeadPosition();
        // While the climb runs, a head at exactly (0, 0) is taken as no position yet and the
        // rocket stays parked; after landing, that same point is accepted.
        if (!(at.X == 0 && at.Y == 0 && !_climb->HasLanded())) {
            _rocket->SetPose(at, _climb->HeadHeadingDeg());
            _rocket->Show();
            return;
        }
    }
    ParkRocket();
}

void LimboScreen::ParkRocket()
{
    if (!_rocket) return;
    const Platform::Ui::Rect box = _climb ? _climb->ContentRect() : Platform::Ui::Rect{};
    const float half = _rocket->HalfLength();
    // Before layout, or with no climb, there is no box to stand in, so the rocket is hidden
    // instead of being posed at the corner.
    if (!(box.Width > 0) || !(box.Height > 0) || !(half > 0)) {
        _rocket->Hide();
        return;
    }
    // The centre sits half a length above the floor, so the rocket stands on it: a 400 by 300 box
    // and a half length of 20 give (120, 280).
    _rocket->SetPose({kShaftColumn * box.Width, box.Height - half}, kHeadingUp);
    _rocket->Show();
}

// Can be called with no run active. Emptying the handle is what StepRun checks, and the parallax
// returns to speed 1 after PaintHead has raised it.
void LimboScreen::StopRun()
{
    if (_runTick) _runTick->Pause();
    _runTick.reset();
    if (_parallax) _parallax->SetSpeed(1);
}

void LimboScreen::StopRiseLoop()
{
    _rise.Stop();
}

// ---- the landing

void LimboScreen::LandRun()
{
    // 1.
    StopRun();
    StopRiseLoop();
    _state = LimboBetState::Settled;
    // A copy, so the rest of the landing reads one result even if a call made below changes
    // _running.
    const LimboResult result = _running;
    if (_climb) _climb->Land(result.Won);
    // 2.
    if (result.X && !result.X->empty()) SetText("mult-value", *result.X);
    // Two tiers are in play: the drawn X colours the readout, climb and sparks, while the paid
    // multiplier sets the win sound and the ladder. A draw of 50 that pays 2 looks like 50 but
    // celebrates like 2.
    const HeatTier tier = MultiplierHeat::TierOf(Parsed(result.X));
    const Decimal paid = Parsed(result.Multiplier);
    const Decimal payout = Parsed(result.Payout);
    const std::string target = LimboTargetRules::FormatTarget(_target);
    Element* mult = Find("mult");
    if (result.Won) {
        // 3.
        MultiplierHeat::ApplyTier(mult, tier);
        ApplyClimbTier(tier, false);
        SetTargetState(true, false);
        const std::string amount = _context.Amounts().Amount(payout);
        SetStatus(LimboTexts::StatusOver(target, amount), kStatusWin);
        ShowVerdict(LimboTexts::OverGlyph, LimboTexts::Cleared, amount, kVerdictWon);
        _context.Feel().PlayWin(MultiplierHeat::TierOf(paid));
        _context.Feel().Play(GameSound::CoinShimmer, CoinShimmerLevel);
    } else {
        // 4.
        MultiplierHeat::ApplyTier(mult, HeatTier::Low);
        Mark("mult", kBusted, true);
        ApplyClimbTier(HeatTier::Low, true);
        SetTargetState(false, true);
        SetStatus(LimboTexts::StatusUnder(target), kStatusLoss);
        ShowVerdict(LimboTexts::UnderGlyph, LimboTexts::Missed, "", kVerdictLost);
        _context.Feel().Play(GameSound::BustThump, 1.0f);
    }
    // 5.
    RideRocket();
    // Must follow RideRocket, since the sparks start from the rocket's current position.
    BurstAtRocket(tier, result.Won);
    // 6. Figures held through the climb show now; a reply without a balance leaves it as it was
    // until the wallet, read again, says what the bet left.
    _flow.Release();
    if (_wallet)
        _wallet->Settled(result.Balance);
    else if (!result.Balance.empty())
        SetBalance(Parsed(result.Balance));
    // 7.
    ++_sessionHands;
    // Uses the stake captured at the request: 100 staked and 250 paid adds 150, while a payout of
    // 0 takes off 100.
    _sessionNet += payout - _runStaked;
    // 8.
    PushHistory(result);
    SyncPlot();
    Render();
    // 9.
    if (result.Won) {
        if (_ladder) _ladder->Fire(MultiplierHeat::TierOf(paid), mult);
        _context.Demo->NoteWin(paid, payout);
    }
}

void LimboScreen::BurstAtRocket(HeatTier tier, bool cleared)
{
    Element* host = Find("rocket-host");
    if (host == nullptr || !_rocket || !_motion) return;
    // A win's sparks last as long as the ladder holds for that tier; a loss, or a win without a
    // ladder, uses the normal duration. A hold of 0 means no burst.
    const float hold = cleared && _ladder ? _ladder->HoldMs(tier) : _motion->NormalMs();
    if (!(hold > 0)) return;
    const float reach = SparkReach * _rocket->HalfLength();
    if (!(reach > 0)) return;
    // The tier is checked before it becomes an array index; an unknown value falls back to the
    // first entry.
    const auto index =
        static_cast<std::size_t>(Client::Feel::IsHeatTier(tier) ? static_cast<int32_t>(tier) : 0);
    const int32_t n = cleared ? LandSparkCount[index] : LandSparkCount[0];
    const Platform::Ui::Vec2 at = _rocket->Position();
    const int64_t life = Client::Framework::ScreenTimers::WholeMs(hold + _motion->NormalMs());
    for (int32_t i = 0; i < n; ++i) {
        auto spark = std::make_shared<Element>();
        spark->AddClass("spark");
        spark->AddClass(cleared ? "limbo__spark--land" : "limbo__spark--stall");
        if (cleared && tier != HeatTier::Low)
            spark->AddClass(std::string(kSparkLandPrefix) + std::string(Client::Feel::HeatTierName(tier)));
        // Sparks lie over the screen for a moment and must not take taps meant for what is under
        // them.
        spark->SetPickingMode(Platform::Ui::PickingMode::Ignore);
        spark->Style().SetPosition(Platform::Ui::Position::Absolute);
        spark->Style().SetLeft(Length::Px(at.X));
        spark->Style().SetTop(Length::Px(at.Y));
        host->Add(spark);
        // Without a scatter source both values are 0.5, which gives evenly spaced sparks at 0.775
        // of the reach.
        const double r1 = _burstScatter ? _burstScatter() : 0.5;
        const double r2 = _burstScatter ? _burstScatter() : 0.5;
        const double distance = reach * (kSparkNear + kSparkFar * r2);
        // Each spark gets an equal slice of the circle plus a jitter. With 8 sparks a slice is 45
        // degrees and a scatter within 0 to 1 shifts it by at most 11.25 either way, so neighbours
        // never swap.
        const double angle = 2 * std::numbers::pi * i / n + (std::numbers::pi / n) * (r1 - 0.5);
        const auto dx = static_cast<float>(std::cos(angle) * distance);
        const auto dy = static_cast<float>(std::sin(angle) * distance);
        std::weak_ptr<Element> weak = spark;
        // The move waits a tick so the spark is first placed at the rocket; set at once, it would
        // have no starting point to travel from.
        After(1, [weak, dx, dy] {
            if (auto live = weak.lock()) {
                live->Style().SetTranslate(Length::Px(dx), Length::Px(dy));
                live->AddClass(kSpent);
            }
        });
        // The weak pointer and the parent check cover a spark that was destroyed or detached
        // before its time was up.
        After(life, [weak] {
            if (auto live = weak.lock(); live && live->Parent() != nullptr) live->RemoveFromHierarchy();
        });
    }
}

// ---- verdict, status and classes

void LimboScreen::ShowVerdict(std::string_view glyph, std::string_view label, std::string_view amount,
                              std::string_view modifier)
{
    Element* verdict = Find("verdict");
    if (verdict == nullptr) return;
    if (Label* mark = FindLabel("verdict-glyph")) Client::Feel::GameIcons::Write(mark, glyph);
    SetText("verdict-label", label);
    SetText("verdict-amount", amount);
    // Both modifiers come off first, so a win after a loss does not carry two colours.
    verdict->RemoveClass(kVerdictWon);
    verdict->RemoveClass(kVerdictLost);
    verdict->AddClass(modifier);
    // Off and on again a tick later, so its entrance plays once more.
    verdict->RemoveClass(kShown);
    std::weak_ptr<Element> weak = verdict->weak_from_this();
    After(1, [weak] {
        if (auto live = weak.lock()) live->AddClass(kShown);
    });
}

void LimboScreen::HideVerdict()
{
    Element* verdict = Find("verdict");
    if (verdict == nullptr) return;
    verdict->RemoveClass(kShown);
    verdict->RemoveClass(kVerdictWon);
    verdict->RemoveClass(kVerdictLost);
    SetText("verdict-amount", "");
}

void LimboScreen::SetStatus(std::string_view text, std::string_view modifier)
{
    Label* status = FindLabel("status");
    if (status == nullptr) return;
    status->SetText(std::string(text));
    // An empty modifier leaves the line neutral, because the previous win or loss class is removed
    // in every case.
    status->RemoveClass(kStatusWin);
    status->RemoveClass(kStatusLoss);
    if (!modifier.empty()) status->AddClass(modifier);
}

// Passing false twice clears both marks, as BeginAnticipation does before a new draw.
void LimboScreen::SetTargetState(bool cleared, bool missed)
{
    for (std::string_view name : {"target-layer", "toprail"}) {
        Mark(name, kCleared, cleared);
        Mark(name, kMissed, missed);
    }
}

void LimboScreen::ApplyClimbTier(HeatTier tier, bool under)
{
    for (Element* e : {static_cast<Element*>(_climb.get()), static_cast<Element*>(_rocket.get())}) {
        if (e == nullptr) continue;
        MultiplierHeat::ApplyTier(e, tier);
        e->EnableClass(kUnder, under);
    }
}

// ---- history and trend

void LimboScreen::SeedHistory(const std::vector<LimboResult>& rows)
{
    // Fills an empty history only, so rows that arrive after a bet has landed cannot overwrite or
    // duplicate it. Rows are expected newest first, matching PushHistory, which inserts at the
    // front.
    if (rows.empty() || !_past.empty()) return;
    for (const LimboResult& row : rows) {
        if (_past.size() >= HistoryLength) break;
        _past.push_back(row);
    }
    RenderHistory();
}

void LimboScreen::PushHistory(const LimboResult& result)
{
    _past.insert(_past.begin(), result);
    while (_past.size() > HistoryLength)
        _past.pop_back();
    RenderHistory();
}

void LimboScreen::RenderHistory()
{
    std::vector<double> draws;
    draws.reserve(_past.size());
    for (const LimboResult& row : _past)
        draws.push_back(DrawOf(row.X));
    if (_climb) _climb->SetPast(draws);
    RenderTrend();
}

// Past draws are counted against the current target, not the one they were played at. Draws of
// 1.5, 2 and 3 with a target of 2 give 2 of 3, as equality counts.
void LimboScreen::RenderTrend()
{
    int32_t reached = 0;
    for (const LimboResult& row : _past)
        reached += Parsed(row.X) >= _target ? 1 : 0;
    SetText("trend", LimboTexts::Trend(reached, static_cast<int32_t>(_past.size()),
                                       LimboTargetRules::FormatTarget(_target)));
}

// ---- the plot

void LimboScreen::SyncPlot()
{
    if (!_root) return;
    // 1.
    const std::string target = LimboTargetRules::FormatTarget(_target);
    if (_climb) {
        _climb->SetTarget(_target.ToDouble());
        if (!_climb->IsRunning() && !_climb->HasLanded()) ParkRocket();
    }
    SetText("target-caption", LimboTexts::TargetCaption(target));
    // 2.
    const float h = _climb ? _climb->ContentRect().Height : 0;
    // Height is 0 before layout and also when there is no climb, so everything below may use
    // _climb without a null check.
    if (!(h > 0)) return;
    // Turns a multiplier into a y measured from the top: at height 300, a normalised 0.25 lies at
    // 225.
    const auto yOf = [&](double m) { return h - static_cast<float>(_climb->Normalise(m)) * h; };
    if (Element* line = Find("target-line")) line->Style().SetTop(Length::Px(yOf(_target.ToDouble())));
    // 3. The readout rides beside the head, between the top rail and the console.
    if (Element* readout = Find("readout-layer")) {
        const float r = readout->Layout().Height;
        if (r > 0) {
            // The rail and the console in the climb's coordinates.
            const float origin = _climb->WorldBound().Y;
            const Element* rail = Find("toprail");
            // World positions are shifted into the climb's space; with no rail the limit is the
            // climb's top, and with no laid-out console it is the bottom.
            const float railBottom = rail != nullptr ? rail->WorldBound().Bottom() - origin : 0.0f;
            const Element* console = Find("console");
            const float consoleTop =
                console != nullptr && console->Layout().Height > 0 ? console->WorldBound().Y - origin : h;
            readout->Style().SetTop(
                Length::Px(LimboPlot::ReadoutTop(yOf(_climb->Head()), r, railBottom, consoleTop)));
        }
    }
    // 4-5. The grid at a quarter, a half and three quarters; labels kept apart by their pitch.
    std::vector<LimboPlot::LabelBox> boxes;
    // These sizes come from the last layout, since the label texts are only set further down.
    for (const auto& label : _axisLabels) {
        const auto style = label->Resolved();
        boxes.push_back({label->Layout().Height, style.MarginBottom(), style.FontSize()});
    }
    std::array<float, 3> ys{};
    for (std::size_t i = 0; i < ys.size(); ++i) {
        const double value = _climb->ValueAt(LimboPlot::GridAt[i]);
        ys[i] = yOf(value);
        _gridY[i] = ys[i];
        if (i < _axisLabels.size()) _axisLabels[i]->SetText(Fixed2(value) + "x");
    }
    // All three heights must be known before any label can be dropped for crowding, hence a second
    // loop to apply the choice.
    const std::vector<bool> shown = LimboPlot::SelectAxisTicks(ys, LimboPlot::AxisLabelPitch(boxes));
    for (std::size_t i = 0; i < ys.size(); ++i) {
        _gridShown[i] = shown[i];
        const auto display = shown[i] ? Platform::Ui::Display::Flex : Platform::Ui::Display::None;
        if (i < _gridLines.size()) {
            _gridLines[i]->Style().SetDisplay(display);
            _gridLines[i]->Style().SetTop(Length::Px(ys[i]));
        }
        if (i < _axisLabels.size()) {
            _axisLabels[i]->Style().SetDisplay(display);
            _axisLabels[i]->Style().SetTop(
                Length::Px(LimboPlot::LabelTop(ys[i], _axisLabels[i]->Layout().Height, h)));
        }
    }
}

void LimboScreen::OnPlotGeometry()
{
    if (!_climb) return;
    const Platform::Ui::Rect box = _climb->ContentRect();
    // Compared with the last synced size, not the last event, so small changes add up until they
    // pass the threshold. SyncPlot moves elements itself, and an unchanged size must not set it
    // off again.
    if (std::abs(box.Width - _plotW) < PlotEpsilon && std::abs(box.Height - _plotH) < PlotEpsilon) return;
    _plotW = box.Width;
    _plotH = box.Height;
    SyncPlot();
}

// ---- the slip's states

void LimboScreen::ShowError(std::string_view text)
{
    if (_slip) _slip->ShowError(text);
}

void LimboScreen::ClearError()
{
    if (_slip) _slip->ClearError();
}

void LimboScreen::ShowBusy(bool on)
{
    if (_slip) _slip->SetBusy(on);
}

void LimboScreen::After(int64_t ms, std::function<void()> fn)
{
    Client::Framework::ScreenTimers::Later(_root.get(), _life.Watch(), ms, std::move(fn));
}

} // namespace Casino::Games::Limbo
