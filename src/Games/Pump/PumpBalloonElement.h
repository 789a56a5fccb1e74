#pragma once

#include "Games/Pump/PumpArtPhase.h"
#include "Platform/Ui/Tree/Element.h"
#include "Platform/Ui/Tree/Geometry.h"

#include <functional>
#include <memory>
#include <string_view>

namespace Platform::Ui {
class MeshGenerationContext;
class Painter2D;
} // namespace Platform::Ui

namespace Casino::Games::Pump {

// The balloon on its air pump. It grows with the fill, swells while a pump is pending, wears a
// ring once held, and bursts into shards, streaks, a shock wave and a flash. Passive: the screen
// eases strain and burst progress on its own timer and every setter repaints. It paints the
// nozzle itself and the room glow and the balloon in two child layers over its padding box, so
// that a strain's frames leave the glow's large raster alone. Palette from the
// resolved style:
//   text colour = skin (body, room glow, torn neck); background-image tint = shade (body shadow,
//   knot, stress lines, right-flying shards); border-left colour = lit (highlight, rim, air
//   ticks, held ring, nozzle lip, handle and ribs, shock ring, flash); border-right colour =
//   burst ink (torn edges, streaks, trailing shock ring); border-top colour = metal (nozzle,
//   tube); border-bottom width = stroke width (nothing at all is drawn when it is 0);
//   border-top-left radius = knot unit (a stroke-based size when 0).
class PumpBalloonElement final : public Platform::Ui::Element
{
public:
    static constexpr float MinSide = 0.52f;    // balloon size at fill 0, of the square available
    static constexpr float MaxSide = 1.0f;     // at fill 1
    static constexpr float FloatAnchor = 0.5f; // vertical centring in the space above the nozzle
    static constexpr float NozzleHeight = 0.1f;
    static constexpr float NozzleHalf = 0.13f; // of the smaller side
    static constexpr int GlowRings = 7;
    static constexpr float GlowReach = 2.15f; // outermost glow radius in balloon radii
    static constexpr float GlowAlpha = 0.055f;
    static constexpr float RibShare = 0.35f;
    static constexpr float ShardReach = 2.4f; // shard flight in balloon radii
    static constexpr float ShardFall = 0.95f;
    static constexpr float ShardDepth = 0.44f;
    static constexpr int Shards = 16;
    static constexpr float ImpactShare = 0.2f; // of the burst progress
    static constexpr float ShardFadeFrom = 0.58f;
    static constexpr float ShockReach = 2.6f;
    static constexpr float ShockTrail = 0.68f;
    static constexpr float StreakReach = 2.0f;
    static constexpr float FlashReach = 1.25f;
    static constexpr float FlightEase = 2.4f;
    static constexpr int MaxStressArcs = 4;
    static constexpr float RimShare = 0.5f;
    static constexpr float TubeBowOut = 0.14f;
    static constexpr float TubeBowBack = 0.11f;

    PumpBalloonElement();

    [[nodiscard]] std::string_view TypeName() const override { return "PumpBalloonElement"; }

    // Each holds its value within 0..1 and repaints only when it moved (NaN is ignored).
    void SetFill(float fill);
    void SetStrain(float strain);
    void SetBurstProgress(float progress);
    // The shard and streak pattern: the same seed shatters the same way.
    void SetSeed(int seed);
    // Entering Burst drops the strain; entering any other stage drops the burst progress, and
    // the strain too unless the stage is Straining.
    void SetPhase(PumpArtPhase phase);

    [[nodiscard]] PumpArtPhase Phase() const { return _phase; }
    [[nodiscard]] float Fill() const { return _fill; }
    [[nodiscard]] float Strain() const { return _strain; }
    [[nodiscard]] float BurstProgress() const { return _burst; }
    [[nodiscard]] int Seed() const { return _seed; }

    // point turned about pivot by degrees, clockwise on screen (y down); an angle of about 0
    // leaves the point where it is.
    [[nodiscard]] static Platform::Ui::Vec2 Rotate(Platform::Ui::Vec2 point, Platform::Ui::Vec2 pivot,
                                                   float degrees);
    // A repeatable value in 0..1 in steps of 1/1024, hashed in unsigned 32-bit arithmetic.
    [[nodiscard]] static float Jitter(int seed, int index);

private:
    struct Palette
    {
        Platform::Ui::Color Skin;
        Platform::Ui::Color Shade;
        Platform::Ui::Color Lit;
        Platform::Ui::Color Ink;
        Platform::Ui::Color Metal;
        float Stroke = 0;
        float KnotUnit = 0;
    };
    // Where the balloon sits in the content box at the current fill and strain.
    struct Shape
    {
        Platform::Ui::Vec2 Centre;
        float Width = 0;
        float Height = 0;
        float Radius = 0;
        Platform::Ui::Vec2 Knot;
        Platform::Ui::Vec2 Mouth; // the nozzle's top, where the tube starts
    };

    // Paints one layer given the content box in the layer's own coordinates.
    using LayerPaint =
        std::function<void(Platform::Ui::Painter2D&, const Platform::Ui::Rect&, const Palette&)>;

    [[nodiscard]] std::shared_ptr<Platform::Ui::Element> Layer(LayerPaint paint);
    // This element and the balloon layer, and the glow layer when glowToo.
    void Repaint(bool glowToo);
    [[nodiscard]] static bool Same(const Palette& a, const Palette& b);
    void SetUnit(float value, float& field, bool glowToo);
    // The content box in layer's coordinates and the palette; false when nothing may be painted
    // (no box, no stroke width).
    [[nodiscard]] bool Read(const Platform::Ui::Element& layer, Platform::Ui::Rect& box, Palette& ink) const;
    // Where the balloon sits in box at the current fill and the given strain; false for no size.
    [[nodiscard]] bool Place(const Platform::Ui::Rect& box, float strain, Shape& shape) const;
    void PaintGlow(Platform::Ui::Painter2D& painter, const Platform::Ui::Rect& box, const Palette& ink) const;
    void PaintBalloon(Platform::Ui::Painter2D& painter, const Platform::Ui::Rect& box,
                      const Palette& ink) const;
    void PaintNozzle(Platform::Ui::Painter2D& painter, const Platform::Ui::Rect& box,
                     const Palette& ink) const;
    void PaintWhole(Platform::Ui::Painter2D& painter, const Shape& shape, const Palette& ink) const;
    void PaintBody(Platform::Ui::Painter2D& painter, const Shape& shape, const Palette& ink) const;
    void PaintStress(Platform::Ui::Painter2D& painter, const Shape& shape, const Palette& ink) const;
    void PaintBurst(Platform::Ui::Painter2D& painter, const Shape& shape, const Palette& ink) const;
    void PaintShards(Platform::Ui::Painter2D& painter, const Shape& shape, const Palette& ink) const;
    void PaintImpact(Platform::Ui::Painter2D& painter, const Shape& shape, const Palette& ink) const;

    Palette _painted; // what this element last painted with, to repaint the layers on a new one
    std::shared_ptr<Platform::Ui::Element> _glow;
    std::shared_ptr<Platform::Ui::Element> _body;
    float _fill = 0;
    float _strain = 0;
    float _burst = 0;
    int _seed = 0;
    PumpArtPhase _phase = PumpArtPhase::Idle;
};

} // namespace Casino::Games::Pump
