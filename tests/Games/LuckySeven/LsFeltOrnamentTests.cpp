/*
 * Checks what the felt ornament paints and where it sits among the felt's children. The paint
 * tests build a small styled world, add the ornament to a felt, run one update and then count or
 * inspect the recorded draw commands. Style classes on the root switch layers on and off, so the
 * same code is tested with different looks. The last test needs no painting and looks only at the
 * element tree.
 */
#include "Games/LuckySeven/LsFeltOrnament.h"

#include "GameArt/ArtTestKit.h"
#include "TestNames.h"

#include <gtest/gtest.h>

#include <memory>

namespace Casino::Games::LuckySeven {
namespace {

using Platform::Ui::DrawKind;

// The ornament takes its settings from ordinary style properties: the left border width is the
// line width, the right border width the inset and the top border colour the lamp. The base rule
// makes all three colours transparent. The no-line and wide-inset rules are as specific as the
// full one and are used together with it, so they must stay below it to win.
constexpr const char* kOrnamentCss = R"(
.felt { width: 300px; height: 200px; }
.felt--flat { height: 0; }
.ls__felt-ornament { color: rgba(0,0,0,0); background-tint-color: rgba(0,0,0,0); border-top-color: rgba(0,0,0,0); }
.full .ls__felt-ornament { color: #d8b56a; background-tint-color: #d8b56a; border-top-color: #fff1c4;
  border-left-width: 1px; border-right-width: 10px; border-top-left-radius: 24px; }
.lamp .ls__felt-ornament { border-top-color: #fff1c4; }
.no-line .ls__felt-ornament { border-left-width: 0; }
.wide-inset .ls__felt-ornament { border-right-width: 160px; }
)";

struct Counts
{
    int Fills = 0;
    int Strokes = 0;
};

// Starts from the full style and lets rootClass change one thing on top of it. An empty rootClass
// adds nothing, and flat gives the felt a height of 0.
Counts PaintWith(const char* rootClass, bool flat = false)
{
    Games::Testing::PaintWorld world(kOrnamentCss);
    world.panel.Root().AddClass("full");
    if (rootClass[0] != '\0') world.panel.Root().AddClass(rootClass);
    auto felt = world.Add(std::make_shared<Platform::Ui::Element>());
    felt->AddClass("felt");
    if (flat) felt->AddClass("felt--flat");
    auto ornament = LsFeltOrnament::In(felt.get());
    // Styles and sizes have to be resolved before anything is recorded, so the update comes after
    // the classes and the ornament are in place. It advances no time.
    world.Update(0);
    Counts counts;
    for (const auto& command : Games::Testing::PaintWorld::Record(*ornament).Commands) {
        // Commands of other kinds are left out of both counts.
        counts.Fills += command.Kind == DrawKind::Fill ? 1 : 0;
        counts.Strokes += command.Kind == DrawKind::Stroke ? 1 : 0;
    }
    return counts;
}

// RootClass is added beside the full class, and the two numbers are the exact commands expected.
struct LayerRow
{
    const char* Why;
    const char* RootClass;
    bool Flat;
    int Fills;
    int Strokes;
};

class LsFeltOrnamentLayers : public ::testing::TestWithParam<LayerRow>
{
};

TEST_P(LsFeltOrnamentLayers, ShowsTheLayersItsStyleGives)
{
    const LayerRow& row = GetParam();
    const Counts counts = PaintWith(row.RootClass, row.Flat);
    EXPECT_EQ(counts.Fills, row.Fills);
    EXPECT_EQ(counts.Strokes, row.Strokes);
}

// The full look has 24 strokes. An inset of 160 px on each side is more than half of both 300 and
// 200, so the two frames and four ticks have no room: 24 - 6 = 18 strokes remain, the circles and
// spokes. The lamp is made of fills, so it survives a line width of 0.
INSTANTIATE_TEST_SUITE_P(
    Table, LsFeltOrnamentLayers,
    ::testing::Values(
        // Three lamp ellipses; two circles and sixteen spokes; two frames and four corner ticks.
        LayerRow{"every layer", "", false, 3, 2 + 16 + 2 + 4},
        LayerRow{"a zero height paints nothing", "", true, 0, 0},
        LayerRow{"without a line width only the lamp shows", "no-line", false, 3, 0},
        LayerRow{"an inset past half the felt leaves empty frames", "wide-inset", false, 3, 18}),
    TestNames::From(&LayerRow::Why));

TEST(LsFeltOrnament, TheLampAloneWhenOnlyItsColourIsGiven)
{
    Games::Testing::PaintWorld world(kOrnamentCss);
    // The full class is left out here, so the other two colours stay transparent and only the lamp
    // can paint.
    world.panel.Root().AddClass("lamp");
    auto felt = world.Add(std::make_shared<Platform::Ui::Element>());
    felt->AddClass("felt");
    auto ornament = LsFeltOrnament::In(felt.get());
    world.Update(0);
    const auto list = Games::Testing::PaintWorld::Record(*ornament);
    // An assert, not an expect, because the checks below index the first three commands.
    ASSERT_EQ(list.Commands.size(), 3U);
    // Widest and faintest first: the alpha climbs 0.18, 0.44, 1.
    EXPECT_LT(list.Commands[0].State.FillColor.A, list.Commands[1].State.FillColor.A);
    EXPECT_LT(list.Commands[1].State.FillColor.A, list.Commands[2].State.FillColor.A);
    EXPECT_FLOAT_EQ(list.Commands[2].State.FillColor.A, 1.0f);
}

// Calling In again must find the ornament already there, or a felt set up twice would be painted
// twice.
TEST(LsFeltOrnament, JoinsAFeltOnceAfterItsArt)
{
    Games::Testing::PaintWorld world(kOrnamentCss);
    auto felt = world.Add(std::make_shared<Platform::Ui::Element>());
    // No felt gives no ornament, and the call must not fail.
    EXPECT_EQ(LsFeltOrnament::In(nullptr), nullptr);
    auto first = LsFeltOrnament::In(felt.get());
    EXPECT_EQ(felt->IndexOf(*first), 0) << "first child of an empty felt";
    // The new child goes in front, which moves the ornament to index 1. The next call must still
    // find it there and add nothing, so two children remain.
    felt->Insert(0, std::make_shared<Platform::Ui::Element>());
    EXPECT_EQ(LsFeltOrnament::In(felt.get()), first);
    EXPECT_EQ(felt->ChildCount(), 2U);
    // Pointer input passes through the ornament to what lies beneath it.
    EXPECT_EQ(first->Picking(), Platform::Ui::PickingMode::Ignore);

    auto other = world.Add(std::make_shared<Platform::Ui::Element>());
    other->Add(std::make_shared<Platform::Ui::Element>());
    other->Add(std::make_shared<Platform::Ui::Element>());
    // With two children already there, the ornament goes between them: after the first and below
    // whatever follows, not at the end.
    EXPECT_EQ(other->IndexOf(*LsFeltOrnament::In(other.get())), 1) << "right after the felt art";
}

} // namespace
} // namespace Casino::Games::LuckySeven
