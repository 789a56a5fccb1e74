// The seven cuts' paths in unit coordinates of the gem's square box.
#include "Games/Diamonds/DiamondsGemArt.h"

#include <array>
#include <cmath>
#include <initializer_list>
#include <numbers>

namespace Casino::Games::Diamonds {

using Platform::Ui::Vec2;

namespace {

// The brilliant's outline radius and its table's share of it.
constexpr float kRound = 0.46f;
constexpr float kTable = 0.46f;

// u counts from the box's left edge and v from its top, so a larger v is lower on the gem.
GemStep Move(float u, float v)
{
    return {GemStep::Verb::Move, {u, v}, {}, {}, 0, 0, 0};
}

GemStep Line(float u, float v)
{
    return {GemStep::Verb::Line, {u, v}, {}, {}, 0, 0, 0};
}

// A cubic Bezier from wherever the previous step ended, so it can't open a path: a and b are the
// control points and end is where the pen stops.
GemStep Curve(Vec2 a, Vec2 b, Vec2 end)
{
    return {GemStep::Verb::Curve, a, b, end, 0, 0, 0};
}

GemStep Close()
{
    return {GemStep::Verb::Close, {}, {}, {}, 0, 0, 0};
}

GemStep Arc(Vec2 centre, float radius, float start, float end)
{
    return {GemStep::Verb::Arc, centre, {}, {}, radius, start, end};
}

// The first point moves the pen and the others draw lines; Close adds the last edge, so callers
// don't repeat the first point.
GemPath Polygon(std::initializer_list<Vec2> points)
{
    GemPath path;
    bool first = true;
    for (const Vec2& p : points) {
        path.push_back(first ? Move(p.X, p.Y) : Line(p.X, p.Y));
        first = false;
    }
    path.push_back(Close());
    return path;
}

GemPath RectPath(float left, float top, float right, float bottom)
{
    return Polygon({{left, top}, {right, top}, {right, bottom}, {left, bottom}});
}

GemPath Segment(Vec2 from, Vec2 to)
{
    return {Move(from.X, from.Y), Line(to.X, to.Y)};
}

GemPath Circle(Vec2 centre, float radius)
{
    return {Move(centre.X + radius, centre.Y), Arc(centre, radius, 0, 360), Close()};
}

// With y growing downwards, positive angles turn clockwise on screen: 90 degrees is the bottom of
// the circle.
Vec2 OnCircle(Vec2 centre, float radius, float degrees)
{
    const float a = degrees * std::numbers::pi_v<float> / 180;
    return {centre.X + radius * std::cos(a), centre.Y + radius * std::sin(a)};
}

GemCutDrawing Brilliant()
{
    const Vec2 c{0.5f, 0.5f};
    GemCutDrawing d;
    d.Outline = Circle(c, kRound);
    // The arc from 10 to 170 degrees passes through the bottom, and Close cuts straight across at
    // y = 0.5 + 0.46 * sin 10, about 0.58, so the shade covers what lies below that chord.
    const Vec2 from = OnCircle(c, kRound, 10);
    d.Deep = {Move(from.X, from.Y), Arc(c, kRound, 10, 170), Close()};
    GemPath table;
    // Kept for the second loop, which starts each ray at one of them. The 22.5 degree offset turns
    // flat sides, not corners, to the top, bottom, left and right.
    std::array<Vec2, 8> corners{};
    for (int k = 0; k < 8; ++k) {
        corners[static_cast<std::size_t>(k)] =
            OnCircle(c, kTable * kRound, 22.5f + 45.0f * static_cast<float>(k));
        const Vec2& p = corners[static_cast<std::size_t>(k)];
        table.push_back(k == 0 ? Move(p.X, p.Y) : Line(p.X, p.Y));
    }
    table.push_back(Close());
    d.Lines.push_back(table);
    for (int k = 0; k < 8; ++k)
        d.Lines.push_back(Segment(corners[static_cast<std::size_t>(k)],
                                  OnCircle(c, kRound, 22.5f + 45.0f * static_cast<float>(k))));
    // Paint strokes nothing but Lines, so the outline has to be listed here as well to get an
    // edge.
    d.Lines.push_back(d.Outline);
    d.Sparkle = DiamondsGemArt::Glint(0.32f, 0.30f);
    return d;
}

GemCutDrawing Cushion()
{
    GemCutDrawing d;
    d.Outline = {Move(0.2f, 0.06f),
                 Curve({0.6f, 0}, {0.94f, 0.14f}, {0.94f, 0.34f}),
                 Curve({1, 0.6f}, {0.86f, 0.94f}, {0.66f, 0.94f}),
                 Curve({0.4f, 1}, {0.06f, 0.86f}, {0.06f, 0.66f}),
                 Curve({0, 0.4f}, {0.14f, 0.06f}, {0.2f, 0.06f}),
                 Close()};
    // Repeats the outline's second curve number for number so that the shade meets the rim; change
    // both together.
    d.Deep = {Move(0.5f, 0.5f), Line(0.94f, 0.34f), Curve({1, 0.6f}, {0.86f, 0.94f}, {0.66f, 0.94f}),
              Close()};
    d.Lines = {d.Outline,
               RectPath(0.28f, 0.28f, 0.72f, 0.72f),
               Segment({0.28f, 0.28f}, {0.1f, 0.1f}),
               Segment({0.72f, 0.28f}, {0.9f, 0.12f}),
               Segment({0.72f, 0.72f}, {0.9f, 0.88f}),
               Segment({0.28f, 0.72f}, {0.1f, 0.88f})};
    d.Sparkle = DiamondsGemArt::Glint(0.30f, 0.20f);
    return d;
}

GemCutDrawing Step()
{
    GemCutDrawing d;
    d.Outline = Polygon({{0.28f, 0.04f},
                         {0.72f, 0.04f},
                         {0.94f, 0.26f},
                         {0.94f, 0.74f},
                         {0.72f, 0.96f},
                         {0.28f, 0.96f},
                         {0.06f, 0.74f},
                         {0.06f, 0.26f}});
    // The first three points are corners of the outline; the last two lie inside it and set the
    // shade's inner edge at y = 0.8.
    d.Deep = Polygon({{0.94f, 0.74f}, {0.72f, 0.96f}, {0.28f, 0.96f}, {0.38f, 0.8f}, {0.8f, 0.8f}});
    d.Lines = {d.Outline, RectPath(0.2f, 0.18f, 0.8f, 0.82f), RectPath(0.32f, 0.32f, 0.68f, 0.68f)};
    d.Sparkle = DiamondsGemArt::Glint(0.26f, 0.24f);
    return d;
}

GemCutDrawing Pear()
{
    GemCutDrawing d;
    // The control points beside each side join share its x, and those beside the foot share its y,
    // which keeps these joins smooth; only the tip at 0.5, 0.02 is sharp.
    d.Outline = {Move(0.5f, 0.02f),
                 Curve({0.78f, 0.3f}, {0.94f, 0.48f}, {0.94f, 0.66f}),
                 Curve({0.94f, 0.86f}, {0.74f, 0.98f}, {0.5f, 0.98f}),
                 Curve({0.26f, 0.98f}, {0.06f, 0.86f}, {0.06f, 0.66f}),
                 Curve({0.06f, 0.48f}, {0.22f, 0.3f}, {0.5f, 0.02f}),
                 Close()};
    d.Deep = {Move(0.5f, 0.6f), Line(0.9f, 0.62f), Curve({0.94f, 0.86f}, {0.74f, 0.98f}, {0.5f, 0.98f}),
              Close()};
    d.Lines = {d.Outline,
               Polygon({{0.5f, 0.28f}, {0.72f, 0.56f}, {0.5f, 0.76f}, {0.28f, 0.56f}}),
               Segment({0.5f, 0.28f}, {0.5f, 0.02f}),
               Segment({0.72f, 0.56f}, {0.92f, 0.62f}),
               Segment({0.28f, 0.56f}, {0.08f, 0.62f}),
               Segment({0.5f, 0.76f}, {0.5f, 0.98f})};
    d.Sparkle = DiamondsGemArt::Glint(0.30f, 0.34f);
    return d;
}

GemCutDrawing Marquise()
{
    GemCutDrawing d;
    d.Outline = {Move(0.5f, 0.02f), Curve({0.88f, 0.28f}, {0.88f, 0.72f}, {0.5f, 0.98f}),
                 Curve({0.12f, 0.72f}, {0.12f, 0.28f}, {0.5f, 0.02f}), Close()};
    d.Deep = {Move(0.5f, 0.02f), Curve({0.88f, 0.28f}, {0.88f, 0.72f}, {0.5f, 0.98f}), Line(0.5f, 0.02f),
              Close()};
    d.Lines = {d.Outline, Segment({0.5f, 0.02f}, {0.5f, 0.98f}), Segment({0.14f, 0.38f}, {0.86f, 0.38f}),
               Segment({0.14f, 0.62f}, {0.86f, 0.62f})};
    d.Sparkle = DiamondsGemArt::Glint(0.36f, 0.30f);
    return d;
}

GemCutDrawing Trillion()
{
    GemCutDrawing d;
    d.Outline = {Move(0.5f, 0.04f), Curve({0.78f, 0.34f}, {0.96f, 0.66f}, {0.94f, 0.92f}),
                 Curve({0.66f, 0.84f}, {0.34f, 0.84f}, {0.06f, 0.92f}),
                 Curve({0.04f, 0.66f}, {0.22f, 0.34f}, {0.5f, 0.04f}), Close()};
    // Follows the outline's bottom curve, whose control points at 0.84 lie above its ends at 0.92,
    // so the edge bows inwards to 0.86 in the middle.
    d.Deep = {Move(0.5f, 0.52f), Line(0.94f, 0.92f), Curve({0.66f, 0.84f}, {0.34f, 0.84f}, {0.06f, 0.92f}),
              Close()};
    d.Lines = {d.Outline, Polygon({{0.5f, 0.3f}, {0.72f, 0.68f}, {0.28f, 0.68f}}),
               Segment({0.5f, 0.3f}, {0.5f, 0.04f}), Segment({0.72f, 0.68f}, {0.94f, 0.92f}),
               Segment({0.28f, 0.68f}, {0.06f, 0.92f})};
    d.Sparkle = DiamondsGemArt::Glint(0.34f, 0.26f);
    return d;
}

GemCutDrawing Cabochon()
{
    GemCutDrawing d;
    d.Outline = {Move(0.06f, 0.78f), Curve({0.06f, 0.16f}, {0.94f, 0.16f}, {0.94f, 0.78f}),
                 Line(0.06f, 0.78f), Close()};
    // This band lies below the outline's base at 0.78, so it extends the gem instead of shading
    // part of the body.
    d.Deep = RectPath(0.06f, 0.78f, 0.94f, 0.92f);
    d.Lines = {d.Outline, Segment({0.06f, 0.78f}, {0.94f, 0.78f})};
    d.Sparkle = {Move(0.22f, 0.56f), Curve({0.24f, 0.28f}, {0.46f, 0.24f}, {0.56f, 0.3f}),
                 Curve({0.42f, 0.34f}, {0.32f, 0.44f}, {0.32f, 0.58f}), Close()};
    return d;
}

} // namespace

GemPath DiamondsGemArt::Glint(float gx, float gy)
{
    return {Move(gx, gy - 0.14f),
            Curve({gx + 0.03f, gy - 0.04f}, {gx + 0.09f, gy - 0.02f}, {gx + 0.16f, gy}),
            Curve({gx + 0.09f, gy + 0.02f}, {gx + 0.03f, gy + 0.04f}, {gx, gy + 0.14f}),
            Curve({gx - 0.03f, gy + 0.04f}, {gx - 0.09f, gy + 0.02f}, {gx - 0.16f, gy}),
            Curve({gx - 0.09f, gy - 0.02f}, {gx - 0.03f, gy - 0.04f}, {gx, gy - 0.14f}),
            Close()};
}

// The drawings are built once, on the first call, and the reference stays valid until the program
// ends. A cut's numeric value is its place in the array, so the two orders must match; values
// outside 0 to 5 get the last drawing.
const GemCutDrawing& DiamondsGemArt::DrawingOf(DiamondsCut cut)
{
    static const std::array<GemCutDrawing, 7> drawings{Brilliant(), Cushion(),  Step(),    Pear(),
                                                       Marquise(),  Trillion(), Cabochon()};
    const auto index = static_cast<int32_t>(cut);
    return index >= 0 && index < 6 ? drawings[static_cast<std::size_t>(index)] : drawings[6];
}

} // namespace Casino::Games::Diamonds
