// The withdraw panel in the tab: the rails and form of each currency, the quick shares, the
// checks made before anything is sent, where each refusal is shown, the result stage with its
// re-check, and that nothing of one account or one currency is shown for the next.
#include "WalletTabTestKit.h"

#include "App/Auth/FormField.h"
#include "Platform/Ui/Style/InlineStyle.h"
#include "Wallet/AmountInput.h"
#include "Wallet/WalletPanel.h"
#include "Wallet/WithdrawFlow.h"
#include "Wallet/WithdrawRules.h"

#include "../TestNames.h"

#include <gtest/gtest.h>

namespace Casino::Wallet {
namespace {

using Models::DestinationKind;
using Testing::Account;
using Testing::Wallet;

std::string Requested(std::string_view status = "requested", std::string_view currency = "INR",
                      std::string_view balance = "800.0000")
{
    return R"({"withdrawalId":31,"status":")" + std::string(status) + R"(","currency":")" +
           std::string(currency) +
           R"(","amount":"200.0000","fee":"2.0000","netAmount":"198.0000","balance":")" +
           std::string(balance) + R"("})";
}

std::string View(std::string_view status)
{
    return R"({"withdrawalId":31,"currency":"INR","amount":"200.0000","fee":"2.0000","netAmount":"198.0000",)"
           R"("status":")" +
           std::string(status) +
           R"(","destination":{"kind":"upi","vpa":"ravi@okaxis"},"createdAt":"2026-12-28T07:00:00Z"})";
}

class WithdrawFlowTest : public Testing::WalletTabWorld
{
protected:
    void Open(std::string_view currency = "INR", std::string_view balance = "1000.0000",
              std::vector<std::string> accounts = {})
    {
        if (accounts.empty()) accounts.push_back(Account(currency, balance));
        Route("GET /wallet/balance", 200, Wallet(balance, currency, accounts));
        Route("GET /deposits/methods?currency=" + std::string(currency), 200, Testing::Methods({}));
        SignIn();
        OpenTab();
        tab->Select(WalletPanel::Withdraw);
        Settle();
    }
    WithdrawFlow& Flow() { return tab->Withdraw(); }
    [[nodiscard]] std::vector<std::string> Labels(std::string_view container)
    {
        std::vector<std::string> texts;
        for (const auto& chip : Get(container)->Children())
            texts.push_back(chip->Q<Platform::Ui::Label>()->Text());
        return texts;
    }
    [[nodiscard]] bool Shown(std::string_view field)
    {
        return !Get(std::string("field-") + std::string(field))
                    ->Style()
                    .Has(Platform::Ui::PropertyId::Display);
    }
    // A valid UPI request of 200, sent.
    void RequestUpi(std::string answer = Requested())
    {
        Route("POST /withdrawals", 201, std::move(answer));
        Type("input-withdraw-amount", "200");
        Type("input-vpa", "ravi@okaxis");
        Click("withdraw-submit");
        Settle();
    }
    [[nodiscard]] std::string SentBody() const
    {
        for (auto it = transport->Requests().rbegin(); it != transport->Requests().rend(); ++it)
            if (it->Url.ends_with("/withdrawals") && it->Method == "POST") return it->Body;
        return {};
    }
};

TEST_F(WithdrawFlowTest, RailsFollowTheWalletCurrencyAndKeepTheChoiceOnlyWhereItIsOffered)
{
    Open("INR", "1000.0000",
         {Account("INR", "1000.0000"), Account("EUR", "40.0000"), Account("USD", "10.0000")});
    EXPECT_EQ(Labels("withdraw-kinds"), (std::vector<std::string>{"UPI", "Bank", "Crypto"}));
    EXPECT_EQ(Flow().Kind(), DestinationKind::Upi);
    Click(*Get("withdraw-kinds")->Children()[1]);
    ASSERT_EQ(Flow().Kind(), DestinationKind::Bank);
    EXPECT_TRUE(Get("withdraw-kinds")->Children()[1]->HasClass("is-selected"));
    EXPECT_TRUE(Get("withdraw-kinds")->Children()[2]->HasClass("is-last"));

    // Euros: the rails change as soon as the chip is tapped, before its balance lands.
    Route("GET /wallet/balance?currency=EUR", 200,
          Wallet("40.0000", "EUR", {Account("INR", "1000.0000"), Account("EUR", "40.0000")}));
    transport->HoldRequestsTo("currency=EUR");
    Click(*Chips()[1]);
    EXPECT_EQ(Labels("withdraw-kinds"), (std::vector<std::string>{"SEPA", "SWIFT", "Crypto"}));
    EXPECT_EQ(Flow().Kind(), DestinationKind::Sepa);
    // The rupee balance is no share of a euro account.
    EXPECT_TRUE(Get("withdraw-quick")->Children().empty());
    transport->Release(
        0, Platform::Net::HttpResult::Answered(
               200, Wallet("40.0000", "EUR", {Account("INR", "1000.0000"), Account("EUR", "40.0000")})));
    Settle();
    EXPECT_EQ(Labels("withdraw-quick"), (std::vector<std::string>{"25%", "50%", "All"}));
    Click(*Get("withdraw-quick")->Children()[1]);
    EXPECT_EQ(Flow().Amount().Text(), "20");

    // Back to rupees: SEPA is not offered there, so the first rail is chosen.
    transport->HoldRequestsTo("never");
    Route("GET /wallet/balance?currency=INR", 200,
          Wallet("1000.0000", "INR", {Account("INR", "1000.0000"), Account("EUR", "40.0000")}));
    Click(*Chips()[0]);
    Settle();
    EXPECT_EQ(Flow().Kind(), DestinationKind::Upi);
    EXPECT_EQ(Flow().Amount().Text(), "");
}

TEST_F(WithdrawFlowTest, QuickSharesAreSkippedWhenTheyRoundToNothingButAllStaysLast)
{
    Open("INR", "0.0001");
    const auto chips = Get("withdraw-quick")->Children();
    ASSERT_EQ(chips.size(), 1U);
    EXPECT_EQ(chips[0]->Q<Platform::Ui::Label>()->Text(), "All");
    EXPECT_TRUE(chips[0]->HasClass("is-last"));
    haptics.clear();
    Click(*chips[0]);
    EXPECT_EQ(Flow().Amount().Text(), "0.0001");
    EXPECT_EQ(haptics.size(), 1U);
}

TEST_F(WithdrawFlowTest, ANothingBalanceOffersNoShares)
{
    Open("INR", "0.0000");
    EXPECT_TRUE(Get("withdraw-quick")->Children().empty());
}

struct StageRow
{
    const char* Why;
    DestinationKind Kind;
    std::vector<std::string_view> Fields;
    bool AccountType;
    bool PixType;
};

class WithdrawStageTest : public WithdrawFlowTest, public ::testing::WithParamInterface<StageRow>
{
};

TEST_P(WithdrawStageTest, EachRailShowsOnlyItsFieldsAndHidingClearsTheirErrors)
{
    Open("GBP", "100.0000");
    // An error left on every field by an earlier rail goes once the field is hidden.
    for (const std::string_view name : WithdrawRules::FieldNames)
        Flow().Field(name)->SetError("stale");
    Flow().SelectKind(GetParam().Kind);
    for (const std::string_view name : WithdrawRules::FieldNames) {
        const bool wanted =
            std::find(GetParam().Fields.begin(), GetParam().Fields.end(), name) != GetParam().Fields.end();
        EXPECT_EQ(Shown(name), wanted) << name;
        if (!wanted) {
            EXPECT_FALSE(Flow().Field(name)->HasError()) << name;
        }
    }
    EXPECT_EQ(Has("withdraw-accttype-wrap", "is-hidden"), !GetParam().AccountType);
    EXPECT_EQ(Has("withdraw-pixtype-wrap", "is-hidden"), !GetParam().PixType);
}

INSTANTIATE_TEST_SUITE_P(
    Rails, WithdrawStageTest,
    ::testing::Values(
        StageRow{"upi", DestinationKind::Upi, {"vpa", "vpaname"}, false, false},
        StageRow{"bank", DestinationKind::Bank, {"account", "ifsc", "holder"}, false, false},
        StageRow{"sepa", DestinationKind::Sepa, {"iban", "bic", "holder"}, false, false},
        StageRow{"ach", DestinationKind::Ach, {"routing", "account", "holder"}, true, false},
        StageRow{"pix", DestinationKind::Pix, {"pixkey", "holder"}, false, true},
        StageRow{"interac", DestinationKind::Interac, {"wemail", "holder"}, false, false},
        StageRow{"swift", DestinationKind::Swift, {"bic", "swiftaccount", "country", "holder"}, false, false},
        StageRow{"crypto", DestinationKind::Crypto, {"network", "address"}, false, false}),
    TestNames::From(&StageRow::Why));

TEST_F(WithdrawFlowTest, TheAmountIsCheckedFirstThenTheDestinationAndNothingIsSentUntilBothPass)
{
    Open();
    Type("input-vpa", "no-at-sign");
    Click("withdraw-submit");
    EXPECT_EQ(Text("error-withdraw-amount"), "Enter an amount.");
    EXPECT_FALSE(Flow().Field("vpa")->HasError());

    Type("input-withdraw-amount", "0");
    Click("withdraw-submit");
    EXPECT_EQ(Text("error-withdraw-amount"), "Enter an amount greater than zero.");

    Type("input-withdraw-amount", "200");
    Click("withdraw-submit");
    EXPECT_EQ(Text("error-withdraw-amount"), "");
    EXPECT_EQ(Text("error-vpa"), "Enter a UPI ID like name@bank.");
    EXPECT_FALSE(Has("withdraw-banner", "is-visible"));
    EXPECT_EQ(Asked("/withdrawals"), 0U);
}

TEST_F(WithdrawFlowTest, AnAchPayoutCarriesTheChosenAccountTypeAndAPixKeyTypeRewritesItsHint)
{
    Open("USD", "500.0000");
    Flow().SelectKind(DestinationKind::Ach);
    Click(*Get("withdraw-accttype")->Children()[1]);
    EXPECT_TRUE(Get("withdraw-accttype")->Children()[1]->HasClass("is-selected"));
    EXPECT_FALSE(Get("withdraw-accttype")->Children()[0]->HasClass("is-selected"));
    Route("POST /withdrawals", 201, Requested("requested", "USD", "300.0000"));
    Type("input-withdraw-amount", "200");
    Type("input-routing", "021000021");
    Type("input-account", "12345678");
    Type("input-holder", "  Sam Lee  ");
    Click("withdraw-submit");
    Settle();
    EXPECT_NE(SentBody().find(
                  R"("destination":{"kind":"ach","routingNumber":"021000021","accountNumber":"12345678",)"
                  R"("accountType":"savings","name":"Sam Lee"})"),
              std::string::npos)
        << SentBody();

    Flow().BackToForm();
    Flow().SelectKind(DestinationKind::Pix);
    EXPECT_EQ(Text("placeholder-pixkey"), "000.000.000-00");
    Flow().Field("pixkey")->SetError("old");
    Click(*Get("withdraw-pixtype")->Children()[2]);
    EXPECT_EQ(Text("placeholder-pixkey"), "+55 11 98765 4321");
    EXPECT_FALSE(Flow().Field("pixkey")->HasError());
}

struct RefusalRow
{
    const char* Why;
    int64_t Status;
    const char* Body;
    bool ToAmount;
};

class WithdrawRefusalTest : public WithdrawFlowTest, public ::testing::WithParamInterface<RefusalRow>
{
};

TEST_P(WithdrawRefusalTest, EachRefusalIsShownWhereThePlayerCanActOnIt)
{
    Open();
    Route("POST /withdrawals", GetParam().Status, GetParam().Body);
    Type("input-withdraw-amount", "200");
    Type("input-vpa", "ravi@okaxis");
    Click("withdraw-submit");
    Settle();
    const std::string message = Net::JsonValue::Parse(GetParam().Body)["message"].AsString("");
    EXPECT_EQ(Text("error-withdraw-amount"), GetParam().ToAmount ? message : "");
    EXPECT_EQ(Has("withdraw-banner", "is-visible"), !GetParam().ToAmount);
    if (!GetParam().ToAmount) {
        EXPECT_EQ(Text("withdraw-banner-text"), message);
    }
    EXPECT_FALSE(Flow().InResultStage());
    EXPECT_EQ(Text("withdraw-submit-label"), "Request payout");
    // The form keeps what was typed.
    EXPECT_EQ(Flow().Field("vpa")->Value(), "ravi@okaxis");
}

INSTANTIATE_TEST_SUITE_P(
    Refusals, WithdrawRefusalTest,
    ::testing::Values(
        RefusalRow{"not_enough_money", 402,
                   R"({"error":"insufficient_funds","message":"Not enough balance."})", true},
        RefusalRow{"outside_the_limits", 400,
                   R"({"error":"invalid_amount","message":"Payouts are from 100.0000."})", true},
        RefusalRow{"an_amount_code_about_the_destination", 400,
                   R"({"error":"invalid_amount","message":"The destination cannot take this amount."})",
                   false},
        RefusalRow{"any_other_validation", 400, R"({"error":"validation_error","message":"Check the form."})",
                   false},
        RefusalRow{"a_refusal_of_another_kind", 409,
                   R"({"error":"invalid_state","message":"Payouts are paused."})", false}),
    TestNames::From(&RefusalRow::Why));

TEST_F(WithdrawFlowTest, ARequestShowsItsFiguresPulsesWhileOpenAndARejectionReReadsTheBalance)
{
    Open();
    transport->HoldRequestsTo("/withdrawals");
    Route("POST /withdrawals", 201, Requested());
    Type("input-withdraw-amount", "200");
    Type("input-vpa", "ravi@okaxis");
    Click("withdraw-submit");
    Click("withdraw-submit");
    EXPECT_EQ(Asked("/withdrawals"), 1U);
    EXPECT_EQ(Text("withdraw-submit-label"), "Requesting");
    EXPECT_FALSE(Get<Platform::Ui::TextField>("input-vpa")->EnabledSelf());
    haptics.clear();
    transport->Release(0, Platform::Net::HttpResult::Answered(201, Requested()));
    transport->HoldRequestsTo("never");
    Settle();

    ASSERT_TRUE(Flow().InResultStage());
    EXPECT_TRUE(Has("withdraw-result", "is-active"));
    EXPECT_FALSE(Has("withdraw-form", "is-active"));
    EXPECT_EQ(Text("withdraw-result-amount"), "\u20B9200.00");
    EXPECT_EQ(Text("withdraw-fee"), "\u20B92.00");
    EXPECT_EQ(Text("withdraw-net"), "\u20B9198.00");
    EXPECT_EQ(Text("withdraw-id"), "#31");
    EXPECT_EQ(Text("withdraw-status-label"), "Awaiting review");
    EXPECT_FALSE(Has("withdraw-refresh", "is-hidden"));
    EXPECT_TRUE(Flow().IsPulsing());
    EXPECT_EQ(haptics.size(), 1U);
    // The balance the answer carried is the card's and the shares follow it.
    EXPECT_EQ(Text("balance-amount"), "\u20B9800.00");
    EXPECT_TRUE(Get<Platform::Ui::TextField>("input-vpa")->EnabledSelf());

    Route("GET /withdrawals/31", 200, View("rejected"));
    Route("GET /wallet/balance", 200, Wallet("1000.0000", "INR", {Account("INR", "1000.0000")}));
    const std::size_t reads = Asked("/wallet/balance");
    Click("withdraw-refresh");
    Settle();
    EXPECT_EQ(Text("withdraw-status-label"), "Rejected, money returned");
    EXPECT_TRUE(Has("withdraw-status", "is-bad"));
    EXPECT_TRUE(Has("withdraw-refresh", "is-hidden"));
    EXPECT_FALSE(Has("withdraw-refresh", "is-loading"));
    EXPECT_FALSE(Flow().IsPulsing());
    EXPECT_EQ(Asked("/wallet/balance"), reads + 1);
    EXPECT_EQ(Text("balance-amount"), "\u20B91,000.00");

    Click("withdraw-done");
    EXPECT_FALSE(Flow().InResultStage());
    EXPECT_TRUE(Has("withdraw-form", "is-active"));
    EXPECT_EQ(Flow().Amount().Text(), "");
    EXPECT_EQ(Flow().Field("vpa")->Value(), "ravi@okaxis");
}

TEST_F(WithdrawFlowTest, APayoutMovesItsAccountChipWithTheCard)
{
    Open("INR", "1000.0000", {Account("INR", "1000.0000"), Account("EUR", "40.0000")});
    RequestUpi();
    ASSERT_EQ(Chips().size(), 2U);
    const auto amountOf = [](Platform::Ui::Element* chip) {
        return chip->Q<Platform::Ui::Label>(std::string_view{}, "wallet__currency-amount")->Text();
    };
    EXPECT_EQ(Text("balance-amount"), "\u20B9800.00");
    EXPECT_EQ(amountOf(Chips()[0]), "\u20B9800.00");
    EXPECT_EQ(amountOf(Chips()[1]), "\u20AC40.00");
}

TEST_F(WithdrawFlowTest, AFailedReCheckSaysSoInAToastAndKeepsTheStatus)
{
    Open();
    RequestUpi();
    Route("GET /withdrawals/31", 503, R"({"error":"internal_error","message":"Try again soon."})");
    Click("withdraw-refresh");
    Settle();
    ASSERT_FALSE(shell->Toasts.empty());
    EXPECT_EQ(shell->Toasts.back().Title, "Could not check");
    EXPECT_EQ(Text("withdraw-status-label"), "Awaiting review");
    EXPECT_FALSE(Has("withdraw-refresh", "is-loading"));
}

TEST_F(WithdrawFlowTest, AReCheckThatLandsAfterDoneNeverPaintsTheNextRequest)
{
    Open();
    RequestUpi();
    transport->HoldRequestsTo("/withdrawals/31");
    Click("withdraw-refresh");
    ASSERT_EQ(transport->HeldCount(), 1U);
    Click("withdraw-done");
    // The next request is a paid one of another id.
    RequestUpi(R"({"withdrawalId":32,"status":"paid","currency":"INR","amount":"150.0000","fee":"1.5000",)"
               R"("netAmount":"148.5000","balance":"650.0000"})");
    ASSERT_EQ(Flow().WithdrawalId(), 32);
    transport->Release(0, Platform::Net::HttpResult::Answered(200, View("requested")));
    Settle();
    ASSERT_FALSE(transport->HeldAborted(0));
    EXPECT_EQ(Text("withdraw-id"), "#32");
    EXPECT_EQ(Text("withdraw-status-label"), "Paid");
    EXPECT_FALSE(Flow().IsPulsing());
}

// The refusal arrives before the balance does; the rails rebuilt for the balance's currency
// must not wipe the reason the player has not read yet.
TEST_F(WithdrawFlowTest, ALateBalanceRebuildingTheRailsKeepsTheNewerRefusalInView)
{
    Route("GET /deposits/methods?currency=INR", 200, Testing::Methods({}));
    Route("POST /withdrawals", 409, R"({"error":"invalid_state","message":"Payouts are paused."})");
    SignIn();
    transport->HoldRequestsTo("/wallet/balance");
    OpenTab();
    tab->Select(WalletPanel::Withdraw);
    Settle();
    ASSERT_EQ(Labels("withdraw-kinds").size(), 8U);
    Type("input-withdraw-amount", "200");
    Type("input-vpa", "ravi@okaxis");
    Click("withdraw-submit");
    Settle();
    ASSERT_TRUE(Has("withdraw-banner", "is-visible"));

    transport->HoldRequestsTo("never");
    transport->Release(0, Platform::Net::HttpResult::Answered(
                              200, Wallet("1000.0000", "INR", {Account("INR", "1000.0000")})));
    Settle();
    EXPECT_EQ(Labels("withdraw-kinds"), (std::vector<std::string>{"UPI", "Bank", "Crypto"}));
    EXPECT_TRUE(Has("withdraw-banner", "is-visible"));
    EXPECT_EQ(Text("withdraw-banner-text"), "Payouts are paused.");
    // The player's own pick of a rail does clear it.
    Click(*Get("withdraw-kinds")->Children()[1]);
    EXPECT_FALSE(Has("withdraw-banner", "is-visible"));
}

// One player fills the form and is mid-request when another signs in on the same phone.
TEST_F(WithdrawFlowTest, TheNextAccountSeesNoFieldStageOrAnswerOfThePreviousOne)
{
    Open();
    Flow().SelectKind(DestinationKind::Bank);
    Type("input-withdraw-amount", "300");
    Type("input-account", "12345678");
    Type("input-ifsc", "HDFC0123456");
    Type("input-holder", "Ravi Kumar");
    transport->HoldRequestsTo("/withdrawals");
    Click("withdraw-submit");
    ASSERT_EQ(Asked("/withdrawals"), 1U);

    Route("GET /wallet/balance", 200, Wallet("70.0000", "EUR", {Account("EUR", "70.0000")}));
    Route("GET /deposits/methods?currency=EUR", 200, Testing::Methods({}));
    SignIn(9);
    tab->OnSessionChanged(true);
    // The old request's answer lands after the switch.
    transport->Release(0,
                       Platform::Net::HttpResult::Answered(201, Requested("requested", "INR", "700.0000")));
    transport->HoldRequestsTo("never");
    Settle();

    EXPECT_FALSE(Flow().InResultStage());
    EXPECT_TRUE(Has("withdraw-form", "is-active"));
    EXPECT_EQ(Text("withdraw-id"), "");
    EXPECT_EQ(Text("withdraw-result-amount"), "");
    EXPECT_EQ(Flow().Amount().Text(), "");
    for (const std::string_view name : WithdrawRules::FieldNames)
        EXPECT_EQ(Flow().Field(name)->Value(), "") << name;
    EXPECT_EQ(Text("withdraw-submit-label"), "Request payout");
    EXPECT_FALSE(Has("withdraw-submit", "is-loading"));
    EXPECT_EQ(Text("balance-amount"), "\u20AC70.00");
    EXPECT_EQ(Labels("withdraw-kinds"), (std::vector<std::string>{"SEPA", "SWIFT", "Crypto"}));
    EXPECT_EQ(Labels("withdraw-quick"), (std::vector<std::string>{"25%", "50%", "All"}));
    Click(*Get("withdraw-quick")->Children()[2]);
    EXPECT_EQ(Flow().Amount().Text(), "70");
}

} // namespace
} // namespace Casino::Wallet
