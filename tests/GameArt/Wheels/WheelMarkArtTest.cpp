/*
 * Paints marks onto real elements and checks both what the drawing was handed and which draw
 * commands came out. A test binds a drawing with a Paint call and lays out with world.Update().
 * PaintWorld::Record then produces the draw list, and the drawing runs at that point, not when it
 * is bound. Style changes reach Layout() only through an update, so checks on box sizes follow
 * one. Call counters, kept in a local record or in one global that is reset before use, tell a
 * live binding from a replaced one.
 */
#include "GameArt/Wheels/WheelMarkArt.h"

#include "GameArt/Wheels/WheelTestSupport.h"
#include "Platform/Ui/Controls/Label.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace Casino::Games::Wheels {
namespace {

using Platform::Ui::DrawKind;
using Platform::Ui::PathVerb;
using Platform::Ui::Vec2;
using Testing::PaintWorld;

// The mark box equals its 24px font size, so fitting has nothing to correct until a test changes a
// side. The other box has unequal sides, which makes the smaller side (30) and the centring offset
// of (40 - 30) / 2 = 5 visible.
constexpr std::string_view kCss = R"(
.mark { position: absolute; font-size: 24px; width: 24px; height: 24px; color: #ff8000; }
.box { position: absolute; width: 40px; height: 30px; color: #00ff80; }
)";

// Records what the mark path was handed.
struct Seen
{
    int Calls = 0;
    Vec2 Origin;
    Vec2 Corner;
    float Size = 0;
};

// Builds a drawing that notes its arguments and emits exactly one command, so tests can count
// commands. The kind decides between a fill and a stroke, which shows in the list which of two
// bindings drew. The record is captured by reference and must outlive every recording of the
// element.
WheelMarkPath Recording(Seen& seen, DrawKind kind = DrawKind::Fill)
{
    return [&seen, kind](Platform::Ui::Painter2D& painter, const WheelMarkMap& map, float size) {
        ++seen.Calls;
        // The images of (0, 0) and (1, 1) give the drawn square's top left and bottom right in the
        // element's own coordinates.
        seen.Origin = map(0, 0);
        seen.Corner = map(1, 1);
        seen.Size = size;
        if (kind == DrawKind::Fill)
            WheelMarkArt::FillRect(painter, map, 0, 0, 1, 1);
        else
            WheelMarkArt::StrokeLine(painter, map(0, 0), map(1, 1));
    };
}

TEST(WheelMarkArt, ABoundLabelIsClearedAndDrawnInASquareOfItsFontSize)
{
    PaintWorld world(kCss);
    auto label = world.Add(std::make_shared<Platform::Ui::Label>("7"));
    label->AddClass("mark");
    // Inline sizes override the 24 x 24 of the class, so the fit has a real difference to remove.
    label->Style().SetWidth(Platform::Ui::Length::Px(40));
    label->Style().SetHeight(Platform::Ui::Length::Px(30));
    world.Update();
    Seen seen;
    WheelMarkArt::Paint(label.get(), 3, Recording(seen));
    // The text goes at the moment of binding, before any update or drawing.
    EXPECT_EQ(label->Text(), "");
    // Fitting at once pulls the 40 x 30 box back to the font size.
    world.Update();
    EXPECT_FLOAT_EQ(label->Layout().Width, 24.0f);
    EXPECT_FLOAT_EQ(label->Layout().Height, 24.0f);

    const auto list = PaintWorld::Record(*label);
    EXPECT_EQ(seen.Calls, 1);
    EXPECT_FLOAT_EQ(seen.Size, 24.0f);
    EXPECT_TRUE(Testing::Near(seen.Origin, {0, 0}));
    EXPECT_TRUE(Testing::Near(seen.Corner, {24, 24}));
    ASSERT_EQ(list.Commands.size(), 1u);
    const auto& state = list.Commands[0].State;
    // The recording drawing sets no pen or colour itself, so this state was prepared before it was
    // called. Both colours come from the CSS color. The stroke settings can be read from a fill
    // command because a command carries the whole state.
    EXPECT_TRUE(Testing::SameColour(state.FillColor, Platform::Ui::Color::Rgba8(0xff, 0x80, 0x00)));
    EXPECT_TRUE(Testing::SameColour(state.StrokeColor, state.FillColor));
    EXPECT_FLOAT_EQ(state.LineWidth, 2.0f);
    EXPECT_EQ(state.Cap, Platform::Ui::LineCap::Round);
    EXPECT_EQ(state.Join, Platform::Ui::LineJoin::Round);
    EXPECT_EQ(WheelMarkArt::BoundMark(*label), 3);
}

// Without a label or AnyFont the font size plays no part: the side is min(40, 30) = 30, and the
// spare 10 px of width is split into 5 on the left and 5 on the right.
TEST(WheelMarkArt, AnElementThatIsNotALabelUsesTheSmallerSideCentred)
{
    PaintWorld world(kCss);
    auto box = world.Add(std::make_shared<Platform::Ui::Element>());
    box->AddClass("box");
    world.Update();
    Seen seen;
    WheelMarkArt::Paint(box.get(), 1, Recording(seen));
    world.Update();
    EXPECT_FLOAT_EQ(box->Layout().Width, 40.0f) << "only labels are fitted";
    PaintWorld::Record(*box);
    EXPECT_FLOAT_EQ(seen.Size, 30.0f);
    EXPECT_TRUE(Testing::Near(seen.Origin, {5, 0}));
}

TEST(WheelMarkArt, AnyElementCanBeSizedByItsFontWithoutBeingFitted)
{
    const struct
    {
        float Font;
        float Size;
        // Centred in 40 x 30: a side of 24 starts at ((40 - 24) / 2, (30 - 24) / 2) = (8, 3). A
        // font size of 0 gives no usable side, so the smaller side of 30 is taken and the mark
        // starts at (5, 0).
        Vec2 Origin;
    } rows[] = {{24.0f, 24.0f, {8, 3}}, {0.0f, 30.0f, {5, 0}}};
    for (const auto& row : rows) {
        PaintWorld world(kCss);
        auto box = world.Add(std::make_shared<Platform::Ui::Element>());
        box->AddClass("box");
        box->Style().SetFontSize(row.Font);
        world.Update();
        Seen seen;
        WheelMarkArt::Paint(box.get(), 1, Recording(seen), WheelMarkArt::Side::AnyFont);
        world.Update();
        EXPECT_FLOAT_EQ(box->Layout().Width, 40.0f) << "only labels are fitted";
        PaintWorld::Record(*box);
        EXPECT_FLOAT_EQ(seen.Size, row.Size) << row.Font;
        EXPECT_TRUE(Testing::Near(seen.Origin, row.Origin)) << row.Font;
    }
}

TEST(WheelMarkArt, FitLeavesSizesWithinHalfAPixelAlone)
{
    struct Row
    {
        float Width;
        // Whether the fit has to write an inline width. Against the font size of 24, 24.4 is off
        // by 0.4 and stays, while 25.0 (off by 1) and 23.4 (off by 0.6) are corrected.
        bool Set;
    } rows[] = {{24.4f, false}, {25.0f, true}, {23.4f, true}, {24.0f, false}};
    for (const Row& row : rows) {
        PaintWorld world(kCss);
        auto label = world.Add(std::make_shared<Platform::Ui::Label>());
        label->AddClass("mark");
        // The width comes from a sheet, not from the inline style. An inline width found after
        // Paint can then only have been written by the fit.
        auto sheet =
            Platform::Ui::StyleSheet::Parse(".mark { width: " + std::to_string(row.Width) + "px; }", "w.css");
        label->AddStyleSheet(sheet);
        world.Update();
        Seen seen;
        WheelMarkArt::Paint(label.get(), 1, Recording(seen));
        const auto* width = label->Style().Get(Platform::Ui::PropertyId::Width);
        EXPECT_EQ(width != nullptr, row.Set) << row.Width;
        if (width) {
            world.Update();
            EXPECT_FLOAT_EQ(label->Layout().Width, 24.0f) << row.Width;
        }
    }
}

TEST(WheelMarkArt, TheSameIdOnlyRepaintsAndANewIdRebinds)
{
    PaintWorld world(kCss);
    auto label = world.Add(std::make_shared<Platform::Ui::Label>());
    label->AddClass("mark");
    world.Update();
    Seen first, second;
    WheelMarkArt::Paint(label.get(), 4, Recording(first, DrawKind::Fill));
    world.Update();
    // Drops the dirt left by the first binding, so the flag checked below can only come from the
    // second call.
    label->ClearRepaintDirty();
    // The id alone decides whether to rebind. A different drawing under the id already bound is
    // ignored, so a caller that wants another picture must pass another id.
    WheelMarkArt::Paint(label.get(), 4, Recording(second, DrawKind::Stroke));
    EXPECT_TRUE(label->IsRepaintDirty());
    auto list = PaintWorld::Record(*label);
    EXPECT_EQ(first.Calls, 1);
    EXPECT_EQ(second.Calls, 0) << "the first binding stays";

    WheelMarkArt::Paint(label.get(), 5, Recording(second, DrawKind::Stroke));
    // One more recording raises only the second counter: the new binding replaces the old one
    // instead of drawing on top of it.
    list = PaintWorld::Record(*label);
    EXPECT_EQ(first.Calls, 1) << "the old drawing is gone";
    EXPECT_EQ(second.Calls, 1);
    ASSERT_EQ(list.Commands.size(), 1u);
    EXPECT_EQ(list.Commands[0].Kind, DrawKind::Stroke);
    EXPECT_EQ(WheelMarkArt::BoundMark(*label), 5);
}

TEST(WheelMarkArt, ClearUnbindsAndReleasesTheSize)
{
    PaintWorld world(kCss);
    auto label = world.Add(std::make_shared<Platform::Ui::Label>());
    label->AddClass("mark");
    // Differs from the font size, so the fit takes over the inline width. Clear later removes that
    // property altogether and does not bring the 50 back.
    label->Style().SetWidth(Platform::Ui::Length::Px(50));
    world.Update();
    Seen seen;
    WheelMarkArt::Paint(label.get(), 2, Recording(seen));
    ASSERT_TRUE(label->Style().Has(Platform::Ui::PropertyId::Width));
    WheelMarkArt::Clear(label.get());
    EXPECT_FALSE(label->Style().Has(Platform::Ui::PropertyId::Width));
    EXPECT_FALSE(label->Style().Has(Platform::Ui::PropertyId::Height));
    EXPECT_FALSE(WheelMarkArt::BoundMark(*label).has_value());
    EXPECT_TRUE(PaintWorld::Record(*label).IsEmpty());

    // The fit handler went too: a size change is no longer pulled back.
    label->Style().SetWidth(Platform::Ui::Length::Px(60));
    world.Update();
    EXPECT_FLOAT_EQ(label->Layout().Width, 60.0f);

    // Clearing what is not bound, or nothing, changes nothing.
    world.Update();
    // Starts from a clean flag, so a needless repaint request from either Clear would show. The
    // inline width of 60 must survive too: sizes are released only along with a binding.
    label->ClearRepaintDirty();
    WheelMarkArt::Clear(label.get());
    WheelMarkArt::Clear(nullptr);
    EXPECT_FALSE(label->IsRepaintDirty());
    EXPECT_TRUE(label->Style().Has(Platform::Ui::PropertyId::Width));
}

TEST(WheelMarkArt, NothingHappensWithoutAnElementOrAPath)
{
    PaintWorld world(kCss);
    auto label = world.Add(std::make_shared<Platform::Ui::Label>("x"));
    // An empty path is turned away before anything is touched, so the label keeps its text as well
    // as its unbound state.
    WheelMarkArt::Paint(label.get(), 1, {});
    Seen seen;
    WheelMarkArt::Paint(nullptr, 1, Recording(seen));
    EXPECT_EQ(label->Text(), "x");
    EXPECT_FALSE(WheelMarkArt::BoundMark(*label).has_value());
}

// A game's mark enum as the symbol arts have them, and a drawing that notes what it was asked.
enum class TestMark
{
    None = 0,
    // The values leave gaps on purpose of the checks: a bound id of 3 or 7 must be the
    // enumerator's value, since its position in the list would be 1 or 2.
    Lamp = 3,
    Star = 7
};
struct MarkSeen
{
    int Calls = 0;
    TestMark Mark = TestMark::None;
    float Size = 0;
};
// Global because DrawTestMark is passed as a plain function pointer and can capture nothing. A
// test that reads it resets it first, or counts from an earlier test would leak in.
MarkSeen g_markSeen;
void DrawTestMark(Platform::Ui::Painter2D& painter, const WheelMarkMap& map, float size, TestMark mark)
{
    ++g_markSeen.Calls;
    g_markSeen.Mark = mark;
    g_markSeen.Size = size;
    WheelMarkArt::FillRect(painter, map, 0, 0, 1, 1);
}

TEST(WheelMarkArt, PaintMarkBindsEachMarkUnderItsValueAndNoneUnbinds)
{
    PaintWorld world(kCss);
    auto label = world.Add(std::make_shared<Platform::Ui::Label>("7"));
    label->AddClass("mark");
    world.Update();
    g_markSeen = {};
    WheelMarkArt::PaintMark(label.get(), TestMark::Lamp, &DrawTestMark);
    EXPECT_EQ(label->Text(), "");
    EXPECT_EQ(WheelMarkArt::BoundMark(*label), 3);
    EXPECT_EQ(PaintWorld::Record(*label).Commands.size(), 1u);
    EXPECT_EQ(g_markSeen.Calls, 1);
    EXPECT_EQ(g_markSeen.Mark, TestMark::Lamp);

    WheelMarkArt::PaintMark(label.get(), TestMark::Star, &DrawTestMark);
    EXPECT_EQ(WheelMarkArt::BoundMark(*label), 7);
    PaintWorld::Record(*label);
    EXPECT_EQ(g_markSeen.Calls, 2) << "the old drawing is gone";
    EXPECT_EQ(g_markSeen.Mark, TestMark::Star);

    // None is never drawn: it removes the current binding, so the list is empty and the counter
    // stays at 2.
    WheelMarkArt::PaintMark(label.get(), TestMark::None, &DrawTestMark);
    EXPECT_FALSE(WheelMarkArt::BoundMark(*label).has_value());
    EXPECT_TRUE(PaintWorld::Record(*label).IsEmpty());
    EXPECT_EQ(g_markSeen.Calls, 2);

    // Nothing without an element or a drawing.
    WheelMarkArt::PaintMark(nullptr, TestMark::Lamp, &DrawTestMark);
    // A bare nullptr carries no function type to deduce the mark type from, so the template
    // argument is written out.
    WheelMarkArt::PaintMark<TestMark>(label.get(), TestMark::Lamp, nullptr);
    EXPECT_FALSE(WheelMarkArt::BoundMark(*label).has_value());
}

TEST(WheelMarkArt, PaintMarkPassesTheSizingOn)
{
    PaintWorld world(kCss);
    auto box = world.Add(std::make_shared<Platform::Ui::Element>());
    box->AddClass("box");
    box->Style().SetFontSize(24.0f);
    world.Update();
    g_markSeen = {};
    WheelMarkArt::PaintMark(box.get(), TestMark::Star, &DrawTestMark);
    PaintWorld::Record(*box);
    EXPECT_FLOAT_EQ(g_markSeen.Size, 30.0f) << "by its box: only labels go by their font";
    // Needed before painting the same mark again. Star would otherwise match the id already bound,
    // and a repeated id only repaints, so the new sizing could not be relied on to take hold.
    WheelMarkArt::Clear(box.get());
    WheelMarkArt::PaintMark(box.get(), TestMark::Star, &DrawTestMark, WheelMarkArt::Side::AnyFont);
    PaintWorld::Record(*box);
    EXPECT_FLOAT_EQ(g_markSeen.Size, 24.0f);
}

TEST(WheelMarkArt, NewLabelTakesTheNonEmptyClassesIgnoresThePointerAndHoldsItsMark)
{
    // The empty entry sits in the middle to show that it is skipped while the order of the others
    // is kept.
    const std::array<std::string_view, 3> classes{"mark", "", "lit"};
    const auto bare = WheelMarkArt::NewLabel(classes);
    EXPECT_EQ(bare->Classes(), (std::vector<std::string>{"mark", "lit"}));
    EXPECT_EQ(bare->Picking(), Platform::Ui::PickingMode::Ignore);
    EXPECT_FALSE(WheelMarkArt::BoundMark(*bare).has_value());

    const auto marked = WheelMarkArt::NewLabel(classes, TestMark::Lamp, &DrawTestMark);
    EXPECT_EQ(marked->Classes(), (std::vector<std::string>{"mark", "lit"}));
    EXPECT_EQ(marked->Picking(), Platform::Ui::PickingMode::Ignore);
    EXPECT_EQ(WheelMarkArt::BoundMark(*marked), 3);

    // None yields an ordinary label: classes are applied as usual, but nothing is bound.
    const auto none = WheelMarkArt::NewLabel(classes, TestMark::None, &DrawTestMark);
    EXPECT_FALSE(WheelMarkArt::BoundMark(*none).has_value());
    EXPECT_EQ(none->Classes().size(), 2u);
}

TEST(WheelMarkArt, ShapeStepsTraceTheirOutlinesThroughTheMap)
{
    Platform::Ui::DrawList list;
    Platform::Ui::Painter2D painter(list);
    // Maps x to 10 + 100x and y to 20 + 100y, so (0.1, 0.2) lands on (20, 40). The different
    // offsets would expose swapped axes.
    const WheelMarkMap map{10, 20, 100};

    WheelMarkArt::StrokeRect(painter, map, 0.1f, 0.2f, 0.9f, 0.8f);
    ASSERT_EQ(list.Commands.size(), 1u);
    const auto& rect = list.Commands[0].Path;
    ASSERT_EQ(rect.size(), 5u);
    const Vec2 corners[] = {{20, 40}, {100, 40}, {100, 100}, {20, 100}};
    for (std::size_t i = 0; i < 4; ++i)
        EXPECT_TRUE(Testing::Near(rect[i].P0, corners[i])) << i;
    // The outline returns to its start through the Close verb, not through a repeated first
    // corner.
    EXPECT_EQ(rect[4].Verb, PathVerb::Close);

    WheelMarkArt::FillEllipse(painter, map, 0.5f, 0.5f, 0.4f, 0.2f);
    // Taken only after the new command was added. The references to earlier paths are no longer
    // used by then, since a growing list may move its commands.
    const auto& ellipse = list.Commands[1].Path;
    ASSERT_EQ(ellipse.size(), 6u);
    EXPECT_TRUE(Testing::Near(ellipse[0].P0, {60, 50})) << "starts at the top";
    EXPECT_EQ(ellipse[1].Verb, PathVerb::CubicTo);
    // The centre maps to (60, 70) and the radii to 40 and 20. Each control point lies 0.5523 of a
    // radius from its end point, here at about (82.1, 50) and (100, 58.95).
    EXPECT_TRUE(Testing::Near(ellipse[1].P0, {60 + 40 * 0.5523f, 50}));
    EXPECT_TRUE(Testing::Near(ellipse[1].P1, {100, 70 - 20 * 0.5523f}));
    EXPECT_TRUE(Testing::Near(ellipse[1].P2, {100, 70})) << "clockwise: right point next";

    WheelMarkArt::Leaf(painter, map, {0.5f, 0.9f}, {0.5f, 0.1f}, 0.25f);
    const auto& leaf = list.Commands[2].Path;
    ASSERT_EQ(leaf.size(), 4u);
    // Base to tip is straight up (length 0.8), so the bulge is 0.2 to the side.
    EXPECT_TRUE(Testing::Near(leaf[1].P0, {10 + 100 * 0.7f, 70}));
    EXPECT_TRUE(Testing::Near(leaf[2].P0, {10 + 100 * 0.3f, 70}));
    EXPECT_EQ(list.Commands[2].Kind, DrawKind::Fill);

    // Takes no map: the centre and radius are already in painter coordinates. The full circle is a
    // single arc of 360 degrees.
    WheelMarkArt::StrokeCircle(painter, {5, 5}, 3);
    const auto& circle = list.Commands[3].Path;
    ASSERT_FALSE(circle.empty());
    EXPECT_EQ(circle[0].Verb, PathVerb::Arc);
    EXPECT_FLOAT_EQ(circle[0].EndDeg - circle[0].StartDeg, 360.0f);
}

} // namespace
} // namespace Casino::Games::Wheels
