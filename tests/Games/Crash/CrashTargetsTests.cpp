/*
 * Checks the rules for auto cash-out targets: the preset list, the cut to two decimal places and
 * the test for a well-formed target. The last two run from tables whose texts are parsed into
 * decimals, so inputs and expectations are compared as numbers. They meet at 1.005, which is not
 * well formed until Normalise has cut it to 1.00.
 */
#include "Games/Crash/CrashTargets.h"
#include "TestNames.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Casino::Games::Crash {
namespace {

using Platform::Decimal;

TEST(CrashTargets, PresetsComeInOrderWithTwoPlacesAndAreWellFormed)
{
    std::vector<std::string> texts;
    for (const Decimal& preset : CrashTargets::Presets()) {
        // Compared as text because the places matter here: 2 and 2.00 are equal as numbers but
        // read differently.
        texts.push_back(preset.ToString());
        EXPECT_TRUE(CrashTargets::IsWellFormed(preset)) << preset.ToString();
    }
    EXPECT_EQ(texts, (std::vector<std::string>{"1.50", "2.00", "3.00", "5.00", "10.00", "50.00"}));
    // Both calls have to return a reference to the same list; a list built anew on each call would
    // have another address.
    EXPECT_EQ(&CrashTargets::Presets(), &CrashTargets::Presets()) << "built once";
}

struct NormaliseCase
{
    const char* Why;
    const char* Target;
    const char* Normalised;
};

class CrashTargetsNormalise : public ::testing::TestWithParam<NormaliseCase>
{
};

TEST_P(CrashTargetsNormalise, CutsTowardsZeroToTwoPlaces)
{
    const NormaliseCase& row = GetParam();
    EXPECT_EQ(CrashTargets::Normalise(Decimal::Parse(row.Target)), Decimal::Parse(row.Normalised)) << row.Why;
}

// The negative row tells cutting from flooring: -1.239 becomes -1.23, where flooring would give
// -1.24. The long row has 29 digits and may lose only its last one.
INSTANTIATE_TEST_SUITE_P(Table, CrashTargetsNormalise,
                         ::testing::Values(NormaliseCase{"cut, not rounded up", "2.999", "2.99"},
                                           NormaliseCase{"a half-hundredth is dropped", "1.005", "1.00"},
                                           NormaliseCase{"negatives cut towards zero", "-1.239", "-1.23"},
                                           NormaliseCase{"two places stay", "3.25", "3.25"},
                                           NormaliseCase{"whole numbers stay", "7", "7"},
                                           NormaliseCase{"near the top of the range, without overflow",
                                                         "79228162514264337593543950.335",
                                                         "79228162514264337593543950.33"}),
                         TestNames::From(&NormaliseCase::Why));

struct FormCase
{
    const char* Why;
    const char* Target;
    bool WellFormed;
};

class CrashTargetsForm : public ::testing::TestWithParam<FormCase>
{
};

TEST_P(CrashTargetsForm, AcceptsPositiveTargetsOfAtMostTwoPlaces)
{
    const FormCase& row = GetParam();
    EXPECT_EQ(CrashTargets::IsWellFormed(Decimal::Parse(row.Target)), row.WellFormed) << row.Why;
}

// Places are judged by value and not by digits written, so 2.000 passes as 2 while 1.005 fails.
// 0.009 is positive but needs a third place, which makes 0.01 the least accepted target.
INSTANTIATE_TEST_SUITE_P(Table, CrashTargetsForm,
                         ::testing::Values(FormCase{"zero", "0", false}, FormCase{"negative", "-2.00", false},
                                           FormCase{"a third place", "1.005", false},
                                           FormCase{"the normalised form of 1.005", "1.00", true},
                                           FormCase{"below 1x is the server's call", "0.50", true},
                                           FormCase{"a whole number", "2", true},
                                           FormCase{"one place", "2.0", true},
                                           FormCase{"trailing zeros beyond two places", "2.000", true},
                                           FormCase{"no upper bound", "1000000.01", true},
                                           FormCase{"the smallest", "0.01", true},
                                           FormCase{"below the smallest", "0.009", false}),
                         TestNames::From(&FormCase::Why));

} // namespace
} // namespace Casino::Games::Crash
