/*
 * Draws the Volt 77 symbols as fills and strokes in a unit square, where 0 to 1 spans the glyph
 * and y grows downwards. Each function takes a pen that is ready to use, keeps no state and can be
 * called at any size, so a shape is changed only by editing its fractions.
 */
#include "Games/SlotsBatch/SlotsBatchGlyphs.h"

#include <array>

// Volt 77: the bolt, the sevens and the electrical parts.
namespace Casino::Games::SlotsBatch::Glyphs {

using Platform::Ui::Vec2;

void Bolt(const SlotsBatchGlyphPen& pen)
{
    pen.Through(
           {{0.58f, 0.04f}, {0.22f, 0.54f}, {0.46f, 0.54f}, {0.4f, 0.96f}, {0.78f, 0.44f}, {0.52f, 0.44f}})
        .Fill();
}

void DoubleSeven(const SlotsBatchGlyphPen& pen)
{
    pen.Seven(0.04f, 0.44f);
    pen.Seven(0.54f, 0.94f);
}

void Seven(const SlotsBatchGlyphPen& pen)
{
    pen.Seven(0.18f, 0.82f);
}

void Coil(const SlotsBatchGlyphPen& pen)
{
    constexpr float kBase = 0.66f;
    // This is the height of the curve's handles, not of the arch. A cubic rises three quarters of
    // the way to them: 0.66 - 0.75 x 0.48 puts the top at 0.30.
    constexpr float kCrest = 0.18f;
    constexpr float kArch = 0.18f;
    // Each start is one arch width after the last, so the arches touch, and the fourth ends at
    // 0.68 + 0.18 = 0.86, where the base line ends.
    constexpr std::array<float, 4> kArchesFrom{0.14f, 0.32f, 0.5f, 0.68f};
    pen.Line({0.14f, kBase}, {0.86f, kBase});
    pen.Line({0.02f, kBase}, {0.14f, kBase});
    pen.Line({0.86f, kBase}, {0.98f, kBase});
    for (const float x : kArchesFrom)
        pen.From({x, kBase}).CurveTo({x, kCrest}, {x + kArch, kCrest}, {x + kArch, kBase}).Stroke();
}

void Battery(const SlotsBatchGlyphPen& pen)
{
    pen.FillRect(0.38f, 0.08f, 0.62f, 0.22f);
    pen.StrokeRect(0.18f, 0.22f, 0.82f, 0.94f);
    pen.FillRect(0.28f, 0.58f, 0.72f, 0.84f);
}

void Spark(const SlotsBatchGlyphPen& pen)
{
    constexpr Vec2 kCentre{0.44f, 0.48f};
    constexpr float kReach = 0.42f;
    // Each side's handles, near its first point then near its second, in the top-right quarter;
    // the other quarters mirror them.
    constexpr Vec2 kNear{0.06f, -0.12f};
    // Handles this close to the centre pull the sides inwards: the first side's midpoint lies at
    // (0.12, -0.12) from the centre, against (0.21, -0.21) for a straight edge.
    constexpr Vec2 kFar{0.12f, -0.06f};
    const auto at = [&](float x, float y) { return Vec2{kCentre.X + x, kCentre.Y + y}; };
    pen.From(at(0, -kReach))
        .CurveTo(at(kNear.X, kNear.Y), at(kFar.X, kFar.Y), at(kReach, 0))
        .CurveTo(at(kFar.X, -kFar.Y), at(kNear.X, -kNear.Y), at(0, kReach))
        .CurveTo(at(-kNear.X, -kNear.Y), at(-kFar.X, -kFar.Y), at(-kReach, 0))
        .CurveTo(at(-kFar.X, kFar.Y), at(-kNear.X, kNear.Y), at(0, -kReach))
        .Fill();
    pen.Disc({0.86f, 0.16f}, 0.07f);
}

void Fuse(const SlotsBatchGlyphPen& pen)
{
    // The end caps stop at 0.2 and 0.8, exactly where the outlined body begins and ends.
    pen.FillRect(0.04f, 0.34f, 0.2f, 0.66f);
    pen.FillRect(0.8f, 0.34f, 0.96f, 0.66f);
    pen.StrokeRect(0.2f, 0.28f, 0.8f, 0.72f);
    pen.Through({{0.24f, 0.5f}, {0.38f, 0.38f}, {0.5f, 0.62f}, {0.62f, 0.38f}, {0.76f, 0.5f}}).Stroke();
}

} // namespace Casino::Games::SlotsBatch::Glyphs
