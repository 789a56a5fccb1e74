// The shell's balance pill over the lobby data, end to end against the development server.
#include "App/AppRoot.h"
#include "Json/JsonValue.h"
#include "Net/Session/TokenStore.h"
#include "Platform/Ui/Controls/Label.h"
#include "Platform/Ui/Tree/Element.h"
#include "Shell/ShellController.h"
#include "app/support/AppFixture.h"
#include "app/support/TextFit.h"

#include <gtest/gtest.h>

#include <string>

namespace Casino::AppLevel {
namespace {

using App::AppScreen;

// The skip and the failed assertion in SetUp both keep the test body from running, so a body can
// count on a booted app resting on the shell as a guest.
class LobbyBalanceFlow : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (app.Unavailable()) GTEST_SKIP() << *app.Unavailable();
        app.Boot();
        ASSERT_TRUE(app.WaitFor([&] { return app.Screen() == AppScreen::Shell; }));
    }

    AppFixture app;
};

TEST_F(LobbyBalanceFlow, SigningInShowsThePlayersBalanceInThePillAndSigningOutTakesItAway)
{
    EXPECT_TRUE(app.Find("balance-pill")->HasClass("is-loading")) << "a guest has no balance";
    app.SignInDirectly();
    // The figure is read only once the loading class has gone; until then the label need not hold
    // the account's balance.
    ASSERT_TRUE(app.WaitFor([&] { return !app.Find("balance-pill")->HasClass("is-loading"); }));
    EXPECT_EQ(app.TextOf("balance-amount"), "\u20b91,000.00");
    app.Root()->SignOut();
    ASSERT_TRUE(app.WaitFor([&] { return !app.Root()->Tokens()->HasSession(); }));
    // The wait above ends on the token store, not on the pill, so two frames run before the label
    // is read.
    app.Frames(2);
    EXPECT_NE(app.TextOf("balance-amount"), "\u20b91,000.00") << "no balance of the old account stays";
}

// The shell's amounts read whole on one line on the narrowest phones too: in the pill the
// wordmark gives way first, in a toast the title and body wrap beside the amount.
struct PillCase
{
    // Becomes the last part of the test's name, so it must be unique in the suite and hold only
    // letters, digits or underscores.
    const char* Name;
    int Width;
    // The raw decimal string given to the server or the toast; Shown is the same sum with the
    // rupee sign, grouped thousands and two decimals.
    const char* Balance;
    const char* Shown;
};

class ShellMoneyFit : public ::testing::TestWithParam<PillCase>
{
protected:
    // Runs while the fixture is being constructed, to initialise app; the parameter is already set
    // by then.
    static AppFixtureOptions Options()
    {
        AppFixtureOptions options;
        options.Width = GetParam().Width;
        // Keeps the 390 by 844 shape in whole numbers. Multiplying first matters: 320 * 844 / 390
        // gives 692, while 844 / 390 taken first would be 2 and give 640.
        options.Height = GetParam().Width * 844 / 390;
        return options;
    }
    AppFixture app{Options()};
};

TEST_P(ShellMoneyFit, ThePillsFigureShowsWholeOnOneLine)
{
    if (app.Unavailable()) GTEST_SKIP() << *app.Unavailable();
    app.Boot();
    ASSERT_TRUE(app.WaitFor([&] { return app.Screen() == AppScreen::Shell; }));
    // The account is set up before the sign-in that uses the same name and password, so the
    // balance that arrives is the case's own.
    app.Control("players", Net::JsonValue::Object()
                               .Set("username", std::string("pillplayer"))
                               .Set("password", std::string("secret123"))
                               .Set("balance", std::string(GetParam().Balance)));
    app.SignInDirectly("pillplayer", "secret123");
    // Waiting for the exact text checks the formatting too; the size is measured only afterwards.
    ASSERT_TRUE(app.WaitFor([&] { return app.TextOf("balance-amount") == GetParam().Shown; }))
        << app.TextOf("balance-amount");
    app.Frames(2);
    // The cast gives null both for a missing element and for one that is not a label, so one check
    // covers both.
    const auto* amount = dynamic_cast<Platform::Ui::Label*>(app.Find("balance-amount"));
    ASSERT_NE(amount, nullptr);
    EXPECT_TRUE(ShowsWholeOnOneLine(*amount))
        << amount->ContentRect().Width << " x " << amount->ContentRect().Height;
}

// A toast's amount beside a long title and body: the texts wrap, the amount does not.
TEST_P(ShellMoneyFit, AToastsAmountShowsWholeOnOneLine)
{
    if (app.Unavailable()) GTEST_SKIP() << *app.Unavailable();
    app.Boot();
    ASSERT_TRUE(app.WaitFor([&] { return app.Screen() == AppScreen::Shell; }));
    Shell::ShellController* shell = Shell::ShellController::Current();
    ASSERT_NE(shell, nullptr);
    // No sign-in is needed here: the amount comes straight from the case, not from an account.
    shell->ShowToast("Withdrawal approved and on its way", "The transfer to your bank account has been sent.",
                     Shell::ToastKind::Win, std::string(GetParam().Balance));
    app.AdvanceMs(300);
    Platform::Ui::Element* layer = app.Find("toast-layer");
    ASSERT_NE(layer, nullptr);
    const auto amounts = layer->Query<Platform::Ui::Label>(std::string_view{}, "toast__amount");
    // Exactly one match, so index 0 below is this toast's amount and not another's.
    ASSERT_EQ(amounts.size(), 1U);
    EXPECT_EQ(amounts[0]->Text(), GetParam().Shown);
    EXPECT_TRUE(ShowsWholeOnOneLine(*amounts[0]))
        << amounts[0]->ContentRect().Width << " x " << amounts[0]->ContentRect().Height;
}

// Three cases through two tests make six runs; NarrowLarge pairs the longest figure with the
// smallest width.
INSTANTIATE_TEST_SUITE_P(Widths, ShellMoneyFit,
                         ::testing::Values(PillCase{"Narrow", 320, "1046.0000", "\u20b91,046.00"},
                                           PillCase{"NarrowLarge", 320, "1234567.8900", "\u20b91,234,567.89"},
                                           PillCase{"Window", 390, "123456.7800", "\u20b9123,456.78"}),
                         [](const ::testing::TestParamInfo<PillCase>& pill) {
                             return std::string(pill.param.Name);
                         });

} // namespace
} // namespace Casino::AppLevel
