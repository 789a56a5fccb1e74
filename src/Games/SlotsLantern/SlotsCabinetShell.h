#pragma once

#include "Feel/HeatTier.h"
#include "Games/SlotsLantern/SlotsGeometryWatch.h"
#include "Games/SlotsLantern/SlotsGlowLayer.h"
#include "Games/SlotsLantern/SlotsInks.h"
#include "Games/SlotsLantern/SlotsLitClock.h"
#include "Games/SlotsLantern/SlotsWorld.h"
#include "Platform/Ui/Tree/Element.h"

#include <array>
#include <memory>
#include <string_view>
#include <vector>

namespace Casino::Games::SlotsLantern {

// The body of the slot cabinet round the reel window: frame ring, header sheen, base shadow,
// window rim and glints, riveted corner brackets, two rails of bulbs, plinth and feet, and a ring
// of glows while a win flares. It fills its parent (the screens put it first in the cabinet, behind
// the reels) and reads its geometry from the cabinet element's box (borders, paddings, top-left
// radius) and its colours from its own style: metal, shade, highlight, lamp (bulbs) and glow.
class SlotsCabinetShell final : public Platform::Ui::Element
{
public:
    using Rect = Platform::Ui::Rect;
    using Vec2 = Platform::Ui::Vec2;

    static constexpr float AmbientHz = SlotsLitClock::AmbientHz;
    static constexpr int RailBulbs = 11;
    static constexpr int FlareGlows = 12;

    SlotsCabinetShell(SlotsWorld world, Platform::Ui::Element* cabinet, std::string_view className);

    [[nodiscard]] std::string_view TypeName() const override { return "SlotsCabinetShell"; }

    // The lit-art clock; each repaints when the clock says so. The shell only runs while a charge
    // or a flare fades.
    void Advance(float dt);
    void Charge();
    void Flare(Client::Feel::HeatTier tier);
    [[nodiscard]] bool Animated() const { return _clock.Animated; }
    void SetAnimated(bool animated) { _clock.Animated = animated; }
    [[nodiscard]] const SlotsLitClock& Clock() const { return _clock; }
    // When the first repaint falls (SlotsLitClock::SetPhase).
    void SetPhase(float first) { _clock.SetPhase(first); }
    [[nodiscard]] bool WatchesCabinet() const { return _cabinet.Hooked(); }

    // 0 for a value that is infinite or not a number.
    [[nodiscard]] static float Safe(float v);
    [[nodiscard]] static Rect Grow(const Rect& r, float k);
    // Narrower by k on every side, width and height at least 0.
    [[nodiscard]] static Rect Shrink(const Rect& r, float k);
    // The point at fraction t (modulo 1) of the way round r, clockwise from the top-left corner.
    [[nodiscard]] static Vec2 OnPerimeter(const Rect& r, float t);

    // The ring of glows of a flare, over the shell, at full strength (GlowStrength) and as wide as
    // at GlowLift; the flare shows through its level, so a fading flare draws no glow again.
    [[nodiscard]] const SlotsGlowLayer& Glow() const { return *_glow; }
    static constexpr float GlowStrength = 0.55f;
    // The lift of a Mid win at its peak: a brighter win glows stronger rather than wider.
    static constexpr float GlowLift = 1 + 1.4f * 0.38f;

    // The shell's body and its lit parts (not the glow) as they draw now, in order.
    [[nodiscard]] Platform::Ui::DrawList Drawing();

private:
    // What brightens with the clock, each over the body in a child of its own.
    enum class Part
    {
        Header,     // the header sheen, the window glint and the top glint
        LeftRail,   // the left rail's bulbs and their blooms
        RightRail,  // the right one's
        PlinthLine, // the line along the plinth
    };
    // One repaint's geometry, inks and clock.
    struct Measures
    {
        Rect Outer, Content;
        float Radius = 0, RIn = 0, V = 1, Lift = 1, Flare = 0, Charge = 0, Bulb = 1;
        std::array<float, 2> RailX{};
        SlotsInks Inks;
    };
    // False when nothing is painted.
    [[nodiscard]] bool Measure(Measures& m) const;
    void Paint(Platform::Ui::MeshGenerationContext& context);
    void DrawPart(Platform::Ui::Painter2D& p, Part part) const;
    void DrawGlow(Platform::Ui::Painter2D& p) const;
    void FadeGlow();

    SlotsGeometryWatch _cabinet;
    SlotsLitClock _clock{SlotsLitClock::ShellRates()};
    std::vector<std::shared_ptr<SlotsGlowLayer>> _parts;
    std::shared_ptr<SlotsGlowLayer> _glow;
};

} // namespace Casino::Games::SlotsLantern
