/*
 * Draws the face of one Mines tile as vector shapes: a closed face with a stud, a gem in one of
 * several cuts, or a mine. SetFace and SetVariant only store a value and ask for a repaint; Paint
 * then reads the box and the resolved style and hands both to the painting functions. Colours and
 * line width come from that style, packed into a Palette, and a colour that counts as empty drops
 * the shapes using it. Open faces are described in a unit square that Motif maps to pixels, while
 * the closed face is measured from the element's boxes. Later shapes lie over earlier ones, so the
 * order of the calls is the layering.
 */
#include "Games/Mines/MinesTileArt.h"

#include "Games/Mines/MinesArt.h"
#include "Platform/Ui/Tree/MeshGenerationContext.h"
#include "Platform/Ui/Tree/PaintedElement.h"
#include "Platform/Ui/Tree/Painter2D.h"
#include "Platform/Ui/Tree/PainterShapes.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <span>

namespace Casino::Games::Mines {

using Platform::Ui::Color;
using Platform::Ui::Painter2D;
using Platform::Ui::PainterShapes;
using Platform::Ui::Rect;
using Platform::Ui::Vec2;

namespace {

constexpr float kFullTurnDeg = 360.0f;
constexpr float kHalf = 0.5f;
constexpr float kQuarter = 0.25f;

// The stud's size as a fraction of the content box's shorter side, and its shapes' proportions.
constexpr float kStudScale = 0.26f;
constexpr int kHexagonSides = 6;
// The ring is a fraction of the stud size, the dot a fraction of the ring. With a shorter side of
// 100 the stud size is 26, the ring radius 11.96 and the dot radius about 4.07.
constexpr float kRingRadius = 0.46f;
constexpr float kRingDot = 0.34f;
constexpr int kStarPoints = 8;
// Above 0.5, so the star reaches past the nominal stud size: at size 26 its tips are 15.08 from
// the centre and its notches 4.42.
constexpr float kStarOuter = 0.58f;
constexpr float kStarInner = 0.17f;

// The mine, in motif units and body radii.
constexpr Vec2 kMineCentre{0.47f, 0.58f};
constexpr float kMineRadius = 0.27f;
constexpr int kSpikes = 8;
// Half of the 45-degree step between eight spikes, so they stand at 22.5, 67.5 and so on, and none
// points straight up or sideways.
constexpr float kSpikeFirstDeg = 22.5f;
// Spikes start inside the body, at 0.6 of its radius, where the disc painted afterwards covers
// their round ends. They stick out by 0.42 of a radius.
constexpr float kSpikeFrom = 0.6f;
constexpr float kSpikeTo = 1.42f;
constexpr float kSpikeWidth = 1.5f;
constexpr float kHighlightRadius = 0.22f;
// Used for both axes, which puts the highlight up and to the left. Its centre is about 0.51 radii
// out, and with its own 0.22 it ends at 0.73, well within the body.
constexpr float kHighlightOffset = -0.36f;
// About 0.266 from the mine's centre against a body radius of 0.27, so the fuse begins just inside
// the rim and leaves no gap.
constexpr Vec2 kFuseFrom{0.62f, 0.36f};
constexpr Vec2 kFuseC1{0.76f, 0.30f};
constexpr Vec2 kFuseC2{0.80f, 0.20f};
constexpr Vec2 kFuseTip{0.76f, 0.11f};
// Four angles are enough for eight rays because each stroke runs through the tip to both sides;
// 180 degrees would repeat the first.
constexpr std::array<float, 4> kSparkDeg{0.0f, 45.0f, 90.0f, 135.0f};
constexpr float kSparkReach = 0.09f;
constexpr Vec2 kShadeFrom{-0.86f, 0.22f};
constexpr Vec2 kShadeC1{-0.30f, 0.62f};
constexpr Vec2 kShadeC2{0.30f, 0.62f};
constexpr Vec2 kShadeTo{0.86f, 0.22f};

// One gem cut in motif units. A body or glint outline is a start point and segments; a segment
// with controls is a cubic. Facet lines are polylines, open or closed.
struct Segment
{
    Vec2 End;
    bool Cubic = false;
    Vec2 C1{};
    Vec2 C2{};
};
struct Outline
{
    Vec2 Start;
    // A view, not a copy: the segments must outlive the outline. The constexpr arrays below do so,
    // being at namespace scope; a temporary array would not.
    std::span<const Segment> Segments;
};
struct Facet
{
    std::span<const Vec2> Points;
    bool Closed = false;
};
struct Cut
{
    Outline Body;
    std::span<const Facet> Facets;
    Outline Glint;
};

constexpr Segment L(float x, float y)
{
    return {{x, y}};
}
// Arguments follow drawing order, both controls before the end point, whereas Segment stores the
// end first.
constexpr Segment C(float c1x, float c1y, float c2x, float c2y, float x, float y)
{
    return {{x, y}, true, {c1x, c1y}, {c2x, c2y}};
}

// 0: brilliant.
constexpr std::array kBrilliantBody{L(0.34f, 0.12f), L(0.66f, 0.12f), L(0.80f, 0.36f), L(0.50f, 0.90f)};
constexpr std::array kBrilliantTable{Vec2{0.20f, 0.36f}, Vec2{0.80f, 0.36f}};
constexpr std::array kBrilliantLeftCrown{Vec2{0.34f, 0.12f}, Vec2{0.40f, 0.36f}};
constexpr std::array kBrilliantRightCrown{Vec2{0.66f, 0.12f}, Vec2{0.60f, 0.36f}};
constexpr std::array kBrilliantLeftPavilion{Vec2{0.40f, 0.36f}, Vec2{0.50f, 0.90f}};
constexpr std::array kBrilliantRightPavilion{Vec2{0.60f, 0.36f}, Vec2{0.50f, 0.90f}};
constexpr std::array kBrilliantFacets{Facet{kBrilliantTable}, Facet{kBrilliantLeftCrown},
                                      Facet{kBrilliantRightCrown}, Facet{kBrilliantLeftPavilion},
                                      Facet{kBrilliantRightPavilion}};
constexpr std::array kBrilliantGlint{L(0.52f, 0.17f), L(0.44f, 0.33f)};

// 1: step cut.
constexpr std::array kStepBody{L(0.70f, 0.10f), L(0.88f, 0.30f), L(0.88f, 0.70f), L(0.70f, 0.90f),
                               L(0.30f, 0.90f), L(0.12f, 0.70f), L(0.12f, 0.30f)};
constexpr std::array kStepOuter{Vec2{0.34f, 0.22f}, Vec2{0.66f, 0.22f}, Vec2{0.78f, 0.36f},
                                Vec2{0.78f, 0.64f}, Vec2{0.66f, 0.78f}, Vec2{0.34f, 0.78f},
                                Vec2{0.22f, 0.64f}, Vec2{0.22f, 0.36f}};
constexpr std::array kStepInner{Vec2{0.38f, 0.34f}, Vec2{0.62f, 0.34f}, Vec2{0.66f, 0.42f},
                                Vec2{0.66f, 0.58f}, Vec2{0.62f, 0.66f}, Vec2{0.38f, 0.66f},
                                Vec2{0.34f, 0.58f}, Vec2{0.34f, 0.42f}};
// The flag closes each ring from its eighth point to its first; without it both would be missing
// their left side.
constexpr std::array kStepFacets{Facet{kStepOuter, true}, Facet{kStepInner, true}};
constexpr std::array kStepGlint{L(0.56f, 0.15f), L(0.50f, 0.20f), L(0.32f, 0.20f)};

// 2: marquise.
constexpr std::array kMarquiseBody{C(0.82f, 0.30f, 0.82f, 0.70f, 0.50f, 0.96f),
                                   C(0.18f, 0.70f, 0.18f, 0.30f, 0.50f, 0.04f)};
constexpr std::array kMarquiseKeel{Vec2{0.50f, 0.04f}, Vec2{0.50f, 0.96f}};
constexpr std::array kMarquiseUpper{Vec2{0.24f, 0.36f}, Vec2{0.76f, 0.36f}};
constexpr std::array kMarquiseLower{Vec2{0.24f, 0.64f}, Vec2{0.76f, 0.64f}};
constexpr std::array kMarquiseFacets{Facet{kMarquiseKeel}, Facet{kMarquiseUpper}, Facet{kMarquiseLower}};
constexpr std::array kMarquiseGlint{L(0.48f, 0.16f), L(0.36f, 0.36f), L(0.30f, 0.36f)};

// 3: pear.
constexpr std::array kPearBody{C(0.74f, 0.28f, 0.92f, 0.48f, 0.86f, 0.66f),
                               C(0.80f, 0.90f, 0.20f, 0.90f, 0.14f, 0.66f),
                               C(0.08f, 0.48f, 0.26f, 0.28f, 0.50f, 0.04f)};
constexpr std::array kPearGirdle{Vec2{0.16f, 0.58f}, Vec2{0.84f, 0.58f}};
constexpr std::array kPearLeft{Vec2{0.50f, 0.04f}, Vec2{0.30f, 0.58f}};
constexpr std::array kPearRight{Vec2{0.50f, 0.04f}, Vec2{0.70f, 0.58f}};
constexpr std::array kPearCulet{Vec2{0.30f, 0.58f}, Vec2{0.50f, 0.88f}, Vec2{0.70f, 0.58f}};
constexpr std::array kPearFacets{Facet{kPearGirdle}, Facet{kPearLeft}, Facet{kPearRight}, Facet{kPearCulet}};
constexpr std::array kPearGlint{L(0.50f, 0.14f), L(0.40f, 0.44f), L(0.34f, 0.44f)};

// The position in this table is the variant number, and PaintStud chooses its shape by the same
// number. More entries than Variants do not compile; fewer leave blank cuts at the end.
constexpr std::array<Cut, MinesTileArt::Variants> kCuts{
    Cut{{{0.20f, 0.36f}, kBrilliantBody}, kBrilliantFacets, {{0.38f, 0.17f}, kBrilliantGlint}},
    Cut{{{0.30f, 0.10f}, kStepBody}, kStepFacets, {{0.36f, 0.15f}, kStepGlint}},
    Cut{{{0.50f, 0.04f}, kMarquiseBody}, kMarquiseFacets, {{0.44f, 0.16f}, kMarquiseGlint}},
    Cut{{{0.50f, 0.04f}, kPearBody}, kPearFacets, {{0.46f, 0.14f}, kPearGlint}},
};

// Paint fills this by position, so the order of the fields must match its list of style values.
// One palette serves all faces: Glow is the top highlight of a closed tile and the halo of an open
// one, while Low is used on the closed face alone.
struct Palette
{
    Color Ink;
    Color Cut;
    Color Lit;
    Color Glow;
    Color Low;
    float Stroke = 0;
    float Radius = 0;
};

// The motif square: motif units (0..1 across) to element pixels.
struct Motif
{
    float Left = 0;
    float Top = 0;
    float Side = 0;
    // With Left 20, Top 10 and Side 60, the unit point (0.5, 0.9) lands on (50, 64).
    [[nodiscard]] Vec2 At(Vec2 unit) const { return {Left + Side * unit.X, Top + Side * unit.Y}; }
    [[nodiscard]] Vec2 Centre() const { return At({kHalf, kHalf}); }
};

void FillWith(Painter2D& painter, const Color& colour)
{
    painter.SetFillColor(colour);
    painter.Fill();
}

void StrokeWith(Painter2D& painter, const Color& colour, float width)
{
    painter.SetStrokeColor(colour);
    painter.SetLineWidth(width);
    painter.Stroke();
}

void Line(Painter2D& painter, Vec2 from, Vec2 to, const Color& colour, float width)
{
    painter.BeginPath();
    painter.MoveTo(from);
    painter.LineTo(to);
    StrokeWith(painter, colour, width);
}

void Disc(Painter2D& painter, Vec2 centre, float radius, const Color& colour)
{
    painter.BeginPath();
    PainterShapes::AddCircle(painter, centre, radius);
    painter.ClosePath();
    FillWith(painter, colour);
}

// Adds to the current path only: the caller begins the path and fills it afterwards. Closing here
// is what lets the outlines leave out their last edge.
void TraceOutline(Painter2D& painter, const Motif& motif, const Outline& outline)
{
    painter.MoveTo(motif.At(outline.Start));
    for (const Segment& s : outline.Segments) {
        if (s.Cubic)
            painter.BezierCurveTo(motif.At(s.C1), motif.At(s.C2), motif.At(s.End));
        else
            painter.LineTo(motif.At(s.End));
    }
    painter.ClosePath();
}

// A closed polygon of `count` vertices round the centre, the i-th at angle step x i, on the
// radius that radiusOf(i) gives.
template <typename RadiusOf> void TracePolygon(Painter2D& painter, Vec2 centre, int count, RadiusOf radiusOf)
{
    // Six vertices give a step of 60 degrees. The first vertex is not repeated at the end, since
    // ClosePath draws the last side. As with TraceOutline, beginning and painting the path is left
    // to the caller.
    const float step = kFullTurnDeg / static_cast<float>(count);
    for (int i = 0; i < count; ++i) {
        const Vec2 p = PainterShapes::PointOnCircle(centre, radiusOf(i), step * static_cast<float>(i));
        if (i == 0)
            painter.MoveTo(p);
        else
            painter.LineTo(p);
    }
    painter.ClosePath();
}

// The closed face's top highlight and bottom shade, over the whole element box.
void PaintMaterial(Painter2D& painter, const Palette& palette, float width, float height)
{
    const Rect whole{0, 0, width, height};
    // The highlight is strongest at the top edge and fades downwards. Both ends of the gradient
    // are made from the same colour, so only its strength changes.
    if (!MinesArt::IsEmpty(palette.Glow))
        MinesArt::BandGradient(painter, whole, palette.Radius,
                               Rect{0, 0, width, MinesTileArt::FaceLitDrop * height}, palette.Glow,
                               MinesArt::Fade(palette.Glow, 0), MinesTileArt::FaceBands);
    if (!MinesArt::IsEmpty(palette.Low)) {
        // The shade runs the other way, from faded to full at the bottom edge. The band starts at
        // height - rise: on a tile 80 high a rise of 20 covers 60 to 80.
        const float rise = MinesTileArt::FaceLowRise * height;
        MinesArt::BandGradient(painter, whole, palette.Radius, Rect{0, height - rise, width, rise},
                               MinesArt::Fade(palette.Low, 0), palette.Low, MinesTileArt::FaceBands);
    }
}

void PaintBevel(Painter2D& painter, const Palette& palette, const Rect& box, float shorter)
{
    // Both lines leave out the rounded corners: a box 40 wide with radius 12 gets lines from 12 to
    // 28. At radius 20 nothing straight is left, and the test below returns.
    const float left = box.X + palette.Radius, right = box.X + box.Width - palette.Radius;
    if (!(right > left)) return;
    // The inset never drops below one stroke width, which keeps the lines inside the box on small
    // tiles.
    const float d = std::max(shorter * MinesTileArt::BevelInset * kQuarter, palette.Stroke);
    if (!MinesArt::IsEmpty(palette.Lit))
        Line(painter, {left, box.Y + d}, {right, box.Y + d}, palette.Lit, palette.Stroke);
    if (!MinesArt::IsEmpty(palette.Cut))
        Line(painter, {left, box.Y + box.Height - d}, {right, box.Y + box.Height - d}, palette.Cut,
             palette.Stroke);
}

void PaintStud(Painter2D& painter, const Palette& palette, const Rect& box, float shorter, int variant)
{
    const float k = kStudScale * shorter;
    if (!(k > 0)) return;
    const Vec2 c{box.X + box.Width * kHalf, box.Y + box.Height * kHalf};
    const float half = k * kHalf;
    // Diamond, hexagon, ring with dot, and a star for everything after 2. The first two need Ink
    // and the star needs Lit, so each can return early when its one colour is empty.
    switch (variant) {
    case 0:
        if (MinesArt::IsEmpty(palette.Ink)) return;
        painter.BeginPath();
        painter.MoveTo({c.X, c.Y - half});
        painter.LineTo({c.X + half, c.Y});
        painter.LineTo({c.X, c.Y + half});
        painter.LineTo({c.X - half, c.Y});
        painter.ClosePath();
        StrokeWith(painter, palette.Ink, palette.Stroke);
        return;
    case 1:
        if (MinesArt::IsEmpty(palette.Ink)) return;
        painter.BeginPath();
        TracePolygon(painter, c, kHexagonSides, [half](int) { return half; });
        StrokeWith(painter, palette.Ink, palette.Stroke);
        return;
    case 2:
        // Ring and dot use different colours and are tested separately, so either can be shown
        // without the other.
        if (!MinesArt::IsEmpty(palette.Ink)) {
            painter.BeginPath();
            PainterShapes::AddCircle(painter, c, kRingRadius * k);
            painter.ClosePath();
            StrokeWith(painter, palette.Ink, palette.Stroke);
        }
        if (!MinesArt::IsEmpty(palette.Lit)) Disc(painter, c, kRingRadius * k * kRingDot, palette.Lit);
        return;
    default:
        if (MinesArt::IsEmpty(palette.Lit)) return;
        painter.BeginPath();
        // kStarPoints counts vertices, not rays: 0, 2, 4 and 6 take the outer radius and the odd
        // ones the inner, which makes a star with four rays.
        TracePolygon(painter, c, kStarPoints,
                     [k](int i) { return (i % 2 == 0 ? kStarOuter : kStarInner) * k; });
        FillWith(painter, palette.Lit);
        return;
    }
}

// Discs from the outermost in; they stack, so the centre glows most. A disc too faint to show
// (the outermost always is) is skipped.
void PaintHalo(Painter2D& painter, const Palette& palette, const Motif& motif)
{
    if (MinesArt::IsEmpty(palette.Glow)) return;
    for (int n = MinesTileArt::HaloRings; n >= 1; --n) {
        const float share = static_cast<float>(n) / MinesTileArt::HaloRings;
        // The strength falls with the square of the distance: a disc at half the reach gets 0.25
        // of HaloCore, one at a quarter 0.5625. At share 1 the factor is zero, which is why the
        // outermost disc is skipped.
        const Color colour = MinesArt::Fade(palette.Glow, MinesTileArt::HaloCore * (1 - share) * (1 - share));
        if (MinesArt::IsEmpty(colour)) continue;
        Disc(painter, motif.Centre(), MinesTileArt::HaloReach * motif.Side * share, colour);
    }
}

void PaintGem(Painter2D& painter, const Palette& palette, const Motif& motif, int variant)
{
    // The index is not checked here; it relies on SetVariant having wrapped the number into 0 to
    // Variants - 1.
    const Cut& cut = kCuts[static_cast<std::size_t>(variant)];
    if (!MinesArt::IsEmpty(palette.Ink)) {
        painter.BeginPath();
        TraceOutline(painter, motif, cut.Body);
        FillWith(painter, palette.Ink);
    }
    if (!MinesArt::IsEmpty(palette.Cut)) {
        // All facet lines go into one path and are stroked together. The MoveTo at each first
        // point keeps one polyline from being joined to the next.
        painter.BeginPath();
        for (const Facet& facet : cut.Facets) {
            for (std::size_t i = 0; i < facet.Points.size(); ++i) {
                if (i == 0)
                    painter.MoveTo(motif.At(facet.Points[i]));
                else
                    painter.LineTo(motif.At(facet.Points[i]));
            }
            // Open facets must stay open: closing the pear's culet, for example, would draw a
            // further line between its two upper ends.
            if (facet.Closed) painter.ClosePath();
        }
        StrokeWith(painter, palette.Cut, palette.Stroke);
    }
    if (!MinesArt::IsEmpty(palette.Lit)) {
        painter.BeginPath();
        TraceOutline(painter, motif, cut.Glint);
        FillWith(painter, palette.Lit);
    }
}

void PaintMine(Painter2D& painter, const Palette& palette, const Motif& motif)
{
    const Vec2 c = motif.At(kMineCentre);
    const float r = kMineRadius * motif.Side;
    // Turns offsets in body radii into pixels. On a motif with side 100 the radius is 27, so the
    // highlight's -0.36 moves it 9.72 up and 9.72 left of the centre.
    const auto offset = [&](Vec2 radii) { return Vec2{c.X + radii.X * r, c.Y + radii.Y * r}; };
    if (!MinesArt::IsEmpty(palette.Ink)) {
        // 1. Spikes, 2. the body.
        painter.BeginPath();
        for (int k = 0; k < kSpikes; ++k) {
            const float deg = kSpikeFirstDeg + kFullTurnDeg / kSpikes * static_cast<float>(k);
            painter.MoveTo(PainterShapes::PointOnCircle(c, kSpikeFrom * r, deg));
            painter.LineTo(PainterShapes::PointOnCircle(c, kSpikeTo * r, deg));
        }
        StrokeWith(painter, palette.Ink, kSpikeWidth * palette.Stroke);
        Disc(painter, c, r, palette.Ink);
    }
    // 3. The highlight.
    if (!MinesArt::IsEmpty(palette.Lit))
        Disc(painter, offset({kHighlightOffset, kHighlightOffset}), kHighlightRadius * r, palette.Lit);
    // 4. The fuse.
    if (!MinesArt::IsEmpty(palette.Ink)) {
        // Ink is tested a second time, not merged with the block above, so that the fuse is
        // painted after the highlight.
        painter.BeginPath();
        painter.MoveTo(motif.At(kFuseFrom));
        painter.BezierCurveTo(motif.At(kFuseC1), motif.At(kFuseC2), motif.At(kFuseTip));
        StrokeWith(painter, palette.Ink, palette.Stroke);
    }
    // 5. The spark: four strokes through the fuse tip, an eight-rayed star.
    if (!MinesArt::IsEmpty(palette.Lit)) {
        const Vec2 tip = motif.At(kFuseTip);
        const float reach = kSparkReach * motif.Side;
        painter.BeginPath();
        for (const float deg : kSparkDeg) {
            // A negative radius gives the point opposite the angle, so each pair spans the tip
            // from one side to the other.
            painter.MoveTo(PainterShapes::PointOnCircle(tip, -reach, deg));
            painter.LineTo(PainterShapes::PointOnCircle(tip, reach, deg));
        }
        StrokeWith(painter, palette.Lit, palette.Stroke);
    }
    // 6. The shade sagging along the lower body.
    if (!MinesArt::IsEmpty(palette.Cut)) {
        painter.BeginPath();
        painter.MoveTo(offset(kShadeFrom));
        painter.BezierCurveTo(offset(kShadeC1), offset(kShadeC2), offset(kShadeTo));
        StrokeWith(painter, palette.Cut, palette.Stroke);
    }
}

} // namespace

MinesTileArt::MinesTileArt()
{
    // Registers Paint as the element's drawing callback. The lambda keeps a plain pointer to this
    // object, so the two must share one lifetime.
    Platform::Ui::PaintedElement::Wire(
        *this, [this](Platform::Ui::MeshGenerationContext& context) { Paint(context); });
}

void MinesTileArt::SetFace(MinesFace face)
{
    // Setting the same face again costs no repaint, so callers may set it freely.
    if (face == _face) return;
    _face = face;
    MarkDirtyRepaint();
}

void MinesTileArt::SetVariant(int value)
{
    // The remainder of a negative number is negative in C++, so it is shifted up and reduced
    // again. With four variants, -1 becomes 3 and 5 becomes 1, and any int is accepted.
    const int variant = ((value % Variants) + Variants) % Variants;
    if (variant == _variant) return;
    _variant = variant;
    MarkDirtyRepaint();
}

void MinesTileArt::Paint(Platform::Ui::MeshGenerationContext& context)
{
    // 1. A box without a real size paints nothing.
    const Rect box = ContentRect();
    // Both kinds of test are needed: infinity would pass the > 0 checks, and zero is finite.
    if (!std::isfinite(box.Width) || !std::isfinite(box.Height) || !(box.Width > 0) || !(box.Height > 0))
        return;
    // 2. The palette; without a stroke width nothing is painted at all.
    const auto style = Resolved();
    // Ordinary style properties serve as paint inputs here: the tint is the facet colour, three
    // border colours are Lit, Glow and Low, and the bottom border's width is the line width.
    // Changing one of them in a style changes the drawing, not just a border.
    const Palette palette{style.Color(),
                          style.BackgroundTintColor(),
                          style.BorderTopColor(),
                          style.BorderRightColor(),
                          style.BorderLeftColor(),
                          MinesArt::Size(style.BorderBottomWidth()),
                          MinesArt::Size(style.BorderTopLeftRadius())};
    if (!(palette.Stroke > 0)) return;
    // 3. Round caps and joins throughout.
    Painter2D& painter = context.Painter();
    // Set once before any shape, as none of the painting functions sets caps or joins itself.
    painter.SetLineCap(Platform::Ui::LineCap::Round);
    painter.SetLineJoin(Platform::Ui::LineJoin::Round);
    const float shorter = std::min(box.Width, box.Height);

    // 4. The closed face: material over the whole element, bevel and stud in the content box.
    if (_face == MinesFace::Hidden) {
        const Rect whole = LocalBound();
        // An unusable outer bound skips only the material; bevel and stud depend on the content
        // box checked above and are still painted.
        if (std::isfinite(whole.Width) && std::isfinite(whole.Height))
            PaintMaterial(painter, palette, whole.Width, whole.Height);
        PaintBevel(painter, palette, box, shorter);
        PaintStud(painter, palette, box, shorter, _variant);
        return;
    }
    // 5. An open face: the motif square centred in the content box, its halo, then its motif.
    const float side = MotifScale * shorter;
    if (!(side > 0)) return;
    // Half of the spare room goes on each side: a 100 by 80 box with side 60 puts the square 20
    // from the left and 10 from the top.
    const Motif motif{box.X + (box.Width - side) * kHalf, box.Y + (box.Height - side) * kHalf, side};
    PaintHalo(painter, palette, motif);
    // Hidden has already returned, so whatever is not a gem is painted as a mine. The halo came
    // first and lies behind either motif.
    if (_face == MinesFace::Gem)
        PaintGem(painter, palette, motif, _variant);
    else
        PaintMine(painter, palette, motif);
}

} // namespace Casino::Games::Mines
