/*
 * Checks a wheel whose rim labels carry drawn marks in place of text, along with the legend that
 * shows the same number of marks. The fixture opens the section, steps ten frames so that layout
 * and pixels exist, and only then looks up the wheel. The first test reads the marks bound to the
 * labels; the second compares label positions with the stage and samples the rendered colour.
 * Neither steps the clock further, so both see the state SetUp left.
 */
#include "Gallery/Feel/GalleryWheelMarks.h"

#include "Gallery/Feel/GalleryScreenKit.h"
#include "GameArt/Wheels/PointerBladeElement.h"
#include "GameArt/Wheels/WheelElement.h"
#include "GameArt/Wheels/WheelMarkArt.h"
#include "Platform/Ui/Controls/Label.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

namespace Casino::Games::Wheels {
namespace {

using Gallery::ScreenKit::Describe;
using Platform::Ui::Color;
using Platform::Ui::Label;

constexpr Gallery::ScreenKit::ColourNear Near{0.12f}; // anti-aliasing and premultiplied rounding
constexpr int kWidth = 720;
constexpr int kHeight = 560;
constexpr int64_t kFrameMs = 16;
constexpr std::size_t kSegments = 12;
constexpr int kMarkKinds = 6;
const Color kMarkInk = Color::Rgba8(0xff, 0xe2, 0x9a);

// The wheel-marks gallery section in the house theme, stepped on a manual clock and rendered.
class WheelMarksGallery : public ::testing::Test
{
protected:
    void SetUp() override
    {
        const Gallery::ScreenKit::FailOnLog loading;
        _section =
            _screen.OpenSection("UI/FeelGallery/WheelMarks", "gallery-wheel-marks", Gallery::BuildWheelMarks);
        ASSERT_NE(_section, nullptr);
        for (int i = 0; i < 10; ++i)
            _screen.Frame(kFrameMs);
        _wheel = _section->Q("marks-wheel-stage")->Q<WheelElement>();
        ASSERT_NE(_wheel, nullptr);
    }
    // Callers rely on the order: index 0 is the landed segment, and index 6 of 12 lies 6 x 30 =
    // 180 degrees round from it.
    std::vector<Label*> RimLabels() { return _wheel->LabelLayer().Query<Label>(); }

    Gallery::ScreenKit::Screen _screen{kWidth, kHeight};
    Platform::Ui::Element* _section = nullptr;
    WheelElement* _wheel = nullptr;
};

TEST_F(WheelMarksGallery, EveryRimLabelAndLegendCellCarriesAMarkInsteadOfText)
{
    _screen.Save("wheel-marks-gallery.png");
    const auto rim = RimLabels();
    ASSERT_EQ(rim.size(), kSegments);
    std::set<int> kinds;
    for (const Label* label : rim) {
        const auto mark = WheelMarkArt::BoundMark(*label);
        ASSERT_TRUE(mark.has_value());
        kinds.insert(*mark);
        EXPECT_TRUE(label->Text().empty()) << "the mark replaces the label's text";
        EXPECT_NEAR(label->Layout().Width, 30.0f, WheelMarkArt::FitTolerancePx) << "fitted to its font size";
    }
    // A set drops repeats, so twelve labels sharing six marks leave six entries; a kind that is
    // missing, or a seventh, changes the size.
    EXPECT_EQ(static_cast<int>(kinds.size()), kMarkKinds) << "each mark twice round the rim";
    EXPECT_EQ(_section->Q("marks-wheel-stage")->Query<PointerBladeElement>().size(), 1u);

    const auto legend = _section->Q("marks-legend")->Query<Label>();
    int bound = 0;
    // Counts bound marks, not labels, so a legend label without a mark does not upset the total.
    for (const Label* label : legend)
        bound += WheelMarkArt::BoundMark(*label).has_value() ? 1 : 0;
    EXPECT_EQ(bound, kMarkKinds);
}

// The wheel is turned so the landed segment's mark stands at 12 o'clock under the pointer,
// painted in its label's ink.
TEST_F(WheelMarksGallery, TheLandedMarkStandsUnderThePointerInItsInk)
{
    const auto stage = _section->Q("marks-wheel-stage")->WorldBound();
    const Label* landed = RimLabels().front();
    const auto box = landed->WorldBound();
    EXPECT_NEAR(box.Center().X, stage.Center().X, 2.0f);
    // The centred x holds at 6 o'clock too, so the height decides: on a stage 300 px tall the
    // landed mark's centre must be in the top 90 px, and the opposite one's more than 210 px down.
    EXPECT_LT(box.Center().Y, stage.Top() + 0.3f * stage.Height);
    // The star's solid middle.
    const Color middle = _screen.At(box.Center());
    EXPECT_TRUE(Near(middle, kMarkInk)) << Describe(middle);
    // The marks turn with the wheel: the one opposite sits at 6 o'clock.
    const auto opposite = RimLabels()[kSegments / 2]->WorldBound();
    EXPECT_NEAR(opposite.Center().X, stage.Center().X, 2.0f);
    EXPECT_GT(opposite.Center().Y, stage.Top() + 0.7f * stage.Height);
}

} // namespace
} // namespace Casino::Games::Wheels
