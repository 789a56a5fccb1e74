// A lit layer's glow layer: it shows its level as its opacity, held to 0..1, and draws its
// owner's glow in its own box, so the renderer can fade the raster it keeps.
#include "Games/SlotsLantern/SlotsGlowLayer.h"

#include "SlotsArtKit.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

namespace Casino::Games::SlotsLantern {
namespace {

using Platform::Ui::DrawList;
using Platform::Ui::Element;
using Platform::Ui::PathVerb;
using Testing::PaintWorld;

constexpr const char* kCss = R"(
.owner { position: absolute; left: 10px; top: 20px; width: 200px; height: 100px; border-width: 3px; }
)";

// An owner holding one glow layer in a styled world. The constructor ends with an Update, so
// styles and layout are resolved before a test reads Computed or Layout.
struct GlowWorld
{
    GlowWorld()
    {
        owner->AddClass("owner");
        world.Add(owner);
        owner->Add(glow);
        world.Update();
    }

    PaintWorld world{kCss};
    std::shared_ptr<Element> owner = std::make_shared<Element>();
    // The disc spans 20 to 80 across and 10 to 70 down, inside the 200 by 100 owner. Its alpha of
    // 0.2 is what the drawing test looks for in the recorded command.
    std::shared_ptr<SlotsGlowLayer> glow = std::make_shared<SlotsGlowLayer>([](Platform::Ui::Painter2D& p) {
        p.SetFillColor({1, 0.5f, 0, 0.2f});
        p.BeginPath();
        p.Arc({50, 40}, 30, 0, 360);
        p.Fill();
    });
};

// A finite level is clamped, but an infinite one shows as 0 rather than 1, as NaN does, so a level
// that is no real number hides the glow instead of lighting it fully.
TEST(SlotsGlowLayerTest, ShowsItsLevelAsItsOpacityWithinZeroToOne)
{
    const struct
    {
        const char* Why;
        float Level, Shown;
    } rows[] = {{"a share", 0.4f, 0.4f},
                {"above full", 1.5f, 1},
                {"below none", -1, 0},
                {"not a number", std::numeric_limits<float>::quiet_NaN(), 0},
                {"infinite", std::numeric_limits<float>::infinity(), 0}};
    for (const auto& row : rows) {
        GlowWorld w;
        EXPECT_FLOAT_EQ(w.glow->Computed().Opacity, 0) << row.Why << ": hidden until shown";
        w.glow->Show(row.Level);
        w.world.Update();
        EXPECT_FLOAT_EQ(w.glow->Level(), row.Shown) << row.Why;
        EXPECT_FLOAT_EQ(w.glow->Computed().Opacity, row.Shown) << row.Why;
    }
}

TEST(SlotsGlowLayerTest, DrawsItsOwnersGlowInItsOwnBoxWhateverItsLevel)
{
    GlowWorld w;
    w.glow->Show(0.25f);
    w.world.Update();
    EXPECT_EQ(w.glow->Picking(), Platform::Ui::PickingMode::Ignore);
    const DrawList own = PaintWorld::Record(*w.glow);
    ASSERT_EQ(own.Commands.size(), 1u);
    const auto& disc = own.Commands[0].Path.front();
    ASSERT_EQ(disc.Verb, PathVerb::Arc);
    // The callback centres the disc at 50, 40 in the owner's coordinates. The layer paints in its
    // own, so its layout offset is taken off and the disc keeps its place over the owner.
    EXPECT_FLOAT_EQ(disc.P0.X, 50 - w.glow->Layout().X);
    EXPECT_FLOAT_EQ(disc.P0.Y, 40 - w.glow->Layout().Y);
    // Multiplying the level into the colour would record 0.25 * 0.2 = 0.05 here and fade the glow
    // twice.
    EXPECT_FLOAT_EQ(own.Commands[0].State.FillColor.A, 0.2f) << "drawn at full strength, faded by opacity";
    EXPECT_EQ(w.glow->Drawing(*w.owner).Commands.size(), 1u);

    const auto loose = std::make_shared<SlotsGlowLayer>([](Platform::Ui::Painter2D& p) {
        p.BeginPath();
        p.Arc({5, 5}, 3, 0, 360);
        p.Fill();
    });
    EXPECT_TRUE(PaintWorld::Record(*loose).IsEmpty()) << "without an owner it draws nothing";
}

} // namespace
} // namespace Casino::Games::SlotsLantern
