/*
 * Checks how the device's safe area in pixels becomes insets in panel units and reaches the
 * elements that keep clear of it. Measure scales the insets by the root's size, remembers them for
 * Last() and resizes the spacers that Mount has registered; Apply writes given insets straight to
 * elements. The last measurement, the registered spacers and the device values are shared, so the
 * fixture resets them around each test. New sizes show in resolved styles only after an update.
 */
#include "ShellKitTestKit.h"
#include "TestNames.h"

#include "ShellKit/SafeArea.h"

#include "Platform/Host/Device.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>

namespace Casino::Shell {
namespace {

using Platform::Host::Device;
using Platform::Ui::Element;
using Platform::Ui::Rect;

// The phone of the examples: 1080 x 2400 pixels, 63 px kept clear at the bottom and 84 at the
// top, shown on a 360-unit-wide panel (a third of a unit per pixel).
constexpr Platform::Ui::Vec2 kScreen{1080, 2400};
// Y counts from the bottom: 63 px stay clear there, and 2400 - 63 - 2253 = 84 px at the top.
constexpr Rect kSafe{0, 63, 1080, 2253};

class SafeAreaTest : public KitTest::PanelFixture
{
protected:
    SafeAreaTest()
    {
        SafeArea::ResetForTests();
        Device::ResetForTests();
        ThePanel().SetSize({360, 800});
        // Lays the root out at its new size, since Measure takes the scale from the root's
        // resolved width.
        At(16);
    }
    ~SafeAreaTest() override
    {
        SafeArea::ResetForTests();
        Device::ResetForTests();
    }
    static void UsePhone()
    {
        Device::SetScreenSize(kScreen);
        Device::SetSafeArea(kSafe);
    }
    // The spacer's height as laid out after an update.
    float HeightOf(Element& spacer)
    {
        // A height set by Measure or Mount is only a style until this update resolves it.
        Advance(16);
        return spacer.Resolved().Height();
    }
};

TEST_F(SafeAreaTest, MeasuresThePhoneInThePanelsUnits)
{
    UsePhone();
    const SafeAreaInsets insets = SafeArea::Measure(&Root());
    // 84 px and 63 px at 360 / 1080, a third of a unit per pixel.
    EXPECT_FLOAT_EQ(insets.Top, 28);
    EXPECT_FLOAT_EQ(insets.Bottom, 21);
    EXPECT_FLOAT_EQ(insets.Left, 0);
    EXPECT_FLOAT_EQ(insets.Right, 0);
    EXPECT_EQ(SafeArea::Last(), insets);
}

TEST_F(SafeAreaTest, WithoutARootOnePixelIsOneUnitAndSidesAreMeasuredToo)
{
    Device::SetScreenSize({1000, 2000});
    Device::SetSafeArea(Rect{30, 40, 900, 1900});
    const SafeAreaInsets insets = SafeArea::Measure(nullptr);
    // 2000 - 40 - 1900 = 60 at the top and 1000 - 30 - 900 = 70 on the right; left and bottom are
    // the rectangle's own X and Y.
    EXPECT_FLOAT_EQ(insets.Top, 60);
    EXPECT_FLOAT_EQ(insets.Bottom, 40);
    EXPECT_FLOAT_EQ(insets.Left, 30);
    EXPECT_FLOAT_EQ(insets.Right, 70);
}

TEST_F(SafeAreaTest, ARootWithoutAWidthScalesByItsHeight)
{
    UsePhone();
    // A hidden element resolves only the height it declares.
    UseSheet(".tall { display: none; height: 1200px; }");
    auto tall = AddToRoot();
    tall->AddClass("tall");
    Advance(16);
    // Written as "not above zero" so that a width of NaN also counts as no width.
    ASSERT_FALSE(tall->Resolved().Width() > 0) << "the case needs a root without a width";
    const SafeAreaInsets insets = SafeArea::Measure(tall.get());
    EXPECT_FLOAT_EQ(insets.Top, 42); // 84 px at half a unit per pixel
    EXPECT_FLOAT_EQ(insets.Bottom, 31.5f);
}

TEST_F(SafeAreaTest, ASafeAreaPastTheScreenGivesNoNegativeInset)
{
    Device::SetScreenSize({1000, 2000});
    Device::SetSafeArea(Rect{-10, 0, 1100, 2100});
    const SafeAreaInsets insets = SafeArea::Measure(nullptr);
    // Unclamped, left would be -10, right 1000 - 1090 = -90 and top 2000 - 2100 = -100.
    EXPECT_EQ(insets, (SafeAreaInsets{0, 0, 0, 0}));
}

struct EmptyCase
{
    const char* Why;
    Platform::Ui::Vec2 Screen;
    Rect Safe;
};

class SafeAreaEmpty : public SafeAreaTest, public ::testing::WithParamInterface<EmptyCase>
{
};

// An unusable screen or safe area returns zeros but changes neither Last() nor the mounted
// spacers. A caller therefore can't tell it from a true zero by the result alone, and the layout
// doesn't jump while the device has no values.
TEST_P(SafeAreaEmpty, GivesZerosAndKeepsTheLastMeasurement)
{
    UsePhone();
    const SafeAreaInsets before = SafeArea::Measure(&Root());
    // Mounted after a good measurement, so it starts at 28 and a wrongly applied zero would show.
    auto spacer = SafeArea::Mount(&Root(), SafeEdge::Top);
    Device::SetScreenSize(GetParam().Screen);
    Device::SetSafeArea(GetParam().Safe);
    EXPECT_EQ(SafeArea::Measure(&Root()), (SafeAreaInsets{}));
    EXPECT_EQ(SafeArea::Last(), before);
    EXPECT_FLOAT_EQ(HeightOf(*spacer), 28);
}

// Each case spoils one value and keeps the rest of the phone. NaN and a negative height count as
// empty just like zero.
INSTANTIATE_TEST_SUITE_P(
    Cases, SafeAreaEmpty,
    ::testing::Values(EmptyCase{"no screen width", {0, 2400}, kSafe},
                      EmptyCase{"no screen height", {1080, 0}, kSafe},
                      EmptyCase{"a screen size that is not a number",
                                {std::numeric_limits<float>::quiet_NaN(), 2400},
                                kSafe},
                      EmptyCase{"a safe area without width", kScreen, Rect{0, 63, 0, 2253}},
                      EmptyCase{"a safe area without height", kScreen, Rect{0, 63, 1080, -1}}),
    TestNames::From(&EmptyCase::Why));

TEST_F(SafeAreaTest, ASpacerMountedBeforeAnyMeasurementStartsFlatAndFollowsTheNextOne)
{
    auto top = SafeArea::Mount(&Root(), SafeEdge::Top);
    auto bottom = SafeArea::Mount(&Root(), SafeEdge::Bottom);
    ASSERT_TRUE(top && bottom);
    EXPECT_EQ(top->Name(), "safe-inset-top");
    EXPECT_EQ(bottom->Name(), "safe-inset-bottom");
    EXPECT_EQ(top->Picking(), Platform::Ui::PickingMode::Ignore);
    EXPECT_FLOAT_EQ(HeightOf(*top), 0);
    // The spacer must not shrink, or a crowded column would eat into the inset.
    EXPECT_FLOAT_EQ(bottom->Resolved().FlexShrink(), 0);

    UsePhone();
    (void)SafeArea::Measure(&Root());
    EXPECT_FLOAT_EQ(HeightOf(*top), 28);
    // Needs no update of its own, because HeightOf one line up has already laid out both spacers.
    EXPECT_FLOAT_EQ(bottom->Resolved().Height(), 21);
    // Mounted after the measurement: sized at once.
    auto late = SafeArea::Mount(&Root(), SafeEdge::Bottom);
    EXPECT_FLOAT_EQ(HeightOf(*late), 21);
}

struct MountCase
{
    const char* Why;
    int Index;
    // The position is counted after mounting, when the parent holds four children, so last means
    // 3.
    int ExpectedPosition; // -1: last
};

class SafeAreaMount : public SafeAreaTest, public ::testing::WithParamInterface<MountCase>
{
};

TEST_P(SafeAreaMount, PutsTheSpacerWhereTheIndexSays)
{
    auto parent = AddToRoot();
    for (int i = 0; i < 3; ++i)
        parent->Add(std::make_shared<Element>());
    auto spacer = SafeArea::Mount(parent.get(), SafeEdge::Top, GetParam().Index);
    ASSERT_NE(spacer, nullptr);
    ASSERT_EQ(parent->ChildCount(), 4u);
    const int expected = GetParam().ExpectedPosition < 0 ? 3 : GetParam().ExpectedPosition;
    EXPECT_EQ(parent->IndexOf(*spacer), expected);
}

// Only 0 to 2 insert among the three children. A negative index, the count itself and anything
// beyond it append, so no index is refused.
INSTANTIATE_TEST_SUITE_P(Cases, SafeAreaMount,
                         ::testing::Values(MountCase{"a negative index appends", -1, -1},
                                           MountCase{"index 0 is the first child", 0, 0},
                                           MountCase{"an index inside inserts there", 2, 2},
                                           MountCase{"the child count appends", 3, -1},
                                           MountCase{"past the child count appends", 9, -1}),
                         TestNames::From(&MountCase::Why));

TEST_F(SafeAreaTest, WithoutAParentNothingIsMounted)
{
    EXPECT_EQ(SafeArea::Mount(nullptr, SafeEdge::Top), nullptr);
    EXPECT_EQ(SafeArea::RegisteredCount(), 0u);
}

// Measure is the moment at which spacers outside the panel are dropped from the register. One of
// them is still held by the test and one is released altogether; neither may be counted or resized
// afterwards.
TEST_F(SafeAreaTest, ASpacerOffScreenAtAMeasurementIsDroppedForGood)
{
    UsePhone();
    auto stays = SafeArea::Mount(&Root(), SafeEdge::Top);
    auto leaves = SafeArea::Mount(&Root(), SafeEdge::Top);
    auto dies = SafeArea::Mount(&Root(), SafeEdge::Bottom);
    leaves->RemoveFromHierarchy();
    dies->RemoveFromHierarchy();
    dies.reset();
    (void)SafeArea::Measure(&Root());
    EXPECT_EQ(SafeArea::RegisteredCount(), 1u);

    // Back on screen it is no longer followed: a new measurement leaves it as it was.
    Root().Add(leaves);
    Device::SetSafeArea(Rect{0, 63, 1080, 2100});
    (void)SafeArea::Measure(&Root());
    EXPECT_FLOAT_EQ(HeightOf(*stays), 79); // (2400 - 2163) / 3
    // It left before the first measurement and so never got a height. If it were still followed it
    // would now be 79 as well.
    EXPECT_FLOAT_EQ(leaves->Resolved().Height(), 0);
}

TEST_F(SafeAreaTest, ApplySizesEachGivenElementFromItsInset)
{
    auto top = AddToRoot();
    auto bottom = AddToRoot();
    auto left = AddToRoot();
    auto right = AddToRoot();
    auto toast = AddToRoot();
    // The order is top, bottom, left, right. Four different numbers make a mixed-up side visible.
    const SafeAreaInsets insets{24, 18, 6, 9};
    SafeArea::Apply(insets, top.get(), bottom.get(), left.get(), right.get(), toast.get());
    Advance(16);
    EXPECT_FLOAT_EQ(top->Resolved().Height(), 24);
    // The toast takes the top inset, like the top spacer. Top, bottom and toast get a height, left
    // and right a width.
    EXPECT_FLOAT_EQ(toast->Resolved().Height(), 24);
    EXPECT_FLOAT_EQ(bottom->Resolved().Height(), 18);
    EXPECT_FLOAT_EQ(left->Resolved().Width(), 6);
    EXPECT_FLOAT_EQ(right->Resolved().Width(), 9);
    // Any of them may be missing.
    SafeArea::Apply(insets, nullptr, nullptr, nullptr, nullptr, nullptr);
}

struct NearCase
{
    const char* Why;
    SafeAreaInsets A;
    SafeAreaInsets B;
    bool Near;
};

class SafeAreaApproximately : public ::testing::TestWithParam<NearCase>
{
};

TEST_P(SafeAreaApproximately, ComparesEverySide)
{
    EXPECT_EQ(GetParam().A.Approximately(GetParam().B), GetParam().Near);
    // Run both ways round, since a tolerance taken from only one of the two values could give
    // different answers.
    EXPECT_EQ(GetParam().B.Approximately(GetParam().A), GetParam().Near) << "the test is symmetric";
}

// The smallest positive float; the last two cases count in multiples of it.
constexpr float kTiny = std::numeric_limits<float>::denorm_min();

INSTANTIATE_TEST_SUITE_P(
    Cases, SafeAreaApproximately,
    ::testing::Values(NearCase{"equal", {28, 21, 0, 0}, {28, 21, 0, 0}, true},
                      NearCase{"within a millionth", {28, 21, 0, 0}, {28.00001f, 21, 0, 0}, true},
                      NearCase{"beyond a millionth on top", {28, 21, 0, 0}, {28.001f, 21, 0, 0}, false},
                      NearCase{"beyond on the bottom", {28, 21, 0, 0}, {28, 21.01f, 0, 0}, false},
                      NearCase{"beyond on the left", {28, 21, 0, 0}, {28, 21, 0.5f, 0}, false},
                      NearCase{"beyond on the right only", {28, 21, 0, 0}, {28, 21, 0, 0.001f}, false},
                      NearCase{"denormal noise near zero", {0, 0, 0, 0}, {7 * kTiny, 0, 0, 0}, true},
                      NearCase{"eight denormals is not noise", {0, 0, 0, 0}, {8 * kTiny, 0, 0, 0}, false}),
    TestNames::From(&NearCase::Why));

} // namespace
} // namespace Casino::Shell
