/*
 * Checks the drawing of a single mines tile by recording its paint commands and comparing their
 * kind, order, colour and geometry with numbers worked out from the style sheet below. A test
 * builds a Tile, which attaches the element to a panel, sets face and variant and settles the
 * panel; Paint then records a draw list that the kit's helpers filter by kind or colour. Paint
 * order is part of what is tested: many checks pick commands by index, and the "no-bands" and
 * "no-glow" modifiers remove the leading commands so that the part under test moves to a known
 * place. Parameterised tables cover blank tiles, bands, studs and gem cuts, while single tests
 * cover the repaint flag, restyling, the halo and the mine.
 */
#include "Games/Mines/MinesTileArt.h"
#include "MinesArtTestKit.h"
#include "TestNames.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>

namespace Casino::Games::Mines {
namespace {

using namespace ArtTest;

// A 100 x 100 tile whose content box is (10, 10, 80, 80): s = 80, the motif side m = 44.8 and
// the motif square's top-left corner (27.6, 27.6). Each role has a colour of its own.
constexpr std::string_view kSheet = R"(
.tile { position: absolute; left: 0; top: 0; width: 100px; height: 100px; border-width: 0;
  padding: 10px; padding-bottom: 8px; border-bottom-width: 2px; border-top-left-radius: 8px;
  color: #00ff00; background-tint-color: #0000ff; border-top-color: #ff0000;
  border-right-color: rgba(255, 255, 0, 0.5); border-left-color: rgba(255, 0, 255, 0.6);
  border-bottom-color: rgba(0, 0, 0, 0); }
.no-stroke { border-bottom-width: 0; padding-bottom: 10px; }
.no-glow { border-right-color: rgba(255, 255, 0, 0); }
.no-bands { border-right-color: rgba(255, 255, 0, 0); border-left-color: rgba(255, 0, 255, 0); }
.narrow { width: 20px; padding: 0; border-top-left-radius: 12px; }
.flat { height: 0; padding: 0; border-bottom-width: 2px; }
.empty { width: 0; padding: 0; }
.lit-cell .tile { color: #123456; }
)";

// The tile reads its palette from style properties that normally mean something else: ink from
// color, cut from background-tint-color, lit from border-top-color, glow from border-right-color
// and low from border-left-color. These constants must follow the .tile rule in kSheet. Because no
// two roles share a colour, finding a colour in the draw list also tells which role painted it.
const Color kInk = Rgb(0, 255, 0);
const Color kCut = Rgb(0, 0, 255);
const Color kLit = Rgb(255, 0, 0);
const Color kGlow = Rgb(255, 255, 0, 0.5f);
const Color kLow = Rgb(255, 0, 255, 0.6f);
// The stroke width is the tile's border-bottom-width, whose own colour is fully transparent in the
// sheet. The .no-stroke rule moves those 2 pixels into the padding, 8 + 2 = 10, so the content box
// stays 80 high and only the stroke changes.
constexpr float kStroke = 2;
constexpr float kSide = 0.56f * 80;
// One offset serves both axes because the content box is square and starts at 10 on each: 10 + (80
// - 44.8) / 2 = 27.6.
constexpr float kMotifLeft = 10 + (80 - kSide) / 2;
const Vec2 kCentre{50, 50};

// Maps a point given as fractions of the motif square to panel pixels, with v growing downwards.
// Motif(0.5, 0.5) gives 27.6 + 22.4 = 50 on both axes, which is kCentre.
Vec2 Motif(float u, float v)
{
    return {kMotifLeft + kSide * u, kMotifLeft + kSide * v};
}

// Uses EXPECT, so a wrong point is reported under its label and the remaining points of the shape
// are still compared. The margin of a thousandth of a pixel absorbs float rounding.
void ExpectAt(Vec2 actual, Vec2 expected, const std::string& what)
{
    EXPECT_NEAR(actual.X, expected.X, 1e-3) << what;
    EXPECT_NEAR(actual.Y, expected.Y, 1e-3) << what;
}

// One tile in a panel of its own, ready to be recorded. The panel is declared before the element,
// so the element's pointer is released first on destruction.
struct Tile
{
    // The modifier is appended to the class list after "tile"; its rules stand later in kSheet at
    // equal weight and so override the base rule. Settling comes last, so that style and size are
    // in place before the first Paint.
    explicit Tile(std::string_view modifier = {}, MinesFace face = MinesFace::Hidden, int variant = 0)
    {
        art = world.Add<MinesTileArt>(std::string("tile ") + std::string(modifier));
        art->SetFace(face);
        art->SetVariant(variant);
        world.Settle();
    }
    // Records afresh on each call and returns the list by value. Callers keep it in a named local,
    // because the commands they look at by reference live inside it.
    [[nodiscard]] DrawList Paint() const { return Record(*art); }

    ArtPanel world{kSheet};
    std::shared_ptr<MinesTileArt> art;
};

// Ignoring the pointer matters because the art lies on top of something pressable: a press must
// reach the cell and not stop at the drawing.
TEST(MinesTileArt, StartsClosedAndLetsThePointerThrough)
{
    Tile t;
    EXPECT_EQ(t.art->Face(), MinesFace::Hidden);
    EXPECT_EQ(t.art->Picking(), Platform::Ui::PickingMode::Ignore);
    EXPECT_EQ(t.art->TypeName(), "MinesTileArt");
}

struct BlankCase
{
    // The text serves as failure message and as the source of the test's name, so the rows of one
    // table need distinct texts; GoogleTest rejects duplicate names.
    const char* Why;
    const char* Modifier;
    MinesFace Face;
};

class MinesTileBlank : public ::testing::TestWithParam<BlankCase>
{
};

// Either a zero stroke width or a content box without area must suppress the whole drawing,
// including the bands, which need no stroke themselves.
TEST_P(MinesTileBlank, PaintsNothing)
{
    const BlankCase& row = GetParam();
    Tile t(row.Modifier, row.Face);
    EXPECT_TRUE(t.Paint().IsEmpty()) << row.Why;
}

// The "empty" and "flat" rows keep the 2 pixel bottom border, so there the missing width or height
// alone is the reason for the blank. The "no-stroke" rows do the reverse: full size, no stroke.
INSTANTIATE_TEST_SUITE_P(
    Table, MinesTileBlank,
    ::testing::Values(BlankCase{"a closed tile without a stroke width", "no-stroke", MinesFace::Hidden},
                      BlankCase{"a gem without a stroke width", "no-stroke", MinesFace::Gem},
                      BlankCase{"a mine without a stroke width", "no-stroke", MinesFace::Mine},
                      BlankCase{"a closed tile of no width", "empty", MinesFace::Hidden},
                      BlankCase{"a gem of no width", "empty", MinesFace::Gem},
                      BlankCase{"a mine of no height", "flat", MinesFace::Mine},
                      BlankCase{"a closed tile of no height", "flat", MinesFace::Hidden}),
    TestNames::From(&BlankCase::Why));

// The element is never added to a panel, so it has had neither a style nor a layout pass. Painting
// in that state must be harmless and leave the list empty.
TEST(MinesTileArt, AnUnlaidTilePaintsNothing)
{
    auto art = std::make_shared<MinesTileArt>();
    EXPECT_TRUE(Record(*art).IsEmpty()) << "no size before the first layout";
}

TEST(MinesTileArt, TheClosedFaceBandsCoverTheWholeElementFromTheGlowAndLowColours)
{
    Tile t;
    const auto drawn = t.Paint();
    const auto fills = OfKind(drawn, DrawKind::Fill);
    ASSERT_EQ(fills.size(), 16U) << "eight slices per band";
    // The top band: from y 0 down to 0.46 of the element's 100, the glow fading out.
    EXPECT_NEAR(BoxOf(*fills[0]).Top, 0, 1e-4);
    EXPECT_NEAR(BoxOf(*fills[7]).Bottom, 46, 1e-4);
    EXPECT_TRUE(Near(fills[0]->State.FillColor, kGlow.WithAlpha(0.5f * 15 / 16)))
        << Describe(fills[0]->State.FillColor);
    EXPECT_TRUE(Near(fills[7]->State.FillColor, kGlow.WithAlpha(0.5f / 16)));
    // The bottom band: from y 66 to the element's foot, through its border, the low colour rising.
    EXPECT_NEAR(BoxOf(*fills[8]).Top, 66, 1e-4);
    EXPECT_NEAR(BoxOf(*fills[15]).Bottom, 100, 1e-4);
    EXPECT_TRUE(Near(fills[8]->State.FillColor, kLow.WithAlpha(0.6f / 16)));
    EXPECT_TRUE(Near(fills[15]->State.FillColor, kLow.WithAlpha(0.6f * 15 / 16)));
    // The corner radius 8 bites into the first slice of each band, not the middle ones.
    EXPECT_GT(BoxOf(*fills[0]).Left, 1.0f);
    // Slice 5 spans y 28.75 to 34.5, well below the 8 pixel corner, so it must reach the left edge
    // exactly. The sheet sets the top-left radius alone, yet the foot is expected to be rounded
    // too: that one radius stands for the lower corners as well.
    EXPECT_FLOAT_EQ(BoxOf(*fills[5]).Left, 0);
    EXPECT_GT(BoxOf(*fills[15]).Left, 1.0f);
}

// The lines run between the corners: the content box spans 10 to 90, and the radius 8 taken off at
// both ends gives x from 18 to 82. Vertically the inset 2.8 gives 12.8 and 90 - 2.8 = 87.2. The
// stroke width 2 is the lower limit of that inset and does not apply at this size.
TEST(MinesTileArt, TheBevelLinesSitInTheContentBoxBetweenTheCorners)
{
    Tile t;
    const auto drawn = t.Paint();
    const auto strokes = OfKind(drawn, DrawKind::Stroke);
    ASSERT_EQ(strokes.size(), 3U) << "two bevel lines and the rhombus stud";
    // d = max(80 x 0.14 x 0.25, 2) = 2.8 in from the content box's top and bottom.
    const auto upper = Segments(*strokes[0]);
    const auto lower = Segments(*strokes[1]);
    ASSERT_EQ(upper.size(), 1U);
    ASSERT_EQ(lower.size(), 1U);
    ExpectAt(upper[0].From, {18, 12.8f}, "upper bevel start");
    ExpectAt(upper[0].To, {82, 12.8f}, "upper bevel end");
    ExpectAt(lower[0].From, {18, 87.2f}, "lower bevel start");
    ExpectAt(lower[0].To, {82, 87.2f}, "lower bevel end");
    EXPECT_TRUE(Near(strokes[0]->State.StrokeColor, kLit));
    EXPECT_TRUE(Near(strokes[1]->State.StrokeColor, kCut));
    for (const auto* s : strokes) {
        EXPECT_FLOAT_EQ(s->State.LineWidth, kStroke);
        EXPECT_EQ(s->State.Cap, Platform::Ui::LineCap::Round);
        EXPECT_EQ(s->State.Join, Platform::Ui::LineJoin::Round);
    }
}

// Two corners of radius 12 need 24 pixels and the tile has 20, so a bevel line would have its end
// left of its start. The bands and the stud do not depend on that span and stay.
TEST(MinesTileArt, ATileNarrowerThanTwoCornersKeepsItsBandsAndStudButNoBevel)
{
    Tile t("narrow");
    const auto drawn = t.Paint();
    // 13/16 is the alpha share of the second slice, 1 - 1.5 / 8. Finding that one colour is enough
    // to show that the top band was painted.
    EXPECT_FALSE(InColour(drawn, kGlow.WithAlpha(0.5f * 13 / 16)).empty()) << "the top band";
    EXPECT_TRUE(InColour(drawn, kLit).empty()) << "no upper bevel";
    EXPECT_TRUE(InColour(drawn, kCut).empty()) << "no lower bevel";
    // On a closed tile with the rhombus, ink is used by the stud alone, so one command in ink
    // means the stud and nothing else.
    const auto ink = InColour(drawn, kInk);
    ASSERT_EQ(ink.size(), 1U) << "the stud";
    EXPECT_EQ(ink[0]->Kind, DrawKind::Stroke);
}

struct BandsCase
{
    const char* Why;
    const char* Modifier;
    // Eight for each band that is painted, so 16, 8 or 0.
    std::size_t Fills;
};

class MinesTileBands : public ::testing::TestWithParam<BandsCase>
{
};

// A colour counts as empty when its alpha is 0; the modifiers keep the red, green and blue parts
// and clear the alpha. Three strokes are expected in each row, since the bevel and stud take their
// colours from other roles.
TEST_P(MinesTileBands, SkipsABandWhoseColourIsEmpty)
{
    const BandsCase& row = GetParam();
    Tile t(row.Modifier);
    const auto drawn = t.Paint();
    EXPECT_EQ(OfKind(drawn, DrawKind::Fill).size(), row.Fills) << row.Why;
    EXPECT_EQ(OfKind(drawn, DrawKind::Stroke).size(), 3U) << row.Why << ": bevel and stud stay";
}

INSTANTIATE_TEST_SUITE_P(Table, MinesTileBands,
                         ::testing::Values(BandsCase{"both bands", "", 16},
                                           BandsCase{"no glow: the bottom band alone", "no-glow", 8},
                                           BandsCase{"neither: only the bevel and the stud", "no-bands", 0}),
                         TestNames::From(&BandsCase::Why));

// The stud of each variant, k = 0.26 x 80 = 20.8, centred on (50, 50).
struct StudCase
{
    const char* Why;
    // The number handed to SetVariant, which may lie outside 0 to 3.
    int Value;
    int Shape; // the variant the value is kept as
};

class MinesTileStud : public ::testing::TestWithParam<StudCase>
{
};

// With "no-bands" the two bevel lines are commands 0 and 1, so the stud starts at command 2. The
// exact command count in each case also proves that no second shape was added to it.
TEST_P(MinesTileStud, DrawsTheStudOfTheStoredVariant)
{
    const StudCase& row = GetParam();
    Tile t("no-bands", MinesFace::Hidden, row.Value);
    const auto drawn = t.Paint();
    ASSERT_GE(drawn.Commands.size(), 3U) << row.Why;
    const DrawCommand& stud = drawn.Commands[2];
    constexpr float k = 20.8f;
    switch (row.Shape) {
    // The path starts at the top, (50, 39.6), and goes to the right, (60.4, 50), so it runs
    // clockwise. Four points and one Close mean that the first corner is not repeated at the end.
    case 0: {
        ASSERT_EQ(drawn.Commands.size(), 3U) << row.Why;
        EXPECT_EQ(stud.Kind, DrawKind::Stroke);
        EXPECT_TRUE(Near(stud.State.StrokeColor, kInk));
        const auto points = PathPoints(stud);
        ASSERT_EQ(points.size(), 4U) << row.Why;
        ExpectAt(points[0], {50, 50 - k / 2}, "rhombus top");
        ExpectAt(points[1], {50 + k / 2, 50}, "rhombus right");
        EXPECT_EQ(CountVerb(stud, PathVerb::Close), 1);
        break;
    }
    // The circumradius is k / 2 = 10.4. The second vertex lies at (55.2, 59.01): y grows
    // downwards, so a positive angle turns clockwise on screen.
    case 1: {
        ASSERT_EQ(drawn.Commands.size(), 3U) << row.Why;
        EXPECT_EQ(stud.Kind, DrawKind::Stroke);
        EXPECT_TRUE(Near(stud.State.StrokeColor, kInk));
        const auto points = PathPoints(stud);
        ASSERT_EQ(points.size(), 6U) << row.Why;
        ExpectAt(points[0], {50 + k / 2, 50}, "the first vertex right of the centre");
        ExpectAt(points[1], {50 + k / 4, 50 + k / 2 * std::sqrt(3.0f) / 2},
                 "60 degrees, clockwise on screen");
        EXPECT_EQ(CountVerb(stud, PathVerb::Close), 1);
        break;
    }
    // The ring is the one stud made of two commands: an ink circle of radius 9.568 and then a lit
    // dot of 0.34 times that, about 3.25, on the same centre.
    case 2: {
        ASSERT_EQ(drawn.Commands.size(), 4U) << row.Why;
        EXPECT_EQ(stud.Kind, DrawKind::Stroke);
        EXPECT_TRUE(Near(stud.State.StrokeColor, kInk));
        EXPECT_NEAR(CircleOf(stud).Radius, 0.46f * k, 1e-4);
        const DrawCommand& dot = drawn.Commands[3];
        EXPECT_EQ(dot.Kind, DrawKind::Fill);
        EXPECT_TRUE(Near(dot.State.FillColor, kLit));
        EXPECT_NEAR(CircleOf(dot).Radius, 0.46f * k * 0.34f, 1e-4);
        ExpectAt(CircleOf(dot).Centre, kCentre, "the dot's centre");
        break;
    }
    // Reached for shape 3. Outer points at 12.064 and inner points at 3.536 from the centre
    // alternate every 45 degrees, which makes eight. On the diagonal the inner point is 3.536 x
    // 0.7071 = 2.5 away on both axes.
    default: {
        ASSERT_EQ(drawn.Commands.size(), 3U) << row.Why;
        EXPECT_EQ(stud.Kind, DrawKind::Fill) << "the star has no outline";
        EXPECT_TRUE(Near(stud.State.FillColor, kLit));
        const auto points = PathPoints(stud);
        ASSERT_EQ(points.size(), 8U) << row.Why;
        ExpectAt(points[0], {50 + 0.58f * k, 50}, "an outer point at 0 degrees");
        const float inner = 0.17f * k * std::numbers::sqrt2_v<float> / 2;
        ExpectAt(points[1], {50 + inner, 50 + inner}, "an inner point at 45 degrees");
        ExpectAt(points[2], {50, 50 + 0.58f * k}, "an outer point at 90 degrees");
        break;
    }
    }
}

// Out-of-range values wrap round in both directions instead of being clamped. In C++ -1 % 4 is -1,
// so a bare remainder is not enough: 4 has to be added, giving 3, and -6 goes by way of -2 to 2.
// The -4 row guards the other end: 0 + 4 must come back as 0, not stay 4.
INSTANTIATE_TEST_SUITE_P(Table, MinesTileStud,
                         ::testing::Values(StudCase{"0 is the rhombus", 0, 0},
                                           StudCase{"1 is the hexagon", 1, 1},
                                           StudCase{"2 is the ring", 2, 2}, StudCase{"3 is the star", 3, 3},
                                           StudCase{"minus 1 is kept as 3", -1, 3},
                                           StudCase{"4 is kept as 0", 4, 0}, StudCase{"6 is kept as 2", 6, 2},
                                           StudCase{"minus 6 is kept as 2", -6, 2},
                                           StudCase{"minus 4 is kept as 0", -4, 0}),
                         TestNames::From(&StudCase::Why));

// The steps share one tile, so their order matters: each starts from the face and variant that the
// earlier ones left. A variant is compared after wrapping; 4 equals the initial 0, and 7 equals
// the 3 that -1 was stored as.
TEST(MinesTileArt, TheFaceAndVariantRepaintOnlyWhenTheyChange)
{
    Tile t;
    const auto clean = [&] { t.art->ClearRepaintDirty(); };
    struct Step
    {
        const char* Why;
        std::function<void()> Act;
        bool Repaints;
    };
    const Step steps[] = {
        {"the face it has", [&] { t.art->SetFace(MinesFace::Hidden); }, false},
        {"a new face", [&] { t.art->SetFace(MinesFace::Gem); }, true},
        {"that face again", [&] { t.art->SetFace(MinesFace::Gem); }, false},
        {"the variant it has", [&] { t.art->SetVariant(0); }, false},
        {"4 is the variant it has", [&] { t.art->SetVariant(4); }, false},
        {"a new variant", [&] { t.art->SetVariant(-1); }, true},
        {"7 is that variant again", [&] { t.art->SetVariant(7); }, false},
    };
    for (const Step& step : steps) {
        // Clearing the flag before each step keeps the repaint asked for by the set-up or by an
        // earlier step from being counted. No settling follows the act, so the setter itself must
        // have raised the flag.
        clean();
        step.Act();
        EXPECT_EQ(t.art->IsRepaintDirty(), step.Repaints) << step.Why;
    }
    EXPECT_EQ(t.art->Face(), MinesFace::Gem);
}

// The new colour comes from the descendant rule ".lit-cell .tile", so the class changes on the
// parent while the art's own classes stay as they were. This is how a cell can recolour its
// drawing without calling it.
TEST(MinesTileArt, ARestyledCellRecoloursTheFace)
{
    ArtPanel world(kSheet);
    auto cell = world.Add();
    auto art = world.Add<MinesTileArt>("tile no-bands", cell.get());
    world.Settle();
    const auto before = Record(*art);
    ASSERT_EQ(InColour(before, kInk).size(), 1U);
    // Cleared after the first recording and before the class is added, so a raised flag can come
    // only from the restyle. The Settle that follows is needed for the new style to be resolved.
    art->ClearRepaintDirty();
    cell->AddClass("lit-cell");
    world.Settle();
    EXPECT_TRUE(art->IsRepaintDirty()) << "a new resolution of its style repaints it";
    const auto drawn = Record(*art);
    EXPECT_TRUE(InColour(drawn, kInk).empty());
    EXPECT_EQ(InColour(drawn, Rgb(0x12, 0x34, 0x56)).size(), 1U) << "the stud takes the new ink";
}

// The glow is built from flat discs, largest first, whose overlap makes the middle strongest. Disc
// n has radius 42.56 x n / 5 and alpha 0.425 x (1 - n / 5) squared: n = 4 gives 34.05 and 0.017, n
// = 1 gives 8.51 and 0.272. Both open faces use the same halo, centred on the motif square even
// for the mine, whose body sits off centre.
TEST(MinesTileArt, AnOpenFaceGlowsInFourStackedDiscs)
{
    for (const MinesFace face : {MinesFace::Gem, MinesFace::Mine}) {
        Tile t("", face);
        const auto drawn = t.Paint();
        ASSERT_GE(drawn.Commands.size(), 4U);
        // The outermost disc (n = 5) has alpha 0 and is not drawn; n = 4 .. 1 follow.
        for (int n = 4; n >= 1; --n) {
            const DrawCommand& disc = drawn.Commands[static_cast<std::size_t>(4 - n)];
            const float share = static_cast<float>(n) / 5;
            EXPECT_EQ(disc.Kind, DrawKind::Fill);
            EXPECT_NEAR(CircleOf(disc).Radius, 0.95f * kSide * share, 1e-3) << "disc " << n;
            ExpectAt(CircleOf(disc).Centre, kCentre, "the halo centres on the motif square");
            // The tolerance is passed explicitly because the alphas are tiny; at 0.017 for the
            // largest disc, a coarse comparison would accept a wrong fade.
            EXPECT_TRUE(
                Near(disc.State.FillColor, kGlow.WithAlpha(0.5f * 0.85f * (1 - share) * (1 - share)), 1e-4f))
                << "disc " << n << " " << Describe(disc.State.FillColor);
        }
    }
}

TEST(MinesTileArt, AnOpenFaceWithoutAGlowStillShowsItsMotif)
{
    struct Row
    {
        MinesFace Face;
        // The motif alone: body, facets and glint for the gem; spikes, body, highlight, fuse,
        // spark and shade for the mine.
        std::size_t Commands;
    };
    for (const Row& row : {Row{MinesFace::Gem, 3}, Row{MinesFace::Mine, 6}}) {
        Tile t("no-glow", row.Face);
        const auto drawn = t.Paint();
        EXPECT_EQ(drawn.Commands.size(), row.Commands) << static_cast<int>(row.Face);
        // 0.64 is (1 - 1/5) squared, so this looks for the innermost and strongest disc of the
        // halo.
        EXPECT_TRUE(InColour(drawn, kGlow.WithAlpha(0.5f * 0.85f * 0.64f)).empty());
        EXPECT_FALSE(InColour(drawn, kInk).empty());
    }
}

// Each cut: where its body starts and how it is drawn, how many facet points and closed
// figures it strokes, and where its glint starts.
struct CutCase
{
    const char* Why;
    int Variant;
    // In fractions of the motif square, as is GlintStart; the test passes both through Motif. The
    // brilliant's (0.20, 0.36) becomes (36.56, 43.728) in pixels.
    Vec2 BodyStart;
    int BodyLines;
    int BodyCubics;
    std::size_t FacetPoints;
    int FacetCloses;
    Vec2 GlintStart;
    std::size_t GlintPoints;
};

class MinesTileGem : public ::testing::TestWithParam<CutCase>
{
};

// The glow is left on here, so commands 0 to 3 are the halo and the gem follows at 4 to 6. The
// order matters to the eye as well: the filled body would cover facets or a glint painted before
// it.
TEST_P(MinesTileGem, FillsTheBodyStrokesTheFacetsAndFillsTheGlint)
{
    const CutCase& row = GetParam();
    Tile t("", MinesFace::Gem, row.Variant);
    const auto drawn = t.Paint();
    ASSERT_EQ(drawn.Commands.size(), 4U + 3U) << row.Why << ": the halo, then the gem";
    const DrawCommand& body = drawn.Commands[4];
    const DrawCommand& facets = drawn.Commands[5];
    const DrawCommand& glint = drawn.Commands[6];

    EXPECT_EQ(body.Kind, DrawKind::Fill);
    EXPECT_EQ(body.Rule, Platform::Ui::FillRule::NonZero);
    EXPECT_TRUE(Near(body.State.FillColor, kInk));
    ASSERT_FALSE(body.Path.empty());
    ExpectAt(body.Path.front().P0, Motif(row.BodyStart.X, row.BodyStart.Y),
             std::string(row.Why) + " body start");
    EXPECT_EQ(CountVerb(body, PathVerb::LineTo), row.BodyLines) << row.Why;
    EXPECT_EQ(CountVerb(body, PathVerb::CubicTo), row.BodyCubics) << row.Why;
    // One Close means a single closed outline. The line count leaves out the closing side, so four
    // lines make a five-cornered body.
    EXPECT_EQ(CountVerb(body, PathVerb::Close), 1) << row.Why;

    EXPECT_EQ(facets.Kind, DrawKind::Stroke);
    EXPECT_TRUE(Near(facets.State.StrokeColor, kCut));
    EXPECT_FLOAT_EQ(facets.State.LineWidth, kStroke);
    EXPECT_EQ(facets.State.Cap, Platform::Ui::LineCap::Round);
    EXPECT_EQ(PathPoints(facets).size(), row.FacetPoints) << row.Why;
    EXPECT_EQ(CountVerb(facets, PathVerb::Close), row.FacetCloses) << row.Why;

    EXPECT_EQ(glint.Kind, DrawKind::Fill);
    EXPECT_TRUE(Near(glint.State.FillColor, kLit));
    ExpectAt(glint.Path.front().P0, Motif(row.GlintStart.X, row.GlintStart.Y),
             std::string(row.Why) + " glint");
    EXPECT_EQ(PathPoints(glint).size(), row.GlintPoints) << row.Why;
    EXPECT_EQ(CountVerb(glint, PathVerb::Close), 1) << row.Why;
}

// The brilliant and the step cut have straight sides, with five and eight corners; the marquise
// and the pear are made of curves alone. The step cut is the one whose facets contain closed
// figures, two of them, and the brilliant is the one with a three-cornered glint.
INSTANTIATE_TEST_SUITE_P(
    Table, MinesTileGem,
    ::testing::Values(CutCase{"the brilliant", 0, {0.20f, 0.36f}, 4, 0, 10, 0, {0.38f, 0.17f}, 3},
                      CutCase{"the step cut", 1, {0.30f, 0.10f}, 7, 0, 16, 2, {0.36f, 0.15f}, 4},
                      CutCase{"the marquise", 2, {0.50f, 0.04f}, 0, 2, 6, 0, {0.44f, 0.16f}, 4},
                      CutCase{"the pear", 3, {0.50f, 0.04f}, 0, 3, 9, 0, {0.46f, 0.14f}, 4}),
    TestNames::From(&CutCase::Why));

// Without the halo the body is command 0. Its first entry sets the start point, so the curves are
// entries 1 and 2. The first curve bulges to the right, with controls at equal heights above and
// below the middle (0.30 and 0.70), and the second returns from the lower tip to the start.
TEST(MinesTileArt, TheMarquiseBodyCurvesThroughItsControls)
{
    Tile t("no-glow", MinesFace::Gem, 2);
    const auto drawn = t.Paint();
    ASSERT_FALSE(drawn.Commands.empty());
    const auto& path = drawn.Commands[0].Path;
    ASSERT_GE(path.size(), 3U);
    ASSERT_EQ(path[1].Verb, PathVerb::CubicTo);
    ExpectAt(path[1].P0, Motif(0.82f, 0.30f), "first control");
    ExpectAt(path[1].P1, Motif(0.82f, 0.70f), "second control");
    ExpectAt(path[1].P2, Motif(0.50f, 0.96f), "the lower tip");
    ExpectAt(path[2].P2, Motif(0.50f, 0.04f), "back at the top");
}

// The six commands are checked in paint order. Measures hang on the body, whose centre is (48.656,
// 53.584) and whose radius is 12.096; it lies low and left in the motif square, which leaves the
// upper right for the fuse and spark.
TEST(MinesTileArt, TheMineHasSpikesBodyHighlightFuseSparkAndShade)
{
    Tile t("no-glow", MinesFace::Mine);
    const auto drawn = t.Paint();
    ASSERT_EQ(drawn.Commands.size(), 6U);
    const Vec2 c = Motif(0.47f, 0.58f);
    const float r = 0.27f * kSide;

    const DrawCommand& spikes = drawn.Commands[0];
    EXPECT_EQ(spikes.Kind, DrawKind::Stroke);
    EXPECT_TRUE(Near(spikes.State.StrokeColor, kInk));
    EXPECT_FLOAT_EQ(spikes.State.LineWidth, 1.5f * kStroke);
    // The spikes start inside the body, at 0.6 of its radius. The body is filled afterwards in the
    // same ink and hides the roots, so no gap can show at the rim.
    const auto rays = Segments(spikes);
    ASSERT_EQ(rays.size(), 8U);
    for (std::size_t k = 0; k < rays.size(); ++k) {
        // The half step of 22.5 degrees keeps the eight spikes off the level and upright
        // directions: 22.5, 67.5, 112.5 and so on up to 337.5.
        const float a = (22.5f + 45.0f * static_cast<float>(k)) * std::numbers::pi_v<float> / 180;
        ExpectAt(rays[k].From, {c.X + 0.6f * r * std::cos(a), c.Y + 0.6f * r * std::sin(a)}, "spike root");
        ExpectAt(rays[k].To, {c.X + 1.42f * r * std::cos(a), c.Y + 1.42f * r * std::sin(a)}, "spike tip");
    }

    const DrawCommand& body = drawn.Commands[1];
    EXPECT_EQ(body.Kind, DrawKind::Fill);
    EXPECT_TRUE(Near(body.State.FillColor, kInk));
    ExpectAt(CircleOf(body).Centre, c, "body centre");
    EXPECT_NEAR(CircleOf(body).Radius, r, 1e-4);

    const DrawCommand& highlight = drawn.Commands[2];
    EXPECT_TRUE(Near(highlight.State.FillColor, kLit));
    ExpectAt(CircleOf(highlight).Centre, {c.X - 0.36f * r, c.Y - 0.36f * r}, "highlight up and left");
    EXPECT_NEAR(CircleOf(highlight).Radius, 0.22f * r, 1e-4);

    // The fuse starts about 11.93 from the body's centre, just within the radius 12.096, so the
    // two inked shapes join.
    const DrawCommand& fuse = drawn.Commands[3];
    EXPECT_EQ(fuse.Kind, DrawKind::Stroke);
    EXPECT_TRUE(Near(fuse.State.StrokeColor, kInk));
    EXPECT_FLOAT_EQ(fuse.State.LineWidth, kStroke);
    ExpectAt(fuse.Path.front().P0, Motif(0.62f, 0.36f), "the fuse leaves the body");
    ASSERT_EQ(fuse.Path.back().Verb, PathVerb::CubicTo);
    ExpectAt(fuse.Path.back().P2, Motif(0.76f, 0.11f), "the fuse tip");

    const DrawCommand& spark = drawn.Commands[4];
    EXPECT_TRUE(Near(spark.State.StrokeColor, kLit));
    const auto sparkRays = Segments(spark);
    ASSERT_EQ(sparkRays.size(), 4U);
    const Vec2 tip = Motif(0.76f, 0.11f);
    // Four lines through the fuse tip make a star of eight points. A length of 8.064 and a
    // midpoint on the tip mean that each line reaches equally far to both sides.
    for (const Segment& ray : sparkRays) {
        EXPECT_NEAR(Length(ray), 2 * 0.09f * kSide, 1e-3);
        ExpectAt({(ray.From.X + ray.To.X) / 2, (ray.From.Y + ray.To.Y) / 2}, tip, "each ray crosses the tip");
    }
    // Length and midpoint leave the rotation open; this end point fixes it for the first ray.
    ExpectAt(sparkRays[0].To, {tip.X + 0.09f * kSide, tip.Y}, "the first ray lies level");

    // The shade is painted last, in the cut colour, because it lies on the body: its ends are
    // about 0.89 of the radius from the centre. Its first control point is lower than the ends,
    // 0.62 against 0.22 of the radius with y growing downwards, so the curve follows the body's
    // lower side.
    const DrawCommand& shade = drawn.Commands[5];
    EXPECT_EQ(shade.Kind, DrawKind::Stroke);
    EXPECT_TRUE(Near(shade.State.StrokeColor, kCut));
    ExpectAt(shade.Path.front().P0, {c.X - 0.86f * r, c.Y + 0.22f * r}, "shade start");
    ExpectAt(shade.Path.back().P0, {c.X - 0.30f * r, c.Y + 0.62f * r}, "the shade sags below its ends");
    ExpectAt(shade.Path.back().P2, {c.X + 0.86f * r, c.Y + 0.22f * r}, "shade end");
    for (const auto* s : OfKind(drawn, DrawKind::Stroke)) {
        EXPECT_EQ(s->State.Cap, Platform::Ui::LineCap::Round);
        EXPECT_EQ(s->State.Join, Platform::Ui::LineJoin::Round);
    }
}

} // namespace
} // namespace Casino::Games::Mines
