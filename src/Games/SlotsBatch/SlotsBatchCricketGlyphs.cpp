/*
 * Paints each mark from fixed fractions of the glyph square, x to the right and y down, straight
 * through the pen it is given. A function keeps nothing between calls, so its look depends on its
 * own numbers and on the pen's painter. Where a shape has two equal sides, only one is written out
 * and Mirrored supplies the other. Parts that should touch share a coordinate, so moving one means
 * moving its neighbour too.
 */
#include "Games/SlotsBatch/SlotsBatchGlyphs.h"

#include <array>

// Super Over Spins: the trophy and the kit of the game.
namespace Casino::Games::SlotsBatch::Glyphs {

using Platform::Ui::Vec2;

namespace {

// The point mirrored about the glyph's upright centre line.
constexpr Vec2 Mirrored(Vec2 p)
{
    // The height stays and x flips about 0.5, so {0.7, 0.1} becomes {0.3, 0.1}.
    return {1 - p.X, p.Y};
}

} // namespace

void Trophy(const SlotsBatchGlyphPen& pen)
{
    constexpr Vec2 kRim{0.7f, 0.1f};
    constexpr Vec2 kWaist1{0.7f, 0.46f};
    constexpr Vec2 kWaist2{0.62f, 0.56f};
    constexpr Vec2 kNeck{0.54f, 0.58f};
    // The outline goes down the right side and back up the left, so the mirrored controls come in
    // reverse order, kWaist2 before kWaist1. In the first order the left side would not match the
    // right.
    pen.From(Mirrored(kRim))
        .LineTo(kRim)
        .CurveTo(kWaist1, kWaist2, kNeck)
        .LineTo(Mirrored(kNeck))
        .CurveTo(Mirrored(kWaist2), Mirrored(kWaist1), Mirrored(kRim))
        .Fill();
    // The left handle, then the right one mirroring it.
    constexpr std::array<Vec2, 4> kHandle{{{0.3f, 0.16f}, {0.1f, 0.16f}, {0.1f, 0.44f}, {0.32f, 0.46f}}};
    pen.From(kHandle[0]).CurveTo(kHandle[1], kHandle[2], kHandle[3]).Stroke();
    pen.From(Mirrored(kHandle[0]))
        .CurveTo(Mirrored(kHandle[1]), Mirrored(kHandle[2]), Mirrored(kHandle[3]))
        .Stroke();
    // The stem starts at the neck's height, 0.58, and ends at 0.76 where the base begins, so cup,
    // stem and base join without a gap.
    pen.FillRect(0.44f, 0.58f, 0.56f, 0.76f);
    pen.FillRect(0.26f, 0.76f, 0.74f, 0.92f);
}

void Sixer(const SlotsBatchGlyphPen& pen)
{
    // The tail ends at x 0.22, the ring's left edge (0.48 - 0.26), so the two strokes read as one
    // figure six.
    pen.From({0.74f, 0.12f}).CurveTo({0.44f, 0.16f}, {0.24f, 0.36f}, {0.22f, 0.62f}).Stroke();
    pen.Ring({0.48f, 0.64f}, 0.26f);
}

void Bat(const SlotsBatchGlyphPen& pen)
{
    pen.Through({{0.32f, 0.44f}, {0.54f, 0.36f}, {0.76f, 0.9f}, {0.54f, 0.98f}}).Fill();
    // The handle starts at the middle of the blade's top edge, halfway between {0.32, 0.44} and
    // {0.54, 0.36}.
    pen.Line({0.43f, 0.4f}, {0.31f, 0.08f});
}

void Helmet(const SlotsBatchGlyphPen& pen)
{
    constexpr float kGuardTop = 0.6f, kGuardBottom = 0.86f;
    // The controls at y 0.18 only pull the dome upwards: the curve itself peaks at 0.58 - 0.75 *
    // 0.4 = 0.28.
    pen.Lobe({0.8f, 0.58f}, {0.14f, 0.58f}, {0.14f, 0.18f}, {0.8f, 0.18f}).Fill();
    pen.Through({{0.78f, 0.48f}, {0.98f, 0.54f}, {0.96f, 0.62f}, {0.78f, 0.58f}}).Fill();
    pen.Line({0.2f, 0.68f}, {0.74f, 0.68f});
    pen.Line({0.26f, 0.82f}, {0.68f, 0.82f});
    pen.Line({0.36f, kGuardTop}, {0.36f, kGuardBottom});
    pen.Line({0.58f, kGuardTop}, {0.58f, kGuardBottom});
}

void Ball(const SlotsBatchGlyphPen& pen)
{
    pen.Ring({0.5f, 0.5f}, 0.36f);
    // Both ends of the seam lie about 0.36 from the centre, on the ring. Its middle bulges to x
    // 0.435, which the middle stitch from 0.38 to 0.5 crosses.
    pen.From({0.3f, 0.2f}).CurveTo({0.48f, 0.36f}, {0.48f, 0.64f}, {0.3f, 0.8f}).Stroke();
    pen.Line({0.34f, 0.34f}, {0.46f, 0.3f});
    pen.Line({0.38f, 0.5f}, {0.5f, 0.5f});
    pen.Line({0.34f, 0.66f}, {0.46f, 0.7f});
}

void Stumps(const SlotsBatchGlyphPen& pen)
{
    constexpr float kStump = 0.1f;
    // These are left edges, not centres: with the width of 0.1 the middle stump covers 0.45 to
    // 0.55 and is centred.
    constexpr std::array<float, 3> kStumpsFrom{0.18f, 0.45f, 0.72f};
    constexpr float kBailTop = 0.18f, kBailBottom = 0.26f;
    for (const float x : kStumpsFrom)
        pen.FillRect(x, 0.28f, x + kStump, 0.94f);
    // The bails end 0.02 above the stumps and leave a gap of 0.04 between them, so the parts stay
    // distinct.
    pen.FillRect(0.16f, kBailTop, 0.48f, kBailBottom);
    pen.FillRect(0.52f, kBailTop, 0.84f, kBailBottom);
}

void Gloves(const SlotsBatchGlyphPen& pen)
{
    // The last curve already returns to the start, so closing adds no edge and only joins the
    // corner.
    pen.From({0.26f, 0.46f})
        .CurveTo({0.24f, 0.22f}, {0.46f, 0.16f}, {0.54f, 0.26f})
        .LineTo({0.7f, 0.34f})
        .CurveTo({0.86f, 0.42f}, {0.86f, 0.68f}, {0.72f, 0.78f})
        .LineTo({0.34f, 0.78f})
        .CurveTo({0.22f, 0.7f}, {0.22f, 0.58f}, {0.26f, 0.46f})
        .StrokeClosed();
    pen.Line({0.44f, 0.3f}, {0.44f, 0.74f});
    pen.Line({0.6f, 0.36f}, {0.6f, 0.76f});
    // The thumb, raised off the mitt's left side: without it the mitt reads as a chef's hat.
    pen.From({0.25f, 0.68f})
        .CurveTo({0.12f, 0.64f}, {0.04f, 0.46f}, {0.08f, 0.36f})
        .CurveTo({0.11f, 0.29f}, {0.2f, 0.33f}, {0.25f, 0.45f})
        .Stroke();
    pen.FillRect(0.3f, 0.8f, 0.76f, 0.94f);
}

} // namespace Casino::Games::SlotsBatch::Glyphs
