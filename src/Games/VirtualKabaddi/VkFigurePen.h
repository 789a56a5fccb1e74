#pragma once

#include "Platform/Ui/Tree/Geometry.h"

#include <initializer_list>

namespace Platform::Ui {
class Painter2D;
} // namespace Platform::Ui

namespace Casino::Games::VirtualKabaddi {

// Traces the parts of one figure (torso, limbs, head) into the painter's current path, each
// turned the same way round, so one non-zero fill gives their union: a limb crossing the torso
// the other way round would otherwise cut a hole where they overlap. Nothing is filled here.
class VkFigurePen
{
public:
    explicit VkFigurePen(Platform::Ui::Painter2D& painter) : _painter(painter) {}

    // A closed polygon through the points.
    void Polygon(std::initializer_list<Platform::Ui::Vec2> points);
    // The limb from a to b of half-width w (the kit's limb quad); nothing when a equals b.
    void Limb(Platform::Ui::Vec2 a, Platform::Ui::Vec2 b, float w);
    // A full circle.
    void Head(Platform::Ui::Vec2 centre, float radius);

private:
    Platform::Ui::Painter2D& _painter;
};

} // namespace Casino::Games::VirtualKabaddi
