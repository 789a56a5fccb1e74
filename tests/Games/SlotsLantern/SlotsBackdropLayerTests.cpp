#include "Games/SlotsLantern/SlotsBackdropStage.h"
#include "Games/SlotsLantern/SlotsLitPieces.h"
#include "Platform/Ui/Events/Events.h"

#include <gtest/gtest.h>

#include <cmath>

namespace Casino::Games::SlotsLantern {
namespace {

using Client::Feel::HeatTier;
using Platform::Ui::Color;
using Testing::BackdropStage;

constexpr SlotsWorld AllWorlds[] = {SlotsWorld::LanternNights, SlotsWorld::Volt77,
                                    SlotsWorld::FruitBazaar,   SlotsWorld::RanisJewels,
                                    SlotsWorld::SuperOver,     SlotsWorld::DiwaliRockets};

bool Differ(const Color& a, const Color& b)
{
    return std::abs(a.R - b.R) + std::abs(a.G - b.G) + std::abs(a.B - b.B) > 0.02f;
}

// What the renderer drew again over a run of frames, and in how many of them.
struct Redraws
{
    int Frames = 0;
    int Recorded = 0;
    int Rasterized = 0;
    // Pieces of the moving passes given a new share on those frames.
    int Pieces = 0;
};

int PiecesChanged(const BackdropStage& stage)
{
    int changed = 0;
    for (const SceneLayer layer : {SceneLayer::Under, SceneLayer::Over})
        changed += static_cast<int>(stage.Backdrop->Pieces(layer)->LastChanged());
    return changed;
}

template <class TStep> Redraws Watch(BackdropStage& stage, float seconds, TStep step)
{
    Redraws seen;
    for (float gone = 0; gone < seconds; gone += Testing::kFrameSeconds) {
        step();
        stage.Frame();
        if (stage.Stats().Recorded > 0) {
            ++seen.Frames;
            seen.Pieces += PiecesChanged(stage);
        }
        seen.Recorded += stage.Stats().Recorded;
        seen.Rasterized += stage.Stats().Rasterized;
    }
    return seen;
}

TEST(SlotsBackdropLayerTest, MotionChargeAndFlareRedrawOnlyTheMovingPasses)
{
    for (const SlotsWorld world : AllWorlds) {
        BackdropStage stage(world);
        auto& still = stage.Backdrop->Layer(SceneLayer::Still);
        int beat = 0;
        // A second of drift, then a charge and a Max flare, as a spin that wins big.
        const Redraws seen = Watch(stage, 2.0f, [&] {
            if (beat == 60) stage.Backdrop->Charge();
            if (beat == 70) stage.Backdrop->Flare(HeatTier::Max);
            EXPECT_FALSE(still.IsRepaintDirty()) << static_cast<int>(world) << " frame " << beat;
            ++beat;
        });
        // Twenty repaints a second, each recording the passes under and over the still one and
        // the stadium's beams, faded anew, and the pieces of the two passes whose shapes moved;
        // only those pieces are drawn again.
        const int faded = static_cast<int>(stage.Backdrop->ChildCount()) - 3;
        EXPECT_GE(seen.Frames, 38) << static_cast<int>(world);
        EXPECT_GT(seen.Pieces, 0) << static_cast<int>(world);
        EXPECT_EQ(seen.Recorded, (2 + faded) * seen.Frames + seen.Pieces) << static_cast<int>(world);
        EXPECT_LE(seen.Rasterized, seen.Pieces) << static_cast<int>(world);
        EXPECT_GT(seen.Rasterized, 0) << static_cast<int>(world);
    }
}

TEST(SlotsBackdropLayerTest, ANewPaletteOrSizeRedrawsTheStillPass)
{
    // A sample on each scene's still ground, and the world whose inks it is given instead.
    const struct
    {
        SlotsWorld World;
        float X, Y;
        std::string_view Other;
    } rows[] = {{SlotsWorld::LanternNights, 0.5f, 0.97f, "sl-world--volt77"},
                {SlotsWorld::Volt77, 0.3f, 0.95f, "sl-world--fruit"},
                {SlotsWorld::FruitBazaar, 0.2f, 0.85f, "sl-world--gems"},
                {SlotsWorld::RanisJewels, 0.33f, 0.6f, "sl-world--cricket"},
                {SlotsWorld::SuperOver, 0.25f, 0.95f, "sl-world--diwali"},
                {SlotsWorld::DiwaliRockets, 0.05f, 0.95f, "sl-world--lantern"}};
    for (const auto& row : rows) {
        BackdropStage stage(row.World);
        stage.Run(0.2f);
        const int x = static_cast<int>(row.X * Testing::kStageWidth);
        const int y = static_cast<int>(row.Y * Testing::kStageHeight);
        const Color before = stage.Surface().ColorAt(x, y);

        stage.Backdrop->RemoveClass(SlotsWorldBackdrop::WorldClass(row.World));
        stage.Backdrop->AddClass(row.Other);
        stage.Frame();
        // Every pass and every piece of the moving ones records again for the new inks.
        EXPECT_EQ(stage.Stats().Recorded,
                  static_cast<int>(stage.Backdrop->ChildCount() +
                                   stage.Backdrop->Pieces(SceneLayer::Under)->Count() +
                                   stage.Backdrop->Pieces(SceneLayer::Over)->Count()))
            << static_cast<int>(row.World);
        EXPECT_TRUE(Differ(stage.Surface().ColorAt(x, y), before))
            << static_cast<int>(row.World) << " still shows the old palette";

        // A pixel narrower: the still pass is drawn again for the new box.
        auto& still = stage.Backdrop->Layer(SceneLayer::Still);
        still.ClearRepaintDirty();
        Platform::Ui::GeometryChangedEvent resized;
        resized.OldRect = stage.Backdrop->Layout();
        resized.NewRect = resized.OldRect;
        resized.NewRect.Width -= 1.0f;
        stage.Backdrop->SendEvent(resized);
        EXPECT_TRUE(still.IsRepaintDirty()) << static_cast<int>(row.World);
    }
}

TEST(SlotsBackdropLayerTest, StadiumBeamsFadeWithTheirLightsAndTheLift)
{
    // The beams are drawn once at the strongest a light gets and faded to its level times lift.
    constexpr float FullBeam = 0.86f * 2.4f;
    const struct
    {
        const char* Name;
        bool Charge;
        HeatTier Tier;
        bool Animated;
    } rows[] = {{"at rest", false, HeatTier::Low, true},
                {"charged", true, HeatTier::Low, true},
                {"charged and flaring", true, HeatTier::Max, true},
                {"flaring under reduced motion", false, HeatTier::High, false}};
    for (const auto& row : rows) {
        BackdropStage stage(SlotsWorld::SuperOver);
        ASSERT_EQ(stage.Backdrop->ChildCount(), 7u);
        stage.Backdrop->SetAnimated(row.Animated);
        stage.Run(1.3f);
        const int x = static_cast<int>(0.3f * Testing::kStageWidth),
                  y = static_cast<int>(0.8f * Testing::kStageHeight);
        const Color rest = stage.Surface().ColorAt(x, y);
        if (row.Charge) stage.Backdrop->Charge();
        stage.Backdrop->Flare(row.Tier);
        // Up to the next repaint, where the passes draw what the clock holds.
        stage.Frame();
        for (int wait = 0; wait < 3 && stage.Stats().Recorded == 0; ++wait)
            stage.Frame();
        ASSERT_GT(stage.Stats().Recorded, 0) << row.Name;
        const float lift = stage.Backdrop->Lift();
        for (size_t i = 0; i < 4; ++i) {
            const float strength = SlotsWorldBackdrop::FloodlightLevel(i, stage.Backdrop->Time()) * lift;
            EXPECT_NEAR(stage.Backdrop->Children()[2 + i]->Computed().Opacity, strength / FullBeam, 1e-4f)
                << row.Name << " beam " << i;
        }
        // The second tower's core, over the outfield, shows the lift.
        const Color now = stage.Surface().ColorAt(x, y);
        if (lift > 1.05f)
            EXPECT_GT(now.R + now.G + now.B, rest.R + rest.G + rest.B + 0.05f) << row.Name;
        else
            EXPECT_NEAR(now.R + now.G + now.B, rest.R + rest.G + rest.B, 0.03f) << row.Name;
    }
}

} // namespace
} // namespace Casino::Games::SlotsLantern
