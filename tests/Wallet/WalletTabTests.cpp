// The Wallet tab: the guest card, the balance card's states, the currency chips and a switch,
// balance flashes, the segments and what a sign-out leaves behind.
#include "WalletTabTestKit.h"

#include "Net/Realtime/RealtimeChannel.h"
#include "Net/Realtime/SocketClient.h"
#include "Platform/Ui/Controls/Button.h"
#include "Shell/GuestGate.h"
#include "Wallet/AmountInput.h"

#include <gtest/gtest.h>

namespace Casino::Wallet {
namespace {

using Testing::Account;
using Testing::Method;
using Testing::Methods;
using Testing::Wallet;

class WalletTab : public Testing::WalletTabWorld
{
protected:
    // Scripts one player with INR and USDT accounts. The balance without a query answers in INR,
    // which makes that the currency first shown, and each currency has one deposit method with its
    // own limits.
    void TwoAccounts()
    {
        Route("GET /wallet/balance", 200,
              Wallet("1234.5000", "INR", {Account("INR", "1234.5000"), Account("USDT", "25.0000")}));
        Route("GET /wallet/balance?currency=USDT", 200,
              Wallet("25.0000", "USDT", {Account("INR", "1234.5000"), Account("USDT", "25.0000")}));
        Route("GET /deposits/methods?currency=INR", 200,
              Methods({Method("upi", "UPI", "100.0000", "100000.0000", "INR")}));
        Route("GET /deposits/methods?currency=USDT", 200,
              Methods({Method("crypto", "USDT on Tron", "10.0000", "50000.0000", "USDT")}));
    }
    void Push(std::string_view payload)
    {
        // Hands the message straight to the channel's handlers, so no socket connection is needed,
        // but the service still has to be listening to receive it.
        Root().Socket()->Rt().Dispatch("balance.changed", Net::JsonValue::Parse(std::string(payload)));
    }
};

TEST_F(WalletTab, AGuestSeesTheSignInNoteAndNothingIsAsked)
{
    // Nobody has signed in, so showing the tab must neither read nor listen; a request here would
    // be sent without a session.
    OpenTab();
    EXPECT_TRUE(Has("wallet-root", "is-guest"));
    EXPECT_EQ(Text("balance-note"), "Sign in to see your balance.");
    EXPECT_FALSE(Has("wallet-balance", "is-loading"));
    EXPECT_FALSE(Has("balance-foot", "is-quiet"));
    EXPECT_EQ(Asked("/wallet/balance"), 0U);
    EXPECT_FALSE(tab->Service().IsListening());
}

TEST_F(WalletTab, ASignedInPlayerSeesTheBalanceWithChipsForTwoAccounts)
{
    TwoAccounts();
    SignIn();
    OpenTab();

    EXPECT_FALSE(Has("wallet-root", "is-guest"));
    // The wire's four decimals are cut to two for display and the thousands are grouped: 1234.5000
    // becomes 1,234.50.
    EXPECT_EQ(Text("balance-amount"), "\u20B91,234.50");
    EXPECT_FALSE(Has("wallet-balance", "is-loading"));
    EXPECT_TRUE(Has("balance-foot", "is-quiet"));
    EXPECT_TRUE(tab->Service().IsListening());
    ASSERT_EQ(Chips().size(), 2U);
    EXPECT_TRUE(Has("wallet-currencies", "is-visible"));
    EXPECT_TRUE(Chips()[0]->HasClass("is-selected"));
    EXPECT_FALSE(Chips()[1]->HasClass("is-selected"));
    EXPECT_TRUE(Chips()[1]->HasClass("is-last"));
    // The rails are those of the shown balance's currency.
    EXPECT_EQ(Asked("/deposits/methods?currency=INR"), 1U);
    // Zero here means the panel waited for the balance to name its currency, and did not first ask
    // for rails without one.
    EXPECT_EQ(Asked("/deposits/methods"), 0U);
}

TEST_F(WalletTab, ASingleAccountHidesTheChips)
{
    // The list has one entry, so there is nothing to switch to. The chips are not built at all,
    // beyond the row being hidden.
    Route("GET /wallet/balance", 200, Wallet("10.0000", "INR", {Account("INR", "10.0000")}));
    SignIn();
    OpenTab();
    EXPECT_FALSE(Has("wallet-currencies", "is-visible"));
    EXPECT_TRUE(Chips().empty());
}

TEST_F(WalletTab, SwitchingCurrencyReadsItsBalanceAndRebuildsTheRails)
{
    TwoAccounts();
    SignIn();
    OpenTab();
    haptics.clear();
    // Counts the reads without a query, the kind the INR card used, as the baseline for the tap
    // that must do nothing.
    const std::size_t reads = Asked("/wallet/balance");

    // The chip already selected changes nothing.
    Click(*Chips()[0]);
    EXPECT_TRUE(haptics.empty());
    EXPECT_EQ(Asked("/wallet/balance"), reads);

    // Holding the USDT answer freezes the card between the tap and the new balance, so the loading
    // state can be checked.
    transport->HoldRequestsTo("/wallet/balance?currency=USDT");
    Click(*Chips()[1]);
    EXPECT_EQ(haptics.size(), 1U);
    EXPECT_TRUE(Has("wallet-balance", "is-loading"));
    EXPECT_EQ(Text("balance-note"), "Reading your balance");
    // The old amount is blanked at once; left in place, the INR figure would stand under the USDT
    // chip until the answer came.
    EXPECT_EQ(Text("balance-amount"), "");
    Settle();
    ASSERT_EQ(transport->HeldCount(), 1U);
    transport->Release(
        0, Platform::Net::HttpResult::Answered(
               200, Wallet("25.0000", "USDT", {Account("INR", "1234.5000"), Account("USDT", "25.0000")})));
    Settle();

    EXPECT_EQ(Text("balance-amount"), "\u20AE25.00");
    EXPECT_FALSE(Has("wallet-balance", "is-loading"));
    EXPECT_TRUE(Chips()[1]->HasClass("is-selected"));
    EXPECT_GE(Asked("/deposits/methods?currency=USDT"), 1U);
    ASSERT_TRUE(tab->Deposit().Rail().has_value());
    EXPECT_EQ(tab->Deposit().Rail()->Currency, "USDT");
    // The hint is built from the new rail's limits, 10.0000 and 50000.0000, which shows that the
    // form was rebuilt together with the card.
    EXPECT_EQ(Text("hint-deposit-amount"), "Between \u20AE10.00 and \u20AE50,000.00.");
}

TEST_F(WalletTab, AReadStartedBeforeACurrencySwitchNeverPaintsTheCard)
{
    TwoAccounts();
    SignIn();
    // The hold has to be set before the tab opens, because showing the tab sends the first read
    // straight away.
    transport->HoldRequestsTo("/wallet/balance");
    OpenTab();
    ASSERT_EQ(transport->HeldCount(), 1U);
    // The first answer has not come, so the chips are not there yet: switch through the service
    // as a chip tap would.
    tab->Service().SelectCurrency("USDT");
    transport->Release(0, Platform::Net::HttpResult::Answered(
                              200, Wallet("1234.5000", "INR", {Account("INR", "1234.5000")})));
    Settle();
    // The INR answer arrived after the switch and was dropped, so both the card and the service
    // stay without a balance.
    EXPECT_EQ(Text("balance-amount"), "");
    EXPECT_FALSE(tab->Service().Balance().has_value());
}

TEST_F(WalletTab, PushesTintCreditedWithdrawalsDebitedAndReadsNothing)
{
    TwoAccounts();
    SignIn();
    OpenTab();
    // This pointer is used to the end of the test, so the same label has to stay in place while
    // its text and classes change.
    auto* amount = Get("balance-amount");
    EXPECT_FALSE(amount->HasClass("is-changed"));

    // A push tints "credited" even when it lowers the balance.
    Push(R"({"userId":7,"balance":"1000.0000","currency":"INR"})");
    EXPECT_EQ(Text("balance-amount"), "\u20B91,000.00");
    EXPECT_TRUE(amount->HasClass("is-changed"));
    EXPECT_TRUE(amount->HasClass("is-credited"));
    // A second is enough for one tint to run out. The class must go by itself, or the next push
    // would have no visible change to show.
    Run(1000);
    EXPECT_FALSE(amount->HasClass("is-changed"));

    // A second push inside the first one's tint keeps its own tint for its whole time.
    Push(R"({"userId":7,"balance":"1100.0000","currency":"INR"})");
    Run(500);
    Push(R"({"userId":7,"balance":"1200.0000","currency":"INR"})");
    // 1100 ms after the first push and 600 ms after the second. The first tint would be over by
    // now, so the class being there proves that the second push restarted the time.
    Run(600);
    EXPECT_TRUE(amount->HasClass("is-credited")) << "the first push's end must not clear the second's tint";
    // Now 1200 ms after the second push, so its own tint has ended too.
    Run(600);
    EXPECT_FALSE(amount->HasClass("is-changed"));

    // Another player's balance is never shown.
    Push(R"({"userId":8,"balance":"5.0000","currency":"INR"})");
    EXPECT_EQ(Text("balance-amount"), "\u20B91,200.00");

    Route("POST /withdrawals", 201,
          R"({"withdrawalId":3,"status":"requested","currency":"INR","balance":"900.0000"})");
    (void)tab->Service().RequestWithdrawalAsync(Models::Money::Parse("100"),
                                                Models::WithdrawalDestination::Upi("me@bank", std::nullopt));
    Settle();
    EXPECT_EQ(Text("balance-amount"), "\u20B9900.00");
    EXPECT_TRUE(amount->HasClass("is-debited"));
    // The two tints exclude each other; a leftover "credited" class would compete with "debited"
    // for the colour.
    EXPECT_FALSE(amount->HasClass("is-credited"));
}

TEST_F(WalletTab, AFailedFirstReadShowsTheServersWordsAndALaterOneKeepsTheLastBalance)
{
    Route("GET /wallet/balance", 503,
          R"({"error":"payments_unavailable","message":"The wallet is resting."})");
    SignIn();
    OpenTab();
    EXPECT_TRUE(Has("wallet-balance", "is-error"));
    // With no balance to show, the server's own message fills the card. Once a balance is known, a
    // failed read keeps the amount and says that it may be out of date, as the end of this test
    // checks.
    EXPECT_EQ(Text("balance-note"), "The wallet is resting.");
    // No balance named a currency, so the server chooses the rails instead of the panel waiting.
    EXPECT_GE(Asked("/deposits/methods"), 1U) << Asked("/wallet/balance") << " balance reads";

    // Setting the same route again replaces its answer, so the server recovers here and fails
    // again further down, with the tab open throughout.
    Route("GET /wallet/balance", 200, Wallet("50.0000", "INR", {Account("INR", "50.0000")}));
    (void)tab->RefreshBalanceAsync();
    Settle();
    EXPECT_FALSE(Has("wallet-balance", "is-error"));
    EXPECT_EQ(Text("balance-amount"), "\u20B950.00");

    Route("GET /wallet/balance", 503,
          R"({"error":"payments_unavailable","message":"The wallet is resting."})");
    (void)tab->RefreshBalanceAsync();
    Settle();
    EXPECT_TRUE(Has("wallet-balance", "is-error"));
    EXPECT_EQ(Text("balance-note"), "Could not refresh \u2014 this may be out of date.");
    EXPECT_EQ(Text("balance-amount"), "\u20B950.00");
}

TEST_F(WalletTab, SigningOutLeavesNothingOfTheAccountAndTheNextSignInReadsAfresh)
{
    TwoAccounts();
    SignIn();
    OpenTab();
    // Typed text belongs to the player as much as the balance does, so the form has to be emptied
    // on sign-out too.
    Type("input-deposit-amount", "750");
    ASSERT_EQ(Chips().size(), 2U);

    // The tokens go first and the tab is told afterwards, so by the time it reacts there is no
    // session left to read with.
    Root().Tokens()->Clear();
    tab->OnSessionChanged(false);
    Settle();
    EXPECT_TRUE(Has("wallet-root", "is-guest"));
    EXPECT_EQ(Text("balance-amount"), "");
    EXPECT_TRUE(Chips().empty());
    EXPECT_FALSE(Has("wallet-currencies", "is-visible"));
    EXPECT_EQ(tab->Deposit().Amount().Text(), "");
    EXPECT_FALSE(tab->Deposit().Rail().has_value());
    EXPECT_FALSE(tab->Service().IsListening());

    // Another player signs in on the same phone.
    Route("GET /wallet/balance", 200, Wallet("3.0000", "EUR", {Account("EUR", "3.0000")}));
    // An empty list of methods is a valid answer: the new player has a balance but no rail to pay
    // in with.
    Route("GET /deposits/methods?currency=EUR", 200, Methods({}));
    const std::size_t before = Asked("/wallet/balance");
    SignIn(9);
    tab->OnSessionChanged(true);
    Settle();
    // Exactly one more read. Both the service and the tab learn of the new session, and a read
    // from each would make it two.
    EXPECT_EQ(Asked("/wallet/balance"), before + 1);
    // The last request may name no currency or EUR. INR or USDT here would mean that the first
    // player's choice had outlived the session.
    EXPECT_TRUE(LastUrl().find("currency=") == std::string::npos || LastUrl().ends_with("currency=EUR"));
    EXPECT_EQ(Text("balance-amount"), "\u20AC3.00");
}

TEST_F(WalletTab, SelectingWhileHiddenOnlyMovesTheSegmentsAndAShowLoads)
{
    TwoAccounts();
    SignIn();
    // The tab exists but has not been shown, the state it is in while the player is on another
    // tab.
    OpenTab(false);
    EXPECT_EQ(Asked("/wallet/balance"), 0U);
    tab->Select(WalletPanel::History);
    EXPECT_TRUE(Has("seg-history", "is-selected"));
    EXPECT_FALSE(Has("seg-deposit", "is-selected"));
    EXPECT_TRUE(Has("panel-history", "is-active"));
    EXPECT_FALSE(Has("panel-deposit", "is-active"));
    // Choosing a panel while hidden does not load its data; that is left to the show below, which
    // makes a single balance read.
    EXPECT_EQ(Asked("/deposits/methods"), 0U);
    tab->OnShown();
    Settle();
    EXPECT_EQ(Asked("/wallet/balance"), 1U);
    // Leaving the tab stops the pushes, so a hidden wallet does no work on balance changes.
    tab->OnHidden();
    EXPECT_FALSE(tab->Service().IsListening());
}

TEST_F(WalletTab, CopyShowsATickForItsOwnTimeAndAFailedCopySaysSo)
{
    SignIn();
    OpenTab();
    auto* button = Get<Platform::Ui::Button>("deposit-reference-copy");
    tab->Copy(button, "DEP00000042", "reference");
    EXPECT_EQ(clipboard, "DEP00000042");
    EXPECT_TRUE(button->HasClass("is-copied"));
    Run(1000);
    EXPECT_TRUE(button->HasClass("is-copied"));
    // A second copy restarts the confirmation; the first one's end does not cut it short.
    tab->Copy(button, "DEP00000042", "reference");
    // 1700 ms after the first copy but 700 ms after the second. The tick outlasts 1000 ms and is
    // gone by 1700 ms, so only a restarted timer can still show it here.
    Run(700);
    EXPECT_TRUE(button->HasClass("is-copied"));
    Run(1000);
    EXPECT_FALSE(button->HasClass("is-copied"));

    clipboardWorks = false;
    tab->Copy(button, "T123", "address");
    ASSERT_FALSE(shell->Toasts.empty());
    EXPECT_EQ(shell->Toasts.back().Title, "Could not copy");
    // The last argument of Copy names the thing being copied, and the toast puts that word into
    // its advice.
    EXPECT_EQ(shell->Toasts.back().Body, "Select the address and copy it by hand.");
    tab->Copy(button, "", "address");
    // Still the one toast from before: empty text is ignored, although the clipboard would have
    // refused it as well.
    EXPECT_EQ(shell->Toasts.size(), 1U);
}

TEST(WalletScreenCreate, WithoutARootTheTabWaitsOnAPlaceholder)
{
    // No application root exists in this plain test, so Create has no client to give a controller.
    // It returns a screen that can be shown and not null, so the shell needs no special case.
    const auto screen = WalletScreen::Create();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(dynamic_cast<WalletController*>(screen.get()), nullptr);
    auto* title = screen->Root()->Q<Platform::Ui::Label>(std::string_view{}, "empty__title");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->Text(), "Signing in");
}

} // namespace
} // namespace Casino::Wallet
