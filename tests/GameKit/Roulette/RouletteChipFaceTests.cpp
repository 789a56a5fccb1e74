// The chip face as the recording painter sees it: shadow, edge and body discs, six inserts, the
// inner ring, the highlight and the outer ring, each from its own style value, and the arc tracer
// they are drawn with.
#include "GameKit/Roulette/RouletteChipFaceElement.h"
#include "RouletteArtTestKit.h"
#include "TestNames.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace Casino::Games::Roulette {
namespace {

using namespace ArtTest;

// Each style value carries a different colour, so a recorded command shows which value it drew
// from. The border-width shorthand stands first because it would reset the bottom width set after
// it. The off- classes make one colour fully transparent apiece, and no-width takes away the line
// width.
constexpr std::string_view kSheet = R"(
.rl__chipface { border-width: 0; border-bottom-width: 2px; border-bottom-color: rgba(0, 0, 0, 0.5);
  background-tint-color: rgb(120, 20, 30); color: rgb(200, 40, 50); border-top-color: rgb(246, 240, 226);
  border-right-color: rgba(255, 255, 255, 0.3); border-left-color: rgb(233, 185, 73); }
.rl__chipface.off-text { color: rgba(0, 0, 0, 0); }
.rl__chipface.off-shadow { border-bottom-color: rgba(0, 0, 0, 0); }
.rl__chipface.off-tint { background-tint-color: rgba(0, 0, 0, 0); }
.rl__chipface.off-top { border-top-color: rgba(0, 0, 0, 0); }
.rl__chipface.off-right { border-right-color: rgba(0, 0, 0, 0); }
.rl__chipface.off-left { border-left-color: rgba(0, 0, 0, 0); }
.rl__chipface.no-width { border-bottom-width: 0; }
)";

// These repeat the colours in the sheet above, so a change there has to be made here as well.
const Color kShadow = Rgb(0, 0, 0, 0.5f);
const Color kEdge = Rgb(120, 20, 30);
const Color kBody = Rgb(200, 40, 50);
const Color kInsert = Rgb(246, 240, 226);
const Color kHighlight = Rgb(255, 255, 255, 0.3f);
const Color kOuter = Rgb(233, 185, 73);

// A 60 x 62 host: the 2 px bottom border leaves a 60 x 60 content box, R = 28.2 about (30, 30).
constexpr float kR = 28.2f, kWidth = 2;
// Holds for the default 60 x 62 chip. AngleOf measures from this point, so it does not fit a chip
// of another size.
constexpr Vec2 kCentre{30, 30};

// Builds a face in a host of the given size and adds the space-separated modifier classes. The
// default height of 62 is 60 plus the 2 px border; a chip with no-width needs 60 to get the same
// content box.
struct Chip
{
    explicit Chip(std::string_view classes = {}, float w = 60, float h = 62) : panel(kSheet)
    {
        host = panel.Host(w, h);
        face = RouletteChipFaceElement::In(host.get());
        std::string_view rest = classes;
        while (!rest.empty()) {
            const auto space = rest.find(' ');
            face->AddClass(rest.substr(0, space));
            rest = space == std::string_view::npos ? std::string_view{} : rest.substr(space + 1);
        }
        // Comes last so that the style and layout read while drawing include the classes just
        // added.
        panel.Settle();
    }
    // Declared before the elements, so it is built first and destroyed after the handles to them.
    ArtPanel panel;
    std::shared_ptr<Platform::Ui::Element> host;
    std::shared_ptr<RouletteChipFaceElement> face;
};

// Degrees from -180 to 180. Y grows downwards, so -90 is the top of the face and angles increase
// clockwise.
float AngleOf(Vec2 p)
{
    return std::atan2(p.Y - kCentre.Y, p.X - kCentre.X) * 180.0f / std::numbers::pi_v<float>;
}

TEST(ChipFacePaint, ShadowEdgeAndBodyAreStackedDiscs)
{
    Chip c;
    const DrawList list = Platform::Testing::Record(*c.face);
    const auto fills = OfKind(list, DrawKind::Fill);
    ASSERT_EQ(fills.size(), 3u);
    // Fills come in painting order, the body last and on top. The three share one radius and
    // differ in their centres: 0.16 x 28.2 puts the shadow about 4.5 px low and 0.11 x 28.2 the
    // edge about 3.1 px low, so both show below the body.
    const Disc shadow = DiscOf(*fills[0]), edge = DiscOf(*fills[1]), body = DiscOf(*fills[2]);
    EXPECT_TRUE(NearPoint(shadow.Centre, {30, 30 + 0.16f * kR}));
    EXPECT_TRUE(NearPoint(edge.Centre, {30, 30 + 0.11f * kR}));
    EXPECT_TRUE(NearPoint(body.Centre, kCentre));
    for (const Disc& d : {shadow, edge, body})
        EXPECT_NEAR(d.Radius, kR, 1e-4f);
    EXPECT_TRUE(Near(fills[0]->State.FillColor, kShadow));
    EXPECT_TRUE(Near(fills[1]->State.FillColor, kEdge));
    EXPECT_TRUE(Near(fills[2]->State.FillColor, kBody));
}

TEST(ChipFacePaint, InsertsRingsAndHighlightStrokeFromTheirRoles)
{
    Chip c;
    const DrawList list = Platform::Testing::Record(*c.face);
    const auto strokes = OfKind(list, DrawKind::Stroke);
    ASSERT_EQ(strokes.size(), 9u) << "six inserts, inner ring, highlight, outer ring";
    for (int i = 0; i < 6; ++i) {
        const DrawCommand& insert = *strokes[static_cast<std::size_t>(i)];
        const auto points = Points(insert);
        ASSERT_EQ(points.size(), 6u) << "26 degrees in five chords";
        EXPECT_NEAR(RadiusOf(points, kCentre), 0.83f * kR, 1e-3f);
        // Centred on -90, -30, 30, 90, 150 and 210.
        const float middle = -90.0f + 60.0f * static_cast<float>(i);
        // The remainder folds the difference into -180 to 180, so equal directions compare equal.
        // The last insert starts at 210 - 13 = 197, which AngleOf reports as -163; the difference
        // of -360 becomes 0.
        EXPECT_NEAR(std::remainder(AngleOf(points.front()) - (middle - 13), 360.0f), 0.0f, 1e-2f) << i;
        EXPECT_NEAR(std::remainder(AngleOf(points.back()) - (middle + 13), 360.0f), 0.0f, 1e-2f) << i;
        // A band 0.24 R wide about 0.83 R covers 0.71 R to 0.95 R, inside the body's rim. Butt
        // caps keep its ends at the 26 degrees traced.
        EXPECT_NEAR(insert.State.LineWidth, 0.24f * kR, 1e-4f);
        EXPECT_EQ(insert.State.Cap, Platform::Ui::LineCap::Butt);
        EXPECT_TRUE(Near(insert.State.StrokeColor, kInsert));
    }
    const DrawCommand& inner = *strokes[6];
    EXPECT_EQ(Points(inner).size(), 61u);
    EXPECT_NEAR(RadiusOf(Points(inner), kCentre), 0.58f * kR, 1e-3f);
    EXPECT_FLOAT_EQ(inner.State.LineWidth, kWidth);
    EXPECT_TRUE(Near(inner.State.StrokeColor, kInsert));

    const DrawCommand& highlight = *strokes[7];
    const auto lit = Points(highlight);
    EXPECT_EQ(lit.size(), 19u) << "106 degrees in eighteen chords";
    EXPECT_NEAR(RadiusOf(lit, kCentre), 0.72f * kR, 1e-3f);
    // The arc runs from just above the left-hand side, over the top, to a little right of it: 186
    // + 106 = 292.
    EXPECT_NEAR(std::remainder(AngleOf(lit.front()) - 186.0f, 360.0f), 0.0f, 1e-2f);
    EXPECT_NEAR(std::remainder(AngleOf(lit.back()) - 292.0f, 360.0f), 0.0f, 1e-2f);
    EXPECT_NEAR(highlight.State.LineWidth, 0.1f * kR, 1e-4f) << "0.1 R is wider than the 2 px line";
    EXPECT_EQ(highlight.State.Cap, Platform::Ui::LineCap::Round);
    EXPECT_TRUE(Near(highlight.State.StrokeColor, kHighlight));

    const DrawCommand& outer = *strokes[8];
    EXPECT_NEAR(RadiusOf(Points(outer), kCentre), kR + kWidth, 1e-3f);
    EXPECT_FLOAT_EQ(outer.State.LineWidth, 2 * kWidth);
    EXPECT_EQ(outer.State.Cap, Platform::Ui::LineCap::Butt);
    EXPECT_TRUE(Near(outer.State.StrokeColor, kOuter));
}

TEST(ChipFacePaint, AWideLineSetsTheHighlightsLeastWidth)
{
    Chip c({}, 20, 22); // R = 9.4: 0.1 R = 0.94 is narrower than the 2 px line
    const DrawList list = Platform::Testing::Record(*c.face);
    const auto strokes = OfKind(list, DrawKind::Stroke);
    ASSERT_EQ(strokes.size(), 9u);
    EXPECT_FLOAT_EQ(strokes[7]->State.LineWidth, kWidth);
}

struct SwitchCase
{
    std::string_view Name;
    std::string_view Classes;
    int Fills;
    int Strokes;
    const char* Why;
};

class ChipFaceSwitches : public ::testing::TestWithParam<SwitchCase>
{
};

TEST_P(ChipFaceSwitches, EachValueSwitchesOnlyItsOwnParts)
{
    const SwitchCase& row = GetParam();
    Chip c(row.Classes);
    const DrawList list = Platform::Testing::Record(*c.face);
    EXPECT_EQ(static_cast<int>(OfKind(list, DrawKind::Fill).size()), row.Fills) << row.Why;
    EXPECT_EQ(static_cast<int>(OfKind(list, DrawKind::Stroke).size()), row.Strokes) << row.Why;
}

// Some values serve several parts. The top colour paints six inserts and the inner ring, so 9 - 7
// leaves 2 strokes. The bottom width sets both rings, so 9 - 2 leaves 7, while the shadow depends
// on the bottom colour and stays. Without the text colour the whole face is skipped.
INSTANTIATE_TEST_SUITE_P(
    Cases, ChipFaceSwitches,
    ::testing::Values(SwitchCase{"everything", "", 3, 9, "every part"},
                      SwitchCase{"no body", "off-text", 0, 0, "nothing at all, shadow and rings included"},
                      SwitchCase{"no shadow", "off-shadow", 2, 9, "the shadow disc only"},
                      SwitchCase{"no edge", "off-tint", 2, 9, "the edge disc only"},
                      SwitchCase{"no inserts", "off-top", 3, 2, "no inserts and no inner ring"},
                      SwitchCase{"no highlight", "off-right", 3, 8, "the highlight only"},
                      SwitchCase{"no outer ring", "off-left", 3, 8, "the outer ring only"},
                      SwitchCase{"no line width", "no-width", 3, 7, "no inner and no outer ring"}),
    TestNames::From([](const SwitchCase& c) { return std::string(c.Name); }));

TEST(ChipFacePaint, WithoutALineWidthTheHighlightIsATenthOfTheFace)
{
    // With no-width there is no bottom border, so a 60 x 60 host already gives R = 28.2. The inner
    // ring is gone too, which moves the highlight from stroke 7 to stroke 6, and its width is 0.1
    // R = 2.82.
    Chip c("no-width", 60, 60);
    const DrawList list = Platform::Testing::Record(*c.face);
    const auto strokes = OfKind(list, DrawKind::Stroke);
    ASSERT_EQ(strokes.size(), 7u);
    EXPECT_NEAR(strokes[6]->State.LineWidth, 0.1f * kR, 1e-4f);
}

// The radius is 0.47 of the shorter side: 5 gives 2.35, and 80 x 40 gives 0.47 x 40 = 18.8. A side
// of 4 is too small to draw, whether it is the width or the height.
struct BoxCase
{
    std::string_view Name;
    float Width;
    float Height;
    float BodyRadius; // -1: nothing drawn
};

class ChipFaceBoxes : public ::testing::TestWithParam<BoxCase>
{
};

TEST_P(ChipFaceBoxes, ASmallFaceDrawsNothing)
{
    const BoxCase& row = GetParam();
    Chip c("no-width", row.Width, row.Height);
    const DrawList list = Platform::Testing::Record(*c.face);
    if (row.BodyRadius < 0) {
        EXPECT_TRUE(list.IsEmpty());
        return;
    }
    const auto fills = OfKind(list, DrawKind::Fill);
    ASSERT_EQ(fills.size(), 3u);
    EXPECT_NEAR(DiscOf(*fills[2]).Radius, row.BodyRadius, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Cases, ChipFaceBoxes,
                         ::testing::Values(BoxCase{"four wide", 4, 40, -1}, BoxCase{"four high", 40, 4, -1},
                                           BoxCase{"five square", 5, 5, 2.35f},
                                           BoxCase{"oblong", 80, 40, 18.8f}),
                         TestNames::From([](const BoxCase& c) { return std::string(c.Name); }));

struct ArcCase
{
    std::string_view Name;
    float From;
    float Sweep;
    std::size_t Chords;
};

class ChipFaceArcs : public ::testing::TestWithParam<ArcCase>
{
};

TEST_P(ChipFaceArcs, ArePolylinesOfSixDegreeChordsAtMost)
{
    const ArcCase& row = GetParam();
    Platform::Ui::DrawList list;
    Platform::Ui::Painter2D painter(list);
    RouletteChipFaceElement::TraceArc(painter, 30, 30, 10, row.From, row.Sweep);
    // TraceArc adds to the path; stroking is what puts a command in the list.
    painter.Stroke();
    const DrawCommand& arc = list.Commands.front();
    const auto points = Points(arc);
    ASSERT_EQ(points.size(), row.Chords + 1);
    EXPECT_EQ(CountVerb(arc, PathVerb::MoveTo), 1);
    EXPECT_EQ(CountVerb(arc, PathVerb::Close), 0) << "left open";
    EXPECT_TRUE(NearPoint(points.front(), OnCircle({30, 30}, 10, row.From)));
    EXPECT_TRUE(NearPoint(points.back(), OnCircle({30, 30}, 10, row.From + row.Sweep)));
    // The chords are equal: the insert's second point lies at -103 + 26 / 5 = -97.8 degrees.
    EXPECT_TRUE(
        NearPoint(points[1], OnCircle({30, 30}, 10, row.From + row.Sweep / static_cast<float>(row.Chords))));
}

// The size of the sweep is divided by six and rounded up, with two chords as the least: 26 / 6
// gives 5, 106 / 6 gives 18, and 3 degrees gives 2. A negative sweep is counted by its size and
// runs the other way.
INSTANTIATE_TEST_SUITE_P(Cases, ChipFaceArcs,
                         ::testing::Values(ArcCase{"full circle", 0, 360, 60}, ArcCase{"insert", -103, 26, 5},
                                           ArcCase{"highlight", 186, 106, 18}, ArcCase{"a sliver", 10, 3, 2},
                                           ArcCase{"backwards", 90, -26, 5}),
                         TestNames::From([](const ArcCase& c) { return std::string(c.Name); }));

TEST(ChipFaceArcs, NoRadiusAddsNothing)
{
    Platform::Ui::DrawList list;
    Platform::Ui::Painter2D painter(list);
    RouletteChipFaceElement::TraceArc(painter, 30, 30, 0, 0, 90);
    RouletteChipFaceElement::TraceArc(painter, 30, 30, -2, 0, 90);
    // Stroking an empty path still records a command, which front() relies on; the check is that
    // neither call put a point in it.
    painter.Stroke();
    EXPECT_TRUE(list.Commands.front().Path.empty());
}

TEST(ChipFaceIn, MakesOneFaceFirstAndAddsItsModifierOnce)
{
    ArtPanel panel(kSheet);
    auto button = panel.Host(40, 40);
    auto value = std::make_shared<Platform::Ui::Element>();
    // Added before the face, so index 0 shows that In inserts at the front rather than appending.
    button->Add(value);
    const auto face = RouletteChipFaceElement::In(button.get(), "is-big");
    ASSERT_NE(face, nullptr);
    EXPECT_EQ(button->IndexOf(*face), 0) << "behind the button's own content";
    EXPECT_TRUE(face->HasClass("rl__chipface"));
    // Pointer events pass by the face and reach the button.
    EXPECT_EQ(face->Picking(), Platform::Ui::PickingMode::Ignore);
    EXPECT_EQ(RouletteChipFaceElement::In(button.get(), "is-big"), face);
    EXPECT_EQ(std::count(face->Classes().begin(), face->Classes().end(), "is-big"), 1);
    const auto classes = face->Classes().size();
    EXPECT_EQ(RouletteChipFaceElement::In(button.get(), ""), face);
    EXPECT_EQ(face->Classes().size(), classes) << "an empty modifier adds nothing";
    // Three calls on this button have made one face beside the value.
    EXPECT_EQ(button->ChildCount(), 2u);
    EXPECT_EQ(RouletteChipFaceElement::In(nullptr, "is-big"), nullptr);
    panel.Settle();
    EXPECT_FLOAT_EQ(face->Layout().Width, 40);
    EXPECT_FLOAT_EQ(face->Layout().Height, 40);
}

} // namespace
} // namespace Casino::Games::Roulette
