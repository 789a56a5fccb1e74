#pragma once

#include "GameKit/VirtualSports/InkProbes.h"
#include "GameKit/VirtualSports/SportArtElement.h"
#include "Platform/Ui/Documents/Scheduler.h"
#include "Platform/Ui/Tree/Element.h"
#include "Platform/Ui/Tree/Geometry.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>

namespace Platform::Ui {
class Painter2D;
} // namespace Platform::Ui

namespace Casino::Games::VirtualFootball {

// Where the pitch and its markings stand for one content box and line width. Pure, so a test can
// lay a box beside the numbers it should give.
struct VfPitchFrame
{
    Platform::Ui::Rect Content;
    float Unit = 0;           // the line width s
    Platform::Ui::Rect Pitch; // (x0, y0)-(x1, y1), centred in the content box
    Platform::Ui::Rect Marks; // the marking rectangle
    float Cx = 0, My = 0;     // the marking rectangle's centre

    // None when the box is empty or not a number, the pitch comes out empty, or the line width is
    // not above 0: nothing is drawn.
    [[nodiscard]] static std::optional<VfPitchFrame> Of(const Platform::Ui::Rect& content, float unit);
    // The pitch's insets from the content box as fractions of its width and height: where the
    // ball's pitch units start on screen.
    [[nodiscard]] Platform::Ui::Vec2 InsetFractions() const;
};

// The drawn football stadium of the match screen, seen from above in portrait: stands with a
// seated crowd, roof bands, advertising boards, the striped pitch and its markings, both goals
// with nets, corner flags, four floodlight pylons, twenty outfield players and two keepers (on a
// layer of their own, so the idle play repaints only them) and a ball child. Every colour comes
// from the style sheet (the element's own style and nine hidden ink probes); the code holds
// geometry only, as fractions of the content box.
//   background-image tint   grass
//   text colour             markings (the perimeter line at 0.55 of its alpha)
//   top border colour       accent: board faces, corner flags, the goal just scored into
//   left border colour      goal frames
//   bottom border width     the line width; nothing is drawn while it is not above 0
//   top-left border radius  the stadium's corners
// A probe whose colour is transparent leaves its layer out.
class VfPitchElement final : public VirtualSports::SportArtElement
{
public:
    static constexpr std::string_view InkClass = "vf__pitch-ink";
    static constexpr std::string_view FiguresClass = "vf__pitch-figures";
    static constexpr std::string_view BallClass = "vf__pitch-ball";
    static constexpr std::string_view StruckClass = "is-struck";

    // The probes, in the order InkProbes keeps them.
    enum class Ink : uint8_t
    {
        Home,
        Away,
        Keeper,
        Crowd,
        Stand,
        Stripe,
        Net,
        Steel,
        Flood,
        Count
    };
    static constexpr std::array<std::string_view, 9> InkNames{"home",   "away", "keeper", "crowd", "stand",
                                                              "stripe", "net",  "steel",  "flood"};

    // What the ball shows: -1 no goal, 1 a home goal, 0 an away goal.
    static constexpr int NoGoal = -1;
    static constexpr int HomeGoal = 1;
    static constexpr int AwayGoal = 0;

    static constexpr float PitchAspect = 1.5441177f;
    static constexpr float PitchShare = 0.83f;
    static constexpr float StandMin = 0.085f;
    static constexpr float Inset = 0.03f;
    static constexpr float InsetY = 0.07f;
    static constexpr float BoxDepth = 0.155f;
    static constexpr float BoxSpread = 0.3f;
    static constexpr float SixDepth = 0.055f;
    static constexpr float SixSpread = 0.15f;
    static constexpr float SpotDepth = 0.105f;
    static constexpr float PenaltySpotR = 0.024f;
    static constexpr float GoalDepth = 0.032f;
    static constexpr float GoalSpread = 0.12f;
    static constexpr float CircleR = 0.135f;
    static constexpr float SpotR = 0.03f;
    static constexpr float CornerR = 0.05f;
    static constexpr float ArcOfTheD = 0.4f;
    static constexpr float FlagSize = 0.09f;
    static constexpr float BallCentreX = 50;
    static constexpr float BallCentreY = 50;
    static constexpr float BallEnd0X = 1.5f;
    static constexpr float BallEnd1X = 98.5f;
    static constexpr float PlayMinX = 34;
    static constexpr float PlayMaxX = 66;
    static constexpr float PlayMinY = 22;
    static constexpr float PlayMaxY = 78;
    static constexpr int OutfieldPerSide = 10;
    static constexpr float PlayerHeight = 0.105f;
    static constexpr float PlayerUnits = 6;
    static constexpr float TeamLean = 0.3f;
    static constexpr int CrowdRowsMax = 6;
    static constexpr float CrowdPitch = 0.042f;
    static constexpr float CrowdFade = 0.34f;
    static constexpr float BarrierAlpha = 0.55f;
    static constexpr float NetAlpha = 0.45f;
    static constexpr float StripeAlpha = 0.55f;
    static constexpr int Stripes = 9;
    static constexpr float RoofBand = 0.26f;
    static constexpr float RoofAlpha = 0.42f;
    static constexpr float BoardDepth = 0.042f;
    static constexpr int BoardsLong = 15;
    static constexpr int BoardsShort = 7;
    static constexpr float BoardGap = 0.22f;
    static constexpr float BoardFaceAlpha = 0.72f;
    static constexpr float BoardFrameAlpha = 0.5f;
    static constexpr float PylonW = 0.052f;
    static constexpr float PylonH = 0.055f;
    static constexpr int Lamps = 4;
    static constexpr float LampH = 0.56f;
    static constexpr std::array<float, 3> BeamSpread{1.0f, 0.6f, 0.28f};
    static constexpr std::array<float, 3> BeamAlpha{0.05f, 0.05f, 0.06f};
    static constexpr float BeamHalf = 0.42f;
    static constexpr float BeamReach = 1.25f;
    static constexpr float BeamStrike = 2.4f;

    // One figure of the players' layer: where its feet are, how tall, which way it faces and how
    // wide its stride. Pure, so a test can read a team's shape without the painter.
    struct Figure
    {
        Platform::Ui::Vec2 Foot;
        float Height = 0;
        float Facing = 1;
        float Phase = 0;
    };

    VfPitchElement();

    [[nodiscard]] std::string_view TypeName() const override { return "VfPitchElement"; }

    // No goal shown, the ball on the centre spot, any idle play stopped; a pending strike goes
    // quiet.
    void Reset();
    // The round locked: the pitch as after Reset.
    void Sealed();
    // Moves the ball to a new point of the middle third on the next frame and every beat ms (at
    // least 1), the players leaning after it, onTouch (when given) after each move, until
    // StopPlay, Reset or a strike.
    void StartPlay(int64_t beatMs, std::function<void()> onTouch = {});
    void StopPlay();
    // A goal: the ball at the scoring end, that goal's frame in the accent, the floodlights 2.4
    // times brighter, until Reset after hold ms (at least 1) unless a newer reset or strike came.
    void Strike(bool homeScored, int64_t holdMs);
    // The ball to that point in pitch units (x along the length, top to bottom; y across).
    void PlaceBall(float x, float y);
    // The stadium and the players' layer both.
    void Repaint();

    // Both teams' shift toward the ball along the length, as a fraction of the marking height:
    // (clamp(x, 0, 100) / 100 - 0.5) x TeamLean.
    [[nodiscard]] static float LeanOf(float ballX);
    // The player j (0..9) of team t (0 home, 1 away) for a frame and ball.
    [[nodiscard]] static Figure Outfielder(const VfPitchFrame& frame, int team, int j, float ballX);
    // The keeper of team t.
    [[nodiscard]] static Figure Keeper(const VfPitchFrame& frame, int team);
    // A player's height: PlayerHeight of the marking width, never below six line widths.
    [[nodiscard]] static float PlayerSize(const VfPitchFrame& frame);

    [[nodiscard]] Platform::Ui::Element& Ball() const { return *_ball; }
    [[nodiscard]] Platform::Ui::Element& Figures() const { return *_figures; }
    [[nodiscard]] Platform::Ui::Vec2 BallAt() const { return {_ballX, _ballY}; }
    [[nodiscard]] int Struck() const { return _struck; }
    [[nodiscard]] uint64_t PlayBeat() const { return _playBeat; }
    [[nodiscard]] bool IsPlaying() const { return _play.has_value(); }
    [[nodiscard]] const VirtualSports::InkProbes& Probes() const { return _probes; }

private:
    struct Palette
    {
        Platform::Ui::Color Grass, Marks, Accent, Frame;
        float Corner = 0;
        std::array<Platform::Ui::Color, static_cast<std::size_t>(Ink::Count)> Inks{};
        [[nodiscard]] const Platform::Ui::Color& Of(Ink ink) const
        {
            return Inks[static_cast<std::size_t>(ink)];
        }
    };
    // The stadium and the players for one frame and palette (VfPitchPaint.cpp).
    static void DrawStadium(Platform::Ui::Painter2D& painter, const VfPitchFrame& frame,
                            const Palette& palette, int struck);
    static void DrawPlayers(Platform::Ui::Painter2D& painter, const VfPitchFrame& frame,
                            const Palette& palette, float ballX);

    [[nodiscard]] std::optional<VfPitchFrame> FrameNow() const;
    [[nodiscard]] Palette PaletteNow() const;
    void Paint(Platform::Ui::Painter2D& painter) const override { PaintStadium(painter); }
    void PaintStadium(Platform::Ui::Painter2D& painter) const;
    void PaintFigures(Platform::Ui::Painter2D& painter) const;
    // Positions the ball child by left and top percent of the element.
    void ApplyBall();
    void PlayBeatOnce();

    VirtualSports::InkProbes _probes;
    std::shared_ptr<Platform::Ui::Element> _figures;
    std::shared_ptr<Platform::Ui::Element> _ball;
    float _ballX = BallCentreX;
    float _ballY = BallCentreY;
    int _struck = NoGoal;
    uint64_t _playBeat = 0;
    std::optional<Platform::Ui::ScheduledItem> _play;
};

} // namespace Casino::Games::VirtualFootball
