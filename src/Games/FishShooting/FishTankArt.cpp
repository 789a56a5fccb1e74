/*
 * Paints the tank's backdrop and cannon in layers from back to front, sized as shares of the
 * content box. Draw takes its colours and line width from the resolved style, with border
 * properties serving as extra paint channels, and skips a layer whose colour is clear. The helpers
 * receive the box and colours as arguments and share no state beyond the painter, whose round caps
 * and joins Draw sets first. Each one begins its own path before painting.
 */
#include "Games/FishShooting/FishTankArt.h"

#include "Platform/Ui/Tree/MeshGenerationContext.h"
#include "Platform/Ui/Tree/PaintedElement.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace Casino::Games::FishShooting {

namespace {

using Platform::Ui::Color;
using Platform::Ui::Painter2D;
using Platform::Ui::Rect;
using Platform::Ui::Vec2;

struct Shaft
{
    // A and B are the left and right ends of the top edge, C and D those of the bottom edge, as
    // shares of the width; Depth is a share of the height.
    float A, B, C, D, Depth;
};
constexpr std::array<Shaft, 3> kShafts{{
    {0.11f, 0.25f, 0.19f, 0.38f, 0.64f},
    {0.43f, 0.52f, 0.49f, 0.61f, 0.55f},
    {0.69f, 0.85f, 0.78f, 0.96f, 0.70f},
}};

struct Ripple
{
    // The first two are shares of the height; the last two scale the line width and the light's
    // alpha.
    float Baseline, Amplitude, WidthShare, AlphaShare;
};
constexpr std::array<Ripple, 2> kRipples{{
    {0.014f, 0.01f, 1.0f, 1.0f},
    {0.034f, 0.008f, 0.6f, 0.6f},
}};

struct Bow
{
    // A and B are the ends as shares of the width; T, the level, and Sag are shares of the height.
    float A, B, T, Sag;
};
constexpr std::array<Bow, 3> kBows{{
    {0.06f, 0.38f, 0.055f, 0.0352f},
    {0.46f, 0.84f, 0.10f, 0.044f},
    {0.20f, 0.62f, 0.165f, 0.0308f},
}};

struct Frond
{
    // The sign of Lean picks the side the tip ends on, positive being right.
    float Position, Height, Lean;
};
// The two outer fronds, then the two inner ones.
constexpr std::array<Frond, 2> kOuterFronds{{{0.045f, 0.30f, 1.0f}, {0.955f, 0.27f, -1.0f}}};
constexpr std::array<Frond, 2> kInnerFronds{{{0.10f, 0.20f, -1.0f}, {0.905f, 0.22f, 1.0f}}};
constexpr float kOuterFrondWidth = 3.0f;
constexpr float kInnerFrondWidth = 2.0f;

struct Mound
{
    float Position, Width, Height;
};
constexpr std::array<Mound, 2> kMounds{{{0.22f, 0.055f, 0.04f}, {0.75f, 0.045f, 0.03f}}};

struct Bubble
{
    float U, V, R;
};
constexpr std::array<Bubble, 5> kBubbles{{
    {0.30f, 0.58f, 0.013f},
    {0.335f, 0.47f, 0.009f},
    {0.355f, 0.38f, 0.006f},
    {0.78f, 0.66f, 0.011f},
    {0.805f, 0.55f, 0.007f},
}};

// The cannon's proportions of S = min(w, h).
constexpr float kBarrelLength = 0.23f;
// A share of the barrel length, not of S: the muzzle sits 0.26 * 0.23 = 0.0598 S to the right of
// the pivot. kBarrelLength is the vertical rise, so the slanted barrel is slightly longer.
constexpr float kBarrelLean = 0.26f;
constexpr float kBarrelHalfWidth = 0.035f;
constexpr float kHubRadius = 0.085f;
constexpr float kDeckHeight = 0.05f;
constexpr float kMountBase = 0.15f;
constexpr float kMountTop = 0.102f;
constexpr float kHighlightOffset = 0.72f;
constexpr float kMuzzleRing = 0.62f * 0.07f;
constexpr float kShortestBarrel = 0.00001f;

bool Visible(const Color& c)
{
    // An alpha that is not a number also counts as clear.
    return c.A > 0;
}

Color Faded(Color c, float share)
{
    // Works on its own copy, so the caller's colour keeps its alpha.
    c.A *= share;
    return c;
}

void Circle(Painter2D& p, Vec2 centre, float radius)
{
    p.MoveTo({centre.X + radius, centre.Y});
    p.Arc(centre, radius, 0, 360);
    p.ClosePath();
}

void Fill(Painter2D& p, const Color& colour)
{
    p.SetFillColor(colour);
    p.Fill(Platform::Ui::FillRule::NonZero);
}

void Stroke(Painter2D& p, const Color& colour, float width)
{
    p.SetStrokeColor(colour);
    p.SetLineWidth(width);
    p.Stroke();
}

// A k of -1 gives the opposite offset, which is how Cannon gets both edges of the barrel from one
// vector.
Vec2 Plus(Vec2 a, Vec2 b, float k = 1.0f)
{
    return {a.X + k * b.X, a.Y + k * b.Y};
}

void Shafts(Painter2D& p, const Rect& r, const Color& light)
{
    p.BeginPath();
    for (const Shaft& s : kShafts) {
        const float bottom = r.Y + s.Depth * r.Height;
        p.MoveTo({r.X + s.A * r.Width, r.Y});
        p.LineTo({r.X + s.B * r.Width, r.Y});
        // D comes before C to go round the outline; the other order would cross the sides. In a
        // 400 by 200 tank the first shaft runs from 44..100 at the top to 76..152 at depth 128.
        p.LineTo({r.X + s.D * r.Width, bottom});
        p.LineTo({r.X + s.C * r.Width, bottom});
        p.ClosePath();
    }
    Fill(p, Faded(light, FishTankArt::kShaftAlphaShare));
}

void Surface(Painter2D& p, const Rect& r, const Color& light, float lineWidth)
{
    const float quarter = r.Width / 4.0f;
    for (const Ripple& ripple : kRipples) {
        const float base = r.Y + ripple.Baseline * r.Height;
        const float amplitude = ripple.Amplitude * r.Height;
        // One path per ripple, as the two differ in width and alpha.
        p.BeginPath();
        p.MoveTo({r.X, base});
        for (int i = 0; i < 4; ++i) {
            const float x0 = r.X + static_cast<float>(i) * quarter;
            // Even segments rise first, odd ones dip first: one wave each half.
            const float first = i % 2 == 0 ? -amplitude : amplitude;
            // The controls sit a full amplitude away, but the curve reaches only about 0.29 of it:
            // in a tank 600 high, 6 px of amplitude gives a crest of about 1.7 px.
            p.BezierCurveTo({x0 + 0.33f * quarter, base + first}, {x0 + 0.67f * quarter, base - first},
                            {x0 + quarter, base});
        }
        Stroke(p, Faded(light, ripple.AlphaShare), ripple.WidthShare * lineWidth);
    }
}

void Caustics(Painter2D& p, const Rect& r, const Color& light, float lineWidth)
{
    p.BeginPath();
    for (const Bow& bow : kBows) {
        const float y = r.Y + bow.T * r.Height;
        const float a = r.X + bow.A * r.Width;
        const float span = (bow.B - bow.A) * r.Width;
        const float sag = bow.Sag * r.Height;
        p.MoveTo({a, y});
        // Opposite control offsets make a flat S. In a 1000 by 500 tank the first bow runs from x
        // 60 to 380 at y 27.5, with controls 17.6 px below and above.
        p.BezierCurveTo({a + 0.33f * span, y + sag}, {a + 0.67f * span, y - sag}, {a + span, y});
    }
    Stroke(p, light, lineWidth);
}

void Bed(Painter2D& p, const Rect& r, const Color& sand, float bed)
{
    const float x = r.X;
    const float w = r.Width;
    const float h = r.Height;
    const float bottom = r.Y + h;
    // The level the sand's surface waves around. At a height of 500 it starts 15 px below this
    // line on the left and ends 5 px below it on the right.
    const float yb = bottom - bed;
    p.BeginPath();
    p.MoveTo({x, bottom});
    p.LineTo({x, yb + 0.03f * h});
    p.BezierCurveTo({x + 0.22f * w, yb - 0.03f * h}, {x + 0.38f * w, yb + 0.028f * h},
                    {x + 0.56f * w, yb + 0.006f * h});
    p.BezierCurveTo({x + 0.74f * w, yb - 0.022f * h}, {x + 0.88f * w, yb + 0.03f * h},
                    {x + w, yb + 0.01f * h});
    p.LineTo({x + w, bottom});
    p.ClosePath();
    Fill(p, sand);
}

void Fronds(Painter2D& p, const Rect& r, const std::array<Frond, 2>& fronds, float bed, const Color& weed,
            float width)
{
    const float bottom = r.Y + r.Height;
    p.BeginPath();
    for (const Frond& frond : fronds) {
        // The root lies 0.55 of the bed's depth above the floor, within the sand, so fronds must
        // be painted after it to show their full length.
        const Vec2 root{r.X + frond.Position * r.Width, bottom - 0.55f * bed};
        const float rise = frond.Height * r.Height;
        // The first control leans with the sway and the second against it, bending the frond into
        // an S. At width 1000 a Lean of 1 sways 45 px and puts the tip 27 px right of the root.
        const float sway = frond.Lean * 0.045f * r.Width;
        p.MoveTo(root);
        p.BezierCurveTo({root.X + sway, root.Y - 0.40f * rise}, {root.X - sway, root.Y - 0.72f * rise},
                        {root.X + 0.6f * sway, root.Y - rise});
    }
    Stroke(p, weed, width);
}

void Coral(Painter2D& p, const Rect& r, float bed, const Color& coral)
{
    const float y0 = r.Y + r.Height - 0.72f * bed;
    p.BeginPath();
    for (const Mound& mound : kMounds) {
        const float cx = r.X + mound.Position * r.Width;
        const float m = 0.5f * mound.Width * r.Width;
        const float rise = mound.Height * r.Height;
        const float yt = y0 - rise;
        p.MoveTo({cx - m, y0});
        // Each mound has two humps that meet in a notch at its centre, 0.55 of the rise above the
        // base.
        p.BezierCurveTo({cx - 0.7f * m, yt}, {cx - 0.1f * m, yt}, {cx, y0 - 0.55f * rise});
        p.BezierCurveTo({cx + 0.2f * m, yt}, {cx + 0.8f * m, yt}, {cx + m, y0});
        p.ClosePath();
    }
    Fill(p, coral);
}

void Bubbles(Painter2D& p, const Rect& r, const Color& light, float lineWidth)
{
    // The radius follows the shorter side and is twice R: at a side of 500, an R of 0.013 gives a
    // ring of 13 px radius.
    const float side = std::min(r.Width, r.Height);
    p.BeginPath();
    for (const Bubble& bubble : kBubbles)
        Circle(p, {r.X + bubble.U * r.Width, r.Y + bubble.V * r.Height}, 2.0f * bubble.R * side);
    Stroke(p, light, lineWidth);
}

void Cannon(Painter2D& p, const Rect& r, float bed, const Color& body, const Color& light, const Color& ring,
            float lineWidth)
{
    const float s = std::min(r.Width, r.Height);
    const float cx = r.X + 0.5f * r.Width;
    const float y0 = r.Y + r.Height - 0.42f * bed;
    const float y1 = y0 - kDeckHeight * s;
    // The hub reaches below the deck's top, y1, by 0.45 of its radius, about 0.038 S. The mount is
    // 0.05 S high and painted later, so it covers that part.
    const Vec2 pivot{cx, y1 - 0.55f * kHubRadius * s};
    const Vec2 muzzle{cx + kBarrelLean * kBarrelLength * s, pivot.Y - kBarrelLength * s};
    const Vec2 along{muzzle.X - pivot.X, muzzle.Y - pivot.Y};
    const float length = std::hypot(along.X, along.Y);
    // Guards the division when the tank is so tiny that the barrel has almost no length; the
    // barrel then collapses to a line.
    const Vec2 dir = length > kShortestBarrel ? Vec2{along.X / length, along.Y / length} : Vec2{0, 0};
    // The direction turned by a quarter and scaled to half the barrel's width. For a barrel
    // pointing up it points right, so the highlight runs along the right side.
    const Vec2 side{-dir.Y * kBarrelHalfWidth * s, dir.X * kBarrelHalfWidth * s};

    p.BeginPath();
    p.MoveTo(Plus(pivot, side));
    p.LineTo(Plus(muzzle, side));
    p.LineTo(Plus(muzzle, side, -1.0f));
    p.LineTo(Plus(pivot, side, -1.0f));
    p.ClosePath();
    Fill(p, body);
    p.BeginPath();
    Circle(p, pivot, kHubRadius * s);
    Fill(p, body);
    p.BeginPath();
    p.MoveTo({cx - kMountBase * s, y0});
    p.LineTo({cx - kMountTop * s, y1});
    p.LineTo({cx + kMountTop * s, y1});
    p.LineTo({cx + kMountBase * s, y0});
    p.ClosePath();
    Fill(p, body);
    // Follows the three body parts because the line starts at the pivot, where the hub would cover
    // it.
    if (Visible(light)) {
        p.BeginPath();
        p.MoveTo(Plus(pivot, side, kHighlightOffset));
        p.LineTo(Plus(muzzle, side, kHighlightOffset));
        Stroke(p, light, lineWidth);
    }
    if (Visible(ring)) {
        p.BeginPath();
        Circle(p, muzzle, kMuzzleRing * s);
        Stroke(p, ring, 2.0f * lineWidth);
    }
}

} // namespace

FishTankArt::FishTankArt()
{
    Platform::Ui::PaintedElement::WireOwnStyle(
        *this, [this](Platform::Ui::MeshGenerationContext& context) { Draw(context); });
}

void FishTankArt::Draw(Platform::Ui::MeshGenerationContext& context)
{
    const Rect r = ContentRect();
    // Written as a negated test so that a size that is not a number also returns; isfinite stops
    // infinity, which passes the > 0 checks.
    if (!(r.Width > 0 && r.Height > 0 && std::isfinite(r.Width) && std::isfinite(r.Height))) return;
    const Color sand = Resolved().Color();
    const Color light = Resolved().BackgroundTintColor();
    // The element's border properties act as paint inputs: top colours weed and coral, left the
    // cannon, right the muzzle ring, and the bottom width sets the line width. Restyling a border
    // therefore changes the picture.
    const Color weed = Resolved().BorderTopColor();
    const Color cannon = Resolved().BorderLeftColor();
    const Color ring = Resolved().BorderRightColor();
    // Weed and ring are not part of this test: with sand, light and cannon all clear, nothing is
    // painted even if those two are visible.
    if (!Visible(sand) && !Visible(light) && !Visible(cannon)) return;
    const float width = Resolved().BorderBottomWidth();
    // A zero, negative or non-finite border width falls back to 1 px.
    const float lineWidth = width > 0 && std::isfinite(width) ? width : 1.0f;
    // Needed even when the sand is clear, since weed, coral and cannon take their base level from
    // it.
    const float bed = kBedShare * r.Height;

    Painter2D& p = context.Painter();
    p.SetLineCap(Platform::Ui::LineCap::Round);
    p.SetLineJoin(Platform::Ui::LineJoin::Round);
    if (Visible(light)) {
        Shafts(p, r, light);
        Surface(p, r, light, lineWidth);
        Caustics(p, r, light, lineWidth);
    }
    if (Visible(sand)) Bed(p, r, sand, bed);
    if (Visible(weed)) {
        Fronds(p, r, kOuterFronds, bed, weed, kOuterFrondWidth * lineWidth);
        Fronds(p, r, kInnerFronds, bed, weed, kInnerFrondWidth * lineWidth);
        Coral(p, r, bed, weed);
    }
    // Kept apart from the first light block so that the bubbles lie over sand and weed but behind
    // the cannon.
    if (Visible(light)) Bubbles(p, r, light, lineWidth);
    if (Visible(cannon)) Cannon(p, r, bed, cannon, light, ring, lineWidth);
}

} // namespace Casino::Games::FishShooting
