// What every readout, button and class shows of the screen's state, the difficulty chips, the
// stats panel with its fit, the trend and social rails, and the probes.
#include "App/Frame/OpenPlay.h"
#include "Feel/Money/Money.h"
#include "GameKit/Framework/StakeSlip.h"
#include "Games/Pump/PumpBalloonElement.h"
#include "Games/Pump/PumpDifficulties.h"
#include "Games/Pump/PumpLadderElement.h"
#include "Games/Pump/PumpScreen.h"
#include "Platform/Core/ArgumentException.h"
#include "Platform/Ui/Controls/Button.h"
#include "Platform/Ui/Controls/Label.h"
#include "Platform/Ui/Style/StyleValues.h"

#include <algorithm>
#include <cmath>

namespace Casino::Games::Pump {

using Platform::Decimal;
using Platform::Ui::Button;
using Platform::Ui::Element;
using Platform::Ui::Label;
using Money = Client::Feel::Money;

namespace {

constexpr std::string_view kShownClass = "is-shown";
constexpr std::string_view kEmptyClass = "is-empty";
constexpr std::string_view kPlayingClass = "is-playing";
constexpr std::string_view kHiddenClass = "is-hidden";
constexpr std::string_view kOpenClass = "is-open";
constexpr std::string_view kTightClass = "is-tight";
constexpr std::string_view kSelectedClass = "is-selected";
// A chip's element name is this prefix plus its key. BuildDifficulties, Render and the chip probes
// each put the name together themselves, so all of them must keep to the same form.
constexpr std::string_view kChipPrefix = "difficulty-";
constexpr std::string_view kTimes = "\u00d7";
constexpr std::string_view kNone = "\u2014";

std::shared_ptr<Label> PlainLabel(std::string text, std::initializer_list<std::string_view> classes)
{
    auto label = std::make_shared<Label>(std::move(text));
    for (std::string_view cls : classes)
        label->AddClass(cls);
    // The label leaves picking to what lies around it, so a press on a chip's text counts for the
    // chip's button.
    label->SetPickingMode(Platform::Ui::PickingMode::Ignore);
    return label;
}

// A finite, positive laid-out length, else 0.
float Length(float value)
{
    // Layout can report NaN or infinity for what has not been measured; folding those and
    // negatives into 0 lets callers test for "no measurement" with one comparison.
    return std::isfinite(value) && value > 0 ? value : 0.0f;
}

} // namespace

// ---- render

void PumpScreen::Render()
{
    // Everything below is derived from the fields on each call, so callers change the state first
    // and then render; repeating the call with the same state shows the same texts and classes.
    const bool open = _state == PumpBetState::Open;
    const int32_t length = LadderLength();
    SetText("slip-amount", Money::ToDisplay(_stake));
    SetText("slip-hint", _context.Amounts().BalanceLine(ShownBalance()));
    const PumpDifficultyInfo& row = PumpDifficulties::Find(_difficulty);
    ApplyPhaseClass(open);
    // The odds line is only the resting text: it gives way to an open bet and to a status marked
    // sticky, which would otherwise be overwritten by the next render.
    if (!open && FindLabel("status") != nullptr && !_statusIsSticky) {
        SetStatus("UP TO " + std::to_string(row.MaxPumps) + " PUMPS \u00b7 1 IN " +
                  std::to_string(row.BurstIn) + " EACH");
    }
    // Practice credits are no open play the exit has to warn about.
    if (open && !_context.OnDemo())
        App::OpenPlay::Opened(kSlug);
    else
        App::OpenPlay::Closed(kSlug);

    // A finished run keeps its count while _pumps is above 0: three pumps on a ladder of 20 still
    // read "3 OF 20 PUMPS" after the end. With no open bet and no pumps the text is cleared.
    SetText("pumps",
            open || _pumps > 0 ? std::to_string(_pumps) + " OF " + std::to_string(length) + " PUMPS" : "");
    // The next multiplier is wire text that may be empty, so it is tested before it is parsed.
    SetText("next-rung", open && !_nextMultiplier.empty()
                             ? Money::ToMultiplier(Money::Parse(_nextMultiplier)) + std::string(kTimes)
                             : std::string());
    SetText("pump-sub",
            open && _top >= 1 ? "rung " + std::to_string(_pumps + 1) + " of " + std::to_string(_top) : "");
    // The last rung is the top of the ladder. The ladder's own emptiness has to be tested first,
    // because back() on an empty vector is undefined.
    const bool topKnown = open && !_rungLadder.empty() && !_rungLadder.back().empty();
    SetText("ladder-top",
            topKnown ? Money::ToMultiplier(Money::Parse(_rungLadder.back())) + "\u00d7 TOP" : "");
    Mark("ladder-top", kEmptyClass, !topKnown);
    // Without an open bet both texts keep their old content and the line is marked empty instead.
    // Before the first pump the value shown is the stake itself, as there is nothing to cash out
    // yet.
    if (open) {
        SetText("bet-stake", _context.Amounts().Amount(_openStake));
        SetText("bet-value", _context.Amounts().Amount(_pumps > 0 ? CashOutValue() : _openStake));
    }
    Mark("betline", kEmptyClass, !open);
    Mark("footrail", kPlayingClass, open);
    // With a length of 20 and 3 pumps this reads 3 survived and 17 left; the clamp keeps the
    // remainder from going negative if the count ever passes the known length.
    SetText("survived", open ? std::to_string(_pumps) + " SURVIVED \u00b7 " +
                                   std::to_string(std::max(0, length - _pumps)) + " RUNGS LEFT"
                             : "");
    // This has to come before the slip is hidden on the next line: HoldDockHeight gives up once
    // the slip carries the hidden class. For the same reason later renders of the same open bet
    // leave the held height alone.
    if (open) HoldDockHeight();
    Mark("slip", kHiddenClass, open);
    Mark("pick", kPlayingClass, open);
    Mark("context", kPlayingClass, open);
    if (open) SetText("openline", std::string(row.Label) + " \u00b7 1 IN " + std::to_string(row.BurstIn));
    Mark("openline", kShownClass, open);
    Mark("controls", kHiddenClass, !open);
    if (Button* action = FindButton("slip-action")) {
        action->SetEnabled(!_busy && !open);
        SetText("slip-action-label", _context.Demo ? _context.Demo->ActionLabel("INFLATE") : "INFLATE");
        SetText("slip-action-value", _context.Amounts().Amount(_stake));
    }
    SetText("cash-value", open && _pumps > 0 ? _context.Amounts().Amount(CashOutValue()) : "");
    SetText("cash-label", open && _pumps < 1 ? "PUMP ONCE" : "CASH OUT");
    std::string cashSub;
    if (open) {
        // Both a missing first pump and a multiplier of zero or less keep the prompt, so the
        // button never offers to bank at nothing.
        cashSub = _pumps < 1 || _rung <= Decimal(0)
                      ? "one pump to arm"
                      : "bank it at " + Money::ToMultiplier(_rung) + std::string(kTimes);
    }
    SetText("cash-sub", cashSub);
    // A request in flight disables both actions, so a second press cannot start another one.
    // Cashing out also needs one pump, in step with the "PUMP ONCE" label above.
    Enable("pump-action", open && !_busy);
    Enable("cash-action", open && !_busy && _pumps > 0);
    Enable(Client::Framework::StakeSlip::kMinusName, !_busy && !open);
    Enable(Client::Framework::StakeSlip::kPlusName, !_busy && !open);
    for (const PumpDifficultyInfo& chip : PumpDifficulties::All) {
        Button* button = FindButton(std::string(kChipPrefix) + std::string(chip.Key));
        if (button == nullptr) continue;
        // The three looks exclude each other. With no open bet the chosen chip is selected; during
        // one it turns locked and the rest are hushed, while every chip is disabled.
        const bool selected = chip.Key == _difficulty;
        button->SetEnabled(!open && !_busy);
        button->EnableClass(kSelectedClass, !open && selected);
        button->EnableClass("is-locked", open && selected);
        button->EnableClass("is-hushed", open && !selected);
    }
}

// The controls take the slip's place at the slip's height, so the table over them keeps its size
// across the swap: shorter, the table grew at every bet and shrank at its end, each time a jump
// and a whole-screen draw. Read while the slip still shows; a bet resumed before the slip was ever
// laid out keeps the controls' own height.
void PumpScreen::HoldDockHeight()
{
    Element* slip = Find("slip");
    Element* controls = Find("controls");
    if (slip == nullptr || controls == nullptr || slip->HasClass(kHiddenClass)) return;
    const float height = slip->Layout().Height;
    // The negated comparison refuses zero and negative heights, and the finite test refuses NaN
    // and infinity, so an unmeasured slip never fixes the controls at a useless height.
    if (!std::isfinite(height) || !(height > 0)) return;
    controls->Style().SetHeight(Platform::Ui::Length::Px(height));
}

void PumpScreen::ApplyPhaseClass(bool open)
{
    if (!_root) return;
    // The order of PhaseClasses is a contract here: 0 is the resting default, 1 an open bet, 2 an
    // open bet with a request in flight, 3 a win and 4 a loss. Being busy without an open bet, as
    // while placing one, still gives 0.
    std::string_view phase = PhaseClasses[0];
    if (_state == PumpBetState::SettledWin)
        phase = PhaseClasses[3];
    else if (_state == PumpBetState::SettledLoss)
        phase = PhaseClasses[4];
    else if (open)
        phase = _busy ? PhaseClasses[2] : PhaseClasses[1];
    // Each class is switched on or off in turn, so the previous phase is dropped without having to
    // be remembered.
    for (std::string_view cls : PhaseClasses)
        _root->EnableClass(cls, cls == phase);
    // PaintLastClimb reads the phase back from the root's classes, so it must run after they are
    // set.
    PaintLastClimb();
}

void PumpScreen::PaintLastClimb()
{
    if (FindLabel("last-climb") == nullptr) return;
    // The line about the last run shows only in the resting phase. ShowTrends fills _lastText at
    // any time, and the text waits there until the phase returns.
    const bool shown = _root && _root->HasClass(PhaseClasses[0]) && !_lastText.empty();
    SetText("last-climb", shown ? _lastText : "");
    Mark("last-climb", kShownClass, shown);
}

// ---- the difficulty chips

void PumpScreen::BuildDifficulties()
{
    Element* holder = Find("difficulties");
    if (holder == nullptr) return;
    // Clearing first lets the chips be built again without doubling them in the holder.
    holder->Clear();
    for (std::size_t i = 0; i < PumpDifficulties::All.size(); ++i) {
        const PumpDifficultyInfo& row = PumpDifficulties::All[i];
        auto chip = std::make_shared<Button>();
        chip->SetName(std::string(kChipPrefix) + std::string(row.Key));
        chip->AddClass("pm-screen__difficulty");
        if (i + 1 == PumpDifficulties::All.size()) chip->AddClass("is-last");
        chip->Add(PlainLabel(std::string(row.Label), {"pm-screen__difficulty-label"}));
        chip->Add(PlainLabel("1 in " + std::to_string(row.BurstIn), {"pm-screen__difficulty-odds", "t-num"}));
        // The chip is held by the holder, which outlives the subscription kept with the screen.
        _subscriptions.push_back(
            chip->Clicked.Subscribe([this, key = std::string(row.Key)] { SetDifficulty(key); }));
        holder->Add(chip);
    }
}

// ---- the stats panel

void PumpScreen::ToggleContext()
{
    Element* context = Find("context");
    if (context == nullptr) return;
    // The class on the panel is the only record of whether it is open; the toggle's face is
    // derived from it afterwards.
    context->EnableClass(kOpenClass, !context->HasClass(kOpenClass));
    _context.Feel().LightPulse();
    SetContextToggleFace();
}

void PumpScreen::SetContextToggleFace()
{
    if (FindLabel("context-toggle-label") == nullptr) return;
    Element* context = Find("context");
    const bool open = context != nullptr && context->HasClass(kOpenClass);
    SetText("context-toggle-label", open ? "HIDE" : "STATS");
    Mark("context-toggle", kSelectedClass, open);
}

bool PumpScreen::ContextFitsIn(float floor, float table, float panel, bool tight)
{
    // A floor or panel without a usable height counts as fitting, so nothing is tightened on a
    // guess; the negated form catches NaN as well.
    if (!(floor > 0) || !(panel > 0)) return true;
    // A loose panel has already taken its height from the table; a tight one is reckoned to have
    // given it back, so that height comes off again. With a floor of 300 and a panel of 100, a
    // table of 280 does not fit and goes tight; grown to 380 it is still judged as 280 and stays
    // tight, which stops the two states from flipping at each layout.
    return floor <= table - (tight ? panel : 0.0f);
}

// The panel takes its height from the table; while the floor of the frame would not fit beside
// it, it goes tight, and it leaves tight once the floor fits with its measured height.
void PumpScreen::OnTableGeometry()
{
    Element* context = Find("context");
    Element* floor = Find("frame-floor");
    Element* table = Find("table");
    // During play the panel is left as it is, so its height in that state is never taken for its
    // normal one.
    if (context == nullptr || floor == nullptr || table == nullptr || context->HasClass(kPlayingClass))
        return;
    const bool tight = context->HasClass(kTightClass);
    // Only the loose panel shows its full height. While tight, the last good measurement is kept,
    // since that is what the panel would need again on loosening.
    if (!tight) {
        const float measured = Length(context->Resolved().Height()) + Length(context->Resolved().MarginTop());
        if (measured > 0) _contextHeight = measured;
    }
    const float f = Length(floor->Resolved().Height());
    const float t = Length(table->Resolved().Height());
    const float c = _contextHeight;
    // With no floor or no known panel height there is nothing to compare. Leaving the tight state
    // also lets the panel be measured on a later pass.
    if (f <= 0 || c <= 0) {
        context->RemoveClass(kTightClass);
        return;
    }
    const bool fits = ContextFitsIn(f, t, c, tight);
    if (!tight && !fits) context->AddClass(kTightClass);
    if (tight && fits) context->RemoveClass(kTightClass);
}

// ---- the rails

void PumpScreen::RequestTrends()
{
    if (!_client || Find("history") == nullptr) return;
    _trends.Refresh();
}

void PumpScreen::RequestSocial()
{
    if (!_client || Find("social-rail") == nullptr) return;
    _client->RecentWins(
        Guard<std::vector<PumpSocialWin>>([this](std::vector<PumpSocialWin> wins) { ShowSocial(wins); }));
}

void PumpScreen::ShowTrends(const std::vector<PumpPastBet>& past)
{
    Element* rail = Find("history");
    if (rail == nullptr) return;
    rail->Clear();
    // The text is rebuilt from the first entry below; if the list is empty or that entry has
    // neither a multiplier nor a burst, it stays empty and PaintLastClimb shows nothing.
    _lastText.clear();
    int32_t count = 0;
    int32_t bursts = 0;
    int32_t items = 0;
    for (std::size_t i = 0; i < past.size(); ++i) {
        const PumpPastBet& bet = past[i];
        // The burst rate covers the whole list but only the current difficulty, while the rail
        // shows the first TrendShown runs of any difficulty. The loop therefore goes on after the
        // rail is full.
        if (bet.Difficulty == _difficulty) {
            ++count;
            if (bet.BurstAt > 0) ++bursts;
        }
        const bool wonWithMultiplier = bet.Won && !bet.Multiplier.empty();
        const std::string multiplier =
            wonWithMultiplier ? Money::ToMultiplier(Money::Parse(bet.Multiplier)) : std::string();
        if (i < static_cast<std::size_t>(TrendShown)) {
            auto item = std::make_shared<Element>();
            item->AddClass("pm-screen__history-item");
            item->AddClass(bet.Won ? "is-won" : "is-lost");
            item->SetPickingMode(Platform::Ui::PickingMode::Ignore);
            // A win with a multiplier shows it, a run that burst on pump 4 shows "BURST 4", and a
            // run with neither shows a dash. A win without multiplier text falls through to the
            // later cases.
            std::string text = wonWithMultiplier  ? multiplier + std::string(kTimes)
                               : bet.BurstAt >= 1 ? "BURST " + std::to_string(bet.BurstAt)
                                                  : std::string(kNone);
            item->Add(PlainLabel(std::move(text), {"pm-screen__history-value"}));
            rail->Add(item);
            ++items;
        }
        // The first entry is taken as the latest run, so the list has to arrive newest first.
        if (i == 0) {
            if (wonWithMultiplier)
                _lastText = "LAST \u00b7 " + multiplier + "\u00d7 TAKEN";
            else if (bet.BurstAt >= 1)
                _lastText = "LAST \u00b7 BURST ON PUMP " + std::to_string(bet.BurstAt);
        }
    }
    Mark("trends", kEmptyClass, items == 0);
    PaintLastClimb();
    // With no run of this difficulty the rate is marked empty rather than written as "0 / 0";
    // three bursts in eight runs read "3 / 8 burst".
    if (count == 0) {
        Mark("burst-rate", kEmptyClass, true);
    } else {
        SetText("burst-rate", std::to_string(bursts) + " / " + std::to_string(count) + " burst");
        Mark("burst-rate", kEmptyClass, false);
    }
}

void PumpScreen::ShowSocial(const std::vector<PumpSocialWin>& wins)
{
    Element* rail = Find("social-rail");
    if (rail == nullptr) return;
    rail->Clear();
    int32_t items = 0;
    for (const PumpSocialWin& win : wins) {
        // The limit counts rows added, not wins read, so entries skipped for an empty payout do
        // not use up places.
        if (items >= SocialLength) break;
        if (win.Payout.empty()) continue;
        auto item = std::make_shared<Element>();
        item->AddClass("pm-screen__social-item");
        item->SetPickingMode(Platform::Ui::PickingMode::Ignore);
        item->Add(PlainLabel(win.Name, {"pm-screen__social-name"}));
        item->Add(
            PlainLabel(_context.Amounts().Feed(win.Payout, win.Currency), {"pm-screen__social-amount"}));
        rail->Add(item);
        ++items;
    }
    Mark("social", kEmptyClass, items == 0);
}

// ---- probes

void PumpScreen::ProbeBuild(Element* root)
{
    if (root == nullptr) throw Platform::ArgumentException("root");
    _root = root->Self();
    // The order matters from here: the chips must exist before Render, which finds them by name to
    // set their state and skips the ones it cannot find.
    _life.Renew();
    Bind();
    BuildDifficulties();
    ResetBalloon();
    Render();
}

void PumpScreen::ProbeOpen(const std::string& betId, const std::string& stake,
                           const std::vector<std::string>& ladder, int32_t maxPumps, int32_t winCap,
                           int32_t step, const std::string& multiplier)
{
    PumpBetPlaced placed;
    placed.BetId = betId;
    placed.Stake = stake;
    placed.Ladder = ladder;
    placed.MaxPumps = maxPumps;
    placed.NMax = winCap;
    placed.Step = step;
    placed.Multiplier = multiplier;
    placed.Difficulty = _difficulty;
    // The ladder counts from 0, so the entry at the number of pumps made is the next rung: after 2
    // pumps it is ladder[2], the third. At the top, or for a negative step, FirstMultiplier stays
    // unset; the sign is tested before the cast, which would turn -1 into a huge index.
    if (step >= 0 && static_cast<std::size_t>(step) < ladder.size())
        placed.FirstMultiplier = ladder[static_cast<std::size_t>(step)];
    Opened(placed);
}

void PumpScreen::ProbePumped(const std::string& betId, int32_t pumps, const std::string& multiplier,
                             const std::string& nextMultiplier)
{
    PumpStepResult step;
    step.BetId = betId;
    step.Pumps = pumps;
    step.Multiplier = multiplier;
    step.NextMultiplier = nextMultiplier;
    step.State = PumpBetState::Open;
    ApplyStep(step);
}

void PumpScreen::ProbePumpedCarryingABoard(const std::string& betId, int32_t pumps,
                                           const std::string& multiplier, const std::string& nextMultiplier,
                                           std::vector<bool> board)
{
    PumpStepResult step;
    step.BetId = betId;
    step.Pumps = pumps;
    step.Multiplier = multiplier;
    step.NextMultiplier = nextMultiplier;
    step.State = PumpBetState::Open;
    step.Board = std::move(board);
    ApplyStep(step);
}

void PumpScreen::ProbeBurst(const std::string& betId, int32_t burstAt, std::vector<bool> board)
{
    PumpStepResult step;
    step.BetId = betId;
    // The pump that burst is not a survived one: a burst on pump 4 leaves 3.
    step.Pumps = burstAt - 1;
    step.Burst = true;
    step.BurstAt = burstAt;
    step.Multiplier = "0";
    step.Board = std::move(board);
    step.State = PumpBetState::SettledLoss;
    ApplyStep(step);
}

void PumpScreen::ProbeCashed(const std::string& betId, int32_t pumps, const std::string& multiplier,
                             const std::string& payout, bool forced, std::vector<bool> board)
{
    // Unlike the other step probes this one bypasses ApplyStep, so it checks the bet itself. The
    // empty test matters because an empty id would otherwise match when no bet is held.
    if (_betId.empty() || betId != _betId) return;
    PumpStepResult step;
    step.BetId = betId;
    step.Pumps = pumps;
    step.Multiplier = multiplier;
    step.Payout = payout;
    step.Forced = forced;
    step.Board = std::move(board);
    step.State = PumpBetState::SettledWin;
    // State, count and multiplier are set before the paints and before Cashed, so that these run
    // on the settled values.
    _state = PumpBetState::SettledWin;
    _pumps = pumps;
    _rung = Money::Parse(multiplier);
    PaintRungs();
    PaintBalloon();
    Cashed(step, forced);
}

std::string PumpScreen::ProbeText(std::string_view name) const
{
    // A missing label and an empty one both give an empty string; the two cannot be told apart
    // here.
    const Label* label = FindLabel(name);
    return label != nullptr ? label->Text() : std::string();
}

bool PumpScreen::ProbeHas(std::string_view name, std::string_view cls) const
{
    const Element* element = Find(name);
    return element != nullptr && element->HasClass(cls);
}

bool PumpScreen::ProbeEnabled(std::string_view name) const
{
    const Element* element = Find(name);
    return element != nullptr && element->EnabledSelf();
}

int32_t PumpScreen::ProbeChipCount() const
{
    int32_t count = 0;
    for (const PumpDifficultyInfo& row : PumpDifficulties::All)
        if (Find(std::string(kChipPrefix) + std::string(row.Key)) != nullptr) ++count;
    return count;
}

// Missing chips are not counted. During an open bet Render hushes all but the chosen chip, so the
// count drops to 1 when _difficulty matches a chip.
int32_t PumpScreen::ProbeChipsUnhushed() const
{
    int32_t count = 0;
    for (const PumpDifficultyInfo& row : PumpDifficulties::All)
        if (const Element* chip = Find(std::string(kChipPrefix) + std::string(row.Key)))
            if (!chip->HasClass("is-hushed")) ++count;
    return count;
}

std::string_view PumpScreen::ProbePhaseClass() const
{
    // The first matching class is returned; an empty view means there is no root yet or no phase
    // has been applied.
    if (_root)
        for (std::string_view cls : PhaseClasses)
            if (_root->HasClass(cls)) return cls;
    return {};
}

bool PumpScreen::ProbeBalloonMounted() const
{
    return _balloon && _balloon->Parent() != nullptr;
}

bool PumpScreen::ProbeLadderMounted() const
{
    return _ladderArt && _ladderArt->Parent() != nullptr;
}

namespace {

bool InFrame(const Element* element)
{
    // The walk starts at the parent, so an element named "frame" does not count as inside itself;
    // a null element gives false.
    for (const Element* up = element != nullptr ? element->Parent() : nullptr; up != nullptr;
         up = up->Parent())
        if (up->Name() == "frame") return true;
    return false;
}

} // namespace

bool PumpScreen::ProbeVerdictInFrame() const
{
    return InFrame(Find("verdict"));
}

bool PumpScreen::ProbeLadderInFrame() const
{
    return InFrame(_ladderArt.get());
}

bool PumpScreen::ProbeHasBurstWash() const
{
    return Find("burst-wash") != nullptr;
}

PumpArtPhase PumpScreen::ProbeBalloonPhase() const
{
    // Without a balloon the probes answer with resting values, so Idle or 0 does not prove that
    // one exists; ProbeBalloonMounted tells that.
    return _balloon ? _balloon->Phase() : PumpArtPhase::Idle;
}

float PumpScreen::ProbeBalloonFill() const
{
    return _balloon ? _balloon->Fill() : 0.0f;
}

float PumpScreen::ProbeBalloonStrain() const
{
    return _balloon ? _balloon->Strain() : 0.0f;
}

float PumpScreen::ProbeBalloonBurst() const
{
    return _balloon ? _balloon->BurstProgress() : 0.0f;
}

int32_t PumpScreen::ProbeLadderSlots() const
{
    return _ladderArt ? _ladderArt->SlotCount() : 0;
}

int32_t PumpScreen::ProbeLadderBurstAt() const
{
    // As with the other ladder probes, a missing ladder gives the neutral answer, here 0.
    return _ladderArt ? _ladderArt->DisclosedBurstAt() : 0;
}

bool PumpScreen::ProbeLadderDisclosed() const
{
    return _ladderArt && _ladderArt->HasDisclosure();
}

bool PumpScreen::ProbeLadderEmpty() const
{
    return _ladderArt && _ladderArt->HasClass(kEmptyClass);
}

} // namespace Casino::Games::Pump
