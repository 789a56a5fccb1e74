#pragma once

#include "Feel/HeatTier.h"
#include "Games/SlotsLantern/SlotsLitClock.h"
#include "Games/SlotsLantern/SlotsWorld.h"
#include "Platform/Ui/Tree/Element.h"
#include "Platform/Ui/Tree/Geometry.h"

#include <string_view>

namespace Platform::Ui {
class MeshGenerationContext;
class Painter2D;
} // namespace Platform::Ui

namespace Casino::Games::SlotsLantern {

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

// The animated scene behind a slot cabinet, one per world: a night courtyard of lanterns, a power
// substation, a fruit bazaar stall, a jewel vault, a cricket stadium under floodlights and a
// festival rooftop with rockets. No colour lives here: the six inks are the element's resolved
// key = text colour, ground = background-image tint, structure = top border, metal = right border,
// mote = bottom border, second = left border. A spin armed brightens the lights (Charge), a win
// flares them (Flare), and under reduced motion (Animated false) every pose holds.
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
    [[nodiscard]] float FlareLevel() const { return _clock.FlareLevel(); }
    [[nodiscard]] float ChargeLevel() const { return _clock.ChargeLevel(); }
    // The brightness factor of the lights: 1 at rest, up to 2.4 with a full charge and flare.
    [[nodiscard]] float Lift() const { return 1.0f + 0.5f * ChargeLevel() + 0.9f * FlareLevel(); }

    void Draw(Platform::Ui::MeshGenerationContext& context);

    // The scenes, painted from scratch in the box P maps into; u is the box's short side and
    // stroke the base line width.
    void DrawCourtyard(Painter2D& p, const ScenePoint& P, float u, float stroke, float lift, const Color& key,
                       const Color& ground, const Color& structure, const Color& metal, const Color& mote,
                       const Color& second) const;
    void DrawSubstation(Painter2D& p, const ScenePoint& P, float u, float stroke, float lift,
                        const Color& key, const Color& ground, const Color& structure, const Color& metal,
                        const Color& mote, const Color& second) const;
    void DrawBazaar(Painter2D& p, const ScenePoint& P, float u, float stroke, float lift, const Color& key,
                    const Color& ground, const Color& structure, const Color& metal, const Color& mote,
                    const Color& second) const;
    void DrawVault(Painter2D& p, const ScenePoint& P, float u, float stroke, float lift, const Color& key,
                   const Color& ground, const Color& structure, const Color& metal, const Color& mote,
                   const Color& second) const;
    void DrawStadium(Painter2D& p, const ScenePoint& P, float u, float stroke, float lift, const Color& key,
                     const Color& ground, const Color& structure, const Color& metal, const Color& mote,
                     const Color& second) const;
    void DrawRooftop(Painter2D& p, const ScenePoint& P, float u, float stroke, float lift, const Color& key,
                     const Color& ground, const Color& structure, const Color& metal, const Color& mote,
                     const Color& second) const;
    // A slatted crate: its body, three slats across it and a heavier top edge.
    static void DrawCrate(Painter2D& p, const ScenePoint& P, float stroke, float x, float y, float w, float h,
                          const Color& body, const Color& trim);

private:
    SlotsWorld _world;
    SlotsLitClock _clock{SlotsLitClock::SceneRates()};
    Platform::Ui::Vec2 _lastSize{0, 0};
};

} // namespace Casino::Games::SlotsLantern
