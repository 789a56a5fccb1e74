// The kabaddi call to action: what it reads with and without a pick, with the pick's price, as
// the stake moves, and how a tap picks and unpicks.

#include "Games/VirtualKabaddi/VkScreenTestWorld.h"

#include <gtest/gtest.h>

namespace Casino::Games::VirtualKabaddi::Testing {
namespace {

using Client::Feel::GameSound;

VirtualSports::SportPrices::PriceMap WinnerPrices()
{
    VirtualSports::SportPrices::PriceMap prices;
    prices["winner_a"] = {"1.94", std::nullopt};
    prices["winner_b"] = {"2.05", std::nullopt};
    return prices;
}

bool CtaEnabled(VkScreenTestWorld& w)
{
    return w.Get<Platform::Ui::Button>("cta")->EnabledSelf();
}

TEST(VkCta, WithoutAPickItAsksForOneWhileOpenAndSaysClosedOtherwise)
{
    VkScreenTestWorld w;
    w.Mount();
    // Before any duel the phase is not open.
    EXPECT_EQ(w.Text("cta-label"), "BETTING CLOSED");
    w.OpenDuel(1);
    EXPECT_EQ(w.Text("cta-label"), "TAP A PRICE TO PICK");
    EXPECT_EQ(w.Text("cta-pays"), "");
    EXPECT_TRUE(w.Has("cta-dot", "is-hidden"));
    EXPECT_FALSE(CtaEnabled(w));
    w.LockDuel(1);
    EXPECT_EQ(w.Text("cta-label"), "BETTING CLOSED");
}

TEST(VkCta, APickReadsTheStakeLabelAndWhatItPaysAtThePublishedPrice)
{
    VkScreenTestWorld w;
    w.MountOpen();
    w.Screen->AdoptPrices(WinnerPrices());
    w.TapCell("winner_a");
    EXPECT_TRUE(CtaEnabled(w));
    EXPECT_FALSE(w.Has("cta-dot", "is-hidden"));
    EXPECT_TRUE(w.Has("cta", "vk__cta--a"));
    // 100 at 1.94 pays 194.
    EXPECT_EQ(w.Text("cta-label"), "BET 100.00 ON ANGAAR");
    EXPECT_EQ(w.Text("cta-pays"), "PAYS " + w.Amount("194"));

    // The rail's change re-renders both lines at once: 110 at 1.94 pays 213.40.
    w.Press("stake-plus");
    EXPECT_EQ(w.Text("cta-label"), "BET 110.00 ON ANGAAR");
    EXPECT_EQ(w.Text("cta-pays"), "PAYS " + w.Amount("213.4"));

    // Another pick moves the side's mark: 110 at 2.05 pays 225.50.
    w.TapCell("winner_b");
    EXPECT_FALSE(w.Has("cta", "vk__cta--a"));
    EXPECT_TRUE(w.Has("cta", "vk__cta--b"));
    EXPECT_EQ(w.Text("cta-label"), "BET 110.00 ON TOOFAN");
    EXPECT_EQ(w.Text("cta-pays"), "PAYS " + w.Amount("225.5"));
    EXPECT_FALSE(w.CellHas("winner_a", "is-selected"));
    EXPECT_TRUE(w.CellHas("winner_b", "is-selected"));
}

TEST(VkCta, APickWithoutAPriceHasNoPaysLineAndNoSideMark)
{
    VkScreenTestWorld w;
    w.MountOpen();
    w.TapCell("super_yes");
    EXPECT_EQ(w.Text("cta-label"), "BET 100.00 ON SUPER RAID HAPPENS");
    EXPECT_EQ(w.Text("cta-pays"), "");
    EXPECT_FALSE(w.Has("cta", "vk__cta--a"));
    EXPECT_FALSE(w.Has("cta", "vk__cta--b"));
    EXPECT_TRUE(CtaEnabled(w));
}

TEST(VkCta, ASecondTapOnThePickLetsItGo)
{
    VkScreenTestWorld w;
    w.MountOpen();
    w.TapCell("margin_4_6");
    EXPECT_TRUE(w.CellHas("margin_4_6", "is-selected"));
    w.TapCell("margin_4_6");
    EXPECT_FALSE(w.CellHas("margin_4_6", "is-selected"));
    EXPECT_EQ(w.Screen->SelectedKey(), "");
    EXPECT_EQ(w.Text("cta-label"), "TAP A PRICE TO PICK");
    EXPECT_TRUE(w.Has("cta-dot", "is-hidden"));
    // Each tap is felt and ticks at 0.35.
    EXPECT_EQ(w.SoundCount(GameSound::BetTick, 0.35f), 2);
}

TEST(VkCta, APickSurvivesTheLockWhileTheButtonAndTheCellsAreOff)
{
    VkScreenTestWorld w;
    w.MountOpen();
    w.TapCell("winner_a");
    w.LockDuel(1);
    EXPECT_EQ(w.Screen->SelectedKey(), "winner_a");
    EXPECT_FALSE(CtaEnabled(w));
    EXPECT_TRUE(w.Has("board", "is-locked"));
    w.TapCell("winner_b");
    EXPECT_EQ(w.Screen->SelectedKey(), "winner_a");
    EXPECT_TRUE(w.CellHas("winner_a", "is-selected"));
    w.Commit();
    EXPECT_TRUE(w.Duel->Bets.empty());
}

} // namespace
} // namespace Casino::Games::VirtualKabaddi::Testing
