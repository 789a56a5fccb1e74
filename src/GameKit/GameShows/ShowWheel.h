#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Platform::Ui {
class Element;
class Label;
} // namespace Platform::Ui
namespace Casino::Client::Feel {
class GlowLayer;
}
namespace Casino::Games::Wheels {
class WheelElement;
class WheelSpin;
} // namespace Casino::Games::Wheels

namespace Casino::Games::GameShows {

// The money wheels' shared assembly: one band of the rim's inks, the rim labels on spokes that
// turn with the wheel, the spin over it, and the hub, pointer and glow of the shows that dress
// the wheel alike. Each show adds its own fitting and whatever chrome is its own. UI thread.
class ShowWheel
{
public:
    // What one rim segment's label reads, with its classes.
    struct RimMark
    {
        std::string Text;
        std::vector<std::string> Classes;
    };
    struct Band
    {
        std::string_view WheelClass;
        // The ink probes' classes, in palette order.
        std::span<const std::string_view> InkClasses;
        // The palette index of each rim segment.
        std::vector<int32_t> RimInk;
        float InnerRatio = 0;
        // The chrome's base class; empty: no chrome.
        std::string_view ChromeClass;
    };
    // The classes of the dressing: the hub art goes on the first element classed HubDisc, the
    // pointer blade into the first classed Pointer (whose children it replaces).
    struct Dressing
    {
        std::string_view HubDisc;
        std::string_view HubMachine;
        std::string_view Pointer;
        std::string_view Blade;
    };
    struct RimLabels
    {
        Platform::Ui::Element* Layer = nullptr;
        std::vector<Platform::Ui::Label*> Marks;
    };

    // Keeps the rim marks' font fitted to the rim: the marks' base font, widest mark and line are
    // measured once, then the font follows the layer's width (WheelFit::RimMarkFont).
    struct RimMarkFit
    {
        float Base = 0;
        float Widest = 0;
        float Line = 0;
        float Shown = 0;

        void Reset() { Base = Widest = Line = Shown = 0; }
        // Refits the labels' marks; a measure not yet known waits for the next geometry change.
        void Fit(const RimLabels& labels, int32_t segments, float fill, float floor);
    };

    // A wheel of one band from InnerRatio to the rim.
    [[nodiscard]] static std::shared_ptr<Wheels::WheelElement> Make(const Band& band);
    // A layer classed layerClass, added as the wheel's last child, with a spoke (spokeClass)
    // rotated to the centre of each segment that has a mark, and the mark's label in it. Nothing
    // here takes the pointer.
    static RimLabels AddRimLabels(Wheels::WheelElement& wheel, std::string_view layerClass,
                                  std::string_view spokeClass, int32_t segments,
                                  const std::function<std::optional<RimMark>(int32_t index)>& markAt);
    // The spin over the wheel, timed on the host's scheduler, ticking once a segment passes.
    [[nodiscard]] static std::unique_ptr<Wheels::WheelSpin>
    MakeSpin(const std::shared_ptr<Wheels::WheelElement>& wheel,
             const std::shared_ptr<Platform::Ui::Element>& scheduleHost, int32_t segments,
             std::function<void()> ticked);
    // The hub art and pointer blade under root, and an unlit gold glow behind the stack (the
    // show lights it while the wheel spins). A class not found under root is left out.
    [[nodiscard]] static std::shared_ptr<Client::Feel::GlowLayer>
    Dress(Platform::Ui::Element& root, Platform::Ui::Element& stack, const Dressing& dressing);
    // The rotation of a spoke: the centre of segment index, clockwise from the top.
    [[nodiscard]] static float SpokeDegrees(int32_t index, int32_t segments);
};

} // namespace Casino::Games::GameShows
