#pragma once

#include "Platform/Ui/Tree/Geometry.h"

namespace Casino::Games::ColorPrediction {

// The dial's angles and rings. Ten faces of 36 degrees; face i is centred on i x 36 - 90 degrees,
// clockwise from the right with y down, so face 0 sits at the top and the digits run clockwise.
// A pointer position is a real number of faces: a whole number points at a face's centre, a half
// number at the boundary between two faces.
class CpWheelGeometry
{
public:
    CpWheelGeometry() = delete;

    static constexpr int Faces = 10;
    static constexpr float FaceDeg = 36.0f;
    static constexpr float TopDeg = -90.0f;
    // Fractions of R, half the smaller side of the content box.
    static constexpr float InnerRatio = 0.54f;
    static constexpr float OuterRatio = 0.88f;
    // Where the outer band begins, as a share of the ring from its inner edge.
    static constexpr float BandShare = 0.76f;
    static constexpr float BandRatio = InnerRatio + BandShare * (OuterRatio - InnerRatio);

    // The index modulo 10, made non-negative: -1 gives 9, 23 gives 3.
    [[nodiscard]] static int Digit(int index);
    // face x 36 - 90, in degrees.
    [[nodiscard]] static float AngleOf(float face);
    // Where the face begins clockwise, its boundary with the face before: face x 36 - 108.
    [[nodiscard]] static float StartOf(int face);
    // (x + cos(angle) x radius, y + sin(angle) x radius), the angle in degrees.
    [[nodiscard]] static Platform::Ui::Vec2 Polar(Platform::Ui::Vec2 centre, float radius, float angleDeg);
};

} // namespace Casino::Games::ColorPrediction
