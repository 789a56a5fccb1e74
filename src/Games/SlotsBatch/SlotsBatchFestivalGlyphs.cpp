/*
 * Builds each mark from a few filled and stroked parts laid out in fractions of the glyph square,
 * y down. Symmetrical parts are given for the left or right side and reflected with Mirrored,
 * while wheels of rays come from a loop over angles. Each function works alone and leaves nothing
 * behind but what the pen has painted.
 */
#include "Games/SlotsBatch/SlotsBatchGlyphs.h"

#include <array>

// Diwali Rockets: the fireworks, the sweet, the lamp and the bonus cracker.
namespace Casino::Games::SlotsBatch::Glyphs {

using Platform::Ui::Vec2;

namespace {

// The point mirrored about the glyph's upright centre line.
constexpr Vec2 Mirrored(Vec2 p)
{
    // Only x changes, so a reflected part stays level with its twin: 0.34 becomes 0.66.
    return {1 - p.X, p.Y};
}

} // namespace

void Rocket(const SlotsBatchGlyphPen& pen)
{
    constexpr Vec2 kNose{0.5f, 0.04f};
    constexpr Vec2 kShoulder1{0.66f, 0.2f};
    constexpr Vec2 kShoulder2{0.66f, 0.36f};
    constexpr Vec2 kTail{0.66f, 0.62f};
    // The path runs from the nose down the right side, across the flat tail and up the left, which
    // is why the mirrored shoulders are passed in reverse.
    pen.From(kNose)
        .CurveTo(kShoulder1, kShoulder2, kTail)
        .LineTo(Mirrored(kTail))
        .CurveTo(Mirrored(kShoulder2), Mirrored(kShoulder1), kNose)
        .Fill();
    // The inner edge at x 0.34 is the tail's left corner (1 - 0.66), so the fin meets the body
    // there. Change kTail and the fin has to follow.
    constexpr std::array<Vec2, 3> kFin{{{0.34f, 0.44f}, {0.16f, 0.7f}, {0.34f, 0.7f}}};
    pen.Through({kFin[0], kFin[1], kFin[2]}).Fill();
    pen.Through({Mirrored(kFin[0]), Mirrored(kFin[1]), Mirrored(kFin[2])}).Fill();
    pen.Line({0.5f, 0.66f}, {0.5f, 0.96f});
}

void Anar(const SlotsBatchGlyphPen& pen)
{
    constexpr Vec2 kMouth{0.5f, 0.6f};
    constexpr std::array<Vec2, 3> kJet{{{0.34f, 0.44f}, {0.24f, 0.32f}, {0.18f, 0.22f}}};
    constexpr float kSpark = 0.06f;
    pen.Through({{0.34f, 0.66f}, {0.66f, 0.66f}, {0.78f, 0.94f}, {0.22f, 0.94f}}).Fill();
    // The jets share kMouth, so they fan out from one point just above the pot's top edge at 0.66.
    pen.From(kMouth).CurveTo(kJet[0], kJet[1], kJet[2]).Stroke();
    pen.Line(kMouth, {0.5f, 0.14f});
    pen.From(kMouth).CurveTo(Mirrored(kJet[0]), Mirrored(kJet[1]), Mirrored(kJet[2])).Stroke();
    pen.Disc({0.16f, 0.18f}, kSpark);
    pen.Disc({0.5f, 0.08f}, kSpark);
    pen.Disc({0.84f, 0.18f}, kSpark);
}

void Chakra(const SlotsBatchGlyphPen& pen)
{
    constexpr Vec2 kHub{0.5f, 0.5f};
    // The count times the step must make a full turn, here 6 * 60 = 360, or the spokes leave an
    // uneven gap.
    constexpr int kSpokes = 6;
    constexpr float kSpokeStepDeg = 60, kSpokeSweepDeg = 26;
    pen.Ring(kHub, 0.36f);
    for (int i = 0; i < kSpokes; ++i) {
        const float deg = kSpokeStepDeg * static_cast<float>(i);
        // The outer end lies 26 degrees further round than the inner one, which slants the spoke:
        // the second runs from 60 to 86 degrees. It stops at 0.34, just inside the ring.
        pen.Ray(kHub, 0.1f, deg, 0.34f, deg + kSpokeSweepDeg);
    }
}

void Phuljhari(const SlotsBatchGlyphPen& pen)
{
    constexpr Vec2 kHead{0.62f, 0.36f};
    constexpr int kRays = 6;
    // Starting at 15 puts the rays at 15, 75, 135, 195, 255 and 315 degrees, so none is level or
    // upright.
    constexpr float kFirstRayDeg = 15, kRayStepDeg = 60;
    pen.Line({0.14f, 0.94f}, {0.54f, 0.46f});
    for (int i = 0; i < kRays; ++i) {
        const float deg = kFirstRayDeg + kRayStepDeg * static_cast<float>(i);
        pen.Ray(kHead, 0.1f, deg, 0.28f, deg);
    }
    pen.Disc(kHead, 0.06f);
}

void Laddu(const SlotsBatchGlyphPen& pen)
{
    constexpr float kGrain = 0.06f;
    // The grains' centres lie within about 0.2 of the ring's centre, so with their radius of 0.06
    // they stay clear of its edge.
    pen.Ring({0.5f, 0.54f}, 0.36f);
    for (const Vec2 grain :
         {Vec2{0.38f, 0.42f}, Vec2{0.6f, 0.4f}, Vec2{0.32f, 0.62f}, Vec2{0.52f, 0.6f}, Vec2{0.64f, 0.68f}})
        pen.Disc(grain, kGrain);
}

void Diya(const SlotsBatchGlyphPen& pen)
{
    pen.Drop(0.5f, 0.08f, 0.46f, 0.12f, 0.24f, 0.38f);
    // Controls below the chord make a bowl. The first belongs to the right end, where the curve
    // starts, and swapping them would make the curve cross itself.
    pen.Lobe({0.12f, 0.58f}, {0.88f, 0.58f}, {0.8f, 0.86f}, {0.2f, 0.86f}).Fill();
}

void Cracker(const SlotsBatchGlyphPen& pen)
{
    constexpr float kLeft = 0.32f, kRight = 0.68f;
    pen.StrokeRect(kLeft, 0.34f, kRight, 0.92f);
    pen.FillRect(kLeft, 0.54f, kRight, 0.68f);
    // The fuse leaves the middle of the top edge and stops about 0.07 from the spark's centre,
    // right at the spark's rim.
    pen.From({0.5f, 0.34f}).CurveTo({0.54f, 0.2f}, {0.68f, 0.16f}, {0.76f, 0.12f}).Stroke();
    pen.Disc({0.82f, 0.08f}, 0.07f);
}

} // namespace Casino::Games::SlotsBatch::Glyphs
