// The amount box: what the filter keeps of typed and pasted text, Set and Clear, and Value.
#include "App/Auth/FieldTestKit.h"

#include "../TestNames.h"

#include "App/Auth/FormField.h"
#include "Platform/Ui/Controls/TextField.h"
#include "Wallet/AmountInput.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace Casino::Wallet {
namespace {

using Models::Money;

// The four names share the ending "deposit-amount", which is the key handed to AmountInput below;
// changing one name without the others breaks the lookup.
constexpr std::string_view kLayout = R"(
<VisualElement name="field-deposit-amount">
  <TextField name="input-deposit-amount"/>
  <Label name="placeholder-deposit-amount" text="0.00"/>
  <Label name="error-deposit-amount"/>
</VisualElement>)";

class AmountInputTest : public ::testing::Test
{
protected:
    AmountInputTest()
    {
        world.Load(kLayout);
        // The layout has to be loaded first, since the input is built on the elements under this
        // root.
        input = std::make_unique<AmountInput>(&world.panel.Root(), "deposit-amount");
        // Subscribed after construction, so edits counts what the test does and not the set-up.
        edited = input->Edited.Subscribe([this] { ++edits; });
    }

    [[nodiscard]] const std::string& Shown()
    {
        return world.Get<Platform::Ui::TextField>("input-deposit-amount").Value();
    }

    App::FieldKit::FieldWorld world;
    std::unique_ptr<AmountInput> input;
    // Declared after input, so it is destroyed first and unsubscribes while the input still
    // exists.
    Platform::Subscription edited;
    int edits = 0;
};

struct CleanRow
{
    const char* Why;
    const char* Raw;
    const char* Kept;
};

// WithParamInterface adds the parameter to a fixture that already derives from Test; TestWithParam
// would bring in a second Test base.
class AmountCleanTest : public AmountInputTest, public ::testing::WithParamInterface<CleanRow>
{
};

TEST_P(AmountCleanTest, TypingLeavesAWellFormedDecimal)
{
    EXPECT_EQ(AmountInput::Clean(GetParam().Raw), GetParam().Kept);
    world.Type("input-deposit-amount", GetParam().Raw);
    EXPECT_EQ(Shown(), GetParam().Kept);
    // The rewrite is the input's own: one edit for one change of the player's.
    EXPECT_EQ(edits, std::string(GetParam().Raw).empty() ? 0 : 1);
}

// In "1,234.56" the comma becomes the point and the later point is dropped, giving 1.23456; the
// fifth decimal is then cut, not rounded, which leaves 1.2345. Whole digits stop at twelve in the
// same way. A point with no digit before it is dropped, so ".5" becomes "5".
INSTANTIATE_TEST_SUITE_P(
    Texts, AmountCleanTest,
    ::testing::Values(
        CleanRow{"comma_is_the_point", "12,50", "12.50"}, CleanRow{"no_leading_point", ".5", "5"},
        CleanRow{"one_point_only", "1.2.3", "1.23"}, CleanRow{"signs_dropped", "-40", "40"},
        CleanRow{"pasted_grouping_and_fifth_decimal", "1,234.56", "1.2345"},
        CleanRow{"thirteenth_whole_digit", "1234567890123", "123456789012"},
        CleanRow{"fifth_decimal", "0.12345", "0.1234"}, CleanRow{"comma_first_leaves_nothing", ",", ""},
        CleanRow{"letters_and_blanks", " 5 0a0\u20B9", "500"}, CleanRow{"leading_zeros_kept", "007", "007"}),
    TestNames::From(&CleanRow::Why));

TEST_F(AmountInputTest, SetWritesTheAmountWithoutTrailingZerosAndRaisesOneEdit)
{
    // Set up so that the check below can see Set remove the error.
    input->SetError("Enter an amount.");
    input->Set(Money::Parse("12.5"));
    EXPECT_EQ(Shown(), "12.5");
    EXPECT_EQ(edits, 1);
    EXPECT_FALSE(input->Field().HasError());

    input->Set(Money::Parse("500"));
    EXPECT_EQ(Shown(), "500");
    input->Set(Money::Zero);
    EXPECT_EQ(Shown(), "0");
    // Zeros are trimmed after a point only: "120" keeps its zero, while "0.0000" loses its
    // decimals and the point too.
    EXPECT_EQ(AmountInput::Trim("120"), "120");
    EXPECT_EQ(AmountInput::Trim("0.0000"), "0");
    EXPECT_EQ(AmountInput::Trim(""), "");
}

TEST_F(AmountInputTest, ValueIsPresentForZeroAndEmptyForBlankOrUnparsableText)
{
    world.Type("input-deposit-amount", "0");
    ASSERT_TRUE(input->Value().has_value());
    EXPECT_TRUE(input->Value()->IsZero());

    // Writing without notifying skips the filter, which is how the box comes to hold text that
    // typing could not leave there.
    world.Get<Platform::Ui::TextField>("input-deposit-amount").SetValueWithoutNotify("   ");
    EXPECT_TRUE(input->IsEmpty());
    EXPECT_FALSE(input->Value().has_value());
    // A point at the end parses; text that slipped past the filter does not.
    world.Get<Platform::Ui::TextField>("input-deposit-amount").SetValueWithoutNotify("12.");
    EXPECT_EQ(input->Value()->ToWire(), "12.0000");
    world.Get<Platform::Ui::TextField>("input-deposit-amount").SetValueWithoutNotify("1,000");
    EXPECT_FALSE(input->Value().has_value());
}

TEST_F(AmountInputTest, ClearEmptiesTheBoxAndItsErrorAndReturnSubmits)
{
    int submits = 0;
    auto submitted = input->Submitted.Subscribe([&] { ++submits; });
    world.Type("input-deposit-amount", "250");
    input->SetError("Too much.");
    input->Clear();
    EXPECT_EQ(Shown(), "");
    EXPECT_FALSE(input->Field().HasError());
    // One edit for the typed 250 and one for Clear; setting the error adds none.
    EXPECT_EQ(edits, 2);

    // The box is empty by now, so Return submits without looking at the amount; checking it is
    // left to the subscriber.
    world.Press(world.Get<Platform::Ui::TextField>("input-deposit-amount"), Platform::Ui::KeyCode::Return);
    EXPECT_EQ(submits, 1);
    EXPECT_EQ(world.Get<Platform::Ui::TextField>("input-deposit-amount").Keyboard(),
              Platform::Ui::KeyboardType::Decimal);
}

} // namespace
} // namespace Casino::Wallet
