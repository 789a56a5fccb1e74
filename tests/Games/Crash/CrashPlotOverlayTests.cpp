// The crash plot overlay over a stand-in of the screen's layout under the house sheets: the
// scene it builds, the axis, the target line, the markers, the plane at rest and riding, the bust
// sparks, the cabinet heat, the repaint pump and the motion switch.
#include "CrashOverlayKit.h"
#include "CrashTestKit.h"
#include "Feel/Depth/GlowLayer.h"
#include "Feel/Depth/GradientFill.h"
#include "Feel/Depth/ParallaxField.h"
#include "Feel/Depth/StampElement.h"
#include "Feel/Motion/CelebrationLadder.h"
#include "Feel/Motion/MultiplierHeat.h"
#include "Games/Crash/CrashCabinetElement.h"
#include "Games/Crash/CrashCurve.h"
#include "Games/Crash/CrashCurveElement.h"
#include "Games/Crash/CrashPlaneElement.h"
#include "Games/Crash/CrashPlotOverlay.h"
#include "Games/Crash/CrashSkyElement.h"
#include "Platform/Core/ArgumentException.h"
#include "Platform/Ui/Controls/Label.h"
#include "TestNames.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace Casino::Games::Crash {
namespace {

using Client::Feel::HeatTier;
using OverlayTest::Stage;
using Platform::Decimal;
using Platform::Ui::Display;
using Platform::Ui::Element;
using Platform::Ui::Label;
using Platform::Ui::Vec2;

// The step between two curve pushes. It equals the stage's frame length, so advancing by n ticks
// gives exactly n screen updates.
constexpr int64_t kTickMs = 16;

// A stage with the overlay's whole scene built, laid out and the tokens resolved.
struct OverlayWorld
{
    // The build order matters. The stage is settled after the scene, curve and grid exist, so that
    // they have styles and sizes and the motion tokens are resolved before SetMotion hands them
    // over. The fixed seed makes the spark scatter the same on each run. If the stage could not be
    // set up, its root is null and the overlay's constructor throws, which ends the test there.
    explicit OverlayWorld(std::string_view extraCss = {}) : stage(390, 844, extraCss), overlay(stage.root)
    {
        overlay.BuildScene();
        overlay.BuildCurve();
        overlay.BuildGrid();
        stage.Settle();
        overlay.SetMotion(stage.motion);
        overlay.SeedScatterForTests(7);
    }

    // Flies the curve as the screen's tick does, to elapsedMs.
    void FlyTo(double elapsedMs)
    {
        // Pushes at 16, 32, 48 and so on, up to the last whole tick: FlyTo(3000) ends at 2992 ms,
        // FlyTo(4000) at 4000. The count starts from the first tick on each call, so a world is
        // flown once. The screen clock does not move here; call Settle afterwards before reading
        // laid-out positions or resolved styles.
        for (double ms = kTickMs; ms <= elapsedMs; ms += kTickMs) {
            overlay.Curve().Push(static_cast<float>(ms), CrashCurve::MultiplierAt(ms).ToDouble());
            // After the push, because the plane is posed on the head that the push has just moved.
            overlay.RidePlane();
            overlay.UpdateGrid();
        }
    }

    // Queries the tree afresh on each call, so sparks that have been removed drop out of the
    // result. Pointers from an earlier call must not be used once their sparks are gone.
    [[nodiscard]] std::vector<Element*> Sparks() const
    {
        return stage.Named("plane-host").QueryByClass("spark");
    }

    // Declared before the overlay: members are built in this order, and the overlay is given
    // stage.root. They are destroyed in reverse, so the overlay goes while the elements still
    // stand.
    Stage stage;
    CrashPlotOverlay overlay;
};

// Reads what the overlay wrote on the element itself, not the resolved style, so a value is
// visible before the next update. A property that is unset or not a length gives NaN, which fails
// the float comparisons, where a 0 could pass for a real position.
float InlineLength(const Element& e, Platform::Ui::PropertyId id)
{
    const auto* v = e.Style().Get(id);
    const auto* length = v != nullptr ? std::get_if<Platform::Ui::Length>(v) : nullptr;
    return length != nullptr ? length->Value : std::nanf("");
}

float InlineTop(const Element& e)
{
    return InlineLength(e, Platform::Ui::PropertyId::Top);
}

// An element with no inline display counts as displayed, so only an explicit None reads as hidden.
// A display set by a sheet is not seen here.
bool DisplayedInline(const Element& e)
{
    const auto* v = e.Style().Get(Platform::Ui::PropertyId::Display);
    const auto* keyword = v != nullptr ? std::get_if<int>(v) : nullptr;
    return keyword == nullptr || *keyword != static_cast<int>(Display::None);
}

// The plane has a small box of its own and is drawn round the middle of it, so the box's centre on
// screen is where the plane appears to be.
Vec2 PlaneCentreOnScreenOf(const CrashPlaneElement& plane)
{
    const auto box = plane.ContentRect();
    return plane.LocalToWorld({box.X + box.Width * 0.5f, box.Y + box.Height * 0.5f});
}

TEST(CrashPlotOverlayScene, NeedsARoot)
{
    EXPECT_THROW(CrashPlotOverlay(nullptr), Platform::ArgumentException);
}

// Checks parents and child order as well as presence, since the sheets and the later tests rely on
// where a part stands.
TEST(CrashPlotOverlayScene, PutsEachPartInItsHost)
{
    OverlayWorld world;
    const auto& o = world.overlay;
    Element& cabinet = world.stage.Named("cabinet");
    ASSERT_NE(o.Bezel(), nullptr);
    EXPECT_EQ(cabinet.ChildAt(0), o.Bezel()) << "the bezel is the cabinet's first child";
    EXPECT_TRUE(o.Bezel()->HasClass("crash__bezel") && o.Bezel()->HasClass("mult--low"));
    ASSERT_NE(o.CabinetGlow(), nullptr);
    EXPECT_TRUE(o.CabinetGlow()->Hidden());
    EXPECT_TRUE(o.CabinetGlow()->HasClass("crash__cabinet-glow"));
    // Checked first, as the sibling indices below are read through the parent.
    ASSERT_NE(cabinet.Parent(), nullptr);
    EXPECT_EQ(cabinet.Parent()->IndexOf(*o.CabinetGlow()) + 1, cabinet.Parent()->IndexOf(cabinet))
        << "the glow stands just before the cabinet";
    EXPECT_EQ(o.Sky()->Parent(), &world.stage.Named("sky-host"));
    EXPECT_TRUE(o.Sky()->HasClass("mult--low"));
    EXPECT_EQ(o.Parallax()->Parent(), &world.stage.Named("parallax-host"));
    EXPECT_TRUE(o.Parallax()->Drifting());
    EXPECT_EQ(o.Plane()->Parent(), &world.stage.Named("plane-host"));
    EXPECT_EQ(o.Stamp()->Parent(), &world.stage.Named("stamp-host"));
    EXPECT_EQ(o.Curve().Parent(), &world.stage.Named("curve-host"));
    EXPECT_TRUE(o.Curve().HasClass("crash__curve") && o.Curve().HasClass("mult--low"));

    Element& grid = world.stage.Named("grid");
    // The grid's children come in pairs: line i is child 2i and its label child 2i + 1. The axis
    // tests below find their elements by this rule.
    ASSERT_EQ(grid.ChildCount(), 2u * CrashPlotOverlay::GridLineCount);
    for (std::size_t i = 0; i < grid.ChildCount(); i += 2) {
        EXPECT_TRUE(grid.ChildAt(i)->HasClass("crash__gridline--h")) << i;
        EXPECT_TRUE(grid.ChildAt(i + 1)->HasClass("crash__axis-label--h")) << i;
        // The labels lie over the plot and must not take the pointer from what is under them.
        EXPECT_EQ(grid.ChildAt(i + 1)->Picking(), Platform::Ui::PickingMode::Ignore);
    }
}

TEST(CrashPlotOverlayScene, BuildsOnlyTheCurveWithoutHostsAndOnlyOnce)
{
    Stage stage;
    // A root with none of the named hosts under it, which the scene building has to accept.
    auto bare = std::make_shared<Element>();
    stage.screen.Root().Add(bare);
    CrashPlotOverlay overlay(bare.get());
    overlay.BuildScene();
    overlay.BuildCurve();
    overlay.BuildGrid();
    EXPECT_EQ(overlay.Bezel(), nullptr);
    EXPECT_EQ(overlay.Plane(), nullptr);
    EXPECT_EQ(overlay.Curve().Parent(), nullptr) << "the curve exists without a host";
    // Everything that needs a missing part simply does nothing.
    overlay.UpdateGrid();
    overlay.RidePlane();
    overlay.ParkPlane();
    overlay.SetMachineHeat(HeatTier::Max);
    overlay.BurstAtPlane(10, 10, HeatTier::Max);
    overlay.PlaceMarker(Decimal::Parse("2"));
    // Neither the building nor the calls above may leave a stray element on the root.
    EXPECT_EQ(bare->ChildCount(), 0u);

    // The first overlay searched only under the bare root, so the stage's own hosts are still
    // empty here. Building twice must therefore leave one sky and one set of grid pairs.
    CrashPlotOverlay twice(stage.root);
    twice.BuildScene();
    twice.BuildScene();
    twice.BuildGrid();
    twice.BuildGrid();
    EXPECT_EQ(stage.Named("sky-host").ChildCount(), 1u);
    EXPECT_EQ(stage.Named("grid").ChildCount(), 2u * CrashPlotOverlay::GridLineCount);
}

// The threshold belongs to the wide side: 699 is narrow and 700 is wide. The handler is called
// with a width directly, so the stage keeps its size, and the last step shows that the class is
// taken off again.
TEST(CrashPlotOverlayScene, IsWideFrom700)
{
    OverlayWorld world;
    world.overlay.OnRootGeometryChanged(699);
    EXPECT_FALSE(world.stage.root->HasClass("crash--wide"));
    world.overlay.OnRootGeometryChanged(700);
    EXPECT_TRUE(world.stage.root->HasClass("crash--wide"));
    world.overlay.OnRootGeometryChanged(390);
    EXPECT_FALSE(world.stage.root->HasClass("crash--wide"));
}

TEST(CrashPlotOverlayScene, FacesEachStepperOnce)
{
    OverlayWorld world;
    world.overlay.DressControls();
    // The second call must find the steppers already faced; otherwise each would hold two gradient
    // fills.
    world.overlay.DressControls();
    for (const char* name : {"stepper-minus", "stepper-plus"}) {
        Element& stepper = world.stage.Named(name);
        EXPECT_TRUE(stepper.HasClass("is-crash-faced")) << name;
        const auto fills = stepper.QueryExact<Client::Feel::GradientFill>();
        ASSERT_EQ(fills.size(), 1u) << name;
        EXPECT_EQ(stepper.ChildAt(0), fills[0]) << "the face is the first child";
        EXPECT_TRUE(fills[0]->HasClass("crash__grad--well"));
    }
}

// The reduced state is asserted first. A new world already drifts and has its wake on, so without
// those checks an overlay that ignored both calls would pass.
TEST(CrashPlotOverlayScene, SwitchesReducedMotionOff)
{
    OverlayWorld world;
    world.overlay.SetReducedMotion(true);
    ASSERT_TRUE(world.stage.root->HasClass("reduce-motion"));
    ASSERT_FALSE(world.overlay.Parallax()->Drifting());
    ASSERT_FALSE(world.overlay.Plane()->Wake());
    world.overlay.SetReducedMotion(false);
    EXPECT_FALSE(world.stage.root->HasClass("reduce-motion"));
    EXPECT_TRUE(world.overlay.Parallax()->Drifting());
    EXPECT_TRUE(world.overlay.Plane()->Wake());
}

// ---- Axis ----

struct TickRow
{
    const char* Why;
    // The multiple at the top edge of the scale. Line i stands at Top to the power (i + 1) / 5, so
    // for a top of 2 the first is 2^0.2 = 1.149 and the last 2^0.8 = 1.741.
    double Top;
    // When set, it replaces the value of the last line alone. With a top of 4.012 that line would
    // read about 3.04, and it reads 3.40 instead.
    std::optional<double> Landed;
    std::array<double, CrashPlotOverlay::GridLineCount> Values;
};

class CrashAxisTickValues : public ::testing::TestWithParam<TickRow>
{
};

TEST_P(CrashAxisTickValues, DivideTheLogScaleInFiveSteps)
{
    const TickRow& row = GetParam();
    // The expected values are rounded to three decimals; the tolerance is half of the hundredth
    // that the labels show.
    for (int i = 0; i < CrashPlotOverlay::GridLineCount; ++i)
        EXPECT_NEAR(CrashPlotOverlay::AxisTickValue(i, row.Top, row.Landed), row.Values[i], 0.005) << i;
}

INSTANTIATE_TEST_SUITE_P(
    Table, CrashAxisTickValues,
    ::testing::Values(TickRow{"top 2", 2.0, std::nullopt, {1.149, 1.320, 1.516, 1.741}},
                      TickRow{"a landing takes the top line only", 4.012, 3.40, {1.320, 1.743, 2.300, 3.40}},
                      TickRow{"top 100", 100.0, std::nullopt, {2.512, 6.310, 15.849, 39.811}}),
    TestNames::From(&TickRow::Why));

struct SelectRow
{
    const char* Why;
    // Line positions in pixels from the top, in axis order, so the first and lowest multiple has
    // the largest number.
    std::array<float, CrashPlotOverlay::GridLineCount> Ys;
    // The least distance between two shown lines. A gap equal to it is enough, and 0 turns the
    // thinning off.
    float Pitch;
    // The index of the line that carries the crash point. That line is kept whatever its
    // neighbours are.
    std::optional<int> Landed;
    std::array<bool, CrashPlotOverlay::GridLineCount> Shown;
};

class CrashAxisSelection : public ::testing::TestWithParam<SelectRow>
{
};

// A line is measured against the lines that are shown, not simply against the one before it. For
// 300, 285, 270 with a pitch of 20, the second is 15 px from the first and hides; the third is 15
// px from the hidden one but 30 from the first, so it shows.
TEST_P(CrashAxisSelection, KeepsLabelsApart)
{
    const SelectRow& row = GetParam();
    EXPECT_EQ(CrashPlotOverlay::SelectAxisTicks(row.Ys, row.Pitch, row.Landed), row.Shown) << row.Why;
}

INSTANTIATE_TEST_SUITE_P(
    Table, CrashAxisSelection,
    ::testing::Values(
        SelectRow{
            "lines a pitch apart all show", {300, 240, 180, 120}, 20, std::nullopt, {true, true, true, true}},
        SelectRow{"the later of two close lines hides",
                  {300, 290, 180, 120},
                  20,
                  std::nullopt,
                  {true, false, true, true}},
        SelectRow{"exactly a pitch apart is not too close",
                  {300, 280, 260, 240},
                  20,
                  std::nullopt,
                  {true, true, true, true}},
        SelectRow{"a line close only to a hidden one shows",
                  {300, 285, 270, 100},
                  20,
                  std::nullopt,
                  {true, false, true, true}},
        SelectRow{"the landed line wins over an earlier close one",
                  {300, 240, 130, 120},
                  20,
                  3,
                  {true, true, false, true}},
        SelectRow{
            "no pitch shows everything", {100, 100, 100, 100}, 0, std::nullopt, {true, true, true, true}}),
    TestNames::From(&SelectRow::Why));

struct LabelRow
{
    const char* Why;
    float LineY;
    float LabelHeight;
    float ParentHeight;
    float Top;
};

class CrashAxisLabelTop : public ::testing::TestWithParam<LabelRow>
{
};

// A label hangs below its line unless that would pass the parent's bottom edge: 290 + 16 = 306 is
// over 300, so it goes to 290 - 16 = 274, while 284 + 16 = 300 just fits. The result is held at 0
// or more, so 10 - 16 = -6 becomes 0. A parent height of 0 means no size yet, and the label is not
// moved.
TEST_P(CrashAxisLabelTop, StaysInsideTheGrid)
{
    const LabelRow& row = GetParam();
    EXPECT_FLOAT_EQ(CrashPlotOverlay::LabelTop(row.LineY, row.LabelHeight, row.ParentHeight), row.Top)
        << row.Why;
}

INSTANTIATE_TEST_SUITE_P(
    Table, CrashAxisLabelTop,
    ::testing::Values(LabelRow{"mid-plot sits on its line", 120, 16, 300, 120},
                      LabelRow{"near the bottom it goes above its line", 290, 16, 300, 274},
                      LabelRow{"a label just fitting stays", 284, 16, 300, 284},
                      LabelRow{"never above the top", 10, 16, 12, 0},
                      LabelRow{"an unsized parent leaves it on its line", 290, 16, 0, 290}),
    TestNames::From(&LabelRow::Why));

struct PitchRow
{
    const char* Why;
    // Rules added at the end of the stage's own sheet. The world settles while it is being built,
    // so they are resolved before the pitch is read.
    const char* Css;
    float Pitch;
};

class CrashAxisPitch : public ::testing::TestWithParam<PitchRow>
{
};

TEST_P(CrashAxisPitch, IsTheLabelHeightAndItsMargin)
{
    const PitchRow& row = GetParam();
    OverlayWorld world(row.Css);
    EXPECT_FLOAT_EQ(world.overlay.AxisLabelPitch(), row.Pitch) << row.Why;
}

// The margin counts only when it is positive and the height is set: 30 + 6 = 36, but 30 with a
// margin of -6. With no height the font size of 13 stands alone and the margin of 6 is not added.
INSTANTIATE_TEST_SUITE_P(
    Table, CrashAxisPitch,
    ::testing::Values(PitchRow{"height and bottom margin",
                               ".crash__axis-label { height: 30px; margin-bottom: 6px; }", 36},
                      PitchRow{"a negative margin is left out",
                               ".crash__axis-label { height: 30px; margin-bottom: -6px; }", 30},
                      PitchRow{"without a height, the font size",
                               ".crash__axis-label { height: 0; margin-bottom: 6px; font-size: 13px; }", 13}),
    TestNames::From(&PitchRow::Why));

TEST(CrashPlotOverlayAxis, LaysTheLinesOnTheCurvesScale)
{
    OverlayWorld world;
    // Nothing has been pushed yet and the scale ends at 2.0, which is why the expected values
    // below use that top.
    world.overlay.UpdateGrid();
    Element& grid = world.stage.Named("grid");
    const std::array<const char*, 4> texts{"1.15x", "1.32x", "1.52x", "1.74x"};
    for (int i = 0; i < CrashPlotOverlay::GridLineCount; ++i) {
        const auto* line = grid.ChildAt(static_cast<std::size_t>(2 * i));
        const auto* label = dynamic_cast<const Label*>(grid.ChildAt(static_cast<std::size_t>(2 * i + 1)));
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->Text(), texts[static_cast<std::size_t>(i)]);
        EXPECT_TRUE(world.overlay.GridShown()[i]) << "a 350 px plot has room for four labels";
        // The position comes from the unrounded tick value; only the label's text is cut to two
        // decimals.
        EXPECT_FLOAT_EQ(InlineTop(*line), world.overlay.Curve().ProjectY(
                                              CrashPlotOverlay::AxisTickValue(i, 2.0, std::nullopt)));
    }

    // The crash: the scale fits the crash point alone and the top line reads it.
    world.FlyTo(CrashCurve::MillisecondsToReach(Decimal::Parse("3.40")));
    // The flight stops at the last whole tick before the crash. Landing puts the head at the exact
    // time and multiple, and the scale is then fitted to 3.40, with a top of about 4.01.
    world.overlay.Curve().LandOn(static_cast<float>(CrashCurve::MillisecondsToReach(Decimal::Parse("3.40"))),
                                 3.40);
    world.overlay.UpdateGrid(Decimal::Parse("3.40"));
    EXPECT_NEAR(world.overlay.Curve().TopMultiple(), 4.01, 0.01);
    const auto* top = dynamic_cast<const Label*>(grid.ChildAt(7));
    EXPECT_EQ(top->Text(), "3.40x");
    EXPECT_TRUE(world.overlay.GridShown()[3]);
    EXPECT_FLOAT_EQ(InlineTop(*grid.ChildAt(6)), world.overlay.Curve().ProjectY(3.40));
}

// The axis is re-laid on every 16 ms tick; a tick that moves nothing must restyle nothing.
TEST(CrashPlotOverlayAxis, AStillScaleRestylesNothing)
{
    OverlayWorld world;
    world.overlay.SyncTargetMarker(Decimal::Parse("2.00"), true);
    world.overlay.UpdateGrid();
    // Clears the marks that the first layout left, so any mark found below comes from the second
    // UpdateGrid alone.
    world.stage.Settle();
    world.overlay.UpdateGrid();
    Element& grid = world.stage.Named("grid");
    for (std::size_t i = 0; i < grid.ChildCount(); ++i)
        EXPECT_FALSE(grid.ChildAt(i)->IsStyleDirty()) << "grid child " << i;
    EXPECT_FALSE(world.stage.Named("target-layer").IsStyleDirty());
    EXPECT_FALSE(world.stage.Named("target-line").IsStyleDirty());
    EXPECT_FALSE(world.stage.Named("target-row").IsStyleDirty());
    // The caption is checked for layout because its text, not its position, is what a repeated
    // sync could touch.
    EXPECT_FALSE(world.stage.Named("target-caption").IsLayoutDirty());
}

TEST(CrashPlotOverlayAxis, HidesLinesTooCloseForTheirLabels)
{
    // A 96 px plot puts the lines 19 px apart, under the 20 px pitch of a label and its margin.
    OverlayWorld world("#cabinet { height: 120px; }");
    world.stage.Settle();
    world.overlay.UpdateGrid();
    const std::array<bool, 4> expected{true, false, true, false};
    EXPECT_EQ(world.overlay.GridShown()[0], expected[0]);
    Element& grid = world.stage.Named("grid");
    for (int i = 0; i < CrashPlotOverlay::GridLineCount; ++i) {
        EXPECT_EQ(world.overlay.GridShown()[i], expected[static_cast<std::size_t>(i)]) << i;
        // The line and its label must go together, so both children of the pair are checked.
        EXPECT_EQ(DisplayedInline(*grid.ChildAt(static_cast<std::size_t>(2 * i))),
                  expected[static_cast<std::size_t>(i)]);
        EXPECT_EQ(DisplayedInline(*grid.ChildAt(static_cast<std::size_t>(2 * i + 1))),
                  expected[static_cast<std::size_t>(i)]);
    }
}

TEST(CrashPlotOverlayAxis, LiftsTheLabelOfALineAtTheBottom)
{
    OverlayWorld world;
    // A crash this close to 1.00x puts the top axis line almost on the floor of the plot, where
    // its label has no room below it.
    world.overlay.Curve().LandOn(static_cast<float>(CrashCurve::MillisecondsToReach(Decimal::Parse("1.01"))),
                                 1.01);
    world.overlay.UpdateGrid(Decimal::Parse("1.01"));
    world.stage.Settle();
    // The second pass works on the settled result of the first, and that is what the checks below
    // read.
    world.overlay.UpdateGrid(Decimal::Parse("1.01"));
    Element& grid = world.stage.Named("grid");
    const float lineY = InlineTop(*grid.ChildAt(6));
    const float labelHeight = grid.ChildAt(7)->Resolved().Height();
    ASSERT_GT(labelHeight, 0.0f);
    // Shows that the label really would overrun. If it fitted under the line it would stay there,
    // and the last check would be about the wrong case.
    ASSERT_GT(lineY + labelHeight, grid.ContentRect().Height)
        << "the fixture must put the line near the bottom";
    EXPECT_FLOAT_EQ(InlineTop(*grid.ChildAt(7)), lineY - labelHeight);
}

// ---- Target line and markers ----

TEST(CrashPlotOverlayTarget, FollowsTheTargetWhileTheRoundIsInPlay)
{
    // The second argument of SyncTargetMarker says whether the round is in play. The line is shown
    // only when that holds and there is a target.
    OverlayWorld world;
    Element& layer = world.stage.Named("target-layer");
    const auto two = Decimal::Parse("2.00");

    world.overlay.SyncTargetMarker(two, true);
    EXPECT_TRUE(layer.HasClass("is-shown"));
    EXPECT_FLOAT_EQ(InlineTop(world.stage.Named("target-line")), world.overlay.Curve().ProjectY(2.0));
    EXPECT_FLOAT_EQ(InlineTop(world.stage.Named("target-row")), world.overlay.Curve().ProjectY(2.0));
    EXPECT_EQ(dynamic_cast<Label&>(world.stage.Named("target-caption")).Text(), "OUT AT 2.00x");

    // The scale zooms out while the round runs: each axis layout moves the line with it.
    world.FlyTo(8000);
    // If the scale had stayed at 2.0 the line would not have had to move, and the next check would
    // prove nothing.
    ASSERT_GT(world.overlay.Curve().TopMultiple(), 2.0);
    EXPECT_FLOAT_EQ(InlineTop(world.stage.Named("target-line")), world.overlay.Curve().ProjectY(2.0));

    world.overlay.HideTargetMarker();
    EXPECT_FALSE(layer.HasClass("is-shown"));
    world.overlay.UpdateGrid(Decimal::Parse("4.95"));
    EXPECT_FALSE(layer.HasClass("is-shown")) << "the crash's axis layout does not bring it back";

    world.overlay.SyncTargetMarker(two, false);
    EXPECT_FALSE(layer.HasClass("is-shown")) << "out of play";
    // Shown again first, so that the missing target is what hides it on the next call.
    world.overlay.SyncTargetMarker(two, true);
    world.overlay.SyncTargetMarker(std::nullopt, true);
    EXPECT_FALSE(layer.HasClass("is-shown")) << "a manual slip draws no line";
}

// A cash-out adds two children to the host, a line and a row holding its label, so two cash-outs
// make four. Markers pile up until ClearMarkers empties the host.
TEST(CrashPlotOverlayMarkers, MarkEachCashOutUntilCleared)
{
    OverlayWorld world;
    world.FlyTo(3000);
    world.overlay.PlaceMarker(Decimal::Parse("1.82"));
    Element& markers = world.stage.Named("markers");
    ASSERT_EQ(markers.ChildCount(), 2u);
    const Element* line = markers.ChildAt(0);
    const Element* row = markers.ChildAt(1);
    EXPECT_TRUE(line->HasClass("crash__marker") && line->HasClass("crash__marker--h"));
    EXPECT_TRUE(row->HasClass("crash__marker-row"));
    EXPECT_FLOAT_EQ(InlineTop(*line), world.overlay.Curve().ProjectY(1.82));
    EXPECT_FLOAT_EQ(InlineTop(*row), world.overlay.Curve().ProjectY(1.82));
    ASSERT_EQ(row->ChildCount(), 1u);
    const auto* label = dynamic_cast<const Label*>(row->ChildAt(0));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->Text(), "you 1.82x");
    EXPECT_TRUE(label->HasClass("crash__marker-label"));

    world.overlay.PlaceMarker(Decimal::Parse("2.5"));
    EXPECT_EQ(markers.ChildCount(), 4u);
    world.overlay.ClearMarkers();
    EXPECT_EQ(markers.ChildCount(), 0u);
}

// A layout that insets the curve (and the plane) inside the plot, with the grid, the target layer
// and the markers covering the whole plot: every line still meets the curve's own scale.
TEST(CrashPlotOverlayInset, LinesMeetTheCurveOnScreen)
{
    // The curve's host now starts 18 px below the top of the grid, so a position on the curve's
    // scale has to be shifted before it fits the grid, the target layer or the markers.
    OverlayWorld world("#curve-host, #plane-host { left: 14px; top: 18px; right: 14px; bottom: 16px; }");
    world.stage.Settle();
    world.FlyTo(6000);
    world.overlay.SyncTargetMarker(Decimal::Parse("2.50"), true);
    world.overlay.PlaceMarker(Decimal::Parse("1.90"));
    world.overlay.UpdateGrid();
    world.stage.Settle();
    const auto& curve = world.overlay.Curve();
    // ProjectY counts from the top of the curve's content box. The box's origin is added and the
    // point taken to screen coordinates, where elements with different parents can be compared.
    const auto onScreen = [&](double m) {
        const auto box = curve.ContentRect();
        return curve.LocalToWorld({box.X, box.Y + curve.ProjectY(m)}).Y;
    };
    // Without a real inset, a missing shift would go unnoticed and the checks below would pass
    // anyway.
    ASSERT_GT(std::abs(world.stage.Named("grid").WorldBound().Y - curve.WorldBound().Y), 10.0f)
        << "the fixture insets the curve";
    EXPECT_NEAR(world.stage.Named("target-line").WorldBound().Y, onScreen(2.5), 0.01);
    EXPECT_NEAR(world.stage.Named("markers").ChildAt(0)->WorldBound().Y, onScreen(1.9), 0.01);
    Element& grid = world.stage.Named("grid");
    for (int i = 0; i < CrashPlotOverlay::GridLineCount; ++i)
        EXPECT_NEAR(grid.ChildAt(static_cast<std::size_t>(2 * i))->WorldBound().Y,
                    onScreen(CrashPlotOverlay::AxisTickValue(i, curve.TopMultiple(), std::nullopt)), 0.01)
            << i;
    // The plane's host is inset together with the curve's, so the plane has to meet the head on
    // both axes.
    const Vec2 plane = PlaneCentreOnScreenOf(*world.overlay.Plane());
    const auto box = curve.ContentRect();
    const Vec2 head = curve.LocalToWorld({box.X + curve.HeadPosition().X, box.Y + curve.HeadPosition().Y});
    EXPECT_NEAR(plane.X, head.X, 0.01);
    EXPECT_NEAR(plane.Y, head.Y, 0.01);
}

// ---- Plane ----

// A point in the curve's content coordinates, on screen.
Vec2 CurvePointOnScreen(const CrashCurveElement& curve, Vec2 p)
{
    const auto box = curve.ContentRect();
    return curve.LocalToWorld({box.X + p.X, box.Y + p.Y});
}

TEST(CrashPlotOverlayPlane, RestsInTheBottomLeftCorner)
{
    OverlayWorld world;
    world.overlay.ParkPlane();
    world.stage.Settle();
    const auto& plane = *world.overlay.Plane();
    // The top-left radius serves as the plane's half-size, so a centre that far from the left edge
    // and the floor keeps the body against the corner. With a half-size of 20 and a plot 300 high,
    // say, it rests at (20, 280).
    const float half = plane.Resolved().BorderTopLeftRadius();
    const float height = world.overlay.Curve().ContentRect().Height;
    EXPECT_TRUE(plane.Flying());
    EXPECT_FLOAT_EQ(world.overlay.PlaneAt().X, half);
    EXPECT_FLOAT_EQ(world.overlay.PlaneAt().Y, height - half);
    const Vec2 at = PlaneCentreOnScreenOf(plane);
    const Vec2 want = CurvePointOnScreen(world.overlay.Curve(), world.overlay.PlaneAt());
    EXPECT_NEAR(at.X, want.X, 0.01);
    EXPECT_NEAR(at.Y, want.Y, 0.01);

    // Parked again where it rests: nothing to redraw.
    world.overlay.Plane()->ClearRepaintDirty();
    world.overlay.ParkPlane();
    EXPECT_FALSE(world.overlay.Plane()->IsRepaintDirty());
}

// Checks the position twice: as the overlay reports it, which must be exactly the head, and as the
// layout places it, within a hundredth of a pixel.
TEST(CrashPlotOverlayPlane, RidesTheHeadInABoxOfItsOwn)
{
    OverlayWorld world;
    world.FlyTo(5000);
    world.stage.Settle();
    const auto& plane = *world.overlay.Plane();
    const Vec2 head = world.overlay.Curve().HeadPosition();
    EXPECT_EQ(world.overlay.PlaneAt().X, head.X);
    EXPECT_EQ(world.overlay.PlaneAt().Y, head.Y);
    const Vec2 at = PlaneCentreOnScreenOf(plane);
    const Vec2 want = CurvePointOnScreen(world.overlay.Curve(), head);
    EXPECT_NEAR(at.X, want.X, 0.01);
    EXPECT_NEAR(at.Y, want.Y, 0.01);
    // A plot-sized plane re-rasterised the whole plot on every tick.
    const auto plot = world.overlay.Curve().Layout();
    // The area, not the width alone, is what a repaint costs, so the plane's box must stay under a
    // tenth of the plot's.
    EXPECT_LT(plane.Layout().Width * plane.Layout().Height, 0.1f * plot.Width * plot.Height);
}

// The plane's box is moved along with the head, so whatever it paints has to fit in that box at
// its flying angle, the wake and glow included.
TEST(CrashPlotOverlayPlane, DrawsInsideItsOwnBox)
{
    OverlayWorld world;
    world.FlyTo(4000);
    world.stage.Settle();
    auto& plane = *world.overlay.Plane();
    const auto list = CrashTest::Record(plane);
    ASSERT_FALSE(list.Commands.empty());
    const auto box = plane.LocalBound();
    for (const auto& command : list.Commands)
        for (const auto& s : command.Path) {
            // For an arc, P0 is taken as the centre, so the radius is added on each side. Other
            // path steps are checked by the point alone, with half a pixel of slack.
            const float r = s.Verb == Platform::Ui::PathVerb::Arc ? s.Radius : 0.0f;
            EXPECT_GE(s.P0.X - r, box.X - 0.5f);
            EXPECT_GE(s.P0.Y - r, box.Y - 0.5f);
            EXPECT_LE(s.P0.X + r, box.Right() + 0.5f) << "the wake or glow runs past the plane's box";
            EXPECT_LE(s.P0.Y + r, box.Bottom() + 0.5f) << "the wake or glow runs past the plane's box";
        }
}

TEST(CrashPlotOverlayPlane, PointsAlongTheCurveNotItsHundredthSteps)
{
    OverlayWorld world;
    auto& curve = world.overlay.Curve();
    const auto box = curve.ContentRect();
    // Two measures over the same flight. The first is what the overlay shows; the second is what
    // it would show if it took the direction from the head's last move.
    float steepestTurn = 0;     // the plane's largest change of heading from one tick to the next
    float steepestStepTurn = 0; // the same for a heading taken from the head's own moves
    std::optional<float> lastHeading, lastStep;
    Vec2 last{};
    for (double ms = kTickMs; ms <= 3000; ms += kTickMs) {
        curve.Push(static_cast<float>(ms), CrashCurve::MultiplierAt(ms).ToDouble());
        world.overlay.RidePlane();
        const Vec2 head = curve.HeadPosition();
        // The first second is left out, and so is a tick on which the head stood still, since no
        // move means no direction.
        if (ms > 1000 && (head.X != last.X || head.Y != last.Y)) {
            const float heading = world.overlay.PlaneHeading();
            // Screen y grows downwards, so a climb gives a negative angle. The factor turns
            // radians into degrees.
            const float step = std::atan2(head.Y - last.Y, head.X - last.X) * 57.29578f;
            if (lastHeading) steepestTurn = std::max(steepestTurn, std::abs(heading - *lastHeading));
            if (lastStep) steepestStepTurn = std::max(steepestStepTurn, std::abs(step - *lastStep));
            lastHeading = heading;
            lastStep = step;
            // The tangent of the continuous curve on the current scale, over its last stretch.
            const double from = ms - 120;
            // Both ends are projected on the scale as it is after this push. A head position kept
            // from an earlier tick would belong to an older scale and mix the zoom into the slope.
            const float dx = curve.ProjectX(static_cast<float>(ms), box.Width) -
                             curve.ProjectX(static_cast<float>(from), box.Width);
            const float dy = curve.ProjectY(CrashCurve::ContinuousMultiplierAt(ms)) -
                             curve.ProjectY(CrashCurve::ContinuousMultiplierAt(from));
            EXPECT_NEAR(heading, std::atan2(dy, dx) * 57.29578f, 0.5f) << "at " << ms << " ms";
            EXPECT_LT(heading, 0.0f) << "the nose points up the climb";
        }
        // Updated on skipped ticks too, so a step always spans a single tick.
        last = head;
    }
    // The fixture is one where the head's own steps swing the plane between level and steep.
    ASSERT_GT(steepestStepTurn, 20.0f);
    // The flight turns the step-based heading by more than 20 degrees somewhere; the plane itself
    // has to stay below 3 on the same ticks.
    EXPECT_LT(steepestTurn, 3.0f) << "only the scale's zoom turns it, a little";
}

TEST(CrashPlotOverlayPlane, WithoutASizeRestsHiddenAndBurstsNothing)
{
    // Two classes in the selector outweigh a rule with one, so the half-size is zero whatever a
    // one-class rule for the plane says.
    OverlayWorld world(".crash__plane.crash__plane--rider { border-top-left-radius: 0; }");
    // Shown first, so that ParkPlane has to hide it; a plane that was never shown would pass
    // without that.
    world.overlay.Plane()->Show();
    world.overlay.ParkPlane();
    EXPECT_FALSE(world.overlay.Plane()->Flying());
    world.overlay.BurstAtPlane(100, 100, HeatTier::Max);
    EXPECT_TRUE(world.Sparks().empty());
}

// ---- Bust sparks ----

struct SparkRow
{
    const char* Why;
    HeatTier Tier;
    std::size_t Count;
    const char* Extra; // the tier's class, empty for none
};

class CrashBustSparks : public ::testing::TestWithParam<SparkRow>
{
};

// Follows one burst through its life: placed, sent off, in flight, still there just before its
// time, gone just after. The steps depend on the clock, so an extra update in between would shift
// the later checks.
TEST_P(CrashBustSparks, FlyOutAndGo)
{
    const SparkRow& row = GetParam();
    OverlayWorld world;
    const auto ladder =
        std::make_shared<Client::Feel::CelebrationLadder>(nullptr, nullptr, world.stage.motion, 3);
    // Given again with a ladder, whose hold time for the tier is part of how long the sparks live.
    world.overlay.SetMotion(world.stage.motion, ladder);
    world.FlyTo(4000);
    world.stage.Settle();
    world.overlay.BustPlane(row.Tier);
    EXPECT_FALSE(world.overlay.Plane()->Flying()) << "the plane is gone at the bust";

    auto sparks = world.Sparks();
    ASSERT_EQ(sparks.size(), row.Count);
    // A spark travels between 0.55 and 1 times this reach. With a half-size of 20, say, the reach
    // is 100 and the sparks end 55 to 100 px from the burst.
    const float reach = 5.0f * world.overlay.Plane()->Resolved().BorderTopLeftRadius();
    for (Element* spark : sparks) {
        EXPECT_TRUE(spark->HasClass("spark--bust"));
        // At most one tier class may be present. For the low tier Extra is empty and equals none
        // of the three names, so all of them must be missing.
        for (const char* tier : {"spark--bust-mid", "spark--bust-high", "spark--bust-max"})
            EXPECT_EQ(spark->HasClass(tier), std::string(row.Extra) == tier) << tier;
        EXPECT_EQ(spark->Picking(), Platform::Ui::PickingMode::Ignore);
    }
    // The first update styles each spark where it starts; the next one sends it on its way.
    world.stage.screen.UpdateAt(world.stage.nowMs);
    // A transition needs a styled starting value. If the end state were set in the same update
    // that first styles the spark, it would appear at its end with nothing to animate from.
    for (Element* spark : sparks)
        EXPECT_FALSE(spark->HasClass("is-spent")) << "not before it was styled at the burst";
    world.stage.screen.UpdateAt(world.stage.nowMs);
    for (Element* spark : sparks) {
        EXPECT_TRUE(spark->HasClass("is-spent"));
        // The inline translation is the end of the journey, set at once; the resolved one, read
        // further down, is how far the transition has come.
        const float d = std::hypot(InlineLength(*spark, Platform::Ui::PropertyId::TranslateX),
                                   InlineLength(*spark, Platform::Ui::PropertyId::TranslateY));
        EXPECT_GE(d, 0.55f * reach - 0.01f);
        EXPECT_LE(d, reach + 0.01f);
    }
    // A few frames on, every spark is in flight: part of the way out and fading, not spent at once.
    world.stage.Advance(4 * kTickMs);
    for (Element* spark : sparks) {
        const auto style = spark->Resolved();
        const float opacity = style.Opacity();
        EXPECT_GT(opacity, 0.05f);
        EXPECT_LT(opacity, 0.999f);
        const float travelled = std::hypot(style.Translate().X, style.Translate().Y);
        const float target = std::hypot(InlineLength(*spark, Platform::Ui::PropertyId::TranslateX),
                                        InlineLength(*spark, Platform::Ui::PropertyId::TranslateY));
        // Half a pixel from either end is enough to tell a moving spark from one that has not
        // started or has already arrived.
        EXPECT_GT(travelled, 0.5f);
        EXPECT_LT(travelled, target - 0.5f);
    }
    // Each spark sits near its own slice of the circle: they spread all round.
    int up = 0;
    for (Element* spark : sparks)
        up += InlineLength(*spark, Platform::Ui::PropertyId::TranslateY) < 0 ? 1 : 0;
    // A negative y goes up. Requiring some but not all to do so rejects a burst thrown into one
    // half only.
    EXPECT_GT(up, 0);
    EXPECT_LT(up, static_cast<int>(row.Count));

    // The hold of the tier plus the normal transition length, counted from the burst.
    const auto life = static_cast<int64_t>(ladder->HoldMs(row.Tier) + world.stage.motion->NormalMs());
    // Four ticks have passed already, so this stops at 4 - 6 = 2 ticks before the end of life. The
    // three ticks that follow go one tick beyond it.
    world.stage.Advance(life - 6 * kTickMs);
    EXPECT_EQ(world.Sparks().size(), row.Count) << "still flying before their time";
    world.stage.Advance(3 * kTickMs);
    EXPECT_TRUE(world.Sparks().empty());
}

INSTANTIATE_TEST_SUITE_P(Table, CrashBustSparks,
                         ::testing::Values(SparkRow{"low", HeatTier::Low, 10, ""},
                                           SparkRow{"mid", HeatTier::Mid, 16, "spark--bust-mid"},
                                           SparkRow{"high", HeatTier::High, 28, "spark--bust-high"},
                                           SparkRow{"max as at 25x", HeatTier::Max, 44, "spark--bust-max"}),
                         TestNames::From(&SparkRow::Why));

TEST(CrashBustSparksAt, LeaveFromTheHeadWhereThePlaneBurst)
{
    OverlayWorld world;
    world.FlyTo(4000);
    world.stage.Settle();
    // Taken before the bust, so the expected point cannot be changed by what the bust does.
    const Vec2 head = CurvePointOnScreen(world.overlay.Curve(), world.overlay.Curve().HeadPosition());
    world.overlay.BustPlane(HeatTier::Low);
    world.stage.Settle();
    const auto sparks = world.Sparks();
    ASSERT_FALSE(sparks.empty());
    // Before its translation a spark is centred on the burst point (its margins centre it).
    Element& host = world.stage.Named("plane-host");
    // A spark's layout is relative to its host, so the host's origin on screen is added. The
    // layout leaves the translation out, which is why the start can still be read after the spark
    // was sent off.
    const Vec2 hostOrigin = host.LocalToWorld({0, 0});
    EXPECT_NEAR(hostOrigin.X + sparks[0]->Layout().X + sparks[0]->Layout().Width * 0.5f, head.X, 0.5f);
    EXPECT_NEAR(hostOrigin.Y + sparks[0]->Layout().Y + sparks[0]->Layout().Height * 0.5f, head.Y, 0.5f);
}

TEST(CrashBustSparksAt, NeedTheTokensAndAFlyingPlane)
{
    OverlayWorld world;
    world.overlay.SetMotion(nullptr);
    // Called directly and not through BustPlane, so that the plane's state plays no part and the
    // missing tokens are the only reason for no sparks.
    world.overlay.BurstAtPlane(50, 50, HeatTier::High);
    EXPECT_TRUE(world.Sparks().empty()) << "no tokens";
    // The tokens are put back, so in the second half only the hidden plane can hold the sparks
    // back.
    world.overlay.SetMotion(world.stage.motion);
    world.overlay.Plane()->Hide();
    world.overlay.BustPlane(HeatTier::High);
    EXPECT_TRUE(world.Sparks().empty()) << "a hidden plane does not burst";
}

// ---- Cabinet heat and the repaint pump ----

struct HeatRow
{
    const char* Why;
    HeatTier Tier;
    // Hidden and lit are separate: the high tier shows the glow without lighting it, and only the
    // max tier does both.
    bool GlowHidden;
    bool GlowLit;
};

class CrashCabinetHeat : public ::testing::TestWithParam<HeatRow>
{
};

TEST_P(CrashCabinetHeat, GlowsOnlyWhenHot)
{
    const HeatRow& row = GetParam();
    OverlayWorld world;
    // Busted beforehand, so that SetMachineHeat has to clear the crash look as well as set the
    // tier.
    world.overlay.MachineBusted();
    world.overlay.SetMachineHeat(row.Tier);
    const auto& bezel = *world.overlay.Bezel();
    EXPECT_FALSE(bezel.HasClass("is-busted"));
    EXPECT_TRUE(bezel.HasClass(Client::Feel::MultiplierHeat::ClassOf(row.Tier)));
    EXPECT_EQ(world.overlay.CabinetGlow()->Hidden(), row.GlowHidden);
    EXPECT_EQ(world.overlay.CabinetGlow()->Lit(), row.GlowLit);

    world.overlay.MachineBusted();
    EXPECT_TRUE(bezel.HasClass("is-busted"));
    // The bust puts the glow out from any tier, including max, where it was both shown and lit.
    EXPECT_TRUE(world.overlay.CabinetGlow()->Hidden());
    EXPECT_FALSE(world.overlay.CabinetGlow()->Lit());
}

INSTANTIATE_TEST_SUITE_P(Table, CrashCabinetHeat,
                         ::testing::Values(HeatRow{"low", HeatTier::Low, true, false},
                                           HeatRow{"mid", HeatTier::Mid, true, false},
                                           HeatRow{"high shows the glow unlit", HeatTier::High, false, false},
                                           HeatRow{"max lights it", HeatTier::Max, false, true}),
                         TestNames::From(&HeatRow::Why));

TEST(CrashPlotOverlayHeat, ApplyHeatRetunesEveryPart)
{
    OverlayWorld world;
    world.overlay.ApplyHeat(HeatTier::High);
    // These parts were built with the low class, so checking that it is gone shows that tiers
    // replace each other and do not pile up.
    for (Element* part :
         {static_cast<Element*>(&world.overlay.Curve()), static_cast<Element*>(world.overlay.Sky()),
          static_cast<Element*>(world.overlay.Plane()), static_cast<Element*>(world.overlay.Bezel())}) {
        EXPECT_TRUE(part->HasClass("mult--high")) << part->TypeName();
        EXPECT_FALSE(part->HasClass("mult--low")) << part->TypeName();
    }
    // The parallax takes its heat as a speed, not as a class.
    EXPECT_FLOAT_EQ(world.overlay.Parallax()->Speed(), 3.0f);
}

TEST(CrashPlotOverlayPump, RepaintsThroughTheSlowestTransitionThenStops)
{
    OverlayWorld world;
    // The length below is read from the tokens, so they have to be resolved first.
    ASSERT_TRUE(world.stage.motion->IsResolved());
    const auto lengthMs =
        static_cast<int64_t>(std::max(world.stage.motion->SlowMs(), world.stage.motion->NormalMs()));
    world.overlay.PumpRepaint();
    int64_t pumped = 0;
    // Runs five ticks past the transition to see the pump stop. With a length of 400 ms, say, the
    // last repaint has to be asked for between 400 and 432 ms, and the loop goes on to 480.
    for (int64_t t = 0; t < lengthMs + 5 * kTickMs; t += kTickMs) {
        // Cleared before each frame, so a mark found afterwards was made in that frame and is not
        // left over from an earlier one.
        world.overlay.Sky()->ClearRepaintDirty();
        world.overlay.Bezel()->ClearRepaintDirty();
        world.stage.Advance(kTickMs);
        const bool asked = world.overlay.Sky()->IsRepaintDirty() && world.overlay.Bezel()->IsRepaintDirty();
        // Keeps the latest frame on which both parts were asked to repaint. Settling does not move
        // the clock, so the pump started at 0 and this time can be compared with the length
        // directly.
        if (asked) pumped = world.stage.nowMs;
    }
    EXPECT_FALSE(world.overlay.IsPumping());
    EXPECT_GE(pumped, lengthMs) << "the pump ran through the slow transition";
    EXPECT_LE(pumped, lengthMs + 2 * kTickMs) << "and stopped after it";
}

} // namespace
} // namespace Casino::Games::Crash
