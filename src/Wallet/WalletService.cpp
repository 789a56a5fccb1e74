/*
 * Sends the wallet's requests and keeps the balance, accounts and currency choice of the signed-in
 * account. A request syncs the session, notes both epochs with Now, links its cancellation, awaits
 * the API and passes Admit before its answer is used. Figures from reads, payouts and pushes meet
 * in Adopt, which stores them and raises the events. An account change goes through SyncSession to
 * ResetAccountState, which moves the epochs on so that earlier requests no longer match. Pushes
 * arrive only after Listen has been called.
 */
#include "Wallet/WalletService.h"

#include "Models/BalanceChangedEvent.h"
#include "Models/WithdrawalDestination.h"
#include "Net/ApiException.h"
#include "Net/Realtime/BalancePushRule.h"
#include "Net/Realtime/RealtimeChannel.h"
#include "Net/Realtime/SocketClient.h"
#include "Net/Rest/ApiClient.h"
#include "Net/Session/SessionChange.h"
#include "Net/Session/TokenStore.h"
#include "Platform/Async/Delay.h"
#include "Platform/Async/OperationCanceledException.h"
#include "Platform/Core/ArgumentException.h"

#include <utility>

namespace Casino::Wallet {

namespace {

// Values for the currencyBound flag of Admit and Current: whether an answer must also match the
// currency choice it was asked under.
constexpr bool kCurrencyBound = true;
constexpr bool kAnyCurrency = false;
constexpr int64_t kMsPerSecond = 1000;

bool IsCancellation(const Net::ApiException& e)
{
    return e.ErrorCode() == Net::ApiErrorCode::Cancelled;
}

} // namespace

std::shared_ptr<WalletService> WalletService::Create(std::shared_ptr<Net::ApiClient> api,
                                                     std::shared_ptr<Net::SocketClient> socket)
{
    if (!api) throw Platform::ArgumentNullException("api");
    // Start is a separate step because weak_from_this is still empty inside the constructor; it
    // works only once a shared_ptr owns the object.
    std::shared_ptr<WalletService> service(new WalletService(std::move(api), std::move(socket)));
    service->Start();
    return service;
}

WalletService::WalletService(std::shared_ptr<Net::ApiClient> api, std::shared_ptr<Net::SocketClient> socket)
    : _api(std::move(api)), _socket(std::move(socket))
{
}

void WalletService::Start()
{
    const auto& tokens = _api->Tokens();
    // Zero stands for no session. SyncSession maps the same way, so its first run after Create
    // sees no change unless the account really changed.
    _sessionUserId = tokens->HasSession() ? tokens->UserId() : 0;
    std::weak_ptr<WalletService> weak = weak_from_this();
    // The handler holds a weak pointer, so the subscription does not keep the service alive.
    _sessionHook = tokens->SessionChanged.Subscribe([weak](Net::SessionChange) {
        if (auto self = weak.lock()) self->SyncSession();
    });
}

WalletService::~WalletService()
{
    Dispose();
}

void WalletService::SelectCurrency(std::optional<std::string_view> currency)
{
    std::optional<std::string> next;
    // Empty text and no value both become nullopt before the comparison, so clearing an already
    // clear choice changes nothing.
    if (currency && !currency->empty()) next = std::string(*currency);
    // Picking the same code again must not move the epoch, or reads still in flight would be
    // dropped for nothing.
    if (next == _selectedCurrency) return;
    _selectedCurrency = std::move(next);
    // Nothing is cancelled or re-read here: older currency-bound reads run on and are refused when
    // they land, and the stored balance stays until the next one is adopted.
    ++_currencyEpoch;
}

void WalletService::Listen()
{
    // A second Listen keeps the existing subscription, so one push is not handled twice.
    if (_pushes || !_socket || _disposed) return;
    std::weak_ptr<WalletService> weak = weak_from_this();
    _pushes = _socket->Rt().BalanceChanged.Subscribe([weak](const Models::BalanceChangedEvent& event) {
        if (auto self = weak.lock()) self->OnBalancePushed(event);
    });
}

void WalletService::StopListening()
{
    if (!_pushes || !_socket) return;
    // IsListening looks at this optional, and clearing it also lets a later Listen subscribe
    // again.
    _pushes.reset();
}

Platform::CancellationTokenSource WalletService::Link(const Platform::CancellationToken& ct) const
{
    // A default token can never be cancelled, so it is left out of the link. The session token is
    // taken at call time and therefore belongs to the session current then.
    if (ct.CanBeCanceled())
        return Platform::CancellationTokenSource::CreateLinked(_life.Token(), _session.Token(), ct);
    return Platform::CancellationTokenSource::CreateLinked(_life.Token(), _session.Token());
}

// Say an ask holds session 2, currency 5. After SelectCurrency moves the currency to 6, only
// currency-bound answers are refused; a change of account makes it session 3, currency 7, and both
// kinds are refused.
bool WalletService::Current(const Ask& ask, bool currencyBound) const
{
    if (_disposed || ask.session != _sessionEpoch) return false;
    return !currencyBound || ask.currency == _currencyEpoch;
}

void WalletService::Admit(const Ask& ask, bool currencyBound, std::string_view path) const
{
    // Throwing leaves the calling coroutine at once, so callers must store nothing from an answer
    // before this check.
    if (!Current(ask, currencyBound)) throw Net::ApiException::Cancelled(path);
}

void WalletService::Adopt(const Models::Money& balance, std::string_view currency, BalanceSource source)
{
    _balance = balance;
    // An answer without a currency code keeps the one already known.
    if (!currency.empty()) _balanceCurrency = std::string(currency);
    // A push or a payout moves one account; its chip must not go on showing the old amount.
    bool accountMoved = false;
    // A read is left out because RefreshBalanceAsync has just replaced the whole list from the
    // same answer.
    if (source != BalanceSource::Read && _balanceCurrency) {
        for (Models::WalletAccount& account : _accounts) {
            // An equal amount is skipped too, so AccountsChanged is raised only when a figure in
            // the list really changes.
            if (account.Currency != *_balanceCurrency || account.Balance == balance) continue;
            account.Balance = balance;
            accountMoved = true;
        }
    }
    // Both events follow the writes, so a handler sees the balance and the matching account in
    // step.
    BalanceChanged.Raise(balance, source);
    if (accountMoved) AccountsChanged.Raise();
}

Platform::Task<Models::Money> WalletService::RefreshBalanceAsync(Platform::CancellationToken ct)
{
    // The coroutine frame holds its own reference; without it the service could be destroyed while
    // the request is awaited.
    auto self = shared_from_this();
    // Must come before Now: a sync can move the epochs, and a snapshot taken earlier would make
    // this call's own answer look stale.
    SyncSession();
    const Ask ask = Now();
    auto link = Link(ct);
    Models::WalletBalances wallet = co_await _api->GetWalletAsync(_selectedCurrency, link.Token());
    Admit(ask, kCurrencyBound, "/wallet/balance");
    _accounts = std::move(wallet.Accounts);
    // Raised before Adopt runs, so its handlers still find the previous Balance; BalanceChanged
    // follows with the new one.
    AccountsChanged.Raise();
    Adopt(wallet.Balance, wallet.Currency, BalanceSource::Read);
    co_return wallet.Balance;
}

Platform::Task<Models::Statement> WalletService::StatementAsync(int32_t limit, std::optional<int64_t> before,
                                                                Platform::CancellationToken ct)
{
    auto self = shared_from_this();
    SyncSession();
    const Ask ask = Now();
    auto link = Link(ct);
    Models::Statement statement =
        co_await _api->GetStatementAsync(limit, before, _selectedCurrency, link.Token());
    // The page was asked for in the selected currency, so it is refused once another one is
    // chosen.
    Admit(ask, kCurrencyBound, "/wallet/statement");
    co_return statement;
}

Platform::Task<std::vector<Models::DepositMethod>> WalletService::MethodsAsync(Platform::CancellationToken ct)
{
    auto self = shared_from_this();
    SyncSession();
    const Ask ask = Now();
    auto link = Link(ct);
    // Without a chip the rails of the shown balance's currency, never every currency's at once.
    const std::optional<std::string> currency = _selectedCurrency ? _selectedCurrency : _balanceCurrency;
    // Before the first balance is adopted both sources can be empty, and the request then names no
    // currency.
    auto methods = co_await _api->GetDepositMethodsAsync(std::nullopt, currency, std::nullopt, link.Token());
    Admit(ask, kCurrencyBound, "/deposits/methods");
    co_return methods;
}

// A Cancelled error does not prove that no deposit was made: Admit can throw after the server has
// answered.
Platform::Task<Models::CreatedDeposit> WalletService::CreateDepositAsync(Models::Money amount,
                                                                         Models::PaymentMethodKind kind,
                                                                         std::optional<std::string> chain,
                                                                         Platform::CancellationToken ct)
{
    auto self = shared_from_this();
    SyncSession();
    const Ask ask = Now();
    auto link = Link(ct);
    auto created =
        co_await _api->CreateDepositAsync(amount, kind, std::move(chain), _selectedCurrency, link.Token());
    // The deposit exists on the server whatever the chips say now; only another account drops it.
    Admit(ask, kAnyCurrency, "/deposits");
    co_return created;
}

Platform::Task<Models::DepositView> WalletService::ClaimUtrAsync(int64_t depositId, std::string utr,
                                                                 Platform::CancellationToken ct)
{
    auto self = shared_from_this();
    SyncSession();
    const Ask ask = Now();
    auto link = Link(ct);
    auto view = co_await _api->ClaimDepositUtrAsync(depositId, std::move(utr), link.Token());
    // The call names a deposit by id and sends no currency, so a new currency choice leaves the
    // answer valid. The other lookups by id and both histories work alike.
    Admit(ask, kAnyCurrency, "/deposits/utr");
    co_return view;
}

Platform::Task<Models::DepositView> WalletService::DepositAsync(int64_t depositId,
                                                                Platform::CancellationToken ct)
{
    auto self = shared_from_this();
    SyncSession();
    const Ask ask = Now();
    auto link = Link(ct);
    auto view = co_await _api->GetDepositAsync(depositId, link.Token());
    Admit(ask, kAnyCurrency, "/deposits");
    co_return view;
}

Platform::Task<std::vector<Models::DepositView>>
WalletService::DepositHistoryAsync(int32_t limit, std::optional<int64_t> before,
                                   Platform::CancellationToken ct)
{
    auto self = shared_from_this();
    SyncSession();
    const Ask ask = Now();
    auto link = Link(ct);
    auto list = co_await _api->GetDepositHistoryAsync(limit, before, link.Token());
    Admit(ask, kAnyCurrency, "/deposits/history");
    co_return list;
}

// Two checks follow the answer. If only the currency choice changed meanwhile, Admit lets it
// through and the caller still gets the result, but the balance is not adopted. As with deposits,
// Cancelled does not mean that nothing was requested.
Platform::Task<Models::RequestedWithdrawal>
WalletService::RequestWithdrawalAsync(Models::Money amount,
                                      std::shared_ptr<const Models::WithdrawalDestination> destination,
                                      Platform::CancellationToken ct)
{
    auto self = shared_from_this();
    SyncSession();
    const Ask ask = Now();
    auto link = Link(ct);
    auto answer =
        co_await _api->CreateWithdrawalAsync(amount, std::move(destination), _selectedCurrency, link.Token());
    Admit(ask, kAnyCurrency, "/withdrawals");
    // The request went through in any case; its balance is shown only while the card still
    // shows the currency it was asked in.
    if (Current(ask, kCurrencyBound)) Adopt(answer.Balance, answer.Currency, BalanceSource::Transaction);
    co_return answer;
}

Platform::Task<Models::WithdrawalView> WalletService::WithdrawalAsync(int64_t withdrawalId,
                                                                      Platform::CancellationToken ct)
{
    auto self = shared_from_this();
    SyncSession();
    const Ask ask = Now();
    auto link = Link(ct);
    auto view = co_await _api->GetWithdrawalAsync(withdrawalId, link.Token());
    Admit(ask, kAnyCurrency, "/withdrawals");
    co_return view;
}

Platform::Task<std::vector<Models::WithdrawalView>>
WalletService::WithdrawalHistoryAsync(int32_t limit, std::optional<int64_t> before,
                                      Platform::CancellationToken ct)
{
    auto self = shared_from_this();
    SyncSession();
    const Ask ask = Now();
    auto link = Link(ct);
    auto list = co_await _api->GetWithdrawalHistoryAsync(limit, before, link.Token());
    Admit(ask, kAnyCurrency, "/withdrawals/history");
    co_return list;
}

Platform::Task<> WalletService::WatchDepositAsync(int64_t depositId,
                                                  std::function<void(const Models::DepositView&)> onUpdate,
                                                  int32_t intervalSeconds, Platform::CancellationToken ct)
{
    auto self = shared_from_this();
    SyncSession();
    // Linked once for the whole watch. Each poll takes a fresh epoch snapshot, so it is this
    // token, tied to the session at the start, that ends the watch when the account changes.
    auto link = Link(ct);
    const Platform::CancellationToken token = link.Token();
    while (true) {
        // 1. A cancelled watch ends.
        if (token.IsCancellationRequested()) co_return;
        // 2. One full interval before every poll, the first included.
        try {
            // An interval of 6 waits 6000 ms; the product is 64-bit, so no int32 interval
            // overflows it.
            co_await Platform::Delay(int64_t{intervalSeconds} * kMsPerSecond, token);
        } catch (const Platform::OperationCanceledException&) {
            co_return;
        }
        // 3. A failed poll is retried one interval later, without limit.
        std::optional<Models::DepositView> view;
        try {
            view = co_await DepositAsync(depositId, token);
        } catch (const Net::ApiException& e) {
            // Only cancellation ends the watch; another API error leaves view empty.
            if (IsCancellation(e)) co_return;
        } catch (const Platform::OperationCanceledException&) {
            co_return;
        }
        // No view means the poll failed, so the loop goes back to the delay. Every poll that
        // succeeds is reported, even when the status has not changed.
        if (!view) continue;
        // 4. An answer that lands after the cancellation is not reported.
        if (token.IsCancellationRequested()) co_return;
        // 5.
        if (onUpdate) onUpdate(*view);
        // 6. Still open: poll again.
        if (IsOpen(view->Status)) continue;
        // 7. Credited: one balance read, whose failure changes nothing.
        if (view->Status == Models::DepositStatus::Credited) {
            // Reads the balance for the currency selected now, which need not be the deposit's. A
            // new choice during the read surfaces as Cancelled and is swallowed here as well.
            try {
                (void)co_await RefreshBalanceAsync(token);
            } catch (const Net::ApiException&) {
            } catch (const Platform::OperationCanceledException&) {
            }
        }
        // 8. Any other status ends the watch without a read.
        co_return;
    }
}

bool WalletService::IsOpen(Models::DepositStatus status)
{
    // Confirmed still counts as open, so a watch goes on until the deposit is credited or closes
    // in another way.
    return status == Models::DepositStatus::Pending || status == Models::DepositStatus::Confirmed;
}

bool WalletService::IsOpen(Models::WithdrawalStatus status)
{
    return status == Models::WithdrawalStatus::Requested || status == Models::WithdrawalStatus::Approved;
}

void WalletService::OnBalancePushed(const Models::BalanceChangedEvent& event)
{
    if (_disposed) return;
    // Runs before the currency test below: after an account change it clears _balanceCurrency, and
    // the push is then ignored instead of landing on the new account.
    SyncSession();
    // Until a read of this session has named the account shown, no push can be placed on it.
    if (!_balanceCurrency) return;
    const Net::BalancePushVerdict verdict =
        Net::BalancePushRule::Judge(event, _api->Tokens().get(), *_balanceCurrency);
    if (!Net::BalancePushRule::ForTheFigure(verdict)) return;
    if (verdict == Net::BalancePushVerdict::Unreadable) {
        // The account moved but the push cannot say to what: ask the server.
        RefreshBalanceAsync().Forget("WalletService::OnBalancePushed");
        // The read runs on unawaited and holds its own reference to the service; the push's own
        // amount is not stored.
        return;
    }
    Adopt(event.Balance, *_balanceCurrency, BalanceSource::Pushed);
}

// Refreshing keeps the account; signing in, out or as someone else does not. Called on the
// token store's event and before every call, so whichever sees a change first wipes the state.
void WalletService::SyncSession()
{
    // A disposed service keeps its last state and raises no more reset events.
    if (_disposed) return;
    const auto& tokens = _api->Tokens();
    const int32_t userId = tokens->HasSession() ? tokens->UserId() : 0;
    if (userId == _sessionUserId) return;
    // Recorded before the reset, because handlers of the events raised there may call the service
    // again, and its sync would otherwise start another reset.
    _sessionUserId = userId;
    ResetAccountState();
}

void WalletService::ResetAccountState()
{
    // The epochs move before the cancel, so a call that resumes because of it already finds its
    // snapshot out of date.
    ++_sessionEpoch;
    ++_currencyEpoch;
    _session.Cancel();
    // A cancelled source stays cancelled; without a new one every call of the next session would
    // be cancelled from the start.
    _session = Platform::CancellationTokenSource();
    _selectedCurrency.reset();
    _balanceCurrency.reset();
    _balance.reset();
    // Noted before the list is cleared, so an already empty list raises no AccountsChanged.
    const bool hadAccounts = !_accounts.empty();
    _accounts.clear();
    if (hadAccounts) AccountsChanged.Raise();
    // Comes last, so handlers see the emptied state and calls they start are linked to the new
    // session source.
    SessionReset.Raise();
}

void WalletService::Dispose()
{
    // The destructor calls this again after an explicit Dispose, so a second run must do nothing.
    if (_disposed) return;
    StopListening();
    // Set before the cancels, so a call resumed by them is refused by Current and cannot change
    // state.
    _disposed = true;
    _sessionHook.reset();
    if (!_life.IsCancellationRequested()) _life.Cancel();
    _session.Cancel();
}

} // namespace Casino::Wallet
