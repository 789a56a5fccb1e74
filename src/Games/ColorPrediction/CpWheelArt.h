#pragma once

#include "Platform/Ui/Tree/Element.h"
#include "Platform/Ui/Tree/Geometry.h"

#include <optional>

namespace Platform::Ui {
class Painter2D;
}

namespace Casino::Games::ColorPrediction {

// What the painted dial and the painted pointer share: the rings of one element's content box,
// the inks of its faces, and the paths of a face's bands and of a ring.
struct CpWheelFrame
{
    Platform::Ui::Vec2 Centre;
    float R = 0;
    float Inner = 0;
    float Band = 0;
    float Outer = 0;
    // The bottom border width, not below 0.
    float Line = 0;

    // None when the content box is empty or not a number, or when the line width is 0: the art
    // then draws nothing.
    [[nodiscard]] static std::optional<CpWheelFrame> Of(const Platform::Ui::Element& element);
};

// The three inks of the faces, from the text, top border and left border colours.
struct CpWheelInks
{
    Platform::Ui::Color Green;
    Platform::Ui::Color Red;
    Platform::Ui::Color Violet;

    [[nodiscard]] static CpWheelInks Of(const Platform::Ui::ResolvedStyle& style);
};

class CpWheelArt
{
public:
    CpWheelArt() = delete;

    // Each arc of a face is this many straight pieces.
    static constexpr int ArcSteps = 10;
    // Rings and the hub are polygons of this many sides.
    static constexpr int RingSides = 48;

    // The face's band between the radii as one closed figure: ArcSteps + 1 points along the
    // outer arc from the face's start angle to its end angle, then as many back along the inner.
    static void TraceBand(Platform::Ui::Painter2D& painter, const CpWheelFrame& frame, int face, float inner,
                          float outer);
    // A closed polygon of RingSides sides (RingSides + 1 points) about the frame's centre.
    static void TraceRing(Platform::Ui::Painter2D& painter, const CpWheelFrame& frame, float radius);
    // A straight piece along the angle between the two radii.
    static void TraceSpoke(Platform::Ui::Painter2D& painter, const CpWheelFrame& frame, float angleDeg,
                           float from, float to);
};

} // namespace Casino::Games::ColorPrediction
