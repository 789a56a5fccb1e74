// The Dream Catcher screen's wheel: its assembly from the show kit's wheel, the rim labels, the
// bezel and the stage lanterns, and the reveal that lands the chain step by step.
#include "Games/DreamCatcher/DreamCatcherScreen.h"

#include "GameArt/Wheels/WheelElement.h"
#include "GameArt/Wheels/WheelSpin.h"
#include "GameKit/GameShows/ShowWheel.h"
#include "GameKit/Rounds/SquareFit.h"
#include "Games/DreamCatcher/DcBezelElement.h"
#include "Games/DreamCatcher/DcBoard.h"
#include "Games/DreamCatcher/DcWheel.h"
#include "Games/DreamCatcher/LanternArt.h"
#include "Platform/Ui/Controls/Label.h"
#include "Platform/Ui/Events/Events.h"
#include "Platform/Ui/Tree/Element.h"

namespace Casino::Games::DreamCatcher {

using Client::Feel::GameSound;
using Platform::Ui::Element;

// Returns with nothing built when the layout has no wheel-stack; the reveal code checks _wheel and
// _spin before using them, so a round still plays out without them. The order matters:
// BuildRimLabels dereferences _wheel and MakeSpin takes it too, so both come after Make.
void DreamCatcherScreen::BuildWheel()
{
    Element* stack = _root->Q<Element>("wheel-stack");
    if (stack == nullptr) return;
    _wheel =
        GameShows::ShowWheel::Make({"dc__wheel", DcWheel::InkClass(), DcWheel::RimInk(), kBandInner, {}});
    BuildRimLabels();
    // The wheel goes in as the first child and the bezel as the second, ahead of whatever the
    // layout already put in the stack.
    stack->Insert(0, _wheel);
    stack->Insert(1, std::make_shared<DcBezelElement>());
    _spin = GameShows::ShowWheel::MakeSpin(_wheel, _root->Self(), kSegments, _life.Bind([this] {
        _context.Feel().Play(GameSound::BetTick, kPawlVolume);
    }));
    _spin->SettleWobbleDeg = kSettleWobbleDeg;
    Rounds::SquareFit::Bind(_root->Q<Element>("wheel-frame"), stack);
}

void DreamCatcherScreen::BuildRimLabels()
{
    _rimLabels = GameShows::ShowWheel::AddRimLabels(
        *_wheel, "show-wheel__rim-labels", "show-wheel__rim-spoke", kSegments,
        [](int32_t i) -> std::optional<GameShows::ShowWheel::RimMark> {
            // A segment with no key, or an empty one, gets no mark. Otherwise the key also becomes
            // a class, so n40 would give dc__rim-mark--n40.
            const auto key = DcWheel::At(i);
            if (!key || key->empty()) return std::nullopt;
            const bool multiplier = DcWheel::IsMultiplier(*key);
            GameShows::ShowWheel::RimMark mark{
                multiplier ? DcBoard::MultiplierLabel(*key) : DcChainReplay::NumberLabel(*key),
                {"show-wheel__rim-mark", "dc__rim-mark", "dc__rim-mark--" + std::string(*key)}};
            if (multiplier) mark.Classes.emplace_back("dc__rim-mark--mult");
            return mark;
        });
}

void DreamCatcherScreen::BuildStageArt()
{
    Element* stage = _root->Q<Element>("stage");
    // An existing lantern means the art is already in place, so a second call adds no second pair.
    if (stage == nullptr || stage->Q<Element>({}, "dc__lantern") != nullptr) return;
    stage->Insert(0, LanternArt::NewLabel(DcMark::Lantern, {"dc__lantern", "dc__lantern--l"}));
    stage->Insert(1, LanternArt::NewLabel(DcMark::Lantern, {"dc__lantern", "dc__lantern--r"}));
}

// --- the reveal

void DreamCatcherScreen::ReplayStep()
{
    // _replay decides what comes next; a landing goes on to OnStepLanded, which either schedules
    // this method again or ends the reveal.
    const DcReplayNext next = _replay->ReplayStep();
    if (next.What == DcReplayNext::Kind::Idle) return;
    if (next.What == DcReplayNext::Kind::Finish) {
        FinishReveal();
        return;
    }
    const DcLanding& landing = next.Landing;
    // The target segment shows while the wheel lands on it.
    if (_wheel) {
        _wheel->Mark(0, landing.Position);
        _wheel->ClearRecalls();
    }
    // With no time to spin, or no spin object, the wheel snaps and the landing is reported within
    // the same call, so the chain advances either way.
    if (landing.DurationMs > 0 && _spin) {
        _context.Feel().TuneLoop(kLandingBedPitch, kSpinBedVolume);
        // The callback copies step and key, because landing refers into next, which is gone once
        // this method returns.
        _spin->LandOn(
            landing.Position, kSegments, landing.DurationMs,
            _life.Bind([this, step = landing.Step, key = landing.Key] { OnStepLanded(step, key); }));
        return;
    }
    _context.Feel().StopLoop();
    if (_spin) _spin->SnapTo(landing.Position, kSegments);
    OnStepLanded(landing.Step, landing.Key);
}

// A multiplier keeps the chain going: it restarts the rising loop and books the next ReplayStep
// after PauseMs. Any other landing is the last one: it marks the wheel, stops the loop, lights the
// cells and finishes.
void DreamCatcherScreen::OnStepLanded(int32_t step, const std::optional<std::string>& key)
{
    const DcStepLanded landed = _replay->OnStepLanded(step, key);
    SetHub(landed.Hub);
    if (landed.Multiplier) {
        _context.Feel().LightPulse();
        // The wheel is about to spin again.
        _context.Feel().StartLoop(GameSound::Rising, kSpinBedPitch, kSpinBedVolume);
        _table.Flow().Later(landed.PauseMs, _life.Bind([this] { ReplayStep(); }));
        return;
    }
    if (_wheel) {
        _wheel->AddClass("is-landed");
        _wheel->Repaint();
    }
    _context.Feel().StopLoop();
    _context.Feel().Play(GameSound::BetTick, kLandingVolume);
    LightCells(key.value_or(std::string()));
    FinishReveal();
}

void DreamCatcherScreen::FinishReveal()
{
    // None when a round opened while the wheel was still landing: that landing is no round's now.
    const std::optional<DcOutcome> done = _replay->FinishReveal();
    if (!done) return;
    // The outcome is captured by value, since done does not outlive this call.
    _table.EndReveal([this, outcome = *done] {
        PushHistory(outcome);
        _context.Feel().LightPulse();
    });
}

} // namespace Casino::Games::DreamCatcher
