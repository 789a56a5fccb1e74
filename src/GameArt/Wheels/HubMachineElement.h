#pragma once

#include "Platform/Ui/Tree/Element.h"

#include <string_view>

namespace Casino::Games::Wheels {

// The machined hub at a money wheel's centre: a raked (brushed) disc, a ring of engraved ticks,
// four grooves and a domed cap. It covers its host. Palette, from its own resolved style:
// border-top colour = lit tone and cap highlight, border-bottom colour = shade tone, tint =
// ticks, --hub-line-width = tick and groove width, text colour = grooves, border-left colour =
// cap. A colour with alpha 0 switches its part off.
class HubMachineElement final : public Platform::Ui::Element
{
public:
    static constexpr int DiscArcs = 40;
    static constexpr float LightAngle = -135.0f;
    static constexpr int TickCount = 36;
    static constexpr float TickInner = 0.84f;
    static constexpr float TickOuter = 0.94f;
    // Ticks need at least this many tick widths of pitch on their outer circle.
    static constexpr float MinTickPitch = 2.0f;
    static constexpr float GrooveRatios[] = {0.94f, 0.80f, 0.62f, 0.44f};
    static constexpr float CapRadius = 0.2f;
    static constexpr float CapHighlightRadius = 0.11f;
    static constexpr float CapHighlightOffset = 0.42f;

    HubMachineElement();

    [[nodiscard]] std::string_view TypeName() const override { return "HubMachineElement"; }

    // The host's first child that is exactly a hub, else a new one (classed className when not
    // empty) inserted as its first child. Null host gives null.
    static HubMachineElement* In(Platform::Ui::Element* host, std::string_view className);

private:
    void Paint(Platform::Ui::MeshGenerationContext& context);
};

} // namespace Casino::Games::Wheels
