/*
 * Checks the slot glyphs at three levels: as recorded shapes, as drawings bound to elements, and
 * as pixels. The shape tests draw a mark into a list and compare its fills, strokes and outermost
 * points in fractions of the square, so they need no element or layout. The binding tests lay an
 * element out first, then paint, record and lay out again, because the size a glyph writes on its
 * label shows only after the next layout. The last part replays the same drawing through cairo and
 * measures how much of the square is inked, with an optional picture sheet.
 */
#include "Games/SlotsBatch/SlotsBatchSymbolArt.h"

#include "GameArt/ArtTestKit.h"
#include "Games/SlotsLantern/SlotsGlyphKit.h"
#include "Platform/Paint/DrawListRasterizer.h"
#include "Platform/Paint/Surface.h"
#include "Platform/Ui/Controls/Label.h"
#include "Platform/Ui/Tree/Painter2D.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cairo.h>
#include <cmath>
#include <cstdlib>
#include <numbers>
#include <string>
#include <vector>

namespace Casino::Games::SlotsBatch {
namespace {

using Platform::Ui::DrawList;
using Platform::Ui::PathVerb;
using Platform::Ui::Vec2;
using SlotsLantern::Testing::Extent;
using SlotsLantern::Testing::Kinds;
using SlotsLantern::Testing::Reach;
using Testing::PaintWorld;
using Wheels::WheelMarkMap;

// The side used for the shape tests. Dividing a recorded point by it turns pixels into the
// fractions in which the tables are written.
constexpr float kBox = 120.0f;

// The glyph as the binding draws it: one colour, lines a twelfth of the side, round ends.
DrawList DrawnGlyph(SlotsBatchMark mark, float side = kBox, Vec2 origin = {})
{
    DrawList list;
    Platform::Ui::Painter2D painter(list);
    painter.SetLineWidth(side / 12);
    painter.SetLineCap(Platform::Ui::LineCap::Round);
    painter.SetLineJoin(Platform::Ui::LineJoin::Round);
    // The map places fractions of the square at the origin and scales them by the side, so the
    // same drawing code serves any place and size.
    SlotsBatchSymbolArt::Draw(painter, WheelMarkMap{origin.X, origin.Y, side}, side, mark);
    return list;
}

// Every point the glyph's paths name, in fractions of the box.
Extent Points(const DrawList& list)
{
    // No origin is subtracted, so the result is right only for a glyph drawn at the default origin
    // and at kBox.
    const Extent px = Reach(list);
    return {px.Left / kBox, px.Top / kBox, px.Right / kBox, px.Bottom / kBox};
}

// What one mark must draw. Kinds has one letter for each draw command, F for a fill and S for a
// stroke, so a shape added, dropped or moved in the order changes the string.
struct GlyphRow
{
    SlotsBatchMark Mark;
    // Fills and strokes in painting order.
    const char* Kinds;
    // The outermost points the glyph's shapes name.
    Extent Points;
};

class SlotsBatchGlyphs : public ::testing::TestWithParam<GlyphRow>
{
};

TEST_P(SlotsBatchGlyphs, DrawTheirShapesInOrderWithinTheSquare)
{
    const GlyphRow& row = GetParam();
    const DrawList list = DrawnGlyph(row.Mark);
    EXPECT_EQ(Kinds(list), row.Kinds);
    const Extent extent = Points(list);
    // The tolerance of 0.001 is 0.12 px in the 120 px box, fine enough to notice a changed
    // coordinate of a hundredth, which is 1.2 px.
    EXPECT_NEAR(extent.Left, row.Points.Left, 1e-3f);
    EXPECT_NEAR(extent.Top, row.Points.Top, 1e-3f);
    EXPECT_NEAR(extent.Right, row.Points.Right, 1e-3f);
    EXPECT_NEAR(extent.Bottom, row.Points.Bottom, 1e-3f);
    // This looks at the points that the paths name; the width of the pen around them is not
    // counted.
    EXPECT_TRUE(extent.Left >= 0 && extent.Top >= 0 && extent.Right <= 1 && extent.Bottom <= 1)
        << "inside the glyph square";
}

// Extents from the shapes' own numbers: a leaf's handles sit 0.28 of its length beside its
// midpoint, a hexagon's side vertices 0.44 cos 30 beside its centre.
INSTANTIATE_TEST_SUITE_P(
    SlotsBatchMarks, SlotsBatchGlyphs,
    ::testing::Values(GlyphRow{SlotsBatchMark::Bolt, "F", {0.22f, 0.04f, 0.78f, 0.96f}},
                      GlyphRow{SlotsBatchMark::DoubleSeven, "SSSS", {0.04f, 0.16f, 0.94f, 0.88f}},
                      GlyphRow{SlotsBatchMark::Seven, "SS", {0.18f, 0.16f, 0.82f, 0.88f}},
                      GlyphRow{SlotsBatchMark::Coil, "SSSSSSS", {0.02f, 0.18f, 0.98f, 0.66f}},
                      GlyphRow{SlotsBatchMark::Battery, "FSF", {0.18f, 0.08f, 0.82f, 0.94f}},
                      GlyphRow{SlotsBatchMark::Spark, "FF", {0.02f, 0.06f, 0.93f, 0.9f}},
                      GlyphRow{SlotsBatchMark::Fuse, "FFSS", {0.04f, 0.28f, 0.96f, 0.72f}},
                      GlyphRow{SlotsBatchMark::Rupee, "SSSS", {0.22f, 0.14f, 0.82f, 0.94f}},
                      GlyphRow{SlotsBatchMark::Melon, "SSFFF", {0.06f, 0.32f, 0.94f, 0.9f}},
                      GlyphRow{SlotsBatchMark::Pomegranate, "FSSS", {0.18f, 0.04f, 0.82f, 0.94f}},
                      GlyphRow{SlotsBatchMark::Orange, "SSSSSSSF", {0.14f, 0.0764f, 0.92f, 0.9f}},
                      GlyphRow{SlotsBatchMark::Guava, "SSFF", {0.18f, 0.0564f, 0.82f, 0.92f}},
                      GlyphRow{SlotsBatchMark::Banana, "FS", {0.16f, 0.08f, 0.9f, 0.92f}},
                      GlyphRow{SlotsBatchMark::Mango, "FSF", {0.1f, 0.0168f, 0.92f, 0.96f}},
                      GlyphRow{SlotsBatchMark::Crown, "FF", {0.06f, 0.16f, 0.94f, 0.94f}},
                      GlyphRow{SlotsBatchMark::Ruby, "F", {0.2f, 0.06f, 0.8f, 0.94f}},
                      GlyphRow{SlotsBatchMark::Diamond, "SSSSSS", {0.08f, 0.24f, 0.92f, 0.92f}},
                      GlyphRow{SlotsBatchMark::Emerald, "SS", {0.1f, 0.12f, 0.9f, 0.88f}},
                      GlyphRow{SlotsBatchMark::Sapphire, "F", {0.1189f, 0.06f, 0.8811f, 0.94f}},
                      GlyphRow{SlotsBatchMark::Pearl, "SS", {0.16f, 0.16f, 0.84f, 0.84f}},
                      GlyphRow{SlotsBatchMark::Amber, "FF", {0.1f, 0.28f, 0.9f, 0.88f}},
                      GlyphRow{SlotsBatchMark::Trophy, "FSSFF", {0.1f, 0.1f, 0.9f, 0.92f}},
                      GlyphRow{SlotsBatchMark::Sixer, "SS", {0.22f, 0.12f, 0.74f, 0.9f}},
                      GlyphRow{SlotsBatchMark::Bat, "FS", {0.31f, 0.08f, 0.76f, 0.98f}},
                      GlyphRow{SlotsBatchMark::Helmet, "FFSSSS", {0.14f, 0.18f, 0.98f, 0.86f}},
                      GlyphRow{SlotsBatchMark::Ball, "SSSSS", {0.14f, 0.14f, 0.86f, 0.86f}},
                      GlyphRow{SlotsBatchMark::Stumps, "FFFFF", {0.16f, 0.18f, 0.84f, 0.94f}},
                      // The glove carries a thumb.
                      GlyphRow{SlotsBatchMark::Gloves, "SSSSF", {0.04f, 0.16f, 0.86f, 0.94f}},
                      GlyphRow{SlotsBatchMark::Rocket, "FFFS", {0.16f, 0.04f, 0.84f, 0.96f}},
                      GlyphRow{SlotsBatchMark::Anar, "FSSSFFF", {0.1f, 0.02f, 0.9f, 0.94f}},
                      GlyphRow{SlotsBatchMark::Chakra, "SSSSSSS", {0.14f, 0.14f, 0.86f, 0.86f}},
                      GlyphRow{SlotsBatchMark::Phuljhari, "SSSSSSSF", {0.14f, 0.0895f, 0.8905f, 0.94f}},
                      GlyphRow{SlotsBatchMark::Laddu, "SFFFFF", {0.14f, 0.18f, 0.86f, 0.9f}},
                      GlyphRow{SlotsBatchMark::Diya, "FF", {0.12f, 0.08f, 0.88f, 0.86f}},
                      GlyphRow{SlotsBatchMark::Cracker, "SFSF", {0.32f, 0.01f, 0.89f, 0.92f}},
                      GlyphRow{SlotsBatchMark::Group, "FFF", {0.04f, 0.4f, 0.96f, 0.72f}},
                      GlyphRow{SlotsBatchMark::Sum, "S", {0.2f, 0.14f, 0.8f, 0.86f}},
                      GlyphRow{SlotsBatchMark::Unknown, "SS", {0.16f, 0.16f, 0.84f, 0.84f}}));

TEST(SlotsBatchGlyphDetails, NoneAndValuesOutsideTheMarksDrawNothing)
{
    // 0 is None. The table above lists 38 marks, and 39 is tried as the value just past them, so a
    // mark added at 39 would draw something and this number would have to move on.
    for (const int value : {0, -1, 39, 1000})
        EXPECT_TRUE(DrawnGlyph(static_cast<SlotsBatchMark>(value)).IsEmpty()) << value;
}

TEST(SlotsBatchGlyphDetails, DoubleSevenIsTwoWholeSevensEachFourTenthsWide)
{
    const DrawList double7 = DrawnGlyph(SlotsBatchMark::DoubleSeven);
    ASSERT_EQ(double7.Commands.size(), 4u);
    // Each seven is 0.4 wide, so they fill 0.04 to 0.44 and 0.54 to 0.94 with a gap of 0.1, which
    // agrees with the pair's extents in the table.
    const std::array<float, 2> lefts{0.04f, 0.54f};
    for (std::size_t i = 0; i < lefts.size(); ++i) {
        DrawList one;
        // Each seven takes two strokes, so commands 0 and 1 are the left one and 2 and 3 the
        // right. Copying a pair into its own list lets Points measure one seven without the other.
        one.Commands.assign(double7.Commands.begin() + static_cast<std::ptrdiff_t>(2 * i),
                            double7.Commands.begin() + static_cast<std::ptrdiff_t>(2 * i + 2));
        const Extent seven = Points(one);
        EXPECT_NEAR(seven.Left, lefts[i], 1e-4f) << i;
        EXPECT_NEAR(seven.Right - seven.Left, 0.4f, 1e-4f) << i;
        EXPECT_NEAR(seven.Top, 0.16f, 1e-4f) << "the top bar";
        EXPECT_NEAR(seven.Bottom, 0.88f, 1e-4f) << "the foot";
    }
}

// Points that the extents cannot see: the turn of a spoke, the way a star's sides bow in, where
// a hexagon starts and how far a leaf bulges.
TEST(SlotsBatchGlyphDetails, ShapesBendAndTurnWhereTheyShould)
{
    // The value is 26 degrees in radians, about 0.454, as the standard sine and cosine expect.
    const float spokeDeg = 26 * std::numbers::pi_v<float> / 180;
    struct Row
    {
        SlotsBatchMark Mark;
        // Counts in painting order from 0: command 7 of the Orange is the fill that ends its
        // "SSSSSSSF", which is the leaf.
        std::size_t Command;
        // Counts the path's entries from 0, and entry 0 is the point where the path starts.
        std::size_t Segment;
        bool Handle; // the cubic's first handle, else the segment's point
        Vec2 Expected;
        const char* Why;
    };
    // Some worked values: the spoke ends near (0.806, 0.649), which is 0.5 + 0.34 x 0.899 and 0.5
    // + 0.34 x 0.438. The spark's centre is (0.44, 0.48), so its handle at (0.5, 0.36) lies 0.06
    // right of it and 0.12 above. The hexagon begins at 0.5 - 0.44 = 0.06.
    const Row rows[] = {
        {SlotsBatchMark::Chakra, 1, 0, false, {0.6f, 0.5f}, "the first spoke starts 0.1 out at 0 degrees"},
        {SlotsBatchMark::Chakra,
         1,
         1,
         false,
         {0.5f + 0.34f * std::cos(spokeDeg), 0.5f + 0.34f * std::sin(spokeDeg)},
         "and ends 0.34 out, 26 degrees on: a pinwheel"},
        {SlotsBatchMark::Spark,
         0,
         1,
         true,
         {0.5f, 0.36f},
         "the side bows in to (0.06, -0.12) off the centre"},
        {SlotsBatchMark::Sapphire, 0, 0, false, {0.5f, 0.06f}, "a vertex straight up"},
        {SlotsBatchMark::Orange, 7, 1, true, {0.8036f, 0.244f}, "the leaf bulges 0.28 of its length"},
        {SlotsBatchMark::Bolt, 0, 3, false, {0.4f, 0.96f}, "the bolt's lower tip"},
    };
    for (const Row& row : rows) {
        const DrawList list = DrawnGlyph(row.Mark);
        // Both sizes are asserted before they are used as indexes, so a glyph that lost a shape
        // fails here with its reason instead of reading past the end.
        ASSERT_GT(list.Commands.size(), row.Command) << row.Why;
        const auto& path = list.Commands[row.Command].Path;
        ASSERT_GT(path.size(), row.Segment) << row.Why;
        const auto& segment = path[row.Segment];
        // Only a cubic has handles. On a straight segment P0 is the point itself, and comparing it
        // as a handle would pass or fail for the wrong reason.
        if (row.Handle) {
            ASSERT_EQ(segment.Verb, PathVerb::CubicTo) << row.Why;
        }
        const Vec2 seen = segment.P0 * (1 / kBox);
        EXPECT_TRUE(Testing::Near(seen, row.Expected, 1e-3f))
            << row.Why << ": (" << seen.X << ", " << seen.Y << ")";
    }
}

// The sizes are chosen to tell the cases apart: the glyph's box of 64 x 48 differs from its 40 px
// font on both sides, so squaring is visible, and the wide box is larger still. The later rules
// override the first at equal weight, which lets "glyph--hot" change the colour.
constexpr std::string_view kCss = R"(
.glyph { position: absolute; font-size: 40px; width: 64px; height: 48px; color: #ff8000; }
.glyph--hot { color: #00ff80; }
.glyph--wide { width: 100px; height: 60px; }
.box { position: absolute; width: 40px; height: 30px; color: #ff8000; }
)";

// Looks at the element's own style, not at what the sheet gives it. That is how the tests tell a
// size written by the glyph's fitting from one that was there already.
bool HasInlineSize(const Platform::Ui::Element& element)
{
    return element.Style().Has(Platform::Ui::PropertyId::Width) ||
           element.Style().Has(Platform::Ui::PropertyId::Height);
}

TEST(SlotsBatchSymbolArtBinding, ANewLabelIsAGlyphOfItsFontSizeInItsOwnColour)
{
    PaintWorld world(kCss);
    // The empty class name in the middle must not keep the one after it from being added, which
    // the two class checks below confirm.
    auto label = world.Add(SlotsBatchSymbolArt::NewLabel(SlotsBatchMark::Ruby, {"glyph", "", "glyph--hot"}));
    world.Update();
    EXPECT_TRUE(label->HasClass("glyph"));
    EXPECT_TRUE(label->HasClass("glyph--hot"));
    EXPECT_EQ(label->Picking(), Platform::Ui::PickingMode::Ignore);
    EXPECT_EQ(SlotsBatchSymbolArt::BoundMark(*label), SlotsBatchMark::Ruby);
    EXPECT_FLOAT_EQ(label->Layout().Width, 40.0f) << "squared to its font size";
    EXPECT_FLOAT_EQ(label->Layout().Height, 40.0f);

    const DrawList list = PaintWorld::Record(*label);
    ASSERT_EQ(Kinds(list), "F");
    const auto& pen = list.Commands[0].State;
    // This is the colour of "glyph--hot", which replaces the orange of "glyph". Fill and stroke
    // must both take it, as some marks are drawn with fills, some with strokes and some with both.
    const auto hot = Platform::Ui::Color::Rgba8(0x00, 0xff, 0x80);
    EXPECT_TRUE(Testing::SameColour(pen.FillColor, hot)) << "the class's colour, not the art's";
    EXPECT_TRUE(Testing::SameColour(pen.StrokeColor, hot));
    EXPECT_FLOAT_EQ(pen.LineWidth, 40.0f / 12);
    EXPECT_EQ(pen.Cap, Platform::Ui::LineCap::Round);
    EXPECT_EQ(pen.Join, Platform::Ui::LineJoin::Round);
}

TEST(SlotsBatchSymbolArtBinding, ALabelLargerThanItsFontDrawsTheGlyphCentredThenIsSquared)
{
    PaintWorld world(kCss);
    auto label = world.Add(std::make_shared<Platform::Ui::Label>("SEVEN"));
    label->AddClass("glyph");
    label->AddClass("glyph--wide");
    world.Update();
    // A precondition: the fitting has not run yet, so the drawing recorded below is made in a box
    // larger than the glyph.
    ASSERT_FLOAT_EQ(label->Layout().Width, 100.0f);

    SlotsBatchSymbolArt::Paint(label.get(), SlotsBatchMark::Unknown);
    EXPECT_EQ(label->Text(), "") << "the glyph takes the text's place";
    const DrawList before = PaintWorld::Record(*label);
    ASSERT_EQ(Kinds(before), "SS");
    // The 40 px square sits 30 px in from the sides of the 100 x 60 box and 10 px from its top.
    EXPECT_TRUE(Testing::Near(before.Commands[0].Path[0].P0, {30 + 0.16f * 40, 10 + 0.16f * 40}));
    // The opposite corner in pixels: 30 + 33.6 = 63.6 across and 10 + 33.6 = 43.6 down. Together
    // with the first corner it fixes both the offset and the scale.
    EXPECT_TRUE(Testing::Near(before.Commands[0].Path[2].P0, {30 + 0.84f * 40, 10 + 0.84f * 40}));
    EXPECT_FLOAT_EQ(before.Commands[0].State.LineWidth, 40.0f / 12);

    // This layout applies the size that the fitting wrote. The box is then exactly the glyph's
    // square, so the centring offset of 30 and 10 drops to nothing and the corner lies at 6.4.
    world.Update();
    EXPECT_FLOAT_EQ(label->Layout().Width, 40.0f);
    EXPECT_FLOAT_EQ(label->Layout().Height, 40.0f);
    const DrawList after = PaintWorld::Record(*label);
    EXPECT_TRUE(Testing::Near(after.Commands[0].Path[0].P0, {0.16f * 40, 0.16f * 40}));
}

TEST(SlotsBatchSymbolArtBinding, FittingLeavesAWidthWithinHalfAPixelOfTheFontSize)
{
    struct Row
    {
        float Width;
        bool Written;
    };
    // Differences of 0.4, 0.6 and 0.6 px from the 40 px font: the first is within the half pixel
    // and is left alone, the other two are written. Both directions are covered, wider and
    // narrower.
    for (const Row row : {Row{40.4f, false}, Row{40.6f, true}, Row{39.4f, true}}) {
        // A new world for each row, so that a size written for one width cannot carry over to the
        // next.
        PaintWorld world(kCss);
        auto label = world.Add(std::make_shared<Platform::Ui::Label>());
        label->AddClass("glyph");
        // The width comes from a sheet on the label rather than from its own style. An inline
        // width found afterwards can then only have been written by the fitting.
        label->AddStyleSheet(Platform::Ui::StyleSheet::Parse(
            ".glyph { width: " + std::to_string(row.Width) + "px; height: 40px; }", "w.css"));
        world.Update();
        SlotsBatchSymbolArt::Paint(label.get(), SlotsBatchMark::Pearl);
        EXPECT_EQ(label->Style().Has(Platform::Ui::PropertyId::Width), row.Written) << row.Width;
        EXPECT_FALSE(label->Style().Has(Platform::Ui::PropertyId::Height)) << "the height is already 40";
        world.Update();
        EXPECT_NEAR(label->Layout().Width, row.Written ? 40.0f : row.Width, 1e-3f) << row.Width;
    }
}

TEST(SlotsBatchSymbolArtBinding, TheSameMarkAgainIsOneDrawingAndAnotherMarkReplacesIt)
{
    PaintWorld world(kCss);
    auto label = world.Add(SlotsBatchSymbolArt::NewLabel(SlotsBatchMark::Bolt, {"glyph"}));
    world.Update();
    // Cleared first, so that a dirty flag seen below must come from the Paint call and not from
    // the label's creation or layout.
    label->ClearRepaintDirty();
    SlotsBatchSymbolArt::Paint(label.get(), SlotsBatchMark::Bolt);
    EXPECT_TRUE(label->IsRepaintDirty()) << "asks for a repaint all the same";
    // If each call added another drawing, this would read "FF" and the two bolts would lie exactly
    // on top of each other, which is hard to spot by eye.
    EXPECT_EQ(Kinds(PaintWorld::Record(*label)), "F") << "one bolt, not two";

    SlotsBatchSymbolArt::Paint(label.get(), SlotsBatchMark::Sum);
    EXPECT_EQ(SlotsBatchSymbolArt::BoundMark(*label), SlotsBatchMark::Sum);
    EXPECT_EQ(Kinds(PaintWorld::Record(*label)), "S") << "the sigma alone: the bolt is gone";
    world.Update();
    EXPECT_FLOAT_EQ(label->Layout().Width, 40.0f) << "still squared";
}

TEST(SlotsBatchSymbolArtBinding, NoneClearsTheGlyphAndHandsTheSizeBackToTheSheet)
{
    PaintWorld world(kCss);
    auto label = world.Add(SlotsBatchSymbolArt::NewLabel(SlotsBatchMark::Crown, {"glyph"}));
    world.Update();
    // Confirms that a size was really written, as the check further down that None removes it
    // would otherwise prove nothing.
    ASSERT_TRUE(HasInlineSize(*label));
    ASSERT_FLOAT_EQ(label->Layout().Width, 40.0f);

    SlotsBatchSymbolArt::Paint(label.get(), SlotsBatchMark::None);
    EXPECT_EQ(SlotsBatchSymbolArt::BoundMark(*label), SlotsBatchMark::None);
    // The inline size must go together with the glyph. Left in place, it would keep overriding the
    // sheet, and the label would stay at 40 x 40 without a drawing.
    EXPECT_FALSE(HasInlineSize(*label));
    EXPECT_TRUE(PaintWorld::Record(*label).IsEmpty());
    world.Update();
    EXPECT_FLOAT_EQ(label->Layout().Width, 64.0f) << "the sheet's size again";
    EXPECT_FLOAT_EQ(label->Layout().Height, 48.0f);

    // Nothing is bound now: neither None nor Clear touches the label again.
    label->Style().SetWidth(Platform::Ui::Length::Px(50));
    // Cleared after the width is set, so that the flag below speaks only for the two calls under
    // test. The caller's own width of 50 must survive them, because the binding no longer owns the
    // size.
    label->ClearRepaintDirty();
    SlotsBatchSymbolArt::Paint(label.get(), SlotsBatchMark::None);
    SlotsBatchSymbolArt::Clear(label.get());
    EXPECT_FALSE(label->IsRepaintDirty());
    EXPECT_TRUE(label->Style().Has(Platform::Ui::PropertyId::Width));
    world.Update();
    EXPECT_FLOAT_EQ(label->Layout().Width, 50.0f) << "no fit handler is left behind";
    // A null element is accepted by both calls; the test has nothing more to check than that they
    // return.
    SlotsBatchSymbolArt::Paint(nullptr, SlotsBatchMark::Bolt);
    SlotsBatchSymbolArt::Clear(nullptr);
}

TEST(SlotsBatchSymbolArtBinding, AnElementThatIsNotALabelKeepsItsSizeAndDrawsAtItsSmallerSide)
{
    PaintWorld world(kCss);
    auto box = world.Add(std::make_shared<Platform::Ui::Element>());
    box->AddClass("box");
    world.Update();
    SlotsBatchSymbolArt::Paint(box.get(), SlotsBatchMark::Bolt);
    EXPECT_EQ(SlotsBatchSymbolArt::BoundMark(*box), SlotsBatchMark::Bolt);
    // The squaring is for labels, whose font size gives the side. A plain element has its layout
    // set by others, so the glyph adapts to the box instead.
    EXPECT_FALSE(HasInlineSize(*box));
    world.Update();
    EXPECT_FLOAT_EQ(box->Layout().Width, 40.0f);
    // The side is the smaller of 40 and 30, and the 10 px left over across are split evenly, which
    // gives the 5 px on the left. The tip then falls at (22.4, 1.2).
    const DrawList list = PaintWorld::Record(*box);
    ASSERT_EQ(Kinds(list), "F");
    // A 30 px square, 5 px in from the left of the 40 x 30 box: the bolt's top tip.
    EXPECT_TRUE(Testing::Near(list.Commands[0].Path[0].P0, {5 + 0.58f * 30, 0.04f * 30}));
}

TEST(SlotsBatchSymbolArtBinding, ABindingDoesNotOutliveItsElement)
{
    PaintWorld world(kCss);
    // A weak pointer watches the label without keeping it alive, so it can tell whether something
    // else does.
    std::weak_ptr<Platform::Ui::Label> gone;
    {
        auto label = world.Add(SlotsBatchSymbolArt::NewLabel(SlotsBatchMark::Diya, {"glyph"}));
        world.Update();
        ASSERT_FALSE(PaintWorld::Record(*label).IsEmpty());
        gone = label;
        // Drops the tree's hold on the label. The local pointer goes at the end of the block, so
        // any owner left after that could only be the binding or its handlers.
        label->RemoveFromHierarchy();
    }
    EXPECT_TRUE(gone.expired()) << "the glyph's binding keeps no hold on its label";
    // The next label may well be built where the old one was; it starts unbound all the same.
    auto next = world.Add(std::make_shared<Platform::Ui::Label>("DIYA"));
    next->AddClass("glyph");
    world.Update();
    // A binding remembered by address alone would show Diya here if the new label took the old
    // one's place in memory, and its text would be gone.
    EXPECT_EQ(SlotsBatchSymbolArt::BoundMark(*next), SlotsBatchMark::None);
    EXPECT_EQ(next->Text(), "DIYA");
    EXPECT_TRUE(PaintWorld::Record(*next).IsEmpty());
}

// Every glyph rasterised alone, in the pen the binding sets, at a reel cell's size and at a
// strip row's.
class GlyphRaster
{
public:
    // The order counts: Sheet places the entries by index at fixed offsets, so a larger size put
    // in a later place would run into its neighbour.
    static constexpr std::array<int, 3> kSides{56, 40, 20};

    // How much of a side x side square the glyph covers (pixels at least half inked).
    static float Coverage(SlotsBatchMark mark, int side)
    {
        Platform::Paint::Surface surface(side, side);
        surface.Clear();
        // The surface starts out clear and the ink is opaque white, so the alpha of a pixel is the
        // share of it that the glyph covers.
        Paint(surface, mark, side, {0, 0}, Platform::Ui::Color::White());
        int inked = 0;
        for (int y = 0; y < side; ++y)
            for (int x = 0; x < side; ++x)
                if (surface.ColorAt(x, y).A >= 0.5f) ++inked;
        // At 20 px there are 400 pixels, so a coverage of 0.1 means 40 inked ones.
        return static_cast<float>(inked) / static_cast<float>(side * side);
    }

    // All marks in rows of eight, each at the three sizes, light on a reel's dark glass.
    static Platform::Paint::Surface Sheet()
    {
        // The three sizes fit side by side in a cell: 6 to 62, 70 to 110 and 114 to 134 of its 140
        // px. Their tops at 8, 16 and 26 centre each of them on 36, half the height of 72.
        constexpr int kCellWidth = 140, kCellHeight = 72, kColumns = 8;
        constexpr int kMarks = SlotsBatchMarkCount - 1;
        // The row count is rounded up so that the last, partly filled row gets its space: 38 marks
        // in eight columns need (38 + 7) / 8 = 5 rows.
        Platform::Paint::Surface sheet(kCellWidth * kColumns,
                                       kCellHeight * ((kMarks + kColumns - 1) / kColumns));
        sheet.Clear(Platform::Ui::Color::Rgba8(0x1c, 0x14, 0x2a));
        for (int i = 0; i < kMarks; ++i) {
            const float x = static_cast<float>(kCellWidth * (i % kColumns));
            const float y = static_cast<float>(kCellHeight * (i / kColumns));
            // Shifted by one because value 0 is None, which draws nothing and would leave an empty
            // cell.
            const auto mark = static_cast<SlotsBatchMark>(i + 1);
            const auto ink = Platform::Ui::Color::Rgba8(0xff, 0xd8, 0x6a);
            Paint(sheet, mark, kSides[0], {x + 6, y + 8}, ink);
            Paint(sheet, mark, kSides[1], {x + 70, y + 16}, ink);
            Paint(sheet, mark, kSides[2], {x + 114, y + 26}, ink);
        }
        return sheet;
    }

private:
    static void Paint(Platform::Paint::Surface& surface, SlotsBatchMark mark, int side, Vec2 at,
                      Platform::Ui::Color ink)
    {
        DrawList list;
        Platform::Ui::Painter2D painter(list);
        const auto s = static_cast<float>(side);
        // Draw takes its colours and pen from the painter, so they have to be set before it is
        // called. The width follows the side, as in the binding, so small glyphs get lines that
        // are thin in proportion.
        painter.SetFillColor(ink);
        painter.SetStrokeColor(ink);
        painter.SetLineWidth(s / 12);
        painter.SetLineCap(Platform::Ui::LineCap::Round);
        painter.SetLineJoin(Platform::Ui::LineJoin::Round);
        SlotsBatchSymbolArt::Draw(painter, WheelMarkMap{at.X, at.Y, s}, s, mark);
        // The context holds a reference to the surface until it is destroyed, so each create needs
        // its destroy on the way out.
        cairo_t* cr = cairo_create(surface.CairoSurface());
        Platform::Paint::DrawListRasterizer::Replay(cr, list);
        cairo_destroy(cr);
        cairo_surface_mark_dirty(surface.CairoSurface());
    }
};

// A glyph that inks almost nothing vanishes on the reel; one that inks most of its square reads
// as a blot. The sheet is written for the eye when CASINO_SLOTS_GLYPHS_PNG names a file.
TEST(SlotsBatchGlyphRaster, EveryGlyphReadsAsADrawingAtReelAndStripSizes)
{
    constexpr float kFaintest = 0.1f, kDensest = 0.6f;
    // Starts at 1 to leave out None, whose coverage of 0 would fall under the lower limit. The
    // checks do not stop the loop, so one run names all marks and sizes that miss the limits.
    for (int value = 1; value < SlotsBatchMarkCount; ++value)
        for (const int side : GlyphRaster::kSides) {
            const float coverage = GlyphRaster::Coverage(static_cast<SlotsBatchMark>(value), side);
            EXPECT_GE(coverage, kFaintest) << "mark " << value << " at " << side << " px";
            EXPECT_LE(coverage, kDensest) << "mark " << value << " at " << side << " px";
        }
    // An unset variable gives null, so ordinary runs write no file. When a name is set, a failed
    // write fails the test instead of passing unnoticed.
    if (const char* out = std::getenv("CASINO_SLOTS_GLYPHS_PNG")) {
        EXPECT_TRUE(GlyphRaster::Sheet().WritePng(out));
    }
}

} // namespace
} // namespace Casino::Games::SlotsBatch
