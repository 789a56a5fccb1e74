/*
 * Feeds rectangles to a DamageRegion and checks the list it keeps: what merges, what stays apart
 * and what clipping leaves. Two helpers state what must hold however the merging goes: added
 * pixels stay covered and no two kept rectangles intersect. The small cases compare exact
 * rectangles, while the scatter relies on the helpers and the cap on the count.
 */
#include "Platform/Paint/DamageRegion.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace Platform::Paint {
namespace {

// Samples pixel centres in steps of one from r's corner, so r needs whole-pixel bounds for each of
// its pixels to be tested. An empty r counts as covered, even by an empty list.
bool Covers(const std::vector<Ui::Rect>& rects, const Ui::Rect& r)
{
    // Every pixel of r lies in one of the rectangles.
    for (float y = r.Y; y < r.Bottom(); ++y)
        for (float x = r.X; x < r.Right(); ++x) {
            bool inside = false;
            for (const Ui::Rect& c : rects)
                inside = inside || c.Contains({x + 0.5f, y + 0.5f});
            if (!inside) return false;
        }
    return true;
}

bool PairwiseDisjoint(const std::vector<Ui::Rect>& rects)
{
    for (std::size_t i = 0; i < rects.size(); ++i)
        for (std::size_t j = i + 1; j < rects.size(); ++j)
            if (rects[i].Intersects(rects[j])) return false;
    return true;
}

struct MergeCase
{
    const char* Name;
    std::vector<Ui::Rect> Added;
    std::vector<Ui::Rect> Expected; // in any order
};

TEST(DamageRegionTests, MergesOnlyWhatOverlapsOrWastesLittle)
{
    // The small gap costs 400 pixels: two squares of 10000 become a union of 204 by 100. In the
    // chain, the third rectangle spans x from 90 to 230 and so overlaps both earlier ones, which
    // lie 120 apart. The fractional one runs from 10.5 to 15.5 across, which rounds out to 10 and
    // 16.
    const MergeCase cases[] = {
        {"far apart stay apart",
         {{0, 0, 100, 100}, {400, 600, 100, 100}},
         {{0, 0, 100, 100}, {400, 600, 100, 100}}},
        {"overlapping ones merge", {{0, 0, 100, 100}, {50, 50, 100, 100}}, {{0, 0, 150, 150}}},
        {"an L of two overlapping strips still merges (they would be composed twice)",
         {{0, 0, 300, 10}, {0, 0, 10, 300}},
         {{0, 0, 300, 300}}},
        {"side by side with a small gap: the union adds little",
         {{0, 0, 100, 100}, {104, 0, 100, 100}},
         {{0, 0, 204, 100}}},
        {"a merge that reaches a third one takes it too",
         {{0, 0, 100, 100}, {220, 0, 100, 100}, {90, 0, 140, 100}},
         {{0, 0, 320, 100}}},
        {"fractional bounds round out to whole pixels", {{10.5f, 10.25f, 5, 5}}, {{10, 10, 6, 6}}},
        {"empty and non-finite rectangles are ignored",
         {{0, 0, 0, 10},
          {0, 0, std::numeric_limits<float>::quiet_NaN(), 5},
          {0, 0, std::numeric_limits<float>::infinity(), 5}},
         {}},
    };
    for (const MergeCase& c : cases) {
        SCOPED_TRACE(c.Name);
        DamageRegion region;
        for (const Ui::Rect& r : c.Added)
            region.Add(r);
        // With equal counts and no duplicates expected, finding each expected rectangle proves
        // that both lists hold the same ones.
        ASSERT_EQ(region.Rects().size(), c.Expected.size());
        for (const Ui::Rect& expected : c.Expected) {
            bool found = false;
            for (const Ui::Rect& r : region.Rects())
                found = found || r == expected;
            EXPECT_TRUE(found) << expected.X << "," << expected.Y << " " << expected.Width << "x"
                               << expected.Height;
        }
    }
}

TEST(DamageRegionTests, PastTheCapTheClosestPairMerges)
{
    DamageRegion region;
    // A row of squares too far apart to merge, then one more below the first, nearer to it than
    // any two of the row are to each other.
    constexpr float kSide = 20, kPitch = 200;
    for (std::size_t i = 0; i < DamageRegion::MaxRects; ++i)
        region.Add({static_cast<float>(i) * kPitch, 0, kSide, kSide});
    // The region must be exactly full here, or the next Add would not go past the cap.
    ASSERT_EQ(region.Rects().size(), DamageRegion::MaxRects);
    // It lies 130 below the first square, while neighbours in the row are 180 apart. Joining it
    // adds 2600 empty pixels (20 by 170 less two squares of 400); joining two of the row would add
    // 3600.
    const Ui::Rect extra{0, 150, kSide, kSide};
    region.Add(extra);

    ASSERT_EQ(region.Rects().size(), DamageRegion::MaxRects);
    EXPECT_TRUE(PairwiseDisjoint(region.Rects()));
    // The extra square is closest to the first one: they became one, the others stay as they were.
    bool merged = false;
    for (const Ui::Rect& r : region.Rects())
        merged = merged || r == Ui::Rect{0, 0, kSide, 150 + kSide};
    EXPECT_TRUE(merged);
    for (std::size_t i = 0; i < DamageRegion::MaxRects; ++i)
        EXPECT_TRUE(Covers(region.Rects(), {static_cast<float>(i) * kPitch, 0, kSide, kSide}));
    EXPECT_TRUE(Covers(region.Rects(), extra));
}

TEST(DamageRegionTests, ManyScatteredChangesStayCoveredDisjointAndCapped)
{
    DamageRegion region;
    std::vector<Ui::Rect> added;
    // A scatter of particles, some overlapping, as a celebration leaves them.
    for (int i = 0; i < 60; ++i) {
        const Ui::Rect r{static_cast<float>((i * 137) % 700), static_cast<float>((i * 311) % 1200),
                         12 + (i % 5) * 7.0f, 9 + (i % 3) * 11.0f};
        added.push_back(r);
        region.Add(r);
        ASSERT_LE(region.Rects().size(), DamageRegion::MaxRects);
        ASSERT_TRUE(PairwiseDisjoint(region.Rects())) << "after " << i;
    }
    // Coverage is checked after the last Add, so a rectangle lost in a later merge shows up too.
    for (const Ui::Rect& r : added)
        EXPECT_TRUE(Covers(region.Rects(), r));
}

TEST(DamageRegionTests, ClipKeepsWhatIsInsideAndBoundsHoldsAll)
{
    DamageRegion region;
    region.Add({-20, -20, 40, 40});
    region.Add({500, 500, 40, 40});
    region.Add({90, 90, 30, 30});
    // The first is cut to 0..20 and the third to 90..100 on both axes; the second lies outside and
    // goes. The two left still span the whole clip.
    region.ClipTo({0, 0, 100, 100});
    ASSERT_EQ(region.Rects().size(), 2u);
    EXPECT_EQ(region.Bounds(), (Ui::Rect{0, 0, 100, 100}));
    region.Clear();
    EXPECT_TRUE(region.IsEmpty());
    EXPECT_TRUE(region.Bounds().IsEmpty());
}

} // namespace
} // namespace Platform::Paint
