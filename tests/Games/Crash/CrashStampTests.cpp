// The crash stamp on the shipped layout, measured with the painter's own text: it never covers
// the player's cash-out verdict, and it is gone the moment the next round opens.
#include "CrashScreenTestKit.h"

#include "Feel/Depth/StampElement.h"
#include "Games/Crash/CrashPlotOverlay.h"
#include "Platform/Paint/PangoTextMeasurer.h"

#include <gtest/gtest.h>

namespace Casino::Games::Crash::ScreenTest {
namespace {

class CrashStamp : public ScreenWorld, public ::testing::WithParamInterface<Platform::Ui::Vec2>
{
protected:
    CrashStamp() : ScreenWorld(std::make_shared<Platform::Paint::PangoTextMeasurer>()) {}

    // A bet cashed out at 1.40x on a flight that then crashes at 2.35x; the stamp is left
    // landingMs into its landing.
    void CashOutThenCrash(int64_t landingMs = 700)
    {
        app.SetScreenSize(GetParam());
        Open();
        OpenRound("50");
        PushBalance("1000.0000");
        screen->SlipA().SetTarget(std::nullopt, false);
        PlaceAndAccept("b1", "50");
        LockRound("50", 0);
        Run(1700);
        Tap("slip-a-action");
        CashOutAck paid;
        paid.BetId = "b1";
        paid.Multiplier = "1.40";
        paid.Payout = "140.0000";
        feed->CashOuts.back().OnAck(paid);
        Run(2600);
        DrawRound("50", "2.35");
        Run(landingMs);
    }
    [[nodiscard]] Client::Feel::StampElement& Stamp() const { return *screen->Plot()->Stamp(); }
};

TEST_P(CrashStamp, NeverCoversThePlayersCashOutVerdict)
{
    CashOutThenCrash();
    ASSERT_TRUE(Get("verdict").HasClass("is-shown"));
    ASSERT_TRUE(Stamp().HasClass("is-landed"));
    const Platform::Ui::Rect verdict = Get("verdict").WorldBound();
    const Platform::Ui::Rect stamp = Stamp().WorldBound();
    ASSERT_GT(verdict.Height, 0);
    ASSERT_GT(stamp.Height, 0);
    // The stamp lands tilted by a few degrees: keep a few pixels clear of its box.
    const Platform::Ui::Rect margin{stamp.X - 6, stamp.Y - 6, stamp.Width + 12, stamp.Height + 12};
    EXPECT_FALSE(margin.Intersects(verdict)) << "verdict at y " << verdict.Y << "+" << verdict.Height
                                             << ", stamp at y " << stamp.Y << "+" << stamp.Height;
}

TEST_P(CrashStamp, StillLandsWithItsTransition)
{
    CashOutThenCrash(64);
    const float opacity = Stamp().Resolved().Opacity();
    EXPECT_GT(opacity, 0.01f);
    EXPECT_LT(opacity, 0.99f) << "on its way in, not there at once";
}

TEST_P(CrashStamp, IsGoneTheMomentTheNextRoundOpens)
{
    CashOutThenCrash();
    ASSERT_GT(Stamp().Resolved().Opacity(), 0.99f);
    SettleRound("50", 1);
    Run(300);
    OpenRound("51");
    Frame();
    EXPECT_LT(Stamp().Resolved().Opacity(), 0.01f) << "no fading stamp over the new round's betting";
}

INSTANTIATE_TEST_SUITE_P(Sizes, CrashStamp,
                         ::testing::Values(Platform::Ui::Vec2{390, 844}, Platform::Ui::Vec2{720, 1280}),
                         [](const ::testing::TestParamInfo<Platform::Ui::Vec2>& size) {
                             return "w" + std::to_string(static_cast<int>(size.param.X));
                         });

} // namespace
} // namespace Casino::Games::Crash::ScreenTest
