/*
 * Composes each mark from pen primitives and free curves at fixed fractions of the glyph square, y
 * down. Stalks, leaves and crowns are placed by hand on the edge of the body they grow from, so a
 * change to a body's centre or radius means moving them as well. The functions share no state and
 * can be called in any order.
 */
#include "Games/SlotsBatch/SlotsBatchGlyphs.h"

#include <array>

// Fruit Bazaar: the rupee and the fruit.
namespace Casino::Games::SlotsBatch::Glyphs {

using Platform::Ui::Vec2;

void Rupee(const SlotsBatchGlyphPen& pen)
{
    pen.Line({0.22f, 0.14f}, {0.82f, 0.14f});
    pen.Line({0.22f, 0.34f}, {0.82f, 0.34f});
    // Stroked open on purpose: closing it would add an upright on the left, from {0.32, 0.6} back
    // to {0.3, 0.34}.
    pen.From({0.3f, 0.34f})
        .LineTo({0.52f, 0.34f})
        .CurveTo({0.74f, 0.36f}, {0.74f, 0.58f}, {0.52f, 0.6f})
        .LineTo({0.32f, 0.6f})
        .Stroke();
    pen.Line({0.42f, 0.58f}, {0.76f, 0.94f});
}

void Melon(const SlotsBatchGlyphPen& pen)
{
    constexpr float kSeed = 0.05f;
    pen.Lobe({0.06f, 0.32f}, {0.94f, 0.32f}, {0.94f, 0.9f}, {0.06f, 0.9f}).StrokeClosed();
    // The inner arc dips to about 0.67 and the outer one to about 0.76, which leaves a band for
    // the rind. The lowest seed ends at 0.63, above both.
    pen.From({0.18f, 0.38f}).CurveTo({0.18f, 0.76f}, {0.82f, 0.76f}, {0.82f, 0.38f}).Stroke();
    pen.Disc({0.36f, 0.48f}, kSeed);
    pen.Disc({0.5f, 0.58f}, kSeed);
    pen.Disc({0.64f, 0.48f}, kSeed);
}

void Pomegranate(const SlotsBatchGlyphPen& pen)
{
    // The crown's foot is the top of the disc, 0.62 - 0.32 = 0.3.
    constexpr Vec2 kCrownFoot{0.5f, 0.3f};
    pen.Disc({0.5f, 0.62f}, 0.32f);
    pen.Line(kCrownFoot, {0.36f, 0.1f});
    pen.Line(kCrownFoot, {0.5f, 0.04f});
    pen.Line(kCrownFoot, {0.64f, 0.1f});
}

void Orange(const SlotsBatchGlyphPen& pen)
{
    constexpr Vec2 kCentre{0.46f, 0.58f};
    constexpr float kSegment = 0.3f;
    // The angles form opposite pairs such as 30 and 210, so the six lines read as three diameters.
    constexpr std::array<float, 6> kSegmentsDeg{30, 90, 150, 210, 270, 330};
    pen.Ring(kCentre, 0.32f);
    // At radius 0 the starting angle has no effect, so the lines meet in the centre. They end 0.02
    // short of the ring.
    for (const float deg : kSegmentsDeg)
        pen.Ray(kCentre, 0, deg, kSegment, deg);
    pen.Leaf({0.62f, 0.22f}, {0.92f, 0.1f});
}

void Guava(const SlotsBatchGlyphPen& pen)
{
    constexpr Vec2 kLeafBase{0.5f, 0.2f};
    pen.StrokeEllipse({0.5f, 0.62f}, 0.32f, 0.3f);
    // The stalk starts at the ellipse's top, 0.62 - 0.3 = 0.32, and passes through kLeafBase,
    // where both leaves are attached.
    pen.Line({0.5f, 0.32f}, {0.5f, 0.14f});
    pen.Leaf(kLeafBase, {0.2f, 0.08f});
    pen.Leaf(kLeafBase, {0.8f, 0.08f});
}

void Banana(const SlotsBatchGlyphPen& pen)
{
    // The inner curve keeps well inside the outer one: a thinner crescent reads as a chilli or a
    // claw, and at strip size as a hairline.
    pen.From({0.16f, 0.24f})
        .CurveTo({0.2f, 0.7f}, {0.52f, 0.92f}, {0.9f, 0.8f})
        .CurveTo({0.6f, 0.7f}, {0.4f, 0.52f}, {0.3f, 0.22f})
        .Fill();
    // The stalk covers the short top edge between {0.3, 0.22} and {0.16, 0.24}, which Fill draws
    // by closing the outline.
    pen.Line({0.23f, 0.22f}, {0.2f, 0.08f});
}

void Mango(const SlotsBatchGlyphPen& pen)
{
    // Three curves run round the fruit and end on the starting point, so the closing edge has no
    // length.
    pen.From({0.36f, 0.24f})
        .CurveTo({0.66f, 0.12f}, {0.92f, 0.36f}, {0.86f, 0.6f})
        .CurveTo({0.8f, 0.84f}, {0.54f, 0.96f}, {0.36f, 0.86f})
        .CurveTo({0.16f, 0.74f}, {0.16f, 0.38f}, {0.36f, 0.24f})
        .Fill();
    pen.Line({0.4f, 0.22f}, {0.34f, 0.06f});
    pen.Leaf({0.36f, 0.14f}, {0.1f, 0.04f});
}

} // namespace Casino::Games::SlotsBatch::Glyphs
