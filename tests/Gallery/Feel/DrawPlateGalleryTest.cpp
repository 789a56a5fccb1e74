/*
 * Checks that the draw-plate section's banner, board and controls each hold a gradient fill as
 * first child, and that the drawn balls sit on the board. Setup opens the section and runs ten
 * frames before each test. Structure is read from the element tree, while the ball's colour and
 * the board's shading are read from sampled pixels.
 */
#include "Gallery/Feel/GalleryDrawPlate.h"

#include "Feel/Depth/GradientFill.h"
#include "Gallery/Feel/GalleryScreenKit.h"
#include "GameArt/Shared/DrawBall.h"
#include "GameArt/Shared/DrawBallElement.h"
#include "Platform/Ui/Controls/Label.h"

#include <gtest/gtest.h>

namespace Casino::Games::Shared {
namespace {

using Client::Feel::GradientFill;
using Client::Feel::GradientShape;
using Gallery::ScreenKit::Describe;
using Platform::Ui::Element;

constexpr int kWidth = 720;
constexpr int kHeight = 560;
constexpr int64_t kFrameMs = 16;

// The draw-plate gallery section in the house theme, stepped on a manual clock and rendered.
class DrawPlateGallery : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The guard lives to the end of setup, so it covers the ten frames (160 ms) as well as the
        // loading.
        const Gallery::ScreenKit::FailOnLog loading;
        _section =
            _screen.OpenSection("UI/FeelGallery/DrawPlate", "gallery-draw-plate", Gallery::BuildDrawPlate);
        ASSERT_NE(_section, nullptr);
        for (int i = 0; i < 10; ++i)
            _screen.Frame(kFrameMs);
    }
    // The reset is static, not tied to one screen, so it runs after each test to keep ball state
    // from reaching the next one. The screen still exists at this point, as members are destroyed
    // after teardown.
    void TearDown() override { DrawBall::ResetForTests(); }

    // The plate a host holds: its first child, a gradient fill.
    static const GradientFill* PlateOf(Element& host)
    {
        // Gives null both for a host without children and for one whose first child is another
        // type, so a plate placed later among the children is not found.
        return host.ChildCount() > 0 ? dynamic_cast<const GradientFill*>(host.ChildAt(0)) : nullptr;
    }

    Gallery::ScreenKit::Screen _screen{kWidth, kHeight};
    Element* _section = nullptr;
};

TEST_F(DrawPlateGallery, TheBannerBoardAndEveryControlStandOnASurfacePlate)
{
    _screen.Save("draw-plate-gallery.png");
    const GradientFill* banner = PlateOf(*_section->Q("plate-jackpot"));
    ASSERT_NE(banner, nullptr);
    EXPECT_EQ(banner->Shape(), GradientShape::Radial);
    const GradientFill* board = PlateOf(*_section->Q("plate-board"));
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(board->Shape(), GradientShape::Vertical);
    const auto controls = _section->QueryByClass("gallery-plate__control");
    ASSERT_EQ(controls.size(), 3u);
    for (Element* control : controls) {
        const GradientFill* plate = PlateOf(*control);
        ASSERT_NE(plate, nullptr);
        EXPECT_EQ(plate->Ramp(), Client::Feel::GradientRamp::Surface);
        // The lookup above sees only the first child; this count also catches a second fill
        // elsewhere under the control.
        EXPECT_EQ(control->Query<GradientFill>().size(), 1u) << "one plate a host";
    }
    EXPECT_FALSE(_section->Q<Platform::Ui::Label>("plate-jackpot-value")->Text().empty());
}

TEST_F(DrawPlateGallery, TheDrawnBallsRestInTheirWellsOnTheBoard)
{
    Element* balls = _section->Q("plate-balls");
    ASSERT_EQ(balls->ChildCount(), 6u) << "five balls and the bonus";
    int shown = 0;
    for (const auto* ball : balls->Query<DrawBallElement>())
        shown += ball->Face() == DrawBallFace::Ball ? 1 : 0;
    // Checked apart from the child count, because a ball element can be present while showing
    // another face.
    EXPECT_EQ(shown, 6);
    const auto row = balls->WorldBound();
    const auto board = _section->Q("plate-board")->WorldBound();
    EXPECT_GE(row.Top(), board.Top());
    EXPECT_LE(row.Bottom(), board.Bottom());
    // A lottery ball reads ivory straight above its number disc.
    const auto c = _screen.At(*balls->ChildAt(0), 0.5f, 0.12f);
    // The three channels add up to 3 at most, so 2.2 asks for an average of about 0.73: a pale
    // 0.95, 0.92, 0.85 passes with 2.72, a strong red of 0.9, 0.2, 0.2 fails with 1.3.
    EXPECT_GT(c.R + c.G + c.B, 2.2f) << Describe(c);
}

// The surface ramp lights the top of the board and sinks into the room at its foot.
TEST_F(DrawPlateGallery, ThePlateIsLitAtTheTopOfTheBoard)
{
    const Element& board = *_section->Q("plate-board");
    const auto top = _screen.At(board, 0.02f, 0.06f);
    const auto foot = _screen.At(board, 0.02f, 0.94f);
    // Both probes share one column near the left edge, 6% in from the top and from the bottom, so
    // they compare only the vertical change. The margin applies to the sum of the channels.
    EXPECT_GT(top.R + top.G + top.B, foot.R + foot.G + foot.B + 0.05f)
        << Describe(top) << " at the top, " << Describe(foot) << " at the foot";
}

} // namespace
} // namespace Casino::Games::Shared
