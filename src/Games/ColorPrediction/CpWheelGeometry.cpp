/*
 * Turns face numbers into angles and points for the dial; StartOf goes through AngleOf, so centres
 * and boundaries share one formula.
 */
#include "Games/ColorPrediction/CpWheelGeometry.h"

#include "Platform/Ui/Tree/PainterShapes.h"

namespace Casino::Games::ColorPrediction {

int CpWheelGeometry::Digit(int index)
{
    // The remainder keeps the dividend's sign, so -1 % 10 is -1; adding 10 first makes it 9.
    return ((index % Faces) + Faces) % Faces;
}

float CpWheelGeometry::AngleOf(float face)
{
    return face * FaceDeg + TopDeg;
}

float CpWheelGeometry::StartOf(int face)
{
    // Half a face back from the centre.
    return AngleOf(static_cast<float>(face) - 0.5f);
}

Platform::Ui::Vec2 CpWheelGeometry::Polar(Platform::Ui::Vec2 centre, float radius, float angleDeg)
{
    return Platform::Ui::PainterShapes::PointOnCircle(centre, radius, angleDeg);
}

} // namespace Casino::Games::ColorPrediction
