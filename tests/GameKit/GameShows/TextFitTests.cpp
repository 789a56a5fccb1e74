// The font a fitted label wants: scaled to its room, between the floor share and the ceiling.
#include "GameKit/GameShows/TextFit.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>

namespace Casino::Games::GameShows {
namespace {

TEST(TextFit, TheWantedSizeScalesToTheRoomBetweenItsFloorAndCeiling)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Row
    {
        float Current, Ceiling;
        bool Empty;
        float Room, Width;
        std::optional<float> Want;
    };
    const Row rows[] = {
        {20, 20, false, 50, 100, 12.4f},  // half the room would be 10: the floor holds at 62 %
        {20, 20, false, 90, 100, 18.0f},  // scaled down
        {10, 20, false, 300, 100, 20.0f}, // room to spare grows back to the ceiling, no further
        {12, 20, true, 0, 0, 20.0f},      // an empty text takes the ceiling
        {20, 20, false, 0, 100, std::nullopt}, {20, 20, false, 50, nan, std::nullopt},
        {0, 20, false, 50, 100, std::nullopt}, {20, 0, false, 50, 100, std::nullopt},
    };
    for (const Row& row : rows) {
        const std::optional<float> want =
            TextFit::Want(row.Current, row.Ceiling, row.Empty, row.Room, row.Width);
        ASSERT_EQ(want.has_value(), row.Want.has_value()) << row.Room << " " << row.Width;
        if (want) {
            EXPECT_NEAR(*want, *row.Want, 0.001f) << row.Room << " " << row.Width;
        }
    }
}

} // namespace
} // namespace Casino::Games::GameShows
