// Whole Jackpot 3 Patti hands in the app against the development server: a paying hand, a losing
// one and a guest's demo hand; and the table as a player sees it (idle, mid-deal, settled win and
// loss on the paying-category board) at the window's size and at 720x1280 against committed
// references.
#include "Feel/Money/Money.h"
#include "GameKit/Demo/DemoPlay.h"
#include "Games/Jackpot3Patti/Jackpot3PattiScreen.h"
#include "Json/JsonValue.h"
#include "Platform/Host/Application.h"
#include "Platform/Host/World.h"
#include "TestNames.h"
#include "app/support/AppFixture.h"
#include "app/support/DealControls.h"
#include "app/support/GameTableApp.h"
#include "app/support/PracticeSlipCheck.h"
#include "app/support/TableCapture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Casino::Games::Jackpot3Patti {
namespace {

using AppLevel::AppFixture;

// The server's next hand.
Net::JsonValue NextHand(const std::vector<std::string>& codes)
{
    return AppLevel::Setting("nextJackpotHand", AppLevel::CardCodes(codes));
}

// A pure sequence pays 41 per unit; a high card nothing.
const auto kPaying = [] { return NextHand({"9h", "Th", "Jh"}); };
const auto kLosing = [] { return NextHand({"2h", "7d", "9s"}); };

class J3PApp : public AppLevel::GameTableApp<Jackpot3PattiScreen>
{
public:
    using GameTableApp::GameTableApp;

    // Deals (the next hand scripted when given) and waits until the tally has counted it and its
    // verdict shows.
    bool Deal(std::optional<Net::JsonValue> hand)
    {
        if (hand) (void)app.Control("teen-patti", *hand);
        const std::string tally = app.TextOf("tally");
        if (!app.Click("slip-action")) return false;
        return SettleWhen([&] { return app.TextOf("tally") != tally && VerdictShown(); });
    }
    [[nodiscard]] bool VerdictShown() const { return app.HasClass("verdict", "is-shown"); }
};

class J3PHands : public AppLevel::GameTableTest<J3PApp>
{
protected:
    void SetUp() override
    {
        GameTableTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        ASSERT_TRUE(table.WaitForBalance());
    }
};

TEST_F(J3PHands, APureSequencePaysItsCategoryAndTheBalanceFollows)
{
    ASSERT_EQ(app.TextOf("balance-amount"), "1000.00");
    ASSERT_TRUE(table.Deal(kPaying())) << app.TextOf("slip-error");
    const std::string pays = Client::Feel::Money::Amount(Platform::Decimal(3100));
    EXPECT_EQ(app.TextOf("status"), "PURE SEQUENCE \u2014 " + pays);
    EXPECT_EQ(app.TextOf("verdict-label"), "HAND PAYS");
    EXPECT_EQ(app.TextOf("payout"), "31.00x  \u00b7  " + pays);
    EXPECT_EQ(app.TextOf("tally"), "1 DEALT \u00b7 1 PAID");
    EXPECT_EQ(app.TextOf("fairness").size(), std::string("0123456789ab \u00b7 nonce ").size() + 1)
        << app.TextOf("fairness");
    EXPECT_TRUE(app.WaitForText("balance-amount", "4000.00")) << app.TextOf("balance-amount");
}

TEST_F(J3PHands, AHighCardLosesTheStake)
{
    ASSERT_EQ(app.TextOf("balance-amount"), "1000.00");
    ASSERT_TRUE(table.Deal(kLosing())) << app.TextOf("slip-error");
    EXPECT_EQ(app.TextOf("status"), "HIGH CARD \u2014 NO PAYING CATEGORY");
    EXPECT_EQ(app.TextOf("verdict-label"), "NO RETURN");
    EXPECT_EQ(app.TextOf("payout"), "");
    EXPECT_EQ(app.TextOf("tally"), "1 DEALT \u00b7 0 PAID");
    EXPECT_TRUE(app.WaitForText("balance-amount", "900.00")) << app.TextOf("balance-amount");
    ASSERT_TRUE(table.Deal(kPaying())) << "deals again straight from the settled hand";
    EXPECT_EQ(app.TextOf("tally"), "2 DEALT \u00b7 1 PAID");
}

TEST(J3PDemo, AGuestPlaysAHandOnPracticeCredits)
{
    J3PApp table;
    if (table.app.Unavailable()) GTEST_SKIP() << *table.app.Unavailable();
    AppFixture& app = table.app;
    ASSERT_TRUE(table.Open(false));
    ASSERT_TRUE(Demo::DemoPlay::IsActive());
    // Until the practice session has opened its credits are unknown, not zero.
    ASSERT_TRUE(table.WaitForBalance()) << app.TextOf("slip-hint");
    EXPECT_TRUE(app.TextOf("slip-hint").ends_with(" CREDITS")) << app.TextOf("slip-hint");
    EXPECT_EQ(app.TextOf("slip-action-label"), "PLAY DEMO");
    ASSERT_TRUE(table.Deal(kLosing())) << app.TextOf("slip-error") << " / " << app.TextOf("status");
    EXPECT_EQ(app.TextOf("status"), "HIGH CARD \u2014 NO PAYING CATEGORY");
    EXPECT_EQ(app.TextOf("tally"), "1 DEALT \u00b7 0 PAID");
    table.Close();
}

// ---- captures

class J3PCapture : public AppLevel::TableCapture
{
protected:
    J3PCapture() : TableCapture("jackpot3patti") {}
};

TEST_P(J3PCapture, IdleMidDealAndSettledWinAndLoss)
{
    J3PApp table(Options());
    if (table.app.Unavailable()) GTEST_SKIP() << *table.app.Unavailable();
    AppFixture& app = table.app;
    ASSERT_TRUE(table.Open());
    ASSERT_TRUE(app.WaitOutConnectionPill());
    Check(app, "idle");

    (void)app.Control("teen-patti", kPaying());
    ASSERT_TRUE(app.Click("slip-action"));
    app.AdvanceMs(120);
    Check(app, "dealing");
    ASSERT_TRUE(table.SettleWhen([&] { return table.VerdictShown(); }));
    Check(app, "settled-win");

    ASSERT_TRUE(table.Deal(kLosing()));
    Check(app, "settled-loss");
    table.Close();
}

// A guest plays on practice credits, whose amounts spell out their unit: the slip's lines
// and buttons still read whole, each clear of the others.
TEST_P(J3PCapture, PracticeCreditsReadWholeOnTheSlip)
{
    Games::Testing::CheckPracticeCreditsReadWhole<J3PApp>(GetParam().Width, GetParam().Height,
                                                          {{"slip-hint", true}, {"slip-action"}});
}

INSTANTIATE_TEST_SUITE_P(Sizes, J3PCapture, AppLevel::CaptureSizes(),
                         TestNames::From(&AppLevel::WindowSize::Tag));

} // namespace
} // namespace Casino::Games::Jackpot3Patti
