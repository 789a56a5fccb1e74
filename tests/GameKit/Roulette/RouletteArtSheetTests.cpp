// The shipped roulette art sheet: it gives every role of the apron, felt and chip face a colour,
// keeps the toolkit's own bottom border inside the round art, and lets a crowded ring of numbers
// stay crowded.
#include "GameArt/ArtTestKit.h"
#include "GameKit/Roulette/RouletteApronElement.h"
#include "GameKit/Roulette/RouletteChipFaceElement.h"
#include "GameKit/Roulette/RouletteFeltElement.h"
#include "GameKit/Roulette/RouletteRimLabels.h"
#include "Platform/Ui/Controls/Button.h"
#include "Platform/Ui/RecordKit.h"
#include "TestNames.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Casino::Games::Roulette {
namespace {

using Platform::Ui::DrawKind;
using Platform::Ui::Element;
using Testing::RasterWorld;

// Three checks put real art elements under a RasterWorld that has this sheet loaded, each on a
// host box made by HostAt. The two parameterised tests take a Make callback per row, so one body
// serves several kinds of art: the first counts recorded draw commands, the second reads the alpha
// of rendered pixels. The last steps the panel frame by frame and watches a class. Each test stops
// at once if the world reports something missing, and renders before it reads any result.
constexpr std::string_view kSheet = "UI/Roulette/RouletteArt.css";

// Pass a host to put the art on a particular kind of element, such as a Button; null gives a plain
// one. Callers may drop the returned pointer and keep only raw ones, because the root holds the
// host. The 10 px offset is also built into the pixel positions of the border test.
std::shared_ptr<Element> HostAt(Element& root, float w, float h, std::shared_ptr<Element> host = nullptr)
{
    if (!host) host = std::make_shared<Element>();
    host->Style().SetFromText("position: absolute; left: 10px; top: 10px; width: " + std::to_string(w) +
                                  "px; height: " + std::to_string(h) + "px",
                              "host");
    root.Add(host);
    return host;
}

int Count(const Platform::Ui::DrawList& list, DrawKind kind)
{
    int n = 0;
    for (const auto& c : list.Commands)
        n += c.Kind == kind ? 1 : 0;
    return n;
}

struct RoleCase
{
    std::string_view Name;
    // Puts the art on a host under the root as a screen does; returns the art.
    std::function<Element*(Element& root)> Make;
    // Exact totals over the art and its first child, so art that gains or loses a draw command
    // needs new numbers here even when every colour is present.
    int Fills;
    int Strokes;
};

class ShippedRoles : public ::testing::TestWithParam<RoleCase>
{
};

TEST_P(ShippedRoles, EveryRoleHasAColour)
{
    const RoleCase& row = GetParam();
    // Room for the largest host: 10 px of offset plus 200 px of side ends at 210.
    RasterWorld world({kSheet}, {240, 240});
    ASSERT_TRUE(world.missing.empty()) << world.missing;
    Element* art = row.Make(world.panel->Root());
    (void)world.Render();
    // The art and the parts it draws on elements of their own (the apron's ball).
    int fills = 0, strokes = 0;
    // At most two passes: the art itself, then its first child if it has one. On the second pass
    // part no longer equals art, so the loop ends; further children and grandchildren are not
    // counted.
    for (Element* part = art; part != nullptr;) {
        const auto list = Platform::Testing::Record(*part);
        fills += Count(list, DrawKind::Fill);
        strokes += Count(list, DrawKind::Stroke);
        part = part == art && art->ChildCount() > 0 ? art->Children().front().get() : nullptr;
    }
    EXPECT_EQ(fills, row.Fills);
    EXPECT_EQ(strokes, row.Strokes);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ShippedRoles,
    ::testing::Values(RoleCase{"apron",
                               [](Element& root) -> Element* {
                                   auto host = HostAt(root, 200, 200);
                                   // No wheel is given, so the apron is drawn on the bare host.
                                   auto apron = RouletteApronElement::Above(host.get(), nullptr);
                                   apron->Rest();
                                   return apron.get();
                               },
                               27, 9},
                      RoleCase{"felt",
                               [](Element& root) -> Element* {
                                   return RouletteFeltElement::In(HostAt(root, 200, 120).get()).get();
                               },
                               13, 4},
                      // The outer ring is the held chip's: the others leave it off.
                      RoleCase{"chip",
                               [](Element& root) -> Element* {
                                   auto button =
                                       HostAt(root, 60, 60, std::make_shared<Platform::Ui::Button>());
                                   button->AddClass("rl__chip");
                                   button->AddClass("rl__chip--b");
                                   return RouletteChipFaceElement::In(button.get()).get();
                               },
                               3, 8},
                      RoleCase{"held chip",
                               [](Element& root) -> Element* {
                                   auto button =
                                       HostAt(root, 60, 60, std::make_shared<Platform::Ui::Button>());
                                   button->AddClass("rl__chip");
                                   button->AddClass("rl__chip--b");
                                   // The one difference from the row before: the same three fills,
                                   // but nine strokes instead of eight.
                                   button->AddClass("is-selected");
                                   return RouletteChipFaceElement::In(button.get()).get();
                               },
                               3, 9}),
    TestNames::From([](const RoleCase& c) { return std::string(c.Name); }));

struct BorderCase
{
    std::string_view Name;
    std::function<void(Element& root)> Make;
    // Side of the square host. It must equal the size Make gives HostAt, since the sampled pixels
    // are worked out from it.
    float Size;
};

class ShippedBorders : public ::testing::TestWithParam<BorderCase>
{
};

// The bottom border the toolkit paints for the line width stays inside the round art: the foot of
// the box either side of the circle stays bare.
TEST_P(ShippedBorders, LeaveTheCornersOfTheBoxBare)
{
    const BorderCase& row = GetParam();
    // Leaves a 10 px margin on every side of the host.
    RasterWorld world({kSheet}, {row.Size + 20, row.Size + 20});
    ASSERT_TRUE(world.missing.empty()) << world.missing;
    row.Make(world.panel->Root());
    const auto& surface = world.Render();
    // The last pixel row inside the box: 209 for a side of 200, 69 for 60.
    const int foot = static_cast<int>(10 + row.Size) - 1;
    // The middle is left out because a circle filling the box touches the foot there. At 0.25 of a
    // 60 px chip, x is 25, which is 15 px from the centre; a circle of radius 30 ends near y = 66
    // there, above row 69.
    for (const float u : {0.08f, 0.25f, 0.75f, 0.92f}) {
        const int x = static_cast<int>(10 + row.Size * u);
        // Testing alpha rather than colour catches paint of any hue, but relies on nothing being
        // painted behind the host.
        EXPECT_LT(surface.ColorAt(x, foot).A, 0.05f) << "at " << u << " of the width";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ShippedBorders,
    ::testing::Values(BorderCase{"apron",
                                 [](Element& root) {
                                     auto host = HostAt(root, 200, 200);
                                     RouletteApronElement::Above(host.get(), nullptr)->Rest();
                                 },
                                 200},
                      BorderCase{"chip",
                                 [](Element& root) {
                                     auto button =
                                         HostAt(root, 60, 60, std::make_shared<Platform::Ui::Button>());
                                     button->AddClass("rl__chip");
                                     (void)RouletteChipFaceElement::In(button.get());
                                 },
                                 60}),
    TestNames::From([](const BorderCase& c) { return std::string(c.Name); }));

TEST(ShippedRim, ACrowdedRingStaysCrowded)
{
    RasterWorld world({kSheet}, {240, 240});
    ASSERT_TRUE(world.missing.empty()) << world.missing;
    auto wheel = HostAt(world.panel->Root(), 160, 160); // one pocket's arc is 10.4 px
    std::vector<std::string> marks;
    // Plain counting order is enough: what matters here is having 37 labels on a small ring, not
    // their places on the wheel.
    for (int i = 0; i < 37; ++i)
        marks.push_back(std::to_string(i));
    const auto ring = RouletteRimLabels::Attach(wheel.get(), marks, 0.58f, 0.88f);
    (void)world.Render();
    // The ring has to be crowded to begin with, or the loop below would have nothing to hold on
    // to.
    ASSERT_TRUE(ring->HasClass("is-crowded"));
    // Checked after every update, so a class that drops off in one frame and returns in the next
    // still fails; a single look at the end could miss it.
    for (int frame = 0; frame < 6; ++frame) {
        world.nowMs += RasterWorld::kFrameMs;
        world.panel->Update(world.nowMs);
        EXPECT_TRUE(ring->HasClass("is-crowded")) << "frame " << frame;
    }
}

} // namespace
} // namespace Casino::Games::Roulette
