/*
 * Runs the dice table's screen: it builds the dice, rail and stake slip into the layout, keeps the
 * selected line, stake, balance and recent rolls, and paints from them. OnEnable builds at once,
 * while StartTable asks the server only after the motion tokens are ready; the replies then update
 * their own part of the state. Player input passes through SetTarget, SetMode and SetStake, which
 * refuse changes while a bet is in flight. Callbacks bound to _life belong to one enabled period,
 * which OnDisable ends first. The Probe methods build, select and read without starting the table.
 */
#include "Games/DiceRolling/DiceRollingScreen.h"

#include "Feel/Depth/GradientFill.h"
#include "Feel/Money/Money.h"
#include "Feel/Motion/CelebrationLadder.h"
#include "Feel/Motion/MotionTokens.h"
#include "GameKit/Fairness/FairnessContext.h"
#include "GameKit/Fairness/FairnessPanel.h"
#include "GameKit/Framework/ScreenInstall.h"
#include "GameKit/Framework/ScreenTimers.h"
#include "GameKit/Framework/StakeSlip.h"
#include "GameKit/Live/PublishedPrices.h"
#include "Games/DiceRolling/DiceRollingLiveClient.h"
#include "Games/DiceRolling/PercentileDieElement.h"
#include "Games/DiceRolling/RailCabinetElement.h"
#include "Platform/Host/GameObject.h"
#include "Platform/Ui/Controls/Button.h"
#include "Platform/Ui/Controls/Label.h"
#include "Platform/Ui/Documents/Panel.h"
#include "Platform/Ui/Events/Events.h"

#include <algorithm>
#include <cmath>

namespace Casino::Games::DiceRolling {

using Client::Feel::GameSound;
using Client::Framework::StakeSlip;
using Platform::Decimal;
using Platform::Ui::Button;
using Platform::Ui::Element;
using Platform::Ui::Label;
using Money = Client::Feel::Money;
using R = DiceRollingRules;

namespace {

constexpr std::string_view kLog = "[games] dice_rolling: ";
constexpr std::string_view kShown = "is-shown";
constexpr std::string_view kResting = "is-resting";
constexpr std::string_view kSelected = "is-selected";
constexpr std::string_view kTight = "is-tight";
constexpr std::string_view kWinsJoin = "  \u00b7  ";
constexpr std::string_view kNoFigure = "\u2014";

Decimal Parsed(const std::string& wire)
{
    return Money::Parse(std::optional<std::string_view>(wire));
}

// A band's height: its resolved height when it is a number, plus positive finite margins.
float Positive(float v)
{
    // NaN, infinity and negative values count as zero, so one unresolved side cannot spoil a whole
    // sum.
    return std::isfinite(v) && v > 0 ? v : 0.0f;
}

float Band(const Element* e)
{
    if (e == nullptr) return 0;
    const auto s = e->Resolved();
    const float h = s.Height();
    return (std::isfinite(h) ? std::max(h, 0.0f) : 0.0f) + Positive(s.MarginTop()) +
           Positive(s.MarginBottom());
}

float Spacing(const Element* e)
{
    // Leaves the element's own height out: Fit uses this for containers whose children it adds up
    // separately.
    if (e == nullptr) return 0;
    const auto s = e->Resolved();
    return Positive(s.MarginTop()) + Positive(s.MarginBottom()) + Positive(s.PaddingTop()) +
           Positive(s.PaddingBottom());
}

} // namespace

DiceRollingScreen::DiceRollingScreen(Client::Framework::GameContext context)
    : _stake(R::DefaultStake), _minStake(R::MinStake), _maxStake(0), _context(std::move(context))
{
    // The flow reports back into this object through these hooks, and failed bets get their
    // wording from the rules' Describe.
    _flow.SetHooks(Flow::HooksOf(*this, &R::Describe, nullptr));
}

DiceRollingScreen::~DiceRollingScreen()
{
    _tone.Stop();
}

// ---- lifecycle

void DiceRollingScreen::OnEnable()
{
    Element* root = Client::Framework::LayerRootOf(GameObject(), kRootName,
                                                   std::string(kLog) + "DiceRollingScreen", kLayoutPath);
    if (root == nullptr) return;
    // Must come before Build, which binds its callbacks to the current life; the one before was
    // ended by OnDisable.
    _life.Renew();
    Build(*root);
    SetReducedMotion(false);
    // The server requests wait for the tokens because StartTable hands them to the rail and the
    // win ticker takes its pace from them. Until then the screen already shows what Build painted.
    _motion->ResolveWhenReady(_life.Bind([this] { StartTable(); }));
}

void DiceRollingScreen::OnDisable()
{
    // Goes first, since the callbacks bound to this life use the wallet, the client and the slip
    // that are released below.
    _life.End();
    StopSweep();
    if (_ticker) _ticker->Cancel();
    _ticker.reset();
    _tone.Stop();
    _flow.Cancel();
    _wallet.reset();
    DropClient();
    // The subscriptions include the slip's own events, so they are dropped while the slip still
    // exists.
    _clicks.clear();
    _chipClicks.clear();
    _slip.reset();
    // Both resets matter for the next enable: StartTable returns at once while _started is set,
    // and ShowRestState paints only in Idle.
    _state = DiceRollingBetState::Idle;
    _started = false;
}

void DiceRollingScreen::Build(Element& root)
{
    _root = root.Self();
    BuildDice();
    BuildRail();
    // Created before the ladder and the slip, which both take it, and as a shared pointer because
    // they and the rail hold the same tokens.
    _motion = std::make_shared<Client::Feel::MotionTokens>(_root.get());
    _ladder = std::make_unique<Client::Feel::CelebrationLadder>(Find("sparks"), Find("wash"), _motion);
    _ladder->PlayThrough(_context.Feedback);
    _root->RegisterCallback<Platform::Ui::GeometryChangedEvent>(
        _life.Bind([this](Platform::Ui::GeometryChangedEvent&) { Fit(); }));

    Client::Framework::StakeLadder ladder;
    ladder.Min = R::MinStake;
    ladder.Default = R::DefaultStake;
    ladder.Step = R::StakeStep;
    ladder.QuickAdd = R::QuickAdd;
    // The slip starts on the built-in ladder. The server's bounds act later, when a change it
    // raises passes through SetStake.
    _slip = std::make_unique<StakeSlip>(_root.get(), ladder, _motion, _context.Feedback);
    _slip->SetTickVolume(StakeTickLevel);
    _slip->SetStake(_stake);
    _slip->CanChange = [this] { return !InFlight(); };
    // The most the player can stake: the balance under the server's maximum; with the balance
    // unknown the server's maximum alone, and with neither known the stake stays.
    _slip->MaxTarget = [this]() -> std::optional<Decimal> {
        // With neither figure known there is no target at all, which differs from a target of
        // zero.
        if (!_balance && !(_maxStake > Decimal(0))) return std::nullopt;
        return R::MaxAsk(_stake, _maxStake, _balance);
    };
    // Wire subscribes to the slip's events, so the slip has to exist by now. The three calls after
    // it paint a complete resting table without waiting for a reply.
    Wire();
    PlaceMarker();
    Render();
    ShowRestState();
}

void DiceRollingScreen::BuildDice()
{
    Element* row = Find("dice");
    if (row == nullptr) return;
    // Removes the dice of an earlier build, so enabling again on the same tree does not double the
    // row.
    row->Clear();
    for (int32_t i = 0; i < DieCount; ++i) {
        _dice[static_cast<std::size_t>(i)] = std::make_shared<PercentileDieElement>();
        row->Add(_dice[static_cast<std::size_t>(i)]);
        // The point follows the second die, giving tens, units, point, tenths, hundredths.
        if (i == 1) {
            _point = std::make_shared<Label>();
            _point->SetText(".");
            _point->AddClass("dr-screen__point");
            _point->SetPickingMode(Platform::Ui::PickingMode::Ignore);
            row->Add(_point);
        }
    }
    ShowDigits(DiceRollingDigits::None);
    // The row's own size can change without the root's doing so, so it gets a separate handler
    // beside the one for Fit.
    row->RegisterCallback<Platform::Ui::GeometryChangedEvent>(
        _life.Bind([this](Platform::Ui::GeometryChangedEvent&) { FitDice(); }));
}

void DiceRollingScreen::BuildRail()
{
    Element* rail = Find("rail");
    if (rail == nullptr) return;
    Element* machine = Find("machine");
    // The cabinet goes into the machine when the layout has one and into the rail otherwise.
    _cabinet = RailCabinetElement::In(machine != nullptr ? machine : rail, 0);
    _rail = std::make_shared<DiceRailElement>();
    rail->Insert(0, _rail);
    if (Element* stepper = _root->Q<Element>({}, "betslip__stepper"))
        Client::Feel::GradientFill::In(stepper, Client::Feel::GradientRamp::Surface,
                                       Client::Feel::GradientShape::Vertical)
            ->AddClass("dr-screen__gloss-well");
    _context.Feedback->ArmOnFirstGesture(_root.get());
    // The handlers capture a raw pointer because they are registered on this very element; a
    // captured shared pointer would make the rail keep itself alive.
    DiceRailElement* art = _rail.get();
    _rail->RegisterCallback<Platform::Ui::PointerDownEvent>(
        _life.Bind([this, art](Platform::Ui::PointerDownEvent& e) {
            if (InFlight() || art->GetPanel() == nullptr) return;
            _dragging = true;
            // Capturing the pointer keeps the drag going when the finger or mouse slides off the
            // rail.
            art->GetPanel()->CapturePointer(e.PointerId, art);
            TargetFromPointer(e.LocalPosition.X);
        }));
    _rail->RegisterCallback<Platform::Ui::PointerMoveEvent>(
        _life.Bind([this, art](Platform::Ui::PointerMoveEvent& e) {
            // Both tests are needed: a hovering pointer is not dragging, and a second finger does
            // not hold the capture.
            if (!_dragging || art->GetPanel() == nullptr ||
                art->GetPanel()->PointerCapture(e.PointerId) != art)
                return;
            TargetFromPointer(e.LocalPosition.X);
        }));
    _rail->RegisterCallback<Platform::Ui::PointerUpEvent>(
        _life.Bind([this, art](Platform::Ui::PointerUpEvent& e) {
            if (art->GetPanel() == nullptr || art->GetPanel()->PointerCapture(e.PointerId) != art) return;
            art->GetPanel()->CapturePointer(e.PointerId, nullptr);
            _dragging = false;
            // One tick for the whole drag, on release. The moves themselves select silently, as
            // TargetFromPointer passes no feedback.
            TargetTick();
        }));
}

void DiceRollingScreen::Wire()
{
    _clicks.push_back(_slip->Changed.Subscribe([this](const Decimal& stake) { SetStake(stake); }));
    _clicks.push_back(_slip->ActionPressed.Subscribe([this] { OnAction(); }));
    // A button the layout lacks is passed over quietly; ProbeMissingElements is the place that
    // names it. The subscriptions stay in _clicks until OnDisable.
    auto hook = [this](std::string_view name, std::function<void()> action) {
        if (Button* button = FindButton(name))
            _clicks.push_back(button->Clicked.Subscribe(std::move(action)));
    };
    // One press moves the line by 1.00. The edge needs no check here, as SetTarget clamps: from
    // 94.50 under, plus stops at 95.00.
    hook("target-minus", [this] { SetTarget(_target - R::CoarseStep, true); });
    hook("target-plus", [this] { SetTarget(_target + R::CoarseStep, true); });
    hook("mode-under", [this] { SetMode(R::ModeUnder); });
    hook("mode-over", [this] { SetMode(R::ModeOver); });
    hook("details-open", [this] { ShowDetails(true); });
    hook("details-close", [this] { ShowDetails(false); });
    hook("fair", [this] { OpenFairness(); });
}

void DiceRollingScreen::StartTable()
{
    if (_started) return;
    _started = true;
    if (_rail) _rail->UseMotion(_motion);
    // An existing client is kept and only a missing one is created.
    if (!_client) _client = std::make_shared<DiceRollingLiveClient>(_context.Api);
    _wallet = WatchBalance(_context, _life, [this](const std::optional<Decimal>& b) { ApplyBalance(b); });
    _wallet->Start();
    // The replies may come in any order. Each handler works with whatever is known at that moment,
    // such as a maximum without a balance, and paints for itself.
    _client->StakeBounds(
        _life.Bind([this](const std::string& min, const std::string& max) { AdoptBounds(min, max); }));
    _client->History(
        static_cast<int32_t>(R::TrendCapacity),
        _life.Bind([this](std::vector<DiceRollingHistoryEntry> rows) { ShowHistory(std::move(rows)); }));
    _client->RecentWins(
        _life.Bind([this](std::vector<Models::FeedWinEvent> wins) { ShowSocialProof(wins); }));
    FetchPublishedPrices();
    // Paints again straight away, so the table does not depend on any of the requests above being
    // answered.
    PlaceMarker();
    Render();
    ShowRestState();
}

// ---- the selection

void DiceRollingScreen::SetTarget(int32_t hundredths, bool feedback)
{
    // The line on screen must stay the one that was bet on until the bet is over.
    if (InFlight()) return;
    const int32_t clamped = R::ClampTarget(_mode, hundredths);
    // Only a silent move that changes nothing stops here, as when a drag stays within one
    // hundredth. A call with feedback goes on to Render even for an equal target, and SetMode
    // depends on that to repaint the new mode.
    if (clamped == _target && !feedback) {
        PlaceMarker();
        return;
    }
    _target = clamped;
    if (feedback) TargetTick();
    PlaceMarker();
    Render();
}

void DiceRollingScreen::TargetTick()
{
    _context.Feel().LightPulse();
    _context.Feel().Play(GameSound::BetTick, TargetTickLevel);
}

void DiceRollingScreen::SetMode(std::string_view mode)
{
    if (InFlight() || mode == _mode) return;
    // Stored before SetTarget, which clamps by _mode. The old line may lie outside the new range:
    // 1.00 under becomes 4.99 over, and 99.98 over becomes 95.00 under.
    _mode = std::string(mode);
    SetTarget(_target, true);
    _context.Feel().LightPulse();
}

void DiceRollingScreen::SetStake(const Decimal& value)
{
    if (InFlight()) return;
    const R::StakeChange change = R::NextStake(value, _minStake, _maxStake, _balance);
    _stake = change.Stake;
    // Only a cut to the server's maximum is explained to the player. Any other accepted change
    // clears the message left by an earlier one.
    if (change.Capped)
        ShowError(R::CapMessage(_context.Amounts().Amount(_maxStake)));
    else
        ClearError();
    Render();
}

void DiceRollingScreen::AdoptBounds(const std::string& min, const std::string& max)
{
    const Decimal low = Parsed(min), high = Parsed(max);
    // A bound that is zero or negative is ignored, so the built-in minimum, or the "unknown"
    // maximum of 0, stays in force.
    if (low > Decimal(0)) _minStake = low;
    if (high > Decimal(0)) _maxStake = high;
    // The current stake is brought inside the new bounds, for instance from 100 to 50 under a
    // maximum of 50. Capped is not reported, since the player asked for nothing.
    const R::StakeChange change = R::NextStake(_stake, _minStake, _maxStake, _balance);
    _stake = change.Stake;
    Render();
}

void DiceRollingScreen::TargetFromPointer(float x)
{
    if (!_rail) return;
    const float width = _rail->LocalBound().Width;
    // Before layout the width can be zero or NaN; this form of the test rejects both ahead of the
    // division.
    if (!(width > 0)) return;
    // While the pointer is captured, x can lie beyond either end; the fraction then rests at 0 or
    // 1 and SetTarget narrows it to the mode's range.
    const double fraction = std::clamp(static_cast<double>(x) / width, 0.0, 1.0);
    SetTarget(DiceRailElement::HundredthsAt(fraction), false);
}

void DiceRollingScreen::PlaceMarker()
{
    const std::string line = R::FormatTarget(_target);
    // Placed in percent, so the marker keeps its spot on the rail when the width changes without
    // another call.
    if (Element* marker = Find("marker"))
        marker->Style().SetLeft(Platform::Ui::Length::Percent(DiceRailElement::Fraction(_target) * 100));
    SetText("marker-label", line);
    if (_rail) _rail->SetTarget(_target, !R::IsOver(_mode));
    SetText("zone-label", R::IsOver(_mode) ? "PAYS " + line + " - 99.99" : "PAYS 0.00 - " + line);
}

// ---- readouts

void DiceRollingScreen::Render()
{
    const std::string line = R::FormatTarget(_target);
    const int32_t winning = R::WinningValues(_mode, _target);
    const auto label = R::PublishedPriceLabel(_prices, _mode, _target);
    // Without a published multiplier there is no profit figure either, and both readouts show the
    // dash.
    const auto profit = R::Profit(_stake, R::PublishedMultiplier(_prices, _mode, _target));
    const auto amounts = _context.Amounts();
    SetText("target-amount", line);
    SetText("chance", R::ChanceText(winning));
    SetText("price", label.value_or(std::string(kNoFigure)));
    SetText("profit", profit ? amounts.Amount(*profit) : std::string(kNoFigure));
    SetText("legend-note", _held.empty() ? std::string() : "LAST " + std::to_string(_held.size()) + " ABOVE");
    SetText("boundary", "Rolling exactly " + line + " loses \u2014 the line is strict, both ways.");
    // Written only for a known balance; clearing the hint when the balance becomes unknown is left
    // to ApplyBalance.
    if (_balance) SetText("slip-hint", amounts.BalanceLine(*_balance));
    WriteQuote();
    WriteTally();
    // The selection buttons and the slip are locked from the same flag that SetTarget, SetMode and
    // SetStake test, so what looks disabled is also refused.
    const bool free = !InFlight();
    for (const std::string_view name :
         {"mode-under", "mode-over", "slip-minus", "slip-plus", "target-minus", "target-plus"})
        Enable(name, free);
    Mark("mode-under", kSelected, !R::IsOver(_mode));
    Mark("mode-over", kSelected, R::IsOver(_mode));
    if (_slip) {
        _slip->SetStake(_stake);
        _slip->SetBalance(_balance);
        _slip->SetAction(_context.Demo->ActionLabel(R::IsOver(_mode) ? "ROLL OVER" : "ROLL UNDER"),
                         amounts.Amount(_stake));
        _slip->SetBusy(!free);
    }
}

void DiceRollingScreen::WriteQuote()
{
    const int32_t winning = R::WinningValues(_mode, _target);
    SetText("quote-chance", "WIN CHANCE " + R::ChanceText(winning) + "  \u00b7  " + R::CountText(winning) +
                                " IN " + R::CountText(R::Rolls));
    // Three sources in falling order: the published price, the multiplier last paid at this exact
    // line, and a sentence saying that the price comes with the settlement.
    if (const auto label = R::PublishedPriceLabel(_prices, _mode, _target)) {
        SetText("quote-price", "This line pays " + *label + " \u2014 the price the server publishes for " +
                                   R::CountText(winning) + " winning values.");
        return;
    }
    // The key is mode and line, such as "under:50.00", the same form ShowHistory stores.
    const auto paid = _lastPaid.find(_mode + ":" + R::FormatTarget(_target));
    if (paid != _lastPaid.end() && !paid->second.empty()) {
        const Decimal unit(10000);
        // Cut to four places the way Profit does it, but this is the full payout with the stake
        // included: 100 at 1.98 shows 198.
        const Decimal amount = (_stake * Parsed(paid->second) * unit).Truncate() / unit;
        SetText("quote-price", "Last paid " + paid->second + "x at this line  \u00b7  " +
                                   _context.Amounts().Amount(amount) + " on this stake.");
        return;
    }
    SetText("quote-price",
            "This line's price is not published before the roll \u2014 it arrives with the settlement.");
}

void DiceRollingScreen::WriteTally()
{
    if (FindLabel("tally-record") == nullptr && FindLabel("tally-streak") == nullptr) return;
    if (_held.empty()) {
        SetText("tally-record", "NO SETTLED ROLLS YET");
        SetText("tally-streak", "");
        return;
    }
    const std::size_t n = _held.size();
    const auto won = static_cast<std::size_t>(
        std::count_if(_held.begin(), _held.end(), [](const DiceRollingHistoryEntry& h) { return h.Won; }));
    SetText("tally-record", "LAST " + std::to_string(n) + "  \u00b7  " + std::to_string(won) +
                                " WON  \u00b7  " + std::to_string(n - won) + " LOST");
    // Counted from the front, which PushRoll keeps as the latest roll, until the outcome changes.
    // Won, won, lost reads "2 IN A ROW"; the first entry matches itself, so the count is at least
    // 1.
    std::size_t streak = 0;
    while (streak < n && _held[streak].Won == _held.front().Won)
        ++streak;
    SetText("tally-streak", std::to_string(streak) + (_held.front().Won ? " IN A ROW" : " MISSED IN A ROW"));
}

void DiceRollingScreen::ShowDigits(const DiceRollingDigits& digits)
{
    // For None every At is -1, which is how the dice are blanked.
    for (int32_t i = 0; i < DieCount; ++i)
        if (auto& die = _dice[static_cast<std::size_t>(i)]) die->Show(digits.At(i));
}

void DiceRollingScreen::ShowError(const std::string& text)
{
    SetText("slip-error", text);
    Mark("slip", "is-error", true);
}

void DiceRollingScreen::ClearError()
{
    SetText("slip-error", "");
    Mark("slip", "is-error", false);
}

void DiceRollingScreen::ShowBusy(bool busy)
{
    Mark("slip", "is-loading", busy);
    Enable("slip-action", !busy);
}

// An unknown balance is never zero: the figure reads "—" and nothing is capped or refused.
void DiceRollingScreen::ApplyBalance(const std::optional<Decimal>& balance)
{
    _balance = balance;
    // When no figure is offered, the amount already on screen is left as it was.
    if (const std::optional<std::string> figure = _context.BalanceFigureFor(balance))
        SetText("balance-amount", *figure);
    SetText("slip-hint", balance ? _context.Amounts().BalanceLine(*balance) : std::string());
    if (_slip) _slip->SetBalance(_balance);
}

void DiceRollingScreen::ShowDetails(bool open)
{
    Mark("details", kShown, open);
    _context.Feel().LightPulse();
}

void DiceRollingScreen::OpenFairness()
{
    auto context = std::make_shared<Client::Fairness::FairnessContext>();
    context->Slug = std::string(kSlug);
    (void)Client::Fairness::FairnessPanel::Open(_root.get(), context, _context.ForFairness());
}

void DiceRollingScreen::FetchPublishedPrices()
{
    if (!_context.Api) return;
    Live::PublishedPrices::Fetch(_context.Api, kSlug,
                                 _life.Bind([this](const Live::PublishedPrices::PriceMap& map) {
                                     // Replaces the whole map, so a price absent from the new set
                                     // no longer shows; the repaint then swaps dashes for prices
                                     // or back.
                                     _prices = DiceRollingRules::PriceMap(map.begin(), map.end());
                                     Render();
                                 }));
}

// ---- recent rolls

void DiceRollingScreen::ShowHistory(std::vector<DiceRollingHistoryEntry> rows)
{
    _held.clear();
    // Subscriptions belonging to the old chips go together with the chips that the strip is about
    // to lose.
    _chipClicks.clear();
    Element* strip = Find("history-strip-items");
    if (strip != nullptr) strip->Clear();
    for (DiceRollingHistoryEntry& row : rows) {
        // Counts kept rows, not rows read, so an entry without a roll does not use up one of the
        // twelve places.
        if (_held.size() >= R::TrendCapacity) break;
        if (row.Roll.empty()) continue;
        // The chip is made first because the move on the next line empties the row.
        if (strip != nullptr) strip->Add(NewRollChip(row, false));
        _held.push_back(std::move(row));
    }
    // Walks from the back to the front so that, when a line was won more than once, the entry
    // nearest the front is written last and its multiplier stays.
    for (auto it = _held.rbegin(); it != _held.rend(); ++it) {
        if (!it->Won || !it->Multiplier || it->Mode.empty() || it->Target.empty()) continue;
        const Decimal m = Parsed(*it->Multiplier);
        if (m > Decimal(0)) _lastPaid[it->Mode + ":" + it->Target] = Money::ToMultiplier(m);
    }
    Mark("history-strip-empty", kShown, _held.empty());
    if (Element* empty = Find("history-strip-empty"))
        empty->Style().SetDisplay(_held.empty() ? Platform::Ui::Display::Flex : Platform::Ui::Display::None);
    PaintScatter();
    Render();
    // Takes effect only in Idle, where the sample digits give way to the last roll from the
    // history.
    ShowRestState();
}

void DiceRollingScreen::PushRoll(const DiceRollingHistoryEntry& row)
{
    if (row.Roll.empty()) return;
    // The row must not refer to an element of _held: the insert shifts the elements and may
    // reallocate, and row is read again for the chip.
    _held.insert(_held.begin(), row);
    if (_held.size() > R::TrendCapacity) _held.resize(R::TrendCapacity);
    if (Element* strip = Find("history-strip-items")) {
        strip->Insert(0, NewRollChip(row, true));
        // Keeps the strip at the same length as _held by dropping chips from the old end.
        while (strip->ChildCount() > R::TrendCapacity)
            strip->RemoveAt(strip->ChildCount() - 1);
    }
    if (Element* empty = Find("history-strip-empty")) empty->Style().SetDisplay(Platform::Ui::Display::None);
    // Render is not called here, so the tally and the legend note follow with the next one.
    PaintScatter();
}

std::shared_ptr<Element> DiceRollingScreen::NewRollChip(const DiceRollingHistoryEntry& row, bool entering)
{
    auto chip = std::make_shared<Button>();
    chip->AddClass("history-strip__item");
    chip->AddClass(row.Won ? "history-strip__item--won" : "history-strip__item--lost");
    auto label = std::make_shared<Label>();
    label->SetText(row.Roll);
    label->AddClass("history-strip__item-label");
    // Lets presses on the text reach the button beneath.
    label->SetPickingMode(Platform::Ui::PickingMode::Ignore);
    chip->Add(label);
    // Copied because the click comes long after row is gone; ShowHistory moves its row away right
    // after this call.
    const std::string mode = row.Mode, target = row.Target;
    _chipClicks.push_back(chip->Clicked.Subscribe([this, mode, target] {
        if (mode.empty() || target.empty() || InFlight()) return;
        // The mode is set before the target so that the clamp uses the right range: 97.00 over,
        // applied while still under, would be cut to 95.00.
        SetMode(R::IsOver(mode) ? R::ModeOver : R::ModeUnder);
        const int32_t h = R::ParseHundredths(target);
        // A target text that does not read changes the mode only and leaves the line to SetMode's
        // clamp.
        if (h >= 0) SetTarget(h, true);
    }));
    if (entering) {
        chip->AddClass("is-entering");
        Element* raw = chip.get();
        // The strip may drop the chip before the timer fires, so the raw pointer is used only when
        // the weak one still locks.
        std::weak_ptr<Element> weak = chip;
        Client::Framework::ScreenTimers::Later(_root.get(), _life.Watch(), 1, [weak, raw] {
            if (auto alive = weak.lock()) raw->RemoveClass("is-entering");
        });
    }
    return chip;
}

void DiceRollingScreen::PaintScatter()
{
    if (!_rail) return;
    std::vector<RailPoint> points;
    for (const DiceRollingHistoryEntry& h : _held) {
        const int32_t r = R::ParseHundredths(h.Roll);
        // A roll text that does not parse gives -1 and is left off the rail, though its chip stays
        // in the strip.
        if (r >= 0) points.push_back({r, h.Won});
    }
    _rail->SetPast(points);
}

void DiceRollingScreen::ShowSocialProof(const std::vector<Models::FeedWinEvent>& wins)
{
    Element* social = Find("social");
    if (social == nullptr || FindLabel("social-text") == nullptr) return;
    _tickerLines.clear();
    for (const Models::FeedWinEvent& win : wins) {
        // Without a payout there is nothing to announce, so the win is left out; a missing name or
        // multiplier only shortens or rewords the line.
        if (win.Payout.empty()) continue;
        std::string line = (win.DisplayName.empty() ? std::string("a player") : win.DisplayName) + " won " +
                           Money::Feed(std::optional<std::string_view>(win.Payout), win.Currency);
        if (win.Multiplier && !win.Multiplier->empty())
            line += std::string(kWinsJoin) + Money::ToMultiplier(Parsed(*win.Multiplier)) + "x";
        _tickerLines.push_back(std::move(line));
    }
    // Comes before the check for an empty list: a ticker left running would take its index modulo
    // zero lines, and after a refill two tickers would turn the text at once.
    if (_ticker) _ticker->Cancel();
    _ticker.reset();
    if (_tickerLines.empty()) {
        social->RemoveClass(kShown);
        return;
    }
    _tickerIndex = 0;
    SetText("social-text", _tickerLines.front());
    social->AddClass(kShown);
    if (_tickerLines.size() < 2) return;
    // The floor of 1 prevents a zero interval when the motion time is tiny or none. A slow time of
    // 400 would give 2400 between lines.
    const int64_t every = std::max<int64_t>(1, static_cast<int64_t>(_motion->SlowMs() * 6));
    // This callback is not bound to _life and uses the screen directly, which is why OnDisable has
    // to cancel the handle.
    _ticker = _root->Schedule()
                  .Execute([this] {
                      _tickerIndex = (_tickerIndex + 1) % _tickerLines.size();
                      SetText("social-text", _tickerLines[_tickerIndex]);
                  })
                  .StartingIn(every)
                  .Every(every);
}

// ---- the resting dice

void DiceRollingScreen::ShowRestState()
{
    // A roll in progress or a settled result must not be overwritten, even when the history
    // arrives late.
    if (_state != DiceRollingBetState::Idle) return;
    DiceRollingDigits digits =
        _held.empty() ? DiceRollingDigits::None : DiceRollingDigits::Parse(_held.front().Roll);
    // True with no held rolls and also when the latest one does not parse. The front of _held is
    // therefore read below only when it exists, and the note tells sample digits from a real roll.
    const bool sample = !digits.Valid;
    if (sample) digits = DiceRollingDigits::Parse(SampleRoll);
    ShowDigits(digits);
    SetText("roll-value", sample ? std::string(SampleRoll) : _held.front().Roll);
    Mark("roll-value", kResting, true);
    Mark("dice", kResting, true);
    _resting = true;
    SetText("rest-note", sample ? "NOT A RESULT" : "LAST ROLL");
    Mark("rest-note", kShown, true);
    SetText("status", "");
}

void DiceRollingScreen::ClearRestState()
{
    // The flag makes repeated calls harmless. The digits stay on the dice; only the resting look
    // and the note are removed.
    if (!_resting) return;
    _resting = false;
    Mark("dice", kResting, false);
    Mark("roll-value", kResting, false);
    SetText("rest-note", "");
    Mark("rest-note", kShown, false);
}

// ---- layout fit

void DiceRollingScreen::Fit()
{
    // The dice are fitted even when the height check below ends early.
    FitDice();
    if (!_root) return;
    Element* stage = Find("stage");
    Element* machine = Find("machine");
    float stageNeed = 0;
    if (stage == nullptr || machine == nullptr) {
        stageNeed = Band(stage);
    } else {
        stageNeed = Spacing(stage) + Spacing(machine);
        for (std::size_t i = 0; i < machine->ChildCount(); ++i) {
            Element* child = machine->ChildAt(i);
            // Absolutely positioned children take no room in the column, so they add nothing to
            // the need.
            if (child->Computed().Position == Platform::Ui::Position::Absolute) continue;
            // The arena is counted by its contents and not by its own height. The dice give only
            // their margins, as FitDice sizes them to the room available.
            if (child->Name() == "arena") {
                const auto s = child->Resolved();
                stageNeed += Positive(s.MarginTop()) + Positive(s.MarginBottom()) + Band(Find("readout"));
                if (Element* dice = Find("dice"))
                    stageNeed +=
                        Positive(dice->Resolved().MarginTop()) + Positive(dice->Resolved().MarginBottom());
                if (Element* floor = Find("floor")) {
                    const float h = floor->Resolved().Height();
                    if (std::isfinite(h) && h >= 0) stageNeed += h;
                }
            } else {
                stageNeed += Band(child);
            }
        }
    }
    const float need = Band(Find("topbar")) + stageNeed + Band(Find("dock"));
    const float height = _root->LocalBound().Height;
    if (!(height > 0) || !(need > 0)) return;
    // The need measured while tight is smaller, so comparing against it would switch the class
    // back and forth. The loose need is remembered instead: at need 800 and height 760 the screen
    // turns tight, and it loosens only from 800 up.
    if (_root->HasClass(kTight)) {
        if (height >= _looseHeight) _root->RemoveClass(kTight);
    } else if (height < need) {
        _looseHeight = need;
        _root->AddClass(kTight);
    }
}

void DiceRollingScreen::FitDice()
{
    Element* row = Find("dice");
    if (row == nullptr || !_dice[0]) return;
    const auto s = row->Resolved();
    const Platform::Ui::Rect box = row->LocalBound();
    const float width = box.Width - Positive(s.PaddingLeft()) - Positive(s.PaddingRight());
    const float height = box.Height - Positive(s.PaddingTop()) - Positive(s.PaddingBottom());
    const auto die = _dice[0]->Resolved();
    // The mean of the left and right margins, taken from the first die to stand for all of them.
    const float gutter = (die.MarginLeft() + die.MarginRight()) / 2;
    const float pointWidth = _point ? _point->LocalBound().Width : 0.0f;
    if (!(height > 0) || !(width > 0) || !std::isfinite(width) || !std::isfinite(height)) return;
    const float w = width - std::max(std::isfinite(pointWidth) ? pointWidth : 0.0f, 0.0f) -
                    std::max(gutter, 0.0f) * 2 * DieCount;
    if (!(w > 0)) return;
    // Height and width both limit the size. A width of 400 less a point of 20 and gutters of 5 on
    // both sides of four dice leaves 340; at an aspect of 0.8 that allows 106.25, floored to 106.
    const float h = std::floor(std::min(height, w / (DieCount * PercentileDieElement::Aspect)));
    // Changes below one unit are dropped, since resizing the dice alters the layout and can raise
    // the geometry event again.
    if (!(h > 0) || std::abs(h - _dieHeight) < 1) return;
    _dieHeight = h;
    for (auto& d : _dice)
        d->Fit(h);
    if (_point) _point->Style().SetFontSize(0.3f * h);
}

// ---- inspection

void DiceRollingScreen::ProbeBuild(const std::shared_ptr<Element>& root)
{
    if (!root) return;
    // Follows OnEnable up to the motion tokens but never calls StartTable, so no client is made
    // and no balance, history or price is requested.
    _life.Renew();
    Build(*root);
    SetReducedMotion(false);
}

void DiceRollingScreen::ProbeSelect(std::string_view mode, int32_t hundredths)
{
    // Mode first, so the hundredths are clamped to the range of the mode asked for.
    SetMode(mode);
    SetTarget(hundredths, true);
}

std::vector<std::string> DiceRollingScreen::ProbeMissingElements() const
{
    std::vector<std::string> missing;
    for (const std::string_view name : {"topbar",
                                        "stage",
                                        "machine",
                                        "arena",
                                        "floor",
                                        "dock",
                                        "dice",
                                        "readout",
                                        "verdict",
                                        "sparks",
                                        "wash",
                                        "slip",
                                        "rail",
                                        "marker",
                                        "history-strip-items",
                                        "social",
                                        "details",
                                        "price",
                                        "profit",
                                        "chance",
                                        "boundary",
                                        "zone-label",
                                        "legend-note",
                                        "quote-chance",
                                        "quote-price",
                                        "target-amount",
                                        "marker-label",
                                        "roll-value",
                                        "status",
                                        "rest-note",
                                        "verdict-glyph",
                                        "verdict-label",
                                        "settle-amount",
                                        "balance-amount",
                                        "slip-amount",
                                        "slip-hint",
                                        "slip-error",
                                        "slip-action-label",
                                        "slip-action-value",
                                        "history-strip-empty",
                                        "social-text",
                                        "tally-record",
                                        "tally-streak",
                                        "slip-action",
                                        "slip-minus",
                                        "slip-plus",
                                        "slip-half",
                                        "slip-double",
                                        "slip-plus100",
                                        "slip-max",
                                        "target-minus",
                                        "target-plus",
                                        "mode-under",
                                        "mode-over",
                                        "details-open",
                                        "details-close",
                                        "fair"})
        if (Find(name) == nullptr) missing.emplace_back(name);
    // The dice, the point and the rail art are made in code and have no layout name, so they are
    // checked through their members and reported under names of their own.
    for (int32_t i = 0; i < DieCount; ++i) {
        if (!_dice[static_cast<std::size_t>(i)]) missing.push_back("die-" + std::to_string(i));
        if (i == 1 && !_point) missing.emplace_back("dice-point");
    }
    if (!_rail) missing.emplace_back("rail-art");
    return missing;
}

int32_t DiceRollingScreen::ProbeDieDigit(int32_t index) const
{
    // -2 means there is no such die, distinct from the -1 that ShowDigits passes for a blank one.
    if (index < 0 || index >= DieCount || !_dice[static_cast<std::size_t>(index)]) return -2;
    return _dice[static_cast<std::size_t>(index)]->Value();
}

std::string DiceRollingScreen::ProbeDieState(int32_t index) const
{
    if (index < 0 || index >= DieCount || !_dice[static_cast<std::size_t>(index)]) return {};
    std::string words;
    for (const std::string_view cls : {"is-tumbling", "is-landing", "is-landed", "is-won", "is-lost"}) {
        if (!_dice[static_cast<std::size_t>(index)]->HasClass(cls)) continue;
        if (!words.empty()) words += ' ';
        // Drops the leading "is-", so a die with "is-landed" and "is-won" reads "landed won".
        words += cls.substr(3);
    }
    return words;
}

std::optional<std::string> DiceRollingScreen::ProbeText(std::string_view name) const
{
    const Label* label = FindLabel(name);
    // None means the label does not exist; a label that is present but blank gives an empty text.
    if (label == nullptr) return std::nullopt;
    return label->Text();
}

bool DiceRollingScreen::ProbeVerdictShown() const
{
    const Element* verdict = Find("verdict");
    return verdict != nullptr && verdict->HasClass(kShown);
}

int32_t DiceRollingScreen::ProbeRailCount() const
{
    const Element* strip = Find("history-strip-items");
    // -1 stands for a missing strip, while 0 is a strip without chips.
    return strip != nullptr ? static_cast<int32_t>(strip->ChildCount()) : -1;
}

int32_t DiceRollingScreen::ProbeRailLanded() const
{
    return _rail ? _rail->Landed() : -2;
}

} // namespace Casino::Games::DiceRolling
