// The cricket error line: a message stays its whole time even when an earlier one's time runs out
// meanwhile (one clearing, restarted by each message), then it clears.

#include "VcScreenTestWorld.h"

#include <gtest/gtest.h>

namespace Casino::Games::VirtualCricket::Testing {
namespace {

// Fast 10 ms: a message stays 12 fast steps, 120 ms.
TEST(VcErrorLine, ALaterMessageStaysItsWholeTime)
{
    VcScreenTestWorld w;
    w.MountWithBalance("5000");
    w.OpenMatch(2, R"(,"minStake":"200.0000","maxStake":"300.0000")");
    w.Pick("result_a");
    // A at 0: the rail's 100 is below the match's 200.
    w.Place();
    const std::string a = "The smallest bet on this card is " + w.Sym() + "200.00.";
    EXPECT_EQ(w.Text("betline-error"), a);
    EXPECT_TRUE(w.Has("betline-error", "is-shown"));
    // B at 6 fast steps: 500 is above the match's 300.
    w.Advance(6 * kFastMs);
    w.SetStake(500);
    w.Place();
    const std::string b = "This card takes at most " + w.Sym() + "300.00 a bet.";
    EXPECT_EQ(w.Text("betline-error"), b);
    // At 12 steps A's time is up; B stays.
    w.Advance(6 * kFastMs);
    EXPECT_EQ(w.Text("betline-error"), b);
    EXPECT_TRUE(w.Has("betline-error", "is-shown"));
    // At 18 steps B's time is up.
    w.Advance(6 * kFastMs);
    EXPECT_EQ(w.Text("betline-error"), "");
    EXPECT_FALSE(w.Has("betline-error", "is-shown"));
}

TEST(VcErrorLine, ASentBetClearsTheLineAtOnce)
{
    VcScreenTestWorld w;
    w.MountWithBalance("5000");
    w.OpenMatch(2, R"(,"minStake":"200.0000")");
    w.Pick("result_a");
    w.Place();
    EXPECT_FALSE(w.Text("betline-error").empty());
    w.SetStake(500);
    w.Place();
    EXPECT_EQ(w.Text("betline-error"), "");
    EXPECT_FALSE(w.Has("betline-error", "is-shown"));
    ASSERT_EQ(w.Cricket->Bets.size(), 1u);
}

} // namespace
} // namespace Casino::Games::VirtualCricket::Testing
