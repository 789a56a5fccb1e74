#pragma once

#include "ShellKit/IconGlyph.h"

#include "Platform/Ui/Tree/Geometry.h"

namespace Platform::Ui {
class Painter2D;
}

namespace Casino::Shell {

// The glyphs' shapes, in fractions of the drawing square (u right, v down, angles in degrees
// clockwise from +x); the pen and colours are the caller's. Internal to the icon set.
class IconArt
{
public:
    // Draws one glyph in the square of `side` at `corner`; values outside the set draw nothing.
    // `solidHeart` fills the Heart instead of stroking it.
    static void Draw(Platform::Ui::Painter2D& painter, IconGlyph glyph, Platform::Ui::Vec2 corner, float side,
                     bool solidHeart);
};

} // namespace Casino::Shell
