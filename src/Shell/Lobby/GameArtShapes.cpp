/*
 * Turns unit-coordinate shapes into painter paths and fills or strokes them at once. Pen::At
 * places points, with the pen's turn included, and Pen::U scales lengths to pixels. Arc angles
 * pass through neither, so partial arcs add Pen::Deg themselves. Each shape helper begins its own
 * path, which discards one the caller has under construction; only Fill, StrokeRound and CubicTo
 * work on the current path.
 */
#include "Shell/Lobby/GameArtShapes.h"

#include "Platform/Ui/Tree/Painter2D.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <numbers>

namespace Casino::Shell::ArtShapes {

namespace {

using Platform::Ui::LineCap;
using Platform::Ui::LineJoin;
using Platform::Ui::Painter2D;

constexpr float kDegToRad = std::numbers::pi_v<float> / 180.0f;
constexpr float kFullTurnDeg = 360.0f;
constexpr int kStarVertices = 10;
// A star of radius .14 has its inner corners at .063.
constexpr float kStarInner = 0.45f;
constexpr float kStarStepDeg = 36.0f;
constexpr float kStarFirstDeg = -90.0f; // the first point straight up
constexpr float kPipStep = 0.28f;
constexpr float kPipRadius = 0.075f;

// A quarter arc of a rounded rectangle's corner, turning with the pen.
void Corner(const Pen& pen, float cx, float cy, float rad, float fromDeg, float toDeg)
{
    // At turns the centre but not the sweep. With a pen at 12 degrees, the corner from -90 to 0
    // has to be drawn from -78 to 12 to meet the turned edges.
    pen.P.Arc(pen.At(cx, cy), pen.U(rad), fromDeg + pen.Deg(), toDeg + pen.Deg());
}

} // namespace

void Fill(Painter2D& p, const Color& colour)
{
    p.SetFillColor(colour);
    p.Fill();
}

// The width is not scaled here, so callers pass it through Pen::U first.
void StrokeRound(Painter2D& p, float width, const Color& colour)
{
    p.SetStrokeColor(colour);
    p.SetLineWidth(width);
    p.SetLineCap(LineCap::Round);
    p.SetLineJoin(LineJoin::Round);
    p.Stroke();
}

void CubicTo(const Pen& pen, float c1x, float c1y, float c2x, float c2y, float x, float y)
{
    pen.P.BezierCurveTo(pen.At(c1x, c1y), pen.At(c2x, c2y), pen.At(x, y));
}

Color Fade(const Color& colour, float alpha)
{
    // The factor scales the alpha the style already has: .5 faded by .55 gives .275.
    return colour.WithAlpha(colour.A * alpha);
}

void Disc(const Pen& pen, float x, float y, float r, const Color& colour)
{
    pen.P.BeginPath();
    // A full circle looks the same at any turn, so the pen's degrees are not added.
    pen.P.Arc(pen.At(x, y), pen.U(r), 0, kFullTurnDeg);
    pen.P.ClosePath();
    Fill(pen.P, colour);
}

void Ring(const Pen& pen, float x, float y, float r, float w, const Color& colour)
{
    pen.P.BeginPath();
    pen.P.Arc(pen.At(x, y), pen.U(r), 0, kFullTurnDeg);
    pen.P.ClosePath();
    // The stroke straddles the radius: r = .36 with w = .03 covers .345 to .375.
    StrokeRound(pen.P, pen.U(w), colour);
}

void Line(const Pen& pen, float x0, float y0, float x1, float y1, float w, const Color& colour)
{
    pen.P.BeginPath();
    pen.P.MoveTo(pen.At(x0, y0));
    pen.P.LineTo(pen.At(x1, y1));
    StrokeRound(pen.P, pen.U(w), colour);
}

void Poly(const Pen& pen, const Color& colour, std::initializer_list<float> xy)
{
    // Also keeps the reads of v[0] and v[1] below within the list.
    if (xy.size() < 6) return;
    const float* v = xy.begin();
    pen.P.BeginPath();
    pen.P.MoveTo(pen.At(v[0], v[1]));
    // The i + 1 test drops an unpaired last number, so seven numbers still give three points.
    for (std::size_t i = 2; i + 1 < xy.size(); i += 2)
        pen.P.LineTo(pen.At(v[i], v[i + 1]));
    pen.P.ClosePath();
    Fill(pen.P, colour);
}

void RoundRect(const Pen& pen, float x, float y, float w, float h, float rad, const Color& colour)
{
    // A larger radius would put l + rad beyond r - rad and make the edges run backwards. A .30 by
    // .08 bar allows at most .04.
    rad = std::min(rad, std::min(w, h) / 2);
    const float l = x - w / 2, r = x + w / 2, t = y - h / 2, b = y + h / 2;
    pen.P.BeginPath();
    // The outline runs clockwise from the top left, and each corner arc starts where the edge
    // before it ends.
    pen.P.MoveTo(pen.At(l + rad, t));
    pen.P.LineTo(pen.At(r - rad, t));
    Corner(pen, r - rad, t + rad, rad, -90, 0);
    pen.P.LineTo(pen.At(r, b - rad));
    Corner(pen, r - rad, b - rad, rad, 0, 90);
    pen.P.LineTo(pen.At(l + rad, b));
    Corner(pen, l + rad, b - rad, rad, 90, 180);
    pen.P.LineTo(pen.At(l, t + rad));
    Corner(pen, l + rad, t + rad, rad, 180, 270);
    pen.P.ClosePath();
    Fill(pen.P, colour);
}

void Wedge(const Pen& pen, float x, float y, float r, float fromDeg, float toDeg, const Color& colour)
{
    pen.P.BeginPath();
    // Starting at the centre makes ClosePath return there, which gives the slice its second
    // straight side.
    pen.P.MoveTo(pen.At(x, y));
    pen.P.Arc(pen.At(x, y), pen.U(r), fromDeg + pen.Deg(), toDeg + pen.Deg());
    pen.P.ClosePath();
    Fill(pen.P, colour);
}

void Star(const Pen& pen, float x, float y, float r, const Color& colour)
{
    pen.P.BeginPath();
    for (int k = 0; k < kStarVertices; ++k) {
        // Even vertices are the points and odd ones the inner corners: k = 0 lies at -90 degrees
        // with reach r, k = 1 at -54 with .45 r. The pen's turn comes in through At alone.
        const float reach = k % 2 == 0 ? r : kStarInner * r;
        const float angle = (kStarStepDeg * static_cast<float>(k) + kStarFirstDeg) * kDegToRad;
        const auto point = pen.At(x + reach * std::cos(angle), y + reach * std::sin(angle));
        if (k == 0)
            pen.P.MoveTo(point);
        else
            pen.P.LineTo(point);
    }
    pen.P.ClosePath();
    Fill(pen.P, colour);
}

void Pips(const Pen& pen, float cx, float cy, float size, int count, const Color& colour)
{
    // Cells of the 3 by 3 grid as column, row.
    struct Cell
    {
        int C;
        int K;
    };
    static constexpr std::array<Cell, 1> kOne{{{1, 1}}};
    static constexpr std::array<Cell, 2> kTwo{{{0, 0}, {2, 2}}};
    static constexpr std::array<Cell, 3> kThree{{{0, 0}, {1, 1}, {2, 2}}};
    static constexpr std::array<Cell, 4> kFour{{{0, 0}, {2, 0}, {0, 2}, {2, 2}}};
    static constexpr std::array<Cell, 5> kFive{{{0, 0}, {2, 0}, {1, 1}, {0, 2}, {2, 2}}};
    static constexpr std::array<Cell, 6> kSix{{{0, 0}, {0, 1}, {0, 2}, {2, 0}, {2, 1}, {2, 2}}};
    const auto draw = [&](const auto& cells) {
        // Subtracting 1 centres the grid, so cell 1 falls on the middle. On a .42 die, cell (2, 2)
        // is .1176 right of and below the centre.
        for (const Cell& cell : cells)
            Disc(pen, cx + kPipStep * size * static_cast<float>(cell.C - 1),
                 cy + kPipStep * size * static_cast<float>(cell.K - 1), kPipRadius * size, colour);
    };
    switch (count) {
    case 1:
        draw(kOne);
        break;
    case 2:
        draw(kTwo);
        break;
    case 3:
        draw(kThree);
        break;
    case 4:
        draw(kFour);
        break;
    case 5:
        draw(kFive);
        break;
    // Any count outside 1 to 5 shows six pips.
    default:
        draw(kSix);
        break;
    }
}

void Suit(const Pen& pen, int kind, float x, float y, float size, const Color& colour)
{
    const float h = size / 2;
    if (kind == 2) {
        // Poly begins and fills its own path, so the diamond is done before the shared BeginPath
        // below.
        Poly(pen, colour, {x, y - h, x + .72f * h, y, x, y + h, x - .72f * h, y});
        return;
    }
    pen.P.BeginPath();
    if (kind == 1) {
        // The heart starts at its bottom point, climbs the left lobe to the notch at y - .35 h,
        // and returns by the mirrored right lobe.
        pen.P.MoveTo(pen.At(x, y + .95f * h));
        CubicTo(pen, x - 1.25f * h, y - .15f * h, x - .55f * h, y - 1.15f * h, x, y - .35f * h);
        CubicTo(pen, x + .55f * h, y - 1.15f * h, x + 1.25f * h, y - .15f * h, x, y + .95f * h);
        pen.P.ClosePath();
        Fill(pen.P, colour);
        return;
    }
    // The spade's body runs from the top point down to a notch at y + .35 h and back up the
    // mirrored side.
    pen.P.MoveTo(pen.At(x, y - h));
    CubicTo(pen, x + 1.15f * h, y + .05f * h, x + .45f * h, y + .85f * h, x, y + .35f * h);
    CubicTo(pen, x - .45f * h, y + .85f * h, x - 1.15f * h, y + .05f * h, x, y - h);
    pen.P.ClosePath();
    Fill(pen.P, colour);
    // The stem is a separate path, filled after the body. Its top at y + .3 h lies above the
    // notch, so no gap shows between them.
    Poly(pen, colour,
         {x - .28f * h, y + h, x + .28f * h, y + h, x + .1f * h, y + .3f * h, x - .1f * h, y + .3f * h});
}

void Chevron(const Pen& pen, float x, float y, float size, bool up, float w, const Color& colour)
{
    // The sign of a sets the direction. Upwards with size .16 at y = .24, a is -.08, so the tip is
    // at .16 and the arms end at .32.
    const float a = up ? -size / 2 : size / 2;
    pen.P.BeginPath();
    pen.P.MoveTo(pen.At(x - .8f * size, y - a));
    pen.P.LineTo(pen.At(x, y + a));
    pen.P.LineTo(pen.At(x + .8f * size, y - a));
    StrokeRound(pen.P, pen.U(w), colour);
}

} // namespace Casino::Shell::ArtShapes
