// The deposit panel: rails and quick amounts, the amount checks before anything is sent, the
// create call's failures, the pay stage per rail, the reference form, the status watch and the
// one credit toast, and leaving the stage.
#include "WalletTabTestKit.h"

#include "Wallet/AmountInput.h"
#include "Wallet/QrView.h"

#include "../TestNames.h"

#include <gtest/gtest.h>

namespace Casino::Wallet {
namespace {

using Testing::Account;
using Testing::Method;
using Testing::Methods;
using Testing::Wallet;

// The answer to the create call. The id 42 and the amount 500 are fixed, so later routes use
// "/deposits/42" and tests expect 500 whatever they typed. The payload becomes the payment code,
// and an empty one means there is none.
std::string Created(std::string_view kind, std::string_view status, std::string_view payload,
                    std::string_view address = "")
{
    return R"({"depositId":42,"reference":"DEP00000042","qrPayload":")" + std::string(payload) +
           R"(","address":")" + std::string(address) +
           R"(","expiresAt":"2026-12-28T07:00:00Z","amount":"500.0000","kind":")" + std::string(kind) +
           R"(","status":")" + std::string(status) + R"(","payeeName":"Zorvan Gaming","currency":"INR"})";
}

// The answer when an existing deposit is read again or its reference is filed. It is for the same
// deposit 42 as Created, but carries claimedUtr and has no payee or address. An empty claimed text
// means that no reference was filed yet.
std::string View(std::string_view status, std::string_view payload = "upi://pay?pa=z@dev&am=500.0000",
                 std::string_view claimed = "")
{
    return R"({"depositId":42,"amount":"500.0000","kind":"upi","status":")" + std::string(status) +
           R"(","reference":"DEP00000042","qrPayload":")" + std::string(payload) + R"(","claimedUtr":")" +
           std::string(claimed) + R"(","currency":"INR","expiresAt":"2026-12-28T07:00:00Z"})";
}

class DepositFlowTest : public Testing::WalletTabWorld
{
protected:
    // The answers are in place before the sign-in and the opening of the tab, which loads the
    // rails. The rails are asked for with the currency in the query, so the route must carry it
    // too.
    void Open(std::vector<std::string> methods)
    {
        Route("GET /wallet/balance", 200, Wallet("1000.0000", "INR", {Account("INR", "1000.0000")}));
        Route("GET /deposits/methods?currency=INR", 200, Methods(methods));
        SignIn();
        OpenTab();
    }
    void OpenUpi()
    {
        // Both rails share the minimum of 500 and differ in the maximum, so a switch between them
        // shows the effect of the upper limit alone.
        Open({Method("upi", "UPI", "500.0000", "5000.0000", "INR"),
              Method("bank", "Bank", "500.0000", "900.0000", "INR")});
    }
    // Creates a deposit of 500 on the first rail.
    void CreateUpi(std::string_view status = "pending")
    {
        // Routed just before the click, so a test can still replace this answer after the deposit
        // exists.
        Route("POST /deposits", 201, Created("upi", status, "upi://pay?pa=z@dev&am=500.0000"));
        Type("input-deposit-amount", "500");
        Click("deposit-submit");
        Settle();
        // This ASSERT returns from the helper alone, and the test that called it goes on.
        ASSERT_TRUE(tab->Deposit().InPayStage());
    }
    [[nodiscard]] std::vector<std::string> QuickTexts()
    {
        std::vector<std::string> texts;
        // Each chip must hold a label, as its text is read unchecked.
        for (const auto& chip : Get("deposit-quick")->Children())
            texts.push_back(chip->Q<Platform::Ui::Label>()->Text());
        return texts;
    }
    [[nodiscard]] std::size_t Toasts(std::string_view title) const
    {
        std::size_t n = 0;
        // Counting by title lets a test prove "exactly once" even when other toasts were shown in
        // between.
        for (const auto& t : shell->Toasts)
            n += t.Title == title ? 1 : 0;
        return n;
    }
};

TEST_F(DepositFlowTest, QuickAmountsAreMultiplesOfTheMinimumUpToTheMaximum)
{
    OpenUpi();
    // The minimum of 500 times 1, 2, 5 and 10; the last, 5,000, equals the maximum and is still
    // offered.
    EXPECT_EQ(QuickTexts(), (std::vector<std::string>{"\u20B9500.00", "\u20B91,000.00", "\u20B92,500.00",
                                                      "\u20B95,000.00"}));
    EXPECT_EQ(Text("hint-deposit-amount"), "Between \u20B9500.00 and \u20B95,000.00.");
    EXPECT_TRUE(Get("deposit-methods")->Children()[0]->HasClass("is-selected"));

    // The second rail stops at 900: only its minimum fits.
    Click(*Get("deposit-methods")->Children()[1]);
    // Twice the minimum is 1,000, which is over this rail's 900, so one chip is left.
    EXPECT_EQ(QuickTexts(), (std::vector<std::string>{"\u20B9500.00"}));
    EXPECT_TRUE(Get("deposit-methods")->Children()[1]->HasClass("is-selected"));
    EXPECT_FALSE(Get("deposit-methods")->Children()[0]->HasClass("is-selected"));

    // A chip writes its amount and marks itself alone.
    haptics.clear();
    Click(*Get("deposit-quick")->Children()[0]);
    // The chip reads "₹500.00", but the box gets the bare number without the sign or trailing
    // zeros.
    EXPECT_EQ(tab->Deposit().Amount().Text(), "500");
    EXPECT_TRUE(Get("deposit-quick")->Children()[0]->HasClass("is-selected"));
    EXPECT_EQ(haptics.size(), 1U);
}

TEST_F(DepositFlowTest, RailsThatAllRefuseShowEveryRowDisabledAndNoWayToContinue)
{
    // The last argument marks the rail as not accepting deposits, though its limits are ordinary
    // ones.
    Open({Method("upi", "UPI", "100.0000", "1000.0000", "INR", false),
          Method("bank", "Bank", "100.0000", "1000.0000", "INR", false)});
    const auto rows = Get("deposit-methods")->Children();
    ASSERT_EQ(rows.size(), 2U);
    for (const auto& row : rows) {
        EXPECT_TRUE(row->HasClass("is-unavailable"));
        EXPECT_FALSE(row->EnabledSelf());
        // The label that otherwise holds the limits carries the refusal, so the row needs no
        // element of its own for it.
        EXPECT_EQ(row->Q<Platform::Ui::Label>(std::string_view{}, "wallet__method-limits")->Text(),
                  "Not accepting deposits right now");
    }
    // The notice depends on there being a usable rail, not on the list being empty: it shows here
    // above two disabled rows.
    EXPECT_TRUE(Has("deposit-methods-empty", "is-visible"));
    EXPECT_TRUE(Get("deposit-quick")->Children().empty());
    EXPECT_FALSE(Get("deposit-submit")->EnabledSelf());
}

struct AmountRow
{
    const char* Why;
    const char* Typed;
    const char* Error;
    // Whether the create call is expected, and with it the pay stage.
    bool Sent;
};

class DepositAmountTest : public DepositFlowTest, public ::testing::WithParamInterface<AmountRow>
{
};

TEST_P(DepositAmountTest, TheAmountIsCheckedAgainstTheRailBeforeAnythingIsSent)
{
    OpenUpi();
    // Routed for the refused rows too, so that an amount sent by mistake would succeed and fail
    // both checks below.
    Route("POST /deposits", 201, Created("upi", "pending", "upi://pay?pa=z@dev"));
    // Skips the input's filter, which would turn "5,00" into "5.00" and make the unparsable row a
    // different case.
    Get<Platform::Ui::TextField>("input-deposit-amount")->SetValueWithoutNotify(GetParam().Typed);
    Click("deposit-submit");
    Settle();
    EXPECT_EQ(Text("error-deposit-amount"), GetParam().Error);
    // The rails were loaded from "/deposits/methods" by now, and that request does not count here,
    // so 0 means that the create call was not made.
    EXPECT_EQ(Asked("/deposits"), GetParam().Sent ? 1U : 0U);
    EXPECT_EQ(tab->Deposit().InPayStage(), GetParam().Sent);
}

// Both limits are inclusive. 499.9999 is one step of the fourth decimal below the minimum, so a
// comparison on two decimals would let it through as 500.00.
INSTANTIATE_TEST_SUITE_P(
    Amounts, DepositAmountTest,
    ::testing::Values(AmountRow{"blank", "", "Enter an amount.", false},
                      AmountRow{"unparsable", "5,00", "Enter an amount.", false},
                      AmountRow{"one_unit_below_the_minimum", "499.9999",
                                "The minimum for this method is \u20B9500.00.", false},
                      AmountRow{"above_the_maximum", "5000.01",
                                "The most you can deposit this way right now is \u20B95,000.00.", false},
                      AmountRow{"exactly_the_minimum", "500", "", true},
                      AmountRow{"exactly_the_maximum", "5000", "", true}),
    TestNames::From(&AmountRow::Why));

TEST_F(DepositFlowTest, ReturnSubmitsOnceAndASecondPressWhileOpeningIsIgnored)
{
    OpenUpi();
    // Holding the create call keeps it open while the second Return arrives; with an immediate
    // answer the second press would test something else.
    transport->HoldRequestsTo("/deposits");
    Type("input-deposit-amount", "600");
    auto* input = Get<Platform::Ui::TextField>("input-deposit-amount");
    for (int i = 0; i < 2; ++i) {
        Platform::Ui::KeyDownEvent enter;
        enter.Key = Platform::Ui::KeyCode::Return;
        input->SendEvent(enter);
    }
    EXPECT_EQ(Asked("/deposits"), 1U);
    EXPECT_EQ(Text("deposit-submit-label"), "Opening");
    EXPECT_TRUE(Has("deposit-submit", "is-loading"));
    // Index 0 is the one held create call. A refusal is used so that the panel stays on this stage
    // and the button can be seen to come back.
    transport->Release(0, Platform::Net::HttpResult::Answered(
                              400, R"({"error":"validation_error","message":"Not today."})"));
    Settle();
    EXPECT_EQ(Text("deposit-submit-label"), "Continue");
    // For this error the server's own message is shown under the amount.
    EXPECT_EQ(Text("error-deposit-amount"), "Not today.");
    EXPECT_FALSE(tab->Deposit().InPayStage());
}

TEST_F(DepositFlowTest, NoMethodShowsTheServersWordsAndReloadsTheRails)
{
    OpenUpi();
    // Opening the tab has already loaded the rails, so the reload is measured against this count.
    const std::size_t loads = Asked("/deposits/methods?currency=INR");
    Route("POST /deposits", 409, R"({"error":"no_method","message":"That rail just closed."})");
    // The new list lacks the selected UPI rail, so the selection has to move to Bank, which proves
    // that the reloaded list was applied and not just fetched.
    Route("GET /deposits/methods?currency=INR", 200,
          Methods({Method("bank", "Bank", "500.0000", "900.0000", "INR")}));
    Type("input-deposit-amount", "600");
    Click("deposit-submit");
    Settle();
    EXPECT_EQ(Asked("/deposits/methods?currency=INR"), loads + 1);
    // Stops the test before the empty optional would be read on the next line.
    ASSERT_TRUE(tab->Deposit().Rail().has_value());
    EXPECT_EQ(tab->Deposit().Rail()->Kind, Models::PaymentMethodKind::Bank);
}

TEST_F(DepositFlowTest, AFailedLoadEmptiesTheRowsAndRetryLoadsAgain)
{
    Route("GET /wallet/balance", 200, Wallet("1000.0000", "INR", {Account("INR", "1000.0000")}));
    // Open cannot be used here, because it routes a successful answer for the rails.
    Route("GET /deposits/methods?currency=INR", 503,
          R"({"error":"payments_unavailable","message":"Rails are down."})");
    SignIn();
    OpenTab();
    EXPECT_TRUE(Get("deposit-methods")->Children().empty());
    EXPECT_TRUE(Has("deposit-methods-empty", "is-visible"));
    EXPECT_TRUE(Has("deposit-banner", "is-visible"));
    EXPECT_EQ(Text("deposit-banner-text"), "Rails are down.");
    // The route is replaced before the retry, so the second load is the one that succeeds.
    Route("GET /deposits/methods?currency=INR", 200,
          Methods({Method("upi", "UPI", "100.0000", "900.0000", "INR")}));
    Click("deposit-methods-retry");
    Settle();
    EXPECT_EQ(Get("deposit-methods")->Children().size(), 1U);
    EXPECT_FALSE(Has("deposit-methods-empty", "is-visible"));
}

TEST_F(DepositFlowTest, AUpiDepositShowsItsCodeTheAppButtonAndTheReferenceForm)
{
    OpenUpi();
    CreateUpi();
    EXPECT_TRUE(Has("deposit-pay", "is-active"));
    EXPECT_FALSE(Has("deposit-choose", "is-active"));
    EXPECT_EQ(Text("deposit-pay-amount"), "\u20B9500.00");
    EXPECT_EQ(Text("deposit-payee"), "Paying Zorvan Gaming");
    EXPECT_EQ(Text("deposit-reference"), "DEP00000042");
    EXPECT_EQ(Text("deposit-status-label"), "Awaiting payment");
    // The payload was turned into a code, not merely shown as a frame.
    ASSERT_TRUE(tab->Deposit().Qr().Code().has_value());
    EXPECT_FALSE(Has("deposit-qr-frame", "is-hidden"));
    EXPECT_FALSE(Has("deposit-open-app", "is-hidden"));
    EXPECT_FALSE(Has("deposit-refresh", "is-hidden"));
    // Some parts are shown by "is-visible" and others are hidden by "is-hidden". Ask each element
    // about the class it uses, since a check for the other one would say nothing.
    EXPECT_TRUE(Has("deposit-utr", "is-visible"));
    // The answer's address is empty, so there is nothing to copy or show.
    EXPECT_TRUE(Has("deposit-address-row", "is-hidden"));
    EXPECT_TRUE(tab->Deposit().IsWatching());
}

TEST_F(DepositFlowTest, ABankDepositWithoutACodeSaysSoAndShowsTheAccount)
{
    Open({Method("bank", "Bank", "500.0000", "9000.0000", "INR")});
    // The payload is empty and the address is filled, the reverse of the UPI case.
    Route("POST /deposits", 201, Created("bank", "pending", "", "001234567890"));
    Type("input-deposit-amount", "500");
    Click("deposit-submit");
    Settle();
    EXPECT_TRUE(Has("deposit-qr-frame", "is-hidden"));
    EXPECT_TRUE(Has("deposit-qr-missing", "is-visible"));
    EXPECT_EQ(Text("deposit-qr-missing-text"),
              "This method has no scannable code \u2014 use the account details below.");
    EXPECT_EQ(Text("deposit-address-label"), "Account");
    // The account number is handled as text, so its leading zeros survive.
    EXPECT_EQ(Text("deposit-address"), "001234567890");
    EXPECT_TRUE(Has("deposit-open-app", "is-hidden"));
}

TEST_F(DepositFlowTest, TheReferenceIsStrippedCheckedThenFiled)
{
    OpenUpi();
    CreateUpi();
    // Six characters, of which five are letters or digits. The symbol is reported first; had the
    // dash been stripped as blanks are, the complaint would have been about the length.
    Type("input-utr", "ab12-3");
    Click("deposit-utr-submit");
    EXPECT_EQ(Text("error-utr"), "Letters and digits only \u2014 no symbols.");
    // Five characters, one short of the minimum of six.
    Type("input-utr", "ab12c");
    Click("deposit-utr-submit");
    EXPECT_EQ(Text("error-utr"), "A reference is at least 6 letters or digits.");
    // Blanks are stripped before the checks, so this counts as empty and not as symbols.
    Type("input-utr", "   ");
    Click("deposit-utr-submit");
    EXPECT_EQ(Text("error-utr"), "Enter the reference from your payment.");
    EXPECT_EQ(Asked("/utr"), 0U);

    // The answer carries the claimed reference, and the filed line below shows it in place of the
    // form.
    Route("POST /deposits/42/utr", 200, View("pending", "upi://pay?pa=z@dev", "432156789012"));
    Type("input-utr", "4321 5678 9012");
    Click("deposit-utr-submit");
    Settle();
    ASSERT_EQ(Asked("/deposits/42/utr"), 1U);
    // The blanks of "4321 5678 9012" are gone from what is sent. This reads the last request made,
    // so the filing must not be followed by another one while the frames settle.
    EXPECT_NE(transport->Requests().back().Body.find("\"utr\":\"432156789012\""), std::string::npos);
    EXPECT_FALSE(Has("deposit-utr", "is-visible"));
    EXPECT_TRUE(Has("deposit-utr-filed", "is-visible"));
    EXPECT_EQ(Text("deposit-utr-filed-text"), "Reference 432156789012 is with our team");
    EXPECT_EQ(Toasts("Reference received"), 1U);
    // A filed reference is not a payment, so the panel goes on asking for the credit.
    EXPECT_TRUE(tab->Deposit().IsWatching());
}

TEST_F(DepositFlowTest, ACreditSeenByTheWatchAndAManualCheckIsAnnouncedOnce)
{
    OpenUpi();
    CreateUpi();
    // Routed after the deposit was created, so the panel first stands at "pending" and then meets
    // the credit.
    Route("GET /deposits/42", 200, View("credited"));
    Route("GET /wallet/balance", 200, Wallet("1500.0000", "INR", {Account("INR", "1500.0000")}));
    Click("deposit-refresh");
    Settle();
    // 6.1 seconds are enough for a poll of the watch to fall due, as the test of leaving the stage
    // relies on too. A second sighting of the credit would then show up as a second toast.
    Run(6100);
    Settle();
    EXPECT_EQ(Toasts("Deposit added"), 1U);
    EXPECT_EQ(shell->Toasts.back().Body, "\u20B9500.00 is in your balance.");
    EXPECT_EQ(Text("deposit-status-label"), "Added to your balance");
    EXPECT_TRUE(Has("deposit-status", "is-good"));
    EXPECT_TRUE(Has("deposit-refresh", "is-hidden"));
    // The balance of 1,000 plus the 500 deposited, taken from the new wallet answer, so the credit
    // also refreshed the balance.
    EXPECT_EQ(Text("balance-amount"), "\u20B91,500.00");
}

TEST_F(DepositFlowTest, AnExpiredAnswerStopsTheWatchAndWithdrawsTheCode)
{
    OpenUpi();
    CreateUpi();
    // The expired view comes with an empty payload, so the code has to go along with the status.
    Route("GET /deposits/42", 200, View("expired", ""));
    Click("deposit-refresh");
    Settle();
    EXPECT_FALSE(tab->Deposit().IsWatching());
    EXPECT_TRUE(Has("deposit-status", "is-dead"));
    EXPECT_TRUE(Has("deposit-qr-missing", "is-visible"));
    // The same label as for a rail without a code, with a different reason: here the status
    // explains the missing code.
    EXPECT_EQ(Text("deposit-qr-missing-text"),
              "This deposit can no longer be paid, so its payment code has been withdrawn.");
    EXPECT_TRUE(Has("deposit-countdown", "is-hidden"));
}

TEST_F(DepositFlowTest, LeavingThePayStageDropsAPollStillOnItsWay)
{
    OpenUpi();
    CreateUpi();
    // Held after the deposit exists, so that the poll is what gets caught.
    transport->HoldRequestsTo("/deposits/42");
    Run(6100);
    ASSERT_EQ(transport->HeldCount(), 1U);
    Click("deposit-done");
    Settle();
    // The request itself is aborted, so no late answer can touch a deposit the player has left.
    EXPECT_TRUE(transport->HeldAborted(0));
    EXPECT_FALSE(tab->Deposit().InPayStage());
    EXPECT_TRUE(Has("deposit-choose", "is-active"));
    EXPECT_FALSE(tab->Deposit().Qr().Code().has_value());
    // The form starts blank again, so the old amount cannot be submitted a second time by
    // accident.
    EXPECT_EQ(tab->Deposit().Amount().Text(), "");
}

TEST_F(DepositFlowTest, ASessionChangeClearsTheShownDepositAndItsForm)
{
    OpenUpi();
    CreateUpi();
    // A half-finished reference, to show that unsent text is cleared as well.
    Type("input-utr", "ABC123456");
    // The tokens go first, so the tab finds no session when it is told of the change.
    Root().Tokens()->Clear();
    tab->OnSessionChanged(false);
    Settle();
    EXPECT_FALSE(tab->Deposit().InPayStage());
    EXPECT_FALSE(tab->Deposit().IsWatching());
    EXPECT_EQ(Get<Platform::Ui::TextField>("input-utr")->Value(), "");
    // The labels are emptied, not just hidden with the stage, so the next player cannot meet the
    // last one's payment details.
    for (const char* label :
         {"deposit-reference", "deposit-pay-amount", "deposit-payee", "deposit-status-label"})
        EXPECT_EQ(Text(label), "") << label;
    EXPECT_TRUE(Has("deposit-choose", "is-active"));
    EXPECT_FALSE(tab->Deposit().Qr().Code().has_value());
}

TEST_F(DepositFlowTest, TheCountdownRunsEachSecondAndHidesOnceTheTimeIsUp)
{
    // The deposit expires at 07:00:00, so 2.5 seconds are left. Whole seconds are shown rounded
    // down: 2.5 gives 00:02, and after one second 1.5 gives 00:01. The half second keeps each
    // reading away from the edge of a second.
    clock.SetUtcNow(Platform::DateTime(2026, 12, 28, 6, 59, 57, 500));
    OpenUpi();
    CreateUpi();
    EXPECT_EQ(Text("deposit-countdown"), "00:02");
    Run(1000);
    EXPECT_EQ(Text("deposit-countdown"), "00:01");
    Run(2000);
    // Two more seconds put the clock half a second past the expiry.
    EXPECT_TRUE(Has("deposit-countdown", "is-hidden"));
    // Running out of time here hides the countdown and no more; the status changes when the server
    // says so, since a payment may still be on its way.
    EXPECT_EQ(Text("deposit-status-label"), "Awaiting payment");
}

} // namespace
} // namespace Casino::Wallet
