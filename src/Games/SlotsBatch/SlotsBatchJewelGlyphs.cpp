/*
 * Draws each mark as a filled silhouette or as stroked facets, from coordinates fixed in the glyph
 * square with y down. Symmetry about x 0.5 is written out by hand, so a point moved on one side
 * needs its partner moved too. Named constants hold the values that several edges of a stone
 * share.
 */
#include "Games/SlotsBatch/SlotsBatchGlyphs.h"

// Rani's Jewels: the crown and the stones.
namespace Casino::Games::SlotsBatch::Glyphs {

using Platform::Ui::Vec2;

void Crown(const SlotsBatchGlyphPen& pen)
{
    // The points give the sides and the spikes, and Fill adds the flat bottom edge at 0.74. The
    // band below starts at 0.8, which leaves a thin gap.
    pen.Through({{0.06f, 0.74f},
                 {0.06f, 0.26f},
                 {0.26f, 0.46f},
                 {0.38f, 0.16f},
                 {0.5f, 0.4f},
                 {0.62f, 0.16f},
                 {0.74f, 0.46f},
                 {0.94f, 0.26f},
                 {0.94f, 0.74f}})
        .Fill();
    pen.FillRect(0.06f, 0.8f, 0.94f, 0.94f);
}

void Ruby(const SlotsBatchGlyphPen& pen)
{
    // The handles swing out by 0.3, so the stone itself spans about 0.275 to 0.725 across.
    pen.Drop(0.5f, 0.06f, 0.94f, 0.3f, 0.32f, 0.68f);
}

void Diamond(const SlotsBatchGlyphPen& pen)
{
    constexpr Vec2 kCulet{0.5f, 0.92f};
    constexpr float kGirdle = 0.44f;
    pen.Through({{0.28f, 0.24f}, {0.72f, 0.24f}, {0.92f, kGirdle}, kCulet, {0.08f, kGirdle}}).StrokeClosed();
    pen.Line({0.08f, kGirdle}, {0.92f, kGirdle});
    // The facet lines bend at the girdle: each comes down from a top corner to x 0.34 or 0.66, and
    // the lines below carry on from there to the culet.
    pen.Line({0.28f, 0.24f}, {0.34f, kGirdle});
    pen.Line({0.72f, 0.24f}, {0.66f, kGirdle});
    pen.Line({0.34f, kGirdle}, kCulet);
    pen.Line({0.66f, kGirdle}, kCulet);
}

void Emerald(const SlotsBatchGlyphPen& pen)
{
    constexpr float kLeft = 0.1f, kRight = 0.9f, kTop = 0.12f, kBottom = 0.88f;
    // The cuts take the corners off: the top left one runs from {0.26, 0.12} to {0.1, 0.3}. The
    // inner rectangle keeps 0.02 inside these cut positions.
    constexpr float kCutAcross = 0.16f, kCutDown = 0.18f;
    pen.Through({{kLeft + kCutAcross, kTop},
                 {kRight - kCutAcross, kTop},
                 {kRight, kTop + kCutDown},
                 {kRight, kBottom - kCutDown},
                 {kRight - kCutAcross, kBottom},
                 {kLeft + kCutAcross, kBottom},
                 {kLeft, kBottom - kCutDown},
                 {kLeft, kTop + kCutDown}})
        .StrokeClosed();
    pen.StrokeRect(0.28f, 0.32f, 0.72f, 0.68f);
}

void Sapphire(const SlotsBatchGlyphPen& pen)
{
    constexpr int kSides = 6;
    // With y down, -90 puts the first corner at the top, {0.5, 0.06}, and the fourth at the
    // bottom.
    constexpr float kPointUpDeg = -90;
    pen.FillPolygon({0.5f, 0.5f}, 0.44f, kSides, kPointUpDeg);
}

void Pearl(const SlotsBatchGlyphPen& pen)
{
    pen.Ring({0.5f, 0.5f}, 0.34f);
    // A short open arc inside the ring, at the upper left, serves as the gleam.
    pen.From({0.28f, 0.42f}).CurveTo({0.32f, 0.28f}, {0.44f, 0.22f}, {0.56f, 0.22f}).Stroke();
}

void Amber(const SlotsBatchGlyphPen& pen)
{
    // The chord runs from right to left, so the curve returns from the left over the top. The slab
    // below shares its height and width, and the two merge into one shape.
    pen.Lobe({0.9f, 0.8f}, {0.1f, 0.8f}, {0.1f, 0.28f}, {0.9f, 0.28f}).Fill();
    pen.FillRect(0.1f, 0.8f, 0.9f, 0.88f);
}

} // namespace Casino::Games::SlotsBatch::Glyphs
