#pragma once

#include "Platform/Ui/Tree/Element.h"

#include <string_view>

namespace Platform::Ui {
class Painter2D;
} // namespace Platform::Ui

namespace Casino::Games::Limbo {

// The small rocket that rides the climb's head. Holds no colour or length: body = text colour
// (nothing drawn when transparent); nose = right border colour (the body's when transparent);
// flame = top border colour; glow = left border colour; half-length, the rocket's unit = top-left
// radius (nothing drawn at 0); glow radius = bottom-left radius. Paints nothing unless flying.
class LimboRocketElement final : public Platform::Ui::Element
{
public:
    static constexpr int GlowRings = 3;
    static constexpr float PlumeGain = 0.8f;

    LimboRocketElement();

    [[nodiscard]] std::string_view TypeName() const override { return "LimboRocketElement"; }

    [[nodiscard]] Platform::Ui::Vec2 Position() const { return _pos; }
    [[nodiscard]] float HeadingDeg() const { return _headingDeg; }
    [[nodiscard]] bool IsFlying() const { return _flying; }
    [[nodiscard]] bool Plume() const { return _plume; }
    // Repaints on a change.
    void SetPlume(bool on);
    // Stores the pose; repaints only while flying.
    void SetPose(Platform::Ui::Vec2 position, float headingDeg);
    void Show();
    void Hide();
    // The resolved half-length, the screen's unit for parking the rocket and its sparks' reach.
    [[nodiscard]] float HalfLength() const;

private:
    void Paint(Platform::Ui::Painter2D& painter) const;

    Platform::Ui::Vec2 _pos{0, 0};
    float _headingDeg = -90;
    bool _flying = false;
    bool _plume = true;
};

} // namespace Casino::Games::Limbo
