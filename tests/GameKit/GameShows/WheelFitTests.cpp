/*
 * Checks the arithmetic that fits a wheel and its marks into a measured layout. The verdict's
 * height and offset give a reserve, the reserve limits the wheel's side, and a threshold decides
 * whether a new size counts as a change. The fonts of the rim and hub marks are scaled from the
 * wheel's own measures. Where a side or a font cannot be worked out, the expected answer is an
 * empty optional, not zero.
 */
#include "GameKit/GameShows/WheelFit.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>

namespace Casino::Games::GameShows {
namespace {

// Stands for a length not measured yet. Ordered comparisons with NaN are false, so a check such as
// "less than or equal to zero" does not catch it.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
// The wheel's side as a share of the width, above one so that the wheel may run past the sides.
constexpr float kBleed = 1.24f;

TEST(WheelFitTests, TheVerdictReservesItsHeightAndAnOffsetThatIsNotNegative)
{
    struct Row
    {
        float Height, Bottom, Reserve;
    };
    // The two NaN rows differ: an unmeasured height reserves nothing, while an unmeasured offset
    // counts as zero and leaves the height of 40.
    const Row rows[] = {
        {40, 0, 40},  {40, 12, 52},   {40, -8, 40}, // a negative offset reserves only the height
        {0, 12, 0},                                 // a band of no height reserves nothing
        {kNaN, 0, 0}, {40, kNaN, 40},
    };
    for (const Row& row : rows)
        EXPECT_FLOAT_EQ(WheelFit::Reserve(row.Height, row.Bottom), row.Reserve)
            << row.Height << " " << row.Bottom;
}

TEST(WheelFitTests, TheWheelTakesTheSmallerOfItsBleedAndTheRoomAboveTheVerdict)
{
    struct Row
    {
        float W, H, Reserve;
        std::optional<float> Side;
    };
    // The first row has 500 - 40 = 460 of room, so the bleed of 372 is smaller; the second has
    // only 360. In the third, 40 - 40 leaves no room and so no side.
    const Row rows[] = {
        {300, 500, 40, 372.0f}, // the bleed: 300 x 1.24
        {300, 400, 40, 360.0f}, // the room above the verdict
        {300, 40, 40, std::nullopt}, {kNaN, 400, 0, std::nullopt}, {300, kNaN, 0, std::nullopt},
    };
    for (const Row& row : rows) {
        const auto side = WheelFit::Side(row.W, row.H, row.Reserve, kBleed);
        // The assert ends the test on a mismatch, so row.Side is dereferenced below only when it
        // holds a value.
        ASSERT_EQ(side.has_value(), row.Side.has_value()) << row.W << "x" << row.H;
        if (side) {
            EXPECT_FLOAT_EQ(*side, *row.Side);
        }
    }
}

TEST(WheelFitTests, ASizeMovesOnlyByHalfAPixelOrMore)
{
    // The threshold itself counts as a move: 0.4 stays, 0.5 moves.
    EXPECT_FALSE(WheelFit::Moves(360.0f, 360.4f));
    EXPECT_TRUE(WheelFit::Moves(360.0f, 360.5f));
    EXPECT_TRUE(WheelFit::Moves(kNaN, 360.0f)) << "an unmeasured size is always set";
    EXPECT_FALSE(WheelFit::Moves(0.0f, 0.0f));
}

TEST(WheelFitTests, RimMarksScaleToTheirArcBetweenTheFloorAndTheirBase)
{
    // A rim of radius r gives each of 54 marks 0.8 of 2 pi r / 54.
    const auto arc = [](float layer, float margin, float line) {
        // The radius runs to the middle of the text line. For 400, 10 and 14 it is 200 - 10 - 7 =
        // 183, which gives each mark about 17.03 and a font of 12 x 17.03 / 20, about 10.2.
        return (layer / 2 - margin - line / 2) * 2 * 3.14159265f / 54 * 0.8f;
    };
    struct Row
    {
        const char* Why;
        float Layer, Margin, Base, Widest, Line;
        std::optional<float> Font;
    };
    // The narrow rim has a radius of 43 and an arc of about 4, which would give a font of 2.4, so
    // the floor of 6.6 holds. The row without a radius comes to 15 - 10 - 7 = -2.
    const Row rows[] = {
        {"a wide rim never enlarges", 2000, 10, 12, 14, 14, 12.0f},
        {"a narrow rim stops at the floor", 120, 10, 12, 20, 14, 12 * 0.55f},
        {"in between", 400, 10, 12, 20, 14, 12 * arc(400, 10, 14) / 20},
        {"no radius left", 30, 10, 12, 20, 14, std::nullopt},
        {"unmeasured marks", 400, 10, 0, 20, 14, std::nullopt},
        {"no layer yet", 0, 10, 12, 20, 14, std::nullopt},
    };
    for (const Row& row : rows) {
        const auto font =
            WheelFit::RimMarkFont(row.Layer, row.Margin, row.Base, row.Widest, row.Line, 54, 0.8f, 0.55f);
        ASSERT_EQ(font.has_value(), row.Font.has_value()) << row.Why;
        if (font) {
            EXPECT_NEAR(*font, *row.Font, 1e-3f) << row.Why;
        }
    }
}

TEST(WheelFitTests, TheHubMarkFitsTwoCharactersInsideTheHub)
{
    struct Row
    {
        float Inner, Base;
        std::optional<float> Size;
    };
    // Two characters at the base of 20 need 40. An inner width of 60 would allow 30, so the base
    // caps it.
    const Row rows[] = {
        {30, 20, 15.0f}, // 30 x 20 / 40
        {60, 20, 20.0f}, // never above the base
        {0, 20, std::nullopt},
        {30, 0, std::nullopt},
    };
    for (const Row& row : rows) {
        const auto size = WheelFit::HubMarkFont(row.Inner, row.Base, 2.0f);
        ASSERT_EQ(size.has_value(), row.Size.has_value()) << row.Inner;
        if (size) {
            EXPECT_FLOAT_EQ(*size, *row.Size);
        }
    }
}

} // namespace
} // namespace Casino::Games::GameShows
