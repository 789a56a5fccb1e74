#pragma once

#include "GameArt/Shared/DrawBallFace.h"
#include "Platform/Ui/Tree/Element.h"

#include <array>
#include <string_view>

namespace Platform::Ui {
class Painter2D;
}

namespace Casino::Games::Shared {

// One glossy vector lottery ball, or the empty socket it rests in, drawn in its content box.
// Palette, from its own resolved style (ball / socket): text colour = ball body / -, background-
// image tint = terminator shade / socket hollow, border-left colour = number disc / -, border-
// right colour = rims / socket rim, border-top colour = gloss and highlight / gloss, border-bottom
// width = line width (min(w, h) / 24 when 0 or less). A transparent colour leaves its part out.
// Usually mounted by DrawBall as the first child of the label that shows the number. Make it with
// std::make_shared. UI thread only.
class DrawBallElement final : public Platform::Ui::Element
{
public:
    // Terminator shading layers: how far each bulges toward the lit side, and its alpha factor.
    static constexpr std::array<float, 3> TerminatorPull{0.34f, 0.62f, 0.98f};
    static constexpr std::array<float, 3> TerminatorAlpha{1.0f, 0.55f, 0.28f};
    // Ratios of the ball radius R.
    static constexpr float RadiusOfBox = 0.46f;
    static constexpr float LineDivisor = 24.0f;
    static constexpr float NumberDisc = 0.62f;
    static constexpr float SocketHollow = 0.74f;

    DrawBallElement();

    [[nodiscard]] std::string_view TypeName() const override { return "DrawBallElement"; }

    [[nodiscard]] DrawBallFace Face() const { return _face; }
    // Repaints only on a change.
    void SetFace(DrawBallFace face);

    // Painting helpers (element-local coordinates, degrees clockwise from 3 o'clock).
    static void FillCircle(Platform::Ui::Painter2D& painter, Platform::Ui::Vec2 centre, float radius,
                           const Platform::Ui::Color& colour);
    static void StrokeCircle(Platform::Ui::Painter2D& painter, Platform::Ui::Vec2 centre, float radius,
                             float width, const Platform::Ui::Color& colour);
    // A stroked arc; nothing for a radius of 0 or less.
    static void Arc(Platform::Ui::Painter2D& painter, Platform::Ui::Vec2 centre, float radius, float fromDeg,
                    float toDeg, float width, const Platform::Ui::Color& colour);
    // The arc from fromDeg to toDeg closed by a cubic back to its start whose two control points
    // sit at the chord's midpoint pulled toward (pull > 0) the centre; filled.
    static void FillLens(Platform::Ui::Painter2D& painter, Platform::Ui::Vec2 centre, float radius,
                         float fromDeg, float toDeg, float pull, const Platform::Ui::Color& colour);
    // An ellipse of four cubic quarters turned by degrees about its centre; filled.
    static void FillTiltedEllipse(Platform::Ui::Painter2D& painter, Platform::Ui::Vec2 centre, float rx,
                                  float ry, float degrees, const Platform::Ui::Color& colour);

private:
    void Paint(Platform::Ui::MeshGenerationContext& context);
    void PaintBall(Platform::Ui::Painter2D& painter, Platform::Ui::Vec2 centre, float radius, float line);
    void PaintSocket(Platform::Ui::Painter2D& painter, Platform::Ui::Vec2 centre, float radius, float line);

    DrawBallFace _face = DrawBallFace::Socket;
};

} // namespace Casino::Games::Shared
