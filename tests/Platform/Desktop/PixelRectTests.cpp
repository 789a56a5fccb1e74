/*
 * Runs a table of float damage rectangles through PixelRect::Covering against a 100 by 200 image
 * and compares each result with an integer rectangle worked out by hand. The rows cover scaling,
 * outward rounding, clipping and input that is empty, NaN or infinite.
 */
#include "Platform/Desktop/PixelRect.h"

#include <gtest/gtest.h>

#include <limits>

namespace Platform::Desktop {
namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

struct CoverCase
{
    const char* Reason;
    Ui::Rect Damage;
    float Scale;
    PixelRect Expected;
};

TEST(PixelRect, CoversDamageInWholeDevicePixels)
{
    constexpr int kW = 100, kH = 200;
    // Sizes follow from the rounded edges, not from a rounded size: 10.5 to 15.5 widens to 10 to
    // 16, so a width of 5 becomes 6. In the unbounded row -inf plus inf is NaN, so a right edge
    // computed as x plus width is no number there either.
    const CoverCase cases[] = {
        {"whole pixels stay as they are", {10, 20, 30, 40}, 1, {10, 20, 30, 40}},
        {"fractions round outward", {10.5f, 20.2f, 5.0f, 1.0f}, 1, {10, 20, 6, 2}},
        {"HiDPI doubles the pixels", {10, 20, 5, 5}, 2, {20, 40, 10, 10}},
        {"fractional scale rounds outward", {1, 1, 1, 1}, 1.5f, {1, 1, 2, 2}},
        {"clipped at the right and bottom", {90, 190, 50, 50}, 1, {90, 190, 10, 10}},
        {"clipped at the left and top", {-5, -5, 10, 10}, 1, {0, 0, 5, 5}},
        {"entirely outside is nothing", {150, 10, 10, 10}, 1, {}},
        {"empty damage is nothing", {10, 10, 0, 10}, 1, {}},
        {"NaN damage redraws everything rather than leave stale pixels",
         {kNaN, 0, 10, 10},
         1,
         {0, 0, kW, kH}},
        {"an unbounded damage is the whole image", {-kInf, -kInf, kInf, kInf}, 1, {0, 0, kW, kH}},
    };
    for (const CoverCase& c : cases) {
        SCOPED_TRACE(c.Reason);
        const PixelRect got = PixelRect::Covering(c.Damage, c.Scale, kW, kH);
        EXPECT_EQ(got, c.Expected) << got.X << "," << got.Y << " " << got.Width << "x" << got.Height;
    }
}

} // namespace
} // namespace Platform::Desktop
