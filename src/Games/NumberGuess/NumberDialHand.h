#pragma once

#include "Platform/Ui/Tree/Element.h"

#include <optional>
#include <string_view>

namespace Platform::Ui {
class Painter2D;
} // namespace Platform::Ui

namespace Casino::Games::NumberGuess {

// The dial's hand, drawn once pointing at twelve o'clock and turned as a whole by its rotation
// style; it lies over the whole dial so both share one centre. Sweeping it is a comet (tail =
// background-image tint, head = text colour); landed it is a needle and tip dot in the text colour.
// Line weight = bottom border width, inset and dot = top-left corner radius. A text colour at
// alpha 0 draws nothing. Its two flags are set only by the dial. Pointer-transparent.
class NumberDialHand final : public Platform::Ui::Element
{
public:
    static constexpr float BandRatio = 0.22f;
    static constexpr float TailDegrees = 46.0f;
    static constexpr float SweepDegrees = 12.0f;
    static constexpr float TipReach = 1.12f;
    static constexpr float NeedleRoot = 0.42f;
    static constexpr float NeedleWeight = 1.5f;
    static constexpr float TipDot = 0.55f;

    NumberDialHand();

    [[nodiscard]] std::string_view TypeName() const override { return "NumberDialHand"; }

    [[nodiscard]] bool Sweeping() const { return _sweeping; }
    [[nodiscard]] bool Landed() const { return _landed; }
    void SetSweeping(bool sweeping);
    void SetLanded(bool landed);

private:
    void Paint(Platform::Ui::Painter2D& painter) const;

    bool _sweeping = false;
    bool _landed = false;
};

// The dial's measures from a content box, a line weight W and a corner unit T: nothing when the box
// is not positive and finite, W or T is not above 0, or the ring would fall inside T.
struct DialGeometry
{
    static constexpr float TickOuter = 1.16f;

    float Cx = 0, Cy = 0;
    // The outer radius, the band's width and the radius the band is stroked on.
    float R = 0, B = 0, Ring = 0;
    float W = 0, T = 0;

    [[nodiscard]] static std::optional<DialGeometry> Of(const Platform::Ui::Rect& box, float w, float t,
                                                        float bandRatio);
};

} // namespace Casino::Games::NumberGuess
