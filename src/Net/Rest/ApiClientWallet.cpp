/*
 * Builds the REST calls for a player's balance, statement, deposits and withdrawals, and turns
 * their JSON answers into Models types. A call puts its arguments into a query string or a JSON
 * body, awaits SendAsync with the bearer and refresh-retry flags on, and hands the answer to a
 * reader in Models. The two balance calls go further: they require a session before sending,
 * reject an answer whose balance cannot be read, and may change the shared active currency through
 * Currencies::Adopt. Page sizes are clamped here, so an out-of-range limit is adjusted and not
 * refused.
 */
#include "Net/Rest/ApiClient.h"

#include "Net/Session/TokenStore.h"

#include "Models/BalanceFigure.h"
#include "Models/Currencies.h"
#include "Models/DepositRecords.h"
#include "Models/Money.h"
#include "Models/WalletKinds.h"
#include "Models/WalletRecords.h"
#include "Models/WithdrawalDestination.h"
#include "Models/WithdrawalRecords.h"
#include "Net/ApiException.h"
#include "Net/Rest/QueryString.h"
#include "Platform/Core/ArgumentException.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace Casino::Net {

namespace {

// Serves both as the request path and as the label in the errors of the two balance calls, so
// changing it changes those errors too.
constexpr std::string_view kBalancePath = "/wallet/balance";
constexpr std::string_view kUnreadableBalance = "the balance is not a figure a balance can be";
constexpr std::string_view kStatementPath = "/wallet/statement";
constexpr std::string_view kDepositMethodsPath = "/deposits/methods";
constexpr std::string_view kDepositsPath = "/deposits";
constexpr std::string_view kDepositHistoryPath = "/deposits/history";
constexpr std::string_view kWithdrawalsPath = "/withdrawals";
constexpr std::string_view kWithdrawalHistoryPath = "/withdrawals/history";

// Lower bound for every limit sent from here: a caller's 0 or negative limit goes out as 1. The
// two upper bounds differ, so a limit of 150 stays 150 for the statement but becomes 100 for the
// histories.
constexpr int32_t kMinLimit = 1;
constexpr int32_t kMaxStatementLimit = 200;
constexpr int32_t kMaxHistoryLimit = 100;

// Named values for the fourth and fifth arguments of SendAsync. Both are plain bools, so swapping
// them at a call would still compile.
constexpr bool kBearer = true;
constexpr bool kRefreshRetry = true;

// Joins prefix, decimal id and tail with one slash after the prefix: "/deposits", 42 and "/utr"
// give "/deposits/42/utr". The tail must bring its own leading slash. As the id is a number, the
// result can never spell "/deposits/history".
std::string IdPath(std::string_view prefix, int64_t id, std::string_view tail = {})
{
    std::string path(prefix);
    path += '/';
    path += std::to_string(id);
    path += tail;
    return path;
}

// Query shared by the deposit and withdrawal histories, so both page the same way. A limit of 500
// is sent as 100, and before is left out when it has no value. The callers append the result
// straight to the path, so any separator has to come from ToString.
std::string HistoryQuery(int32_t limit, std::optional<int64_t> before)
{
    QueryString query;
    query.Add("limit", std::clamp(limit, kMinLimit, kMaxHistoryLimit));
    query.AddIfPresent("before", before);
    return query.ToString();
}

} // namespace

// Throws in place of returning a flag, so callers can use it as a plain first statement. The label
// names the call that needed the session.
void ApiClient::RequireSession(std::string_view label) const
{
    if (!Tokens()->HasSession()) throw ApiException::SignInRequired(label);
}

Platform::Task<Models::Money> ApiClient::GetBalanceAsync(Platform::CancellationToken token)
{
    // Runs before the co_await, so without a session no request is sent.
    RequireSession(kBalancePath);
    const JsonValue answer = co_await SendAsync(HttpVerb::Get, std::string(kBalancePath), std::nullopt,
                                                kBearer, kRefreshRetry, std::nullopt, token);
    // Read gives no value for a figure it cannot accept, which keeps that case apart from a real
    // balance of zero.
    const std::optional<Models::Money> balance = Models::BalanceFigure::Read(answer["balance"]);
    // A balance nobody can read is no answer: callers show it as unknown, never as zero.
    if (!balance) throw ApiException::Malformed(kBalancePath, kUnreadableBalance);
    // Comes after the balance check on purpose of order: an answer rejected as malformed leaves
    // the active currency as it was.
    Models::Currencies::Adopt(answer["currency"].AsString());
    co_return *balance;
}

// Uses the same endpoint as GetBalanceAsync but returns the whole wallet, optionally viewed in one
// currency. The currency is taken by value because the coroutine still reads it after the
// co_await, when a caller's own string might be gone.
Platform::Task<Models::WalletBalances> ApiClient::GetWalletAsync(std::optional<std::string> currency,
                                                                 Platform::CancellationToken token)
{
    RequireSession(kBalancePath);
    QueryString query;
    query.Add("currency", currency);
    const JsonValue answer = co_await SendAsync(HttpVerb::Get, std::string(kBalancePath) + query.ToString(),
                                                std::nullopt, kBearer, kRefreshRetry, std::nullopt, token);
    Models::WalletBalances wallet = Models::WalletBalances::FromJson(answer);
    // Checks the raw member again, apart from what FromJson made of it, so both balance calls
    // refuse the same answers. The error carries the bare path without the query.
    if (!Models::BalanceFigure::Read(answer["balance"]))
        throw ApiException::Malformed(kBalancePath, kUnreadableBalance);
    // Asking for one currency's view does not switch the account's active currency.
    if (!currency || currency->empty()) Models::Currencies::Adopt(wallet.Currency);
    co_return wallet;
}

Platform::Task<Models::Statement> ApiClient::GetStatementAsync(int32_t limit, std::optional<int64_t> before,
                                                               std::optional<std::string> currency,
                                                               Platform::CancellationToken token)
{
    QueryString query;
    // Clamped to 1..200, the statement's own range, which is why HistoryQuery with its cap of 100
    // is not used here.
    query.Add("limit", std::clamp(limit, kMinLimit, kMaxStatementLimit));
    query.AddIfPresent("before", before);
    query.Add("currency", currency);
    const JsonValue answer = co_await SendAsync(HttpVerb::Get, std::string(kStatementPath) + query.ToString(),
                                                std::nullopt, kBearer, kRefreshRetry, std::nullopt, token);
    co_return Models::Statement::FromJson(answer);
}

// Lists the deposit methods, narrowed by the filters given. Without a kind, no "kind" key is added
// to the query.
Platform::Task<std::vector<Models::DepositMethod>>
ApiClient::GetDepositMethodsAsync(std::optional<Models::PaymentMethodKind> kind,
                                  std::optional<std::string> currency, std::optional<std::string> region,
                                  Platform::CancellationToken token)
{
    QueryString query;
    // An Unknown kind fails here, before anything is sent.
    if (kind) query.Add("kind", Models::PaymentMethodKinds::ToWire(*kind));
    query.Add("currency", currency);
    query.Add("region", region);
    const JsonValue answer =
        co_await SendAsync(HttpVerb::Get, std::string(kDepositMethodsPath) + query.ToString(), std::nullopt,
                           kBearer, kRefreshRetry, std::nullopt, token);
    std::vector<Models::DepositMethod> methods;
    // Held in a named local so that the count and the loop work on the same list. The methods are
    // returned in the order of the answer.
    const JsonValue list = answer["methods"];
    methods.reserve(static_cast<size_t>(list.Count()));
    for (const JsonValue& element : list)
        methods.push_back(Models::DepositMethod::FromJson(element));
    co_return methods;
}

// Posts a new deposit. The optional chain and currency are added to the body only when they have a
// value.
Platform::Task<Models::CreatedDeposit> ApiClient::CreateDepositAsync(Models::Money amount,
                                                                     Models::PaymentMethodKind kind,
                                                                     std::optional<std::string> chain,
                                                                     std::optional<std::string> currency,
                                                                     Platform::CancellationToken token)
{
    JsonValue body = JsonValue::Object();
    body.Set("amount", amount.ToWire());
    // The same conversion as in GetDepositMethodsAsync, done before the post, so an Unknown kind
    // creates no deposit.
    body.Set("kind", Models::PaymentMethodKinds::ToWire(kind));
    body.SetIfPresent("chain", chain);
    body.SetIfPresent("currency", currency);
    const JsonValue answer = co_await SendAsync(HttpVerb::Post, std::string(kDepositsPath), std::move(body),
                                                kBearer, kRefreshRetry, std::nullopt, token);
    co_return Models::CreatedDeposit::FromJson(answer);
}

// Posts the utr for an existing deposit. The answer is read as a DepositView, the same type
// GetDepositAsync returns, so a caller can replace its copy with the result without fetching the
// deposit again.
Platform::Task<Models::DepositView> ApiClient::ClaimDepositUtrAsync(int64_t depositId,
                                                                    std::optional<std::string> utr,
                                                                    Platform::CancellationToken token)
{
    JsonValue body = JsonValue::Object();
    body.Set("utr", utr);
    const JsonValue answer = co_await SendAsync(HttpVerb::Post, IdPath(kDepositsPath, depositId, "/utr"),
                                                std::move(body), kBearer, kRefreshRetry, std::nullopt, token);
    co_return Models::DepositView::FromJson(answer);
}

Platform::Task<Models::DepositView> ApiClient::GetDepositAsync(int64_t depositId,
                                                               Platform::CancellationToken token)
{
    const JsonValue answer = co_await SendAsync(HttpVerb::Get, IdPath(kDepositsPath, depositId), std::nullopt,
                                                kBearer, kRefreshRetry, std::nullopt, token);
    co_return Models::DepositView::FromJson(answer);
}

// Returns one page of deposits. The limit and before values go through HistoryQuery, and
// ListFromJson receives the whole answer, so finding the list inside it is left to the model.
Platform::Task<std::vector<Models::DepositView>>
ApiClient::GetDepositHistoryAsync(int32_t limit, std::optional<int64_t> before,
                                  Platform::CancellationToken token)
{
    const JsonValue answer =
        co_await SendAsync(HttpVerb::Get, std::string(kDepositHistoryPath) + HistoryQuery(limit, before),
                           std::nullopt, kBearer, kRefreshRetry, std::nullopt, token);
    co_return Models::DepositView::ListFromJson(answer);
}

// Posts a withdrawal request. The destination is a shared pointer held by the coroutine, so the
// object stays alive until the task is done with it, even if the caller lets go of its own
// pointer.
Platform::Task<Models::RequestedWithdrawal>
ApiClient::CreateWithdrawalAsync(Models::Money amount,
                                 std::shared_ptr<const Models::WithdrawalDestination> destination,
                                 std::optional<std::string> currency, Platform::CancellationToken token)
{
    // Must stay ahead of the ToJson call below, which dereferences the pointer.
    if (!destination) throw Platform::ArgumentNullException("destination");
    JsonValue body = JsonValue::Object();
    body.Set("amount", amount.ToWire());
    // The destination writes its own JSON, so a new kind of destination needs no change here.
    body.Set("destination", destination->ToJson());
    body.SetIfPresent("currency", currency);
    const JsonValue answer = co_await SendAsync(HttpVerb::Post, std::string(kWithdrawalsPath),
                                                std::move(body), kBearer, kRefreshRetry, std::nullopt, token);
    co_return Models::RequestedWithdrawal::FromJson(answer);
}

Platform::Task<Models::WithdrawalView> ApiClient::GetWithdrawalAsync(int64_t withdrawalId,
                                                                     Platform::CancellationToken token)
{
    const JsonValue answer = co_await SendAsync(HttpVerb::Get, IdPath(kWithdrawalsPath, withdrawalId),
                                                std::nullopt, kBearer, kRefreshRetry, std::nullopt, token);
    co_return Models::WithdrawalView::FromJson(answer);
}

// The withdrawal counterpart of GetDepositHistoryAsync, with the same limit range and the same use
// of before.
Platform::Task<std::vector<Models::WithdrawalView>>
ApiClient::GetWithdrawalHistoryAsync(int32_t limit, std::optional<int64_t> before,
                                     Platform::CancellationToken token)
{
    const JsonValue answer =
        co_await SendAsync(HttpVerb::Get, std::string(kWithdrawalHistoryPath) + HistoryQuery(limit, before),
                           std::nullopt, kBearer, kRefreshRetry, std::nullopt, token);
    co_return Models::WithdrawalView::ListFromJson(answer);
}

} // namespace Casino::Net
