#pragma once

#include "Platform/Ui/Tree/Element.h"

#include <memory>
#include <vector>

namespace Casino::Games::Wheels {

// One ring of a wheel: equal segments between two radii (fractions of the wheel radius), each
// coloured by the probe its ink index picks. Segment i of n spans 360 / n x i - 90 to
// 360 / n x (i + 1) - 90 degrees, clockwise from 12 o'clock.
class WheelBand
{
public:
    static constexpr float DefaultInnerRatio = 0.5f;
    static constexpr float DefaultOuterRatio = 1.0f;
    static constexpr int None = -1;

    float InnerRatio = DefaultInnerRatio;
    float OuterRatio = DefaultOuterRatio;
    // One palette index per segment; its length is the segment count.
    std::vector<int> Ink;
    // The colour probes Ink indexes (from WheelElement::BuildPalette).
    std::vector<std::shared_ptr<Platform::Ui::Element>> Palette;
    // Colour of every segment while Muted (only when set).
    std::shared_ptr<Platform::Ui::Element> MutedProbe;
    bool Muted = false;
    // Segment outlined as marked; None or out of range: none.
    int Marked = None;
    // Segment with the recall strip (the previous result); None or out of range: none.
    int Recalled = None;
    // Segments with a strike strip; out-of-range entries are skipped.
    std::vector<int> Struck;
    // Pips per segment; 0 or less: none.
    std::vector<int> Pips;

    [[nodiscard]] int SegmentCount() const { return static_cast<int>(Ink.size()); }
    // Whether index names one of this band's segments.
    [[nodiscard]] bool IsSegment(int index) const { return index >= 0 && index < SegmentCount(); }
};

} // namespace Casino::Games::Wheels
