#pragma once

#include "Feel/HeatTier.h"
#include "GameArt/Shared/UnitBox.h"
#include "Games/SlotsLantern/SlotsGlowLayer.h"
#include "Games/SlotsLantern/SlotsLitClock.h"
#include "Games/SlotsLantern/SlotsLitPieces.h"
#include "Games/SlotsLantern/SlotsWorld.h"
#include "Platform/Ui/Tree/Element.h"

#include <memory>
#include <string_view>

namespace Casino::Games::SlotsLantern {

// The world's ornament round a slot cabinet, painted over the cabinet's edges: lantern hooks and
// an awning, steel brackets and chevrons, a market awning with scales, a jewelled arch, floodlight
// pylons and a scoreboard, or a festival gateway with garlands and oil lamps. Inks from its own
// style: metal = text colour, shade = background-image tint, highlight = top border, lamp = right
// border, glow = bottom border. Its header and foot bands follow the cabinet's top and bottom
// paddings. It follows the cabinet's geometry only while it is in a panel.
class SlotsWorldFrame final : public Platform::Ui::Element
{
public:
    static constexpr float AmbientHz = SlotsLitClock::AmbientHz;

    // What one repaint hands the world's painter: cabinet coordinates, u = the cabinet's shorter
    // side, the stroke unit, the lift of charge and flare, the header and foot bands (fractions of
    // the cabinet's height), the animation time and the five inks.
    struct Scene
    {
        Shared::UnitBox At;
        float U = 0, Stroke = 1, Lift = 1, Hb = 0, Fb = 0, T = 0;
        Platform::Ui::Color Metal, Shade, Highlight, Lamp, Glow;
        // False: the painter leaves the world's big glow of a charge or flare to the glow layer.
        bool OwnGlow = true;
    };

    // cabinet may be null (then nothing is painted); it is held weakly.
    SlotsWorldFrame(SlotsWorld world, Platform::Ui::Element* cabinet, std::string_view className);
    ~SlotsWorldFrame() override;
    [[nodiscard]] std::string_view TypeName() const override { return "SlotsWorldFrame"; }

    [[nodiscard]] SlotsWorld World() const { return _world; }

    void Advance(float dt);
    void Charge();
    void Flare(Client::Feel::HeatTier tier);
    [[nodiscard]] bool Animated() const { return _clock.Animated; }
    void SetAnimated(bool animated) { _clock.Animated = animated; }
    [[nodiscard]] const SlotsLitClock& Clock() const { return _clock; }
    // When the first repaint falls (SlotsLitClock::SetPhase).
    void SetPhase(float first) { _clock.SetPhase(first); }

    // The painters, one per world (SlotsWorldFramePainters.cpp).
    static void Hooks(Platform::Ui::Painter2D& p, const Scene& s);
    static void Steel(Platform::Ui::Painter2D& p, const Scene& s);
    static void Valance(Platform::Ui::Painter2D& p, const Scene& s);
    static void Arch(Platform::Ui::Painter2D& p, const Scene& s);
    static void Pylons(Platform::Ui::Painter2D& p, const Scene& s);
    static void Torana(Platform::Ui::Painter2D& p, const Scene& s);
    // The world's big glow of a charge or flare (the lantern, fruit and jewel frames have one), as
    // wide as at lift reach and as strong as at lift; nothing while lift is not clearly up.
    static void FlareGlow(Platform::Ui::Painter2D& p, SlotsWorld world, const Scene& s, float reach,
                          float lift);

    // The whole ornament as this repaint draws it, in the frame's own box.
    void Draw(Platform::Ui::MeshGenerationContext& context) { Paint(context); }
    // The children the ornament is shown by; Drawing() is what the last repaint drew.
    [[nodiscard]] const SlotsLitPieces& Pieces() const { return _pieces; }
    static constexpr std::size_t PieceCount = 96;

    // The big glow, over the pieces, drawn as strong as at the highest lift (GlowTop) and as wide
    // as at GlowLift; the lift shows through its level, so a beat that moves it draws no raster.
    [[nodiscard]] const SlotsGlowLayer& Glow() const { return *_glow; }
    static constexpr float GlowTop = 1 + 0.6f + 1.1f;
    // The lift the big glow shows above.
    static constexpr float GlowFrom = 1.05f;
    // The lift of a Mid win at its peak: a brighter win or a charge glows stronger, not wider.
    static constexpr float GlowLift = 1 + 1.1f * 0.36f;

private:
    void Paint(Platform::Ui::MeshGenerationContext& context);
    // This repaint's measures; false when nothing is painted.
    [[nodiscard]] bool SceneOf(Scene& s) const;
    void FadeGlow();
    void HookCabinet();
    void UnhookCabinet();

    SlotsWorld _world;
    std::weak_ptr<Platform::Ui::Element> _cabinet;
    Platform::Ui::CallbackId _cabinetGeometry = 0;
    SlotsLitClock _clock{SlotsLitClock::SceneRates()};
    SlotsLitPieces _pieces{*this, PieceCount};
    std::shared_ptr<SlotsGlowLayer> _glow;
};

} // namespace Casino::Games::SlotsLantern
