/*
 * Checks the placeholder screen first as a tree of elements and then as rendered pixels. The
 * constructor takes title, body and glyph, and Root() hands out the finished tree: one "empty"
 * element holding icon, title and body in that order. The tests reach these parts by child index,
 * so a change of order breaks them. The last test mounts that root in a raster screen with the
 * house sheets and probes the colour of the glyph.
 */
#include "RasterScreen.h"

#include "ShellKit/Icons.h"
#include "ShellKit/PlaceholderScreen.h"

#include "Platform/Ui/Controls/Label.h"

#include <gtest/gtest.h>

namespace Casino::Shell {
namespace {

using Platform::Ui::Label;

TEST(PlaceholderScreenBuild, HoldsTheIconTitleAndBodyInOrder)
{
    PlaceholderScreen screen("Lobby unavailable", "<b>Pull</b> to try again.", IconGlyph::Alert);
    const auto root = screen.Root();
    ASSERT_NE(root, nullptr);
    // Compares the whole list, so an extra class or another order fails too.
    EXPECT_EQ(root->Classes(), (std::vector<std::string>{"shell__screen", "shell__screen--placeholder"}));
    ASSERT_EQ(root->ChildCount(), 1u);
    auto* empty = root->ChildAt(0);
    EXPECT_EQ(empty->Name(), "empty");
    ASSERT_EQ(empty->ChildCount(), 3u);

    auto* icon = empty->ChildAt(0);
    EXPECT_TRUE(icon->HasClass("empty__icon"));
    EXPECT_TRUE(icon->HasClass("icon"));
    EXPECT_EQ(Icons::BoundGlyph(*icon), IconGlyph::Alert);

    // The cast gives null when the child is no Label, and the assertion after it stops the test
    // before either pointer is used.
    auto* title = dynamic_cast<Label*>(empty->ChildAt(1));
    auto* body = dynamic_cast<Label*>(empty->ChildAt(2));
    ASSERT_TRUE(title && body);
    EXPECT_TRUE(title->HasClass("empty__title"));
    EXPECT_TRUE(body->HasClass("empty__body"));
    EXPECT_EQ(title->Text(), "Lobby unavailable");
    EXPECT_EQ(body->Text(), "<b>Pull</b> to try again.") << "plain text, as given";

    // Showing and hiding change nothing.
    screen.OnShown();
    screen.OnHidden();
    EXPECT_EQ(empty->ChildCount(), 3u);
}

// The icon element itself must remain, or the title would move to index 0 and the lookup by
// position would find the wrong child.
TEST(PlaceholderScreenBuild, WithoutAGlyphTheIconStaysUnpainted)
{
    PlaceholderScreen screen("Coming up", "", IconGlyph::None);
    auto* icon = screen.Root()->ChildAt(0)->ChildAt(0);
    EXPECT_FALSE(icon->HasPaintCallbacks());
}

// The placeholder as the house sheets dress it, captured for the eye: the gold glyph sits in
// its medallion above the title.
TEST(PlaceholderScreenLook, ShowsAGoldGlyphInItsMedallion)
{
    KitTest::RasterScreen screen(390, 500);
    ASSERT_TRUE(screen.UseHouseSheets());
    // The test's sheet uses --room-0 without defining it, so the house sheets have to be on the
    // root as well.
    screen.UseSheet(".stage { flex-grow: 1; background-color: var(--room-0); }");
    auto stage = std::make_shared<Platform::Ui::Element>();
    stage->AddClass("stage");
    screen.Root().Add(stage);
    PlaceholderScreen placeholder(
        "Wallet unavailable", "We could not reach the cashier. Try again in a moment.", IconGlyph::Wallet);
    stage->Add(placeholder.Root());
    screen.Frame();
    // The clock moves on another 16 ms, and the probe and the saved picture both use this second
    // render.
    screen.Frame();
    screen.Save("shell-kit-placeholder.png");
    auto* icon = placeholder.Root()->ChildAt(0)->ChildAt(0);
    const auto box = icon->WorldBound();
    // With no width the probe would fall on the box's corner and say nothing about the glyph.
    ASSERT_GT(box.Width, 0);
    // The wallet's left edge (u = .10 of the content square) is gold; the medallion's rim is not.
    const auto content = icon->ContentRect();
    const Platform::Ui::Color gold{233 / 255.f, 185 / 255.f, 73 / 255.f, 1};
    // The box is in screen coordinates and the content rectangle is relative to the box, so the
    // two offsets are added. The point lies a tenth of the way across at half height.
    const auto edge = screen.Surface().ColorAt(static_cast<int>(box.X + content.X + 0.10f * content.Width),
                                               static_cast<int>(box.Y + content.Y + 0.5f * content.Height));
    // Twice the tolerance of the icon raster tests, because a pixel at a stroke's edge can be
    // blended with what lies behind it.
    EXPECT_TRUE(KitTest::Near(edge, gold, 0.12f));
}

} // namespace
} // namespace Casino::Shell
