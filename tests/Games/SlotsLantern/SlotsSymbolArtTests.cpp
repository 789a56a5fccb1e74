// The lantern glyphs on the recording painter: each mark's parts in painting order inside its
// square, the binding (the same mark once, another replacing it, None handing the size back), the
// square at the font size of any element (else the smaller side), an empty box drawing nothing,
// and a binding that never keeps its element alive.
#include "Games/SlotsLantern/SlotsSymbolArt.h"

#include "GameArt/ArtTestKit.h"
#include "GameArt/Wheels/WheelMarkArt.h"
#include "Platform/Ui/Controls/Label.h"
#include "Platform/Ui/Tree/Painter2D.h"
#include "SlotsGlyphKit.h"

#include <gtest/gtest.h>

#include <string>

namespace Casino::Games::SlotsLantern {
namespace {

using Games::Testing::PaintWorld;
using Platform::Ui::DrawList;
using Testing::Extent;
using Testing::Kinds;
using Testing::Reach;
using Wheels::WheelMarkArt;
using Wheels::WheelMarkMap;

// Records what the glyph code paints as a list of commands and measures that list. The first tests
// call Draw directly on a square of 120 units, so an edge is its fraction times 120. The binding
// tests put elements in a PaintWorld styled by kCss; there an update resolves font size and
// layout, Paint binds the mark, and Record captures the drawing. Both halves compare the same two
// things: the kinds of command in order, F for a fill and S for a stroke, and the bounds reached.
constexpr float kBox = 120.0f;

// Each call starts with an empty list, so command counts and indexes refer to one mark alone. The
// painter writes into that list, which therefore has to be declared before it.
DrawList Drawn(SlotsMark mark, WheelMarkMap map = {0, 0, kBox})
{
    DrawList list;
    Platform::Ui::Painter2D painter(list);
    SlotsSymbolArt::Draw(painter, map, map.Size, mark);
    return list;
}

// Kinds and Bottom identify a glyph together: Bell, Bar2 and Diya are all "FF" but end at 0.93,
// 0.72 and 0.86, while Bar3 and BarsMixed both end at 0.84 but are "FFF" and "FSS".
struct GlyphRow
{
    SlotsMark Mark;
    const char* Kinds;
    // The lowest point reached, in unit-box terms: tells the bars and the marks apart.
    float Bottom;
};

// The instantiated suite is named Table/SlotsGlyphs, so the plain tests below can use SlotsGlyphs
// as a suite name of their own.
class SlotsGlyphs : public ::testing::TestWithParam<GlyphRow>
{
};

TEST_P(SlotsGlyphs, DrawTheirPartsInOrderInsideTheirSquare)
{
    const GlyphRow& row = GetParam();
    const DrawList list = Drawn(row.Mark);
    EXPECT_EQ(Kinds(list), row.Kinds);
    const Extent b = Reach(list);
    EXPECT_GE(b.Left, 0.0f);
    EXPECT_GE(b.Top, 0.0f);
    EXPECT_LE(b.Right, kBox);
    // Also keeps the glyph inside the lower edge, since each expected bottom is below 1. The
    // tolerance is 0.12 units on this box.
    EXPECT_NEAR(b.Bottom / kBox, row.Bottom, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Table, SlotsGlyphs,
                         ::testing::Values(
                             // Two stems, then discs of 0.17 about y 0.72.
                             GlyphRow{SlotsMark::Cherry, "SSFF", 0.89f},
                             // The dome, then the clapper of 0.09 about y 0.84.
                             GlyphRow{SlotsMark::Bell, "FF", 0.93f}, GlyphRow{SlotsMark::Bar1, "F", 0.60f},
                             GlyphRow{SlotsMark::Bar2, "FF", 0.72f}, GlyphRow{SlotsMark::Bar3, "FFF", 0.84f},
                             GlyphRow{SlotsMark::BarsMixed, "FSS", 0.84f},
                             GlyphRow{SlotsMark::Seven, "SS", 0.88f},
                             // The flame, then the bowl's curve under y 0.86.
                             GlyphRow{SlotsMark::Diya, "FF", 0.86f}),
                         [](const ::testing::TestParamInfo<GlyphRow>& row) {
                             // A test name takes letters, digits and underscores and must be
                             // unique in the suite, so a mark may appear in the table once.
                             return "mark_" + std::to_string(static_cast<int>(row.param.Mark));
                         });

TEST(SlotsGlyphs, NoneAndStrayValuesDrawNothing)
{
    EXPECT_TRUE(Drawn(SlotsMark::None).IsEmpty());
    EXPECT_TRUE(Drawn(static_cast<SlotsMark>(42)).IsEmpty());
}

TEST(SlotsGlyphs, TheBarsSpanTheWidthAndTheMixedMarkFillsOnlyItsTop)
{
    const DrawList mixed = Drawn(SlotsMark::BarsMixed);
    ASSERT_EQ(mixed.Commands.size(), 3U);
    // On this box the top bar starts at (12, 19.2) and the last one at (12, 81.6).
    EXPECT_TRUE(Games::Testing::Near(mixed.Commands[0].Path[0].P0, {0.10f * kBox, 0.16f * kBox}));
    EXPECT_TRUE(Games::Testing::Near(mixed.Commands[2].Path[0].P0, {0.10f * kBox, 0.68f * kBox}));
    const Extent one = Reach(Drawn(SlotsMark::Bar1));
    EXPECT_NEAR(one.Left / kBox, 0.10f, 1e-4f);
    EXPECT_NEAR(one.Right / kBox, 0.90f, 1e-4f);
    EXPECT_NEAR(one.Top / kBox, 0.40f, 1e-4f);
}

// The .glyph rule sets no width or height, which leaves the size to the binding. The .box rule has
// a font size that differs from both sides, so the result shows which of them was used.
constexpr std::string_view kCss = R"(
.glyph { position: absolute; font-size: 30px; color: #ffc040; }
.glyph.is-wild { color: #ff4020; }
.box { position: absolute; width: 40px; height: 30px; font-size: 24px; color: #ffffff; }
.box--nofont { font-size: 0px; }
.box--empty { width: 0px; }
.fitted { position: absolute; font-size: 30px; width: 30.3px; height: 30px; }
)";

TEST(SlotsSymbolArtBinding, TheSameMarkDrawsOnceAnotherReplacesItAndNoneHandsTheSizeBack)
{
    PaintWorld world(kCss);
    auto label = world.Add(SlotsSymbolArt::NewLabel(SlotsMark::Bell, "glyph"));
    world.Update();
    EXPECT_EQ(label->Picking(), Platform::Ui::PickingMode::Ignore);
    EXPECT_FLOAT_EQ(label->Layout().Width, 30.0f) << "a square of its font size";
    EXPECT_FLOAT_EQ(label->Layout().Height, 30.0f);
    // A Bell is two fills, so a second copy of the drawing would read "FFFF".
    SlotsSymbolArt::Paint(label.get(), SlotsMark::Bell);
    EXPECT_EQ(Kinds(PaintWorld::Record(*label)), "FF") << "painted twice, drawn once";
    // No Paint follows the class change, so the colour cannot be one fixed when the mark was
    // bound.
    label->AddClass("is-wild");
    world.Update();
    const DrawList wild = PaintWorld::Record(*label);
    ASSERT_FALSE(wild.IsEmpty());
    EXPECT_TRUE(Games::Testing::SameColour(wild.Commands[0].State.FillColor,
                                           Platform::Ui::Color::Rgba8(0xff, 0x40, 0x20)))
        << "the sheet colours the glyph";

    SlotsSymbolArt::Paint(label.get(), SlotsMark::Bar3);
    EXPECT_EQ(Kinds(PaintWorld::Record(*label)), "FFF") << "another mark replaces the drawing";
    EXPECT_EQ(WheelMarkArt::BoundMark(*label), static_cast<int>(SlotsMark::Bar3));

    // None has to undo everything the binding set: an inline width or height left behind would go
    // on overriding the sheet.
    SlotsSymbolArt::Paint(label.get(), SlotsMark::None);
    EXPECT_FALSE(WheelMarkArt::BoundMark(*label).has_value());
    EXPECT_TRUE(PaintWorld::Record(*label).IsEmpty());
    EXPECT_FALSE(label->Style().Has(Platform::Ui::PropertyId::Width)) << "the width is the sheet's again";
    EXPECT_FALSE(label->Style().Has(Platform::Ui::PropertyId::Height));

    auto unbound = world.Add(std::make_shared<Platform::Ui::Label>("7"));
    SlotsSymbolArt::Paint(unbound.get(), SlotsMark::None);
    EXPECT_EQ(unbound->Text(), "7") << "None on an unbound label leaves it alone";
    SlotsSymbolArt::Paint(nullptr, SlotsMark::Seven);
}

TEST(SlotsSymbolArtBinding, APlainElementDrawsAtItsFontSizeCentredElseAtItsSmallerSide)
{
    const struct
    {
        const char* Classes;
        float Side;
    } rows[] = {{"box", 24.0f}, {"box box--nofont", 30.0f}};
    for (const auto& row : rows) {
        PaintWorld world(kCss);
        auto box = world.Add(std::make_shared<Platform::Ui::Element>());
        // This is a substring search, so "box" is also found within "box--nofont"; both rows need
        // the base class anyway.
        for (const std::string_view cls : {std::string_view("box"), std::string_view("box--nofont")})
            if (std::string_view(row.Classes).find(cls) != std::string_view::npos) box->AddClass(cls);
        world.Update();
        SlotsSymbolArt::Paint(box.get(), SlotsMark::Bar1);
        world.Update();
        EXPECT_FLOAT_EQ(box->Layout().Width, 40.0f) << "a plain element is never resized";
        const Extent b = Reach(PaintWorld::Record(*box));
        // A side of 24 in the 40 by 30 box leaves 8 on the left and 3 above, so the bar spans 10.4
        // to 29.6 across and 12.6 to 17.4 down. With no font size the side is 30, leaving 5 and 0,
        // and the bar spans 8 to 32 and 12 to 18.
        const float left = (40.0f - row.Side) / 2, top = (30.0f - row.Side) / 2;
        EXPECT_NEAR(b.Left, left + 0.10f * row.Side, 1e-3f) << row.Classes;
        EXPECT_NEAR(b.Right, left + 0.90f * row.Side, 1e-3f) << row.Classes;
        EXPECT_NEAR(b.Top, top + 0.40f * row.Side, 1e-3f) << row.Classes;
        EXPECT_NEAR(b.Bottom, top + 0.60f * row.Side, 1e-3f) << row.Classes;
    }
}

TEST(SlotsSymbolArtBinding, AnEmptyBoxDrawsNothingAndAFittedLabelIsNotResized)
{
    PaintWorld world(kCss);
    auto empty = world.Add(std::make_shared<Platform::Ui::Element>());
    empty->AddClass("box");
    empty->AddClass("box--empty");
    world.Update();
    // The font size is still 24 px here, so a square could be worked out; the zero width has to
    // stop the drawing.
    SlotsSymbolArt::Paint(empty.get(), SlotsMark::Cherry);
    world.Update();
    EXPECT_TRUE(PaintWorld::Record(*empty).IsEmpty());

    auto fitted = world.Add(std::make_shared<Platform::Ui::Label>());
    fitted->AddClass("fitted");
    world.Update();
    SlotsSymbolArt::Paint(fitted.get(), SlotsMark::Seven);
    EXPECT_FALSE(fitted->Style().Has(Platform::Ui::PropertyId::Width))
        << "30.3 px lies within half a pixel of 30";
}

TEST(SlotsSymbolArtBinding, ABindingNeverKeepsItsElementAlive)
{
    PaintWorld world(kCss);
    std::weak_ptr<Platform::Ui::Label> gone;
    {
        auto label = world.Add(SlotsSymbolArt::NewLabel(SlotsMark::Diya, "glyph"));
        world.Update();
        gone = label;
        // Drops the tree's reference, and the end of the block drops the local one. A binding that
        // owned its label through a shared_ptr would form a cycle and the weak pointer would not
        // expire. The world outlives the block, so its destruction cannot be what frees the label.
        world.panel.Root().Remove(*label);
    }
    EXPECT_TRUE(gone.expired()) << "the element went with its last owner, binding and all";
}

} // namespace
} // namespace Casino::Games::SlotsLantern
