// Whole lantern spins in the booted app against the development server, played as a player plays
// them (the slip's own SPIN), with the stops pinned through the server's slot control: a loss, a
// line win, the scatter on top of the lines, a reply held past the beat, demo play on practice
// credits and a balance whose first read fails; then the captures at the window's size and at
// 720x1280 (idle, spinning, stopped with a line walked and a win celebrating, the rules sheet).
#include "Feel/Money/Money.h"
#include "GameKit/Framework/BalanceWatch.h"
#include "Games/SlotsLantern/SlotsBoard.h"
#include "Games/SlotsLantern/SlotsLanternScreen.h"
#include "Games/SlotsLantern/SlotsReel.h"
#include "Json/JsonValue.h"
#include "TestNames.h"
#include "app/support/AppFixture.h"
#include "app/support/GameTableApp.h"
#include "app/support/TableCapture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Casino::Games::SlotsLantern {
namespace {

using AppLevel::AppFixture;

class LanternTable : public AppLevel::GameTableApp<SlotsLanternScreen>
{
public:
    using GameTableApp::GameTableApp;

    bool Open(bool signIn = true)
    {
        return GameTableApp::Open(signIn) && (!signIn || app.WaitForText("balance-amount", "1000.00"));
    }
    [[nodiscard]] SlotsBetState State() { return Screen()->State(); }
    // The next spin's stops, and optionally how long the server holds its reply.
    void Pin(std::vector<int32_t> stops, int32_t holdMs = 0, bool demo = false)
    {
        Net::JsonValue body = Net::JsonValue::Object();
        body.Set("slug", std::string(SlotsLanternScreen::kSlug));
        Net::JsonValue list = Net::JsonValue::Array();
        for (const int32_t stop : stops)
            list.Add(Net::JsonValue::Num(stop));
        body.Set("stops", list);
        if (holdMs > 0) body.Set("holdMs", holdMs);
        if (demo) body.Set("demo", Net::JsonValue::Bool(true));
        (void)app.Control("slots", body);
    }
    // Spins and runs until the verdict is up and past its celebration.
    bool SpinAndConclude()
    {
        if (!app.Click("slip-action")) return false;
        return SettleWhen([&] { return app.HasClass("verdict", "is-shown"); });
    }
    [[nodiscard]] std::size_t Count(std::string_view name) const
    {
        const auto* host = app.Find(name);
        return host != nullptr ? host->ChildCount() : 0;
    }
};

struct SpinRow
{
    const char* Why;
    std::vector<int32_t> Stops;
    const char* Payout;
    const char* Verdict;
    const char* StatusEnd;
    std::size_t Chips;
    bool Scatter;
    const char* Balance;
};

class LanternSpins : public AppLevel::GameTableTest<LanternTable>,
                     public ::testing::WithParamInterface<SpinRow>
{
};

TEST_P(LanternSpins, SettleOnThePinnedStops)
{
    const SpinRow& row = GetParam();
    table.Pin(row.Stops);
    ASSERT_TRUE(table.SpinAndConclude()) << app.TextOf("slip-error") << " / " << app.TextOf("status");
    EXPECT_EQ(app.TextOf("slip-error"), "");
    EXPECT_EQ(app.TextOf("payout"), row.Payout);
    EXPECT_EQ(app.TextOf("verdict-label"), row.Verdict);
    EXPECT_TRUE(app.TextOf("status").ends_with(row.StatusEnd)) << app.TextOf("status");
    EXPECT_EQ(table.Count("line-chips"), row.Chips);
    EXPECT_EQ(app.HasClass("scatter", "is-shown"), row.Scatter);
    std::string stops = "STOPS ";
    for (std::size_t i = 0; i < row.Stops.size(); ++i)
        stops += (i > 0 ? " \u00b7 " : "") + std::to_string(row.Stops[i]);
    EXPECT_EQ(app.TextOf("stops"), stops);
    EXPECT_EQ(app.TextOf("fairness").find(" \u00b7 nonce "), 12U) << app.TextOf("fairness");
    EXPECT_TRUE(app.WaitForText("balance-amount", row.Balance)) << app.TextOf("balance-amount");
    EXPECT_EQ(table.Count("history"), 1U);
    EXPECT_EQ(app.TextOf("tally"), std::string("1 SPUN \u00b7 ") + (row.Chips > 0 ? "1" : "0") + " PAID");
    // The reels rest on the server's window: reel 0 shows its stop's three strip entries.
    const SlotsReel* reel = table.Screen()->Reels().Reel(0);
    ASSERT_NE(reel, nullptr);
    for (int32_t r = 0; r < 3; ++r)
        EXPECT_EQ(reel->SymbolAt(r + 1), SlotsBoard::StripAt(row.Stops[0] + r)) << r;
}

INSTANTIATE_TEST_SUITE_P(
    Spins, LanternSpins,
    ::testing::Values(SpinRow{"a loss", {0, 2, 4}, "0.00x", "NO RETURN", "NO LINE PAID", 0, false, "900.00"},
                      // A bell on the top line of all three reels pays 3 on the default 100.
                      SpinRow{
                          "a line win", {0, 1, 2}, "3.00x", "LINES PAY", " ON 1 LINE", 1, false, "1200.00"},
                      // A diya in the middle of every reel: five lines and the scatter on top.
                      SpinRow{"the scatter on top of the lines",
                              {12, 12, 12},
                              "116.20x",
                              "LINES PAY",
                              " ON 5 LINES",
                              5,
                              true,
                              "12520.00"}),
    TestNames::From(&SpinRow::Why));

TEST(LanternHeldReply, TheReelsKeepRunningPastTheBeatUntilTheReplyThenSettle)
{
    LanternTable table;
    if (table.app.Unavailable()) GTEST_SKIP() << *table.app.Unavailable();
    AppFixture& app = table.app;
    ASSERT_TRUE(table.Open());
    table.Pin({0, 1, 2}, 1500);
    ASSERT_TRUE(app.Click("slip-action"));
    app.AdvanceMs(1000);
    EXPECT_EQ(table.State(), SlotsBetState::Spinning);
    EXPECT_EQ(app.TextOf("status"), "SPINNING\u2026");
    EXPECT_EQ(table.Screen()->Reels().Reel(2)->CurrentPhase(), SlotsReel::Phase::Spinning)
        << "still cruising";
    EXPECT_FALSE(app.HasClass("readout", "is-shown"));
    ASSERT_TRUE(table.SettleWhen([&] { return app.HasClass("verdict", "is-shown"); }));
    EXPECT_EQ(app.TextOf("payout"), "3.00x");
    EXPECT_TRUE(app.WaitForText("balance-amount", "1200.00"));
    table.Close();
}

TEST(LanternDemo, AGuestSpinsOnPracticeCredits)
{
    LanternTable table;
    if (table.app.Unavailable()) GTEST_SKIP() << *table.app.Unavailable();
    AppFixture& app = table.app;
    ASSERT_TRUE(table.Open(false));
    ASSERT_TRUE(app.WaitFor([&] { return app.TextOf("slip-hint").find("CREDITS") != std::string::npos; }))
        << app.TextOf("slip-hint");
    EXPECT_EQ(app.TextOf("slip-action-label"), "PLAY DEMO");
    const std::string before = app.TextOf("slip-hint");
    table.Pin({0, 1, 2}, 0, true);
    ASSERT_TRUE(table.SpinAndConclude()) << app.TextOf("slip-error");
    EXPECT_EQ(app.TextOf("verdict-label"), "LINES PAY");
    EXPECT_EQ(app.TextOf("payout"), "3.00x") << "the pinned demo spin";
    EXPECT_TRUE(app.WaitFor([&] { return app.TextOf("slip-hint") != before; }))
        << "the credits moved: " << before;
    EXPECT_EQ(table.Count("history"), 1U);
    table.Close();
}

TEST(LanternBalance, AFailedFirstReadIsUnknownNotZeroAndTheServerDecides)
{
    LanternTable table;
    if (table.app.Unavailable()) GTEST_SKIP() << *table.app.Unavailable();
    AppFixture& app = table.app;
    ASSERT_TRUE(AppLevel::BootToShell(app));
    Net::JsonValue fail = Net::JsonValue::Object();
    fail.Set("failBalance", 1);
    (void)app.Control("slots", fail);
    ASSERT_TRUE(table.Reopen());
    app.AdvanceMs(600);
    EXPECT_EQ(app.TextOf("balance-amount"), "\u2014") << "a failed read is unknown, never zero";
    EXPECT_FALSE(table.Screen()->Balance().has_value());
    // An unknown balance refuses nothing here: the server takes the spin.
    table.Pin({0, 2, 4});
    ASSERT_TRUE(table.SpinAndConclude()) << app.TextOf("slip-error");
    EXPECT_EQ(app.TextOf("slip-error"), "");
    EXPECT_TRUE(app.WaitForText("balance-amount", "900.00")) << "learned from the settled spin";
    table.Close();
}

TEST(LanternBalance, AFailedReadIsAskedAgainUntilItAnswers)
{
    LanternTable table;
    if (table.app.Unavailable()) GTEST_SKIP() << *table.app.Unavailable();
    AppFixture& app = table.app;
    ASSERT_TRUE(AppLevel::BootToShell(app));
    Net::JsonValue fail = Net::JsonValue::Object();
    fail.Set("failBalance", 1);
    (void)app.Control("slots", fail);
    ASSERT_TRUE(table.Reopen());
    app.AdvanceMs(600);
    ASSERT_EQ(app.TextOf("balance-amount"), "\u2014");
    app.AdvanceMs(Client::Framework::BalanceWatch::RetryMs + 200);
    EXPECT_TRUE(app.WaitForText("balance-amount", "1000.00")) << app.TextOf("balance-amount");
    table.Close();
}

class LanternCapture : public AppLevel::TableCapture
{
protected:
    LanternCapture() : TableCapture("lantern") {}
};

TEST_P(LanternCapture, IdleSpinningAWinTheScatterAndTheRules)
{
    LanternTable table(Options());
    if (table.app.Unavailable()) GTEST_SKIP() << *table.app.Unavailable();
    AppFixture& app = table.app;
    ASSERT_TRUE(table.Open());
    ASSERT_TRUE(app.WaitOutConnectionPill());
    app.AdvanceMs(600);
    Check(app, "idle");

    // The reels mid-spin, the reply held so the cabinet is caught charged.
    table.Pin({0, 1, 2}, 1200);
    ASSERT_TRUE(app.Click("slip-action"));
    app.AdvanceMs(500);
    CheckTurning(app, "spinning");
    // The bell line walked and the win celebrating on the reels.
    ASSERT_TRUE(app.WaitFor([&] { return app.HasClass("verdict", "is-shown"); }));
    app.AdvanceMs(120);
    CheckTurning(app, "win");
    app.AdvanceMs(AppLevel::kPastRevealMs);

    // The scatter with every line lit.
    table.Pin({12, 12, 12});
    ASSERT_TRUE(table.SpinAndConclude());
    CheckTurning(app, "scatter");

    ASSERT_TRUE(app.Click("info-open"));
    app.AdvanceMs(600);
    Check(app, "rules");
    table.Close();
}

INSTANTIATE_TEST_SUITE_P(Sizes, LanternCapture, AppLevel::CaptureSizes(),
                         TestNames::From(&AppLevel::WindowSize::Tag));

} // namespace
} // namespace Casino::Games::SlotsLantern
