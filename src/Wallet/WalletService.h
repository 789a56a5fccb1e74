#pragma once

#include "Models/DepositRecords.h"
#include "Models/Money.h"
#include "Models/WalletKinds.h"
#include "Models/WalletRecords.h"
#include "Models/WithdrawalRecords.h"
#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/CancellationTokenSource.h"
#include "Platform/Async/Event.h"
#include "Platform/Async/Task.h"
#include "Wallet/BalanceSource.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Casino::Models {
struct BalanceChangedEvent;
class WithdrawalDestination;
} // namespace Casino::Models
namespace Casino::Net {
class ApiClient;
class SocketClient;
} // namespace Casino::Net

namespace Casino::Wallet {

// The data side of the Wallet tab: every wallet, deposit and withdrawal call, the last balance
// and accounts, balance pushes from "/rt" and the status watch of one open deposit. No screen
// state. Main thread; always held by std::shared_ptr (calls in flight keep it alive).
//
// Per-account state belongs to one session: signing in, out or as someone else wipes balance,
// currencies and accounts, cancels every call in flight and drops any answer that still lands.
// A currency change likewise drops the currency-bound reads asked before it. A dropped answer
// reaches its caller as ApiException Cancelled, which every caller already treats as silence.
class WalletService final : public std::enable_shared_from_this<WalletService>
{
public:
    // The deposit panel's poll period.
    static constexpr int32_t kWatchIntervalSeconds = 6;

    // A null api raises ArgumentNullException("api"); a null socket only disables pushes.
    [[nodiscard]] static std::shared_ptr<WalletService> Create(std::shared_ptr<Net::ApiClient> api,
                                                               std::shared_ptr<Net::SocketClient> socket);
    ~WalletService();
    WalletService(const WalletService&) = delete;
    WalletService& operator=(const WalletService&) = delete;

    // The chip the player picked; none lets the server choose.
    [[nodiscard]] const std::optional<std::string>& SelectedCurrency() const { return _selectedCurrency; }
    // The currency of the last adopted balance.
    [[nodiscard]] const std::optional<std::string>& BalanceCurrency() const { return _balanceCurrency; }
    [[nodiscard]] const std::vector<Models::WalletAccount>& Accounts() const { return _accounts; }
    [[nodiscard]] const std::optional<Models::Money>& Balance() const { return _balance; }
    [[nodiscard]] bool IsListening() const { return _pushes.has_value(); }

    Platform::Event<> AccountsChanged;
    Platform::Event<const Models::Money&, BalanceSource> BalanceChanged;
    // Raised after a session change wiped the per-account state.
    Platform::Event<> SessionReset;

    // Stores the code; none or empty clears the choice.
    void SelectCurrency(std::optional<std::string_view> currency);

    void Listen();
    void StopListening();

    [[nodiscard]] Platform::Task<Models::Money> RefreshBalanceAsync(Platform::CancellationToken ct = {});
    [[nodiscard]] Platform::Task<Models::Statement>
    StatementAsync(int32_t limit, std::optional<int64_t> before, Platform::CancellationToken ct = {});
    [[nodiscard]] Platform::Task<std::vector<Models::DepositMethod>>
    MethodsAsync(Platform::CancellationToken ct = {});
    [[nodiscard]] Platform::Task<Models::CreatedDeposit>
    CreateDepositAsync(Models::Money amount, Models::PaymentMethodKind kind, std::optional<std::string> chain,
                       Platform::CancellationToken ct = {});
    [[nodiscard]] Platform::Task<Models::DepositView> ClaimUtrAsync(int64_t depositId, std::string utr,
                                                                    Platform::CancellationToken ct = {});
    [[nodiscard]] Platform::Task<Models::DepositView> DepositAsync(int64_t depositId,
                                                                   Platform::CancellationToken ct = {});
    [[nodiscard]] Platform::Task<std::vector<Models::DepositView>>
    DepositHistoryAsync(int32_t limit, std::optional<int64_t> before, Platform::CancellationToken ct = {});
    [[nodiscard]] Platform::Task<Models::RequestedWithdrawal>
    RequestWithdrawalAsync(Models::Money amount,
                           std::shared_ptr<const Models::WithdrawalDestination> destination,
                           Platform::CancellationToken ct = {});
    [[nodiscard]] Platform::Task<Models::WithdrawalView> WithdrawalAsync(int64_t withdrawalId,
                                                                         Platform::CancellationToken ct = {});
    [[nodiscard]] Platform::Task<std::vector<Models::WithdrawalView>>
    WithdrawalHistoryAsync(int32_t limit, std::optional<int64_t> before, Platform::CancellationToken ct = {});
    // Polls the deposit once per interval (the first poll one interval after the start) until it
    // closes; a credited deposit re-reads the balance once. Failed polls are retried; the watch
    // reports only through onUpdate and ends quietly on cancellation, disposal or a session change.
    [[nodiscard]] Platform::Task<> WatchDepositAsync(int64_t depositId,
                                                     std::function<void(const Models::DepositView&)> onUpdate,
                                                     int32_t intervalSeconds,
                                                     Platform::CancellationToken ct = {});

    [[nodiscard]] static bool IsOpen(Models::DepositStatus status);
    [[nodiscard]] static bool IsOpen(Models::WithdrawalStatus status);

    // Stops listening and cancels every call made through the service.
    void Dispose();

private:
    // What an answer must still match when it lands.
    struct Ask
    {
        uint64_t session = 0;
        uint64_t currency = 0;
    };

    WalletService(std::shared_ptr<Net::ApiClient> api, std::shared_ptr<Net::SocketClient> socket);
    void Start();

    // A source linked to the lifetime, the session and the caller's token. The caller keeps it
    // alive for the call.
    [[nodiscard]] Platform::CancellationTokenSource Link(const Platform::CancellationToken& ct) const;
    [[nodiscard]] Ask Now() const { return {_sessionEpoch, _currencyEpoch}; }
    // Throws ApiException Cancelled for an answer of an older session (or, when currencyBound,
    // of an older currency choice).
    void Admit(const Ask& ask, bool currencyBound, std::string_view path) const;
    [[nodiscard]] bool Current(const Ask& ask, bool currencyBound) const;

    void Adopt(const Models::Money& balance, std::string_view currency, BalanceSource source);
    void OnBalancePushed(const Models::BalanceChangedEvent& event);
    // Wipes the per-account state when the signed-in account is no longer the one it was read for.
    void SyncSession();
    void ResetAccountState();

    std::shared_ptr<Net::ApiClient> _api;
    std::shared_ptr<Net::SocketClient> _socket;
    Platform::CancellationTokenSource _life;
    // Cancelled and replaced on every account change.
    Platform::CancellationTokenSource _session;
    uint64_t _sessionEpoch = 0;
    uint64_t _currencyEpoch = 0;
    int32_t _sessionUserId = 0;
    bool _disposed = false;
    std::optional<Platform::Subscription> _pushes;
    std::optional<Platform::Subscription> _sessionHook;

    std::optional<std::string> _selectedCurrency;
    std::optional<std::string> _balanceCurrency;
    std::vector<Models::WalletAccount> _accounts;
    std::optional<Models::Money> _balance;
};

} // namespace Casino::Wallet
