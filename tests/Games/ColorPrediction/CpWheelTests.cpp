// The wheel's assembly inside the screen's host: what it builds and in which order, that building
// twice stacks nothing, the hub and its result label, the square layout of the digits, and the
// palette, landed face and spin reaching the parts.
#include "Games/ColorPrediction/CpWheel.h"

#include "CpWheelTestKit.h"
#include "Games/ColorPrediction/CpWheelDisc.h"
#include "Games/ColorPrediction/CpWheelGeometry.h"
#include "Games/ColorPrediction/CpWheelMark.h"
#include "Games/ColorPrediction/CpWheelSpin.h"
#include "Platform/Ui/Controls/Label.h"
#include "TestNames.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <memory>
#include <string>

namespace Casino::Games::ColorPrediction {
namespace {

using Platform::Ui::Element;
using Platform::Ui::Label;

// A host on a panel, with one child of its own and a hub holding the result label.
struct Stage
{
    // The hub joins the host before the host's own child, so the start order is hub, own. A build
    // that left the hub where it was would then be told apart from one that brings it to the
    // front.
    Stage()
    {
        panel.SetSize({800, 800});
        host = std::make_shared<Element>();
        // No width or height is given here, so a measured size of the host in the layout test
        // comes from the wheel's own Layout call.
        host->Style().SetFromText("position: absolute; left: 0; top: 0", "host");
        panel.Root().Add(host);
        hub = std::make_shared<Element>();
        hub->SetName("wheel-hub");
        // The result label sits one level below the hub, so the wheel has to search the hub's
        // descendants and not just its direct children.
        auto inner = std::make_shared<Element>();
        result = std::make_shared<Label>("7");
        result->AddClass(CpWheel::ResultClass);
        inner->Add(result);
        hub->Add(inner);
        host->Add(hub);
        own = std::make_shared<Element>();
        host->Add(own);
    }
    // Runs style and layout passes with the clock held at 0, so a test can read resolved sizes
    // without any timed motion moving on.
    void Update()
    {
        for (int i = 0; i < 3; ++i)
            panel.Update(0);
    }

    Platform::Ui::Panel panel;
    std::shared_ptr<Element> host;
    std::shared_ptr<Element> hub;
    std::shared_ptr<Label> result;
    // Stands for content the screen put in the host itself; building the wheel must neither remove
    // it nor cover the dial's place at index 0.
    std::shared_ptr<Element> own;
};

// A missing host is answered with a null wheel and not with an exception, so a caller can test the
// result.
TEST(CpWheelBuild, NothingWithoutAHost)
{
    EXPECT_EQ(CpWheel::In(nullptr, nullptr, nullptr), nullptr);
}

// Child order is paint order here, later in front. From hub, own the build must reach: 0 dial, 1
// own child, 2 to 11 digits, 12 pointer, 13 hub.
TEST(CpWheelBuild, DialFirstDigitsAndPointerAfterTheHostsChildrenHubInFront)
{
    Stage stage;
    const auto wheel = CpWheel::In(stage.host.get(), stage.hub.get(), nullptr);
    ASSERT_NE(wheel, nullptr);
    const auto children = stage.host->Children();
    // Fatal on purpose: the checks below index up to 13 and would read past the end of a shorter
    // list.
    ASSERT_EQ(children.size(), 1u + 1u + 10u + 1u + 1u);
    EXPECT_EQ(children[0].get(), &wheel->Disc());
    EXPECT_TRUE(wheel->Disc().HasClass("cp__wheel-disc"));
    EXPECT_EQ(children[1], stage.own) << "the host's own children stay, after the dial";
    for (int digit = 0; digit < 10; ++digit) {
        // Digit d sits at index 2 + d, so 0 is at 2 and 9 at 11. The cast also proves that the
        // child is a Label.
        auto* pip = dynamic_cast<Label*>(children[static_cast<std::size_t>(2 + digit)].get());
        ASSERT_NE(pip, nullptr) << digit;
        EXPECT_EQ(pip->Text(), std::to_string(digit));
        EXPECT_TRUE(pip->HasClass("cp__wheel-pip"));
        EXPECT_EQ(pip->Picking(), Platform::Ui::PickingMode::Ignore) << digit;
        EXPECT_EQ(pip, &wheel->DigitLabel(digit));
    }
    EXPECT_EQ(children[12].get(), &wheel->Mark());
    EXPECT_TRUE(wheel->Mark().HasClass("cp__wheel-mark"));
    EXPECT_EQ(children[13], stage.hub) << "brought to the front";
    EXPECT_EQ(wheel->Result(), stage.result.get());
    EXPECT_EQ(wheel->Disc().Picking(), Platform::Ui::PickingMode::Ignore);
    EXPECT_EQ(wheel->Mark().Picking(), Platform::Ui::PickingMode::Ignore);
}

// Both builds use one host. Without the clean-up the host's subtree would hold 1 stray, 10 first
// and 10 second digit labels, 21 in all, where 10 are expected.
TEST(CpWheelBuild, BuildingAgainReplacesTheEarlierParts)
{
    Stage stage;
    // A stray digit label deeper down from some earlier build goes too; other labels stay.
    auto stray = std::make_shared<Label>("4");
    // The class is what marks a label as a digit of the wheel. The stray carries it and goes,
    // while the plain label beside it under the same parent does not and stays.
    stray->AddClass(CpWheel::PipClass);
    stage.own->Add(stray);
    auto kept = std::make_shared<Label>("kept");
    stage.own->Add(kept);

    const auto first = CpWheel::In(stage.host.get(), stage.hub.get(), nullptr);
    const auto second = CpWheel::In(stage.host.get(), stage.hub.get(), nullptr);
    EXPECT_EQ(stage.host->Query<CpWheelDisc>().size(), 1u);
    EXPECT_EQ(stage.host->Query<CpWheelMark>().size(), 1u);
    EXPECT_EQ(stage.host->Query<Label>({}, CpWheel::PipClass).size(), 10u);
    EXPECT_EQ(stray->Parent(), nullptr);
    EXPECT_EQ(kept->Parent(), stage.own.get());
    EXPECT_EQ(stage.host->ChildAt(0), &second->Disc());
    // The earlier wheel object is still held, so its dial can be asked for its parent after it was
    // taken out of the tree.
    EXPECT_EQ(first->Disc().Parent(), nullptr);
    EXPECT_EQ(stage.host->Children().back(), stage.hub);
}

// The label below has the right class, so the null result can come only from where the hub sits.
// The hub must also keep its parent, since pulling it into the host would break the tree it
// belongs to.
TEST(CpWheelBuild, AHubOutsideTheHostIsLeftAlone)
{
    Stage stage;
    auto elsewhere = std::make_shared<Element>();
    auto label = std::make_shared<Label>("9");
    label->AddClass(CpWheel::ResultClass);
    elsewhere->Add(label);
    stage.panel.Root().Add(elsewhere);
    const auto wheel = CpWheel::In(stage.host.get(), elsewhere.get(), nullptr);
    EXPECT_EQ(wheel->Result(), nullptr);
    EXPECT_EQ(elsewhere->Parent(), &stage.panel.Root());
    EXPECT_EQ(stage.host->Children().back().get(), &wheel->Mark()) << "the pointer stays on top";

    const auto hubless = CpWheel::In(stage.host.get(), nullptr, nullptr);
    EXPECT_EQ(hubless->Result(), nullptr);
}

// Two decoys at once: the real label loses the class, which catches a search by type alone, and a
// plain element gains it, which catches a search by class alone.
TEST(CpWheelBuild, OnlyALabelWithTheResultClassIsTheResult)
{
    Stage stage;
    stage.result->RemoveClass(CpWheel::ResultClass);
    auto plain = std::make_shared<Element>();
    plain->AddClass(CpWheel::ResultClass);
    // Put ahead of the inner container so that a search in tree order meets this element first.
    stage.hub->Insert(0, plain);
    EXPECT_EQ(CpWheel::In(stage.host.get(), stage.hub.get(), nullptr)->Result(), nullptr)
        << "an element of the class that is no label does not count";
}

// One pair of Layout calls and the side expected after them. A side of 0 means that no layout has
// been accepted yet.
struct LayoutCase
{
    float First;
    float Then;
    float Side; // after both calls
    const char* Why;
};

class CpWheelLayoutSide : public ::testing::TestWithParam<LayoutCase>
{
};

// The first call sets the side that the second is compared with. Rows that repeat one value test
// that value against a fresh wheel, whose side is still 0.
TEST_P(CpWheelLayoutSide, IgnoresTinyAndNearlyEqualSides)
{
    const LayoutCase& row = GetParam();
    Stage stage;
    const auto wheel = CpWheel::In(stage.host.get(), stage.hub.get(), nullptr);
    wheel->Layout(row.First);
    wheel->Layout(row.Then);
    EXPECT_FLOAT_EQ(wheel->Side(), row.Side) << row.Why;
}

// Comparisons with NaN are false, so a guard written as "less than one pixel, then return" would
// let it through. Infinity passes such a lower bound too, so both need a row.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

// The threshold is half a pixel, inclusive: 300 to 300.4 differs by 0.4 and keeps 300, while 300
// to 300.5 differs by exactly 0.5 and is taken. Both 300 and 300.5 are exact in a float, so the
// edge row does not hang on rounding.
INSTANTIATE_TEST_SUITE_P(Cases, CpWheelLayoutSide,
                         ::testing::Values(LayoutCase{0.4f, 0.4f, 0, "below one pixel"},
                                           LayoutCase{kNaN, kNaN, 0, "not a number"},
                                           LayoutCase{kInf, kInf, 0, "endless"},
                                           LayoutCase{-300, -300, 0, "negative"},
                                           LayoutCase{1, 1, 1, "the first side of one pixel lays out"},
                                           LayoutCase{300, 300.4f, 300, "within half a pixel"},
                                           LayoutCase{300, 299.6f, 300, "within half a pixel below"},
                                           LayoutCase{300, 300.5f, 300.5f, "half a pixel is a change"},
                                           LayoutCase{300, 0.9f, 300, "a collapse to nothing keeps the last"},
                                           LayoutCase{300, 240, 240, "a smaller band"}),
                         TestNames::From([](const LayoutCase& c) { return std::string(c.Why); }));

// Checks the digits against the same polar formula worked out here by hand, then against plain
// directions, so a mistake in the formula's sign or start angle would still show.
TEST(CpWheelLayout, SquareHostDigitsRoundTheBandResultInTheHub)
{
    Stage stage;
    const auto wheel = CpWheel::In(stage.host.get(), stage.hub.get(), nullptr);
    wheel->Layout(300);
    stage.Update();

    const auto host = stage.host->Layout();
    EXPECT_FLOAT_EQ(host.Width, 300);
    EXPECT_FLOAT_EQ(host.Height, 300);
    EXPECT_FLOAT_EQ(stage.result->Resolved().FontSize(), 90) << "0.3 of the side";

    // For a side of 300, a is 21.6, which is both the digit's font size and half its box, and the
    // ring of centres has a radius of 0.7916 * 150 = 118.74.
    const float a = 0.072f * 300;
    const float radius = 0.7916f * 150;
    for (int digit = 0; digit < 10; ++digit) {
        const Label& pip = wheel->DigitLabel(digit);
        const auto box = pip.Layout();
        EXPECT_FLOAT_EQ(pip.Resolved().FontSize(), a) << digit;
        EXPECT_NEAR(box.Width, 2 * a, 1e-3f) << digit;
        EXPECT_NEAR(box.Height, 2 * a, 1e-3f) << digit;
        // Faces are 36 degrees apart and start at -90, the top. As y grows downward, larger angles
        // run clockwise: digit 5 is at 90 degrees, centred on (150, 268.74).
        const float angle = (static_cast<float>(digit) * 36 - 90) * 3.14159265f / 180;
        EXPECT_NEAR(box.X + a, 150 + radius * std::cos(angle), 1e-3f) << digit;
        EXPECT_NEAR(box.Y + a, 150 + radius * std::sin(angle), 1e-3f) << digit;
    }
    // Face 0 at the top, 5 at the bottom, the digits clockwise.
    const auto zero = wheel->DigitLabel(0).Layout();
    // Adding a turns the box's left edge into its centre. Digit 0 is centred on (150, 31.26), so
    // its top edge at 9.66 lies above the ring.
    EXPECT_NEAR(zero.X + a, 150, 1e-3f);
    EXPECT_LT(zero.Y, 150 - radius);
    EXPECT_GT(wheel->DigitLabel(2).Layout().X, 150);
    EXPECT_GT(wheel->DigitLabel(5).Layout().Y, 150);
    EXPECT_LT(wheel->DigitLabel(8).Layout().X, 150);

    // The dial and pointer fill the square.
    EXPECT_FLOAT_EQ(wheel->Disc().Layout().Width, 300);
    EXPECT_FLOAT_EQ(wheel->Mark().Layout().Height, 300);
}

TEST(CpWheelParts, PaletteLandedFaceAndSpinReachTheirParts)
{
    Stage stage;
    WheelTest::Tokens tokens;
    const auto wheel = CpWheel::In(stage.host.get(), stage.hub.get(), tokens.motion);
    std::array<CpHue, 10> hues{};
    // A face can carry two hues as combined flags; the whole set must come back unchanged from the
    // dial.
    hues[5] = CpHue::Green | CpHue::Violet;
    wheel->SetPalette(hues);
    EXPECT_EQ(wheel->Disc().Hues(), hues);

    wheel->SetLanded(7, CpHue::Red | CpHue::Violet);
    EXPECT_EQ(wheel->Mark().Landed(), 7);
    EXPECT_EQ(wheel->Mark().LandedHue(), CpHue::Red | CpHue::Violet);

    ASSERT_NE(wheel->Spin(), nullptr);
    // Snap puts the pointer on face 3 and ParkBetween moves it half a face on, to 3.5. Reading
    // that from the mark shows that the spin drives this wheel's mark.
    wheel->Spin()->Snap(3);
    wheel->Spin()->ParkBetween();
    EXPECT_FLOAT_EQ(wheel->Mark().Position(), 3.5f) << "the spin moves this wheel's pointer";
    // An instant duration of 40 ms gives 1000 / 40 = 25 faces a second, so this value shows that
    // the spin read the tokens handed to In.
    EXPECT_FLOAT_EQ(wheel->Spin()->BlurSpeed(), WheelTest::kBlurSpeed) << "with the wheel's tokens";
}

} // namespace
} // namespace Casino::Games::ColorPrediction
