#pragma once

#include "Games/SlotsLantern/SlotsGeometryWatch.h"
#include "Games/SlotsLantern/SlotsWorld.h"
#include "Platform/Ui/Tree/Element.h"

#include <memory>
#include <string_view>

namespace Casino::Games::SlotsLantern {

// Slanted light bands across the cabinet's front glass, over the reels. Its one ink, the sheen,
// is its left border colour. Still art: repaints on style and geometry only.
class SlotsGlassSheen final : public Platform::Ui::Element
{
public:
    static constexpr int Bands = 6;
    SlotsGlassSheen(SlotsWorld world, std::string_view className);
    [[nodiscard]] std::string_view TypeName() const override { return "SlotsGlassSheen"; }

private:
    void Paint(Platform::Ui::MeshGenerationContext& context);
};

// The curved-glass look of the lantern's reel drum over the reel window: darker bands at the top
// and bottom edges (shade ink), a faint band across the middle (highlight) and two seams between
// the reels (metal), always in the lantern world's colours. It fills its parent and follows the
// window's box.
class SlotsDrumGlass final : public Platform::Ui::Element
{
public:
    static constexpr int RampSteps = 6;
    static constexpr float RampReach = 0.2f;
    static constexpr int SeamSteps = 12;
    static constexpr int Seams = 2;

    SlotsDrumGlass(Platform::Ui::Element* window, std::string_view className);
    [[nodiscard]] std::string_view TypeName() const override { return "SlotsDrumGlass"; }
    [[nodiscard]] bool WatchesWindow() const { return _window.Hooked(); }

private:
    void Paint(Platform::Ui::MeshGenerationContext& context);

    SlotsGeometryWatch _window;
};

// A sheen over a slot control (spin, stake steps, quick stakes): a highlight ramp down from the
// top (text colour), a shade ramp up from the bottom (tint) and a thin top edge (top border
// colour), clipped to the control's rounded corners, which it copies from the host.
class SlotsControlGloss final : public Platform::Ui::Element
{
public:
    static constexpr float HighlightShare = 0.52f;
    static constexpr float ShadeFrom = 0.6f;

    SlotsControlGloss();
    [[nodiscard]] std::string_view TypeName() const override { return "SlotsControlGloss"; }

    // The host's gloss: the one already among its children, else a new one classed with each of
    // the blank-separated classNames, seated above the host's leading "grad" and "elev" layers
    // and below everything else. Null for a null host.
    static std::shared_ptr<SlotsControlGloss> On(Platform::Ui::Element* host, std::string_view classNames);

    [[nodiscard]] Platform::Ui::Element* Host() const { return _host ? _host->Watched() : nullptr; }

private:
    void Paint(Platform::Ui::MeshGenerationContext& context);
    void CopyCorners();

    std::unique_ptr<SlotsGeometryWatch> _host;
};

} // namespace Casino::Games::SlotsLantern
