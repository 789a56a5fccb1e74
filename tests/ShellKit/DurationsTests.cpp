/*
 * Checks how a transition time is read from an element's resolved style: scaled to milliseconds,
 * rounded to a whole number and picked by index. Table rows build a sheet and style one element
 * with it; a separate test passes no element.
 */
#include "ShellKitTestKit.h"
#include "TestNames.h"

#include "ShellKit/Durations.h"

#include <gtest/gtest.h>

#include <string>

namespace Casino::Shell {
namespace {

struct DurationCase
{
    const char* Why;
    const char* Durations; // the transition-duration declaration, empty for none
    // May lie past the end of the list, where the last time is expected.
    std::size_t Index;
    int64_t ExpectedMs;
};

class DurationsRead : public KitTest::PanelFixture, public ::testing::WithParamInterface<DurationCase>
{
};

TEST_P(DurationsRead, GivesTheRoundedTimeAtTheIndex)
{
    const DurationCase& row = GetParam();
    std::string css = ".probe { width: 10px; height: 10px; }";
    // An empty string adds neither the rule nor the class, so the element has no
    // transition-duration declared.
    if (*row.Durations != '\0') css += std::string(" .timed { transition-duration: ") + row.Durations + "; }";
    UseSheet(css);
    auto probe = AddToRoot();
    probe->AddClass("probe");
    if (*row.Durations != '\0') probe->AddClass("timed");
    // The styles must be resolved by an update before the time is read.
    At(16);
    EXPECT_EQ(Durations::TransitionMs(probe.get(), row.Index), row.ExpectedMs);
}

// Ties go to the even number: 2.5 gives 2, where rounding half up would give 3, and 3.5 gives 4.
INSTANTIATE_TEST_SUITE_P(
    Cases, DurationsRead,
    ::testing::Values(DurationCase{"seconds are scaled to milliseconds", "0.25s", 0, 250},
                      DurationCase{"a tie rounds down to the even 2", "2.5ms", 0, 2},
                      DurationCase{"a tie rounds up to the even 2", "1.5ms", 0, 2},
                      DurationCase{"a tie rounds up to the even 4", "3.5ms", 0, 4},
                      DurationCase{"under half a millisecond is 0", "0.4ms", 0, 0},
                      DurationCase{"the second of two", "100ms, 200ms", 1, 200},
                      DurationCase{"an index past a short list takes the last", "120ms", 1, 120},
                      DurationCase{"far past the list still the last", "100ms, 0.3s", 7, 300},
                      DurationCase{"no durations at all", "", 0, 0},
                      DurationCase{"no durations at a later index", "", 3, 0}),
    TestNames::From(&DurationCase::Why));

TEST(DurationsWithout, AnElementIsZero)
{
    // Null yields 0 whatever the index.
    EXPECT_EQ(Durations::TransitionMs(nullptr, 0), 0);
    EXPECT_EQ(Durations::TransitionMs(nullptr, 1), 0);
}

} // namespace
} // namespace Casino::Shell
