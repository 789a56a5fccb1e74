// The animal glyphs and the rim marks as the recording painter and the layout see them: each mark
// drawn in the text colour inside its square, the marks that differ drawn differently, and the rim
// marks placed, turned and sized to the room on the rim.
#include "Games/AnimalRoulette/AnimalRimMarks.h"
#include "Games/AnimalRoulette/AnimalSymbolArt.h"

#include "GameArt/ArtTestKit.h"
#include "GameArt/Wheels/WheelMarkArt.h"
#include "GameArt/support/DrawReaders.h"
#include "Platform/Ui/Controls/Label.h"
#include "TestNames.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <set>
#include <string>
#include <vector>

namespace Casino::Games::AnimalRoulette {
namespace {

using Games::Testing::PaintWorld;
using Platform::Ui::Color;
using Platform::Ui::DrawCommand;
using Platform::Ui::DrawKind;
using Platform::Ui::DrawList;
using Platform::Ui::PathVerb;
using Platform::Ui::Vec2;

// The glyph tests read their expected values from this sheet: the 48px font gives the square's
// side and, at a twelfth, the 4px pen, and the colour is the ink they compare with. The rim tests
// count on 360px and 300px wheels and on 14px as the size a mark has before it is fitted, so a
// change here moves their numbers too.
constexpr std::string_view kSheet = R"(
.glyph { position: absolute; left: 0; top: 0; font-size: 48px; color: rgb(240, 200, 90); }
.wheel { position: absolute; left: 0; top: 0; width: 360px; height: 360px; }
.small { width: 300px; height: 300px; }
.animal__rim-label { font-size: 14px; }
)";

// Collects where each segment ends and skips the control points of a cubic, which can lie well
// outside the curve they shape. Verbs other than these three add nothing.
std::vector<Vec2> Points(const DrawCommand& c)
{
    std::vector<Vec2> points;
    for (const auto& s : c.Path) {
        if (s.Verb == PathVerb::MoveTo || s.Verb == PathVerb::LineTo) points.push_back(s.P0);
        if (s.Verb == PathVerb::CubicTo) points.push_back(s.P2);
    }
    return points;
}

struct GlyphWorld
{
    GlyphWorld() : paint(kSheet, {400, 400}) {}
    // Each call adds a new label and keeps it in Labels in the order drawn, so Labels[0] is the
    // first mark a test drew. The updates have to run before Record, because the glyph's size and
    // colour come from the resolved style.
    DrawList Draw(AnimalMark mark)
    {
        auto label = paint.Add(AnimalSymbolArt::NewLabel(mark, {"glyph", "", "animal__mark--birds"}));
        for (int i = 0; i < 3; ++i)
            paint.Update(0);
        Labels.push_back(label);
        return PaintWorld::Record(*label);
    }
    PaintWorld paint;
    std::vector<std::shared_ptr<Platform::Ui::Label>> Labels;
};

TEST(AnimalSymbolMarks, FollowTheAnimalTableAndNameAnythingElseUnknown)
{
    // The rows stand on both sides of each end of the table: 0 and 11 are the first and last
    // animals, while -1 and 12 are the nearest indexes outside it. An index outside gives Unknown,
    // not None, so it still draws a sign.
    const std::vector<std::pair<int32_t, AnimalMark>> rows{
        {-1, AnimalMark::Unknown}, {0, AnimalMark::Rabbit},   {5, AnimalMark::Wolf},
        {11, AnimalMark::Tiger},   {12, AnimalMark::Unknown}, {99, AnimalMark::Unknown}};
    for (const auto& [index, mark] : rows)
        EXPECT_EQ(AnimalSymbolArt::MarkOf(index), mark) << index;
}

class AnimalGlyph : public ::testing::TestWithParam<int>
{
};

TEST_P(AnimalGlyph, DrawsInTheTextColourInsideItsSquare)
{
    GlyphWorld w;
    const DrawList list = w.Draw(static_cast<AnimalMark>(GetParam()));
    ASSERT_FALSE(list.Commands.empty());
    const Color ink = Games::Testing::Rgb(240, 200, 90);
    // The pen is a twelfth of the font size, 48 / 12 = 4 px. It is the thinnest stroke allowed,
    // and also the slack at each edge, so points may run from -4 to 52.
    const float pen = 48.0f / 12.0f;
    for (const DrawCommand& c : list.Commands) {
        const Color colour = c.Kind == DrawKind::Fill ? c.State.FillColor : c.State.StrokeColor;
        EXPECT_TRUE(Games::Testing::SameColour(colour, ink, 0.01f));
        if (c.Kind == DrawKind::Stroke) {
            EXPECT_GE(c.State.LineWidth, pen - 0.01f);
        }
        for (const Vec2 p : Points(c)) {
            EXPECT_GE(p.X, -pen);
            EXPECT_LE(p.X, 48 + pen);
            EXPECT_GE(p.Y, -pen);
            EXPECT_LE(p.Y, 48 + pen);
        }
    }
    // The label gives back the mark's plain number, so the value bound to it has to equal the enum
    // value that was cast from the parameter.
    EXPECT_EQ(Wheels::WheelMarkArt::BoundMark(*w.Labels[0]), GetParam());
    EXPECT_TRUE(w.Labels[0]->HasClass("animal__mark--birds"));
    // With picking ignored, a press on the glyph goes to whatever lies behind it, such as the tile
    // that carries it.
    EXPECT_EQ(w.Labels[0]->Picking(), Platform::Ui::PickingMode::Ignore);
}

// Every animal and the unknown sign.
INSTANTIATE_TEST_SUITE_P(Every, AnimalGlyph, ::testing::Range(1, 14),
                         [](const ::testing::TestParamInfo<int>& row) {
                             // Range leaves out its end, so the names run from mark_1 to mark_13.
                             return "mark_" + std::to_string(row.param);
                         });

TEST(AnimalGlyphs, EachAnimalHasAShapeOfItsOwn)
{
    GlyphWorld w;
    // A set drops duplicates, so two marks with the same shape text would leave fewer than 13
    // entries.
    std::set<std::string> shapes;
    for (int m = 1; m <= 13; ++m) {
        const DrawList list = w.Draw(static_cast<AnimalMark>(m));
        // The shape text is a letter for fill or stroke, then the rounded end points: a stroke
        // from (3.2, 4) to (10, 4) becomes "S3,4;10,4;". Marks that differ only in pen width,
        // control points or a fraction of a pixel can come out as equal.
        std::string shape;
        for (const DrawCommand& c : list.Commands) {
            shape += c.Kind == DrawKind::Fill ? "F" : "S";
            for (const Vec2 p : Points(c))
                shape += std::to_string(static_cast<int>(std::lround(p.X))) + "," +
                         std::to_string(static_cast<int>(std::lround(p.Y))) + ";";
        }
        shapes.insert(shape);
    }
    EXPECT_EQ(shapes.size(), 13U);
}

TEST(AnimalGlyphs, TheTrunkIsThickAndTheTuskIsNot)
{
    GlyphWorld w;
    const DrawList list = w.Draw(AnimalMark::Elephant);
    std::vector<float> strokes;
    for (const DrawCommand& c : list.Commands)
        if (c.Kind == DrawKind::Stroke) strokes.push_back(c.State.LineWidth);
    // The count is asserted first because the next lines index the vector. The order matters as
    // well: the trunk must be stroked before the tusk, at 2.1 pens or 8.4 px against the plain 4
    // px.
    ASSERT_EQ(strokes.size(), 2U);
    EXPECT_NEAR(strokes[0], 4.0f * 2.1f, 0.01f);
    EXPECT_NEAR(strokes[1], 4.0f, 0.01f);
}

TEST(AnimalGlyphs, ThePeacocksFanSpans110DegreesLeaningLeft)
{
    GlyphWorld w;
    const DrawList list = w.Draw(AnimalMark::Peacock);
    std::vector<float> angles;
    for (const DrawCommand& c : list.Commands) {
        const std::vector<Vec2> p = Points(c);
        // A feather is a stroke with just two points. Only the first five are taken, so the
        // feathers must be drawn before any other straight stroke, and later ones do not count.
        if (c.Kind != DrawKind::Stroke || p.size() != 2 || angles.size() == 5) continue;
        // The angle runs from the first point to the second, so each feather must be drawn from
        // its root outward; the other way round would turn it by 180 degrees. Y grows downward,
        // which makes upward angles negative.
        angles.push_back(std::atan2(p[1].Y - p[0].Y, p[1].X - p[0].X) * 180.0f / std::numbers::pi_v<float>);
    }
    ASSERT_EQ(angles.size(), 5U);
    // Five feathers over 110 degrees stand 110 / 4 = 27.5 apart. The middle one is at -100, ten
    // degrees left of straight up at -90.
    const float expected[] = {-155.0f, -127.5f, -100.0f, -72.5f, -45.0f};
    for (std::size_t i = 0; i < 5; ++i)
        EXPECT_NEAR(angles[i], expected[i], 0.1f) << "feather " << i;
}

TEST(AnimalGlyphs, NoneClearsAPaintedLabelAndLeavesAnUnpaintedOneAlone)
{
    GlyphWorld w;
    (void)w.Draw(AnimalMark::Lion);
    AnimalSymbolArt::Paint(w.Labels[0].get(), AnimalMark::None);
    EXPECT_FALSE(Wheels::WheelMarkArt::BoundMark(*w.Labels[0]).has_value());
    EXPECT_TRUE(PaintWorld::Record(*w.Labels[0]).Commands.empty());

    // This label never had a mark bound to it, so painting None must keep its own text. That lets
    // a caller pass None without first asking whether the label was painted.
    auto plain = w.paint.Add(std::make_shared<Platform::Ui::Label>("RB"));
    AnimalSymbolArt::Paint(plain.get(), AnimalMark::None);
    EXPECT_EQ(plain->Text(), "RB");
    // There is nothing to expect here: the test passes if painting a null label returns without a
    // crash.
    AnimalSymbolArt::Paint(nullptr, AnimalMark::Lion);
}

// --- rim marks

struct RimWorld
{
    explicit RimWorld(bool small = false) : paint(kSheet, {400, 400})
    {
        wheel = paint.Add(std::make_shared<Platform::Ui::Element>());
        wheel->AddClass("wheel");
        if (small) wheel->AddClass("small");
        std::vector<std::string> marks;
        // Builds one text per segment in ring order: the animal's name on the ring gives its
        // index, and the index gives the short text. Child i of the ring is therefore the mark of
        // segment i, which Mark relies on.
        for (std::size_t i = 0; i < AnimalWheel::kSegments; ++i)
            marks.push_back(std::string(AnimalWheel::AnimalMark[static_cast<std::size_t>(
                AnimalWheel::IndexOfAnimal(AnimalWheel::Ring[i]))]));
        ring = AnimalRimMarks::Attach(wheel.get(), marks, 0.52f, 0.86f);
        Settle();
    }
    // Run this again after a class change on the wheel and before reading a size or position,
    // since the marks follow the wheel's layout.
    void Settle()
    {
        for (int i = 0; i < 4; ++i)
            paint.Update(0);
    }
    [[nodiscard]] Platform::Ui::Element& Mark(std::size_t i) const { return *ring->ChildAt(i); }
    PaintWorld paint;
    std::shared_ptr<Platform::Ui::Element> wheel;
    std::shared_ptr<AnimalRimMarks> ring;
};

TEST(AnimalRim, AttachesNothingWithoutAWheelOrMarks)
{
    PaintWorld paint(kSheet);
    auto wheel = paint.Add(std::make_shared<Platform::Ui::Element>());
    EXPECT_EQ(AnimalRimMarks::Attach(nullptr, {"RB"}, 0.5f, 0.9f), nullptr);
    EXPECT_EQ(AnimalRimMarks::Attach(wheel.get(), {}, 0.5f, 0.9f), nullptr);
    // A refused attach must not leave an empty ring behind in the wheel.
    EXPECT_EQ(wheel->ChildCount(), 0U);
}

TEST(AnimalRim, FitsTheMarksToTheRoomOnARoomyRing)
{
    RimWorld w;
    // Mark goes through this pointer without a check, so a failed attach has to stop the test
    // here.
    ASSERT_NE(w.ring, nullptr);
    EXPECT_EQ(w.wheel->ChildAt(w.wheel->ChildCount() - 1), w.ring.get()) << "the wheel's last child";
    EXPECT_TRUE(w.ring->HasClass("animal__rim"));
    ASSERT_EQ(w.ring->ChildCount(), 60U);
    // The wheel's radius is 180, and 180 x 0.758 = 136.44. That places the marks between the two
    // shares given to Attach, 0.52 and 0.86.
    EXPECT_NEAR(w.ring->RingRadius(), 136.44f, 0.01f);
    EXPECT_FALSE(w.ring->HasClass("is-crowded"));
    // The sheet asks for 14px and the lowest size accepted is 14 x 0.72 = 10.08. The room is above
    // that, so the marks shrink to fit and the ring does not count as crowded.
    EXPECT_FLOAT_EQ(w.Mark(0).Resolved().FontSize(), 11.0f) << "10.99 px of room rounds to 11";
    EXPECT_EQ(static_cast<Platform::Ui::Label&>(w.Mark(30)).Text(), "LN");
}

TEST(AnimalRim, PlacesEachMarkOnItsSegmentsCentreLineTurnedOutward)
{
    RimWorld w;
    const float radius = w.ring->RingRadius();
    for (const std::size_t i : {std::size_t{0}, std::size_t{15}, std::size_t{30}, std::size_t{59}}) {
        const Platform::Ui::Element& mark = w.Mark(i);
        // Sixty segments take 6 degrees each, the half reaches the centre line, and -90 puts the
        // start at the top. Segment 15 gives 6 x 15.5 - 90 = 3 degrees, just below the rightmost
        // point, and its mark is turned by 93.
        const float theta = 6.0f * (static_cast<float>(i) + 0.5f) - 90.0f;
        const float rad = theta * std::numbers::pi_v<float> / 180.0f;
        const Platform::Ui::Rect box = mark.Layout();
        EXPECT_NEAR(box.X + box.Width / 2, 180 + radius * std::cos(rad), 0.6f) << i;
        EXPECT_NEAR(box.Y + box.Height / 2, 180 + radius * std::sin(rad), 0.6f) << i;
        EXPECT_NEAR(mark.Resolved().Rotate(), theta + 90.0f, 0.001f) << i;
    }
    EXPECT_NEAR(w.Mark(0).Resolved().Rotate(), 3.0f, 0.001f) << "segment 0 sits at -87 degrees";
}

TEST(AnimalRim, ACrowdedRingKeepsItsSizeUntilThereIsRoomAgain)
{
    // The room shrinks with the wheel: 10.99 x 300 / 360 = 9.16 px. Below the 10.08 px limit the
    // ring takes the crowded class and leaves the font at the sheet's 14px instead of shrinking it
    // further.
    RimWorld w(true);
    EXPECT_TRUE(w.ring->HasClass("is-crowded")) << "9.16 px of room is below 14 x 0.72";
    EXPECT_FLOAT_EQ(w.Mark(0).Resolved().FontSize(), 14.0f);
    w.wheel->RemoveClass("small");
    // The ring must measure again when the wheel grows, with no new Attach, and both the class and
    // the font size have to follow.
    w.Settle();
    EXPECT_FALSE(w.ring->HasClass("is-crowded"));
    EXPECT_FLOAT_EQ(w.Mark(0).Resolved().FontSize(), 11.0f);
}

} // namespace
} // namespace Casino::Games::AnimalRoulette
