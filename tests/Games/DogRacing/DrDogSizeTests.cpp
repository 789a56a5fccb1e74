#include "Games/DogRacing/DogRacingScreen.h"
#include "Games/DogRacing/DrScreenTestWorld.h"
#include "Games/DogRacing/GreyhoundRunnerArt.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>

namespace Casino::Games::DogRacing {
namespace {

// W = floor(min(1.56 × height, 0.32 × width)), H = floor(W / 2).
TEST(DrDogSize, TheDogFitsTheRailsHeightOrItsWidthWhicheverIsTighter)
{
    struct Row
    {
        float Width, Height;
        std::optional<std::pair<float, float>> Dog;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const Row rows[] = {
        {300, 40, std::pair<float, float>{62, 31}},  // 62.4 by height, 96 by width
        {150, 100, std::pair<float, float>{48, 24}}, // 156 by height, 48 by width
        {3, 100, std::nullopt},                      // 0.96 wide: no dog
        {5, 100, std::nullopt},                      // 1 wide but half a pixel high
        {0, 40, std::nullopt},
        {nan, 40, std::nullopt},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::to_string(row.Width) + " x " + std::to_string(row.Height));
        EXPECT_EQ(DogRacingScreen::DogSize(row.Width, row.Height), row.Dog);
    }
}

TEST(DrDogSize, EachLanesDogTakesItsSizeFromItsRailOnceLaidOutAndKeepsAnAlmostEqualOne)
{
    Testing::DrScreenTestWorld w;
    w.Mount();
    w.Advance(20);
    // The test's sheet lays every rail out at 300 × 40.
    auto* rail = w.Lane(2)->ChildAt(1);
    ASSERT_FLOAT_EQ(rail->Layout().Width, 300);
    auto* dog = rail->ChildAt(2)->ChildAt(0);
    EXPECT_FLOAT_EQ(dog->Resolved().Width(), 62);
    EXPECT_FLOAT_EQ(dog->Resolved().Height(), 31);
    // A size within a pixel of the rail's dog is left alone when the rail moves again...
    dog->Style().SetWidth(Platform::Ui::Length::Px(62.5f));
    w.Advance(10);
    rail->Style().SetWidth(Platform::Ui::Length::Px(301));
    w.Advance(10);
    EXPECT_FLOAT_EQ(dog->Resolved().Width(), 62.5f);
    // ...and a rail that wants another size rewrites it: 150 wide gives 48 × 24.
    rail->Style().SetWidth(Platform::Ui::Length::Px(150));
    w.Advance(10);
    EXPECT_FLOAT_EQ(dog->Resolved().Width(), 48);
    EXPECT_FLOAT_EQ(dog->Resolved().Height(), 24);
}

} // namespace
} // namespace Casino::Games::DogRacing
