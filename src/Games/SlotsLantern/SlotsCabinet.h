#pragma once

#include "Feel/HeatTier.h"
#include "Games/SlotsLantern/SlotsLitClock.h"
#include "Games/SlotsLantern/SlotsWorld.h"

#include <memory>
#include <vector>

namespace Platform::Ui {
class Element;
}

namespace Casino::Games::SlotsLantern {

class SlotsCabinetShell;
class SlotsDrumGlass;
class SlotsGlassSheen;
class SlotsMarqueeSign;
class SlotsNightBand;
class SlotsWorldBackdrop;
class SlotsWorldFrame;

// Where a slot screen's layout puts the cabinet's layers. Night and Reels are the lantern's own:
// without them no night band and no drum glass are mounted.
struct SlotsCabinetHosts
{
    Platform::Ui::Element* Stage = nullptr;
    Platform::Ui::Element* Cabinet = nullptr;
    Platform::Ui::Element* Marquee = nullptr;
    Platform::Ui::Element* Night = nullptr;
    Platform::Ui::Element* Reels = nullptr;
    Platform::Ui::Element* SpinButton = nullptr;
    std::vector<Platform::Ui::Element*> Controls;
    // Every child of it is a quick stake button.
    Platform::Ui::Element* QuickHost = nullptr;
};

// The dressed cabinet of a slot screen: the world's backdrop behind the stage, the night band,
// the world frame over the cabinet's edges, the shell behind the reels, the drum glass and glass
// sheen over them, the marquee sign behind the title, and the gloss on the controls. It mounts
// in that order, each layer where the screens' layouts expect it, and runs the lit ones on the
// screen's frames and spins. The layers belong to the layout's tree; this keeps them so that a
// remount can take them out again.
class SlotsCabinet
{
public:
    static constexpr const char* CtaGloss = "sl-screen__gloss sl-screen__gloss--cta";
    static constexpr const char* ControlGloss = "sl-screen__gloss sl-screen__gloss--control";
    // The lit layers repaint together, on one beat of a period (three 60 fps frames). A spin's
    // charge and a win's flare move the beat to half a period on, so it falls in neither the frame
    // of the tap nor that of the win (each already a costly one) and shows them in the next. A lit
    // layer's repaint recomposes much of the stage round and over the turning reels: one frame in
    // three carries all of it and the other two the reels alone.
    static constexpr float BeatPhase = SlotsLitClock::RepaintEvery / 2.0f;

    SlotsCabinet() = default;
    SlotsCabinet(const SlotsCabinet&) = delete;
    SlotsCabinet& operator=(const SlotsCabinet&) = delete;
    ~SlotsCabinet();

    // Takes out what an earlier mount put in, then mounts the world's layers, each lit one on its
    // beat. Nothing at all (control gloss included) without a stage or a cabinet.
    void Mount(SlotsWorld world, const SlotsCabinetHosts& hosts);
    // Takes every layer out of the tree.
    void Unmount();

    // The lit layers, in the order the screens run them: backdrop, frame, night band, marquee
    // sign, shell.
    void Advance(float dt);
    // A spin armed: backdrop, frame, night band, shell and marquee sign, shown at the next beat.
    void Charge();
    // A paying spin's heat tier, in the order of Charge, shown at the next beat.
    void Flare(Client::Feel::HeatTier tier);
    // Off under reduced motion.
    void SetAnimated(bool animated);

    [[nodiscard]] bool Mounted() const { return _backdrop != nullptr; }
    [[nodiscard]] SlotsWorldBackdrop* Backdrop() const { return _backdrop.get(); }
    [[nodiscard]] SlotsWorldFrame* Frame() const { return _frame.get(); }
    [[nodiscard]] SlotsNightBand* NightBand() const { return _night.get(); }
    [[nodiscard]] SlotsCabinetShell* Shell() const { return _shell.get(); }
    [[nodiscard]] SlotsDrumGlass* Drum() const { return _drum.get(); }
    [[nodiscard]] SlotsGlassSheen* Glass() const { return _glass.get(); }
    [[nodiscard]] SlotsMarqueeSign* Marquee() const { return _marquee.get(); }

private:
    // Every lit layer's next repaint BeatPhase from now.
    void Rephase();

    std::shared_ptr<SlotsWorldBackdrop> _backdrop;
    std::shared_ptr<SlotsWorldFrame> _frame;
    std::shared_ptr<SlotsNightBand> _night;
    std::shared_ptr<SlotsCabinetShell> _shell;
    std::shared_ptr<SlotsDrumGlass> _drum;
    std::shared_ptr<SlotsGlassSheen> _glass;
    std::shared_ptr<SlotsMarqueeSign> _marquee;
};

} // namespace Casino::Games::SlotsLantern
