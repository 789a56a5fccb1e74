#pragma once

#include "Feel/HeatTier.h"
#include "Games/SlotsLantern/SlotsInks.h"
#include "Games/SlotsLantern/SlotsLitClock.h"
#include "Games/SlotsLantern/SlotsWorld.h"
#include "Platform/Ui/Tree/Element.h"
#include "Platform/Ui/Tree/Geometry.h"

#include <array>
#include <memory>
#include <string_view>

namespace Platform::Ui {
class MeshGenerationContext;
class Painter2D;
} // namespace Platform::Ui

namespace Casino::Games::SlotsLantern {

class SlotsLitPieces;

// A point of a scene given as fractions of the backdrop's content box (x from the left, y from
// the top); fractions outside 0..1 overhang the edges.
struct ScenePoint
{
    float Left = 0;
    float Top = 0;
    float Width = 0;
    float Height = 0;

    [[nodiscard]] Platform::Ui::Vec2 operator()(float x, float y) const
    {
        return {Left + x * Width, Top + y * Height};
    }
};

// The passes a scene paints in, bottom first. Still holds what depends on nothing but the box and
// the inks (ground, hills, buildings, masts, lattice), so its raster is kept while the scene moves;
// Under and Over hold what moves or glows, beneath and above it. Whole is every part in one pass.
enum class SceneLayer
{
    Whole,
    Under,
    Still,
    Over
};

// The animated scene behind a slot cabinet, one per world: a night courtyard of lanterns, a power
// substation, a fruit bazaar stall, a jewel vault, a cricket stadium under floodlights and a
// festival rooftop with rockets. No colour lives here: the six inks are the element's resolved
// key = text colour, ground = background-image tint, structure = top border, metal = right border,
// mote = bottom border, second = left border. A spin armed brightens the lights (Charge), a win
// flares them (Flare), and under reduced motion (Animated false) every pose holds. The scene is
// painted by three children, one per pass (Under, Still, Over), so a frame that moves the scene
// draws its moving parts only.
class SlotsWorldBackdrop final : public Platform::Ui::Element
{
public:
    using Color = Platform::Ui::Color;
    using Painter2D = Platform::Ui::Painter2D;

    static constexpr float AmbientHz = SlotsLitClock::AmbientHz;

    SlotsWorldBackdrop(SlotsWorld world, std::string_view className);
    [[nodiscard]] std::string_view TypeName() const override { return "SlotsWorldBackdrop"; }

    [[nodiscard]] static std::string_view WorldClass(SlotsWorld world) { return SlotsWorldClass(world); }

    [[nodiscard]] SlotsWorld World() const { return _world; }
    [[nodiscard]] bool Animated() const { return _clock.Animated; }
    void SetAnimated(bool animated) { _clock.Animated = animated; }

    // One frame of dt seconds; repaints at most AmbientHz times a second.
    void Advance(float dt);
    void Charge();
    // Mid, High or Max replace the flare; Low and anything else change nothing.
    void Flare(Client::Feel::HeatTier tier);
    // Repaints when the box grew or shrank by a pixel or more in either direction.
    void OnGeometry(const Platform::Ui::Rect& newRect);

    [[nodiscard]] float Time() const { return _clock.Time(); }
    [[nodiscard]] const SlotsLitClock& Clock() const { return _clock; }
    // When the first repaint falls (SlotsLitClock::SetPhase).
    void SetPhase(float first) { _clock.SetPhase(first); }
    [[nodiscard]] float FlareLevel() const { return _clock.FlareLevel(); }
    [[nodiscard]] float ChargeLevel() const { return _clock.ChargeLevel(); }
    // The brightness factor of the lights: 1 at rest, up to 2.4 with a full charge and flare.
    [[nodiscard]] float Lift() const { return 1.0f + 0.5f * ChargeLevel() + 0.9f * FlareLevel(); }

    // The whole scene in one pass, in the backdrop's own box.
    void Draw(Platform::Ui::MeshGenerationContext& context);
    // One pass of the scene, from an element that lies offset from the backdrop's origin.
    void Draw(Platform::Ui::MeshGenerationContext& context, SceneLayer layer,
              Platform::Ui::Vec2 offset) const;
    // The child that paints a pass (Under, Still or Over).
    [[nodiscard]] Platform::Ui::Element& Layer(SceneLayer layer) const;
    // The children a moving pass (Under or Over) is shown by; null for the still pass.
    [[nodiscard]] const SlotsLitPieces* Pieces(SceneLayer layer) const;

    // The scenes, painted from scratch in the box P maps into; u is the box's short side and
    // stroke the base line width. layer picks the parts of one pass.
    void DrawCourtyard(Painter2D& p, const ScenePoint& P, float u, float stroke, float lift, const Color& key,
                       const Color& ground, const Color& structure, const Color& metal, const Color& mote,
                       const Color& second, SceneLayer layer = SceneLayer::Whole) const;
    void DrawSubstation(Painter2D& p, const ScenePoint& P, float u, float stroke, float lift,
                        const Color& key, const Color& ground, const Color& structure, const Color& metal,
                        const Color& mote, const Color& second, SceneLayer layer = SceneLayer::Whole) const;
    void DrawBazaar(Painter2D& p, const ScenePoint& P, float u, float stroke, float lift, const Color& key,
                    const Color& ground, const Color& structure, const Color& metal, const Color& mote,
                    const Color& second, SceneLayer layer = SceneLayer::Whole) const;
    void DrawVault(Painter2D& p, const ScenePoint& P, float u, float stroke, float lift, const Color& key,
                   const Color& ground, const Color& structure, const Color& metal, const Color& mote,
                   const Color& second, SceneLayer layer = SceneLayer::Whole) const;
    void DrawStadium(Painter2D& p, const ScenePoint& P, float u, float stroke, float lift, const Color& key,
                     const Color& ground, const Color& structure, const Color& metal, const Color& mote,
                     const Color& second, SceneLayer layer = SceneLayer::Whole) const;
    void DrawRooftop(Painter2D& p, const ScenePoint& P, float u, float stroke, float lift, const Color& key,
                     const Color& ground, const Color& structure, const Color& metal, const Color& mote,
                     const Color& second, SceneLayer layer = SceneLayer::Whole) const;
    // The stadium's floodlight i at time t: 0.58 to 0.86.
    [[nodiscard]] static float FloodlightLevel(size_t tower, float t);
    // Floodlight i's cone of three nested beams at strength (level times lift), widest first.
    static void DrawFloodlightBeam(Painter2D& p, const ScenePoint& P, size_t tower, float strength,
                                   const Color& key);
    // A slatted crate: its body, three slats across it and a heavier top edge.
    static void DrawCrate(Painter2D& p, const ScenePoint& P, float stroke, float x, float y, float w, float h,
                          const Color& body, const Color& trim);

private:
    class PassLayer;
    // Marks the passes that move with time, charge and flare for a repaint.
    void RepaintLive();
    void RepaintAll();
    // Sets each beam layer's opacity to its light's strength now.
    void FadeBeams();
    bool Prepare(Platform::Ui::MeshGenerationContext& context, Platform::Ui::Vec2 offset, ScenePoint& P,
                 float& u, float& stroke, SlotsInks& inks) const;
    void DrawBeam(Platform::Ui::MeshGenerationContext& context, size_t tower,
                  Platform::Ui::Vec2 offset) const;

    // The strongest a floodlight gets (its top level under a full charge and flare): the beam
    // layers are drawn at it and faded down.
    static constexpr float FullBeam = 0.86f * 2.4f;

    SlotsWorld _world;
    std::array<std::shared_ptr<PassLayer>, 3> _layers;
    std::array<std::shared_ptr<PassLayer>, 4> _beams;
    SlotsLitClock _clock{SlotsLitClock::SceneRates()};
    Platform::Ui::Vec2 _lastSize{0, 0};
};

} // namespace Casino::Games::SlotsLantern
