#include "Games/DogRacing/DogRacingScreen.h"
#include "Games/DogRacing/DrScreenTestWorld.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace Casino::Games::DogRacing {
namespace {

using Testing::DrScreenTestWorld;
using Testing::Order;

// Winner at 68; second 8 back on a clear margin (60) or 2 back on a photo (66); then 7 a place.
struct FinishRow
{
    std::optional<std::string> Margin;
    std::vector<double> Positions;
};

TEST(DrFinish, PositionsFollowTheGapOfThePhotoMarginsOnly)
{
    const std::vector<double> clear{68, 60, 53, 46, 39, 32};
    const std::vector<double> photo{68, 66, 59, 52, 45, 38};
    const FinishRow rows[] = {
        {"nose", photo},       {"short_head", photo}, {"neck", clear},
        {"three_plus", clear}, {"by_a_mile", clear},  {std::nullopt, clear},
    };
    for (const FinishRow& row : rows) {
        SCOPED_TRACE(row.Margin.value_or("(none)"));
        EXPECT_EQ(DogRacingScreen::FinishPositions(Order({4, 2, 6, 1, 3, 5}, row.Margin)), row.Positions);
    }
}

TEST(DrFinish, EachDogStandsAtItsPlacesPositionOnTheTrack)
{
    DrScreenTestWorld w;
    w.Mount();
    w.OpenRace(3);
    w.LockRace(3);
    w.DrawRace(Order({4, 2, 6, 1, 3, 5}, "short_head"));
    // Trap 4 won, 2 second by a photo margin, then 6, 1, 3, 5.
    const std::vector<std::pair<int, double>> expected{{4, 68}, {2, 66}, {6, 59}, {1, 52}, {3, 45}, {5, 38}};
    for (const auto& [trap, position] : expected)
        EXPECT_DOUBLE_EQ(w.Screen->LanePosition(trap), position) << "trap " << trap;
    // Lanes are never reordered: trap 1's lane stays first.
    EXPECT_TRUE(w.Lane(1)->HasClass("dr__lane--1"));
}

} // namespace
} // namespace Casino::Games::DogRacing
