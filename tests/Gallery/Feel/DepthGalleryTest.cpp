#include "Feel/Depth/GlowLayer.h"
#include "Feel/Depth/StampElement.h"
#include "Gallery/Feel/GalleryDepth.h"
#include "Gallery/Feel/GalleryScreenKit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string_view>
#include <vector>

namespace Casino::Client::Feel {
namespace {

constexpr int kWidth = 720;
constexpr int kHeight = 1280;

float Luma(const Platform::Ui::Color& c)
{
    return 0.3f * c.R + 0.59f * c.G + 0.11f * c.B;
}

// How strongly a pixel is lit in any hue (blue glows add little luma).
float Glow(const Platform::Ui::Color& c)
{
    return std::max({c.R, c.G, c.B});
}

// The depth gallery section in the house theme, rendered at 720 x 1280.
class DepthGallery : public ::testing::Test
{
protected:
    void SetUp() override
    {
        const Gallery::ScreenKit::FailOnLog loading;
        const auto* section =
            _screen.OpenSection("UI/FeelGallery/Depth", "gallery-depth", Gallery::BuildDepth);
        ASSERT_NE(section, nullptr);
        for (int64_t now = 0; now <= 2000; now += 100)
            _screen.UpdateAt(now);
        _screen.Render();
        _screen.Save("depth-gallery.png");
    }

    Platform::Ui::Color At(Platform::Ui::Vec2 p) const { return _screen.At(p); }
    // A point just outside the element's border box, in panel pixels.
    Platform::Ui::Vec2 Beside(std::string_view name, float dx, float dy)
    {
        const auto r = _screen.Root().Q(name)->WorldBound();
        return {dx < 0 ? r.X + dx : r.Right() + dx, r.Y + r.Height / 2 + dy};
    }

    Gallery::ScreenKit::Screen _screen{kWidth, kHeight};
};

TEST_F(DepthGallery, LitGlowsOutshineUnlitOnesAndShadowsDarkenBelowTheirCards)
{
    auto glows = _screen.Root().Query<GlowLayer>();
    ASSERT_GE(glows.size(), 6u);
    std::vector<GlowLayer*> row;
    for (auto* g : glows)
        if (g->Host() && g->Host()->Parent() &&
            g->Host()->Parent()->Parent() == _screen.Root().Q("depth-glows"))
            row.push_back(g);
    ASSERT_EQ(row.size(), 6u);
    for (std::size_t i = 0; i < 3; ++i) {
        const auto unlit = row[i]->Host()->WorldBound();
        const auto lit = row[i + 3]->Host()->WorldBound();
        const float gap = 2; // just left of the host, in its glow and clear of the next cell's
        const float u = Glow(At({unlit.X - gap, unlit.Center().Y}));
        const float l = Glow(At({lit.X - gap, lit.Center().Y}));
        EXPECT_GT(l, u + 0.02f) << "glow " << i;
    }
    const auto room =
        Luma(At(Beside("depth-shadow-2", 20, 0))); // the well's own colour, far right of the card
    const auto card = _screen.Root().Q("depth-shadow-2")->WorldBound();
    const auto below = Luma(At({card.Center().X, card.Bottom() + 4}));
    EXPECT_LE(below, room) << "the drop shadow darkens the well under the card";
}

TEST_F(DepthGallery, ScrimDimsTheRoomAndStampsHaveLanded)
{
    const auto stage = _screen.Root().Q("depth-scrim-stage")->WorldBound();
    // The gold tile in the first row is dimmed by the scrim: far from its undimmed #e9b949.
    const auto tile = At({stage.X + 12 + 6 + 3 * 132 + 60, stage.Y + 12 + 6 + 35});
    EXPECT_LT(Luma(tile), 0.5f);
    EXPECT_GT(Luma(tile), 0.05f) << "dimmed, not black";
    for (auto* stamp : _screen.Root().Query<StampElement>())
        EXPECT_TRUE(stamp->HasClass("is-landed"));
}

} // namespace
} // namespace Casino::Client::Feel
