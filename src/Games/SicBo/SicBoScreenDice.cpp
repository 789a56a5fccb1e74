// The dice half of the table: the example roll at rest, the tumble with its rising rattle, the
// staggered landing, the total and its verdict, the recent totals and the dice's size.
#include "Games/SicBo/SicBoScreen.h"

#include "Feel/Motion/MotionTokens.h"
#include "Feel/Sound/GameSound.h"
#include "Games/SicBo/SbBasinElement.h"
#include "Games/SicBo/SbDie.h"
#include "Platform/Ui/Controls/Label.h"
#include "Platform/Ui/Events/Events.h"
#include "Platform/Ui/Style/ResolvedStyle.h"
#include "Platform/Ui/Tree/Element.h"

#include <algorithm>
#include <cmath>

namespace Casino::Games::SicBo {

using Client::Feel::GameSound;
using Client::Feel::HapticStrength;
using Platform::Ui::Element;

namespace {

// Carries a roll from tumble to readout as a chain of delayed steps: StartTumble schedules
// LandDice, which lands the dice one after another and ends in FinishRoll, where the total, the
// history mark and any held settlement appear. ShowRollImmediately jumps straight to the result.
// Each delayed step carries the value _rollGeneration had when its tumble began and stops if it
// has moved on. _resting tells the example faces from a real roll, which decides what a reset
// leaves on the felt.
constexpr std::string_view kToneClasses[] = {"is-pending", "is-small", "is-triple", "is-big"};
// A total of 10 is small and 11 is big. Users of this bound test for a triple first, so 4-4-4 with
// its 12 counts as a triple and not as big.
constexpr int kBigFrom = 11;
// The history's first child is the layout's caption; the marks follow it.
constexpr std::size_t kCaptionChildren = 1;

} // namespace

void SicBoScreen::BindDice()
{
    if (auto* basin = _root->Q<Element>("basin")) {
        auto ring = std::make_shared<SbBasinElement>();
        ring->AddClass("sb__ring");
        basin->Insert(0, ring);
        // The dice are sized from the room the layout gives them, so they are fitted again
        // whenever the basin's geometry changes.
        basin->RegisterCallback<Platform::Ui::GeometryChangedEvent>(
            _life.Bind([this](Platform::Ui::GeometryChangedEvent&) { FitDice(); }));
    }
    _dice = _root->Q<Element>("dice");
    _dieFit = _root->Q<Element>("die-fit");
    _dieA = std::make_unique<SbDie>(_root->Q<Element>("die-a"));
    _dieB = std::make_unique<SbDie>(_root->Q<Element>("die-b"));
    _dieC = std::make_unique<SbDie>(_root->Q<Element>("die-c"));
    // Must follow the creation of the dice, because it returns at once while the first die is
    // missing or unbound.
    ShowRestState();
}

void SicBoScreen::AllDice(const std::function<void(SbDie&)>& fn)
{
    // The order A, B, C matters: callers hand out faces and starting phases by counting calls.
    for (SbDie* die : {_dieA.get(), _dieB.get(), _dieC.get()})
        if (die != nullptr) fn(*die);
}

void SicBoScreen::After(int64_t ms, std::function<void()> fn)
{
    if (_root == nullptr) return;
    // The wait is raised to at least 1 ms, so a zero or negative delay is still scheduled with a
    // positive one.
    _root->Schedule().Execute(_life.Bind(std::move(fn))).StartingIn(std::max<int64_t>(1, ms));
}

int64_t SicBoScreen::StaggerMs() const
{
    return _flow.FastMs();
}

// --- rest and reset

void SicBoScreen::ShowRestState()
{
    if (_flow.RevealRunning() || !_dieA || !_dieA->IsBound()) return;
    // A face while not resting belongs to a real roll, which the example must not overwrite.
    if (!_resting && _dieA->Face() >= 1) return;
    _resting = true;
    const int32_t faces[] = {kRestExampleA, kRestExampleB, kRestExampleC};
    int i = 0;
    AllDice([&](SbDie& die) {
        die.SetTriple(false);
        die.SetFace(faces[i++]);
        die.GoStale();
    });
    if (_total != nullptr) {
        SetTotalTone({});
        _total->RemoveClass("is-stale");
        _total->AddClass("is-example");
    }
    // The example faces get no total, so their sum of 11 cannot be read as a result.
    if (_totalValue != nullptr) _totalValue->SetText("");
    if (_totalVerdict != nullptr) _totalVerdict->SetText(std::string(kRestVerdict));
}

void SicBoScreen::ClearRestState()
{
    if (!_resting) return;
    // Leaving this set would make ResetFelt treat the next real roll as the example. The faces
    // themselves stay until the caller replaces them.
    _resting = false;
    if (_total != nullptr) _total->RemoveClass("is-example");
    if (_totalVerdict != nullptr) _totalVerdict->SetText("");
}

void SicBoScreen::ResetFelt()
{
    StopDice();
    StopRattle();
    AllDice([](SbDie& die) { die.GoStale(); });
    SetTotalTone({});
    // A real roll keeps its faces and total, marked stale as the last roll; otherwise the felt
    // returns to the example.
    const bool realRoll = !_resting && _dieA && _dieA->Face() >= 1;
    if (realRoll) {
        if (_totalVerdict != nullptr) _totalVerdict->SetText("LAST ROLL");
        if (_total != nullptr) _total->AddClass("is-stale");
        return;
    }
    if (_totalVerdict != nullptr) _totalVerdict->SetText("");
    // The dash remains only if ShowRestState below cannot show the example; otherwise it blanks
    // this text.
    if (_totalValue != nullptr) _totalValue->SetText("\u2014");
    if (_total != nullptr) _total->RemoveClass("is-stale");
    ShowRestState();
}

// --- the roll

void SicBoScreen::StartTumble()
{
    ClearRestState();
    _flow.SetRevealRunning(true);
    // Advancing the number cancels the pending steps of an earlier tumble without having to find
    // their timers.
    const uint64_t generation = ++_rollGeneration;
    const int64_t cadence = _flow.InstantMs();
    int32_t phase = 0;
    AllDice([&](SbDie& die) {
        die.Wake();
        die.StartRoll(cadence, phase);
        // The dice start at phases 0, 2 and 4, so they do not tumble in step.
        phase += 2;
    });
    if (_total != nullptr) {
        SetTotalTone({});
        _total->RemoveClass("is-stale");
        _total->AddClass("is-pending");
    }
    if (_totalValue != nullptr) _totalValue->SetText("\u2014");
    if (_totalVerdict != nullptr) _totalVerdict->SetText("ROLLING");
    StartRattle();
    After(_flow.RevealMs(), [this, generation] { LandDice(generation); });
}

void SicBoScreen::LandDice(uint64_t generation)
{
    if (generation != _rollGeneration) return;
    StopDice();
    // With no outcome when the tumble time is up there is no face to land on, so the chain ends
    // here without reaching FinishRoll.
    if (!_outcome.IsPresent()) {
        StopRattle();
        _flow.SetRevealRunning(false);
        AllDice([](SbDie& die) { die.GoStale(); });
        return;
    }
    const int64_t stagger = StaggerMs();
    // A stagger below 2 ms leaves no visible gap, so all three land together, without the knock's
    // sound or vibration.
    if (stagger < 2) {
        StopRattle();
        if (_dieA) _dieA->Land(_outcome.First, 0);
        if (_dieB) _dieB->Land(_outcome.Second, 0);
        if (_dieC) _dieC->Land(_outcome.Third, 0);
        FinishRoll(generation);
        return;
    }
    // With a stagger of 120 ms, the dice land at 0, 120 and 240 ms and FinishRoll runs at 360.
    // Each step tests the generation again because a new round can start between them. The rattle
    // lasts until the third die lands.
    if (_dieA) Knock(*_dieA, _outcome.First, HapticStrength::Light);
    After(stagger, [this, generation, stagger] {
        if (generation != _rollGeneration) return;
        if (_dieB) Knock(*_dieB, _outcome.Second, HapticStrength::Light);
        After(stagger, [this, generation, stagger] {
            if (generation != _rollGeneration) return;
            StopRattle();
            if (_dieC) Knock(*_dieC, _outcome.Third, HapticStrength::Medium);
            After(stagger, [this, generation] { FinishRoll(generation); });
        });
    });
}

void SicBoScreen::Knock(SbDie& die, int32_t face, HapticStrength strength)
{
    die.Land(face, StaggerMs());
    _context.Feel().Play(GameSound::BetTick, kDieKnockLevel);
    _context.Feel().Vibrate(strength, 1);
}

void SicBoScreen::FinishRoll(uint64_t generation)
{
    if (generation != _rollGeneration) return;
    StopRattle();
    // The callback gets its own copy, so a later change to _outcome cannot alter what this roll
    // writes.
    const SbOutcome outcome = _outcome;
    _flow.EndReveal(
        [this, outcome] {
            AllDice([&](SbDie& die) { die.SetTriple(outcome.IsTriple); });
            WriteTotal(outcome);
            PushHistory(outcome);
        },
        [this](const Models::RoundSettledEvent& held) { PresentSettlement(held); });
}

void SicBoScreen::StartRattle()
{
    // Ends any earlier loop and timer first, so two timers never tune the sound at once.
    StopRattle();
    _rattleMs = 0;
    _context.Feel().StartLoop(GameSound::Rising, kRattlePitchFloor, kRattleVolumeFloor);
    if (_root == nullptr) return;
    const float reveal = static_cast<float>(_flow.RevealMs());
    _rattle =
        _root->Schedule()
            .Execute(_life.Bind([this, reveal](const Platform::Ui::TimerState& state) {
                // A tick that reports no elapsed time counts as the nominal 40 ms, so the rise
                // does not stall.
                _rattleMs +=
                    state.DeltaMs < 1 ? static_cast<float>(kRattleTickMs) : static_cast<float>(state.DeltaMs);
                // Progress is held to 0..1, so a late tick stays at the ceiling. Halfway through,
                // at 800 of 1600 ms, the pitch is 0.97 and the volume 0.32.
                const float b = std::clamp(_rattleMs / reveal, 0.0f, 1.0f);
                _context.Feel().TuneLoop(kRattlePitchFloor + (kRattlePitchCeil - kRattlePitchFloor) * b,
                                         kRattleVolumeFloor + (kRattleVolumeCeil - kRattleVolumeFloor) * b);
            }))
            .StartingIn(kRattleTickMs)
            .Every(kRattleTickMs);
}

void SicBoScreen::StopRattle()
{
    // Read before Cancel, which ends the item. The loop is stopped only if the timer was active,
    // so the repeated calls from LandDice and FinishRoll do no extra work.
    const bool running = _rattle.IsActive();
    _rattle.Cancel();
    _rattle = Platform::Ui::ScheduledItem{nullptr};
    if (running) _context.Feel().StopLoop();
}

void SicBoScreen::StopDice()
{
    AllDice([](SbDie& die) { die.StopRoll(); });
}

void SicBoScreen::ShowRollImmediately(const SbOutcome& outcome)
{
    ClearRestState();
    // Makes the steps still scheduled for a running tumble do nothing, so they cannot land dice
    // over this result.
    ++_rollGeneration;
    StopDice();
    StopRattle();
    const int32_t faces[] = {outcome.First, outcome.Second, outcome.Third};
    int i = 0;
    AllDice([&](SbDie& die) {
        die.Wake();
        die.SetFace(faces[i++]);
        die.SetTriple(outcome.IsTriple);
    });
    // WriteTotal replaces only the tone classes, and the stale mark is not one of them.
    if (_total != nullptr) _total->RemoveClass("is-stale");
    WriteTotal(outcome);
    // A roll laid at once ends any tumble; a settlement it held is shown now.
    _flow.EndReveal({}, [this](const Models::RoundSettledEvent& held) { PresentSettlement(held); });
}

// --- the readout

std::string SicBoScreen::VerdictOf(const SbOutcome& outcome)
{
    if (outcome.IsTriple) return "TRIPLE";
    // 3-4-5 totals 12 and reads BIG and EVEN; 2-3-4 totals 9 and reads SMALL and ODD.
    return std::string(outcome.Total >= kBigFrom ? "BIG" : "SMALL") + std::string(kVerdictSeparator) +
           (outcome.Total % 2 != 0 ? "ODD" : "EVEN");
}

void SicBoScreen::WriteTotal(const SbOutcome& outcome)
{
    if (_totalValue != nullptr) _totalValue->SetText(std::to_string(outcome.Total));
    if (_totalVerdict != nullptr) _totalVerdict->SetText(VerdictOf(outcome));
    SetTotalTone(outcome.IsTriple ? "is-triple" : outcome.Total >= kBigFrom ? "is-big" : "is-small");
}

void SicBoScreen::SetTotalTone(std::string_view tone)
{
    if (_total == nullptr) return;
    // Clearing all the tones first keeps at most one on the total; an empty tone leaves none. This
    // also drops the pending mark, so StartTumble adds that one after calling here.
    for (const std::string_view each : kToneClasses)
        _total->RemoveClass(each);
    if (!tone.empty()) _total->AddClass(tone);
}

void SicBoScreen::PushHistory(const SbOutcome& outcome)
{
    if (_history == nullptr) return;
    auto mark = std::make_shared<Element>();
    mark->AddClass("sb__history-item");
    mark->AddClass(outcome.IsTriple           ? "sb__history-item--triple"
                   : outcome.Total < kBigFrom ? "sb__history-item--small"
                                              : "sb__history-item--big");
    mark->SetPickingMode(Platform::Ui::PickingMode::Ignore);
    auto glyph = std::make_shared<Platform::Ui::Label>();
    glyph->AddClass("sb__history-glyph");
    glyph->SetText(std::to_string(outcome.Total));
    glyph->SetPickingMode(Platform::Ui::PickingMode::Ignore);
    mark->Add(glyph);
    _history->Add(mark);
    // Six children are allowed, the caption and five marks. New marks go on the end, so the one at
    // index 1 is the oldest and is dropped first.
    while (_history->ChildCount() > kCaptionChildren + kMarksShown)
        _history->RemoveAt(kCaptionChildren);
}

// --- fitting

std::optional<float> SicBoScreen::DieSideFor(float width, float height, float gap, float smallest,
                                             float largest)
{
    // Written as negated comparisons so that NaN sizes are rejected too.
    if (!(width > 0) || !(height > 0) || !(smallest > 0)) return std::nullopt;
    if (!(largest > 0)) largest = smallest;
    // For a 320 x 90 row with gap 10 and bounds 40..96, the width gives 100 and the height cuts it
    // to 90. The smallest side is applied after the height, so in a very low row a die may be
    // taller than the row.
    float side = (width - 2 * gap) / 3;
    side = std::min(side, height);
    side = std::max(side, smallest);
    side = std::min(side, largest);
    return side;
}

void SicBoScreen::FitDice()
{
    if (_dice == nullptr || _dieFit == nullptr) return;
    // The hidden bounds live in the layout: this element's height is the smallest side, its
    // maximum height the largest, and its left margin the gap.
    const auto probe = _dieFit->Resolved();
    const float smallest = probe.Height();
    float largest = probe.MaxHeight();
    if (!(largest > 0)) largest = smallest;
    const Platform::Ui::Rect box = _dice->ContentRect();
    const std::optional<float> side =
        DieSideFor(box.Width, box.Height, probe.MarginLeft(), smallest, largest);
    if (!side) return;
    // NaN means no size was ever set, so the first fit always applies. After that, changes under
    // half a unit are ignored: 90 to 90.3 keeps the old side.
    if (!std::isnan(_dieSide) && std::fabs(_dieSide - *side) < 0.5f) return;
    _dieSide = *side;
    AllDice([&](SbDie& die) { die.SetSide(*side); });
}

} // namespace Casino::Games::SicBo
