#pragma once

#include "Platform/Ui/Documents/Scheduler.h"
#include "Platform/Ui/Tree/Element.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>

namespace Platform::Ui {
class MeshGenerationContext;
class Painter2D;
struct Color;
} // namespace Platform::Ui

namespace Casino::Games::DediverOdave {

// The night ground behind the Dediver Odave felt, seen from behind the bowler, and the ball the
// screen moves through an over. Palette from the resolved style: tint = outfield, text = chalk,
// border-top = floodlight, border-left = wicket and crowd, border-right = mowing and light pool,
// background = stand and scoreboard, bottom border width = line width (0 draws nothing).
// Geometry is fractions of the content box. Ignores the pointer. The rope and the far stumps,
// which a result lights or knocks over, are drawn by a child of their own (Marks) over the
// ground, so a result redraws that band alone and not the whole ground.
class CcPitchElement final : public Platform::Ui::Element
{
public:
    static constexpr std::string_view kClass = "cc__pitch";
    static constexpr std::string_view kBallClass = "cc__pitch-ball";
    static constexpr std::string_view kPlacingClass = "is-placing";
    static constexpr std::string_view kAwayClass = "is-away";
    static constexpr std::string_view kLostClass = "is-lost";

    static constexpr float StandTop = 0.055f, StandFoot = 0.205f, StandRoof = 0.012f;
    static constexpr float PylonX = 0.13f, PylonTop = 0.03f, PylonFoot = 0.115f;
    static constexpr float PylonHalfW = 0.012f, LampHalfW = 0.044f, LampTop = 0.012f;
    static constexpr float LampFoot = 0.036f;
    static constexpr int HazeRings = 5;
    static constexpr float HazeRx = 0.34f, HazeRy = 0.2f;
    static constexpr float ScreenLeft = 0.085f, ScreenRight = 0.335f, ScreenTop = 0.15f, ScreenFoot = 0.208f;
    static constexpr int MowStripes = 4;
    static constexpr float MowApexY = 0.26f, MowSpread = 1.9f;
    static constexpr float LampPoolCy = 0.88f, LampPoolRx = 0.78f, LampPoolRy = 0.62f;
    static constexpr int LampPoolRings = 4;
    static constexpr int CrowdCols = 34, CrowdRows = 5;
    static constexpr float CrowdDot = 0.006f;
    static constexpr float RopeY = 0.185f, RopeRx = 1.42f, RopeRy = 1.06f;
    static constexpr float RingCy = 0.8f, RingRx = 0.46f, RingRy = 0.36f;
    static constexpr float StripNearY = 1.0f, StripFarY = 0.285f, StripNearHalf = 0.135f,
                           StripFarHalf = 0.043f;
    static constexpr float CreaseFar = 0.9f, CreaseNear = 0.1f;
    static constexpr float StumpsFarH = 0.075f, StumpsNearH = 0.19f;
    static constexpr float BatY = 0.34f, MarkY = 0.94f, ReleaseY = 0.66f, ClearedY = 0.06f;
    static constexpr float BallHalfX = 2.6f, BallHalfY = 2.0f; // percent of the element
    static constexpr float StandMix = 0.16f, StandTierA = 0.55f, RimAlpha = 0.16f;
    static constexpr float CrowdAlphaA = 0.45f, CrowdAlphaB = 0.28f, MastMix = 0.3f;
    static constexpr float LampAlpha = 0.55f, HazeAlpha = 0.05f, ScreenAlpha = 0.14f;
    static constexpr float MowAlpha = 0.3f, PoolAlpha = 0.07f, BoardAlpha = 0.35f, BoardWeight = 3.0f;
    static constexpr int EllipseSegments = 48;
    static constexpr int ArcSegments = 40;

    CcPitchElement();
    ~CcPitchElement() override;
    CcPitchElement(const CcPitchElement&) = delete;
    CcPitchElement& operator=(const CcPitchElement&) = delete;

    [[nodiscard]] std::string_view TypeName() const override { return "CcPitchElement"; }

    // Puts the ball's centre at (x, y), fractions of the element clamped to 0..1.
    void PlaceBall(float x, float y);
    // Back to the bowler's mark with the stumps upright and the rope unlit.
    void Reset();
    // One step every beat ms (a beat below 2 counts as 1), alternating the mark and the release
    // point; onStep (may be null) runs after each step.
    void StartRunUp(int64_t beatMs, std::function<void()> onStep);
    void StopRunUp();
    // The ball reaches the batter.
    void Deliver();
    // "batter": over the stand with the rope lit; "bowler": far stumps knocked over; "tie": at the
    // batter; any other word leaves the ball where it is.
    void Settle(std::string_view result);

    [[nodiscard]] Platform::Ui::Element* Ball() const { return _ball.get(); }
    // The rope and the far stumps, painted in the pitch's palette and box.
    [[nodiscard]] Platform::Ui::Element* Marks() const { return _marks.get(); }
    [[nodiscard]] bool Bowled() const { return _bowled; }
    [[nodiscard]] bool Cleared() const { return _cleared; }
    [[nodiscard]] bool RunningUp() const { return _runUp.has_value(); }
    [[nodiscard]] int64_t Beats() const { return _beat; }

private:
    // Laid out with a size, and a style that draws its lines: the ground and the marks alike.
    [[nodiscard]] static bool Paintable(const Platform::Ui::Rect& content, float lineWidth);
    void Draw(Platform::Ui::MeshGenerationContext& context);
    void DrawMarks(Platform::Ui::MeshGenerationContext& context);
    void ClearBallClasses();

    std::shared_ptr<Platform::Ui::Element> _marks;
    std::shared_ptr<Platform::Ui::Element> _ball;
    bool _bowled = false;
    bool _cleared = false;
    std::optional<Platform::Ui::ScheduledItem> _runUp;
    // Never reset: an over's first step goes to the mark or the release point by what came before.
    int64_t _beat = 0;
};

} // namespace Casino::Games::DediverOdave
