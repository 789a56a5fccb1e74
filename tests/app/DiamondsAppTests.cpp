// Whole Diamonds hands in the booted app against the development server, played as a player plays
// them: the stake on the slip, DRAW, with the five gems pinned by the server's one-shot control;
// what the hand, the verdict, the trend, the net line and the balance then show, and what the
// server's wallet holds. A win, a loss, two pair paying the stake back, a reply held past the
// beat, a guest's practice hand, a reply without a balance, a bet sent before the wallet has
// answered; then the captures at both sizes.
#include "GameKit/Demo/DemoPlay.h"
#include "Games/Diamonds/DiamondsGemArt.h"
#include "Games/Diamonds/DiamondsGems.h"
#include "Games/Diamonds/DiamondsScreen.h"
#include "Json/JsonValue.h"
#include "Platform/Core/Decimal.h"
#include "Platform/Ui/Tree/Element.h"
#include "TestNames.h"
#include "app/support/AppFixture.h"
#include "app/support/OneShotTableApp.h"
#include "app/support/TableCapture.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

namespace Casino::Games::Diamonds {
namespace {

using AppLevel::AppFixture;
using Platform::Decimal;

class DiamondsTable : public AppLevel::OneShotTableApp<DiamondsScreen>
{
public:
    using OneShotTableApp::OneShotTableApp;

    // The next hand's five gems, real or practice.
    void PinGems(const std::vector<int32_t>& gems)
    {
        Net::JsonValue list = Net::JsonValue::Array();
        for (const int32_t gem : gems)
            list.Add(Net::JsonValue::Num(gem));
        OneShot(Net::JsonValue::Object().Set("next", Net::JsonValue::Object().Set("gems", list)));
    }
    [[nodiscard]] bool Settled()
    {
        return Screen() != nullptr && Screen()->State() == DiamondsBetState::Settled;
    }
    // Taps DRAW and runs until the last gem has landed and the hand is named, then past its
    // celebration.
    bool DrawAndSettle()
    {
        if (!app.Click("slip-action")) return false;
        return SettleWhen([&] { return Settled(); });
    }
    // The gem cuts the cells show, left to right.
    [[nodiscard]] std::vector<int32_t> ShownGems()
    {
        std::vector<int32_t> cuts;
        for (const auto& cell : Screen()->Cells())
            cuts.push_back(ShownCut(*cell));
        return cuts;
    }

private:
    // The cut the cell's gem art is drawn in; -1 when it has none.
    static int32_t ShownCut(Platform::Ui::Element& cell)
    {
        const auto art = DiamondsGems::Of(&cell);
        return art ? static_cast<int32_t>(art->Cut()) : -1;
    }
};

struct HandRow
{
    const char* Why;
    std::vector<int32_t> Gems;
    const char* Label;
    // The verdict's words and the status line.
    const char* Verdict;
    const char* Status;
    // Paid at the default stake of 100 (the hand's multiplier times 100).
    const char* Mult;
    int32_t Payout;
    // Cells grouped as repeats of one cut.
    int32_t Grouped;
    // Shown, and kept by the server to four places.
    const char* Balance;
    const char* Wallet;
};

class DiamondsHandsPlayed : public AppLevel::GameTableTest<DiamondsTable>,
                            public ::testing::WithParamInterface<HandRow>
{
};

TEST_P(DiamondsHandsPlayed, SettleAtThePinnedGems)
{
    const HandRow& row = GetParam();
    EXPECT_EQ(app.TextOf("slip-amount"), "100.00");
    table.PinGems(row.Gems);
    ASSERT_TRUE(table.DrawAndSettle()) << app.TextOf("slip-error");
    EXPECT_EQ(table.ShownGems(), row.Gems) << "the cells show the gems the server drew";
    EXPECT_EQ(app.TextOf("hand"), row.Label);
    EXPECT_EQ(app.TextOf("verdict-label"), row.Verdict);
    EXPECT_EQ(app.TextOf("status"), row.Status);
    EXPECT_EQ(app.TextOf("mult"), row.Mult);
    EXPECT_TRUE(app.HasClass("verdict", "is-shown"));
    int32_t grouped = 0;
    for (const auto& cell : table.Screen()->Cells())
        grouped += cell->HasClass("is-grouped") ? 1 : 0;
    EXPECT_EQ(grouped, row.Grouped);
    EXPECT_TRUE(app.WaitForText("balance-amount", row.Balance)) << app.TextOf("balance-amount");
    EXPECT_EQ(table.ServerBalance(), row.Wallet);
    EXPECT_EQ(app.TextOf("slip-error"), "");
    EXPECT_EQ(table.Screen()->Hands(), 1);
    EXPECT_EQ(table.Screen()->Net(), Decimal(row.Payout - 100));
}

INSTANTIATE_TEST_SUITE_P(Hands, DiamondsHandsPlayed,
                         ::testing::Values(
                             // Three of a kind pays 4x: 1000 - 100 + 400.
                             HandRow{"three_of_a_kind_wins_four_times",
                                     {2, 2, 2, 5, 6},
                                     "THREE OF A KIND",
                                     "WON",
                                     "HAND SETTLED",
                                     "4.00x",
                                     400,
                                     3,
                                     "1300.00",
                                     "1300.0000"},
                             // One pair pays nothing.
                             HandRow{"one_pair_loses_the_stake",
                                     {0, 0, 1, 3, 4},
                                     "ONE PAIR",
                                     "NO RETURN",
                                     "HAND SETTLED",
                                     "0.00x",
                                     0,
                                     2,
                                     "900.00",
                                     "900.0000"},
                             // Two pair pays 1x: the stake comes back and the balance is where it was.
                             HandRow{"two_pair_gives_the_stake_back",
                                     {1, 5, 1, 5, 3},
                                     "TWO PAIR",
                                     "STAKE BACK",
                                     "STAKE RETURNED",
                                     "1.00x",
                                     100,
                                     4,
                                     "1000.00",
                                     "1000.0000"}),
                         TestNames::From(&HandRow::Why));

using DiamondsBets = AppLevel::GameTableTest<DiamondsTable>;

TEST_F(DiamondsBets, AReplyHeldPastTheBeatKeepsTheGemsTumblingUntilItComes)
{
    table.PinGems({4, 4, 4, 1, 1});
    table.OneShot(Net::JsonValue::Object().Set("holdMs", int32_t{1500}));
    ASSERT_TRUE(app.Click("slip-action"));
    app.AdvanceMs(1000);
    EXPECT_EQ(table.Screen()->State(), DiamondsBetState::Drawing) << "past the beat, no answer yet";
    EXPECT_TRUE(table.Screen()->Cells().front()->HasClass("is-tumbling"));
    EXPECT_EQ(app.TextOf("status"), "DRAWING\u2026");
    EXPECT_EQ(app.TextOf("balance-amount"), "1000.00");
    ASSERT_TRUE(table.SettleWhen([&] { return table.Settled(); }));
    EXPECT_FALSE(table.Screen()->Cells().front()->HasClass("is-tumbling"));
    EXPECT_EQ(table.ShownGems(), (std::vector<int32_t>{4, 4, 4, 1, 1}));
    // A full house pays 6x: 1000 - 100 + 600.
    EXPECT_EQ(app.TextOf("hand"), "FULL HOUSE");
    EXPECT_TRUE(app.WaitForText("balance-amount", "1500.00")) << app.TextOf("balance-amount");
    EXPECT_EQ(table.ServerBalance(), "1500.0000");
}

TEST_F(DiamondsBets, AReplyWithoutABalanceKeepsTheShownOneUntilTheWalletIsReadAgain)
{
    table.PinGems({0, 1, 2, 3, 4});
    table.OneShot(
        Net::JsonValue::Object().Set("unset", Net::JsonValue::Array().Add(Net::JsonValue::Str("balance"))));
    // Held, so the wallet's second read cannot land before the shown balance is checked.
    AppLevel::SlowTheWalletReads(app, 3000);
    ASSERT_TRUE(app.Click("slip-action"));
    ASSERT_TRUE(app.WaitFor([&] { return table.Settled(); }));
    EXPECT_EQ(app.TextOf("hand"), "ALL DIFFERENT");
    EXPECT_EQ(app.TextOf("balance-amount"), "1000.00") << "no balance came, none is made up";
    // The wallet, read again, shows what the hand left.
    EXPECT_TRUE(app.WaitForText("balance-amount", "900.00")) << app.TextOf("balance-amount");
    EXPECT_EQ(table.ServerBalance(), "900.0000");
}

TEST(DiamondsFirstBet, ABetBeforeTheWalletHasAnsweredIsLeftToTheServer)
{
    DiamondsTable table;
    if (table.app.Unavailable()) GTEST_SKIP() << *table.app.Unavailable();
    AppFixture& app = table.app;
    ASSERT_TRUE(AppLevel::BootToShell(app));
    // The wallet read is held, so the table opens with no balance known.
    AppLevel::SlowTheWalletReads(app, 3000);
    ASSERT_TRUE(table.Reopen());
    EXPECT_FALSE(table.Screen()->Balance().has_value());
    EXPECT_EQ(app.TextOf("balance-amount"), "\u2014");
    table.PinGems({6, 6, 6, 6, 2});
    ASSERT_TRUE(table.DrawAndSettle()) << app.TextOf("slip-error");
    EXPECT_EQ(app.TextOf("hand"), "FOUR OF A KIND") << "an unknown balance refuses nothing";
    // Four of a kind pays 8x: 1000 - 100 + 800.
    EXPECT_TRUE(app.WaitForText("balance-amount", "1700.00")) << app.TextOf("balance-amount");
    EXPECT_EQ(table.ServerBalance(), "1700.0000");
    table.Close();
}

TEST(DiamondsDemo, AGuestDrawsOnPracticeCreditsAndTheWalletIsUntouched)
{
    DiamondsTable table;
    if (table.app.Unavailable()) GTEST_SKIP() << *table.app.Unavailable();
    AppFixture& app = table.app;
    ASSERT_TRUE(table.Open(false));
    ASSERT_TRUE(Demo::DemoPlay::IsActive());
    ASSERT_TRUE(table.WaitForBalance()) << app.TextOf("slip-hint");
    const std::string before = app.TextOf("slip-hint");
    EXPECT_EQ(app.TextOf("slip-action-label"), Demo::DemoPlay::kPlayDemoLabel)
        << "the action says the hand is for practice";
    table.PinGems({3, 3, 3, 0, 5});
    ASSERT_TRUE(table.DrawAndSettle()) << app.TextOf("slip-error");
    EXPECT_EQ(table.ShownGems(), (std::vector<int32_t>{3, 3, 3, 0, 5}));
    EXPECT_EQ(app.TextOf("hand"), "THREE OF A KIND");
    EXPECT_EQ(app.TextOf("verdict-label"), "WON");
    EXPECT_TRUE(app.WaitFor([&] { return app.TextOf("slip-hint") != before; }))
        << "the credits moved: " << before;
    // The player's real wallet is no part of practice play.
    EXPECT_EQ(table.ServerBalance(), "1000.0000");
    table.Close();
}

// ---- captures

class DiamondsCapture : public AppLevel::TableCapture
{
protected:
    DiamondsCapture() : TableCapture("diamonds") {}
};

TEST_P(DiamondsCapture, IdleDrawingWonLostAndTheOdds)
{
    DiamondsTable table(Options());
    if (table.app.Unavailable()) GTEST_SKIP() << *table.app.Unavailable();
    AppFixture& app = table.app;
    ASSERT_TRUE(table.Open());
    ASSERT_TRUE(app.WaitOutConnectionPill());
    app.AdvanceMs(300);
    // The idle shimmer walks the gems on a clock that started with the table.
    CheckTurning(app, "idle");

    // Mid-draw: the reply held, the gems still tumbling.
    table.PinGems({5, 5, 5, 5, 5});
    table.OneShot(Net::JsonValue::Object().Set("holdMs", int32_t{1500}));
    ASSERT_TRUE(app.Click("slip-action"));
    app.AdvanceMs(400);
    ASSERT_EQ(table.Screen()->State(), DiamondsBetState::Drawing);
    CheckTurning(app, "drawing");
    // Five of a kind: the top pay with its big win over the tray.
    ASSERT_TRUE(app.WaitFor([&] { return table.Settled(); }));
    app.AdvanceMs(300);
    CheckTurning(app, "won");
    app.AdvanceMs(AppLevel::kPastRevealMs);
    ASSERT_TRUE(app.Click("bigwin"));
    app.AdvanceMs(400);

    table.PinGems({0, 2, 4, 6, 1});
    ASSERT_TRUE(table.DrawAndSettle());
    Check(app, "lost");

    ASSERT_TRUE(app.Click("odds-open"));
    app.AdvanceMs(400);
    Check(app, "odds");
    table.Close();
}

INSTANTIATE_TEST_SUITE_P(Sizes, DiamondsCapture, AppLevel::CaptureSizes(),
                         TestNames::From(&AppLevel::WindowSize::Tag));

} // namespace
} // namespace Casino::Games::Diamonds
