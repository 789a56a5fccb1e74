#pragma once

#include "Platform/Ui/Tree/Element.h"
#include "Platform/Ui/Tree/Geometry.h"

#include <string_view>
#include <vector>

namespace Platform::Ui {
class MeshGenerationContext;
class Painter2D;
} // namespace Platform::Ui

namespace Casino::Games::Crash {

// The multiplier curve on a logarithmic y axis (1x on the bottom edge, TopMultiple() on the top)
// and a linear time axis, with a glowing head and, once the round busts, a fracture mark. The
// screen pushes the head forward on every tick and lands it on the crash point; the axes only
// zoom out while the round runs. Every colour and size comes from the resolved style:
//   text colour = ink (head dot, fracture, head end of the line); background-image tint = area
//   fill and halo; border-left colour = tail end of the line (ink when transparent);
//   border-right colour = aura and comet; border-bottom width = line width; border-top-right
//   radius = halo width (border-top width when 0); border-top-left radius = head dot radius;
//   border-bottom-left radius = aura and comet size.
class CrashCurveElement final : public Platform::Ui::Element
{
public:
    static constexpr float MinTimeWindowMs = 6000.0f;
    static constexpr double TimeHeadroom = 1.08;
    static constexpr double MinTopMultiple = 2.0;
    static constexpr double TopHeadroom = 1.18;
    static constexpr float PixelsPerSegment = 3.0f;
    static constexpr int MinSegments = 8;
    static constexpr int MaxSegments = 320;
    static constexpr int RampBands = 6;
    static constexpr float CometFraction = 0.26f;
    static constexpr int CometLayers = 3;
    static constexpr int AuraRings = 3;
    // While it runs, the line is drawn again only once its head or its rise moved this far
    // (content px) from where they were last drawn: a tick that moves them less draws what the
    // tick before drew.
    static constexpr double DrawnLagPx = 0.25;
    // MaxSegments points plus the head, and one spare.
    static constexpr std::size_t TrailCapacity = 322;

    CrashCurveElement();

    [[nodiscard]] std::string_view TypeName() const override { return "CrashCurveElement"; }

    // Empty, not broken, on the starting scale (6000 ms by 2x); repaints.
    void Reset();
    // Advances the head while the curve runs; a push at or before the head's time, or after the
    // curve broke, is ignored.
    void Push(float elapsedMs, double multiplier);
    // Places the head on the crash point, fits the scale to it alone and freezes the curve.
    void LandOn(float elapsedMs, double multiplier);
    // Freezes the curve as broken where it stands; repaints.
    void Break();

    [[nodiscard]] bool HasHead() const { return _hasHead; }
    [[nodiscard]] bool IsBroken() const { return _broken; }
    [[nodiscard]] double TopMultiple() const { return _topMultiple; }
    [[nodiscard]] float WindowMs() const { return _windowMs; }
    [[nodiscard]] float HeadMs() const { return _headMs; }
    [[nodiscard]] double HeadMultiple() const { return _headMultiple; }
    // The head in content coordinates; (0, 0) without a head.
    [[nodiscard]] Platform::Ui::Vec2 HeadPosition() const;

    // The y of a multiplier on the current scale in the content box (0 when it has no height),
    // or in a plot plotHeight high.
    [[nodiscard]] float ProjectY(double multiplier) const;
    [[nodiscard]] float ProjectY(double multiplier, float plotHeight) const;
    // The x of a flight time on the current scale in a plot plotWidth wide.
    [[nodiscard]] float ProjectX(float elapsedMs, float plotWidth) const;

private:
    void Paint(Platform::Ui::MeshGenerationContext& context);
    void BuildTrail(float width, float height);
    // Every point projected as it is, for a frozen curve.
    void BuildExactTrail(float width, float height);
    [[nodiscard]] double Normalised(double multiplier) const;
    void PaintAura(Platform::Ui::Painter2D& painter, Platform::Ui::Vec2 centre,
                   const Platform::Ui::Color& aura, float headRadius, float auraRadius) const;

    float _headMs = 0;
    double _headMultiple = 1;
    bool _hasHead = false;
    float _windowMs = MinTimeWindowMs;
    double _topMultiple = MinTopMultiple;
    bool _broken = false;
    // Where the running line was last drawn: its box, its head's run and height, and the height
    // its uncapped line reaches at the head's time (content px).
    struct DrawnLine
    {
        float Width = 0;
        float Height = 0;
        double HeadX = 0;
        double HeadRise = 0;
        double LineRise = 0;
    };
    DrawnLine _drawn;
    // Refilled in place on every paint so that a 16 ms repaint allocates no trail.
    std::vector<Platform::Ui::Vec2> _trail;
};

} // namespace Casino::Games::Crash
