/*
 * Dresses a slot screen by building the layers for one world, seating them in the layout's tree by
 * child position, and passing clock steps and spin events on to the lit ones. Mount comes first:
 * until then, and for optional hosts left out, the layer pointers are null and the calls pass over
 * them. The drum glass and the sheen are still art, so no frames reach them. The control gloss is
 * not held here, so Unmount leaves it on its controls.
 */
#include "Games/SlotsLantern/SlotsCabinet.h"

#include "Games/SlotsLantern/SlotsCabinetGlass.h"
#include "Games/SlotsLantern/SlotsCabinetShell.h"
#include "Games/SlotsLantern/SlotsMarqueeSign.h"
#include "Games/SlotsLantern/SlotsNightBand.h"
#include "Games/SlotsLantern/SlotsWorldBackdrop.h"
#include "Games/SlotsLantern/SlotsWorldFrame.h"
#include "Platform/Ui/Tree/Element.h"

namespace Casino::Games::SlotsLantern {

namespace {

template <typename T> void TakeOut(std::shared_ptr<T>& layer)
{
    // Detaching comes first because the tree holds the layer too: dropping the pointer alone would
    // leave it on the stage.
    if (layer) layer->RemoveFromHierarchy();
    layer.reset();
}

} // namespace

SlotsCabinet::~SlotsCabinet() = default;

void SlotsCabinet::Unmount()
{
    TakeOut(_backdrop);
    TakeOut(_night);
    TakeOut(_frame);
    TakeOut(_shell);
    TakeOut(_drum);
    TakeOut(_glass);
    TakeOut(_marquee);
}

void SlotsCabinet::Mount(SlotsWorld world, const SlotsCabinetHosts& hosts)
{
    // Tested before Unmount, so a call without a stage or a cabinet leaves an earlier mount as it
    // was.
    if (!hosts.Stage || !hosts.Cabinet) return;
    Unmount();
    _backdrop = std::make_shared<SlotsWorldBackdrop>(world, "sl-screen__world");
    hosts.Stage->Insert(0, _backdrop);
    if (hosts.Night) {
        _night = std::make_shared<SlotsNightBand>("sl-screen__night-art");
        hosts.Night->Insert(0, _night);
    }
    _frame = std::make_shared<SlotsWorldFrame>(world, hosts.Cabinet, "sl-screen__frame");
    hosts.Stage->Add(_frame);
    _shell = std::make_shared<SlotsCabinetShell>(world, hosts.Cabinet, "sl-screen__cabinet-shell");
    hosts.Cabinet->Insert(0, _shell);
    if (hosts.Reels) {
        _drum = std::make_shared<SlotsDrumGlass>(hosts.Reels, "sl-screen__drum");
        hosts.Cabinet->Add(_drum);
    }
    // Added after the drum glass, so the sheen lies over it.
    _glass = std::make_shared<SlotsGlassSheen>(world, "sl-screen__glass");
    hosts.Cabinet->Add(_glass);
    if (hosts.Marquee) {
        _marquee = std::make_shared<SlotsMarqueeSign>(world, hosts.Marquee, "sl-screen__marquee-sign");
        hosts.Marquee->Insert(0, _marquee);
    }
    Rephase();
    (void)SlotsControlGloss::On(hosts.SpinButton, CtaGloss);
    // On returns a gloss that is already there, so a remount adds no second one to a control.
    for (auto* control : hosts.Controls)
        (void)SlotsControlGloss::On(control, ControlGloss);
    if (hosts.QuickHost)
        for (const auto& child : hosts.QuickHost->Children())
            (void)SlotsControlGloss::On(child.get(), ControlGloss);
}

void SlotsCabinet::Advance(float dt)
{
    if (_backdrop) _backdrop->Advance(dt);
    if (_frame) _frame->Advance(dt);
    if (_night) _night->Advance(dt);
    if (_marquee) _marquee->Advance(dt);
    if (_shell) _shell->Advance(dt);
}

void SlotsCabinet::Rephase()
{
    if (_backdrop) _backdrop->SetPhase(BeatPhase);
    if (_frame) _frame->SetPhase(BeatPhase);
    if (_night) _night->SetPhase(BeatPhase);
    if (_shell) _shell->SetPhase(BeatPhase);
    if (_marquee) _marquee->SetPhase(BeatPhase);
}

void SlotsCabinet::Charge()
{
    // The phase must be set first: a layer such as the shell holds back its immediate repaint only
    // while its clock is phased.
    Rephase();
    if (_backdrop) _backdrop->Charge();
    if (_frame) _frame->Charge();
    if (_night) _night->Charge();
    if (_shell) _shell->Charge();
    if (_marquee) _marquee->Charge();
}

void SlotsCabinet::Flare(Client::Feel::HeatTier tier)
{
    Rephase();
    if (_backdrop) _backdrop->Flare(tier);
    if (_frame) _frame->Flare(tier);
    if (_night) _night->Flare(tier);
    if (_shell) _shell->Flare(tier);
    if (_marquee) _marquee->Flare(tier);
}

void SlotsCabinet::SetAnimated(bool animated)
{
    if (_backdrop) _backdrop->SetAnimated(animated);
    if (_frame) _frame->SetAnimated(animated);
    if (_night) _night->SetAnimated(animated);
    if (_shell) _shell->SetAnimated(animated);
    if (_marquee) _marquee->SetAnimated(animated);
}

} // namespace Casino::Games::SlotsLantern
