#pragma once

#include "Platform/Async/Event.h"
#include "Platform/Async/Task.h"
#include "Platform/Ui/Tree/Element.h"
#include "Shell/ISessionAware.h"
#include "ShellKit/IShellScreen.h"
#include "ShellKit/ToastKind.h"
#include "Wallet/BalanceSource.h"
#include "Wallet/WalletPanel.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Platform::Ui {
class Button;
class Label;
class UiDocument;
} // namespace Platform::Ui
namespace Casino::Models {
class Money;
}
namespace Casino::Net {
class ApiClient;
class SocketClient;
} // namespace Casino::Net

namespace Casino::Wallet {

class DepositFlow;
class HistoryFlow;
class WalletService;
class WithdrawFlow;

// The Wallet tab: the balance card, the currency chips, the Deposit / Withdraw / History segments
// and their panels. It owns the tab's WalletService and offers the panels a few shared services
// (clipboard copy, toasts, balance re-read). UI thread; always held by std::shared_ptr.
class WalletController final : public Shell::IShellScreen,
                               public Shell::ISessionAware,
                               public std::enable_shared_from_this<WalletController>
{
public:
    static constexpr std::string_view kGuestClass = "is-guest";
    static constexpr std::string_view kLoadingClass = "is-loading";
    static constexpr std::string_view kErrorClass = "is-error";
    static constexpr std::string_view kReadingNote = "Reading your balance";
    static constexpr std::string_view kGuestNote = "Sign in to see your balance.";
    static constexpr std::string_view kStaleNote = "Could not refresh \u2014 this may be out of date.";
    // A copy confirmation lasts this many of the button's own transition times.
    static constexpr int64_t kCopiedBeats = 10;

    // A null layout raises ArgumentNullException("asset").
    [[nodiscard]] static std::shared_ptr<WalletController>
    Create(std::shared_ptr<const Platform::Ui::UiDocument> layout, std::shared_ptr<Net::ApiClient> api,
           std::shared_ptr<Net::SocketClient> socket);
    ~WalletController() override;
    WalletController(const WalletController&) = delete;
    WalletController& operator=(const WalletController&) = delete;

    [[nodiscard]] std::shared_ptr<Platform::Ui::Element> Root() const override { return _root; }
    void OnShown() override;
    void OnHidden() override;
    void OnSessionChanged(bool hasSession) override;
    void Select(WalletPanel panel);
    void Dispose();

    // --- for the panels
    [[nodiscard]] WalletService& Service() const { return *_service; }
    [[nodiscard]] DepositFlow& Deposit() const { return *_deposit; }
    [[nodiscard]] WithdrawFlow& Withdraw() const { return *_withdraw; }
    [[nodiscard]] HistoryFlow& History() const { return *_history; }
    // The currency of the shown balance.
    [[nodiscard]] std::optional<std::string> ViewCurrency() const;
    // Re-reads the balance into the card; never fails.
    [[nodiscard]] Platform::Task<> RefreshBalanceAsync();
    // Copies a text with feedback on the button (which may be null); what names the text.
    void Copy(Platform::Ui::Element* button, const std::string& value, std::string_view what);
    void Toast(const std::string& title, const std::string& body, Shell::ToastKind kind) const;
    [[nodiscard]] WalletPanel Selected() const { return _panel; }
    [[nodiscard]] bool IsShown() const { return _shown; }

private:
    WalletController(std::shared_ptr<Net::ApiClient> api, std::shared_ptr<Net::SocketClient> socket);
    void Build(const Platform::Ui::UiDocument& layout);

    void SetBalanceState(std::string_view modifier, std::string_view note);
    void ApplyGuestState();
    // reloadHistory: false when the history panel has just reloaded itself.
    void BeginLoad(bool reloadHistory = true);
    void ActivePanelLoad(bool reloadHistory = true);
    void OnBalance(const Models::Money& balance, BalanceSource source);
    void Flash(BalanceSource source);
    void RenderAccounts();
    void MarkCurrentChip();
    void SelectCurrency(const std::string& code);
    void ForgetAccount();
    void SetPanelActive(WalletPanel panel, bool active);
    [[nodiscard]] bool IsAttached() const;

    std::shared_ptr<WalletService> _service;
    std::shared_ptr<Platform::Ui::Element> _root;
    Platform::Ui::Element* _screen = nullptr;
    Platform::Ui::Element* _balanceCard = nullptr;
    Platform::Ui::Label* _balanceAmount = nullptr;
    Platform::Ui::Element* _balanceFoot = nullptr;
    Platform::Ui::Label* _balanceNote = nullptr;
    Platform::Ui::Element* _currencies = nullptr;
    Platform::Ui::Button* _segDeposit = nullptr;
    Platform::Ui::Button* _segWithdraw = nullptr;
    Platform::Ui::Button* _segHistory = nullptr;
    std::shared_ptr<DepositFlow> _deposit;
    std::shared_ptr<WithdrawFlow> _withdraw;
    std::shared_ptr<HistoryFlow> _history;
    WalletPanel _panel = WalletPanel::Deposit;
    bool _shown = false;
    bool _balanceEverRead = false;
    bool _disposed = false;
    // Each flash and copy confirmation ends only its own showing, never a newer one's.
    uint64_t _flashGeneration = 0;
    std::unordered_map<const Platform::Ui::Element*, uint64_t> _copyGenerations;
    std::vector<Platform::Subscription> _wiring;
    // The chips' taps, dropped with the chips at every rebuild.
    std::vector<Platform::Subscription> _chipWiring;
    std::vector<std::pair<std::shared_ptr<Platform::Ui::Element>, Platform::Ui::CallbackId>> _callbacks;
};

} // namespace Casino::Wallet
