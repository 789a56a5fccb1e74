// The error line keeps one clearing, restarted by each message: a newer message stays up its
// whole twelve fast steps, whatever an older one had scheduled.

#include "Games/VirtualKabaddi/VkScreenTestWorld.h"

#include <gtest/gtest.h>

namespace Casino::Games::VirtualKabaddi::Testing {
namespace {

TEST(VkErrorLine, ANewerMessageOutlivesTheOlderOnesClearing)
{
    VkScreenTestWorld w;
    w.MountOpen("1000", 7);
    w.TapCell("winner_a");
    w.Commit();
    // A: refused by the limit the next press meets.
    w.OpenDuel(7, "500");
    w.Commit();
    const std::string first = w.Text("betline-error");
    ASSERT_EQ(first, "The smallest bet on this card is " + w.Amount("500") + ".");
    w.Advance(6 * kFastMs);
    // B, six fast steps later: the first bet's refusal.
    w.AckBet(0, "round_closed");
    EXPECT_EQ(w.Text("betline-error"), "Betting closed before this reached the mat.");
    // Past A's twelve steps B is still up...
    w.Advance(6 * kFastMs + 5);
    EXPECT_EQ(w.Text("betline-error"), "Betting closed before this reached the mat.");
    // ...and goes at its own twelfth.
    w.Advance(6 * kFastMs);
    EXPECT_EQ(w.Text("betline-error"), "");
    EXPECT_FALSE(w.Get<Platform::Ui::Element>("betline-total")->Parent()->HasClass("is-shown"));
}

TEST(VkErrorLine, TheLineShowsTheDockWhileItHasText)
{
    VkScreenTestWorld w;
    w.MountOpen("1000", 7);
    auto* dock = w.Get<Platform::Ui::Element>("betline-total")->Parent();
    EXPECT_FALSE(dock->HasClass("is-shown"));
    w.OpenDuel(7, std::nullopt, "50");
    w.TapCell("winner_a");
    w.Commit();
    EXPECT_TRUE(dock->HasClass("is-shown"));
    // A new pick clears the line.
    w.TapCell("winner_b");
    EXPECT_EQ(w.Text("betline-error"), "");
    EXPECT_FALSE(dock->HasClass("is-shown"));
}

} // namespace
} // namespace Casino::Games::VirtualKabaddi::Testing
