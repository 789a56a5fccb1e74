// The rail and spot dressing: chip classes and inks by place among the names, one face per chip,
// and one classed stack per spot.
#include "GameKit/Roulette/RouletteChipFaceElement.h"
#include "GameKit/Roulette/RouletteTable.h"
#include "Platform/Ui/Controls/Button.h"
#include "RouletteArtTestKit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace Casino::Games::Roulette {
namespace {

using namespace ArtTest;

// A chip rail whose list of names is complete even when one button is left out, so place among the
// names and place among the children can differ.
struct Rail
{
    // Buttons named chip-0 .. chip-(count - 1), except the one at `missing`.
    explicit Rail(int count, int missing = -1) : panel("")
    {
        root = panel.Host(400, 80);
        for (int i = 0; i < count; ++i) {
            // The name is stored before the skip, which keeps later names at their own index.
            names.push_back("chip-" + std::to_string(i));
            if (i == missing) continue;
            auto button = std::make_shared<Platform::Ui::Button>();
            button->SetName(names.back());
            root->Add(button);
        }
    }
    // Looks the button up by type and name, so it returns null for the one left out; callers that
    // dereference it must ask for a button that exists.
    Platform::Ui::Element* Button(int i) const
    {
        return root->Q<Platform::Ui::Button>(names[static_cast<std::size_t>(i)]);
    }

    ArtPanel panel;
    std::shared_ptr<Platform::Ui::Element> root;
    std::vector<std::string> names;
};

// Counts direct children by their runtime type, so other content in the button does not affect the
// result.
int Faces(const Platform::Ui::Element& button)
{
    return static_cast<int>(
        std::count_if(button.Children().begin(), button.Children().end(), [](const auto& c) {
            return dynamic_cast<const RouletteChipFaceElement*>(c.get()) != nullptr;
        }));
}

TEST(RouletteRail, GivesEachChipItsInkByPlaceCyclingAfterFive)
{
    // Six chips over five inks: index 5 wraps round to the first ink, rl__chip--a.
    Rail rail(6);
    RouletteTable::DressRail(rail.root.get(), rail.names);
    const std::vector<std::string> inks{"rl__chip--a", "rl__chip--b", "rl__chip--c",
                                        "rl__chip--d", "rl__chip--e", "rl__chip--a"};
    for (int i = 0; i < 6; ++i) {
        Platform::Ui::Element& button = *rail.Button(i);
        EXPECT_TRUE(button.HasClass("rl__chip")) << i;
        EXPECT_TRUE(button.HasClass(inks[static_cast<std::size_t>(i)])) << i;
        // Rules out the other inks too, so a chip wearing two at once would fail.
        for (const auto& other : RouletteTable::ChipInks)
            if (other != inks[static_cast<std::size_t>(i)]) {
                EXPECT_FALSE(button.HasClass(other)) << i << " " << other;
            }
        EXPECT_EQ(Faces(button), 1) << i;
        EXPECT_NE(dynamic_cast<RouletteChipFaceElement*>(button.ChildAt(0)), nullptr)
            << "the face lies first";
    }
}

TEST(RouletteRail, AMissingButtonStillTakesItsPlace)
{
    Rail rail(5, 2);
    RouletteTable::DressRail(rail.root.get(), rail.names);
    EXPECT_EQ(rail.Button(2), nullptr);
    // Chip 3 is only the third button in the rail, yet it takes the fourth ink, because the ink
    // follows the index in the names. Counting found buttons would give it rl__chip--c.
    EXPECT_TRUE(rail.Button(3)->HasClass("rl__chip--d"));
    EXPECT_TRUE(rail.Button(4)->HasClass("rl__chip--e"));
}

TEST(RouletteRail, DressingTwiceKeepsOneFace)
{
    Rail rail(3);
    RouletteTable::DressRail(rail.root.get(), rail.names);
    // The second pass meets buttons that already carry a face and must not add another.
    RouletteTable::DressRail(rail.root.get(), rail.names);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(Faces(*rail.Button(i)), 1) << i;
}

TEST(RouletteRail, AnEmptyNameDressesNoButton)
{
    Rail rail(2);
    const std::vector<std::string> names{"", "chip-1"};
    RouletteTable::DressRail(rail.root.get(), names);
    EXPECT_FALSE(rail.Button(0)->HasClass("rl__chip")) << "an empty name names no button";
    // The second name in the list takes the second ink, even though the first name dressed
    // nothing.
    EXPECT_TRUE(rail.Button(1)->HasClass("rl__chip--b"));
}

TEST(RouletteRail, NoRootOrNoNamesDressesNothing)
{
    Rail rail(2);
    RouletteTable::DressRail(nullptr, rail.names);
    // A valid root with an empty list; the checks below cover this call and the null root
    // together.
    RouletteTable::DressRail(rail.root.get(), {});
    EXPECT_FALSE(rail.Button(0)->HasClass("rl__chip"));
    EXPECT_EQ(Faces(*rail.Button(0)), 0);
}

TEST(RouletteSpot, HasOneClassedStackAsItsFirstChild)
{
    ArtPanel panel("");
    auto spot = panel.Host(60, 40);
    // Puts a child in the spot first, so that index 0 below proves the stack is inserted in front
    // and not appended.
    spot->Add(std::make_shared<Platform::Ui::Element>());
    const auto stack = RouletteTable::Stack(spot.get());
    ASSERT_NE(stack, nullptr);
    EXPECT_EQ(spot->IndexOf(*stack), 0);
    // Asking again returns the same stack, so callers can call this repeatedly without keeping the
    // pointer.
    EXPECT_EQ(RouletteTable::Stack(spot.get()), stack);
    // Counts the class entries because HasClass could not show a duplicate added by the second
    // call.
    EXPECT_EQ(std::count(stack->Classes().begin(), stack->Classes().end(), "rl__chips"), 1);
    EXPECT_TRUE(stack->HasClass("chipstack"));
    // The earlier child plus one stack, after two calls.
    EXPECT_EQ(spot->ChildCount(), 2u);
    EXPECT_EQ(RouletteTable::Stack(nullptr), nullptr);
}

} // namespace
} // namespace Casino::Games::Roulette
