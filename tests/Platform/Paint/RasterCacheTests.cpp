// Kept looks: what an element left stays drawn while it may come back to it, within a budget.
// Looks left once and never shown again (a lobby's feed rows, a balance that keeps changing)
// must neither fill the budget nor push out the looks that do come back (a bet cell unstaked).
#include "Platform/Paint/RasterCache.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace Platform::Paint {
namespace {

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
