// The kabaddi phase row: the word and class of each phase, the bar locked outside betting, and
// the countdown in whole seconds rounded up, held at 0 once the window has run out.

#include "Games/VirtualKabaddi/VkScreenTestWorld.h"

#include <gtest/gtest.h>

namespace Casino::Games::VirtualKabaddi::Testing {
namespace {

TEST(VkPhase, EachPhaseHasItsWordAndClass)
{
    VkScreenTestWorld w;
    w.Mount();
    EXPECT_EQ(w.Text("phase-label"), "CONNECTING");
    EXPECT_TRUE(w.Has("phase-bar", "vk__phase-bar--locked"));
    w.OpenDuel(5);
    EXPECT_EQ(w.Text("phase-label"), "BETTING");
    EXPECT_TRUE(w.Has("phase-label", "vk__phase-label--open"));
    EXPECT_FALSE(w.Has("phase-bar", "vk__phase-bar--locked"));
    EXPECT_EQ(w.Text("live-label"), "DUEL 5");
    EXPECT_EQ(w.Text("verdict"), "NEXT");
    EXPECT_EQ(w.Text("sealed-line"), "The whole duel is drawn the moment betting closes.");
    w.LockDuel(5);
    EXPECT_EQ(w.Text("phase-label"), "IN PLAY");
    EXPECT_TRUE(w.Has("phase-label", "vk__phase-label--locked"));
    EXPECT_FALSE(w.Has("phase-label", "vk__phase-label--open"));
    EXPECT_TRUE(w.Has("phase-bar", "vk__phase-bar--locked"));
    EXPECT_EQ(w.Text("sealed-line"), "Result sealed when betting closed. Every raid replays in a moment.");
}

TEST(VkPhase, TheClockCountsWholeSecondsUpAndHoldsAtZero)
{
    VkScreenTestWorld w;
    w.Mount();
    // A duel of no number reads LIVE.
    w.Duel->Open.Raise(RoundOpened{0, 2500, std::nullopt, std::nullopt});
    EXPECT_EQ(w.Text("live-label"), "LIVE");
    struct Step
    {
        int64_t AdvanceMs;
        const char* Clock;
    };
    // 2500 ms: 3s; after 600, 1900 left: 2s; after 1000 more, 900 left: 1s; past the end: 0s.
    const Step steps[] = {{105, "3s"}, {500, "2s"}, {1000, "1s"}, {1500, "0s"}, {1000, "0s"}};
    for (const Step& step : steps) {
        w.Advance(step.AdvanceMs);
        EXPECT_EQ(w.Text("phase-clock"), step.Clock) << step.AdvanceMs;
    }
}

} // namespace
} // namespace Casino::Games::VirtualKabaddi::Testing
