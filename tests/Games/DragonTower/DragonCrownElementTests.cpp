/*
 * Records what DragonCrownElement paints and compares the fills, strokes and glow meshes with
 * expected counts, colours, weights and positions. Style properties are the inputs: the tint is
 * the body, the text colour the line work, the four border colours fire, mouth, eye and ground,
 * and the top-left radius the line weight. Each test mounts a crown in its own panel, some with
 * modifier classes that change an input. Parts are found by paint order, so an index such as
 * fills[15] shifts when an earlier part is added or dropped. The final test records nothing and
 * watches the repaint flag instead.
 */
#include "Games/DragonTower/DragonCrownElement.h"
#include "TestNames.h"
#include "TowerArtTestKit.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace Casino::Games::DragonTower {
namespace {

using namespace TowerTest;

// A 200 x 100 crown padded by 10: its content box is (10, 10, 180, 80). Line weight 3.
constexpr std::string_view kSheet = R"(
.dragontower-screen__crown-art { position: absolute; left: 0; top: 0; width: 200px; height: 100px;
  padding: 10px; border-width: 0;
  background-tint-color: #802030; color: rgba(224, 192, 96, 0.9);
  border-top-color: rgba(255, 128, 0, 0.8); border-right-color: #ffcc66;
  border-bottom-color: #ffe040; border-left-color: #402010; border-top-left-radius: 3px; }
.no-body { background-tint-color: rgba(128, 32, 48, 0); }
.no-line { color: rgba(224, 192, 96, 0); }
.no-fire { border-top-color: rgba(255, 128, 0, 0.0005); }
.no-mouth { border-right-color: rgba(255, 204, 102, 0); }
.no-eye { border-bottom-color: rgba(255, 224, 64, 0); }
.no-ground { border-left-color: rgba(64, 32, 16, 0); }
.thin { border-top-left-radius: 0.4px; }
.square { border-top-left-radius: 0; }
.faint-fire { border-top-color: rgba(255, 128, 0, 0.5); }
.empty { width: 0; padding: 0; }
)";

// Expected positions are fractions of this box. The pair 0.22, 0.76, for example, lands at x = 10
// + 0.22 x 180 = 49.6 and y = 10 + 0.76 x 80 = 70.8.
const Rect kBox{10, 10, 180, 80};
// These repeat the stylesheet's colours by value, so a change in one place needs the same change
// in the other. The line and fire colours carry an alpha of their own, which the fades are worked
// out from.
const Color kBody = Rgb(128, 32, 48);
const Color kLine = Rgb(224, 192, 96, 0.9f);
const Color kFire = Rgb(255, 128, 0, 0.8f);
const Color kMouth = Rgb(255, 204, 102);
const Color kEye = Rgb(255, 224, 64);
const Color kGround = Rgb(64, 32, 16);

struct Crown
{
    explicit Crown(std::string_view modifier = {})
    {
        // The panel member is already built from the sheet when this body runs. The element is
        // kept as a shared pointer so that tests can record it, resize it and read its flags
        // directly.
        element = art.Add(std::make_shared<DragonCrownElement>(), modifier);
    }
    ArtPanel art{kSheet};
    std::shared_ptr<DragonCrownElement> element;
};

struct PaletteCase
{
    const char* Why;
    const char* Modifier;
    int Fills;
    int Strokes;
    bool Glow;
};

class DragonCrownPalette : public ::testing::TestWithParam<PaletteCase>
{
};

// The whole dragon is 18 fills (wing, mound, 3 spines, horn, head, jaw, mouth, 5 teeth, eye, two
// plumes, ground) and 5 strokes (struts, head outline, scale lines, pupil, brow) over one glow.
TEST_P(DragonCrownPalette, EachColourSwitchesItsOwnParts)
{
    const PaletteCase& row = GetParam();
    Crown c(row.Modifier);
    const auto list = Record(*c.element);
    EXPECT_EQ(Count(list, DrawKind::Fill), row.Fills) << row.Why;
    EXPECT_EQ(Count(list, DrawKind::Stroke), row.Strokes) << row.Why;
    // The glow is recorded as meshes, not as a path, so it has a check of its own and enters
    // neither count.
    EXPECT_EQ(!list.Meshes.empty(), row.Glow) << row.Why;
}

// Each row takes parts away from 18 and 5. Losing the body colour removes wing, mound, three
// spines and horn, 18 - 6 = 12, and also the pupil, which is stroked in the body colour, 5 - 1 =
// 4. Losing the mouth colour removes the inside of the jaw and five teeth, again 12. Without both
// body and line nothing is painted, although fire and ground still have their colours.
INSTANTIATE_TEST_SUITE_P(
    Table, DragonCrownPalette,
    ::testing::Values(
        PaletteCase{"the whole dragon", "", 18, 5, true},
        PaletteCase{"no body: the head and jaw still fill, the rest of the body and the pupil go", "no-body",
                    12, 4, true},
        PaletteCase{"no line work: only the pupil is stroked", "no-line", 18, 1, true},
        PaletteCase{"neither body nor line: nothing, not even glow or ground", "no-body no-line", 0, 0,
                    false},
        PaletteCase{"an alpha at the empty threshold: no glow, no breath", "no-fire", 16, 5, false},
        PaletteCase{"no mouth: no inside of the jaw, no teeth", "no-mouth", 12, 5, true},
        PaletteCase{"no eye: no eye and no pupil", "no-eye", 17, 4, true},
        PaletteCase{"no ground colour: no ground strip", "no-ground", 17, 5, true},
        PaletteCase{"an empty box: nothing", "empty", 0, 0, false}),
    TestNames::From(&PaletteCase::Why));

TEST(DragonCrown, CarriesItsClassAndLetsThePointerThrough)
{
    Crown c;
    EXPECT_TRUE(c.element->HasClass(DragonCrownElement::ClassName));
    EXPECT_EQ(c.element->Picking(), Platform::Ui::PickingMode::Ignore);
}

TEST(DragonCrown, ATransparentBodyStillFillsHeadAndJawInvisibly)
{
    Crown c("no-body");
    const auto list = Record(*c.element);
    // With the six other body parts gone, head and jaw move up from indexes 6 and 7 to 0 and 1.
    // What follows them is mouth, teeth, eye, plumes and ground.
    const auto fills = OfKind(list, DrawKind::Fill);
    ASSERT_GE(fills.size(), 2U);
    // The head starts at the back of the neck, the jaw under it.
    EXPECT_TRUE(NearPoint(fills[0]->Path.front().P0, On(kBox, 0.22f, 0.76f)));
    EXPECT_TRUE(NearPoint(fills[1]->Path.front().P0, On(kBox, 0.45f, 0.77f)));
    for (const auto* fill : {fills[0], fills[1]})
        EXPECT_LE(fill->State.FillColor.A, 0.001f) << Describe(fill->State.FillColor);
    for (std::size_t i = 2; i < fills.size(); ++i)
        EXPECT_GT(fills[i]->State.FillColor.A, 0.001f) << "fill " << i << " is a part with its own colour";
}

struct WeightCase
{
    const char* Why;
    const char* Modifier;
    float Weight;
};

class DragonCrownWeight : public ::testing::TestWithParam<WeightCase>
{
};

TEST_P(DragonCrownWeight, LineWeightComesFromTheCornerAndIsAtLeastOne)
{
    const WeightCase& row = GetParam();
    Crown c(row.Modifier);
    const auto list = Record(*c.element);
    const auto strokes = OfKind(list, DrawKind::Stroke);
    ASSERT_EQ(strokes.size(), 5U);
    const float lw = row.Weight;
    const float expected[] = {0.5f * lw, lw, 0.55f * lw, std::max(1.2f * lw, 1.0f), lw};
    for (std::size_t i = 0; i < strokes.size(); ++i) {
        EXPECT_NEAR(strokes[i]->State.LineWidth, expected[i], 1e-4) << row.Why << ": stroke " << i;
        EXPECT_EQ(strokes[i]->State.Cap, Platform::Ui::LineCap::Round);
        EXPECT_EQ(strokes[i]->State.Join, Platform::Ui::LineJoin::Round);
    }
    const auto fills = OfKind(list, DrawKind::Fill);
    // The ground is painted last, hence back(). At weight 3 it covers y 87 to 90 across the full
    // width, x 10 to 190.
    const Rect ground = BoundsOf(PathPoints(*fills.back()));
    EXPECT_NEAR(ground.Height, lw, 1e-4) << row.Why << ": the ground strip is one line weight high";
    EXPECT_NEAR(ground.Bottom(), kBox.Bottom(), 1e-4);
    EXPECT_NEAR(ground.X, kBox.X, 1e-4);
    EXPECT_NEAR(ground.Width, kBox.Width, 1e-4);
    EXPECT_TRUE(Near(fills.back()->State.FillColor, kGround));
}

INSTANTIATE_TEST_SUITE_P(Table, DragonCrownWeight,
                         ::testing::Values(WeightCase{"a corner of 3", "", 3.0f},
                                           WeightCase{"a corner below 1 is raised to 1", "thin", 1.0f},
                                           WeightCase{"no corner at all draws with weight 1", "square",
                                                      1.0f}),
                         TestNames::From(&WeightCase::Why));

// Which colour each part takes, in paint order, with its fade.
TEST(DragonCrown, EveryPartTakesItsRoleColourAndFade)
{
    Crown c;
    const auto list = Record(*c.element);
    const auto fills = OfKind(list, DrawKind::Fill);
    const auto strokes = OfKind(list, DrawKind::Stroke);
    // The loops below index the expected arrays by the recorded count, so a longer list would read
    // past their end. Stopping here prevents that.
    ASSERT_EQ(fills.size(), 18U);
    ASSERT_EQ(strokes.size(), 5U);
    const Color fillColours[] = {kBody,
                                 kBody,
                                 kBody,
                                 kBody,
                                 kBody,
                                 kBody, // wing, mound, 3 spines, horn
                                 kBody,
                                 kBody,                   // head, jaw
                                 kMouth.WithAlpha(0.55f), // inside of the jaw
                                 kMouth.WithAlpha(0.85f),
                                 kMouth.WithAlpha(0.85f),
                                 kMouth.WithAlpha(0.85f),
                                 kMouth.WithAlpha(0.85f),
                                 kMouth.WithAlpha(0.85f), // teeth
                                 kEye,                    // eye
                                 kFire.WithAlpha(1.0f),   // near plume: 0.8 x 1.6 held at 1
                                 kFire.WithAlpha(0.72f),  // far plume
                                 kGround};
    for (std::size_t i = 0; i < fills.size(); ++i)
        EXPECT_TRUE(Near(fills[i]->State.FillColor, fillColours[i]))
            << "fill " << i << ": " << Describe(fills[i]->State.FillColor);
    // WithAlpha sets the alpha instead of scaling it, so the line colour's own 0.9 is multiplied
    // in by hand: 0.9 x 0.22 = 0.198 for the struts and 0.9 x 0.4 = 0.36 for the scale lines.
    const Color strokeColours[] = {kLine.WithAlpha(0.9f * 0.22f), kLine, kLine.WithAlpha(0.9f * 0.4f), kBody,
                                   kLine};
    for (std::size_t i = 0; i < strokes.size(); ++i)
        EXPECT_TRUE(Near(strokes[i]->State.StrokeColor, strokeColours[i]))
            << "stroke " << i << ": " << Describe(strokes[i]->State.StrokeColor);
}

TEST(DragonCrown, ABreathFadeAboveOneIsHeldAtFullAlpha)
{
    struct Row
    {
        const char* Modifier;
        float Near;
        float Far;
    };
    // The near plume multiplies the fire alpha by 1.6 and the far one by 0.9. At 0.8 that is 1.28,
    // held at 1, and 0.72; at 0.5 it is 0.8 and 0.45. The second row is needed because the cap
    // hides the near plume's factor in the first.
    for (const Row& row : {Row{"", 1.0f, 0.72f}, Row{"faint-fire", 0.8f, 0.45f}}) {
        Crown c(row.Modifier);
        const auto list = Record(*c.element);
        const auto fills = OfKind(list, DrawKind::Fill);
        ASSERT_EQ(fills.size(), 18U);
        EXPECT_NEAR(fills[15]->State.FillColor.A, row.Near, 1e-4) << row.Modifier;
        EXPECT_NEAR(fills[16]->State.FillColor.A, row.Far, 1e-4) << row.Modifier;
        for (const auto* fill : fills) {
            EXPECT_GE(fill->State.FillColor.A, 0.0f);
            EXPECT_LE(fill->State.FillColor.A, 1.0f);
        }
    }
}

// Shapes land on fractions of the content box, padding and all.
TEST(DragonCrown, ShapesSitOnFractionsOfTheContentBox)
{
    Crown c;
    const auto list = Record(*c.element);
    const auto fills = OfKind(list, DrawKind::Fill);
    const auto strokes = OfKind(list, DrawKind::Stroke);
    ASSERT_EQ(fills.size(), 18U);

    const auto wing = PathPoints(*fills[0]);
    // The points below are read by index up to 5, so a wing with another number of points has to
    // stop the test.
    ASSERT_EQ(wing.size(), 6U);
    EXPECT_TRUE(NearPoint(wing[0], On(kBox, 0.01f, 0.97f)));
    EXPECT_TRUE(NearPoint(wing[1], On(kBox, 0.04f, 0.22f))) << "the wing tip";
    EXPECT_TRUE(NearPoint(wing[5], On(kBox, 0.36f, 0.97f)));

    // Three struts, all from the wing tip.
    EXPECT_EQ(CountVerb(*strokes[0], PathVerb::MoveTo), 3);
    for (const auto& s : strokes[0]->Path) {
        // A MoveTo begins a new strut, so this covers where the struts start. Where they end is
        // not compared.
        if (s.Verb == PathVerb::MoveTo) {
            EXPECT_TRUE(NearPoint(s.P0, On(kBox, 0.04f, 0.22f)));
        }
    }

    // Spines stand on the mound's shoulder 0.07 apart, each rising to a point.
    for (int i = 0; i < DragonCrownElement::Spines; ++i) {
        // Wing and mound are fills 0 and 1, which puts spine i at 2 + i.
        const auto spine = PathPoints(*fills[static_cast<std::size_t>(2 + i)]);
        ASSERT_EQ(spine.size(), 3U);
        // The spines start at 0.02, 0.09 and 0.16 of the width. Y grows downwards, so the step
        // from 0.72 to 0.53 of the height is a rise.
        const float s = 0.02f + 0.07f * static_cast<float>(i);
        EXPECT_TRUE(NearPoint(spine[0], On(kBox, s, 0.72f))) << "spine " << i;
        EXPECT_TRUE(NearPoint(spine[1], On(kBox, s + 0.015f, 0.53f))) << "spine " << i;
        EXPECT_LT(spine[1].Y, spine[0].Y) << "spine " << i << " points up";
    }

    // Teeth hang down from the upper jaw, 0.052 apart.
    for (int i = 0; i < DragonCrownElement::Teeth; ++i) {
        // Six body parts, head, jaw and the inside of the jaw come first, so the teeth are fills 9
        // to 13.
        const auto tooth = PathPoints(*fills[static_cast<std::size_t>(9 + i)]);
        ASSERT_EQ(tooth.size(), 3U);
        // The five teeth start at 0.5, 0.552, 0.604, 0.656 and 0.708 of the width.
        const float t = 0.5f + 0.052f * static_cast<float>(i);
        EXPECT_TRUE(NearPoint(tooth[0], On(kBox, t, 0.735f))) << "tooth " << i;
        EXPECT_TRUE(NearPoint(tooth[1], On(kBox, t + 0.012f, 0.80f))) << "tooth " << i;
        EXPECT_GT(tooth[1].Y, tooth[0].Y) << "tooth " << i << " points down";
    }

    // The pupil is a vertical slit in the eye.
    const auto pupil = PathPoints(*strokes[3]);
    ASSERT_EQ(pupil.size(), 2U);
    // Both ends share one x, and the slit runs from y 37.6 to 46.4.
    EXPECT_TRUE(NearPoint(pupil[0], On(kBox, 0.425f, 0.345f)));
    EXPECT_TRUE(NearPoint(pupil[1], On(kBox, 0.425f, 0.455f)));

    // The near plume reaches the box's right edge.
    const Rect plume = BoundsOf(PathPoints(*fills[15]));
    // In panel units the plume spans x 150.4 to 190.
    EXPECT_NEAR(plume.Right(), kBox.Right(), 1e-3);
    EXPECT_NEAR(plume.X, On(kBox, 0.78f, 0).X, 1e-3);
}

TEST(DragonCrown, TheGlowCentresBehindTheHeadInTheFireColour)
{
    Crown c;
    const auto list = Record(*c.element);
    ASSERT_FALSE(list.Meshes.empty());
    // The bounds start inside out, so the first vertex replaces all four of them. The core value
    // collects the strongest alpha found.
    float left = 1e9f, right = -1e9f, top = 1e9f, bottom = -1e9f, core = 0;
    for (const auto& mesh : list.Meshes)
        for (const auto& v : mesh.Vertices) {
            left = std::min(left, v.Position.X);
            right = std::max(right, v.Position.X);
            top = std::min(top, v.Position.Y);
            bottom = std::max(bottom, v.Position.Y);
            core = std::max(core, v.Tint.A);
            // The glow fades through alpha alone. Putting the fire's alpha into each vertex before
            // comparing leaves only the hue to differ.
            EXPECT_TRUE(Near(v.Tint.WithAlpha(kFire.A), kFire)) << Describe(v.Tint);
        }
    const Vec2 centre = On(kBox, 0.42f, 0.30f);
    EXPECT_NEAR((left + right) / 2, centre.X, 0.5f);
    EXPECT_NEAR((top + bottom) / 2, centre.Y, 0.5f);
    // The radii are 0.62 x 180 = 111.6 and 0.86 x 80 = 68.8 around the centre (85.6, 34). The glow
    // therefore spans about x -26 to 197.2 and y -34.8 to 102.8, beyond the content box on all
    // sides.
    EXPECT_NEAR((right - left) / 2, 0.62f * kBox.Width, 0.5f);
    EXPECT_NEAR((bottom - top) / 2, 0.86f * kBox.Height, 0.5f);
    EXPECT_NEAR(core, kFire.A, 1e-4);
}

// Still art: it asks for a repaint when its style resolves and once its size moved a whole unit.
TEST(DragonCrown, RepaintsOnlyWhenItsSizeMovedAWholeUnit)
{
    Crown c;
    struct Step
    {
        const char* Why;
        float Width;
        float Height;
        bool Repaints;
    };
    // The panel laid it out at 200 x 100; each step compares with the last size that repainted.
    const Step steps[] = {
        {"the same size", 200.0f, 100.0f, false},
        {"under a unit both ways", 200.6f, 100.9f, false},
        {"a unit wider", 201.0f, 100.0f, true},
        {"under a unit from the new size", 201.8f, 100.5f, false},
        {"a unit shorter", 201.8f, 99.0f, true},
        {"under a unit again, though over one from the first size", 202.5f, 99.5f, false},
    };
    // The steps share one element and must run in this order. After 201 x 100 has repainted, 201.8
    // x 100.5 is only 0.8 and 0.5 away and stays quiet, while a height of 99 is a whole unit off.
    // That makes 201.8 x 99 the new reference, from which 202.5 is 0.7 away.
    for (const Step& step : steps) {
        // Clearing the flag first means a set flag can only come from this step's resize.
        c.element->ClearRepaintDirty();
        c.art.Resize(*c.element, step.Width, step.Height);
        EXPECT_EQ(c.element->IsRepaintDirty(), step.Repaints) << step.Why;
    }
    c.element->ClearRepaintDirty();
    // The size does not change here, so the repaint comes from the style alone.
    c.art.Restyle(*c.element);
    EXPECT_TRUE(c.element->IsRepaintDirty()) << "a style resolution repaints";
    c.element->ClearRepaintDirty();
    for (int frame = 1; frame <= 5; ++frame)
        c.art.panel.Update(frame * 16);
    EXPECT_FALSE(c.element->IsRepaintDirty()) << "nothing moves, so nothing asks to repaint";
}

} // namespace
} // namespace Casino::Games::DragonTower
