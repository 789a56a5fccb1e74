// The ground rendered by the rasterizer in a night-match palette, the way the screen's sheet
// themes it: the strip reads at the centre, the stand in the corners, the lit boards and struck
// stumps in their own colour. With CASINO_VC_GROUND_PNG naming a folder the frames are written
// there for the eye.
#include "Games/VirtualCricket/VcGroundElement.h"

#include "ShellKit/RasterScreen.h"
#include "TestNames.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

namespace Casino::Games::VirtualCricket {
namespace {

using Platform::Ui::Color;
using G = VcGroundElement;

constexpr std::string_view kNight = R"(
.ground { position: absolute; left: 20px; top: 20px; width: 400px; height: 302px;
  color: #f3efe2; background-tint-color: #2c8a3c;
  border-top-color: #ffc83d; border-left-color: #d2b77e; border-bottom-color: rgba(0, 0, 0, 0);
  border-left-width: 0; border-top-width: 0; border-right-width: 0; border-bottom-width: 2px; }
.vc__ground-ink--team-a { color: #2f6be0; }
.vc__ground-ink--team-b { color: #f2efe6; }
.vc__ground-ink--crowd { color: #7d8fb8; }
.vc__ground-ink--stand { color: #0c1424; }
.vc__ground-ink--stripe { color: #53b052; }
.vc__ground-ink--sight { color: #e9eef6; }
.vc__ground-ink--steel { color: #8f9bb2; }
.vc__ground-ink--flood { color: rgba(255, 244, 210, 0.45); }
.phone { width: 358px; height: 221.5px; border-bottom-width: 1.5px; }
.tablet { width: 680px; height: 402.5px; border-bottom-width: 2.5px; }
.vc__ground-ball { width: 9px; height: 9px; border-radius: 4.5px; background-color: #e0302a;
  translate: -4.5px -4.5px; }
)";

constexpr float kTolerance = 0.06f;

Color Hex(int r, int g, int b)
{
    return Color::Rgba8(static_cast<uint8_t>(r), static_cast<uint8_t>(g), static_cast<uint8_t>(b));
}

float Distance(const Color& a, const Color& b)
{
    return std::abs(a.R - b.R) + std::abs(a.G - b.G) + std::abs(a.B - b.B);
}

const Color kGrass = Hex(0x2c, 0x8a, 0x3c);
const Color kPitch = Hex(0xd2, 0xb7, 0x7e);
const Color kLit = Hex(0xff, 0xc8, 0x3d);
const Color kStand = Hex(0x0c, 0x14, 0x24);

class VcGroundRaster : public ::testing::Test
{
protected:
    explicit VcGroundRaster(std::string_view size = "")
    {
        screen.UseSheet(kNight);
        ground = std::make_shared<G>();
        ground->AddClass("ground");
        if (!size.empty()) ground->AddClass(size);
        screen.Root().Add(ground);
        screen.Frame();
    }

    // The frame for the eye, when asked for.
    void Keep(const std::string& name)
    {
        const char* folder = std::getenv("CASINO_VC_GROUND_PNG");
        if (folder == nullptr) return;
        const auto path = std::filesystem::path(folder) / name;
        EXPECT_TRUE(screen.Surface().WritePng(path.string())) << path;
    }

    Shell::KitTest::RasterScreen screen{720, 445};
    std::shared_ptr<G> ground;
};

struct SizeRow
{
    const char* Why;
    const char* Class; // none: 400 x 300
};

class VcGroundRasterSize : public VcGroundRaster, public ::testing::WithParamInterface<SizeRow>
{
protected:
    VcGroundRasterSize() : VcGroundRaster(GetParam().Class) {}
};

TEST_P(VcGroundRasterSize, TheEmptyGroundShowsItsStripGrassAndStand)
{
    screen.Frame();
    // Every beam meets over the middle, so the strip there is the pitch lit, never the grass.
    const Color middle = screen.At(*ground, 0.5f, 0.5f);
    EXPECT_LT(Distance(middle, kPitch), Distance(middle, kGrass)) << "the strip at the centre";
    EXPECT_TRUE(Shell::KitTest::Near(screen.At(*ground, 0.01f, 0.99f), kStand, kTolerance))
        << "the stand in a corner";
    const Color outfield = screen.At(*ground, 0.5f, 0.5f + 0.35f);
    EXPECT_LT(Distance(outfield, kGrass), Distance(outfield, kPitch)) << "grass inside the rope";
    Keep(std::string("vc-ground-") + GetParam().Why + ".png");
}

INSTANTIATE_TEST_SUITE_P(Table, VcGroundRasterSize,
                         ::testing::Values(SizeRow{"four_by_three", ""}, SizeRow{"phone_stage", "phone"},
                                           SizeRow{"tablet_stage", "tablet"}),
                         TestNames::From(&SizeRow::Why));

TEST_F(VcGroundRaster, AWicketLightsTheBattingEndsStumps)
{
    ground->Deliver("a", 0, 4, false, 5000);
    ground->Deliver("a", 1, 1, false, 5000);
    ground->Deliver("a", 2, 6, false, 5000);
    ground->Deliver("a", 3, 2, false, 5000);
    screen.Frame();
    Keep("vc-ground-shots.png");
    ground->Deliver("a", 4, 0, true, 5000);
    screen.Frame();
    screen.Frame();
    // The middle stump of the batting end, struck, runs from its foot up to half height.
    const float stumpsX = 0.5f + 0.15023f;
    const float belowMiddle = 0.5f + 0.08f * 0.25f; // a quarter of the stumps' height below
    const Color stump = screen.At(*ground, stumpsX, belowMiddle);
    EXPECT_LT(Distance(stump, kLit), Distance(stump, kPitch)) << "lit stumps";
    Keep("vc-ground-wicket.png");
    ground->Reset();
    ground->Deliver("b", 0, 3, false, 5000);
    screen.Frame();
    screen.Frame();
    Keep("vc-ground-second-innings.png");
}

} // namespace
} // namespace Casino::Games::VirtualCricket
