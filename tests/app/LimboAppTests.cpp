// Whole limbo bets in the booted app against the development server, played as a player plays
// them: the target named with the screen's presets, steppers or keypad, the stake on the slip,
// ROLL, with the draw pinned by the server's one-shot control; what the readout, the status, the
// verdict, the history and the balance then show, and what the server's wallet holds. A win, a
// loss, a draw exactly on the target, a reply held past the beat, a guest's practice roll, a reply
// without a balance, a bet sent before the wallet has answered; then the captures at both sizes.
#include "Feel/Money/Money.h"
#include "GameKit/Demo/DemoPlay.h"
#include "Games/Limbo/LimboKeypad.h"
#include "Games/Limbo/LimboScreen.h"
#include "Json/JsonValue.h"
#include "Platform/Core/Decimal.h"
#include "Platform/Ui/Controls/Button.h"
#include "TestNames.h"
#include "app/support/AppFixture.h"
#include "app/support/OneShotTableApp.h"
#include "app/support/TableCapture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Casino::Games::Limbo {
namespace {

using AppLevel::AppFixture;
using Money = Client::Feel::Money;
using Platform::Decimal;

class LimboTable : public AppLevel::OneShotTableApp<LimboScreen>
{
public:
    using OneShotTableApp::OneShotTableApp;

    // The next roll's draw, real or practice.
    void PinDraw(const std::string& x)
    {
        OneShot(Net::JsonValue::Object().Set("next", Net::JsonValue::Object().Set("x", x)));
    }
    // Types a target on the keypad sheet, from an emptied field, and sets it.
    bool KeyIn(const std::string& target)
    {
        if (!app.Click("target-set")) return false;
        app.AdvanceMs(300);
        LimboKeypad* keypad = Screen() != nullptr ? Screen()->Keypad() : nullptr;
        if (keypad == nullptr || !keypad->IsShown()) return false;
        while (!keypad->Typed().empty())
            if (!ClickKey("DEL")) return false;
        for (const char c : target)
            if (!ClickKey(std::string(1, c))) return false;
        if (!app.Click(*keypad->ConfirmButton())) return false;
        app.AdvanceMs(400);
        return !keypad->IsShown();
    }
    // Taps ROLL and runs until the climb has landed, then past its celebration.
    bool RollAndSettle()
    {
        if (!app.Click("slip-action")) return false;
        return SettleWhen([&] { return Screen() != nullptr && Screen()->State() == LimboBetState::Settled; });
    }

private:
    bool ClickKey(const std::string& key)
    {
        Platform::Ui::Button* button = Screen()->Keypad()->Key(key);
        if (button == nullptr || !app.Click(*button)) return false;
        app.Frames(1);
        return true;
    }
};

struct RollRow
{
    const char* Why;
    // The taps that name the target (the default 2.00 when none), or a target typed on the keypad.
    std::vector<const char*> Taps;
    const char* Typed;
    const char* Target;
    const char* Draw;
    bool Won;
    // The payout at the default stake of 100: stake times target on a win.
    int32_t Payout;
    // Shown, and kept by the server to four places.
    const char* Balance;
    const char* Wallet;
};

class LimboRolls : public AppLevel::GameTableTest<LimboTable>, public ::testing::WithParamInterface<RollRow>
{
};

TEST_P(LimboRolls, SettleAtThePinnedDraw)
{
    const RollRow& row = GetParam();
    for (const char* tap : row.Taps)
        ASSERT_TRUE(app.Click(tap)) << tap;
    if (row.Typed != nullptr) {
        ASSERT_TRUE(table.KeyIn(row.Typed));
    }
    EXPECT_EQ(app.TextOf("target-amount"), row.Target);
    table.PinDraw(row.Draw);
    ASSERT_TRUE(table.RollAndSettle()) << app.TextOf("slip-error");
    EXPECT_EQ(app.TextOf("mult-value"), row.Draw);
    const std::string target = row.Target;
    if (row.Won) {
        EXPECT_EQ(app.TextOf("verdict-label"), "CLEARED");
        EXPECT_EQ(app.TextOf("status"), "OVER " + target + "x \u2014 " + Money::Amount(Decimal(row.Payout)));
        EXPECT_TRUE(app.HasClass("target-layer", "is-cleared"));
    } else {
        EXPECT_EQ(app.TextOf("verdict-label"), "MISSED");
        EXPECT_EQ(app.TextOf("status"), "UNDER " + target + "x");
        EXPECT_TRUE(app.HasClass("target-layer", "is-missed"));
    }
    EXPECT_TRUE(app.HasClass("verdict", "is-shown"));
    EXPECT_TRUE(app.WaitForText("balance-amount", row.Balance)) << app.TextOf("balance-amount");
    EXPECT_EQ(table.ServerBalance(), row.Wallet);
    EXPECT_EQ(app.TextOf("slip-error"), "");
    EXPECT_EQ(table.Screen()->SessionHands(), 1);
    EXPECT_EQ(table.Screen()->SessionNet(), Decimal(row.Payout - 100));
    ASSERT_EQ(table.Screen()->Past().size(), 1U);
    EXPECT_EQ(table.Screen()->Past().front().X, std::optional<std::string>(row.Draw));
    EXPECT_EQ(table.Screen()->Past().front().Won, row.Won);
}

INSTANTIATE_TEST_SUITE_P(
    Targets, LimboRolls,
    ::testing::Values(
        // 2.00 on 100 pays 200: 1000 - 100 + 200.
        RollRow{
            "a win at the default target", {}, nullptr, "2.00", "3.47", true, 200, "1100.00", "1100.0000"},
        RollRow{
            "a loss under the default target", {}, nullptr, "2.00", "1.99", false, 0, "900.00", "900.0000"},
        // A draw equal to the target reaches it.
        RollRow{"a draw exactly on a preset",
                {"target-500"},
                nullptr,
                "5.00",
                "5.00",
                true,
                500,
                "1400.00",
                "1400.0000"},
        // Two steps of 0.10 up from 2.00.
        RollRow{"a stepped target missed by a cent",
                {"target-plus", "target-plus"},
                nullptr,
                "2.20",
                "2.19",
                false,
                0,
                "900.00",
                "900.0000"},
        // A target no preset offers, typed: 3.25 on 100 pays 325.
        RollRow{"a keyed target", {}, "3.25", "3.25", "12.80", true, 325, "1225.00", "1225.0000"}),
    TestNames::From(&RollRow::Why));

using LimboBets = AppLevel::GameTableTest<LimboTable>;

TEST_F(LimboBets, AReplyHeldPastTheBeatKeepsDrawingUntilItComes)
{
    table.PinDraw("4.10");
    table.OneShot(Net::JsonValue::Object().Set("holdMs", int32_t{1500}));
    ASSERT_TRUE(app.Click("slip-action"));
    app.AdvanceMs(1000);
    EXPECT_EQ(table.Screen()->State(), LimboBetState::Rolling) << "past the beat, no answer yet";
    EXPECT_FALSE(table.Screen()->Running()) << "no climb before the draw is known";
    EXPECT_EQ(app.TextOf("status"), "DRAWING\u2026");
    EXPECT_EQ(app.TextOf("balance-amount"), "1000.00");
    // The answer starts the climb; it lands on the draw.
    ASSERT_TRUE(app.WaitFor([&] { return table.Screen()->Running(); }));
    ASSERT_TRUE(table.SettleWhen([&] { return table.Screen()->State() == LimboBetState::Settled; }));
    EXPECT_EQ(app.TextOf("mult-value"), "4.10");
    EXPECT_EQ(app.TextOf("verdict-label"), "CLEARED");
    EXPECT_TRUE(app.WaitForText("balance-amount", "1100.00")) << app.TextOf("balance-amount");
    EXPECT_EQ(table.ServerBalance(), "1100.0000");
}

TEST_F(LimboBets, TheBalanceWaitsForTheClimbToLand)
{
    // A long climb: the reply is in long before the rocket reaches 50.00.
    table.PinDraw("60.00");
    ASSERT_TRUE(app.Click("target-5000"));
    ASSERT_TRUE(app.Click("slip-action"));
    ASSERT_TRUE(app.WaitFor([&] { return table.Screen()->Running(); }));
    app.AdvanceMs(200);
    ASSERT_TRUE(table.Screen()->Running());
    EXPECT_EQ(app.TextOf("balance-amount"), "1000.00") << "the win is not told before the landing";
    EXPECT_EQ(table.ServerBalance(), "5900.0000") << "the server booked it at once";
    ASSERT_TRUE(table.SettleWhen([&] { return table.Screen()->State() == LimboBetState::Settled; }));
    EXPECT_TRUE(app.WaitForText("balance-amount", "5900.00")) << app.TextOf("balance-amount");
}

TEST_F(LimboBets, AReplyWithoutABalanceKeepsTheShownOneUntilTheWalletIsReadAgain)
{
    table.PinDraw("1.20");
    table.OneShot(
        Net::JsonValue::Object().Set("unset", Net::JsonValue::Array().Add(Net::JsonValue::Str("balance"))));
    // Held, so the wallet's second read cannot land before the shown balance is checked.
    AppLevel::SlowTheWalletReads(app, 3000);
    ASSERT_TRUE(app.Click("slip-action"));
    ASSERT_TRUE(app.WaitFor([&] { return table.Screen()->State() == LimboBetState::Settled; }));
    EXPECT_EQ(app.TextOf("balance-amount"), "1000.00") << "no balance came, none is made up";
    EXPECT_EQ(app.TextOf("verdict-label"), "MISSED");
    // The wallet, read again, shows what the bet left.
    EXPECT_TRUE(app.WaitForText("balance-amount", "900.00")) << app.TextOf("balance-amount");
    EXPECT_EQ(table.ServerBalance(), "900.0000");
}

TEST(LimboFirstBet, ABetBeforeTheWalletHasAnsweredIsLeftToTheServer)
{
    LimboTable table;
    if (table.app.Unavailable()) GTEST_SKIP() << *table.app.Unavailable();
    AppFixture& app = table.app;
    ASSERT_TRUE(AppLevel::BootToShell(app));
    // The wallet read is held, so the table opens with no balance known.
    AppLevel::SlowTheWalletReads(app, 3000);
    ASSERT_TRUE(table.Reopen());
    EXPECT_FALSE(table.Screen()->Balance().has_value());
    EXPECT_EQ(app.TextOf("balance-amount"), "\u2014");
    table.PinDraw("2.50");
    ASSERT_TRUE(table.RollAndSettle()) << app.TextOf("slip-error");
    EXPECT_EQ(app.TextOf("verdict-label"), "CLEARED") << "an unknown balance refuses nothing";
    EXPECT_TRUE(app.WaitForText("balance-amount", "1100.00")) << app.TextOf("balance-amount");
    EXPECT_EQ(table.ServerBalance(), "1100.0000");
    table.Close();
}

TEST(LimboDemo, AGuestRollsOnPracticeCreditsAndTheWalletIsUntouched)
{
    LimboTable table;
    if (table.app.Unavailable()) GTEST_SKIP() << *table.app.Unavailable();
    AppFixture& app = table.app;
    ASSERT_TRUE(table.Open(false));
    ASSERT_TRUE(Demo::DemoPlay::IsActive());
    ASSERT_TRUE(table.WaitForBalance()) << app.TextOf("slip-hint");
    const std::string before = app.TextOf("slip-hint");
    EXPECT_NE(app.TextOf("slip-action-label"), "ROLL") << "the action says the roll is for practice";
    table.PinDraw("7.77");
    ASSERT_TRUE(table.RollAndSettle()) << app.TextOf("slip-error");
    EXPECT_EQ(app.TextOf("mult-value"), "7.77");
    EXPECT_EQ(app.TextOf("verdict-label"), "CLEARED");
    EXPECT_TRUE(app.TextOf("status").starts_with("OVER 2.00x")) << app.TextOf("status");
    EXPECT_TRUE(app.WaitFor([&] { return app.TextOf("slip-hint") != before; }))
        << "the credits moved: " << before;
    // The player's real wallet is no part of practice play.
    EXPECT_EQ(table.ServerBalance(), "1000.0000");
    table.Close();
}

// ---- the verdict's layout

struct VerdictRow
{
    const char* Why;
    const char* Target;
    const char* Draw;
};

// The landed figure and its verdict line read as one readout at both sizes: the line sits under
// the figure, from the same left edge, on one line, inside the plot.
class LimboVerdictLayout : public ::testing::TestWithParam<AppLevel::WindowSize>
{
};

TEST_P(LimboVerdictLayout, TheVerdictLineSitsUnderTheFigureOnOneLine)
{
    AppLevel::AppFixtureOptions options;
    options.Width = GetParam().Width;
    options.Height = GetParam().Height;
    LimboTable table(options);
    if (table.app.Unavailable()) GTEST_SKIP() << *table.app.Unavailable();
    AppFixture& app = table.app;
    ASSERT_TRUE(table.Open());
    // The longest line a preset gives at the default stake (a four-figure payout), and a loss.
    for (const VerdictRow& row : {VerdictRow{"a win at 10x", "target-1000", "24.00"},
                                  VerdictRow{"a loss at 50x", "target-5000", "3.12"}}) {
        SCOPED_TRACE(row.Why);
        ASSERT_TRUE(app.Click(row.Target));
        table.PinDraw(row.Draw);
        ASSERT_TRUE(table.RollAndSettle()) << app.TextOf("slip-error");
        app.Frames(2);
        ASSERT_FALSE(app.TextOf("status").empty());
        const Platform::Ui::Rect figure = app.Find("mult-value")->WorldBound();
        const Platform::Ui::Rect line = app.Find("status")->WorldBound();
        const Platform::Ui::Rect plot = app.Find("plot")->WorldBound();
        ASSERT_FALSE(figure.IsEmpty());
        ASSERT_FALSE(line.IsEmpty());
        EXPECT_GE(line.Top(), figure.Bottom() - 0.5f) << "under the figure, not beside it";
        EXPECT_NEAR(line.Left(), figure.Left(), 1.0f) << "from the figure's left edge";
        EXPECT_LT(line.Height, 2.0f * app.Find("status")->Resolved().FontSize()) << "one line";
        EXPECT_LE(line.Right(), plot.Right());
        EXPECT_LE(line.Bottom(), plot.Bottom());
        app.AdvanceMs(AppLevel::kPastRevealMs);
    }
    table.Close();
}

INSTANTIATE_TEST_SUITE_P(Sizes, LimboVerdictLayout, AppLevel::CaptureSizes(),
                         TestNames::From(&AppLevel::WindowSize::Tag));

// ---- captures

class LimboCapture : public AppLevel::TableCapture
{
protected:
    LimboCapture() : TableCapture("limbo") {}
};

TEST_P(LimboCapture, IdleClimbingWonLostAndTheKeypad)
{
    LimboTable table(Options());
    if (table.app.Unavailable()) GTEST_SKIP() << *table.app.Unavailable();
    AppFixture& app = table.app;
    ASSERT_TRUE(table.Open());
    ASSERT_TRUE(app.WaitOutConnectionPill());
    app.AdvanceMs(300);
    Check(app, "idle");

    // Mid-climb towards a 10x target, the rocket riding the head.
    ASSERT_TRUE(app.Click("target-1000"));
    table.PinDraw("24.00");
    ASSERT_TRUE(app.Click("slip-action"));
    ASSERT_TRUE(app.WaitFor([&] { return table.Screen()->Running(); }));
    app.AdvanceMs(700);
    ASSERT_TRUE(table.Screen()->Running());
    CheckTurning(app, "climbing");
    ASSERT_TRUE(app.WaitFor([&] { return table.Screen()->State() == LimboBetState::Settled; }));
    app.AdvanceMs(300);
    Check(app, "won");
    app.AdvanceMs(AppLevel::kPastRevealMs);

    table.PinDraw("3.12");
    ASSERT_TRUE(table.RollAndSettle());
    Check(app, "lost");

    ASSERT_TRUE(app.Click("target-set"));
    app.AdvanceMs(400);
    Check(app, "keypad");
    table.Close();
}

INSTANTIATE_TEST_SUITE_P(Sizes, LimboCapture, AppLevel::CaptureSizes(),
                         TestNames::From(&AppLevel::WindowSize::Tag));

} // namespace
} // namespace Casino::Games::Limbo
