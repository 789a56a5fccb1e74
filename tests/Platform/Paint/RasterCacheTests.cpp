// Kept looks: what an element left stays drawn while it may come back to it, within a budget.
// Looks left once and never shown again (a lobby's feed rows, a balance that keeps changing)
// must neither fill the budget nor push out the looks that do come back (a bet cell unstaked).
#include "Platform/Paint/RasterCache.h"

#include "Platform/Paint/DrawListRasterizer.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace Platform::Paint {
namespace {

Ui::DrawList Square(float side, const Ui::Color& colour)
{
    Ui::DrawList list;
    Ui::Painter2D p(list);
    p.BeginPath();
    p.MoveTo({0, 0});
    p.LineTo({side, 0});
    p.LineTo({side, side});
    p.ClosePath();
    p.SetFillColor(colour);
    p.Fill();
    return list;
}

TEST(RasterCacheDrawn, AnEqualDrawingFindsItsRasterAndAnotherOfTheSameHashDoesNot)
{
    RasterCache cache;
    const RasterKey key{{}, 16, 16};
    const Ui::DrawList red = Square(16, Ui::Color{1, 0, 0, 1});
    const std::size_t hash = DrawListRasterizer::DrawingHash(red);
    auto raster = std::make_shared<Raster>(16, 16);
    ASSERT_EQ(cache.Find(key, red, hash), nullptr);
    cache.Insert(key, red, hash, raster);

    // A second recording of the same drawing, as an element's next paint gives.
    const Ui::DrawList again = Square(16, Ui::Color{1, 0, 0, 1});
    EXPECT_EQ(cache.Find(key, again, DrawListRasterizer::DrawingHash(again)), raster);
    // The look counts too.
    EXPECT_EQ(cache.Find({{}, 16, 17}, again, hash), nullptr);
    // A drawing that happens to share the hash is told apart by the copy kept.
    const Ui::DrawList blue = Square(16, Ui::Color{0, 0, 1, 1});
    EXPECT_EQ(cache.Find(key, blue, hash), nullptr);
    EXPECT_EQ(cache.Find(key, Square(15, Ui::Color{1, 0, 0, 1}), hash), nullptr);
}

TEST(RasterCacheKept, LooksNeverFoundAgainHoldOnlyTheirShareAndPushOutNoneThatCameBack)
{
    RasterCache cache;
    const std::weak_ptr<const Ui::Panel> owner;
    // A cell's unstaked look: left, shown again, left again; then nothing shows it but the cache.
    const RasterKey cellKey{{}, 64, 32};
    auto cell = std::make_shared<Raster>(64, 32);
    cache.Insert(cellKey, cell);
    cache.Retire(cell, owner);
    ASSERT_EQ(cache.Find(cellKey), cell);
    cache.Retire(cell, owner);
    const Raster* drawn = cell.get();
    cell.reset();

    // Feed rows, each left once: twice the whole budget of them.
    constexpr int kSide = 128;
    constexpr std::size_t kRowBytes = std::size_t{kSide} * kSide * 4;
    for (std::size_t i = 0; i < 2 * RasterCache::KeptBytes / kRowBytes; ++i) {
        auto row = std::make_shared<Raster>(kSide, kSide);
        cache.Insert({{}, kSide, kSide + static_cast<int>(i)}, row);
        cache.Retire(row, owner);
        ASSERT_LE(cache.KeptRasterBytes(), RasterCache::LeftOnlyBytes + 64 * 32 * 4) << "row " << i;
    }
    const auto found = cache.Find(cellKey);
    EXPECT_EQ(found.get(), drawn) << "the look that came back is still drawn";

    // The rows just left are there to be found, as any left look is.
    EXPECT_NE(cache.Find({{}, kSide, kSide + static_cast<int>(2 * RasterCache::KeptBytes / kRowBytes) - 1}),
              nullptr);
}

TEST(RasterCacheKept, ATablesFullSizeLooksLeftInTurnAreAllFoundAgain)
{
    RasterCache cache;
    const std::weak_ptr<const Ui::Panel> owner;
    // A felt with its lamp aimed, a ring lit and a wash, each left as a hand moves on: 2.6 MB each
    // at 720x1280, within the whole budget together though each is over the share of looks not
    // found again.
    constexpr int kWidth = 696;
    constexpr int kHeight = 934;
    std::vector<const Raster*> drawn;
    for (int look = 0; look < 3; ++look) {
        auto raster = std::make_shared<Raster>(kWidth, kHeight);
        cache.Insert({{}, kWidth, kHeight + look}, raster);
        cache.Retire(raster, owner);
        drawn.push_back(raster.get());
    }
    ASSERT_LE(cache.KeptRasterBytes(), RasterCache::KeptBytes);
    for (int look = 0; look < 3; ++look)
        EXPECT_EQ(cache.Find({{}, kWidth, kHeight + look}).get(), drawn[static_cast<std::size_t>(look)])
            << "look " << look;
}

} // namespace
} // namespace Platform::Paint
