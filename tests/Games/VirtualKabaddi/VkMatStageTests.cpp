// The mat on the kabaddi stage: it is the stage's first child, it paces while the duel is
// sealed (a tick at 0.12 each beat), and it stops pacing once the screen has gone.

#include "Games/VirtualKabaddi/VkMatElement.h"
#include "Games/VirtualKabaddi/VkScreenTestWorld.h"

#include <gtest/gtest.h>

namespace Casino::Games::VirtualKabaddi::Testing {
namespace {

using Client::Feel::GameSound;

TEST(VkMatStage, TheMatIsTheStagesFirstChild)
{
    VkScreenTestWorld w;
    w.Mount();
    auto* stage = w.Get<Platform::Ui::Element>("stage");
    ASSERT_GT(stage->ChildCount(), 0u);
    auto* mat = dynamic_cast<VkMatElement*>(stage->ChildAt(0));
    ASSERT_NE(mat, nullptr);
    EXPECT_TRUE(mat->HasClass("vk__mat"));
}

TEST(VkMatStage, ASealedDuelPacesEachSlowBeatUntilTheScreenGoes)
{
    VkScreenTestWorld w;
    w.MountOpen();
    EXPECT_EQ(w.SoundCount(GameSound::BetTick, 0.12f), 0);
    w.LockDuel(1);
    EXPECT_TRUE(w.Has("stage", "is-running"));
    EXPECT_EQ(w.Text("verdict"), "SEALED");
    // The test's slow step is 30 ms: a hop at once, then one each beat.
    w.Advance(95);
    const int paced = w.SoundCount(GameSound::BetTick, 0.12f);
    EXPECT_GE(paced, 3);
    w.Screen->Detach();
    w.Advance(200);
    EXPECT_EQ(w.SoundCount(GameSound::BetTick, 0.12f), paced);
}

} // namespace
} // namespace Casino::Games::VirtualKabaddi::Testing
