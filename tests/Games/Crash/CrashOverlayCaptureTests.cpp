// The plot overlay and a full bets panel as a player sees them, on the stand-in of the screen's
// layout under the house sheets: a round in flight (axis, auto cash-out line, the player's
// marker, the plane riding, 48 players with some out) and the same round just crashed (sparks
// in the air, the riders gone). Rendered with the Cairo painter at the window's size and at
// 720 x 1280 and compared with committed references; CASINO_UPDATE_REFERENCE=1 rewrites them
// (look at them before committing).
#include "CrashOverlayKit.h"
#include "Feel/Money/Money.h"
#include "Feel/Motion/MultiplierHeat.h"
#include "Games/Crash/CrashBetsPanel.h"
#include "Games/Crash/CrashCurve.h"
#include "Games/Crash/CrashCurveElement.h"
#include "Games/Crash/CrashPlaneElement.h"
#include "Games/Crash/CrashPlotOverlay.h"
#include "Games/Crash/CrashSkyElement.h"
#include "Platform/Paint/ReferenceImage.h"
#include "TestNames.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <string>
#include <string_view>

namespace Casino::Games::Crash {
namespace {

using Client::Feel::HeatTier;
using Client::Feel::MultiplierHeat;
using Platform::Decimal;
using WindowSize = Platform::Testing::CaptureSize;

constexpr int64_t kTickMs = 16;
// Past the sheets' slowest colour transition (420 ms).
constexpr int64_t kSettledMs = 600;
// A flight to about 2.6x: above the player's 1.82 cash-out, under the 3.00 target.
constexpr double kFlightMs = 4800;
// Sparks a little way out from the burst, not yet faded.
constexpr int64_t kSparksMs = 120;

// The round's 48 players, a mix of names the wire sends; every fifth one got out already.
constexpr std::array<std::string_view, 16> kNames{"Ravi", "Ana_K", "mia.88", "Zoë",   "Dev", "LuckyLi",
                                                  "Kofi", "sam",   "Ishaan", "Noor",  "Bo",  "Priya S",
                                                  "_max", "Tomás", "Wen",    "Ayesha"};
constexpr std::array<std::string_view, 6> kStakes{"10.0000", "25.0000",  "100.0000",
                                                  "5.5000",  "250.0000", "40.0000"};
constexpr std::array<std::string_view, 5> kOuts{"1.24", "1.58", "2.05", "1.37", "2.41"};

enum class Scene
{
    Flying,
    Crashed
};

struct CaptureCase
{
    std::string_view Why;
    WindowSize Size;
    Scene Shot;
    std::string_view File;
};

std::filesystem::path ReferenceDir()
{
    return std::filesystem::path(__FILE__).parent_path() / "reference";
}

class CrashOverlayCapture : public ::testing::TestWithParam<CaptureCase>
{
};

TEST_P(CrashOverlayCapture, LooksAsItsReference)
{
    const CaptureCase& row = GetParam();
    OverlayTest::Stage stage(row.Size.Width, row.Size.Height);
    const Gallery::ScreenKit::FailOnLog quiet;
    ASSERT_NE(stage.root, nullptr);
    CrashPlotOverlay overlay(stage.root);
    CrashBetsPanel panel(stage.root);
    overlay.BuildScene();
    overlay.BuildCurve();
    overlay.BuildGrid();
    panel.RaisePlaceholders();
    stage.Settle();
    overlay.OnRootGeometryChanged(stage.root->Layout().Width);
    overlay.SetMotion(stage.motion);
    panel.SetMotion(stage.motion);
    overlay.SeedScatterForTests(11);
    overlay.SetReducedMotion(false);
    overlay.DressControls();

    // The round opens, 48 players bet, the curve starts.
    panel.MarkConnected();
    panel.ClearAllBetRows();
    overlay.ParkPlane();
    overlay.UpdateGrid();
    overlay.SyncTargetMarker(Decimal::Parse("3.00"), true);
    for (int i = 0; i < CrashBetsPanel::MaxAllBetRows; ++i)
        panel.OnPeerBetPlaced(PeerBet{std::string(kNames[static_cast<std::size_t>(i) % kNames.size()]) +
                                          (i >= static_cast<int>(kNames.size()) ? std::to_string(i) : ""),
                                      std::string(kStakes[static_cast<std::size_t>(i) % kStakes.size()]),
                                      i + 1});
    panel.SetRunning(true);
    stage.Advance(kSettledMs);

    HeatTier tier = HeatTier::Low;
    bool markerPlaced = false;
    for (double ms = kTickMs; ms <= kFlightMs; ms += kTickMs) {
        const Decimal m = CrashCurve::MultiplierAt(ms);
        if (const HeatTier t = MultiplierHeat::TierOf(m); t != tier) {
            tier = t;
            overlay.ApplyHeat(tier);
        }
        overlay.Curve().Push(static_cast<float>(ms), m.ToDouble());
        overlay.RidePlane();
        overlay.UpdateGrid();
        if (!markerPlaced && m >= Decimal::Parse("1.82")) {
            markerPlaced = true;
            overlay.PlaceMarker(Decimal::Parse("1.82"));
        }
    }
    // Every fifth player got out on the way up (the oldest rows are at the bottom).
    for (int i = 0; i < CrashBetsPanel::MaxAllBetRows; i += 5) {
        const std::string name = std::string(kNames[static_cast<std::size_t>(i) % kNames.size()]) +
                                 (i >= static_cast<int>(kNames.size()) ? std::to_string(i) : "");
        const std::string_view out = kOuts[static_cast<std::size_t>(i / 5) % kOuts.size()];
        const Decimal payout =
            Decimal::Parse(kStakes[static_cast<std::size_t>(i) % kStakes.size()]) * Decimal::Parse(out);
        panel.OnPeerCashedOut(PeerCashOut{name, std::string(out), Client::Feel::Money::ToWire(payout), 0});
    }
    stage.Advance(kSettledMs);

    if (row.Shot == Scene::Crashed) {
        const Decimal at = CrashCurve::MultiplierAt(kFlightMs);
        overlay.Curve().LandOn(static_cast<float>(CrashCurve::MillisecondsToReach(at)), at.ToDouble());
        overlay.ApplyHeat(tier);
        overlay.Curve().AddClass("is-busted");
        overlay.Sky()->AddClass("is-busted");
        overlay.MachineBusted();
        panel.MarkRailBusted();
        panel.SetRunning(false);
        overlay.BustPlane(tier);
        overlay.UpdateGrid(at);
        overlay.HideTargetMarker();
        overlay.PumpRepaint();
        stage.Advance(kSparksMs);
    }
    const Platform::Paint::Surface& shot = stage.screen.Render();

    // What must hold whatever the pixels.
    const auto plot = stage.Named("plot").WorldBound();
    const auto plane = overlay.Plane()->WorldBound();
    if (row.Shot == Scene::Flying) {
        EXPECT_TRUE(overlay.Plane()->Flying());
        EXPECT_TRUE(stage.Named("target-layer").HasClass("is-shown"));
        EXPECT_GT(plane.X + plane.Width * 0.5f, plot.X);
        EXPECT_LT(plane.X + plane.Width * 0.5f, plot.Right()) << "the plane flies inside the plot";
    } else {
        EXPECT_FALSE(overlay.Plane()->Flying());
        EXPECT_FALSE(stage.Named("target-layer").HasClass("is-shown"));
    }
    for (std::size_t i = 1; i < stage.Named("grid").ChildCount(); i += 2) {
        const auto label = stage.Named("grid").ChildAt(i)->WorldBound();
        if (!(label.Height > 0)) continue;
        EXPECT_GE(label.Y, plot.Y - 0.5f) << "axis labels stay inside the plot";
        EXPECT_LE(label.Bottom(), plot.Bottom() + 0.5f);
    }
    const auto rows = stage.Named("all-bets").ContentContainer()->QueryByClass("crash__bet-row");
    EXPECT_EQ(rows.size(), static_cast<std::size_t>(CrashBetsPanel::MaxAllBetRows));
    const auto panelBox = stage.Named("bets-panel").WorldBound();
    for (const auto* r : rows) {
        const auto box = r->WorldBound();
        if (box.Y > panelBox.Bottom()) break;
        EXPECT_LE(box.Right(), panelBox.Right() + 0.5f) << "a row fits the panel";
    }

    const std::string file = std::string(row.File) + "-" + std::string(row.Size.Tag) + ".png";
    stage.screen.Save(file);
    Platform::Testing::CheckAgainstReference(shot, ReferenceDir() / file);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CrashOverlayCapture,
    ::testing::Values(
        CaptureCase{"flying phone", Platform::Testing::kPhone, Scene::Flying, "crash-overlay-flying"},
        CaptureCase{"flying tall", Platform::Testing::kTall, Scene::Flying, "crash-overlay-flying"},
        CaptureCase{"crashed phone", Platform::Testing::kPhone, Scene::Crashed, "crash-overlay-crashed"},
        CaptureCase{"crashed tall", Platform::Testing::kTall, Scene::Crashed, "crash-overlay-crashed"}),
    TestNames::From(&CaptureCase::Why));

} // namespace
} // namespace Casino::Games::Crash
