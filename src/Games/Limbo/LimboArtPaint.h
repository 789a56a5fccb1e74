#pragma once

#include "Platform/Ui/Tree/Geometry.h"

#include <initializer_list>

namespace Platform::Ui {
class Painter2D;
} // namespace Platform::Ui

namespace Casino::Games::Limbo::LimboArt {

// The drawing steps the three plot elements share; each paints in the colour and width already
// set on the painter.
[[nodiscard]] bool Visible(const Platform::Ui::Color& colour);
[[nodiscard]] bool Usable(float length);
// A resolved length, negative or undefined as 0.
[[nodiscard]] float Length(float length);
void FillDisc(Platform::Ui::Painter2D& painter, Platform::Ui::Vec2 centre, float radius);
void StrokeRing(Platform::Ui::Painter2D& painter, Platform::Ui::Vec2 centre, float radius);
void FillRect(Platform::Ui::Painter2D& painter, const Platform::Ui::Rect& rect);
void FillPolygon(Platform::Ui::Painter2D& painter, std::initializer_list<Platform::Ui::Vec2> points);
void Line(Platform::Ui::Painter2D& painter, Platform::Ui::Vec2 from, Platform::Ui::Vec2 to);

} // namespace Casino::Games::Limbo::LimboArt
