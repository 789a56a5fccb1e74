/*
 * Paints one picture per motif by stacking filled and stroked shapes in unit coordinates, with y
 * growing downwards. PaintMotif is the single way in: it picks a painter function, which draws
 * through the pen with the shared shape helpers and takes its colours from the palette. There is
 * no depth value, so a later shape covers an earlier one and the order of the calls is part of
 * each picture. Tilted objects are drawn through a second pen made by Rotated, and everything
 * fixed to such an object has to use that same pen. No state is kept here between calls.
 */
#include "Shell/Lobby/GameArtShapes.h"

#include "Platform/Ui/Tree/Painter2D.h"

#include <array>
#include <cmath>
#include <cstdlib>
#include <numbers>

// The motif table: each motif's shapes in the order they are painted, over the backdrop.
namespace Casino::Shell::ArtShapes {

namespace {

// For std::cos and std::sin, which take radians; Rotated and Wedge take degrees as they are.
constexpr float kDegToRad = std::numbers::pi_v<float> / 180.0f;

void ChipArt(const Pen& pen, const GameArt::Palette& c)
{
    constexpr int kNotches = 6;
    // Must stay 360 / kNotches, or the notches no longer close evenly round the chip.
    constexpr float kNotchStepDeg = 60.0f;
    Disc(pen, .5f, .5f, .34f, c.Ink);
    for (int i = 0; i < kNotches; ++i) {
        const float t = kNotchStepDeg * static_cast<float>(i) * kDegToRad;
        // The notch centres lie .3 from the middle, so each notch reaches .365 and breaks the .34
        // rim by .025. Inwards it stops at .235, which leaves a band of Ink before the .20 centre
        // disc.
        Disc(pen, .5f + .3f * std::cos(t), .5f + .3f * std::sin(t), .065f, c.Light);
    }
    Disc(pen, .5f, .5f, .20f, c.Light);
    Star(pen, .5f, .5f, .14f, c.Ink);
}

void Curve(const Pen& pen, const GameArt::Palette& c)
{
    for (int i = 1; i <= 3; ++i) {
        // Gives grid lines at y = .41, .60 and .79.
        const float y = .22f + .19f * static_cast<float>(i);
        Line(pen, .08f, y, .92f, y, .008f, Fade(c.Light, .14f));
    }
    // The area under the curve: the curve itself, then down to the baseline at .86 and back along
    // it.
    pen.P.BeginPath();
    pen.P.MoveTo(pen.At(.08f, .86f));
    CubicTo(pen, .44f, .84f, .60f, .56f, .86f, .16f);
    pen.P.LineTo(pen.At(.86f, .86f));
    pen.P.ClosePath();
    Fill(pen.P, Fade(c.Ink, .26f));
    // The path is built again without the two closing edges; stroking the area's path would also
    // outline its right side and baseline. Both CubicTo calls need the same numbers, or the line
    // leaves the edge of its area.
    pen.P.BeginPath();
    pen.P.MoveTo(pen.At(.08f, .86f));
    CubicTo(pen, .44f, .84f, .60f, .56f, .86f, .16f);
    StrokeRound(pen.P, pen.U(.055f), c.Ink);
    // The halo and the dot sit on the curve's end point (.86, .16), so they have to move with it.
    Disc(pen, .86f, .16f, .10f, Fade(c.Ink, .35f));
    Disc(pen, .86f, .16f, .055f, c.Light);
}

void Rocket(const Pen& pen, const GameArt::Palette& c)
{
    // The trail is three dashes, the alpha factor rising from .45 through .65 to full towards the
    // hull.
    Line(pen, .12f, .84f, .26f, .76f, .05f, Fade(c.Ink, .45f));
    Line(pen, .32f, .71f, .46f, .63f, .05f, Fade(c.Ink, .65f));
    Line(pen, .52f, .58f, .62f, .52f, .05f, c.Ink);
    Poly(pen, c.Light, {.90f, .10f, .92f, .44f, .74f, .40f, .62f, .52f, .58f, .34f, .72f, .26f});
    // The nose reuses three corners of the hull polygon, so it fits the tip exactly; change those
    // points in both lists.
    Poly(pen, c.Ink, {.90f, .10f, .72f, .26f, .58f, .34f});
    Disc(pen, .76f, .30f, .055f, c.Spark);
}

void Bomb(const Pen& pen, const GameArt::Palette& c)
{
    Disc(pen, .44f, .62f, .28f, c.Ink);
    Disc(pen, .35f, .53f, .08f, Fade(c.Light, .55f));
    RoundRect(pen, .60f, .36f, .14f, .10f, .03f, c.Light);
    pen.P.BeginPath();
    pen.P.MoveTo(pen.At(.64f, .32f));
    CubicTo(pen, .80f, .28f, .72f, .14f, .84f, .12f);
    StrokeRound(pen.P, pen.U(.045f), c.Light);
    // Painted after the fuse so that it covers the fuse's end at (.84, .12).
    Star(pen, .86f, .10f, .11f, c.Spark);
}

void Plinko(const Pen& pen, const GameArt::Palette& c)
{
    // Row i holds i + 3 pegs, .12 apart and centred on x = .5. Row 0 runs .38, .50, .62; row 3 has
    // six pegs from .20 to .80. The start moves left by half a step per row, which puts each peg
    // between two of the row above.
    for (int i = 0; i <= 3; ++i)
        for (int j = 0; j <= i + 2; ++j)
            Disc(pen, .5f - .06f * static_cast<float>(i + 2) + .12f * static_cast<float>(j),
                 .30f + .13f * static_cast<float>(i), .028f, Fade(c.Light, .75f));
    // Five slots .18 apart and .15 wide leave gaps of .03. The shading is symmetric: Spark in the
    // middle, strong Ink at both ends, weak Ink between.
    for (int i = 0; i <= 4; ++i) {
        const Color slot = i == 2 ? c.Spark : (i == 0 || i == 4 ? Fade(c.Ink, .85f) : Fade(c.Ink, .45f));
        RoundRect(pen, .14f + .18f * static_cast<float>(i), .88f, .15f, .13f, .02f, slot);
    }
    Disc(pen, .5f, .16f, .075f, c.Ink);
    Disc(pen, .48f, .14f, .028f, Fade(c.Light, .7f));
}

void Dice(const Pen& pen, const GameArt::Palette& c)
{
    // The pivot is the die's own centre, so the die turns in place. The pips go through the same
    // pen and so stay on the face.
    const Pen back = pen.Rotated(-16, .36f, .46f);
    RoundRect(back, .36f, .46f, .42f, .42f, .08f, Fade(c.Light, .55f));
    Pips(back, .36f, .46f, .42f, 2, c.Shade);
    // Made from pen, not from back: Rotated replaces a rotation and does not add to it. This die
    // is painted second and overlaps the first.
    const Pen front = pen.Rotated(12, .62f, .62f);
    RoundRect(front, .62f, .62f, .46f, .46f, .09f, c.Light);
    Pips(front, .62f, .62f, .46f, 5, c.Ink);
}

// Three dice from back to front, the face alpha rising from .6 through .8 to full so that the
// nearest one stands out. Each has a pen turned about its own centre.
void DiceTrio(const Pen& pen, const GameArt::Palette& c)
{
    const Pen a = pen.Rotated(-18, .28f, .40f);
    RoundRect(a, .28f, .40f, .34f, .34f, .07f, Fade(c.Light, .6f));
    Pips(a, .28f, .40f, .34f, 3, c.Shade);
    const Pen b = pen.Rotated(10, .68f, .34f);
    RoundRect(b, .68f, .34f, .34f, .34f, .07f, Fade(c.Light, .8f));
    Pips(b, .68f, .34f, .34f, 4, c.Shade);
    const Pen d = pen.Rotated(-4, .50f, .72f);
    RoundRect(d, .50f, .72f, .38f, .38f, .08f, c.Light);
    Pips(d, .50f, .72f, .38f, 6, c.Ink);
}

void Ladder(const Pen& pen, const GameArt::Palette& c)
{
    constexpr std::array<float, 4> kHeights{.18f, .30f, .44f, .60f};
    for (int i = 0; i < 4; ++i) {
        const float height = kHeights[static_cast<std::size_t>(i)];
        // The first three bars get alpha factors .35, .50 and .65; the last is solid.
        const Color bar = i < 3 ? Fade(c.Ink, .35f + .15f * static_cast<float>(i)) : c.Ink;
        // RoundRect takes a centre, so half the height is taken off to stand every bar on y = .86.
        // The bar of height .44 is centred at .64 and spans .42 to .86.
        RoundRect(pen, .20f + .20f * static_cast<float>(i), .86f - height / 2, .14f, height, .035f, bar);
    }
    Chevron(pen, .80f, .24f, .16f, true, .055f, c.Spark);
}

// The wheel is shared by four motifs that differ only in the hub. All parts use the centre (.5,
// .54), so moving the wheel means changing it in each call, hub shapes included.
void WheelArt(const Pen& pen, const GameArt::Palette& c, GameArt::WheelHub hub)
{
    constexpr int kSlices = 8;
    // Must stay 360 / kSlices. The slice count has to be even too, or the first and last slices
    // would get the same colour side by side.
    constexpr float kSliceDeg = 45.0f;
    Disc(pen, .5f, .54f, .405f, Fade(c.Light, .22f));
    for (int i = 0; i < kSlices; ++i) {
        const float from = kSliceDeg * static_cast<float>(i);
        Wedge(pen, .5f, .54f, .36f, from, from + kSliceDeg, i % 2 == 0 ? c.Ink : Fade(c.Shade, .85f));
    }
    // Painted after the slices, so the rim covers their outer edges.
    Ring(pen, .5f, .54f, .36f, .03f, c.Light);
    switch (hub) {
    case GameArt::WheelHub::Ball:
        Disc(pen, .5f, .54f, .12f, c.Light);
        // The ball's centre is about .31 from the wheel's, just inside the .36 rim.
        Disc(pen, .74f, .34f, .055f, c.Light);
        break;
    case GameArt::WheelHub::Car:
        Disc(pen, .5f, .54f, .19f, c.Light);
        RoundRect(pen, .50f, .55f, .24f, .09f, .03f, c.Ink);
        Poly(pen, c.Ink, {.43f, .505f, .55f, .505f, .53f, .44f, .46f, .44f});
        Disc(pen, .425f, .605f, .032f, c.Ink);
        Disc(pen, .575f, .605f, .032f, c.Ink);
        break;
    case GameArt::WheelHub::Paw:
        Disc(pen, .5f, .54f, .19f, c.Light);
        Disc(pen, .50f, .595f, .075f, c.Ink);
        Disc(pen, .405f, .53f, .036f, c.Ink);
        Disc(pen, .465f, .465f, .036f, c.Ink);
        Disc(pen, .535f, .465f, .036f, c.Ink);
        Disc(pen, .595f, .53f, .036f, c.Ink);
        break;
    case GameArt::WheelHub::Star:
        Disc(pen, .5f, .54f, .14f, c.Light);
        Star(pen, .5f, .54f, .11f, c.Ink);
        break;
    }
    // The pointer's tip is at y = .24 while the wheel's top is at .18, so it reaches into the
    // slices and has to be painted after them.
    Poly(pen, c.Spark, {.425f, .08f, .575f, .08f, .50f, .24f});
}

void Coin(const Pen& pen, const GameArt::Palette& c)
{
    // The faded coin goes first, so the solid one partly covers it.
    Disc(pen, .36f, .62f, .26f, Fade(c.Light, .45f));
    Disc(pen, .60f, .44f, .30f, c.Ink);
    Ring(pen, .60f, .44f, .24f, .028f, Fade(c.Light, .8f));
    Star(pen, .60f, .44f, .13f, c.Light);
    Star(pen, .20f, .24f, .07f, c.Spark);
}

void Scratch(const Pen& pen, const GameArt::Palette& c)
{
    RoundRect(pen, .5f, .52f, .66f, .74f, .08f, c.Light);
    RoundRect(pen, .5f, .44f, .50f, .34f, .04f, c.Ink);
    Star(pen, .5f, .44f, .11f, c.Light);
    for (int i = 0; i <= 2; ++i) {
        const float dx = .14f * static_cast<float>(i);
        // Each scratch runs from y = .62 to .26, slightly past the panel's .27 to .61, so its ends
        // fall on the card around it. The three are .14 apart in x.
        Line(pen, .30f + dx, .62f, .40f + dx, .26f, .035f, Fade(c.Light, .55f));
    }
    Line(pen, .30f, .72f, .70f, .72f, .035f, Fade(c.Shade, .8f));
    Line(pen, .30f, .80f, .58f, .80f, .035f, Fade(c.Shade, .8f));
    Star(pen, .82f, .20f, .09f, c.Spark);
}

void Tower(const Pen& pen, const GameArt::Palette& c)
{
    // One width per floor from the bottom up; the loop count must match the array's size.
    constexpr std::array<float, 5> kWidths{.62f, .54f, .46f, .38f, .30f};
    for (int i = 0; i < 5; ++i)
        RoundRect(pen, .5f, .86f - .135f * static_cast<float>(i), kWidths[static_cast<std::size_t>(i)], .11f,
                  .03f, i % 2 == 0 ? c.Ink : Fade(c.Light, .7f));
    Star(pen, .5f, .20f, .12f, c.Spark);
}

void Goal(const Pen& pen, const GameArt::Palette& c)
{
    // This faint backing has the same bounds as the frame below: x .14 to .86, y .22 to .66.
    RoundRect(pen, .5f, .44f, .72f, .44f, .03f, Fade(c.Light, .16f));
    const Color net = Fade(c.Light, .5f);
    for (int i = 0; i <= 4; ++i) {
        const float x = .16f + .17f * static_cast<float>(i);
        Line(pen, x, .23f, x, .65f, .012f, net);
    }
    for (int i = 0; i <= 2; ++i) {
        const float y = .28f + .14f * static_cast<float>(i);
        Line(pen, .14f, y, .86f, y, .012f, net);
    }
    // The crossbar and posts come after the net, so they cover the ends of its strings.
    Line(pen, .14f, .22f, .86f, .22f, .03f, c.Light);
    Line(pen, .14f, .22f, .14f, .66f, .03f, c.Light);
    Line(pen, .86f, .22f, .86f, .66f, .03f, c.Light);
    // The ball is painted last because it overlaps the lower part of the net.
    Disc(pen, .5f, .72f, .19f, c.Light);
    Disc(pen, .5f, .72f, .075f, c.Ink);
    Disc(pen, .38f, .65f, .035f, c.Ink);
    Disc(pen, .62f, .65f, .035f, c.Ink);
    Disc(pen, .40f, .82f, .035f, c.Ink);
    Disc(pen, .60f, .82f, .035f, c.Ink);
}

void Keno(const Pen& pen, const GameArt::Palette& c)
{
    for (int i = 0; i <= 2; ++i)
        for (int j = 0; j <= 2; ++j)
            RoundRect(pen, .26f + .24f * static_cast<float>(j), .28f + .24f * static_cast<float>(i), .20f,
                      .20f, .04f, Fade(c.Light, .14f));
    // These marks use the centres of grid cells, which lie at x = .26, .50, .74 and y = .28, .52,
    // .76; a change to the grid's start or step has to be made here too.
    Disc(pen, .26f, .28f, .10f, c.Ink);
    Disc(pen, .74f, .52f, .10f, c.Ink);
    Disc(pen, .50f, .76f, .10f, c.Ink);
    // The middle mark is wider than its .20 cell, yet stays .01 clear of the mark at x = .74,
    // since .13 + .10 is .23 of the .24 between them.
    Disc(pen, .5f, .52f, .13f, c.Spark);
    Disc(pen, .5f, .52f, .055f, c.Light);
}

void Fan(const Pen& pen, const GameArt::Palette& c, int cards)
{
    const float spread = cards == 2 ? 22.0f : 20.0f;
    for (int i = 0; i < cards; ++i) {
        // Angles are spread evenly about upright: two cards get -11 and 11 degrees, three get -20,
        // 0 and 20.
        const float d = -spread * static_cast<float>(cards - 1) / 2 + spread * static_cast<float>(i);
        // A tilted card also moves outwards and slightly down, which gives the fan its arc. At 20
        // degrees cx is about .567 and cy about .573.
        const float cx = .5f + .3f * d / 90;
        const float cy = .56f + .06f * std::abs(d) / 90;
        const Pen card = pen.Rotated(d, cx, cy);
        RoundRect(card, cx, cy, .40f, .56f, .06f, c.Light);
        // Hearts and spades alternate, starting with a spade, so three cards show spade, heart,
        // spade.
        if (i % 2 == 1)
            Suit(card, 1, cx, cy, .20f, c.Ink);
        else
            Suit(card, 0, cx, cy, .20f, c.Shade);
    }
}

// The two cards lean apart at the top, each turned about its own centre.
void CardsDuel(const Pen& pen, const GameArt::Palette& c)
{
    const Pen left = pen.Rotated(-14, .28f, .56f);
    RoundRect(left, .28f, .56f, .38f, .54f, .06f, c.Light);
    Suit(left, 1, .28f, .56f, .18f, c.Ink);
    const Pen right = pen.Rotated(14, .72f, .56f);
    RoundRect(right, .72f, .56f, .38f, .54f, .06f, c.Light);
    Suit(right, 0, .72f, .56f, .18f, c.Shade);
    // The bolt is painted last, over the gap between the cards. Its outline passes (.51, .48)
    // twice, where the upper and lower halves meet.
    Poly(pen, c.Spark, {.54f, .14f, .44f, .48f, .51f, .48f, .46f, .86f, .58f, .48f, .51f, .48f, .58f, .14f});
}

void CardsSplit(const Pen& pen, const GameArt::Palette& c)
{
    RoundRect(pen, .24f, .58f, .34f, .48f, .05f, Fade(c.Light, .55f));
    RoundRect(pen, .76f, .58f, .34f, .48f, .05f, Fade(c.Light, .55f));
    // The divider runs from .14 to .90 and is drawn before the middle card, so only its two ends
    // show.
    Line(pen, .5f, .14f, .5f, .90f, .02f, Fade(c.Light, .35f));
    const Pen middle = pen.Rotated(-6, .5f, .52f);
    RoundRect(middle, .5f, .52f, .40f, .56f, .06f, c.Light);
    Suit(middle, 2, .5f, .52f, .20f, c.Ink);
    Disc(pen, .24f, .24f, .055f, c.Spark);
    Disc(pen, .76f, .24f, .055f, c.Ink);
}

void Discs(const Pen& pen, const GameArt::Palette& c)
{
    Disc(pen, .3f, .36f, .17f, c.Ink);
    Disc(pen, .7f, .36f, .17f, c.Light);
    Disc(pen, .5f, .70f, .20f, c.Spark);
    // Follows the edge of the Spark disc, so its centre and radius must match the line above.
    Ring(pen, .5f, .70f, .20f, .028f, Fade(c.Light, .7f));
}

void SevenUpDown(const Pen& pen, const GameArt::Palette& c)
{
    RoundRect(pen, .5f, .52f, .52f, .60f, .09f, c.Light);
    Line(pen, .37f, .34f, .64f, .34f, .065f, c.Ink);
    // Starts where the top bar ends, at (.64, .34); the round caps make the corner of the seven
    // smooth.
    Line(pen, .64f, .34f, .46f, .70f, .065f, c.Ink);
    Chevron(pen, .16f, .30f, .13f, true, .05f, c.Spark);
    Chevron(pen, .84f, .74f, .13f, false, .05f, c.Ink);
}

void Ludo(const Pen& pen, const GameArt::Palette& c)
{
    RoundRect(pen, .5f, .5f, .76f, .76f, .08f, Fade(c.Light, .14f));
    RoundRect(pen, .31f, .31f, .30f, .30f, .05f, c.Ink);
    RoundRect(pen, .69f, .31f, .30f, .30f, .05f, c.Spark);
    RoundRect(pen, .31f, .69f, .30f, .30f, .05f, Fade(c.Light, .75f));
    RoundRect(pen, .69f, .69f, .30f, .30f, .05f, Fade(c.Ink, .55f));
    Disc(pen, .31f, .31f, .065f, c.Light);
    Disc(pen, .69f, .69f, .065f, c.Light);
    // The triangle lies over the .08 gaps between the four yards and overlaps their inner corners,
    // so it comes last.
    Poly(pen, c.Light, {.50f, .36f, .62f, .62f, .38f, .62f});
}

void HiLo(const Pen& pen, const GameArt::Palette& c)
{
    const Pen card = pen.Rotated(-8, .46f, .54f);
    RoundRect(card, .46f, .54f, .46f, .62f, .07f, c.Light);
    Suit(card, 1, .46f, .54f, .22f, c.Ink);
    // The chevrons use the unturned pen, so they stay upright beside the tilted card.
    Chevron(pen, .84f, .26f, .14f, true, .055f, c.Spark);
    Chevron(pen, .16f, .80f, .14f, false, .055f, c.Ink);
}

void Swords(const Pen& pen, const GameArt::Palette& c)
{
    // Both swords turn about the middle of the square, not about the blade's own centre at y =
    // .46, so that they cross at (.5, .5). The guard at y = .82 swings round with its blade.
    const Pen first = pen.Rotated(38, .5f, .5f);
    RoundRect(first, .5f, .46f, .10f, .66f, .03f, c.Light);
    RoundRect(first, .5f, .82f, .30f, .08f, .03f, c.Ink);
    const Pen second = pen.Rotated(-38, .5f, .5f);
    RoundRect(second, .5f, .46f, .10f, .66f, .03f, Fade(c.Light, .75f));
    RoundRect(second, .5f, .82f, .30f, .08f, .03f, c.Ink);
    // Covers the crossing point, so it has to follow both blades.
    Disc(pen, .5f, .5f, .075f, c.Spark);
}

} // namespace

// Every case but Chip returns from its painter. With no default label, a compiler that checks
// switches over enums can point out a motif added without a case.
void PaintMotif(const Pen& pen, const GameArt::Palette& palette, ArtMotif motif)
{
    switch (motif) {
    case ArtMotif::Curve:
        return Curve(pen, palette);
    case ArtMotif::Rocket:
        return Rocket(pen, palette);
    case ArtMotif::Bomb:
        return Bomb(pen, palette);
    case ArtMotif::Plinko:
        return Plinko(pen, palette);
    case ArtMotif::Dice:
        return Dice(pen, palette);
    case ArtMotif::DiceTrio:
        return DiceTrio(pen, palette);
    case ArtMotif::Ladder:
        return Ladder(pen, palette);
    case ArtMotif::Wheel:
        return WheelArt(pen, palette, GameArt::WheelHub::Star);
    case ArtMotif::WheelBall:
        return WheelArt(pen, palette, GameArt::WheelHub::Ball);
    case ArtMotif::WheelCar:
        return WheelArt(pen, palette, GameArt::WheelHub::Car);
    case ArtMotif::WheelPaw:
        return WheelArt(pen, palette, GameArt::WheelHub::Paw);
    case ArtMotif::Coin:
        return Coin(pen, palette);
    case ArtMotif::Scratch:
        return Scratch(pen, palette);
    case ArtMotif::Tower:
        return Tower(pen, palette);
    case ArtMotif::Goal:
        return Goal(pen, palette);
    case ArtMotif::Keno:
        return Keno(pen, palette);
    case ArtMotif::Cards2:
        return Fan(pen, palette, 2);
    case ArtMotif::Cards3:
        return Fan(pen, palette, 3);
    case ArtMotif::CardsDuel:
        return CardsDuel(pen, palette);
    case ArtMotif::CardsSplit:
        return CardsSplit(pen, palette);
    case ArtMotif::Discs:
        return Discs(pen, palette);
    case ArtMotif::SevenUpDown:
        return SevenUpDown(pen, palette);
    case ArtMotif::Ludo:
        return Ludo(pen, palette);
    case ArtMotif::HiLo:
        return HiLo(pen, palette);
    case ArtMotif::Swords:
        return Swords(pen, palette);
    case ArtMotif::Chip:
        break;
    }
    // The chip, for Chip and any value outside the set.
    ChipArt(pen, palette);
}

} // namespace Casino::Shell::ArtShapes
