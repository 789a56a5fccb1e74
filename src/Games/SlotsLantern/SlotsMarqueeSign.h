#pragma once

#include "Feel/HeatTier.h"
#include "Games/SlotsLantern/SlotsCabinetShell.h"
#include "Games/SlotsLantern/SlotsGlowLayer.h"
#include "Games/SlotsLantern/SlotsLitClock.h"
#include "Games/SlotsLantern/SlotsLitPieces.h"
#include "Games/SlotsLantern/SlotsWorld.h"
#include "Platform/Ui/Tree/Element.h"

#include <memory>
#include <string_view>

namespace Casino::Games::SlotsLantern {

// The lit sign above the cabinet: a rounded panel with a sheen and a double rim, ringed by bulbs
// whose bright spot chases clockwise round it, and a central glow while a win flares. It fills the
// marquee host, behind the host's own content; it paints no text. Colours from its own style:
// rim = text colour, panel = tint (the rim at 0.9 when transparent), sheen = top border, bulbs =
// right border, bloom = bottom border; the host's paddings give the bulb band.
class SlotsMarqueeSign final : public Platform::Ui::Element
{
public:
    using Rect = Platform::Ui::Rect;
    using Vec2 = Platform::Ui::Vec2;

    static constexpr float AmbientHz = SlotsLitClock::AmbientHz;
    static constexpr int MinBulbs = 12;
    static constexpr int MaxBulbs = 48;
    // Laps of the chase per second.
    static constexpr float ChaseRate = 0.22f;

    SlotsMarqueeSign(SlotsWorld world, Platform::Ui::Element* host, std::string_view className);

    [[nodiscard]] std::string_view TypeName() const override { return "SlotsMarqueeSign"; }

    // The lit-art clock; an animated sign repaints AmbientHz times a second for its chase.
    void Advance(float dt);
    void Charge();
    void Flare(Client::Feel::HeatTier tier);
    [[nodiscard]] bool Animated() const { return _clock.Animated; }
    void SetAnimated(bool animated) { _clock.Animated = animated; }
    [[nodiscard]] const SlotsLitClock& Clock() const { return _clock; }
    // When the first repaint falls (SlotsLitClock::SetPhase).
    void SetPhase(float first) { _clock.SetPhase(first); }

    [[nodiscard]] static float Safe(float v) { return SlotsCabinetShell::Safe(v); }
    // Narrower by k on every side, width and height at least 1.
    [[nodiscard]] static Rect Inset(const Rect& r, float k);
    [[nodiscard]] static Vec2 OnPerimeter(const Rect& r, float t)
    {
        return SlotsCabinetShell::OnPerimeter(r, t);
    }
    // How many bulbs ring a track of that perimeter at that spacing.
    [[nodiscard]] static int BulbCount(float perimeter, float spacing);

    // The whole drawing as this repaint draws it, in the element's own box.
    void Draw(Platform::Ui::MeshGenerationContext& context) { Paint(context); }
    // The children the drawing is shown by; Drawing() is what the last repaint drew.
    [[nodiscard]] const SlotsLitPieces& Pieces() const { return _pieces; }
    static constexpr std::size_t PieceCount = 128;

    // The central glow of a flare, over the pieces, at full strength (GlowStrength) and as wide as
    // at GlowLift; the flare shows through its level, so a fading flare draws no raster.
    [[nodiscard]] const SlotsGlowLayer& Glow() const { return *_glow; }
    static constexpr float GlowStrength = 0.35f;
    // The lift of a Mid win at its peak: a brighter win glows stronger rather than wider.
    static constexpr float GlowLift = 1 + 1.2f * 0.38f;

private:
    void Paint(Platform::Ui::MeshGenerationContext& context);
    void DrawGlow(Platform::Ui::Painter2D& p);
    // The glow's level for the clock as it stands.
    void FadeGlow();

    std::weak_ptr<Platform::Ui::Element> _host;
    SlotsLitClock _clock{SlotsLitClock::MarqueeRates()};
    SlotsLitPieces _pieces{*this, PieceCount};
    std::shared_ptr<SlotsGlowLayer> _glow;
};

} // namespace Casino::Games::SlotsLantern
