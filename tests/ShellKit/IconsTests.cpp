/*
 * Checks how glyphs are bound to elements and what they draw, using recorded draw commands instead
 * of pixels. A glyph arrives either by element name through Icons::BindAll or directly through
 * Icons::Apply; BoundGlyph reads the binding back and Record gives the commands of the element's
 * painters. The fixture's sheet supplies boxes of known size and colour, so coordinates and inks
 * can be worked out by hand. An element needs an update before recording, since a box without a
 * size draws nothing.
 */
#include "ShellKitTestKit.h"
#include "TestNames.h"

#include "ShellKit/Icons.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace Casino::Shell {
namespace {

using KitTest::Record;
using Platform::Ui::DrawKind;
using Platform::Ui::Element;
using Platform::Ui::PathVerb;

// The 48 x 24 box shows that the drawing is centred, the 36 px box gives easy fractions, and the
// flat one has no width to draw in. Without flex-shrink: 0 a crowded root could squeeze these
// sizes.
constexpr std::string_view kSheet = R"(
.wide { width: 48px; height: 24px; flex-shrink: 0; color: #e9b949; }
.box { width: 36px; height: 36px; flex-shrink: 0; color: #ffffff; }
.flat { width: 0; height: 24px; flex-shrink: 0; }
)";

class IconsTest : public KitTest::PanelFixture
{
protected:
    IconsTest() { UseSheet(kSheet); }
    // Returns the element after one 16 ms update, so it already has its size and colour when a
    // test records it.
    std::shared_ptr<Element> Laid(std::string_view cls)
    {
        auto e = AddToRoot(cls);
        Advance(16);
        return e;
    }
};

TEST_F(IconsTest, PlayFillsTheCentredSquareOfAWideBoxWithATwelfthPen)
{
    auto icon = AddToRoot("wide");
    icon->SetName("icon-play");
    Icons::BindAll(&Root());
    Advance(16);
    const auto list = Record(*icon);
    ASSERT_EQ(list.Commands.size(), 4u) << "four tiles";
    // The limits start inverted, so the first point replaces all four.
    float minX = 1e9f, maxX = -1e9f, minY = 1e9f, maxY = -1e9f;
    for (const auto& command : list.Commands) {
        EXPECT_EQ(command.Kind, DrawKind::Stroke);
        // A twelfth of the 24 px square is 2 px; the box's width of 48 would have given 4.
        EXPECT_FLOAT_EQ(command.State.LineWidth, 2.0f);
        EXPECT_EQ(command.State.Cap, Platform::Ui::LineCap::Round);
        EXPECT_EQ(command.State.Join, Platform::Ui::LineJoin::Round);
        EXPECT_EQ(command.State.StrokeColor, icon->Resolved().Color());
        for (const auto& segment : command.Path) {
            // A Close adds no point of its own, so only the points of drawn segments may widen the
            // limits.
            if (segment.Verb == PathVerb::Close) continue;
            minX = std::min(minX, segment.P0.X);
            maxX = std::max(maxX, segment.P0.X);
            minY = std::min(minY, segment.P0.Y);
            maxY = std::max(maxY, segment.P0.Y);
        }
    }
    // The 24 px square starts 12 px in; its tiles run from .11 to .89 of it.
    EXPECT_NEAR(minX, 12 + 0.11f * 24, 1e-3f);
    // The offset is (48 - 24) / 2 = 12, so X runs from 14.64 to 33.36. Height is the short side
    // and needs no offset: Y runs from 2.64 to 21.36.
    EXPECT_NEAR(maxX, 12 + 0.89f * 24, 1e-3f);
    EXPECT_NEAR(minY, 0.11f * 24, 1e-3f);
    EXPECT_NEAR(maxY, 0.89f * 24, 1e-3f);
}

struct NameCase
{
    const char* Name;
    IconGlyph Expected; // None: nothing bound
};

class IconsBindAll : public IconsTest, public ::testing::WithParamInterface<NameCase>
{
};

// A match shows in three ways that must agree: the glyph is bound, a painter is added and the
// element stops taking pointer picks. A name that does not match leaves all three alone.
TEST_P(IconsBindAll, BindsExactlyTheGlyphTheNameSpells)
{
    auto holder = AddToRoot();
    auto icon = std::make_shared<Element>();
    icon->SetName(GetParam().Name);
    holder->Add(icon); // below the root, not only its children
    Icons::BindAll(&Root());
    EXPECT_EQ(Icons::BoundGlyph(*icon), GetParam().Expected);
    EXPECT_EQ(icon->HasPaintCallbacks(), GetParam().Expected != IconGlyph::None);
    EXPECT_EQ(icon->Picking() == Platform::Ui::PickingMode::Ignore, GetParam().Expected != IconGlyph::None);
}

// The "icon-" prefix must match exactly, at the start and in lower case. In the rest, letter case
// and hyphens are ignored, so "tro-phy" reads as trophy, but the whole rest must spell a glyph:
// "rocketship" and "play" with a trailing blank bind nothing, and neither does "none".
INSTANTIATE_TEST_SUITE_P(
    Cases, IconsBindAll,
    ::testing::Values(NameCase{"icon-Trophy", IconGlyph::Trophy}, NameCase{"icon-trophy", IconGlyph::Trophy},
                      NameCase{"icon-tro-phy", IconGlyph::Trophy},
                      NameCase{"icon-WITHDRAW", IconGlyph::Withdraw},
                      NameCase{"icon-with-draw", IconGlyph::Withdraw},
                      NameCase{"icon-clock", IconGlyph::Clock}, NameCase{"Icon-trophy", IconGlyph::None},
                      NameCase{"icon-", IconGlyph::None}, NameCase{"icon-none", IconGlyph::None},
                      NameCase{"icon-rocketship", IconGlyph::None}, NameCase{"icon_play", IconGlyph::None},
                      NameCase{"my-icon-play", IconGlyph::None}, NameCase{"icon-play ", IconGlyph::None},
                      NameCase{"", IconGlyph::None}),
    TestNames::From([](const NameCase& c) {
        // Adds the expected glyph to the case's label and writes "empty" for the blank name, which
        // would otherwise leave nothing to recognise it by.
        return std::string(*c.Name ? c.Name : "empty") + " " + std::string(Icons::NameOf(c.Expected));
    }));

// Goes from glyph to name and back, so a glyph whose name BindAll cannot read fails here under its
// own trace.
TEST_F(IconsTest, EveryGlyphNameBindsItsGlyphAndTheRootItselfIsBound)
{
    for (int32_t value = 1; value <= kIconGlyphCount; ++value) {
        const auto glyph = static_cast<IconGlyph>(value);
        SCOPED_TRACE(std::string(Icons::NameOf(glyph)));
        // A fresh element outside any panel: binding needs neither layout nor a parent, and it
        // includes the element passed in, not only its descendants.
        auto root = std::make_shared<Element>();
        root->SetName("icon-" + std::string(Icons::NameOf(glyph)));
        Icons::BindAll(root.get());
        EXPECT_EQ(Icons::BoundGlyph(*root), glyph);
    }
    // A null root is accepted and does nothing.
    Icons::BindAll(nullptr);
}

TEST_F(IconsTest, ReapplyingTheSameGlyphKeepsOnePainter)
{
    auto icon = Laid("box");
    Icons::Apply(icon.get(), IconGlyph::Coin);
    // The count after one Apply is the yardstick; a painter added a second time would double it.
    const std::size_t once = Record(*icon).Commands.size();
    ASSERT_GT(once, 0u);
    Icons::Apply(icon.get(), IconGlyph::Coin);
    Icons::BindAll(&Root()); // the element has no icon name: nothing more
    EXPECT_EQ(Record(*icon).Commands.size(), once);
}

TEST_F(IconsTest, AnotherGlyphReplacesEveryPainterOfTheElement)
{
    auto icon = Laid("box");
    // A painter of someone else's, drawn before the icon arrives.
    icon->AddPaintCallback([](Platform::Ui::MeshGenerationContext& context) {
        auto& painter = context.Painter();
        painter.BeginPath();
        painter.MoveTo({0, 0});
        painter.LineTo({1, 1});
        painter.Stroke();
    });
    // One stroke from the other painter and two from Plus.
    Icons::Apply(icon.get(), IconGlyph::Plus);
    EXPECT_EQ(Record(*icon).Commands.size(), 3u) << "the other painter stays beside the first glyph";

    // Changing from one bound glyph to another clears the element's whole painter list, the
    // foreign one included, or there would be 1 + 2 = 3 commands. Anyone who paints on an icon
    // must add that painter again after such a change.
    Icons::Apply(icon.get(), IconGlyph::Search);
    const auto list = Record(*icon);
    EXPECT_EQ(list.Commands.size(), 2u) << "circle and handle of Search only";
    EXPECT_EQ(Icons::BoundGlyph(*icon), IconGlyph::Search);
}

TEST_F(IconsTest, ANonGlyphUserDataIsNoBindingAndNoneIsNeverPainted)
{
    auto icon = Laid("box");
    // User data of another type must read as no binding, not fail. Binding Star further down works
    // in spite of it.
    icon->UserData() = std::string("someone else's");
    EXPECT_EQ(Icons::BoundGlyph(*icon), IconGlyph::None);
    Icons::Apply(icon.get(), IconGlyph::None);
    EXPECT_FALSE(icon->HasPaintCallbacks());
    Icons::Apply(nullptr, IconGlyph::Star);
    Icons::Apply(icon.get(), IconGlyph::Star);
    EXPECT_EQ(Icons::BoundGlyph(*icon), IconGlyph::Star);
}

TEST_F(IconsTest, TheHeartIsOutlinedUnlessFavourite)
{
    auto heart = Laid("box");
    Icons::Apply(heart.get(), IconGlyph::Heart);
    auto list = Record(*heart);
    ASSERT_EQ(list.Commands.size(), 1u);
    EXPECT_EQ(list.Commands[0].Kind, DrawKind::Stroke);
    // Neither Apply nor an update follows, so the painter has to look at the class each time it
    // draws.
    heart->AddClass("is-fav");
    list = Record(*heart);
    ASSERT_EQ(list.Commands.size(), 1u);
    EXPECT_EQ(list.Commands[0].Kind, DrawKind::Fill);
}

TEST_F(IconsTest, TheProfilesShouldersReachBelowTheSquare)
{
    auto profile = Laid("box");
    Icons::Apply(profile.get(), IconGlyph::Profile);
    const auto list = Record(*profile);
    ASSERT_EQ(list.Commands.size(), 2u);
    const auto& arc = list.Commands[1].Path.front();
    ASSERT_EQ(arc.Verb, PathVerb::Arc);
    // The arc's centre lies at 38.16 in a box of 36, and the radius is 0.34 of the side, 12.24,
    // which puts the top at 25.92. With Y growing downwards, 180 to 360 degrees is the upper half
    // of the circle.
    EXPECT_NEAR(arc.P0.Y, 1.06f * 36, 1e-3f);
    EXPECT_NEAR(arc.P0.Y - arc.Radius, 0.72f * 36, 1e-3f) << "its top";
    EXPECT_FLOAT_EQ(arc.StartDeg, 180);
    EXPECT_FLOAT_EQ(arc.EndDeg, 360);
}

// Covers a zero width and sizes that are NaN. Every ordered comparison with NaN is false, so a
// guard written as "size <= 0" alone would let the second case through.
TEST_F(IconsTest, AnEmptyBoxDrawsNothing)
{
    auto flat = Laid("flat");
    Icons::Apply(flat.get(), IconGlyph::Bolt);
    EXPECT_TRUE(Record(*flat).IsEmpty());
    auto unlaid = std::make_shared<Element>(); // never laid out: NaN sizes
    Icons::Apply(unlaid.get(), IconGlyph::Bolt);
    EXPECT_TRUE(Record(*unlaid).IsEmpty());
}

TEST_F(IconsTest, EveryGlyphDrawsInTheInkAndTheFilledOnesFill)
{
    auto icon = Laid("box");
    for (int32_t value = 1; value <= kIconGlyphCount; ++value) {
        const auto glyph = static_cast<IconGlyph>(value);
        SCOPED_TRACE(std::string(Icons::NameOf(glyph)));
        // The same element serves every glyph, which works because each Apply replaces the painter
        // of the glyph before.
        Icons::Apply(icon.get(), glyph);
        const auto list = Record(*icon);
        ASSERT_FALSE(list.IsEmpty());
        int fills = 0;
        for (const auto& command : list.Commands) {
            fills += command.Kind == DrawKind::Fill ? 1 : 0;
            const auto& ink =
                command.Kind == DrawKind::Fill ? command.State.FillColor : command.State.StrokeColor;
            // An exact comparison is possible because .box sets #ffffff.
            EXPECT_EQ(ink, Platform::Ui::Color::White());
        }
        // These three may hold no stroke at all. For the other glyphs the number of fills is left
        // open.
        const bool solid = glyph == IconGlyph::Bolt || glyph == IconGlyph::Star || glyph == IconGlyph::Diya;
        if (solid) {
            EXPECT_EQ(fills, static_cast<int>(list.Commands.size()));
        }
    }
}

} // namespace
} // namespace Casino::Shell
