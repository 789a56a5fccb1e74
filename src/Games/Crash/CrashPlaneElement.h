#pragma once

#include "Platform/Ui/Tree/Element.h"
#include "Platform/Ui/Tree/Geometry.h"

#include <string_view>

namespace Platform::Ui {
class MeshGenerationContext;
}

namespace Casino::Games::Crash {

// The small plane that rides the head of the curve: fuselage, wings and tail fin in the text
// colour, a wake of three flame triangles in the border-top colour behind it, and glow rings in
// the border-right colour. border-top-left radius = half the glyph's size, border-bottom-left
// radius = glow size. Parked (draws nothing) until shown.
class CrashPlaneElement final : public Platform::Ui::Element
{
public:
    static constexpr int GlowRings = 3;
    static constexpr float WakeGain = 0.9f;

    CrashPlaneElement();

    [[nodiscard]] std::string_view TypeName() const override { return "CrashPlaneElement"; }

    // Position in the element's content coordinates (the curve's HeadPosition); heading in
    // degrees, 0 pointing right, positive turning clockwise on screen. Repaints only while flying,
    // and only when the pose changed.
    void SetPose(Platform::Ui::Vec2 position, float headingDeg);
    void Show();
    void Hide();
    // The wake's stretch follows the glow while on; off draws the short wake.
    void SetWake(bool on);

    [[nodiscard]] bool Wake() const { return _wake; }
    [[nodiscard]] Platform::Ui::Vec2 Position() const { return _pos; }
    [[nodiscard]] float HeadingDeg() const { return _headingDeg; }
    [[nodiscard]] bool Flying() const { return _flying; }

private:
    void Paint(Platform::Ui::MeshGenerationContext& context);

    Platform::Ui::Vec2 _pos{0, 0};
    float _headingDeg = 0;
    bool _flying = false;
    bool _wake = true;
};

} // namespace Casino::Games::Crash
