// Whole rock-paper-scissors bets in the booted app against the development server, played as a
// player plays them: a throw tapped, the stake on the slip, the throw button, with the house's
// throws pinned by the server's one-shot control; what the verdict, the status and the balance
// then show, and what the server's wallet holds. A win, a loss, a tie handing the stake back, a
// reply held past the count-in, a guest's practice throw, a reply without a balance, a bet sent
// before the wallet has answered; then the captures at both sizes.
#include "GameKit/Demo/DemoPlay.h"
#include "Games/Rps/RpsScreen.h"
#include "Json/JsonValue.h"
#include "TestNames.h"
#include "app/support/AppFixture.h"
#include "app/support/OneShotTableApp.h"
#include "app/support/TableCapture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Casino::Games::Rps {
namespace {

using AppLevel::AppFixture;

class RpsTable : public AppLevel::OneShotTableApp<RpsScreen>
{
public:
    using OneShotTableApp::OneShotTableApp;

    // The house's throws of the next bet, real or practice.
    void PinHouse(const std::vector<std::string>& throws)
    {
        Net::JsonValue list = Net::JsonValue::Array();
        for (const std::string& t : throws)
            list.Add(Net::JsonValue::Str(t));
        (void)app.Control("one-shot", Net::JsonValue::Object()
                                          .Set("slug", "rps")
                                          .Set("next", Net::JsonValue::Object().Set("houseThrows", list)));
    }
    // Taps the throw button and runs until the bet has settled, then past its celebration.
    bool ThrowAndSettle()
    {
        if (!app.Click("slip-action")) return false;
        return SettleWhen([&] { return Screen() != nullptr && Screen()->State() == RpsBetState::Settled; });
    }
};

struct ThrowRow
{
    const char* Why;
    const char* Throw;
    const char* House;
    const char* Verdict;
    const char* Status;
    // Shown, and kept by the server to four places.
    const char* Balance;
    const char* Wallet;
};

class RpsThrows : public AppLevel::GameTableTest<RpsTable>, public ::testing::WithParamInterface<ThrowRow>
{
};

TEST_P(RpsThrows, SettleAgainstThePinnedHouseThrow)
{
    const ThrowRow& row = GetParam();
    ASSERT_TRUE(app.Click(std::string("throw-") + row.Throw));
    table.PinHouse({row.House});
    ASSERT_TRUE(table.ThrowAndSettle()) << app.TextOf("slip-error");
    EXPECT_EQ(app.TextOf("verdict-label"), row.Verdict);
    EXPECT_TRUE(app.TextOf("status").starts_with(row.Status)) << app.TextOf("status");
    EXPECT_TRUE(app.WaitForText("balance-amount", row.Balance)) << app.TextOf("balance-amount");
    EXPECT_EQ(table.ServerBalance(), row.Wallet);
    EXPECT_EQ(app.TextOf("slip-error"), "");
    ASSERT_EQ(table.Screen()->History().size(), 1U);
    EXPECT_EQ(table.Screen()->History().front().HouseThrows, std::vector<std::string>{row.House});
}

INSTANTIATE_TEST_SUITE_P(
    Classic, RpsThrows,
    ::testing::Values(
        // Classic pays 1.96 on the default 100: 1000 - 100 + 196.
        ThrowRow{"a win", "paper", "rock", "WON", "YOU WIN", "1096.00", "1096.0000"},
        ThrowRow{"a loss", "paper", "scissors", "LOST", "THE HOUSE TAKES IT", "900.00", "900.0000"},
        // A classic tie hands the stake back: 1000 - 100 + 100.
        ThrowRow{"a tie", "paper", "paper", "PUSH", "TIE \u2014 STAKE RETURNED", "1000.00", "1000.0000"}),
    TestNames::From(&ThrowRow::Why));

using RpsBets = AppLevel::GameTableTest<RpsTable>;

TEST_F(RpsBets, AReplyHeldPastTheCountInKeepsCountingUntilItComes)
{
    ASSERT_TRUE(app.Click("throw-scissors"));
    table.PinHouse({"paper"});
    table.OneShot(Net::JsonValue::Object().Set("holdMs", int32_t{1500}));
    ASSERT_TRUE(app.Click("slip-action"));
    app.AdvanceMs(1000);
    EXPECT_EQ(table.Screen()->State(), RpsBetState::Throwing) << "past the beat, no answer yet";
    EXPECT_EQ(app.TextOf("status"), "COUNTING IN\u2026");
    ASSERT_TRUE(table.SettleWhen([&] { return table.Screen()->State() == RpsBetState::Settled; }));
    EXPECT_EQ(app.TextOf("verdict-label"), "WON");
    EXPECT_TRUE(app.WaitForText("balance-amount", "1096.00")) << app.TextOf("balance-amount");
    EXPECT_EQ(table.ServerBalance(), "1096.0000");
}

TEST_F(RpsBets, AReplyWithoutABalanceKeepsTheShownOneUntilTheWalletIsReadAgain)
{
    ASSERT_TRUE(app.Click("throw-rock"));
    table.PinHouse({"paper"});
    table.OneShot(
        Net::JsonValue::Object().Set("unset", Net::JsonValue::Array().Add(Net::JsonValue::Str("balance"))));
    AppLevel::SlowTheWalletReads(app, 1500);
    ASSERT_TRUE(app.Click("slip-action"));
    ASSERT_TRUE(app.WaitFor([&] { return table.Screen()->State() == RpsBetState::Settled; }));
    EXPECT_EQ(app.TextOf("balance-amount"), "1000.00") << "no balance came, none is made up";
    EXPECT_EQ(app.TextOf("verdict-label"), "LOST");
    // The wallet, read again, shows what the bet left.
    EXPECT_TRUE(app.WaitForText("balance-amount", "900.00")) << app.TextOf("balance-amount");
    EXPECT_EQ(table.ServerBalance(), "900.0000");
}

TEST(RpsFirstBet, ABetBeforeTheWalletHasAnsweredIsLeftToTheServer)
{
    RpsTable table;
    if (table.app.Unavailable()) GTEST_SKIP() << *table.app.Unavailable();
    AppFixture& app = table.app;
    ASSERT_TRUE(AppLevel::BootToShell(app));
    // The wallet read is held, so the table opens with no balance known.
    AppLevel::SlowTheWalletReads(app, 3000);
    ASSERT_TRUE(table.Reopen());
    EXPECT_FALSE(table.Screen()->Balance().has_value());
    table.PinHouse({"scissors"});
    ASSERT_TRUE(table.ThrowAndSettle()) << app.TextOf("slip-error");
    EXPECT_EQ(app.TextOf("verdict-label"), "WON") << "an unknown balance refuses nothing";
    EXPECT_TRUE(app.WaitForText("balance-amount", "1096.00")) << app.TextOf("balance-amount");
    EXPECT_EQ(table.ServerBalance(), "1096.0000");
    table.Close();
}

TEST(RpsDemo, AGuestThrowsOnPracticeCredits)
{
    RpsTable table;
    if (table.app.Unavailable()) GTEST_SKIP() << *table.app.Unavailable();
    AppFixture& app = table.app;
    ASSERT_TRUE(table.Open(false));
    ASSERT_TRUE(Demo::DemoPlay::IsActive());
    EXPECT_TRUE(app.WaitForText("slip-action-label", "PLAY DEMO")) << app.TextOf("slip-action-label");
    ASSERT_TRUE(app.Click("throw-rock"));
    table.PinHouse({"scissors"});
    ASSERT_TRUE(table.ThrowAndSettle()) << app.TextOf("slip-error");
    EXPECT_EQ(app.TextOf("verdict-label"), "WON");
    EXPECT_TRUE(app.TextOf("status").starts_with("YOU WIN")) << app.TextOf("status");
    EXPECT_EQ(table.ServerBalance(), "1000.0000") << "practice credits leave the wallet alone";
    table.Close();
}

// ---- captures

class RpsCapture : public AppLevel::TableCapture
{
protected:
    RpsCapture() : TableCapture("rps") {}
};

TEST_P(RpsCapture, IdleCountingWonLostAndTheStatistics)
{
    RpsTable table(Options());
    if (table.app.Unavailable()) GTEST_SKIP() << *table.app.Unavailable();
    AppFixture& app = table.app;
    ASSERT_TRUE(table.Open());
    ASSERT_TRUE(app.Click("throw-paper"));
    ASSERT_TRUE(app.WaitOutConnectionPill());
    app.AdvanceMs(300);
    Check(app, "idle");

    // The reply held, so the count-in is what shows.
    table.PinHouse({"rock"});
    table.OneShot(Net::JsonValue::Object().Set("holdMs", int32_t{1500}));
    ASSERT_TRUE(app.Click("slip-action"));
    app.AdvanceMs(420);
    Check(app, "counting");
    ASSERT_TRUE(app.WaitFor([&] { return table.Screen()->State() == RpsBetState::Settled; }));
    app.AdvanceMs(300);
    Check(app, "won");
    app.AdvanceMs(AppLevel::kPastRevealMs);

    table.PinHouse({"scissors"});
    ASSERT_TRUE(table.ThrowAndSettle());
    Check(app, "lost");

    ASSERT_TRUE(app.Click("stats-chip"));
    app.AdvanceMs(300);
    Check(app, "statistics");
    table.Close();
}

INSTANTIATE_TEST_SUITE_P(Sizes, RpsCapture, AppLevel::CaptureSizes(),
                         TestNames::From(&AppLevel::WindowSize::Tag));

} // namespace
} // namespace Casino::Games::Rps
