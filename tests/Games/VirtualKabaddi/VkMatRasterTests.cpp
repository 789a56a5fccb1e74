// The mat rendered by the rasterizer in a night-arena palette, the way the screen's sheet themes
// it: the lit half reads brighter than the dark one and follows the raid, the stand and the
// floor frame the mat, and the raider child stands on its point. Each frame is saved to the
// test's temporary folder (RasterScreen::Save prints where) for the eye.
#include "Games/VirtualKabaddi/VkMatElement.h"
#include "Games/VirtualKabaddi/VkRaiderElement.h"

#include "ShellKit/RasterScreen.h"
#include "TestNames.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

namespace Casino::Games::VirtualKabaddi {
namespace {

using Platform::Ui::Color;
using M = VkMatElement;

constexpr std::string_view kNight = R"(
.mat { position: absolute; left: 20px; top: 20px; width: 400px; height: 302px;
  color: #f4f1ea; background-tint-color: #e0742c;
  border-top-color: #ffd98a; border-left-color: #1e4f9c; border-bottom-color: rgba(0, 0, 0, 0);
  border-left-width: 0; border-top-width: 0; border-right-width: 0; border-bottom-width: 2px; }
.vk__mat-ink--angaar { color: #ff5a36; }
.vk__mat-ink--toofan { color: #35b8ff; }
.vk__mat-ink--crowd { color: #7c88ad; }
.vk__mat-ink--arena { color: #0a0f1e; }
.vk__mat-ink--steel { color: #98a4ba; }
.vk__mat-ink--flood { color: #fff1d2; }
.vk__mat-ink--heat { color: #ffd23f; }
.vk__mat-ink--floor { color: #161b2b; }
.vk__mat-raider { position: absolute; width: 16px; height: 30px; translate: -8px -30px; color: #fff4d6; }
.phone { width: 358px; height: 221.5px; border-bottom-width: 1.5px; }
.phone .vk__mat-raider { width: 12px; height: 22px; translate: -6px -22px; }
.tablet { width: 680px; height: 402.5px; border-bottom-width: 2.5px; }
.tablet .vk__mat-raider { width: 20px; height: 38px; translate: -10px -38px; }
)";

float Light(const Color& c)
{
    return 0.2126f * c.R + 0.7152f * c.G + 0.0722f * c.B;
}

float Distance(const Color& a, const Color& b)
{
    return std::abs(a.R - b.R) + std::abs(a.G - b.G) + std::abs(a.B - b.B);
}

const Color kMat = Color::Rgba8(0xe0, 0x74, 0x2c);
const Color kArena = Color::Rgba8(0x0a, 0x0f, 0x1e);

struct SizeRow
{
    const char* Why;
    const char* Class; // none: 400 x 300
};

class VkMatRaster : public ::testing::TestWithParam<SizeRow>
{
protected:
    VkMatRaster()
    {
        screen.UseSheet(kNight);
        mat = std::make_shared<M>();
        mat->AddClass("mat");
        if (*GetParam().Class != 0) mat->AddClass(GetParam().Class);
        screen.Root().Add(mat);
        screen.Frame();
        screen.Frame();
    }

    void Keep(std::string_view what)
    {
        screen.Save(std::string("vk-mat-") + GetParam().Why + "-" + std::string(what) + ".png");
    }

    // A point of the playing surface, as fractions of the mat's box.
    Color OnSurface(float p, float u) const
    {
        return screen.At(*mat, M::MatXFraction(p, u), M::MatYFraction(u));
    }

    Shell::KitTest::RasterScreen screen{720, 445};
    std::shared_ptr<M> mat;
};

TEST_P(VkMatRaster, TheLitHalfFollowsTheRaid)
{
    // Idle: the right half is lit, the mat reads as the mat, the top of the box as the arena.
    screen.Frame();
    EXPECT_GT(Light(OnSurface(0.7f, 0.3f)), Light(OnSurface(0.3f, 0.3f)) + 0.05f) << "right half lit";
    const Color lit = OnSurface(0.7f, 0.3f);
    EXPECT_LT(Distance(lit, kMat), Distance(lit, kArena)) << "the lit half is the mat's colour";
    const Color corner = screen.At(*mat, 0.01f, 0.005f);
    EXPECT_LT(Distance(corner, kArena), Distance(corner, kMat)) << "the arena round the mat";
    Keep("idle");

    mat->Raid(false, "super_raid", 5000);
    screen.Frame();
    screen.Frame();
    EXPECT_GT(Light(OnSurface(0.3f, 0.3f)), Light(OnSurface(0.7f, 0.3f)) + 0.05f) << "side b raids the left";
    Keep("super-raid-b");

    mat->Raid(true, "tackle", 5000);
    screen.Frame();
    screen.Frame();
    EXPECT_GT(Light(OnSurface(0.7f, 0.3f)), Light(OnSurface(0.3f, 0.3f)) + 0.05f) << "side a raids the right";
    Keep("tackle-a");
}

INSTANTIATE_TEST_SUITE_P(Table, VkMatRaster,
                         ::testing::Values(SizeRow{"four_by_three", ""}, SizeRow{"phone_stage", "phone"},
                                           SizeRow{"tablet_stage", "tablet"}),
                         TestNames::From(&SizeRow::Why));

} // namespace
} // namespace Casino::Games::VirtualKabaddi
