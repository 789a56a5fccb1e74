/*
 * Paints six scenes whose positions are fractions of a box, turned into points by P, while radii
 * and line widths are in pixels. A scene method reads Time() and paints the parts its SceneLayer
 * asks for: Still for what does not move, Under and Over for moving parts, Whole for the complete
 * scene in one call. Parts overlap, so the Whole branches sometimes paint in a different order
 * from the separate passes. Motion is worked out afresh from the time, with no positions kept
 * between calls; ChargeLevel() widens one scene's swing and FlareLevel() lengthens another's arcs.
 */
#include "Games/SlotsLantern/SlotsInks.h"
#include "Games/SlotsLantern/SlotsWorldBackdrop.h"
#include "Platform/Ui/Tree/Painter2D.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace Casino::Games::SlotsLantern {

using Platform::Ui::Color;
using Platform::Ui::Painter2D;
using Platform::Ui::Vec2;

namespace {

constexpr float Pi = 3.14159265f;
constexpr float TwoPi = 6.28318531f;
// Mast positions across the box, read by both DrawStadium and DrawFloodlightBeam so that a beam
// starts at its own mast.
constexpr std::array<float, 4> FloodTowers{0.07f, 0.3f, 0.7f, 0.93f};

// Wraps downwards for negative input too: -0.25 gives 0.75. A tiny negative x can round to exactly
// 1, so callers must accept the closed range 0 to 1.
float Frac(float x)
{
    return std::clamp(x - std::floor(x), 0.0f, 1.0f);
}

// Whether a pass paints a part of its scene.
bool Paints(SceneLayer pass, SceneLayer part)
{
    // Whole matches whatever part is asked about. Code that must run in only one kind of pass
    // compares layer directly instead.
    return pass == SceneLayer::Whole || pass == part;
}

Color Fade(const Color& c, float k)
{
    return WorldInk::Fade(c, k);
}

// A closed shape filled non-zero; trace adds its outline after the begin.
template <typename Trace> void FillShape(Painter2D& p, const Color& col, Trace&& trace)
{
    // Returning before BeginPath means trace is not called for a transparent colour, so a trace
    // should only add path points and have no other effect.
    if (!(col.A > 0)) return;
    p.SetFillColor(col);
    p.BeginPath();
    trace();
    // Traces may leave out their last straight edge, because closing the path draws it back to the
    // first point.
    p.ClosePath();
    p.Fill();
}

void StrokeCurve(Painter2D& p, Vec2 a, Vec2 c1, Vec2 c2, Vec2 b, const Color& col, float w)
{
    if (!(col.A > 0)) return;
    p.SetStrokeColor(col);
    // Thin strokes are held at one pixel so that they do not fade away when the box is small.
    p.SetLineWidth(std::max(w, 1.0f));
    p.BeginPath();
    p.MoveTo(a);
    p.BezierCurveTo(c1, c2, b);
    p.Stroke();
}

void FillTriangle(Painter2D& p, Vec2 a, Vec2 b, Vec2 c, const Color& col)
{
    FillShape(p, col, [&] {
        p.MoveTo(a);
        p.LineTo(b);
        p.LineTo(c);
    });
}

// An ellipse of half-width rx and half-height ry as four cubic quarter arcs.
void FillEllipse(Painter2D& p, Vec2 c, float rx, float ry, const Color& col)
{
    // The handles lie along the axes and scale with their own half-width or half-height, so
    // neighbouring arcs meet without a corner. The path runs clockwise from the top.
    const float kx = CabinetInk::BezierHandle * rx, ky = CabinetInk::BezierHandle * ry;
    FillShape(p, col, [&] {
        p.MoveTo({c.X, c.Y - ry});
        p.BezierCurveTo({c.X + kx, c.Y - ry}, {c.X + rx, c.Y - ky}, {c.X + rx, c.Y});
        p.BezierCurveTo({c.X + rx, c.Y + ky}, {c.X + kx, c.Y + ry}, {c.X, c.Y + ry});
        p.BezierCurveTo({c.X - kx, c.Y + ry}, {c.X - rx, c.Y + ky}, {c.X - rx, c.Y});
        p.BezierCurveTo({c.X - rx, c.Y - ky}, {c.X - kx, c.Y - ry}, {c.X, c.Y - ry});
    });
}

// Specks that rise from a floor line and fade as they climb, each on its own phase: the embers,
// sparks, dust and motes of the scenes. Speck i starts at x = ((Spread i) mod 100) / Divide + X0,
// drifts sideways by DriftAmp sin(DriftPhase i + DriftRate t) and climbs Rise over one cycle.
struct RisingSpecks
{
    // DrawSpecks callers fill this struct by position, so reordering or inserting a field silently
    // shifts the later numbers in their lists.
    int Count;
    // Both are in cycles: Phase is the head start of one speck over the one before, Rate the
    // cycles per unit of time. A Rate of 0.075 makes one climb last about 13.3.
    float Phase, Rate;
    // A stride that shares no factor with 100 gives up to 100 specks different starting places;
    // 50, for example, would put them all in two columns.
    int Spread;
    float Divide, X0;
    float DriftAmp, DriftPhase, DriftRate;
    float Floor, Rise;
    // In stroke units. RadiusStep is added zero, one or two times according to i mod 3, which
    // gives three sizes, or a single one when it is 0.
    float Radius, RadiusStep;
    float Alpha;
};

void DrawSpecks(Painter2D& p, const ScenePoint& P, float stroke, float t, const Color& mote,
                const RisingSpecks& s)
{
    if (!(mote.A > 0)) return;
    for (int i = 0; i < s.Count; ++i) {
        const float fi = static_cast<float>(i);
        // v is 0 at the floor and 1 at the top. The alpha below reaches zero at v = 1, so a speck
        // has already faded out when it wraps back to the floor.
        const float v = Frac(s.Phase * fi + s.Rate * t);
        const float drift = s.DriftAmp * std::sin(s.DriftPhase * fi + s.DriftRate * t);
        // The modulo is done on integers before scaling. With Spread 47, Divide 108 and X0 0.06,
        // speck 3 gives 141 mod 100 = 41 and starts at about 0.44.
        const float x = static_cast<float>((s.Spread * i) % 100) / s.Divide + s.X0 + drift;
        const float r = (s.Radius + s.RadiusStep * static_cast<float>(i % 3)) * stroke;
        WorldInk::Disc(p, P(x, s.Floor - s.Rise * v), r, Fade(mote, s.Alpha * (1.0f - v)));
    }
}

// The stroke from (x, 0) to (x + run, 1), only the stretch over the box's width (plus margin on
// each side): the same pixels, without stroking the long runs off the box's sides.
void Diagonal(Painter2D& p, const ScenePoint& P, float x, float run, float margin, const Color& col, float w)
{
    // Solves for the heights at which the line crosses the two side limits, so run must not be
    // zero. With x = 2/7, run = 10/7 and no margin they are -0.2 and 0.5; after clamping, only the
    // upper half is stroked.
    float from = (-margin - x) / run, to = (1.0f + margin - x) / run;
    // A negative run meets the right limit first, which gives the two heights in reverse order.
    if (from > to) std::swap(from, to);
    from = std::max(from, 0.0f);
    to = std::min(to, 1.0f);
    // Lines that miss the box end up with an empty or reversed stretch and are dropped here, so
    // callers may pass more lines than are visible.
    if (!(from < to)) return;
    WorldInk::Line(p, P(x + run * from, from), P(x + run * to, to), col, w);
}

// Holds references, not copies, so it must not outlive the colours it was built from.
// DrawCourtyard builds it from its own parameters and uses it within the same call.
struct LanternInks
{
    const Color& Key;
    const Color& Structure;
    const Color& Metal;
    const Color& Second;
};

// One paper lantern hanging from (x, 0) on a curved cord, swung sideways to xc: body, ribs, caps,
// tassels that trail the swing (w) and a halo.
void DrawLantern(Painter2D& p, const ScenePoint& P, float u, float stroke, float lift, const LanternInks& ink,
                 float x, float xc, float y, float size, float w, float g)
{
    // From here on the lantern is measured in pixels round c, so its proportions do not change
    // with the shape of the box.
    const Vec2 c = P(xc, y);
    // The control points sit straight below the anchor and straight above the lantern, so the cord
    // is vertical at both ends however far it swings. It is drawn first, so the body covers its
    // lower end.
    StrokeCurve(p, P(x, 0), P(x, 0.5f * y), P(xc, 0.75f * y), c, Fade(ink.Structure, 0.8f), stroke);
    const float h = 0.07f * u * size, r = 0.055f * u * size;
    FillEllipse(p, c, r, h, Fade(ink.Key, 0.8f * g * lift));
    // At 0.55 r the ellipse is still about 0.835 h high, so ribs of 0.82 h stay just inside the
    // body.
    for (const float dx : {-0.55f * r, 0.0f, 0.55f * r})
        WorldInk::Line(p, {c.X + dx, c.Y - 0.82f * h}, {c.X + dx, c.Y + 0.82f * h}, Fade(ink.Second, 0.45f),
                       0.9f * stroke);
    for (const float dy : {-h, h})
        WorldInk::Line(p, {c.X - 0.45f * r, c.Y + dy}, {c.X + 0.45f * r, c.Y + dy}, Fade(ink.Metal, 0.9f),
                       2.0f * stroke);
    // The lower ends move a further 0.25 w r towards the side the lantern has swung to, so the
    // tassels lean with the motion.
    for (int j = -1; j <= 1; ++j) {
        const float fj = static_cast<float>(j);
        WorldInk::Line(p, {c.X + 0.22f * fj * r, c.Y + h},
                       {c.X + 0.3f * fj * r + 0.25f * w * r, c.Y + 1.5f * h}, Fade(ink.Metal, 0.7f), stroke);
    }
    // Comes last so that the halo lies over ribs, caps and tassels. Lift raises both its radius
    // and its strength.
    WorldInk::Bloom(p, c, 2.1f * r * lift, ink.Key, 0.55f * g * lift);
}

// The substation's ground, stepped bus wires, pylons and sagging cables: nothing of it moves.
void DrawSubstationFrame(Painter2D& p, const ScenePoint& P, float stroke, const Color& ground,
                         const Color& structure, const Color& metal)
{
    WorldInk::Box(p, P(0, 0.86f), P(1, 1), Fade(ground, 0.9f));

    const Color wire = Fade(structure, 0.55f), joint = Fade(structure, 0.8f);
    // Wires are 0.135 apart and step down by 0.06, so a lowered run still clears the next wire by
    // 0.075. The step's place cycles through 0.16, 0.40 and 0.64.
    for (int i = 0; i < 6; ++i) {
        const float y = 0.1f + 0.135f * static_cast<float>(i);
        const float xs = 0.16f + 0.24f * static_cast<float>(i % 3);
        WorldInk::Line(p, P(0, y), P(xs, y), wire, stroke);
        WorldInk::Line(p, P(xs, y), P(xs, y + 0.06f), wire, stroke);
        WorldInk::Line(p, P(xs, y + 0.06f), P(1, y + 0.06f), wire, stroke);
        WorldInk::Disc(p, P(xs, y + 0.06f), 1.8f * stroke, joint);
    }

    const Color insulator = Fade(metal, 0.75f);
    // Pylons stand at 0.12, 0.5 and 0.88. DrawSubstation uses the same places for its arcs and its
    // running pulse, so they must move together.
    for (int i = 0; i < 3; ++i) {
        const float x = 0.12f + 0.38f * static_cast<float>(i);
        WorldInk::Line(p, P(x, 0.14f), P(x, 0.88f), metal, 2.4f * stroke);
        for (int j = 0; j < 3; ++j)
            for (int k = 0; k < 3; ++k) {
                // Three groups of three bars start at 0.24, 0.52 and 0.80. The arcs in
                // DrawSubstation strike at the first two of these heights.
                const float y = 0.24f + 0.28f * static_cast<float>(j) + 0.022f * static_cast<float>(k);
                WorldInk::Line(p, P(x - 0.035f, y), P(x + 0.035f, y), insulator, 1.4f * stroke);
            }
    }

    // The cables start and end 0.02 outside the box so that their ends do not show. Control points
    // 0.09 lower give a real sag of three quarters of that, about 0.068.
    for (const float y0 : {0.05f, 0.095f})
        StrokeCurve(p, P(-0.02f, y0), P(0.34f, y0 + 0.09f), P(0.66f, y0 + 0.09f), P(1.02f, y0),
                    Fade(structure, 0.9f), 1.6f * stroke);
}

} // namespace

// x and y are the top left corner, and sizes are fractions of the box. The result depends only on
// the arguments, so a crate can go in any pass.
void SlotsWorldBackdrop::DrawCrate(Painter2D& p, const ScenePoint& P, float stroke, float x, float y, float w,
                                   float h, const Color& body, const Color& trim)
{
    WorldInk::Box(p, P(x, y), P(x + w, y + h), Fade(body, 0.85f));
    for (const float share : {0.25f, 0.5f, 0.75f})
        WorldInk::Line(p, P(x, y + share * h), P(x + w, y + share * h), Fade(trim, 0.45f), stroke);
    WorldInk::Line(p, P(x, y), P(x + w, y), Fade(trim, 0.7f), 1.4f * stroke);
}

namespace {

// The bazaar's awning of nine scalloped panels, its rail and the two stall posts.
void DrawAwning(Painter2D& p, const ScenePoint& P, float stroke, const Color& key, const Color& metal,
                const Color& second)
{
    // Neighbouring panels compute their shared edge from the same fraction, which leaves no gap
    // between them. With an odd count, both end panels take the key colour.
    for (int i = 0; i < 9; ++i) {
        const float l = static_cast<float>(i) / 9.0f, r = static_cast<float>(i + 1) / 9.0f;
        FillShape(p, i % 2 == 0 ? Fade(key, 0.85f) : Fade(second, 0.8f), [&] {
            p.MoveTo(P(l, 0));
            p.LineTo(P(r, 0));
            p.LineTo(P(r, 0.11f));
            p.BezierCurveTo(P(r, 0.155f), P(l, 0.155f), P(l, 0.11f));
        });
    }
    WorldInk::Line(p, P(0, 0.11f), P(1, 0.11f), Fade(metal, 0.7f), stroke);
    for (const float x : {0.045f, 0.955f})
        WorldInk::Line(p, P(x, 0.11f), P(x, 0.92f), Fade(metal, 0.8f), 2.2f * stroke);
}

// The two lower crates both end at 0.91, so they share a floor line; change a top and its height
// together.
void DrawCrates(Painter2D& p, const ScenePoint& P, float stroke, const Color& ground, const Color& metal)
{
    SlotsWorldBackdrop::DrawCrate(p, P, stroke, 0.06f, 0.72f, 0.24f, 0.19f, ground, metal);
    SlotsWorldBackdrop::DrawCrate(p, P, stroke, 0.1f, 0.53f, 0.18f, 0.17f, ground, metal);
    SlotsWorldBackdrop::DrawCrate(p, P, stroke, 0.7f, 0.7f, 0.26f, 0.21f, ground, metal);
}

// The vault's wash, diamond lattice, arcade and the chandelier's chain and ring.
void DrawVaultHall(Painter2D& p, const ScenePoint& P, float u, float stroke, const Color& ground,
                   const Color& structure, const Color& metal)
{
    WorldInk::Box(p, P(0, 0), P(1, 1), Fade(ground, 0.55f));

    const Color lattice = Fade(structure, 0.42f);
    // Turns two strokes of pixels into a fraction of the width, so lattice lines are cut off
    // outside the visible edge. The max keeps a box of zero width from dividing by zero.
    const float margin = 2.0f * stroke / std::max(P.Width, 1.0f);
    // The range serves both slants: lines leaning right need starts from the left of the box,
    // lines leaning left need starts beyond its right side. Diagonal discards those that miss.
    for (int i = -10; i <= 16; ++i) {
        const float x = static_cast<float>(i) / 7.0f;
        for (const float run : {10.0f / 7.0f, -10.0f / 7.0f})
            Diagonal(p, P, x, run, margin, lattice, 0.8f * stroke);
    }

    const Color arcade = Fade(metal, 0.9f);
    if (arcade.A > 0) {
        // These are control heights, not the arch tops. The middle arch springs from 0.4 and peaks
        // at 0.4 - 0.75 * 0.24 = 0.22, the outer ones at 0.34.
        constexpr std::array<float, 5> crown{0.32f, 0.24f, 0.16f, 0.24f, 0.32f};
        p.SetStrokeColor(arcade);
        p.SetLineWidth(std::max(2.0f * stroke, 1.0f));
        p.BeginPath();
        p.MoveTo(P(0.1f, 0.98f));
        p.LineTo(P(0.1f, 0.4f));
        // Five arches of 0.16 starting at 0.1 end at 0.9, where the closing line goes down.
        // Changing the count or width means moving that line too.
        for (size_t i = 0; i < crown.size(); ++i) {
            const float x = 0.1f + 0.16f * static_cast<float>(i);
            p.BezierCurveTo(P(x, crown[i]), P(x + 0.16f, crown[i]), P(x + 0.16f, 0.4f));
        }
        p.LineTo(P(0.9f, 0.98f));
        p.Stroke();
    }

    // Chain and ring meet at 0.13; the moving drops that DrawVault hangs below start at 0.155.
    WorldInk::Line(p, P(0.5f, 0), P(0.5f, 0.13f), Fade(metal, 0.85f), stroke);
    WorldInk::Ring(p, P(0.5f, 0.13f), 0.035f * u, Fade(metal, 0.95f), 1.3f * stroke);
}

// The stadium's outfield, its mowing stripes and the pitch with its creases.
void DrawOutfield(Painter2D& p, const ScenePoint& P, float stroke, const Color& ground, const Color& metal,
                  const Color& second)
{
    // The curve starts and ends outside the box, so its corners stay hidden. Its top lies at 1.02
    // - 0.75 * 0.42, about 0.705.
    FillShape(p, Fade(ground, 0.9f), [&] {
        p.MoveTo(P(-0.05f, 1.02f));
        p.BezierCurveTo(P(0.15f, 0.6f), P(0.85f, 0.6f), P(1.05f, 1.02f));
    });
    for (int i = 1; i <= 6; ++i) {
        const float x = static_cast<float>(i) / 7.0f;
        // Stripes spread away from the centre as they come nearer: the one at 1/7 ends near 0.054,
        // the one at 6/7 near 0.946.
        WorldInk::Line(p, P(x, 0.72f), P(x + 0.25f * (x - 0.5f), 1.02f), Fade(second, 0.28f), 3.0f * stroke);
    }
    WorldInk::Box(p, P(0.42f, 0.76f), P(0.58f, 1), Fade(metal, 0.35f));
    WorldInk::Line(p, P(0.38f, 0.8f), P(0.62f, 0.8f), Fade(metal, 0.75f), stroke);
    WorldInk::Line(p, P(0.36f, 0.97f), P(0.64f, 0.97f), Fade(metal, 0.75f), stroke);
}

// The rooftop's skyline of lit windows and its parapet.
void DrawSkyline(Painter2D& p, const ScenePoint& P, float stroke, const Color& ground, const Color& structure,
                 const Color& metal)
{
    constexpr std::array<float, 7> roof{0.8f, 0.7f, 0.76f, 0.64f, 0.79f, 0.72f, 0.83f};
    for (int m = 0; m < 7; ++m) {
        const float l = static_cast<float>(m) / 7.0f, top = roof[static_cast<size_t>(m)];
        // Stopping 0.006 short of the next building leaves a thin gap, so neighbours of similar
        // height stay distinct.
        WorldInk::Box(p, P(l, top), P(static_cast<float>(m + 1) / 7.0f - 0.006f, 1), Fade(ground, 0.95f));
        for (int i = 0; i < 3; ++i) {
            const float y = top + 0.035f + 0.045f * static_cast<float>(i);
            // Keeps windows off the bottom edge. The lowest roof, 0.83, puts its third row at
            // 0.955, so the limit matters only if a roof is lowered further.
            if (y > 0.97f) break;
            for (int j = 0; j < 3; ++j) {
                // An irregular pattern of lit windows.
                if ((7 * m + 5 * i + 3 * j) % 5 < 2) continue;
                // In building 0 the top row gives 0, 3 and 1 in the test above, so only its middle
                // window is lit. The pattern is fixed and does not flicker between frames.
                const float wx = l + 0.022f + 0.036f * static_cast<float>(j);
                WorldInk::Box(p, P(wx, y), P(wx + 0.02f, y + 0.022f), Fade(metal, 0.75f));
            }
        }
    }
    WorldInk::Line(p, P(0, 0.8f), P(1, 0.8f), Fade(structure, 0.75f), 2.0f * stroke);
}

// The closing edge forms the flat rim at 0.775, and the curve reaches about 0.798, so the bowl
// sits just above the parapet line at 0.8.
void DrawDiyaBowl(Painter2D& p, const ScenePoint& P, float x, const Color& structure)
{
    FillShape(p, Fade(structure, 0.95f), [&] {
        p.MoveTo(P(x - 0.022f, 0.775f));
        p.BezierCurveTo(P(x - 0.018f, 0.805f), P(x + 0.018f, 0.805f), P(x + 0.022f, 0.775f));
    });
}

// Uses the same spacing as the flame loop in DrawRooftop. The two must change together, or flames
// will stand beside their bowls.
void DrawDiyaBowls(Painter2D& p, const ScenePoint& P, const Color& structure)
{
    for (int i = 0; i < 7; ++i)
        DrawDiyaBowl(p, P, 0.08f + 0.14f * static_cast<float>(i), structure);
}

// Two half rings of dots on the bottom edge.
void DrawRangoli(Painter2D& p, const ScenePoint& P, float stroke, const Color& mote, const Color& second)
{
    for (int i = 1; i <= 2; ++i) {
        const float fi = static_cast<float>(i);
        // Gives 15 dots on the inner ring and 20 on the outer, both ends included. Angles from Pi
        // to 2 Pi have a negative sine, which is upwards here.
        const int last = 5 * i + 9;
        const Color dot = i == 1 ? Fade(mote, 0.6f) : Fade(second, 0.6f);
        for (int j = 0; j <= last; ++j) {
            const float a = Pi + Pi * static_cast<float>(j) / static_cast<float>(last);
            WorldInk::Disc(p, P(0.5f + 0.08f * fi * std::cos(a), 1.0f + 0.05f * fi * std::sin(a)),
                           0.9f * stroke, dot);
        }
    }
}

} // namespace

void SlotsWorldBackdrop::DrawCourtyard(Painter2D& p, const ScenePoint& P, float u, float stroke, float lift,
                                       const Color& key, const Color& ground, const Color& structure,
                                       const Color& metal, const Color& mote, const Color& second,
                                       SceneLayer layer) const
{
    const float t = Time();
    if (Paints(layer, SceneLayer::Still)) {
        // The ground-coloured disc bites the moon into a crescent.
        WorldInk::Disc(p, P(0.84f, 0.1f), 0.055f * u, Fade(metal, 0.75f));
        // The covering disc is a little smaller and sits up and to the left, which leaves the lit
        // edge at the lower right.
        WorldInk::Disc(p, P(0.8f, 0.075f), 0.052f * u, ground);
    }

    for (int i = 0; Paints(layer, SceneLayer::Still) && i < 3; ++i) {
        // Later hills start lower and further in, and are painted over the earlier ones. Their
        // sides run to 1.05, so the bottom edge is out of sight.
        const float fi = static_cast<float>(i);
        const float x0 = 0.06f * fi - 0.05f, x1 = 1.05f - 0.06f * fi;
        const float eave = 0.83f + 0.07f * fi, crown = 0.77f + 0.07f * fi;
        FillShape(p, Fade(ground, 0.92f), [&] {
            p.MoveTo(P(x0, 1.05f));
            p.LineTo(P(x0, eave));
            p.BezierCurveTo(P(x0 + 0.12f, crown), P(x1 - 0.12f, crown), P(x1, eave));
            p.LineTo(P(x1, 1.05f));
        });
        // Repeats the control points of the fill's upper edge; if one changes, the other must too,
        // or the outline leaves the hill.
        StrokeCurve(p, P(x0, eave), P(x0 + 0.12f, crown), P(x1 - 0.12f, crown), P(x1, eave),
                    Fade(structure, 0.55f), stroke);
    }

    constexpr std::array<float, 3> anchor{0.13f, 0.5f, 0.87f}, depth{0.3f, 0.2f, 0.36f};
    constexpr std::array<float, 3> size{0.85f, 1.15f, 0.72f}, period{3.7f, 4.9f, 4.3f};
    if (!Paints(layer, SceneLayer::Over)) return;
    const LanternInks inks{key, structure, metal, second};
    for (size_t i = 0; i < anchor.size(); ++i) {
        const float fi = static_cast<float>(i);
        // Different periods and starting angles keep the lanterns from swinging in step. w stays
        // within -1 and 1 and also sets the lean of the tassels.
        const float w = std::sin(1.9f * fi + TwoPi * t / period[i]);
        // A spin armed swings them twice as far.
        const float xc = anchor[i] + 0.022f * w * (1.0f + ChargeLevel());
        // The glow runs between 0.64 and 1, so a lantern does not go dark, and the rate rises from
        // one lantern to the next.
        const float g = 0.82f + 0.18f * std::sin((2.6f + 0.7f * fi) * t);
        DrawLantern(p, P, u, stroke, lift, inks, anchor[i], xc, depth[i], size[i], w, g);
    }

    DrawSpecks(p, P, stroke, t, mote,
               {12, 0.11f, 0.075f, 47, 108, 0.06f, 0.014f, 1.4f, 0.9f, 0.92f, 0.8f, 0.7f, 0.4f, 0.6f});
}

void SlotsWorldBackdrop::DrawSubstation(Painter2D& p, const ScenePoint& P, float u, float stroke, float lift,
                                        const Color& key, const Color& ground, const Color& structure,
                                        const Color& metal, const Color& mote, const Color& second,
                                        SceneLayer layer) const
{
    const float t = Time();
    if (Paints(layer, SceneLayer::Still)) DrawSubstationFrame(p, P, stroke, ground, structure, metal);
    if (!Paints(layer, SceneLayer::Over)) return;
    // The pulse runs down the middle pylon's mast from 0.14 to 0.88. Near the start its tail is
    // held at the top: at a fraction of 0.1 the head is at 0.214 and the tail at 0.14, not 0.104.
    const float head = 0.14f + 0.74f * Frac(0.3f * t);
    const float tail = std::max(head - 0.11f, 0.14f);
    WorldInk::Line(p, P(0.5f, tail), P(0.5f, head), Fade(key, 0.85f * lift), 2.6f * stroke);
    WorldInk::Bloom(p, P(0.5f, head), 0.05f * u * lift, key, 0.9f * lift);

    // A fresh arc at the start of every cycle, held longer while a win flares. A bolt's seed turns
    // its wave by seed whole turns, so a whole cycle count would draw the same bolt every time:
    // the golden ratio's fraction makes each cycle's seeds, and the two bolts, differ.
    const float n = std::floor(t / 3.4f);
    // Cycles last 3.4. The arcs show for 0.22 of that with no flare and for 1.12 at a flare level
    // of 1.
    if (t - 3.4f * n < 0.22f + 0.9f * FlareLevel()) {
        constexpr float SeedStep = 0.618034f;
        WorldInk::Bolt(p, P(0.12f, 0.24f), P(0.5f, 0.24f), Fade(second, 0.95f), 1.5f * stroke, 9, 0.02f * u,
                       SeedStep * n);
        WorldInk::Bolt(p, P(0.5f, 0.52f), P(0.88f, 0.52f), Fade(second, 0.75f), 1.2f * stroke, 9, 0.016f * u,
                       SeedStep * (n + 3.0f));
    }

    // The drift values are zero, so these sparks climb in straight columns.
    DrawSpecks(p, P, stroke, t, mote,
               {10, 0.13f, 0.09f, 37, 110, 0.08f, 0, 0, 0, 0.9f, 0.82f, 0.7f, 0.35f, 0.5f});
}

void SlotsWorldBackdrop::DrawBazaar(Painter2D& p, const ScenePoint& P, float /*u*/, float stroke, float lift,
                                    const Color& key, const Color& ground, const Color& structure,
                                    const Color& metal, const Color& mote, const Color& second,
                                    SceneLayer layer) const
{
    const float t = Time();
    if (Paints(layer, SceneLayer::Still)) {
        DrawAwning(p, P, stroke, key, metal, second);
        // The crates stand below the lowest pennant, so the still pass may paint them first.
        if (layer != SceneLayer::Whole) DrawCrates(p, P, stroke, ground, metal);
    }
    if (!Paints(layer, SceneLayer::Over)) return;
    // Points at the caller's colours to avoid copying them; the pointers are used only within this
    // call.
    const std::array<const Color*, 3> pennant{&key, &second, &metal};
    for (int j = 0; j < 2; ++j) {
        const float fj = static_cast<float>(j);
        const float a = 0.19f + 0.075f * fj;
        // s is the drop of the control points, and the cord itself dips by 0.75 s. Even at its
        // deepest, the lower cord's pennants end near 0.455, above the highest crate at 0.53.
        const float s = 2.0f * (0.055f + 0.02f * fj + 0.018f * std::sin((0.85f + 0.2f * fj) * t));
        StrokeCurve(p, P(0.045f, a), P(0.34f, a + s), P(0.66f, a + s), P(0.955f, a), Fade(structure, 0.8f),
                    stroke);
        for (int k = 0; k < 7; ++k) {
            const float q = (static_cast<float>(k) + 0.5f) / 7.0f, m = 1.0f - q;
            const float x = 0.045f + 0.91f * q;
            // Evaluates the cord's own cubic for height, so pennants stay attached as it sways. In
            // the middle, q = 0.5 gives a + 0.75 s. The control heights must match those of the
            // stroke above.
            const float y = m * m * m * a + 3 * m * m * q * (a + s) + 3 * m * q * q * (a + s) + q * q * q * a;
            // Only the lower tip moves, by at most 0.012 to either side; the upper corners keep to
            // the cord.
            const float f = std::sin(0.7f * static_cast<float>(k) + 1.6f * t + fj);
            FillTriangle(p, P(x - 0.022f, y), P(x + 0.022f, y), P(x + 0.012f * f, y + 0.05f),
                         Fade(*pennant[static_cast<size_t>(k % 3)], 0.8f * lift));
        }
    }

    if (layer == SceneLayer::Whole) DrawCrates(p, P, stroke, ground, metal);

    DrawSpecks(p, P, stroke, t, mote,
               {9, 0.17f, 0.055f, 53, 125, 0.1f, 0.02f, 1.0f, 0.7f, 0.92f, 0.55f, 0.6f, 0.3f, 0.55f});
}

void SlotsWorldBackdrop::DrawVault(Painter2D& p, const ScenePoint& P, float u, float stroke, float lift,
                                   const Color& key, const Color& ground, const Color& structure,
                                   const Color& metal, const Color& mote, const Color& second,
                                   SceneLayer layer) const
{
    const float t = Time();
    if (Paints(layer, SceneLayer::Still)) DrawVaultHall(p, P, u, stroke, ground, structure, metal);
    if (!Paints(layer, SceneLayer::Over)) return;

    for (int j = -1; j <= 1; ++j) {
        const float fj = static_cast<float>(j);
        // The upper end of a drop moves half as far as the lower one, so it tilts as it swings,
        // and the phase differs from drop to drop.
        const float o = std::sin(0.9f * (fj + 1) + 0.6f * t);
        const float x = 0.5f + 0.05f * fj;
        WorldInk::Line(p, P(x + 0.006f * o, 0.155f), P(x + 0.012f * o, 0.215f), Fade(metal, 0.7f), stroke);
        WorldInk::Disc(p, P(x + 0.012f * o, 0.215f), 0.011f * u, Fade(key, 0.95f * lift));
    }

    const float sweep = -0.4f + 1.8f * Frac(0.16f * t);
    // Runs from -0.4 to 1.4 in 6.25. At both ends the three slanted beams are outside the box, so
    // the jump back to the start is not seen.
    for (int k = 0; k < 3; ++k) {
        const float fk = static_cast<float>(k);
        WorldInk::Line(p, P(sweep + 0.035f * fk, -0.02f), P(sweep + 0.035f * fk - 0.35f, 1.02f),
                       Fade(key, (0.2f - 0.05f * fk) * lift), 5.0f * stroke);
    }
    // A glint lights while the sweep's leading beam (x + 0.35 y = sweep) passes over it.
    for (int n = 0; n < 12; ++n) {
        // The strides 29 and 61 scatter the glints without random numbers, so they stay in the
        // same places from frame to frame.
        const float x = static_cast<float>((29 * n) % 100) / 108.0f + 0.06f;
        const float y = static_cast<float>((61 * n) % 100) / 145.0f + 0.2f;
        const float e = std::abs(x + 0.35f * y - sweep);
        if (e > 0.14f) continue;
        // Falls from 1 on the beam to 0 at the cut-off of 0.14, so glints do not pop in or out. At
        // a distance of 0.07, c is 0.5, the radius 2 strokes and the alpha 0.45 before lift.
        const float c = 1.0f - e / 0.14f;
        WorldInk::Disc(p, P(x, y), (1.2f + 1.6f * c) * stroke, Fade(second, 0.9f * c * lift));
    }

    DrawSpecks(p, P, stroke, t, mote,
               {8, 0.19f, 0.045f, 43, 118, 0.08f, 0, 0, 0, 0.95f, 0.7f, 0.8f, 0, 0.45f});
}

// Stays between 0.58 and 0.86, with towers out of step. It depends only on its arguments, so a
// beam painted separately can match its lamps when given the same time.
float SlotsWorldBackdrop::FloodlightLevel(size_t tower, float t)
{
    return 0.72f + 0.14f * std::sin(1.3f * static_cast<float>(tower) + 0.9f * t);
}

// DrawStadium calls this only for a Whole paint. When the layers are painted separately, the beams
// need their own calls between Under and Over.
void SlotsWorldBackdrop::DrawFloodlightBeam(Painter2D& p, const ScenePoint& P, size_t tower, float strength,
                                            const Color& key)
{
    constexpr std::array<float, 3> cone{0.355f, 0.27f, 0.185f};
    // An index past the last tower wraps round: 5 gives tower 1.
    const float x = FloodTowers[tower % FloodTowers.size()];
    // Widest and faintest first, so the narrow core reads brightest.
    for (size_t m = 0; m < cone.size(); ++m)
        FillTriangle(p, P(x, 0.04f), P(x - cone[m], 1.02f), P(x + cone[m], 1.02f),
                     Fade(key, 0.025f * static_cast<float>(m + 1) * strength));
}

void SlotsWorldBackdrop::DrawStadium(Painter2D& p, const ScenePoint& P, float u, float stroke, float lift,
                                     const Color& key, const Color& ground, const Color& structure,
                                     const Color& metal, const Color& mote, const Color& second,
                                     SceneLayer layer) const
{
    const float t = Time();
    // The field lies well below the crowd, so the still pass may paint it first.
    if (layer == SceneLayer::Still) DrawOutfield(p, P, stroke, ground, metal, second);
    // Rows hold 16, 21 and 26 dots on rising arcs. The phase grows along the row as well as with
    // time, so the brightening ripples from right to left.
    for (int i = 0; Paints(layer, SceneLayer::Under) && i < 3; ++i) {
        const float fi = static_cast<float>(i);
        const int n = 16 + 5 * i;
        for (int j = 0; j < n; ++j) {
            const float x = (static_cast<float>(j) + 0.5f) / static_cast<float>(n);
            const float y = 0.2f + 0.055f * fi - (0.035f + 0.01f * fi) * std::sin(Pi * x);
            const float w = 0.5f + 0.5f * std::sin(1.7f * fi + 0.9f * static_cast<float>(j) + 2.1f * t);
            WorldInk::Disc(p, P(x, y), (0.9f + 0.5f * w) * stroke, Fade(structure, 0.35f + 0.3f * w));
        }
    }

    if (layer == SceneLayer::Whole) DrawOutfield(p, P, stroke, ground, metal, second);
    // The beams lie clear of the other towers' masts, lamps and glows, so the passes may paint
    // every mast and lamp beneath them and every glow over them.
    for (size_t i = 0; i < FloodTowers.size(); ++i) {
        const float x = FloodTowers[i];
        // One level feeds lamps, beam and glow, so that a tower brightens and dims as a unit.
        const float level = FloodlightLevel(i, t);
        if (Paints(layer, SceneLayer::Under)) {
            WorldInk::Line(p, P(x, 0.06f), P(x, 0.4f), Fade(metal, 0.85f), 1.8f * stroke);
            for (int j = 0; j < 3; ++j) {
                const float y = 0.12f + 0.09f * static_cast<float>(j);
                WorldInk::Line(p, P(x - 0.02f, y), P(x + 0.02f, y + 0.05f), Fade(metal, 0.5f), stroke);
            }
            for (int j = 0; j < 3; ++j)
                for (int k = 0; k < 3; ++k)
                    WorldInk::Disc(p,
                                   P(x - 0.022f + 0.022f * static_cast<float>(j),
                                     0.02f + 0.018f * static_cast<float>(k)),
                                   1.1f * stroke, Fade(key, level * lift));
        }
        if (layer == SceneLayer::Whole) DrawFloodlightBeam(p, P, i, level * lift, key);
        if (Paints(layer, SceneLayer::Over))
            WorldInk::Bloom(p, P(x, 0.03f), 0.045f * u * lift, key, 0.7f * level * lift);
    }

    if (!Paints(layer, SceneLayer::Over)) return;
    const float n = std::floor(0.8f * t), q = Frac(0.8f * t);
    // A camera flash starts every 1.25 and fades out within its first tenth, 0.125. The cycle
    // number picks one of seven seats: cycle 9 gives 9 mod 7 = 2, at 0.36.
    if (q < 0.1f) {
        const float seat = 0.1f + 0.13f * static_cast<float>(static_cast<int>(n) % 7);
        WorldInk::Disc(p, P(seat, 0.21f), 3.2f * stroke, Fade(mote, 0.85f * (1.0f - q / 0.1f)));
    }
}

void SlotsWorldBackdrop::DrawRooftop(Painter2D& p, const ScenePoint& P, float u, float stroke, float lift,
                                     const Color& key, const Color& ground, const Color& structure,
                                     const Color& metal, const Color& mote, const Color& second,
                                     SceneLayer layer) const
{
    const float t = Time();
    // The three arrays are read by the same index. Unequal cycles keep the rockets from settling
    // into a shared rhythm, and the offsets start them at different stages.
    constexpr std::array<float, 3> launch{0.17f, 0.52f, 0.83f}, cycle{4.3f, 5.7f, 6.9f},
        offset{0, 2.1f, 3.6f};
    for (size_t i = 0; Paints(layer, SceneLayer::Under) && i < launch.size(); ++i) {
        const float x = launch[i], fi = static_cast<float>(i);
        const float burst = 0.16f + 0.05f * fi;
        const float q = std::fmod(t + offset[i], cycle[i]) / cycle[i];
        // A cycle has three stages: climbing up to 0.55, bursting up to 0.85, then dark until it
        // restarts. For the cycle of 4.3 they last about 2.37, 1.29 and 0.65.
        if (q < 0.55f) {
            const float k = q / 0.55f;
            // The climb slows towards the burst height. Halfway through, k = 0.5 has covered 0.75
            // of the way, so the first rocket is at 0.78 - 0.75 * 0.62 = 0.315.
            const float y = 0.78f + (burst - 0.78f) * (1.0f - (1.0f - k) * (1.0f - k));
            // The cap at 0.8 keeps the trail from reaching below the parapet just after launch.
            WorldInk::Line(p, P(x, std::min(y + 0.1f, 0.8f)), P(x, y), Fade(second, 0.55f * k),
                           1.3f * stroke);
            WorldInk::Disc(p, P(x, y), 1.6f * stroke, Fade(key, 0.95f));
        } else if (q < 0.85f) {
            const float k = (q - 0.55f) / 0.3f;
            const float spread = 0.06f + 0.13f * k;
            for (int j = 0; j < 12; ++j) {
                const float a = TwoPi * static_cast<float>(j) / 12.0f + fi;
                // The ring widens from 0.06 to 0.19 and sinks with the square of k, as if falling.
                // Alpha reaches zero at k = 1, so nothing is cut off when the stage ends.
                WorldInk::Disc(
                    p, P(x + spread * std::cos(a), burst + 0.8f * spread * std::sin(a) + 0.06f * k * k),
                    (2.0f - k) * stroke, Fade(j % 2 == 0 ? key : second, (1.0f - k) * lift));
            }
            WorldInk::Bloom(p, P(x, burst), (0.05f + 0.09f * k) * u, key, 0.9f * (1.0f - k) * lift);
        }
    }

    // In a Whole paint this must follow the rockets, so that the buildings hide the lower part of
    // their climb.
    if (Paints(layer, SceneLayer::Still)) DrawSkyline(p, P, stroke, ground, structure, metal);
    // A flame's glow stops short of the next diya's bowl and of the rangoli, so the still pass may
    // paint those first.
    if (layer == SceneLayer::Still) {
        DrawDiyaBowls(p, P, structure);
        DrawRangoli(p, P, stroke, mote, second);
    }
    for (int i = 0; Paints(layer, SceneLayer::Over) && i < 7; ++i) {
        const float fi = static_cast<float>(i);
        const float x = 0.08f + 0.14f * fi;
        // The bowl goes under its own flame. In separate passes DrawDiyaBowls has already painted
        // it, and a second coat would darken or thicken its partly transparent colour.
        if (layer == SceneLayer::Whole) DrawDiyaBowl(p, P, x, structure);
        const float c = 0.75f + 0.25f * std::sin((3.1f + 0.4f * fi) * t + fi);
        // The flame grows as it brightens: c runs from 0.5 to 1 and lifts the tip from 0.729 to
        // 0.723. The path starts and ends at this point, which makes the teardrop.
        const Vec2 tip = P(x, 0.735f - 0.012f * c);
        FillShape(p, Fade(key, c * lift), [&] {
            p.MoveTo(tip);
            p.BezierCurveTo(P(x + 0.012f, 0.762f), P(x - 0.012f, 0.762f), tip);
        });
        // Lift widens this halo but does not raise its strength, unlike the blooms of the rockets.
        WorldInk::Bloom(p, P(x, 0.762f), 0.022f * u * c * lift, key, 0.55f * c);
    }

    if (layer == SceneLayer::Whole) DrawRangoli(p, P, stroke, mote, second);
}

} // namespace Casino::Games::SlotsLantern
