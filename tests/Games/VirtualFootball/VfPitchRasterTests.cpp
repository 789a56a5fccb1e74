// The pitch rendered by the rasterizer in a night-match palette, the way the screen's sheet themes
// it: markings read on the grass, the mown bands alternate, the goal just scored into lights in the
// accent. With CASINO_VF_PITCH_PNG naming a folder the frames are written there for the eye.
#include "Games/VirtualFootball/VfPitchElement.h"

#include "ShellKit/RasterScreen.h"
#include "TestNames.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

namespace Casino::Games::VirtualFootball {
namespace {

using Platform::Ui::Color;
using P = VfPitchElement;

constexpr std::string_view kNight = R"(
.pitch { position: absolute; left: 20px; top: 20px; width: 400px; height: 602px;
  color: #f4f6ee; background-tint-color: #2a8a3e;
  border-top-color: #ffc83d; border-left-color: #f8fbff; border-bottom-color: rgba(0, 0, 0, 0);
  border-top-left-radius: 14px;
  border-left-width: 0; border-top-width: 0; border-right-width: 0; border-bottom-width: 2px; }
.vf__pitch-ink--home { color: #e5383b; }
.vf__pitch-ink--away { color: #3a7bf0; }
.vf__pitch-ink--keeper { color: #c6f432; }
.vf__pitch-ink--crowd { color: #8596c4; }
.vf__pitch-ink--stand { color: #0b1322; }
.vf__pitch-ink--stripe { color: #56c266; }
.vf__pitch-ink--net { color: #e4ebf3; }
.vf__pitch-ink--steel { color: #8e9ab3; }
.vf__pitch-ink--flood { color: rgba(255, 244, 214, 0.5); }
.phone { width: 358px; height: 461.5px; border-bottom-width: 1.5px; }
.tablet { width: 680px; height: 822.5px; border-bottom-width: 2.5px; }
.vf__pitch-ball { width: 10px; height: 10px; border-radius: 5px; background-color: #ffffff;
  border-width: 1.5px; border-color: #0b1322; translate: -5px -5px; }
.vf__pitch-ball.is-struck { background-color: #ffe066; }
)";

Color Hex(int r, int g, int b)
{
    return Color::Rgba8(static_cast<uint8_t>(r), static_cast<uint8_t>(g), static_cast<uint8_t>(b));
}

float Distance(const Color& a, const Color& b)
{
    return std::abs(a.R - b.R) + std::abs(a.G - b.G) + std::abs(a.B - b.B);
}

const Color kGrass = Hex(0x2a, 0x8a, 0x3e);
const Color kMarks = Hex(0xf4, 0xf6, 0xee);
const Color kAccent = Hex(0xff, 0xc8, 0x3d);
const Color kFrame = Hex(0xf8, 0xfb, 0xff);
const Color kStripe = Hex(0x56, 0xc2, 0x66);

class VfPitchRaster : public ::testing::Test
{
protected:
    explicit VfPitchRaster(std::string_view size = "")
    {
        screen.UseSheet(kNight);
        pitch = std::make_shared<P>();
        pitch->AddClass("pitch");
        if (!size.empty()) pitch->AddClass(size);
        screen.Root().Add(pitch);
        screen.Frame();
    }

    // The rendered colour at a point of the pitch's content box, in pixels.
    [[nodiscard]] Color At(float x, float y) const
    {
        const auto box = pitch->WorldBound();
        return screen.Surface().ColorAt(static_cast<int>(box.X + x), static_cast<int>(box.Y + y));
    }
    [[nodiscard]] VfPitchFrame Frame() const
    {
        const auto content = pitch->ContentRect();
        return *VfPitchFrame::Of(content, 1);
    }

    // The frame for the eye, when asked for.
    void Keep(const std::string& name)
    {
        const char* folder = std::getenv("CASINO_VF_PITCH_PNG");
        if (folder == nullptr) return;
        const auto path = std::filesystem::path(folder) / name;
        EXPECT_TRUE(screen.Surface().WritePng(path.string())) << path;
    }

    Shell::KitTest::RasterScreen screen{720, 864};
    std::shared_ptr<P> pitch;
};

struct SizeRow
{
    const char* Why;
    const char* Class; // none: 400 x 600
};

class VfPitchRasterSize : public VfPitchRaster, public ::testing::WithParamInterface<SizeRow>
{
protected:
    VfPitchRasterSize() : VfPitchRaster(GetParam().Class) {}
};

TEST_P(VfPitchRasterSize, TheMarkingsReadOnAlternatingBands)
{
    screen.Frame();
    const VfPitchFrame f = Frame();
    // The centre spot is chalk; between the lanes of the home side's front row, inside the top
    // box, the first band is striped and the second plain grass.
    const Color spot = At(f.Cx, f.My);
    EXPECT_LT(Distance(spot, kMarks), Distance(spot, kGrass)) << "the centre spot";
    const float band = f.Pitch.Height / 9;
    const float x = f.Marks.X + 0.375f * f.Marks.Width;
    const Color striped = At(x, f.Pitch.Y + 0.5f * band);
    const Color plain = At(x, f.Pitch.Y + 1.55f * band);
    EXPECT_LT(Distance(striped, kStripe), Distance(plain, kStripe)) << "band 1 mown, band 2 not";
    EXPECT_LT(Distance(plain, kGrass), Distance(plain, kMarks)) << "grass between the lines";
    Keep(std::string("vf-pitch-") + GetParam().Why + ".png");
}

INSTANTIATE_TEST_SUITE_P(Table, VfPitchRasterSize,
                         ::testing::Values(SizeRow{"four_by_six", ""}, SizeRow{"phone_stage", "phone"},
                                           SizeRow{"tablet_stage", "tablet"}),
                         TestNames::From(&SizeRow::Why));

TEST_F(VfPitchRaster, AHomeGoalLightsTheBottomFrameAlone)
{
    pitch->StartPlay(100);
    screen.Frame();
    screen.Frame();
    Keep("vf-pitch-play.png");
    pitch->Strike(true, 5000);
    screen.Frame();
    screen.Frame();
    const VfPitchFrame f = Frame();
    // Mid-way down each goal's left post.
    const float post = f.Cx - 0.12f * f.Marks.Width;
    const float depth = 0.016f * f.Marks.Height;
    const Color bottom = At(post, f.Marks.Bottom() + depth);
    const Color top = At(post, f.Marks.Top() - depth);
    EXPECT_LT(Distance(bottom, kAccent), Distance(bottom, kFrame)) << "the goal scored into";
    EXPECT_LT(Distance(top, kFrame), Distance(top, kAccent)) << "the other goal";
    Keep("vf-pitch-home-goal.png");
}

} // namespace
} // namespace Casino::Games::VirtualFootball
