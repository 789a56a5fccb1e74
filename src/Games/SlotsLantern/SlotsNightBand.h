#pragma once

#include "Feel/HeatTier.h"
#include "Games/SlotsLantern/SlotsLitClock.h"
#include "Platform/Ui/Tree/Element.h"

#include <array>
#include <string_view>

namespace Casino::Games::SlotsLantern {

// The lantern slot's night strip: rooftops with lit windows along the bottom, a wire sagging
// across, and six paper lanterns on it that sway, flicker and glow, brighter while a spin is armed
// and when a win flares. Inks from its own style: paper = text colour (lantern bodies), roof =
// background-image tint, wire = top border, brass = right border, glow = bottom border. It lies
// over its whole host and lets the pointer through.
class SlotsNightBand final : public Platform::Ui::Element
{
public:
    static constexpr float AmbientHz = SlotsLitClock::AmbientHz;
    static constexpr int Lanterns = 6;
    static constexpr int Roofs = 6;
    // The wire's ends hang this far below the top; its control points WireSag further down.
    static constexpr float WireTop = 0.06f;
    static constexpr float WireSag = 0.22f;

    struct Roof
    {
        float Left, Width, Height;
    };
    // Fractions of the band; every roof stands on the bottom edge.
    static constexpr std::array<Roof, Roofs> RoofTable{{{-0.02f, 0.23f, 0.34f},
                                                        {0.17f, 0.16f, 0.62f},
                                                        {0.30f, 0.28f, 0.24f},
                                                        {0.55f, 0.18f, 0.52f},
                                                        {0.70f, 0.16f, 0.30f},
                                                        {0.83f, 0.24f, 0.58f}}};
    // Seconds per swing of each lantern: no two in step.
    static constexpr std::array<float, Lanterns> SwayPeriods{3.7f, 4.9f, 4.3f, 5.4f, 4.1f, 4.7f};

    explicit SlotsNightBand(std::string_view className);
    [[nodiscard]] std::string_view TypeName() const override { return "SlotsNightBand"; }

    void Advance(float dt);
    void Charge();
    void Flare(Client::Feel::HeatTier tier);
    [[nodiscard]] bool Animated() const { return _clock.Animated; }
    void SetAnimated(bool animated) { _clock.Animated = animated; }
    [[nodiscard]] const SlotsLitClock& Clock() const { return _clock; }
    // When the first repaint falls (SlotsLitClock::SetPhase).
    void SetPhase(float first) { _clock.SetPhase(first); }

    // The wire's height (fraction of the band) at horizontal fraction t: the vertical profile of
    // its curve, with the curve's parameter taken as the horizontal fraction.
    [[nodiscard]] static float WireAt(float t);
    // A filled axis-aligned ellipse of four cubic quarters; nothing for a radius or alpha at or
    // below 0.
    static void Ellipse(Platform::Ui::Painter2D& p, Platform::Ui::Vec2 c, float rw, float rh,
                        const Platform::Ui::Color& fill);

private:
    void Paint(Platform::Ui::MeshGenerationContext& context);

    SlotsLitClock _clock{SlotsLitClock::SceneRates()};
    Platform::Ui::Vec2 _lastSize{0, 0};
};

} // namespace Casino::Games::SlotsLantern
