#pragma once

#include "Platform/Ui/Tree/Element.h"

#include <string_view>

namespace Casino::Games::DreamCatcher {

// The bezel ring over the Dream Catcher wheel: a rim, the ring, a crown of dashes over the top
// that fade toward both ends, and a soft shade inside them. It covers its parent (the wheel
// stack) and reads every colour and width from its own resolved style: text colour = ring,
// background-image tint = dashes, border-bottom colour = rim, border-top colour = shade,
// border-left width = ring width, border-right width = dash width.
class DcBezelElement final : public Platform::Ui::Element
{
public:
    static constexpr std::string_view kClass = "dc__bezel";

    // Ring width when the sheet gives none, as a fraction of the radius.
    static constexpr float kRingWidthRatio = 0.076f;
    static constexpr float kRimWidthOfRing = 0.62f;
    static constexpr float kRimRadius = 0.999f;
    static constexpr float kRimInsetOfRing = 0.31f;
    static constexpr float kRingRadius = 0.962f;
    static constexpr float kDashRadius = 0.936f;
    static constexpr int kDashCount = 24;
    // The dashes span 256 degrees centred on the top: the first starts at -218.
    static constexpr float kDashFirstDeg = -218.0f;
    static constexpr float kDashStepDeg = 10.666667f;
    static constexpr float kDashSweepDeg = 11.52f;
    // A dash whose squared weight is this or less is not drawn.
    static constexpr float kDashMinWeight2 = 0.01f;
    static constexpr int kShadeRings = 4;
    static constexpr float kShadeDepth = 0.055f;

    DcBezelElement();

    [[nodiscard]] std::string_view TypeName() const override { return "DcBezelElement"; }

private:
    void Paint(Platform::Ui::MeshGenerationContext& context);
};

} // namespace Casino::Games::DreamCatcher
