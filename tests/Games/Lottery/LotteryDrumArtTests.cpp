// The drum art: its geometry, its turning on the 16 ms step, and which layers its palette
// switches on and off, through the recording painter.
#include "Games/Lottery/LotteryDrumArt.h"

#include "GameArt/ArtTestKit.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace Casino::Games::Lottery {
namespace {

using Games::Testing::CommandsIn;
using Games::Testing::PaintWorld;
using Platform::Ui::Color;
using Platform::Ui::DrawKind;

// Each style property gets a pure colour of its own, so a recorded command can be traced to its
// palette role by colour alone. The border-bottom width sets the stroke, and the 200 by 300 box
// fixes the hoop radius at 72, so a new size here would shift the stroke limits used below.
constexpr const char* kCss = R"(
LotteryDrumArt { width: 200px; height: 300px; }
.frame { color: #ff0000; background-tint-color: #00ff00; border-top-color: #0000ff;
         border-right-color: #ffff00; border-left-color: #00ffff; }
.frame--bare { color: rgba(0, 0, 0, 0); }
.glass { color: #ff0000; background-tint-color: #00ff00; border-top-color: #0000ff;
         border-right-color: #ffff00; border-left-color: #00ffff; }
.glass--inkless { color: rgba(0, 0, 0, 0); }
.thin { border-bottom-width: 1px; }
.thick { border-bottom-width: 7.5px; }
)";

// These three match the sheet's color, background-tint-color and border-right-color, and must
// change together with it.
const Color kInk{1, 0, 0, 1};
const Color kTint{0, 1, 0, 1};
const Color kAccent{1, 1, 0, 1};

// Builds one part, gives it its classes and runs a zero-time update once it is in the world, so
// the part has been through a pass before a test paints or turns it, and no time has gone by.
std::shared_ptr<LotteryDrumArt> Mount(PaintWorld& world, DrumPart part, const std::string& classes)
{
    auto art = std::make_shared<LotteryDrumArt>(part);
    for (std::size_t start = 0; start < classes.size();) {
        const std::size_t end = classes.find(' ', start);
        // For "frame thin" the first pass takes 5 characters and moves start to 6. The second
        // finds no space, so the length runs past the end and substr cuts it to "thin".
        art->AddClass(classes.substr(start, end - start));
        // Without the npos case, end + 1 would wrap to 0 and the loop would start over for ever.
        start = end == std::string::npos ? classes.size() : end + 1;
    }
    world.Add(art);
    world.Update(0);
    return art;
}

TEST(LotteryDrumGeometry, SitsTheHoopAboveTheCentreOfTheBox)
{
    // The last argument is the border width: 0 falls back to 200 / 24, about 8.33, while the 3
    // passed further down is used as it is.
    const auto f = LotteryDrumArt::FrameOf(0, 0, 200, 300, 0);
    ASSERT_TRUE(f.has_value());
    EXPECT_FLOAT_EQ(f->R, 72.0f);
    EXPECT_FLOAT_EQ(f->Cx, 100.0f);
    EXPECT_FLOAT_EQ(f->Cy, 150.0f - 14.0f);
    EXPECT_FLOAT_EQ(f->Stroke, 200.0f / 24.0f) << "no border width: a 24th of the smaller side";
    EXPECT_FLOAT_EQ(2 * LotteryDrumArt::kPlinthSpanOfHoop * f->R, 247.68f)
        << "the plinth is wider than the box";
    EXPECT_FLOAT_EQ(LotteryDrumArt::FrameOf(0, 0, 200, 300, 3)->Stroke, 3.0f);
    // A box with no width has no frame at all, so callers must check the optional before they use
    // it.
    EXPECT_FALSE(LotteryDrumArt::FrameOf(0, 0, 0, 300, 0).has_value());
}

TEST(LotteryDrumTurn, TurnsNinetySixDegreesASecondAndStaysUnderAFullTurn)
{
    LotteryDrumArt glass(DrumPart::Glass);
    // 125 steps of 8 ms make one second, hence 96 degrees. The 300 steps of 16 ms add 460.8, and
    // 556.8 wraps to 196.8, which puts the range checks past a full turn.
    for (int i = 0; i < 125; ++i)
        glass.Step(8);
    EXPECT_NEAR(glass.Degrees(), 96.0f, 0.01f);
    for (int i = 0; i < 300; ++i)
        glass.Step(16);
    EXPECT_GE(glass.Degrees(), 0.0f);
    EXPECT_LT(glass.Degrees(), 360.0f);
    const float before = glass.Degrees();
    // A zero tick adds 16 / 1000 * 96 = 1.536 degrees. The fmod keeps the expected value right
    // should the start lie just under 360.
    glass.Step(0);
    EXPECT_NEAR(glass.Degrees(), std::fmod(before + 16.0f / 1000.0f * 96.0f, 360.0f), 0.01f)
        << "a tick under 1 ms counts as one 16 ms step";
}

TEST(LotteryDrumTurn, OnlyTheGlassTurnsAndReducedMotionFreezesIt)
{
    PaintWorld world(kCss);
    auto glass = Mount(world, DrumPart::Glass, "glass");
    auto cabinet = Mount(world, DrumPart::Cabinet, "frame");
    glass->SetSpinning(true);
    // Asked twice on purpose: the repeat must not need a second stop, as the single
    // SetSpinning(false) at the end shows.
    glass->SetSpinning(true);
    cabinet->SetSpinning(true);
    EXPECT_TRUE(glass->Turning());
    EXPECT_FALSE(cabinet->Turning());
    world.Update(100);
    const float turned = glass->Degrees();
    EXPECT_GT(turned, 0.0f);
    glass->SetReducedMotion(true);
    EXPECT_FALSE(glass->Turning());
    world.Update(300);
    EXPECT_EQ(glass->Degrees(), turned);
    // Reduced motion holds the angle but does not forget that spinning was asked for, so lifting
    // it resumes the turn without another SetSpinning(true).
    glass->SetReducedMotion(false);
    EXPECT_TRUE(glass->Turning());
    glass->SetSpinning(false);
    EXPECT_FALSE(glass->Turning());
}

TEST(LotteryDrumPaint, ATransparentInkPaintsNoCabinetAndOnlyDropsTheGlassSpokes)
{
    PaintWorld world(kCss);
    auto bare = Mount(world, DrumPart::Cabinet, "frame frame--bare");
    EXPECT_TRUE(PaintWorld::Record(*bare).Commands.empty());
    auto inkless = Mount(world, DrumPart::Glass, "glass glass--inkless");
    const auto list = PaintWorld::Record(*inkless);
    // Tint fills do not depend on the ink, so the glass keeps its balls where the cabinet, under
    // the same transparent ink, records no command.
    EXPECT_EQ(CommandsIn(list, DrawKind::Fill, kTint).size(), 5U) << "the five tumbling balls stay";
    EXPECT_TRUE(CommandsIn(list, DrawKind::Stroke, kInk).empty());
}

TEST(LotteryDrumPaint, AThickStrokeLeavesOutTheBoltsAndTheCrank)
{
    PaintWorld world(kCss);
    auto thin = Mount(world, DrumPart::Cabinet, "frame thin");
    // 7.5 px lies above both limits for a radius of 72. A width between them, such as 5 px, would
    // drop the bolts and keep the crank.
    auto thick = Mount(world, DrumPart::Cabinet, "frame thick");
    const auto thinList = PaintWorld::Record(*thin);
    const auto thickList = PaintWorld::Record(*thick);
    // Accent fills: two boss centres, then the eight bolts while the stroke is at most 0.055 R
    // (3.96 px); 7.5 px also passes a tenth of the hoop (7.2 px), which drops the crank.
    EXPECT_EQ(CommandsIn(thinList, DrawKind::Fill, kAccent).size(), 10U);
    EXPECT_EQ(CommandsIn(thickList, DrawKind::Fill, kAccent).size(), 2U);
    // Ink strokes: hoop band, chute and crank arm; the crank goes above a tenth of the hoop.
    EXPECT_EQ(CommandsIn(thinList, DrawKind::Stroke, kInk).size(), 3U);
    EXPECT_EQ(CommandsIn(thickList, DrawKind::Stroke, kInk).size(), 2U);
}

} // namespace
} // namespace Casino::Games::Lottery
