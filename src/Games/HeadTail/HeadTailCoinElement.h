#pragma once

#include "Games/HeadTail/HeadTailRecords.h"
#include "Platform/Ui/Tree/Element.h"

#include <cstdint>
#include <string_view>

namespace Platform::Ui {
class Painter2D;
struct Color;
} // namespace Platform::Ui

namespace Casino::Games::HeadTail {

// The coin inside a coin button: a face (a sun for heads, a diamond quatrefoil for tails), turned
// about its horizontal axis while in the air, struck through as the first miss. Holds no colour:
// ink = text colour, face = background-image tint, rim = top border colour, edge = right border
// colour, strike = left border colour, line weight = bottom border width. Pointer-transparent;
// repaints on size and style changes and when its face, strike or turn really changes.
class HeadTailCoinElement final : public Platform::Ui::Element
{
public:
    static constexpr int32_t Segments = 44;
    static constexpr float CoinRadius = 0.46f;
    static constexpr float RimRadius = 0.88f;
    static constexpr float MillInner = 0.94f;
    static constexpr int32_t MillTeeth = 28;
    static constexpr float Thickness = 0.15f;
    static constexpr float EdgeFloor = 0.05f;
    static constexpr float DeviceHide = 0.2f;
    static constexpr float StrikeHalf = 0.8f;

    HeadTailCoinElement();

    [[nodiscard]] std::string_view TypeName() const override { return "HeadTailCoinElement"; }

    [[nodiscard]] HeadTailFace Face() const { return _face; }
    [[nodiscard]] bool IsStruck() const { return _struck; }
    [[nodiscard]] float Turns() const { return _turns; }
    void SetFace(HeadTailFace face);
    void SetStruck(bool struck);
    // Repaints only when the turn moves by more than a millionth of the larger magnitude. Ends a
    // flight.
    void SetTurns(float turns);
    // The turn of a coin in the air, drawn as the face squashed by a vertical scale of the element:
    // the face shown (and whether it is near enough to square for its milling and device) is
    // painted once, and only the scale follows the turn, so a coin in the air repaints twice a
    // half turn rather than every tick. Every point of the face lands where the turned drawing
    // puts it; the lines thin with the tilt and the edge below is left out.
    void SetFlight(float turns);
    [[nodiscard]] bool InFlight() const { return _inFlight; }

    // The point at (angle, fraction) of an ellipse.
    [[nodiscard]] static Platform::Ui::Vec2 At(float cx, float cy, float rx, float ry, float angle,
                                               float radius);
    static void FillEllipse(Platform::Ui::Painter2D& painter, float cx, float cy, float rx, float ry,
                            int32_t segments);
    static void StrokeEllipse(Platform::Ui::Painter2D& painter, float cx, float cy, float rx, float ry,
                              int32_t segments);
    static void DrawSun(Platform::Ui::Painter2D& painter, float cx, float cy, float rx, float ry,
                        float weight, const Platform::Ui::Color& ink);
    static void DrawQuatrefoil(Platform::Ui::Painter2D& painter, float cx, float cy, float rx, float ry,
                               float weight, const Platform::Ui::Color& ink);

private:
    void Paint(Platform::Ui::Painter2D& painter) const;

    void EndFlight();

    HeadTailFace _face = HeadTailFace::None;
    float _turns = 0;
    bool _struck = false;
    bool _inFlight = false;
    HeadTailFace _flightFace = HeadTailFace::None;
    bool _flightDevice = true;
    float _flightScale = 1;
};

// The elliptical floor, rings and horizon under the coins. Holds no colour: rings = text colour,
// floor = background-image tint, horizon = top border colour, weight = bottom border width.
class HeadTailArenaElement final : public Platform::Ui::Element
{
public:
    static constexpr int32_t Segments = 56;
    static constexpr float CentreDown = 0.72f;
    static constexpr float Spread = 1.28f;
    static constexpr float Flatten = 0.26f;
    static constexpr float FloorShare = 0.74f;
    static constexpr float HorizonInset = 0.06f;

    HeadTailArenaElement();

    [[nodiscard]] std::string_view TypeName() const override { return "HeadTailArenaElement"; }

    static void FillEllipse(Platform::Ui::Painter2D& painter, float cx, float cy, float rx, float ry,
                            int32_t segments);
    static void StrokeEllipse(Platform::Ui::Painter2D& painter, float cx, float cy, float rx, float ry,
                              int32_t segments);

private:
    void Paint(Platform::Ui::Painter2D& painter) const;
};

} // namespace Casino::Games::HeadTail
