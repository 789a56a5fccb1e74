#pragma once

#include "GameKit/VirtualSports/InkProbes.h"
#include "GameKit/VirtualSports/SportArtElement.h"
#include "Platform/Ui/Documents/Scheduler.h"
#include "Platform/Ui/Tree/Geometry.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Platform::Ui {
class Painter2D;
} // namespace Platform::Ui

namespace Casino::Games::VirtualCricket {

// Where everything on the ground stands for one content box and stroke unit: the rope, the inner
// ring, the strip, the player and stumps sizes and the seat side. Pure, so a test can lay a box
// beside the numbers it should give.
struct VcGroundFrame
{
    Platform::Ui::Rect Content;
    float Unit = 0;            // the stroke unit u
    Platform::Ui::Vec2 Centre; // (cx, cy)
    float Rx = 0, Ry = 0;      // the rope's radii
    float RingX = 0, RingY = 0;
    float StripX = 0, StripY = 0; // the strip's half-size (D, E)
    float Player = 0;             // K: a player's height
    float StumpsHeight = 0;       // S
    float SeatSide = 0;

    // None when the box is empty or not a number, or the unit is not above 0: nothing is drawn.
    [[nodiscard]] static std::optional<VcGroundFrame> Of(const Platform::Ui::Rect& content, float unit);
    // The point at that angle (degrees, y downward) and fraction of the rope's radii.
    [[nodiscard]] Platform::Ui::Vec2 At(float degrees, float fraction) const;
    // The striker's crease: the shot lines start here.
    [[nodiscard]] Platform::Ui::Vec2 BatPoint() const;
};

// The drawn cricket ground of the match screen, seen from above: stands and crowd, roof ring,
// sight screens, mown grass, boards, rope, inner ring, the strip, eleven fielders with keeper and
// bowler, two batters, the stumps, the innings' wagon wheel and six floodlight pylons, with one
// child for the ball. Every colour comes from the style sheet (the element's own style and eight
// hidden ink probes); the code holds geometry only, as fractions of the content box.
//   background-image tint   grass
//   text colour             chalk: rope, inner ring, creases, ordinary shots
//   top border colour       lit: boards, boundary shots, struck stumps
//   left border colour      the strip and upright stumps
//   bottom border width     the stroke unit u; nothing is drawn while it is not above 0
// A probe whose colour is transparent leaves its layer out.
class VcGroundElement final : public VirtualSports::SportArtElement
{
public:
    static constexpr std::string_view InkClass = "vc__ground-ink";
    static constexpr std::string_view BallClass = "vc__ground-ball";
    static constexpr std::string_view AwayClass = "is-away";
    static constexpr std::string_view LostClass = "is-lost";
    static constexpr std::string_view PlacingClass = "is-placing";

    // The probes, in the order InkProbes keeps them.
    enum class Ink : uint8_t
    {
        TeamA,
        TeamB,
        Crowd,
        Stand,
        Stripe,
        Sight,
        Steel,
        Flood,
        Count
    };
    static constexpr std::array<std::string_view, 8> InkNames{"team-a", "team-b", "crowd", "stand",
                                                              "stripe", "sight",  "steel", "flood"};

    enum class Role : uint8_t
    {
        Fielder = 0,
        Keeper = 1,
        Bowler = 2,
        Striker = 3,
        NonStriker = 4
    };

    // One shot of the innings on screen: how far it went (a fraction of the rope), which way
    // (degrees from the batting end, y downward) and whether it reached the rope.
    struct Shot
    {
        float Reach = 0;
        float Degrees = 0;
        bool Boundary = false;
    };

    static constexpr float RopeX = 0.415f;
    static constexpr float RopeY = 0.4f;
    static constexpr float RingF = 0.635f;
    static constexpr float StripFX = 0.362f;
    static constexpr float StripFY = 0.239f;
    static constexpr float BatF = 0.255f;
    static constexpr float BatX = 0.5f + BatF * RopeX;  // 0.605825
    static constexpr float BowlX = 0.5f - BatF * RopeX; // 0.394175
    static constexpr float BallY = 0.5f;
    static constexpr float PlayerHeight = 0.085f;
    static constexpr float PlayerUnits = 6;
    static constexpr float StumpsH = 0.08f;
    static constexpr float StumpsUnits = 3;
    static constexpr float CreaseF = 0.62f;
    static constexpr int CrowdRings = 3;
    static constexpr int CrowdSeats = 46;
    static constexpr float CrowdFade = 0.34f;
    static constexpr float CrowdReach = 0.215f;
    static constexpr float CrowdInset = 0.85f;
    static constexpr float SeatW = 0.016f;
    static constexpr int Mow = 5;
    static constexpr float StripeAlpha = 0.5f;
    static constexpr float SightW = 0.15f;
    static constexpr float SightH = 0.34f;
    static constexpr int Pylons = 6;
    static constexpr float PylonOut = 1.3f;
    static constexpr float PylonW = 0.05f;
    static constexpr float PylonH = 0.032f;
    static constexpr int Lamps = 4;
    static constexpr float LampH = 0.56f;
    static constexpr float BeamReach = 2.3f;
    static constexpr float BeamStrike = 2.4f;
    static constexpr float BeamHalf = 0.34f;
    static constexpr std::array<float, 3> BeamSpread{1.0f, 0.58f, 0.26f};
    static constexpr std::array<float, 3> BeamAlpha{0.045f, 0.045f, 0.055f};
    static constexpr int Boards = 30;
    static constexpr float BoardDepth = 0.055f;
    static constexpr float BoardGap = 0.28f;
    static constexpr float BoardFaceAlpha = 0.7f;
    static constexpr float RoofOut = 1.3f;
    static constexpr float RoofAlpha = 0.45f;
    static constexpr float RoofUnits = 2;
    static constexpr float ShotUnits = 1.5f;
    static constexpr int EllipseSegments = 48;
    static constexpr std::array<float, 12> Fan{-58, 24, -18, 62, -96, 128, -140, 96, -8, 44, -74, 160};
    static constexpr std::array<float, 9> FieldAngle{-30, 26, -72, 84, -118, 132, 168, -160, -150};
    static constexpr std::array<float, 9> FieldOut{0.55f, 0.52f, 0.86f, 0.88f, 0.62f,
                                                   0.6f,  0.9f,  0.84f, 0.42f};

    VcGroundElement();

    [[nodiscard]] std::string_view TypeName() const override { return "VcGroundElement"; }

    // Back to an empty ground with the ball at the bat; every pending delivery goes quiet.
    void Reset();
    // The round locked: the ground as after Reset.
    void Sealed();
    // Hops the ball between the batting and the bowling end at once and every beat ms (at least
    // 1), onStep (when given) after each hop, until StopWarmup, Reset or a delivery.
    void StartWarmup(int64_t beatMs, std::function<void()> onStep = {});
    void StopWarmup();
    // One ball of the replay: a new side starts a new wagon wheel; a wicket strikes the stumps
    // and keeps the ball at the bat; any other ball flies to its shot and comes back after hold ms.
    void Deliver(std::string_view side, int ball, int runs, bool wicket, int64_t holdMs);
    // The ball's left and top as x and y (each held to 0..1) of the ground, in percent.
    void PlaceBall(float x, float y);

    // How far a ball of those runs goes, as a fraction of the rope.
    [[nodiscard]] static float ReachOf(int runs);
    // The shot direction of a ball number, any integer (the fan repeats every twelve balls).
    [[nodiscard]] static float FanDegrees(int ball);

    [[nodiscard]] Platform::Ui::Element& Ball() const { return *_ball; }
    [[nodiscard]] Platform::Ui::Vec2 BallAt() const { return _ballAt; }
    [[nodiscard]] const std::vector<Shot>& Wheel() const { return _wheel; }
    [[nodiscard]] const std::optional<std::string>& Side() const { return _side; }
    [[nodiscard]] bool Bowled() const { return _bowled; }
    [[nodiscard]] bool IsWarmingUp() const { return _warmup.has_value(); }
    [[nodiscard]] const VirtualSports::InkProbes& Probes() const { return _probes; }

private:
    // The ground's drawing for one box, unit and palette (VcGroundPaint.cpp).
    struct Palette
    {
        Platform::Ui::Color Grass, Chalk, Lit, Pitch;
        std::array<Platform::Ui::Color, static_cast<std::size_t>(Ink::Count)> Inks{};
        [[nodiscard]] const Platform::Ui::Color& Of(Ink ink) const
        {
            return Inks[static_cast<std::size_t>(ink)];
        }
    };
    struct Scene
    {
        bool SideBBats = false; // side "b" bats; anything else (none too) is side a
        bool Bowled = false;
        bool BallAway = false;
        std::span<const Shot> Wheel;
    };
    static void Draw(Platform::Ui::Painter2D& painter, const VcGroundFrame& frame, const Palette& palette,
                     const Scene& scene);

    void Paint(Platform::Ui::Painter2D& painter) const override;
    void Home();

    VirtualSports::InkProbes _probes;
    std::shared_ptr<Platform::Ui::Element> _ball;
    Platform::Ui::Vec2 _ballAt{BatX, BallY};
    std::vector<Shot> _wheel;
    std::optional<std::string> _side;
    bool _bowled = false;
    std::optional<Platform::Ui::ScheduledItem> _warmup;
    uint64_t _warmBeat = 0;
};

} // namespace Casino::Games::VirtualCricket
