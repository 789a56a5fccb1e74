#pragma once

#include "Platform/Ui/Tree/Element.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace Platform::Ui {
class Painter2D;
struct Color;
} // namespace Platform::Ui

namespace Casino::Games::Rps {

enum class RpsDuelPhase : int32_t
{
    Rest = 0,
    Count = 1,
    Reveal = 2,
    Settled = 3,
};

enum class RpsHandShape : int32_t
{
    Fist = 0,
    Palm = 1,
    Vee = 2,
};

// One step of a hand's path, in box units (0..1 across and down the hand's box).
struct RpsHandStep
{
    enum class Verb : uint8_t
    {
        Move,
        Line,
        Curve,
        Close,
    };
    Verb Kind = Verb::Move;
    Platform::Ui::Vec2 A, B, C; // Move/Line: A; Curve: A, B control points, C end
};

// One closed filled path, or a stroke-only crease.
struct RpsHandPath
{
    std::vector<RpsHandStep> Steps;
    bool StrokeOnly = false;
};

// The stage art of the duel: the player's hand on the left, the house's mirrored on the right,
// a seam between them and an impact burst under them. Holds no colour: player ink = text colour,
// player shade = left border colour, house ink = background-image tint, house shade = right border
// colour (each shade falls back to its ink when transparent), keyline = bottom border colour, seam
// and burst = top border colour, line weight = bottom border width. Takes no pointer; all timing
// is the screen's. The seam is its own drawing; the burst and each hand are child layers with
// rasters of their own, each hand drawn where it rests and carried by a translate, so a count-in
// or push frame moves two rasters instead of drawing the whole duel again.
class RpsDuelElement final : public Platform::Ui::Element
{
public:
    static constexpr float HandAspect = 1.1f;
    static constexpr float HandOfHeight = 0.92f;
    static constexpr float HandOfWidth = 0.74f;
    static constexpr float SeamGap = 0.06f;
    static constexpr float PumpRise = 0.17f;
    static constexpr float PumpClose = 0.05f;
    static constexpr float DriveThrow = 0.10f;
    static constexpr float DrivePush = 0.13f;
    static constexpr int32_t BurstRays = 5;
    static constexpr float BurstLen = 0.16f;
    static constexpr float LitOffset = 0.018f;
    static constexpr float KeylineScale = 5;
    static constexpr float SeamTop = 0.74f;
    static constexpr float SeamBottom = 0.93f;

    RpsDuelElement();

    [[nodiscard]] std::string_view TypeName() const override { return "RpsDuelElement"; }

    [[nodiscard]] RpsDuelPhase Phase() const noexcept { return _phase; }
    // A fist while counting in, else the player's shape.
    [[nodiscard]] RpsHandShape PlayerShape() const noexcept;
    // A fist until the house has thrown.
    [[nodiscard]] RpsHandShape HouseShape() const noexcept;
    [[nodiscard]] bool HouseKnown() const noexcept { return _houseShown; }
    [[nodiscard]] float Drive() const noexcept { return _drive; }
    [[nodiscard]] float Pump() const noexcept { return _pump; }
    [[nodiscard]] float Impact() const noexcept { return _impact; }

    void Reset(RpsHandShape playerPick);
    void SetPlayerPick(RpsHandShape shape);
    void BeginCount();
    void SetPump(float t);
    void Throw(RpsHandShape player, RpsHandShape house);
    void SetImpact(float t);
    // Drive toward the house for "win", toward the player for "loss", none for any other word.
    void Settle(std::string_view word, float progress);

    // "paper" Palm, "scissors" Vee, anything else Fist.
    [[nodiscard]] static RpsHandShape ShapeOf(std::string_view throwName) noexcept;
    // A shape's paths in drawing order (the cuff alone for a value outside the three).
    [[nodiscard]] static const std::vector<RpsHandPath>& PathsOf(RpsHandShape shape);
    // A finger from (a, y0) to (b, y1) of thickness t as a closed quadrilateral in box units; no
    // steps for a zero-length finger.
    [[nodiscard]] static RpsHandPath Finger(Platform::Ui::Vec2 from, Platform::Ui::Vec2 to, float thickness);
    // The tallest content box of this width whose hands, keylines and lit faces stay inside its
    // width through every pose (rest, count-in, throw and either push) at this line weight; 0
    // when none does.
    [[nodiscard]] static float FitHeight(float width, float stroke) noexcept;

private:
    struct Box
    {
        float Left = 0;
        float Top = 0;
        float Width = 0;
        float Height = 0;
        bool Mirrored = false;
    };

    // What every layer paints from: the content box, the hands' size and the style's channels;
    // none when nothing is drawn at all.
    struct Frame
    {
        float X = 0, Y = 0, W = 0, H = 0;
        float HandH = 0, HandW = 0, Cx = 0, Cy = 0, Stroke = 0;
        Platform::Ui::Color PlayerInk, PlayerShade, HouseInk, HouseShade, Keyline, Seam;
        bool Lines = false; // seam and burst
    };
    [[nodiscard]] std::optional<Frame> FrameNow() const;
    // The hands' boxes at rest, before the pose's translate.
    [[nodiscard]] static Box RestBox(const Frame& f, bool house);

    void PaintSeam(Platform::Ui::Painter2D& painter) const;
    void PaintBurst(Platform::Ui::Painter2D& painter, Platform::Ui::Vec2 origin) const;
    void PaintHand(Platform::Ui::Painter2D& painter, Platform::Ui::Vec2 origin, bool house) const;
    // Carries each hand to its pose and keeps the driving hand on top.
    void Pose();
    // Asks the hand layers to draw again when the shape they show changed.
    void Reshape();
    static void DrawHand(Platform::Ui::Painter2D& painter, const Box& box, RpsHandShape shape,
                         const Platform::Ui::Color& ink, const Platform::Ui::Color& shade,
                         const Platform::Ui::Color& keyline, float stroke, float litShift);
    static void Trace(Platform::Ui::Painter2D& painter, const Box& box, const RpsHandPath& path);

    RpsDuelPhase _phase = RpsDuelPhase::Rest;
    RpsHandShape _player = RpsHandShape::Fist;
    RpsHandShape _house = RpsHandShape::Fist;
    bool _houseShown = false;
    float _pump = 0;
    float _drive = 0;
    float _impact = 0;

    std::shared_ptr<Platform::Ui::Element> _burst;
    std::shared_ptr<Platform::Ui::Element> _playerHand;
    std::shared_ptr<Platform::Ui::Element> _houseHand;
    RpsHandShape _playerDrawn = RpsHandShape::Fist;
    RpsHandShape _houseDrawn = RpsHandShape::Fist;
};

} // namespace Casino::Games::Rps
