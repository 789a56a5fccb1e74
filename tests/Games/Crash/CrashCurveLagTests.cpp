// Once the axes zoom with the head, a running tick moves the curve by hundredths of a pixel: the
// curve draws what it drew before until its head or its rise has moved DrawnLagPx, so the plot
// keeps its raster on most ticks, never shows the line further than that from where it is, and
// a frame composed tick by tick is the frame a fresh renderer draws.
#include "CrashTestKit.h"
#include "Games/Crash/CrashCurve.h"
#include "Games/Crash/CrashCurveElement.h"
#include "Platform/Paint/DrawListRasterizer.h"
#include "Platform/Paint/PanelRenderer.h"
#include "Platform/Paint/PangoTextMeasurer.h"
#include "Platform/Paint/Surface.h"
#include "Platform/Ui/Documents/UiSystem.h"
#include "TestNames.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <memory>

namespace Casino::Games::Crash {
namespace {

using namespace CrashTest;
using Platform::Paint::DrawListRasterizer;

constexpr std::string_view kSheet = R"(
.crash__curve { position: absolute; left: 0; top: 0; width: 600px; height: 400px; border-width: 0;
  border-bottom-width: 3px; color: #e8eeff; background-tint-color: rgba(61, 123, 255, 0.13);
  border-left-color: rgba(61, 123, 255, 0.55); border-right-color: rgba(143, 179, 255, 0.36);
  border-top-left-radius: 5px; border-top-right-radius: 3px; border-bottom-left-radius: 7px; }
)";
constexpr float kTickMs = 16;

void FlyTo(CrashCurveElement& curve, float from, float to)
{
    for (float t = from; t <= to; t += kTickMs)
        curve.Push(t, CrashCurve::MultiplierAt(t).ToDouble());
}

// Where the drawing puts the head: the last point of its area fill, in content px.
Vec2 DrawnHead(CrashCurveElement& curve)
{
    const auto drawn = Record(curve);
    const auto fills = OfKind(drawn, DrawKind::Fill);
    if (fills.empty()) return {-1, -1};
    const auto points = PathPoints(*fills.front());
    const auto box = curve.ContentRect();
    const Vec2 head = points[points.size() - 2];
    return {head.X - box.X, head.Y - box.Y};
}

struct LagCase
{
    const char* Why;
    float FlownMs; // where the round stands
    float NextMs;  // the next push
    bool DrawnAgain;
};

class CrashCurveLag : public ::testing::TestWithParam<LagCase>
{
};

TEST_P(CrashCurveLag, DrawsAgainOnlyOnceTheLineMovedEnough)
{
    const LagCase& row = GetParam();
    PlotPanel plot{kSheet};
    auto curve = plot.Add<CrashCurveElement>("crash__curve");
    plot.Settle();
    FlyTo(*curve, kTickMs, row.FlownMs);
    const auto before = Record(*curve);
    FlyTo(*curve, row.FlownMs + kTickMs, row.NextMs);
    const auto after = Record(*curve);
    EXPECT_EQ(!DrawListRasterizer::SameDrawing(before, after), row.DrawnAgain) << row.Why;
    // Drawn again by the one tick: where the head is now.
    if (row.DrawnAgain && row.NextMs - row.FlownMs == kTickMs) {
        const Vec2 head = DrawnHead(*curve);
        EXPECT_NEAR(head.X, curve->HeadPosition().X, 1e-3) << row.Why;
        EXPECT_NEAR(head.Y, curve->HeadPosition().Y, 1e-3) << row.Why;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, CrashCurveLag,
    ::testing::Values(LagCase{"a tick before the axes zoom runs the line on", 1000, 1016, true},
                      LagCase{"a tick while only the multiple axis zooms moves the head up", 4000, 4016,
                              true},
                      LagCase{"a tick once both axes zoom moves the line too little", 10000, 10016, false},
                      LagCase{"a tick late in a long round moves it even less", 18000, 18016, false},
                      LagCase{"ticks that add up to the lag move it", 10000, 10400, true}),
    TestNames::From(&LagCase::Why));

TEST(CrashCurveLag, NeverShowsTheLineFurtherThanTheLagFromTheHead)
{
    PlotPanel plot{kSheet};
    auto curve = plot.Add<CrashCurveElement>("crash__curve");
    plot.Settle();
    FlyTo(*curve, kTickMs, 6000);
    int drawnAgain = 0, ticks = 0;
    auto last = Record(*curve);
    for (float t = 6000 + kTickMs; t <= 16000; t += kTickMs, ++ticks) {
        curve->Push(t, CrashCurve::MultiplierAt(t).ToDouble());
        const Vec2 head = DrawnHead(*curve);
        ASSERT_LT(std::abs(head.X - curve->HeadPosition().X), CrashCurveElement::DrawnLagPx) << t;
        ASSERT_LT(std::abs(head.Y - curve->HeadPosition().Y), CrashCurveElement::DrawnLagPx) << t;
        auto now = Record(*curve);
        drawnAgain += DrawListRasterizer::SameDrawing(last, now) ? 0 : 1;
        last = std::move(now);
    }
    EXPECT_GT(drawnAgain, 0) << "the line follows the head";
    EXPECT_LT(drawnAgain, ticks / 3) << "most zoomed ticks keep the drawing";
}

// Through the renderer: zoomed ticks rasterise the curve only when its drawing changed, and what
// they composed is what a fresh renderer draws of the same curve.
TEST(CrashCurveLag, ZoomedTicksKeepTheRasterAndComposeAFreshFrame)
{
    auto text = std::make_shared<Platform::Paint::PangoTextMeasurer>();
    Platform::Ui::UiSystem ui{text};
    ui.SetScreenSize({640, 440});
    const auto panel = ui.CreatePanel();
    panel->Root().AddStyleSheet(Platform::Ui::StyleSheet::Parse(kSheet, "crash-lag.css"));
    auto curve = std::make_shared<CrashCurveElement>();
    curve->AddClass("crash__curve");
    panel->Root().Add(curve);
    Platform::Paint::PanelRenderer renderer{text};
    Platform::Paint::Surface screen{640, 440};
    int64_t now = 0;
    const auto frame = [&] {
        now += static_cast<int64_t>(kTickMs);
        ui.Update(now);
        (void)renderer.Render(ui.PanelsInDrawOrder(), screen, 1.0f);
    };
    frame();
    FlyTo(*curve, kTickMs, 9000);
    frame();
    int rasterised = 0, drawnAgain = 0, ticks = 0;
    for (float t = 9000 + kTickMs; t <= 11000; t += kTickMs, ++ticks) {
        const auto before = Record(*curve);
        curve->Push(t, CrashCurve::MultiplierAt(t).ToDouble());
        drawnAgain += DrawListRasterizer::SameDrawing(before, Record(*curve)) ? 0 : 1;
        frame();
        rasterised += renderer.LastStats().Rasterized;
    }
    EXPECT_EQ(rasterised, drawnAgain) << "a raster only for a new drawing";
    EXPECT_LT(rasterised, ticks / 3);

    Platform::Paint::PanelRenderer fresh{text};
    Platform::Paint::Surface whole{640, 440};
    (void)fresh.Render(ui.PanelsInDrawOrder(), whole, 1.0f);
    long differing = 0;
    for (int y = 0; y < 440; ++y)
        for (int x = 0; x < 640; ++x)
            differing += screen.PixelAt(x, y) != whole.PixelAt(x, y) ? 1 : 0;
    EXPECT_EQ(differing, 0);
}

} // namespace
} // namespace Casino::Games::Crash
