#pragma once

#include "Platform/Ui/Documents/Scheduler.h"
#include "Platform/Ui/Tree/Element.h"

#include <memory>
#include <optional>
#include <string_view>

namespace Platform::Ui {
class Painter2D;
}

namespace Casino::Games::Roulette {

// The bowl rim that lies over a roulette wheel: shaded apron band, ball track, twelve studs, and
// the ball that orbits while the wheel spins and settles into the top pocket when the draw lands
// (the screen lands the wheel so the drawn pocket stops under it; the apron never aims). The ball
// is painted by a child element of its own from the apron's palette.
// Palette from its own resolved style: text colour = profile rings, background-image tint =
// highlight (profile mix, stud glints, ball gloss), border-top colour = band edges, border-right
// colour = ball track and ball shadow, border-bottom colour = studs, border-left colour = ball,
// border-bottom width = edge line width (also added to every profile ring).
// Radii are fractions of R, half the smaller side of the layout box. Angles are degrees clockwise
// on screen from +x: -90 is the top.
class RouletteApronElement final : public Platform::Ui::Element
{
public:
    static constexpr std::string_view ClassName = "rl__apron";
    static constexpr std::string_view BallClassName = "rl__ball";

    static constexpr float ApronInner = 0.845f;
    static constexpr float TrackRing = 0.905f;
    static constexpr float TrackWidth = 0.045f;
    static constexpr float StudRing = 0.96f;
    static constexpr float StudRadius = 0.016f;
    static constexpr int StudCount = 12;
    static constexpr int ProfileRings = 7;
    static constexpr float ProfileMix = 0.55f;
    static constexpr float BallRadius = 0.048f;
    static constexpr float BallTrack = 0.905f;
    static constexpr float BallPocket = 0.775f;
    static constexpr float BallGloss = 0.34f;
    static constexpr float OrbitRate = -430.0f; // degrees per second; negative runs anticlockwise
    static constexpr float DropHold = 0.45f;
    static constexpr int DropExponent = 4;
    static constexpr int TickMs = 16;
    static constexpr float RestAngle = -90.0f;

    RouletteApronElement();

    [[nodiscard]] std::string_view TypeName() const override { return "RouletteApronElement"; }

    // The stack's apron (first child of exactly this type), else a new one placed directly after
    // rim: first of the children when rim is null or not a child, last when rim is the last.
    // Null stack gives null.
    static std::shared_ptr<RouletteApronElement> Above(Platform::Ui::Element* stack,
                                                       Platform::Ui::Element* rim);

    // Shows the ball on the track and starts its orbit; under reduced motion the ball stays still.
    void Throw();
    // Settles the ball into the top pocket over durationMs; 0 or less, or reduced motion, rests it.
    void Drop(float durationMs);
    // The ball at rest in the top pocket, timer stopped.
    void Rest();
    // Hides the ball and stops it.
    void ClearBall();
    // Freezes the ball where it is (no repaint): what a screen does when it is disabled.
    void Stop();
    void StopTicking();
    void EnsureTicking();

    [[nodiscard]] bool ReducedMotion() const { return _reducedMotion; }
    void SetReducedMotion(bool reduced) { _reducedMotion = reduced; }

    [[nodiscard]] bool BallVisible() const { return _visible; }
    [[nodiscard]] bool Orbiting() const { return _orbiting; }
    [[nodiscard]] bool Settling() const { return _settling; }
    [[nodiscard]] float BallAngle() const { return _angle; }
    [[nodiscard]] float BallRadiusRatio() const { return _radius; }
    [[nodiscard]] bool Ticking() const { return _tick.has_value() && _tick->IsActive(); }
    // The ball's own element ("rl__ball"), the apron's only child over its whole box: it is drawn
    // on its own, so a tick of the ball draws the ball again, not every ring and stud.
    [[nodiscard]] Platform::Ui::Element& Ball() const { return *_ball; }

    // A circle on the current path as a 90-sided polygon from its top point; nothing for r <= 0.
    static void TraceCircle(Platform::Ui::Painter2D& painter, Platform::Ui::Vec2 centre, float radius);
    static Platform::Ui::Vec2 Polar(Platform::Ui::Vec2 centre, float radius, float degrees);

private:
    void Tick();
    void ApplyRest();
    void Paint(Platform::Ui::MeshGenerationContext& context);
    void PaintBall(Platform::Ui::MeshGenerationContext& context);
    // What changed about the ball: only its element is drawn again.
    void BallMoved();

    bool _visible = false;
    bool _orbiting = false;
    bool _settling = false;
    bool _reducedMotion = false;
    float _angle = 0.0f;
    float _radius = BallTrack;
    float _settleFrom = 0.0f;
    float _settleDelta = 0.0f;
    float _settleMs = 0.0f;
    float _settleElapsed = 0.0f;
    double _lastTime = 0.0;
    std::optional<Platform::Ui::ScheduledItem> _tick;
    std::shared_ptr<Platform::Ui::Element> _ball;
};

} // namespace Casino::Games::Roulette
