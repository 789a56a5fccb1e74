// The checks a kabaddi bet passes before it is sent, in order, and what a bet that goes does:
// the limits of the duel (kept from the last duel that named them), a known balance, demo
// credits, and a balance not known yet (the server decides).

#include "Games/VirtualKabaddi/VkScreenTestWorld.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace Casino::Games::VirtualKabaddi::Testing {
namespace {

using Client::Feel::GameSound;

struct CheckCase
{
    const char* Name;
    std::optional<std::string> Min;
    std::optional<std::string> Max;
    // None: no balance ever arrives.
    std::optional<std::string> Balance;
    // Taps on "stake-plus" (+10 each) from 100, or on "stake-minus" when negative.
    int Steps;
    // Empty: the bet goes.
    std::string Error;
    // The amount the error names, written by the screen's amount writer.
    const char* ErrorAmount;
};

std::string Expected(VkScreenTestWorld& w, const CheckCase& c)
{
    if (c.Error.empty() || c.ErrorAmount == nullptr) return c.Error;
    return c.Error + w.Amount(c.ErrorAmount) + (c.Error.starts_with("This card") ? " a bet." : ".");
}

TEST(VkBetChecks, EachCheckStopsTheBetWithItsTextAndAPassingBetGoesOut)
{
    const std::vector<CheckCase> table = {
        {"plain", std::nullopt, std::nullopt, "1000", 0, "", nullptr},
        {"below the duel's smallest", "200", std::nullopt, "1000", 0, "The smallest bet on this card is ",
         "200"},
        {"at the duel's smallest", "110", std::nullopt, "1000", 1, "", nullptr},
        {"no smallest named: 10", std::nullopt, std::nullopt, "1000", -9, "", nullptr},
        {"above the duel's largest", std::nullopt, "50", "1000", 0, "This card takes at most ", "50"},
        {"at the duel's largest", std::nullopt, "100", "1000", 0, "", nullptr},
        {"a largest of 0 is none", std::nullopt, "0", "100000", 200, "", nullptr},
        {"above the balance", std::nullopt, std::nullopt, "60", 0, "Not enough balance for this bet.",
         nullptr},
        {"the whole balance", std::nullopt, std::nullopt, "100", 0, "", nullptr},
        // Not known is not zero: the first bets of a fresh screen go to the server.
        {"no balance yet", std::nullopt, std::nullopt, std::nullopt, 0, "", nullptr},
        // The limits come before the balance.
        {"below smallest and uncovered", "200", std::nullopt, "60", 0, "The smallest bet on this card is ",
         "200"},
    };
    for (const CheckCase& c : table) {
        SCOPED_TRACE(c.Name);
        VkScreenTestWorld w;
        w.Mount();
        if (c.Balance) w.PushBalance(c.Balance->c_str());
        w.OpenDuel(1, c.Min, c.Max);
        w.TapTimes(c.Steps >= 0 ? "stake-plus" : "stake-minus", c.Steps >= 0 ? c.Steps : -c.Steps);
        w.TapCell("winner_b");
        w.Commit();
        EXPECT_EQ(w.Text("betline-error"), Expected(w, c));
        if (c.Error.empty()) {
            ASSERT_EQ(w.Duel->Bets.size(), 1u);
            EXPECT_EQ(w.Duel->Bets[0].Key, "winner_b");
            EXPECT_TRUE(w.CellHas("winner_b", "is-pending"));
            EXPECT_EQ(w.SoundCount(GameSound::BetTick, 1.0f), 1);
        } else {
            EXPECT_TRUE(w.Duel->Bets.empty());
            EXPECT_FALSE(w.CellHas("winner_b", "is-pending"));
            EXPECT_EQ(w.SoundCount(GameSound::BetTick, 1.0f), 0);
        }
    }
}

TEST(VkBetChecks, TheStakeGoesOutAsTheWireTextOfTheRail)
{
    struct Row
    {
        const char* Button;
        int Taps;
        const char* Wire;
    };
    // From 100: +10 twice is 120; halved (whole part) twice 50 then 25; doubled once 200.
    const std::vector<Row> table = {{"stake-plus", 2, "120.0000"},
                                    {"stake-half", 2, "25.0000"},
                                    {"stake-double", 1, "200.0000"},
                                    {"stake-minus", 20, "10.0000"}};
    for (const Row& row : table) {
        SCOPED_TRACE(row.Button);
        VkScreenTestWorld w;
        w.MountOpen("5000");
        w.TapTimes(row.Button, row.Taps);
        w.TapCell("first_bonus");
        w.Commit();
        ASSERT_EQ(w.Duel->Bets.size(), 1u);
        EXPECT_EQ(w.Duel->Bets[0].Stake, row.Wire);
    }
}

TEST(VkBetChecks, NothingPickedOrNoSessionSendsNothingAndSaysNothing)
{
    {
        VkScreenTestWorld w;
        w.MountOpen();
        w.Commit();
        EXPECT_TRUE(w.Duel->Bets.empty());
        EXPECT_EQ(w.Text("betline-error"), "");
    }
    {
        VkScreenTestWorld w;
        int asked = 0;
        w.Context.DemandSession = [&asked] {
            ++asked;
            return false;
        };
        w.MountOpen();
        w.TapCell("winner_a");
        w.Commit();
        EXPECT_EQ(asked, 1);
        EXPECT_TRUE(w.Duel->Bets.empty());
        EXPECT_EQ(w.Text("betline-error"), "");
    }
}

TEST(VkBetChecks, DemoCreditsShortOfTheStakeSayDemoCreditsAndOfferARefill)
{
    VkScreenTestWorld w;
    auto demo = std::make_shared<HandDemoView>();
    w.Context.Demo = demo;
    w.Mount();
    demo->Push(Platform::Decimal::Parse("60"));
    // A balance push is not the figure while the credits are.
    w.PushBalance("5000");
    w.OpenDuel(1);
    w.TapCell("winner_a");
    w.Commit();
    EXPECT_EQ(w.Text("betline-error"), "Not enough demo credits for this bet.");
    EXPECT_EQ(demo->OutOfCredits, 1);
    EXPECT_TRUE(w.Duel->Bets.empty());
}

TEST(VkBetChecks, ADuelThatNamesNoLimitsKeepsTheLastOnes)
{
    VkScreenTestWorld w;
    w.Mount();
    EXPECT_EQ(w.Screen->MinStakeNow(), Platform::Decimal(10));
    EXPECT_TRUE(w.Screen->ServerMax().IsZero());
    w.OpenDuel(1, "20", "500");
    w.OpenDuel(2, "0", std::nullopt);
    EXPECT_EQ(w.Screen->MinStakeNow(), Platform::Decimal(20));
    EXPECT_EQ(w.Screen->ServerMax(), Platform::Decimal(500));
    w.OpenDuel(3, "30", "0");
    EXPECT_EQ(w.Screen->MinStakeNow(), Platform::Decimal(30));
    EXPECT_EQ(w.Screen->ServerMax(), Platform::Decimal(500));
}

} // namespace
} // namespace Casino::Games::VirtualKabaddi::Testing
