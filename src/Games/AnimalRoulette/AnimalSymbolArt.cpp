/*
 * Draws twelve animal glyphs, and a question mark in a circle, from simple shapes laid out in a
 * unit square whose y grows downward. MarkOf turns a table index into a mark; Paint and NewLabel
 * hand a mark to WheelMarkArt along with Draw as the callback, and Draw picks the function for
 * that figure. Points go through the map to reach painter coordinates, while plain circle radii
 * are fractions that have to be multiplied by the glyph's size. No state is kept here between
 * calls.
 */
#include "Games/AnimalRoulette/AnimalSymbolArt.h"

#include "GameArt/Wheels/WheelMarkArt.h"
#include "Platform/Ui/Controls/Label.h"
#include "Platform/Ui/Tree/Painter2D.h"

#include <cmath>
#include <numbers>

namespace Casino::Games::AnimalRoulette {

namespace {

using Platform::Ui::Painter2D;
using Platform::Ui::Vec2;
using Wheels::WheelMarkArt;
using Wheels::WheelMarkMap;

// Eye dots of rabbit, bear, lion and tiger; the fox's eyes and the sign's dot are a little larger.
constexpr float kEye = 0.045f;
constexpr float kFoxEye = 0.05f;
// The elephant's trunk is drawn this many line widths thick.
constexpr float kTrunkWeight = 2.1f;

void Line(Painter2D& p, const WheelMarkMap& m, float x0, float y0, float x1, float y1)
{
    WheelMarkArt::StrokeLine(p, m(x0, y0), m(x1, y1));
}

void Dot(Painter2D& p, const WheelMarkMap& m, float x, float y, float radius, float size)
{
    WheelMarkArt::FillCircle(p, m(x, y), radius * size);
}

void Triangle(Painter2D& p, const WheelMarkMap& m, Vec2 a, Vec2 b, Vec2 c)
{
    WheelMarkArt::FillTriangle(p, m, a, b, c);
}

// Fills the closed outline through points given in unit coordinates. The list may describe a
// concave shape, as the wolf's does.
void Polygon(Painter2D& p, const WheelMarkMap& m, std::initializer_list<Vec2> points)
{
    p.BeginPath();
    bool first = true;
    for (const Vec2 point : points) {
        // The first point has to open the subpath with MoveTo; the later ones extend it from
        // there.
        if (first)
            p.MoveTo(m(point));
        else
            p.LineTo(m(point));
        first = false;
    }
    p.ClosePath();
    p.Fill(Platform::Ui::FillRule::NonZero);
}

void Rabbit(Painter2D& p, const WheelMarkMap& m, float s)
{
    WheelMarkArt::Leaf(p, m, {0.4f, 0.5f}, {0.28f, 0.04f}, 0.22f);
    WheelMarkArt::Leaf(p, m, {0.6f, 0.5f}, {0.72f, 0.04f}, 0.22f);
    // The head is an outline because the glyph has a single colour: eyes and nose would vanish on
    // a filled head. Bear, lion and tiger follow the same rule.
    WheelMarkArt::StrokeEllipse(p, m, 0.5f, 0.66f, 0.26f, 0.24f);
    Dot(p, m, 0.4f, 0.62f, kEye, s);
    Dot(p, m, 0.6f, 0.62f, kEye, s);
    Triangle(p, m, {0.45f, 0.74f}, {0.55f, 0.74f}, {0.5f, 0.82f});
}

void Pigeon(Painter2D& p, const WheelMarkMap& m, float s)
{
    WheelMarkArt::FillEllipse(p, m, 0.46f, 0.58f, 0.28f, 0.22f);
    Dot(p, m, 0.72f, 0.34f, 0.13f, s);
    // The beak's base at x 0.83 lies inside the head, which reaches 0.72 + 0.13 = 0.85, so the two
    // fills join without a gap.
    Triangle(p, m, {0.83f, 0.3f}, {0.99f, 0.36f}, {0.83f, 0.41f});
    Triangle(p, m, {0.24f, 0.46f}, {0.02f, 0.3f}, {0.22f, 0.66f});
    Line(p, m, 0.48f, 0.79f, 0.48f, 0.94f);
}

// Takes no size because it draws no plain circle; everything here is placed through the map. The
// same holds for the wolf and the panther.
void Deer(Painter2D& p, const WheelMarkMap& m)
{
    AnimalSymbolArt::Antler(p, m, 0.4f, 0.52f, -1);
    AnimalSymbolArt::Antler(p, m, 0.6f, 0.52f, 1);
    WheelMarkArt::Leaf(p, m, {0.36f, 0.62f}, {0.12f, 0.56f}, 0.3f);
    WheelMarkArt::Leaf(p, m, {0.64f, 0.62f}, {0.88f, 0.56f}, 0.3f);
    WheelMarkArt::FillEllipse(p, m, 0.5f, 0.74f, 0.16f, 0.22f);
}

void Peacock(Painter2D& p, const WheelMarkMap& m, float s)
{
    // Five feathers fanned from up-left to up-right, 27.5 degrees apart.
    constexpr float kFirstDeg = -155.0f;
    constexpr float kStepDeg = 27.5f;
    constexpr float kLength = 0.44f;
    for (int i = 0; i < 5; ++i) {
        // Angles are negative because y grows downward, which makes the feathers rise from the
        // shared root at (0.5, 0.86). The last one, i = 4, has -155 + 110 = -45 degrees and ends
        // near (0.81, 0.55).
        const float rad = (kFirstDeg + kStepDeg * static_cast<float>(i)) * std::numbers::pi_v<float> / 180.0f;
        const float x = 0.5f + kLength * std::cos(rad);
        const float y = 0.86f + kLength * std::sin(rad);
        Line(p, m, 0.5f, 0.86f, x, y);
        Dot(p, m, x, y, 0.055f, s);
    }
    // Body, head and the three crest strokes come after the fan and cover the root where the
    // feathers meet.
    WheelMarkArt::FillEllipse(p, m, 0.5f, 0.78f, 0.09f, 0.13f);
    Dot(p, m, 0.5f, 0.61f, 0.065f, s);
    Line(p, m, 0.5f, 0.55f, 0.5f, 0.46f);
    Line(p, m, 0.44f, 0.56f, 0.4f, 0.48f);
    Line(p, m, 0.56f, 0.56f, 0.6f, 0.48f);
}

void Fox(Painter2D& p, const WheelMarkMap& m, float s)
{
    Triangle(p, m, {0.14f, 0.46f}, {0.24f, 0.04f}, {0.44f, 0.34f});
    Triangle(p, m, {0.86f, 0.46f}, {0.76f, 0.04f}, {0.56f, 0.34f});
    p.BeginPath();
    p.MoveTo(m(0.14f, 0.4f));
    p.LineTo(m(0.86f, 0.4f));
    p.LineTo(m(0.5f, 0.96f));
    p.ClosePath();
    // Stroked, not filled, so that the eyes and the nose dot stay visible inside the face; the
    // ears above are solid.
    p.Stroke();
    Dot(p, m, 0.37f, 0.54f, kFoxEye, s);
    Dot(p, m, 0.63f, 0.54f, kFoxEye, s);
    Dot(p, m, 0.5f, 0.82f, 0.055f, s);
}

void Wolf(Painter2D& p, const WheelMarkMap& m)
{
    Polygon(p, m,
            {{0.24f, 0.98f},
             {0.3f, 0.6f},
             {0.36f, 0.44f},
             {0.34f, 0.16f},
             {0.52f, 0.36f},
             {0.94f, 0.14f},
             {0.74f, 0.4f},
             {0.62f, 0.56f},
             {0.62f, 0.98f}});
    // The ground line shares y 0.98 with the polygon's base and runs past it on both sides.
    Line(p, m, 0.1f, 0.98f, 0.9f, 0.98f);
}

void Panther(Painter2D& p, const WheelMarkMap& m)
{
    p.BeginPath();
    p.MoveTo(m(0.06f, 0.42f));
    // The tail is a curve, which Polygon cannot express, so this path is built by hand: the curve
    // ends at (0.3, 0.52) and the straight edges of back, head and legs continue from there.
    p.BezierCurveTo(m(0.14f, 0.3f), m(0.26f, 0.36f), m(0.3f, 0.52f));
    for (const Vec2 point :
         {Vec2{0.62f, 0.5f}, Vec2{0.74f, 0.4f}, Vec2{0.78f, 0.28f}, Vec2{0.86f, 0.36f}, Vec2{0.98f, 0.4f},
          Vec2{0.86f, 0.5f}, Vec2{0.82f, 0.62f}, Vec2{0.78f, 0.88f}, Vec2{0.7f, 0.88f}, Vec2{0.68f, 0.64f},
          Vec2{0.4f, 0.64f}, Vec2{0.38f, 0.88f}, Vec2{0.3f, 0.88f}, Vec2{0.28f, 0.62f}})
        p.LineTo(m(point));
    p.ClosePath();
    p.Fill(Platform::Ui::FillRule::NonZero);
}

void Bear(Painter2D& p, const WheelMarkMap& m, float s)
{
    Dot(p, m, 0.22f, 0.26f, 0.14f, s);
    Dot(p, m, 0.78f, 0.26f, 0.14f, s);
    WheelMarkArt::StrokeEllipse(p, m, 0.5f, 0.58f, 0.32f, 0.3f);
    Dot(p, m, 0.39f, 0.52f, kEye, s);
    Dot(p, m, 0.61f, 0.52f, kEye, s);
    WheelMarkArt::FillEllipse(p, m, 0.5f, 0.72f, 0.15f, 0.11f);
}

void Eagle(Painter2D& p, const WheelMarkMap& m, float s)
{
    WheelMarkArt::Leaf(p, m, {0.46f, 0.54f}, {0.02f, 0.26f}, 0.34f);
    WheelMarkArt::Leaf(p, m, {0.54f, 0.54f}, {0.98f, 0.26f}, 0.34f);
    Triangle(p, m, {0.4f, 0.5f}, {0.6f, 0.5f}, {0.5f, 0.94f});
    Dot(p, m, 0.5f, 0.3f, 0.11f, s);
    // The beak has a straight upper edge and a curved lower one. Closing the path adds the short
    // side at x 0.59, which lies inside the head's circle (0.5 + 0.11 = 0.61).
    p.BeginPath();
    p.MoveTo(m(0.59f, 0.27f));
    p.LineTo(m(0.78f, 0.32f));
    p.BezierCurveTo(m(0.7f, 0.4f), m(0.64f, 0.4f), m(0.59f, 0.37f));
    p.ClosePath();
    p.Fill(Platform::Ui::FillRule::NonZero);
}

void Elephant(Painter2D& p, const WheelMarkMap& m, float s)
{
    WheelMarkArt::Leaf(p, m, {0.34f, 0.26f}, {0.04f, 0.6f}, 0.36f);
    WheelMarkArt::FillEllipse(p, m, 0.56f, 0.42f, 0.26f, 0.24f);
    // The pen width is worked out from the size again because the trunk needs a multiple of it.
    const float width = s * WheelMarkArt::LineWidthRatio;
    p.SetLineWidth(width * kTrunkWeight);
    p.BeginPath();
    p.MoveTo(m(0.62f, 0.62f));
    p.BezierCurveTo(m(0.74f, 0.76f), m(0.56f, 0.84f), m(0.66f, 0.96f));
    p.Stroke();
    // Back to the plain width before the tusk; without this the next line would be as thick as the
    // trunk.
    p.SetLineWidth(width);
    Line(p, m, 0.5f, 0.64f, 0.4f, 0.86f);
}

void Lion(Painter2D& p, const WheelMarkMap& m, float s)
{
    constexpr int kRays = 12;
    for (int i = 0; i < kRays; ++i) {
        // Twelve rays stand 30 degrees apart. Each starts at radius 0.28, exactly on the face
        // circle drawn below, and ends at 0.47, just inside the square. For i = 3 the ray runs
        // straight down from (0.5, 0.78) to (0.5, 0.97).
        const float rad = static_cast<float>(i) * 2.0f * std::numbers::pi_v<float> / kRays;
        const float c = std::cos(rad);
        const float n = std::sin(rad);
        Line(p, m, 0.5f + 0.28f * c, 0.5f + 0.28f * n, 0.5f + 0.47f * c, 0.5f + 0.47f * n);
    }
    WheelMarkArt::StrokeCircle(p, m(0.5f, 0.5f), 0.28f * s);
    Dot(p, m, 0.41f, 0.44f, kEye, s);
    Dot(p, m, 0.59f, 0.44f, kEye, s);
    Triangle(p, m, {0.44f, 0.57f}, {0.56f, 0.57f}, {0.5f, 0.65f});
}

void Tiger(Painter2D& p, const WheelMarkMap& m, float s)
{
    Triangle(p, m, {0.1f, 0.36f}, {0.2f, 0.08f}, {0.36f, 0.28f});
    Triangle(p, m, {0.9f, 0.36f}, {0.8f, 0.08f}, {0.64f, 0.28f});
    WheelMarkArt::StrokeEllipse(p, m, 0.5f, 0.58f, 0.32f, 0.3f);
    // Four forehead stripes, mirrored about x 0.5; the two lines at the end are the whiskers.
    Line(p, m, 0.34f, 0.34f, 0.3f, 0.44f);
    Line(p, m, 0.44f, 0.31f, 0.43f, 0.42f);
    Line(p, m, 0.56f, 0.31f, 0.57f, 0.42f);
    Line(p, m, 0.66f, 0.34f, 0.7f, 0.44f);
    Dot(p, m, 0.39f, 0.56f, kEye, s);
    Dot(p, m, 0.61f, 0.56f, kEye, s);
    Triangle(p, m, {0.44f, 0.68f}, {0.56f, 0.68f}, {0.5f, 0.76f});
    Line(p, m, 0.36f, 0.72f, 0.18f, 0.7f);
    Line(p, m, 0.64f, 0.72f, 0.82f, 0.7f);
}

void UnknownSign(Painter2D& p, const WheelMarkMap& m, float s)
{
    WheelMarkArt::StrokeCircle(p, m(0.5f, 0.5f), 0.4f * s);
    p.BeginPath();
    p.MoveTo(m(0.36f, 0.36f));
    p.BezierCurveTo(m(0.42f, 0.22f), m(0.66f, 0.26f), m(0.6f, 0.42f));
    // The second curve starts where the first ended, at (0.6, 0.42), and the path stays open so
    // that the stroke forms a hook above the dot.
    p.BezierCurveTo(m(0.56f, 0.52f), m(0.5f, 0.54f), m(0.5f, 0.66f));
    p.Stroke();
    Dot(p, m, 0.5f, 0.78f, kFoxEye, s);
}

} // namespace

AnimalMark AnimalSymbolArt::MarkOf(int32_t animalIndex) noexcept
{
    if (animalIndex < 0 || static_cast<std::size_t>(animalIndex) >= AnimalWheel::kAnimalCount)
        return AnimalMark::Unknown;
    // Relies on AnimalMark listing the animals in the order of AnimalWheel::Animals, after None at
    // 0: index 0 gives Rabbit and index 11 gives 12, Tiger. Reordering one list without the other
    // would show the wrong animal.
    return static_cast<AnimalMark>(animalIndex + 1);
}

void AnimalSymbolArt::Paint(Platform::Ui::Element* element, AnimalMark mark)
{
    WheelMarkArt::PaintMark(element, mark, &Draw);
}

void AnimalSymbolArt::Clear(Platform::Ui::Element* element)
{
    WheelMarkArt::Clear(element);
}

std::shared_ptr<Platform::Ui::Label>
AnimalSymbolArt::NewLabel(AnimalMark mark, std::initializer_list<std::string_view> classes)
{
    return WheelMarkArt::NewLabel(classes, mark, &Draw);
}

// Only the root uses y; the branch points have fixed heights, so moving the root stretches the
// lowest segment alone. dir mirrors the x offsets: from x 0.4 with -1 the beam passes 0.34 and
// ends at 0.18, from 0.6 with +1 it passes 0.66 and ends at 0.82.
void AnimalSymbolArt::Antler(Painter2D& p, const WheelMarkMap& m, float x, float y, float dir)
{
    p.BeginPath();
    p.MoveTo(m(x, y));
    p.LineTo(m(x + 0.06f * dir, 0.3f));
    p.LineTo(m(x + 0.22f * dir, 0.06f));
    p.Stroke();
    Line(p, m, x + 0.05f * dir, 0.34f, x + 0.24f * dir, 0.24f);
    Line(p, m, x + 0.11f * dir, 0.2f, x - 0.02f * dir, 0.08f);
}

void AnimalSymbolArt::Draw(Painter2D& painter, const WheelMarkMap& map, float size, AnimalMark mark)
{
    switch (mark) {
    case AnimalMark::Rabbit:
        return Rabbit(painter, map, size);
    case AnimalMark::Pigeon:
        return Pigeon(painter, map, size);
    case AnimalMark::Deer:
        return Deer(painter, map);
    case AnimalMark::Peacock:
        return Peacock(painter, map, size);
    case AnimalMark::Fox:
        return Fox(painter, map, size);
    case AnimalMark::Wolf:
        return Wolf(painter, map);
    case AnimalMark::Panther:
        return Panther(painter, map);
    case AnimalMark::Bear:
        return Bear(painter, map, size);
    case AnimalMark::Eagle:
        return Eagle(painter, map, size);
    case AnimalMark::Elephant:
        return Elephant(painter, map, size);
    case AnimalMark::Lion:
        return Lion(painter, map, size);
    case AnimalMark::Tiger:
        return Tiger(painter, map, size);
    case AnimalMark::None:
    case AnimalMark::Unknown:
        break;
    }
    // Reached by None, Unknown and any value outside the enum, since every animal case returns. A
    // new animal needs its own case or it shows this sign.
    UnknownSign(painter, map, size);
}

} // namespace Casino::Games::AnimalRoulette
