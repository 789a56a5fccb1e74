// A call-to-action's face is polished gold, and so is the halo around it: rendered in the house
// theme and the shipped depth sheet, the glow just outside a lit call to action is warm, not the
// blue of the brand accent.
#include "Feel/Depth/ScreenDepth.h"
#include "Platform/Host/AssetsRoot.h"
#include "Platform/Paint/PanelRenderer.h"
#include "Platform/Paint/Surface.h"
#include "Platform/Ui/Documents/Panel.h"
#include "Platform/Ui/Style/StyleSheet.h"

#include "Platform/Ui/ColourProbe.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>

namespace Casino::Client::Feel {
namespace {

using Platform::Ui::Color;

constexpr int64_t kFrameMs = 16;
constexpr int kSettleFrames = 40; // past the glow's 240 ms fade
// Warm: the hue of gold and amber, between orange and yellow (degrees).
constexpr float kWarmFromDeg = 20.0f;
constexpr float kWarmToDeg = 65.0f;

std::string AssetText(std::string_view relative)
{
    const auto root = Platform::Host::AssetsRoot::Find();
    if (!root) return {};
    std::ifstream in(*root / std::filesystem::path(relative), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

using Platform::Testing::HueDeg;

TEST(CtaGlowPixels, ALitCallToActionGlowsWarmGoldAroundItsFace)
{
    const std::string theme = AssetText("UI/Theme/Theme.css");
    const std::string depth = AssetText("UI/Feel/Depth.css");
    ASSERT_FALSE(theme.empty() || depth.empty()) << "no assets folder";
    auto panel = std::make_shared<Platform::Ui::Panel>();
    panel->SetSize({240, 160});
    panel->Root().AddClass("theme-root");
    panel->Root().AddStyleSheet(Platform::Ui::StyleSheet::Parse(theme, "Theme.css"));
    panel->Root().AddStyleSheet(Platform::Ui::StyleSheet::Parse(depth, "Depth.css"));
    panel->Root().Style().SetFromText("background-color: #070a11", "probe");
    auto holder = std::make_shared<Platform::Ui::Element>();
    holder->Style().SetFromText("position: absolute; left: 0; top: 0; width: 240px; height: 160px", "probe");
    panel->Root().Add(holder);
    auto cta = std::make_shared<Platform::Ui::Element>();
    cta->Style().SetFromText("position: absolute; left: 60px; top: 58px; width: 120px; height: 44px; "
                             "border-radius: 22px; background-color: #e9b949",
                             "probe");
    holder->Add(cta);
    ScreenDepth::AccentFace(cta.get());
    ScreenDepth::Cta(cta.get());
    ScreenDepth::Lit(cta.get(), true);

    int64_t nowMs = 0;
    for (int i = 0; i < kSettleFrames; ++i)
        panel->Update(nowMs += kFrameMs);
    Platform::Paint::PanelRenderer renderer;
    Platform::Paint::Surface surface(240, 160);
    (void)renderer.Render({panel}, surface, 1.0f);
    const Color room = Color::Rgba8(0x07, 0x0a, 0x11);

    // Above, below and beside the face, a few pixels out: inside the glow's reach.
    const struct
    {
        int X, Y;
        const char* Where;
    } probes[] = {{120, 52, "above"}, {120, 107, "below"}, {52, 80, "left"}, {188, 80, "right"}};
    for (const auto& p : probes) {
        const Color halo = surface.ColorAt(p.X, p.Y);
        const Color lift{halo.R - room.R, halo.G - room.G, halo.B - room.B, 1};
        EXPECT_GT(std::max({lift.R, lift.G, lift.B}), 0.04f) << "no glow " << p.Where << " the face";
        EXPECT_GT(lift.R, lift.B) << "a cold halo " << p.Where << " the face";
        const float hue = HueDeg(lift);
        EXPECT_GE(hue, kWarmFromDeg) << p.Where;
        EXPECT_LE(hue, kWarmToDeg) << p.Where;
    }
}

} // namespace
} // namespace Casino::Client::Feel
