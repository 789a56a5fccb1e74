/*
 * Checks the balance, statement, deposit and withdrawal calls of ApiClient: the request each
 * sends, the errors raised before sending, and how answers become wallet records. Tests script
 * replies on the transport, run the call on the world's loop and inspect the result. Balance reads
 * are the strict ones: they need a session and fail when the answer holds no usable balance, while
 * the other reads fall back to defaults or an empty list. They can also change the active
 * currency, which lives outside the client, so tests that look at it depend on the reset value INR
 * or set it up again themselves.
 */
#include "EndpointsTestSupport.h"
#include "Models/DepositRecords.h"
#include "Models/WalletRecords.h"
#include "Models/WithdrawalRecords.h"

#include "Models/Money.h"
#include "Models/WalletKinds.h"
#include "Models/WithdrawalDestination.h"
#include "Net/ApiException.h"
#include "Platform/Async/CancellationTokenSource.h"

#include <gtest/gtest.h>

namespace Casino::Net {
namespace {

using Models::Money;
using Models::PaymentMethodKind;
using Models::WithdrawalDestination;
using Testing::Amount;
using Testing::Auth;
using Testing::Discard;

// A wallet read answers with a balance; a call whose answer lacks one fails.
constexpr const char* kWalletAnswer = R"({"balance":"1.0000","currency":"INR"})";

// Empty on purpose: what the tests share, including SignIn, SentBy and ArgumentErrorOf, comes from
// the base.
class WalletEndpoints : public Testing::EndpointTest
{
};

// Balance and wallet rows must name kWalletAnswer, because the default "{}" has no balance and
// would fail the call before its request could be compared. The remaining rows do with "{}".
TEST_F(WalletEndpoints, EachCallSendsItsRequest)
{
    SignIn();
    // Limits are clamped, not refused: a statement takes 1 to 200 (500 becomes 200, 0 becomes 1)
    // and deposit history stops at 100 (250 becomes 100). An empty currency is still sent as
    // "currency=", while a missing one drops the key. Query keys are compared in order, as the
    // whole URL must match.
    const Testing::RequestRow rows[] = {
        {"balance", [](ApiClient& c) { return Discard(c.GetBalanceAsync()); }, "GET", "/wallet/balance", "",
         Auth::Bearer, kWalletAnswer},
        {"wallet", [](ApiClient& c) { return Discard(c.GetWalletAsync()); }, "GET", "/wallet/balance", "",
         Auth::Bearer, kWalletAnswer},
        {"wallet in one currency", [](ApiClient& c) { return Discard(c.GetWalletAsync("USD")); }, "GET",
         "/wallet/balance?currency=USD", "", Auth::Bearer, kWalletAnswer},
        {"wallet with an empty currency still sends the key",
         [](ApiClient& c) { return Discard(c.GetWalletAsync("")); }, "GET", "/wallet/balance?currency=", "",
         Auth::Bearer, kWalletAnswer},
        {"statement defaults", [](ApiClient& c) { return Discard(c.GetStatementAsync()); }, "GET",
         "/wallet/statement?limit=50", "", Auth::Bearer},
        {"statement limit held to 200, cursor and currency in order",
         [](ApiClient& c) { return Discard(c.GetStatementAsync(500, 123, "INR")); }, "GET",
         "/wallet/statement?limit=200&before=123&currency=INR", "", Auth::Bearer},
        {"statement limit 0 sends 1, empty currency sent",
         [](ApiClient& c) { return Discard(c.GetStatementAsync(0, std::nullopt, "")); }, "GET",
         "/wallet/statement?limit=1&currency=", "", Auth::Bearer},
        {"deposit methods without filters", [](ApiClient& c) { return Discard(c.GetDepositMethodsAsync()); },
         "GET", "/deposits/methods", "", Auth::Bearer},
        {"deposit methods by kind, currency and region",
         [](ApiClient& c) {
             // Kind is an enum here and a lower-case word in the query; currency and region are
             // passed on as given.
             return Discard(c.GetDepositMethodsAsync(PaymentMethodKind::Crypto, "USDT", "in"));
         },
         "GET", "/deposits/methods?kind=crypto&currency=USDT&region=in", "", Auth::Bearer},
        {"UPI deposit: empty chain left out",
         [](ApiClient& c) {
             // An empty chain counts as no chain in the body, unlike the empty currency in a
             // wallet query, which keeps its key.
             return Discard(c.CreateDepositAsync(Amount("500"), PaymentMethodKind::Upi, "", "INR"));
         },
         "POST", "/deposits", R"({"amount":"500.0000","kind":"upi","currency":"INR"})", Auth::Bearer},
        {"crypto deposit: chain kept, missing currency left out",
         [](ApiClient& c) {
             // The amount is rounded to four decimals, not cut: 0.123456 becomes "0.1235", where
             // cutting would give "0.1234". With no currency argument the key is absent from the
             // body.
             return Discard(c.CreateDepositAsync(Amount("0.123456"), PaymentMethodKind::Crypto, "TRC20"));
         },
         "POST", "/deposits", R"({"amount":"0.1235","kind":"crypto","chain":"TRC20"})", Auth::Bearer},
        {"claim a UTR", [](ApiClient& c) { return Discard(c.ClaimDepositUtrAsync(77, "UTR123")); }, "POST",
         "/deposits/77/utr", R"({"utr":"UTR123"})", Auth::Bearer},
        {"claim without a UTR sends null",
         [](ApiClient& c) { return Discard(c.ClaimDepositUtrAsync(77, std::nullopt)); }, "POST",
         "/deposits/77/utr", R"({"utr":null})", Auth::Bearer},
        {"one deposit", [](ApiClient& c) { return Discard(c.GetDepositAsync(77)); }, "GET", "/deposits/77",
         "", Auth::Bearer},
        {"deposit history defaults", [](ApiClient& c) { return Discard(c.GetDepositHistoryAsync()); }, "GET",
         "/deposits/history?limit=25", "", Auth::Bearer},
        {"deposit history limit held to 100",
         [](ApiClient& c) { return Discard(c.GetDepositHistoryAsync(250, 9)); }, "GET",
         "/deposits/history?limit=100&before=9", "", Auth::Bearer},
        {"crypto withdrawal without chain",
         [](ApiClient& c) {
             // The empty third argument is the chain; it is left out of the nested destination
             // object just as it is from a deposit.
             return Discard(
                 c.CreateWithdrawalAsync(Amount("25"), WithdrawalDestination::Crypto("tron", "T9", "")));
         },
         "POST", "/withdrawals",
         R"({"amount":"25.0000","destination":{"kind":"crypto","network":"tron","address":"T9"}})",
         Auth::Bearer},
        {"withdrawal with a currency last",
         [](ApiClient& c) {
             // The missing second argument of Upi adds no key to the destination, and the currency
             // follows the destination at the top level of the body.
             return Discard(c.CreateWithdrawalAsync(Amount("25"),
                                                    WithdrawalDestination::Upi("a@b", std::nullopt), "INR"));
         },
         "POST", "/withdrawals",
         R"({"amount":"25.0000","destination":{"kind":"upi","vpa":"a@b"},"currency":"INR"})", Auth::Bearer},
        {"one withdrawal", [](ApiClient& c) { return Discard(c.GetWithdrawalAsync(5)); }, "GET",
         "/withdrawals/5", "", Auth::Bearer},
        {"withdrawal history limit 0 sends 1",
         [](ApiClient& c) { return Discard(c.GetWithdrawalHistoryAsync(0)); }, "GET",
         "/withdrawals/history?limit=1", "", Auth::Bearer},
    };
    // The rows share one client and one transport; SentBy compares the request count before and
    // after each call, so earlier rows do not disturb later ones.
    for (const auto& row : rows)
        ExpectRequest(row);
}

// Both calls read the same route, and the reported path is the bare route: asking for USD does not
// put "?currency=USD" into the error.
TEST_F(WalletEndpoints, BalanceReadsNeedASessionButRaiseNoDemand)
{
    const Testing::EndpointCall calls[] = {
        [](ApiClient& c) { return Discard(c.GetBalanceAsync()); },
        [](ApiClient& c) { return Discard(c.GetWalletAsync("USD")); },
    };
    for (const auto& call : calls) {
        const ApiException error = world.FailureOf(call(*client));
        EXPECT_EQ(error.ErrorCode(), ApiErrorCode::Unauthorized);
        EXPECT_EQ(error.Code(), "unauthorized");
        EXPECT_EQ(error.Status(), 401);
        EXPECT_EQ(error.Message(), "Sign in to play.");
        EXPECT_EQ(error.Path(), "/wallet/balance");
    }
    // The guard stopped both calls before sending, so the 401 above is the client's own and no
    // reply had to be queued.
    EXPECT_EQ(world.Transport->Count(), 0u);
    EXPECT_EQ(signInDemands, 0);
}

// Outside the balance reads, the wallet calls tried here leave it to the server to refuse a
// missing session.
TEST_F(WalletEndpoints, TheOtherCallsGoOutSignedOutWithoutAToken)
{
    const Testing::EndpointCall calls[] = {
        [](ApiClient& c) { return Discard(c.GetStatementAsync()); },
        [](ApiClient& c) { return Discard(c.GetDepositMethodsAsync()); },
        [](ApiClient& c) { return Discard(c.CreateDepositAsync(Amount("1"), PaymentMethodKind::Bank)); },
        [](ApiClient& c) { return Discard(c.GetDepositHistoryAsync()); },
        [](ApiClient& c) { return Discard(c.GetWithdrawalAsync(1)); },
    };
    // SentBy also expects the task to succeed, so this shows that these calls can read "{}"
    // without failing.
    for (const auto& call : calls)
        EXPECT_FALSE(Testing::HeaderOf(SentBy(call), "Authorization").has_value());
}

// The error has to arrive through the task. ArgumentErrorOf receives a finished call, so an
// exception thrown straight out of the call would escape it and fail the test.
TEST_F(WalletEndpoints, ArgumentErrorsFailTheTaskBeforeAnythingIsSent)
{
    // With a session held, a missing one cannot be the reason for the failures below.
    SignIn();
    struct Row
    {
        const char* why;
        Testing::EndpointCall call;
        // The full text of the std::logic_error, compared exactly, including the line break before
        // the actual value.
        std::string message;
    };
    const Row rows[] = {
        {"methods of an Unknown kind",
         [](ApiClient& c) { return Discard(c.GetDepositMethodsAsync(PaymentMethodKind::Unknown)); },
         "Not a payment method kind. (Parameter 'kind')\nActual value was Unknown."},
        {"deposit of an Unknown kind",
         [](ApiClient& c) { return Discard(c.CreateDepositAsync(Amount("1"), PaymentMethodKind::Unknown)); },
         "Not a payment method kind. (Parameter 'kind')\nActual value was Unknown."},
        {"withdrawal without destination",
         [](ApiClient& c) { return Discard(c.CreateWithdrawalAsync(Amount("1"), nullptr)); },
         "Value cannot be null. (Parameter 'destination')"},
    };
    // ArgumentErrorOf also fails the test when the task succeeds or holds an exception of another
    // kind, such as an ApiException that is not a std::logic_error.
    for (const auto& row : rows)
        EXPECT_EQ(ArgumentErrorOf(row.call(*client)), row.message) << row.why;
    // The arguments were refused before a request was made, so no deposit or withdrawal could have
    // been started by a bad call.
    EXPECT_EQ(world.Transport->Count(), 0u);
}

TEST_F(WalletEndpoints, BalanceAdoptsTheAnswersCurrencyBeforeReadingTheBalance)
{
    SignIn();
    world.Transport->ReplyJson(200, R"({"balance":"12.5000","currency":"USD"})");
    // The comparison is between Money values, so the "12.5000" of the answer equals an amount
    // parsed from "12.5".
    EXPECT_EQ(world.Loop.RunUntilComplete(client->GetBalanceAsync()), Amount("12.5"));
    EXPECT_EQ(Models::Currencies::Active(), "USD");

    // An empty answer is no balance, not a zero one, and leaves the currency as it was.
    world.Transport->ReplyJson(204, "");
    EXPECT_EQ(world.FailureOf(client->GetBalanceAsync()).ErrorCode(), ApiErrorCode::MalformedResponse);
    // USD is left over from the first half; INR here would mean that the failed read had reset the
    // currency.
    EXPECT_EQ(Models::Currencies::Active(), "USD");
}

// Falling back to zero would make a broken answer look like an empty wallet, so each of these must
// surface as an error.
TEST_F(WalletEndpoints, ABalanceThatCannotBeOneIsAMalformedAnswerNeverZero)
{
    SignIn();
    // In order: no balance, a null one, two texts that are not numbers, a negative amount, and a
    // twenty-digit amount that is refused as well. The currency is valid throughout, which leaves
    // the balance as the one thing at fault.
    const char* const answers[] = {
        R"({"currency":"INR"})",
        R"({"balance":null,"currency":"INR"})",
        R"({"balance":"NaN","currency":"INR"})",
        R"({"balance":"abc","currency":"INR"})",
        R"({"balance":"-1000.0000","currency":"INR"})",
        R"({"balance":"12345678901234567890","currency":"INR"})",
    };
    for (const char* answer : answers) {
        SCOPED_TRACE(answer);
        world.Transport->ReplyJson(200, answer);
        EXPECT_EQ(world.FailureOf(client->GetBalanceAsync()).ErrorCode(), ApiErrorCode::MalformedResponse);
        // Each read gets its own reply, so the same answer is queued again to put GetWalletAsync
        // through the rule that GetBalanceAsync has just met.
        world.Transport->ReplyJson(200, answer);
        EXPECT_EQ(world.FailureOf(client->GetWalletAsync()).ErrorCode(), ApiErrorCode::MalformedResponse);
    }
}

// A view of one currency must not switch the player's active currency; a read of the wallet as a
// whole may.
TEST_F(WalletEndpoints, TheWalletAdoptsItsCurrencyOnlyWhenNoneWasAsked)
{
    struct Row
    {
        const char* why;
        // Passed straight to GetWalletAsync; nullopt and "" differ in the URL but must have the
        // same effect on the active currency.
        std::optional<std::string> asked;
        std::string activeAfter;
    };
    const Row rows[] = {
        {"one currency's view", "USD", "INR"},
        {"the account's wallet", std::nullopt, "EUR"},
        {"an empty currency counts as none", "", "EUR"},
    };
    SignIn();
    for (const auto& row : rows) {
        // Back to INR before each row, otherwise the EUR adopted by the second row would let the
        // third pass without adopting anything.
        Models::Currencies::ResetForTests();
        // The answer is the same for every row, so only the asked currency can explain a different
        // outcome: asking for USD leaves INR active, while nullopt and "" both give EUR.
        world.Transport->ReplyJson(
            200, R"({"balance":"3.0000","currency":"EUR","accounts":[{"currency":"EUR"}]})");
        const auto wallet = world.Loop.RunUntilComplete(client->GetWalletAsync(row.asked));
        // The record takes its currency from the answer, not from the request: even the row that
        // asked for USD reads EUR.
        EXPECT_EQ(wallet.Currency, "EUR") << row.why;
        EXPECT_EQ(wallet.Accounts.size(), 1u) << row.why;
        EXPECT_EQ(Models::Currencies::Active(), row.activeAfter) << row.why;
    }
}

// Apart from the balance, these records are lenient: missing parts turn into defaults or empty
// lists, so callers have to check for id 0 or Unknown instead of waiting for an exception.
TEST_F(WalletEndpoints, AnswersAreReadByTheWalletRecords)
{
    SignIn();
    // With ids 9 and 4 the oldest is 4. The second entry has no amount, and the statement is still
    // read.
    world.Transport->ReplyJson(200, R"({"currency":"INR","entries":[{"id":9,"amount":"-1.0000"},{"id":4}]})");
    const auto statement = world.Loop.RunUntilComplete(client->GetStatementAsync());
    EXPECT_EQ(statement.OldestId(), std::optional<int64_t>(4));

    world.Transport->ReplyJson(200,
                               R"({"methods":[{"kind":"upi","available":true},null,{"kind":"crypto"}]})");
    const auto methods = world.Loop.RunUntilComplete(client->GetDepositMethodsAsync());
    ASSERT_EQ(methods.size(), 3u) << "a null element gives a method of defaults";
    EXPECT_EQ(methods[0].Kind, PaymentMethodKind::Upi);
    // The null keeps its place in the list, so the positions match those in the answer; its kind
    // is Unknown, which callers have to expect.
    EXPECT_EQ(methods[1].Kind, PaymentMethodKind::Unknown);
    EXPECT_EQ(methods[2].Kind, PaymentMethodKind::Crypto);

    // Here "methods" is an object and not an array, which reads as an empty list and not as a
    // single method or an error.
    world.Transport->ReplyJson(200, R"({"methods":{"kind":"upi"}})");
    EXPECT_TRUE(world.Loop.RunUntilComplete(client->GetDepositMethodsAsync()).empty());

    world.Transport->ReplyJson(200, R"({"depositId":31,"reference":"R-31","status":"pending"})");
    const auto created =
        world.Loop.RunUntilComplete(client->CreateDepositAsync(Amount("5"), PaymentMethodKind::Upi));
    EXPECT_EQ(created.DepositId, 31);
    EXPECT_EQ(created.Status, Models::DepositStatus::Pending);

    world.Transport->ReplyJson(204, "");
    const auto empty = world.Loop.RunUntilComplete(client->GetDepositAsync(31));
    // An empty 204 gives a record of defaults, where a balance read of the same answer would fail
    // as malformed.
    EXPECT_EQ(empty.DepositId, 0);
    EXPECT_EQ(empty.Status, Models::DepositStatus::Unknown);

    // Entries holding nothing but an id still count as deposits, so the list has two.
    world.Transport->ReplyJson(200, R"({"deposits":[{"depositId":1},{"depositId":2}]})");
    EXPECT_EQ(world.Loop.RunUntilComplete(client->GetDepositHistoryAsync()).size(), 2u);

    world.Transport->ReplyJson(200, R"({"withdrawalId":8,"status":"requested","balance":"75.0000"})");
    const auto requested = world.Loop.RunUntilComplete(
        client->CreateWithdrawalAsync(Amount("25"), WithdrawalDestination::Upi("a@b", std::nullopt)));
    EXPECT_EQ(requested.WithdrawalId, 8);
    // The balance is the one the server reports in its answer; the client is not asked to subtract
    // 25 itself.
    EXPECT_EQ(requested.Balance, Amount("75"));

    // For a list, an empty answer means no entries, just as a wrongly shaped "methods" did above.
    world.Transport->ReplyJson(204, "");
    EXPECT_TRUE(world.Loop.RunUntilComplete(client->GetWithdrawalHistoryAsync()).empty());
    EXPECT_EQ(Models::Currencies::Active(), "INR");
}

// The token is cancelled before the call begins, so the outcome does not depend on timing.
TEST_F(WalletEndpoints, ACancelledCallFailsSilentlyAndAdoptsNothing)
{
    SignIn();
    Platform::CancellationTokenSource source;
    source.Cancel();
    // A good answer in USD is ready on purpose: if the cancelled call went on to read it, the
    // active currency would change and the last check would fail.
    world.Transport->ReplyJson(200, R"({"balance":"1.0000","currency":"USD"})");
    const ApiException error = world.FailureOf(client->GetBalanceAsync(source.Token()));
    EXPECT_EQ(error.ErrorCode(), ApiErrorCode::Cancelled);
    // Status 0 marks a failure without an HTTP status, which sets a cancelled call apart from a
    // refusal such as 401 or 409.
    EXPECT_EQ(error.Status(), 0);
    EXPECT_EQ(Models::Currencies::Active(), "INR");
}

} // namespace
} // namespace Casino::Net
