// Cricket writes money in the current culture's form (grouping and decimal marks), with the
// currency's symbol in real play and none on demo credits: on the cells, the call to action, the
// bet line and the refusals.

#include "VcScreenTestWorld.h"

#include "Platform/Core/Culture.h"

#include <gtest/gtest.h>

#include <string>

namespace Casino::Games::VirtualCricket::Testing {
namespace {

// The German culture for one test: "." groups thousands, "," marks the decimals.
class VcMoneyText : public ::testing::Test
{
protected:
    void SetUp() override
    {
        german = Platform::Culture::Find("de-DE");
        ASSERT_NE(german, nullptr);
        Platform::Culture::SetCurrent(german);
    }
    void TearDown() override { Platform::Culture::SetCurrent(nullptr); }

    const Platform::Culture* german = nullptr;
};

TEST_F(VcMoneyText, CellsTheButtonAndTheBetLineGroupByTheCulture)
{
    VcScreenTestWorld w;
    w.MountWithBalance("50000");
    w.OpenMatch(3);
    w.Pick("six_yes");
    w.SetStake(500);
    w.Press("stake-double");
    w.Press("stake-plus");
    // 500 doubled is 1000, plus 10 is 1010.
    EXPECT_EQ(w.Text("cta-amount"), "1.010,00");
    EXPECT_EQ(w.Text("stake-unit"), w.Sym());
    EXPECT_FALSE(w.Sym().empty());
    w.Place();
    w.AckBet(0, true, 3, "48990");
    EXPECT_EQ(w.Text("stakeon-six_yes"), w.Sym() + "1.010,00");
    EXPECT_EQ(w.Text("betline-total"), "Total  " + w.Sym() + "1.010,00");
    EXPECT_EQ(VcScreenTestWorld::LabelIn(w.SlipRow(0), "vc__slip-stake"), w.Sym() + "1.010,00");
}

TEST_F(VcMoneyText, RefusalsWriteTheirLimitsByTheCulture)
{
    VcScreenTestWorld w;
    w.MountWithBalance("50000");
    w.OpenMatch(3, R"(,"minStake":"1500.5000","maxStake":"2000.0000")");
    w.Pick("six_no");
    w.SetStake(500);
    w.Place();
    EXPECT_EQ(w.Text("betline-error"), "The smallest bet on this card is " + w.Sym() + "1.500,50.");
}

TEST_F(VcMoneyText, DemoCreditsCarryNoSymbol)
{
    VcScreenTestWorld w;
    auto demo = std::make_shared<HandDemoView>();
    demo->Credits = Platform::Decimal::Parse("5000");
    w.Context.Demo = demo;
    w.Mount();
    w.OpenMatch(3);
    w.Pick("result_tie");
    w.SetStake(500);
    w.Place();
    w.AckBet(0, true, 3);
    EXPECT_EQ(w.Text("stakeon-result_tie"), "500,00");
    EXPECT_EQ(w.Text("stake-unit"), "");
    EXPECT_EQ(w.Text("betline-total"), "Total  500,00");
}

} // namespace
} // namespace Casino::Games::VirtualCricket::Testing
