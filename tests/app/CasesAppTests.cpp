// Whole case openings in the booted app against the development server, played as a player plays
// them: a tier picked with the screen's own tier buttons, the stake on the slip, OPEN CASE, with
// the draw pinned by the server's one-shot control; what the draw note, the status, the verdict,
// the prize and the balance then show, and what the server's wallet holds. Prizes, an empty case,
// a partial return and a stake back, a reply held past the beat, a reply without a balance, a bet
// sent before the wallet has answered, a guest's practice opening; then the captures at both sizes.
#include "Feel/Money/Money.h"
#include "GameKit/Demo/DemoPlay.h"
#include "Games/Cases/CasesScreen.h"
#include "Json/JsonValue.h"
#include "Platform/Core/Decimal.h"
#include "TestNames.h"
#include "app/support/AppFixture.h"
#include "app/support/OneShotTableApp.h"
#include "app/support/TableCapture.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>

namespace Casino::Games::Cases {
namespace {

using AppLevel::AppFixture;
using Money = Client::Feel::Money;
using Platform::Decimal;

class CasesTable : public AppLevel::OneShotTableApp<CasesScreen>
{
public:
    using OneShotTableApp::OneShotTableApp;

    // The next opening's draw r (0..9999), real or practice.
    void PinDraw(int32_t r)
    {
        OneShot(Net::JsonValue::Object().Set("next", Net::JsonValue::Object().Set("r", r)));
    }
    // Taps OPEN CASE and runs until the case has opened, then past its celebration.
    bool OpenAndSettle()
    {
        if (!app.Click("slip-action")) return false;
        return SettleWhen([&] { return Screen() != nullptr && Screen()->State() == CasesBetState::Settled; });
    }
};

struct OpeningRow
{
    const char* Why;
    const char* Tier;
    int32_t R;
    // "r / 10,000 · ROW n", the row counted from 1 down the tier's prize table.
    const char* DrawNote;
    // The payout at the default stake of 100: stake times the row's multiplier.
    int32_t Payout;
    const char* Verdict;
    // The status before the payout's amount ("" where the status names none).
    const char* StatusLead;
    // Shown, and kept by the server to four places: 1000 - 100 + payout.
    const char* Balance;
    const char* Wallet;
};

class CasesOpenings : public AppLevel::GameTableTest<CasesTable>,
                      public ::testing::WithParamInterface<OpeningRow>
{
};

TEST_P(CasesOpenings, SettleAtThePinnedDraw)
{
    const OpeningRow& row = GetParam();
    ASSERT_TRUE(app.Click(std::string("tier-") + row.Tier));
    ASSERT_EQ(table.Screen()->Tier(), row.Tier);
    EXPECT_EQ(app.TextOf("slip-amount"), "100.00");
    table.PinDraw(row.R);
    ASSERT_TRUE(table.OpenAndSettle()) << app.TextOf("slip-error");
    EXPECT_EQ(app.TextOf("draw-note"), row.DrawNote);
    EXPECT_EQ(app.TextOf("verdict-label"), row.Verdict);
    EXPECT_TRUE(app.HasClass("verdict", "is-shown"));
    const std::string status = app.TextOf("status");
    if (row.Payout == 0) {
        EXPECT_EQ(status, "EMPTY CASE");
        EXPECT_TRUE(app.HasClass("prize-empty", "is-shown"));
        EXPECT_FALSE(app.HasClass("prize", "is-shown"));
    } else {
        EXPECT_EQ(status, std::string(row.StatusLead) + Money::Amount(Decimal(row.Payout))) << status;
        EXPECT_TRUE(app.HasClass("prize", "is-shown"));
        EXPECT_FALSE(app.HasClass("prize-empty", "is-shown"));
        EXPECT_EQ(app.TextOf("prize-payout"), Money::Amount(Decimal(row.Payout)));
    }
    EXPECT_TRUE(app.WaitForText("balance-amount", row.Balance)) << app.TextOf("balance-amount");
    EXPECT_EQ(table.ServerBalance(), row.Wallet);
    EXPECT_EQ(app.TextOf("slip-error"), "");
}

// Bronze rows by width: 2200 at 0, 2100 at 0.5, 2500 at 1, 1900 at 1.5, 800 at 2, 400 at 3, 100
// at 5. Silver ends 80 at 10 and 20 at 25 (9900..9979 and 9980..9999); gold's last 2 pay 500.
INSTANTIATE_TEST_SUITE_P(
    Draws, CasesOpenings,
    ::testing::Values(OpeningRow{"an empty bronze case", "bronze", 0, "0 / 10,000 \u00b7 ROW 1", 0,
                                 "NOTHING INSIDE", "", "900.00", "900.0000"},
                      OpeningRow{"the last draw of the empty rows", "bronze", 2199,
                                 "2,199 / 10,000 \u00b7 ROW 1", 0, "NOTHING INSIDE", "", "900.00",
                                 "900.0000"},
                      OpeningRow{"a partial return", "bronze", 2200, "2,200 / 10,000 \u00b7 ROW 2", 50,
                                 "PARTIAL RETURN", "PART OF YOUR STAKE \u2014 ", "950.00", "950.0000"},
                      OpeningRow{"the stake back", "bronze", 4300, "4,300 / 10,000 \u00b7 ROW 3", 100,
                                 "STAKE BACK", "STAKE RETURNED \u2014 ", "1000.00", "1000.0000"},
                      OpeningRow{"a bronze double", "bronze", 9000, "9,000 / 10,000 \u00b7 ROW 5", 200,
                                 "PRIZE INSIDE", "BRONZE CASE PAID ", "1100.00", "1100.0000"},
                      OpeningRow{"a silver tenfold", "silver", 9950, "9,950 / 10,000 \u00b7 ROW 7", 1000,
                                 "PRIZE INSIDE", "SILVER CASE PAID ", "1900.00", "1900.0000"},
                      OpeningRow{"gold's top prize", "gold", 9999, "9,999 / 10,000 \u00b7 ROW 8", 50000,
                                 "PRIZE INSIDE", "GOLD CASE PAID ", "50900.00", "50900.0000"}),
    TestNames::From(&OpeningRow::Why));

using CasesBets = AppLevel::GameTableTest<CasesTable>;

TEST_F(CasesBets, AReplyHeldPastTheBeatKeepsTheCaseRattlingUntilItComes)
{
    table.PinDraw(9000);
    table.OneShot(Net::JsonValue::Object().Set("holdMs", int32_t{1500}));
    ASSERT_TRUE(app.Click("slip-action"));
    app.AdvanceMs(1000);
    EXPECT_EQ(table.Screen()->State(), CasesBetState::Opening) << "past the beat, no answer yet";
    EXPECT_TRUE(table.Screen()->Rising()) << "the rising sound holds while the case rattles";
    EXPECT_EQ(app.TextOf("status"), "OPENING\u2026");
    EXPECT_EQ(app.TextOf("balance-amount"), "1000.00");
    ASSERT_TRUE(table.SettleWhen([&] { return table.Screen()->State() == CasesBetState::Settled; }));
    EXPECT_EQ(app.TextOf("verdict-label"), "PRIZE INSIDE");
    EXPECT_TRUE(app.WaitForText("balance-amount", "1100.00")) << app.TextOf("balance-amount");
    EXPECT_EQ(table.ServerBalance(), "1100.0000");
}

TEST_F(CasesBets, AReplyWithoutABalanceKeepsTheShownOneUntilTheWalletIsReadAgain)
{
    table.PinDraw(2200);
    table.OneShot(
        Net::JsonValue::Object().Set("unset", Net::JsonValue::Array().Add(Net::JsonValue::Str("balance"))));
    // Held, so the wallet's second read cannot land before the shown balance is checked.
    AppLevel::SlowTheWalletReads(app, 3000);
    ASSERT_TRUE(app.Click("slip-action"));
    ASSERT_TRUE(app.WaitFor([&] { return table.Screen()->State() == CasesBetState::Settled; }));
    EXPECT_EQ(app.TextOf("balance-amount"), "1000.00") << "no balance came, none is made up";
    EXPECT_EQ(app.TextOf("verdict-label"), "PARTIAL RETURN");
    // The wallet, read again, shows what the opening left: 1000 - 100 + 50.
    EXPECT_TRUE(app.WaitForText("balance-amount", "950.00")) << app.TextOf("balance-amount");
    EXPECT_EQ(table.ServerBalance(), "950.0000");
}

TEST(CasesFirstBet, AnOpeningBeforeTheWalletHasAnsweredIsLeftToTheServer)
{
    CasesTable table;
    if (table.app.Unavailable()) GTEST_SKIP() << *table.app.Unavailable();
    AppFixture& app = table.app;
    ASSERT_TRUE(AppLevel::BootToShell(app));
    // The wallet read is held, so the table opens with no balance known.
    AppLevel::SlowTheWalletReads(app, 3000);
    ASSERT_TRUE(table.Reopen());
    EXPECT_FALSE(table.Screen()->Balance().has_value());
    EXPECT_EQ(app.TextOf("balance-amount"), "\u2014");
    table.PinDraw(9000);
    ASSERT_TRUE(table.OpenAndSettle()) << app.TextOf("slip-error");
    EXPECT_EQ(app.TextOf("verdict-label"), "PRIZE INSIDE") << "an unknown balance refuses nothing";
    EXPECT_TRUE(app.WaitForText("balance-amount", "1100.00")) << app.TextOf("balance-amount");
    EXPECT_EQ(table.ServerBalance(), "1100.0000");
    table.Close();
}

TEST(CasesDemo, AGuestOpensACaseOnPracticeCreditsAndTheWalletIsUntouched)
{
    CasesTable table;
    if (table.app.Unavailable()) GTEST_SKIP() << *table.app.Unavailable();
    AppFixture& app = table.app;
    ASSERT_TRUE(table.Open(false));
    ASSERT_TRUE(Demo::DemoPlay::IsActive());
    ASSERT_TRUE(table.WaitForBalance()) << app.TextOf("slip-hint");
    const std::string before = app.TextOf("slip-hint");
    EXPECT_NE(app.TextOf("slip-action-label"), "OPEN CASE") << "the action says the opening is for practice";
    table.PinDraw(9000);
    ASSERT_TRUE(table.OpenAndSettle()) << app.TextOf("slip-error");
    EXPECT_EQ(app.TextOf("draw-note"), "9,000 / 10,000 \u00b7 ROW 5");
    EXPECT_EQ(app.TextOf("verdict-label"), "PRIZE INSIDE");
    EXPECT_TRUE(app.TextOf("status").starts_with("BRONZE CASE PAID ")) << app.TextOf("status");
    EXPECT_TRUE(app.WaitFor([&] { return app.TextOf("slip-hint") != before; }))
        << "the credits moved: " << before;
    // The player's real wallet is no part of practice play.
    EXPECT_EQ(table.ServerBalance(), "1000.0000");
    table.Close();
}

// ---- captures

class CasesCapture : public AppLevel::TableCapture
{
protected:
    CasesCapture() : TableCapture("cases") {}
};

TEST_P(CasesCapture, IdleOpeningWonLostAndTheTiers)
{
    CasesTable table(Options());
    if (table.app.Unavailable()) GTEST_SKIP() << *table.app.Unavailable();
    AppFixture& app = table.app;
    ASSERT_TRUE(table.Open());
    ASSERT_TRUE(app.WaitOutConnectionPill());
    app.AdvanceMs(300);
    Check(app, "idle");

    // The gold case rattling, the reply held so the rattle is what shows.
    ASSERT_TRUE(app.Click("tier-gold"));
    table.PinDraw(9999);
    table.OneShot(Net::JsonValue::Object().Set("holdMs", int32_t{1500}));
    ASSERT_TRUE(app.Click("slip-action"));
    app.AdvanceMs(420);
    CheckTurning(app, "opening");
    ASSERT_TRUE(app.WaitFor([&] { return table.Screen()->State() == CasesBetState::Settled; }));
    app.AdvanceMs(300);
    Check(app, "won");
    app.AdvanceMs(AppLevel::kPastRevealMs);

    table.PinDraw(100);
    ASSERT_TRUE(table.OpenAndSettle());
    Check(app, "lost");

    ASSERT_TRUE(app.Click("detail-toggle"));
    app.AdvanceMs(400);
    Check(app, "tiers");
    table.Close();
}

INSTANTIATE_TEST_SUITE_P(Sizes, CasesCapture, AppLevel::CaptureSizes(),
                         TestNames::From(&AppLevel::WindowSize::Tag));

} // namespace
} // namespace Casino::Games::Cases
