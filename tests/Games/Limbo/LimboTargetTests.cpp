// The target's rules without the screen: the cut and range, the steppers, the presets and the
// keypad sheet's typing, as the player meets them.
#include "Games/Limbo/LimboTargetRules.h"

#include "TestNames.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <optional>
#include <string>

namespace Casino::Games::Limbo {
namespace {

using Platform::Decimal;

// Targets are compared as exact decimals, since a step can be as small as 0.01.
Decimal D(const char* text)
{
    return Decimal::Parse(text);
}

// A step up takes the size of the target's own band, a step down that of the value one cent lower.
// Otherwise 10.00 would drop by 1.00 to 9.00 and skip the whole stretch of dimes below it.
TEST(LimboTarget, StepsFollowTheTargetsBandAndStepDownFromJustBelow)
{
    struct Row
    {
        const char* From;
        // -1 steps down and 1 steps up.
        int Direction;
        const char* To;
        const char* Why;
    };
    // The result is clamped after the step: 9650 + 100 = 9750 comes back as 9700.00.
    const Row rows[] = {
        {"2.00", -1, "1.99", "below 2 steps by a cent"},
        {"10.00", -1, "9.90", "down takes the step of 9.99"},
        {"100.00", -1, "99.00", "down takes the step of 99.99"},
        {"1000.00", -1, "990.00", "down takes the step of 999.99"},
        {"1.01", -1, "1.01", "the floor holds"},
        {"1.50", -1, "1.49", "a cent below 2"},
        {"9.99", 1, "10.09", "up takes the step of 9.99"},
        {"1.99", 1, "2.00", "a cent below 2"},
        {"2.00", 1, "2.10", "a dime from 2"},
        {"1000.00", 1, "1100.00", "a hundred from 1000"},
        {"9700.00", 1, "9700.00", "the ceiling holds"},
        {"9650.00", 1, "9700.00", "a step past the ceiling clamps"},
    };
    for (const Row& row : rows)
        EXPECT_EQ(LimboTargetRules::Stepped(D(row.From), row.Direction), D(row.To))
            << row.From << " by " << row.Direction << ": " << row.Why;
}

// Each band includes its lower bound, so 2, 10, 100 and 1000 already take the larger step.
TEST(LimboTarget, StepForTable)
{
    const std::pair<const char*, const char*> rows[] = {
        {"1.01", "0.01"},  {"1.99", "0.01"}, {"2", "0.10"},       {"9.99", "0.10"},   {"10", "1.00"},
        {"99.99", "1.00"}, {"100", "10.00"}, {"999.99", "10.00"}, {"1000", "100.00"}, {"9700", "100.00"},
    };
    for (const auto& [target, step] : rows)
        EXPECT_EQ(LimboTargetRules::StepFor(D(target)), D(step)) << target;
    // The step goes through the target's own formatter, which keeps the trailing zero.
    EXPECT_EQ(LimboTargetRules::FormatTarget(LimboTargetRules::StepFor(D("2"))), "0.10");
}

// The cut to two decimals drops digits rather than rounding, so 2.999 stays below 3. 1.009 is
// first cut to 1.00 and then lifted to the floor of 1.01.
TEST(LimboTarget, ClampCutsTowardZeroThenHoldsTheRange)
{
    // The last row is 2^96 - 1, there to show that the cut copes with a huge value before the
    // range brings it down.
    const std::pair<const char*, const char*> rows[] = {
        {"2.999", "2.99"},    {"3.456", "3.45"},       {"1.009", "1.01"},
        {"1.005", "1.01"},    {"0", "1.01"},           {"-5", "1.01"},
        {"12345", "9700.00"}, {"9700.009", "9700.00"}, {"79228162514264337593543950335", "9700.00"},
    };
    for (const auto& [value, target] : rows)
        EXPECT_EQ(LimboTargetRules::Clamp(D(value)), D(target)) << value;
}

TEST(LimboTarget, FormatsWithTwoDecimalsAndFindsPresets)
{
    EXPECT_EQ(LimboTargetRules::FormatTarget(Decimal(2)), "2.00");
    EXPECT_EQ(LimboTargetRules::FormatTarget(D("9700")), "9700.00");
    EXPECT_EQ(LimboTargetRules::FormatTarget(D("1.5")), "1.50");
    // Presets are found by numeric value, so "5" and "10.00" match however many decimals were
    // written.
    const std::pair<const char*, const char*> presets[] = {
        {"1.5", "target-150"},    {"2.00", "target-200"}, {"5", "target-500"},
        {"10.00", "target-1000"}, {"50", "target-5000"},
    };
    for (const auto& [value, name] : presets) {
        const auto* preset = LimboTargetRules::PresetFor(D(value));
        // Stops before the dereference below when a preset is not found.
        ASSERT_NE(preset, nullptr) << value;
        EXPECT_EQ(preset->Name, name);
    }
    EXPECT_EQ(LimboTargetRules::PresetFor(D("3.00")), nullptr);
    // A near miss of one cent is no preset: the match is exact.
    EXPECT_EQ(LimboTargetRules::PresetFor(D("2.01")), nullptr);
}

// The lookup key is "target_" plus the target with two decimals, so a target of 2 finds
// "target_2.00". The price found loses its trailing zeros: "2.0000" is shown as "2x".
TEST(LimboTarget, OnlyAPublishedTargetHasAPrice)
{
    // The server publishes the five presets only.
    const std::map<std::string, std::string, std::less<>> published{
        {"target_2.00", "2.0000"}, {"target_1.50", "1.5"}, {"target_50.00", "50.0000"}};
    EXPECT_EQ(LimboTargetRules::PriceFor(published, D("2")), "2x") << "read with two decimals";
    EXPECT_EQ(LimboTargetRules::PriceFor(published, D("1.50")), "1.5x");
    EXPECT_EQ(LimboTargetRules::PriceFor(published, D("50.00")), "50x");
    // An unpublished target gives an empty result rather than a price worked out from its
    // neighbours.
    EXPECT_EQ(LimboTargetRules::PriceFor(published, D("3.00")), std::nullopt);
    EXPECT_EQ(LimboTargetRules::PriceFor({}, D("2.00")), std::nullopt);
}

// Press takes the current text and a key and returns the new text, keeping no state of its own.
// Refusing a key means returning the text unchanged, so at most one point and two decimals can be
// typed.
TEST(LimboKeypad, EachKeyEditsTheTypedText)
{
    struct Row
    {
        const char* Text;
        const char* Key;
        const char* After;
        const char* Why;
    };
    // The decimal limit counts characters after the point, not their value, and the integer part
    // is left open on purpose for the clamp to deal with.
    const Row rows[] = {
        {"", "0", "0", "a digit on empty text"},
        {"1234", "5", "12345", "the integer part has no limit"},
        {"1.2", "3", "1.23", "a second decimal"},
        {"1.23", "4", "1.23", "a third decimal is refused"},
        {"0.0", "0", "0.00", "zeros count as decimals"},
        {"1.2", ".", "1.2", "a second point is refused"},
        {"", ".", "0.", "a point first gives zero and the point"},
        {"5", ".", "5.", "a point after digits"},
        {"12", "DEL", "1", "delete takes the last character"},
        {"5.", "DEL", "5", "delete takes the point"},
        {"", "DEL", "", "delete on empty text"},
        {"1.23", "DEL", "1.2", "delete frees a decimal"},
    };
    for (const Row& row : rows)
        EXPECT_EQ(LimboTargetRules::Press(row.Text, row.Key), row.After) << row.Why;
    // Empty text shows a dash, while unfinished text such as "0." is shown just as typed.
    EXPECT_EQ(LimboTargetRules::KeypadValue(""), "\u2014");
    EXPECT_EQ(LimboTargetRules::KeypadValue("2.5"), "2.5x");
    EXPECT_EQ(LimboTargetRules::KeypadValue("0."), "0.x");
}

// Text ending in a bare point must still parse: "0." reads as 0 and is lifted to 1.01.
TEST(LimboKeypad, ConfirmedTextIsReadAndClamped)
{
    const std::pair<const char*, const char*> rows[] = {
        {"0", "1.01"}, {"12345", "9700.00"}, {"2.5", "2.50"}, {"0.", "1.01"}, {"7.77", "7.77"},
    };
    for (const auto& [text, target] : rows)
        EXPECT_EQ(LimboTargetRules::Confirmed(text), D(target)) << text;
}

// Since typing sets no limit on length, the text can outgrow the decimal type. Confirming must
// turn that failure into 0, so the number ends at the floor even though it looks far above the
// ceiling.
TEST(LimboKeypad, ANumberTooLongForADecimalReadsZeroAndClampsToTheFloor)
{
    // Forty digits typed one key at a time: the keypad takes them all.
    std::string typed;
    // Puts a 9 at every ninth place from the first and 1 elsewhere, so the number has no leading
    // zeros to shorten it.
    for (int i = 0; i < 40; ++i)
        typed = LimboTargetRules::Press(typed, i % 9 == 0 ? "9" : "1");
    // Proves that no key was refused, without which the text might still fit the type.
    ASSERT_EQ(typed.size(), 40U);
    Decimal target;
    // The assignment sits inside the macro so that the value can be checked once the call is known
    // not to throw.
    EXPECT_NO_THROW(target = LimboTargetRules::Confirmed(typed));
    EXPECT_EQ(target, LimboTargetRules::MinTarget);
    // One that still fits the type clamps to the ceiling instead.
    EXPECT_EQ(LimboTargetRules::Confirmed("7922816251426433759354395033"), LimboTargetRules::MaxTarget);
    // Decimals on the end do not change the outcome: the integer part alone is already too long.
    EXPECT_NO_THROW(target = LimboTargetRules::Confirmed(typed + ".99"));
    EXPECT_EQ(target, LimboTargetRules::MinTarget);
}

} // namespace
} // namespace Casino::Games::Limbo
